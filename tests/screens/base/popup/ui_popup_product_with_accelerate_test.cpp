// The production acceleration offer: switched off until the next UTC
// midnight, offered only to players with the automatic use of items, the
// items listed by what they cover, the waste question before confirming,
// and the one production order each way out of it sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/player_prefs.h"
#include "platform/widgets/label.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "screens/base/popup/ui_popup_product_with_accelerate.h"
#include "support/log_capture.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommonWidgetsTest {
namespace {

using Offer = Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupProductWithAccelerate;

// 2023-11-14 22:13:20 UTC.
constexpr int64_t kNow = 1'700'000'000;
// 6,400 seconds after kNow and a multiple of 86,400, as a UTC midnight must be.
constexpr int64_t kMidnight = 1'700'006'400;  // 2023-11-15 00:00:00 UTC

class UiPopupProductWithAccelerateTest : public CommonFixture {
 protected:
  // Leaves the offer switched on, the rate at 20 and a build answer that carries a task. Tests
  // that need another answer replace it before they confirm.
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Clock(kNow);
    Zov::Data::Manager::Reset();
    // The player preference is kept outside the fixture, so it is cleared before and after each
    // test; the toggle test leaves it switched off.
    Engine::PlayerPrefs::SetString(Offer::KEY_DISABLE_POPUP_TODAY, "0");
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"SPEED_REMAIN_TIME_RATE_VIP","VALUE":"20"}])", false));
    // Two 600 s items, one of the ship-production kind; one 60 s item.
    ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
        R"([{"KEY":12010001,"KIND":101,"VALUE":600},{"KEY":12040001,"KIND":104,"VALUE":600},{"KEY":12010002,"KIND":101,"VALUE":60}])",
        false));
    Open({"MessageBox", "UiIconItem", "UiPopupProductWithAccelerate", "UiPopupShortenTimeAcquisition"});
    // The task in the answer is what the items are used on. Without it the offer sends the order
    // and no item request.
    answers["/api/user/station/ship/build"] = R"({"status":0,"task":{"task_id":"build-1","task_type":"build_ship"}})";
  }
  void TearDown() override {
    Engine::PlayerPrefs::SetString(Offer::KEY_DISABLE_POPUP_TODAY, "0");
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::item_use.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Clock(int64_t seconds) { Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(seconds)); }
  // The seconds are handed over as given, not added up from the items. The three items cover 1,260
  // s, yet a test may pass 1,000 to bring about or avoid the waste question.
  Ref<Offer> OpenOffer(int32_t accSeconds, int32_t productSeconds) {
    auto offer = OpenPopup<Offer>();
    if (!offer) return offer;
    Offer::AccItemResult result;
    // The shortest item comes first and the ship kind last, so the expected order can only come
    // from the offer's own sorting.
    result.Items = {{12010002, 1}, {12010001, 1}, {12040001, 1}};
    result.AccSeconds = accSeconds;
    result.ProductSeconds = productSeconds;
    offer->Set("factory-1", 1001, 5, result);
    StepFrames(3);
    // Drops the calls made while opening, so a test sees just what its own taps send.
    TakeCalls();
    return offer;
  }
};

TEST_F(UiPopupProductWithAccelerateTest, SwitchedOffUntilTheNextMidnightAndNeverWithoutTheAbility) {
  struct Case {
    const char* stored;
    int64_t now;
    bool off;
  };
  const int64_t ticked = Vantel::Utility::Timer::SecondsToTick(kMidnight - 1800);  // 23:30 UTC
  // Has to live as long as the cases, which keep a pointer into its text.
  const std::string tickedText = std::to_string(ticked);
  const std::vector<Case> cases = {
      {tickedText.c_str(), kMidnight - 1800, true},
      {tickedText.c_str(), kMidnight - 1, true},
      {tickedText.c_str(), kMidnight, false},
      {"0", kNow, false},
      {"not a number", kNow, false},
  };
  // The preference holds the ticks of the moment the offer was switched off. Stored at 23:30, it
  // still counts at 23:59:59 and no longer at 00:00:00; a zero or a text that is no number never
  // switches the offer off.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " at " + std::to_string(c.now));
    Engine::PlayerPrefs::SetString(Offer::KEY_DISABLE_POPUP_TODAY, c.stored);
    Clock(c.now);
    EXPECT_EQ(Offer::IsDisablePopupToday(), c.off);
  }
  Clock(kNow);
  // With the switch cleared, the refusal below can only come from the missing ability.
  Engine::PlayerPrefs::SetString(Offer::KEY_DISABLE_POPUP_TODAY, "0");
  EXPECT_FALSE(Offer::ApplyVipPopup("factory-1", 1001, 5)) << "no automatic use of items: the page orders itself";
}

TEST_F(UiPopupProductWithAccelerateTest, ListsTheItemsByWhatTheyCoverTheShipKindFirstOnATie) {
  auto offer = OpenOffer(1260, 1200);
  ASSERT_TRUE(offer);
  // The two 600 s items tie and the ship kind 12040001 wins; the 60 s item comes last.
  const std::vector<std::pair<int32_t, int32_t>> order = {{12040001, 1}, {12010001, 1}, {12010002, 1}};
  EXPECT_EQ(offer->List(), order);
  EXPECT_NE(offer->LabelTime->text().find(" : "), std::string::npos);
}

// The offer set again for items without their item_base rows: its lines,
// handed out again, show no name or count of the items they showed before.
TEST_F(UiPopupProductWithAccelerateTest, ALineWhoseItemHasNoRowShowsNothingOfItsLastItem) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":12010001,"_NAME":100194},{"KEY":12040001,"_NAME":100195},{"KEY":12010002,"_NAME":100194}])", false));
  auto offer = OpenOffer(1260, 1200);
  ASSERT_TRUE(offer && offer->ScrollView);
  // Reads the lines now on screen as name, bar and count, so the same lambda serves before and
  // after the second Set.
  auto lines = [&] {
    std::vector<std::string> out;
    for (const auto& item : offer->ScrollView->ActivateItems()) {
      auto line = item.Instance.As<Zov::Scene::Ui::Content::Popup::ShortenTime::UiShortenTimeDetailItem>();
      if (line) out.push_back(line->LabelName->text() + "|" + line->LabelCount->text());
    }
    return out;
  };
  const auto first = lines();
  ASSERT_EQ(first.size(), 3u);
  // Shows that the line was really filled. Without this, the empty lines at the end would prove
  // nothing.
  ASSERT_EQ(first[0], Zov::Table::Manager::item_base.GetItem(12040001)->NAME() + "|x1");
  // Takes away the names alone. The item_use rows stay, so the offer still lists three lines.
  Zov::Table::Manager::item_base.dicData.Clear();
  Offer::AccItemResult result;
  result.Items = {{12010002, 1}, {12010001, 1}, {12040001, 1}};
  result.AccSeconds = 1260;
  result.ProductSeconds = 1200;
  // The same offer is filled again instead of a new one being opened, so its lines are the ones
  // that showed the names before.
  offer->Set("factory-1", 1001, 5, result);
  StepFrames(3);
  EXPECT_EQ(lines(), std::vector<std::string>(3, "|"));
}

TEST_F(UiPopupProductWithAccelerateTest, ConfirmAsksFirstWhenTheItemsOvershootThenOrdersAndUsesThem) {
  // Rate 20: 80 % of 1,000 s is 800 s, at least the 700 s production: ask.
  auto offer = OpenOffer(1000, 700);
  ASSERT_TRUE(offer);
  Tap(offer->ButtonConfirm);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the answer";
  auto box = Zov::UI_::PopupPage()->GetOpened<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box) << "the waste question";
  // Closed without an answer, which must not count as consent.
  box->Close();
  StepFrames(25);
  // A fresh offer is opened below for the second half, so this one has to be gone first.
  offer->Close();
  StepFrames(25);

  // 900 s of production: no question, the order and then the items.
  offer = OpenOffer(1000, 900);
  ASSERT_TRUE(offer);
  Tap(offer->ButtonConfirm);
  Settle();
  // The second round is for the item request, which goes out only after the order has been
  // answered.
  Settle();
  // The sequence matters: the items are used on the task that the build answer names.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/station/ship/build",
                                                    "/api/user/account/item/inventory/accelerator/build_ship"}));
  StepFrames(25);
  EXPECT_FALSE(offer->IsOpened());
}

// An order the server took spends the offer, even when its answer lacks the
// task the items would go to; one it refused leaves the offer to try again.
TEST_F(UiPopupProductWithAccelerateTest, AnOrderTakenWithoutItsTaskIsSentOnceAndARefusedOneMayBeTriedAgain) {
  const std::string build = "/api/user/station/ship/build";
  // The order is accepted, but the answer names no task.
  answers[build] = R"({"status":0})";
  auto offer = OpenOffer(1000, 900);
  ASSERT_TRUE(offer);
  ZovTest::LogCapture log;
  Tap(offer->ButtonConfirm);
  Settle();
  StepFrames(25);
  EXPECT_FALSE(offer->IsOpened()) << "the offer is spent";
  // Should the offer still stand open, a second tap brings out a repeated order, which the call
  // list below would then show.
  if (offer->IsOpened()) {
    Tap(offer->ButtonConfirm);
    Settle();
  }
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{build})) << "one order, and no items without a task";
  EXPECT_TRUE(log.Has("[UiPopupProductWithAccelerate]The ship build answer has no task: no items are used."));

  // Any status but 0 stands for a refusal in these answers, and here the order was not taken.
  answers[build] = R"({"status":1})";
  offer = OpenOffer(1000, 900);
  ASSERT_TRUE(offer);
  Tap(offer->ButtonConfirm);
  Settle();
  StepFrames(25);
  ASSERT_TRUE(offer->IsOpened()) << "the same offer stays";
  // The same offer is used, without opening it again, to show that a refusal has not spent it.
  Tap(offer->ButtonConfirm);
  Settle();
  // One order for each tap, and no item request, as neither order was accepted.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{build, build}));
}

TEST_F(UiPopupProductWithAccelerateTest, TickingTheToggleOrdersWithoutItemsClosesAndSwitchesTheOfferOff) {
  auto offer = OpenOffer(1260, 1200);
  ASSERT_TRUE(offer);
  // The toggle alone does the work: the confirm button is not touched.
  Tap(offer->Toggle);
  Settle();
  // The list ends with the order, so the production starts without spending an item.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/station/ship/build"}));
  StepFrames(25);
  EXPECT_FALSE(offer->IsOpened());
  // The clock still stands before midnight, so the moment just stored counts as today.
  EXPECT_TRUE(Offer::IsDisablePopupToday());
}

// Where items are had: the guild store needs a guild; without one a box says so.
TEST_F(UiPopupProductWithAccelerateTest, TheGuildStoreButtonWithoutAGuildExplainsAndOpensNothing) {
  std::vector<std::string> nodes;
  // Replaces the function that runs shortcuts with one that notes the node, so a jump to the store
  // would show up in the list instead of being carried out.
  Zov::Data::Local::LocalSeamsOf().RunShortcutNode = [&nodes](const std::string& node, bool, std::function<void()>) {
    nodes.push_back(node);
  };
  using Acquisition = Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupShortenTimeAcquisition;
  auto popup = OpenPopup<Acquisition>();
  ASSERT_TRUE(popup);
  Tap(popup->ButtonClanShopMove);
  StepFrames(25);
  // The popup gives way to the notice instead of staying open under it.
  EXPECT_FALSE(popup->IsOpened());
  auto box = Zov::UI_::PopupPage()->GetOpened<Zov::Scene::Ui::Content::Popup::MessageBox>();
  EXPECT_TRUE(box) << "the no-guild notice";
  EXPECT_TRUE(nodes.empty());
  // The function holds a reference to the local list, so it must be removed before the list goes
  // out of scope.
  Zov::Data::Local::LocalSeamsOf().RunShortcutNode = nullptr;
}

}  // namespace
}  // namespace CommonWidgetsTest
