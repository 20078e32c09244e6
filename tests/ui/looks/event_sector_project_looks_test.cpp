// The sector project page's looks: its mission view with a reward to take,
// one on its way and one received.
#include <memory>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/reward_tables.h"
#include "looks.h"
#include "screens/events/sectorproject/ui_event_sector_project.h"

namespace UiWidgetsTest {
namespace {

// Loads the tables first and stores the missions last. Each mission's id is the KEY of an
// event_new_sector row written as a string, so a new mission needs an entry in both places.
void SectorProjectLookData() {
  namespace T = Zov::Table;
  namespace P = Zov::Data::Source::Packet;
  IconTemplates();
  // The command centre's name in the first category's missions.
  T::Manager::module_base.LoadTable(R"([{"KEY":"commandcenter","_NAME":100001}])", true);
  // Three missions share a target and differ in VALUE: 11901 needs 5, 11902 needs 10 and 11903
  // needs 3. Mission 11921 is of another KIND and has no target string.
  T::Manager::event_new_sector.LoadTable(
      R"([{"KEY":11901,"KIND":1,"TARGET_STRING":"commandcenter","VALUE":5,"_DESC1":190163,"REWARD_GROUP":1},
          {"KEY":11902,"KIND":1,"TARGET_STRING":"commandcenter","VALUE":10,"_DESC1":190163,"REWARD_GROUP":1},
          {"KEY":11903,"KIND":1,"TARGET_STRING":"commandcenter","VALUE":3,"_DESC1":190163,"REWARD_GROUP":1},
          {"KEY":11921,"KIND":3,"VALUE":10,"_DESC1":190165,"REWARD_GROUP":1}])",
      true);
  // REWARD_GROUP 1 leads to groups 11 and 12, and those lead through item_group to five of item
  // 11010001 and three of item 21010001, both named in item_base.
  T::Manager::item_group_reward.LoadTable(R"([{"KEY":1,"GROUP1":11,"GROUP2":12}])", true);
  T::Manager::item_group.LoadTable(
      R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":5,"DICE":70},{"KEY":12001,"CODE":12,"ITEM":21010001,"NUM":3,"DICE":100}])",
      true);
  T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])",
                                  true);
  // Builds one mission record by value, with the arguments in the order id, progress, flags,
  // starting value.
  auto mission = [](const char* id, int32_t value, int32_t flags, int32_t init) {
    P::PacketSectorProjectMission m;
    m.mission_id = id;
    m.value = value;
    m.flags = flags;
    m.init_value = init;
    return m;
  };
  // The flags agree with the progress: 11901 (5 of 5) and 11921 (10 of 10) carry 2, 11902 (5 of
  // 10) carries 1, and 11903 (3 of 3) carries 3. When a value changes here, check its flag against
  // the VALUE in the table.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceUpdateSectorProjectMission>(
      std::vector<P::PacketSectorProjectMission>{mission("11901", 5, 2, 1), mission("11902", 5, 1, 1),
                                                 mission("11903", 3, 3, 1), mission("11921", 10, 2, 1)})});
}

void AddSectorProjectLooks(Looks& looks) {
  namespace SP = Zov::Scene::Ui::Content::Event::SectorProject;
  looks[typeid(SP::UiEventSectorProject)] = {{"", [](const Ref<UiFrame>& f) {
                                                // The data is stored before the page is told to
                                                // update, so the update finds the missions already
                                                // there.
                                                SectorProjectLookData();
                                                f.As<SP::UiEventSectorProject>()->UpdateEventSectorProject();
                                              }}};
}

const LookArea kSectorProjectArea(AddSectorProjectLooks);

}  // namespace
}  // namespace UiWidgetsTest
