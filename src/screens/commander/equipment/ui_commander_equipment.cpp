/*
 * Draws a set of commander equipment from data handed in by the caller. Set gives the slot frames
 * their code, display flags and tap handler, and Refresh then fills them. The Refresh overloads
 * form a chain: the one without arguments reads the player's own stores, the one taking ids turns
 * them into pieces, and the one taking pieces does the drawing. A slot's SetItem reads the flags
 * and code stored earlier, so Set has to come before Refresh. Frames that are not bound are
 * skipped.
 */
#include "screens/commander/equipment/ui_commander_equipment.h"

#include <memory>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/profile/ui_frame_commander_nuclear_item.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using EquipItem = UiFrameCommanderEquipmentItem;
using Equipment = UiCommanderEquipment;
using CodeType = Table::item_baseTableItem::CodeType;

// Runs once during static initialisation; the bool exists only to trigger it. A new reference
// field needs an entry here, in the copy constructor and in VisitReferences, which each list the
// fields by hand.
const bool kCommanderEquipmentTypes = [] {
  using Base = Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<EquipItem>(EquipItem::FullName)
      .Inherits<Base>()
      .Field("item", &EquipItem::item)
      .Field("reddot", &EquipItem::reddot)
      .Field("widgetLevel", &EquipItem::widgetLevel)
      .Field("labelLevel", &EquipItem::labelLevel);
  Engine::TemplateTypes::Register<Equipment>(Equipment::FullName)
      .Inherits<Base>()
      .Field("uiframeWeapon", &Equipment::uiframeWeapon)
      .Field("uiframeArmor", &Equipment::uiframeArmor)
      .Field("uiframeGlove", &Equipment::uiframeGlove)
      .Field("uiframeNuclear", &Equipment::uiframeNuclear)
      .Field("uiframeHelmet", &Equipment::uiframeHelmet)
      .Field("uiframePants", &Equipment::uiframePants)
      .Field("uiframeAccesory", &Equipment::uiframeAccesory)
      .Field("uiframeBattery", &Equipment::uiframeBattery);
  return true;
}();

// Ties a frame to its item code through a member pointer, so Set and Refresh share one loop. The
// nuclear and battery frames are of other types and are handled outside it.
struct EquipmentSlot {
  Engine::Ref<EquipItem> Equipment::*member;
  CodeType code;
};
// The order every pass over the slots takes.
constexpr EquipmentSlot kEquipmentSlots[] = {
    {&Equipment::uiframeWeapon, CodeType::CommanderWeapon}, {&Equipment::uiframeArmor, CodeType::CommanderArmor},
    {&Equipment::uiframeGlove, CodeType::CommanderGloves},  {&Equipment::uiframeHelmet, CodeType::CommanderHelmet},
    {&Equipment::uiframePants, CodeType::CommanderPants},   {&Equipment::uiframeAccesory, CodeType::CommanderAccessory},
};

}  // namespace

// ---- one slot ----

EquipItem::UiFrameCommanderEquipmentItem() { (void)kCommanderEquipmentTypes; }
// Copies the bound parts only. The code, both flags and the tap handler start at their defaults,
// so a copied slot needs its setters called before SetItem.
EquipItem::UiFrameCommanderEquipmentItem(const UiFrameCommanderEquipmentItem& other)
    : UiFrame(other), IUiFrameHandler(other), item(other.item), reddot(other.reddot), widgetLevel(other.widgetLevel),
      labelLevel(other.labelLevel) {}
EquipItem::~UiFrameCommanderEquipmentItem() = default;

void EquipItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(item), v(reddot), v(widgetLevel), v(labelLevel);
}

void EquipItem::Awake() {
  UiFrame::Awake();
  Engine::Ref<EquipItem> self(this);
  if (auto button = GetComponent<DevKit_::Button_::ElementButton>()) {
    // The handler reads _onClick and _code at the moment of the tap, so values set after Awake
    // still count. A slot without a handler ignores the tap.
    button->onClick.Set([self] {
      if (self && self->_onClick) self->_onClick(self->_code);
    });
  }
}

EquipItem& EquipItem::SetCode(CodeType code) {
  _code = code;
  return *this;
}

// Stores the flags without redrawing; they show from the next SetItem on.
EquipItem& EquipItem::SetOption(bool isShowReddot, bool isShowLevel) {
  _isShowReddot = isShowReddot;
  _isShowLevel = isShowLevel;
  return *this;
}

EquipItem& EquipItem::SetOnClick(std::function<void(CodeType)> onClick) {
  _onClick = std::move(onClick);
  return *this;
}

// A non-null row draws the piece and clears the red dot; a null row draws the empty slot, and
// grade is then ignored. The row is read during the call and not kept.
EquipItem& EquipItem::SetItem(const Table::item_baseTableItem* row, int32_t grade) {
  if (row) {
    if (item) item->SetGrade(row->KEY, grade);
    Extension::SetText(labelLevel, Extension::ToLevel(row->LEVEL));
    if (widgetLevel) widgetLevel->sceneObject()->SetActive(_isShowLevel);
    if (reddot) reddot->Set(std::string("0"));
    return *this;
  }
  // The inventory is asked only where a red dot may show.
  bool dot = false;
  if (_isShowReddot) {
    const auto heroes = Data::Manager::Common::HeroInventory();
    // Asks about the player's own inventory and commander level, even when the set on show belongs
    // to someone else. An owner showing another player's equipment therefore controls the dot
    // through isShowReddot.
    dot = heroes && heroes->IsHaveCommanderEquip(static_cast<int32_t>(_code), Data::Manager::Commander::Level(), false);
  }
  if (reddot) reddot->Set(std::string(dot ? "dot" : "0"));
  if (item) item->Clear();
  if (widgetLevel) widgetLevel->sceneObject()->SetActive(false);
  return *this;
}

// ---- the whole set ----

Equipment::UiCommanderEquipment() = default;
Equipment::UiCommanderEquipment(const UiCommanderEquipment& other)
    : UiFrame(other), IUiFrameHandler(other), uiframeWeapon(other.uiframeWeapon), uiframeArmor(other.uiframeArmor),
      uiframeGlove(other.uiframeGlove), uiframeNuclear(other.uiframeNuclear), uiframeHelmet(other.uiframeHelmet),
      uiframePants(other.uiframePants), uiframeAccesory(other.uiframeAccesory), uiframeBattery(other.uiframeBattery) {}
Equipment::~UiCommanderEquipment() = default;

void Equipment::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeWeapon), v(uiframeArmor), v(uiframeGlove), v(uiframeNuclear), v(uiframeHelmet), v(uiframePants),
      v(uiframeAccesory), v(uiframeBattery);
}

void Equipment::Set(std::function<void(CodeType)> OnClickEquipItem, std::function<void()> OnClickNuclearItem,
                    std::function<void()> OnClickBatteryItem, bool showSlotReddot, bool showSlotLevel,
                    bool checkSlotLock) {
  for (const auto& slot : kEquipmentSlots) {
    if (const auto& frame = this->*slot.member) {
      // The handler is copied into each slot, so it must not be moved inside the loop. The nuclear
      // and battery handlers below have a single receiver each and can be moved.
      frame->SetCode(slot.code).SetOption(showSlotReddot, showSlotLevel).SetOnClick(OnClickEquipItem);
    }
  }
  if (uiframeNuclear) uiframeNuclear->SetOption(checkSlotLock).SetOnClick(std::move(OnClickNuclearItem));
  if (uiframeBattery) uiframeBattery->SetOption(checkSlotLock).SetOnClick(std::move(OnClickBatteryItem));
}

void Equipment::Refresh(const EquipItems* equipItems, int32_t nuclear, int32_t battery) {
  if (uiframeNuclear) uiframeNuclear->SetItem(nuclear);
  if (uiframeBattery) uiframeBattery->SetItem(battery);
  for (const auto& slot : kEquipmentSlots) {
    const auto& frame = this->*slot.member;
    if (!frame) continue;
    const Data::Source::Packet::EquipItem* piece = nullptr;
    if (equipItems) {
      // The dictionary is keyed by the code in decimal text: a slot whose code is 2301 looks for
      // "2301", with no padding.
      auto found = equipItems->find(std::to_string(static_cast<int32_t>(slot.code)));
      if (found != equipItems->end()) piece = &found->second;
    }
    if (piece) {
      // A piece whose key has no row in the item table arrives as a null row, so its slot is drawn
      // empty.
      frame->SetItem(Table::Manager::item_base.GetItem(piece->item_key), piece->grade);
    } else {
      frame->SetItem(nullptr, 0);
    }
  }
  // Comes after the loop, once all the slots have their final content.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// Resolves ids to pieces and hands over to the overload above. With null equipIds or no inventory
// the dictionary stays empty and each slot is drawn empty.
void Equipment::Refresh(const EquipIds* equipIds, int32_t nuclear, int32_t battery) {
  EquipItems pieces;
  const auto heroes = Data::Manager::Common::HeroInventory();
  if (equipIds && heroes) {
    for (const auto& [code, id] : *equipIds) {
      // An empty id or one the inventory does not know adds no entry, which the drawing overload
      // treats as an empty slot.
      if (id.empty()) continue;
      if (const auto* piece = heroes->GetEquipItem(id)) pieces[code] = *piece;
    }
  }
  Refresh(&pieces, nuclear, battery);
}

void Equipment::Refresh() {
  const auto module = std::dynamic_pointer_cast<Data::Target::nuclearData>(
      Data::Manager::Module::GetUnique(Data::EModuleType::nuclear));
  // Falls back to 0 both when the module is absent or of another type, and when it has no
  // activated convergence. The battery key falls back to 0 only for the missing module.
  const int32_t nuclear = module && module->ActivatedConvergence ? module->ActivatedConvergence->Key() : 0;
  const int32_t battery = module ? module->EquipBatterKey : 0;
  const EquipIds& worn = Data::Manager::Commander::EquipmentList();
  Refresh(&worn, nuclear, battery);
}

}  // namespace Zov::Scene::Ui::Content::Commander
