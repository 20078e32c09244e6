/*
 * Draws one equipment slot of a captain and answers touches on it. Set stores the captain with the
 * equipment code and gives the slot one of three looks: worn, open but empty, or locked.
 * OnClickSlot decides from those two stored values, so its answer follows the last Set, and after
 * Unset it does nothing. The popup is reached through a function held in MotherTowerSeams, which
 * keeps this frame independent of the screen that opens it. Touches arrive only once Awake has
 * attached the handler.
 */
#include "ui/content/module/mother_tower/ui_frame_captain_equipment_slot.h"

#include "core/util/text/string_format.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "core/ui/ui_seam.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using CaptainEquipSlotFrame = UiFrameCaptainEquipmentSlot;
using Zov::Data::Target::DataHero::Hero;

// The bool exists for its initializer, which registers the frame during static initialization. The
// eight members named here are the same eight that VisitReferences walks, so a new reference field
// belongs in both lists.
const bool kEquipSlotTypes = [] {
  Engine::TemplateTypes::Register<CaptainEquipSlotFrame>(CaptainEquipSlotFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemSlot", &CaptainEquipSlotFrame::itemSlot)
      .Field("buttonSlot", &CaptainEquipSlotFrame::buttonSlot)
      .Field("spriteEquipmentIcon", &CaptainEquipSlotFrame::spriteEquipmentIcon)
      .Field("spriteEmptyIcon", &CaptainEquipSlotFrame::spriteEmptyIcon)
      .Field("reddot", &CaptainEquipSlotFrame::reddot)
      .Field("widgetLock", &CaptainEquipSlotFrame::widgetLock)
      .Field("widgetLevel", &CaptainEquipSlotFrame::widgetLevel)
      .Field("labelLevel", &CaptainEquipSlotFrame::labelLevel);
  return true;
}();

// Skips a null widget, so a layout that lacks one of the parts can still be filled.
template <class W>
void ShowSlotPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// A function added to MotherTowerSeams needs its own ZOV_SEAM_MEMBER line here to be visited.
void ListMotherTowerSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = MotherTowerSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenCaptainEquipment);
}
const Engine::SeamGroup kMotherTowerSeamsGroup("Zov::Scene::Ui::Content::Module::MotherTower::MotherTowerSeamsOf()",
                                               &ListMotherTowerSeams, sizeof(MotherTowerSeams),
                                               sizeof(std::function<void()>));

}  // namespace

// The static is local to the function, so it is built on the first call and does not depend on the
// order in which source files are initialized.
MotherTowerSeams& MotherTowerSeamsOf() {
  static Engine::ResettableStatic<MotherTowerSeams> seams("Zov.Scene.Ui.Content.Module.MotherTower.MotherTowerSeams");
  return *seams;
}

void CaptainEquipSlotFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  Vantel::Framework::UI::UiFrame::VisitReferences(v);
  v(itemSlot), v(buttonSlot), v(spriteEquipmentIcon), v(spriteEmptyIcon), v(reddot), v(widgetLock), v(widgetLevel),
      v(labelLevel);
}

void CaptainEquipSlotFrame::Awake() {
  Vantel::Framework::UI::UiFrame::Awake();
  Engine::Ref<CaptainEquipSlotFrame> self(this);
  Extension::SetClickEvent(buttonSlot, [self] {
    if (self) self->OnClickSlot();
  });
}

// The worn test comes before the unlock test, so a worn piece is shown whatever IsUnlcokEquipSlot
// says. Each of the three branches sets all four visibility flags, the item and the dot, which
// leaves nothing over from an earlier look when the slot is filled again.
void CaptainEquipSlotFrame::Set(const Hero& hero, int32_t equipCode) {
  _hero = std::make_shared<Hero>(hero);
  _equipCode = equipCode;
  if (spriteEquipmentIcon) spriteEquipmentIcon->spriteName = Extension::ToEquipmentIconName(equipCode);
  if (hero.HasEquipItem(equipCode)) {
    const auto inventory = Data::Manager::Common::HeroInventory();
    const auto* piece = inventory ? inventory->GetEquipItem(hero.GetEquipItem(equipCode)) : nullptr;
    ShowSlotPart(spriteEmptyIcon, false);
    ShowSlotPart(spriteEquipmentIcon, false);
    ShowSlotPart(widgetLevel, true);
    ShowSlotPart(widgetLock, false);
    // A missing piece or a missing item_base row both end as level 0 on the label.
    const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
    if (labelLevel) labelLevel->text(Extension::ToLevel(row ? row->LEVEL : 0));
    if (itemSlot) {
      // A worn id the inventory does not hold shows an empty item.
      if (piece) {
        itemSlot->SetGrade(piece->item_key, piece->grade);
      } else {
        itemSlot->Clear();
      }
    }
    if (reddot) reddot->Set(std::string());
    return;
  }
  if (hero.IsUnlcokEquipSlot(equipCode)) {
    ShowSlotPart(spriteEmptyIcon, true);
    ShowSlotPart(spriteEquipmentIcon, true);
    ShowSlotPart(widgetLevel, false);
    ShowSlotPart(widgetLock, false);
    if (itemSlot) itemSlot->Clear();
    const auto inventory = Data::Manager::Common::HeroInventory();
    // Without an inventory nothing counts as wearable, and the dot gets the same empty string as
    // in the other two looks.
    const bool wearable = inventory && inventory->IsHaveCaptainEquip(equipCode, hero.Level(), false);
    if (reddot) reddot->Set(std::string(wearable ? "dot" : ""));
    return;
  }
  ShowSlotPart(spriteEmptyIcon, false);
  ShowSlotPart(spriteEquipmentIcon, true);
  // The level widget serves two looks: here it carries the captain level that opens the slot,
  // above it carries the level of the worn piece.
  ShowSlotPart(widgetLevel, true);
  ShowSlotPart(widgetLock, true);
  if (labelLevel) labelLevel->text(Extension::ToLevel(Hero::GetEquipSlotOpenLevel(equipCode)));
  if (itemSlot) itemSlot->Clear();
  if (reddot) reddot->Set(std::string());
}

// Visibility flags stay as the last Set left them; only the stored captain, the code and the two
// icons are given up.
void CaptainEquipSlotFrame::Unset() {
  _hero.reset();
  _equipCode = 0;
  if (itemSlot) itemSlot->ReleaseIcon();
  if (reddot) reddot->ReleaseIcon();
}

void CaptainEquipSlotFrame::OnClickSlot() {
  if (!_hero) return;
  if (_hero->IsDeparted()) {
    Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kTextDeparted));
    return;
  }
  // Worn and empty slots take the same path, as only the unlock state is asked. A captain without
  // a base row passes an empty key.
  if (_hero->IsUnlcokEquipSlot(_equipCode)) {
    const auto* base = _hero->BaseItem();
    ZOV_CALL_SEAM(MotherTowerSeamsOf().OpenCaptainEquipment, base ? base->KEY : std::string(), _equipCode);
    return;
  }
  Zov::UI::ShowToastMessage(
      Zov::Text::Format(Zov::Extension::ToLocalize(kTextLocked), Hero::GetEquipSlotOpenLevel(_equipCode)));
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
