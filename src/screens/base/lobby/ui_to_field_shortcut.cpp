/*
 * Registers the shortcut frame with the template system; when an instance wakes, it writes the
 * localized label and ties the button to a seam call that runs the field shortcut node.
 */
#include "screens/base/lobby/ui_to_field_shortcut.h"

#include <string>

#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Lobby::Main {

namespace {
// Registration happens in this constant's initializer, so it runs once however often
// RegisterToFieldShortcut is called.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiToFieldShortcut>(UiToFieldShortcut::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonField", &UiToFieldShortcut::buttonField)
      .Field("labelField", &UiToFieldShortcut::labelField);
  return true;
}();
}  // namespace

void RegisterToFieldShortcut() { (void)kTypes; }

// The members are copied by hand, so a new reference member must be added here as well as in
// VisitReferences.
UiToFieldShortcut::UiToFieldShortcut(const UiToFieldShortcut& other)
    : UiFrame(other), buttonField(other.buttonField), labelField(other.labelField) {}
UiToFieldShortcut::~UiToFieldShortcut() = default;

void UiToFieldShortcut::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonField);
  v(labelField);
}

void UiToFieldShortcut::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiToFieldShortcut> self(this);
  // The handler tests its captured reference at click time, so a click that finds it empty does
  // nothing.
  Extension::SetClickEvent(buttonField, [self] {
    if (self) self->OnButtonField();
  });
  Extension::SetText(labelField, Zov::Extension::ToLocalize(kTextField));
}

void UiToFieldShortcut::OnButtonField() {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kGoToFieldNode), false, nullptr);
}

}  // namespace Zov::Scene::Ui::Content::Lobby::Main
