// The buff item page, the commander's action-point items and their item list in the look test (owned rows with
// the use button, rows for sale with their gold price, one the gold does
// not cover, and an empty kind), and the tutorial's wait overlay.
#include "looks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/task_records.h"
#include "net/web_manager.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "ui/content/commander/ui_frame_item_list.h"
#include "ui/widgets/payment.h"
#include "ui/widgets/ui_buff_item_use.h"
#include "ui/widgets/ui_wait.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::UiBuffItemUse;
using Zov::Scene::Ui::Content::Commander::UiCommanderUseExperienceOrActionPointItem;
using Zov::Scene::Ui::Content::Commander::UiFrameItemList;

// Three buff items for sale, one owned, and 500 gold.
void SampleBuffStore() {
  // No server: a row's button would only queue its call.
  Zov::Net::Web::Manager::IsEnable(false);
  Zov::Table::Manager::store_buff.LoadTable(R"([
    {"KEY":7901,"_NAME":500005,"KIND":10,"IS_SELL":1,"ITEM":1809001,"SORT":1,"CASH":200,"_DESC1":500006},
    {"KEY":7902,"_NAME":500007,"KIND":10,"IS_SELL":1,"ITEM":1809002,"SORT":2,"CASH":1200,"_DESC1":500008},
    {"KEY":7903,"_NAME":500009,"KIND":10,"IS_SELL":1,"ITEM":1809003,"SORT":3,"CASH":450,"_DESC1":500006}])",
                                            true);
  // The items themselves, so that one bought is used.
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":1809001,"_NAME":500005,"_THAN":"MORE"},{"KEY":1809002,"_NAME":500007,"_THAN":"MORE"},)"
      R"({"KEY":1809003,"_NAME":500009,"_THAN":"MORE"}])",
      true);
  Zov::X::Dict<Zov::Data::Source::Packet::Item> items;
  Zov::Data::Source::Packet::Item owned;
  owned.item_id = "1809002";
  owned.amount = 3;
  items[owned.item_id] = owned;
  auto packet = std::make_shared<Zov::Data::Source::Packet::Inventory>();
  packet->items = items;
  Zov::Data::Manager::UpdateSourceData(
      Zov::Data::SourceDatas{std::make_shared<Zov::Data::Source::Packet::Cash>(500), packet});
}

std::shared_ptr<UiFrameItemList::Entity> SampleEntity() {
  auto entity = std::make_shared<UiFrameItemList::Entity>();
  entity->_onName = [](int32_t id) { return id == 1 ? std::string("Shield booster") : std::string("Cargo drone"); };
  entity->_onDescription = [](int32_t id) { return id == 1 ? std::string(kLongText) : std::string("Carries more."); };
  entity->_onPriceItem = [](int32_t) { return std::optional<std::type_index>(typeid(Zov::Scene::Ui::PaymentGold)); };
  entity->_onPrice = [](int32_t id) { return id * 250; };
  entity->_onIsBuyAndUse = [](int32_t) { return true; };
  entity->_onIsOwned = [](int32_t id) { return id == 2; };
  return entity;
}

void AddPaymentLooks(Looks& looks) {
  looks[typeid(UiBuffItemUse)] = {
      {"", [](const Ref<UiFrame>& f) {
         SampleBuffStore();
         f.As<UiBuffItemUse>()->SetContent(10, "Use or buy a buff item for your fleets.");
       }},
      {"empty", [](const Ref<UiFrame>& f) { f.As<UiBuffItemUse>()->SetContent(99, kLongText); }},
  };
  looks[typeid(UiCommanderUseExperienceOrActionPointItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Net::Web::Manager::IsEnable(false);
         Zov::Table::Manager::store_consume.LoadTable(R"([
           {"KEY":1,"_NAME":102192,"_DESC":500006,"KIND":3,"IS_SELL":1,"ITEM":13010001,"SORT":1,"CASH":50},
           {"KEY":2,"_NAME":102192,"_DESC":500008,"KIND":3,"IS_SELL":1,"ITEM":13010002,"SORT":2,"CASH":900},
           {"KEY":3,"_NAME":102192,"_DESC":500006,"KIND":3,"IS_SELL":0,"ITEM":13010003,"SORT":0,"CASH":0}])",
                                                      true);
         // One owned (a use row), one the gold covers and one it does not.
         Zov::X::Dict<Zov::Data::Source::Packet::Item> items;
         Zov::Data::Source::Packet::Item owned;
         owned.item_id = "13010003";
         owned.amount = 4;
         items[owned.item_id] = owned;
         auto packet = std::make_shared<Zov::Data::Source::Packet::Inventory>();
         packet->items = items;
         Zov::Data::Manager::UpdateSourceData(
             Zov::Data::SourceDatas{std::make_shared<Zov::Data::Source::Packet::Cash>(500), packet});
         f.As<UiCommanderUseExperienceOrActionPointItem>()->SetUseItemType(
             UiCommanderUseExperienceOrActionPointItem::Type::ActionPoint);
       }},
  };
  // The wait overlay only takes the touches while a tutorial waits.
  looks[typeid(Zov::Scene::Ui::Content::UiWait)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Zov::Scene::Ui::Content::UiWait>()->Set(2.0f); }},
  };
  looks[typeid(UiFrameItemList)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto list = f.As<UiFrameItemList>();
         list->SetItemList({1, 2, 3}, SampleEntity());
         list->Refresh();
       }},
  };
}

const LookArea kArea(&AddPaymentLooks);

}  // namespace
}  // namespace UiWidgetsTest
