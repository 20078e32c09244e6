#pragma once
// What a module object plays for its state: the animator state of that name
// on the effect's own object, passed down a chain of nested effects (a second
// animated part of the module carries an effect of its own). The finishing
// states (docking, upgrade, demolition and work completed, wreck removed) are
// held for 1.7 seconds: the effect refuses other states meanwhile and then
// tells its module to compute its state again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/module/module_state.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine
namespace Zov::Scene::Display {
class DisplayEvent;
}

namespace Zov::Scene::Lobby {

// The engine animator's player for one object: plays states by hash, keeps the
// last one so that a repeat without force plays nothing.
class AnimatorPlayer {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.AnimatorPlayer";
  // The parent or its descendant of that name, and its animator; false when
  // either is missing (the player then plays nothing).
  bool Initialize(const Engine::Ref<Engine::SceneObject>& parent, const std::string& animatorObjectName);
  void Play(const std::string& stateName, int32_t layer, float timeStep, float transition, bool isForce);
  void ReStart();
  void Pause();
  void Stop();
  void Clear() { preStateNameHash = 0; }
  int32_t GetCurrentAnimationNameHash(int32_t layer) const;
  // Normalised time of the layer's state; the length in seconds of its clip;
  // whether the controller has a state of that name.
  float GetCurrentAnimationTime(int32_t layer) const;
  float GetAnimationLength(int32_t layer) const;
  bool IsAnimationExist(const std::string& stateName, int32_t layer) const;
  const Engine::Ref<Engine::Animator>& animator() const { return _Animator; }

 private:
  Engine::Ref<Engine::Animator> _Animator;
  Engine::Ref<Engine::SceneObject> _SceneObject;
  std::string preStateName;
  float oldnormalizedTime = 0.0f;
  int32_t oldlayer = 0;
  int32_t preStateNameHash = 0;
};

class ModuleStateEffect : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.ModuleStateEffect";
  // How long a finishing state is held.
  static constexpr float _stateChangeDelay = 1.7f;

  ModuleStateEffect() = default;
  // A clone has played nothing and found no child yet.
  ModuleStateEffect(const ModuleStateEffect& other) : Engine::Component(other) {}
  ~ModuleStateEffect() override;

  // The animator state each module state plays ("Upgrading", "UpgradComplete"...).
  static const std::string& AnimatorStateName(Module::ModuleState state);
  static bool IsHoldingState(Module::ModuleState state);

  using XCallback = std::function<void()>;
  // For this effect and the chain below it: the end-of-hold callback, then
  // the animator player.
  void Initalize(XCallback defaultOnEndStateCallback);
  void InitAnimatorPlayer();
  // Plays the state here and, with isIncludeChild, down the chain; a holding
  // effect stops the chain, a repeat without force plays nothing.
  void UpdateState(Module::ModuleState state, bool isIncludeChild, float timeStep, float transition, bool isForce);
  // Current state None, last played forgotten (for the chain); a running
  // hold keeps running.
  void Clear();
  // The selection look of every display event of this effect's object and
  // its descendants (this effect only, not the chain).
  void OnSelect(bool bSelect);
  void ReStart();
  void Pause();
  void Stop();

  bool IsFlagBanChangeState() const { return bFlagBanChangeState; }
  // The length in seconds of the clip the layer plays (what a turret waits).
  float GetCurrentAnimationTime(int32_t layer);
  // The hash of the state the layer plays; the hash of the current module
  // state's animator state (0 for a state without one).
  int32_t GetCurrentAnimationNameHash(int32_t layer);
  int32_t GetNameHashByAction() const;
  Module::ModuleState CurrentState() const { return _currentState; }
  float StateRemainTime() const { return _stateRemainTime; }
  // A one-shot callback for the end of the next hold, in place of the default.
  XCallback OnEndStateCallback;
  const Engine::Ref<ModuleStateEffect>& ChildModuleStateEffect() const { return _child; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  AnimatorPlayer* Player();

  // The animator state hash of each module state, shared by every effect and
  // built by the first one set up.
  static std::map<Module::ModuleState, int32_t> _moduleStateHash;

  std::unique_ptr<AnimatorPlayer> _animatorPlayer;
  Module::ModuleState _currentState = Module::ModuleState::None;
  Module::ModuleState _oldState = Module::ModuleState::None;
  float _stateRemainTime = 0.0f;
  bool _didFindChildModuleStateEffect = false;
  bool bFlagBanChangeState = false;
  XCallback _defaultOnEndStateCallback;
  Engine::Ref<ModuleStateEffect> _child;
  // Looked up once, at set-up: none until then.
  std::optional<std::vector<Engine::Ref<Zov::Scene::Display::DisplayEvent>>> _childDisplayEvents;
};

}  // namespace Zov::Scene::Lobby
