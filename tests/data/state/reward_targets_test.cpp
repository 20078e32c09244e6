// The reward centre's tabs, the online reward's next-reward countdown, the
// notification shortcut that waits for a mode load or a resume, and a store
// reset that leaves no event or online reward countdown running.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/state/progress/event_center.h"
#include "data/state/progress/event_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/progress/reward_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/event.h"
#include "data/store/categories/mission.h"
#include "data/store/local/local_seams.h"
#include "data/store/push_shortcut.h"
#include "data/tables/event_tables.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using Zov::Data::Manager;
using Vantel::Utility::Timer;
using TaskTimerKey = Zov::TaskTimer::Key;

// Feeds records to the reward targets and watches what they build or set off. Two seams installed
// in SetUp catch the outgoing effects: one counts the online reward requests, the other lists the
// shortcut keys that were run. Countdowns live in shared timer instances and not in the targets,
// so tests look them up by key and TearDown has to release them. Some cases update a bare target,
// others send the record through the Manager, which is reset before each test.
constexpr int64_t kNow = 2'000'000'000;

class RewardTargetsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(kNow));
    // Row 0 names text 7001, which the string table resolves to "Check-in". Codes 2 and 103 have
    // no row here, so their tabs come out with an empty name.
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":0,"_NAME":7001},{"KEY":7}])", false));
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":7001,"ENG":"Check-in"}])", false));
    // Only 77 and 78 are valid shortcut keys in these tests; 99 is used later as a key without a
    // row.
    ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(R"([{"KEY":77},{"KEY":78}])", false));
    Manager::Reset();
    Zov::Data::StateSeamsOf().SendOnlineRewardCheck = [this] { ++checks; };
    Zov::Data::Local::LocalSeamsOf().RunShortcutByPush = [this](int32_t key) { pushed.push_back(key); };
  }
  void TearDown() override {
    // Timers and tables are shared by the whole process, so a countdown or row left behind would
    // reach into the next test.
    Zov::TimerInstance::ReleaseAll();
    Zov::Table::Manager::Reset();
    LoopFixture::TearDown();
  }
  // The end is an absolute second. The 3 after it is what the target later reports as its step.
  static std::shared_ptr<P::OnlineRewardCaptainData> Online(int64_t end) {
    return std::make_shared<P::OnlineRewardCaptainData>("e1", 2, end, 3, std::vector<int32_t>{1, 2});
  }
  int checks = 0;
  std::vector<int32_t> pushed;
};

TEST_F(RewardTargetsTest, TabsAreSortedByCodeWithSingleEventsBeforeOverlapOnes) {
  T::OnRewardCenterMenu menu;
  P::plural_event plural;
  plural.id = "cal-2";
  plural.type = 3;
  plural.name = "Calendar";
  plural.icon = "icon_cal";
  P::plural_event sameCode = plural;
  sameCode.id = "check-2";
  // Code 0 collides with the single event of the same code, so the order of the two tabs rests on
  // the rule for equal codes alone.
  sameCode.type = 0;
  // The codes come in as 103, 0, 2, so a menu that merely kept the order it was given would fail.
  menu.UpdateBy(std::make_shared<P::RewardCenterMenu>(std::vector<int32_t>{103, 0, 2}, std::vector<P::plural_event>{plural, sameCode}));
  std::vector<std::string> tabs;
  // Each tab is flattened into one string, so a mismatch shows order, id, icon and name at once.
  // An empty name leaves a trailing blank.
  for (const auto& item : menu.Items)
    tabs.push_back(std::to_string(item.EventType) + " " + item.EventId + " " + item.Icon + " " + item.Name);
  EXPECT_EQ(tabs, (std::vector<std::string>{"0 Attendance icon_lobbymenu_check Check-in", "0 check-2 icon_cal Calendar",
                                            "2 Dailyquest icon_lobbymenu_daily ",
                                            "3 cal-2 icon_cal Calendar",
                                            "103 SevenDays icon_lobbymenu_commandermission "}));
  EXPECT_EQ(menu.Items[1].EventPluralType, Zov::Net::Web::event_plural_type::overlap);
  // A record without events empties the menu; earlier tabs are not kept.
  menu.UpdateBy(std::make_shared<P::RewardCenterMenu>());
  EXPECT_TRUE(menu.Items.empty());
}

TEST_F(RewardTargetsTest, TheOnlineRewardKeepsOneCountdownAndAsksAgainWhenItEnds) {
  T::OnlineRewardCaptainInfo online;
  EXPECT_FALSE(online.IsReceiveData);
  online.UpdateBy(Online(kNow + 5));
  // The earlier end at 3 must replace the one at 5 under the same key, although the first
  // countdown has not ended yet.
  online.UpdateBy(Online(kNow + 3));
  const auto timers = Zov::TaskTimer::Instance();
  ASSERT_NE(timers->Get(TaskTimerKey::OnlineRewardNextRewardTime), nullptr);
  EXPECT_NEAR(timers->Get(TaskTimerKey::OnlineRewardNextRewardTime)->RemainSeconds(), 3.0, 0.05);
  EXPECT_TRUE(online.IsReceiveData);
  EXPECT_EQ(online.step, 3);
  RunFor(3.1);
  EXPECT_EQ(checks, 1) << "one request for one countdown";

  online.UpdateBy(Online(kNow + 100));
  ASSERT_NE(timers->Get(TaskTimerKey::OnlineRewardNextRewardTime), nullptr);
  online.UpdateBy(Online(kNow - 1));
  EXPECT_EQ(timers->Get(TaskTimerKey::OnlineRewardNextRewardTime), nullptr) << "a passed end time cancels the countdown";
  // 200 seconds reach beyond the ends at 5 and at 100, so a countdown that had survived its
  // replacement or its cancelling would raise the count above 1.
  RunFor(200);
  EXPECT_EQ(checks, 1);
}

TEST_F(RewardTargetsTest, ANotificationShortcutRunsOnceAtTheNextLoadOrResume) {
  const auto target = Manager::GetTargetData<T::OnPushShortcut>();
  ASSERT_NE(target, nullptr);
  Manager::UpdateSourceData({std::make_shared<Manager::NotificationShortcutData>(77)});
  Manager::UpdateSourceData({std::make_shared<Manager::NotificationShortcutData>(78)});
  EXPECT_TRUE(pushed.empty()) << "it waits for the game mode";
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  EXPECT_EQ(pushed, std::vector<int32_t>{78}) << "the later notification replaced the waiting key";
  // Zero stands for no waiting key. Running the shortcut clears it, which is why the next load
  // runs nothing.
  EXPECT_EQ(target->shortcut, 0);
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  EXPECT_EQ(pushed.size(), 1u);
  Manager::UpdateSourceData({std::make_shared<Manager::NotificationShortcutData>(77)});
  // A resume is enough on its own; no load has to follow for the waiting key to run.
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::ApplicationResumed>()});
  EXPECT_EQ(pushed, (std::vector<int32_t>{78, 77}));

  // A key without a shortcut row is refused with an error; the waiting key stays.
  ZovTest::LogCapture log;
  Manager::UpdateSourceData({std::make_shared<Manager::NotificationShortcutData>(78)});
  Manager::UpdateSourceData({std::make_shared<Manager::NotificationShortcutData>(99)});
  EXPECT_EQ(target->shortcut, 78);
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{"OnPushShortcut: no shortcut_base row 99"});
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  EXPECT_EQ(pushed, (std::vector<int32_t>{78, 77, 78}));
}

// A null record is no change and leaves what the target held.
TEST_F(RewardTargetsTest, ANullRecordChangesNoTarget) {
  T::TargetSectorAchievementClearMission cleared;
  T::TargetSectorAchievementPopupList popups;
  // The targets get contents before the null records arrive, since a target that was wrongly
  // cleared would look the same as an untouched empty one.
  popups.PopupInformations.emplace_back();
  T::OnPushShortcut push;
  push.shortcut = 5;
  T::OnRoamerRewardCount roamer;
  roamer.roamer_touch_count = 3;
  struct Case {
    const char* what;
    std::function<bool()> update;
  };
  // The null pointers are typed because UpdateBy is overloaded: a bare nullptr would not say which
  // record is meant for the popup list or the roamer count.
  const std::vector<Case> cases = {
      {"clear signal", [&] { return cleared.UpdateBy(std::shared_ptr<P::SourceSectorAchievementClearMission>()); }},
      {"popup set", [&] { return popups.UpdateBy(std::shared_ptr<P::SourceSectorAchievementSetPopupList>()); }},
      {"popup add", [&] { return popups.UpdateBy(std::shared_ptr<P::SourceSectorAchievementAddPopupList>()); }},
      {"push shortcut", [&] { return push.UpdateBy(std::shared_ptr<Manager::NotificationShortcutData>()); }},
      {"roamer snapshot", [&] { return roamer.UpdateBy(std::shared_ptr<P::AccountExtraInfo>()); }},
      {"roamer reward", [&] { return roamer.UpdateBy(std::shared_ptr<P::RoamerRewardCount>()); }},
  };
  for (const auto& c : cases) EXPECT_FALSE(c.update()) << c.what;
  EXPECT_EQ(popups.PopupInformations.size(), 1u);
  EXPECT_EQ(push.shortcut, 5);
  EXPECT_EQ(roamer.roamer_touch_count, 3);
}

TEST_F(RewardTargetsTest, AStoreResetLeavesNoEventOrOnlineRewardCountdownRunning) {
  auto lobby = std::make_shared<P::EveneLobby>();
  auto& event = lobby->emplace_back();
  event.event_code = 7;
  // The event began one second ago and ends in five, so it is running when the lobby record
  // arrives and gets a countdown under its code 7.
  event.start_time = kNow - 1;
  event.end_time = kNow + 5;
  Manager::UpdateSourceData({lobby, Online(kNow + 5)});
  ASSERT_NE(Zov::EventTimer::Instance()->Get(7), nullptr);
  ASSERT_NE(Zov::TaskTimer::Instance()->Get(TaskTimerKey::OnlineRewardNextRewardTime), nullptr);
  int lobbies = 0;
  // Installed after the records and before the reset, so it counts just the requests that the
  // reset or a surviving countdown would send.
  Zov::Data::StateSeamsOf().SendEventLobbyGet = [&lobbies] { ++lobbies; };

  Manager::Reset();
  EXPECT_EQ(Zov::EventTimer::Instance()->Get(7), nullptr);
  EXPECT_EQ(Zov::TaskTimer::Instance()->Get(TaskTimerKey::OnlineRewardNextRewardTime), nullptr);
  // Seven seconds pass both ends at 5, so a countdown still alive after the reset would have sent
  // its request by now.
  RunFor(7);
  EXPECT_EQ(lobbies, 0);
  EXPECT_EQ(checks, 0);
}

}  // namespace
