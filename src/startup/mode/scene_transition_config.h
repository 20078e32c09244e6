#pragma once
// The transition values of the two game modes, as their data asset stores
// them ("SceneTransitionConfig" of the bundle kind "scene_config"). The home
// base uses the lobby set; every other mode the field set. Without the asset
// every value is the default: no camera move, no delays, 10 frames of wait.
#include <memory>

#include "core/x/record.h"

namespace Zov::Scene {

struct SceneTransitionConfigValues : Zov::X::XObject {
  ZOV_RECORD_DECLARE(SceneTransitionConfigValues, Zov::X::XObject, "Zov.Scene.SceneTransitionConfig.Values")
  ZOV_FIELDS(
    (float, CameraDistance, 0.0f)
    (float, CameraMoveDuration, 0.0f)
    (float, UiShowDelay, 0.0f)
    (float, UiHideDelay, 0.0f)
    (int32_t, FrameCountForWaitForLoad, 10))
};

struct SceneTransitionConfig : Zov::X::XObject {
  ZOV_RECORD_DECLARE(SceneTransitionConfig, Zov::X::XObject, "Zov.Scene.SceneTransitionConfig")
  ZOV_FIELDS(
    (std::shared_ptr<SceneTransitionConfigValues>, Lobby)
    (std::shared_ptr<SceneTransitionConfigValues>, Field))

  // The lobby set for the home base, the field set otherwise; the defaults
  // where the asset lacks a set.
  SceneTransitionConfigValues ValuesFor(bool lobby) const;

  // The asset read from its bundle; none when it is missing or unreadable.
  static std::shared_ptr<SceneTransitionConfig> Load();
};

}  // namespace Zov::Scene
