// The personal event page's looks: running, with one reward taken, and
// before its start.
#include <cstdint>
#include <memory>

#include "core/time/timer.h"
#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "looks.h"
#include "screens/events/personal/ui_event_personal.h"

namespace UiWidgetsTest {
namespace {

// startOffset counts seconds from now: above zero the event is still to come, so it has no points
// and no reward taken. The end is two days from now in both cases.
void PersonalLookData(int64_t startOffset, int32_t rank) {
  Zov::Table::Manager::event_personal.LoadTable(
      R"([{"KEY":1,"MISSION_CODE1":13054,"_DESC1":190141,"POINT1":1000,"POINT2":3000,"POINT3":6000,)"
      R"("P1_R1":100,"P2_R1":300,"P3_R1":600,"P_REWARD_GROUP1":1,"P_REWARD_GROUP2":1,"P_REWARD_GROUP3":1}])",
      true);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto data = std::make_shared<Zov::Data::Source::Packet::EventStructureForPersonal>();
  data->event_code = 101;
  data->start_time = now + startOffset;
  data->end_time = now + 172800;
  // 1250 lies between POINT1 (1000) and POINT2 (3000), so just the first step is reached, and the
  // next line marks that step as taken.
  data->point = startOffset > 0 ? 0 : 1250;
  if (startOffset <= 0) data->reward_index = {1};
  // Must equal the KEY of the row loaded above.
  data->mission_key = 1;
  data->my_rank = rank;
  Zov::Data::Manager::UpdateSourceData({data});
}

void AddPersonalLooks(Looks& looks) {
  namespace E = Zov::Scene::Ui::Content::Event;
  auto page = [](int64_t startOffset, int32_t rank) {
    return [startOffset, rank](const Ref<UiFrame>& f) {
      PersonalLookData(startOffset, rank);
      f.As<E::UiEventPersonal>()->Refresh();
    };
  };
  // The first look began a day ago (-86400), the second begins in an hour (3600) and has no rank
  // yet.
  looks[typeid(E::UiEventPersonal)] = {{"", page(-86400, 12345)}, {"soon", page(3600, 0)}};
}

const LookArea kPersonalArea(AddPersonalLooks);

}  // namespace
}  // namespace UiWidgetsTest
