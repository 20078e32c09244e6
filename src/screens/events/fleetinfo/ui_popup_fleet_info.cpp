/*
 * Shows one commander's fleet in a popup: name, six equipment slots, nuclear and battery, up to
 * two captains, and a list of ships. Both SetContent overloads end in the one that copies plain
 * values into the popup's fields and calls Refresh, which draws every part from those fields. The
 * overload for Dark Zone data gathers the values from the player's own account and then registers
 * callbacks that update single fields and redraw just their part. RemoveCallbacks undoes that on
 * new content, on closing and on destruction. The row classes borrow icons from a pool and give
 * them back when disabled.
 */
#include "screens/events/fleetinfo/ui_popup_fleet_info.h"

#include <charconv>

#include "core/data/module_type.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/state/progress/dark_zone.h"
#include "data/state/target_data.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace Zov::Scene::Ui::Content::Event::DrakZone {

namespace {

namespace DT = Zov::Data::Target;
namespace RP = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
using CodeType = Zov::Table::item_baseTableItem::CodeType;

// Text id shown in place of a name when an equipment slot, the nuclear or the battery has nothing
// to show.
constexpr int32_t kFleetTextEmpty = 101783;

// The flag exists for its initialiser, which registers the five classes at program start; its
// value is always true. Each string is written apart from its member pointer, so renaming a member
// leaves the registered field name as it stands here.
const bool kFleetInfoTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  using E = UiPopupFleetInfoCommanderEquip;
  TemplateTypes::Register<E>(E::FullName)
      .Inherits<UiFrame>()
      .Field("spriteIconPlus", &E::spriteIconPlus)
      .Field("transformIconRoot", &E::transformIconRoot)
      .Field("labelEquipName", &E::labelEquipName);
  using K = UiPopupFleetInfoCaptainSkill;
  TemplateTypes::Register<K>(K::FullName)
      .Inherits<UiFrame>()
      .Field("captainskillIcon", &K::captainskillIcon)
      .Field("labelSkillLevel", &K::labelSkillLevel)
      .Field("uiframeCaptainSkill1", &K::uiframeCaptainSkill1);
  using C = UiPopupFleetInfoCaptain;
  TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiFrame>()
      .Field("transformIconRoot", &C::transformIconRoot)
      .Field("labelCaptainName", &C::labelCaptainName)
      .Field("uiframeCaptainSkills", &C::uiframeCaptainSkills);
  using S = UiPopupFleetInfoShip;
  TemplateTypes::Register<S>(S::FullName)
      .Inherits<UiFrame>()
      .Field("transformIconRoot", &S::transformIconRoot)
      .Field("labelShipName", &S::labelShipName)
      .Field("labelShipCount", &S::labelShipCount);
  using P = UiPopupFleetInfo;
  TemplateTypes::Register<P>(P::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("buttonClose", &P::buttonClose)
      .Field("labelNickname", &P::labelNickname)
      .Field("uiframeEquipWeapon", &P::uiframeEquipWeapon)
      .Field("uiframeEquipHead", &P::uiframeEquipHead)
      .Field("uiframeEquipUpper", &P::uiframeEquipUpper)
      .Field("uiframeEquipLower", &P::uiframeEquipLower)
      .Field("uiframeEquipShoes", &P::uiframeEquipShoes)
      .Field("uiframeEquipAccessory", &P::uiframeEquipAccessory)
      .Field("spriteNuclearIconPlus", &P::spriteNuclearIconPlus)
      .Field("spriteNuclearIcon", &P::spriteNuclearIcon)
      .Field("labelNuclearName", &P::labelNuclearName)
      .Field("spriteBatteryIconPlus", &P::spriteBatteryIconPlus)
      .Field("spriteBatteryIcon", &P::spriteBatteryIcon)
      .Field("labelBatteryName", &P::labelBatteryName)
      .Field("tableDetailRoot", &P::tableDetailRoot)
      .Field("gridCaptainRoot", &P::gridCaptainRoot)
      .Field("uiframeCaptain", &P::uiframeCaptain)
      .Field("uiframeSubCaptain", &P::uiframeSubCaptain)
      .Field("uiscrollviewFleet", &P::uiscrollviewFleet)
      .Field("gridFleetRoot", &P::gridFleetRoot)
      .Field("uiframeShipInfo", &P::uiframeShipInfo);
  return true;
}();

// Template references may be unset, so a null one is skipped. Shows or hides the whole scene
// object, not just the widget.
template <class W>
void FleetShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Accepts a text only if the whole of it is a decimal number that fits in 32 bits. "104" gives 104
// and "-5" gives -5, but "12a" stops before the end, "+5" and " 5" do not start as from_chars
// expects, and "3000000000" is out of range, so these all give nullopt.
std::optional<int32_t> FleetNumber(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// A slot key names a commander piece's code type by its name or its number.
std::optional<CodeType> FleetSlotCode(const std::string& key) {
  static const std::pair<const char*, CodeType> kNames[] = {
      {"CommanderWeapon", CodeType::CommanderWeapon}, {"CommanderHelmet", CodeType::CommanderHelmet},
      {"CommanderArmor", CodeType::CommanderArmor},   {"CommanderPants", CodeType::CommanderPants},
      {"CommanderGloves", CodeType::CommanderGloves}, {"CommanderAccessory", CodeType::CommanderAccessory}};
  for (const auto& [name, code] : kNames) {
    if (key == name) return code;
  }
  // Names are tried first and must match exactly, including case. A number is cast without being
  // compared to the known codes, so a number that is none of the six still returns a value;
  // RefreshEquipment then finds no slot for it and passes over it.
  if (const auto number = FleetNumber(key)) return static_cast<CodeType>(*number);
  return std::nullopt;
}

// The popup's icons are made on first use under their root and go back to
// the pool when their row is hidden.
template <class TIcon>
Engine::Ref<TIcon> FleetIcon(IconHandle<TIcon>& handle, const Engine::Ref<Engine::Transform>& root,
                             const Engine::Ref<Engine::Transform>& row) {
  // A handle that is already held is used again, so a second Set on the same row only changes what
  // the icon shows and skips the parenting and depth work. If the pool gave nothing, the handle
  // stays empty and the next call tries again.
  if (!handle) {
    handle = TIcon::Get();
    if (auto icon = handle ? handle->Target() : Engine::Ref<TIcon>()) {
      icon->sceneObject()->SetActive(true);
      // Without an icon root the icon goes directly under the row. The depths are adjusted after
      // the parenting, because only then is the icon among the row's widgets.
      Utility::Extensions::SetParentFit(icon, root ? root : row);
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(row);
    }
  }
  return handle ? handle->Target() : Engine::Ref<TIcon>();
}

// Dropping the handle after the return makes a second call do nothing, as when Clear is followed
// by OnDisable, and makes the next FleetIcon fetch a fresh icon.
template <class TIcon>
void FleetIconBack(IconHandle<TIcon>& handle) {
  if (handle) handle->RestoreToPool();
  handle.reset();
}

// Gives the convergence key first and the battery key second, with 0 for "none", which is how
// RefreshNuclear and RefreshBattery read it. A null module or one of another type fails the cast
// and gives {0, 0}.
std::pair<int32_t, int32_t> FleetNuclearKeys(const std::shared_ptr<DT::ModuleData>& module) {
  auto* nuclear = dynamic_cast<DT::nuclearData*>(module.get());
  if (!nuclear) return {0, 0};
  return {nuclear->ActivatedConvergence ? nuclear->ActivatedConvergence->Key() : 0, nuclear->EquipBatterKey};
}

}  // namespace

// ---- an equipment slot ----

UiPopupFleetInfoCommanderEquip::UiPopupFleetInfoCommanderEquip(const UiPopupFleetInfoCommanderEquip& other)
    : UiFrame(other),
      spriteIconPlus(other.spriteIconPlus),
      transformIconRoot(other.transformIconRoot),
      labelEquipName(other.labelEquipName) {}
UiPopupFleetInfoCommanderEquip::~UiPopupFleetInfoCommanderEquip() = default;

void UiPopupFleetInfoCommanderEquip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIconPlus), v(transformIconRoot), v(labelEquipName);
}

// The icon goes back before the base class handles the disabling. Nothing here fetches it again on
// enabling, so a slot that is shown again needs another Set to get its icon.
void UiPopupFleetInfoCommanderEquip::OnDisable() {
  FleetIconBack(_icon);
  UiFrame::OnDisable();
}

// Puts the slot in its empty state: no item key, no icon, the plus sprite shown and the empty text
// as its name. It is the exact opposite of Set, and RefreshEquipment runs it on every slot before
// filling any.
void UiPopupFleetInfoCommanderEquip::Clear() {
  (void)kFleetInfoTypes;
  _itemKey = 0;
  FleetIconBack(_icon);
  if (transformIconRoot) transformIconRoot->sceneObject()->SetActive(false);
  FleetShow(spriteIconPlus, true);
  if (labelEquipName) labelEquipName->text(ToLocalize(kFleetTextEmpty));
}

void UiPopupFleetInfoCommanderEquip::Set(int32_t itemKey) {
  _itemKey = itemKey;
  // The root is switched on before the icon is placed under it, since Clear may have left it
  // hidden.
  if (transformIconRoot) transformIconRoot->sceneObject()->SetActive(true);
  FleetShow(spriteIconPlus, false);
  if (auto icon = FleetIcon(_icon, transformIconRoot, transform())) icon->Set(itemKey, -1);
  // The icon is set from the key alone. An item with no table row therefore still sets its icon,
  // but its name is blank, so the name of an earlier item cannot stay behind.
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemKey);
  if (labelEquipName) labelEquipName->text(row ? row->NAME() : std::string());
}

// ---- a captain skill ----

UiPopupFleetInfoCaptainSkill::UiPopupFleetInfoCaptainSkill(const UiPopupFleetInfoCaptainSkill& other)
    : UiFrame(other),
      captainskillIcon(other.captainskillIcon),
      labelSkillLevel(other.labelSkillLevel),
      uiframeCaptainSkill1(other.uiframeCaptainSkill1) {}
UiPopupFleetInfoCaptainSkill::~UiPopupFleetInfoCaptainSkill() = default;

void UiPopupFleetInfoCaptainSkill::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(captainskillIcon), v(labelSkillLevel), v(uiframeCaptainSkill1);
}

// This icon is part of the template and not borrowed from the pool, so Clear only hides it and Set
// has to show it again.
void UiPopupFleetInfoCaptainSkill::Set(const std::string& skillId, int32_t level) {
  if (captainskillIcon) {
    captainskillIcon->sceneObject()->SetActive(true);
    captainskillIcon->SetOtherCaptainSkill(skillId, level, false, false);
  }
  if (labelSkillLevel) labelSkillLevel->text(std::to_string(level));
}

void UiPopupFleetInfoCaptainSkill::Clear() {
  if (captainskillIcon) captainskillIcon->sceneObject()->SetActive(false);
  if (labelSkillLevel) labelSkillLevel->text("");
}

// ---- a captain ----

UiPopupFleetInfoCaptain::HeroInfo::HeroInfo(std::string heroId, int32_t heroLevel, std::string name,
                                            int32_t heroPosition,
                                            std::optional<std::vector<std::pair<std::string, int32_t>>> heroSkills,
                                            std::optional<std::vector<std::pair<std::string, std::string>>> heroEquips)
    : hero_id(std::move(heroId)),
      level(heroLevel),
      hero_name(std::move(name)),
      position(heroPosition),
      skills(std::move(heroSkills)),
      equips(std::move(heroEquips)) {}

// Takes a snapshot of the hero, so later changes to the hero do not reach the popup. Without a
// record, the id, level and skills are not filled, while the name and position still are. This
// constructor does not fill equips.
UiPopupFleetInfoCaptain::HeroInfo::HeroInfo(const DT::DataHero::Hero& hero) {
  if (const auto& record = hero.Record()) {
    hero_id = record->hero_id;
    level = record->level;
    std::vector<std::pair<std::string, int32_t>> list;
    for (const auto& [key, skillLevel] : record->skills) list.emplace_back(key, skillLevel);
    skills = std::move(list);
  }
  hero_name = hero.NickOrDefaultName();
  position = hero.Position();
}

UiPopupFleetInfoCaptain::UiPopupFleetInfoCaptain(const UiPopupFleetInfoCaptain& other)
    : UiFrame(other),
      transformIconRoot(other.transformIconRoot),
      labelCaptainName(other.labelCaptainName),
      uiframeCaptainSkills(other.uiframeCaptainSkills) {}
UiPopupFleetInfoCaptain::~UiPopupFleetInfoCaptain() = default;

void UiPopupFleetInfoCaptain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(transformIconRoot), v(labelCaptainName), v(uiframeCaptainSkills);
}

void UiPopupFleetInfoCaptain::OnDisable() {
  FleetIconBack(_icon);
  UiFrame::OnDisable();
}

void UiPopupFleetInfoCaptain::Set(const HeroInfo& hero) {
  if (auto icon = FleetIcon(_icon, transformIconRoot, transform())) icon->Set(hero.hero_id, hero.level, hero.position);
  // The name may be a nickname rather than a table name, so it is escaped and characters that look
  // like label markup are shown as typed.
  if (labelCaptainName) labelCaptainName->text(Widgets::EscapeMarkup(hero.hero_name));
  // All skill frames are emptied before the early return below. Otherwise a captain without
  // skills, or with fewer than the one shown before, would keep the earlier captain's icons and
  // levels.
  for (const auto& frame : uiframeCaptainSkills) {
    if (frame) frame->Clear();
  }
  if (!hero.skills) return;
  size_t i = 0;
  for (const auto& [skillId, level] : *hero.skills) {
    // Skills fill the frames in list order and any beyond the last frame are dropped: with three
    // skills and two frames, the third is not shown. The index also moves past a null frame, so
    // the skill that falls on it is skipped and not shifted to the next one.
    if (i >= uiframeCaptainSkills.size()) break;
    if (const auto& frame = uiframeCaptainSkills[i++]) frame->Set(skillId, level);
  }
}

// ---- a ship ----

UiPopupFleetInfoShip::UiPopupFleetInfoShip(const UiPopupFleetInfoShip& other)
    : UiFrame(other),
      transformIconRoot(other.transformIconRoot),
      labelShipName(other.labelShipName),
      labelShipCount(other.labelShipCount) {}
UiPopupFleetInfoShip::~UiPopupFleetInfoShip() = default;

void UiPopupFleetInfoShip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(transformIconRoot), v(labelShipName), v(labelShipCount);
}

void UiPopupFleetInfoShip::OnDisable() {
  FleetIconBack(_icon);
  UiFrame::OnDisable();
}

void UiPopupFleetInfoShip::Set(int32_t shipId, int32_t count) {
  if (auto icon = FleetIcon(_icon, transformIconRoot, transform())) icon->Set(shipId);
  // As with equipment, an unknown ship id leaves the name blank while the icon and the count are
  // still set.
  const auto* row = Zov::Table::Manager::unit_ship.GetItem(shipId);
  if (labelShipName) labelShipName->text(row ? row->NAME() : std::string());
  Zov::Scene::Ui::Extension::SetCount(labelShipCount, count, 1);
}

// ---- the popup ----

struct UiPopupFleetInfo::Bindings {
  // The callbacks are kept because removing them takes the same objects that were registered. They
  // exist only while the popup shows the player's own data.
  Zov::Data::Manager::Module::ModuleCallback nuclear;
  Zov::Data::Callback<DT::CommanderEquipment> equipment;
  Zov::Data::Callback<DT::CommanderInformation> commander;
};

// Copies just the references that are registered as template fields. The shown data, the pool of
// ship rows and the callback bindings are not taken over, so a copy has to be given its own
// content through SetContent.
UiPopupFleetInfo::UiPopupFleetInfo(const UiPopupFleetInfo& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelNickname(other.labelNickname),
      uiframeEquipWeapon(other.uiframeEquipWeapon),
      uiframeEquipHead(other.uiframeEquipHead),
      uiframeEquipUpper(other.uiframeEquipUpper),
      uiframeEquipLower(other.uiframeEquipLower),
      uiframeEquipShoes(other.uiframeEquipShoes),
      uiframeEquipAccessory(other.uiframeEquipAccessory),
      spriteNuclearIconPlus(other.spriteNuclearIconPlus),
      spriteNuclearIcon(other.spriteNuclearIcon),
      spriteBatteryIconPlus(other.spriteBatteryIconPlus),
      spriteBatteryIcon(other.spriteBatteryIcon),
      labelNuclearName(other.labelNuclearName),
      labelBatteryName(other.labelBatteryName),
      tableDetailRoot(other.tableDetailRoot),
      gridCaptainRoot(other.gridCaptainRoot),
      uiframeCaptain(other.uiframeCaptain),
      uiframeSubCaptain(other.uiframeSubCaptain),
      uiscrollviewFleet(other.uiscrollviewFleet),
      gridFleetRoot(other.gridFleetRoot),
      uiframeShipInfo(other.uiframeShipInfo) {}

// Defined here, after Bindings, because destroying the held pointer needs the complete type. A
// popup destroyed without being closed still takes its callbacks out of the data manager this way.
UiPopupFleetInfo::~UiPopupFleetInfo() { RemoveCallbacks(); }

void UiPopupFleetInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelNickname), v(uiframeEquipWeapon), v(uiframeEquipHead), v(uiframeEquipUpper);
  v(uiframeEquipLower), v(uiframeEquipShoes), v(uiframeEquipAccessory), v(spriteNuclearIconPlus), v(spriteNuclearIcon);
  v(spriteBatteryIconPlus), v(spriteBatteryIcon), v(labelNuclearName), v(labelBatteryName), v(tableDetailRoot);
  v(gridCaptainRoot), v(uiframeCaptain), v(uiframeSubCaptain), v(uiscrollviewFleet), v(gridFleetRoot);
  v(uiframeShipInfo);
  // The ship rows are made at run time and have no field of their own, so the pool passes them to
  // the visitor itself.
  _shipInfoPool.Visit(v);
}

void UiPopupFleetInfo::Awake() {
  PopupContent::Awake();
  (void)kFleetInfoTypes;
  // This frame is the pattern handed to the pool for the ship rows and is not a row itself, so it
  // stays hidden.
  FleetShow(uiframeShipInfo, false);
  const Engine::Ref<UiPopupFleetInfo> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
}

// Pairs each worn slot with a copy of its item, so the popup does not hold pointers into the
// inventory. An id that the inventory does not have, or a missing inventory, keeps its slot key
// with a null item, which RefreshEquipment passes over. Without equipment data the list is empty
// and all six slots show as empty.
UiPopupFleetInfo::EquipItems UiPopupFleetInfo::OwnEquipment() {
  EquipItems items;
  const auto equipment = Zov::Data::Manager::Commander::CommanderEquipment();
  if (!equipment) return items;
  const auto inventory = Zov::Data::Manager::Common::HeroInventory();
  for (const auto& [slot, id] : equipment->equipmentItems) {
    const auto* item = inventory ? inventory->GetEquipItem(id) : nullptr;
    items.emplace_back(slot, item ? std::make_shared<const RP::EquipItem>(*item) : nullptr);
  }
  return items;
}

void UiPopupFleetInfo::SetContent(const std::shared_ptr<DT::BaseEventStructureForDarkZoneData>& data) {
  if (!data) return;
  const auto module = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::nuclear);
  std::vector<HeroInfo> captains;
  const auto heroes = Zov::Data::Manager::Common::HeroList();
  for (const auto* row : data->captains()) {
    // Rows without a matching hero are left out, and the captains after them move up. If the first
    // of two rows finds no hero, the list has one entry and the second captain is shown in the
    // main captain's frame.
    if (!row || !heroes) continue;
    if (const auto hero = heroes->GetHeroByHeroListKey(row->LIST_KEY)) captains.emplace_back(*hero);
  }
  // -1 means that no sector number is shown. Only the deep variant of the data asks for one; if
  // the account is not there it uses 0, which is shown as "#0".
  int32_t serverId = -1;
  if (dynamic_cast<const DT::EventStructureForDarkZoneDeepData*>(data.get())) {
    const auto account = Zov::Data::Manager::Common::Account();
    serverId = account ? account->server_id : 0;
  }
  const auto [convergence, battery] = FleetNuclearKeys(module);
  Ships ships;
  for (const auto& [ship, count] : data->ships) ships.emplace_back(ship, count);
  // This must come before the registration below: the other overload starts with RemoveCallbacks,
  // so callbacks registered earlier would be taken away at once. It also means that repeated calls
  // leave a single set registered and not one set per call.
  SetContent(Zov::Data::Manager::Commander::FullName(), serverId, OwnEquipment(), convergence, battery, captains, ships);
  if (_isEventBinded) return;
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiPopupFleetInfo> self(this);
  // The keys come from the module passed to the callback, not from a new query. A null module
  // gives two zeros, and both parts then switch to their empty look.
  _bindings->nuclear = Zov::Data::MakeCallback<DT::ModuleData>([self](const std::shared_ptr<DT::ModuleData>& changed) {
    if (!self) return;
    const auto [key, batteryKey] = FleetNuclearKeys(changed);
    self->_nuclearConvergence = key;
    self->_batterykey = batteryKey;
    self->RefreshNuclear();
    self->RefreshBattery();
  });
  // The changed object is ignored and the whole list is built again from the manager. Captains and
  // ships have no callback, so they stay as they were until the next SetContent.
  _bindings->equipment = Zov::Data::MakeCallback<DT::CommanderEquipment>([self](const auto&) {
    if (!self) return;
    self->_commanderEquipmentItems = OwnEquipment();
    self->RefreshEquipment();
  });
  // A renamed commander shows the full name alone, with no sector.
  _bindings->commander = Zov::Data::MakeCallback<DT::CommanderInformation>([self](const auto&) {
    if (!self) return;
    self->_commanderNickname = Zov::Data::Manager::Commander::FullName();
    self->RefreshName();
  });
  Zov::Data::Manager::Module::AddOnChangeCallbackAll(Zov::Data::EModuleType::nuclear, _bindings->nuclear);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<DT::CommanderEquipment>(_bindings->equipment);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<DT::CommanderInformation>(_bindings->commander);
  _isEventBinded = true;
}

void UiPopupFleetInfo::SetContent(const std::string& commanderNickname, int32_t serverId, const EquipItems& equipments,
                                  int32_t nuclearConvergence, int32_t batterykey, const std::vector<HeroInfo>& captains,
                                  const Ships& ships) {
  // Content given as plain values may belong to another commander. With the callbacks still
  // registered, a change to the player's own equipment, nuclear or name would overwrite it.
  RemoveCallbacks();
  // With the name "Nova", sector 12 gives "Nova #12", while -1 adds no number.
  _commanderNickname = commanderNickname + " " + (serverId == -1 ? std::string() : Zov::Text::Format("#{0}", serverId));
  _commanderEquipmentItems = equipments;
  _nuclearConvergence = nuclearConvergence;
  _batterykey = batterykey;
  _captains = captains;
  _ships = ships;
  Refresh();
}

// May be called at any time and more than once, because without bindings it only resets the flag.
// The module type and data types must match those used in SetContent, and the bindings are
// released only after the manager has let go of them.
void UiPopupFleetInfo::RemoveCallbacks() {
  if (_bindings) {
    Zov::Data::Manager::Module::RemoveOnChangeCallbackAll(Zov::Data::EModuleType::nuclear, _bindings->nuclear);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<DT::CommanderEquipment>(_bindings->equipment);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<DT::CommanderInformation>(_bindings->commander);
    _bindings.reset();
  }
  _isEventBinded = false;
}

void UiPopupFleetInfo::OnClose() {
  // The callbacks go first, so no data change can redraw the popup while it gives back its rows
  // and closes.
  RemoveCallbacks();
  _shipInfoPool.Reset(uiframeShipInfo);
  PopupContent::OnClose();
}

void UiPopupFleetInfo::Refresh() {
  RefreshName();
  RefreshEquipment();
  RefreshNuclear();
  RefreshBattery();
  RefreshFleet();
  // Depths are adjusted last, because the steps above may have added icons and ship rows that need
  // their place in the drawing order.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(transform());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// A commander's name is typed by a player: text, never markup.
void UiPopupFleetInfo::RefreshName() {
  if (labelNickname) labelNickname->text(Widgets::EscapeMarkup(_commanderNickname));
}

void UiPopupFleetInfo::RefreshEquipment() {
  const Engine::Ref<UiPopupFleetInfoCommanderEquip> slots[] = {uiframeEquipWeapon, uiframeEquipHead,
                                                               uiframeEquipUpper,  uiframeEquipLower,
                                                               uiframeEquipShoes,  uiframeEquipAccessory};
  // The data lists only some slots, so all six are emptied first and a slot that no longer has an
  // item does not keep the old one. If two entries lead to the same slot, the later one is shown.
  for (const auto& slot : slots) {
    if (slot) slot->Clear();
  }
  for (const auto& [key, item] : _commanderEquipmentItems) {
    if (!item) continue;
    const auto code = FleetSlotCode(key);
    if (!code) continue;
    Engine::Ref<UiPopupFleetInfoCommanderEquip> slot;
    switch (*code) {
      case CodeType::CommanderWeapon: slot = uiframeEquipWeapon; break;
      case CodeType::CommanderHelmet: slot = uiframeEquipHead; break;
      case CodeType::CommanderArmor: slot = uiframeEquipUpper; break;
      case CodeType::CommanderPants: slot = uiframeEquipLower; break;
      // Gloves go in the slot the template names shoes.
      case CodeType::CommanderGloves: slot = uiframeEquipShoes; break;
      case CodeType::CommanderAccessory: slot = uiframeEquipAccessory; break;
      // A code without a slot here leaves the reference null, and the entry is skipped.
      default: break;
    }
    if (slot) slot->Set(item->item_key);
  }
}

void UiPopupFleetInfo::RefreshNuclear() {
  // Key 0 and a key that the table lacks end the same way: no row, the plus sprite in place of the
  // icon, and the empty text. Just one of the two sprites is shown at a time.
  const auto* row = _nuclearConvergence ? Zov::Table::Manager::skill_buffsp_list.GetItem(_nuclearConvergence) : nullptr;
  FleetShow(spriteNuclearIcon, row != nullptr);
  FleetShow(spriteNuclearIconPlus, row == nullptr);
  if (!row) {
    if (labelNuclearName) labelNuclearName->text(ToLocalize(kFleetTextEmpty));
    return;
  }
  Zov::Scene::Ui::Extension::SetIconSkill(spriteNuclearIcon, std::to_string(row->ICON));
  if (labelNuclearName) labelNuclearName->text(ToLocalize(row->NAME));
}

void UiPopupFleetInfo::RefreshBattery() {
  // Works like RefreshNuclear but on a different table, so a battery key must not be looked up in
  // the nuclear's table or the other way round.
  const auto* row = _batterykey ? Zov::Table::Manager::skill_buffsp2_list.GetItem(_batterykey) : nullptr;
  FleetShow(spriteBatteryIcon, row != nullptr);
  FleetShow(spriteBatteryIconPlus, row == nullptr);
  if (!row) {
    if (labelBatteryName) labelBatteryName->text(ToLocalize(kFleetTextEmpty));
    return;
  }
  Zov::Scene::Ui::Extension::SetIconSkill(spriteBatteryIcon, std::to_string(row->ICON));
  if (labelBatteryName) labelBatteryName->text(ToLocalize(row->NAME_));
}

void UiPopupFleetInfo::RefreshFleet() {
  // The first captain is the main one and the second the sub captain; any further ones are not
  // shown. The frames are shown or hidden before the grid is laid out, so that it arranges them as
  // they now stand.
  FleetShow(uiframeCaptain, !_captains.empty());
  if (!_captains.empty() && uiframeCaptain) uiframeCaptain->Set(_captains[0]);
  FleetShow(uiframeSubCaptain, _captains.size() >= 2);
  if (_captains.size() >= 2 && uiframeSubCaptain) uiframeSubCaptain->Set(_captains[1]);
  if (gridCaptainRoot) gridCaptainRoot->Reposition();

  // Takes back the rows of the fleet shown before, so the rows handed out below belong to the new
  // one alone.
  _shipInfoPool.Reset(uiframeShipInfo);
  for (const auto& [ship, count] : _ships) {
    const auto id = FleetNumber(ship);
    // The check comes before a row is taken from the pool, so a ship key that is not a number
    // leaves no blank row. With ships "30" and "x", only one row appears.
    if (!id) continue;
    auto row = _shipInfoPool.Next(uiframeShipInfo, gridFleetRoot ? gridFleetRoot->transform() : transform());
    if (!row) continue;
    // The scale is set outright, so a row does not depend on the scale it had before or got from
    // being placed under the grid.
    row->transform()->localScale(Engine::Vector3{1, 1, 1});
    row->Set(*id, count);
  }
  if (gridFleetRoot) gridFleetRoot->Reposition();
  // The rows are laid out first, because the scroll view can find its start position only from
  // content that is already in place.
  if (uiscrollviewFleet) uiscrollviewFleet->ResetPosition();
  // The fleet's clip hangs under the detail column, whose height follows what
  // it shows: free the clip, lay the column out, then tie only the clip's
  // bottom back to where it was, 5 pixels in.
  auto clip = uiscrollviewFleet ? uiscrollviewFleet->panel() : Engine::Ref<Widgets::Panel>();
  // Must be read before the targets are cleared. As it is the only one put back, it is also the
  // only target that a later refresh finds, and remembering it each time keeps repeated refreshes
  // working.
  const Engine::Ref<Engine::Transform> bottom = clip ? clip->bottomAnchor.target : Engine::Ref<Engine::Transform>();
  if (clip) {
    clip->leftAnchor.target = {};
    clip->rightAnchor.target = {};
    clip->bottomAnchor.target = {};
    clip->topAnchor.target = {};
    clip->UpdateAnchors();
  }
  // The column is laid out while the clip is tied to nothing, so moving the column cannot pull the
  // clip along or change its size halfway.
  if (tableDetailRoot) tableDetailRoot->Reposition();
  if (clip) {
    clip->bottomAnchor.target = bottom;
    clip->bottomAnchor.absolute = 5;
    clip->UpdateAnchors();
  }
}

// Gives only the rows now in use, which can be fewer than the ships given, since keys that are not
// numbers get none.
std::vector<Engine::Ref<UiPopupFleetInfoShip>> UiPopupFleetInfo::ShipRows() const { return _shipInfoPool.Shown(); }

}  // namespace Zov::Scene::Ui::Content::Event::DrakZone
