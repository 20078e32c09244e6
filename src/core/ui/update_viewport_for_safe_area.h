#pragma once
// Fits the camera on the same object to the device's safe area (or to a set
// area): while enabled, the viewport is written every frame from the area
// taken when the component was enabled. A safe area that covers the whole
// screen leaves the viewport alone. A change of screen size takes effect when
// the component is enabled again.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"

namespace Vantel::Framework::UI::Widget::Utility {

class UpdateViewportForSafeArea : public Engine::Component {
 public:
  UpdateViewportForSafeArea() = default;
  UpdateViewportForSafeArea(const UpdateViewportForSafeArea& other)
      : Engine::Component(other), IsUseCustomArea(other.IsUseCustomArea), SafeArea(other.SafeArea) {}
  ~UpdateViewportForSafeArea() override { _disposableUpdateScreen.Dispose(); }

  // Use SafeArea as set instead of the device's.
  bool IsUseCustomArea = false;
  // In screen pixels.
  Engine::Rect SafeArea;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Rx::Disposable _disposableUpdateScreen;
};

}  // namespace Vantel::Framework::UI::Widget::Utility
