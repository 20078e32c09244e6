#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/playable_director.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/kit/timeline.h"

namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using Zov::Shortcut::Node::PlayTimeline;

class PlayTimelineTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    holder = Engine::SceneObject::Create("[Bundle]");
    holder->SetActive(false);
    auto asset = Engine::SceneObject::Create("intro_asset");
    asset->transform()->SetParent(holder->transform(), false);
    asset->AddComponent<Engine::PlayableDirector>()->duration = 2.0;
    // The lambda holds its own reference to the asset. Any other kind or path gets an empty
    // reference, which is how the missing timeline is produced.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([asset](int kind, const std::string& path) {
      return kind == DevKit_::_Timeline::Timeline::kBundleKind && path == "intro" ? asset
                                                                                  : Engine::Ref<Engine::SceneObject>();
    });
  }
  void TearDown() override {
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Shortcut::RunningShortcuts().clear();
    LoopFixture::TearDown();
  }
  std::shared_ptr<PlayTimeline> Run(const std::string& name, std::vector<std::string>& ends, const std::string& tag) {
    auto node = Shortcut::Create<PlayTimeline>();
    // The end handler goes on before Execute because a missing timeline ends inside that call. It
    // keeps a reference to ends, so the caller's vector must outlive the run.
    node->SetTimelineName(name)
        .AddOnEndProcess([&ends, tag](ResultEndProcess r) {
          ends.push_back(tag + (r == ResultEndProcess::Success ? ":Success" : ":Fail"));
        })
        .Execute();
    return node;
  }
  Engine::Ref<Engine::SceneObject> holder;
};

TEST_F(PlayTimelineTest, EndsWhenTheTimelineStopsAndAtOnceWhenItIsMissing) {
  std::vector<std::string> ends;
  auto node = Run("intro", ends, "intro");
  auto director = DevKit_::_Timeline::Timeline::instance()->playableDirector();
  ASSERT_TRUE(director);
  EXPECT_EQ(director->sceneObject()->name(), "intro");
  EXPECT_EQ(Shortcut::RunningShortcuts(), (std::vector<std::string>{"Zov.Shortcut.Node.PlayTimeline"}));
  // 1.9 of the 2.0 seconds leave the node waiting; the next 0.2 bring the total to 2.1, past the
  // end.
  RunFor(1.9);
  EXPECT_TRUE(ends.empty()) << "the node waits for the timeline";
  RunFor(0.2);
  EXPECT_EQ(ends, (std::vector<std::string>{"intro:Success"}));
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());

  ZovTest::LogCapture log;
  Run("nowhere", ends, "missing");
  // No loop time has passed since Run, so the end came within Execute, and it counts as Success.
  EXPECT_EQ(ends, (std::vector<std::string>{"intro:Success", "missing:Success"}));
  EXPECT_TRUE(log.Has("Timeline: no timeline 'nowhere'"));
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
}

TEST_F(PlayTimelineTest, AClearedRunIsNotEndedByItsTimelineStoppingLater) {
  std::vector<std::string> ends;
  auto node = Run("intro", ends, "old");
  // Clear takes the name off the running list without reporting an end: the last check still finds
  // nothing from the "old" handler.
  node->Clear();
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
  // What the node's next run registers must not hear the old timeline stop.
  node->AddOnEndProcess([&ends](ResultEndProcess) { ends.push_back("next"); });
  DevKit_::_Timeline::Timeline::instance()->Stop(nullptr);
  EXPECT_TRUE(ends.empty());
}

}  // namespace
