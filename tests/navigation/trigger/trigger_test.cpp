// The trigger hub, conditions and the listener group: delivery through the
// local store, matching, the condition life cycle and the trigger_base reads.
#include "navigation/trigger/trigger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/scene/scene_object_id.h"
#include "data/state/state_seams.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/categories/scenario.h"
#include "data/store/local_manager.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace TT = Zov::Data::Local::Trigger::TriggerType;
using Zov::Trigger::Trigger;
using Zov::Trigger::TriggerCondition;
using Zov::Trigger::TriggerPtr;
using Zov::Trigger::Listener::BaseTriggerListener;

// A listener whose conditions the test builds through a hook.
struct Built {
  // Runs inside the constructor of every TestListener, so it must be set before the listeners are
  // made. The hook is static and shared by both listener types.
  static inline std::function<void(BaseTriggerListener&, std::vector<std::string>&)> build;
  // Handed to the hook by reference. Being static, it outlives the listeners whose actions write
  // to it, which a local in a test body would not do by itself.
  static inline std::vector<std::string> log;
};

// Opens AddCondition to lambdas outside the class. It is not a template, so one hook can cast
// either TestListener type to it.
class TestListenerBase : public BaseTriggerListener {
 public:
  TriggerCondition& Add() { return AddCondition(); }
};

// Each N is a separate C++ type with its own kClassName: 1 gives "TriggerListenerFirst", any other
// number "TriggerListenerSecond". The names match those used at registration.
template <int N>
class TestListener : public TestListenerBase {
 public:
  static constexpr const char* kClassName = N == 1 ? "TriggerListenerFirst" : "TriggerListenerSecond";
  TestListener() {
    // Conditions are added during construction, so they exist before any fact can be delivered.
    // With no hook set the listener simply has no conditions.
    if (Built::build) Built::build(*this, Built::log);
  }
  std::string Name() const override { return kClassName; }
};

class TriggerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Built::build = nullptr;
    Built::log.clear();
  }
  // The hook may hold references to locals of the test body, which are gone by now. It is dropped
  // first, so nothing built during the base teardown can call it.
  void TearDown() override {
    Built::build = nullptr;
    LoopFixture::TearDown();
  }
  // One listener with the given builder, started as the sector login does.
  void StartWith(std::function<void(TestListener<1>&)> build) {
    // The cast holds only when the hook is run by a TestListener<1>, the type registered on the
    // next line. The hook has to be in place before StartListener, because it is the constructor
    // that calls it.
    Built::build = [build](BaseTriggerListener& l, std::vector<std::string>&) { build(static_cast<TestListener<1>&>(l)); };
    Zov::Trigger::TriggerListenerGroup::RegisterListenerType({"TriggerListenerFirst", 1, [] { return std::make_unique<TestListener<1>>(); }});
    Trigger::StartListener();
  }
  static void Report(const TriggerPtr& fact) { Trigger::Update(fact); }
  // The flag ends up as the text "True" or "False", which is what the conditions below are matched
  // against.
  static TriggerPtr Act(const std::string& target, bool flag) { return std::make_shared<TT::TriggerActivated>(target, flag); }
};

// A condition looks at the latest fact held for each trigger, not at whether each one has held at
// some time.
TEST_F(TriggerTest, TwoTriggerConditionFiresOnlyWhenBothHoldAtOnce) {
  struct Case {
    std::vector<std::pair<std::string, bool>> facts;
    int fired;
  };
  // In the second row A goes true and then false, so when B turns true A no longer holds and
  // nothing fires. In the first row the early false for B is replaced by true, giving one firing.
  // In the last row C belongs to neither trigger.
  const std::vector<Case> cases{
      {{{"A", true}, {"B", false}, {"B", true}}, 1},
      {{{"A", true}, {"A", false}, {"B", true}}, 0},
      {{{"B", true}, {"A", true}}, 1},
      {{{"A", true}, {"C", true}}, 0},
  };
  for (const Case& c : cases) {
    int fired = 0;
    // Built anew for each row, since facts held from one row would otherwise count in the next.
    TriggerCondition condition;
    condition.AddTriggerByType<TT::TriggerActivated>("A", {"True"}).AddTriggerByType<TT::TriggerActivated>("B", {"True"});
    condition.SetOnAction([&](TriggerCondition&) {
      ++fired;
      return true;
    });
    for (const auto& [target, flag] : c.facts) condition.UpdateAndCheckAndRun(Act(target, flag));
    EXPECT_EQ(fired, c.fired);
  }
}

// The action's return value settles the outcome: false keeps the condition open and clears the
// trigger whose fact set it off, true completes it.
TEST_F(TriggerTest, ActionAnswerDecidesWhetherTheConditionReopens) {
  TriggerCondition condition;
  condition.AddTriggerByType<TT::TriggerActivated>("A", {"True"}).AddTriggerByType<TT::TriggerActivated>("B", {"True"});
  // Captured by reference, so the same action can refuse the first time and accept the second.
  bool answer = false;
  int fired = 0;
  condition.SetOnAction([&](TriggerCondition&) {
    ++fired;
    return answer;
  });
  condition.UpdateAndCheckAndRun(Act("A", true));
  // The result tells whether the condition completed, not whether the action ran: here the action
  // has run once and the result is still false.
  EXPECT_FALSE(condition.UpdateAndCheckAndRun(Act("B", true)));
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(condition.IsComplete());
  // Only B was cleared: B alone fires it again.
  answer = true;
  EXPECT_TRUE(condition.UpdateAndCheckAndRun(Act("B", true)));
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(condition.IsComplete());
  // Complete: the same facts do nothing more.
  condition.UpdateAndCheckAndRun(Act("A", true));
  condition.UpdateAndCheckAndRun(Act("B", true));
  EXPECT_EQ(fired, 2);
}

TEST_F(TriggerTest, ActionThatReobservesLeavesTheConditionOpenAndEmpty) {
  TriggerCondition condition;
  condition.AddTriggerByType<TT::TriggerActivated>("A", {"True"}).AddTriggerByType<TT::TriggerActivated>("B", {"True"});
  int fired = 0;
  condition.SetOnAction([&](TriggerCondition& c) {
    ++fired;
    // Clears what all the triggers hold while the action is still running. The true returned
    // afterwards must not mark the condition complete, or the facts below would do nothing.
    c.ReObserve({});
    return true;
  });
  condition.UpdateAndCheckAndRun(Act("A", true));
  condition.UpdateAndCheckAndRun(Act("B", true));
  EXPECT_FALSE(condition.IsComplete());
  condition.UpdateAndCheckAndRun(Act("B", true));
  EXPECT_EQ(fired, 1);  // A must come again
  // B is still held from the report just above, so A is enough to make both hold again.
  condition.UpdateAndCheckAndRun(Act("A", true));
  EXPECT_EQ(fired, 2);
}

TEST_F(TriggerTest, MatchingRulesOfTheKinds) {
  struct Case {
    TriggerPtr trigger;
    TriggerPtr fact;
    bool holds;
  };
  // Builds the condition side of a level trigger: values[0] is the threshold and values[1] the
  // comparison word. The cast gives the common pointer type that the table of cases needs.
  auto level = [](const std::string& target, std::vector<std::string> values) {
    auto t = std::make_shared<TT::TriggerLevel>();
    t->SetTarget(target);
    t->SetValues(values);
    return std::static_pointer_cast<TT::ITriggerType>(t);
  };
  auto levelFact = [](const std::string& target, int lv) { return std::make_shared<TT::TriggerLevel>(target, lv); };
  // The fact's level is the left operand: 6 against {"5", "High"} holds and 5 does not, so High is
  // strict. A word outside the known ones, such as "Other", never holds, even when the levels are
  // equal.
  const std::vector<Case> cases{
      {level("Commander", {"5", "High"}), levelFact("Commander", 6), true},
      {level("Commander", {"5", "High"}), levelFact("Commander", 5), false},
      {level("Commander", {"5", "Low"}), levelFact("Commander", 4), true},
      {level("Commander", {"5", "Equals"}), levelFact("Commander", 5), true},
      {level("Commander", {"5", "NotEquals"}), levelFact("Commander", 5), false},
      {level("Commander", {"5", "Other"}), levelFact("Commander", 5), false},
      {level("Commander", {"5", "Equals"}), levelFact("VIP", 5), false},
      // A level that is not a whole number reads as 0 (with its conversion error line).
      {level("Commander", {"abc", "High"}), levelFact("Commander", 1), true},
      {level("Commander", {"abc", "Equals"}), levelFact("Commander", 0), true},
      // Same target text, other kind: never taken.
      {level("VIP", {"1", "Equals"}), Act("VIP", true), false},
      {std::make_shared<TT::TriggerActivated>("VIP", true), levelFact("VIP", 1), false},
      {std::make_shared<TT::TriggerLocated>("Lobby"), std::make_shared<TT::TriggerLocated>("Lobby"), true},
      {std::make_shared<TT::TriggerLocated>("Lobby"), std::make_shared<TT::TriggerLocated>("Loading"), false},
      // Exact texts, case-sensitive targets.
      {std::make_shared<TT::TriggerTutorial>("7", "3"), std::make_shared<TT::TriggerTutorial>("7", "03"), false},
      {std::make_shared<TT::TriggerUI>("UiMission", "Open"), std::make_shared<TT::TriggerUI>("uimission", "Open"), false},
      // No values: any fact of the target; extra fact values are not looked at.
      {std::make_shared<TT::TriggerUI>("UiMission", std::vector<std::string>{}), std::make_shared<TT::TriggerUI>("UiMission", "Close"), true},
      {std::make_shared<TT::TriggerUpgrade>("Module:harbor", "3"),
       std::make_shared<TT::TriggerUpgrade>("Module:harbor", std::vector<std::string>{"3", "True"}), true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Offer may turn the fact down because of its kind or target. The trigger then holds nothing
    // and Check is false, the same result as for a fact that was taken but differs.
    cases[i].trigger->Offer(cases[i].fact);
    EXPECT_EQ(cases[i].trigger->Check(), cases[i].holds) << "case " << i;
  }
}

// For places the target is itself the state, so a fact with another target must replace the held
// one. Other kinds ignore it; otherwise "Lobby" would go on holding after the player has left.
TEST_F(TriggerTest, LocatedTriggerStopsHoldingAtTheNextPlace) {
  auto lobby = std::make_shared<TT::TriggerLocated>("Lobby");
  lobby->Offer(std::make_shared<TT::TriggerLocated>("Lobby"));
  EXPECT_TRUE(lobby->Check());
  lobby->Offer(std::make_shared<TT::TriggerLocated>("Loading"));
  EXPECT_FALSE(lobby->Check());
}

// The second listener is registered first but with order number 2, so the expected log shows that
// the number decides the order of delivery, not the registration.
TEST_F(TriggerTest, DeliveryReachesListenersInOrderAndPulsesFireOnce) {
  Built::build = [](BaseTriggerListener& l, std::vector<std::string>& log) {
    // Both listener types run this hook, so the cast goes to their common base and not to one
    // TestListener<N>.
    auto& self = static_cast<TestListenerBase&>(l);
    self.Add().AddTriggerByType<TT::TriggerActivated>("A", {"True"}).SetOnAction([&log, &l](TriggerCondition&) {
      log.push_back(l.Name() + ":A");
      // Keeps the condition open, so a wrong second firing would show up as an extra log entry
      // instead of being hidden by completion.
      return false;
    });
  };
  Zov::Trigger::TriggerListenerGroup::RegisterListenerType({"TriggerListenerSecond", 2, [] {
    auto made = std::make_unique<TestListener<2>>();
    return std::unique_ptr<BaseTriggerListener>(std::move(made));
  }});
  Zov::Trigger::TriggerListenerGroup::RegisterListenerType({"TriggerListenerFirst", 1, [] { return std::make_unique<TestListener<1>>(); }});
  Trigger::StartListener();
  ASSERT_EQ(Trigger::GroupListener().Listeners().size(), 2u);
  // Pulse: "True" fires, "False" leaves no trace.
  Trigger::Update(std::vector<TriggerPtr>{Act("A", true), Act("A", false)});
  EXPECT_EQ(Built::log, (std::vector<std::string>{"TriggerListenerFirst:A", "TriggerListenerSecond:A"}));
}

// An Update made inside an action is finished before that Update returns. B therefore falls
// between "A" and "A done", and the later condition on A runs after both.
TEST_F(TriggerTest, NestedFactsAreDeliveredDepthFirst) {
  std::vector<std::string> order;
  StartWith([&](TestListener<1>& l) {
    l.Add().AddTriggerByType<TT::TriggerActivated>("A", {"True"}).SetOnAction([&](TriggerCondition&) {
      order.push_back("A");
      Trigger::Update(Act("B", true));
      order.push_back("A done");
      return true;
    });
    l.Add().AddTriggerByType<TT::TriggerActivated>("B", {"True"}).SetOnAction([&](TriggerCondition&) {
      order.push_back("B");
      return true;
    });
    l.Add().AddTriggerByType<TT::TriggerActivated>("A", {"True"}).SetOnAction([&](TriggerCondition&) {
      order.push_back("A second");
      return true;
    });
  });
  // C matches no condition. It puts a second fact in the batch without adding anything to the
  // expected order.
  Trigger::Update(std::vector<TriggerPtr>{Act("A", true), Act("C", true)});
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "A done", "A second"}));
}

TEST_F(TriggerTest, FactsBeforeStartOrAfterStoreResetReachNothing) {
  int fired = 0;
  // Kept in a variable so that the pointer found in the store can be compared with it.
  const TriggerPtr early = Act("A", true);
  Trigger::Update(early);  // no listener yet: nothing, no crash
  // The fact is still kept: the target has its container, under its full name, from the store's reset on.
  const auto held = Zov::Data::Local::Manager::GetManagedData("Zov.Data.Local.Trigger.Target.TargetTrigger");
  ASSERT_NE(held, nullptr);
  const auto target = std::dynamic_pointer_cast<Zov::Data::Local::Trigger::Target::TargetTrigger>(held->Value());
  ASSERT_NE(target, nullptr);
  // Compares pointers: the store holds the reported object itself, not a copy.
  EXPECT_EQ(target->Trigger, early);
  StartWith([&](TestListener<1>& l) {
    l.Add().AddTriggerByType<TT::TriggerActivated>("A", {"True"}).SetOnAction([&](TriggerCondition&) {
      ++fired;
      return false;
    });
  });
  Report(Act("A", true));
  // A count of 1 also shows that the early fact was not replayed when the listeners started.
  EXPECT_EQ(fired, 1);
  // The reset cuts the hub off from the store, so the next report changes nothing until
  // StartListener is called again.
  Zov::Data::Local::Manager::Reset();  // leaving the game mode
  Report(Act("A", true));
  EXPECT_EQ(fired, 1);
  // The build hook is still set, so the new listener gets the same condition and goes on counting
  // in the same variable.
  Trigger::StartListener();  // next sector login: listeners made anew
  Report(Act("A", true));
  EXPECT_EQ(fired, 2);
  Trigger::StartListener();  // subscribed once, not twice
  Report(Act("A", true));
  EXPECT_EQ(fired, 3);
}

TEST_F(TriggerTest, AfterTheApplicationQuitsNoFactIsDelivered) {
  int fired = 0;
  StartWith([&](TestListener<1>& l) {
    l.Add().AddTriggerByType<TT::TriggerActivated>("A", {"True"}).SetOnAction([&](TriggerCondition&) {
      ++fired;
      // Leaves the condition open, so the unchanged count after Quit comes from the stopped
      // delivery and not from a completed condition.
      return false;
    });
  });
  Report(Act("A", true));
  EXPECT_EQ(fired, 1);
  Engine::Application::Quit();
  Report(Act("A", true));
  EXPECT_EQ(fired, 1);
}

TEST_F(TriggerTest, ResetListenerReopensCompleteConditions) {
  int fired = 0;
  StartWith([&](TestListener<1>& l) {
    l.Add().AddTriggerByType<TT::TriggerActivated>("A", {"True"}).SetOnAction([&](TriggerCondition&) {
      ++fired;
      return true;
    });
  });
  Report(Act("A", true));
  Report(Act("A", true));
  EXPECT_EQ(fired, 1);
  // Picks the listener by its C++ type, while ResetListenerAll below needs no type. Either one
  // lets a completed condition fire again.
  Trigger::ResetListener<TestListener<1>>();
  Report(Act("A", true));
  EXPECT_EQ(fired, 2);
  Trigger::ResetListenerAll();
  Report(Act("A", true));
  EXPECT_EQ(fired, 3);
}

TEST_F(TriggerTest, RegistryHoldsFifteenKindsAndDefineKeysLogUnknownIds) {
  EXPECT_EQ(Trigger::TriggerCategory().size(), 15u);
  EXPECT_EQ(Trigger::TriggerCategory().count("100009"), 0u);
  ZovTest::LogCapture logs;
  EXPECT_EQ(Trigger::GetByDefineKey(""), nullptr);
  EXPECT_EQ(Trigger::GetByDefineKey("100009"), nullptr);
  EXPECT_TRUE(logs.Contains("100009"));
  // The number and the text form of a key lead to one shared object for the kind.
  EXPECT_EQ(Trigger::GetByDefineKey(100012), Trigger::GetByDefineKey("100012"));
  // Create gives a new object at each call. Both temporaries live until the end of the statement,
  // so their addresses cannot coincide by reuse.
  EXPECT_NE(Trigger::CreateByDefineKey(100012), Trigger::CreateByDefineKey(100012));
  EXPECT_EQ(Trigger::CreateByDefineKey(100006)->TypeID(), "100006");
  EXPECT_EQ(TriggerCondition::GetTriggerTypeByDefineKey(0), nullptr);
  // Compares addresses: a kind is identified by its single StaticKind object.
  EXPECT_EQ(TriggerCondition::GetTriggerTypeByDefineKey(100001), &TT::TriggerLevel::StaticKind());
}

TEST_F(TriggerTest, BaseKeysBecomeFactsAndConditionTriggers) {
  ASSERT_TRUE(Zov::Table::Manager::trigger_base.LoadTable(
      R"([{"KEY":1,"DEFINE_KEY":100012,"TARGET":"VIP","PARAMETER1":"none","PARAMETER2":"True"},
          {"KEY":2,"DEFINE_KEY":100001,"TARGET":"Commander","PARAMETER1":"3","PARAMETER2":"none","PARAMETER3":"High"},
          {"KEY":3,"DEFINE_KEY":100012,"TARGET":"ClanJoin","PARAMETER1":"False"},
          {"KEY":4,"DEFINE_KEY":100009,"TARGET":"x"}])",
      false));
  // This read is raw: "none" stays in its place and absent columns come back as empty texts,
  // always five in all.
  EXPECT_EQ(Trigger::GetTriggerBaseTableValues(2), (std::vector<std::string>{"3", "none", "High", "", ""}));
  ZovTest::LogCapture logs;
  // Key 0 and the missing key 99 add no entry, so the two facts stand at indexes 0 and 1, in the
  // order of the keys.
  auto facts = Trigger::GetByBaseKey({0, 1, 99, 2});
  ASSERT_EQ(facts.size(), 2u);
  EXPECT_TRUE(logs.Contains("99"));
  // "none" is dropped and the rest renumbered; unset columns stay empty texts.
  EXPECT_EQ(facts[0]->Values(), (std::vector<std::string>{"True", "", "", ""}));
  EXPECT_EQ(facts[1]->Values(), (std::vector<std::string>{"3", "High", "", ""}));
  // The shared object of a kind: two keys of one kind give it twice, holding the second row.
  auto shared = Trigger::GetByBaseKey({1, 3});
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0], shared[1]);
  EXPECT_EQ(shared[1]->Target(), "ClanJoin");
  auto created = Trigger::CreateByBaseKey({1, 3});
  ASSERT_EQ(created.size(), 2u);
  EXPECT_NE(created[0], created[1]);
  EXPECT_EQ(created[0]->Target(), "VIP");
  // Row 4 exists, but its kind 100009 is not in the registry, so it yields no fact.
  EXPECT_TRUE(Trigger::GetByBaseKey({4}).empty());

  TriggerCondition condition;
  // Keys 77 (no row) and 4 (unknown kind) are skipped, and the condition is made of the other two
  // triggers.
  condition.AddTriggerByBaseKeys({1, 2, 77, 4});
  ASSERT_EQ(condition.triggers().size(), 2u);
  EXPECT_TRUE(logs.Contains("77"));
  int fired = 0;
  condition.SetOnAction([&](TriggerCondition&) { return ++fired > 0; });
  condition.UpdateAndCheckAndRun(Act("VIP", true));
  // Row 2 asks for a level above 3: with "none" dropped, "High" moves to index 1, where the
  // comparison word is read. Level 3 fails and level 4 fires.
  condition.UpdateAndCheckAndRun(std::make_shared<TT::TriggerLevel>("Commander", 3));
  EXPECT_EQ(fired, 0);
  condition.UpdateAndCheckAndRun(std::make_shared<TT::TriggerLevel>("Commander", 4));
  EXPECT_EQ(fired, 1);
}

TEST_F(TriggerTest, SceneObjectIdMarkerReportsItsActivation) {
  std::vector<std::string> seen;
  StartWith([&](TestListener<1>& l) {
    l.Add().AddTriggerByType<TT::TriggerActivated>("ComponentSceneObjectID:door", {"True"}).SetOnAction([&](TriggerCondition&) {
      seen.push_back("on");
      return false;
    });
  });
  auto object = Engine::SceneObject::Create("door");
  auto marker = object->AddComponent<Zov::Utility::SceneObjectID::ComponentSceneObjectID>();
  // The id is part of the reported target, "ComponentSceneObjectID:door", so it has to be set
  // before the activation that the test waits for.
  marker->Id = "door";
  // Switching off first makes the next call a real change from inactive to active.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FALSE(seen.empty());
}

TEST_F(TriggerTest, ClientStateLevelFactsReachTheListenersOnceStarted) {
  std::vector<std::string> seen;
  // Before the listeners start, a client-state report reaches nothing.
  Zov::Data::ReportTriggerLevel("Tech:10", 2);
  StartWith([&](TestListener<1>& l) {
    l.Add().AddTriggerByType<TT::TriggerLevel>("Tech:10", {"2", "Equals"}).SetOnAction([&](TriggerCondition&) {
      seen.push_back("Tech:10");
      return false;
    });
  });
  // Level 1 is not equal to 2. The empty list afterwards also proves that the level 2 reported
  // before the start was not kept for later.
  Zov::Data::ReportTriggerLevel("Tech:10", 1);
  EXPECT_TRUE(seen.empty());
  Zov::Data::ReportTriggerLevel("Tech:10", 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"Tech:10"}));
}

TEST_F(TriggerTest, TheStoresSwitchFactsAndScenarioGroupsReachTheHubOnceStarted) {
  // The rows form a chain: scenario 900 names action group 600, group 600 holds shortcut base 9,
  // and base 9 has the kind 100001.
  ASSERT_TRUE(Zov::Table::Manager::scenario_sub.LoadTable(R"([{"KEY":900,"SCENARIO_ACTION_GROUP":600}])", false));
  ASSERT_TRUE(Zov::Table::Manager::shortcut_group.LoadTable(R"([{"KEY":1,"GROUP":600,"ORDER":1,"SHORTCUT_BASE":9}])", false));
  ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(R"([{"KEY":9,"DEFINE_KEY":100001,"PARAMETER1":"X"}])", false));
  std::vector<std::string> seen;
  StartWith([&](TestListener<1>& l) {
    l.Add().AddTriggerByType<TT::TriggerActivated>("FullSceneEffect", {"True"}).SetOnAction([&](TriggerCondition&) {
      seen.push_back("effect");
      return false;
    });
    l.Add().AddTriggerByType<TT::TriggerActivated>("Scenario:900", {"True"}).SetOnAction([&](TriggerCondition&) {
      seen.push_back("scenario");
      return false;
    });
  });
  Zov::Data::Manager::FullSceneEffect::SetActivated(true);
  // The scenario is added before it is activated. Across both calls its condition fires once.
  Zov::Data::Manager::Scenario::AddScenario(900);
  Zov::Data::Manager::Scenario::ActivateScenario(900);
  EXPECT_EQ(seen, (std::vector<std::string>{"effect", "scenario"}));
  EXPECT_EQ(Zov::Shortcut::Shortcut::RunningShortcutGroup().count(600), 1u);
  // The tables are static and would carry these rows into later tests.
  Zov::Table::Manager::scenario_sub.dicData.Clear();
  Zov::Table::Manager::shortcut_group.dicData.Clear();
  Zov::Table::Manager::shortcut_base.dicData.Clear();
}

}  // namespace
