// The stores' smaller screens in the look test: the broadcast centre with a
// step of every state (done, collect, waiting with its countdown, locked);
// the resource store's mineral tab with an owned item and two to buy, one
// of them dearer than the credits, for a guild member with an exchange
// built (the support request shown); the promotion popup with three banners;
// the more-packages popup, which lists nothing yet.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/seam.h"
#include "ui/framework/ui_framework_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/store_tables.h"
#include "screens/store/broadcast/ui_popup_broadcast_center.h"
#include "screens/store/package/ui_popup_more_package.h"
#include "screens/store/promotion/ui_popup_promotion.h"
#include "screens/store/resource/ui_resource_store.h"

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

void StoreScreensLooksResources() {
  IconTemplates();
  // The page tells the triggers it opened; the look has no trigger hub.
  Engine::KeepOrInstall(Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI, [](const std::string&, bool) {});
  Zov::Table::Manager::store_resource.LoadTable(
      R"([{"KEY":2,"_NAME":100194,"KIND":1,"IS_SELL":1,"ITEM":11010001,"SORT":2,"VALUE":1,"CASH":100},)"
      R"({"KEY":3,"_NAME":100194,"KIND":1,"IS_SELL":1,"ITEM":11010001,"SORT":1,"VALUE":1,"CASH":1250000}])",
      false);
  auto list = std::make_shared<StoreScreensLooksP::StoreResourceProductList>();
  for (const auto& [key, cash] : {std::pair<const char*, int32_t>{"2", 100}, {"3", 1'250'000}}) {
    StoreScreensLooksP::ProductInfo info;
    info.IS_SELL = 1;
    info.ITEM = 11010001;
    info.CASH = cash;
    list->TableItems[key] = info;
  }
  Zov::Data::Manager::UpdateSourceData({list, std::make_shared<StoreScreensLooksP::Cash>(5'000)});
  // A guild member with an exchange built, who may ask the guild for support.
  auto exchange = std::make_shared<StoreScreensLooksP::exchange_module>();
  exchange->module_id = "exchange-1";
  exchange->module_type = "exchange";
  exchange->level = 1;
  Zov::Data::Manager::Module::Resister(exchange);
  auto extra = std::make_shared<StoreScreensLooksP::AccountExtraInfo>();
  extra->resource_help_request_count = 0;
  Zov::Data::Manager::UpdateSourceData({exchange, std::make_shared<StoreScreensLooksP::MyGuild>(7, 1), extra});
}

void StoreScreensLooksPromotions() {
  std::vector<StoreScreensLooksP::PromotionData> promotions(3);
  for (size_t i = 0; i < promotions.size(); ++i) {
    promotions[i].KEY = std::to_string(i);
    promotions[i].SORT = static_cast<int32_t>(i);
    promotions[i].BANNER = "promotion_" + std::to_string(i);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<StoreScreensLooksP::SourcePromotions>(promotions)});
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
  looks[typeid(Zov::Scene::Ui::Content::Store::Resource::UiResourceStore)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Zov::Scene::Ui::Content::Store::Resource::UiResourceStore>()->SetContent(Zov::Data::EResourceType::mineral);
       },
       Where::AsListed, &StoreScreensLooksResources},
  };
  looks[typeid(StoreScreensLooksPopup::Promotion::UiPopupPromotion)] = {
      {"", Nothing, Where::AsListed, &StoreScreensLooksPromotions},
  };
  looks[typeid(Zov::Scene::Ui::Content::StoreBM::UiPopupMorePackage)] = {{"", Nothing}};
}

const LookArea kStoreScreensLookArea(&AddStoreScreensLooks);

}  // namespace
}  // namespace UiWidgetsTest
