// The display services' return to the intro or patch scene: one action per
// signal, heard again after leaving a session started the data store over.
#include "display/scene_exit_subscription.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "platform/engine/scene_manager.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Display::SceneExitSubscription;

class SceneExitSubscriptionTest : public ZovTest::LoopFixture {
 protected:
  static void Intro() { Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToIntroScene>()}); }
  static void Patch() { Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToPatchScene>()}); }
};

TEST_F(SceneExitSubscriptionTest, EachSignalRunsTheActionOnceAlsoAfterTheStoreStartedOver) {
  Engine::SceneManager::RegisterSceneContent("intro", [](Engine::Scene) {});
  int exits = 0;
  SceneExitSubscription exit;
  exit.Subscribe([&exits] { ++exits; });
  Intro();
  Patch();
  EXPECT_EQ(exits, 2);
  // Leaving a session: the action runs, the store starts over, the intro loads.
  Intro();
  Zov::Data::Manager::Reset();
  Engine::SceneManager::LoadScene("intro");
  Engine::SceneManager::LoadScene("intro");
  Intro();
  EXPECT_EQ(exits, 4) << "heard after the reset, once for all the loads";
  exit.Unsubscribe();
  Engine::SceneManager::LoadScene("intro");
  Intro();
  EXPECT_EQ(exits, 4);
}

}  // namespace
