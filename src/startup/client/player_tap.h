#pragma once
// A run that drives the client as a player would (zov-client --script,
// --field --dispatch) taps widgets through their UI camera, and meets what
// the game opens by itself: a notice popup of the home base's queue (the
// daily briefing, the promotions) can come over the page a step acts on at
// any frame. A player closes such a popup with its close button and goes on;
// so does the run, printing what it closed. A popup that offers no close
// button stops the tap at once, naming it, instead of waiting out the run's
// time-out behind it. What passes by itself (the input lock of a request in
// flight, a page's opening tween) is waited for.
#include <functional>
#include <string>

#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
}

namespace Zov::Startup {

struct PlayerTapRun {
  // The printed lines' first word ("script", "dispatch").
  std::string prefix;
  // Runs one frame.
  std::function<void()> frame;
  // True once the wait for a reachable widget is over (the step's time-out).
  std::function<bool()> expired;
  // True when the run is interrupted.
  std::function<bool()> stop;
};

enum class PlayerTapOutcome { Tapped, Failed, Stopped };

// Taps `widget` (named `name` in the printed lines) as a finger would once a
// finger would reach it, closing on the way each popup that came over it;
// a press that something covered while the finger was down is made again.
// On Failed, `failure` says why (the covering popup or control named).
PlayerTapOutcome TapAsPlayer(const Engine::Ref<Engine::SceneObject>& widget, const std::string& name,
                             const PlayerTapRun& run, std::string* failure);

}  // namespace Zov::Startup
