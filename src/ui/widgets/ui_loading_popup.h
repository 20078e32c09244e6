#pragma once
// The full-screen loading and input-blocking popup of the system layer. The
// input lock opens it (one shared instance, counted by its users), raises the
// level of its locker and switches its touch blocker on and off; it closes
// when the last user releases the lock. The back key never closes it.
#include "ui/framework/popup_content.h"

class XWidgetLocker;
namespace Widgets {
class Widget;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiLoadingPopup : public PopupContent {
 public:
  UiLoadingPopup() = default;
  UiLoadingPopup(const UiLoadingPopup&) = default;

  // Its collider covers the screen and takes the touches while enabled; may be none.
  Engine::Ref<Widgets::Widget> widgetCollider;
  // The locker of the popup's own object, found at set-up.
  Engine::Ref<XWidgetLocker> Locker;

  // Enables or disables the touch blocker (nothing without one).
  void IsBlockInput(bool value);
  // Whether the touch blocker takes touches now.
  bool IsBlockingInput() const;

  bool IsEnableBackAction() override { return false; }
  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Popup
