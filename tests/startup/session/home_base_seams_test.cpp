// The home base as the UI reaches it through start-up's wiring: where a
// module's scene object anchors its HUDs, which is where trails start.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_mines.h"
#include "startup/preload/loaded_object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "startup/session/session_services.h"
#include "support/loop_fixture.h"
#include "ui/framework/ui_framework_seams.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using Engine::Vector3;

class HomeBaseSeamsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Startup::InstallClientServices();
  }
};

TEST_F(HomeBaseSeamsTest, AModulesHudAnchorIsItsFirstLivePivotElseTheModuleObject) {
  // The scene module is handed its data out of the store, so the record has to be registered and
  // updated there before SetModuleData asks for "r1". The HUD lookup is given the same id.
  auto record = std::make_shared<P::radar_module>();
  record->module_id = "r1";
  record->module_type = "radar";
  record->level = 2;
  Zov::Data::Manager::Module::Resister(record);
  Zov::Data::Manager::UpdateSourceData({record});
  auto object = Engine::SceneObject::Create("radar");
  object->transform()->position(Vector3{10, 0, 0});
  auto module = object->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
  module->SetModuleData(Zov::Data::Manager::Module::Get("r1"));
  auto pivot = Engine::SceneObject::Create("hud_pivot");
  pivot->transform()->SetParent(object->transform());
  // The y of 4 is what tells the two anchors apart: an answer of (10, 4, 0) comes from the pivot,
  // (10, 0, 0) from the module object.
  pivot->transform()->position(Vector3{10, 4, 0});
  module->hud_pivots.push_back(pivot->transform());

  using Zov::Scene::Ui::ModuleHudPivotPosition;
  const auto atPivot = ModuleHudPivotPosition("r1");
  ASSERT_TRUE(atPivot);
  EXPECT_TRUE(*atPivot == (Vector3{10, 4, 0}));
  EXPECT_FALSE(ModuleHudPivotPosition("r2")) << "no scene object for that module";

  Engine::Destroy(pivot);
  // The frame step lets the destruction run its course before the second lookup. Nothing takes the
  // entry out of hud_pivots, so the lookup itself has to notice that the pivot is dead.
  StepFrame();
  const auto atModule = ModuleHudPivotPosition("r1");
  ASSERT_TRUE(atModule);
  EXPECT_TRUE(*atModule == (Vector3{10, 0, 0})) << "a destroyed pivot falls back to the module itself";
}

// A platform of the home-base scene is registered under its number and a
// mine under nothing, so loading "mineplatform_2" finds the scene's own
// platform rather than a second copy from the bundle.
TEST_F(HomeBaseSeamsTest, AMinePlatformIsRegisteredUnderItsNumberAndAMineUnderNothing) {
  using Zov::Scene::PreLoad::LoadedObject;
  auto platformObject = Engine::SceneObject::Create("platform");
  // Both objects stay inactive until their fields are filled in, so that activation meets the
  // final type and number. A platform registered before its number was set would show up as the
  // "mineplatform_-1" checked for below.
  platformObject->SetActive(false);
  auto platform = platformObject->AddComponent<Zov::Scene::Lobby::Module::ModuleMinePlatform>();
  platform->moduleType = Zov::Data::EModuleType::mineplatform;
  platform->platformNumber = 2;
  auto mineObject = Engine::SceneObject::Create("mine");
  mineObject->SetActive(false);
  auto mine = mineObject->AddComponent<Zov::Scene::Lobby::Module::ModuleMineSlot>();
  mine->moduleType = Zov::Data::EModuleType::mine;
  platformObject->SetActive(true);
  mineObject->SetActive(true);
  StepFrame();
  EXPECT_TRUE(LoadedObject::Module::Contains(2));
  EXPECT_FALSE(LoadedObject::Contains("mineplatform_-1"));
  EXPECT_FALSE(LoadedObject::Module::Contains(Zov::Data::EResourceType::none)) << "no mine_none";
  EXPECT_EQ(LoadedObject::Module::GetModule(2), platformObject);
}

}  // namespace
