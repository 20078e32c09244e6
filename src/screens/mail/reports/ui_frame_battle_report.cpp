/*
 * Shows a battle report with two columns, left and right, and two tabs, one for fleets and one for
 * the battle log. SetInformation turns the records of both sides into one FleetInformation per
 * column, merging the members of a team, and keeps copies of the turns and defenders. RefreshPage
 * then feeds the tab that is active and fits the report's height, and ShowTab runs it again on
 * each switch. Awake must have run for the tabs to react and for the height to be set; Reset
 * empties the report before it is used for another mail.
 */
#include "screens/mail/reports/ui_frame_battle_report.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/records/mail_report_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/mail/reports/ui_frame_battle_report_battle_log.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;
namespace P = Zov::Data::Source::Packet;

// The strings are the template keys and match the member names letter for letter, so a member, its
// key and the templates that use the key have to change together.
const bool kBattleReportTypes = [] {
  using R = UiFrameBattleReport;
  Engine::TemplateTypes::Register<R>(R::FullName)
      .Inherits<UiFrame>()
      .Field("tableRoot", &R::tableRoot)
      .Field("togglegroupMenu", &R::togglegroupMenu)
      .Field("labelFleetInformationToggle", &R::labelFleetInformationToggle)
      .Field("labelBattleLogToggle", &R::labelBattleLogToggle)
      .Field("labelUsername", &R::labelUsername)
      .Field("uiframeFleetInformation", &R::uiframeFleetInformation)
      .Field("uiframeBaltteLog", &R::uiframeBaltteLog)
      .Field("widgetBottom", &R::widgetBottom);
  return true;
}();

// Looks at the object's own active flag, the one that ShowTab sets, not at whether its parents are
// active.
bool BattleReportShown(const Engine::Ref<Engine::Component>& c) { return c && c->sceneObject()->activeSelf(); }

// Weights a per-ship figure by the number of ships, so that dividing by the total count later
// gives an average.
void BattleReportAdd(float& to, float value, int32_t count) { to += value * static_cast<float>(count); }

// A null source adds nothing. A figure added to the record needs a line here and an entry in
// BattleReportDivide, or it stays zero or remains a sum.
void BattleReportAddAbility(P::MailWarAbilityInfo& to, const P::MailWarAbilityInfo* from, int32_t count) {
  if (!from) return;
  BattleReportAdd(to.atk, from->atk, count);
  BattleReportAdd(to.def, from->def, count);
  BattleReportAdd(to.hp, from->hp, count);
  BattleReportAdd(to.spd, from->spd, count);
  BattleReportAdd(to.lod, from->lod, count);
  BattleReportAdd(to.bat_atk_dmg_type_1, from->bat_atk_dmg_type_1, count);
  BattleReportAdd(to.bat_atk_dmg_type_2, from->bat_atk_dmg_type_2, count);
  BattleReportAdd(to.bat_atk_dmg_type_3, from->bat_atk_dmg_type_3, count);
  BattleReportAdd(to.bat_atk_dmg_type_4, from->bat_atk_dmg_type_4, count);
}

// Turns weighted sums into averages. 100 ships with atk 10 and 300 with atk 20 add up to 7000, and
// 7000 / 400 gives 17.5. A count of zero gives 0 instead of dividing by it.
void BattleReportDivide(P::MailWarAbilityInfo& a, int64_t n) {
  for (float* v : {&a.atk, &a.def, &a.hp, &a.spd, &a.lod, &a.bat_atk_dmg_type_1, &a.bat_atk_dmg_type_2,
                   &a.bat_atk_dmg_type_3, &a.bat_atk_dmg_type_4})
    *v = n == 0 ? 0.0f : *v / static_cast<float>(n);
}

// Returns the address of the pointer, not the figures, so the caller can create an entry that is
// still null. Kinds outside 1 to 4 have no slot and give nullptr.
std::shared_ptr<P::MailWarAbilityInfo>* BattleReportKindSlot(P::MailWarShipAbilityInfo& set, int32_t kind) {
  switch (kind) {
    case 1: return &set.SHIP_1;
    case 2: return &set.SHIP_2;
    case 3: return &set.SHIP_3;
    case 4: return &set.SHIP_4;
    default: return nullptr;
  }
}

// Splits the ships by kind and puts higher grades first. The sort is stable, so ships of equal
// grade keep the order they came in: grades 2, 5, 5 become 5, 5, 2.
MailWarShipsByKind BattleReportGroup(const std::vector<MailWarShipInformation>& ships) {
  MailWarShipsByKind grouped;
  for (const auto& s : ships) grouped[s.Kind].push_back(s);
  for (auto& [kind, list] : grouped)
    std::stable_sort(list.begin(), list.end(),
                     [](const MailWarShipInformation& a, const MailWarShipInformation& b) { return a.Grade > b.Grade; });
  return grouped;
}

}  // namespace

UiFrameBattleReport::FleetInformation::FleetInformation() = default;
UiFrameBattleReport::FleetInformation::~FleetInformation() = default;

UiFrameBattleReport::UiFrameBattleReport() = default;
// Copies the template fields alone. The copy has no report data and finds its own widget in Awake.
UiFrameBattleReport::UiFrameBattleReport(const UiFrameBattleReport& other)
    : UiFrame(other),
      tableRoot(other.tableRoot),
      togglegroupMenu(other.togglegroupMenu),
      labelFleetInformationToggle(other.labelFleetInformationToggle),
      labelBattleLogToggle(other.labelBattleLogToggle),
      labelUsername(other.labelUsername),
      uiframeFleetInformation(other.uiframeFleetInformation),
      uiframeBaltteLog(other.uiframeBaltteLog),
      widgetBottom(other.widgetBottom) {}
UiFrameBattleReport::~UiFrameBattleReport() = default;

// Three of the fields are lists of labels, so their elements are visited one by one.
void UiFrameBattleReport::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* list : {&labelFleetInformationToggle, &labelBattleLogToggle, &labelUsername})
    for (auto& r : *list) v(r);
  v(tableRoot), v(togglegroupMenu), v(uiframeFleetInformation), v(uiframeBaltteLog), v(widgetBottom);
}

void UiFrameBattleReport::Awake() {
  UiFrame::Awake();
  // Kept for RefreshPage, which leaves the height alone while this is empty.
  _widget = GetComponent<Widgets::Widget>();
  // Both tabs start hidden, and RefreshPage skips a hidden tab, so neither is filled until ShowTab
  // picks one.
  if (uiframeFleetInformation) uiframeFleetInformation->sceneObject()->SetActive(false);
  if (uiframeBaltteLog) uiframeBaltteLog->sceneObject()->SetActive(false);
  for (const auto& l : labelFleetInformationToggle) Extension::SetText(l, Zov::Extension::ToLocalize(kTextFleetInformation));
  for (const auto& l : labelBattleLogToggle) Extension::SetText(l, Zov::Extension::ToLocalize(kTextBattleLog));
  if (togglegroupMenu) {
    const Engine::Ref<UiFrameBattleReport> self(this);
    togglegroupMenu->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->ShowTab(index);
    });
  }
}

// Index 0 is the fleet tab and 1 the battle log; another index hides both. The active flags must
// change before RefreshPage runs, because it uses them to choose which tab to fill.
void UiFrameBattleReport::ShowTab(int32_t index) {
  if (uiframeFleetInformation) uiframeFleetInformation->sceneObject()->SetActive(index == 0);
  if (uiframeBaltteLog) uiframeBaltteLog->sceneObject()->SetActive(index == 1);
  RefreshPage();
  // The other tab changes the report's height: the page's table lays out
  // again what stands below it.
  if (auto parent = transform()->parent()) {
    if (auto table = parent->GetComponent<Widgets::Table>()) table->repositionNow = true;
  }
}

// Data is dropped before the tab changes, so the refresh that follows finds no columns and can't
// put the old report back on show. _defenders may keep its old content, since RefreshPage reads it
// just when both columns exist.
UiFrameBattleReport& UiFrameBattleReport::Reset() {
  _turnInformations.reset();
  for (auto& f : _FleetInformations) f.reset();
  if (togglegroupMenu) {
    // With a toggle group the return to the first tab goes through the group, so that its toggles
    // and the visible tab agree. Without one ShowTab is called directly.
    togglegroupMenu->Select(0, false);
    togglegroupMenu->ExecuteOnToggleChange(0, true);
  } else {
    ShowTab(0);
  }
  return *this;
}

UiFrameBattleReport& UiFrameBattleReport::SetMailId(const std::string& mailId) {
  if (uiframeFleetInformation) uiframeFleetInformation->SetMailId(mailId);
  return *this;
}

// Guild "ABC", nickname "Nova" and server 12 give "[ABC] Nova #12". Server 0 or an empty guild
// name drops its part. The text isn't escaped here; SetInformation does that for the whole string.
std::string UiFrameBattleReport::ColumnName(const MailWarUserProfileInformation& entry, int32_t serverId) {
  std::string text = entry.Nickname;
  if (serverId != 0) text += Zov::Text::Format(" #{0}", serverId);
  if (!entry.GuildShortName.empty()) text = "[" + entry.GuildShortName + "] " + text;
  return text;
}

// Fills out from the records of one side. A team entry merges the members that share its team id
// and averages their figures; a single entry takes over one record as it is. The slot is reused
// between reports, so everything in it is reset first, and ShipAbility is never left null.
void UiFrameBattleReport::BuildFleetInformation(const MailWarUserProfileInformation& entry,
                                                const std::vector<P::MailWarUserInfo>& records,
                                                FleetInformation& out) {
  out.ProfileInformation = entry;
  out.Captain = nullptr, out.SubCaptains = nullptr;
  out.DepartureShips.clear();
  out.ShipAbility = std::make_shared<P::MailWarShipAbilityInfo>();
  // Also checks fleet_info, so a record found with this can be dereferenced without another test.
  auto ownerIs = [](const P::MailWarUserInfo& r, const std::string& teamId, const std::string& accountId) {
    return r.team_id == teamId && r.fleet_info && r.fleet_info->account_id == accountId;
  };
  std::vector<MailWarShipInformation> ships;
  if (entry.IsTeamInformation) {
    const auto leader = std::find_if(records.begin(), records.end(), [&](const P::MailWarUserInfo& r) {
      return ownerIs(r, entry.TeamId, entry.LeaderAccountId);
    });
    // If the leader's record isn't among them, both captain fields stay null while the ships of
    // the team are still merged.
    if (leader != records.end()) out.Captain = leader->fleet_info->captain, out.SubCaptains = leader->fleet_info->sub_captain;
    for (const auto& r : records) {
      if (r.team_id != entry.TeamId || !r.fleet_info) continue;
      const auto& own = r.fleet_info->active_ability;
      for (const auto& d : r.fleet_info->departure_ships) {
        // Ships are merged by id across members: 200 from one and 300 from another become a single
        // entry of 500.
        auto ship = std::find_if(ships.begin(), ships.end(),
                                 [&d](const MailWarShipInformation& s) { return s.ShipId == d.ship_id; });
        if (ship == ships.end()) {
          const auto* row = Table::Manager::unit_ship.GetItem(d.ship_id);
          // A ship without a table row has no kind or grade to file it under, so it is left out of
          // the counts and the averages.
          if (!row) continue;
          // Starts at 0, because the amount is added below for new and known ships alike.
          ships.push_back({d.ship_id, 0, row->KIND, row->GRADE});
          // push_back may move the elements, which makes the earlier iterator invalid, so it is
          // taken again.
          ship = ships.end() - 1;
        }
        // The members' counts summed in 64 bits, held at the end of the 32-bit figure.
        ship->ShipCount = Zov::Number::ClampTo<int32_t>(Zov::Number::Add(ship->ShipCount, d.departure_amount));
        // The sums go into the object made above, not into a member's record, which has to stay
        // unchanged.
        if (auto* slot = BattleReportKindSlot(*out.ShipAbility, ship->Kind)) {
          if (!*slot) *slot = std::make_shared<P::MailWarAbilityInfo>();
          // Each link may be missing: the member's ability, its ship set or the entry for this
          // kind. A null result adds nothing to the sums.
          const auto* memberSlot = own && own->ship ? BattleReportKindSlot(*own->ship, ship->Kind) : nullptr;
          BattleReportAddAbility(**slot, memberSlot ? memberSlot->get() : nullptr, d.departure_amount);
        }
      }
    }
    out.DepartureShips = BattleReportGroup(ships);
    for (int32_t kind = 1; kind <= 4; ++kind) {
      auto* slot = BattleReportKindSlot(*out.ShipAbility, kind);
      // A slot exists only if some member sent ships of this kind. The others stay null, which
      // sets them apart from an average of zero.
      if (!*slot) continue;
      // Single counts go up to the 32-bit limit, so their total needs 64 bits.
      int64_t n = 0;
      if (const auto it = out.DepartureShips.find(kind); it != out.DepartureShips.end())
        for (const auto& s : it->second) n += s.ShipCount;
      BattleReportDivide(**slot, n);
    }
    return;
  }
  // For a single entry TeamIdOrAccountId is compared with the account id, and the team id has to
  // match as well.
  const auto record = std::find_if(records.begin(), records.end(), [&](const P::MailWarUserInfo& r) {
    return ownerIs(r, entry.TeamId, entry.TeamIdOrAccountId);
  });
  // An entry is made from a record of its side; without one the column stays empty.
  if (record == records.end()) return;
  const auto& fleet = *record->fleet_info;
  out.Captain = fleet.captain, out.SubCaptains = fleet.sub_captain;
  // Shares the record's object without copying it. If the record has none, the empty set made at
  // the top stays.
  if (fleet.active_ability && fleet.active_ability->ship) out.ShipAbility = fleet.active_ability->ship;
  for (const auto& d : fleet.departure_ships) {
    const auto* row = Table::Manager::unit_ship.GetItem(d.ship_id);
    MailWarShipInformation ship{d.ship_id, d.departure_amount, row ? row->KIND : 0, row ? row->GRADE : 0};
    // Kind 0 stands for a ship without a table row here, so it is dropped, as in the team case.
    if (ship.Kind != 0) ships.push_back(ship);
  }
  out.DepartureShips = BattleReportGroup(ships);
}

// Copies the turns and defenders, so the caller's vectors needn't outlive the call; the log tab
// may be opened much later. A null turns pointer is kept apart from an empty list and reaches the
// log as null.
UiFrameBattleReport& UiFrameBattleReport::SetInformation(const std::vector<P::MailWarTurnInfo>* turns,
                                                         bool isAttacker,
                                                         const std::vector<P::MailWarUserInfo>& attackers,
                                                         const std::vector<P::MailWarUserInfo>& defenders,
                                                         int32_t leftServerId, int32_t rightServerId,
                                                         const MailWarUserProfileInformation& left,
                                                         const MailWarUserProfileInformation& right) {
  if (turns) _turnInformations = *turns;
  else _turnInformations.reset();
  _defenders = defenders;
  // Names are the players' own text.
  const std::string names[2] = {ColumnName(left, leftServerId), ColumnName(right, rightServerId)};
  // Stops at the shorter of two columns and the labels the template has.
  for (size_t c = 0; c < 2 && c < labelUsername.size(); ++c)
    Extension::SetText(labelUsername[c], Widgets::EscapeMarkup(names[c]));
  for (int32_t c = 0; c < 2; ++c) {
    auto& slot = _FleetInformations[static_cast<size_t>(c)];
    if (!slot) slot = std::make_unique<FleetInformation>();
    // Picks the records for a column. With isAttacker the left column reads the attackers and the
    // right one the defenders; without it they swap.
    const bool attackerRecords = (isAttacker && c == 0) || (!isAttacker && c == 1);
    BuildFleetInformation(c == 0 ? left : right, attackerRecords ? attackers : defenders, *slot);
  }
  // Runs after both columns are built, since RefreshPage shows nothing from a single one.
  RefreshPage();
  return *this;
}

// Can be called at any time: without both columns it skips the content and just does the layout.
// Captains are set whichever tab is active, while ships or turns go to the visible tab alone, so
// the hidden one is filled when ShowTab reaches it.
void UiFrameBattleReport::RefreshPage() {
  const auto& l = _FleetInformations[0];
  const auto& r = _FleetInformations[1];
  if (l && r) {
    // True for a player outside a team and for the leader of one, false for other members.
    auto leader = [](const FleetInformation& f) { return !f.ProfileInformation.IsTeam || f.ProfileInformation.IsLeader; };
    if (uiframeFleetInformation) {
      uiframeFleetInformation->SetCaptainInformation(l->Captain.get(), l->SubCaptains.get(), leader(*l),
                                                     r->Captain.get(), r->SubCaptains.get(), leader(*r));
    }
    if (BattleReportShown(uiframeFleetInformation)) {
      uiframeFleetInformation->SetFleetInformation(l->DepartureShips, l->ShipAbility.get(), r->DepartureShips,
                                                   r->ShipAbility.get());
    } else if (BattleReportShown(uiframeBaltteLog)) {
      uiframeBaltteLog->SetTurnInformation(_turnInformations ? &*_turnInformations : nullptr, &_defenders,
                                           l->ProfileInformation.TeamId, r->ProfileInformation.TeamId);
    }
  }
  // The table is laid out before the bottom marker is read, so that the height follows the new
  // content. The marker lies below the origin with a negative y: -640.5 gives a height of 640.
  if (tableRoot) tableRoot->Reposition();
  if (_widget && widgetBottom)
    _widget->height(Zov::Number::FloorToInt32(-widgetBottom->transform()->localPosition().y));
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
