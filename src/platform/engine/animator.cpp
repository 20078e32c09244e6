/*
 * Plays named states by advancing a clock through them, one state at a time. Play leaves the old
 * state and enters the new one. Advance then moves the state's time, fires the event keys passed
 * on the way, and takes a transition or the move to the next state. Behaviours, listeners and
 * event receivers may call Play from inside these steps. Code that calls out to them therefore
 * notes plays_ first and stops if it has changed, because the rest of its work belongs to a state
 * no longer playing.
 */
#include "platform/engine/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/frame_loop.h"
#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kAnimatorFields = [] {
  TemplateTypes::Register<Animator>()
      .Field("defaultState", &Animator::defaultState)
      .Field("speed", &Animator::speed);
  TemplateTypes::Register<AnimatorState>()
      .Field("stateName", &AnimatorState::stateName)
      .Field("length", &AnimatorState::length)
      .Field("loop", &AnimatorState::loop)
      .Field("nextState", &AnimatorState::nextState);
  TemplateTypes::Register<AnimatorTransition>()
      .Field("fromState", &AnimatorTransition::fromState)
      .Field("toState", &AnimatorTransition::toState)
      .Field("parameter", &AnimatorTransition::parameter)
      .Field("value", &AnimatorTransition::value)
      .Field("hasExitTime", &AnimatorTransition::hasExitTime);
  TemplateTypes::Register<AnimationEventKey>()
      .Field("stateName", &AnimationEventKey::stateName)
      .Field("time", &AnimationEventKey::time)
      .Field("functionName", &AnimationEventKey::functionName)
      .Field("stringParameter", &AnimationEventKey::stringParameter)
      .Field("intParameter", &AnimationEventKey::intParameter)
      .Field("floatParameter", &AnimationEventKey::floatParameter);
  return true;
}();
}  // namespace

// Hash 0 marks "no state", so a default-built info matches no name at all.
bool AnimatorStateInfo::IsName(const std::string& name) const {
  return shortNameHash != 0 && shortNameHash == Animator::StringToHash(name);
}

AnimationEventReceiver::~AnimationEventReceiver() = default;
StateMachineBehaviour::~StateMachineBehaviour() = default;
void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

Animator::~Animator() = default;

// Unsigned arithmetic wraps modulo 2^32, which the hash relies on; the cast then keeps the same
// bits. "a" gives 0xE40C292C, returned as -468965076.
int32_t Animator::StringToHash(const std::string& name) {
  (void)kAnimatorFields;
  // FNV-1a over the bytes: stable across runs, so a stored hash compares.
  uint32_t hash = 2166136261u;
  // Read as unsigned char: a signed char above 127 would sign-extend and flip the upper 24 bits
  // too, giving another hash.
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

// If two states share a name, the first one the search meets is used. Null means the controller
// does not describe the name, which callers treat as length 0 and not looping.
const AnimatorState* Animator::FindState(const std::string& name) const {
  // Asked every frame a state plays: found without a list.
  const auto o = sceneObject();
  if (!o) return nullptr;
  return o->FindComponentInChildren<AnimatorState>(true, [&](const AnimatorState& s) { return s.stateName == name; })
      .Get();
}

// Unnamed states are passed over. If nothing is found, Play enters the empty name, and Advance
// returns at once for that.
std::string Animator::DefaultStateName() const {
  if (!defaultState.empty()) return defaultState;
  for (const auto& state : GetComponentsInChildren<AnimatorState>(true))
    if (state && !state->stateName.empty()) return state->stateName;
  return {};
}

std::vector<const AnimatorState*> Animator::AnimationClips() const {
  std::vector<const AnimatorState*> clips;
  for (const auto& state : GetComponentsInChildren<AnimatorState>(true))
    if (state) clips.push_back(state.Get());
  return clips;
}

// At 1.5 s into a 2 s state the normalised time is 0.75; at 5 s it is 2.5, not wrapped even when
// the state loops. An empty name keeps the defaults, with hash 0 and time 0.
AnimatorStateInfo Animator::InfoOf(const std::string& name, double time) const {
  AnimatorStateInfo info;
  if (name.empty()) return info;
  info.shortNameHash = StringToHash(name);
  if (const AnimatorState* state = FindState(name)) {
    info.length = state->length;
    info.loop = state->loop;
  }
  // A state without length has nothing to play: it is at its end at once.
  info.normalizedTime = info.length > 0.0f ? static_cast<float>(time / info.length) : 1.0f;
  return info;
}

float Animator::NormalizedTime() const { return InfoOf(current_, stateTime_).normalizedTime; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return InfoOf(current_, stateTime_); }

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const { return {}; }

// The name is copied before anything is called, since the reference may point at current_ or at a
// state's nextState, which a callback can change. Leave must run before Enter so that the exit
// info still holds the old state's time.
void Animator::Play(const std::string& stateName, int, float normalizedTime) {
  const std::string name = stateName.empty() ? DefaultStateName() : stateName;
  Leave();
  Enter(name, normalizedTime);
}

// current_ stays set while the behaviours run, so CurrentState still names the state being left.
void Animator::Leave() {
  if (current_.empty()) return;
  const AnimatorStateInfo info = InfoOf(current_, stateTime_);
  const std::string leaving = current_;
  auto range = behaviours_.equal_range(leaving);
  // The shared pointers are copied first: a behaviour attached during these calls is not told of
  // this exit, and those told stay alive until the loop ends.
  std::vector<std::shared_ptr<StateMachineBehaviour>> told;
  for (auto it = range.first; it != range.second; ++it) told.push_back(it->second);
  for (const auto& behaviour : told) behaviour->OnStateExit(*this, info, 0);
}

void Animator::Enter(const std::string& stateName, float normalizedTime) {
  current_ = stateName;
  started_ = FrameLoop::Main().Time().time;
  stateTime_ = 0.0;
  // The finite test turns the default of minus infinity into a start at 0. With 0.5 and a length
  // of 4 s the state starts at 2 s; a state the controller does not describe starts at 0.
  if (std::isfinite(normalizedTime) && normalizedTime > 0.0f) {
    if (const AnimatorState* state = FindState(stateName)) stateTime_ = static_cast<double>(normalizedTime) * state->length;
  }
  // Makes the first Advance count keys lying exactly on the start time, which no earlier step has
  // covered.
  freshState_ = true;
  ++plays_;
  // Identifies this entry. If a callback calls Play, the nested Enter raises plays_ and tells
  // everyone about the newer state, so the rest of this one is dropped.
  const int64_t play = plays_;
  const AnimatorStateInfo info = InfoOf(current_, stateTime_);
  auto range = behaviours_.equal_range(stateName);
  std::vector<std::shared_ptr<StateMachineBehaviour>> told;
  for (auto it = range.first; it != range.second; ++it) told.push_back(it->second);
  for (const auto& behaviour : told) {
    behaviour->OnStateEnter(*this, info, 0);
    if (plays_ != play) return;  // the behaviour moved the animator on
  }
  const int32_t hash = StringToHash(stateName);
  // A listener may remove itself (or another) while it runs.
  auto listeners = listeners_;
  // The copy keeps each function alive while it runs, and the search in the live list skips those
  // removed meanwhile. A listener added during the loop first hears the next entry.
  for (const auto& [id, listener] : listeners) {
    bool still = false;
    for (const auto& entry : listeners_) still = still || entry.first == id;
    if (still && listener) listener(hash);
    if (plays_ != play) return;
  }
}

// Covers the times after `from` up to and including `to`, plus `from` itself when inclusiveFrom is
// set. Successive steps thus share no key on their common border. A step backwards returns at
// once.
void Animator::FireEvents(double from, double to, bool inclusiveFrom) {
  if (!(to >= from)) return;
  const AnimatorState* state = FindState(current_);
  const double length = state ? state->length : 0.0;
  const bool loop = state && state->loop && length > 0.0;
  // Keys passed in one step fire in the order they are passed, whatever
  // order the controller lists them in.
  std::vector<std::pair<double, AnimationEvent>> passed;
  for (const auto& key : GetComponentsInChildren<AnimationEventKey>(true)) {
    if (!key || key->stateName != current_ || key->functionName.empty()) continue;
    const AnimationEvent event{key->functionName, key->stringParameter, key->intParameter, key->floatParameter,
                               key->time};
    const double t = key->time;
    if (!loop) {
      if ((inclusiveFrom ? t >= from : t > from) && t <= to) passed.emplace_back(t, event);
      continue;
    }
    if (t < 0.0 || t > length) continue;
    // Each run of a looping state passes the key once.
    double k = std::floor((from - t) / length);
    for (double at = t + k * length; at <= to; at += length)
      if (inclusiveFrom ? at >= from : at > from) passed.emplace_back(at, event);
  }
  // Stable, so keys passed at the same time keep the order in which their components were found.
  std::stable_sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<AnimationEvent> due;
  due.reserve(passed.size());
  for (auto& entry : passed) due.push_back(std::move(entry.second));
  if (due.empty()) return;
  const int64_t play = plays_;
  std::vector<Ref<Component>> receivers;
  // The receiver interface does not derive from Component, so only a dynamic_cast across the
  // object's real type can find it. Keys may lie on child objects, but receivers are taken from
  // the animator's own object.
  for (const auto& component : sceneObject()->GetComponents<Component>())
    if (dynamic_cast<AnimationEventReceiver*>(component.Get())) receivers.push_back(component);
  for (const AnimationEvent& event : due) {
    for (const auto& receiver : receivers) {
      if (!receiver) continue;  // destroyed by an earlier event
      dynamic_cast<AnimationEventReceiver*>(receiver.Get())->OnAnimationEvent(event);
      if (plays_ != play) return;  // an event moved the animator to another state
    }
  }
}

bool Animator::TakeTransition() {
  // Asked every frame a state plays: the first transition that holds is
  // found without a list.
  const auto o = sceneObject();
  if (!o) return false;
  const auto transition = o->FindComponentInChildren<AnimatorTransition>(true, [&](const AnimatorTransition& t) {
    // A transition without a target never holds. An unset parameter reads false, so a transition
    // waiting for false can hold before SetBool was ever called.
    if (t.toState.empty()) return false;
    if (!t.fromState.empty() && t.fromState != current_) return false;
    // Without this, an any-state transition whose bool stays true would restart its own target on
    // every update. Naming the state in fromState still allows a move to itself.
    if (t.fromState.empty() && t.toState == current_) return false;  // no re-entry from "any"
    if (GetBool(t.parameter) != t.value) return false;
    return !(t.hasExitTime && NormalizedTime() < 1.0f);
  });
  if (!transition) return false;
  Play(std::string(transition->toState));
  return true;
}

void Animator::Update() { Advance(FrameLoop::Main().Time().deltaTime * static_cast<double>(speed)); }

void Animator::Update(float deltaTime) { Advance(static_cast<double>(deltaTime)); }

void Animator::Advance(double seconds) {
  if (current_.empty()) return;
  const double from = stateTime_;
  const bool inclusive = freshState_;
  // Cleared before the events fire, because an event that calls Play sets it again for the new
  // state.
  freshState_ = false;
  // A negative step stops at 0. FireEvents then sees `to` below `from` and fires nothing.
  stateTime_ = std::max(0.0, stateTime_ + seconds);
  const int64_t play = plays_;
  FireEvents(from, stateTime_, inclusive);
  if (plays_ != play || current_.empty()) return;
  // Transitions come before nextState, so one that holds wins even when the state has also run its
  // length.
  if (TakeTransition()) return;
  const AnimatorState* state = FindState(current_);
  // Time beyond the end is not carried over: a 1 s state at 0.9 s that advances by 0.3 s reaches
  // 1.2 s, and the next state starts at 0. A length of 0 reads as 1 and moves on in the first
  // Advance.
  if (state && !state->loop && !state->nextState.empty() && NormalizedTime() >= 1.0f) Play(state->nextState);
}

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

bool Animator::GetBool(const std::string& name) const {
  const auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int64_t Animator::AddStateListener(StateListener listener) {
  // Ids start at 1 and are not reused after a removal.
  const int64_t id = ++nextListener_;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Animator::RemoveStateListener(int64_t id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Animator::AddStateBehaviour(const std::string& stateName, std::shared_ptr<StateMachineBehaviour> behaviour) {
  // Null is dropped here, so Enter and Leave can call every stored behaviour without a check.
  // Several behaviours on one state are told in the order they were added.
  if (behaviour) behaviours_.emplace(stateName, std::move(behaviour));
}

// ---- the home base's players: cross-fades, state look-ups and lengths ----

void Animator::CrossFade(const std::string& stateName, float, int layer, float normalizedTimeOffset) {
  Play(stateName, layer, normalizedTimeOffset);
}

bool Animator::HasState(int, int32_t stateHash) const {
  for (const auto& state : GetComponentsInChildren<AnimatorState>(true)) {
    if (state && StringToHash(state->stateName) == stateHash) return true;
  }
  return false;
}

float Animator::GetCurrentAnimationLength(int layer) const {
  return current_.empty() ? 0.0f : GetCurrentAnimatorStateInfo(layer).length;
}

}  // namespace Engine
