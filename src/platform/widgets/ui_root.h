#pragma once
// The root of a UI tree. Its content is laid out in UI units: the root is
// `manualHeight` units high (its camera's viewport height in pixels when 0)
// and as wide as the viewport's aspect makes it. The UI camera below it is
// kept orthographic with half that height as its size, so one unit on the
// root is one unit in the world and the viewport's centre is the root's
// origin. A camera whose viewport is the whole screen (the usual case) lays
// the UI out over the screen; one fitted to the safe area lays it out over
// that area, so what is anchored to the root's edges stays clear of a notch.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {

class UiCamera;

class UiRoot : public Engine::Component {
 public:
  UiRoot() = default;
  UiRoot(const UiRoot&) = default;

  int manualHeight = 720;

  int activeHeight() const;
  // (width, height) in UI units.
  Engine::Vector2 activeSize() const;
  // The first UI camera below the root (inactive ones included); none when none.
  Engine::Ref<UiCamera> uiCamera() const;
  // Fits the UI camera to the root's size.
  void UpdateScale();

  static std::vector<Engine::Ref<UiRoot>> list();

 protected:
  void Start() override { UpdateScale(); }
  void Update() override { UpdateScale(); }
};

}  // namespace Widgets
