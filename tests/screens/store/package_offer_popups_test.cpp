// The package offers outside the package store, opened as the queue opens
// them: the pushed package (what it shows, its countdown that ends the sale,
// the close question of each kind of push, its purchase) and the daily
// special offer (its list without details, the way to the store, the
// don't-show toggle and the time of its last showing).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/skin_records.h"
#include "data/state/commander/store_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/hud/hud_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/store/complete/ui_popup_package_buy_complete.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/offers/ui_popup_package_buy.h"
#include "screens/store/package/ui_store_package_list.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"
#include "support/log_capture.h"
#include "core/ui/ui_seam.h"

namespace PackageOfferPopupsTest {
namespace {

namespace S = Zov::Scene::Ui::Content::StoreBM;
namespace P = Zov::Data::Source::Packet;
namespace OT = Zov::Data::Local::OrderedToast;
using Engine::Ref;
using Zov::Scene::Ui::Content::Popup::MessageBox;
using Zov::Scene::Ui::Content::Popup::UiPopupPackageBuy;
using Zov::Scene::Ui::Content::Popup::UiPopupSpecialPackage;
using V = std::vector<std::string>;

// Seconds, not ticks. The value plus the offsets used below still fits in int32_t (1,800,090,061
// against a maximum of 2,147,483,647), so the casts to the product's end time lose nothing.
constexpr int64_t kOfferNow = 1'800'000'000;
constexpr const char* kOfferList = "/api/user/account/store/bm/product/list";
constexpr const char* kOfferCheck = "/api/user/account/store/bm/product/check";

// Two arguments switch parts of the popup off: gold 0 hides the credits block, and endTime 0 means
// a sale without an end, so no countdown shows.
P::PackageStoreProduct OfferProduct(int32_t id, int32_t gold, int32_t endTime) {
  P::PackageStoreProduct p;
  p.ID = id;
  p.PRODUCT_KEY = 11;
  p.BANNER_POPUP = "popup_" + std::to_string(id);
  p.GOLD_PAID = gold;
  p.SALE_PER = 1250;
  p.BUY_END_TIME = endTime;
  // The order matters, since tests read the rows by index. The last key has no row in the table
  // SetUp loads, so the third row is the one without a name.
  for (int32_t key : {11010001, 11010002, 11019999}) {
    P::PackageStoreProductItem item;
    item.ITEM_ID = key;
    item.AMOUNT = key == 11010001 ? 3 : 1;
    item.ACCENT = key == 11010002 ? 1 : 0;
    p.ITEM.push_back(item);
  }
  return p;
}

// Drives the offer popups with the store, the shortcut and the server replaced by recorders and
// canned answers. A purchase stays pending until the test itself calls the receipt.
class PackageOfferPopupsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupPackageBuy", "UiPopupSpecialPackage", "UiPopupPackageBuyComplete", "MessageBox"});
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":11010001,"_NAME":101939,"USE_INVENTORY":0},{"KEY":11010002,"_NAME":100333,"USE_INVENTORY":0}])", false));
    // Sync takes ticks of 100 nanoseconds, ten million to the second. Every end time in these
    // tests is counted from this moment.
    Vantel::Utility::Timer::Sync(kOfferNow * 10'000'000);
    auto& seams = S::StorePurchaseSeamsOf();
    // The stub only notes the purchase and keeps its completion. Nothing is confirmed or cancelled
    // until a test calls receipt, which lets it look at the popup in between.
    seams.BuyProductID = [this](int32_t key, int32_t id, P::StoreTypePacket, std::function<void(bool)> done) {
      purchases.emplace_back(key, id);
      receipt = std::move(done);
    };
    seams.GetPurchaseItemPriceDecimal = [](int32_t) { return 1.99f; };
    seams.GetPurchasePriceStringByCulture = [](int32_t) { return std::string("$1.99"); };
    seams.GetPurchaseCurrencySymbol = [](int32_t) { return std::string("$"); };
    // Records the request in place of opening the store, so a test can check which package the
    // store was asked to show.
    seams.OpenUiPackageStore = [this](const std::string& shortcut, int32_t id) { storeRuns.emplace_back(shortcut, id); };
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = [this](int32_t key) {
      shortcuts.push_back(key);
      return true;
    };
    auto account = std::make_shared<Zov::Data::Target::Account>();
    // This id ends the preference keys that the special offer writes; the last test spells them
    // out with the same u42.
    account->user_id = "u42";
    Zov::Data::Manager::Common::SetAccount(account);
    // The check has to pass for a tap on the buy button to get as far as BuyProductID.
    answers[kOfferCheck] = R"({"status":0,"result":true})";
    answers[kOfferList] = R"({"status":0,"time":9,"product_list":{"category_list":[],"show_list":[],"reward_free_box":0}})";
  }
  void TearDown() override {
    // The stubs capture this fixture, so they must be gone before it is destroyed; a later test
    // calling one would reach a dead object.
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = nullptr;
    // The special offer writes its toggle and showing time here. Left behind, they would break the
    // next test that expects no key yet.
    Engine::PlayerPrefs::DeleteAll();
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The queue's process for a pushed package, run against the real screen.
  Ref<UiPopupPackageBuy> Push(const P::PackageStoreProduct& product, int32_t kind) {
    // The process opens its popup through this seam, so it has to be in place before Excute runs.
    Zov::UI::SetSeam(std::make_shared<Zov::UiFacadeSeam>());
    auto data = std::make_shared<OT::Process::PackageData>();
    // The process gets its own copy, so the caller may pass a temporary product.
    data->product = std::make_shared<P::PackageStoreProduct>(product);
    data->popup = kind;
    // Kept in the fixture so that a test can ask later whether it has ended. Each further Push
    // replaces it.
    process = OT::OrderedToast::CreateProcess<OT::Process::OpenUiPackage>();
    process->SetData(data);
    process->Excute();
    // Gives the popup time to finish opening. The result may still be empty, so callers assert it
    // before use.
    StepFrames(25);
    return Zov::UI_::GetPopUp<UiPopupPackageBuy>();
  }
  // A missing widget counts as not shown, and so does one that is active itself under an inactive
  // parent. The template below takes the other widget types.
  static bool Shown(const Ref<Widgets::Widget>& w) { return w && w->sceneObject()->activeInHierarchy(); }
  template <class T>
  static bool Shown(const Ref<T>& w) { return w && w->sceneObject()->activeInHierarchy(); }
  // Empty when no message box is on top, which is how a test proves that closing asked nothing.
  Ref<MessageBox> Question() { return Zov::UI_::GetTopPopup<MessageBox>(); }

  // Product key first, then product id: a purchase of package 7001 is recorded as {11, 7001}.
  std::vector<std::pair<int32_t, int32_t>> purchases;
  // Completion of the latest purchase only; a new purchase overwrites it. True stands for
  // confirmed, false for cancelled.
  std::function<void(bool)> receipt;
  std::vector<std::pair<std::string, int32_t>> storeRuns;
  std::vector<int32_t> shortcuts;
  std::shared_ptr<OT::Process::OpenUiPackage> process;
};

TEST_F(PackageOfferPopupsTest, APushedPackageShowsItsOfferAndEndsWithItsSale) {
  // 90,061 seconds are 86,400 + 3,600 + 60 + 1, one of each unit, so the countdown must read "1d
  // 01:01:01" and a swapped or dropped unit would show.
  auto popup = Push(OfferProduct(7001, 12'345, static_cast<int32_t>(kOfferNow + 90'061)), 2);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->PopupKind(), 2);
  EXPECT_EQ(popup->labelSale->text(), "1,250%");
  EXPECT_EQ(popup->packageimage->MainName(), "popup_7001");
  EXPECT_TRUE(Shown(popup->widgetCredit));
  EXPECT_EQ(popup->labelCreditValue->text(), "12,345");
  EXPECT_EQ(popup->labelPricePrev->text(), "$24") << "1.99 x 1250% = 24.875, cut toward zero";
  EXPECT_EQ(popup->labelPrice->text(), "$1.99");
  EXPECT_TRUE(Shown(popup->labelTimeValue));
  EXPECT_EQ(popup->labelTimeValue->text(), "1d 01:01:01");
  ASSERT_EQ(popup->ItemsInUse().size(), 3u);
  EXPECT_EQ(popup->ItemsInUse()[0]->labelItem->text(), "Durability");
  EXPECT_EQ(popup->ItemsInUse()[2]->labelItem->text(), "") << "an item without a row has no name";
  // The list's order alone would not prove the order on screen, so each row's place among its
  // siblings is compared with that of the row before it.
  for (size_t i = 1; i < popup->ItemsInUse().size(); ++i) {
    EXPECT_GT(popup->ItemsInUse()[i]->transform()->GetSiblingIndex(), popup->ItemsInUse()[i - 1]->transform()->GetSiblingIndex())
        << "rows in the order of the contents";
  }

  // The end of the sale asks for the store's list again and closes the offer.
  TakeCalls();
  // One second past the end of the sale, which lies 90,061 seconds after the start.
  Clock().Advance(90'062);
  StepFrames(3);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kOfferList});
  // The request goes out first; the popup needs these further frames to finish closing, and the
  // process ends with it.
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(process->HasEnded()) << "the queue moves on when the offer closes";
}

TEST_F(PackageOfferPopupsTest, APushedPackageWhosePriceTextHasNoNumberStillShowsItsOffer) {
  // Replaced before Push, because the popup asks for the price while it is being filled.
  S::StorePurchaseSeamsOf().GetPurchaseItemPriceDecimal = [](int32_t) -> float {
    throw std::invalid_argument("the price is not one number");
  };
  S::StorePurchaseSeamsOf().GetPurchasePriceStringByCulture = [](int32_t) { return std::string("Free"); };
  auto popup = Push(OfferProduct(7001, 12'345, static_cast<int32_t>(kOfferNow + 90'061)), 2);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPricePrev->text(), "$0");
  EXPECT_EQ(popup->labelPrice->text(), "Free");
  // The countdown and the contents are checked to show that the failed price did not cut the rest
  // of the fill short.
  EXPECT_EQ(popup->labelTimeValue->text(), "1d 01:01:01");
  EXPECT_EQ(popup->ItemsInUse().size(), 3u);
}

TEST_F(PackageOfferPopupsTest, ASecondOfferInThePooledPopupReplacesContentsCreditsAndCountdown) {
  // This first offer has credits, three contents and 60 seconds to run, so each of them has
  // something to leave behind.
  auto popup = Push(OfferProduct(7001, 500, static_cast<int32_t>(kOfferNow + 60)), 2);
  ASSERT_TRUE(popup);
  auto other = OfferProduct(7002, 0, 0);
  other.ITEM.resize(1);
  // Filled again while still open, without a close in between that could have cleared the old
  // state.
  popup->SetContent(other, 2);
  EXPECT_FALSE(Shown(popup->widgetCredit)) << "no credits: no credits block";
  EXPECT_FALSE(Shown(popup->labelTime));
  EXPECT_FALSE(Shown(popup->labelTimeValue));
  ASSERT_EQ(popup->ItemsInUse().size(), 1u);
  size_t shownRows = 0;
  auto rows = popup->table->transform();
  // Pooled rows may stay under the table as inactive children, so only the active ones are
  // counted, not childCount.
  for (int i = 0; i < rows->childCount(); ++i) shownRows += rows->GetChild(i)->sceneObject()->activeSelf();
  EXPECT_EQ(shownRows, 1u) << "the rows of the first offer went back to the pool";
  TakeCalls();
  // Well past the first offer's 60 seconds. A countdown still running would request the list and
  // close the popup here.
  Clock().Advance(120);
  StepFrames(3);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "the first offer's countdown is gone";
  EXPECT_TRUE(popup->IsOpened());
}

TEST_F(PackageOfferPopupsTest, TheCloseQuestionFollowsTheKindOfPush) {
  // Kind 0: Yes runs the store's shortcut; either answer closes.
  auto popup = Push(OfferProduct(7001, 0, 0), 0);
  ASSERT_TRUE(popup);
  Tap(popup->buttonClose);
  StepFrames(25);
  auto box = Question();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), "Would you like to see the other packages in the store?");
  Tap(box->buttonOk);
  StepFrames(25);
  EXPECT_EQ(shortcuts, std::vector<int32_t>{UiPopupPackageBuy::kCloseShortcutBaseKey});
  EXPECT_FALSE(popup->IsOpened());

  // Kind 1: Yes keeps the offer open, ready to buy; No closes it.
  popup = Push(OfferProduct(7001, 0, 0), 1);
  ASSERT_TRUE(popup);
  Tap(popup->buttonClose);
  StepFrames(25);
  // The assignment inside the assertion is intended: it fetches the new question and checks that
  // there is one.
  ASSERT_TRUE(box = Question());
  Tap(box->buttonOk);
  StepFrames(25);
  EXPECT_TRUE(popup->IsOpened());
  // Yes left the offer open, so closing it again must bring the question back, this time to be
  // answered with No.
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_TRUE(box = Question());
  ASSERT_TRUE(box->buttonCancel);
  Tap(box->buttonCancel);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  // Still the single run from kind 0; neither answer to kind 1 goes to the store.
  EXPECT_EQ(shortcuts.size(), 1u);

  // Any other kind closes at once.
  popup = Push(OfferProduct(7001, 0, 0), 5);
  ASSERT_TRUE(popup);
  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_FALSE(Question());
}

TEST_F(PackageOfferPopupsTest, BuyingThePushedPackageClosesItOnlyAfterTheStoreConfirms) {
  auto popup = Push(OfferProduct(7001, 0, 0), 1);
  ASSERT_TRUE(popup);
  // Drops the calls made so far, so that the next check sees only what the buy button sends.
  TakeCalls();
  Tap(popup->buttonSale);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kOfferCheck});
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_EQ(purchases[0], std::make_pair(11, 7001));
  EXPECT_TRUE(popup->IsOpened());
  receipt(false);
  StepFrames(25);
  EXPECT_TRUE(popup->IsOpened()) << "a cancelled purchase leaves the offer";
  // Buying again after the cancel shows that the button is not left blocked. It also replaces
  // receipt, so the true below confirms the second purchase.
  Tap(popup->buttonSale);
  Settle();
  ASSERT_EQ(purchases.size(), 2u);
  receipt(true);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(Zov::UI_::GetPopUp<S::UiPopupPackageBuyComplete>());
}

// A purchase confirmed after its popup closed and opened again for another
// offer still shows its completion, and leaves the new offer open.
TEST_F(PackageOfferPopupsTest, APurchaseConfirmedAfterThePopupReopenedClosesNotTheNextOffer) {
  auto popup = Push(OfferProduct(7001, 0, 0), 1);
  ASSERT_TRUE(popup);
  Tap(popup->buttonSale);
  Settle();
  ASSERT_EQ(purchases.size(), 1u);
  // Taken out of the fixture so that the first offer's completion is held apart from anything a
  // later purchase would store in receipt.
  auto confirm = std::move(receipt);
  popup->Close();
  StepFrames(25);
  auto next = Push(OfferProduct(7002, 0, 0), 1);
  ASSERT_TRUE(next && next->IsOpened());
  // Confirms package 7001 while the popup shows 7002. A completion that simply closed the popup
  // would take the wrong offer away.
  confirm(true);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetPopUp<S::UiPopupPackageBuyComplete>()) << "the bought package's completion shows";
  EXPECT_TRUE(next->IsOpened()) << "the next offer was not the one bought";
}

TEST_F(PackageOfferPopupsTest, AQueuedPackageThatCannotBeReadClosesAndTheQueueMovesOn) {
  Zov::UI::SetSeam(std::make_shared<Zov::UiFacadeSeam>());
  // Has to exist before the popup opens, or the message would be logged with nobody listening.
  ZovTest::LogCapture log;
  bool ended = false;
  // The text stands where the package data belongs. Opening still reports success; the failure
  // reaches the caller only as the close callback.
  ASSERT_TRUE(Zov::UI::OpenPopup(UiPopupPackageBuy::FullName, "not a package", [&](Zov::Scene::Ui::Result) { ended = true; }));
  StepFrames(25);
  EXPECT_TRUE(ended) << "the queue hears the close";
  EXPECT_TRUE(log.Has("UiPopupPackageBuy: the queued package cannot be read"));
  auto popup = Zov::UI_::GetPopUp<UiPopupPackageBuy>();
  // Either outcome passes: no popup found at all, or one that is closed.
  EXPECT_FALSE(popup && popup->IsOpened());
}

TEST_F(PackageOfferPopupsTest, TheDailySpecialOfferListsItsPackagesWithoutDetailsAndKeepsItsPreferences) {
  Zov::UI::SetSeam(std::make_shared<Zov::UiFacadeSeam>());
  const std::string dontShow = "Zov.PackagePopup.DonShowToday.u42";
  const std::string lastShow = "Zov.PackagePopup.LastShowToday.u42";
  auto popup = OpenPopup<UiPopupSpecialPackage>();
  ASSERT_TRUE(popup);
  popup->SetContent({OfferProduct(7001, 100, 0), OfferProduct(7002, 200, 0)});
  StepFrames(3);
  EXPECT_EQ(popup->uiframePakcageList->Products().size(), 2u);
  // Counted because the loop below would pass without checking anything if the list had made no
  // slots.
  size_t slots = 0;
  for (const auto& item : popup->uiframePakcageList->scrollview->ActivateItems()) {
    auto slot = item.Instance.As<S::UiStorePackageListItem>();
    if (!slot) continue;
    ++slots;
    EXPECT_FALSE(slot->widgetPkgInfo->sceneObject()->activeSelf()) << "the popup's slots have no details";
  }
  EXPECT_GT(slots, 0u);
  EXPECT_FALSE(popup->toggleNoMoreShow->IsToggle());
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(dontShow)) << "nothing written until the player switches";

  Tap(popup->toggleNoMoreShow);
  // The default of -1 tells a missing key from a stored 0, so the second tap is seen to write 0
  // and not to delete the key.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(dontShow, -1), 1);
  Tap(popup->toggleNoMoreShow);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(dontShow, -1), 0);

  Tap(popup->buttonMove);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  ASSERT_EQ(storeRuns.size(), 1u);
  EXPECT_EQ(storeRuns[0], std::make_pair(std::string(), 7001)) << "the store opens on the first package";
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey(lastShow)) << "every close notes the showing";

  // Opened again, empty: the toggle starts off, the move button only closes.
  Engine::PlayerPrefs::DeleteKey(lastShow);
  popup = OpenPopup<UiPopupSpecialPackage>();
  ASSERT_TRUE(popup);
  // With no first package there is nothing to open the store on, so storeRuns must stay at the one
  // entry from before.
  popup->SetContent({});
  EXPECT_FALSE(popup->toggleNoMoreShow->IsToggle());
  Tap(popup->buttonMove);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(storeRuns.size(), 1u);
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey(lastShow));
}

}  // namespace
}  // namespace PackageOfferPopupsTest
