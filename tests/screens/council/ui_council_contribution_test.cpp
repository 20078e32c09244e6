// The noble-coin contribution page opened from the council hub, its
// ranking and the council store, as the player uses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/task_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/content/council/ui_council_gather_noble_coin_item.h"
#include "ui/content/council/ui_module_council_main.h"
#include "screens/council/contribution/ui_council_contribution.h"
#include "screens/council/contribution/ui_council_contribution_ranking.h"
#include "screens/council/contribution/ui_council_contribution_store.h"
#include "screens/council/store/ui_popup_buy_item_resource.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "support/recording_ui.h"

namespace CouncilContributionTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace C = Zov::Scene::Ui::Content::Council;
using V = std::vector<std::string>;

// Shared by the account and the council, and the server_id expected in the contribution request.
constexpr int64_t kOwnSector = 3;

// Needs the part and all its parents active; a null reference gives false, which lets a badge that
// is absent pass as not shown.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeInHierarchy();
}

// Plays the contribution screens through their own buttons: OpenPage goes by way of the hub,
// OpenStore by way of that page, and HeldPurchase by way of the store's second row. SetUp loads
// small tables and one balance that the expected numbers below are worked out from, so a change
// there changes the tests. Tables, store and seams are shared between tests, and TearDown clears
// or restores what was filled here.
class CouncilContributionTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleCouncilMain", "UiCouncilAssembly", "UiCouncilContribution", "UiCouncilContributionRanking",
          "UiCouncilContributionStore", "UiPopupBuyItemResource"});
    // Only tiers 1 and 2 get settings: 1000 coins for 10 points and 5000 for 60. The third tier is
    // left out on purpose, so the page also has to cope with a missing setting.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"COIN_CONTRIBUTE1","VALUE":"1000","TYPE":"int"},{"KEY":"CONTRIBUTE_GET_POINT1","VALUE":"10","TYPE":"int"},)"
        R"({"KEY":"COIN_CONTRIBUTE2","VALUE":"5000","TYPE":"int"},{"KEY":"CONTRIBUTE_GET_POINT2","VALUE":"60","TYPE":"int"}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":700,"CASH":0,"_NAME":101813,"_DESC":101744},{"KEY":701,"CASH":0,"_NAME":101757,"_DESC":101744}])", false));
    // The row with KEY 2 comes first but has the larger SORT, so table order and SORT order
    // disagree and a test can tell which one the list follows. At 300 and 100 points, one row is
    // out of reach of the starting 250 and the other is not.
    ASSERT_TRUE(Zov::Table::Manager::store_council.LoadTable(
        R"([{"KEY":2,"SORT":9,"ITEM":701,"NUM":1,"COIN":300},{"KEY":1,"SORT":1,"ITEM":700,"NUM":1,"COIN":100}])", false));
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = kOwnSector;
    auto council = std::make_shared<P::CouncilInfo>();
    council->server_id = kOwnSector;
    council->noble_coin = 5'000'000'000;  // past 32 bits
    Zov::Data::Manager::UpdateSourceData({account, council});
    // One coin is the least that counts as having any, though far below the first tier. 250 points
    // buy two of the 100-point row with 50 left over, and none of the 300-point row.
    Coins(1, 250);
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // Saved for TearDown, because the replacement captures this fixture. Shortcuts are only noted
    // down, so no screen changes when one is asked for.
    savedRun = local.RunShortcutNode;
    local.RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) { shortcuts.push_back(node); };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = savedRun;
    // The tables are static and would otherwise carry these rows into later tests.
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::store_council.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Both balances are sent on each call, so a test that wants to change one has to state the other
  // again.
  static void Coins(int64_t noble, int64_t points) {
    auto resources = std::make_shared<P::Resource>();
    resources->noble_coin = noble;
    resources->contribution_point = points;
    Zov::Data::Manager::UpdateSourceData({resources});
  }
  // The page as the hub's contribution button opens it.
  Ref<C::UiCouncilContribution> OpenPage() {
    // Gives null when the hub did not open, and the top content lookup may give null too, so
    // callers assert the result before using it.
    auto hub = Zov::UI_::OpenContent<C::UiModuleCouncilMain>(std::string("Council"));
    if (!hub) return {};
    hub->SetContent(kOwnSector);
    Settle();
    Tap(hub->buttonContribution);
    Settle();
    return Zov::UI_::GetTopContent<C::UiCouncilContribution>();
  }
  // The store, as the page's store button opens it.
  Ref<C::UiCouncilContributionStore> OpenStore() {
    auto page = OpenPage();
    if (!page) return {};
    Tap(page->buttonStore);
    Settle();
    return Zov::UI_::GetTopContent<C::UiCouncilContributionStore>();
  }
  // The second row's purchase confirmed in its count popup, its answer held
  // back: the popup, and the held request's index.
  std::pair<Ref<C::UiPopupBuyItemResource>, size_t> HeldPurchase(const Ref<C::UiCouncilContributionStore>& store) {
    // Each failed step returns an empty pair, so callers check the popup before they trust the
    // index. The second row is used because its price of 100 is within the starting 250 points;
    // the first would only toast.
    auto rows = Rows<C::UiCouncilContributionStoreItem>(store->scrollview);
    if (rows.size() != 2u) return {};
    Tap(rows[1]->buttonPurchase);
    StepFrames(25);
    auto popup = Zov::UI_::GetPopUp<C::UiPopupBuyItemResource>();
    if (!popup || !popup->IsOpened()) return {};
    // Has to be in place before the confirm tap, or the request would be answered at once and
    // nothing would be left to hold. The path stays in the set, so later purchases in the same
    // test are held as well.
    unanswered.insert("/api/council/store/buy");
    TakeCalls();
    Tap(popup->buttonConfirm);
    Settle();
    // Exactly one call, the purchase, may have gone out since TakeCalls; that is what makes the
    // last request's index the purchase's own.
    if (TakeCalls() != V{"/api/council/store/buy"}) return {};
    return {popup, http->Requests().size() - 1};
  }
  // Works for each list on these screens: the caller names the row type, and active items of other
  // types are skipped. Sorting by Index puts the rows in list order.
  template <class Row>
  std::vector<Ref<Row>> Rows(const Ref<DevKit_::ScrollView_::ElementScrollView>& list) {
    std::vector<Ref<Row>> rows;
    auto items = list->ActivateItems();
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.Index < b.Index; });
    for (const auto& item : items) {
      if (auto row = item.Instance.As<Row>()) rows.push_back(row);
    }
    return rows;
  }

  std::function<void(const std::string&, bool, std::function<void()>)> savedRun;
  V shortcuts;
};

TEST_F(CouncilContributionTest, TheTiersGiveTheirCoinsWhenThePlayerHasAnyAndBothBadgesPlay) {
  auto page = OpenPage();
  ASSERT_TRUE(page && page->IsOpened());
  // Five thousand million does not fit in 32 bits, so a narrowed balance would show a different
  // number here.
  EXPECT_EQ(page->labelServerNovelCoinValue->text(), "5,000,000,000");
  EXPECT_EQ(page->labelPersonalNovelCoinValue->text(), "1");
  EXPECT_EQ(page->labelContributionPointValue->text(), "250");
  // The gather badge stays hidden until a contribution is answered.
  EXPECT_FALSE(Shown(page->uiframePersonalGatherCoin));
  auto rows = Rows<C::UiCouncilContributionItem>(page->scrollview);
  ASSERT_EQ(rows.size(), 3u) << "three tiers, a missing setting reads 0";
  EXPECT_EQ(rows[0]->labelItemName->text(), "Give 1000 noble coins");
  EXPECT_EQ(rows[1]->labelItemInfo->text(), "Give 5000 noble coins and earn 60 contribution points.");
  EXPECT_EQ(rows[0]->labelContribution->text(), "Contribute");

  // One coin is enough to ask: the server decides whether a tier of 1000 is paid.
  answers["/api/council/contribute"] =
      R"({"status":0,"resources":{"noble_coin":0,"contribution_point":260},"council_noble_coin":5000001000})";
  // The answer set above brings the player to 0 coins and the council to 5,000,001,000. The page
  // has to take both balances from it, as the expected labels below show.
  TakeCalls();
  Tap(rows[0]->buttonContribution);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/council/contribute"});
  EXPECT_NE(bodies.back().find(R"("server_id":3)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("contribute_coin":1000)"), std::string::npos) << bodies.back();
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "You gave 1000 noble coins.");
  EXPECT_EQ(page->labelPersonalNovelCoinValue->text(), "0");
  EXPECT_EQ(page->labelServerNovelCoinValue->text(), "5,000,001,000");
  ASSERT_TRUE(Shown(page->uiframeServerGatherCoin) && Shown(page->uiframePersonalGatherCoin));
  EXPECT_EQ(page->uiframeServerGatherCoin->labelGather->text(), "(+1,000)");
  // The badge shows the tier's amount and not the change in balance, which only went from 1 to 0.
  EXPECT_EQ(page->uiframePersonalGatherCoin->labelGather->text(), "(-1,000)");

  // Without any coins the press only toasts.
  Tap(rows[1]->buttonContribution);
  Settle();
  // With the balance at 0 the press is stopped on the player's side, so no request goes out.
  EXPECT_EQ(TakeCalls(), V{});
  EXPECT_EQ(ui->toasts.back(), "You have no noble coins.");
}

// The own row reads the rank the server gave: outside the ranked range
// "1000+", else the number with its ordinal suffix.
TEST_F(CouncilContributionTest, TheRankingShowsTheFirstThreeInTheirOwnLooksAndTheOwnPlaceBelow) {
  struct Case {
    int rank;
    const char* number;
    const char* suffix;
  };
  const Case cases[] = {{-1, "1000+", ""}, {1, "1", "st"}, {2, "2", "nd"}, {3, "3", "rd"},
                        {11, "11", "th"},  {12, "12", "th"}, {22, "22", "th"}};
  auto page = OpenPage();
  ASSERT_TRUE(page);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    // The player appears twice with different numbers: as the second entry with 800 coins, and in
    // my_ranking with 1234567 and the rank under test. The own row below the list must read
    // my_ranking, or the coins and rank would not match.
    answers["/api/council/contribute/ranking"] =
        R"({"status":0,"ranking_data":[)"
        R"({"account_id":"a1","name":"[b]One","guild_short_name":"ST","profile_image":"1","contribution_coin":9000,"rank":1},)"
        R"({"account_id":"acc-me","name":"Me","guild_short_name":"","profile_image":"2","contribution_coin":800,"rank":2},)"
        R"({"account_id":"a3","name":"Three","profile_image":"3","contribution_coin":70,"rank":3},)"
        R"({"account_id":"a4","name":"Four","profile_image":"4","contribution_coin":6,"rank":4},)"
        R"({"account_id":"a5","name":"Five","profile_image":"5","contribution_coin":5,"rank":5}],)"
        R"("my_ranking":{"account_id":"acc-me","name":"Me","guild_short_name":"ST","profile_image":"2",)"
        R"("contribution_coin":1234567,"rank":)" +
        std::to_string(c.rank) + "}}";
    TakeCalls();
    Tap(page->buttonRanking);
    Settle();
    EXPECT_EQ(TakeCalls(), V{"/api/council/contribute/ranking"});
    auto ranking = Zov::UI_::GetTopContent<C::UiCouncilContributionRanking>();
    ASSERT_TRUE(ranking && ranking->IsOpened());
    EXPECT_EQ(ranking->labelMyRankNum->text(), c.number);
    EXPECT_EQ(ranking->labelMyRankTh->text(), c.suffix);
    EXPECT_EQ(ranking->labelMyName->text(), "[[]ST]Me");
    EXPECT_EQ(ranking->labelMyContributionValue->text(), "1,234,567");
    // Closing the ranking brings the page back, so that its ranking button can be tapped for the
    // next case.
    ranking->Close();
    StepFrames(3);
  }

  // The last case's answer is still set, so this opening shows the same five entries.
  Tap(page->buttonRanking);
  Settle();
  auto ranking = Zov::UI_::GetTopContent<C::UiCouncilContributionRanking>();
  ASSERT_TRUE(ranking);
  EXPECT_FALSE(Shown(ranking->labelEmpty));
  // ViewData covers all five entries, while Rows gives only those with an active row; that is why
  // the looks are checked here and only two rows are required below.
  const auto& data = ranking->scrollview->ViewData();
  ASSERT_EQ(data.size(), 5u);
  // Ranks 1 to 3 each have a template of their own, and ranks 4 and 5 share the last one.
  const std::string looks[] = {"scrollviewitemRank1st", "scrollviewitemRank2nd", "scrollviewitemRank3rd",
                               "scrollviewitemRankOther", "scrollviewitemRankOther"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(data[i].Template->sceneObject()->name(), looks[i]) << i;
  auto rows = Rows<C::UiCouncilContributionRankingItem>(ranking->scrollview);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0]->labelName->text(), "[[]ST]" + Widgets::EscapeMarkup("[b]One")) << "typed names stay text";
  EXPECT_EQ(rows[0]->labelContributionValue->text(), "9,000");
  // Blue is enough to tell white from the gold of the own entry, for which the green part is
  // checked as 190 of 255, about 0.745.
  EXPECT_EQ(rows[0]->labelName->color.b, 1.0f) << "white";
  // This entry's guild short name is empty, so the name stands alone without brackets.
  EXPECT_EQ(rows[1]->labelName->text(), "Me");
  EXPECT_NEAR(rows[1]->labelName->color.g, 190.0f / 255.0f, 1e-4) << "the player's own entry is gold";

  // The own portrait goes to the player's commander page; another's asks
  // the server for that commander first.
  Tap(rows[1]->commanderProfile);
  // The shortcut is only noted, so the ranking stays open and the next portrait can be tapped.
  EXPECT_EQ(shortcuts, V{"Zov.Shortcut.Node.OpenUiCommander"});
  TakeCalls();
  Tap(rows[0]->commanderProfile);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/commander/other_commander/info"});
  EXPECT_NE(bodies.back().find(R"("target_account_id":"a1")"), std::string::npos) << bodies.back();
}

TEST_F(CouncilContributionTest, AFailedRankingRequestStillOpensTheLastRankingReceived) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // The store was reset in SetUp and no ranking came before this failure, so the last ranking
  // received is none at all: the list shows its empty text and the own row its placeholders.
  answers["/api/council/contribute/ranking"] = R"({"status":9})";
  Tap(page->buttonRanking);
  Settle();
  auto ranking = Zov::UI_::GetTopContent<C::UiCouncilContributionRanking>();
  ASSERT_TRUE(ranking && ranking->IsOpened());
  EXPECT_TRUE(Shown(ranking->labelEmpty));
  EXPECT_EQ(ranking->labelEmpty->text(), "No one has contributed yet.");
  EXPECT_EQ(ranking->labelMyRankNum->text(), "-");
  EXPECT_EQ(ranking->labelMyContributionValue->text(), "0");
}

// The store lists the table's rows in their own order; a row the player
// cannot pay only toasts; another opens the count popup capped at what the
// points buy, and its purchase closes the popup either way.
TEST_F(CouncilContributionTest, TheStoreBuysThroughTheCountPopupWithinThePlayersPoints) {
  auto store = OpenStore();
  ASSERT_TRUE(store && store->IsOpened());
  EXPECT_EQ(store->labelContributionPointValue->text(), "250");
  auto rows = Rows<C::UiCouncilContributionStoreItem>(store->scrollview);
  ASSERT_EQ(rows.size(), 2u);
  // The first table row has KEY 2 and sells item 701; sorting by SORT would have put item 700
  // here.
  EXPECT_EQ(rows[0]->labelItemName->text(), "Contribution ranking") << "table order, not SORT";
  EXPECT_EQ(rows[0]->labelNeedPoint->text(), "300");
  EXPECT_EQ(rows[1]->labelNeedPoint->text(), "100");
  // Only a difference is asked for, so the two colours themselves may change.
  EXPECT_NE(rows[0]->labelNeedPoint->color.g, rows[1]->labelNeedPoint->color.g) << "300 is more than the points";

  Tap(rows[0]->buttonPurchase);
  StepFrames(25);
  EXPECT_EQ(ui->toasts.back(), "Not enough contribution points.");
  // No popup may exist yet, which shows that the price is checked before one is opened.
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupBuyItemResource>());

  Tap(rows[1]->buttonPurchase);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<C::UiPopupBuyItemResource>();
  ASSERT_TRUE(popup && popup->IsOpened());
  Tap(popup->buttonMax);
  // 250 divided by 100 gives 2 whole purchases, and 2 times 100 is 200.
  EXPECT_EQ(popup->labelCost->text(), "200") << "250 points buy two at 100";
  answers["/api/council/store/buy"] = R"({"status":0,"resources":{"contribution_point":50}})";
  TakeCalls();
  Tap(popup->buttonConfirm);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/council/store/buy"});
  // The request names both the store row's KEY, 1, and the item it sells, 700; they are different
  // numbers, so mixing them up would show.
  EXPECT_NE(bodies.back().find(R"("store_key":1)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("item_key":700)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("count":2)"), std::string::npos) << bodies.back();
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  // 250 less the 200 spent is 50, and the store shows it without being opened again.
  EXPECT_EQ(store->labelContributionPointValue->text(), "50") << "the answer's points refresh the store";

  // A refused purchase toasts and closes the popup too.
  Coins(0, 250);
  // The points were put back to 250 just before. With the 50 left by the first purchase this tap
  // would only toast and no popup would open.
  Tap(rows[1]->buttonPurchase);
  StepFrames(25);
  popup = Zov::UI_::GetPopUp<C::UiPopupBuyItemResource>();
  ASSERT_TRUE(popup && popup->IsOpened());
  answers["/api/council/store/buy"] = R"({"status":4})";
  // The first row's tap already left the same message in the list, so the text alone would prove
  // nothing; the count has to grow as well.
  const size_t toasts = ui->toasts.size();
  Tap(popup->buttonConfirm);
  Settle();
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  ASSERT_GT(ui->toasts.size(), toasts);
  EXPECT_EQ(ui->toasts.back(), "Not enough contribution points.");
}

// The buy popup closed and opened again before the purchase was answered:
// the answer belongs to the first opening and closes no later one.
TEST_F(CouncilContributionTest, APurchaseAnsweredAfterTheCountPopupOpenedAgainLeavesItOpen) {
  auto store = OpenStore();
  ASSERT_TRUE(store && store->IsOpened());
  // Here `held` is the index of the request that still waits for its answer, and it stays valid
  // while the popup is closed and opened again.
  const auto [popup, held] = HeldPurchase(store);
  ASSERT_TRUE(popup) << "the purchase did not go out";
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());
  // The rows are read again, since the list may have been refilled since the purchase was
  // confirmed.
  Tap(Rows<C::UiCouncilContributionStoreItem>(store->scrollview).at(1)->buttonPurchase);
  StepFrames(25);
  auto again = Zov::UI_::GetPopUp<C::UiPopupBuyItemResource>();
  ASSERT_TRUE(again && again->IsOpened());
  // The answer is a success, the case that would normally close the popup, and it arrives while
  // the second opening is on screen.
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0,"resources":{"contribution_point":50}})"));
  Settle();
  StepFrames(25);
  EXPECT_TRUE(again->IsOpened()) << "the first opening's answer closes no later one";
}

// What was bought is told also when the player closed the count popup and
// left the store before the answer came.
TEST_F(CouncilContributionTest, APurchaseAnsweredAfterTheStoreWasLeftIsStillTold) {
  auto store = OpenStore();
  ASSERT_TRUE(store && store->IsOpened());
  const auto [popup, held] = HeldPurchase(store);
  ASSERT_TRUE(popup) << "the purchase did not go out";
  Tap(popup->buttonClose);
  StepFrames(25);
  // The back button belongs to the page around the store, so it is found through the store's
  // parents.
  auto shell = store->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  Tap(shell->buttonBack);
  StepFrames(25);
  ASSERT_FALSE(store->IsOpened());
  using Toast = Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data;
  // Empties the queue of toasts of this kind, so that the one read below can only have come from
  // the late answer.
  while (Zov::Data::Local::ToastMessage::ToastMessage::Exist<Toast>()) {
    Zov::Data::Local::ToastMessage::ToastMessage::RemoveData<Toast>();
  }
  // 150 points are the 250 held less one purchase at 100, in step with the count of 1 expected
  // below.
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0,"resources":{"contribution_point":150}})"));
  Settle();
  auto toast = Zov::Data::Local::ToastMessage::ToastMessage::GetData<Toast>();
  ASSERT_TRUE(toast) << "the item bought is told";
  EXPECT_EQ(toast->itemId, 700);
  // HeldPurchase confirms without touching the slider, so the popup's starting count of 1 is what
  // was bought.
  EXPECT_EQ(toast->Count, 1);
}

// Contribution points are a 64-bit balance: past 2^31 the count popup still
// offers what the points buy, capped at the largest count it can hold, and
// never a negative maximum.
TEST_F(CouncilContributionTest, TheStoresLargestCountHoldsForBalancesPast32Bits) {
  auto store = OpenStore();
  ASSERT_TRUE(store && store->IsOpened());
  struct Case {
    int64_t points;
    int64_t largest;
  };
  // At 100 points each, 3,000,000,000 buys 30,000,000, below the cap; 214,748,364,700 buys exactly
  // 2,147,483,647, the largest 32-bit count; 900,000,000,000 would buy 9,000,000,000 and is cut to
  // that same count.
  for (const Case& c : {Case{3'000'000'000, 30'000'000}, Case{214'748'364'700, 2'147'483'647},
                        Case{900'000'000'000, 2'147'483'647}}) {
    SCOPED_TRACE(testing::Message() << c.points << " points");
    // The store stays open through all cases, so the new balance has to reach it while it is
    // shown; the frames that follow give it time to do so.
    Coins(1, c.points);
    StepFrames(3);
    auto rows = Rows<C::UiCouncilContributionStoreItem>(store->scrollview);
    ASSERT_EQ(rows.size(), 2u);
    Tap(rows[1]->buttonPurchase);  // 100 points each
    StepFrames(25);
    auto popup = Zov::UI_::GetPopUp<C::UiPopupBuyItemResource>();
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->slider->max(), c.largest);
    Tap(popup->buttonMax);
    EXPECT_EQ(popup->slider->value(), c.largest);
    // The product is worked out in 64 bits. At the cap it is 214,748,364,700, so the cost label
    // must not be computed in 32 bits.
    EXPECT_EQ(popup->labelCost->text(), std::to_string(c.largest * 100));
    // Cancelling sends no purchase, so the next case starts from the balance it sets itself.
    Tap(popup->buttonCancle);
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened());
  }
}

}  // namespace
}  // namespace CouncilContributionTest
