/*
 * Keeps one equipment slot in step with the player's live data. SetCode picks the slot, and
 * Refresh looks up the worn id under that code, finds the piece in the inventory and draws either
 * the piece or the empty state. Awake binds the data events, and their handlers all end in the
 * same full Refresh, as does opening the frame. A tap opens the equipment popup and passes it the
 * slot's code.
 */
#include "screens/commander/equipment/ui_frame_commander_equip_slot.h"

#include <string>

#include "data/state/base/module_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/equipment/ui_popup_commander_equipment.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Commander::Frame {

namespace {

using EquipSlot = UiFrameCommanderEquipSlot;
namespace T = Data::Target;

const bool kEquipSlotTypes = [] {
  Engine::TemplateTypes::Register<EquipSlot>(EquipSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonEquip", &EquipSlot::buttonEquip)
      .Field("spriteSlotIcon", &EquipSlot::spriteSlotIcon)
      .Field("item", &EquipSlot::item)
      .Field("reddot", &EquipSlot::reddot)
      .Field("widgetLevel", &EquipSlot::widgetLevel)
      .Field("labelLevel", &EquipSlot::labelLevel);
  return true;
}();

// Accepts an unbound widget and does nothing for it.
void EquipSlotShow(const Engine::Ref<Widgets::Widget>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

}  // namespace

EquipSlot::UiFrameCommanderEquipSlot() = default;
// The code and its text form are not copied, so a copied slot stays at CodeType::None until
// SetCode is called on it.
EquipSlot::UiFrameCommanderEquipSlot(const UiFrameCommanderEquipSlot& other)
    : UiFrame(other),
      buttonEquip(other.buttonEquip),
      spriteSlotIcon(other.spriteSlotIcon),
      item(other.item),
      reddot(other.reddot),
      widgetLevel(other.widgetLevel),
      labelLevel(other.labelLevel) {}
EquipSlot::~UiFrameCommanderEquipSlot() { (void)kEquipSlotTypes; }

void EquipSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonEquip), v(spriteSlotIcon), v(item), v(reddot), v(widgetLevel), v(labelLevel);
}

void EquipSlot::Awake() {
  UiFrame::Awake();
  Engine::Ref<EquipSlot> self(this);
  if (buttonEquip) {
    buttonEquip->onClick.Set([self] {
      // Until SetCode has chosen a slot there is no list of pieces to offer, so the tap is
      // ignored.
      if (!self || self->_code == CodeType::None) return;
      if (auto popup = UI_::OpenPopUp<UiPopupCommanderEquipment>()) popup->SetContent(self->_code);
    });
  }
  const Engine::Ref<UiFrame> frame(this);
  // The five data bindings below share this mode, so they follow the same open and close rule.
  constexpr auto mode = EventBind::OpenAndClose;
  using Ext = EventHandlerExtensions;
  Ext::BindModuleEvent(frame, Data::EModuleType::nuclear, [self](const std::shared_ptr<T::ModuleData>& m) {
    if (self) self->OnChangeNuclearModule(m);
  }, mode);
  Ext::BindModuleEvent(frame, Data::EModuleType::commandcenter, [self](const std::shared_ptr<T::ModuleData>& m) {
    if (self) self->OnChangeCommanderCenterModule(m);
  }, mode);
  Ext::BindEvent<T::CommanderInformation>(frame, [self](const auto& t) { if (self) self->UpdateByCommanderInformation(t); }, mode);
  Ext::BindEvent<T::CommanderEquipment>(frame, [self](const auto& t) { if (self) self->OnChangeCommanderEquipment(t); }, mode);
  Ext::BindEvent<T::HeroInventory>(frame, [self](const auto& t) { if (self) self->OnChangeHeroInventory(t); }, mode);
  // Redraws on opening, so the slot does not depend on an event arriving to show current data.
  OnOpenEvent.AddListener([self] {
    if (self) self->Refresh();
  });
}

Engine::Ref<EquipSlot> EquipSlot::SetCode(CodeType code) {
  _code = code;
  // The worn list is keyed by text, so the decimal form is kept beside the code. For a code of
  // 2301 it is "2301". Both must change together and before Refresh, which uses the text for the
  // lookup and the number for the red dot.
  _partsNumber = std::to_string(static_cast<int32_t>(code));
  if (spriteSlotIcon) {
    SpriteCache::SetSpriteFromCache(*spriteSlotIcon.Get(), Extension::ToEquipmentIconName(static_cast<int32_t>(code)));
  }
  Refresh();
  return Engine::Ref<EquipSlot>(this);
}

void EquipSlot::Refresh() {
  const auto heroes = Data::Manager::Common::HeroInventory();
  const auto& worn = Data::Manager::Commander::EquipmentList();
  const auto entry = worn.find(_partsNumber);
  const Data::Source::Packet::EquipItem* piece = nullptr;
  // A key can be present with an empty id, which means nothing is worn there. An id the inventory
  // cannot resolve ends the same way, as an empty slot.
  if (entry != worn.end() && !entry->second.empty() && heroes) piece = heroes->GetEquipItem(entry->second);
  const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
  if (piece) {
    // A piece without a table row is still drawn, by its own item key and with level 0. The
    // passive slot in UiCommanderEquipment shows such a piece as empty instead.
    if (item) item->SetGrade(row ? row->KEY : piece->item_key, piece->grade);
    Extension::SetText(labelLevel, Extension::ToLevel(row ? row->LEVEL : 0));
    EquipSlotShow(widgetLevel, true);
    // No badge: the slot holds no badge icon, as it is made.
    if (reddot) {
      reddot->Set(std::string("0"));
      reddot->ReleaseIcon();
    }
    return;
  }
  // The order of the tests matters: heroes is checked before it is dereferenced, and an unset code
  // never reaches the inventory query.
  const bool canWear = heroes && _code != CodeType::None &&
                       heroes->IsHaveCommanderEquip(static_cast<int32_t>(_code), Data::Manager::Commander::Level(), false);
  // An empty slot holds no icon, as it is made.
  if (item) item->ReleaseIcon();
  EquipSlotShow(widgetLevel, false);
  if (reddot) {
    if (canWear) {
      reddot->Set(std::string("dot"));
    } else {
      reddot->Set(std::string("0"));
      reddot->ReleaseIcon();
    }
  }
}

// The handlers ignore the object they receive and reread the stores, so it does not matter which
// event comes first or how often one repeats.
void EquipSlot::UpdateByCommanderInformation(const std::shared_ptr<T::CommanderInformation>&) { Refresh(); }
void EquipSlot::OnChangeNuclearModule(const std::shared_ptr<T::ModuleData>&) { Refresh(); }
void EquipSlot::OnChangeCommanderCenterModule(const std::shared_ptr<T::ModuleData>&) { Refresh(); }
void EquipSlot::OnChangeCommanderEquipment(const std::shared_ptr<T::CommanderEquipment>&) { Refresh(); }
void EquipSlot::OnChangeHeroInventory(const std::shared_ptr<T::HeroInventory>&) { Refresh(); }

}  // namespace Zov::Scene::Ui::Content::Commander::Frame
