/*
 * Registers the effect components and implements pivot lookup and self-ending effects. A pivot
 * name is searched below the target once and then served from a cache. A self-ending effect
 * measures its lifetime from its last enable or start and runs its callback when the time is over.
 * It then either ends at once or stops its particle system and waits for the particles to go.
 */
#include "display/fx/fx_behavior.h"

#include "core/util/scene/find.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"

namespace Zov::Scene::Display::FX {

namespace {
const bool kFxBehaviorTypes = [] {
  Engine::TemplateTypes::Register<FxBehavior>(FxBehavior::FullName)
      .Field("Pivot", &FxBehavior::Pivot)
      .Field("LocalPosition", &FxBehavior::LocalPosition)
      .Field("LocalRotation", &FxBehavior::LocalRotation)
      .Field("LocalScale", &FxBehavior::LocalScale)
      .Field("LifeTime", &FxBehavior::LifeTime)
      .Field("IsOneShot", &FxBehavior::IsOneShot)
      .Field("IsMultiplePivot", &FxBehavior::IsMultiplePivot)
      .Field("IsAttachToPivot", &FxBehavior::IsAttachToPivot)
      .Field("NoRotationByPivot", &FxBehavior::NoRotationByPivot);
  Engine::TemplateTypes::Register<FxBehaviorTarget>(FxBehaviorTarget::FullName);
  Engine::TemplateTypes::Register<AutoDestructEffect>(AutoDestructEffect::FullName)
      .Field("_LifeTime", &AutoDestructEffect::_LifeTime)
      .Field("_AllParticleFinish", &AutoDestructEffect::_AllParticleFinish)
      .Field("_Disable", &AutoDestructEffect::_Disable);
  return true;
}();

float EngineTimeNow() { return static_cast<float>(Engine::FrameLoop::Main().Time().time); }
}  // namespace

FxBehavior::FxBehavior() { (void)kFxBehaviorTypes; }

IFxBehaviorTarget::~IFxBehaviorTarget() = default;

FxBehaviorTarget::FxBehaviorTarget() { (void)kFxBehaviorTypes; }

Engine::Ref<Engine::Transform> FxBehaviorTarget::GetPivot(const std::string& pivotName) {
  // An empty name means the target itself and leaves the cache alone.
  if (pivotName.empty()) return transform();
  auto it = _cachedPivots.find(pivotName);
  if (it != _cachedPivots.end()) return it->second;
  Engine::Ref<Engine::Transform> found = Zov::Utility::Find::FindChildRecursively(transform(), pivotName);
  if (!found) found = transform();
  // The fallback is stored as well, so a missed name costs one search, and a child added later
  // under that name is not found.
  _cachedPivots[pivotName] = found;
  return found;
}

bool FxBehaviorTarget::GetAllPivots(const std::string& pivotName, std::vector<Engine::Ref<Engine::Transform>>& result) {
  // Unlike GetPivot, an empty name does not fall back to the target here; the result list stays
  // untouched.
  if (pivotName.empty()) return false;
  return Zov::Utility::Find::FindAllChildRecursively(transform(), pivotName, result);
}

void FxBehaviorTarget::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  for (auto& [name, pivot] : _cachedPivots) v(pivot);
}

AutoDestructEffect::AutoDestructEffect() { (void)kFxBehaviorTypes; }

void AutoDestructEffect::Start() {
  _fStartTime = EngineTimeNow();
  _cmParticleSystem = GetComponent<Engine::ParticleSystem>();
  // The object's own particle system wins; otherwise the first direct child that has one is used,
  // and deeper nodes are not searched.
  if (_cmParticleSystem) return;
  Engine::Ref<Engine::Transform> self = transform();
  for (int i = 0; i < self->childCount() && !_cmParticleSystem; ++i)
    _cmParticleSystem = self->GetChild(i)->GetComponent<Engine::ParticleSystem>();
}

// An effect shown again after _Disable counts from this moment, not from its first start.
void AutoDestructEffect::OnEnable() { _fStartTime = EngineTimeNow(); }

void AutoDestructEffect::Update() {
  if (EngineTimeNow() - _fStartTime > _LifeTime) {
    if (_EndCallback) {
      // Moved out and cleared before the call, so it runs only once and a new callback set from
      // inside it is not wiped afterwards.
      auto callback = std::move(_EndCallback);
      _EndCallback = nullptr;
      callback();
    }
    if (!_AllParticleFinish) {
      End();
      return;
    }
    // The largest float keeps the lifetime test from passing again, so this branch is not
    // repeated; from here on the flag leads each update to the particle check below.
    _LifeTime = std::numeric_limits<float>::max();
    _bDestruct_WhenAllFinished = true;
  }
  if (_bDestruct_WhenAllFinished && _cmParticleSystem) {
    if (_cmParticleSystem->isPlaying()) _cmParticleSystem->Stop(true);
    // Tested in every update after the stop, so the effect ends in the first one that counts no
    // particles.
    if (_cmParticleSystem->particleCount() < 1) End();
  }
}

void AutoDestructEffect::End() {
  if (_Disable) {
    sceneObject()->SetActive(false);
    // Ready to be shown again from the beginning.
    for (const auto& tweener : GetComponents<Widgets::Tweener>()) {
      if (!tweener) continue;
      tweener->ResetToBeginning();
      if (!tweener->enabled()) tweener->enabled(true);
    }
    return;
  }
  // Detached first, so the former parent no longer has it as a child even if the destruction takes
  // effect later.
  transform()->SetParent(Engine::Ref<Engine::Transform>(), true);
  Engine::Destroy(sceneObject());
}

void AutoDestructEffect::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_cmParticleSystem);
}

}  // namespace Zov::Scene::Display::FX
