#include "display/effect/effect_frame.h"

#include <algorithm>

#include "platform/engine/animator.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"

namespace Zov::Effect::EffectFrame {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<FrameData::EffectFrameData>("Zov.Effect.EffectFrame.FrameData.EffectFrameData");
  Engine::TemplateTypes::Register<Frames::EffectAnimation>(Frames::EffectAnimation::FullName)
      .Field("_playOnAwake", &Frames::EffectAnimation::_playOnAwake);
  return true;
}();

void Add(std::vector<Frames::FrameCallback>& list, const Frames::FrameCallback& callback) {
  if (callback && *callback) list.push_back(callback);
}

// The last registration of this callback goes.
void Remove(std::vector<Frames::FrameCallback>& list, const Frames::FrameCallback& callback) {
  if (!callback) return;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (*it == callback) {
      list.erase(std::next(it).base());
      return;
    }
  }
}

void Run(const std::vector<Frames::FrameCallback>& list) {
  for (const auto& callback : list) (*callback)();
}
}  // namespace

namespace FrameData {
EffectFrameData::EffectFrameData(const EffectFrameData& other) : Engine::Component(other) { (void)kTypes; }
EffectFrameData::~EffectFrameData() = default;
}  // namespace FrameData

namespace Frames {

BasePlayData::~BasePlayData() = default;
IEffectFrame::~IEffectFrame() = default;

FrameCallback MakeFrameCallback(std::function<void()> action) {
  return std::make_shared<const std::function<void()>>(std::move(action));
}

EffectFrameBase::EffectFrameBase(const EffectFrameBase& other)
    : Engine::Component(other), IEffectFrame(), _playOnAwake(other._playOnAwake) {}
EffectFrameBase::~EffectFrameBase() = default;

Engine::Ref<Engine::SceneObject> EffectFrameBase::CachedSceneObject() const { return sceneObject(); }

bool EffectFrameBase::IsPlaying() { return !IsContentEnd(); }

IEffectFrame& EffectFrameBase::SetParent(const Engine::Ref<Engine::Transform>& parent, Engine::Vector3 localPosition,
                                         Engine::Quaternion localRotation) {
  Engine::Ref<Widgets::Widget> widget = GetComponent<Widgets::Widget>();
  if (widget) {
    if (!parent) {
      // A widget needs a parent to draw above.
      Debug::LogError("EffectFrame: the parent of an effect with a widget cannot be null (" + name() + ")");
      return *this;
    }
    Engine::Ref<Widgets::Widget> parentWidget = parent->GetComponent<Widgets::Widget>();
    widget->depth(parentWidget ? parentWidget->depth() + 1 : 0);
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  Engine::Ref<Engine::Transform> self = transform();
  self->SetParent(parent, false);
  self->localPosition(localPosition);
  self->localRotation(localRotation);
  self->localScale(Engine::Vector3{1, 1, 1});
  return *this;
}

IEffectFrame& EffectFrameBase::AddOnEnd(const FrameCallback& callback) {
  Add(_onEnd, callback);
  return *this;
}
IEffectFrame& EffectFrameBase::RemoveOnEnd(const FrameCallback& callback) {
  Remove(_onEnd, callback);
  return *this;
}
IEffectFrame& EffectFrameBase::AddOnKill(const FrameCallback& callback) {
  Add(_onKill, callback);
  return *this;
}
IEffectFrame& EffectFrameBase::RemoveOnKill(const FrameCallback& callback) {
  Remove(_onKill, callback);
  return *this;
}
IEffectFrame& EffectFrameBase::AddOnInActivate(const FrameCallback& callback) {
  Add(_onInActivate, callback);
  return *this;
}
IEffectFrame& EffectFrameBase::RemoveOnInActivate(const FrameCallback& callback) {
  Remove(_onInActivate, callback);
  return *this;
}

IEffectFrame& EffectFrameBase::Play() {
  PlayContent();
  return *this;
}

IEffectFrame& EffectFrameBase::Kill() {
  if (IsPlaying()) Stop();
  return *this;
}

void EffectFrameBase::Stop() {
  const bool wasPlaying = IsPlaying();
  const auto onKill = _onKill;
  const auto onEnd = _onEnd;
  KillContent();
  // Cleared before they run: a callback that replays the effect registers
  // for the next play.
  _onEnd.clear();
  _playData.reset();
  _onKill.clear();
  _onInActivate.clear();
  Run(wasPlaying ? onKill : onEnd);
}

void EffectFrameBase::OnEnable() {
  if (_playOnAwake) Play();
}

void EffectFrameBase::OnDisable() {
  const auto onInActivate = _onInActivate;
  _onInActivate.clear();
  Run(onInActivate);
  Kill();
}

void EffectFrameBase::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_effectFrameData);
}

Engine::Ref<FrameData::EffectFrameData> EffectFrameBase::FindEffectFrameData() {
  if (!_effectFrameDataLooked) {
    _effectFrameDataLooked = true;
    _effectFrameData = GetComponent<FrameData::EffectFrameData>();
  }
  return _effectFrameData;
}

// ---- EffectAnimation ----

EffectAnimation::EffectAnimation(const EffectAnimation& other) : EffectFrame(other) {}
EffectAnimation::~EffectAnimation() = default;

std::string EffectAnimation::startStateName() const {
  const PlayData* data = CurrentPlayData();
  return data ? data->_startStateName : std::string();
}

float EffectAnimation::startNormalizedTime() const {
  const PlayData* data = CurrentPlayData();
  return data ? data->_startNormalizedTime : 0.0f;
}

bool EffectAnimation::IsCurrentStateName(const std::string& stateName) const {
  return !stateName.empty() && _currentStateShortNameHash == Engine::Animator::StringToHash(stateName);
}

void EffectAnimation::Awake() {
  _animator = GetComponent<Engine::Animator>();
  if (!_animator) {
    Debug::LogError("EffectAnimation: no animator component was found " + name());
  } else {
    _animator->enabled(false);
    Engine::Ref<EffectAnimation> self(this);
    _animatorListener = _animator->AddStateListener([self](int32_t hash) {
      if (self) self->OnAnimatorState(hash);
    });
  }
  _currentStateShortNameHash = -1;
  _normalizedTime = 1.0f;
  _isCurrentStateLoop = false;
}

void EffectAnimation::OnDestroy() {
  if (_animator && _animatorListener >= 0) _animator->RemoveStateListener(_animatorListener);
  _animatorListener = -1;
}

// The animator here keeps the state it plays but runs no clips, so a state
// never reaches its end by itself: an animation plays until it is killed.
bool EffectAnimation::IsContentEnd() { return _normalizedTime >= 1.0f && !_isCurrentStateLoop; }

void EffectAnimation::PlayContent() {
  if (auto object = sceneObject(); object && !object->activeSelf()) object->SetActive(true);
  if (!_animator) return;  // without an animator the frame stays idle
  if (!sceneObject()->activeInHierarchy()) {
    Debug::LogError("EffectAnimation: played while its scene object was inactive " + name());
    return;
  }
  _animator->enabled(false);
  _currentStateShortNameHash = -1;
  _normalizedTime = 0.0f;
  _isCurrentStateLoop = false;
  _animator->enabled(true);
  _animator->Play(startStateName());
}

void EffectAnimation::KillContent() { _normalizedTime = 1.0f; }

void EffectAnimation::OnAnimatorState(int32_t shortNameHash) {
  if (_normalizedTime >= 1.0f || shortNameHash == _currentStateShortNameHash) return;
  _currentStateShortNameHash = shortNameHash;
  const PlayData* data = CurrentPlayData();
  if (data && data->_onChangeAnimationState) data->_onChangeAnimationState(shortNameHash);
}

}  // namespace Frames
}  // namespace Zov::Effect::EffectFrame
