// The sector defence page's looks: an invasion running with one reward to
// take and one taken, and the wait before the next fleet.
#include <cstdint>
#include <memory>
#include <string>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "looks.h"
#include "screens/events/sectordefense/ui_event_sector_defense.h"

namespace UiWidgetsTest {
namespace {

// Fills the tables and stores one SectorDefenceInfo. Both looks share the same numbers and differ
// in status alone, so a difference between their drawings comes from the status.
void SectorDefenseLookData(const std::string& status) {
  namespace T = Zov::Table;
  IconTemplates();
  // The values are chosen around attack_count 5 below: 12001 asks for exactly 5, 12002 for 20 and
  // 12003 for 3. Mission 12011 asks for 1000, which destroy_ship_point 1200 passes.
  T::Manager::event_sector_defense.LoadTable(
      R"([{"KEY":12001,"MISSION_TYPE":1,"_MISSION_DESC":190153,"LIST_ORDER":1,"MISSION_VALUE":5,"REWARD_GROUP":1},
          {"KEY":12002,"MISSION_TYPE":1,"_MISSION_DESC":190153,"LIST_ORDER":2,"MISSION_VALUE":20,"REWARD_GROUP":1},
          {"KEY":12003,"MISSION_TYPE":1,"_MISSION_DESC":190153,"LIST_ORDER":3,"MISSION_VALUE":3,"REWARD_GROUP":1},
          {"KEY":12011,"MISSION_TYPE":2,"_MISSION_DESC":190154,"LIST_ORDER":4,"MISSION_VALUE":1000,"REWARD_GROUP":1}])",
      true);
  // The ids chain through three tables: REWARD_GROUP 1 is KEY 1 here, its groups 11 and 12 are
  // CODE values in item_group, and their ITEM values are keys in item_base.
  T::Manager::item_group_reward.LoadTable(R"([{"KEY":1,"GROUP1":11,"GROUP2":12}])", true);
  T::Manager::item_group.LoadTable(
      R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":5,"DICE":70},{"KEY":12001,"CODE":12,"ITEM":21010001,"NUM":3,"DICE":100}])",
      true);
  T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])",
                                  true);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto info = std::make_shared<Zov::Data::Source::Packet::SectorDefenceInfo>();
  info->event_code = 120;
  info->attack_count = 5;
  info->destroy_ship_point = 1200;
  // The map is keyed by the mission's KEY written as a string.
  info->reward_info["12003"] = 1;
  info->status = status;
  info->fleet_type = 2;
  // 90000 seconds is 25 hours, so the time left is just over a day.
  info->next_event_time = now + 90000;
  Zov::Data::Manager::UpdateSourceData({info});
}

void AddSectorDefenseLooks(Looks& looks) {
  namespace SD = Zov::Scene::Ui::Content::Event::SectorDefense;
  auto page = [](const std::string& status) {
    // The status is captured by copy, since the string it refers to is a temporary that is gone
    // when the look runs.
    return [status](const Ref<UiFrame>& f) {
      SectorDefenseLookData(status);
      f.As<SD::UiEventSectorDefense>()->UpdateSectorDefense();
    };
  };
  looks[typeid(SD::UiEventSectorDefense)] = {{"", page("proceeding")}, {"wait", page("wait")}};
}

const LookArea kSectorDefenseArea(AddSectorDefenseLooks);

}  // namespace
}  // namespace UiWidgetsTest
