#pragma once
// The root of a UI tree. Its content is laid out in UI units: the root is
// `manualHeight` units high (the screen's pixel height when 0) and as wide as
// the screen's aspect makes it. The UI camera below it is kept orthographic
// with half that height as its size, so one unit on the root is one unit in
// the world and the screen's centre is the root's origin.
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
