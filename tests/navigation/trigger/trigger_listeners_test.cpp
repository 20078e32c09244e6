// The four listeners of the client against small tables: tutorials start one
// at a time and react to their exceptions, the ordered popup queue is woken,
// guides play under the level limit and yield, scenarios are added once.
#include "navigation/trigger/trigger_listeners.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/categories/scenario.h"
#include "data/store/categories/tutorial.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_generaters.h"
#include "navigation/shortcut/fake_completed_call.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

namespace TT = Zov::Data::Local::Trigger::TriggerType;
namespace Table = Zov::Table;
using Zov::Data::Manager;
using Zov::Shortcut::Shortcut;
using Zov::Trigger::Trigger;
using TargetTutorialState = Zov::Data::Target::DataTutorial::TargetTutorial::State;

// trigger_base: 1 "A", 2 "B", 3 "X", 4 "Y", each an activation flag "True".
constexpr const char* kTriggerBase = R"([
  {"KEY":1,"DEFINE_KEY":100012,"TARGET":"A","PARAMETER1":"True"},
  {"KEY":2,"DEFINE_KEY":100012,"TARGET":"B","PARAMETER1":"True"},
  {"KEY":3,"DEFINE_KEY":100012,"TARGET":"X","PARAMETER1":"True"},
  {"KEY":4,"DEFINE_KEY":100012,"TARGET":"Y","PARAMETER1":"True"}])";

class TriggerListenersTest : public ZovTest::LoopFixture {
 protected:
  struct Request {
    int32_t id;
    int32_t state;
    std::function<void(bool, int32_t)> done;
  };

  void SetUp() override {
    LoopFixture::SetUp();
    Zov::UI::SetSeam(std::make_shared<ZovTest::RecordingUi>());
    Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    requests.clear();
    runs.clear();
    ASSERT_TRUE(Table::Manager::trigger_base.LoadTable(kTriggerBase, false));
    ASSERT_TRUE(Table::Manager::shortcut_group.LoadTable(
        R"([{"KEY":1,"GROUP":500,"ORDER":1,"SHORTCUT_BASE":50},{"KEY":2,"GROUP":501,"ORDER":1,"SHORTCUT_BASE":51},
            {"KEY":3,"GROUP":600,"ORDER":1,"SHORTCUT_BASE":60}])",
        false));
    // Each group is one real step that waits for the web call "G<group>".
    ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(
        R"([{"KEY":50,"DEFINE_KEY":100001,"PARAMETER1":"G500"},{"KEY":51,"DEFINE_KEY":100001,"PARAMETER1":"G501"},
            {"KEY":60,"DEFINE_KEY":100001,"PARAMETER1":"G600"}])",
        false));
    Shortcut::OnProcessStart() = [this](Zov::Shortcut::IShortcutNodeHandle& node) {
      auto& base = dynamic_cast<Zov::Shortcut::BaseShortcutNode&>(node);
      runs.push_back(std::stoi(base.ValueText(0).substr(1)));
    };
    Manager::Tutorial::Calls().TutorialSet = [this](int32_t id, int32_t state, std::function<void(bool, int32_t)> done) {
      requests.push_back({id, state, std::move(done)});
    };
  }

  // The sector login: listeners, then the account snapshot's tutorial states.
  void Login(const std::vector<int32_t>& tutorials = {}) {
    Zov::Trigger::Listener::RegisterBuiltInListeners();
    Trigger::StartListener();
    for (int32_t id : tutorials) Manager::Tutorial::Data()->UpdateState(id, TargetTutorialState::None);
  }
  static void Fact(const std::string& target, bool on = true) {
    Trigger::Update(std::make_shared<TT::TriggerActivated>(target, on));
  }
  // Answers the oldest open request as the server would: the state asked for.
  void Answer(bool ok = true) {
    ASSERT_FALSE(requests.empty());
    Request request = std::move(requests.front());
    requests.erase(requests.begin());
    request.done(ok, request.state);
  }
  static TargetTutorialState StateOf(int32_t id) { return Manager::Tutorial::Data()->GetState(id); }
  // The groups whose step started, in order.
  std::vector<int32_t> Runs() const { return runs; }
  // The group's step ends: its web call completes.
  static void EndRun(int32_t group) {
    ASSERT_EQ(Shortcut::RunningShortcutGroup().count(group), 1u);
    ZovTest::FakeCompletedCall::Complete("G" + std::to_string(group));
  }
  void LoadTutorials(const std::string& subs) {
    ASSERT_TRUE(Table::Manager::tutorial_trigger.LoadTable(
        R"([{"KEY":1,"TUTORIAL_TRIGGER_GROUP":10,"TRIGGER_BASE":1},
            {"KEY":2,"TUTORIAL_TRIGGER_GROUP":20,"TRIGGER_BASE":3},
            {"KEY":3,"TUTORIAL_TRIGGER_GROUP":21,"TRIGGER_BASE":4}])",
        false));
    ASSERT_TRUE(Table::Manager::tutorial_exception.LoadTable(
        R"([{"KEY":1,"GROUP":30,"TRIGGER_GROUP":20},{"KEY":2,"GROUP":30,"TRIGGER_GROUP":21},
            {"KEY":3,"GROUP":31,"TRIGGER_GROUP":77}])",
        false));
    ASSERT_TRUE(Table::Manager::tutorial_sub.LoadTable(subs, false));
  }

  std::vector<Request> requests;
  std::vector<int32_t> runs;
};

TEST_F(TriggerListenersTest, TutorialsStartOneAtATimeInSortOrderAndEnd) {
  // 101 and 102 start on the same fact; 102 sorts first. 103 names a trigger group without rows.
  LoadTutorials(R"([
    {"KEY":101,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":500,"SORT":2,"EXCEPTION_TRIGGER_GROUP":0},
    {"KEY":102,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":501,"SORT":1,"EXCEPTION_TRIGGER_GROUP":0},
    {"KEY":103,"TUTORIAL_TRIGGER_GROUP":99,"TUTORIAL_ACTION_GROUP":500,"SORT":0,"EXCEPTION_TRIGGER_GROUP":0}])");
  // A fact before the login reaches nothing.
  Fact("A");
  ZovTest::LogCapture logs;
  Login({101, 102, 103});
  EXPECT_TRUE(logs.Contains("tutorial_sub 103"));
  EXPECT_TRUE(requests.empty());

  Fact("A");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].id, 102);
  EXPECT_EQ(requests[0].state, 1);
  EXPECT_EQ(StateOf(102), TargetTutorialState::Communicating);
  EXPECT_EQ(StateOf(101), TargetTutorialState::None);
  EXPECT_TRUE(Runs().empty());  // the group waits for the server

  Answer();
  EXPECT_EQ(StateOf(102), TargetTutorialState::Running);
  EXPECT_EQ(Runs(), (std::vector<int32_t>{501}));
  // While 102 runs, 101's completing fact is refused.
  Fact("A");
  EXPECT_TRUE(requests.empty());

  EndRun(501);
  EXPECT_EQ(StateOf(102), TargetTutorialState::End);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].state, 2);
  Answer();
  // 101 still holds its "None": the fact again starts it; 102 has ended and never starts again.
  Fact("A");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].id, 101);
  Answer();
  EXPECT_EQ(Runs(), (std::vector<int32_t>{501, 500}));
}

// A start the server never confirmed is no running tutorial: the tutorial goes
// back to waiting and asks nothing again by itself, and the next tutorial is
// no longer held back for the rest of the session.
TEST_F(TriggerListenersTest, AFailedTutorialRequestHoldsNoOtherTutorialBack) {
  LoadTutorials(R"([{"KEY":101,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":500,"SORT":1},
                    {"KEY":102,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":501,"SORT":2}])");
  Login({101, 102});
  Fact("A");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].id, 101);
  Answer(false);
  EXPECT_EQ(StateOf(101), TargetTutorialState::None);
  EXPECT_FALSE(Manager::Tutorial::IsRunning());
  EXPECT_TRUE(Runs().empty());
  EXPECT_TRUE(requests.empty()) << "no request again by itself";

  Fact("A");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].id, 102);
  Answer();
  EXPECT_EQ(Runs(), (std::vector<int32_t>{501}));
}

TEST_F(TriggerListenersTest, TutorialExceptionsRestartEndOrOnlyStop) {
  struct Case {
    std::string action;
    std::vector<int32_t> runs;
    TargetTutorialState after;
  };
  const std::vector<Case> cases{
      {"restart", {500, 500}, TargetTutorialState::Running},
      {"end", {500}, TargetTutorialState::End},
      {"other", {500}, TargetTutorialState::Running},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    LoadTutorials(R"([{"KEY":101,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":500,"SORT":1,
                       "EXCEPTION_TRIGGER_GROUP":30,"EXCEPTION_ACTION":")" + c.action + R"("}])");
    Login({101});
    // Not running yet: the exception waits for "Running" (a pulse leaves no held fact).
    Fact("X");
    Fact("X", false);
    EXPECT_TRUE(Runs().empty()) << c.action;
    Fact("A");
    Answer();
    ASSERT_EQ(StateOf(101), TargetTutorialState::Running) << c.action;
    Fact("X");
    EXPECT_EQ(Runs(), c.runs) << c.action;
    EXPECT_EQ(StateOf(101), c.after) << c.action;
    EXPECT_EQ(Shortcut::RunningShortcutGroup().count(500), c.action == "restart" ? 1u : 0u) << c.action;
    // Each exception acts once per login.
    Fact("X");
    EXPECT_EQ(Runs(), c.runs) << c.action;
    if (c.action == "restart") {
      // The restarted group's end ends the tutorial.
      EndRun(500);
      EXPECT_EQ(StateOf(101), TargetTutorialState::End);
    }
  }
}

TEST_F(TriggerListenersTest, SecondExceptionGroupStillFiresAndMissingGroupIsSkipped) {
  LoadTutorials(R"([{"KEY":101,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":500,"SORT":1,
                     "EXCEPTION_TRIGGER_GROUP":30,"EXCEPTION_ACTION":"end"},
                    {"KEY":102,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":501,"SORT":2,
                     "EXCEPTION_TRIGGER_GROUP":31,"EXCEPTION_ACTION":"end"}])");
  ZovTest::LogCapture logs;
  Login({101, 102});
  EXPECT_TRUE(logs.Contains("tutorial_exception 31"));
  Fact("A");
  Answer();
  Fact("Y");  // the second trigger group of exception group 30
  EXPECT_EQ(StateOf(101), TargetTutorialState::End);
}

TEST_F(TriggerListenersTest, OrderedPopupQueueWakesOnPagesTutorialEndsAndCommandCentreLevel) {
  ASSERT_TRUE(Table::Manager::tutorial_sub.LoadTable(R"([{"KEY":101},{"KEY":102}])", false));
  Login();
  auto target = Zov::Data::Local::OrderedToast::OrderedToast::GetTarget();
  ASSERT_TRUE(target);
  int wakes = 0;
  auto callback = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>([&wakes](const Zov::Data::Local::ITargetDataPtr&) { ++wakes; });
  Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<Zov::Data::Local::OrderedToast::Target::TargetOrderedToast>(callback);
  struct Case {
    TT::TriggerPtr fact;
    int wakes;
  };
  auto level = [](int lv) { return std::make_shared<TT::TriggerLevel>("Module:commandcenter", std::vector<std::string>{std::to_string(lv)}); };
  const std::vector<Case> cases{
      {std::make_shared<TT::TriggerUI>("Popup", "Open"), 1},
      {std::make_shared<TT::TriggerUI>("Popup", "Open"), 1},  // again: wakes again
      {std::make_shared<TT::TriggerUI>("Page", "Close"), 1},
      {std::make_shared<TT::TriggerUI>("UiFocus", "Open"), 1},
      {std::make_shared<TT::TriggerUI>("UiMission", "Open"), 0},
      {std::make_shared<TT::TriggerTutorial>("102", "End"), 1},
      {std::make_shared<TT::TriggerTutorial>("102", "Running"), 0},
      {std::make_shared<TT::TriggerTutorial>("103", "End"), 0},
      {level(0), 0},
      {level(1), 1},
      {level(7), 1},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    wakes = 0;
    Trigger::Update(cases[i].fact);
    EXPECT_EQ(wakes, cases[i].wakes) << "case " << i;
  }
  Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Local::OrderedToast::Target::TargetOrderedToast>(callback);
}

class GuideTest : public TriggerListenersTest {
 protected:
  void SetUp() override {
    TriggerListenersTest::SetUp();
    ASSERT_TRUE(Table::Manager::action_trigger.LoadTable(
        R"([{"KEY":1,"TUTORIAL_TRIGGER_GROUP":40,"TRIGGER_BASE":1},{"KEY":2,"TUTORIAL_TRIGGER_GROUP":40,"TRIGGER_BASE":2}])", false));
    ASSERT_TRUE(Table::Manager::action_sub.LoadTable(
        R"([{"KEY":1,"TUTORIAL_TRIGGER_GROUP":40,"TUTORIAL_ACTION_GROUP":600},{"KEY":2,"TUTORIAL_TRIGGER_GROUP":41,"TUTORIAL_ACTION_GROUP":600}])",
        false));
    ASSERT_TRUE(Table::Manager::game_config.LoadTable(R"([{"KEY":"TRIGGER_ACTION_MAX_LEVEL","VALUE":"5","TYPE":"int"}])", false));
  }
  static void CommandCentre(int32_t level) {
    auto center = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
    center->module_id = "cc";
    center->module_type = "commandcenter";
    center->level = level;
    Manager::Module::Resister(center);
    Manager::UpdateSourceData({center});
  }
  void BothFacts() {
    Fact("A");
    Fact("B");
    StepFrames(2);
  }
};

TEST_F(GuideTest, PlaysAtOrBelowTheMaximumLevelAfterOneFrame) {
  struct Case {
    int32_t level;  // 0: no command centre
    bool plays;
  };
  for (const Case& c : {Case{5, true}, Case{6, false}, Case{0, false}}) {
    TearDown();
    SetUp();
    if (c.level > 0) CommandCentre(c.level);
    ZovTest::LogCapture logs;
    Login();
    EXPECT_TRUE(logs.Contains("action_sub 2"));
    Fact("A");
    Fact("B");
    EXPECT_TRUE(Runs().empty());  // deferred to the end of the next frame
    StepFrames(2);
    EXPECT_EQ(Runs().size(), c.plays ? 1u : 0u) << c.level;
  }
}

TEST_F(GuideTest, PlaysAgainOnlyAfterAllFactsAgainAndYieldsToTutorialsAndShortcuts) {
  CommandCentre(3);
  Login();
  BothFacts();
  ASSERT_EQ(Runs().size(), 1u);
  // Complete while it plays.
  BothFacts();
  EXPECT_EQ(Runs().size(), 1u);
  EndRun(600);
  Fact("B");
  StepFrames(2);
  EXPECT_EQ(Runs().size(), 1u);  // A must come again
  Fact("A");
  StepFrames(2);
  EXPECT_EQ(Runs().size(), 2u);
  EndRun(600);

  // A shortcut under way: refused, and all facts are needed again.
  Shortcut::RunningShortcuts().push_back("OpenUiMission");
  BothFacts();
  EXPECT_EQ(Runs().size(), 2u);
  Shortcut::RunningShortcuts().clear();
  Fact("B");
  StepFrames(2);
  EXPECT_EQ(Runs().size(), 2u);

  // A tutorial running (requested counts): refused too.
  Manager::Tutorial::Data()->UpdateState(101, TargetTutorialState::None);  // the login's entry
  Manager::Tutorial::Data()->SetState(101, TargetTutorialState::Running, nullptr);
  BothFacts();
  EXPECT_EQ(Runs().size(), 2u);
  Manager::Tutorial::Data()->UpdateState(101, TargetTutorialState::End);
  BothFacts();
  EXPECT_EQ(Runs().size(), 3u);
}

// A guide whose facts held just before a new sector login belongs to the
// listener that login replaced: its deferred step plays nothing in the new
// session, where the guide waits for its facts again.
TEST_F(GuideTest, AGuideDueWhenANewLoginReplacesTheListenersDoesNotPlay) {
  CommandCentre(3);
  Login();
  Fact("A");
  Fact("B");
  Login();
  StepFrames(2);
  EXPECT_TRUE(Runs().empty());
  BothFacts();
  EXPECT_EQ(Runs().size(), 1u) << "the new listener's guide plays on its own facts";
}

TEST_F(TriggerListenersTest, ScenarioIsAddedOncePerKey) {
  ASSERT_TRUE(Table::Manager::scenario_trigger.LoadTable(
      R"([{"KEY":1,"SCENARIO_TRIGGER_GROUP":50,"TRIGGER_BASE":1},{"KEY":2,"SCENARIO_TRIGGER_GROUP":50,"TRIGGER_BASE":2}])", false));
  ASSERT_TRUE(Table::Manager::scenario_sub.LoadTable(
      R"([{"KEY":900,"SCENARIO_TRIGGER_GROUP":50,"SCENARIO_ACTION_GROUP":600,"TARGET":"Lobby"},
          {"KEY":901,"SCENARIO_TRIGGER_GROUP":51}])",
      false));
  ZovTest::LogCapture logs;
  Login();
  EXPECT_TRUE(logs.Contains("scenario_sub 901"));
  Fact("A");
  auto list = Manager::Scenario::Data();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->Entries().empty());
  Fact("B");
  ASSERT_EQ(list->Entries().size(), 1u);
  EXPECT_EQ(list->Entries()[0].Key, 900);
  EXPECT_EQ(list->Entries()[0].ActionGroup, 600);
  EXPECT_EQ(list->Entries()[0].Target, "Lobby");
  Fact("A");
  Fact("B");
  // A second add of a held key (from elsewhere) changes nothing either.
  Manager::Scenario::AddScenario(900);
  EXPECT_EQ(list->Entries().size(), 1u);
}

}  // namespace

namespace {

TEST_F(TriggerListenersTest, UiGeneratorSeedsClosesAndSwitchesInOrder) {
  Login();
  std::vector<std::string> seen;
  auto callback = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>([&seen](const Zov::Data::Local::ITargetDataPtr&) {
    auto target = Zov::Data::Local::Manager::GetTargetData<Zov::Data::Local::Trigger::Target::TargetTrigger>();
    // The other generators' facts of an empty station: the four mine resources,
    // the captains and the paid construction unit.
    const std::string& name = target->Trigger->Target();
    if (name.rfind("ResourceGathering:", 0) == 0 || name == "HeroStarUp" || name == "HeroExpUp" ||
        name == "ConstructionUnit") {
      return;
    }
    seen.push_back(target->Trigger->Target() + ":" + target->Trigger->Values().at(0));
  });
  Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<Zov::Data::Local::Trigger::Target::TargetTrigger>(callback);
  Zov::Trigger::Generater::RegisterBuiltInGeneraters();
  Trigger::StartGenerater();
  ASSERT_EQ(seen.size(), 34u);
  EXPECT_EQ(seen[0], "All:Close");
  EXPECT_EQ(seen[3], "UiPopupCommanderNicknameChange:Close");
  EXPECT_EQ(seen[26], "UiVIP:Close");
  EXPECT_EQ(seen[27], "FullSceneEffect:False");
  EXPECT_EQ(seen[33], "EndCommandCenterLevelUpEffect:False");
  // Made anew at the next login: every seed again.
  Trigger::StartGenerater();
  EXPECT_EQ(seen.size(), 68u);
  Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Local::Trigger::Target::TargetTrigger>(callback);
}

}  // namespace

namespace {

TEST_F(TriggerListenersTest, LoginConnectsTheTutorialListToTheHubAndThePopupQueue) {
  Login({7});
  std::vector<std::string> seen;
  auto callback = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>([&seen](const Zov::Data::Local::ITargetDataPtr&) {
    auto target = Zov::Data::Local::Manager::GetTargetData<Zov::Data::Local::Trigger::Target::TargetTrigger>();
    seen.push_back(target->Trigger->Target() + ":" + target->Trigger->Values().at(0));
  });
  Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<Zov::Data::Local::Trigger::Target::TargetTrigger>(callback);
  Manager::Tutorial::Data()->SetState(7, TargetTutorialState::Running, nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"7:Communicating"}));
  ASSERT_TRUE(Zov::Data::Local::LocalSeamsOf().IsTutorialRunning);
  EXPECT_TRUE(Zov::Data::Local::LocalSeamsOf().IsTutorialRunning());
  Answer();
  Manager::Tutorial::Data()->SetState(7, TargetTutorialState::End, nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"7:Communicating", "7:Running", "7:End"}));
  EXPECT_FALSE(Zov::Data::Local::LocalSeamsOf().IsTutorialRunning());
  Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Local::Trigger::Target::TargetTrigger>(callback);
}

}  // namespace

namespace {

TEST_F(TriggerListenersTest, LoginFillRestartsOrEndsTutorialsLeftUnderWay) {
  LoadTutorials(R"([
    {"KEY":101,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":500,"SORT":1,"RESTART":1},
    {"KEY":102,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":501,"SORT":2,"RESTART":0},
    {"KEY":103,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":501,"SORT":3},
    {"KEY":104,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":501,"SORT":4}])");
  Login();
  auto entry = [](const std::string& id, int32_t state) {
    Zov::Data::Source::Packet::DataTutorial t;
    t.Id = id;
    t.State = state;
    return t;
  };
  ZovTest::LogCapture logs;
  Manager::Tutorial::Data()->SetTutorials({entry("101", 1), entry("102", 1), entry("103", 3), entry("900", 2), entry("x1", 1)});
  EXPECT_TRUE(logs.Contains("x1"));
  EXPECT_EQ(StateOf(101), TargetTutorialState::None);
  EXPECT_EQ(StateOf(102), TargetTutorialState::End);
  EXPECT_EQ(StateOf(103), TargetTutorialState::End);
  EXPECT_EQ(StateOf(104), TargetTutorialState::None);
  EXPECT_EQ(StateOf(900), TargetTutorialState::End);
  EXPECT_EQ(Manager::Tutorial::Data()->States().size(), 5u);
  EXPECT_FALSE(Manager::Tutorial::IsRunning());
  // The fill's "None" facts let the restarted tutorial start first (lowest SORT).
  Fact("A");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].id, 101);
}

}  // namespace

namespace {

TEST_F(TriggerListenersTest, TheStoreFeedsTheTutorialListFromTheSnapshotAndTheSetAnswers) {
  LoadTutorials(R"([
    {"KEY":101,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":500,"SORT":1,"RESTART":1},
    {"KEY":102,"TUTORIAL_TRIGGER_GROUP":10,"TUTORIAL_ACTION_GROUP":501,"SORT":2}])");
  Login();
  std::vector<std::string> seen;
  // A fact reported while another is delivered is seen first; the outer
  // delivery then reads the same (latest) fact again, which is skipped.
  std::shared_ptr<Zov::Data::Local::Trigger::TriggerType::ITriggerType> last;
  auto callback = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>([&seen, &last](const Zov::Data::Local::ITargetDataPtr&) {
    auto target = Zov::Data::Local::Manager::GetTargetData<Zov::Data::Local::Trigger::Target::TargetTrigger>();
    if (target->Trigger == last) return;
    last = target->Trigger;
    if (target->Trigger->Kind().className == "TriggerTutorial") {
      seen.push_back(target->Trigger->Target() + ":" + target->Trigger->Values().at(0));
    }
  });
  Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<Zov::Data::Local::Trigger::Target::TargetTrigger>(callback);
  auto packet = [](const std::string& id, int32_t flag) {
    Zov::Data::Source::Packet::PacketTutorial t;
    t.tutorial_id = id;
    t.flag = flag;
    return t;
  };
  namespace P = Zov::Data::Source::Packet;
  // The login snapshot: 101 was left running and restarts, 102 was left running and ends.
  Manager::UpdateSourceData({std::make_shared<P::SourceInitializeTurorials>(
      std::vector<P::PacketTutorial>{packet("101", 1), packet("102", 1)})});
  EXPECT_EQ(seen, (std::vector<std::string>{"101:None", "102:End"}));
  seen.clear();

  // 101 starts; the set call's answer record and its callback report the server's state once.
  Fact("A");
  ASSERT_EQ(requests.size(), 1u);
  Manager::UpdateSourceData({std::make_shared<P::SourceSetTurorial>(packet("101", 1))});
  Answer();
  EXPECT_EQ(seen, (std::vector<std::string>{"101:Communicating", "101:Running"}));
  EXPECT_EQ(Runs(), (std::vector<int32_t>{500}));

  // The tutorial list answer sets the listed states.
  seen.clear();
  Manager::UpdateSourceData({std::make_shared<P::SourceSetTurorials>(std::vector<P::PacketTutorial>{packet("102", 0)})});
  EXPECT_EQ(seen, (std::vector<std::string>{"102:None"}));
  Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Local::Trigger::Target::TargetTrigger>(callback);
}

}  // namespace
