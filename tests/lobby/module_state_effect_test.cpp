// A module's state player: the animator state each module state plays, the
// chain of nested effects a state runs down, the finishing states held
// before the module is told to compute its state again, and an effect
// whose object was hidden playing its state anew when shown.
#include <gtest/gtest.h>

#include <string>

#include "lobby/module/module_state_effect.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Lobby::ModuleStateEffect;
using Zov::Scene::Lobby::Module::ModuleState;

class ModuleStateEffectTest : public ZovTest::LoopFixture {
 protected:
  // An object with an effect (and an animator unless told otherwise).
  static Engine::Ref<ModuleStateEffect> EffectObject(const std::string& name, bool withAnimator = true) {
    auto object = Engine::SceneObject::Create(name);
    if (withAnimator) object->AddComponent<Engine::Animator>();
    return object->AddComponent<ModuleStateEffect>();
  }
  static std::string Playing(const Engine::Ref<ModuleStateEffect>& effect) {
    auto animator = effect->GetComponent<Engine::Animator>();
    return animator ? animator->CurrentState() : std::string("(no animator)");
  }
};

// A second animated part carries an effect of its own below the first: a
// state goes down the chain when asked, and a part that holds a finishing
// state stops the chain there.
TEST_F(ModuleStateEffectTest, AStateRunsDownTheChainUnlessAskedNotToOrAPartHolds) {
  auto top = EffectObject("module");
  auto part = EffectObject("crane");
  part->transform()->SetParent(top->transform(), false);
  int refreshed = 0;
  top->Initalize([&refreshed] { ++refreshed; });
  ASSERT_EQ(top->ChildModuleStateEffect(), part);

  top->UpdateState(ModuleState::Work, true, 0, 0, false);
  EXPECT_EQ(Playing(top), "Work");
  EXPECT_EQ(Playing(part), "Work");
  top->UpdateState(ModuleState::Working, false, 0, 0, false);
  EXPECT_EQ(Playing(top), "Working");
  EXPECT_EQ(Playing(part), "Work") << "without the child";

  part->UpdateState(ModuleState::Docking, false, 0, 0, false);
  ASSERT_TRUE(part->IsFlagBanChangeState());
  top->UpdateState(ModuleState::Select, true, 0, 0, false);
  EXPECT_EQ(Playing(top), "AbleOpenZoomIn") << "a selection plays the zoomed opening look";
  EXPECT_EQ(top->GetNameHashByAction(), Engine::Animator::StringToHash("AbleOpenZoomIn"));
  EXPECT_EQ(Playing(part), "Docking") << "the holding part keeps its state";

  // The part's hold ends on its own clock and calls the module back.
  RunFor(1.8);
  EXPECT_FALSE(part->IsFlagBanChangeState());
  EXPECT_EQ(refreshed, 1);
}

// An object without an animator still holds its finishing states for 1.7
// seconds and tells its module when they end; a one-shot callback replaces
// the module's once.
TEST_F(ModuleStateEffectTest, AFinishingStateIsHeldThenTheModuleIsToldEvenWithoutAnAnimator) {
  auto effect = EffectObject("no_animator", false);
  std::string told;
  effect->Initalize([&told] { told += "module;"; });
  effect->UpdateState(ModuleState::WorkCompleted, true, 0, 0, false);
  ASSERT_TRUE(effect->IsFlagBanChangeState());
  effect->UpdateState(ModuleState::Normal, true, 0, 0, false);
  EXPECT_EQ(effect->CurrentState(), ModuleState::WorkCompleted) << "refused while held";
  RunFor(1.6);
  EXPECT_EQ(told, "");
  RunFor(0.2);
  EXPECT_EQ(told, "module;");

  effect->OnEndStateCallback = [&told] { told += "once;"; };
  effect->UpdateState(ModuleState::WreckRemove, true, 0, 0, false);
  RunFor(1.8);
  effect->UpdateState(ModuleState::Docking, true, 0, 0, false);
  RunFor(1.8);
  EXPECT_EQ(told, "module;once;module;");
}

// Hiding the module forgets which state it showed, so showing it takes the
// same state again (a finishing state holds again); while shown, a repeat
// is refused.
TEST_F(ModuleStateEffectTest, AHiddenModuleTakesItsStateAgainWhenShown) {
  auto effect = EffectObject("module");
  effect->Initalize(nullptr);
  effect->UpdateState(ModuleState::Docking, true, 0, 0, false);
  RunFor(1.8);
  ASSERT_FALSE(effect->IsFlagBanChangeState());
  effect->UpdateState(ModuleState::Docking, true, 0, 0, false);
  EXPECT_FALSE(effect->IsFlagBanChangeState()) << "the same state while shown is not taken again";
  effect->sceneObject()->SetActive(false);
  EXPECT_EQ(effect->CurrentState(), ModuleState::None);
  effect->sceneObject()->SetActive(true);
  effect->UpdateState(ModuleState::Docking, true, 0, 0, false);
  EXPECT_EQ(effect->CurrentState(), ModuleState::Docking);
  EXPECT_TRUE(effect->IsFlagBanChangeState());
  EXPECT_EQ(Playing(effect), "Docking");
}

}  // namespace
