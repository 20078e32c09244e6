/*
 * Fills and drives two popups about a planet building, one for a building kind and one for a
 * building that stands on a site. Both set fixed texts and close handlers in InitializePage, and a
 * later SetContents brings the data of one building. The information popup checks the guild's
 * points when its place button is pressed, then sends the order. The status popup first resets
 * itself, then asks the server for the stationed fleets; the reply flows through SetFleetsInfo
 * into table rows. Its entity id ties replies and requests to the building shown, and
 * SetPlanetBuildingTimer adds the countdown after SetContents.
 */
#include "ui/content/occupation_planet/ui_popup_planet_building.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/fleet_records.h"
#include "data/records/record_context.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/planet/occupation_planet_building_calls.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/guild/guild_building/ui_guild_building_fleet_info.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_table_view.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::OccupationPlanet {

namespace {
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;

// The member's own name becomes the registered field name, so renaming a member also renames the
// field in the template registration.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The constant exists for the side effect of its initializer: the lambda runs once during static
// initialization and registers both popup types with their fields. A new widget member needs an
// entry here as well as in VisitReferences.
const bool kPlanetBuildingTypes = [] {
  using I = UiPopupPlanetBuildingInfo;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(I, labelTitle) ZOV_FIELD(I, buttonClose) ZOV_FIELD(I, spriteIcon) ZOV_FIELD(I, labelName)
      ZOV_FIELD(I, labelDesc) ZOV_FIELD(I, widgetAbility) ZOV_FIELD(I, spriteAbilityIcon) ZOV_FIELD(I, labelAbilityName)
      ZOV_FIELD(I, labelAbilityDesc) ZOV_FIELD(I, widgetBottom) ZOV_FIELD(I, buttonPlace) ZOV_FIELD(I, labelPlace)
      ZOV_FIELD(I, labelGuildPoint);
  using S = UiPopupPlanetBuildingStatus;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(S, labelTitle) ZOV_FIELD(S, buttonClose) ZOV_FIELD(S, labelName) ZOV_FIELD(S, buttonRetrieve)
      ZOV_FIELD(S, spriteIcon) ZOV_FIELD(S, labelStatus) ZOV_FIELD(S, labelStaticDurability)
      ZOV_FIELD(S, labelDurability) ZOV_FIELD(S, labelStaticCoordinates) ZOV_FIELD(S, labelCoordinates)
      ZOV_FIELD(S, widgetCompletion) ZOV_FIELD(S, labelStaticCompletion) ZOV_FIELD(S, labelCompletion)
      ZOV_FIELD(S, widgetExtra1) ZOV_FIELD(S, labelStaticExtra1) ZOV_FIELD(S, labelExtra1) ZOV_FIELD(S, widgetExtra2)
      ZOV_FIELD(S, labelStaticExtra2) ZOV_FIELD(S, labelExtra2) ZOV_FIELD(S, labelEmpty) ZOV_FIELD(S, gridButton)
      ZOV_FIELD(S, buttonReturn) ZOV_FIELD(S, buttonConfirm) ZOV_FIELD(S, tableFleet);
  return true;
}();
#undef ZOV_FIELD

// Without a guild the rank is 0, which the status popup treats as having no right to retrieve.
int32_t PlanetBuildingMyRank() {
  auto guild = Data::Manager::Guild::MyGuild();
  return guild ? guild->guild_rank : 0;
}

// Accepts a missing button, so callers can pass template fields without testing them first.
void PlanetBuildingEnable(const Engine::Ref<XUIButton>& button, bool enabled) {
  if (button) button->SetEnable(enabled);
}
}  // namespace

// ---- information ----

void UiPopupPlanetBuildingInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base class reports its own references first. The four ability members are vectors, so
  // their elements are visited one by one.
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(spriteIcon), v(labelName), v(labelDesc), v(widgetBottom), v(buttonPlace);
  v(labelPlace), v(labelGuildPoint);
  for (auto& w : widgetAbility) v(w);
  for (auto& s : spriteAbilityIcon) v(s);
  for (auto& l : labelAbilityName) v(l);
  for (auto& l : labelAbilityDesc) v(l);
}

void UiPopupPlanetBuildingInfo::InitializePage() {
  PopupContent::InitializePage();
  // The click handler keeps this reference beyond the call and tests it before use.
  Engine::Ref<UiPopupPlanetBuildingInfo> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  Ext::SetText(labelPlace, ToLocalize(kTextPlace));
  Ext::SetText(labelDesc, ToLocalize(kTextDescription));
}

// An empty entity id makes the popup purely informative: the bottom part is hidden and no order
// can be placed. With an id, the place button gets a handler bound to this building key, site and
// price, replacing the handler of an earlier call.
Engine::Ref<UiPopupPlanetBuildingInfo> UiPopupPlanetBuildingInfo::SetContents(int32_t buildingKey,
                                                                            const std::string& entityId) {
  Engine::Ref<UiPopupPlanetBuildingInfo> self(this);
  const auto* row = Table::Manager::planet_building.GetItem(buildingKey);
  // SetSkillInfo only ever shows a slot, so all are hidden first. If the second ability has no
  // skill row, slots 0 and 2 appear and slot 1 stays hidden.
  for (auto& w : widgetAbility) SetShown(w, false);
  if (entityId.empty()) {
    Ext::SetText(labelTitle, ToLocalize(kTextInfoTitle));
    SetShown(widgetBottom, false);
  } else {
    Ext::SetText(labelTitle, ToLocalize(kTextPlace));
    SetShown(widgetBottom, true);
    const int64_t need = row ? row->GP3 : 0;
    if (buttonPlace) {
      // Key, site and price are captured by value because the handler runs long after this call
      // has returned. The guild data is fetched inside it, so the check uses the points held at
      // the moment of the click.
      buttonPlace->onClick.Set([self, buildingKey, entityId, need] {
        auto guild = Data::Manager::Guild::GuildData();
        // No guild data counts as 0 points. With a price of 5000, 4200 points bring up the toast
        // and leave the popup open, while exactly 5000 pass.
        if ((guild ? guild->point : 0) < need) {
          Zov::UI::ShowToastMessage(ToLocalize(kTextNoPoints));
          return;
        }
        Zov::Net::Web::Manager::Send(
            std::make_shared<W::ArrangeOccupationPlanetBuilding>(std::to_string(buildingKey), entityId));
        if (self) self->Close();
      });
    }
  }
  // Everything below reads the table row, so an unknown building key ends here, with title and
  // bottom part already set.
  if (!row) return self;
  if (spriteIcon) spriteIcon->spriteName = row->ICON;
  Ext::SetText(labelName, ToLocalize(row->NAME_));
  auto guild = Data::Manager::Guild::GuildData();
  Ext::SetNeed(labelGuildPoint, guild ? guild->point : 0, row->GP3, 1);
  SetSkillInfo(0, row->ABILITY1);
  SetSkillInfo(1, row->ABILITY2);
  SetSkillInfo(2, row->ABILITY3);
  return self;
}

// Fills one ability slot from a skill row. A missing row or a negative index changes nothing,
// which leaves the slot hidden as SetContents prepared it.
void UiPopupPlanetBuildingInfo::SetSkillInfo(int32_t index, int32_t skillKey) {
  const auto* row = Table::Manager::skill_planet_building.GetItem(skillKey);
  if (!row || index < 0) return;
  const auto at = static_cast<size_t>(index);
  // The vectors may differ in length, so each is checked on its own: with three widgets but two
  // name labels, index 2 shows its widget and skips only the name.
  if (at < widgetAbility.size()) SetShown(widgetAbility[at], true);
  if (at < spriteAbilityIcon.size()) Ext::SetIconAbility(spriteAbilityIcon[at], row->ABILITY_KEY);
  if (at < labelAbilityName.size()) Ext::SetText(labelAbilityName[at], ToLocalize(row->NAME_));
  if (at < labelAbilityDesc.size()) Ext::SetText(labelAbilityDesc[at], row->DESC());
}

// ---- status ----

void UiPopupPlanetBuildingStatus::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(labelName), v(buttonRetrieve), v(spriteIcon), v(labelStatus);
  v(labelStaticDurability), v(labelDurability), v(labelStaticCoordinates), v(labelCoordinates), v(widgetCompletion);
  v(labelStaticCompletion), v(labelCompletion), v(widgetExtra1), v(labelStaticExtra1), v(labelExtra1), v(widgetExtra2);
  v(labelStaticExtra2), v(labelExtra2), v(labelEmpty), v(gridButton), v(buttonReturn), v(buttonConfirm);
  v(tableFleet);
}

// Sets what stays the same for every building: captions and the handlers for close, confirm and
// return. The retrieve handler is missing here because it depends on the building and is set by
// SetContents.
void UiPopupPlanetBuildingStatus::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupPlanetBuildingStatus> self(this);
  Ext::SetText(labelTitle, ToLocalize(kTextTitle));
  Ext::SetText(labelStaticDurability, ToLocalize(kTextDurability));
  Ext::SetText(labelStaticCoordinates, ToLocalize(kTextCoordinates));
  Ext::SetText(labelStaticCompletion, ToLocalize(kTextCompletion));
  Ext::SetText(labelStaticExtra1, ToLocalize(kTextExtra1));
  Ext::SetText(labelStaticExtra2, ToLocalize(kTextExtra2));
  if (buttonRetrieve) buttonRetrieve->SetMainLabel(ToLocalize(kTextRetrieve));
  Ext::SetText(labelEmpty, ToLocalize(kTextEmpty));
  if (buttonConfirm) buttonConfirm->SetMainLabel(ToLocalize(kTextConfirm));
  if (buttonReturn) buttonReturn->SetMainLabel(ToLocalize(kTextReturn));
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (buttonConfirm) {
    buttonConfirm->SetEvent([self] {
      if (!self) return;
      // The action is copied out before closing, so it no longer depends on the popup's state when
      // it runs. An empty action just closes the popup.
      auto build = self->_onBuild;
      self->Close();
      if (build) build();
    });
  }
  if (buttonReturn) {
    buttonReturn->SetEvent([self] {
      if (!self) return;
      // The id is copied for the same reason: the request is built after Close and must name the
      // building that was shown at the click.
      const std::string id = self->_entityId;
      self->Close();
      Zov::Net::Web::Manager::Send(std::make_shared<W::DefenceSupportReturn>(id));
    });
  }
}

// Drops both subscriptions and leaves empty handles behind. It is called before every new
// subscription and also when no timer was ever set, so it has to work on empty handles too.
void UiPopupPlanetBuildingStatus::EndTimer() {
  _timerUpdate.Dispose();
  _timerUpdate = {};
  _timerEnd.Dispose();
  _timerEnd = {};
}

// Without this, the timer would go on writing to labels of a sleeping popup, and its end would
// still call Close on it.
void UiPopupPlanetBuildingStatus::OnSleep() {
  EndTimer();
  PopupContent::OnSleep();
}

// Shows one building and starts loading its fleets. Call it before SetPlanetBuildingTimer: it ends
// a running countdown and hides the completion line, so the reverse order would lose the timer.
Engine::Ref<UiPopupPlanetBuildingStatus> UiPopupPlanetBuildingStatus::SetContents(
    int32_t buildingKey, const std::string& statusText, int32_t durability, Engine::Vector2Int position,
    const std::string& entityId, std::function<void()> onBuild) {
  Engine::Ref<UiPopupPlanetBuildingStatus> self(this);
  EndTimer();
  _entityId = entityId;
  // The last building's retrieve goes first: a building without its table
  // row offers none.
  if (buttonRetrieve) buttonRetrieve->SetEvent(nullptr);
  PlanetBuildingEnable(buttonRetrieve, false);
  if (const auto* row = Table::Manager::planet_building.GetItem(buildingKey)) {
    const std::string name = ToLocalize(row->NAME_);
    Ext::SetText(labelName, name);
    if (spriteIcon) spriteIcon->spriteName = row->ICON;
    Ext::SetText(labelStatus, statusText);
    // A durability of 12500 with 20000 HP in the table row reads "12,500 / 20,000".
    Ext::SetText(labelDurability, Zov::Text::FormatValues("{0:N0} / {1:N0}", int64_t{durability}, int64_t{row->HP}));
    Ext::SetText(labelCoordinates, Zov::Text::Format("X {0}:Y {1}", position.x, position.y));
    PlanetBuildingEnable(buttonRetrieve, PlanetBuildingMyRank() > 0);
    if (buttonRetrieve) {
      // Name and id are captured by value, so question and request concern the building this
      // handler was set for. Any answer but Yes leaves the popup open and sends nothing.
      buttonRetrieve->SetEvent([self, name, entityId] {
        Zov::UI::OpenMessageBoxYesNo("", Zov::Text::Format(ToLocalize(kTextRetrieveAsk), name),
                                     [self, entityId](Zov::Scene::Ui::Result result) {
                                       if (result != Zov::Scene::Ui::Result::Yes) return;
                                       if (self) self->Close();
                                       Zov::Net::Web::Manager::Send(
                                           std::make_shared<W::RetrieveOccupationPlanetBuilding>(entityId));
                                     });
      });
    }
  }
  // Back to the state without timer and fleets. SetPlanetBuildingTimer shows the completion line
  // again, and SetFleetsInfo swaps the empty label for the two extra lines.
  SetShown(widgetCompletion, false);
  SetShown(widgetExtra1, false);
  SetShown(widgetExtra2, false);
  SetShown(labelEmpty, true);
  // SetFleetsInfo only appends rows, so the previous building's rows have to be removed here.
  if (tableFleet) tableFleet->RemoveAll();
  // The reply arrives later, when the popup may have moved on: opened for A and then for B, it
  // drops A's reply because the stored id is now B. A call without received data is dropped too,
  // and the empty label stays.
  Zov::Scene::Ui::SendFor(*this, std::make_shared<W::GetOccupationPlanetBuildingFleets>(entityId), nullptr,
                               [self, entityId](W::GetOccupationPlanetBuildingFleets& call) {
                                 // The popup was opened again for another building meanwhile.
                                 if (!call.Receive || self->_entityId != entityId) return;
                                 // Each fleet is copied out of the reply into its own shared
                                 // object, the form SetFleetsInfo takes.
                                 std::vector<std::shared_ptr<Data::Source::Packet::FleetInfo>> fleets;
                                 for (const auto& f : call.Receive->fleet_list) {
                                   fleets.push_back(std::make_shared<Data::Source::Packet::FleetInfo>(f));
                                 }
                                 self->SetFleetsInfo(fleets, call.Receive->max_fleet_count,
                                                     call.Receive->max_ship_count);
                               });
  // The player's own fleet list decides between the two buttons: a fleet found under this entity
  // id enables Return, otherwise Confirm. A missing list counts as no fleet there. The grid is
  // laid out only after both are set.
  auto slots = Data::Manager::Common::FleetInfoList();
  const bool stationed = slots && slots->GetFleet(entityId);
  PlanetBuildingEnable(buttonConfirm, !stationed);
  PlanetBuildingEnable(buttonReturn, stationed);
  if (gridButton) gridButton->Reposition();
  // Replaces the action of an earlier call even when the new one is empty, so Confirm cannot run
  // the previous building's action.
  _onBuild = std::move(onBuild);
  return self;
}

// Binds the completion line to a timer. A null timer returns before anything is touched, so a
// countdown already running goes on. If durabilityText is given, its result replaces the
// durability written by SetContents on every update.
Engine::Ref<UiPopupPlanetBuildingStatus> UiPopupPlanetBuildingStatus::SetPlanetBuildingTimer(
    const Vantel::Utility::ITimerPtr& timer, std::function<std::string()> durabilityText) {
  Engine::Ref<UiPopupPlanetBuildingStatus> self(this);
  if (!timer) return self;
  // Ends the old subscriptions first, so a second call does not leave two timers writing to the
  // same label or an old one closing the popup.
  EndTimer();
  SetShown(widgetCompletion, true);
  const auto step = [self, durabilityText](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    if (durabilityText) Ext::SetText(self->labelDurability, durabilityText());
    Ext::SetDHMSFromSeconds(self->labelCompletion, t->RemainSeconds());
  };
  // Run once by hand so that the labels are right at once instead of waiting for the timer's first
  // update.
  step(timer);
  _timerUpdate = timer->ObservableOnUpdate().Subscribe(step);
  // The building is done: the countdown has nothing left to show.
  _timerEnd = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->Close();
  });
  return self;
}

// Adds the totals and one row per fleet. An empty list returns early and keeps the empty label
// that SetContents put up.
Engine::Ref<UiPopupPlanetBuildingStatus> UiPopupPlanetBuildingStatus::SetFleetsInfo(
    const std::vector<std::shared_ptr<Data::Source::Packet::FleetInfo>>& fleets, int32_t maxFleetCount,
    int32_t maxShipCount) {
  (void)maxFleetCount;
  Engine::Ref<UiPopupPlanetBuildingStatus> self(this);
  if (fleets.empty()) return self;
  SetShown(labelEmpty, false);
  SetShown(widgetExtra1, true);
  Ext::SetText(labelExtra1, Zov::Text::Format("{0}", static_cast<int32_t>(fleets.size())));
  // Sums the ships of all kinds over all fleets in 64 bits. One fleet with 300 and 200 ships and
  // another with 1000 give 1500, shown against a limit of 5000 as "1,500/5,000".
  int64_t ships = 0;
  for (const auto& fleet : fleets) {
    if (!fleet) continue;
    for (const auto& [kind, count] : fleet->departure_ships) (void)kind, ships += count;
  }
  SetShown(widgetExtra2, true);
  Ext::SetText(labelExtra2, Zov::Text::FormatValues("{0:N0}/{1:N0}", ships, int64_t{maxShipCount}));
  if (!tableFleet) return self;
  // Decided once from the first fleet's event owner and handed to every row; a null first entry
  // makes it false.
  const bool own = fleets.front() && Data::Source::Packet::RecordContext::IsMe(fleets.front()->event_owner_account_id);
  const std::string status = ToLocalize(kTextFleetStatus);
  Engine::Ref<XUITableView> table = tableFleet;
  for (const auto& fleet : fleets) {
    if (!fleet) continue;
    auto row = tableFleet->NewItem().As<Guild::GuildBuilding::UiGuildBuildingFleetInfo>();
    if (!row) continue;
    const std::string accountId = fleet->account_id;
    const std::string name = fleet->name;
    // The row gets two callbacks: one lays out the table again, the other asks before sending the
    // fleet home. Both capture by value, since they are called after this loop has ended.
    row->SetContents(
        *fleet, status, own,
        [table] {
          if (table) table->Reposition();
        },
        [self, accountId, name] {
          // The name is a player's: it goes into the question as text.
          Zov::UI::OpenMessageBoxYesNo("", Zov::Text::Format(ToLocalize(kTextSendHomeAsk), Widgets::EscapeMarkup(name)),
                                       [self, accountId](Zov::Scene::Ui::Result result) {
                                         if (result == Zov::Scene::Ui::Result::Yes && self) {
                                           self->OnBanishGuildMember(accountId);
                                         }
                                       });
        });
  }
  // Done once after the loop, when all rows are in the table.
  tableFleet->Refresh();
  return self;
}

// Sends the same call as the Return button, but with an account id added to name the member whose
// fleet is meant. The popup stays open.
void UiPopupPlanetBuildingStatus::OnBanishGuildMember(const std::string& accountId) {
  Zov::Net::Web::Manager::Send(std::make_shared<W::DefenceSupportReturn>(_entityId, accountId));
}

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
