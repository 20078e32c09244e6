// The ordered popup processes through the queue and the recording UI: popups
// that end on close, presentations and the full-scene effect, web calls that
// fail, popups that cannot open, readiness and removal, the daily hide rule.
#include "data/store/local/ordered_processes.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/state/progress/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/account_state.h"
#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/store/settings/prefs_fixture.h"
#include "data/store/signal_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/commander_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/player_prefs.h"
#include "support/log_capture.h"
#include "support/recording_ui.h"

namespace {

namespace OT = Zov::Data::Local::OrderedToast;
namespace PProcess = OT::Process;
using OT::OrderedToast;
using Zov::Data::Local::LocalSeamsOf;

// Runs the real queue with the game around it replaced: screens go to the recording UI, and the
// lobby and tutorial questions are answered from members. A process added here does nothing until
// StepFrame lets the queue look at it, and tests then play the user by closing popups and boxes.
class OrderedProcessesTest : public StoreTest::PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    // These closures read the members when they are called, so a test changes the situation by
    // assigning `lobby` or `tutorial`. The queue gets no signal from that, which is why tests call
    // NextProcess after such a change.
    LocalSeamsOf().IsGameModeLobby = [this] { return lobby; };
    LocalSeamsOf().IsTutorialRunning = [this] { return tutorial; };
    // Keeps the switches in order as "name:on" and "name:off", so a test can see that an effect
    // went on for a moment even if it is off again at the end.
    LocalSeamsOf().ReportActivated = [this](const std::string& target, bool on) {
      facts.push_back(target + (on ? ":on" : ":off"));
    };
    // Both stores are emptied before the driver opens, and LoadEnd is posted only once it is open.
    // The special package test that starts over for each case also opens the driver before it
    // posts LoadEnd.
    Zov::Data::Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    driver.Open();
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  }
  void TearDown() override {
    // The driver is closed while the preferences of the base fixture are still in place, the
    // reverse of the order in SetUp.
    driver.Close();
    PrefsFixture::TearDown();
  }
  // Creates and queues a process and hands it back, so that a test can ask for its end even after
  // the queue has let go of it. Processes that need data are built by hand instead, because
  // SetData has to come before AddProcess.
  template <class T>
  std::shared_ptr<T> Add(bool overlap = true) {
    auto process = OrderedToast::CreateProcess<T>();
    OrderedToast::AddProcess(process, overlap);
    return process;
  }
  // Null means that nothing is running. Processes that still wait are not seen here but in
  // Processes(), so a test for an idle queue has to look at both.
  OT::ProcessPtr Current() { return OrderedToast::GetTarget()->CurrentProcess(); }

  std::shared_ptr<ZovTest::RecordingUi> ui;
  OT::OrderedToastDriver driver;
  bool lobby = true;
  bool tutorial = false;
  std::vector<std::string> facts;
};

TEST_F(OrderedProcessesTest, APresentationHoldsTheEffectUntilItsPopupCloses) {
  ui->topContent = "Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse";
  auto grades = std::make_shared<PProcess::GradesData>();
  // The grades arrive in the popup as the text "3,4", in the order given.
  grades->_grades = {3, 4};
  OrderedToast::AddProcess(OrderedToast::CreateProcess<PProcess::PlayVIPLevelUp>()->SetData(grades), true);
  auto review = Add<PProcess::OpenPopupReview>();
  StepFrame();
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].popupClass, "Zov.Scene.Ui.Content.Fx.VIPLevelUp.UiPopupVIPLevelUp");
  EXPECT_EQ(ui->popups[0].content, "3,4");
  EXPECT_TRUE(Zov::Data::Manager::FullSceneEffect::IsActivated());
  StepFrame();
  EXPECT_EQ(ui->popups.size(), 1u) << "the review waits for a free screen";

  // Closing the popup ends the process and switches the effect off at once, without a frame in
  // between. The next process starts only with the next StepFrame, so for this moment there is no
  // current one.
  ui->ClosePopup(0);
  EXPECT_FALSE(Zov::Data::Manager::FullSceneEffect::IsActivated());
  EXPECT_EQ(facts, (std::vector<std::string>{"FullSceneEffect:on", "FullSceneEffect:off"}));
  EXPECT_EQ(Current(), nullptr);
  StepFrame();
  EXPECT_EQ(ui->PopupClasses().back(), "Zov.Scene.Ui.Content.Popup.UiPopupReview");
  EXPECT_EQ(Current(), review);
}

TEST_F(OrderedProcessesTest, APopupThatCannotOpenEndsItsProcessAndTheQueueMovesOn) {
  // From here on the UI refuses to open anything. Without an end of its own, a process waiting for
  // its popup to close would block the queue forever.
  ui->failOpen = true;
  auto first = Add<PProcess::OpenUiItemExpiration>();
  auto second = Add<PProcess::OpenPopupReview>();
  // One frame handles one process: the first step ends the first and the second step ends the
  // second.
  StepFrame();
  EXPECT_TRUE(first->HasEnded());
  StepFrame();
  EXPECT_TRUE(second->HasEnded());
  EXPECT_EQ(Current(), nullptr);
  EXPECT_TRUE(OrderedToast::GetTarget()->Processes().empty());
}

TEST_F(OrderedProcessesTest, WebCallsThatFailOrAnswerNothingEndTheProcess) {
  struct Case {
    bool installed;
    bool ok;
    int64_t guildId;
    bool opens;
  };
  // In order: no call installed, a call that fails, a success without a guild (id 0), and a
  // success with guild 7. Only the last may open a popup.
  for (const Case& c : {Case{false, true, 7, false}, Case{true, false, 7, false}, Case{true, true, 0, false},
                        Case{true, true, 7, true}}) {
    ui->popups.clear();
    if (c.installed) {
      // `c` is copied, since the closure stays installed after this turn of the loop. It answers
      // before it returns, so the outcome is known within the same frame.
      LocalSeamsOf().GuildRecommend = [c](std::function<void(bool, int64_t)> done) { done(c.ok, c.guildId); };
    } else {
      LocalSeamsOf().GuildRecommend = nullptr;
    }
    auto process = Add<PProcess::OpenUiGuildRecommend>();
    StepFrame();
    EXPECT_EQ(process->HasEnded(), !c.opens) << c.installed << c.ok << c.guildId;
    EXPECT_EQ(ui->popups.size(), c.opens ? 1u : 0u);
    // The open popup is closed so that the queue is idle again, which the next line checks in
    // every case.
    if (c.opens) ui->ClosePopup(0);
    EXPECT_EQ(Current(), nullptr);
  }
}

TEST_F(OrderedProcessesTest, ASecondPersonalRewardNoticeIsDroppedWhileTheFirstRuns) {
  auto first = Add<PProcess::PlayNotifyEventPersonalReward>();
  // Add passes overlap as true, and the second notice is dropped all the same, so the rule against
  // duplicates belongs to this process and not to the caller's flag.
  auto second = Add<PProcess::PlayNotifyEventPersonalReward>();
  StepFrame();
  EXPECT_EQ(Current(), first);
  EXPECT_TRUE(OrderedToast::GetTarget()->Processes().empty());
  // HasEnded stays false for a process that was dropped. It cannot be used to tell whether a
  // process is still in the queue.
  EXPECT_FALSE(second->HasEnded()) << "dropped without ever starting";
}

TEST_F(OrderedProcessesTest, StoreOffersLeaveWhenTheStoreIsNotOnTop) {
  auto vip1 = Add<PProcess::OpenPopupVIP1SpecialPackage>();
  // With the inventory on top the offer leaves the queue in this frame. It does not wait for the
  // store to come back, unlike the home base processes, which stay until they can run.
  ui->topContent = "Zov.Scene.Ui.Content.Inventory.UiInventoryMain";
  StepFrame();
  EXPECT_TRUE(OrderedToast::GetTarget()->Processes().empty());
  EXPECT_TRUE(ui->popups.empty());

  // With a store screen on top an offer of the same kind opens, which shows that the screen made
  // the difference above.
  ui->topContent = "Zov.Scene.Ui.Content.StoreBM.UiStorePackage";
  Add<PProcess::OpenPopupBeginnerPay>();
  StepFrame();
  EXPECT_EQ(ui->PopupClasses(),
            std::vector<std::string>{"Zov.Scene.Ui.Content.Module.FundCenter.BeginnerPay.UiPopupBeginnerPay"});
}

TEST_F(OrderedProcessesTest, TheMessageBoxStartsOverAPopupButWaitsForTheTutorial) {
  // Two obstacles at once: the popup stops only the review, while the tutorial stops the message
  // box as well.
  ui->openedPopup = true;
  tutorial = true;
  auto message = std::make_shared<PProcess::MessageData>();
  message->message = "store failed";
  OrderedToast::AddProcess(OrderedToast::CreateProcess<PProcess::OpenMessageboxOk>()->SetData(message), true);
  Add<PProcess::OpenPopupReview>();
  StepFrame();
  EXPECT_TRUE(ui->boxes.empty());
  tutorial = false;
  // Clearing the flag does not wake the queue, so it is asked to look again. `openedPopup` is
  // still true, and yet the box opens.
  OrderedToast::NextProcess();
  StepFrame();
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{"store failed"});
  EXPECT_TRUE(ui->popups.empty()) << "the review needs a free screen";
  ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(OrderedProcessesTest, OutsideTheHomeBaseHomeBaseProcessesWait) {
  lobby = false;
  auto welcome = std::make_shared<PProcess::WelcomeData>();
  welcome->Title = "Hi";
  welcome->Message = "Welcome";
  OrderedToast::AddProcess(OrderedToast::CreateProcess<PProcess::OpenPopupWelcomAlarm>()->SetData(welcome), true);
  StepFrame();
  EXPECT_TRUE(ui->popups.empty());
  lobby = true;
  // The process was kept while the lobby was away and now gets its second chance. Had it been
  // dropped, there would be no popup here.
  OrderedToast::NextProcess();
  StepFrame();
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].content, "Hi|Welcome");
}

TEST_F(OrderedProcessesTest, AFirstKillWithoutAnEnemyRowEndsAtOnceWithTheEffectOff) {
  ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(R"([{"KEY":"pirate_01"}])", false));
  auto data = std::make_shared<PProcess::FirstKillData>();
  // The table holds only pirate_01, so this key has no row.
  data->_enemyKey = "pirate_99";
  auto unknown = OrderedToast::CreateProcess<PProcess::PlayFirstKill>();
  OrderedToast::AddProcess(unknown->SetData(data), true);
  StepFrame();
  EXPECT_TRUE(unknown->HasEnded());
  // The effect must not stay on when the presentation has nothing to show, as there is no popup
  // whose closing would switch it off.
  EXPECT_FALSE(Zov::Data::Manager::FullSceneEffect::IsActivated());

  auto known = std::make_shared<PProcess::FirstKillData>();
  known->_enemyKey = "pirate_01";
  known->_rewardItems = {"1001x2"};
  OrderedToast::AddProcess(OrderedToast::CreateProcess<PProcess::PlayFirstKill>()->SetData(known), true);
  StepFrame();
  ASSERT_EQ(ui->popups.size(), 1u);
  // The popup gets the rewards and the key of the enemy in one text, with the rewards first.
  EXPECT_EQ(ui->popups[0].content, "items=1001x2;enemy=pirate_01");
}

TEST_F(OrderedProcessesTest, ShortcutProcessesEndWhenTheirNodeEnds) {
  std::function<void()> end;
  std::vector<std::string> nodes;
  // The end callback is stored instead of called, so the test decides when a node is finished.
  // Calling it right here would let the second process start without any waiting.
  LocalSeamsOf().RunShortcutNode = [&](const std::string& node, bool force, std::function<void()> onEnd) {
    nodes.push_back(node + (force ? ":force" : ""));
    end = std::move(onEnd);
  };
  Add<PProcess::OpenUiPopupDailyBriefing>();
  Add<PProcess::OpenUiPromotion>();
  StepFrame();
  // A single entry shows that the second shortcut waits for the first, and the missing ":force"
  // shows that the node was run with force off.
  EXPECT_EQ(nodes, std::vector<std::string>{"Zov.Shortcut.Node.OpenUiDailyBriefing"});
  end();
  StepFrame();
  EXPECT_EQ(nodes.back(), "Zov.Shortcut.Node.OpenUiPopupPromotion");
}

// Through the VIP category's own answers: its records queue the notice.
TEST_F(OrderedProcessesTest, TheVipExpiryIsToldAfterTheServerTookTheCheckTime) {
  // The times below are set relative to the synchronized clock, so the test does not depend on the
  // date it runs on.
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    ui->boxes.clear();
    ui->popups.clear();
    // Clears the records of the first pass, so that the second starts without an earlier expiry in
    // the store.
    Zov::Data::Manager::Reset();
    std::vector<int64_t> sent;
    // Records the time that was sent and answers at once, so the box for a success is already open
    // after the same frame.
    LocalSeamsOf().VIPSetCheckTime = [&sent, ok](int64_t checkTime, std::function<void(bool)> done) {
      sent.push_back(checkTime);
      done(ok);
    };
    auto extra = std::make_shared<Zov::Data::Source::Packet::AccountExtraInfo>();
    // The last check at now - 100 lies before the expiry at now - 10, so the player has not been
    // told about this expiry yet.
    extra->vip_last_check_time = now - 100;
    auto commander = std::make_shared<Zov::Data::Source::Packet::Commander>();
    commander->vip_end_time = now - 10;
    ui->openedPopup = true;  // a popup on the screen does not hold it back
    Zov::Data::Manager::UpdateSourceData({extra, commander});
    StepFrame();
    // The time sent is the end of the VIP period and not the current time. It goes out in both
    // passes, but only a success leads to a box.
    EXPECT_EQ(sent, (std::vector<int64_t>{now - 10}));
    ASSERT_EQ(ui->boxes.size(), ok ? 1u : 0u);
    if (ok) {
      ui->CloseLast(Zov::Scene::Ui::Result::Yes);
      ASSERT_EQ(ui->popups.size(), 1u);
      EXPECT_EQ(ui->popups[0].popupClass, "Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse");
      EXPECT_NE(ui->popups[0].content.find("type=Active"), std::string::npos);
    }
    EXPECT_EQ(Current(), nullptr);
    ui->openedPopup = false;
  }
}

TEST_F(OrderedProcessesTest, ProcessesAreCreatedByName) {
  for (const char* name : {"OpenUiPopupDailyBriefing", "OpenUiPackage", "OpenPopupVIP1SpecialPackage",
                           "OpenPopupBeginnerPay", "PlayVIPLevelUp", "PlayFirstKill", "OpenPopupWelcomAlarm",
                           "OpenUiGuildRecommend", "OpenUiItemExpiration", "OpenPopupReview", "OpenPopupSpecialPackage",
                           "PlayNotifyEventPersonalReward", "OpenUiPromotion", "NotifyMoveSector", "OpenMessageboxOk",
                           "OpenUiDailyAttendance", "PlayCommandCenterLevelUp", "PlayCommanderLevelUp",
                           "OpenUiVIPExpiration", "NotifyCompletedTimeCapsule"}) {
    auto made = OrderedToast::CreateProcess(name);
    ASSERT_NE(made, nullptr) << name;
    // The name used for creation and the one reported by the class must agree, since a process is
    // looked up by this text. A renamed class shows up here.
    EXPECT_EQ(made->TypeName(), name);
  }
}

TEST_F(OrderedProcessesTest, TheDailyHideRuleNeverHidesForGoodOnAnUnreadableDate) {
  using Rule = PProcess::SpecialPackageDailyRule;
  using Engine::DateTime;
  // With the next reset on May 2 at 04:00, the current day began on May 1 at 04:00. A showing on
  // May 1 at 10:00 belongs to it, one on April 30 at 10:00 does not.
  const DateTime refresh(2026, 5, 2, 4, 0, 0);  // the next daily reset
  const DateTime now(2026, 5, 1, 18, 0, 0);
  struct Case {
    const char* stored;  // null: no key
    int toggle;
    bool hidden;
  };
  // The toggle hides only together with a date of the current day or with no date at all. An
  // unreadable or empty date counts as not today, so the popup shows. The third case proves that a
  // second way of writing a date is still read.
  for (const Case& c : {Case{"2026-05-01T10:00:00.0000000", 1, true}, Case{"2026-05-01T10:00:00.0000000", 0, false},
                        Case{"5/1/2026 10:00:00 AM", 1, true}, Case{"2026-04-30T10:00:00.0000000", 1, false},
                        Case{nullptr, 1, true}, Case{"not a date", 1, false}, Case{"", 1, false}}) {
    // Preferences last from one case to the next, and the case without a key needs the old date to
    // be gone.
    Engine::PlayerPrefs::DeleteAll();
    if (c.stored) Engine::PlayerPrefs::SetString(Rule::LastShowKey("u1"), c.stored);
    Rule::SetDontShowToday("u1", c.toggle != 0);
    EXPECT_EQ(Rule::IsHiddenToday("u1", refresh, now), c.hidden) << (c.stored ? c.stored : "(none)");
    // Clears a toggle that no longer hides anything, and leaves it at 1 while it still does. The
    // stored number therefore matches `hidden` in every case.
    Rule::ResetOutdatedToggle("u1", refresh, now);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Rule::DontShowKey("u1")), c.hidden ? 1 : 0);
  }
  Rule::MarkShown("u1", now);
  // The date is written in the same form as the first stored case, so what MarkShown writes can be
  // read back by the rule.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Rule::LastShowKey("u1")), "2026-05-01T18:00:00.0000000");
}

TEST_F(OrderedProcessesTest, AWaitingSpecialPackageIsDroppedOnceItsLastShowingCannotBeRead) {
  using Rule = PProcess::SpecialPackageDailyRule;
  // The preference keys contain the user id, so the account has to be in the store before the
  // process looks up its last showing under "u1".
  auto account = std::make_shared<Zov::Data::Source::Packet::Account>();
  account->user_id = "u1";
  Zov::Data::Manager::UpdateSourceData({account});
  // Outside the lobby the package can only wait or be dropped, so an empty queue below must mean
  // that it was dropped.
  lobby = false;  // it waits
  struct Case {
    const char* stored;
    bool dropped;
  };
  for (const Case& c : {Case{"not a date", true}, Case{"", true}, Case{"2026-05-01T10:00:00.0000000", false}}) {
    Zov::Data::Local::Manager::Reset();
    driver.Close();
    driver.Open();
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
    // The package is queued while no date is stored, which lets it stay. The date is written only
    // while it waits, to show that the rule is looked at again later.
    Engine::PlayerPrefs::DeleteAll();
    auto waiting = Add<PProcess::OpenPopupSpecialPackage>();
    StepFrame();
    ASSERT_EQ(OrderedToast::GetTarget()->Processes().size(), 1u) << c.stored;
    Engine::PlayerPrefs::SetString(Rule::LastShowKey("u1"), c.stored);
    // Makes the queue look at the waiting package again. An unreadable or empty date removes it,
    // while a readable one leaves it waiting for the lobby.
    OrderedToast::NextProcess();
    StepFrame();
    EXPECT_EQ(OrderedToast::GetTarget()->Processes().empty(), c.dropped) << c.stored;
    // False in all three cases: two packages were dropped without starting and the third has not
    // started yet.
    EXPECT_FALSE(waiting->HasEnded()) << c.stored;
  }
}

// ---- Level-up presentations, attendance, VIP expiry, time capsules, special package ----

namespace PK = Zov::Data::Source::Packet;

// Adds what the longer presentations need: settings, the levels of the command center and the
// commander, and scripted answers to the level-up calls. The flow is to post a level, script the
// answer, add the process and step a frame.
class LevelUpTest : public OrderedProcessesTest {
 protected:
  // Builds the JSON rows for the settings, each of them typed as int. The text starts as "[", so a
  // size above 1 means that a row is already there and a comma is needed. Loading replaces earlier
  // settings only through the table call, so pass all the settings a test needs together.
  void Config(const std::vector<std::pair<std::string, std::string>>& settings) {
    std::string rows = "[";
    for (const auto& [key, value] : settings) {
      rows += std::string(rows.size() > 1 ? "," : "") + R"({"KEY":")" + key + R"(","VALUE":")" + value +
              R"(","TYPE":"int"})";
    }
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(rows + "]", false));
  }
  // Registers the module and then posts it. The id is the same each time, so a later call with a
  // higher level stands for an upgrade of the same building.
  void CommandCenterAt(int32_t level) {
    auto center = std::make_shared<PK::commandcenter_module>();
    center->module_id = "cc";
    center->module_type = "commandcenter";
    center->level = level;
    Zov::Data::Manager::Module::Resister(center);
    Zov::Data::Manager::UpdateSourceData({center});
  }
  void CommanderAt(int32_t level) {
    auto commander = std::make_shared<PK::Commander>();
    commander->level = level;
    Zov::Data::Manager::UpdateSourceData({commander});
  }
  // The level-up call as the server answers it; `sent` records checked_level.
  using Answer = std::function<void(bool, int32_t, int32_t)>;
  // Installs one answer for both calls. Check is the level reached and `before` the level last
  // shown, so the levels gained run from before + 1 to check. The arguments are copied and stay
  // valid after this returns. Both calls write to `sent`, so a test that uses both has to tell
  // them apart by level.
  void AnswerLevelUps(bool ok, int32_t check, int32_t before) {
    auto answer = [this, ok, check, before](int32_t checked, Answer done) {
      sent.push_back(checked);
      done(ok, check, before);
    };
    LocalSeamsOf().CommandCenterLevelUpUpdate = answer;
    LocalSeamsOf().CommanderLevelUpUpdate = answer;
  }
  std::vector<int32_t> sent;
  std::vector<std::string> events;
};

TEST_F(LevelUpTest, CommandCentreLevelUpsListTheStepsOfRewardedLevels) {
  // Events are reported from level 7 on. Going from 5 to 8 gains 6, 7 and 8, so the expected
  // events name only 7 and 8.
  Config({{"ATTRIBUTION_LOG_COMMANDCENTER_START_LEVEL", "7"}});
  LocalSeamsOf().ReportAttributionEvent = [this](const std::string& text) { events.push_back(text); };
  struct Case {
    const char* name;
    const char* commandCenterRows;
    const char* baseRows;
    // The order here is before, then check, while AnswerLevelUps takes check first. Both are
    // int32_t, so a mix-up would compile.
    int32_t before, check;
    bool ok;
    const char* popup;  // null: the process ends without one
  };
  // A rewarded level is shown as the step leading up to it, which is one lower: a reward at 7
  // gives "6", and an alarm level of 6 gives "5". A REWARD_GROUP that is missing or 0 is no
  // reward.
  const Case cases[] = {
      {"levels 5 to 8, a reward only at 7", R"([{"KEY":"commandcenter_07","REWARD_GROUP":3},{"KEY":"commandcenter_06"}])",
       "[]", 5, 8, true, "6"},
      {"an alarm level of any module counts", "[]", R"([{"KEY":"radar","ACTIVE_ALARM_LEVEL":6}])", 5, 8, true, "5"},
      {"no rewarded level", R"([{"KEY":"commandcenter_07","REWARD_GROUP":0}])", "[]", 5, 8, true, nullptr},
      {"the call fails", R"([{"KEY":"commandcenter_07","REWARD_GROUP":3}])", "[]", 5, 8, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->popups.clear();
    sent.clear();
    events.clear();
    // Both tables are static, so rows of the previous case would add steps to this one.
    Zov::Table::Manager::module_commandcenter.dicData.Clear();
    Zov::Table::Manager::module_base.dicData.Clear();
    // An empty list is not loaded, because clearing has already left the table without rows.
    if (std::string(c.commandCenterRows) != "[]") {
      ASSERT_TRUE(Zov::Table::Manager::module_commandcenter.LoadTable(c.commandCenterRows, false));
    }
    if (std::string(c.baseRows) != "[]") {
      ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(c.baseRows, false));
    }
    CommandCenterAt(8);
    AnswerLevelUps(c.ok, c.check, c.before);
    auto process = Add<PProcess::PlayCommandCenterLevelUp>();
    StepFrame();
    // The level sent is the one the command center has now, and it is sent once, whether or not
    // the call succeeds.
    EXPECT_EQ(sent, std::vector<int32_t>{8});
    if (c.popup) {
      ASSERT_EQ(ui->popups.size(), 1u);
      EXPECT_EQ(ui->popups[0].popupClass, "Zov.Scene.Ui.Content.Fx.CommandCenterLevelUp.UiPopupCommandCenterLevelUp");
      EXPECT_EQ(ui->popups[0].content, c.popup);
      EXPECT_FALSE(process->HasEnded());
      EXPECT_TRUE(Zov::Data::Manager::FullSceneEffect::IsActivated()) << "on while the presentation shows";
      ui->ClosePopup(0);
    } else {
      EXPECT_TRUE(ui->popups.empty());
    }
    EXPECT_TRUE(process->HasEnded());
    EXPECT_FALSE(Zov::Data::Manager::FullSceneEffect::IsActivated());
    // The events depend on the answer and not on the popup: the case without a rewarded level
    // still reports both, and the failed call reports none.
    EXPECT_EQ(events, c.ok ? (std::vector<std::string>{"command center lv7 complete", "command center lv8 complete"})
                           : std::vector<std::string>{});
  }
}

TEST_F(LevelUpTest, AnAlreadyCheckedLevelSendsNothing) {
  // The answers are installed although none is expected. An empty `sent` then shows that no call
  // was made, not that there was none to make.
  AnswerLevelUps(true, 8, 5);
  CommandCenterAt(8);
  // The checked level equals the current one, 8 here and 12 for the commander below, so nothing
  // has been gained since.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<PK::CommandCenterLevelUpCheck>(8)});
  CommanderAt(12);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<PK::CommanderLevelUpCheck>(12)});
  auto center = Add<PProcess::PlayCommandCenterLevelUp>();
  auto commander = Add<PProcess::PlayCommanderLevelUp>();
  // Two frames, one for each process.
  StepFrames(2);
  EXPECT_TRUE(center->HasEnded());
  EXPECT_TRUE(commander->HasEnded());
  EXPECT_TRUE(sent.empty());
  // Looking at the final state alone would miss an effect that went on and straight off again, so
  // the whole record is searched.
  for (const std::string& fact : facts) EXPECT_EQ(fact.find(":on"), std::string::npos) << "never switched on";
  EXPECT_FALSE(Zov::Data::Manager::FullSceneEffect::IsActivated());
}

// A level-up that cannot be asked about ends so the queue moves on, and the
// missing call is logged rather than passed over.
TEST_F(LevelUpTest, ALevelUpWithoutItsCallEndsAndSaysSo) {
  // The capture has to exist before the frames run, as the lines it looks for are written during
  // them.
  ZovTest::LogCapture log;
  // Both calls are taken away while the levels are posted, so there is a level-up to ask about and
  // only the call is lacking.
  LocalSeamsOf().CommandCenterLevelUpUpdate = nullptr;
  LocalSeamsOf().CommanderLevelUpUpdate = nullptr;
  CommandCenterAt(8);
  CommanderAt(12);
  auto center = Add<PProcess::PlayCommandCenterLevelUp>();
  auto commander = Add<PProcess::PlayCommanderLevelUp>();
  StepFrames(2);
  EXPECT_TRUE(center->HasEnded());
  EXPECT_TRUE(commander->HasEnded());
  EXPECT_TRUE(ui->popups.empty());
  EXPECT_TRUE(log.Contains("CommandCenterLevelUpUpdate is not installed"));
  EXPECT_TRUE(log.Contains("CommanderLevelUpUpdate is not installed"));
}

TEST_F(LevelUpTest, CommanderLevelUpsRewardTheLevelsWithARewardRow) {
  // Level 11 has a row but no reward, 12 and 13 have one, and 14 has no row at all.
  ASSERT_TRUE(Zov::Table::Manager::commander_exp.LoadTable(
      R"([{"LEVEL":11,"REWARD":0},{"LEVEL":12,"REWARD":5},{"LEVEL":13,"REWARD":2}])", false));
  CommanderAt(13);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<PK::CommanderLevelUpCheck>(10)});
  // The gained levels are 11 to 14, of which 12 and 13 carry a reward. As steps they are one
  // lower, hence "11,12" below.
  AnswerLevelUps(true, 14, 10);  // 14 has no row
  Add<PProcess::PlayCommanderLevelUp>();
  StepFrame();
  // The level of the commander in the store is sent, 13, even though the answer then speaks of 14.
  EXPECT_EQ(sent, std::vector<int32_t>{13});
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].popupClass, "Zov.Scene.Ui.Content.Fx.CommanderLevelUp.UiPopupCommanderLevelUp");
  EXPECT_EQ(ui->popups[0].content, "11,12");
}

TEST_F(LevelUpTest, ADamagedLevelSpanIsCutInsteadOfHoldingTheFrame) {
  ZovTest::LogCapture log;
  ASSERT_TRUE(Zov::Table::Manager::commander_exp.LoadTable(R"([{"LEVEL":3,"REWARD":1}])", false));
  CommanderAt(3);
  // This span has more than two billion levels. Walking through all of them would hold up the
  // frame, so it is cut and logged; level 3 lies in the part that is kept and still gives step 2.
  AnswerLevelUps(true, INT_MAX, 0);
  auto process = Add<PProcess::PlayCommanderLevelUp>();
  StepFrame();
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].content, "2");
  EXPECT_TRUE(log.Contains("spans too many levels"));
  AnswerLevelUps(true, INT_MIN, INT_MAX);  // before + 1 would overflow: an empty span
  // The first popup has to close before the next process can start.
  ui->ClosePopup(0);
  auto second = Add<PProcess::PlayCommanderLevelUp>();
  StepFrame();
  EXPECT_TRUE(second->HasEnded());
  // The recorded list keeps closed popups, so a count still at 1 means that the second process
  // opened none.
  EXPECT_EQ(ui->popups.size(), 1u);
}

TEST_F(LevelUpTest, AttendanceWaitsForItsAlarmAndTheCommandCentreLevel) {
  // The attendance process compares the command center level with this setting; 4 is too low and 5
  // is enough.
  Config({{"ATTENDANCE_AD_COMMAND_CENTER_LV", "5"}});
  int calls = 0;
  bool ok = false;
  // `ok` is captured by reference, so the later change to true applies without installing the call
  // again. The numbers 3, 2 and 1 come back in the popup as day, week and reward flag.
  LocalSeamsOf().AttendanceCheck = [&](std::function<void(bool, int32_t, int32_t, int32_t)> done) {
    ++calls;
    done(ok, 3, 2, 1);
  };
  // Posts the alarm texts in the extra part of a web answer, which is where the process finds out
  // whether attendance is due.
  auto alarm = [](const std::vector<std::string>& texts) {
    auto extra = std::make_shared<Zov::Net::Web::Extra>();
    extra->event_alarm = texts;
    Zov::Data::Manager::UpdateSourceData({extra});
  };
  // Without the alarm the process leaves the queue unopened.
  auto dropped = Add<PProcess::OpenUiDailyAttendance>();
  StepFrame();
  EXPECT_TRUE(OrderedToast::GetTarget()->Processes().empty());
  EXPECT_FALSE(dropped->HasEnded());

  alarm({"0/0"});
  CommandCenterAt(4);
  auto waiting = Add<PProcess::OpenUiDailyAttendance>();
  StepFrame();
  // A level that is too low makes the process wait, while the missing alarm above removed it. The
  // two conditions must not be treated alike.
  EXPECT_EQ(calls, 0) << "the command centre is below the setting";
  CommandCenterAt(5);
  // The higher level alone is not relied on to restart the process; the queue is asked to look
  // again, and then the check goes out once.
  OrderedToast::NextProcess();
  StepFrame();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(waiting->HasEnded()) << "a failed check ends it";
  EXPECT_TRUE(ui->popups.empty());

  ok = true;
  // The alarm is posted again, so the second attempt does not depend on whether the failed check
  // has used up the first.
  alarm({"0/0"});
  Add<PProcess::OpenUiDailyAttendance>();
  StepFrame();
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].popupClass, "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiDailyattendancePopup");
  EXPECT_EQ(ui->popups[0].content, "check_day=3;check_week=2;reward_flag=1");
}

TEST_F(LevelUpTest, EventAlarmsMatchByCodeNameOrByEventId) {
  auto extra = std::make_shared<Zov::Net::Web::Extra>();
  // The entries mix two and three parts. The text at the end of "1/7/spring" and the number in
  // "0/77" can both be asked for.
  extra->event_alarm = {"0/3", "1/7/spring", "0/77", "5/0"};
  Zov::Data::Manager::UpdateSourceData({extra});
  const auto target = Zov::Data::Manager::Common::EventAlarm();
  ASSERT_NE(target, nullptr);
  struct Case {
    const char* id;
    bool on;
  };
  // "7" must stay off: it is only a part of "77", and in "1/7/spring" the event answers to its
  // text. "Attendance" is off because the list lacks the "0/0" that the attendance test posts.
  for (const Case& c : {Case{"CalendarAttendance", true}, Case{"spring", true}, Case{"77", true},
                        Case{"Attendance", false}, Case{"FriendInvite", false}, Case{"7", false}}) {
    EXPECT_EQ(target->HasAnyAlram(c.id), c.on) << c.id;
  }
}

TEST_F(LevelUpTest, TheVipExpiryAlarmAsksOnceOverAPopupButNotOverATutorial) {
  bool active = false;
  // The end at 5000 is later than the last alarm at 1000, so an alarm is due. The closures read
  // these variables by reference, and later changes take effect at once.
  int64_t end = 5000;
  int64_t last = 1000;
  LocalSeamsOf().VipIsActive = [&] { return active; };
  LocalSeamsOf().VipEndTime = [&] { return end; };
  LocalSeamsOf().LastVipExpirationAlarmTime = [&] { return last; };
  std::vector<int64_t> checkTimes;
  bool ok = true;
  LocalSeamsOf().VIPSetCheckTime = [&](int64_t time, std::function<void(bool)> done) {
    checkTimes.push_back(time);
    done(ok);
  };
  struct Drop {
    bool active;
    int64_t last;
  };
  // Three reasons to drop the process: VIP is still active, the alarm time equals the end, or it
  // lies after the end. Equal counts as already told, because the time sent to the server is the
  // end itself.
  for (const Drop& d : {Drop{true, 1000}, Drop{false, 5000}, Drop{false, 6000}}) {
    active = d.active;
    last = d.last;
    Add<PProcess::OpenUiVIPExpiration>();
    StepFrame();
    EXPECT_TRUE(OrderedToast::GetTarget()->Processes().empty()) << d.active << " " << d.last;
  }
  // Dropped processes must not have sent a check time, or the expiry would be marked as told
  // without the player having seen it.
  EXPECT_TRUE(checkTimes.empty());

  active = false;
  last = 1000;
  // The open popup stays for the rest of the test, so each box below also shows that a popup does
  // not hold back this alarm.
  ui->openedPopup = true;
  tutorial = true;
  Add<PProcess::OpenUiVIPExpiration>();
  StepFrame();
  EXPECT_TRUE(checkTimes.empty()) << "waits for the tutorial";
  tutorial = false;
  OrderedToast::NextProcess();
  StepFrame();
  EXPECT_EQ(checkTimes, std::vector<int64_t>{5000});
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_TRUE(ui->boxes[0].yesNo);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  EXPECT_EQ(ui->PopupClasses(), std::vector<std::string>{"Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse"});
  // Only the part from the first semicolon on is compared; what comes before it is left open here.
  EXPECT_EQ(ui->popups[0].content.substr(ui->popups[0].content.find(";")), ";type=Active");
  EXPECT_EQ(Current(), nullptr);

  // `last` is still 1000, since the scripted call does not change it. The alarm is therefore due
  // again, and the failed call is the only difference.
  ok = false;
  auto failed = Add<PProcess::OpenUiVIPExpiration>();
  StepFrame();
  EXPECT_TRUE(failed->HasEnded());
  EXPECT_EQ(ui->boxes.size(), 1u) << "no box after a failed call";

  ok = true;
  Add<PProcess::OpenUiVIPExpiration>();
  StepFrame();
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  // The count of 1 is the popup from the earlier Yes. After No the process is over as well, and
  // the queue is free.
  EXPECT_EQ(ui->popups.size(), 1u) << "No opens nothing";
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(LevelUpTest, TheSpecialPackageListsTheShownProductsOfTheLobbyCategory) {
  std::vector<PK::PackageStoreCategory> categories(2);
  // This category is not for the lobby, so its product 11 must not appear although its POPUP is 1.
  // Product 11 is in the other category too, but with POPUP 0.
  categories[0].LOBBY_POPUP = 0;
  categories[0].SHOW.resize(1);
  categories[0].SHOW[0].SHOW_ID = 11;
  categories[0].SHOW[0].POPUP = 1;
  categories[1].LOBBY_POPUP = 1;
  categories[1].SHOW.resize(3);
  categories[1].SHOW[0].SHOW_ID = 12;
  categories[1].SHOW[0].POPUP = 1;
  categories[1].SHOW[1].SHOW_ID = 11;
  categories[1].SHOW[1].POPUP = 0;
  categories[1].SHOW[2].SHOW_ID = 10;
  categories[1].SHOW[2].POPUP = 1;
  std::vector<PK::PackageStoreProduct> products(3);
  products[0].ID = 10;
  products[1].ID = 11;
  products[2].ID = 12;
  // Reads the local lists by reference, so changing a category and calling this again posts the
  // changed state.
  auto post = [&] {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<PK::PackageStoreProductList>(categories, products, 0)});
  };
  post();
  Add<PProcess::OpenPopupSpecialPackage>();
  StepFrame();
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].popupClass, "Zov.Scene.Ui.Content.Popup.UiPopupSpecialPackage");
  // The order follows the SHOW list of the category, 12 before 10, and not the product list, where
  // 10 comes first.
  EXPECT_EQ(ui->popups[0].content, "12,10");
  ui->ClosePopup(0);

  // Neither 0 nor 2 makes a category the one for the lobby. With none left the process ends by
  // itself instead of opening an empty popup.
  categories[1].LOBBY_POPUP = 2;
  post();
  auto none = Add<PProcess::OpenPopupSpecialPackage>();
  StepFrame();
  EXPECT_TRUE(none->HasEnded());
  EXPECT_EQ(ui->popups.size(), 1u);
}

// The notice is the store's own: a capsule that finished uncollected is told
// once, in the home base, with no error line; a second notice finds nothing new.
TEST_F(LevelUpTest, CompletedTimeCapsulesAreToldInTheHomeBase) {
  ZovTest::LogCapture log;
  const int64_t now = 2'000'000'000;
  // Sets the clock to a fixed time, so one capsule ended ten seconds ago and the other has ten
  // minutes left.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(now));
  PK::TimeBox finished;
  finished.slot = 2;
  finished.time_box_end = now - 10;
  finished.time_box_origin_end = now - 10;
  PK::TimeBox running = finished;
  running.slot = 3;
  running.time_box_end = now + 600;
  running.time_box_origin_end = now + 600;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<PK::TimeBoxList>(std::vector<PK::TimeBox>{finished, running})});
  // The toasts are counted from here on, so any that came up before this point do not matter.
  const auto toastsBefore = ui->toasts.size();

  lobby = false;
  auto process = Add<PProcess::NotifyCompletedTimeCapsule>();
  StepFrame();
  EXPECT_EQ(ui->toasts.size(), toastsBefore) << "not outside the home base";
  lobby = true;
  // The process waited outside the home base and is now looked at again. It opens no popup, so it
  // shows the toast and ends within the same frame.
  OrderedToast::NextProcess();
  StepFrame();
  ASSERT_EQ(ui->toasts.size(), toastsBefore + 1);
  // The expected text is looked up by its key, because this test loads no string table.
  EXPECT_EQ(ui->toasts.back(), Zov::Extension::ToLocalize(100461));
  EXPECT_TRUE(process->HasEnded());
  EXPECT_EQ(Current(), nullptr);

  // A new process for the same capsules must remember what was already told. It ends at once and
  // adds no toast.
  auto again = Add<PProcess::NotifyCompletedTimeCapsule>();
  StepFrame();
  EXPECT_TRUE(again->HasEnded());
  EXPECT_EQ(ui->toasts.size(), toastsBefore + 1) << "each finished capsule is told once";
  EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

}  // namespace
