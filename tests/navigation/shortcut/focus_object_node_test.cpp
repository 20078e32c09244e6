// The tutorial's focus node over the real overlay: a found group reports the
// focus fact's Start, and the overlay's close its End, then ends the run with
// the overlay's result; a run cleared while the overlay shows still gets its
// End reported, so the trigger hub never keeps a focus that has gone.
#include "navigation/shortcut/focus_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/local/target_trigger.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/trigger/trigger.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace FocusObjectNodeTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using V = std::vector<std::string>;
namespace Node = Zov::Shortcut::Node;
namespace LocalTrigger = Zov::Data::Local::Trigger;

class FocusObjectNodeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiGuideContentsPage", "UiFocus", "UiFocusObject", "UiFrameNotFindMessage", "UiFrameEdge",
          "UiFrameTouchPoint", "UiFrameTouchPointArrow", "UiFrameBubble"});
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"TUTORIAL_STEP_SKIP_WAITING_TIME","VALUE":"1","TYPE":"float"}])", false));
    callback = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>([this](const Zov::Data::Local::ITargetDataPtr&) {
      auto target = Zov::Data::Local::Manager::GetTargetData<LocalTrigger::Target::TargetTrigger>();
      if (!target || !target->Trigger) return;
      std::string values;
      for (const auto& value : target->Trigger->Values()) values += (values.empty() ? "" : ",") + value;
      facts.push_back(target->Trigger->Target() + "=" + values);
    });
    Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<LocalTrigger::Target::TargetTrigger>(callback);
  }
  void TearDown() override {
    Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<LocalTrigger::Target::TargetTrigger>(callback);
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  std::shared_ptr<const Zov::Data::OnChange<Zov::Data::Local::ITargetData<>>> callback;
  V facts;
};

TEST_F(FocusObjectNodeTest, EveryReportedFocusStartIsFollowedByItsEnd) {
  for (const bool cleared : {false, true}) {
    SCOPED_TRACE(cleared ? "the run cleared while the overlay shows" : "the run as it was started");
    facts.clear();
    V ends;
    // Group 0 has no steps: found at once, the whole screen dimmed; the
    // overlay closes by itself after its waiting time.
    auto node = Shortcut::Create<Node::FocusObject>();
    node->SetGroupKey(0).SetFocusOptions(0).SetWatingTime(1.0f);
    node->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    StepFrames(3);
    ASSERT_EQ(facts.size(), 1u) << "the Start of the found group";
    const std::string start = facts[0];
    if (cleared) node->Clear();
    RunFor(1.3);
    EXPECT_FALSE(Zov::UI_::IsOpenedFocus());
    ASSERT_EQ(facts.size(), 2u) << "the End follows its Start";
    EXPECT_EQ(facts[0].substr(0, facts[0].find('=')), facts[1].substr(0, facts[1].find('='))) << "the same focus";
    EXPECT_NE(facts[0], facts[1]) << "a Start, then an End";
    EXPECT_EQ(ends, cleared ? V{} : V{"ok"}) << "a cleared run's end callbacks are gone";
    EXPECT_FALSE(Shortcut::IsRunningShortcut());
  }
}

// Searched once (option 8), a group whose target is not on screen ends the
// run with Fail at once and reports no focus.
TEST_F(FocusObjectNodeTest, AGroupSearchedOnceWhoseTargetIsMissingFailsWithoutAFact) {
  ASSERT_TRUE(Zov::Table::Manager::object_focus.LoadTable(
      R"([{"KEY":1,"GROUP":5,"OBJECT_ID":"NoSuchButton","OBJECT_TYPE":"MenuRingCommand"}])", false));
  V ends;
  auto node = Shortcut::Create<Node::FocusObject>();
  node->SetGroupKey(5).SetFocusOptions(8);
  node->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
      .Execute();
  StepFrames(3);
  EXPECT_EQ(ends, V{"fail"});
  EXPECT_TRUE(facts.empty());
  EXPECT_FALSE(Zov::UI_::IsOpenedFocus());
  EXPECT_FALSE(Shortcut::IsRunningShortcut());
  Zov::Table::Manager::object_focus.dicData.Clear();
}

}  // namespace
}  // namespace FocusObjectNodeTest
