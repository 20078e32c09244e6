/*
 * Draws the nuclear and battery slot looks and wraps each in an item whose setters return the
 * item, so an owner can chain them. The two look functions are shared with the page's own slots,
 * which keeps both places alike. In an item only SetItem draws: SetOption just stores its flag and
 * must come before the SetItem it should affect. Awake puts one fixed handler on the button, and
 * that handler runs whatever SetOnClick stored last. Nothing here follows the data, so the owner
 * has to call SetItem again when the key or the module's state changes.
 */
#include "screens/commander/profile/ui_frame_commander_nuclear_item.h"

#include <memory>
#include <string>

#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/nuclear/ui_skill_icon_equip.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using NuclearItem = UiFrameCommanderNuclearItem;
using BatteryItem = UiFrameCommanderBatteryItem;

// Both classes are registered as a side effect of initialising this constant. The strings are
// separate from the member names, so renaming a member does not rename its field.
const bool kSpecialItemTypes = [] {
  Engine::TemplateTypes::Register<NuclearItem>(NuclearItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteAdd", &NuclearItem::spriteAdd)
      .Field("spriteLocked", &NuclearItem::spriteLocked)
      .Field("spriteIcon", &NuclearItem::spriteIcon);
  Engine::TemplateTypes::Register<BatteryItem>(BatteryItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonBattery", &BatteryItem::buttonBattery)
      .Field("spriteAdd", &BatteryItem::spriteAdd)
      .Field("spriteLocked", &BatteryItem::spriteLocked)
      .Field("uiframeBattery", &BatteryItem::uiframeBattery);
  return true;
}();

// Shown and hidden here means enabled and disabled: the widget stays in the layout.
void SpecialItemEnable(const Engine::Ref<Widgets::Sprite>& sprite, bool on) {
  // A sprite that is not set is passed over, so the look functions can name all their sprites
  // without testing each one.
  if (sprite) sprite->enabled(on);
}

}  // namespace

// The cast gives null both when there is no module and when it is of another type, so callers have
// one pointer to test.
std::shared_ptr<Data::Target::nuclearData> CommanderNuclearModule() {
  return std::dynamic_pointer_cast<Data::Target::nuclearData>(
      Data::Manager::Module::GetUnique(Data::EModuleType::nuclear));
}

// The key is decided first and `available` counts only for key 0. Key 5 with `available` false
// still shows the icon and takes taps; key 0 with false shows the lock and takes none; key 0 with
// true shows the add sprite. Each path sets all three sprites and the button, because the same
// widgets are redrawn and would otherwise keep parts of the previous look.
void SetCommanderNuclearLook(const Engine::Ref<Widgets::Sprite>& spriteAdd, const Engine::Ref<Widgets::Sprite>& spriteLocked,
                             const Engine::Ref<Widgets::Sprite>& spriteIcon,
                             const Engine::Ref<DevKit_::Button_::ElementButton>& button, int32_t key, bool available) {
  if (key != 0) {
    SpecialItemEnable(spriteAdd, false);
    SpecialItemEnable(spriteLocked, false);
    SpecialItemEnable(spriteIcon, true);
    // A key without a table row still counts as a filled slot: the icon is set from an empty name
    // and the button stays enabled.
    const auto* row = Table::Manager::skill_buffsp_list.GetItem(key);
    Extension::SetIconSkill(spriteIcon, row ? row->ICON_() : std::string());
    if (button) button->isEnabled(true);
    return;
  }
  if (button) button->isEnabled(available);
  SpecialItemEnable(spriteAdd, available);
  SpecialItemEnable(spriteLocked, !available);
  SpecialItemEnable(spriteIcon, false);
}

// The button stays enabled under the lock because a tap still has an answer, such as the page
// slot's toast. The icon frame is switched off as a whole object, while the sprites only have
// their drawing disabled.
void SetCommanderBatteryLook(const Engine::Ref<Widgets::Sprite>& spriteAdd, const Engine::Ref<Widgets::Sprite>& spriteLocked,
                             const Engine::Ref<Module::Nuclear::UiSkillIconEquip>& uiframeBattery,
                             const Engine::Ref<DevKit_::Button_::ElementButton>& button) {
  if (button) button->isEnabled(true);
  SpecialItemEnable(spriteAdd, false);
  SpecialItemEnable(spriteLocked, true);
  if (uiframeBattery) uiframeBattery->sceneObject()->SetActive(false);
}

// ---- nuclear ----

NuclearItem::UiFrameCommanderNuclearItem() { (void)kSpecialItemTypes; }
// Only the sprites are carried over. The copy finds its own button, and starts with no tap and
// without the lock check until its owner sets them.
NuclearItem::UiFrameCommanderNuclearItem(const UiFrameCommanderNuclearItem& other)
    : UiFrame(other), IUiFrameHandler(other), spriteAdd(other.spriteAdd), spriteLocked(other.spriteLocked),
      spriteIcon(other.spriteIcon) {}
NuclearItem::~UiFrameCommanderNuclearItem() = default;

void NuclearItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteAdd), v(spriteLocked), v(spriteIcon), v(_button);
}

// Looked up on demand, so SetItem can draw before Awake has run. A failed lookup is not
// remembered, and the next call tries again.
Engine::Ref<DevKit_::Button_::ElementButton> NuclearItem::Button() {
  if (!_button) _button = GetComponent<DevKit_::Button_::ElementButton>();
  return _button;
}

void NuclearItem::Awake() {
  UiFrame::Awake();
  Engine::Ref<NuclearItem> self(this);
  if (auto button = Button()) {
    // The handler reads `_onClick` when the tap comes, not now, so an owner may set or replace it
    // after Awake. An empty function makes the tap do nothing.
    button->onClick.Set([self] {
      if (self && self->_onClick) self->_onClick();
    });
  }
}

NuclearItem& NuclearItem::SetOption(bool isCheckLock) {
  _isCheckLock = isCheckLock;
  return *this;
}

NuclearItem& NuclearItem::SetOnClick(std::function<void()> onClick) {
  _onClick = std::move(onClick);
  return *this;
}

NuclearItem& NuclearItem::SetItem(int32_t nuclearKey) {
  // Without the lock check an empty slot is always open.
  bool available = true;
  // The module is asked only for an empty slot with the check on. With key 0, the check on and no
  // module, `available` becomes false and the lock is drawn.
  if (nuclearKey == 0 && _isCheckLock) {
    const auto module = CommanderNuclearModule();
    available = module && module->IsInteractable();
  }
  SetCommanderNuclearLook(spriteAdd, spriteLocked, spriteIcon, Button(), nuclearKey, available);
  return *this;
}

// ---- battery ----

BatteryItem::UiFrameCommanderBatteryItem() = default;
BatteryItem::UiFrameCommanderBatteryItem(const UiFrameCommanderBatteryItem& other)
    : UiFrame(other), IUiFrameHandler(other), buttonBattery(other.buttonBattery), spriteAdd(other.spriteAdd),
      spriteLocked(other.spriteLocked), uiframeBattery(other.uiframeBattery) {}
BatteryItem::~UiFrameCommanderBatteryItem() = default;

void BatteryItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonBattery), v(spriteAdd), v(spriteLocked), v(uiframeBattery), v(_button);
}

Engine::Ref<DevKit_::Button_::ElementButton> BatteryItem::Button() {
  if (!_button) _button = GetComponent<DevKit_::Button_::ElementButton>();
  return _button;
}

// Since the battery look never disables the button, the owner's tap runs even though the slot
// shows its lock.
void BatteryItem::Awake() {
  UiFrame::Awake();
  Engine::Ref<BatteryItem> self(this);
  if (auto button = Button()) {
    button->onClick.Set([self] {
      if (self && self->_onClick) self->_onClick();
    });
  }
}

BatteryItem& BatteryItem::SetOption(bool isCheckLock) {
  // Kept for the owner's symmetry with the nuclear item; a battery is always locked.
  _isCheckLock = isCheckLock;
  return *this;
}

BatteryItem& BatteryItem::SetOnClick(std::function<void()> onClick) {
  _onClick = std::move(onClick);
  return *this;
}

BatteryItem& BatteryItem::SetItem(int32_t) {
  SetCommanderBatteryLook(spriteAdd, spriteLocked, uiframeBattery, Button());
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Commander
