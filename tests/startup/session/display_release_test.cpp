// The display services as the client starts them: effects played from the
// asset bundles through the installed seams, and released when the session
// goes back to the intro.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/pool/object_pool.h"
#include "display/display_manager.h"
#include "display/fx/particle_manager.h"
#include "display/memory/object_pool_manager.h"
#include "display/memory/template_resource_manager.h"
#include "net/net_seams.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "startup/session/session_services.h"
#include "startup/start/start_manager.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/sample_resources_fixture.h"

namespace {

using Zov::Scene::Display::DisplayManager;

// Starts the whole client on the sample resources, plays one effect through Play and one through
// PlayEffect, then goes back to the intro and checks what was released. The order matters: the
// installation provides the seams that both the effects and GoToIntro run through.
class DisplayReleaseTest : public ZovTest::SampleResourcesFixture {};

TEST_F(DisplayReleaseTest, TheStartedClientPlaysEffectsAndReleasesThemOnTheWayBackToTheIntro) {
  // Created before the installation, so errors logged during start-up count in the check below
  // too.
  ZovTest::LogCapture log;
  Zov::Startup::InstallClient(Zov::Startup::ClientSetup{});
  Zov::Scene::StartManager::InitializeBeforeScene();
  auto manager = DisplayManager::Instance();
  ASSERT_TRUE(manager);
  auto module = Engine::SceneObject::Create("module");
  // Play is handed the module, yet its particle ends up under this child, so the child counts
  // below are taken here.
  auto pivot = Engine::SceneObject::Create("fx_pivot");
  pivot->transform()->SetParent(module->transform(), false);

  const int32_t key = manager->Play("dm_lobby_module_build_complete", Engine::Vector3{}, module->transform(), true);
  EXPECT_GT(key, 0) << "the row's definition and template come from the bundles";
  EXPECT_EQ(pivot->transform()->childCount(), 1);
  // The 5.0f is the lifetime whose timer the end of the test waits out.
  auto pooled = manager->PlayEffect("fx_lobby_module_upgrade_e01", module->transform(), 5.0f);
  ASSERT_TRUE(pooled && pooled->Target()) << "a pooled instance of the asset manager";
  StepFrames(3);
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>());

  Zov::Net::Seams().GoToIntro();
  StepFrame();
  EXPECT_EQ(manager->StopKeyCount(), 0u);
  EXPECT_EQ(pivot->transform()->childCount(), 0) << "the display's particle is gone";
  // These two managers must be gone altogether, while the template manager may exist but has to be
  // empty.
  EXPECT_FALSE(Zov::Scene::Display::FX::ParticleManager::IsValid());
  EXPECT_FALSE(Zov::Utility::Memory::ObjectPoolManager::IsValid());
  EXPECT_EQ(Zov::Utility::Memory::TemplateResourceManager::Instance()->CachedCount(), 0u);
  // The lifetime timer of the pooled effect was cancelled with the release.
  RunFor(6.0);
  // Six seconds are past the lifetime of five, so a timer still running would have fired by now.
  EXPECT_TRUE(pooled->Target()) << "an effect already out stays where it is";
}

}  // namespace
