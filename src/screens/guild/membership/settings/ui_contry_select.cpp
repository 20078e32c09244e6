// The settings' country list page and language row, which carry no behaviour.
#include "screens/guild/membership/settings/ui_contry_select.h"

#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/x/xui_list_view.h"

namespace Zov::Scene::Ui::Content::Guild::GuildSetting {

namespace {

// Registers a list page and a language row as template types, and gives each a copy constructor
// and a VisitReferences that cover the same widget references.
const bool kContrySelectTypes = [] {
  Engine::TemplateTypes::Register<UiContrySelect>(UiContrySelect::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("listView", &UiContrySelect::listView);
  // The row derives from UiFrame and not from the page above, so its base is registered as
  // UiFrame; Inherits has to follow the C++ base class.
  Engine::TemplateTypes::Register<UiSettingLanguage>(UiSettingLanguage::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("label", &UiSettingLanguage::label)
      .Field("toggle", &UiSettingLanguage::toggle);
  return true;
}();

}  // namespace

UiContrySelect::UiContrySelect(const UiContrySelect& other) : UiPageForZov(other), listView(other.listView) {}

// The base visits its own references first; a reference field added to the class must be added
// here, to the registration and to the copy constructor.
void UiContrySelect::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(listView);
}

UiSettingLanguage::UiSettingLanguage(const UiSettingLanguage& other)
    : UiFrame(other), label(other.label), toggle(other.toggle) {}

void UiSettingLanguage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(label);
  v(toggle);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildSetting
