/*
 * Finds the popup's locker at set-up and switches its touch blocker, which consists of a widget
 * and the box collider on the same object. IsBlockInput sets both, while IsBlockingInput reads the
 * widget's flag alone.
 */
#include "ui/widgets/ui_loading_popup.h"

#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/widget.h"
#include "ui/kit/x_widget_locker.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<UiLoadingPopup>()
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("widgetCollider", &UiLoadingPopup::widgetCollider);
  return true;
}();
}  // namespace

void UiLoadingPopup::InitializePage() {
  PopupContent::InitializePage();
  // Locker is empty until this has run.
  Locker = GetComponent<XWidgetLocker>();
}

void UiLoadingPopup::IsBlockInput(bool value) {
  if (!widgetCollider) return;
  widgetCollider->enabled(value);
  // The box is optional; without it only the widget's flag changes, and IsBlockingInput still
  // follows that flag.
  if (auto box = widgetCollider->GetComponent<Widgets::BoxCollider>()) box->enabled(value);
}

bool UiLoadingPopup::IsBlockingInput() const { return widgetCollider && widgetCollider->enabled(); }

void UiLoadingPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(widgetCollider);
  v(Locker);
}

}  // namespace Zov::Scene::Ui::Content::Popup
