// The term bonus in the look test: one product of each state (days waiting,
// not owned, renewal time with a gift, counting down to midnight), with long
// names and more items than the rows hold.
#include "looks.h"

#include <memory>
#include <vector>

#include "data/records/fund_records.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/manager.h"
#include "screens/fund/term/ui_term_bonus.h"

namespace UiWidgetsTest {
namespace {

namespace TermLooksTB = Zov::Scene::Ui::Content::Module::FundCenter::TermBonus;
namespace TermLooksP = Zov::Data::Source::Packet;

void AddTermBonusLooks(Looks& looks) {
  looks[typeid(TermLooksTB::UiTermBonus)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         std::vector<TermLooksP::FundDateBonusProduct> products;
         const int32_t left[] = {12, 0, 1, 20}, receipt[] = {3, 0, 0, 0};
         for (int i = 0; i < 4; ++i) {
           TermLooksP::FundDateBonusProduct p;
           p.ID = i + 1;
           p.NAME = kLongText;
           p.DESC = kLongText;
           p.BANNER = "term_1";
           p.PRODUCT_KEY = 100301;
           p.TAG = i;
           p.LEFTOVER_DAY = left[i];
           p.RECEIPT_COUNT = receipt[i];
           p.DAYS = 30;
           for (int k = 0; k < 5; ++k) {
             TermLooksP::FundDateBonusProduct::Item item;
             item.ITEM_ID = 11010001;
             item.AMOUNT = 99'999'999;
             p.ITEM.push_back(item);
           }
           p.REFRESH_ITEM = {p.ITEM.front()};
           products.push_back(p);
         }
         Zov::Data::Manager::UpdateSourceData({std::make_shared<TermLooksP::FundCenterDateBonusList>(products)});
         f.As<TermLooksTB::UiTermBonus>()->Draw();
       }},
  };
}

const LookArea kTermBonusLookArea(&AddTermBonusLooks);

}  // namespace
}  // namespace UiWidgetsTest
