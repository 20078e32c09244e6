// The ordered popup processes through the queue and the recording UI: popups
// that end on close, presentations and the full-scene effect, web calls that
// fail, popups that cannot open, readiness and removal, the daily hide rule.
#include "data/store/local/ordered_processes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/categories/common.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/account_state.h"
#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/store/settings/prefs_fixture.h"
#include "data/store/signal_targets.h"
#include "data/tables/manager.h"
#include "platform/engine/player_prefs.h"
#include "support/recording_ui.h"

namespace {

namespace OT = Zov::Data::Local::OrderedToast;
namespace P = OT::Process;
using OT::OrderedToast;
using Zov::Data::Local::LocalSeamsOf;

class OrderedProcessesTest : public StoreTest::PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    LocalSeamsOf().IsGameModeLobby = [this] { return lobby; };
    LocalSeamsOf().IsTutorialRunning = [this] { return tutorial; };
    LocalSeamsOf().ReportActivated = [this](const std::string& target, bool on) {
      facts.push_back(target + (on ? ":on" : ":off"));
    };
    Zov::Data::Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    driver.Open();
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  }
  void TearDown() override {
    driver.Close();
    PrefsFixture::TearDown();
  }
  template <class T>
  std::shared_ptr<T> Add(bool overlap = true) {
    auto process = OrderedToast::CreateProcess<T>();
    OrderedToast::AddProcess(process, overlap);
    return process;
  }
  OT::ProcessPtr Current() { return OrderedToast::GetTarget()->CurrentProcess(); }

  std::shared_ptr<ZovTest::RecordingUi> ui;
  OT::OrderedToastDriver driver;
  bool lobby = true;
  bool tutorial = false;
  std::vector<std::string> facts;
};

TEST_F(OrderedProcessesTest, APresentationHoldsTheEffectUntilItsPopupCloses) {
  ui->topContent = "Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse";
  auto grades = std::make_shared<P::GradesData>();
  grades->_grades = {3, 4};
  OrderedToast::AddProcess(OrderedToast::CreateProcess<P::PlayVIPLevelUp>()->SetData(grades), true);
  auto review = Add<P::OpenPopupReview>();
  StepFrame();
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].popupClass, "Zov.Scene.Ui.Content.Fx.VIPLevelUp.UiPopupVIPLevelUp");
  EXPECT_EQ(ui->popups[0].content, "3,4");
  EXPECT_TRUE(Zov::Data::Manager::FullSceneEffect::IsActivated());
  StepFrame();
  EXPECT_EQ(ui->popups.size(), 1u) << "the review waits for a free screen";

  ui->ClosePopup(0);
  EXPECT_FALSE(Zov::Data::Manager::FullSceneEffect::IsActivated());
  EXPECT_EQ(facts, (std::vector<std::string>{"FullSceneEffect:on", "FullSceneEffect:off"}));
  EXPECT_EQ(Current(), nullptr);
  StepFrame();
  EXPECT_EQ(ui->PopupClasses().back(), "Zov.Scene.Ui.Content.Popup.UiPopupReview");
  EXPECT_EQ(Current(), review);
}

TEST_F(OrderedProcessesTest, APopupThatCannotOpenEndsItsProcessAndTheQueueMovesOn) {
  ui->failOpen = true;
  auto first = Add<P::OpenUiItemExpiration>();
  auto second = Add<P::OpenPopupReview>();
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
  for (const Case& c : {Case{false, true, 7, false}, Case{true, false, 7, false}, Case{true, true, 0, false},
                        Case{true, true, 7, true}}) {
    ui->popups.clear();
    if (c.installed) {
      LocalSeamsOf().GuildRecommend = [c](std::function<void(bool, int64_t)> done) { done(c.ok, c.guildId); };
    } else {
      LocalSeamsOf().GuildRecommend = nullptr;
    }
    auto process = Add<P::OpenUiGuildRecommend>();
    StepFrame();
    EXPECT_EQ(process->HasEnded(), !c.opens) << c.installed << c.ok << c.guildId;
    EXPECT_EQ(ui->popups.size(), c.opens ? 1u : 0u);
    if (c.opens) ui->ClosePopup(0);
    EXPECT_EQ(Current(), nullptr);
  }
}

TEST_F(OrderedProcessesTest, ASecondPersonalRewardNoticeIsDroppedWhileTheFirstRuns) {
  auto first = Add<P::PlayNotifyEventPersonalReward>();
  auto second = Add<P::PlayNotifyEventPersonalReward>();
  StepFrame();
  EXPECT_EQ(Current(), first);
  EXPECT_TRUE(OrderedToast::GetTarget()->Processes().empty());
  EXPECT_FALSE(second->HasEnded()) << "dropped without ever starting";
}

TEST_F(OrderedProcessesTest, StoreOffersLeaveWhenTheStoreIsNotOnTop) {
  auto vip1 = Add<P::OpenPopupVIP1SpecialPackage>();
  ui->topContent = "Zov.Scene.Ui.Content.Inventory.UiInventoryMain";
  StepFrame();
  EXPECT_TRUE(OrderedToast::GetTarget()->Processes().empty());
  EXPECT_TRUE(ui->popups.empty());

  ui->topContent = "Zov.Scene.Ui.Content.StoreBM.UiStorePackage";
  Add<P::OpenPopupBeginnerPay>();
  StepFrame();
  EXPECT_EQ(ui->PopupClasses(),
            std::vector<std::string>{"Zov.Scene.Ui.Content.Module.FundCenter.BeginnerPay.UiPopupBeginnerPay"});
}

TEST_F(OrderedProcessesTest, TheMessageBoxStartsOverAPopupButWaitsForTheTutorial) {
  ui->openedPopup = true;
  tutorial = true;
  auto message = std::make_shared<P::MessageData>();
  message->message = "store failed";
  OrderedToast::AddProcess(OrderedToast::CreateProcess<P::OpenMessageboxOk>()->SetData(message), true);
  Add<P::OpenPopupReview>();
  StepFrame();
  EXPECT_TRUE(ui->boxes.empty());
  tutorial = false;
  OrderedToast::NextProcess();
  StepFrame();
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{"store failed"});
  EXPECT_TRUE(ui->popups.empty()) << "the review needs a free screen";
  ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(OrderedProcessesTest, OutsideTheHomeBaseHomeBaseProcessesWait) {
  lobby = false;
  auto welcome = std::make_shared<P::WelcomeData>();
  welcome->Title = "Hi";
  welcome->Message = "Welcome";
  OrderedToast::AddProcess(OrderedToast::CreateProcess<P::OpenPopupWelcomAlarm>()->SetData(welcome), true);
  StepFrame();
  EXPECT_TRUE(ui->popups.empty());
  lobby = true;
  OrderedToast::NextProcess();
  StepFrame();
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].content, "Hi|Welcome");
}

TEST_F(OrderedProcessesTest, AFirstKillWithoutAnEnemyRowEndsAtOnceWithTheEffectOff) {
  ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(R"([{"KEY":"pirate_01"}])", false));
  auto data = std::make_shared<P::FirstKillData>();
  data->_enemyKey = "pirate_99";
  auto unknown = OrderedToast::CreateProcess<P::PlayFirstKill>();
  OrderedToast::AddProcess(unknown->SetData(data), true);
  StepFrame();
  EXPECT_TRUE(unknown->HasEnded());
  EXPECT_FALSE(Zov::Data::Manager::FullSceneEffect::IsActivated());

  auto known = std::make_shared<P::FirstKillData>();
  known->_enemyKey = "pirate_01";
  known->_rewardItems = {"1001x2"};
  OrderedToast::AddProcess(OrderedToast::CreateProcess<P::PlayFirstKill>()->SetData(known), true);
  StepFrame();
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].content, "items=1001x2;enemy=pirate_01");
}

TEST_F(OrderedProcessesTest, ShortcutProcessesEndWhenTheirNodeEnds) {
  std::function<void()> end;
  std::vector<std::string> nodes;
  LocalSeamsOf().RunShortcutNode = [&](const std::string& node, bool force, std::function<void()> onEnd) {
    nodes.push_back(node + (force ? ":force" : ""));
    end = std::move(onEnd);
  };
  Add<P::OpenUiPopupDailyBriefing>();
  Add<P::OpenUiPromotion>();
  StepFrame();
  EXPECT_EQ(nodes, std::vector<std::string>{"Zov.Shortcut.Node.OpenUiDailyBriefing"});
  end();
  StepFrame();
  EXPECT_EQ(nodes.back(), "Zov.Shortcut.Node.OpenUiPopupPromotion");
}

TEST_F(OrderedProcessesTest, TheVipExpiryIsToldAfterTheServerTookTheCheckTime) {
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    ui->boxes.clear();
    ui->popups.clear();
    Zov::Data::Manager::Reset();
    std::vector<int64_t> sent;
    LocalSeamsOf().VIPSetCheckTime = [&sent, ok](int64_t checkTime, std::function<void(bool)> done) {
      sent.push_back(checkTime);
      done(ok);
    };
    auto extra = std::make_shared<Zov::Data::Source::Packet::AccountExtraInfo>();
    extra->vip_last_check_time = now - 100;
    auto commander = std::make_shared<Zov::Data::Source::Packet::Commander>();
    commander->vip_end_time = now - 10;
    ui->openedPopup = true;  // a popup on the screen does not hold it back
    Zov::Data::Manager::UpdateSourceData({extra, commander});
    StepFrame();
    EXPECT_EQ(sent, (std::vector<int64_t>{now - 10}));
    ASSERT_EQ(ui->boxes.size(), ok ? 1u : 0u);
    if (ok) {
      ui->CloseLast(Zov::Scene::Ui::Result::Yes);
      ASSERT_EQ(ui->popups.size(), 1u);
      EXPECT_EQ(ui->popups[0].popupClass, "Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse");
      EXPECT_NE(ui->popups[0].content.find("type=2"), std::string::npos);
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
                           "OpenUiVIPExpiration"}) {
    auto made = OrderedToast::CreateProcess(name);
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->TypeName(), name);
  }
}

TEST_F(OrderedProcessesTest, TheDailyHideRuleNeverHidesForGoodOnAnUnreadableDate) {
  using Rule = P::SpecialPackageDailyRule;
  using Engine::DateTime;
  const DateTime refresh(2026, 5, 2, 4, 0, 0);  // the next daily reset
  const DateTime now(2026, 5, 1, 18, 0, 0);
  struct Case {
    const char* stored;  // null: no key
    int toggle;
    bool hidden;
  };
  for (const Case& c : {Case{"2026-05-01T10:00:00.0000000", 1, true}, Case{"2026-05-01T10:00:00.0000000", 0, false},
                        Case{"5/1/2026 10:00:00 AM", 1, true}, Case{"2026-04-30T10:00:00.0000000", 1, false},
                        Case{nullptr, 1, true}, Case{"not a date", 1, false}, Case{"", 1, false}}) {
    Engine::PlayerPrefs::DeleteAll();
    if (c.stored) Engine::PlayerPrefs::SetString(Rule::LastShowKey("u1"), c.stored);
    Rule::SetDontShowToday("u1", c.toggle != 0);
    EXPECT_EQ(Rule::IsHiddenToday("u1", refresh, now), c.hidden) << (c.stored ? c.stored : "(none)");
    Rule::ResetOutdatedToggle("u1", refresh, now);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Rule::DontShowKey("u1")), c.hidden ? 1 : 0);
  }
  Rule::MarkShown("u1", now);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Rule::LastShowKey("u1")), "2026-05-01T18:00:00.0000000");
}

}  // namespace
