// What the start-up wiring gives the model view and the world HUDs: the home
// base's ship behaviour on a stage's ship model, and no game mode view while
// no game mode runs.
#include "startup/session/world_services.h"

#include <gtest/gtest.h>

#include "lobby/module/controller/se_lobby_module_shipyard_ship.h"
#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"
#include "ui/widgets/world/world_seams.h"

namespace {

using Zov::Scene::Lobby::Module::ModuleSubState;
using Zov::Scene::Lobby::Module::Controller::SELobbyModuleShipyard_Ship;
using Zov::Scene::Ui::Content::WorldSeamsOf;

class WorldServicesTest : public ZovTest::LoopFixture {};

TEST_F(WorldServicesTest, AStageShipCarriesTheHomeBaseShipBehaviourQuietAndNormal) {
  Zov::Startup::InstallWorldServices();
  auto model = Engine::SceneObject::Create("ship_a(Clone)");
  WorldSeamsOf().AddLobbyShipBehaviour(model, 301);
  auto ship = model->GetComponent<SELobbyModuleShipyard_Ship>();
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->ship_key, 301);
  EXPECT_FALSE(ship->IsShadowEnabled());
  EXPECT_EQ(ship->State(), ModuleSubState::Normal);

  EXPECT_FALSE(WorldSeamsOf().CurrentGameMode()) << "no game mode runs";
}

}  // namespace
