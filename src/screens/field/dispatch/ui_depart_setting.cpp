// The dispatch page: its widgets, its set-up operations, the captains and
// formation modes, presets and the redraw. The checks, the requests and the
// estimates are in ui_depart_setting_depart.cpp.
#include "screens/field/dispatch/ui_depart_setting.h"

#include <array>
#include <cstdio>
#include <cmath>
#include <string_view>

#include "core/number/number.h"
#include "core/field/field_position.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/records/fleet_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/record_context.h"
#include "field/structures/structures.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "data/records/task_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/state/progress/dark_zone.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/tables/game_config_table.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/battle_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "field/objects/field_object.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/web_manager.h"
#include "data/store/manager.h"
#include "data/state/state_seams.h"
#include "platform/engine/template.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "platform/engine/messages.h"
#include "data/state/social/council_targets.h"
#include "data/records/occupation_planet_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/guidance_tables.h"
#include "data/store/local/local_seams.h"
#include "platform/engine/seam.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/icons/ui_item.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "screens/field/dispatch/ui_depart_setting_panels.h"
#include "ui/content/module/mother_tower/ui_captain_select.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "screens/field/dispatch/ui_depart_empty_notice.h"
#include "field/structures/fixed_field_object.h"
#include "data/records/guild_war_records.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {

using Self = UiDepartSetting;
using Zov::Extension::ToLocalize;
using Type = Self::EntityType;
using Action = Self::EActionType;

// The shortcut node behind the trade button. SetTargetForOccupationPlanetTrade runs it with the
// resource the trade asks for as its value.
constexpr const char* kResourceStoreNodeOfTrade = "Zov.Shortcut.Node.OpenUiResourceStore";

// The lambda runs while static objects are initialised, and the constant exists to make that
// happen. Each Field call ties a text name to a member; the text is separate from the C++ name, so
// renaming a member leaves it as it was. A new widget reference needs an entry here and a visit in
// VisitReferences.
const bool kDepartSettingTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("LabelStaticBattlepowerMine", &Self::LabelStaticBattlepowerMine)
      .Field("LabelBattlepowerMine", &Self::LabelBattlepowerMine)
      .Field("LabelBattleNotice", &Self::LabelBattleNotice)
      .Field("LabelTargetName", &Self::LabelTargetName)
      .Field("LabelBattlepowerOther", &Self::LabelBattlepowerOther)
      .Field("LabelResourceMiningTime", &Self::LabelResourceMiningTime)
      .Field("LabelStaticShipCount", &Self::LabelStaticShipCount)
      .Field("LabelShipCount", &Self::LabelShipCount)
      .Field("LabelPresetName", &Self::LabelPresetName)
      .Field("ButtonActionPoint", &Self::ButtonActionPoint)
      .Field("LabelStaticActionPoint", &Self::LabelStaticActionPoint)
      .Field("LabelActionPoint", &Self::LabelActionPoint)
      .Field("ui_ship_list", &Self::ui_ship_list)
      .Field("TogglegroupPreset", &Self::TogglegroupPreset)
      .Field("ButtonQuickSelect", &Self::ButtonQuickSelect)
      .Field("ButtonFleetSave", &Self::ButtonFleetSave)
      .Field("ButtonDepart", &Self::ButtonDepart)
      .Field("LabelDepartTime", &Self::LabelDepartTime)
      .Field("ButtonConfirm", &Self::ButtonConfirm)
      .Field("captainSlot", &Self::captainSlot)
      .Field("subCaptainSlot", &Self::subCaptainSlot)
      .Field("LabelStaticSurvivor", &Self::LabelStaticSurvivor)
      .Field("ButtonBuff", &Self::ButtonBuff)
      .Field("LabelButtonBuff", &Self::LabelButtonBuff)
      .Field("WidgetTrade", &Self::WidgetTrade)
      .Field("IconItemReward", &Self::IconItemReward)
      .Field("IconItemBonus", &Self::IconItemBonus)
      .Field("LabelBonus", &Self::LabelBonus)
      .Field("LabelTradeTime", &Self::LabelTradeTime)
      .Field("ButtonShipCount", &Self::ButtonShipCount)
      .Field("ButtonResource", &Self::ButtonResource)
      .Field("SpriteResourceIcon", &Self::SpriteResourceIcon)
      .Field("LabelStaticResource", &Self::LabelStaticResource)
      .Field("LabelResource", &Self::LabelResource)
      .Field("BtnPackage", &Self::BtnPackage)
      .Field("ButtonTrade", &Self::ButtonTrade)
      .Field("LabelStaticNeedResource", &Self::LabelStaticNeedResource)
      .Field("LabelNeedResource", &Self::LabelNeedResource)
      .Field("SpriteNeedResourceIcon", &Self::SpriteNeedResourceIcon)
      .Field("IconPricedown", &Self::IconPricedown)
      .Field("IconPriceup", &Self::IconPriceup)
      .Field("LabelEmptyNotice", &Self::LabelEmptyNotice)
      .Field("emptyNotice", &Self::emptyNotice);
  // OnClickContentPageRightTopButton is reached through this message name; nothing in the page
  // calls it directly. The button itself belongs to the shell around the page.
  Engine::Messages::Register<Self>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Self::OnClickContentPageRightTopButton);
  return true;
}();

// Indexed by the numeric value of EntityType, so the order here has to follow the enum: value 3
// gives "monster". The names also become battle limit keys in upper case and the tail of the
// trigger key, so a changed spelling changes those keys too.
constexpr std::array<std::string_view, 19> kTypeMemberNames{
    "none",          "station",         "resource_planet",  "monster",        "free_camp",
    "path",          "revolution_station", "occupation_planet", "center_council", "council_turret",
    "field_occupation", "guild_building", "event_camp",     "visit_object",   "battle_in",
    "assemble_path", "occupation_planet_building", "guild_flag", "pirate_resource_base"};

std::string MemberName(Type type) {
  // A value outside the table gives an empty name. A negative one becomes a very large size_t in
  // the cast and fails the same bounds test.
  const auto i = static_cast<size_t>(type);
  return i < kTypeMemberNames.size() ? std::string(kTypeMemberNames[i]) : std::string();
}

std::string Upper(std::string text) {
  // The cast to unsigned char is required: toupper is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Returns a pointer into the map, or null when the key is absent. The pointer holds as long as
// that entry stays in the map, so callers read it at once.
const std::string* Find(const std::map<std::string, std::string>& data, const char* key) {
  const auto it = data.find(key);
  return it == data.end() ? nullptr : &it->second;
}

// Decimal text to a number; text that is not one gives `fallback`.
template <class T>
T ParseOr(const std::string* text, T fallback) {
  if (!text) return fallback;
  try {
    size_t used = 0;
    const long long v = std::stoll(*text, &used);
    // stoll stops at the first character it cannot use, so the length is compared as well: "12"
    // gives 12, while "12a" stops after two of three characters and gives the fallback. Text with
    // no number, or one too large for long long, throws and ends in the fallback too.
    return used == text->size() ? static_cast<T>(v) : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

// The fallback covers a missing entry alone. Text that is present goes to ParseToFloat, whatever
// it holds.
float FloatOr(const std::string* text, float fallback) {
  return text ? Zov::Scene::Ui::Extension::ParseToFloat(*text) : fallback;
}

// This helper and the two below accept a widget that is not set and then do nothing, so the redraw
// code can name any widget without testing it first.
void SetText(const Engine::Ref<XUILabel>& label, const std::string& text) {
  if (label) label->Set(text);
}

void ShowButton(const Engine::Ref<XUIButton>& button, bool on) {
  if (button) button->sceneObject()->SetActive(on);
}

template <class W>
void DepartShow(const Engine::Ref<W>& widget, bool on) {
  if (widget) widget->sceneObject()->SetActive(on);
}

}  // namespace

// The commander's action-point items, to make up the points a dispatch lacks.
void OpenActionPointItems() {
  using Zov::Scene::Ui::Content::Commander::UiCommanderUseExperienceOrActionPointItem;
  auto page = Zov::UI_::OpenContent<UiCommanderUseExperienceOrActionPointItem>(
      ToLocalize(UiDepartSetting::kTextActionPoint));
  // The page reference is tested because OpenContent may hand back none; the item type is then
  // left unset.
  if (page) page->SetUseItemType(UiCommanderUseExperienceOrActionPointItem::Type::ActionPoint);
}

namespace {

// Float facts travel as text that ParseToFloat reads back.
std::string FloatText(float value) {
  // Nine significant digits are enough to bring any 32-bit float back unchanged: 0.1f becomes
  // "0.100000001" and reads back as the same value. The longest such text, with sign and exponent,
  // fits well within 32 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// The level of the kinds of map entity that carry one; 0 for the others.
int32_t EntityLevel(const Data::Source::Packet::MapEntity& entity) {
  namespace P = Data::Source::Packet;
  // Each cast gives null for another kind of entity, so the first that matches supplies the level.
  if (const auto* e = dynamic_cast<const P::resource_planet_MapEntity*>(&entity)) return e->level;
  if (const auto* e = dynamic_cast<const P::event_camp_MapEntity*>(&entity)) return e->level;
  if (const auto* e = dynamic_cast<const P::pirate_resource_base_MapEntity*>(&entity)) return e->level;
  if (const auto* e = dynamic_cast<const P::visit_object_MapEntity*>(&entity)) return e->level;
  return 0;
}

// A negative duration is shown as zero.
std::string SecondsText(int64_t seconds) {
  return Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(std::max<int64_t>(0, seconds)));
}

}  // namespace

// ---- TargetInfo -----------------------------------------------------------------------

std::string Self::TargetInfo::ResourceTypeString() const {
  const auto* v = Find(extra_datas, "resource_type");
  return v ? *v : std::string();
}
// The answer none means the target has nothing to load. GetSortType, GetTeamAutosetTargetType and
// Refresh all use it to tell a harvest from any other dispatch, so writing "resource_type" into
// extra_datas changes the sort mode, the auto-set key and the cargo display together.
Data::EResourceType Self::TargetInfo::ResourceType() const {
  const auto* v = Find(extra_datas, "resource_type");
  return v ? Data::EnumExtension::ToResourceType(*v) : Data::EResourceType::none;
}
int64_t Self::TargetInfo::CurrentAmount() const { return ParseOr<int64_t>(Find(extra_datas, "current_amount"), 0); }
// The load one unit of the resource takes up. The default of 1 leaves amounts unchanged where
// MakeFormation multiplies by it and Refresh divides by it.
float Self::TargetInfo::LOD() const { return FloatOr(Find(extra_datas, "lod"), 1.0f); }
float Self::TargetInfo::SPD() const { return FloatOr(Find(extra_datas, "spd"), 1.0f); }
int32_t Self::TargetInfo::GuildBuildingKind() const { return ParseOr<int32_t>(Find(extra_datas, "kind"), 0); }
// The presence of the key decides, not its text: an entry holding "false" would also count as
// protected. SetTarget therefore adds the key just for a protected station.
bool Self::TargetInfo::IsProtected() const { return Find(extra_datas, "protected") != nullptr; }
int32_t Self::TargetInfo::EntitySize() const { return ParseOr<int32_t>(Find(extra_datas, "entity_size"), 1); }
int32_t Self::TargetInfo::TradeTableKey() const { return ParseOr<int32_t>(Find(extra_datas, "trade_table_key"), 0); }
std::string Self::TargetInfo::TradeNeedResourceName() const {
  const auto* v = Find(extra_datas, "trade_resource_name");
  return v ? *v : std::string();
}
int32_t Self::TargetInfo::TradeNeedResourceAmount() const {
  // The key has to be spelled exactly as SetTargetForOccupationPlanetTrade writes it; if the two
  // differ, the amount reads as 0.
  return ParseOr<int32_t>(Find(extra_datas, "trade_reource_amount"), 0);
}
int32_t Self::TargetInfo::TradePriceChange() const {
  return ParseOr<int32_t>(Find(extra_datas, "trade_price_change"), 0);
}

// ---- widgets and life cycle --------------------------------------------------------------

struct Self::Bindings {
  // The callback objects are kept because the same ones have to be handed back when the page stops
  // listening.
  Zov::Data::Callback<Data::Target::ShipData> ships;
  Zov::Data::Callback<Data::Target::DataHero::HeroList> heroes;
  Zov::Data::Callback<Data::Target::StationBuffData> buffs;
  Zov::Data::Callback<Data::Target::CouncilInfo> council;
  Zov::Data::Callback<Data::Target::CouncilHackingInfo> hacking;
  // Covers the buff, council and hacking callbacks, which are attached as soon as the page opens.
  bool bound = false;
  // Covers the ship and captain callbacks. They have a flag of their own because they are attached
  // later, when the refresh has been answered, so one group can be active without the other.
  bool following = false;
  // The hangar the rows were last built from (as the page opened, then at
  // each fill): the refresh's own answer may change it.
  std::vector<std::array<int32_t, 4>> shipsShown;
};

namespace {
// A snapshot of the four ship fields that matter for the rows, in the order of the store's list.
// Two snapshots are compared as a whole, so a reordered list counts as a change, while a change in
// another field of a ship does not. Without ship data the snapshot is empty.
std::vector<std::array<int32_t, 4>> HangarNow() {
  std::vector<std::array<int32_t, 4>> out;
  if (const auto ships = Data::Manager::Common::Ships()) {
    for (const auto& ship : ships->ship_list) out.push_back({ship.ship_id, ship.anchor, ship.sailing, ship.destroyed});
  }
  return out;
}
}  // namespace

// Passes on the widget references registered above; a new one has to be added here as well. The
// loops are grouped by widget class because a braced list of pointers needs a single element type.
void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto* r : {&LabelStaticBattlepowerMine, &LabelBattlepowerMine, &LabelBattleNotice, &LabelTargetName,
                  &LabelBattlepowerOther, &LabelResourceMiningTime, &LabelStaticShipCount, &LabelShipCount,
                  &LabelPresetName, &LabelStaticActionPoint, &LabelActionPoint, &LabelDepartTime}) {
    v(*r);
  }
  for (auto* r : {&ButtonActionPoint, &ButtonQuickSelect, &ButtonFleetSave, &ButtonDepart, &ButtonConfirm}) v(*r);
  v(TogglegroupPreset);
  v(ui_ship_list);
  v(captainSlot), v(subCaptainSlot);
  for (auto* r : {&LabelStaticSurvivor, &LabelButtonBuff, &LabelBonus, &LabelTradeTime, &LabelStaticResource,
                  &LabelResource, &LabelStaticNeedResource, &LabelNeedResource}) {
    v(*r);
  }
  for (auto* r : {&ButtonBuff, &ButtonShipCount, &ButtonResource, &BtnPackage, &ButtonTrade}) v(*r);
  v(WidgetTrade), v(IconItemReward), v(IconItemBonus), v(SpriteResourceIcon), v(SpriteNeedResourceIcon);
  v(IconPricedown), v(IconPriceup);
  v(LabelEmptyNotice), v(emptyNotice);
  // The target's map object is a reference held outside the widget fields, and it exists just
  // while a target is set.
  if (_target) v(_target->mapObject);
}

// Sets the texts that do not depend on a target and wires the buttons. What varies from one
// dispatch to the next is left to OnOpen, InitDepartInfo and Refresh.
void Self::InitializePage() {
  UiPageForZov::InitializePage();
  if (LabelStaticBattlepowerMine) LabelStaticBattlepowerMine->SetByTableKey(kTextBattlePower);
  if (LabelStaticShipCount) LabelStaticShipCount->SetByTableKey(kTextShipCount);
  if (LabelStaticActionPoint) LabelStaticActionPoint->SetByTableKey(kTextActionPoint);
  if (ButtonDepart) ButtonDepart->SetMainLabel(ToLocalize(kTextDepart));
  if (ButtonFleetSave) ButtonFleetSave->SetMainLabel(ToLocalize(kTextFleetSave));
  // The handlers below capture this reference instead of the bare pointer and test it when they
  // run, so a late click or callback on a page that is gone has no effect.
  Engine::Ref<Self> self(this);
  // Both buttons lead to the same operation. InitDepartInfo shows one of the two: the confirm
  // button for a dark-zone fleet, the depart button for everything else.
  for (const auto& button : {ButtonDepart, ButtonConfirm}) {
    if (button) {
      button->SetEvent([self] {
        if (self) self->OnClickDepart();
      });
    }
  }
  if (ButtonQuickSelect) {
    ButtonQuickSelect->SetEvent([self] {
      if (self) self->OnClickQuickSetting();
    });
  }
  if (ButtonFleetSave) {
    ButtonFleetSave->SetEvent([self] {
      if (self) self->OnClickFleetSave();
    });
  }
  if (ButtonActionPoint) {
    ButtonActionPoint->SetEvent([] { OpenActionPointItems(); });
  }
  if (TogglegroupPreset) {
    // Only a switch on applies a preset; a toggle switched off does nothing.
    TogglegroupPreset->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnClickPreset(index);
    });
  }
  if (LabelStaticSurvivor) LabelStaticSurvivor->SetByTableKey(kTextSurvivor);
  if (LabelEmptyNotice) LabelEmptyNotice->SetByTableKey(kTextEmptyFleet);
  if (LabelButtonBuff) LabelButtonBuff->SetByTableKey(kTextBuff);
  if (LabelBonus) LabelBonus->SetByTableKey(kTextTradeBonus);
  if (LabelStaticNeedResource) LabelStaticNeedResource->SetByTableKey(kTextNeedResource);
  if (BtnPackage) BtnPackage->SetMainLabel(ToLocalize(kTextPackage));
  // The node's slots are the buff kind, the list by its member name and the
  // unfold flag as 1 or 0; the page always opens the dispatch list.
  auto runStationBuff = [](int32_t kind, bool unfolded) {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kStationBuffNode),
                  std::vector<std::string>{std::to_string(kind), kBuffListDepartName, unfolded ? "1" : "0"});
  };
  // Two entries to the same list: this one sends kind "0" with unfold flag "0", while the
  // ship-count button sends the kind of kBuffKindDepartCount with flag "1".
  if (ButtonBuff) ButtonBuff->SetEvent([runStationBuff] { runStationBuff(0, false); });
  if (ButtonShipCount) ButtonShipCount->SetEvent([runStationBuff] { runStationBuff(kBuffKindDepartCount, true); });
  if (ButtonResource) {
    ButtonResource->SetEvent([] { Zov::UI::OpenMessageBoxOk(ToLocalize(kTextBoxTitle), ToLocalize(kTextCargoInfo), nullptr); });
  }
  if (BtnPackage) {
    // The closed-test build sells no packages.
    ShowButton(BtnPackage, Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") != 1);
    BtnPackage->SetEvent([] {
      // The row is looked up at the click, and a missing row passes an empty parameter on to the
      // node.
      const auto* row = Table::Manager::shortcut_base.GetItem(kPackageShortcutRow);
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kPackageStoreNode),
                    row ? row->PARAMETER1 : std::string());
    });
  }
  if (captainSlot) {
    // The key that the slot hands to its handler is ignored. The page keeps both captains itself
    // and passes them to the picker, so the handler needs to know just which slot was tapped.
    captainSlot->SetEmptySlot(ToLocalize(kTextCaptainSlotTitle), ToLocalize(kTextCaptainSlotEmpty));
    captainSlot->AddOnSelectHero([self](const std::string&) {
      if (self) self->OnSelectCaptainSlot(false);
    });
  }
  if (subCaptainSlot) {
    subCaptainSlot->SetEmptySlot(ToLocalize(kTextSubCaptainSlotTitle), ToLocalize(kTextSubCaptainSlotEmpty));
    subCaptainSlot->AddOnSelectHero([self](const std::string&) {
      if (self) self->OnSelectCaptainSlot(true);
    });
  }
}

// Prepares the page before a target is known. Buff and council changes are followed from the
// start, ship and captain changes after the refresh is answered. The preset toggles are then reset
// and the ship list gets its listener; captains, ships and limits come later, through one of the
// SetTarget operations.
void Self::OnOpen() {
  UiPageForZov::OnOpen();
  AddOnChangeTargetDataCallback();
  // Ships, captains and fleets brought up to date without blocking the player;
  // the page follows the ship data only once that answer is in.
  {
    namespace Protocol = Zov::Net::Web::Protocol;
    using Flag = Protocol::Refresh::Flag;
    Engine::Ref<Self> self(this);
    if (!_bindings) _bindings = std::make_shared<Bindings>();
    // Taken before the request goes out, so that the answer can be compared with the hangar as it
    // was.
    _bindings->shipsShown = HangarNow();
    auto call = std::make_shared<Protocol::Refresh>(std::vector<Flag>{Flag::Ship, Flag::Captain, Flag::Fleet});
    Zov::Scene::Ui::SendFor(*this,
        call, nullptr,
        [self](Protocol::Refresh&) {
          // A dispatch sent before this answer let go of the data until the
          // page closes: its own ship changes are not the player's edits.
          if (self->_onCompleteSendPacket) return;
          self->FollowShipsAndCaptains();
          // The answer's ships reached the store before the page listened:
          // taken now, or the page would send from the hangar its rows were
          // built from.
          if (HangarNow() != self->_bindings->shipsShown) self->OnRecvShipData();
        },
        nullptr, Zov::Scene::Ui::LockType::None);
  }
  // The shell shows the information button, which reaches this page.
  if (auto shell = FindParentUpwards<Zov::Scene::Ui::UiContentPage>(); shell && shell->Contents) {
    shell->Contents->ContentType = Zov::Scene::Ui::UiContentPage::EContentType::information;
    shell->Refresh();
  }
  // The presets this player may use; none picked yet on this opening.
  const int32_t usable = UsablePresetCount();
  if (TogglegroupPreset) {
    const auto presets = Data::Manager::Common::FleetPresets();
    const auto& entries = TogglegroupPreset->TogglesData();
    for (size_t i = 0; i < entries.size(); ++i) {
      const auto& toggle = entries[i]->Toggle;
      if (!toggle) continue;
      const bool on = static_cast<int32_t>(i) < usable;
      // Deselected on the entry itself: the group would select its first
      // member again, and the player picks no preset by opening the page.
      if (entries[i]->IsOn()) entries[i]->SetToggle(false, false);
      toggle->sceneObject()->SetActive(on);
      toggle->SetButtonEnable(on);
      // The preset's name is text the player typed, so its markup is escaped. Until preset data is
      // there, the label is a common word and the slot's number counted from 1: index 0 shows as
      // 1.
      if (auto name = toggle->GetComponent<XUIButton>(); on && name) {
        name->SetMainLabel(presets ? Widgets::EscapeMarkup(presets->GetPresetName(static_cast<int32_t>(i)))
                                   : Zov::Text::Format("{0} {1}", ToLocalize(102513), i + 1));
      }
    }
  }
  SetText(LabelPresetName, ToLocalize(kTextPresetNone));
  // Saving needs a picked preset, and the loop above has just deselected them. OnClickPreset takes
  // the grey away.
  if (ButtonFleetSave) ButtonFleetSave->SetGrayScale(true);
  if (ui_ship_list) {
    // Listeners left from an earlier opening are dropped first; otherwise one change would redraw
    // the page several times.
    ui_ship_list->RemoveAllOnChanged();
    Engine::Ref<Self> self(this);
    _shipListListener = ui_ship_list->AddOnChanged([self](int32_t total) {
      if (self) self->ChangeShipList(total);
    });
  }
}

namespace {
// True while one toggle of the group is selected. The grey state in OnWakeUp and the guard in
// OnClickFleetSave both rest on this test, so the look of the save button and its effect agree.
bool DepartPresetPicked(const Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup>& group) {
  return group && group->SelectToggleData() != nullptr;
}
}  // namespace

// Undoes what OnSleep did: the list listener is attached again and the target's trigger is
// reported as active again. The grey state of the save button is worked out anew from the preset
// toggles.
void Self::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  if (ui_ship_list) {
    // Whatever listened while another page was on top lets go: one redraw per change.
    ui_ship_list->RemoveAllOnChanged();
    Engine::Ref<Self> self(this);
    _shipListListener = ui_ship_list->AddOnChanged([self](int32_t total) {
      if (self) self->ChangeShipList(total);
    });
  }
  if (ButtonFleetSave) ButtonFleetSave->SetGrayScale(!DepartPresetPicked(TogglegroupPreset));
  if (!_triggerTarget.empty()) Data::ReportTriggerActivated(_triggerTarget, true);
}

// While another page is on top, changes in the ship list do not redraw this one, and the target's
// trigger is reported as inactive. The key itself is kept for OnWakeUp.
void Self::OnSleep() {
  if (ui_ship_list) ui_ship_list->RemoveOnChanged(_shipListListener);
  if (!_triggerTarget.empty()) Data::ReportTriggerActivated(_triggerTarget, false);
  UiPageForZov::OnSleep();
}

// Clears what belongs to one dispatch, because the page object is used again. Resetting
// _onCompleteSendPacket matters for the next opening: while it is set, the refresh answer in
// OnOpen returns without following the ships. Removing the data callbacks also resets their flags,
// which lets the next OnOpen attach them again.
void Self::OnClose() {
  Data::ReportTriggerActivated("CanSettingShip", false);
  _onCompleteSendPacket = nullptr;
  _triggerTarget.clear();
  _target.reset();
  _hero_base_item = nullptr;
  _sub_hero_base_item = nullptr;
  target_event_id.clear();
  if (ui_ship_list) ui_ship_list->RemoveOnChanged(_shipListListener);
  RemoveOnChangeTargetDataCallback();
  UiPageForZov::OnClose();
}

// May be called repeatedly: once bound is set, a further call changes nothing, so no callback is
// attached twice.
void Self::AddOnChangeTargetDataCallback() {
  if (!_bindings) _bindings = std::make_shared<Bindings>();
  if (_bindings->bound) return;
  Engine::Ref<Self> self(this);
  _bindings->buffs = Zov::Data::MakeCallback<Data::Target::StationBuffData>([self](const auto&) {
    if (self) self->OnStationBuffData();
  });
  _bindings->council = Zov::Data::MakeCallback<Data::Target::CouncilInfo>([self](const auto&) {
    if (self) self->OnCouncilInfo();
  });
  _bindings->hacking = Zov::Data::MakeCallback<Data::Target::CouncilHackingInfo>([self](const auto&) {
    if (self) self->OnCouncilHackingInfo();
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Data::Target::StationBuffData>(_bindings->buffs);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Data::Target::CouncilInfo>(_bindings->council);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Data::Target::CouncilHackingInfo>(_bindings->hacking);
  _bindings->bound = true;
}

// Called from the refresh answer rather than from OnOpen itself. Attached earlier, the ship
// callback would take the refresh's own update for a change of the hangar and run OnRecvShipData
// in the middle of it. The flag makes a repeated call harmless.
void Self::FollowShipsAndCaptains() {
  if (!_bindings) _bindings = std::make_shared<Bindings>();
  if (_bindings->following) return;
  Engine::Ref<Self> self(this);
  _bindings->ships = Zov::Data::MakeCallback<Data::Target::ShipData>([self](const auto&) {
    if (self) self->OnRecvShipData();
  });
  _bindings->heroes = Zov::Data::MakeCallback<Data::Target::DataHero::HeroList>([self](const auto&) {
    if (self) self->OnHeroList();
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Data::Target::ShipData>(_bindings->ships);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Data::Target::DataHero::HeroList>(_bindings->heroes);
  _bindings->following = true;
}

// Takes off just the groups that are attached, so it can run before the refresh is answered, or a
// second time, without effect. The flags are cleared along with the callbacks so that both groups
// can be attached again.
void Self::RemoveOnChangeTargetDataCallback() {
  if (!_bindings) return;
  if (_bindings->following) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::ShipData>(_bindings->ships);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::DataHero::HeroList>(_bindings->heroes);
    _bindings->following = false;
  }
  if (_bindings->bound) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::StationBuffData>(_bindings->buffs);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::CouncilInfo>(_bindings->council);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::CouncilHackingInfo>(_bindings->hacking);
    _bindings->bound = false;
  }
}

// The limit is worked out before the redraw because Refresh prints _max_ship_count as it stands.
// The two council handlers below keep the same order for the same reason.
void Self::OnStationBuffData() {
  CalcMaxShipCount();
  Refresh();
}

void Self::OnCouncilInfo() {
  CalcMaxShipCount();
  Refresh();
}

void Self::OnCouncilHackingInfo() {
  CalcMaxShipCount();
  Refresh();
}

void Self::OnHeroList() {
  // Each slot keeps its captain, with the row that captain has now (none when gone).
  const auto heroes = Data::Manager::Common::HeroList();
  auto again = [&](const Table::hero_baseTableItem* row) -> const Table::hero_baseTableItem* {
    // The search uses LIST_KEY, and the result is the captain's present base row, which may be
    // another row than the one held until now. An empty slot stays empty.
    const auto hero = heroes && row ? heroes->GetHeroByHeroListKey(row->LIST_KEY) : nullptr;
    // The list also holds the captains not (or no longer) owned.
    return hero && hero->IsAccquired() ? hero->BaseItem() : nullptr;
  };
  _hero_base_item = again(_hero_base_item);
  _sub_hero_base_item = again(_sub_hero_base_item);
  CalcMaxShipCount();
  Refresh();
}

// Rebuilds the rows and puts the player's selection back. The order matters: the new limit comes
// first because the list is set up with it, then the rows, their order, and last the formation.
// The listener is off in the meantime, so half-built states cause no redraw, and a single Refresh
// follows at the end.
void Self::OnRecvShipData() {
  if (!ui_ship_list) return;
  // The player's choice survives a change of the hangar, within what is left.
  const auto formation = ui_ship_list->dic_formation;
  CalcMaxShipCount();
  ui_ship_list->RemoveOnChanged(_shipListListener);
  InitializeShipList();
  ui_ship_list->SortShipList(sort_type, GetTeamAutosetTargetType());
  ui_ship_list->SetFormation(formation);
  Engine::Ref<Self> self(this);
  _shipListListener = ui_ship_list->AddOnChanged([self](int32_t total) {
    if (self) self->ChangeShipList(total);
  });
  Refresh();
  Zov::UI::ShowToastMessage(ToLocalize(kTextShipsChanged));
}

// The number of preset slots open to the player. A base of 3 with a bonus of 1.5 makes 4.5, which
// is cut to 4. The result is held between 0 and kPresetSlots, so a negative sum gives no slots.
int32_t Self::UsablePresetCount() const {
  const float base = static_cast<float>(Table::Manager::game_config.GetInt("TEAM_PRESET_MAX_BASE_VALUE"));
  const float bonus = Data::Manager::Ability::Get(Data::Ability::Key::team_preset_max);
  // The bonus is the server's float: truncated through the number helpers, so
  // a sum past the int's range is its end, not an undefined conversion.
  return std::clamp(Zov::Number::TruncToInt32(base + bonus), 0, kPresetSlots);
}

// ---- accessors ------------------------------------------------------------------------------

std::string Self::CaptainKey() const { return _hero_base_item ? _hero_base_item->KEY : std::string(); }
std::string Self::SubCaptainKey() const { return _sub_hero_base_item ? _sub_hero_base_item->KEY : std::string(); }
int32_t Self::CurrentShipCount() const { return ui_ship_list ? ui_ship_list->TotalCount() : 0; }
std::string Self::GetTargetType() const { return _target ? _target->battleLimitKey : std::string(); }

// The second slot opens at level 12 of the command center. Without that module it is closed.
bool Self::IsAbleSubCaptainSlotOpen() {
  const auto center = Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return center && center->Level() > 11;
}

// Groups the four dark-zone actions, for which several rules differ: CheckEnable skips the field
// slot test, captains who are away may be used, the ship list gets another ship state and the
// confirm button replaces the depart button.
bool Self::IsDarkZoneAction(Action action) {
  return action == Action::darkzone_challenge || action == Action::darkzone_defense ||
         action == Action::darkzone_deep_challenge || action == Action::darkzone_deep_defense;
}

// Looks the captain up at the time of the call, so the result reflects the current captain data.
// It is null for an empty slot, before captain data is there, or when the captain is not found,
// and callers pass that null on.
std::shared_ptr<Data::Target::DataHero::Hero> Self::CaptainHero(bool sub) const {
  const std::string key = sub ? SubCaptainKey() : CaptainKey();
  const auto heroes = Data::Manager::Common::HeroList();
  if (key.empty() || !heroes) return nullptr;
  return heroes->GetHeroByHeroBaseKey(key);
}

// ---- set-up ----------------------------------------------------------------------------------

void Self::SetTarget(std::optional<std::string> id, std::string name, Engine::Vector2Int position,
                     std::optional<std::string> tableKey, EntityType objectType,
                     Engine::Ref<Scene::Field::Object::FieldObject> mapObject, std::optional<std::string> typeName,
                     EActionType actionType, int32_t shipCountLimit, std::string battleLimitKey,
                     const std::map<std::string, std::string>* extraDatas) {
  // The other set-up operations end here, apart from those that close the page for want of a map
  // entity. The target is put together in a local variable and stored at the end, so no other
  // method sees it half filled. After that the page is checked, given captains and filled.
  TargetInfo target;
  target.id = std::move(id);
  target.name = std::move(name);
  target.position = position;
  target.table_key = std::move(tableKey);
  target.type = objectType;
  target.mapObject = mapObject;
  target.type_name = std::move(typeName);
  // A key given by the caller wins, then the map object's own, then for joining an assembly the
  // type name, and last the entity type. A monster without a map object thus gets "MONSTER".
  if (!battleLimitKey.empty()) {
    target.battleLimitKey = std::move(battleLimitKey);
  } else if (mapObject) {
    // A map object knows its own limits (an invasion fleet's differ from a pirate's).
    const auto fixed = mapObject.As<Scene::Field::Object::FixedFieldObjectBase>();
    target.battleLimitKey = fixed ? fixed->BattleLimitTableKey() : Upper(MemberName(objectType));
  } else if (actionType == Action::assemble_join) {
    target.battleLimitKey = Upper(target.type_name.value_or(std::string()));
  } else {
    target.battleLimitKey = Upper(MemberName(objectType));
  }
  // Facts about the map entity are copied as text into extra_datas and read back through the
  // TargetInfo accessors. Each block tests the entity's real class by dynamic_cast, so a type
  // value that does not fit the record adds nothing.
  if (mapObject) {
    if (const auto entity = mapObject->EntityData()) {
      if (objectType == Type::resource_planet) {
        if (const auto* planet = dynamic_cast<const Data::Source::Packet::resource_planet_MapEntity*>(entity.get())) {
          target.extra_datas["resource_type"] = planet->resource_type;
          target.extra_datas["current_amount"] = std::to_string(planet->amount);
          // Without its row the accessors' defaults (1) stand.
          if (const auto* row = target.table_key ? Table::Manager::resource_planet.GetItem(*target.table_key) : nullptr) {
            target.extra_datas["lod"] = FloatText(row->LOD);
            target.extra_datas["spd"] = FloatText(row->SPD);
          }
        }
      }
      if (objectType == Type::guild_building) {
        if (const auto* building = dynamic_cast<const Data::Source::Packet::guild_building_MapEntity*>(entity.get())) {
          const int32_t kind = building->guild_building_info ? building->guild_building_info->kind : 0;
          target.extra_datas["kind"] = std::to_string(kind);
        }
        // A built guild mine is harvested like a resource planet: its
        // resource, the stock left now, a unit's load from that resource's
        // first planet row and the mine's own speed setting.
        if (const auto mine = mapObject.As<Scene::Field::Object::GuildBuilding>(); mine && mine->IsAbleMining()) {
          const std::string resource = mine->ResourceTypeString();
          target.extra_datas["resource_type"] = resource;
          target.extra_datas["current_amount"] = std::to_string(mine->RemainResourceAmount());
          if (const auto* row = Table::Manager::resource_planet.GetItem(resource + "_01")) {
            target.extra_datas["lod"] = FloatText(row->LOD);
          }
          // A missing setting is left out like a missing row: an empty
          // text would not read as a number.
          const std::string speedKey = "GUILD_MINE_" + Upper(resource) + "_SPD";
          if (Table::Manager::game_config.GetItem(speedKey)) {
            target.extra_datas["spd"] = Table::Manager::game_config.GetString(speedKey);
          }
        }
      }
      // For attack_resouce no resource is written here. ResourceType() then gives none, so the
      // page sorts for a fight instead of for cargo and shows no load.
      if (objectType == Type::pirate_resource_base && actionType != Action::attack_resouce) {
        if (const auto* base = dynamic_cast<const Data::Source::Packet::pirate_resource_base_MapEntity*>(entity.get())) {
          target.extra_datas["resource_type"] = base->resource_type;
          target.extra_datas["current_amount"] = std::to_string(int64_t{base->amount});
          if (const auto* row = Table::Manager::pirate_resource_planet.GetItem(base->TableKey())) {
            target.extra_datas["lod"] = FloatText(row->LOD);
            target.extra_datas["spd"] = FloatText(row->SPD);
          }
        }
      }
      if (objectType == Type::station) {
        if (const auto* station = dynamic_cast<const Data::Source::Packet::station_MapEntity*>(entity.get());
            station && station->IsProtected()) {
          // CheckEnable finds this entry further down and refuses the dispatch with a message.
          target.extra_datas["protected"] = "true";
        }
      }
      target.extra_datas["entity_size"] = std::to_string(entity->entity_size);
    }
  }
  if (extraDatas) {
    // emplace does not overwrite, so a fact already taken from the map object wins over the
    // caller's entry with the same key.
    for (const auto& [key, value] : *extraDatas) target.extra_datas.emplace(key, value);
  }
  _target = std::move(target);
  // The trigger key is the new target's alone: none for a target without a type.
  _triggerTarget.clear();
  // Limit and action are stored before CheckEnable and InitDepartInfo run, since both of those
  // read action_type and the ship limit is taken from ship_count_limit.
  ship_count_limit = shipCountLimit;
  action_type = actionType;
  // A refused target closes the page before a trigger is reported or a fleet is filled in.
  if (!CheckEnable()) {
    Close();
    return;
  }
  if (objectType != Type::none) {
    // A monster gives "DepartSetting:monster". The key is kept so that OnSleep and OnWakeUp can
    // report the same one as inactive and active again.
    _triggerTarget = "DepartSetting:" + MemberName(objectType);
    Data::ReportTriggerActivated(_triggerTarget, true);
  }
  // Captains are chosen before the set-up because the ship limit is worked out from them. In the
  // usual modes InitDepartInfo chooses again with the final sort mode. For a dark-zone defence
  // that has no fleet set yet, ApplyDarkZoneDefenceCaptains leaves this first choice in place.
  SetOptimizeCaptain();
  InitDepartInfo();
}

void Self::SetTarget(const Engine::Ref<Scene::Field::Object::FieldObject>& mapObject) {
  SetTarget(mapObject, Action::normal, 0);
}

void Self::SetTarget(const Engine::Ref<Scene::Field::Object::FieldObject>& mapObject, EActionType actionType,
                     int32_t shipCountLimit) {
  // An object without entity data cannot be a target, so the page closes instead of staying open
  // empty.
  const auto entity = mapObject ? mapObject->EntityData() : nullptr;
  if (!entity) {
    Close();
    return;
  }
  // The map object names itself: a monster or a camp takes its name and
  // level from its table row, which its record does not carry.
  const auto fixed = mapObject.As<Scene::Field::Object::FixedFieldObjectBase>();
  std::string name;
  int32_t level = 0;
  if (fixed) {
    name = fixed->Name();
    level = fixed->Level();
  } else {
    // The record's Name() is preferred, and its plain name field stands in when that is empty.
    name = entity->Name().empty() ? entity->name : entity->Name();
    level = EntityLevel(*entity);
  }
  const auto* pirate = dynamic_cast<const Data::Source::Packet::pirate_resource_base_MapEntity*>(entity.get());
  // A guild id below 1 means that no guild holds the base; it is treated like one held by
  // strangers. The guild test therefore runs just for ids from 1 up.
  if (pirate && !(pirate->GuildId() >= 1 && Data::Source::Packet::RecordContext::IsMyGuild(pirate->GuildId()))) {
    // Another guild's or a free pirate base is a target by its card: its
    // level and name behind the holding guild's tag in red.
    name = pirate->TargetNameCard();
  } else if (pirate) {
    name = pirate->Name();
  } else if (entity->EnumType() != Type::station && level >= 1) {
    // The level goes in front of the name for targets that have one. Stations are left out, and a
    // level of 0 adds no prefix.
    name = Zov::Scene::Ui::Extension::ToLevel(level) + " " + name;
  }
  const auto cell = entity->FieldPosition().LocationInSector;
  const std::string tableKey = entity->TableKey();
  const Type type = entity->EnumType();
  // An empty table key is passed on as no key at all, so that SetTarget does not search the planet
  // table for it.
  SetTarget(entity->id, std::move(name), cell, tableKey.empty() ? std::nullopt : std::optional<std::string>(tableKey),
            type, mapObject, MemberName(type), actionType, shipCountLimit, std::string(), nullptr);
}

void Self::SetTarget(EActionType actionType, std::string targetId, std::string targetName,
                     Engine::Vector2Int targetCell, EntityType targetType, int32_t shipCountLimit) {
  SetTarget(std::move(targetId), std::move(targetName), targetCell, std::nullopt, targetType, {},
            MemberName(targetType), actionType, shipCountLimit, std::string(), nullptr);
}

void Self::SetTargetForOccupationPlanetTrade(const Data::Source::Packet::OccupationPlanetTradeInfo& offer) {
  // Planet and trade rows may both be missing. The planet's key then serves as its name with the
  // cell 0, 0, and the resource name stays empty. Cost and price change come from the offer and
  // are 0 without its resource information.
  const auto* planet = Table::Manager::planet_etc.GetItem(offer.planet_key);
  const auto* trade = Table::Manager::planet_trade.GetItem(ParseOr<int32_t>(&offer.trade_key, 0));
  const int32_t cost = offer.need_resource_info ? offer.need_resource_info->cost : 0;
  const int32_t change = offer.need_resource_info ? offer.need_resource_info->change : 0;
  const std::map<std::string, std::string> extra{{"entity_size", "3"},
                                                 {"trade_table_key", offer.trade_key},
                                                 {"trade_resource_name", trade ? trade->NeedResource() : std::string()},
                                                 {"trade_reource_amount", std::to_string(cost)},
                                                 {"trade_price_change", std::to_string(change)}};
  // The guild tag is player text: the name label escapes the whole name when it shows it.
  std::string name = planet ? planet->NAME() : offer.planet_key;
  if (!offer.guild_short_name.empty()) name = "[" + offer.guild_short_name + "] " + name;
  const Engine::Vector2Int cell{planet ? planet->X : 0, planet ? planet->Y : 0};
  SetTarget(offer.entity_id, name, cell, offer.planet_key, Type::occupation_planet, {},
            std::string("occupation_planet"), Action::trade, 0, std::string(), &extra);
  // SetTarget may have refused the target and closed the page, in which case the button is left as
  // it is. The resource is captured as a copy, and the next offer replaces the handler.
  if (!IsOpened() || !ButtonTrade) return;
  const std::string resource = trade ? trade->NeedResource() : std::string();
  ButtonTrade->SetEvent([resource] {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kResourceStoreNodeOfTrade), resource);
  });
}

void Self::SetTargetForFieldOccupation(Engine::Vector2Int cell) {
  // An empty field has no id and no name, so its coordinates stand in: the cell 12, 34 is shown as
  // "X 12 : Y 34".
  SetTarget(std::nullopt, Zov::Text::Format("X {0} : Y {1}", cell.x, cell.y), cell, std::nullopt,
            Type::field_occupation, {}, std::string("field_occupation"), Action::occupation_emptyfield, 0,
            std::string(), nullptr);
}

void Self::SetAssembleCreateTarget(const Engine::Ref<Scene::Field::Object::FieldObject>& mapObject,
                                   int64_t waitTime) {
  // Stored before SetTarget, which does not take the waiting time as a parameter.
  assemble_wait_time = waitTime;
  int32_t limit = 0;
  if (const auto center = Data::Manager::Module::GetUnique(Zov::Data::EModuleType::controlcenter)) {
    if (const auto* row = Table::Manager::module_controlcenter.GetItem(center->GetModuleKey())) limit = row->MAX_SHIP;
  }
  // The ability is the server's: cut through the number helpers and the sum held to 32 bits.
  const int32_t rally = Zov::Number::TruncToInt32(Data::Manager::Ability::Get(Data::Ability::Key::mass_team_max_ship));
  // The control center's MAX_SHIP and the ability are added in 64 bits: 100 and a bonus of 25.7
  // make 125. Without the module or its row, the ability alone counts.
  SetTarget(mapObject, Action::assemble_create, Zov::Number::ClampTo<int32_t>(int64_t{limit} + rally));
}

void Self::SetAssembleJoinTarget(const Data::Source::Packet::AssembleInfo& info, int32_t shipCountLimit) {
  target_event_id = info.id;
  assemble_end_time = info.time_complete;
  const auto& target = info.target_info;
  const std::string targetType = target ? target->target_type : std::string();
  const std::string subType = target ? target->sub_type : std::string();
  Type type = Data::Source::Packet::MapEntity::ParseType(targetType);
  // A type that cannot be recognised is treated as a station.
  if (type == Type::none) type = Type::station;
  Engine::Vector2Int cell{0, 0};
  if (info.attacker_info && info.attacker_info->start_location.size() >= 2) {
    // The cell is the attacker's start location, not the target's own place. It stays 0, 0 when
    // fewer than two coordinates were sent.
    cell = {info.attacker_info->start_location[0], info.attacker_info->start_location[1]};
  }
  // The sub type, when there is one, takes the place of the target type in the battle limit key:
  // "station" without a sub type gives "STATION". An event camp also passes its sub type on as the
  // type name.
  SetTarget(target ? std::optional<std::string>(target->target_entity_id) : std::nullopt, info.TargetName(), cell,
            std::nullopt, type, {}, type == Type::event_camp ? subType : targetType, Action::assemble_join,
            shipCountLimit, Upper(subType.empty() ? targetType : subType), nullptr);
}

void Self::SetDarkZoneBattle(std::string accountId, std::string fullName, int32_t darkZoneType) {
  // With Type::none no trigger key is set. A darkZoneType of 1 selects the deep zone and any other
  // value the normal one, as in SetDarkZoneFleet.
  SetTarget(std::move(accountId), std::move(fullName), {0, 0}, std::nullopt, Type::none, {}, std::nullopt,
            darkZoneType == 1 ? Action::darkzone_deep_challenge : Action::darkzone_challenge, 0, std::string(),
            nullptr);
}

void Self::SetDarkZoneFleet(int32_t darkZoneType) {
  SetTarget(std::nullopt, ToLocalize(darkZoneType == 1 ? kTextDeepDarkZoneFleet : kTextDarkZoneFleet), {0, 0},
            std::nullopt, Type::none, {}, std::nullopt,
            darkZoneType == 1 ? Action::darkzone_deep_defense : Action::darkzone_defense, 0, std::string(), nullptr);
}

// Decides whether the page may stay open for the target. The field slot test is skipped for
// dark-zone actions. A protected station is refused with a message.
bool Self::CheckEnable() {
  if (!_target) return false;
  if (!IsDarkZoneAction(action_type) && !Data::Helper::CheckFieldSlot()) return false;
  if (_target->IsProtected()) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextProtected));
    return false;
  }
  return true;
}

// The action is looked at before the target: both defence actions use the stored defence fleet,
// both challenges the optimal mode. Otherwise a target with a resource is sorted for cargo, so a
// gas planet gives Loadge and a monster gives Optimize.
SortType Self::GetSortType() const {
  switch (action_type) {
    case Action::darkzone_defense:
    case Action::darkzone_deep_defense: return SortType::DarkzoneDefense;
    case Action::darkzone_challenge:
    case Action::darkzone_deep_challenge: return SortType::Optimize;
    default: break;
  }
  return _target && _target->ResourceType() != Data::EResourceType::none ? SortType::Loadge : SortType::Optimize;
}

// Limit, sort mode and ship state are set before the list is built from them. OnChangeSortType
// then picks captains, works the limit out again for them, fills the formation and redraws.
void Self::InitDepartInfo() {
  CalcMaxShipCount();
  sort_type = GetSortType();
  // These are UiShipListSetting::EShipState values held as plain numbers; InitializeShipList casts
  // them back.
  ship_state_type = IsDarkZoneAction(action_type) ? 3 : 0;
  InitializeShipList();
  OnChangeSortType(sort_type);
  const bool darkChallenge =
      action_type == Action::darkzone_challenge || action_type == Action::darkzone_deep_challenge;
  const bool darkDefence = action_type == Action::darkzone_defense || action_type == Action::darkzone_deep_defense;
  // An ordinary dispatch shows depart and save, a dark-zone challenge save and confirm, a defence
  // confirm alone. The defence needs no separate save button because its confirm button carries
  // the save text.
  ShowButton(ButtonDepart, !darkChallenge && !darkDefence);
  ShowButton(ButtonFleetSave, !darkDefence);
  ShowButton(ButtonConfirm, darkChallenge || darkDefence);
  if (ButtonConfirm && (darkChallenge || darkDefence)) {
    ButtonConfirm->SetMainLabel(ToLocalize(darkChallenge ? kTextChallenge : kTextFleetSave));
  }
}

void Self::InitializeShipList() {
  if (!ui_ship_list) return;
  const auto ships = Data::Manager::Common::Ships();
  // Stands in for the ship list until ship data is there, so the rows are then set up empty.
  const std::vector<Data::Source::Packet::Ship> none;
  ui_ship_list->Initialize(static_cast<UiShipListSetting::EShipState>(ship_state_type),
                           ships ? ships->ship_list : none, _max_ship_count);
  // What the refresh's answer is compared with: the set-up may come after
  // the hangar changed since the page opened.
  if (!_bindings) _bindings = std::make_shared<Bindings>();
  _bindings->shipsShown = HangarNow();
  // Guides point at the formation once there is a ship to set.
  if (!ui_ship_list->ship_list.empty()) Data::ReportTriggerActivated("CanSettingShip", true);
}

// ---- captains, modes, presets -------------------------------------------------------------------

std::string Self::GetTeamAutosetTargetType() const {
  // Names the auto-set row for ships and captains. The target's type decides first, then its
  // resource: a guild mine yielding gas matches none of the three types and gives "R3". Dark-zone
  // actions are recognised just when there is no resource, and resources without a row of their
  // own, such as a wrecked ship, give "ETC".
  if (!_target) return "ETC";
  switch (_target->type) {
    case Type::station: return "STATION";
    case Type::free_camp: return "FCAMP";
    case Type::monster: return "PIRATE";
    default: break;
  }
  switch (_target->ResourceType()) {
    case Data::EResourceType::none: return IsDarkZoneAction(action_type) ? "DARKZONE" : "ETC";
    case Data::EResourceType::mineral: return "R1";
    case Data::EResourceType::metal: return "R2";
    case Data::EResourceType::gas: return "R3";
    case Data::EResourceType::silver: return "R4";
    default: return "ETC";
  }
}

// Has to run after each change of captain, since the fleet limit is worked out from both of them.
// The target's own limit counts when it is above 0 and smaller: with a fleet limit of 300, a
// target limit of 200 gives 200, while 0 or 500 leaves 300.
void Self::CalcMaxShipCount() {
  const int32_t fleetLimit = Data::Helper::CalcTeamMaxShipCount(CaptainKey(), SubCaptainKey());
  _max_ship_count = ship_count_limit > 0 && ship_count_limit < fleetLimit ? ship_count_limit : fleetLimit;
  if (ui_ship_list) ui_ship_list->SetLimit(_max_ship_count);
}

// Chooses captains for the current sort mode and target. Without captain data the present choice
// stays.
void Self::SetOptimizeCaptain() {
  const auto heroes = Data::Manager::Common::HeroList();
  if (!heroes) return;
  const std::string key = GetTeamAutosetTargetType();
  const auto captain = heroes->GetOptimizeCaptainForDepart(std::string(), static_cast<int32_t>(sort_type), key);
  _hero_base_item = captain ? captain->BaseItem() : nullptr;
  if (IsAbleSubCaptainSlotOpen()) {
    // The second search is given the key of the captain just chosen, so the main captain has to be
    // settled first.
    const auto sub = heroes->GetOptimizeCaptainForDepart(CaptainKey(), static_cast<int32_t>(sort_type), key);
    _sub_hero_base_item = sub ? sub->BaseItem() : nullptr;
  }
  if (captainSlot) captainSlot->Set(CaptainKey(), true);
  if (subCaptainSlot) subCaptainSlot->Set(SubCaptainKey(), IsAbleSubCaptainSlotOpen());
}

void Self::ApplyPreset(int32_t number) {
  const auto presets = Data::Manager::Common::FleetPresets();
  // The label changes before the preset is looked up, so the picked slot is named even when
  // nothing is stored in it. In that case the captains are left as they were.
  SetText(LabelPresetName, presets ? Widgets::EscapeMarkup(presets->GetPresetName(number))
                                   : Zov::Text::Format("{0} {1}", ToLocalize(102513), number + 1));
  const auto preset = presets ? presets->GetPreset(number) : std::nullopt;
  if (!preset) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNoPreset));
    return;
  }
  _hero_base_item = nullptr;
  _sub_hero_base_item = nullptr;
  const auto heroes = Data::Manager::Common::HeroList();
  bool warn = false;
  // Gives the captain if the preset may use him now. One who is away is dropped with a warning,
  // except for a dark-zone fleet, which may take him. One who is missing or not owned is dropped
  // without setting the warning.
  auto usable = [&](const std::string& listKey) -> std::shared_ptr<Data::Target::DataHero::Hero> {
    const auto hero = heroes ? heroes->GetHeroByHeroListKey(listKey) : nullptr;
    // The list also holds a placeholder for every captain not owned.
    if (!hero || !hero->IsAccquired()) return nullptr;
    if (hero->IsDeparted() && !IsDarkZoneAction(action_type)) {
      warn = true;
      return nullptr;
    }
    return hero;
  };
  if (!preset->hero_ids.empty()) {
    if (const auto first = usable(preset->hero_ids[0])) _hero_base_item = first->BaseItem();
  }
  if (preset->hero_ids.size() >= 2) {
    if (const auto second = usable(preset->hero_ids[1])) {
      // The main slot is not left empty while the second captain is free. If the first is away and
      // the second is not, the second becomes the main captain, the sub slot stays empty and the
      // player is warned.
      if (!_hero_base_item) {
        _hero_base_item = second->BaseItem();
        warn = true;
      } else {
        _sub_hero_base_item = second->BaseItem();
      }
    }
  }
  if (warn) Zov::UI::ShowToastMessage(ToLocalize(kTextPresetCaptainBusy));
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextPresetLoaded), Widgets::EscapeMarkup(preset->fleet_name)));
}

void Self::ApplyDarkZoneDefenceCaptains() {
  // Both dark zones share a base class for their data, so the code below works the same for
  // either.
  std::shared_ptr<Data::Target::BaseEventStructureForDarkZoneData> state;
  if (action_type == Action::darkzone_deep_defense) {
    state = Data::Manager::Event::EventStructureForDarkZoneDeepData();
  } else {
    state = Data::Manager::Event::EventStructureForDarkZoneData();
  }
  // Without a defence fleet set the captains stay as they are.
  if (!state || !state->IsSettingFleetDefense()) return;
  const auto heroes = Data::Manager::Common::HeroList();
  const auto rows = state->captains();
  // Position 0 is the main captain and position 1 the sub captain. A short list, an empty entry or
  // an unknown captain leaves that slot empty.
  auto captainOf = [&](size_t i) -> const Table::hero_baseTableItem* {
    if (i >= rows.size() || !rows[i] || !heroes) return nullptr;
    const auto hero = heroes->GetHeroByHeroListKey(rows[i]->LIST_KEY);
    return hero ? hero->BaseItem() : nullptr;
  };
  _hero_base_item = captainOf(0);
  _sub_hero_base_item = captainOf(1);
}

// Switches the page to a mode and rebuilds what depends on it. Captains come first because the
// limit depends on them, the limit comes before the formation because the list is filled within
// it, and the redraw comes last. Preset1 stands for preset number 0, so subtracting it gives the
// number.
void Self::OnChangeSortType(SortType mode) {
  sort_type = mode;
  const int32_t m = static_cast<int32_t>(mode);
  if (m >= static_cast<int32_t>(SortType::Preset1) && m <= static_cast<int32_t>(SortType::Preset7)) {
    ApplyPreset(m - static_cast<int32_t>(SortType::Preset1));
  } else if (mode != SortType::DarkzoneDefense) {
    SetOptimizeCaptain();
  } else {
    ApplyDarkZoneDefenceCaptains();
  }
  CalcMaxShipCount();
  MakeFormation();
  Refresh();
}

// Sorts the ships and fills the formation for the current mode, leaving the captains alone. The
// list's listener is off while the rows change, so the filling causes no redraws of its own, and
// the callers run Refresh afterwards.
void Self::MakeFormation() {
  if (!ui_ship_list) return;
  ui_ship_list->RemoveOnChanged(_shipListListener);
  ui_ship_list->SortShipList(sort_type, GetTeamAutosetTargetType());
  const int32_t m = static_cast<int32_t>(sort_type);
  if (sort_type == SortType::Loadge) {
    // The load needed to carry off the whole stock: 1,000 units left at a LOD of 2 need 2,000.
    // Refresh does the reverse when it turns the fleet's load back into units.
    const float cargo = (_target ? _target->LOD() : 1.0f) * static_cast<float>(_target ? _target->CurrentAmount() : 0);
    const auto captain = CaptainHero(false);
    const auto sub = CaptainHero(true);
    // The list gets plain pointers. The two shared pointers above keep the captains alive during
    // the call, and an empty slot is passed as null.
    ui_ship_list->MakeHarvestFormation(Zov::Number::TruncToInt64(cargo), captain.get(), sub.get());
  } else if (m >= static_cast<int32_t>(SortType::Preset1) && m <= static_cast<int32_t>(SortType::Preset7)) {
    ui_ship_list->MakePresetFormation(sort_type);
  } else if (sort_type == SortType::DarkzoneDefense) {
    // The argument tells the two stored defence fleets apart: 1 for the deep zone, 0 for the
    // normal one.
    ui_ship_list->MakeDarkZoneDefenseFormation(action_type == Action::darkzone_deep_defense ? 1 : 0);
  } else {
    // The optimal mode chooses the best captains; its ships are the list's
    // default fill, in the order the auto-set row sorted them.
    ui_ship_list->MakeDefaultFormation();
  }
  Engine::Ref<Self> self(this);
  _shipListListener = ui_ship_list->AddOnChanged([self](int32_t total) {
    if (self) self->ChangeShipList(total);
  });
}

// Takes list keys from the picker, unlike CaptainKey, which returns base keys. An empty key clears
// its slot. The sort mode stays, so the formation is filled again by the same rule but with the
// new captains and their limit.
void Self::ChangeCaptain(const std::string& captainListKey, const std::string& subCaptainListKey) {
  const auto heroes = Data::Manager::Common::HeroList();
  auto rowOf = [&](const std::string& key) -> const Table::hero_baseTableItem* {
    const auto hero = heroes && !key.empty() ? heroes->GetHeroByHeroListKey(key) : nullptr;
    return hero ? hero->BaseItem() : nullptr;
  };
  _hero_base_item = rowOf(captainListKey);
  _sub_hero_base_item = rowOf(subCaptainListKey);
  CalcMaxShipCount();
  MakeFormation();
  Refresh();
}

void Self::OnSelectCaptainSlot(bool sub) {
  // A closed sub slot answers with a message and opens no picker. The main slot has no such
  // condition.
  if (sub && !IsAbleSubCaptainSlotOpen()) {
    Zov::UI::ShowToastMessage(
        Zov::Text::Format(ToLocalize(kTextSubSlotClosed), Table::Manager::game_config.GetInt("DEPART_SUB_HERO_SLOT_OPEN")));
    return;
  }
  using Picker = Module::MotherTower::UiCaptainSelect;
  auto picker = Zov::UI_::OpenContent<Picker>();
  if (!picker) return;
  const auto listKeyOf = [](const Table::hero_baseTableItem* row) { return row ? row->LIST_KEY : std::string(); };
  // A dark-zone fleet may take captains that are away; every other dispatch only free ones.
  Picker::Filter filter;
  if (IsDarkZoneAction(action_type)) {
    filter = [](const Data::Target::DataHero::Hero&) { return true; };
  } else {
    filter = [](const Data::Target::DataHero::Hero& hero) { return !hero.IsDeparted(); };
  }
  Engine::Ref<Self> self(this);
  // The picker is told both current captains whichever slot was tapped, and it returns both. For
  // cargo the captains are sorted by the CMD status, otherwise by ATK.
  picker
      ->SetCaptains(listKeyOf(_hero_base_item), listKeyOf(_sub_hero_base_item),
                    sub ? Picker::CaptainSlotType::Sub : Picker::CaptainSlotType::Main,
                    sort_type == SortType::Loadge ? Picker::SortType::StatusCMD : Picker::SortType::StatusATK,
                    std::move(filter))
      .SetCategory(Picker::Category::Status)
      .SetOnSelected([self](const std::string& main, const std::string& subKey) {
        // The page may have been closed while the picker was up. Its target is gone by then, so
        // the choice is dropped.
        if (self && self->IsOpened()) self->ChangeCaptain(main, subKey);
      });
}

// One button with two uses: with no ship chosen it fills the formation for the current mode,
// otherwise it clears the choice. Refresh labels it by the same count.
void Self::OnClickQuickSetting() {
  if (!ui_ship_list) return;
  if (ui_ship_list->TotalCount() < 1) {
    MakeFormation();
  } else {
    ui_ship_list->ResetItemList();
  }
  Refresh();
}

void Self::OnClickPreset(int32_t index) {
  if (ButtonFleetSave) ButtonFleetSave->SetGrayScale(false);
  // Toggle index 0 is Preset1, and OnChangeSortType turns the mode back into the same number.
  OnChangeSortType(static_cast<SortType>(static_cast<int32_t>(SortType::Preset1) + index));
}

void Self::OnClickFleetSave() {
  // Nothing to save into before a preset slot is picked (the button is grey then).
  if (!DepartPresetPicked(TogglegroupPreset)) return;
  const int32_t number = TogglegroupPreset->SelectIndex();
  namespace Protocol = Zov::Net::Web::Protocol;
  // The request is created with empty values and filled through Send before it goes out.
  auto call = std::make_shared<Protocol::CommanderSetFleetPresets>(0, std::nullopt, std::vector<std::string>{}, std::nullopt, Zov::X::IntDict<int32_t>{});
  auto& send = call->Send;
  const auto presets = Data::Manager::Common::FleetPresets();
  send.fleet_number = number;
  // Saving keeps the slot's current name and replaces its captains and ships.
  send.fleet_name = presets ? presets->GetPresetName(number) : std::string();
  if (_hero_base_item) send.hero_ids.push_back(_hero_base_item->KEY);
  if (_sub_hero_base_item) send.hero_ids.push_back(_sub_hero_base_item->KEY);
  send.giantWarship = SubCaptainKey();
  if (ui_ship_list) {
    for (const auto& [key, count] : ui_ship_list->dic_formation) send.departureShips[key] = count;
  }
  // The preset is the player's once the server has it: told whatever is
  // open by then, while the world it was saved in is up.
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(), call, nullptr, [](Protocol::CommanderSetFleetPresets&) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextPresetSaved));
  });
}

// ---- redraw -----------------------------------------------------------------------------------

void Self::ChangeShipList(int32_t /*total*/) { Refresh(); }

void Self::OnClickContentPageRightTopButton() {
  // The popup belongs to the home base's factory screens, a layer above.
  constexpr const char* kShipProperty = "Zov.Scene.Ui.Content.Module.ShipFactory.Popup.UiPopupShipProperty";
  // The class is looked up by name because this layer does not include the header of a layer above
  // it. If no class of that name is known, the error is logged and nothing opens.
  auto type = Zov::UI_::FrameClassByName(kShipProperty);
  if (!type) {
    Debug::LogError(std::string("UiDepartSetting: no popup ") + kShipProperty);
    return;
  }
  Zov::UI_::OpenPopUp(*type);
}

// Draws the trade in place of the battle and mining texts. Refresh calls it just when a target is
// set, and _target is read here without a test.
void Self::RefreshTrade() {
  DepartShow(LabelBattlepowerOther, false);
  DepartShow(LabelResourceMiningTime, false);
  DepartShow(WidgetTrade, true);
  ShowButton(ButtonActionPoint, false);
  ShowButton(ButtonResource, false);
  ShowButton(ButtonTrade, true);
  const int32_t change = _target->TradePriceChange();
  // A negative change shows the down icon and a positive one the up icon; at 0 both are hidden.
  DepartShow(IconPricedown, change < 0);
  DepartShow(IconPriceup, change > 0);
  const auto* trade = Table::Manager::planet_trade.GetItem(_target->TradeTableKey());
  // The page is reused: a trade without its row shows nothing of the trade
  // it showed last (reward, bonus, time and cost).
  DepartShow(IconItemReward, trade != nullptr);
  DepartShow(IconItemBonus, trade != nullptr);
  if (!trade) {
    SetText(LabelTradeTime, std::string());
    if (SpriteNeedResourceIcon) SpriteNeedResourceIcon->spriteName = std::string();
    SetText(LabelNeedResource, std::string());
    return;
  }
  // A resource reward shows the resource, else the item, each with its count.
  if (IconItemReward) {
    if (!trade->RewardResource().empty()) {
      IconItemReward->SetResource(trade->RewardResource(), trade->RewardItemCount());
    } else {
      IconItemReward->SetCount(trade->RewardItemKey(), trade->RewardItemCount());
    }
  }
  if (IconItemBonus) {
    if (!trade->BonusResource().empty()) {
      IconItemBonus->SetResource(trade->BonusResource(), trade->BonusItemCount());
    } else {
      IconItemBonus->SetCount(trade->BonusItemKey(), trade->BonusItemCount());
    }
  }
  if (LabelTradeTime) Zov::Scene::Ui::Extension::SetDHMSFromSeconds(LabelTradeTime->label, trade->TIME);
  if (SpriteNeedResourceIcon) SpriteNeedResourceIcon->spriteName = "icon_resource_" + trade->NeedResource();
  const auto resources = Data::Manager::Common::Resources();
  const auto resource = Data::EnumExtension::ToResourceType(trade->NeedResource());
  if (LabelNeedResource) {
    Zov::Scene::Ui::Extension::SetNeed(LabelNeedResource->label, resources ? resources->GetTotal(resource) : 0,
                                       trade->NeedAmount(), 1);
  }
}

// Redraws the page from its current state: target, captains, formation and limit. It changes none
// of these, so any handler can call it once its own changes are complete. The one value it stores
// is _loadage, the cargo in units of the resource.
void Self::Refresh() {
  using StringExtentions = Zov::Utility::String::Format;
  const auto captain = CaptainHero(false);
  const auto sub = CaptainHero(true);
  const bool hasResource = _target && _target->ResourceType() != Data::EResourceType::none;
  const double lod = hasResource ? _target->LOD() : 1.0;
  const int32_t cargo = ui_ship_list ? ui_ship_list->GetTotalLoadage(captain.get(), sub.get()) : 0;
  // Turns load into whole units: a load of 255 at a LOD of 2 gives 127. A LOD that is not above 0
  // gives 0 and avoids the division. Without a resource the divisor is 1, so the load itself is
  // stored.
  _loadage = lod > 0 ? Zov::Number::FloorToInt64(cargo / lod) : 0;
  SetText(LabelBattlepowerMine, StringExtentions::ToFormattedNumber(CalcBattlePoint()));
  // A monster gets the battle forecast. For other targets the line holds the note on joining an
  // assembly, or is emptied so that no text from an earlier target remains.
  if (_target && _target->type == Type::monster) {
    SetText(LabelBattleNotice, GetBattleExpectString());
  } else {
    SetText(LabelBattleNotice, action_type == Action::assemble_join ? ToLocalize(kTextRallyJoinNote) : std::string());
  }
  // A player's station name is player text: escaped by the label's plain setter.
  SetText(LabelTargetName, _target ? Widgets::EscapeMarkup(_target->name) : std::string());
  // Hidden first on each redraw; the branch for a wrecked ship below switches it on again.
  DepartShow(LabelStaticSurvivor, false);
  if (_target && _target->type == Type::occupation_planet && action_type == Action::trade) {
    RefreshTrade();
  } else {
    // Switches back what RefreshTrade may have hidden or shown for an earlier target.
    DepartShow(LabelBattlepowerOther, true);
    DepartShow(LabelResourceMiningTime, true);
    DepartShow(WidgetTrade, false);
    ShowButton(ButtonTrade, false);
    SetText(LabelBattlepowerOther, GetTargetBattlePowerString());
    SetText(LabelResourceMiningTime, GetMiningExpectTime());
    const int32_t need = GetNeedActionPoint();
    // Action points come before cargo: a dispatch that costs any shows the cost and hides the
    // load, even when the target has a resource. With no cost, the load is shown if there is a
    // resource, and otherwise neither.
    ShowButton(ButtonActionPoint, need >= 1);
    if (need >= 1) {
      ShowButton(ButtonResource, false);
      if (LabelActionPoint) {
        // The cost alone, in the shortfall colour while the points held fall short.
        Zov::Scene::Ui::Extension::SetNeed(LabelActionPoint->label, Data::Manager::Commander::CurrentActionPoint(),
                                           need, 0);
      }
    } else if (hasResource) {
      ShowButton(ButtonResource, true);
      const bool wreck = _target->ResourceType() == Data::EResourceType::wrecked_ship;
      if (LabelStaticResource) LabelStaticResource->SetByTableKey(wreck ? kTextWreckCargo : kTextCargo);
      DepartShow(LabelStaticSurvivor, wreck);
      if (SpriteResourceIcon) SpriteResourceIcon->spriteName = GetResourceIconName(_target->ResourceType());
      if (LabelResource) Zov::Scene::Ui::Extension::SetCount(LabelResource->label, _loadage, 1);
    } else {
      ShowButton(ButtonResource, false);
    }
  }
  SetText(LabelShipCount, Zov::Text::Format("{0} / {1}", StringExtentions::ToFormattedNumber(CurrentShipCount()),
                                            StringExtentions::ToFormattedNumber(_max_ship_count)));
  // The slots are set on each redraw, so a change of captain needs no slot update of its own. The
  // sub slot is also told whether it is open.
  if (captainSlot) captainSlot->Set(CaptainKey(), true);
  if (subCaptainSlot) subCaptainSlot->Set(SubCaptainKey(), IsAbleSubCaptainSlotOpen());
  SetText(LabelDepartTime, SecondsText(CalcMoveTime()));
  if (ButtonQuickSelect) {
    ButtonQuickSelect->SetMainLabel(ToLocalize(CurrentShipCount() > 0 ? kTextQuickClear : kTextQuickFill));
  }
  // With no ship at all the note says where ships come from.
  if (emptyNotice && ui_ship_list) emptyNotice->SetEnable(ui_ship_list->ship_list.empty());
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart
