// The council hub's hacking tab and its popups as the player uses them:
// the systems' progress, payments into them, the coin theft and the notice
// of a running hacking that blocks an affair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/task_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/content/council/ui_module_council_main.h"
#include "screens/council/hacking/ui_council_hacking.h"
#include "screens/council/hacking/ui_popup_council_hacking.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "support/log_capture.h"
#include "support/recording_ui.h"

namespace CouncilHackingTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace C = Zov::Scene::Ui::Content::Council;
using V = std::vector<std::string>;

// The account, the council and the hacking records all carry this id, and the tests look for it in
// the request bodies as "server_id":3.
constexpr int64_t kOwnSector = 3;

// A null part counts as not shown, and so does an active part under a hidden parent, because the
// whole chain of parents must be active.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeInHierarchy();
}

// The hacking times are written as offsets from this synchronized clock, so a record can be
// running or long over whatever day the tests run.
int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }

// The theft (201) and the three systems.
constexpr const char* kHackingHalls =
        R"([{"KEY":101,"KIND":1,"_NAME":101788,"ICON":7,"_DESC":101787},)"
        R"({"KEY":201,"KIND":2,"_NAME":101410,"ICON":8,"_DESC":101410},)"
        R"({"KEY":102,"KIND":1,"_NAME":101864,"ICON":9,"ACTIVE_TIME":600,"COOL_TIME":3600,"NEED_COUNT":1000,"_DESC":101796},)"
        R"({"KEY":103,"KIND":1,"_NAME":101863,"ICON":10,"ACTIVE_TIME":600,"COOL_TIME":3600,"NEED_COUNT":1000,"_DESC":101796}])";

// The tables, the data store and the core services are global. SetUp fills them for each test and
// TearDown puts them back or empties them, so a test changes only the coins, the hacking record
// and the canned answers it needs.
class CouncilHackingTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleCouncilMain", "UiCouncilAssembly", "UiCouncilHacking", "UiPopupCouncilHacking",
          "UiPopupCouncilCoinHacking", "UiPopupCouncilHackingActivate"});
    // The tests count on these prices: a theft costs 50, the two payment buttons give 100 and
    // 1000. The second equals the systems' NEED_COUNT, so one large payment is a full system's
    // worth.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"THEFT_COIN","VALUE":"50","TYPE":"int"},{"KEY":"COIN_CONTRIBUTE_ABILITY1","VALUE":"100","TYPE":"int"},)"
        R"({"KEY":"COIN_CONTRIBUTE_ABILITY2","VALUE":"1000","TYPE":"int"}])",
        false));
    // Four rows are loaded but the tab is expected to list three: 201, 102 and 103. Row 101 comes
    // first in the table and has no NEED_COUNT or times, which makes it the row that must be left
    // out.
    ASSERT_TRUE(Zov::Table::Manager::council_hall.LoadTable(kHackingHalls, false));
    // The store is emptied before the records below go in; a reset after them would drop the
    // account and the council again.
    Zov::Data::Manager::Reset();
    // The council timers read the player's sector through the start-up's hook.
    savedServer = Zov::GetCoreServices().accountServerId;
    // The hook is a global function, so the former one is kept first and put back in TearDown.
    Zov::GetCoreServices().accountServerId = [] { return kOwnSector; };
    auto& state = Zov::Data::StateSeamsOf();
    // Both reports become functions that accept any arguments and do nothing, so the updates that
    // follow have no outside receiver to reach.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = kOwnSector;
    auto council = std::make_shared<P::CouncilInfo>();
    council->server_id = kOwnSector;
    // Seven billion is past even an unsigned 32-bit number, and the player's three billion is past
    // a signed one. The tab's two coin labels therefore come out right only if the amounts stay
    // 64-bit all the way.
    council->noble_coin = 7'000'000'000;
    Zov::Data::Manager::UpdateSourceData({account, council});
    Coins(3'000'000'000);
  }
  // The fixture's own state is undone first and the base is torn down last, the reverse of SetUp.
  void TearDown() override {
    Zov::GetCoreServices().accountServerId = savedServer;
    Zov::Data::Manager::Reset();
    // The tables outlive the test object, so rows left here would still be loaded for the next
    // test in the same process.
    Zov::Table::Manager::council_hall.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  std::function<int64_t()> savedServer;
  // Sends a fresh resource record through the same update call that the other records use, so
  // pages already open can follow the change. Tests call it again just before a tap to set the
  // exact amount that tap is judged by.
  static void Coins(int64_t noble) {
    auto resources = std::make_shared<P::Resource>();
    resources->noble_coin = noble;
    Zov::Data::Manager::UpdateSourceData({resources});
  }
  // The sector's systems: the shutdown paid 333 of its 1000 and last ran
  // two hours ago (past its cool time), the panopticon running from a minute
  // ago for `panopticonLeft` seconds (none when 0).
  static void Hacking(int64_t panopticonLeft) {
    auto info = std::make_shared<P::CouncilHackingInfo>();
    info->server_id = kOwnSector;
    info->shutdown_point = 333;
    // The run lasted 600 seconds, the ACTIVE_TIME of the row, and ended 7400 seconds ago. With a
    // COOL_TIME of 3600 the system is free again, whether that is counted from the start or from
    // the end.
    info->shutdown_start_time = Now() - 8000;
    info->shutdown_end_time = Now() - 7400;
    // Ten of 1000 would read 1%. The value is kept this low so that a bar at 100% can only come
    // from the system running.
    info->panopticon_point = 10;
    // With 0 the start and end keep their default values, which stands for a system that has no
    // run at all.
    if (panopticonLeft > 0) {
      info->panopticon_start_time = Now() - 60;
      info->panopticon_end_time = Now() + panopticonLeft;
    }
    Zov::Data::Manager::UpdateSourceData({info});
  }
  // Goes the player's way: opens the hub, gives it the sector, then taps the hacking toggle. The
  // settling after SetContent comes before the tap, and the second one before the tab is looked
  // up. The result is null if the hub or the tab did not open, so callers assert on it.
  Ref<C::UiCouncilHacking> OpenTab() {
    auto hub = Zov::UI_::OpenContent<C::UiModuleCouncilMain>(std::string("Council"));
    if (!hub) return {};
    hub->SetContent(kOwnSector);
    Settle();
    Tap(hub->toggleHacking);
    Settle();
    return hub->GetOpened<C::UiCouncilHacking>();
  }
  // Collects the active rows of one type, top to bottom. Positions count within that type, not
  // within the list: the theft is at list position 0, yet Rows of UiCouncilHackingItem starts at 0
  // with the shutdown and has the panopticon at 1.
  template <class Row>
  std::vector<Ref<Row>> Rows(const Ref<C::UiCouncilHacking>& tab) {
    std::vector<Ref<Row>> rows;
    auto items = tab->scrollview->ActivateItems();
    // Sorting by Index makes the result independent of the order in which the scroll view hands
    // out its items.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.Index < b.Index; });
    for (const auto& item : items) {
      // The cast gives null for a row built from the other template, and such rows are skipped.
      if (auto row = item.Instance.As<Row>()) rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(CouncilHackingTest, TheTabListsTheTheftAndEachSystemsProgressOfTheOwnSector) {
  // The record is stored before the tab opens, so the first drawing already has one idle system
  // and one with 120 seconds left.
  Hacking(120);
  auto tab = OpenTab();
  ASSERT_TRUE(tab && tab->IsOpened());
  EXPECT_EQ(tab->labelPersonalNovelCoinValue->text(), "3,000,000,000");
  EXPECT_EQ(tab->labelServerNovelCoinValue->text(), "7,000,000,000");
  ASSERT_EQ(tab->scrollview->ViewData().size(), 3u) << "the hacking rows only, in table order";
  // The theft leads although row 101 stands before it in the table, which shows that 101 was
  // dropped rather than moved.
  EXPECT_EQ(tab->scrollview->ViewData()[0].Template->sceneObject()->name(), "scrollviewitemCoinHacking");
  auto theft = Rows<C::UiCouncilHackingCoinHackingItem>(tab);
  ASSERT_EQ(theft.size(), 1u);
  EXPECT_EQ(theft[0]->labelItemName->text(), "The theft failed.");
  auto rows = Rows<C::UiCouncilHackingItem>(tab);
  ASSERT_EQ(rows.size(), 2u);
  // 333 * 100 / 1000 is 33.3, and the fraction is cut off.
  EXPECT_EQ(rows[0]->labelPercent->text(), "33%") << "333 of 1000, rounded down";
  EXPECT_EQ(rows[0]->progressbar->value(), 333);
  EXPECT_EQ(rows[1]->labelPercent->text(), "100%") << "a running system is full, whatever was paid";
  EXPECT_EQ(rows[1]->progressbar->value(), 1000);

  // New progress reaches the rows showing.
  auto info = std::make_shared<P::CouncilHackingInfo>();
  info->server_id = kOwnSector;
  // 999 * 100 / 1000 is 99.9 and must read 99%: rounding up would show a system as full with one
  // coin still to pay.
  info->shutdown_point = 999;
  Zov::Data::Manager::UpdateSourceData({info});
  StepFrames(2);
  EXPECT_EQ(Rows<C::UiCouncilHackingItem>(tab)[0]->labelPercent->text(), "99%");
  // Paid coins times 100 pass 2^31 here: the share still reads right.
  info = std::make_shared<P::CouncilHackingInfo>();
  info->server_id = kOwnSector;
  // 30,000,000 * 100 is 3,000,000,000, above the signed 32-bit limit of 2,147,483,647. Divided by
  // 1000 it gives the 3000000% expected below; the share is not capped at 100%.
  info->shutdown_point = 30'000'000;
  Zov::Data::Manager::UpdateSourceData({info});
  StepFrames(2);
  EXPECT_EQ(Rows<C::UiCouncilHackingItem>(tab)[0]->labelPercent->text(), "3000000%");
  // Points past 32 bits are more than the need: the bar is full, never
  // wrapped round to an empty one.
  info = std::make_shared<P::CouncilHackingInfo>();
  info->server_id = kOwnSector;
  // This is 296 below 2^32, so cut to a signed 32-bit number it would turn into -296 and draw an
  // empty bar. In 64 bits the share is 4,294,967,000 * 100 / 1000 = 429,496,700%.
  info->shutdown_point = 4'294'967'000;
  Zov::Data::Manager::UpdateSourceData({info});
  StepFrames(2);
  EXPECT_EQ(Rows<C::UiCouncilHackingItem>(tab)[0]->progressbar->value(), 1000);
  EXPECT_EQ(Rows<C::UiCouncilHackingItem>(tab)[0]->labelPercent->text(), "429496700%");
  // A share past 64 bits is held at the end of the range.
  info = std::make_shared<P::CouncilHackingInfo>();
  info->server_id = kOwnSector;
  // A tenth of the largest value times 100 is ten times too big for 64 bits. The product is held
  // at the maximum and only then divided by the need of 1000, hence max / 1000 below.
  info->shutdown_point = std::numeric_limits<int64_t>::max() / 10;
  Zov::Data::Manager::UpdateSourceData({info});
  StepFrames(2);
  EXPECT_EQ(Rows<C::UiCouncilHackingItem>(tab)[0]->labelPercent->text(),
            std::to_string(std::numeric_limits<int64_t>::max() / 1000) + "%");
}

// A payment needs the coins it names; the server's refusal reads the state again.
TEST_F(CouncilHackingTest, APaymentGoesToItsSystemOnlyWithTheCoinsItNames) {
  Hacking(0);
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  // Taking the calls also empties the list, so the requests made while the tab opened do not count
  // towards the check after the tap.
  TakeCalls();
  Tap(Rows<C::UiCouncilHackingItem>(tab)[0]);
  StepFrames(25);
  Settle();
  auto popup = Zov::UI_::GetPopUp<C::UiPopupCouncilHacking>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(TakeCalls(), V{"/api/council/hacking/info"}) << "fresh state on every opening";
  // The newest request body is at the back, here that of the info request just checked.
  EXPECT_NE(bodies.back().find(R"("server_id":3)"), std::string::npos) << bodies.back();
  EXPECT_EQ(popup->labelCurrentContribution->text(), "333");
  EXPECT_EQ(popup->labelNeedContribution->text(), "1,000");
  EXPECT_EQ(popup->labelContribution01Value->text(), "100");
  EXPECT_EQ(popup->labelContribution02Value->text(), "1,000");
  EXPECT_TRUE(Shown(popup->widgetNormal)) << "it ran before, and its cool time is over";
  EXPECT_FALSE(Shown(popup->labelPerfomed));

  // The answer fits a payment of 100: 1000 coins become 900 and 333 points become 433. The popup's
  // new total must come from the hacking_info in this answer.
  answers["/api/council/hacking/shutdown"] = R"({"status":0,"resources":{"noble_coin":900},)"
                                             R"("hacking_info":{"server_id":3,"shutdown_point":433}})";
  Coins(1000);
  Tap(popup->buttonContribution01);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/council/hacking/shutdown"});
  EXPECT_NE(bodies.back().find(R"("use_noble_coin":100)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), "You gave 100 noble coins.");
  EXPECT_EQ(popup->labelCurrentContribution->text(), "433");
  EXPECT_EQ(popup->progressbar->value(), 433);
  // More points than 32 bits hold fill the bar rather than wrap it empty.
  auto past = std::make_shared<P::CouncilHackingInfo>();
  past->server_id = kOwnSector;
  past->shutdown_point = 4'294'967'000;
  // The past run is repeated here because this is a new record; the system stays one that ran
  // before and has cooled down, so only the points differ.
  past->shutdown_start_time = Now() - 8000;
  past->shutdown_end_time = Now() - 7400;
  Zov::Data::Manager::UpdateSourceData({past});
  Settle();
  EXPECT_EQ(popup->progressbar->value(), 1000);
  EXPECT_EQ(popup->labelCurrentContribution->text(), "4,294,967,000");

  // One coin short of the second button's 1000. The check is made before anything is sent: no
  // request goes out and the player gets only the toast.
  Coins(999);
  Tap(popup->buttonContribution02);
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
  EXPECT_EQ(ui->toasts.back(), "You have no noble coins.");

  // Exactly 1000 is enough, so this time the request goes out. The nonzero status is the refusal,
  // and the info request must follow it.
  Coins(1000);
  answers["/api/council/hacking/shutdown"] = R"({"status":3})";
  Tap(popup->buttonContribution02);
  Settle();
  // The outer parentheses keep the preprocessor from taking the comma inside the braces as a
  // separator of macro arguments.
  EXPECT_EQ(TakeCalls(), (V{"/api/council/hacking/shutdown", "/api/council/hacking/info"}));
}

TEST_F(CouncilHackingTest, ARunningSystemShowsItsCountdownInsteadOfThePayments) {
  Hacking(120);
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  // Position 1 among the system rows is the panopticon, the one Hacking gave 120 seconds.
  Tap(Rows<C::UiCouncilHackingItem>(tab)[1]);
  StepFrames(25);
  Settle();
  auto popup = Zov::UI_::GetPopUp<C::UiPopupCouncilHacking>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_TRUE(Shown(popup->labelPerfomed));
  EXPECT_FALSE(Shown(popup->widgetNormal));
  const std::string before = popup->labelDurationTime->text();
  // A little over two seconds, so the label's whole seconds must change wherever within a second
  // the run began.
  RunFor(2.1);
  EXPECT_NE(popup->labelDurationTime->text(), before) << "counted down each second";
}

// One theft costs "THEFT_COIN": exactly that many coins may steal. Each
// answer's result has its own toast; a capture reads the assembly's log from
// its start; a refusal keeps the popup for another try.
TEST_F(CouncilHackingTest, TheTheftSpendsItsPriceAndEachResultSaysWhatHappened) {
  // One answer of the server and what must follow: the requests in order, the toast, or null when
  // no toast may appear, and whether the popup closes by itself.
  struct Case {
    const char* answer;
    V calls;
    const char* toast;
    bool closes;
  };
  const Case cases[] = {
      {R"({"status":0,"result":1,"result_noble_coin":2500,"council_coin":10})", {"/api/council/hacking/steal"},
       "You stole 2500 noble coins.", true},
      {R"({"status":0,"result":2})", {"/api/council/hacking/steal"}, "The theft failed.", true},
      {R"({"status":0,"result":3})", {"/api/council/hacking/steal", "/api/council/activity_log"},
       "You were caught stealing.", true},
      {R"({"status":0,"result":4})", {"/api/council/hacking/steal"}, nullptr, true},
      {R"({"status":7})", {"/api/council/hacking/steal"}, nullptr, false},
  };
  // No hacking record is stored in this test; the theft's row is listed without one.
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Set anew for each case, so every theft starts with exactly its price and none depends on
    // what an earlier case left.
    Coins(50);
    Tap(Rows<C::UiCouncilHackingCoinHackingItem>(tab)[0]);
    StepFrames(25);
    auto popup = Zov::UI_::GetPopUp<C::UiPopupCouncilCoinHacking>();
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->labelNeedNovelCoinValue->text(), "50");
    answers["/api/council/hacking/steal"] = c.answer;
    // The count is taken before the tap because the list keeps the toasts of earlier cases; the
    // last text alone would not tell a new toast from an old one.
    const size_t toasts = ui->toasts.size();
    TakeCalls();
    Tap(popup->buttonConfirm);
    Settle();
    EXPECT_EQ(TakeCalls(), c.calls);
    // Steps back by the number of calls to reach the first one of this case. With a steal followed
    // by the activity log, size - 2 is the steal's body, while the back would be the log's.
    EXPECT_NE(bodies[bodies.size() - c.calls.size()].find(R"("use_noble_coin":50)"), std::string::npos);
    if (c.toast) {
      ASSERT_GT(ui->toasts.size(), toasts);
      EXPECT_EQ(ui->toasts.back(), c.toast);
    } else {
      EXPECT_EQ(ui->toasts.size(), toasts);
    }
    StepFrames(25);
    EXPECT_EQ(popup->IsOpened(), !c.closes);
    // Only the refused theft is still open here. It is closed by hand so that the next tap meets
    // the same state as in the other cases.
    if (popup->IsOpened()) popup->Close();
    StepFrames(25);
  }

  // One coin below the price stops the theft on the client: the toast appears and no call is
  // recorded.
  Coins(49);
  Tap(Rows<C::UiCouncilHackingCoinHackingItem>(tab)[0]);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<C::UiPopupCouncilCoinHacking>();
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonConfirm);
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
  EXPECT_EQ(ui->toasts.back(), "You have no noble coins.");
}

TEST_F(CouncilHackingTest, TheBlockingNoticeCountsDownTheHackingThatRunsAndRefusesNoRow) {
  Hacking(120);
  // The pointer leads into the loaded table and holds only until that table is loaded again or
  // cleared. Row 201 has no ACTIVE_TIME, which is why the affair's own duration is hidden below.
  const auto* affair = Zov::Table::Manager::council_hall.GetItem(201);
  ASSERT_TRUE(affair);
  auto popup = OpenPopup<C::UiPopupCouncilHackingActivate>();
  ASSERT_TRUE(popup);
  popup->SetContent(C::UiPopupCouncilHackingActivate::HackingType::Panopticon, affair);
  EXPECT_EQ(popup->labelActiveDesc->text(), "Unavailable while the panopticon runs.");
  EXPECT_EQ(popup->labelItemName->text(), "Duration");
  EXPECT_FALSE(Shown(popup->labelDurationTime)) << "an affair without an active time";
  const std::string before = popup->labelActiveTime->text();
  // Without this check an empty label that later gains any text would pass as a countdown.
  EXPECT_FALSE(before.empty());
  RunFor(2.1);
  EXPECT_NE(popup->labelActiveTime->text(), before);

  // The capture starts after the valid call above, so the message found can only come from the
  // call that follows.
  ZovTest::LogCapture log;
  // This call names the shutdown, whose run ended 7400 seconds ago, and passes no row. It must log
  // and return without touching the texts of the first call.
  popup->SetContent(C::UiPopupCouncilHackingActivate::HackingType::SystemShutdown, nullptr);
  EXPECT_TRUE(log.Has("invalid hacking type"));
  EXPECT_EQ(popup->labelItemName->text(), "Duration") << "the texts stay";
}

// The tables are loaded again at each session start and free their rows: a
// row tapped afterwards opens its popup from the row as it is now.
TEST_F(CouncilHackingTest, ARowTappedAfterTheTablesAreLoadedAgainOpensItsPopup) {
  Hacking(0);
  Coins(50);
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  // The tab stays open across this load, so its rows were built from table rows that are now gone.
  // The tap must find the row anew instead of using a kept pointer.
  ASSERT_TRUE(Zov::Table::Manager::council_hall.LoadTable(kHackingHalls, false));
  Tap(Rows<C::UiCouncilHackingCoinHackingItem>(tab)[0]);
  StepFrames(25);
  auto theft = Zov::UI_::GetPopUp<C::UiPopupCouncilCoinHacking>();
  ASSERT_TRUE(theft && theft->IsOpened());
  EXPECT_EQ(theft->labelNeedNovelCoinValue->text(), "50");
  theft->Close();
  StepFrames(25);
  // Loaded a second time because the other row type opens a different popup and must pass the same
  // check on its own.
  ASSERT_TRUE(Zov::Table::Manager::council_hall.LoadTable(kHackingHalls, false));
  Tap(Rows<C::UiCouncilHackingItem>(tab)[0]);
  StepFrames(25);
  Settle();
  auto system = Zov::UI_::GetPopUp<C::UiPopupCouncilHacking>();
  ASSERT_TRUE(system && system->IsOpened());
  EXPECT_EQ(system->labelNeedContribution->text(), "1,000");
}

}  // namespace
}  // namespace CouncilHackingTest
