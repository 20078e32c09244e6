#pragma once
// An animator as data: nothing moves, but its controller's states are played
// by name and their time runs on the frame loop, so frames that drive their
// animations by state can be checked.
//
// The controller is template data on the animator's object or below it:
// - AnimatorState: a named state with a length in seconds, whether it loops,
//   and the state a non-looping one moves on to when it has run its length;
// - AnimatorTransition: moves from a state (or from any) to another when a
//   bool parameter has a value, at once or once the state has run its length;
// - AnimationEventKey: a named function called at a time of a state; every
//   component of the animator's object that is an AnimationEventReceiver
//   hears it, as the engine calls a method of that name on the object.
// A state the controller does not describe can still be played: it has
// length 0, so it is at its end at once, and plays on until told otherwise.
//
// Time: a state's time advances in Update by the scaled frame time times
// `speed`, only while the animator is enabled. Normalised time is the state's
// time over its length (1 = one full run; it keeps growing past 1, so its
// whole part counts the loops); a state of length 0 reads 1.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace Engine {

class Animator;
class AnimatorState;

// What the animator reports about the state it plays.
struct AnimatorStateInfo {
  int32_t shortNameHash = 0;  // 0: no state
  float normalizedTime = 0.0f;
  float length = 0.0f;
  bool loop = false;
  bool IsName(const std::string& name) const;
};

// One call of an animation event.
struct AnimationEvent {
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
  float time = 0.0f;  // seconds into its state
};

// A component that takes the animation events of the animator on its object.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver();
  virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

// Told when the animator enters and leaves a state it is attached to.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour();
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
};

class Animator : public Component {
 public:
  Animator() = default;
  // A clone plays nothing yet and has no listeners or behaviours; its
  // template data (default state, speed) is copied.
  Animator(const Animator& other) : Component(other), defaultState(other.defaultState), speed(other.speed) {}
  ~Animator() override;

  // Template data: the state an empty Play starts ("" = the first state the
  // controller lists).
  std::string defaultState;
  float speed = 1.0f;

  // The hash of a state's short name.
  static int32_t StringToHash(const std::string& name);

  // Starts the state at `normalizedTime` of its length (at its beginning when
  // left out or negative; playing the state it already plays restarts it),
  // after leaving the state it played. An empty name plays the default state.
  void Play(const std::string& stateName, int layer = 0,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  // The state playing now ("" before the first play).
  const std::string& CurrentState() const { return current_; }
  int32_t CurrentShortNameHash() const { return StringToHash(current_); }
  // Game time at which the current state started.
  double StateStartTime() const { return started_; }
  // How many states were started, restarts included.
  int64_t PlayCount() const { return plays_; }
  // Seconds the current state has played.
  double StateTime() const { return stateTime_; }
  float NormalizedTime() const;
  // The current state (shortNameHash 0 before the first play) and the one it
  // is moving to; transitions here are immediate, so there is never a next
  // state (its hash reads 0).
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
  // The name of the default state ("" when the controller lists none).
  std::string DefaultStateName() const;
  // The clips of its controller, in the controller's order. A described
  // state stands for the clip it plays: the clip's name and length are the
  // state's.
  std::vector<const AnimatorState*> AnimationClips() const;

  // Bool parameters; an unset one reads false.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Advances the current state by `deltaTime` seconds at once, as a frame of
  // that length would (animation events passed on the way fire, transitions
  // and the move to a next state are taken), whether or not the animator is
  // enabled; `speed` does not apply. A negative time moves the state back
  // without firing events.
  void Update(float deltaTime);

  // Called with the short name hash of every state entered.
  using StateListener = std::function<void(int32_t shortNameHash)>;
  int64_t AddStateListener(StateListener listener);
  void RemoveStateListener(int64_t id);

  // Attaches a behaviour to a state by name; it is told of every entry and
  // exit of that state from then on.
  void AddStateBehaviour(const std::string& stateName, std::shared_ptr<StateMachineBehaviour> behaviour);

 protected:
  void Update() override;

 private:
  const AnimatorState* FindState(const std::string& name) const;
  AnimatorStateInfo InfoOf(const std::string& name, double time) const;
  void Enter(const std::string& stateName, float normalizedTime);
  void Leave();
  void FireEvents(double from, double to, bool inclusiveFrom);
  void Advance(double seconds);
  bool TakeTransition();

  std::string current_;
  double started_ = 0.0;
  double stateTime_ = 0.0;
  bool freshState_ = false;  // no update has run in the current state yet
  int64_t plays_ = 0;
  int64_t nextListener_ = 0;
  std::vector<std::pair<int64_t, StateListener>> listeners_;
  std::map<std::string, bool> bools_;
  std::multimap<std::string, std::shared_ptr<StateMachineBehaviour>> behaviours_;

  // ---- the home base's players: cross-fades, state look-ups and lengths ----
 public:
  // Moves to the state over a share of the current state's length. Nothing
  // blends here, so the state starts at once at `normalizedTimeOffset`
  // (negative: its beginning), where a blend of any length ends.
  void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = 0,
                 float normalizedTimeOffset = -std::numeric_limits<float>::infinity());
  // Whether the controller describes a state of that short name hash.
  bool HasState(int layer, int32_t stateHash) const;
  // The length in seconds of the state playing on the layer (0 for none or
  // for a state the controller does not describe).
  float GetCurrentAnimationLength(int layer = 0) const;
};

// One state of an animator's controller. Template data.
class AnimatorState : public Component {
 public:
  std::string stateName;
  float length = 0.0f;
  bool loop = false;
  // A non-looping state moves on to this one when it has run its length.
  std::string nextState;
};

// A move between states on a bool parameter. Template data.
class AnimatorTransition : public Component {
 public:
  std::string fromState;  // "": from any state
  std::string toState;
  std::string parameter;
  bool value = true;
  // Only once the state has run its length (normalised time 1).
  bool hasExitTime = false;
};

// A named function called when a state's time passes `time`. Template data.
class AnimationEventKey : public Component {
 public:
  std::string stateName;
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
};

}  // namespace Engine
