#pragma once
// The delays and camera values of a change between the home base and the
// field. The shortcut nodes read the delays of the current mode's set.
#include <cstdint>

namespace Zov::Scene {

struct SceneTransitionConfig {
  struct Values {
    float CameraDistance = 0.0f;
    float CameraMoveDuration = 0.0f;
    float UiShowDelay = 0.0f;    // seconds
    float UiHideDelay = 0.0f;    // seconds
    int32_t FrameCountForWaitForLoad = 0;
  };
  Values Lobby;
  Values Field;

  // The set the client uses (reset with the static state).
  static SceneTransitionConfig& Instance();
};

}  // namespace Zov::Scene
