// The tutorial's focus node over the real overlay: a found group reports the
// focus fact's Start, and the overlay's close its End, then ends the run with
// the overlay's result; a run cleared while the overlay shows still gets its
// End reported, so the trigger hub never keeps a focus that has gone.
#include "navigation/shortcut/focus_nodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "ui/content/lobby/ui_lobby.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_roots.h"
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
namespace P = Zov::Data::Source::Packet;
using BT = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;

// Fixture that turns changes of the stored target trigger into text the tests can compare. The
// callback set up here writes one "target=values" entry into `facts` per change that carries a
// trigger, so the order of reports and their number can both be checked.
class FocusObjectNodeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The data store is reset before the callback is registered, so changes made by that reset do
  // not land in `facts`.
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open(Frames());
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"TUTORIAL_STEP_SKIP_WAITING_TIME","VALUE":"1","TYPE":"float"}])", false));
    // The callback ignores its argument and reads the target back from the local manager, so what
    // gets recorded is the stored state. A missing target or one without a trigger adds no entry.
    callback = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>([this](const Zov::Data::Local::ITargetDataPtr&) {
      auto target = Zov::Data::Local::Manager::GetTargetData<LocalTrigger::Target::TargetTrigger>();
      if (!target || !target->Trigger) return;
      std::string values;
      // A comma goes in front of a value once the text is no longer empty: the values a and b of
      // the target T are recorded as "T=a,b".
      for (const auto& value : target->Trigger->Values()) values += (values.empty() ? "" : ",") + value;
      facts.push_back(target->Trigger->Target() + "=" + values);
    });
    Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<LocalTrigger::Target::TargetTrigger>(callback);
  }
  // The callback captures `this`, so it is removed while the fixture is still alive, and before
  // the store is reset, so the reset cannot write to `facts`.
  void TearDown() override {
    Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<LocalTrigger::Target::TargetTrigger>(callback);
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // The overlay's frames, and what a derived fixture adds.
  virtual std::vector<std::string> Frames() const {
    // SetUp calls this after construction, so the list of a derived fixture is the one that gets
    // opened.
    return {"UiGuideContentsPage", "UiFocus", "UiFocusObject", "UiFrameNotFindMessage", "UiFrameEdge",
            "UiFrameTouchPoint", "UiFrameTouchPointArrow", "UiFrameBubble"};
  }

  // Kept as a member because TearDown must hand the manager the same object that SetUp registered.
  std::shared_ptr<const Zov::Data::OnChange<Zov::Data::Local::ITargetData<>>> callback;
  V facts;
};

// Both rounds share one fixture, so `facts` is emptied at the start of the loop body while `ends`
// is new in each round. The rounds differ in a single step: the second clears the node after the
// Start was reported and before the overlay has closed.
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
    // An ASSERT, because the code below reads `facts` by index.
    ASSERT_EQ(facts.size(), 1u) << "the Start of the found group";
    const std::string start = facts[0];
    // Clearing drops the end callbacks but leaves the overlay up, so the End expected below has to
    // come with the overlay's close and cannot depend on those callbacks.
    if (cleared) node->Clear();
    // 1.3 seconds outlasts the waiting time of 1.0 given to the node, with some slack for the
    // close itself.
    RunFor(1.3);
    EXPECT_FALSE(Zov::UI_::IsOpenedFocus());
    ASSERT_EQ(facts.size(), 2u) << "the End follows its Start";
    // The part before '=' is the trigger's target. "T=a" and "T=b" both give "T", so this check
    // passes for them, and the next one passes because the whole entries differ.
    EXPECT_EQ(facts[0].substr(0, facts[0].find('=')), facts[1].substr(0, facts[1].find('='))) << "the same focus";
    EXPECT_NE(facts[0], facts[1]) << "a Start, then an End";
    // Comparing the whole list also proves that the callback ran exactly once in the uncleared
    // round.
    EXPECT_EQ(ends, cleared ? V{} : V{"ok"}) << "a cleared run's end callbacks are gone";
    EXPECT_FALSE(Shortcut::IsRunningShortcut());
  }
}

// Searched once (option 8), a group whose target is not on screen ends the
// run with Fail at once and reports no focus.
TEST_F(FocusObjectNodeTest, AGroupSearchedOnceWhoseTargetIsMissingFailsWithoutAFact) {
  // The row's GROUP of 5 is what SetGroupKey(5) below selects; its OBJECT_ID names a button that
  // this test never puts on screen.
  ASSERT_TRUE(Zov::Table::Manager::object_focus.LoadTable(
      R"([{"KEY":1,"GROUP":5,"OBJECT_ID":"NoSuchButton","OBJECT_TYPE":"MenuRingCommand"}])", false));
  V ends;
  auto node = Shortcut::Create<Node::FocusObject>();
  node->SetGroupKey(5).SetFocusOptions(8);
  // Added before Execute, so an end that comes while Execute is still running is recorded too.
  node->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
      .Execute();
  StepFrames(3);
  EXPECT_EQ(ends, V{"fail"});
  EXPECT_TRUE(facts.empty());
  EXPECT_FALSE(Zov::UI_::IsOpenedFocus());
  EXPECT_FALSE(Shortcut::IsRunningShortcut());
  // The table is shared between tests and this fixture's TearDown does not clear it. The checks
  // above are EXPECTs, so this line is reached even when one of them fails.
  Zov::Table::Manager::object_focus.dicData.Clear();
}

// A laboratory of the home base whose command ring holds the buttons a case
// gives it.
class RingModule : public Zov::Scene::Lobby::Module::LobbyModule {
 public:
  // Must be filled before OpenCommand, since the ring takes its buttons from here, in this order.
  std::vector<BT> buttons;

 protected:
  void SetCommandMenu(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) override {
    for (BT t : buttons) ring.SetNextButton(t);
  }
};

// Adds a lobby with one laboratory, "lab", to the focus fixture, and replaces the framework's
// RunShortcut with a recorder, so a tap on the ring shows up in `shortcuts` instead of starting a
// real shortcut.
class RingFocusTest : public FocusObjectNodeTest {
 protected:
  void SetUp() override {
    // Comes before the base SetUp because that one opens the frames named by Frames(), lobby
    // frames included.
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    FocusObjectNodeTest::SetUp();
    Zov::UiFacadeSeamsOf().IsGameModeLobby = [] { return true; };
    ASSERT_TRUE(mode->OpenUiFrame<Zov::Scene::Ui::Content::Lobby::Main::UiMain>(true));
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    // Saved before it is overwritten, so that TearDown can put it back. The replacement writes
    // "type:shortcut", so type 1 with shortcut 500 becomes "1:500".
    savedRun = seams.RunShortcut;
    seams.RunShortcut = [this](int32_t type, int32_t shortcut) {
      shortcuts.push_back(std::to_string(type) + ":" + std::to_string(shortcut));
    };
    // The id "lab" ties the fixture together: OpenRing looks the module up by it, Research names
    // it as the task's owner, and the node is pointed at it.
    auto record = std::make_shared<P::laboratory_module>();
    record->module_id = "lab";
    record->module_type = "laboratory";
    record->level = 3;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  std::vector<std::string> Frames() const override {
    // Extends the base list instead of replacing it, since the focus overlay's own frames are
    // needed here as well.
    auto frames = FocusObjectNodeTest::Frames();
    frames.insert(frames.end(), {"UiRoot3dContentsRoot", "UiLobbyModuleCommandRoot", "UiLobbyModuleCommand", "UiMain"});
    return frames;
  }
  void TearDown() override {
    // The recorder captures `this`, so it must not stay in the shared seams after the fixture is
    // gone.
    Zov::Scene::Ui::FrameworkSeamsOf().RunShortcut = savedRun;
    Zov::UiFacadeSeamsOf().IsGameModeLobby = nullptr;
    FocusObjectNodeTest::TearDown();
  }
  // The laboratory's ring on screen with `buttons`.
  Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand> OpenRing(std::vector<BT> buttons) {
    auto object = Engine::SceneObject::Create("laboratory");
    // Kept so that the test can destroy this laboratory before the next case creates its own.
    ringObject = object;
    auto module = object->AddComponent<RingModule>();
    module->SetModuleData(Zov::Data::Manager::Module::Get("lab"));
    // Set before OpenCommand, which builds the ring from this list.
    module->buttons = std::move(buttons);
    module->OpenCommand();
    StepFrames(2);
    auto root = Zov::UI_::OpenRoot3dModuleCommandRoot(false);
    return root ? root->GetOpened<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand>()
                : Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand>();
  }
  // Puts a running research task owned by "lab" into the store. Nothing in the test takes it out
  // again, so the laboratory counts as researching until TearDown resets the store.
  void Research() {
    auto task = std::make_shared<P::tech_researchTaskNet>();
    task->task_id = "research-1";
    task->task_type = "tech_research";
    task->owner_module_id = "lab";
    Zov::Data::Manager::Task::Register(task);
    Zov::Data::Manager::UpdateSourceData({task});
  }
  // Taps through the touch input rather than calling the button. A failed ASSERT here leaves only
  // this helper; the caller carries on to its own checks.
  void TapButton(const Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand>& ring, BT type) {
    auto object = ring->FindButtonSceneObject(type);
    ASSERT_TRUE(object);
    auto button = object->GetComponentInChildren<Widgets::Button>(true);
    ASSERT_TRUE(button);
    // The ring hangs under the 3D root, so the button's world position is projected with that
    // root's camera to get the screen point to touch.
    const Engine::Vector3 p = Zov::UI_::Root3d()->UiCamera->WorldToScreenPoint(button->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    // One frame passes between press and release, so the input is processed with the finger down
    // before it is lifted.
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(3);
  }

  std::function<void(int32_t, int32_t)> savedRun;
  V shortcuts;
  Engine::Ref<Engine::SceneObject> ringObject;
};

// "Research" points at the laboratory's research button while it is idle, and
// at its speed-up while it researches; either way the button the node asked
// for runs the node's shortcut when tapped. A button the ring does not show
// is not found: the run fails at once.
TEST_F(RingFocusTest, TheResearchCommandFollowsTheLaboratorysState) {
  // `tapped` is used only when `found` is true; in the last row it has no effect.
  struct Case {
    const char* name;
    bool researching;
    std::vector<BT> ring;
    BT tapped;
    bool found;
  };
  // The idle case has to stay first, because the task added by Research() remains for the cases
  // after it.
  const Case cases[] = {
      {"idle: the research button", false, {BT::Info, BT::Research}, BT::Research, true},
      {"researching: the speed-up", true, {BT::Info, BT::ResearchAcc}, BT::ResearchAcc, true},
      {"researching, no speed-up on the ring", true, {BT::Info, BT::Research}, BT::Research, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.researching) Research();
    shortcuts.clear();
    auto ring = OpenRing(c.ring);
    ASSERT_TRUE(ring);
    V ends;
    auto node = Shortcut::Create<Node::FocusLobbyRingCommandButton>();
    // The command type is "Research" in all three cases; what changes is the laboratory's state
    // and the ring, so the choice between the two buttons is the node's.
    node->SetModuleID("lab").SetCommandType("Research").SetBaseShortCut(500).SetShortCutType(1);
    node->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    StepFrames(3);
    EXPECT_EQ(Zov::UI_::IsOpenedFocus(), c.found);
    if (c.found) {
      EXPECT_TRUE(ends.empty()) << "waits for the tap";
      TapButton(ring, c.tapped);
      EXPECT_EQ(shortcuts, V{"1:500"}) << "the asked button runs the node's shortcut";
      EXPECT_EQ(ends, V{"ok"});
    } else {
      EXPECT_EQ(ends, V{"fail"});
    }
    EXPECT_FALSE(Zov::UI_::IsOpenedFocus());
    // The tap may already have closed the ring, so it is closed here only if it is still open.
    if (ring->IsOpened()) ring->Close();
    Engine::ObjectOps::Destroy(ringObject);
    StepFrames(3);
  }
}

}  // namespace
}  // namespace FocusObjectNodeTest
