// The fund centre's continue and record pay pages in the look test: a run of
// days in every state with a highlighted reward and the completion popup
// ready to collect; record pay tiers in every state, one with two reward rows.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/fund_records.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/manager.h"
#include "screens/fund/continue/ui_continue_pay.h"
#include "screens/fund/record/ui_record_pay.h"

namespace UiWidgetsTest {
namespace {

namespace ContinueLooksC = Zov::Scene::Ui::Content::Module::FundCenter::ContinuePay;
namespace ContinueLooksP = Zov::Data::Source::Packet;

// Builds count rewards with ids from 1 and amounts rising by 1000, the first one accented. A count
// of 2 gives ids 1 and 2, amounts 1000 and 2000, accents 1 and 0; a count of 0 gives an empty
// list.
std::vector<ContinueLooksP::ContinuePayItem> ContinueLooksRewards(int count) {
  std::vector<ContinueLooksP::ContinuePayItem> items;
  for (int i = 0; i < count; ++i) {
    ContinueLooksP::ContinuePayItem item;
    item.COM_ID = i + 1;
    item.ITEM_ID = 11010001;
    item.AMOUNT = 1000 * (i + 1);
    item.ACCENT = i == 0 ? 1 : 0;
    items.push_back(item);
  }
  return items;
}

// Puts one product into the store for the page to draw. It has to run before Draw, which is given
// no data of its own.
void ContinueLooksRun() {
  IconTemplates();
  ContinueLooksP::FundCenterContinuePayProduct product;
  product.NAME = kLongText;
  product.BANNER = "continue_1";
  product.DETAIL = kLongText;
  // Both ends are constants, not offsets from the clock, so the data is the same on every run.
  product.START_TIME = 1'700'000'000;
  product.END_TIME = 2'000'000'000;
  product.COMPLETE_STATE = 1;
  product.EXCHANGE_ITEM = 11010001;
  product.COMPLETE_REWARD = ContinueLooksRewards(2);
  for (int32_t state : {1, 0, 0, 2}) {
    ContinueLooksP::ContinuePayMission day;
    // The day number comes from the days already pushed, so the states 1, 0, 0, 2 fall on days 1
    // to 4.
    day.DAY = static_cast<int32_t>(product.MISSION.size()) + 1;
    day.PAID_GOLD = 1'000'000;
    day.MAX_AMOUNT = 99;
    // State 0 occurs twice, and this tells the two apart: day 2 keeps 99 of 99, while day 3 has 0
    // of 99.
    day.RECEIPT_AMOUNT = state == 0 && day.DAY == 3 ? 0 : 99;
    day.RECORD_PAID_GOLD = 123'456'789;
    day.STATE = state;
    day.ITEM = ContinueLooksRewards(5);
    product.MISSION.push_back(day);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<ContinueLooksP::FundCenterContinueList>(
      std::vector<ContinueLooksP::FundCenterContinuePayProduct>{product})});
}

// The record pay counterpart of the run above: one product with four tiers, stored before its page
// draws.
void RecordLooksRun() {
  IconTemplates();
  ContinueLooksP::FundRecordPayProduct product;
  product.ID = 77;
  product.START_DATE = 1'700'000'000;
  product.END_DATE = 2'000'000'000;
  product.RECORD_PAID_GOLD = 123'456'789;
  for (int32_t state : {2, 1, 0, 0}) {
    ContinueLooksP::FundRecordPayProduct::Product tier;
    tier.ID = static_cast<int32_t>(product.PRODUCT.size()) + 1;
    // Uses the ID set just above, so tiers 1 to 4 ask for 100,000,000 to 400,000,000. The recorded
    // 123,456,789 lies between the first two.
    tier.PAID_GOLD = 100'000'000 * tier.ID;
    tier.GOLD_AMOUNT = 9'999'999;
    tier.STATE = state;
    // Tier 3 gets seven rewards and the others two, which makes it the tier with a second row.
    for (int i = 0; i < (tier.ID == 3 ? 7 : 2); ++i) {
      ContinueLooksP::FundRecordPayProduct::Item item;
      item.ITEM_ID = 11010001;
      item.AMOUNT = 1000 * (i + 1);
      item.ACCENT = i == 0 ? 1 : 0;
      tier.ITEM.push_back(item);
    }
    product.PRODUCT.push_back(tier);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<ContinueLooksP::FundCenterRecordPayList>(
      std::vector<ContinueLooksP::FundRecordPayProduct>{product})});
}

void AddContinuePayLooks(Looks& looks) {
  looks[typeid(Zov::Scene::Ui::Content::Module::FundCenter::RecordPay::UiRecordPay)] = {
      {"", [](const Ref<UiFrame>& f) {
         RecordLooksRun();
         f.As<Zov::Scene::Ui::Content::Module::FundCenter::RecordPay::UiRecordPay>()->Draw();
       }},
  };
  looks[typeid(ContinueLooksC::UiContinuePay)] = {
      {"", [](const Ref<UiFrame>& f) {
         ContinueLooksRun();
         f.As<ContinueLooksC::UiContinuePay>()->Draw();
       }},
  };
  // This popup receives its six rewards directly through SetContent, so only the icon templates
  // are prepared and the store is left alone.
  looks[typeid(ContinueLooksC::UiPopupContinuePayTarget)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         f.As<ContinueLooksC::UiPopupContinuePayTarget>()->SetContent(1, ContinueLooksRewards(6));
       }},
  };
}

// Registers the fund looks when the program's static objects are constructed; nothing else here
// calls the function.
const LookArea kContinuePayLookArea(&AddContinuePayLooks);

}  // namespace
}  // namespace UiWidgetsTest
