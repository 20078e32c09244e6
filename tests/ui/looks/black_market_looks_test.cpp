// The black market in the look test: the page with the free and the paid
// refresh, offers of every tier (one sold out) and long names; the purchase
// popup of a long-named offer.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/module_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "screens/fund/blackmarket/ui_black_market.h"

namespace UiWidgetsTest {
namespace {

namespace BlackMarketLooksBM = Zov::Scene::Ui::Content::Module::BlackMarket;
namespace BlackMarketLooksP = Zov::Data::Source::Packet;

// Registers one market record under a fixed id and returns the target the data manager holds for
// that id. Only freeCount differs between the two page looks: 3 for "free", 0 for "paid". The paid
// count, the cost and the goods stay the same, so any other difference between the two pictures
// comes from the page itself.
std::shared_ptr<Zov::Data::Target::ModuleData> BlackMarketLooksModule(int32_t freeCount) {
  // The goods' item must have its row, or the target drops the goods.
  Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"KIND":11,"CODE":1101,"GRADE":5,"CASH":10,"_NAME":500001}])",
                                           true);
  auto record = std::make_shared<BlackMarketLooksP::blackmarket_module>();
  record->module_id = "look-blackmarket";
  record->module_type = "blackmarket";
  record->level = 1;
  record->next_refresh_time = 2'000'000'000;
  record->free_refresh_count = freeCount;
  record->paid_refresh_count = 99;
  record->refresh_credit_value = 1'000'000;
  const char* currencies[] = {"gold", "metal", "mineral", "gold", "silver"};
  // The index drives the variety. discount_rate runs 0, 1, 2, 0, 1, gold comes twice (i 0 and 3),
  // and only the third offer, the mineral one, is sold out. The currency array needs one entry for
  // each pass, so both must grow together.
  for (int i = 0; i < 5; ++i) {
    BlackMarketLooksP::blackmarket_module::BlackMarketItem goods;
    goods.item_data = std::make_shared<BlackMarketLooksP::blackmarket_module::ItemData>();
    goods.item_data->KEY = i + 1;
    goods.item_data->ITEM = 11010001;
    goods.item_data->NUM = 99'999;
    goods.discount_rate = i % 3;
    // Ten digits make the price about as wide as it gets, and 2,000,000,000 still fits a signed
    // 32-bit integer, whose top is 2,147,483,647.
    goods.original_price = 2'000'000'000;
    goods.discount_price = 1'999'999'999;
    goods.resource_type = currencies[i];
    goods.sold_out = i == 2;
    record->black_market_items.push_back(goods);
  }
  Zov::Data::Manager::Module::Resister(record);
  Zov::Data::Manager::UpdateSourceData({record});
  // The lookup uses the same text as module_id above, and it comes after the update that delivers
  // the record.
  return Zov::Data::Manager::Module::Get("look-blackmarket");
}

void AddBlackMarketLooks(Looks& looks) {
  looks[typeid(BlackMarketLooksBM::UiBlackMarket)] = {
      {"free", [](const Ref<UiFrame>& f) {
         IconTemplates();
         f.As<BlackMarketLooksBM::UiBlackMarket>()->Redraw(BlackMarketLooksModule(3));
       }},
      {"paid", [](const Ref<UiFrame>& f) {
         IconTemplates();
         f.As<BlackMarketLooksBM::UiBlackMarket>()->Redraw(BlackMarketLooksModule(0));
       }},
  };
  looks[typeid(BlackMarketLooksBM::UiPopupBuyItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         // The popup takes its offer straight from this hand-filled SellItem, so the module record
         // is not built for this look.
         BlackMarketLooksBM::SellItem item;
         item.Id = 11010001;
         item.Name = kLongText;
         item.Description = kLongText;
         item.Count = 99'999;
         item.Grade = 5;
         item.DiscountPrice = 1'999'999'999;
         item.ResourceType = Zov::Data::EResourceType::gold;
         f.As<BlackMarketLooksBM::UiPopupBuyItem>()->Set(item);
       }},
  };
}

// Constructing this object is the only use of AddBlackMarketLooks here. Without it the looks above
// would never be handed over.
const LookArea kBlackMarketLookArea(&AddBlackMarketLooks);

}  // namespace
}  // namespace UiWidgetsTest
