/*
 * Runs three kinds of screen effect: a fixed pool of touch effects, named effects kept as single
 * hidden or shown copies, and independent copies of named effects tracked by key. Initialize must
 * come first, since it finds the parent nodes and fills the touch pool. Named effects are loaded
 * on first demand, and the keyed copies are cloned from those same objects.
 */
#include "display/fx/screen_effect_manager.h"

#include "core/pool/storage.h"
#include "core/util/debug/debug.h"
#include "display/fx/fx_behavior.h"
#include "display/fx/particle_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Display {

namespace {
double TouchClockNow() { return Engine::FrameLoop::Main().Time().realtimeSinceStartup; }
}  // namespace

// Shares the particle manager's wrapping rule but counts separately, so equal numbers from the two
// managers mean different effects.
int32_t ScreenEffectManager::GetNewKey() {
  _lastNewkey = FX::NextEffectKey(_lastNewkey);
  return _lastNewkey;
}

void ScreenEffectManager::Initialize(const Engine::Ref<Engine::SceneObject>& screenEffect) {
  // A null screenEffect leaves both nodes empty; the named-effect calls then return nothing
  // instead of failing.
  _parentTransform = screenEffect ? screenEffect->transform()->parent() : Engine::Ref<Engine::Transform>();
  _screenEffectTransform = screenEffect ? screenEffect->transform()->Find("Effects") : Engine::Ref<Engine::Transform>();
  Engine::Ref<Engine::SceneObject> touch = Engine::TemplateResources::Load(kTouchEffectResource);
  if (!touch) {
    // Appended in place: joined temporaries draw g++ 12's false -Warray-bounds at -O2.
    std::string line("[ScreenEffectManager] Initialize : the built-in template ");
    line.append(kTouchEffectResource).append(" is missing");
    Debug::LogError(line);
    return;
  }
  for (int i = 0; i < MAX_TOUCH_EFFECT; ++i) {
    Engine::Ref<Engine::SceneObject> copy = Engine::Instantiate(touch);
    copy->name(std::string(TOUCH_EFFECT_NAME) + std::to_string(_touchEffectCount++));
    // Inactive marks a pool entry as free, which is what GetTouchEffect looks for.
    copy->SetActive(false);
    copy->transform()->SetParent(_parentTransform, true);
    _poolTouchEffect.push_back(TouchEffectInfo{copy, TouchClockNow()});
  }
}

// Takes a free entry if there is one, else recycles the one started longest ago. At time 10 with
// entries started at 7, 9 and 8, the first is chosen. Entries whose object is gone are passed
// over.
Engine::Ref<Engine::SceneObject> ScreenEffectManager::GetTouchEffect() {
  const double now = TouchClockNow();
  for (auto& info : _poolTouchEffect) {
    if (info._sceneObject && !info._sceneObject->activeInHierarchy()) {
      info._PlayTime = now;
      return info._sceneObject;
    }
  }
  TouchEffectInfo* oldest = nullptr;
  for (auto& info : _poolTouchEffect) {
    if (!info._sceneObject) continue;
    if (!oldest || now - info._PlayTime > now - oldest->_PlayTime) oldest = &info;
  }
  if (!oldest) return {};
  oldest->_PlayTime = now;
  oldest->_sceneObject->name(std::string(TOUCH_EFFECT_NAME) + std::to_string(_touchEffectCount++));
  // Switched off here so that PlayTouchEffect's activation is a real change from off to on, even
  // for an effect still showing.
  oldest->_sceneObject->SetActive(false);
  return oldest->_sceneObject;
}

void ScreenEffectManager::PlayTouchEffect(Engine::Vector3 pos) {
  Engine::Ref<Engine::SceneObject> touch = GetTouchEffect();
  if (!touch) return;
  touch->SetActive(true);
  touch->transform()->localPosition(pos);
}

Engine::Ref<Engine::SceneObject> ScreenEffectManager::GetScreenEffect(const std::string& strScreenEffect) const {
  if (strScreenEffect.empty() || !_screenEffectTransform) return {};
  Engine::Ref<Engine::Transform> found = _screenEffectTransform->Find(strScreenEffect);
  return found ? found->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

// Returns the one shared copy of a named effect, loading it on first use. A new copy starts
// hidden; ShowScreenEffect turns it on.
Engine::Ref<Engine::SceneObject> ScreenEffectManager::GetOrLoadScreenEffect(const std::string& strScreenEffect) {
  if (strScreenEffect.empty() || !_screenEffectTransform) return {};
  if (auto existing = GetScreenEffect(strScreenEffect)) return existing;
  Engine::Ref<Engine::SceneObject> asset =
      Core_::Manager_::Storage_::Pool::LoadBundleAsset(FX::ParticleManager::kEffectsPrefabsBundleKind, strScreenEffect);
  if (!asset) {
    Debug::LogError("[ScreenEffectManager] GetOrLoadScreenEffect : <color=yellow>" + strScreenEffect +
                    "</color> the screen effect template could not be loaded.");
    return {};
  }
  Engine::Ref<Engine::SceneObject> copy = Engine::Instantiate(asset);
  copy->transform()->SetParent(_screenEffectTransform, false);
  copy->SetActive(false);
  // GetScreenEffect finds copies by child name, so the copy takes the asset's own name instead of
  // whatever instantiating gave it.
  copy->name(asset->name());
  return copy;
}

Engine::Ref<Engine::SceneObject> ScreenEffectManager::ShowScreenEffect(const std::string& strScreenEffectName) {
  Engine::Ref<Engine::SceneObject> effect = GetOrLoadScreenEffect(strScreenEffectName);
  if (effect && !effect->activeSelf()) effect->SetActive(true);
  return effect;
}

void ScreenEffectManager::HideScreenEffect(const std::string& strScreenEffectName) {
  // Uses the lookup that does not load, so hiding an effect never shown costs no asset load.
  if (auto effect = GetScreenEffect(strScreenEffectName)) effect->SetActive(false);
}

void ScreenEffectManager::HideAllScreenEffect() {
  if (!_screenEffectTransform) return;
  for (int i = 0; i < _screenEffectTransform->childCount(); ++i)
    _screenEffectTransform->GetChild(i)->sceneObject()->SetActive(false);
}

// Starts a separate copy, so the same effect can run several times at once. Returns a key for
// StopNewScreenEffect, or -1 when the effect cannot be loaded or ends by itself.
int32_t ScreenEffectManager::PlayNewScreenEffect(const std::string& strScreenEffectName,
                                                 const Engine::Ref<Engine::Transform>& parenTransform,
                                                 Engine::Vector3 worldpos, std::function<void()> endCallback) {
  Engine::Ref<Engine::SceneObject> source = GetOrLoadScreenEffect(strScreenEffectName);
  if (!source) return -1;
  // Hides the shared copy before cloning it, so the clone can be placed before line of activation
  // below. This also hides the effect if ShowScreenEffect had it on display.
  source->SetActive(false);
  Engine::Ref<Engine::SceneObject> copy = Engine::Instantiate(source);
  copy->transform()->SetParent(Engine::Ref<Engine::Transform>(), true);
  if (parenTransform) {
    copy->transform()->SetParent(parenTransform, true);
    copy->transform()->localPosition(Engine::Vector3{0, 0, 0});
  } else {
    // Without a parent only x and y are taken from worldpos; depth is fixed at 0.
    copy->transform()->localPosition(Engine::Vector3{worldpos.x, worldpos.y, 0});
  }
  copy->transform()->localRotation(Engine::Quaternion::identity());
  copy->transform()->localScale(Engine::Vector3{1, 1, 1});
  copy->SetActive(true);
  if (auto self = copy->GetComponent<FX::AutoDestructEffect>()) {
    // A self-ending effect reports through the callback and is not registered, so there is no key
    // to stop it with.
    self->SetEndCallBack(std::move(endCallback));
    return -1;
  }
  const int32_t key = GetNewKey();
  // A key still running after a full wrap is stopped first, never lost.
  if (_visibleScreenEffects.count(key)) StopNewScreenEffect(key);
  _visibleScreenEffects[key] = Effect2DTemplate{strScreenEffectName, copy};
  return key;
}

void ScreenEffectManager::StopNewScreenEffect(int32_t key) {
  auto it = _visibleScreenEffects.find(key);
  if (it == _visibleScreenEffects.end()) return;
  // The object may already be gone, in which case only the entry is erased.
  if (it->second._template) Engine::Destroy(it->second._template);
  _visibleScreenEffects.erase(it);
}

}  // namespace Zov::Scene::Display
