// The Tutorial, Scenario and FullSceneEffect categories and the opened
// notification's shortcut: tutorial states and their facts, the login fill,
// scenario activation, the full-screen effect switch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/store/categories/full_scene_effect.h"
#include "data/store/categories/scenario.h"
#include "data/store/categories/tutorial.h"
#include "data/store/local/local_seams.h"
#include "data/store/push_shortcut.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
using TutorialState = Manager::Tutorial::State;

class GuidanceCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::tutorial_sub.LoadTable(
        R"([{"KEY":30,"RESTART":1},{"KEY":10,"RESTART":0},{"KEY":20}])", false));
    ASSERT_TRUE(Zov::Table::Manager::scenario_sub.LoadTable(
        R"([{"KEY":900,"SCENARIO_ACTION_GROUP":600,"TARGET":"radar"},{"KEY":901,"TARGET":"radar"},
            {"KEY":902,"TARGET":"mine:3"}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(R"([{"KEY":77}])", false));
    Manager::Reset();
    Manager::Tutorial::Calls().ReportTutorial = [this](const std::string& id, const std::string& state) {
      facts.push_back(id + "=" + state);
    };
    Manager::Tutorial::Calls().TutorialSet = [this](int32_t id, int32_t state, std::function<void(bool, int32_t)> done) {
      sent.push_back(std::to_string(id) + "=" + std::to_string(state));
      pending = std::move(done);
    };
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [this](const std::string& target, bool on) {
      facts.push_back(target + (on ? ":on" : ":off"));
    };
    Manager::Scenario::RunShortcutGroup() = [this](const std::string& group) { facts.push_back("group " + group); };
  }
  void TearDown() override {
    Zov::Table::Manager::Reset();
    LoopFixture::TearDown();
  }
  static P::DataTutorial Tutorial(const std::string& id, int32_t state) {
    P::DataTutorial t;
    t.Id = id;
    t.State = state;
    return t;
  }
  std::vector<std::string> facts;
  std::vector<std::string> sent;
  std::function<void(bool, int32_t)> pending;
};

TEST_F(GuidanceCategoryTest, TheLoginFillListsTableTutorialsFirstAndEndsOrRestartsUnfinishedOnes) {
  EXPECT_EQ(Manager::Tutorial::GetState("10"), TutorialState::None);  // nothing before the login
  EXPECT_FALSE(Manager::Tutorial::IsRunning());
  auto login = std::make_shared<P::SourceInitializeTurorials>();
  login->Data = {Tutorial("ForceTutorial", 2), Tutorial("30", 1), Tutorial("10", 1), Tutorial("20", 3),
                 Tutorial("55", 1)};
  Manager::UpdateSourceData({login});
  // Table order, then the server's other ids in record order.
  EXPECT_EQ(facts, (std::vector<std::string>{"30=None", "10=End", "20=End", "ForceTutorial=End", "55=End"}));
  EXPECT_EQ(Manager::Tutorial::GetState("ForceTutorial"), TutorialState::End);
  EXPECT_EQ(Manager::Tutorial::GetState("999"), TutorialState::None);
  EXPECT_FALSE(Manager::Tutorial::IsRunning());
  EXPECT_TRUE(Manager::Tutorial::ContainsState(TutorialState::None));

  // A login without tutorials: one None entry per table row, no forced tutorial.
  facts.clear();
  Manager::UpdateSourceData({std::make_shared<P::SourceInitializeTurorials>()});
  EXPECT_EQ(facts, (std::vector<std::string>{"30=None", "10=None", "20=None"}));
  EXPECT_EQ(Manager::Tutorial::Data()->Informations().size(), 3u);
}

TEST_F(GuidanceCategoryTest, SetStateHoldsCommunicatingUntilTheAnswerRecord) {
  Manager::UpdateSourceData({std::make_shared<P::SourceInitializeTurorials>()});
  facts.clear();
  int succeeded = 0;
  Manager::Tutorial::SetState("10", TutorialState::Running, [&succeeded] { ++succeeded; });
  EXPECT_EQ(sent, (std::vector<std::string>{"10=1"}));
  EXPECT_EQ(Manager::Tutorial::GetState("10"), TutorialState::Communicating);
  EXPECT_TRUE(Manager::Tutorial::IsRunning());

  // The call's answer record comes first, then its success callback: one fact each way.
  P::PacketTutorial answer;
  answer.tutorial_id = "10";
  answer.flag = 1;
  Manager::UpdateSourceData({std::make_shared<P::SourceSetTurorial>(answer)});
  pending(true, 1);
  EXPECT_EQ(facts, (std::vector<std::string>{"10=Communicating", "10=Running"}));
  EXPECT_EQ(succeeded, 1);

  // End shows at once; an id without an entry changes nothing here but is still sent.
  facts.clear();
  Manager::Tutorial::SetState("10", TutorialState::End, nullptr);
  Manager::Tutorial::SetState("40", TutorialState::Running, nullptr);
  EXPECT_EQ(facts, (std::vector<std::string>{"10=End"}));
  EXPECT_EQ(sent.back(), "40=1");
  pending(false, 0);  // a failed call: no entry appears
  EXPECT_EQ(Manager::Tutorial::GetState("40"), TutorialState::None);

  // A failed start puts the tutorial back as it was: held as Communicating it
  // would count as running for the rest of the session and hold back the
  // ordered popups and the input guides.
  facts.clear();
  int failed = 0;
  Manager::Tutorial::SetState("20", TutorialState::Running, nullptr, [&failed] { ++failed; });
  EXPECT_TRUE(Manager::Tutorial::IsRunning());
  pending(false, 0);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Manager::Tutorial::GetState("20"), TutorialState::None);
  EXPECT_FALSE(Manager::Tutorial::IsRunning());
  EXPECT_EQ(facts, (std::vector<std::string>{"20=Communicating", "20=None"}));

  // A list answer sets held ids and appends new ones.
  auto list = std::make_shared<P::SourceSetTurorials>();
  list->Data = {Tutorial("20", 2), Tutorial("40", 1)};
  Manager::UpdateSourceData({list});
  EXPECT_EQ(Manager::Tutorial::GetState("20"), TutorialState::End);
  EXPECT_EQ(Manager::Tutorial::GetState("40"), TutorialState::Running);
  EXPECT_EQ(Manager::Tutorial::Data()->Informations().back().Id, "40");
}

TEST_F(GuidanceCategoryTest, TheForcedTutorialNeedsTheTextIdCall) {
  auto login = std::make_shared<P::SourceInitializeTurorials>();
  login->Data = {Tutorial("ForceTutorial", 0)};
  Manager::UpdateSourceData({login});
  ZovTest::LogCapture log;
  Manager::Tutorial::SetState("ForceTutorial", TutorialState::End, nullptr);  // only the numeric call installed
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(log.Contains("ForceTutorial"));
  EXPECT_EQ(Manager::Tutorial::GetState("ForceTutorial"), TutorialState::End);  // set locally all the same

  std::vector<std::string> byId;
  Manager::Tutorial::Calls().TutorialSetById = [&byId](const std::string& id, int32_t state,
                                                       std::function<void(bool, int32_t)> done) {
    byId.push_back(id + "=" + std::to_string(state));
    done(true, state);
  };
  Manager::Tutorial::SetState("ForceTutorial", TutorialState::Running, nullptr);
  Manager::Tutorial::SetState("10", TutorialState::End, nullptr);
  EXPECT_EQ(byId, (std::vector<std::string>{"ForceTutorial=1", "10=2"}));
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(Manager::Tutorial::GetState("ForceTutorial"), TutorialState::Running);
}

TEST_F(GuidanceCategoryTest, TheCameraPoseWaitsToBeUsed) {
  EXPECT_FALSE(Manager::Tutorial::InitCamera()->IsUnused);
  auto pose = std::make_shared<Zov::Data::Source::InitCamera>();
  pose->ZoomPivotValue = 0.25f;
  Manager::UpdateSourceData({pose});
  EXPECT_TRUE(Manager::Tutorial::InitCamera()->IsUnused);
  EXPECT_EQ(Manager::Tutorial::InitCamera()->Info, pose);
  Manager::Reset();
  EXPECT_EQ(Manager::Tutorial::InitCamera()->Info, nullptr);
}

TEST_F(GuidanceCategoryTest, ActivatingAScenarioRemovesItReportsItAndRunsItsGroup) {
  Manager::Scenario::AddScenario(901);
  Manager::Scenario::AddScenario(900);
  Manager::Scenario::AddScenario(902);
  Manager::Scenario::AddScenario(903);  // no row: held, shown by no module
  EXPECT_EQ(Manager::Scenario::Data()->ScenarioObjects.size(), 4u);
  ASSERT_NE(Manager::Scenario::GetInformationByTargetId("radar"), nullptr);
  EXPECT_EQ(Manager::Scenario::GetInformationByTargetId("radar")->MetaKey, 900);  // first by key
  EXPECT_EQ(Manager::Scenario::GetInformationByTargetId("mine:3")->MetaKey, 902);
  EXPECT_EQ(Manager::Scenario::GetInformationByTargetId("lab"), nullptr);

  Manager::Scenario::ActivateScenario(777);  // not held: nothing
  EXPECT_TRUE(facts.empty());
  Manager::Scenario::ActivateScenario(900);
  Manager::Scenario::ActivateScenario(901);  // no group to run
  EXPECT_EQ(facts, (std::vector<std::string>{"Scenario:900:on", "Scenario:900:off", "group 600", "Scenario:901:on",
                                             "Scenario:901:off"}));
  EXPECT_FALSE(Manager::Scenario::Data()->Contains(900));
  EXPECT_EQ(Manager::Scenario::Data()->ScenarioObjects.size(), 2u);
  EXPECT_EQ(Manager::Scenario::GetInformationByTargetId("radar"), nullptr);
}

// Without the trigger hub the activation still takes the scenario out and
// runs its group; the facts that could not be told are logged, not skipped.
TEST_F(GuidanceCategoryTest, AScenarioActivatedWithoutTheTriggerHubSaysSo) {
  ZovTest::LogCapture log;
  Zov::Data::Local::LocalSeamsOf().ReportActivated = nullptr;
  Manager::Scenario::AddScenario(900);
  Manager::Scenario::ActivateScenario(900);
  EXPECT_FALSE(Manager::Scenario::Data()->Contains(900));
  EXPECT_EQ(facts, std::vector<std::string>{"group 600"});
  EXPECT_TRUE(log.Contains("ReportActivated is not installed"));
}

TEST_F(GuidanceCategoryTest, TheFullSceneEffectReportsOnlyChanges) {
  EXPECT_FALSE(Manager::FullSceneEffect::IsActivated());
  for (bool on : {true, true, false, false}) Manager::FullSceneEffect::SetActivated(on);
  EXPECT_EQ(facts, (std::vector<std::string>{"FullSceneEffect:on", "FullSceneEffect:off"}));
  Manager::FullSceneEffect::SetActivated(true);
  Manager::Reset();
  EXPECT_FALSE(Manager::FullSceneEffect::IsActivated());
}

TEST_F(GuidanceCategoryTest, AnOpenedNotificationKeepsOnlyAKnownShortcut) {
  ZovTest::LogCapture log;
  const auto target = Manager::GetTargetData<Zov::Data::Target::OnPushShortcut>();
  ASSERT_NE(target, nullptr);
  Manager::UpdateSourceData({std::make_shared<Manager::NotificationShortcutData>(77)});
  EXPECT_EQ(target->shortcut, 77);
  Manager::UpdateSourceData({std::make_shared<Manager::NotificationShortcutData>(78)});
  EXPECT_EQ(target->shortcut, 77);
  EXPECT_TRUE(log.Contains("78"));
}

}  // namespace
