// The turret module over the home base: an ability running when the base
// opens shows its turret deployed at once, one that starts while the base is
// shown deploys for its clip's length, holds and retracts when its period
// ends; each running or cooling ability has its badge and countdown plate at
// its own pivot beside the module's; a locked turret shows none of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/game/game_enums.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/controller/turret_controller.h"
#include "lobby/module/module_state_effect.h"
#include "lobby/module/module_turret.h"
#include "lobby/module/ui_lobby_module_hud.h"
#include "lobby/module/ui_lobby_module_state_icon.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Module = Zov::Scene::Lobby::Module;
using Module::Controller::TurretController;
using Module::ModuleSubState;
using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleStateIcon;

constexpr int64_t kTurretNow = 1'700'000'000;
constexpr float kDeploySeconds = 2.0f;
constexpr float kRetractSeconds = 1.5f;

struct TurretAbility {
  const char* name;
  int64_t start, end, coolEnd;
};

class ModuleTurretTest : public CommonFixture {
 protected:
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    Module::RegisterModuleKinds();
    CommonFixture::SetUp();
    Clock(kTurretNow);
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
    Open({"UiRoot3dContentsRoot", "UiLobbyModule", "UiLobbyModuleHud", "UiLobbyModuleStateIcon"});
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = [this](const std::string& assetName) {
      return MakeTurretModule(assetName);
    };
  }
  void TearDown() override {
    Module::Manager::Release_();
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = nullptr;
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = nullptr;
    CommonFixture::TearDown();
  }
  static void Clock(int64_t seconds) { Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(seconds)); }
  // Moves the server clock and the frames on together, a tenth of a second a step.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
      now += 0.1;
      Clock(static_cast<int64_t>(now));
      StepFrame(0.1);
    }
  }

  // The scene's turret module: four plate and badge anchors, three turrets
  // each with its animator (deploy and retract clips) and state effect.
  Engine::Ref<Engine::SceneObject> MakeTurretModule(const std::string& name) {
    auto object = Engine::SceneObject::Create(name);
    object->AddComponent<Engine::Animator>();
    auto effect = object->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
    auto module = object->AddComponent<Module::ModuleTurret>();
    module->moduleType = Zov::Data::EModuleType::turret;
    module->module_state_effect = effect;
    for (int i = 0; i < 4; ++i) {
      for (auto* pivots : {&module->hud_pivots, &module->state_pivots}) {
        auto anchor = Engine::SceneObject::Create(name + "-pivot" + std::to_string(i));
        anchor->transform()->SetParent(object->transform(), false);
        pivots->push_back(anchor->transform());
      }
    }
    for (int i = 0; i < 3; ++i) {
      // Beside the module, not below it, so the module's own state stays on its object.
      auto turretObject = Engine::SceneObject::Create("turret" + std::to_string(i));
      turretObject->AddComponent<Engine::Animator>();
      auto deploy = turretObject->AddComponent<Engine::AnimatorState>();
      deploy->stateName = "Work";
      deploy->length = kDeploySeconds;
      auto hold = turretObject->AddComponent<Engine::AnimatorState>();
      hold->stateName = "Working";
      hold->loop = true;
      auto retract = turretObject->AddComponent<Engine::AnimatorState>();
      retract->stateName = "WorkCompleted";
      retract->length = kRetractSeconds;
      turretObject->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
      auto controller = turretObject->AddComponent<TurretController>();
      controller->TurretType = static_cast<Zov::Data::eTurret_Type>(i);
      auto gun = Engine::SceneObject::Create("gun");
      gun->transform()->SetParent(turretObject->transform(), false);
      controller->turret = gun;
      module->turret_list.push_back(controller);
    }
    turretModule = module;
    return object;
  }

  void PostTurret(int32_t level, const std::vector<TurretAbility>& abilities) {
    auto record = std::make_shared<P::turret_module>();
    record->module_id = "turret-1";
    record->module_type = "turret";
    record->level = level;
    for (const auto& a : abilities) {
      P::turretData entry;
      entry.turret_name = a.name;
      entry.start_time = a.start;
      entry.end_time = a.end;
      entry.cool_end_time = a.coolEnd;
      record->turret_abilities.push_back(entry);
    }
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  void Enter() {
    Module::Manager::OnEnter();
    StepFrames(2);
  }
  Engine::Ref<UiLobbyModuleStateIcon> Badge(int32_t pivot) const {
    return turretModule->GetStateIcon(pivot).As<UiLobbyModuleStateIcon>();
  }
  // The plate's countdown row of the key, with its icon; "" without one.
  std::string PlateRow(int32_t index, Zov::TaskTimerKey key) {
    auto hud = turretModule->GetHud(index);
    if (!hud) return "(no plate)";
    auto row = hud->TimerRow(key);
    return row && row->TaskIcon ? row->TaskIcon->spriteName : std::string();
  }
  // Every countdown row on the open plates.
  static size_t TimerRowsShown() {
    size_t rows = 0;
    for (const auto& hud : Engine::FindObjectsOfType<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud>()) {
      if (hud->IsOpened()) rows += hud->TimerRowCount();
    }
    return rows;
  }
  Engine::Ref<TurretController> Turret(int i) const { return turretModule->turret_list[static_cast<size_t>(i)]; }

  double now = kTurretNow;
  Engine::Ref<Module::ModuleTurret> turretModule;
};

TEST_F(ModuleTurretTest, RunningAndCoolingAbilitiesShowTheirTurretsBadgesAndPlatesAtTheirOwnPivots) {
  PostTurret(3, {{"TURRET_ABILITY_1", kTurretNow - 50, kTurretNow + 100, kTurretNow + 400},
                 {"TURRET_ABILITY_2", kTurretNow - 500, kTurretNow - 100, kTurretNow + 60},
                 {"TURRET_ABILITY_3", 0, 0, 0}});
  Enter();
  ASSERT_TRUE(turretModule);
  EXPECT_EQ(turretModule->MainState(), Module::ModuleState::Work);
  EXPECT_TRUE(turretModule->IsEnableUpdateModuleState);
  // Already active on entry: deployed without the deploy animation.
  EXPECT_EQ(Turret(0)->CurState(), ModuleSubState::Working);
  EXPECT_EQ(Turret(1)->CurState(), ModuleSubState::Normal);
  EXPECT_EQ(Turret(2)->CurState(), ModuleSubState::Normal);

  auto attack = Badge(1);
  ASSERT_TRUE(attack) << "turret 0 at pivot 1, pivot 0 stays the module's own";
  EXPECT_EQ(attack->Key(), "turret_buff_attack");
  EXPECT_FALSE(Badge(2)) << "a cooling turret has its plate, not its badge";
  EXPECT_FALSE(Badge(3));
  EXPECT_EQ(PlateRow(1, Zov::TaskTimerKey::Turret_1), "icon_hud_enterBase");
  EXPECT_EQ(PlateRow(2, Zov::TaskTimerKey::Turret_2), "icon_hud_turretrest");
  EXPECT_TRUE(Turret(0)->IsWatchingTimer());
  EXPECT_TRUE(Turret(1)->IsWatchingTimer());
  EXPECT_FALSE(Turret(2)->IsWatchingTimer());
  EXPECT_EQ(TimerRowsShown(), 2u) << "an idle ability has no countdown";
}

// An ability's plate belongs to no module record: a task notice meant for
// another module, or for none, puts no row on it (a row there would show a
// stranger's countdown, or none, over the turret).
TEST_F(ModuleTurretTest, AnAbilitysPlateTakesNoRowOfATaskOfAnotherModuleOrOfNone) {
  PostTurret(3, {{"TURRET_ABILITY_1", kTurretNow - 50, kTurretNow + 100, kTurretNow + 400},
                 {"TURRET_ABILITY_2", kTurretNow - 500, kTurretNow - 100, kTurretNow + 60}});
  // Both work bench slots idle: bound to no module.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::workbenchnet>()});
  Enter();
  struct Case {
    const char* what;
    const char* type;
    const char* owner;
  };
  const Case cases[] = {
      {"an upgrade of another module", "upgrade", "other-1"},
      {"a research of no module", "tech_research", ""},
      {"a repair of no module", "repair_ship", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto task = std::make_shared<P::TaskBase>();
    task->task_id = std::string("t-") + c.type;
    task->task_type = c.type;
    task->owner_module_id = c.owner;
    task->time_start = kTurretNow - 10;
    task->time_end = kTurretNow + 300;
    auto notice = std::make_shared<P::OnTaskCreateNotify>();
    notice->taskData = task;
    Zov::Data::Manager::UpdateSourceData({notice});
    StepFrame();
    for (int32_t index : {1, 2}) {
      auto hud = turretModule->GetHud(index);
      ASSERT_TRUE(hud);
      EXPECT_EQ(hud->TaskRowCount(), 0u) << "plate " << index;
    }
  }
  EXPECT_EQ(PlateRow(1, Zov::TaskTimerKey::Turret_1), "icon_hud_enterBase");
  EXPECT_EQ(PlateRow(2, Zov::TaskTimerKey::Turret_2), "icon_hud_turretrest");
}

TEST_F(ModuleTurretTest, AnAbilityStartedWhileShownDeploysForItsClipHoldsAndRetractsAtItsEnd) {
  PostTurret(3, {{"TURRET_ABILITY_1", 0, 0, 0}, {"TURRET_ABILITY_2", 0, 0, 0}, {"TURRET_ABILITY_3", 0, 0, 0}});
  Enter();
  EXPECT_EQ(turretModule->MainState(), Module::ModuleState::Normal);
  EXPECT_FALSE(Badge(3));

  // The server answers the activation of the third ability: ten seconds.
  TakeCalls();
  turretModule->Use(Zov::Data::eTurret_Type::TURRET_ABILITY_3);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/station/turret/use"}));
  EXPECT_NE(bodies.back().find("\"turret_type\":\"TURRET_ABILITY_3\""), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find("\"module_id\":\"turret-1\""), std::string::npos) << bodies.back();
  // The turrets count the smoothed frame time: a second of frames of the
  // length this test steps by first, so that it follows them.
  Run(1.0);
  const auto start = static_cast<int64_t>(now);
  PostTurret(3, {{"TURRET_ABILITY_1", 0, 0, 0},
                 {"TURRET_ABILITY_2", 0, 0, 0},
                 {"TURRET_ABILITY_3", start, start + 10, start + 40}});
  StepFrames(2);
  EXPECT_EQ(turretModule->MainState(), Module::ModuleState::Work);
  EXPECT_EQ(Turret(2)->CurState(), ModuleSubState::Work) << "deploying";
  ASSERT_TRUE(Badge(3));
  EXPECT_EQ(Badge(3)->Key(), "turret_buff_hindrance");
  EXPECT_EQ(TimerRowsShown(), 1u);
  EXPECT_EQ(PlateRow(3, Zov::TaskTimerKey::Turret_3), "icon_hud_enterBase");

  Run(kDeploySeconds - 0.5);
  EXPECT_EQ(Turret(2)->CurState(), ModuleSubState::Work) << "the deploy clip runs its whole length";
  Run(0.7);
  EXPECT_EQ(Turret(2)->CurState(), ModuleSubState::Working);
  Run(6.0);
  EXPECT_EQ(Turret(2)->CurState(), ModuleSubState::Working) << "active down to the last second";
  EXPECT_TRUE(Turret(2)->IsOpenState());

  Run(2.0);  // past the end of the period
  EXPECT_FALSE(Turret(2)->IsOpenState());
  EXPECT_TRUE(Turret(2)->IsCoolState());
  EXPECT_EQ(Turret(2)->CurState(), ModuleSubState::WorkCompleted) << "retracting";
  EXPECT_FALSE(Badge(3)) << "the end of the countdown took the badge away";
  Run(kRetractSeconds + 0.2);
  EXPECT_EQ(Turret(2)->CurState(), ModuleSubState::Normal);
  EXPECT_TRUE(Turret(2)->turret->activeSelf()) << "a built turret stays in sight when retracted";
}

TEST_F(ModuleTurretTest, ALockedTurretShowsNoTurretBadgesOrPlates) {
  PostTurret(0, {{"TURRET_ABILITY_1", kTurretNow - 50, kTurretNow + 100, kTurretNow + 400}});
  Enter();
  ASSERT_TRUE(turretModule);
  EXPECT_FALSE(Badge(1));
  EXPECT_FALSE(turretModule->GetStateIcon(2));
  EXPECT_EQ(TimerRowsShown(), 0u);
}

}  // namespace
}  // namespace CommonWidgetsTest
