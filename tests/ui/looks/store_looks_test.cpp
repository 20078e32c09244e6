// The stores in the look test: the package store with two categories and a
// slot of every kind (a countdown, a mark, a limit, contents), the credit
// store with a bonus pack and a bought one, and both purchase-complete
// popups (a package with credits, a box without, an empty list).
#include "looks.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/records/skin_records.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/manager.h"
#include "platform/engine/seam.h"
#include "data/records/fund_records.h"
#include "screens/fund/bank/ui_bank.h"
#include "screens/fund/bank/ui_popup_invest.h"
#include "screens/fund/beginner/ui_beginner_pay.h"
#include "screens/fund/center/ui_fund_center.h"
#include "screens/fund/reward/ui_popup_reward_subtitle_group_info.h"
#include "data/state/base/inventory_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "screens/store/complete/ui_popup_package_buy_complete.h"
#include "screens/store/credit/ui_store_credit.h"
#include "screens/store/offers/ui_popup_package_buy.h"
#include "screens/store/offers/ui_popup_vip1_special_package.h"
#include "screens/store/package/ui_store_package.h"
#include "screens/store/purchase/store_purchase.h"
#include "screens/store/vip/ui_vip.h"
#include "screens/store/vip/ui_vip_item_slider_count.h"
#include "core/data/module_type.h"
#include "data/records/commander_records.h"

namespace UiWidgetsTest {
namespace {

namespace StoreLooksS = Zov::Scene::Ui::Content::StoreBM;
namespace StoreLooksP = Zov::Data::Source::Packet;

// The platform's prices as a device store gives them.
void StoreLooksPriceSeams() {
  // The lambdas ignore the product id, so every product costs the same. The number, the formatted
  // text and the symbol are three separate answers about one price and have to be changed
  // together.
  auto& seams = StoreLooksS::StorePurchaseSeamsOf();
  Engine::KeepOrInstall(seams.GetPurchaseItemPriceDecimal, [](int32_t) { return 19.99f; });
  Engine::KeepOrInstall(seams.GetPurchasePriceStringByCulture, [](int32_t) { return std::string("$19.99"); });
  Engine::KeepOrInstall(seams.GetPurchaseCurrencySymbol, [](int32_t) { return std::string("$"); });
}

// For use inside fills: the price seams together with the icon templates. The registration
// function installs the seams alone.
void StoreLooksPrices() {
  IconTemplates();
  StoreLooksPriceSeams();
}

// Builds one package and touches no store, so a caller can pass it straight to a popup or change
// it first. The tag, the limit type and the end time are what set packages apart; 0 for the last
// two gives the plain one. An end time of 2'000'000'000 still fits the int32_t parameter.
StoreLooksP::PackageStoreProduct StoreLooksPackage(int32_t id, int32_t tag, int32_t countType, int32_t endTime) {
  StoreLooksP::PackageStoreProduct p;
  p.ID = id;
  p.DESC = kLongText;
  p.GOLD_PAID = 1'234'567;
  p.SALE_PER = 450;
  p.TAG = tag;
  p.BUY_COUNT_TYPE = countType;
  p.BUY_VALUE_1 = 7;
  p.BUY_LEFTOVER_COUNT = 3;
  p.BUY_END_TIME = endTime;
  p.PRODUCT_KEY = 1;
  // Six entries of the same item with amounts from 1000 to 6000; only the first carries the
  // accent.
  for (int32_t i = 0; i < 6; ++i) {
    StoreLooksP::PackageStoreProductItem item;
    item.ITEM_ID = 11010001;
    item.AMOUNT = 1000 * (i + 1);
    item.ACCENT = i == 0 ? 1 : 0;
    p.ITEM.push_back(item);
  }
  return p;
}

void StoreLooksPackages() {
  StoreLooksPrices();
  std::vector<StoreLooksP::PackageStoreCategory> categories(2);
  categories[0].ID = 1;
  categories[0].NAME = "Special offers for commanders";
  categories[1].ID = 2;
  categories[1].NAME = "Fleet";
  // Both packages go under category 1, and category 2 keeps an empty SHOW list. The ids must be
  // those of the products built below, since an entry holds only the id.
  for (int32_t id : {5001, 5002}) {
    StoreLooksP::PackageStoreCategoryItem show;
    show.CATEGORY_ID = 1;
    show.SHOW_ID = id;
    categories[0].SHOW.push_back(show);
  }
  // The first package has a limit type and an end time, the second has neither, so the two slots
  // differ in more than their tag.
  std::vector<StoreLooksP::PackageStoreProduct> products = {StoreLooksPackage(5001, 1, 2, 2'000'000'000),
                                                            StoreLooksPackage(5002, 2, 0, 0)};
  // Products and free box go out in one update, so the page finds both when it is refreshed.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<StoreLooksP::PackageStoreProductList>(categories, products, 1),
       std::make_shared<StoreLooksP::PackageFreebox>(0)});
}

void StoreLooksCredits() {
  StoreLooksPrices();
  std::vector<StoreLooksP::CreditStoreProduct> packs(3);
  // The packs grow with the index: 100,000, 200,000 and 300,000 credits with tags 0, 1 and 2, each
  // with the same bonus of 50,000.
  for (size_t i = 0; i < packs.size(); ++i) {
    packs[i].KEY = static_cast<int32_t>(i + 1);
    packs[i].CREDIT = 100'000 * static_cast<int32_t>(i + 1);
    packs[i].BONUS_CREDIT = 50'000;
    packs[i].BONUS_TYPE = 1;
    // Only the third pack counts as bought, which leaves two that can still be had.
    packs[i].BUY = i == 2 ? 1 : 0;
    packs[i].TAG = static_cast<int32_t>(i);
    packs[i].PRODUCT_KEY = 1;
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<StoreLooksP::CreditStoreProductList>(packs, 1)});
}

namespace StoreLooksB = Zov::Scene::Ui::Content::Module::FundCenter::BeginnerPay;

// The beginner offer, not ready yet (missing credits) or ready to collect.
void StoreLooksBeginner(int32_t state) {
  // The missing gold is the same for both states, so STATE alone, 0 for missing and 1 for ready,
  // makes the looks differ.
  IconTemplates();
  StoreLooksP::FundCenterBeginnerPayProduct offer;
  offer.ID = 31;
  offer.NAME = "Starter offer for new commanders";
  offer.SEND_TYPE = 2;
  offer.STATE = state;
  offer.LEFTOVER_GOLD = 1'250'000;
  offer.END_TIME = 2'000'000'000;
  // Six entries of one item, with amounts from 10 to 60.
  for (int32_t i = 0; i < 6; ++i) {
    StoreLooksP::BeginnerPayItem item;
    item.ITEM_ID = 11010001;
    item.AMOUNT = 10 * (i + 1);
    offer.ITEM.push_back(item);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<StoreLooksP::FundCenterBeginnerPayList>(
      std::vector<StoreLooksP::FundCenterBeginnerPayProduct>{offer})});
}

namespace StoreLooksV = Zov::Scene::Ui::Content::VIP;

namespace StoreLooksF = Zov::Scene::Ui::Content::Module::FundCenter;

// Three bank products: one holding a running deposit, two locked meanwhile.
void StoreLooksBank() {
  // The KEYs 1 to 3 are the ones given to the products below. The table holds the terms and the
  // product record holds the player's deposit, so a product needs its row here.
  Zov::Table::Manager::store_bank.LoadTable(
      R"([{"KEY":1,"_NAME":109190,"TIME":604800,"INTEREST":12,"MIN_CREDIT":100,"MAX_CREDIT":50000},)"
      R"({"KEY":2,"_NAME":109191,"TIME":2592000,"INTEREST":30,"MIN_CREDIT":1000,"MAX_CREDIT":100000},)"
      R"({"KEY":3,"_NAME":101939,"TIME":93784,"INTEREST":7,"MIN_CREDIT":1000,"MAX_CREDIT":100000}])",
      false);
  std::vector<StoreLooksP::FundBankProduct> products(3);
  // The index is one less than the key: products[1], which gets the deposit, is the product with
  // KEY 2.
  for (size_t i = 0; i < products.size(); ++i) {
    products[i].KEY = static_cast<int32_t>(i + 1);
    products[i].IS_BUY_USE = true;
  }
  // The deposit of 5000 lies between the MIN_CREDIT of 1000 and the MAX_CREDIT of 100000 in its
  // row. The other two products keep the defaults of a new record.
  products[1].FUND_CREDIT = 5000;
  products[1].END_TIME = 2'000'000'000;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<StoreLooksP::FundCenterBankList>(products)});
}

void AddStoreLooks(Looks& looks) {
  // The VIP1 popup reads its box and price when it is first set up, before
  // any fill runs: the prices and a VIP1 box are there from the start.
  StoreLooksPriceSeams();
  Zov::Table::Manager::store_vip_box.LoadTable(
      R"([{"KEY":1,"NAME":"VIP1","FREEBOX_REWARD":1,"PAIDBOX_REWARD":1,"INAPP_CODE_KEY":1}])", false);
  looks[typeid(Zov::Scene::Ui::Content::Popup::UiPopupVIP1SpecialPackage)] = {
      {"", Nothing},
  };
  looks[typeid(Zov::Scene::Ui::Content::Popup::UiPopupPackageBuy)] = {
      {"timed", [](const Ref<UiFrame>& f) {
         StoreLooksPrices();
         // The popup receives the package directly, so this fill needs the prices but no store
         // update.
         f.As<Zov::Scene::Ui::Content::Popup::UiPopupPackageBuy>()->SetContent(StoreLooksPackage(5001, 1, 1, 2'000'000'000), 1);
       }},
      {"nocredit", [](const Ref<UiFrame>& f) {
         StoreLooksPrices();
         auto p = StoreLooksPackage(5002, 0, 0, 0);
         // The builder always sets paid gold, so it is cleared afterwards to get a package without
         // credits.
         p.GOLD_PAID = 0;
         f.As<Zov::Scene::Ui::Content::Popup::UiPopupPackageBuy>()->SetContent(p, 0);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Popup::UiPopupSpecialPackage)] = {
      {"", [](const Ref<UiFrame>& f) {
         StoreLooksPrices();
         // Both kinds side by side, one with a limit type and an end time and one with neither,
         // passed in as a list and not through the store.
         f.As<Zov::Scene::Ui::Content::Popup::UiPopupSpecialPackage>()->SetContent(
             {StoreLooksPackage(5001, 1, 2, 2'000'000'000), StoreLooksPackage(5002, 2, 0, 0)});
       }},
  };
  looks[typeid(StoreLooksF::UiPopupRewardSubtitleGroupInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         // One item twice, with a short amount and a seven-digit one, to show how the amount's
         // width fits the row.
         f.As<StoreLooksF::UiPopupRewardSubtitleGroupInfo>()->SetContents(
             "Deposit reward", kLongText, std::vector<Zov::Data::Target::Item>{{11010001, 25}, {11010001, 1'000'000}});
       }},
  };
  looks[typeid(StoreLooksF::UiFundCenter)] = {
      {"", [](const Ref<UiFrame>& f) {
         // BuildTabs takes no arguments, so the menu has to be in the store before it runs. The
         // last argument repeats the first of the two listed ids.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<StoreLooksP::FundCenterMenu>(
             std::vector<std::string>{"200004", "200001"}, Zov::X::Dict<int64_t>{}, 200004)});
         f.As<StoreLooksF::UiFundCenter>()->BuildTabs();
       }},
  };
  looks[typeid(StoreLooksF::Bank::UiBank)] = {
      {"", [](const Ref<UiFrame>& f) {
         StoreLooksBank();
         // Draw is given no data either; it follows the post of the bank's table and products.
         f.As<StoreLooksF::Bank::UiBank>()->Draw();
       }},
  };
  looks[typeid(StoreLooksV::UiPopupItemSliderCount)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         // Each setter returns the popup, which lets the calls chain. The value 12 lies within the
         // range from 1 to 250 set just before it, and the price is placed at the right button,
         // the one that reads Buy.
         f.As<StoreLooksV::UiPopupItemSliderCount>()
             ->SetTitle("VIP time")
             .SetItem(11010001, "")
             .SetDescription(kLongText)
             .SetMinMax(1, 250)
             .SetValue(12)
             .SetLeftButtonText("Use")
             .SetRightButtonText("Buy")
             .SetPrice(true, Zov::Data::EResourceType::gold, 1'250'000, StoreLooksV::UiPopupItemSliderCount::ButtonPosition::Right);
       }},
  };
  looks[typeid(StoreLooksV::UiVIP)] = {
      {"svip", [](const Ref<UiFrame>& f) {
         StoreLooksPrices();
         auto commander = std::make_shared<StoreLooksP::Commander>();
         // The grade, experience and end time are set on a new commander record, which must be
         // posted before UpdateByVIPData, as that call is passed nothing.
         commander->SetVIPGrade(2).SetVIPExperience(1'500).SetVIPVIPEndTime(2'000'000'000);
         Zov::Data::Manager::UpdateSourceData({commander});
         f.As<StoreLooksV::UiVIP>()->UpdateByVIPData();
       }},
  };
  looks[typeid(StoreLooksB::UiBeginnerPay)] = {
      {"missing", [](const Ref<UiFrame>& f) {
         StoreLooksBeginner(0);
         f.As<StoreLooksB::UiBeginnerPay>()->Draw();
       }},
      {"ready", [](const Ref<UiFrame>& f) {
         StoreLooksBeginner(1);
         f.As<StoreLooksB::UiBeginnerPay>()->Draw();
       }},
  };
  // The fill leaves the frame alone and only posts the offer, which is why its parameter has no
  // name. What the popup shows of the offer it has to take from the store itself.
  looks[typeid(StoreLooksB::UiPopupBeginnerPay)] = {
      {"", [](const Ref<UiFrame>&) { StoreLooksBeginner(0); }},
  };
  looks[typeid(StoreLooksB::UiPopupBeginnerPayBuyComplete)] = {
      {"", [](const Ref<UiFrame>& f) {
         std::vector<StoreLooksP::FundCenterItem> items(3);
         // The loop variable is a reference; a copy would leave the three items in the vector
         // unset.
         for (auto& i : items) {
           i.ITEM_ID = 11010001;
           i.AMOUNT = 25;
         }
         f.As<StoreLooksB::UiPopupBeginnerPayBuyComplete>()->SetContent("Starter offer for new commanders", items);
       }},
  };
  looks[typeid(StoreLooksS::UiStorePackage)] = {
      {"", [](const Ref<UiFrame>& f) {
         StoreLooksPackages();
         auto page = f.As<StoreLooksS::UiStorePackage>();
         // The page is drawn from the store first, then the free box, and the category is chosen
         // last, once the posted list has been taken in.
         page->Refresh();
         page->RefreshFreebox();
         page->OnSelectCategory(1);
       }},
  };
  // As the store's shortcut opens it: the page, then its content, the
  // credit products' frame.
  looks[typeid(StoreLooksS::UiStoreCredit)] = {
      {"", [](const Ref<UiFrame>& f) {
         StoreLooksCredits();
         auto page = f.As<StoreLooksS::UiStoreCredit>();
         page->SetContent();
         // The frame is asked for only after SetContent and may still be null. The refresh is
         // skipped then, and the check below turns a null frame into a failed look, just like a
         // frame without slots.
         auto frame = page->Frame();
         if (frame) frame->Refresh();
         // The look fails (as on any exception) on a store that shows no product.
         if (!frame || frame->Slots().empty()) throw std::runtime_error("the credit store shows no product");
       }},
  };
  looks[typeid(StoreLooksS::UiFrameStoreCredit)] = {
      {"", [](const Ref<UiFrame>& f) {
         StoreLooksCredits();
         // The same packs in the frame alone, without the page around it.
         f.As<StoreLooksS::UiFrameStoreCredit>()->Refresh();
       }},
  };
  looks[typeid(StoreLooksS::UiPopupPackageBuyComplete)] = {
      {"package", [](const Ref<UiFrame>& f) {
         IconTemplates();
         auto p = StoreLooksPackage(5001, 1, 1, 0);
         // Set has one form for package items with a credit amount and one for reward rows with a
         // text. The type of the first argument picks between them, so this call takes the package
         // form.
         f.As<StoreLooksS::UiPopupPackageBuyComplete>()->Set(p.ITEM, p.GOLD_PAID, std::string());
       }},
      {"box", [](const Ref<UiFrame>& f) {
         IconTemplates();
         std::vector<Zov::Table::item_group_rewardTableItem::GroupRewardData> rewards = {{11010001, 5}, {11010001, 1}};
         // The reward form has no credit argument, which gives the box without credits.
         f.As<StoreLooksS::UiPopupPackageBuyComplete>()->Set(rewards, kLongText);
       }},
      {"empty", [](const Ref<UiFrame>& f) {
         // The empty list is written with its full type because bare braces would not tell which
         // form of Set is meant.
         f.As<StoreLooksS::UiPopupPackageBuyComplete>()->Set(std::vector<StoreLooksP::PackageStoreProductItem>{}, 0,
                                                              std::string());
       }},
  };
  looks[typeid(StoreLooksF::Bank::UiPopupInvest)] = {
      {"invest", [](const Ref<UiFrame>& f) {
         StoreLooksBank();
         const auto& products = Zov::Data::Manager::FundCenter::BankList()->Products();
         // The first product has no deposit, so it goes with the invest type.
         f.As<StoreLooksF::Bank::UiPopupInvest>()->SetContens(200001, StoreLooksF::Bank::UiPopupInvest::eType::eInvest,
                                                             products[0]);
       }},
      {"info", [](const Ref<UiFrame>& f) {
         StoreLooksBank();
         const auto& products = Zov::Data::Manager::FundCenter::BankList()->Products();
         // The second product is the one holding the deposit of 5000, so the info type has
         // something to report.
         f.As<StoreLooksF::Bank::UiPopupInvest>()->SetContens(200001, StoreLooksF::Bank::UiPopupInvest::eType::eInfo,
                                                             products[1]);
       }},
  };
  // The amount is beyond a signed 32-bit integer, where 4,000,000,000 would wrap to -294,967,296,
  // so the whole path to the label has to be 64 bits wide.
  looks[typeid(StoreLooksS::UiPopupCreditBuyComplete)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<StoreLooksS::UiPopupCreditBuyComplete>()->SetContent(4'000'000'000); }},
  };
}

// Passing the function here is its only use; without this constant the store looks would not be
// listed.
const LookArea kStoreLookArea(&AddStoreLooks);

}  // namespace
}  // namespace UiWidgetsTest
