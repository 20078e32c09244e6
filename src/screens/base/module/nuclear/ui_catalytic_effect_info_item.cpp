/*
 * Registers a title-and-value frame with the engine's template system and fills it on request.
 * Registration runs during static initialisation and binds three field names to members, so a
 * template can supply the two labels. After that a caller passes both texts through Set, while
 * VisitReferences reports the held references to the engine.
 */
#include "screens/base/module/nuclear/ui_catalytic_effect_info_item.h"

#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic {

namespace {

// The strings are the names a template binds by, so renaming a member does not rename its field.
const bool kCatalyticEffectInfoItemTypes = [] {
  Engine::TemplateTypes::Register<UiCatalyticEffectInfoItem>(UiCatalyticEffectInfoItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeEffectItem", &UiCatalyticEffectInfoItem::uiframeEffectItem)
      .Field("labelTitle", &UiCatalyticEffectInfoItem::labelTitle)
      .Field("labelValue", &UiCatalyticEffectInfoItem::labelValue);
  return true;
}();

}  // namespace

// The value is irrelevant; reading it marks the constant as used.
UiCatalyticEffectInfoItem::UiCatalyticEffectInfoItem() { (void)kCatalyticEffectInfoItemTypes; }
UiCatalyticEffectInfoItem::UiCatalyticEffectInfoItem(const UiCatalyticEffectInfoItem& other)
    : UiFrame(other), IUiFrameHandler(other), uiframeEffectItem(other.uiframeEffectItem),
      labelTitle(other.labelTitle), labelValue(other.labelValue) {}
UiCatalyticEffectInfoItem::~UiCatalyticEffectInfoItem() = default;

void UiCatalyticEffectInfoItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeEffectItem), v(labelTitle), v(labelValue);
}

// Both texts are replaced together, and returning the same frame lets calls be chained.
UiCatalyticEffectInfoItem& UiCatalyticEffectInfoItem::Set(const std::string& title, const std::string& value) {
  Extension::SetText(labelTitle, title);
  Extension::SetText(labelValue, value);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic
