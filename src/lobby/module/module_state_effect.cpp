/*
 * Turns module states into animator states and holds finishing states for a set delay.
 * AnimatorPlayer wraps one animator and remembers what it last played, so it can skip repeats,
 * pause and resume. ModuleStateEffect sets up its player, display events and one child effect on
 * first use, and UpdateState walks that chain of children. A holding state raises
 * bFlagBanChangeState, which rejects further changes until Update has counted the delay down and
 * run the end callback.
 */
#include "lobby/module/module_state_effect.h"

#include <array>
#include <cmath>

#include "core/util/scene/find.h"
#include "display/fx/display_event.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/smooth_delta_time.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Lobby {

using Module::ModuleState;

namespace {
const bool kStateEffectRegistered = [] {
  Engine::TemplateTypes::Register<ModuleStateEffect>(ModuleStateEffect::FullName);
  return true;
}();

// Indexed by the module state's number; MAX and beyond play nothing.
const std::array<std::string, 22>& StateEffectNames() {
  // The order must follow the numbers of ModuleState, and the strings are passed to the animator
  // as they stand, so their spelling may differ from the enumerator's: 11, Upgradeing, plays
  // "Upgrading". None shares "Normal" with state 1, and Select (19) shares "AbleOpenZoomIn" with
  // state 10.
  static const std::array<std::string, 22> names = {
      "Normal",       "Normal",         "NormalZoomIn",    "NormalZoomOut", "Fire",          "NotOpen",
      "NotOpenZoomIn", "NotOpenCompleted", "Docking",       "AbleOpen",      "AbleOpenZoomIn", "Upgrading",
      "UpgradComplete", "Destroying",   "DestroyComplete", "Work",          "Working",       "WorkCompleted",
      "WorkCancel",   "AbleOpenZoomIn", "Wreck",           "WreckRemove"};
  return names;
}
}  // namespace

bool AnimatorPlayer::Initialize(const Engine::Ref<Engine::SceneObject>& parent, const std::string& animatorObjectName) {
  if (!parent) return false;
  auto found = Zov::Utility::Find::FindChildRecursively(parent->transform(), animatorObjectName);
  if (!found) return false;
  _SceneObject = found->sceneObject();
  _Animator = _SceneObject ? _SceneObject->GetComponent<Engine::Animator>() : Engine::Ref<Engine::Animator>();
  // Without an animator the player stays inert: its other methods test _Animator and do nothing or
  // return zero or false.
  if (!_Animator) return false;
  preStateNameHash = 0;
  preStateName.clear();
  return true;
}

void AnimatorPlayer::Play(const std::string& stateName, int32_t layer, float, float transition, bool isForce) {
  if (!_Animator) return;
  // Comes before the repeat check, so an animator disabled by Pause or Stop runs again even when
  // the same state is requested.
  if (!_Animator->enabled()) _Animator->enabled(true);
  const int32_t hash = Engine::Animator::StringToHash(stateName);
  if (hash == preStateNameHash && !isForce) return;
  _Animator->speed = 1.0f;
  if (transition > 0.0f) {
    const float length = _Animator->GetCurrentAnimationLength(layer);
    // The transition is given in seconds and CrossFade gets it as a share of the current clip: 0.5
    // over a clip of 2 gives 0.25. A clip shorter than the transition gives 0, which also avoids
    // dividing by a zero length.
    const float normalized = std::abs(length) < transition ? 0.0f : transition / length;
    _Animator->CrossFade(stateName, normalized, layer, 0.0f);
  } else {
    _Animator->Play(stateName, layer, 0.0f);
  }
  // Layer and name are kept for ReStart, the hash for the repeat check above.
  oldlayer = layer;
  preStateNameHash = hash;
  preStateName = stateName;
  // The new pose shows in this frame, not the next.
  _Animator->Update(0.0f);
}

void AnimatorPlayer::ReStart() {
  if (!_Animator) return;
  _Animator->enabled(true);
  // Resumes from the time Pause stored; after Stop that time is 0, so the state begins again. With
  // nothing played yet the animator is merely enabled.
  if (!preStateName.empty()) _Animator->Play(preStateName, oldlayer, oldnormalizedTime);
}

void AnimatorPlayer::Pause() {
  if (!_Animator) return;
  _Animator->enabled(false);
  oldnormalizedTime = _Animator->NormalizedTime();
}

float AnimatorPlayer::GetCurrentAnimationTime(int32_t layer) const {
  return _Animator ? _Animator->GetCurrentAnimatorStateInfo(layer).normalizedTime : 0.0f;
}

float AnimatorPlayer::GetAnimationLength(int32_t layer) const {
  return _Animator ? _Animator->GetCurrentAnimationLength(layer) : 0.0f;
}

bool AnimatorPlayer::IsAnimationExist(const std::string& stateName, int32_t layer) const {
  return _Animator && _Animator->HasState(layer, Engine::Animator::StringToHash(stateName));
}

float ModuleStateEffect::GetCurrentAnimationTime(int32_t layer) {
  auto* player = Player();
  return player ? player->GetAnimationLength(layer) : 0.0f;
}

void AnimatorPlayer::Stop() {
  if (!_Animator) return;
  _Animator->enabled(false);
  oldnormalizedTime = 0.0f;
}

int32_t AnimatorPlayer::GetCurrentAnimationNameHash(int32_t) const {
  return _Animator ? _Animator->CurrentShortNameHash() : 0;
}

std::map<ModuleState, int32_t> ModuleStateEffect::_moduleStateHash;

ModuleStateEffect::~ModuleStateEffect() = default;

int32_t ModuleStateEffect::GetCurrentAnimationNameHash(int32_t layer) {
  auto* player = Player();
  return player ? player->GetCurrentAnimationNameHash(layer) : 0;
}

// Gives 0 when the current state has no entry, as with MAX or before the shared table is filled.
int32_t ModuleStateEffect::GetNameHashByAction() const {
  auto it = _moduleStateHash.find(_currentState);
  return it != _moduleStateHash.end() ? it->second : 0;
}

const std::string& ModuleStateEffect::AnimatorStateName(ModuleState state) {
  (void)kStateEffectRegistered;
  static const std::string none;
  const auto index = static_cast<int32_t>(state);
  // Checking both ends matters because the number is used as an array index; MAX (22) is the first
  // value to get the empty name.
  if (index < 0 || index >= static_cast<int32_t>(StateEffectNames().size())) return none;
  return StateEffectNames()[static_cast<size_t>(index)];
}

// These states must be seen to their end: UpdateState locks the effect when it enters one.
bool ModuleStateEffect::IsHoldingState(ModuleState state) {
  return state == ModuleState::Docking || state == ModuleState::UpgradeCompleted ||
         state == ModuleState::DestroyCompleted || state == ModuleState::WorkCompleted ||
         state == ModuleState::WreckRemove;
}

void ModuleStateEffect::Initalize(XCallback defaultOnEndStateCallback) {
  int depth = 0;
  // InitAnimatorPlayer looks up _child, so it has to run before the loop advances to it. The depth
  // limit of 64 ends the walk if the links form a cycle.
  for (ModuleStateEffect* effect = this; effect && depth < 64; effect = effect->_child.Get(), ++depth) {
    effect->_defaultOnEndStateCallback = defaultOnEndStateCallback;
    effect->InitAnimatorPlayer();
  }
}

AnimatorPlayer* ModuleStateEffect::Player() {
  if (!_animatorPlayer) InitAnimatorPlayer();
  return _animatorPlayer.get();
}

// Each part has its own guard, so repeated calls do only what is still undone. Children or display
// events added after the first call are not picked up.
void ModuleStateEffect::InitAnimatorPlayer() {
  if (!_animatorPlayer) {
    _animatorPlayer = std::make_unique<AnimatorPlayer>();
    _animatorPlayer->Initialize(sceneObject(), sceneObject() ? sceneObject()->name() : std::string());
  }
  // The hash table is static and shared by the effects; the first one to get here fills it.
  if (_moduleStateHash.empty()) {
    for (int32_t state = 0; state < static_cast<int32_t>(StateEffectNames().size()); ++state) {
      _moduleStateHash[static_cast<ModuleState>(state)] =
          Engine::Animator::StringToHash(StateEffectNames()[static_cast<size_t>(state)]);
    }
  }
  if (!_childDisplayEvents) {
    // Own object first, then each child's subtree in child order.
    _childDisplayEvents.emplace();
    for (const auto& displayEvent : GetComponentsInChildren<Zov::Scene::Display::DisplayEvent>(true)) {
      if (displayEvent) _childDisplayEvents->push_back(displayEvent);
    }
  }
  if (!_didFindChildModuleStateEffect) {
    _didFindChildModuleStateEffect = true;
    for (const auto& effect : GetComponentsInChildren<ModuleStateEffect>(true)) {
      // The search includes this object, so the effect must skip itself or the chain would loop.
      // Only the first other effect becomes the child.
      if (effect && effect.Get() != this) {
        _child = effect;
        break;
      }
    }
  }
}

void ModuleStateEffect::UpdateState(ModuleState state, bool isIncludeChild, float timeStep, float transition,
                                    bool isForce) {
  ModuleStateEffect* effect = this;
  // A chain is bounded by its objects; the guard only stops a cycle a broken
  // template might make.
  for (int depth = 0; effect && depth < 64; ++depth) {
    // A locked effect ends the whole walk, so its children don't change either, and isForce does
    // not override the lock.
    if (effect->bFlagBanChangeState) return;
    // A repeat also stops here before the children are reached, unless it is forced.
    if (state == effect->_currentState && !isForce) return;
    // Called for its side effect: on first use it creates the player and finds _child, which is
    // read at the end of this pass.
    effect->Player();
    effect->_oldState = effect->_currentState;
    effect->_currentState = state;
    if (IsHoldingState(state)) effect->bFlagBanChangeState = true;
    effect->_stateRemainTime = 0.0f;
    if (auto* player = effect->_animatorPlayer.get()) {
      player->Play(AnimatorStateName(state), 0, timeStep, transition, isForce);
    }
    // The countdown starts only for holding states. WorkCompleted, for example, sets it to
    // _stateChangeDelay, and requests made meanwhile are dropped, not queued.
    if (effect->bFlagBanChangeState) effect->_stateRemainTime = _stateChangeDelay;
    if (!isIncludeChild || !effect->_child) return;
    effect = effect->_child.Get();
  }
}

void ModuleStateEffect::Update() {
  if (!bFlagBanChangeState) return;
  // The smoothed frame time: a long frame (a scene load) does not cut a
  // finishing state short.
  _stateRemainTime -= static_cast<float>(Engine::SmoothDeltaTime());
  if (_stateRemainTime > 0.0f) return;
  // The lock is lifted before the callbacks run, since a callback that calls UpdateState would
  // otherwise be rejected.
  bFlagBanChangeState = false;
  if (_child) _child->bFlagBanChangeState = false;
  if (OnEndStateCallback) {
    // The one-time callback takes the place of the default for this ending. It is moved out and
    // the member emptied first, so the callback can install a new one without it being erased
    // afterwards.
    auto once = std::move(OnEndStateCallback);
    OnEndStateCallback = nullptr;
    once();
  } else if (_defaultOnEndStateCallback) {
    // The callback may clear or re-initialise this effect: run a copy.
    auto callback = _defaultOnEndStateCallback;
    callback();
  }
}

// Forgetting the state lets the same state through UpdateState's repeat check after the object is
// enabled again.
void ModuleStateEffect::OnDisable() { _currentState = ModuleState::None; }

// Resets the chain for reuse: states forgotten, display events stopped, players cleared. The
// cached links to children and display events remain, so they needn't be searched for again.
void ModuleStateEffect::Clear() {
  int depth = 0;
  for (ModuleStateEffect* effect = this; effect && depth < 64; effect = effect->_child.Get(), ++depth) {
    effect->_currentState = ModuleState::None;
    if (effect->_childDisplayEvents) {
      for (const auto& displayEvent : *effect->_childDisplayEvents) {
        if (displayEvent) displayEvent->Event_AllDisplayStop();
      }
    }
    if (effect->_animatorPlayer) effect->_animatorPlayer->Clear();
  }
}

void ModuleStateEffect::OnSelect(bool bSelect) {
  // Before the first initialisation there is no list yet, and a selection is then ignored. The
  // display events belong to the whole subtree, so the child effects need no walk of their own.
  if (!_childDisplayEvents) return;
  for (const auto& displayEvent : *_childDisplayEvents) {
    if (!displayEvent) continue;
    // A disabled display event is enabled first, for deselection as well as selection.
    if (!displayEvent->enabled()) displayEvent->enabled(true);
    displayEvent->OnSelect(bSelect);
  }
}

// The counterpart of Pause and Stop over the same chain. Effects whose player hasn't been created
// are passed over and not initialised here.
void ModuleStateEffect::ReStart() {
  int depth = 0;
  for (ModuleStateEffect* effect = this; effect && depth < 64; effect = effect->_child.Get(), ++depth) {
    if (effect->_animatorPlayer) effect->_animatorPlayer->ReStart();
  }
}

void ModuleStateEffect::Pause() {
  int depth = 0;
  for (ModuleStateEffect* effect = this; effect && depth < 64; effect = effect->_child.Get(), ++depth) {
    if (effect->_animatorPlayer) effect->_animatorPlayer->Pause();
  }
}

// Unlike Pause, this discards the stored time, so a following ReStart plays the last state from
// its beginning.
void ModuleStateEffect::Stop() {
  int depth = 0;
  for (ModuleStateEffect* effect = this; effect && depth < 64; effect = effect->_child.Get(), ++depth) {
    if (effect->_animatorPlayer) effect->_animatorPlayer->Stop();
  }
}

void ModuleStateEffect::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_child);
}

}  // namespace Zov::Scene::Lobby
