// A button's chain of shortcuts: the keys that name a shortcut run in key
// order, each after the one before it succeeded.
#include "navigation/shortcut/ui_shortcut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/local/local_seams.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/fake_completed_call.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/shortcut_node.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Shortcut::Shortcut;
namespace Table = Zov::Table;

// Clicks a button that carries a list of shortcut keys and records the name of each node as it
// starts, so that a test can compare the order of the chain with a plain list of strings.
class UiShortcutTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Data::Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    ui = ZovTest::RecordingUi::Install();
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [] { return true; };
    // 1: close all UI, 2: hide the main HUD (after closing all UI), 3: wait
    // for the web call "Z", 9: no node.
    ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(
        R"([{"KEY":1,"DEFINE_KEY":30028},{"KEY":2,"DEFINE_KEY":30086},{"KEY":3,"DEFINE_KEY":100001,"PARAMETER1":"Z"},
            {"KEY":9,"DEFINE_KEY":99999}])",
        false));
    // The hook is process-wide and captures this, so TearDown clears it before the fixture goes
    // away. A node that does not derive from BaseShortcutNode is put down as "?", which matches no
    // expected name.
    Shortcut::OnProcessStart() = [this](Zov::Shortcut::IShortcutNodeHandle& node) {
      auto* base = dynamic_cast<Zov::Shortcut::BaseShortcutNode*>(&node);
      started.push_back(base ? base->FullName() : "?");
    };
  }
  void TearDown() override {
    Shortcut::OnProcessStart() = nullptr;
    // The table is static; rows left here would still be loaded for the next test in the process.
    Table::Manager::shortcut_base.dicData.Clear();
    Zov::UI::SetSeam(nullptr);
    LoopFixture::TearDown();
  }
  // A button object carrying the chain, clicked as the toolkit clicks it.
  void Click(const std::vector<int32_t>& keys) {
    auto button = Engine::SceneObject::Create("Button");
    button->AddComponent<Zov::Scene::Ui::UiShortcut>()->shortcutBaseKeys = keys;
    Engine::Messages::Send(button, "OnClick");
    // The frames let a chain pass from one node to the next before the caller looks at started.
    StepFrames(2);
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::vector<std::string> started;
};

TEST_F(UiShortcutTest, TheKeysThatNameAShortcutRunInOrderEachAfterTheOneBefore) {
  // Key 9 has a row but no node, and key 5 has no row at all. Both are passed over without
  // breaking the chain, so {2, 9, 1} starts HideUiMain and then CloseAllUI.
  const struct {
    const char* name;
    std::vector<int32_t> keys;
    std::vector<std::string> started;
  } cases[] = {
      {"no keys", {}, {}},
      {"no key names a shortcut", {9, 5}, {}},
      {"only the third exists", {9, 5, 1}, {"Zov.Shortcut.Node.CloseAllUI"}},
      {"a chain of two", {2, 9, 1}, {"Zov.Shortcut.Node.HideUiMain", "Zov.Shortcut.Node.CloseAllUI"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    started.clear();
    Click(c.keys);
    EXPECT_EQ(started, c.started);
  }
}

TEST_F(UiShortcutTest, AShortcutThatFailsStopsTheChain) {
  // Both outcomes start from the same click on a new button; only the result given to the web call
  // differs.
  for (bool success : {false, true}) {
    SCOPED_TRACE(success ? "success" : "fail");
    started.clear();
    Click({3, 1});
    // Key 3 is still waiting for "Z", so key 1 must not have started yet although frames have
    // passed.
    EXPECT_EQ(started, (std::vector<std::string>{"Zov.Shortcut.Node.WaitForProtocolComplete"}));
    ZovTest::FakeCompletedCall::Complete("Z", success);
    StepFrames(2);
    if (success) {
      // The waiting node plus the one after it. The count also shows that the first node was not
      // started a second time.
      EXPECT_EQ(started.size(), 2u);
      EXPECT_EQ(started.back(), "Zov.Shortcut.Node.CloseAllUI");
    } else {
      EXPECT_EQ(started.size(), 1u) << "the next one never runs";
    }
  }
}

}  // namespace
