/*
 * Turns a fleet, bank deposit, repair or mining record into one foldable list row. Each form takes
 * the same path: SetHead clears what the row's last use left behind, the form writes its own line
 * and adds its entries or amounts, and Finish stores the form's flags and folds the row. That
 * order must hold, because SetHead removes grid entries and OnToggleChange later reads the flags
 * to pick the block the arrow opens. Captain and ship entries are clones of two hidden samples.
 * The free helpers build coloured names, total the ships and decide who gets the minus button.
 */
#include "ui/content/guild/guild_building/ui_guild_building_fleet_info.h"

#include <cmath>
#include <limits>
#include <cstdlib>
#include <utility>

#include "core/number/number.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/record_context.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/content/module/control_center/ui_assemble_rows.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

namespace {
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;

// The registered name is the member's own spelling, so renaming a member also renames its template
// field.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The constant exists so that the registration runs during static initialisation; its value
// carries no information.
const bool kGuildBuildingFleetInfoTypes = [] {
  using R = UiGuildBuildingFleetInfo;
  Engine::TemplateTypes::Register<R>(R::FullName)
      .Inherits<XUITableViewItem>()
      ZOV_FIELD(R, ImgProfile) ZOV_FIELD(R, LabelUsername) ZOV_FIELD(R, LabelInfo) ZOV_FIELD(R, LabelStatus) ZOV_FIELD(R, ResourceInfo)
      ZOV_FIELD(R, LabelResourceMineral) ZOV_FIELD(R, LabelResourceGas) ZOV_FIELD(R, LabelResourceMetal)
      ZOV_FIELD(R, LabelResourceSilver) ZOV_FIELD(R, WidgetDestroyShip) ZOV_FIELD(R, LabelDestroyShipCount)
      ZOV_FIELD(R, ButtonMinus) ZOV_FIELD(R, ToggleArrow) ZOV_FIELD(R, ImgBG) ZOV_FIELD(R, FleetInfo)
      ZOV_FIELD(R, SampleCaptain) ZOV_FIELD(R, SampleShip);
  return true;
}();
#undef ZOV_FIELD

// The names built with these colours add no closing [-], so text appended after such a name would
// still be inside its colour.
constexpr const char* kFleetRowColorMe = "[B1FF2E]";
constexpr const char* kFleetRowColorGuild = "[A0CFFA]";
constexpr const char* kFleetRowColorForeign = "[FF504F]";

std::string FleetRowInfoLine(int32_t textId, int64_t number) {
  return Zov::Text::FormatValues("[A4A4A3]{0}:[-]{1:N0}", ToLocalize(textId), number);
}

// Sums in 64 bits because the counts are 32-bit: two entries of 2,000,000,000 give 4,000,000,000
// instead of overflowing. An empty map gives 0.
int64_t FleetRowShips(const Zov::X::Dict<int32_t>& ships) {
  int64_t total = 0;
  for (const auto& [key, count] : ships) (void)key, total += count;
  return total;
}

// Keeps zero counts and the map's own order; AddShips decides whether a zero is shown.
std::vector<std::pair<std::string, int32_t>> FleetRowShipPairs(const Zov::X::Dict<int32_t>& ships) {
  std::vector<std::pair<std::string, int32_t>> pairs;
  for (const auto& [key, count] : ships) pairs.emplace_back(key, count);
  return pairs;
}

// The player, a member of the player's guild, or a foreign member with its
// guild's tag; player-given names and tags are escaped.
std::string FleetRowName(const P::FleetInfo& fleet) {
  // Escaped before the colour code is put in front, so the row's own markup stays active while the
  // player's text does not.
  const std::string name = Widgets::EscapeMarkup(fleet.name);
  // Tested before the guild, otherwise the player's own fleet would take the guild colour.
  if (P::RecordContext::IsMe(fleet.account_id)) return kFleetRowColorMe + name;
  if (fleet.guild_id >= 1 && P::RecordContext::IsMyGuild(fleet.guild_id)) return kFleetRowColorGuild + name;
  if (fleet.guild_id >= 1) {
    return std::string(kFleetRowColorForeign) + Widgets::EscapedTag(fleet.guild_short_name) + " " + name;
  }
  // A fleet with no guild (id below 1) gets the foreign colour too, but no tag.
  return kFleetRowColorForeign + name;
}

// Has no foreign case: anyone but the player gets the guild colour. The bank, repair and mining
// forms use it.
std::string FleetRowMemberName(const std::string& accountId, const std::string& name) {
  return (P::RecordContext::IsMe(accountId) ? kFleetRowColorMe : kFleetRowColorGuild) + Widgets::EscapeMarkup(name);
}

// Only the guild master at the own guild's building, or the owner of the
// attack at another guild's, sends a fellow member's fleet home.
bool FleetRowMaySendHome(const P::FleetInfo& fleet, bool ownBuilding) {
  if (fleet.guild_id < 1 || !P::RecordContext::IsMyGuild(fleet.guild_id)) return false;
  // The player's own fleet never gets the button, even when the player is guild master or owns the
  // attack.
  if (P::RecordContext::IsMe(fleet.account_id)) return false;
  if (ownBuilding) return Zov::Data::Manager::Guild::IsGuildMaster();
  // A fleet without an event owner is refused before the ids are compared.
  return !fleet.event_owner_account_id.empty() && P::RecordContext::IsMe(fleet.event_owner_account_id);
}
}  // namespace

// Lists the same fields as the registration above; a new Ref field belongs in both places.
void UiGuildBuildingFleetInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  XUITableViewItem::VisitReferences(v);
  v(ImgProfile), v(LabelUsername), v(LabelInfo), v(LabelStatus), v(ResourceInfo), v(LabelResourceMineral), v(LabelResourceGas);
  v(LabelResourceMetal), v(LabelResourceSilver), v(WidgetDestroyShip), v(LabelDestroyShipCount), v(ButtonMinus);
  v(ToggleArrow), v(ImgBG), v(FleetInfo), v(SampleCaptain), v(SampleShip);
}

void UiGuildBuildingFleetInfo::Awake() {
  XUITableViewItem::Awake();
  Engine::Ref<UiGuildBuildingFleetInfo> self(this);
  if (ToggleArrow) {
    ToggleArrow->SetChangeEvent([self](XUIToggleButton&) {
      if (self) self->OnToggleChange();
    });
  }
  // The samples stay inactive as patterns for the clones, which is also why DetailEntryCount does
  // not count them.
  if (SampleCaptain) SampleCaptain->sceneObject()->SetActive(false);
  if (SampleShip) SampleShip->sceneObject()->SetActive(false);
  SetShown(FleetInfo, false);
  SetShown(ResourceInfo, false);
  SetShown(WidgetDestroyShip, false);
}

void UiGuildBuildingFleetInfo::ClearDetail() {
  if (!FleetInfo) return;
  const auto parent = FleetInfo->transform();
  // Walks from the last child down, so the indexes still to visit hold even if a child leaves the
  // parent during the loop.
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    auto child = parent->GetChild(i);
    if (!child) continue;
    // The samples may sit under the same parent as their clones; destroying them would leave
    // nothing to build the next entries from.
    if ((SampleCaptain && child == SampleCaptain->transform()) || (SampleShip && child == SampleShip->transform())) {
      continue;
    }
    // Hidden at once: the destruction itself waits for the end of the frame.
    child->sceneObject()->SetActive(false);
    Engine::Destroy(child->sceneObject());
  }
}

// Counts by each child's own active flag, so samples and entries awaiting destruction are left
// out. Two captains and three ship types give 5.
int32_t UiGuildBuildingFleetInfo::DetailEntryCount() const {
  if (!FleetInfo) return 0;
  int32_t count = 0;
  const auto parent = FleetInfo->transform();
  for (int i = 0; i < parent->childCount(); ++i) {
    auto child = parent->GetChild(i);
    if (child && child->sceneObject()->activeSelf()) ++count;
  }
  return count;
}

void UiGuildBuildingFleetInfo::AddCaptain(const std::string& heroKey, int32_t level) {
  if (!SampleCaptain || !FleetInfo || heroKey.empty()) return;
  auto entry = Engine::Instantiate(SampleCaptain, FleetInfo->transform());
  if (!entry) return;
  // The clone comes from an inactive sample, so it has to be switched on itself.
  entry->sceneObject()->SetActive(true);
  entry->transform()->localScale(Engine::Vector3(1, 1, 1));
  entry->Set(heroKey, level, false);
}

void UiGuildBuildingFleetInfo::AddShips(const std::vector<std::pair<std::string, int32_t>>& ships, bool everyCount) {
  if (!SampleShip || !FleetInfo) return;
  for (const auto& [key, count] : ships) {
    // With counts 0 and 5, a fleet row (everyCount false) gets one entry and a repair row (true)
    // gets two.
    if (!everyCount && count < 1) continue;
    auto entry = Engine::Instantiate(SampleShip, FleetInfo->transform());
    if (!entry) continue;
    entry->sceneObject()->SetActive(true);
    entry->transform()->localScale(Engine::Vector3(1, 1, 1));
    // The ship key is a number held as text; a key that does not start with one becomes 0.
    entry->Set(std::atoi(key.c_str()), count);
  }
}

// Every form ends folded: the arrow off and the unfolded part hidden.
void UiGuildBuildingFleetInfo::Finish(bool detailResource, bool destroyCount, std::function<void()> onToggle) {
  isDetailResource = detailResource;
  isShowDestroyCount = destroyCount;
  onToggleChange = std::move(onToggle);
  if (FleetInfo) FleetInfo->Reposition();
  SetShown(FleetInfo, false);
  SetShown(ResourceInfo, false);
  SetShown(WidgetDestroyShip, false);
  if (ToggleArrow) ToggleArrow->SetHighlight(false);
}

void UiGuildBuildingFleetInfo::OnToggleChange() {
  // A row without an arrow counts as folded.
  const bool open = ToggleArrow && ToggleArrow->value();
  if (isDetailResource) {
    SetShown(ResourceInfo, open);
  } else {
    SetShown(FleetInfo, open);
    SetShown(WidgetDestroyShip, open && isShowDestroyCount);
  }
  if (FleetInfo) FleetInfo->Reposition();
  // Called last, so that the list sees the row with its blocks already shown or hidden.
  if (onToggleChange) onToggleChange();
}

// Only sends the request and changes nothing in the row. No form here ties it to ButtonMinus; the
// fleet form runs the caller's onSendHome instead. Both arguments are strings, so swapping them
// would still compile: the building's entity comes first, then the member's account.
void UiGuildBuildingFleetInfo::OnClickMinus(const std::string& entityId, const std::string& accountId) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GuildBuildingDestructReturn>(entityId, accountId),
                               Zov::Scene::Ui::LockType::Delayed);
}

void UiGuildBuildingFleetInfo::OnRemove() {
  // Drops the handler and whatever it captured, so a removed row cannot act for its former member.
  if (ButtonMinus) ButtonMinus->onClick.Set(nullptr);
}

void UiGuildBuildingFleetInfo::SetHead(const std::string& profileImage, const std::string& coloredName,
                                       const std::string& status) {
  // Has to precede AddCaptain and AddShips, since it would remove their entries as well.
  ClearDetail();
  // A reused row shows this member's portrait, never the last one's.
  if (ImgProfile) ImgProfile->Set(profileImage);
  Ext::SetText(LabelUsername, coloredName);
  Ext::SetText(LabelStatus, status);
  SetShown(ResourceInfo, false);
  SetShown(WidgetDestroyShip, false);
  // The button starts hidden and without a handler for every form; only the fleet form may bring
  // it back.
  SetShown(ButtonMinus, false);
  if (ButtonMinus) ButtonMinus->onClick.Set(nullptr);
}

Engine::Ref<UiGuildBuildingFleetInfo> UiGuildBuildingFleetInfo::SetContents(const P::FleetInfo& fleet,
                                                                          const std::string& statusText,
                                                                          bool ownBuilding,
                                                                          std::function<void()> onToggle,
                                                                          std::function<void()> onSendHome) {
  Engine::Ref<UiGuildBuildingFleetInfo> self(this);
  SetHead(fleet.profile_image, FleetRowName(fleet), statusText);
  Ext::SetText(LabelInfo, FleetRowInfoLine(kTextShips, FleetRowShips(fleet.departure_ships)));
  const bool mayBanish = FleetRowMaySendHome(fleet, ownBuilding);
  SetShown(ButtonMinus, mayBanish);
  // When the player may not send this fleet home, the callback is discarded and the button keeps
  // no handler.
  if (ButtonMinus && mayBanish) ButtonMinus->onClick.Set(std::move(onSendHome));
  // Entries are appended to the grid, so the call order is the order shown: captain, sub-captain,
  // then ships.
  if (fleet.captain) AddCaptain(fleet.captain->hero_id, fleet.captain->level);
  if (fleet.sub_captain) AddCaptain(fleet.sub_captain->hero_id, fleet.sub_captain->level);
  AddShips(FleetRowShipPairs(fleet.departure_ships), false);
  if (fleet.useless_ship_count > 0) {
    Ext::SetText(LabelDestroyShipCount,
                 Zov::Text::FormatValues("[91C1F2]{0} [-]{1:N0}", ToLocalize(kTextDestroyed), fleet.useless_ship_count));
  } else {
    Ext::SetText(LabelDestroyShipCount, "[91C1F2]" + ToLocalize(kTextDestroyed) + "[-] " + ToLocalize(kTextNone));
  }
  Finish(false, true, std::move(onToggle));
  return self;
}

int64_t UiGuildBuildingFleetInfo::WholeStock(double amount) { return Zov::Number::TruncToInt64(amount); }

int64_t UiGuildBuildingFleetInfo::StockTotal(const P::GuildStorageInfo& storage) {
  // The sum stops at the bounds rather than wrapping.
  int64_t total = 0;
  for (const auto& [resource, amount] : storage.stock) {
    (void)resource;
    // Each amount loses its fraction before it is added, so the total agrees with the figures
    // shown per resource: 1.6 and 1.6 give 2, not 3.
    total = Zov::Number::Add(total, WholeStock(amount));
  }
  return total;
}

Engine::Ref<UiGuildBuildingFleetInfo> UiGuildBuildingFleetInfo::SetContents(const P::GuildStorageInfo& storage,
                                                                          std::function<void()> onToggle) {
  Engine::Ref<UiGuildBuildingFleetInfo> self(this);
  SetHead(storage.profile_image, FleetRowMemberName(storage.account_id, storage.name), ToLocalize(kTextStored));
  SetShown(ResourceInfo, true);
  // Zeroed first because a record may lack a resource, and a reused row would then keep the
  // previous member's figure.
  for (const auto& label : {LabelResourceMineral, LabelResourceGas, LabelResourceMetal, LabelResourceSilver}) {
    Ext::SetCount(label, 0, 1);
  }
  for (const auto& [resource, amount] : storage.stock) {
    const int64_t whole = WholeStock(amount);
    // A resource outside these four has no label but still counts in StockTotal, so the line's
    // total can exceed the four figures together.
    if (resource == "mineral") Ext::SetCount(LabelResourceMineral, whole, 1);
    else if (resource == "gas") Ext::SetCount(LabelResourceGas, whole, 1);
    else if (resource == "metal") Ext::SetCount(LabelResourceMetal, whole, 1);
    else if (resource == "silver") Ext::SetCount(LabelResourceSilver, whole, 1);
  }
  Ext::SetText(LabelInfo, FleetRowInfoLine(kTextStock, StockTotal(storage)));
  Finish(true, false, std::move(onToggle));
  return self;
}

Engine::Ref<UiGuildBuildingFleetInfo> UiGuildBuildingFleetInfo::SetContents(const P::GuildMaintenanceInfo& maintenance,
                                                                          std::function<void()> onToggle) {
  Engine::Ref<UiGuildBuildingFleetInfo> self(this);
  SetHead(maintenance.profile_image, FleetRowMemberName(maintenance.account_id, maintenance.name),
          ToLocalize(kTextRepairing));
  // A record without ship data still gives a valid row, with 0 ships and no entries.
  const int64_t ships = maintenance.ships_data ? FleetRowShips(maintenance.ships_data->accepted_ships) : 0;
  Ext::SetText(LabelInfo, FleetRowInfoLine(kTextShips, ships));
  if (maintenance.ships_data) {
    AddShips(FleetRowShipPairs(maintenance.ships_data->accepted_ships), true);
  }
  Finish(false, false, std::move(onToggle));
  return self;
}

// Differs from the fleet form in its fixed status text, the absence of a minus button and a
// destroyed-ships line that stays hidden. The name is coloured by account alone; the fleet's guild
// is not looked at.
Engine::Ref<UiGuildBuildingFleetInfo> UiGuildBuildingFleetInfo::SetMiningContents(const P::FleetInfo& fleet,
                                                                                std::function<void()> onToggle) {
  Engine::Ref<UiGuildBuildingFleetInfo> self(this);
  SetHead(fleet.profile_image, FleetRowMemberName(fleet.account_id, fleet.name), ToLocalize(kTextMining));
  Ext::SetText(LabelInfo, FleetRowInfoLine(kTextShips, FleetRowShips(fleet.departure_ships)));
  if (fleet.captain) AddCaptain(fleet.captain->hero_id, fleet.captain->level);
  if (fleet.sub_captain) AddCaptain(fleet.sub_captain->hero_id, fleet.sub_captain->level);
  AddShips(FleetRowShipPairs(fleet.departure_ships), false);
  Finish(false, false, std::move(onToggle));
  return self;
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
