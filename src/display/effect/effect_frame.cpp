/*
 * Runs one effect from play to end and tells its owner how it ended. Play hands over to the
 * content of the frame kind, and both ways out, a Kill and the natural end found by a per-frame
 * check, meet in Stop, which shuts the content down, clears the callback lists and then runs one
 * of them. Whether a frame is playing is not stored in the base but asked of the content, so each
 * kind must keep the values behind IsContentEnd right at every step. Animation and particle frames
 * use a routine to notice their end; props frames have none.
 */
#include "display/effect/effect_frame.h"

#include <algorithm>

#include "display/effect/effect_component.h"
#include "platform/engine/animator.h"
#include "platform/engine/particle_system.h"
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
      .Field("_playOnAwake", &Frames::EffectAnimation::_playOnAwake)
      .Field("componentContainer", &Frames::EffectAnimation::componentContainer);
  Engine::TemplateTypes::Register<Frames::EffectParticle>(Frames::EffectParticle::FullName)
      .Field("_playOnAwake", &Frames::EffectParticle::_playOnAwake);
  Engine::TemplateTypes::Register<Frames::EffectProps>(Frames::EffectProps::FullName)
      .Field("_playOnAwake", &Frames::EffectProps::_playOnAwake);
  return true;
}();

// Drops null callbacks and those holding an empty function, so Run can call its entries untested.
// Duplicates are kept: a callback added twice runs twice, and one Remove takes away one of them.
void Add(std::vector<Frames::FrameCallback>& list, const Frames::FrameCallback& callback) {
  if (callback && *callback) list.push_back(callback);
}

// The last registration of this callback goes.
void Remove(std::vector<Frames::FrameCallback>& list, const Frames::FrameCallback& callback) {
  if (!callback) return;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (*it == callback) {
      // A reverse iterator's base() lies one past its element, so the step forward is needed to
      // erase the match itself. In {a, b, a}, removing a matches at rbegin(), whose base() is
      // index 3; next(it).base() is index 2, the last a.
      list.erase(std::next(it).base());
      return;
    }
  }
}

// Callers pass a copy of a member list, because a callback may add or remove registrations while
// the loop is running.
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

// Only the template setting is copied. Callbacks, play data and the looked-up data component start
// empty, so a copy never calls back the owner of its source.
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
    // One above the parent's own widget, so a parent at depth 7 gives 8; a parent without a widget
    // gives 0.
    widget->depth(parentWidget ? parentWidget->depth() + 1 : 0);
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  Engine::Ref<Engine::Transform> self = transform();
  self->SetParent(parent, false);
  self->localPosition(localPosition);
  self->localRotation(localRotation);
  // The scale is reset as well, so a frame used again under a new parent keeps nothing of its
  // former size.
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

// Playing again over a running play does not pass through Stop, so the callbacks registered so far
// stay and no kill is reported.
IEffectFrame& EffectFrameBase::Play() {
  PlayContent();
  return *this;
}

// Does nothing to an idle frame: its callbacks and play data stay for a later play.
IEffectFrame& EffectFrameBase::Kill() {
  if (IsPlaying()) Stop();
  return *this;
}

void EffectFrameBase::Stop() {
  // Must be read before KillContent, which makes the content count as ended. It is true when Kill
  // calls and false when an end check calls, and that alone picks the list to run.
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

// Runs no callback and leaves the content alone, so it does not stand in for Kill on a playing
// frame.
void EffectFrameBase::ForgetOwner() {
  _onEnd.clear();
  _onKill.clear();
  _onInActivate.clear();
  _playData.reset();
}

void EffectFrameBase::OnEnable() {
  // Despite the field's name this happens at every enable, not only at the first.
  if (_playOnAwake) Play();
}

void EffectFrameBase::OnDisable() {
  // Copied and cleared first, so each callback runs once per registration. One of them may already
  // kill the frame; the Kill below then finds nothing playing.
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
    // Set whatever the search finds, so a template without data is searched only once.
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
  if (data && !data->_startStateName.empty()) return data->_startStateName;
  // The first clip of the controller, whatever state the animator itself
  // would start with.
  if (_animator) {
    const auto clips = _animator->AnimationClips();
    if (!clips.empty()) return clips.front()->stateName;
  }
  return {};
}

float EffectAnimation::startNormalizedTime() const {
  const PlayData* data = CurrentPlayData();
  return data ? data->_startNormalizedTime : 0.0f;
}

bool EffectAnimation::IsCurrentStateName(const std::string& stateName) const {
  // Before the first check of a play and after a kill the stored hash is -1, the mark for no state
  // seen.
  return !stateName.empty() && _currentStateShortNameHash == Engine::Animator::StringToHash(stateName);
}

const Engine::AnimatorState* EffectAnimation::GetAnimationClip(const std::string& clipName) const {
  if (clipName.empty() || !_animator) return nullptr;
  for (const Engine::AnimatorState* clip : _animator->AnimationClips())
    if (clip->stateName == clipName) return clip;
  return nullptr;
}

void EffectAnimation::Awake() {
  _animator = GetComponent<Engine::Animator>();
  if (!_animator) {
    Debug::LogError("EffectAnimation: no animator component was found " + name());
  } else {
    // Kept off until PlayContent switches it on, so the animator does not run ahead of a play.
    _animator->enabled(false);
  }
  _currentStateShortNameHash = -1;
  // Time 1 without a loop reads as ended, so a frame that was never played counts as idle.
  _currentNormalizedTime = 1.0f;
  _isCurrentStateLoop = false;
  if (componentContainer) componentContainer->ResetComponents();
}

// A non-looping state at 0.4 is playing and at 1.0 has ended; a looping one at 3.2 is still
// playing.
bool EffectAnimation::IsContentEnd() { return _currentNormalizedTime >= 1.0f && !_isCurrentStateLoop; }

void EffectAnimation::PlayContent() {
  if (auto object = sceneObject(); object && !object->activeSelf()) object->SetActive(true);
  if (!_animator) return;  // without an animator the frame stays idle
  // Activating the object sets only its own flag; under an inactive ancestor it is still inactive
  // here, and the frame stays as it was.
  if (!sceneObject()->activeInHierarchy()) {
    Debug::LogError("EffectAnimation: played while its scene object was inactive " + name());
    return;
  }
  _animator->enabled(false);
  // No real state seen yet, so the first one read differs from it and is reported to the state
  // callback.
  _currentStateShortNameHash = -1;
  // Makes IsPlaying true at once, before the first check has read the animator. A later start time
  // shows up only with that check.
  _currentNormalizedTime = 0.0f;
  _isCurrentStateLoop = false;
  _animator->speed = 1.0f;
  _animator->enabled(true);
  _animator->Play(startStateName(), 0, startNormalizedTime());
  StopCoroutine(_routineCheckPlaying);
  _routineCheckPlaying = StartCoroutine(CheckPlaying(++_playCount));
}

void EffectAnimation::KillContent() {
  // Outdates a check that is in the middle of its state callback. If play 4 is killed there, the
  // count becomes 5, and the check, still holding 4, leaves without touching the frame again.
  ++_playCount;
  if (componentContainer) componentContainer->ResetComponents();
  _currentStateShortNameHash = -1;
  _currentNormalizedTime = 1.0f;
  _isCurrentStateLoop = false;
  if (_animator) _animator->enabled(false);
  StopCoroutine(_routineCheckPlaying);
  _routineCheckPlaying = {};
}

Engine::Routine EffectAnimation::CheckPlaying(uint64_t play) {
  co_await Engine::WaitForNextFrame{};
  while (_animator) {
    const int32_t seen = _currentStateShortNameHash;
    Engine::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
    // Example: a non-looping state at 1.2 with a next state waiting is replaced by that one, so
    // the play goes on; with no next state (hash 0) it stays at 1.2 and ends below.
    const Engine::AnimatorStateInfo next = _animator->GetNextAnimatorStateInfo(0);
    // A finished state on its way to the next one: follow the next.
    if (state.normalizedTime >= 1.0f && !state.loop && next.shortNameHash != 0) state = next;
    _currentStateShortNameHash = state.shortNameHash;
    _currentNormalizedTime = state.normalizedTime;
    _isCurrentStateLoop = state.loop;
    // Reported before the end test, so a state that is already over when first seen is still
    // announced before the end callbacks run.
    if (_currentStateShortNameHash != seen) {
      // Called on a copy: a kill inside it frees the play data that holds it.
      const PlayData* data = CurrentPlayData();
      if (data && data->_onChangeAnimationState) {
        const std::function<void(int32_t)> onChange = data->_onChangeAnimationState;
        onChange(_currentStateShortNameHash);
        if (play != _playCount) co_return;  // killed or replayed by the callback: this check is over
      }
    }
    if (!IsPlaying()) {
      // Forgotten first: the end's callbacks may play again and start the
      // next detection.
      _routineCheckPlaying = {};
      // The content already reads as ended, so Stop runs the end list and not the kill list.
      Stop();  // the natural end
      co_return;
    }
    co_await Engine::WaitForNextFrame{};
  }
}

void EffectAnimation::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrame::VisitReferences(v);
  v(componentContainer);
  v(_animator);
}

// ---- EffectParticle ----

EffectParticle::EffectParticle(const EffectParticle& other) : EffectFrame(other) {}
EffectParticle::~EffectParticle() = default;

void EffectParticle::Awake() { CollectParticles(); }

// At wake-up, or before: a pooled frame of an inactive template is placed
// before its object first wakes.
void EffectParticle::CollectParticles() {
  // Waking, placing and playing all come through here, and whichever is first does the work.
  if (_collected) return;
  _collected = true;
  _particles = GetComponentsInChildren<Engine::ParticleSystem>(true);
  _mainParticle = _particles.empty() ? Engine::Ref<Engine::ParticleSystem>() : _particles.front();
  _isAlive = false;
  if (!_mainParticle) {
    Debug::LogError("EffectParticle: no particle system component was found " + name());
    return;
  }
  for (const auto& ps : _particles) {
    if (!ps) continue;
    // The systems start only through PlayContent, which also sets the alive flag.
    ps->playOnAwake = false;
    // One looping system is enough: if only the second of three loops, the whole frame never ends
    // by itself.
    _isLoop = _isLoop || ps->loop;
  }
}

IEffectFrame& EffectParticle::SetParent(const Engine::Ref<Engine::Transform>& parent, Engine::Vector3 localPosition,
                                        Engine::Quaternion localRotation) {
  CollectParticles();
  EffectFrameBase::SetParent(parent, localPosition, localRotation);
  if (parent) {
    // Has to follow the base placement, which sets the frame's own scale to 1 and would undo this
    // for a system on the same object. Under a parent scaled to 2, each system ends with local
    // scale 2.
    for (const auto& ps : _particles)
      if (ps) ps->transform()->localScale(parent->localScale());
  }
  return *this;
}

bool EffectParticle::IsContentEnd() { return !_isAlive; }

void EffectParticle::PlayContent() {
  if (auto object = sceneObject(); object && !object->activeSelf()) object->SetActive(true);
  CollectParticles();
  if (!_mainParticle) return;
  if (!sceneObject()->activeInHierarchy()) {
    Debug::LogError("EffectParticle: played while its scene object was inactive " + name());
    return;
  }
  _mainParticle->Play(true);
  _isAlive = true;
  StopCoroutine(_routineCheckPlaying);
  _routineCheckPlaying = {};
  // A looping frame gets no check, so its alive flag stays set until KillContent clears it.
  if (!_isLoop) _routineCheckPlaying = StartCoroutine(CheckPlaying());
}

void EffectParticle::KillContent() {
  // After a natural end the flag is already false and nothing is stopped; a kill also clears the
  // particles still in the air.
  if (_isAlive && _mainParticle) _mainParticle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  _isAlive = false;
  StopCoroutine(_routineCheckPlaying);
  _routineCheckPlaying = {};
}

Engine::Routine EffectParticle::CheckPlaying() {
  co_await Engine::WaitForNextFrame{};
  while (true) {
    // A main system that has gone counts as dead, so the frame then ends normally through the end
    // list.
    _isAlive = _mainParticle && _mainParticle->IsAlive(true);
    if (!IsPlaying()) {
      // Emptied before Stop, whose KillContent stops the routine held here and would otherwise be
      // given this running one. A replay from an end callback can then store its own.
      _routineCheckPlaying = {};
      Stop();
      co_return;
    }
    co_await Engine::WaitForNextFrame{};
  }
}

void EffectParticle::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrame::VisitReferences(v);
  for (auto& ps : _particles) v(ps);
  // A separate reference to the first entry of the list, so it is visited in its own right.
  v(_mainParticle);
}

// ---- EffectProps ----

EffectProps::EffectProps(const EffectProps& other) : EffectFrame(other) {}
EffectProps::~EffectProps() = default;

const std::vector<Engine::Ref<Engine::SceneObject>>& EffectProps::cachedChildren() {
  if (!_childrenCollected) {
    _childrenCollected = true;
    Engine::Ref<Engine::Transform> self = transform();
    for (int i = 0; i < self->childCount(); ++i) _cachedChildren.push_back(self->GetChild(i)->sceneObject());
  }
  return _cachedChildren;
}

void EffectProps::SetActivated(bool activated) {
  // This flag, not the children, decides whether the frame is playing, so one without children
  // still plays until killed.
  _isActivated = activated;
  for (const auto& child : cachedChildren())
    if (child) child->SetActive(activated);
}

void EffectProps::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrame::VisitReferences(v);
  // Visits only what has been collected; going through cachedChildren() here would fix the list
  // too early.
  for (auto& child : _cachedChildren) v(child);
}

}  // namespace Frames
}  // namespace Zov::Effect::EffectFrame
