#pragma once
// The roaming ships of the home base: small ships that fly fixed paths over
// the station while the player is there. Touching one may earn a small
// reward a limited number of times a day.
namespace Zov::Scene::Lobby::Roaming {

class Event {
 public:
  // Starts the roaming ships of the home base; leaving stops them.
  static void OnEnter();
  static void OnLeave();
  static bool IsActivated();
};

}  // namespace Zov::Scene::Lobby::Roaming
