/*
 * Plays named displays and pooled effects for the scenes through one live component. Init gathers
 * the rows and makes the screen effect manager; Play and PlayScreen2D then look a row up, start
 * its parts and file what can be stopped under a key, which Stop and StopScreen2D take back. Both
 * key tables draw on one counter. The PlayEffect and PlayEffectBehavior overloads lead to
 * PlayPooledEffect, which places an instance and, given a positive lifetime, schedules its return.
 * Release clears the timers, keys and screen effects, after which the manager can play again.
 */
#include "display/display_manager.h"

#include <algorithm>
#include <cmath>

#include "core/ui/template_file.h"
#include "core/util/debug/debug.h"
#include "display/display_seams.h"
#include "display/fx/fx_behavior.h"
#include "display/fx/particle_manager.h"
#include "display/fx/screen_effect_manager.h"
#include "display/scene_exit_subscription.h"
#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Display {

namespace {

// A function-local static is built on first use, so the slot does not depend on the initialization
// order of other files.
Engine::Ref<DisplayManager>& Current() {
  static Engine::ResettableStatic<Engine::Ref<DisplayManager>> current("Zov.Scene.Display.DisplayManager");
  return *current;
}

// Runs during static initialization; the bool only gives the lambda a variable to initialize. The
// strings are the registered field names, separate from the C++ member names.
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<DisplayManager>(DisplayManager::FullName);
  Engine::TemplateTypes::Register<DisplayRow>(DisplayRow::FullName)
      .Field("name", &DisplayRow::name)
      .Field("ParticleID", &DisplayRow::ParticleID)
      .Field("ScreenEffectName", &DisplayRow::ScreenEffectName)
      .Field("battle", &DisplayRow::battle);
  return true;
}();

// A built-in template from its resource file, when the file exists.
bool RegisterFromFile(const std::string& path) {
  // A missing file and one that yields no template both give false with nothing registered, so the
  // caller can choose a fallback.
  if (!Engine::Resources::LoadText(path)) return false;
  auto loaded = Vantel::Framework::TemplateFile::LoadTemplate(path);
  if (!loaded) return false;
  Engine::TemplateResources::Register(path, loaded);
  return true;
}

// The rotation whose forward is `forward` (up stays up).
Engine::Quaternion LookAlong(Engine::Vector3 forward) {
  const float length = std::sqrt(forward.x * forward.x + forward.y * forward.y + forward.z * forward.z);
  // A zero vector has no direction; returning here also keeps the division below from dividing by
  // zero.
  if (length <= 0.0f) return Engine::Quaternion::identity();
  constexpr float kDegrees = 57.29577951308232f;
  // Measured from +z towards +x: {0,0,1} gives 0 degrees and {1,0,0} gives 90.
  const float yaw = std::atan2(forward.x, forward.z) * kDegrees;
  // Negated so that looking up is a negative pitch: {0,1,0} gives -90. The clamp catches a ratio
  // rounded just past 1, for which asin would return NaN.
  const float pitch = -std::asin(std::clamp(forward.y / length, -1.0f, 1.0f)) * kDegrees;
  return Engine::Quaternion::Euler(pitch, yaw, 0.0f);
}

// An exact test: even a tiny vector counts as a direction.
bool IsZero(Engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

DisplayRow::DisplayRow() { (void)kRegistered; }

DisplayManager::DisplayManager() : _sceneExit(std::make_unique<SceneExitSubscription>()) {}
// Only the component base is copied. Rows, keys and the initialized flag start fresh, so a copy
// has to run its own Init, and it holds its own subscription.
DisplayManager::DisplayManager(const DisplayManager& other)
    : Engine::Component(other), _sceneExit(std::make_unique<SceneExitSubscription>()) {}
// Defined here because the unique_ptr members point to types the header only forward-declares, and
// deleting them needs the full types.
DisplayManager::~DisplayManager() = default;

Engine::Ref<DisplayManager> DisplayManager::Instance() { return Current(); }

bool DisplayManager::IsValid() { return static_cast<bool>(Current()); }

void DisplayManager::RegisterBuiltInTemplate() {
  (void)kRegistered;
  // Only the manager has a fallback. The other two paths may stay unregistered; Init then hands
  // the screen effect manager an empty reference.
  if (!RegisterFromFile(kResourcePath)) {
    Engine::TemplateResources::Register(kResourcePath,
                                        Engine::TemplateBuilder("DisplayManager").Add<DisplayManager>().Make());
  }
  RegisterFromFile(kScreenEffectResource);
  RegisterFromFile(ScreenEffectManager::kTouchEffectResource);
}

void DisplayManager::Awake() {
  // A second manager leaves before Init, so it neither takes the slot nor subscribes to scene
  // exits.
  if (Current() && Current().Get() != this) {
    Engine::Destroy(sceneObject());
    return;
  }
  // Set before Init, so that anything Init calls already finds this manager through Instance().
  Current() = Engine::Ref<DisplayManager>(this);
  Engine::DontDestroyOnLoad(sceneObject());
  Init();
}

void DisplayManager::OnDestroy() {
  // A removed duplicate must not clear the slot that the surviving manager holds.
  if (Current().Get() != this) return;
  _sceneExit->Unsubscribe();
  // Cancels the pending give-back timers, so none of them fires after the manager has gone.
  if (_cancelableEffectRestore) _cancelableEffectRestore->Dispose();
  Current() = {};
}

void DisplayManager::Init() {
  // Init is public as well as called from Awake; a repeated call must not make a second screen
  // effect or subscription.
  if (_initialized) return;
  _initialized = true;
  _DisplayData.clear();
  _BattleDisplayData.clear();
  // Rows keep the order in which they are found, and the lookup takes the first match, so that
  // order decides between rows of one name.
  for (const auto& row : GetComponentsInChildren<DisplayRow>(true)) {
    if (!row) continue;
    (row->battle ? _BattleDisplayData : _DisplayData).push_back(DisplayBase{row->name, row->ParticleID, row->ScreenEffectName});
  }
  Engine::Ref<Engine::SceneObject> screenEffect;
  if (Engine::Ref<Engine::SceneObject> prototype = Engine::TemplateResources::Load(kScreenEffectResource)) {
    screenEffect = Engine::Instantiate(prototype);
    // Under the manager's object the screen effect shares its life across scene loads.
    screenEffect->transform()->SetParent(transform(), false);
  }
  _screenEffectManager = std::make_unique<ScreenEffectManager>();
  _screenEffectManager->Initialize(screenEffect);
  _tempTransformBuffer.clear();
  // The callback holds a Ref and tests it before calling, where a bare `this` could not be tested.
  Engine::Ref<DisplayManager> self(this);
  _sceneExit->Subscribe([self] {
    if (self) self->Release();
  });
}

void DisplayManager::Release() {
  if (_cancelableEffectRestore) _cancelableEffectRestore->Dispose();
  // A disposed composite disposes at once whatever is added later. Dropping it lets
  // CancelableEffectRestore make a new one for the next timed effect.
  _cancelableEffectRestore.reset();
  // Stop erases from the table, so the loop walks a copy.
  auto stops = _DisplayForStop;
  for (const auto& [key, stop] : stops) Stop(key, false);
  // Stop leaves an entry in place when its row is not found; this removes such leftovers.
  _DisplayForStop.clear();
  auto stops2D = _DisplayScreen2DForStop;
  for (const auto& [key, stop] : stops2D) StopScreen2D(key);
  _DisplayScreen2DForStop.clear();
  SetScreenEffectDeActiveAll();
}

// Finds a row by exact name, first in the cache, then in the ordinary rows, then in the battle
// rows. Later calls for that name share one cached copy, so changes to the lists no longer reach
// it. A miss is not cached, so a row added afterwards can still be found.
std::shared_ptr<DisplayBase> DisplayManager::GetDisplayBase(const std::string& key) {
  if (key.empty()) return nullptr;
  if (auto it = _CashDisplayData.find(key); it != _CashDisplayData.end()) return it->second;
  for (const auto* list : {&_DisplayData, &_BattleDisplayData}) {
    for (const DisplayBase& row : *list) {
      if (row.name != key) continue;
      auto found = std::make_shared<DisplayBase>(row);
      _CashDisplayData[key] = found;
      return found;
    }
  }
  return nullptr;
}

int32_t DisplayManager::GetNewDisplayKey() {
  // Play and PlayScreen2D share this counter, so their keys interleave: a Play that gets 1 can be
  // followed by a PlayScreen2D that gets 2.
  _lastNewDisplaykey = FX::NextEffectKey(_lastNewDisplaykey);
  return _lastNewDisplaykey;
}

// The lists are sorted separately, so ordinary rows still win over battle rows. std::sort is not
// stable: rows with equal names may change places, and with them the one the lookup finds first.
void DisplayManager::SortDisplay() {
  auto byName = [](const DisplayBase& a, const DisplayBase& b) { return a.name < b.name; };
  std::sort(_DisplayData.begin(), _DisplayData.end(), byName);
  std::sort(_BattleDisplayData.begin(), _BattleDisplayData.end(), byName);
}

// Returns -2 for an unknown name, 0 when no key was asked for, -1 when no particle id of at least
// 1 came back, and otherwise a key. On a fresh manager, particle id 57 with useStop gives key 1,
// filed with 57.
int32_t DisplayManager::Play(const std::string& strDisplayName, Engine::Vector3 pos,
                             const Engine::Ref<Engine::Transform>& iTransform, bool useStop) {
  auto row = GetDisplayBase(strDisplayName);
  if (!row) return NOT_FILE;
  int32_t particle = NOT_NEED_KEY;
  if (!row->ParticleID.empty()) particle = FX::ParticleManager::Instance()->OnEffectStart(row->ParticleID, pos, iTransform);
  // Shown whether or not a particle effect started.
  if (_screenEffectManager) _screenEffectManager->ShowScreenEffect(row->ScreenEffectName);
  if (!useStop) return 0;
  if (particle < 1) return NOT_NEED_KEY;
  const int32_t key = GetNewDisplayKey();
  // A key still held after a full wrap is stopped first, never lost.
  if (_DisplayForStop.count(key)) Stop(key, true);
  // The name is kept because Stop looks the row up again to learn which screen effect to hide.
  _DisplayForStop[key] = DisplayStop{strDisplayName, particle};
  return key;
}

void DisplayManager::Stop(int32_t iDynamicDisplayID, bool bImmediateRemove) {
  auto it = _DisplayForStop.find(iDynamicDisplayID);
  // An unknown key is ignored, so stopping the same display twice does nothing the second time.
  if (it == _DisplayForStop.end()) return;
  auto row = GetDisplayBase(it->second.ID);
  if (!row) return;
  if (_screenEffectManager) _screenEffectManager->HideScreenEffect(row->ScreenEffectName);
  if (it->second.DynamicParticleId > 0) {
    if (auto particles = FX::ParticleManager::Instance())
      particles->OnEffectStop(it->second.DynamicParticleId, bImmediateRemove);
  }
  // Erasing by key stays valid even if the calls above changed the table, which could have left
  // `it` dangling.
  _DisplayForStop.erase(iDynamicDisplayID);
}

// The screen effect must start before a key is drawn, so a failed start uses none up. When the row
// or the screen effect manager is missing, endCallback is dropped without being called.
int32_t DisplayManager::PlayScreen2D(const std::string& strDisplayName,
                                     const Engine::Ref<Engine::Transform>& parenTransform, Engine::Vector3 worldpos,
                                     std::function<void()> endCallback) {
  auto row = GetDisplayBase(strDisplayName);
  if (!row) return NOT_FILE;
  if (!_screenEffectManager) return NOT_NEED_KEY;
  const int32_t screen =
      _screenEffectManager->PlayNewScreenEffect(row->ScreenEffectName, parenTransform, worldpos, std::move(endCallback));
  if (screen <= 0) return NOT_NEED_KEY;
  const int32_t key = GetNewDisplayKey();
  // A key can come round again while still held; its effect is stopped before the entry is
  // overwritten.
  if (_DisplayScreen2DForStop.count(key)) StopScreen2D(key);
  // In this table DynamicParticleId holds the id of the screen effect, not of a particle.
  _DisplayScreen2DForStop[key] = DisplayStop{strDisplayName, screen};
  return key;
}

void DisplayManager::StopScreen2D(int32_t iDynamicDisplayID) {
  auto it = _DisplayScreen2DForStop.find(iDynamicDisplayID);
  if (it == _DisplayScreen2DForStop.end()) return;
  if (!GetDisplayBase(it->second.ID)) return;
  if (it->second.DynamicParticleId > 0 && _screenEffectManager)
    _screenEffectManager->StopNewScreenEffect(it->second.DynamicParticleId);
  _DisplayScreen2DForStop.erase(iDynamicDisplayID);
}

void DisplayManager::PlayScreenTouch(Engine::Vector3 pos) {
  if (_screenEffectManager) _screenEffectManager->PlayTouchEffect(pos);
}

void DisplayManager::SetScreenEffectDeActiveAll() {
  if (_screenEffectManager) _screenEffectManager->HideAllScreenEffect();
}

// Made on demand, also after Release has dropped the last one. Release ends the returned
// reference, so fetch it anew for each use.
Rx::CompositeDisposable& DisplayManager::CancelableEffectRestore() {
  if (!_cancelableEffectRestore) _cancelableEffectRestore = std::make_unique<Rx::CompositeDisposable>();
  return *_cancelableEffectRestore;
}

// The result may be null, and PlayPooledEffect passes null through, so callers can chain the two.
DisplayManager::PooledPtr DisplayManager::GetPooledEffect(const std::string& fxName) {
  return ZOV_CALL_SEAM(DisplaySeamsOf().GetPooledEffect, fxName);
}

DisplayManager::PooledPtr DisplayManager::PlayPooledEffect(const PooledPtr& pooled,
                                                           const Engine::Ref<Engine::Transform>& parent,
                                                           Engine::Vector3 localPosition,
                                                           Engine::Quaternion localRotation,
                                                           Engine::Vector3 localScale, float lifeTime, bool isOneShot) {
  if (!pooled) return nullptr;
  Engine::Ref<Engine::SceneObject> instance = pooled->Target();
  // A handle without an instance comes back unplaced and without a timer.
  if (!instance) return pooled;
  instance->SetActive(true);
  Engine::Ref<Engine::Transform> t = instance->transform();
  t->SetParent(parent, true);
  // With a parent the values are local, without one they are world values. Position {0,2,0} under
  // an unrotated, unscaled parent at {5,0,0} ends at world {5,2,0}; with no parent it stays
  // {0,2,0}.
  if (parent) {
    t->localPosition(localPosition);
    t->localRotation(localRotation);
  } else {
    t->position(localPosition);
    t->rotation(localRotation);
  }
  t->localScale(localScale);
  // Given back, the instance waits under the manager's object.
  auto previous = pooled->OnRestore();
  // Chained, so a callback already on the handle still runs, and runs first. The manager is looked
  // up when the instance returns, since it may have gone by then.
  pooled->OnRestore([previous](const Engine::Ref<Engine::SceneObject>& restored) {
    if (previous) previous(restored);
    auto manager = DisplayManager::Instance();
    if (restored && manager) restored->transform()->SetParent(manager->transform(), true);
  });
  // With zero or less there is no timer, and the effect stays out until its handle is restored
  // some other way.
  if (lifeTime > 0) {
    // The timer owns the handle: most callers drop theirs at once, and the
    // effect must still go back to its pool when its lifetime ends.
    PooledPtr held = pooled;
    CancelableEffectRestore().Add(Rx::Timer(lifeTime).Subscribe([held](const int64_t&) { held->RestoreToPool(); }));
  }
  // Detached last, keeping its world placement: a one-shot starts at its parent but does not
  // follow it.
  if (isOneShot) t->SetParent(Engine::Ref<Engine::Transform>(), true);
  return pooled;
}

DisplayManager::PooledPtr DisplayManager::PlayEffect(const std::string& fxName,
                                                     const Engine::Ref<Engine::Transform>& parent,
                                                     Engine::Vector3 localPosition, Engine::Quaternion localRotation,
                                                     Engine::Vector3 localScale, float lifeTime, bool isOneShot) {
  return PlayPooledEffect(GetPooledEffect(fxName), parent, localPosition, localRotation, localScale, lifeTime,
                          isOneShot);
}

DisplayManager::PooledPtr DisplayManager::PlayEffect(const std::string& fxName, Engine::Vector3 position,
                                                     Engine::Quaternion rotation, Engine::Vector3 scale,
                                                     float lifeTime) {
  // Without a parent, position and rotation are taken as world values.
  return PlayEffect(fxName, Engine::Ref<Engine::Transform>(), position, rotation, scale, lifeTime, false);
}

DisplayManager::PooledPtr DisplayManager::PlayEffect(const std::string& fxName,
                                                     const Engine::Ref<Engine::Transform>& parent, float lifeTime) {
  return PlayEffect(fxName, parent, Engine::Vector3{0, 0, 0}, Engine::Quaternion::identity(),
                    Engine::Vector3{1, 1, 1}, lifeTime, false);
}

DisplayManager::PooledPtr DisplayManager::PlayEffect(const std::string& fxName, Engine::Vector3 position,
                                                     float lifeTime) {
  return PlayEffect(fxName, Engine::Ref<Engine::Transform>(), position, Engine::Quaternion::identity(),
                    Engine::Vector3{1, 1, 1}, lifeTime, false);
}

DisplayManager::PooledPtr DisplayManager::PlayEffect(const std::string& fxName, float lifeTime) {
  return PlayEffect(fxName, Engine::Vector3{0, 0, 0}, lifeTime);
}

// Attached effects take the template's values relative to the pivot; others are worked out once in
// world space and do not follow it.
void DisplayManager::PlaceOnPivot(const PooledPtr& pooled, const Engine::Ref<Engine::Transform>& pivot, bool attach,
                                  bool noRotation, bool oneShot, Engine::Vector3 localPosition,
                                  Engine::Vector3 localEuler, Engine::Vector3 localScale, float lifeTime,
                                  std::vector<PooledPtr>* pooledEffects, Engine::Vector3 forceForward) {
  // Leaves out a pivot for which the pool gave no instance, and keeps null handles out of
  // pooledEffects.
  if (!pooled) return;
  const Engine::Quaternion localRotation = Engine::Quaternion::Euler(localEuler);
  if (attach) {
    PlayPooledEffect(pooled, pivot, localPosition, localRotation, localScale, lifeTime, oneShot);
  } else {
    // The offset is added along the world axes, not turned with the pivot: a pivot at {10,0,0} and
    // an offset of {0,1,2} give {10,1,2} however the pivot is turned.
    const Engine::Vector3 position = pivot->position() + localPosition;
    // The template's own angles count only with noRotation; otherwise the pivot's rotation
    // replaces them.
    const Engine::Quaternion rotation = noRotation ? localRotation : pivot->rotation();
    const Engine::Vector3 s = pivot->lossyScale();
    // Scales multiply per axis: a pivot scale of {2,2,2} and a template scale of {0.5,1,1} give
    // {1,2,2}.
    PlayPooledEffect(pooled, Engine::Ref<Engine::Transform>(), position, rotation,
                     Engine::Vector3{s.x * localScale.x, s.y * localScale.y, s.z * localScale.z}, lifeTime, oneShot);
  }
  // Must follow the placing, which would overwrite it. It sets the world rotation, even on an
  // attached instance.
  if (!noRotation && !IsZero(forceForward)) {
    if (auto instance = pooled->Target()) instance->transform()->rotation(LookAlong(forceForward));
  }
  if (pooledEffects) pooledEffects->push_back(pooled);
}

void DisplayManager::PlayEffectBehavior(const std::string& strDisplayName, FX::IFxBehaviorTarget& fxBehaviorTarget,
                                        float lifeTime, std::vector<PooledPtr>* pooledEffects,
                                        Engine::Vector3 forceForward) {
  PooledPtr pooled = GetPooledEffect(strDisplayName);
  if (!pooled || !pooled->Target()) return;
  Engine::Ref<FX::FxBehavior> behavior = pooled->Target()->GetComponent<FX::FxBehavior>();
  _tempTransformBuffer.clear();
  // These stand for a template without FxBehavior: no offset, unit scale, not attached, turned
  // like the pivot.
  Engine::Vector3 localPosition{0, 0, 0}, localEuler{0, 0, 0}, localScale{1, 1, 1};
  bool attach = false, oneShot = false, noRotation = false;
  if (behavior) {
    localPosition = behavior->LocalPosition;
    localEuler = behavior->LocalRotation;
    localScale = behavior->LocalScale;
    attach = behavior->IsAttachToPivot;
    oneShot = behavior->IsOneShot;
    noRotation = behavior->NoRotationByPivot;
    // A caller's -1 with a template LifeTime of 3 gives 3, while a caller's 2 stays 2. If both are
    // zero or less, no timer is set.
    if (lifeTime <= 0) lifeTime = behavior->LifeTime;
  }
  // When GetAllPivots returns false, control falls through to the single pivot below.
  if (behavior && behavior->IsMultiplePivot && fxBehaviorTarget.GetAllPivots(behavior->Pivot, _tempTransformBuffer)) {
    // A copy, because the member buffer is cleared by the next PlayEffectBehavior, even one
    // started during this loop.
    const auto pivots = _tempTransformBuffer;
    for (size_t i = 0; i < pivots.size(); ++i) {
      // The instance fetched above serves the first pivot, so three pivots fetch two more.
      PooledPtr placed = i == 0 ? pooled : GetPooledEffect(strDisplayName);
      PlaceOnPivot(placed, pivots[i], attach, noRotation, oneShot, localPosition, localEuler, localScale, lifeTime,
                   pooledEffects, forceForward);
    }
    return;
  }
  Engine::Ref<Engine::Transform> pivot = fxBehaviorTarget.GetPivot(behavior ? behavior->Pivot : std::string("fx_pivot"));
  if (!pivot) {
    // Nowhere to place it: the instance goes straight back, not lost to its pool.
    pooled->RestoreToPool();
    return;
  }
  PlaceOnPivot(pooled, pivot, attach, noRotation, oneShot, localPosition, localEuler, localScale, lifeTime,
               pooledEffects, forceForward);
}

void DisplayManager::PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::SceneObject>& target,
                                        float lifeTime, std::vector<PooledPtr>* pooledEffects,
                                        Engine::Vector3 forceForward) {
  if (!target) return;
  PlayEffectBehavior(strDisplayName, BehaviorTargetOf(target), lifeTime, pooledEffects, forceForward);
}

// Needs a live target; the caller has checked it. The first component that implements the
// interface wins, and an added FxBehaviorTarget stays on the object for later calls to find.
FX::IFxBehaviorTarget& DisplayManager::BehaviorTargetOf(const Engine::Ref<Engine::SceneObject>& target) {
  FX::IFxBehaviorTarget* behaviourTarget = nullptr;
  for (const auto& component : target->GetComponents<Engine::Component>()) {
    behaviourTarget = dynamic_cast<FX::IFxBehaviorTarget*>(component.Get());
    if (behaviourTarget) break;
  }
  if (!behaviourTarget) behaviourTarget = target->AddComponent<FX::FxBehaviorTarget>().Get();
  return *behaviourTarget;
}

void DisplayManager::PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::SceneObject>& target,
                                        Engine::Vector3 forceForward, std::vector<PooledPtr>* pooledEffects) {
  // The -1 leaves the lifetime to the template.
  PlayEffectBehavior(strDisplayName, target, -1.0f, pooledEffects, forceForward);
}

void DisplayManager::PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::SceneObject>& target,
                                        float lifeTime, Engine::Vector3 forceForward,
                                        std::vector<PooledPtr>* pooledEffects) {
  PlayEffectBehavior(strDisplayName, target, lifeTime, pooledEffects, forceForward);
}

void DisplayManager::PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::Component>& target,
                                        float lifeTime, std::vector<PooledPtr>* pooledEffects,
                                        Engine::Vector3 forceForward) {
  if (!target) return;
  // Goes through the owning object, so any component on it leads to the same behaviour target.
  PlayEffectBehavior(strDisplayName, target->sceneObject(), lifeTime, pooledEffects, forceForward);
}

void DisplayManager::PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::Component>& target,
                                        Engine::Vector3 forceForward, std::vector<PooledPtr>* pooledEffects) {
  PlayEffectBehavior(strDisplayName, target, -1.0f, pooledEffects, forceForward);
}

void DisplayManager::PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::Component>& target,
                                        float lifeTime, Engine::Vector3 forceForward,
                                        std::vector<PooledPtr>* pooledEffects) {
  PlayEffectBehavior(strDisplayName, target, lifeTime, pooledEffects, forceForward);
}

}  // namespace Zov::Scene::Display
