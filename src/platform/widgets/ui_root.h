#pragma once
// The root of a UI tree. Its content is laid out in UI units: the root is
// `manualHeight` units high (its camera's viewport height in pixels when 0)
// and as wide as the viewport's aspect makes it. A root with a
// `minimumWidth` never gets narrower than that: on a viewport narrower than
// minimumWidth x manualHeight it grows taller instead, so that a layout made
// for that width still fits across a tall phone. The UI camera below it is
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
  // 0: the height alone sets the scale.
  int minimumWidth = 0;

  int activeHeight() const;
  // (width, height) in UI units.
  Engine::Vector2 activeSize() const;
  // UI units per screen pixel: activeHeight over the screen's height. Code
  // that places something native over a widget (a web view) turns the
  // widget's units into pixels with it.
  float pixelSizeAdjustment() const;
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
