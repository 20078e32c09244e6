// The stores' smaller screens in the look test: the broadcast centre with a
// step of every state (done, collect, waiting with its countdown, locked).
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "ui/store/broadcast/ui_popup_broadcast_center.h"

namespace UiWidgetsTest {
namespace {

namespace StoreScreensLooksP = Zov::Data::Source::Packet;
namespace StoreScreensLooksPopup = Zov::Scene::Ui::Content::Popup;

void StoreScreensLooksBroadcast() {
  IconTemplates();
  Zov::Table::Manager::broad_list.LoadTable(
      R"([{"KEY":1,"REWARD":1},{"KEY":2,"REWARD":1},{"KEY":3,"REWARD":1},{"KEY":4,"REWARD":1},{"KEY":5,"REWARD":1}])",
      false);
}

void AddStoreScreensLooks(Looks& looks) {
  looks[typeid(StoreScreensLooksPopup::UiPopupBroadcastCenter)] = {
      {"", [](const Ref<UiFrame>& f) {
         const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
         auto info = std::make_shared<StoreScreensLooksP::BroadcastCenterInfo>();
         info->last_time = now + 3'725;
         info->now_broadcast_center_key = 3;
         info->reward_list = {1};
         Zov::Data::Manager::UpdateSourceData({info});
         f.As<StoreScreensLooksPopup::UiPopupBroadcastCenter>()->Refresh();
       },
       Where::AsListed, &StoreScreensLooksBroadcast},
  };
}

const LookArea kStoreScreensLookArea(&AddStoreScreensLooks);

}  // namespace
}  // namespace UiWidgetsTest
