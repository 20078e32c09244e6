// A module's stand-in shape shows its state: its kind's colour while idle,
// a yellow edge and the upgrade mark while it upgrades, greyed while locked,
// and the idle look again once the state goes back.
#include <gtest/gtest.h>

#include <string>

#include "lobby/module/module_stand_in_look.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shape_renderer.h"
#include "platform/engine/transform.h"
#include "lobby_fixture.h"

namespace ZovLobbyTest {
namespace {

using Zov::Scene::Lobby::Module::ModuleStandInLook;
using Zov::Scene::Lobby::Module::ModuleState;

class ModuleStandInLookTest : public LobbyFixture {};

TEST_F(ModuleStandInLookTest, TheShapeFollowsTheModulesStateFromItsRecordAndTasks) {
  const Engine::Color kind{0.7f, 0.52f, 0.32f, 1};
  AddModule<P::storage_module>("storage-1", "storage", 2);
  BenchUpgrade("storage-1-task", "storage-1", kLobbyNow + 100);
  auto module = MakeModuleObject("storage");
  auto model = Engine::SceneObject::Create("model");
  model->transform()->SetParent(module->transform(), false);
  auto shape = model->AddComponent<Engine::ShapeRenderer>();
  shape->color = kind;
  shape->label = "ST";
  model->AddComponent<ModuleStandInLook>();
  Zov::Scene::Lobby::Module::Manager::AddModule("storage-1", module);
  module->RefreshModule();
  StepFrame();

  ASSERT_EQ(module->MainState(), ModuleState::Upgradeing);
  EXPECT_EQ(shape->label, "ST ^");
  EXPECT_EQ(shape->outline, (Engine::Color{1.0f, 0.85f, 0.2f, 1}));
  EXPECT_EQ(shape->color, kind);

  // Idle again: the kind's colour, its label, a darker edge of its own.
  module->SetState(ModuleState::Normal, false, true);
  EXPECT_EQ(shape->label, "ST");
  EXPECT_EQ(shape->color, kind);
  EXPECT_LT(shape->outline.r, kind.r);

  // On fire it turns red; locked it is greyed; the label keeps the kind's.
  module->SetState(ModuleState::Fire, false, true);
  EXPECT_GT(shape->color.r, 0.8f);
  EXPECT_LT(shape->color.g, 0.3f);
  module->SetState(ModuleState::NotOpen, false, true);
  EXPECT_EQ(shape->label, "ST");
  EXPECT_LT(shape->color.r - shape->color.b, kind.r - kind.b);
}

}  // namespace
}  // namespace ZovLobbyTest
