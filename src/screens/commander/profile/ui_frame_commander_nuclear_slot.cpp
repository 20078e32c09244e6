/*
 * Keeps the page's nuclear and battery slots in step with the data store and answers their taps.
 * Awake sets the tap and binds one refresh callback to all the data the slots follow and to the
 * frame's opening. Refresh keeps no copy of the data: it reads the module again and hands the
 * result to the look functions shared with the items. A nuclear tap opens the catalytic page
 * directly while no convergence is active, and otherwise a popup that leads to that page or to the
 * favorites.
 */
#include "screens/commander/profile/ui_frame_commander_nuclear_slot.h"

#include <memory>
#include <string>

#include "data/state/base/module_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/module.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/nuclear/popup/uipopup_nuclear_battery_info.h"
#include "screens/base/module/nuclear/ui_skill_icon_equip.h"
#include "screens/commander/profile/ui_frame_commander_nuclear_item.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Commander::Frame {

namespace {

using NuclearSlot = UiFrameCommanderNuclearSlot;
using BatterySlot = UiFrameCommanderBatterySlot;
namespace T = Data::Target;

const bool kSpecialSlotTypes = [] {
  Engine::TemplateTypes::Register<NuclearSlot>(NuclearSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonNuclear", &NuclearSlot::buttonNuclear)
      .Field("spriteAdd", &NuclearSlot::spriteAdd)
      .Field("spriteLocked", &NuclearSlot::spriteLocked)
      .Field("spriteIcon", &NuclearSlot::spriteIcon);
  Engine::TemplateTypes::Register<BatterySlot>(BatterySlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonBattery", &BatterySlot::buttonBattery)
      .Field("spriteAdd", &BatterySlot::spriteAdd)
      .Field("spriteLocked", &BatterySlot::spriteLocked)
      .Field("uiframeBattery", &BatterySlot::uiframeBattery);
  return true;
}();

// Both slots follow the same data: the nuclear and command-centre modules,
// the commander and what the commander and captains wear.
void SpecialSlotBind(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame, std::function<void()> refresh) {
  // Each binding ignores the value it is given, since the refresh reads the store itself. One
  // callback can therefore serve five sources of different types.
  constexpr auto mode = EventBind::OpenAndClose;
  using Ext = EventHandlerExtensions;
  Ext::BindModuleEvent(frame, Data::EModuleType::nuclear, [refresh](const auto&) { refresh(); }, mode);
  Ext::BindModuleEvent(frame, Data::EModuleType::commandcenter, [refresh](const auto&) { refresh(); }, mode);
  Ext::BindEvent<T::CommanderInformation>(frame, [refresh](const auto&) { refresh(); }, mode);
  Ext::BindEvent<T::CommanderEquipment>(frame, [refresh](const auto&) { refresh(); }, mode);
  Ext::BindEvent<T::HeroInventory>(frame, [refresh](const auto&) { refresh(); }, mode);
  // Opening draws once by itself, so the slot is right even if none of the bound data changes
  // while it is open.
  frame->OnOpenEvent.AddListener([refresh] { refresh(); });
}

// The page is found by its class name, so this code needs no include of it. An unknown name opens
// nothing and returns false; the taps here ignore the result and then simply do nothing.
bool SpecialSlotOpenPage(const char* name, const std::shared_ptr<T::ModuleData>& module) {
  auto type = UI_::FrameClassByName(name);
  if (!type) return false;
  UI_::OpenContent(*type, UI_::ContentDataOf(module));
  return true;
}

}  // namespace

NuclearSlot::UiFrameCommanderNuclearSlot() = default;
NuclearSlot::UiFrameCommanderNuclearSlot(const UiFrameCommanderNuclearSlot& other)
    : UiFrame(other),
      buttonNuclear(other.buttonNuclear),
      spriteAdd(other.spriteAdd),
      spriteLocked(other.spriteLocked),
      spriteIcon(other.spriteIcon) {}
NuclearSlot::~UiFrameCommanderNuclearSlot() { (void)kSpecialSlotTypes; }

void NuclearSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonNuclear), v(spriteAdd), v(spriteLocked), v(spriteIcon);
}

void NuclearSlot::Awake() {
  UiFrame::Awake();
  Engine::Ref<NuclearSlot> self(this);
  if (buttonNuclear) {
    buttonNuclear->onClick.Set([self] {
      if (self) self->OnClickNuclear();
    });
  }
  // The callback holds a reference to the slot and tests it before use, since an event may come
  // after the slot is gone.
  SpecialSlotBind(Engine::Ref<UiFrame>(this), [self] {
    if (self) self->Refresh();
  });
}

void NuclearSlot::Refresh() {
  const auto module = CommanderNuclearModule();
  // Key 0 stands for both no module and no active convergence; the last argument tells them apart.
  // Without a module the slot gets key 0 and false, so the lock; with a usable module and nothing
  // active, key 0 and true, so the add sprite; with an active convergence its icon, even if the
  // module cannot be used just then.
  const int32_t key = module && module->ActivatedConvergence ? module->ActivatedConvergence->Key() : 0;
  SetCommanderNuclearLook(spriteAdd, spriteLocked, spriteIcon, buttonNuclear, key, module && module->IsInteractable());
}

// The module is read again at the tap rather than remembered from the last Refresh, so the choice
// follows the present state and not what was drawn.
void NuclearSlot::OnClickNuclear() {
  const auto module = CommanderNuclearModule();
  if (!module) return;
  if (!module->ActivatedConvergence) {
    SpecialSlotOpenPage(kCatalyticMainClass, module);
    return;
  }
  using BatteryInfo = Module::Nuclear::PopUp::UipopupNuclearBatteryInfo;
  // The popup may fail to open, and is filled only if there is one.
  if (auto popup = UI_::OpenPopUp<BatteryInfo>(false, true)) {
    // The nuclear pages are opened by name: they belong to the nuclear module's screens.
    const std::shared_ptr<T::ModuleData> target = module;
    // The first action captures the module's shared pointer, which keeps that object alive for as
    // long as the popup holds the callback. The second needs no module and opens its page with
    // empty content data.
    popup->SetContents(
        BatteryInfo::eType::nuclear, module->ActivatedConvergence->Key(), Zov::Extension::ToLocalize(kTextBatteryInfoOk),
        [target] { SpecialSlotOpenPage(kCatalyticMainClass, target); },
        [] {
          if (auto type = UI_::FrameClassByName(kFavoritesClass)) UI_::OpenContent(*type, UI_::ContentDataOf());
        });
  }
}

BatterySlot::UiFrameCommanderBatterySlot() = default;
BatterySlot::UiFrameCommanderBatterySlot(const UiFrameCommanderBatterySlot& other)
    : UiFrame(other),
      buttonBattery(other.buttonBattery),
      spriteAdd(other.spriteAdd),
      spriteLocked(other.spriteLocked),
      uiframeBattery(other.uiframeBattery) {}
BatterySlot::~UiFrameCommanderBatterySlot() = default;

void BatterySlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonBattery), v(spriteAdd), v(spriteLocked), v(uiframeBattery);
}

void BatterySlot::Awake() {
  UiFrame::Awake();
  if (buttonBattery) {
    // The handler captures nothing, so it needs no test of the slot. It can fire only because the
    // battery look leaves the button enabled.
    buttonBattery->onClick.Set([] { UI::ShowToastMessage(Zov::Extension::ToLocalize(kTextNotAvailable)); });
  }
  Engine::Ref<BatterySlot> self(this);
  SpecialSlotBind(Engine::Ref<UiFrame>(this), [self] {
    if (self) self->Refresh();
  });
}

// No data is read, so every call gives the same look; the first one, at opening, already settles
// it.
void BatterySlot::Refresh() { SetCommanderBatteryLook(spriteAdd, spriteLocked, uiframeBattery, buttonBattery); }

}  // namespace Zov::Scene::Ui::Content::Commander::Frame
