// The VIP store and the VIP item page in the look test: a super VIP header,
// goods with a discount, a sold-out one and a fold of goods for a higher
// grade, point items owned and not; the product list frame on its own.
#include "looks.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "screens/store/vip/ui_vip_item_buy_and_use.h"
#include "screens/store/vip/ui_vip_product_list.h"
#include "screens/store/vip/ui_vip_store.h"

namespace UiWidgetsTest {
namespace {

namespace VipLooksV = Zov::Scene::Ui::Content::VIP;
namespace VipLooksP = Zov::Data::Source::Packet;
using VipLooksType = Zov::Data::Target::EnumVIPProductType;

void VipLooksPlayer(int32_t grade, int32_t experience) {
  auto commander = std::make_shared<VipLooksP::Commander>();
  commander->SetVIPGrade(grade).SetVIPExperience(experience).SetVIPVIPEndTime(2'000'000'000);
  Zov::Data::Manager::UpdateSourceData({commander, std::make_shared<VipLooksP::Cash>(150)});
}

// Goods for every grade (one sold out, one at a discount) and for grade 3.
void VipLooksStoreGoods() {
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":11010001,"KIND":11,"CODE":1101,"GRADE":5,"CASH":10,"_NAME":500001}])", true);
  Zov::Table::Manager::store_vip_limit.LoadTable(
      R"([{"KEY":901,"VIP":0,"SORT":1,"ITEM":11010001,"NUM":5,"LIMIT":5,"CASH":1999999999,"DISCOUNT_RATE":35},)"
      R"({"KEY":902,"VIP":0,"SORT":2,"ITEM":11010001,"NUM":1,"LIMIT":3,"CASH":100,"DISCOUNT_RATE":0},)"
      R"({"KEY":903,"VIP":3,"SORT":3,"ITEM":11010001,"NUM":1,"LIMIT":1,"CASH":500,"DISCOUNT_RATE":0}])",
      true);
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<VipLooksP::StoreVIPInformation>(std::map<std::string, int32_t>{{"901", 5}})});
}

// A point item owned, a time item not.
void VipLooksPointItems() {
  Zov::Table::Manager::store_consume.LoadTable(
      R"([{"KEY":991,"_NAME":500001,"_DESC":500014,"KIND":1,"IS_SELL":1,"ITEM":11010001,"SORT":1,"VALUE":1,"CASH":50,"IS_VIP":0},)"
      R"({"KEY":992,"_NAME":500015,"_DESC":500016,"KIND":1,"IS_SELL":1,"ITEM":13010002,"SORT":2,"VALUE":1,"CASH":2000000000,"IS_VIP":0}])",
      true);
  auto inventory = std::make_shared<VipLooksP::Inventory>();
  VipLooksP::Item item;
  item.item_id = "11010001";
  item.amount = 1'234;
  inventory->items["11010001"] = item;
  Zov::Data::Manager::UpdateSourceData({inventory});
}

void AddVipLooks(Looks& looks) {
  looks[typeid(VipLooksV::UiVIPStore)] = {
      {"svip",
       [](const Ref<UiFrame>& f) {
         IconTemplates();
         VipLooksPlayer(2, 1'500);
         VipLooksStoreGoods();
         auto store = f.As<VipLooksV::UiVIPStore>();
         store->UpdateByVIPData();
         if (store->ProductList()) store->ProductList()->SetVIPProductType(VipLooksType::VIPStore);
       },
       Where::AsListed, [] { VipLooksPlayer(2, 1'500); }},
  };
  looks[typeid(VipLooksV::UiVIPItemBuyAndUse)] = {
      {"point",
       [](const Ref<UiFrame>& f) {
         IconTemplates();
         VipLooksPlayer(2, 1'500);
         VipLooksPointItems();
         f.As<VipLooksV::UiVIPItemBuyAndUse>()->SetVipItemsType(VipLooksType::Point);
       },
       Where::AsListed, [] { VipLooksPlayer(2, 1'500); }},
  };
  looks[typeid(VipLooksV::UiFrameVIPProductList)] = {
      {"store", [](const Ref<UiFrame>& f) {
         IconTemplates();
         VipLooksPlayer(2, 0);
         VipLooksStoreGoods();
         f.As<VipLooksV::UiFrameVIPProductList>()->SetVIPProductType(VipLooksType::VIPStore);
       }},
  };
}

const LookArea kVipLookArea(&AddVipLooks);

}  // namespace
}  // namespace UiWidgetsTest
