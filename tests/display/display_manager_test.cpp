// The display manager made from its built-in resource: one per process,
// kept across scene loads.
#include <gtest/gtest.h>

#include "display/display_manager.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Display::DisplayManager;

class DisplayManagerTest : public ZovTest::LoopFixture {};

TEST_F(DisplayManagerTest, OneCopyOfTheResourceLivesAcrossSceneLoads) {
  EXPECT_FALSE(Engine::TemplateResources::Load(DisplayManager::kResourcePath));
  DisplayManager::RegisterBuiltInTemplate();
  auto prototype = Engine::TemplateResources::Load(DisplayManager::kResourcePath);
  ASSERT_TRUE(prototype);
  // The prototype itself is no manager: it never wakes.
  EXPECT_FALSE(DisplayManager::IsValid());

  Engine::SceneManager::RegisterSceneContent("a", [](Engine::Scene) {});
  Engine::SceneManager::RegisterSceneContent("b", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("a");
  auto first = Engine::Instantiate(prototype);
  ASSERT_TRUE(DisplayManager::IsValid());
  // A second copy removes itself.
  Engine::Instantiate(prototype);
  StepFrame();
  EXPECT_EQ(Engine::FindObjectsOfType<DisplayManager>().size(), 1u);

  Engine::SceneManager::LoadScene("b");
  StepFrame();
  ASSERT_TRUE(DisplayManager::Instance());
  EXPECT_EQ(DisplayManager::Instance()->sceneObject(), first);
}

}  // namespace
