/*
 * Hands out scene-object effects by name and takes them back for reuse, so a new one is
 * instantiated only when no live idle one is left. EffectPool::Get draws from a queue per name or
 * clones a loaded prefab, then wraps the object in an EffectHandler. The handler forwards to the
 * EffectAnimation component it finds on the object, whose Update counts the play time and then
 * runs the end actions. One such action, or a direct RestoreToPool, puts the object back into the
 * queues shared through State().
 */
#include "ui/effect/effect_pool.h"

#include <deque>
#include <map>

#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Effect::EffectFrame {

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<Frames::EffectAnimation>("Zov.Effect.EffectFrame.Frames.EffectAnimation")
      .Field("playTime", &Frames::EffectAnimation::playTime);
  Engine::TemplateTypes::Register<FrameData::FxUiUiTopResourceResourcesE01>(
      "Zov.Effect.EffectFrame.FrameData.FxUiUiTopResourceResourcesE01")
      .Field("labelCount", &FrameData::FxUiUiTopResourceResourcesE01::labelCount);
  return true;
}();

struct PoolState {
  std::map<std::string, std::deque<Engine::Ref<Engine::SceneObject>>> idle;
};

PoolState& State() {
  static Engine::ResettableStatic<PoolState> state("Zov.Effect.EffectFrame.EffectPool");
  return *state;
}

}  // namespace

// ---- EffectAnimation ----

namespace Frames {

void EffectAnimation::SetPlayData(PlayData data) { _playData = std::move(data); }

void EffectAnimation::AddOnEnd(std::function<void()> action) {
  // Empty functions are dropped here because Update calls the stored ones unchecked, and calling
  // an empty std::function throws.
  if (action) _onEnd.push_back(std::move(action));
}

void EffectAnimation::Play() {
  _playing = true;
  _elapsed = 0.0f;
  _currentState = _playData._startStateName;
  if (_playData._onChangeAnimationState) {
    _playData._onChangeAnimationState(static_cast<int32_t>(std::hash<std::string>{}(_currentState)));
  }
}

void EffectAnimation::Kill() {
  _playing = false;
  _currentState.clear();
}

void EffectAnimation::Update() {
  if (!_playing) return;
  _elapsed += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  // The play ends on the first frame that reaches playTime: with 1.0 and frames of 0.4 s, the sum
  // runs 0.4, 0.8, 1.2 and the third frame ends it.
  if (_elapsed < playTime) return;
  _playing = false;
  _currentState.clear();
  // An end action may give the effect back and take the list with it.
  auto ends = std::move(_onEnd);
  // A moved-from vector has unspecified contents, so it is emptied explicitly. Actions added while
  // the old ones run land in this list and wait for a later end.
  _onEnd.clear();
  for (auto& end : ends) end();
}

}  // namespace Frames

// ---- FxUiUiTopResourceResourcesE01 ----

namespace FrameData {

void FxUiUiTopResourceResourcesE01::SetCount(int64_t count) {
  _count = count;
  // Only gains get the prefix, so 120 shows as "+120" and 0 without a sign.
  if (labelCount) labelCount->text((count > 0 ? "+" : "") + Scene::Ui::Extension::ToNumberWithComma(count));
}

void FxUiUiTopResourceResourcesE01::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(labelCount);
}

}  // namespace FrameData

// ---- EffectHandler ----

EffectHandler::EffectHandler(std::string name, Engine::Ref<Engine::SceneObject> effect)
    : _name(std::move(name)), _effect(std::move(effect)) {}

// Yields none once the effect is given back or destroyed, which turns the calls that go through it
// into no-ops.
Engine::Ref<Frames::EffectAnimation> EffectHandler::Animation() const {
  return IsValid() ? _effect->GetComponent<Frames::EffectAnimation>() : Engine::Ref<Frames::EffectAnimation>();
}

EffectHandler& EffectHandler::SetPlayData(Frames::EffectAnimation::PlayData data) {
  if (auto animation = Animation()) animation->SetPlayData(std::move(data));
  return *this;
}

EffectHandler& EffectHandler::SetParent(const Engine::Ref<Engine::Transform>& parent, Engine::Vector3 localPosition,
                                        Engine::Quaternion localRotation) {
  if (!IsValid()) return *this;
  auto t = _effect->transform();
  t->SetParent(parent, false);
  // Position and rotation are relative to the parent, so they are written after it is set.
  t->localPosition(localPosition);
  t->localRotation(localRotation);
  return *this;
}

EffectHandler& EffectHandler::AddOnEnd(std::function<void()> action) {
  if (auto animation = Animation()) animation->AddOnEnd(std::move(action));
  return *this;
}

EffectHandler& EffectHandler::Play() {
  if (!IsValid()) return *this;
  _effect->SetActive(true);
  if (auto animation = Animation()) animation->Play();
  return *this;
}

void EffectHandler::Kill() {
  if (auto animation = Animation()) animation->Kill();
}

bool EffectHandler::IsPlaying() const {
  auto animation = Animation();
  return animation && animation->IsPlaying();
}

void EffectHandler::RestoreToPool() {
  if (!IsValid()) return;
  // Kill must run before _restored is set, since Animation() finds nothing afterwards. The flag
  // also makes a second call return early; otherwise one object would sit in the queue twice and
  // go to two takers.
  Kill();
  _effect->SetActive(false);
  State().idle[_name].push_back(_effect);
  _restored = true;
}

bool EffectHandler::IsValid() const { return !_restored && static_cast<bool>(_effect); }

// ---- EffectPool ----

std::shared_ptr<EffectHandler> EffectPool::Get(const std::string& name, bool autoPushOnEnd) {
  if (name.empty()) {
    Debug::LogError("EffectPool.Get - the effect name is empty");
    return nullptr;
  }
  Engine::Ref<Engine::SceneObject> effect;
  auto& idle = State().idle[name];
  // Oldest first, skipping dead entries: with a destroyed effect ahead of a live one, the first
  // pass reads none and the second takes the live one.
  while (!effect && !idle.empty()) {
    effect = idle.front();  // one destroyed with its last parent reads as none
    idle.pop_front();
  }
  if (!effect) {
    const auto prototype = ZOV_CALL_SEAM(Scene::Ui::SpriteCacheSeamsOf().LoadAsset,
                                         BundleDefine::bundleKind::effects_prefabs_ui, name);
    if (!prototype) {
      Debug::LogError("EffectPool.Get - no effect named " + name);
      return nullptr;
    }
    effect = Engine::ObjectOps::Instantiate(prototype);
    effect->SetActive(false);
  }
  auto handler = std::make_shared<EffectHandler>(name, effect);
  if (autoPushOnEnd) {
    // A shared pointer here would let the effect's own end action keep the handler alive after its
    // taker dropped it.
    std::weak_ptr<EffectHandler> weak = handler;
    // The handler goes when its taker drops it; the pool keeps the effect.
    handler->AddOnEnd([weak, name, effect] {
      if (auto live = weak.lock()) {
        live->RestoreToPool();
      } else if (effect) {
        effect->SetActive(false);
        State().idle[name].push_back(effect);
      }
    });
  }
  return handler;
}

// Effects currently taken are not in the queues, so they survive this and can still be given back
// later.
void EffectPool::Clear() {
  for (auto& [name, idle] : State().idle) {
    (void)name;
    for (auto& effect : idle) {
      if (effect) Engine::ObjectOps::Destroy(effect);
    }
  }
  State().idle.clear();
}

}  // namespace Zov::Effect::EffectFrame
