// The turret module of the sample templates on the fake clock: an ability
// already running when the base opens shows its turret deployed at once, one
// that starts while the base is shown deploys and then holds, and the end of
// the active period retracts it; the module works while any ability runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/ui/template_file.h"
#include "data/records/module_records.h"
#include "lobby/lobby_fixture.h"
#include "lobby/module/controller/turret_controller.h"
#include "lobby/module/module_fix.h"
#include "lobby/module/module_turret.h"
#include "platform/engine/animator.h"
#include "platform/engine/application.h"
#include "platform/engine/template.h"

namespace ZovLobbyTest {
namespace {

using Zov::Scene::Lobby::Module::ModuleState;
using Zov::Scene::Lobby::Module::ModuleSubState;
using Zov::Scene::Lobby::Module::ModuleTurret;

class TurretModuleTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  }
  void TearDown() override {
    Engine::Application::SetResourcesPath("");
    LobbyFixture::TearDown();
  }
  static P::turretData Ability(const char* name, int64_t start, int64_t end, int64_t coolEnd) {
    P::turretData ability;
    ability.turret_name = name;
    ability.start_time = start;
    ability.end_time = end;
    ability.cool_end_time = coolEnd;
    return ability;
  }
  void PostTurret(std::vector<P::turretData> abilities) {
    auto record = std::make_shared<P::turret_module>();
    record->module_id = "t1";
    record->module_type = "turret";
    record->level = 1;
    record->turret_abilities = std::move(abilities);
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
  }
  Engine::Ref<ModuleTurret> OpenSampleTurret() {
    Zov::Scene::Lobby::Module::RegisterModuleKinds();
    auto file = Vantel::Framework::TemplateFile::LoadTemplate("lobbymodule/turret");
    if (!file) return {};
    auto turret = file->Instantiate()->GetComponent<ModuleTurret>();
    if (!turret) return {};
    Zov::Scene::Lobby::Module::Manager::AddModule("t1", turret);
    turret->RefreshModule();
    return turret;
  }
  static ModuleSubState TurretState(const Engine::Ref<ModuleTurret>& module, size_t i) {
    return module->turret_list.at(i)->CurState();
  }
};

TEST_F(TurretModuleTest, ARunningAbilityShowsItsTurretDeployedAndANewOneDeploysThenHoldsUntilItsPeriodEnds) {
  PostTurret({Ability("TURRET_ABILITY_1", kLobbyNow - 60, kLobbyNow + 30, kLobbyNow + 90),
              Ability("TURRET_ABILITY_2", kLobbyNow - 600, kLobbyNow - 10, kLobbyNow + 50)});
  auto turret = OpenSampleTurret();
  ASSERT_TRUE(turret) << "the sample turret template loads";
  ASSERT_EQ(turret->turret_list.size(), 3u) << "one turret per ability";
  EXPECT_EQ(turret->MainState(), ModuleState::Work) << "an ability runs";
  EXPECT_EQ(TurretState(turret, 0), ModuleSubState::Working) << "running at start: deployed at once";
  EXPECT_EQ(TurretState(turret, 1), ModuleSubState::Normal) << "cooling: not deployed";
  EXPECT_EQ(TurretState(turret, 2), ModuleSubState::Normal) << "no record: waiting";

  // The third ability starts while the base is shown; its turret's deploy
  // animation runs one second.
  auto animator = turret->turret_list.at(2)->GetComponentInChildren<Engine::Animator>(true);
  ASSERT_TRUE(animator);
  auto deploy = animator->sceneObject()->AddComponent<Engine::AnimatorState>();
  deploy->stateName = "Work";
  deploy->length = 1.0f;
  PostTurret({Ability("TURRET_ABILITY_1", kLobbyNow - 60, kLobbyNow + 30, kLobbyNow + 90),
              Ability("TURRET_ABILITY_2", kLobbyNow - 600, kLobbyNow - 10, kLobbyNow + 50),
              Ability("TURRET_ABILITY_3", kLobbyNow, kLobbyNow + 60, kLobbyNow + 120)});
  RunFor(0.9);
  EXPECT_EQ(TurretState(turret, 2), ModuleSubState::Work) << "deploying for the animation's whole length";
  RunFor(0.2);
  EXPECT_EQ(TurretState(turret, 2), ModuleSubState::Working) << "the deploy is over: it holds";

  // The first ability's period ends: its turret retracts, the others hold.
  StepFrames(35 * 5, 0.2);
  EXPECT_EQ(TurretState(turret, 0), ModuleSubState::Normal) << "retracted";
  EXPECT_EQ(TurretState(turret, 2), ModuleSubState::Working);
  EXPECT_EQ(turret->MainState(), ModuleState::Work);
}

}  // namespace
}  // namespace ZovLobbyTest
