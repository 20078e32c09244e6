#pragma once
// An animator as data: nothing moves, but the state it was last told to play
// is kept, with the time it started, so frames that drive their animations by
// state name can be checked. Entering a state notifies the listeners, which
// is how a frame waits for a state of its animation. A state that its
// controller moves on by itself is an AnimatorState on the animator's object
// or below it: once the state has played its length of game time, the
// enabled animator plays the next one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace Engine {

class Animator : public Component {
 public:
  Animator() = default;
  // A clone plays nothing yet and has no listeners.
  Animator(const Animator& other) : Component(other) {}

  // The hash of a state's short name.
  static int32_t StringToHash(const std::string& name);

  // Starts the state at its beginning (playing the state it already plays
  // restarts it) and tells the listeners.
  void Play(const std::string& stateName);
  // The state playing now ("" before the first play).
  const std::string& CurrentState() const { return current_; }
  int32_t CurrentShortNameHash() const { return StringToHash(current_); }
  // Game time at which the current state started.
  double StateStartTime() const { return started_; }
  // How many states were started, restarts included.
  int64_t PlayCount() const { return plays_; }

  // Called with the short name hash of every state entered.
  using StateListener = std::function<void(int32_t shortNameHash)>;
  int64_t AddStateListener(StateListener listener);
  void RemoveStateListener(int64_t id);

 protected:
  void Update() override;

 private:
  std::string current_;
  double started_ = 0.0;
  int64_t plays_ = 0;
  int64_t nextListener_ = 0;
  std::vector<std::pair<int64_t, StateListener>> listeners_;
};

// One state of an animator's controller that ends by itself: after `length`
// seconds in `stateName` the animator moves to `nextState`. Template data.
class AnimatorState : public Component {
 public:
  std::string stateName;
  float length = 0.0f;
  std::string nextState;
};

}  // namespace Engine
