/*
 * Fills three icons from an id. The ship and guild mission icons look up a table row and derive
 * texts, sprites and colours from it, while the package item draws just what its caller passes. An
 * id without a row is handled differently by the two: the ship icon is still shown, with an empty
 * name and zeros, whereas the mission icon goes back to its made state and returns early. Parts a
 * layout leaves out are skipped, so one class can serve layouts with fewer widgets.
 */
#include "ui/widgets/icons/ui_icon_ship.h"

#include "core/util/scene/component_extension.h"
#include "core/util/text/value_format.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_particle.h"
#include "ui/kit/x/xui_label.h"

namespace Zov::Scene::Ui {

namespace {

using DevKit_::Particle_::ElementParticle;

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIconShip>()
      .Inherits<UiIcon>()
      .Field("_labelName", &UiIconShip::_labelName)
      .Field("_spriteType", &UiIconShip::_spriteType)
      .Field("_labelType", &UiIconShip::_labelType)
      .Field("_labelGrade", &UiIconShip::_labelGrade);
  Engine::TemplateTypes::Register<UIIconGuildMission>()
      .Inherits<UiIcon>()
      .Field("widgetFxGrade", &UIIconGuildMission::widgetFxGrade);
  Engine::TemplateTypes::Register<UiIconPackageitem>()
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframePackageItem", &UiIconPackageitem::uiframePackageItem)
      .Field("widgetFxInner", &UiIconPackageitem::widgetFxInner)
      .Field("spriteIcon", &UiIconPackageitem::spriteIcon)
      .Field("widgetDetail", &UiIconPackageitem::widgetDetail)
      .Field("labelNum", &UiIconPackageitem::labelNum)
      .Field("widgetFxOuter", &UiIconPackageitem::widgetFxOuter);
  return true;
}();

using Vantel::Framework::Extension::SetShown;

}  // namespace

// ---- UiIconShip ----

IconHandle<UiIconShip> UiIconShip::Get() { return GetFromTemplate<UiIconShip>(kTemplateName); }

Engine::Ref<UiIconShip> UiIconShip::Set(int32_t shipId) {
  _shipId = shipId;
  if (SpriteIcon) Extension::SetIconShip(SpriteIcon, shipId);
  // The row may be null for an unknown id. Each part below is then written with an empty or zero
  // value rather than skipped, so a reused icon does not keep the previous ship's texts.
  const auto* row = Table::Manager::unit_ship.GetItem(shipId);
  if (_labelName) _labelName->Set(row ? row->NAME() : std::string());
  if (_spriteType) Extension::SetIconShipType(_spriteType, row ? row->TYPE_ICON : std::string(), Extension::ShipTypeSize::small);
  if (_labelType) _labelType->Set(Text::FormatValues("T{0}", row ? row->KIND : 0));
  if (_labelGrade) {
    const int32_t grade = row ? row->GRADE : 0;
    // Grade 4 gives "T4"; a missing row gives "T0" in the colour for grade 0.
    _labelGrade->Set(Text::FormatValues("{0}{1}", "T", grade));
    _labelGrade->SetColor(Extension::ShipGradeColor(grade));
  }
  sceneObject()->SetActive(true);
  return Engine::Ref<UiIconShip>(this);
}

void UiIconShip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(_labelName);
  v(_spriteType);
  v(_labelType);
  v(_labelGrade);
}

// ---- UIIconGuildMission ----

IconHandle<UIIconGuildMission> UIIconGuildMission::Get() {
  return GetFromTemplate<UIIconGuildMission>(kTemplateName);
}

Engine::Ref<Widgets::Widget> UIIconGuildMission::Widget() {
  // Looked up on first use and kept; when no widget is found, the next call looks again.
  if (!_cachedWidget) _cachedWidget = sceneObject()->GetComponent<Widgets::Widget>();
  return _cachedWidget;
}

Engine::Ref<UIIconGuildMission> UIIconGuildMission::Set(int32_t questId) {
  const auto* row = Table::Manager::guild_quest.GetItem(questId);
  if (!row) ShowAsMade();
  // Runs after ShowAsMade and before the row check, so an effect from an earlier quest is hidden
  // for an unknown id as well.
  for (const auto& fx : widgetFxGrade) SetShown(fx, false);
  if (!row) return Engine::Ref<UIIconGuildMission>(this);
  if (SpriteIcon) Extension::SetIconItem(SpriteIcon, row->ICON);
  // The grade is padded to two digits: grade 3 gives "Bg_icontier_03".
  if (SpriteBackground) SpriteBackground->spriteName = Text::FormatValues("{0}{1:00}", "Bg_icontier_", row->GRADE);
  // The list starts at kFirstFxGrade, which maps to index 0. A lower grade gives a negative index
  // and one past the list is too large; both simply show no effect.
  const int32_t index = row->GRADE - kFirstFxGrade;
  if (index >= 0 && index < static_cast<int32_t>(widgetFxGrade.size()) && widgetFxGrade[index]) {
    const auto& fx = widgetFxGrade[index];
    SetShown(fx, true);
    // Stretches the effect over the icon: an icon 120 wide with an effect 80 wide gives an x scale
    // of 1.5. The size check keeps the divisions away from zero, and the casts keep the fraction
    // that integer division would lose.
    if (auto own = Widget(); own && fx->width() > 0 && fx->height() > 0) {
      fx->transform()->localScale(Engine::Vector3(static_cast<float>(own->width()) / static_cast<float>(fx->width()),
                                                  static_cast<float>(own->height()) / static_cast<float>(fx->height()),
                                                  1.0f));
    }
  }
  sceneObject()->SetActive(true);
  return Engine::Ref<UIIconGuildMission>(this);
}

void UIIconGuildMission::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(widgetFxGrade);
  v(_cachedWidget);
}

// ---- UiIconPackageitem ----

void UiIconPackageitem::Set(int32_t itemKey, int64_t count, bool isGlow) {
  if (spriteIcon) Extension::SetIconItem(spriteIcon, itemKey);
  // A count of zero or less hides the detail widget, though the label's text is still written
  // below.
  SetShown(widgetDetail, count > 0);
  SetShown(widgetFxInner, isGlow);
  SetShown(widgetFxOuter, isGlow);
  if (labelNum) labelNum->text(Extension::ToNumberWithComma(count));
}

void UiIconPackageitem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframePackageItem);
  v(widgetFxInner);
  v(spriteIcon);
  v(widgetDetail);
  v(labelNum);
  v(widgetFxOuter);
}

}  // namespace Zov::Scene::Ui
