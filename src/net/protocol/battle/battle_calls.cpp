/*
 * Registers the battle calls and handles the answers that need more than a plain post. The
 * handlers turn an answer into records for Post, and two of them also leave a result for the
 * caller: one in fields of the call, the other by reordering the list in the answer.
 */
#include "net/protocol/battle/battle_calls.h"

#include <algorithm>

#include "data/tables/to_localize.h"
#include "net/protocol/call_registry.h"
#include "core/ui/ui_seam.h"

namespace Zov::Net::Web::Protocol {

// A call declared in the header but left out of this list gets no record infos from here, and
// FindCall does not find it.
ZOV_WEB_CALLS(RegisterBattleCalls,
              GetAssembleMemberList,
              GetAssembleWaitList,
              GetObjectAssembleInfo,
              GetDefenceSupporters,
              GetDefenseSupportersOther,
              GetDetailFleetInfo,
              GetGuildBuildingFleetInfo,
              GetPirateResourcePlanetInfo,
              HarvestFleetReturn,
              GetBattleCount,
              UpdateDepartPowerUpPopupCount)

namespace {

using Holders = std::vector<const Packet::IPacketSkinInformationContainer*>;

// Posts the supporters' skins alone, when any of them carries an account id.
void PostSupporterSkins(const List<Packet::FleetInfo>& supporters) {
  // These are plain pointers to the fleets inside the answer, so the list must stay alive and
  // unmoved while they are in use.
  Holders holders;
  for (const auto& fleet : supporters) holders.push_back(&fleet);
  auto skins = New<Packet::SourceViewSkins>(holders);
  if (!skins->Skins.empty()) Post({skins});
}

}  // namespace

void GetAssembleMemberList::OnSuccess() {
  const Response& r = *Receive;
  team_list = r.fleet_info;
  assemble_info = r.assemble_event;
  // The event and both of its sides may be null; only those present are added, ahead of the member
  // fleets.
  Holders holders;
  if (r.assemble_event) {
    if (r.assemble_event->target_info) holders.push_back(r.assemble_event->target_info.get());
    if (r.assemble_event->attacker_info) holders.push_back(r.assemble_event->attacker_info.get());
  }
  for (const auto& fleet : r.fleet_info) holders.push_back(&fleet);
  auto info = New<Packet::AssembleFleetInfo>();
  // The event is shared, not copied: the posted record, assemble_info and the answer all point at
  // one object, so a change through one shows in the others.
  info->assemble_event = r.assemble_event;
  info->fleet_info = r.fleet_info;
  Post({info, New<Packet::SourceViewSkins>(std::string(), holders)});
}

void GetDefenceSupporters::OnSuccess() { PostSupporterSkins(Receive->defence_supporter_list); }

void GetDefenseSupportersOther::OnSuccess() {
  Response& r = *Receive;
  // The skins are posted before the reordering because the holders point at list elements, and the
  // rotate moves other fleets into those places.
  PostSupporterSkins(r.defence_supporter_list);
  auto& list = r.defence_supporter_list;
  auto owner = std::find_if(list.begin(), list.end(), [](const Packet::FleetInfo& fleet) {
    return fleet.account_id == fleet.event_owner_account_id;
  });
  // Moves the one fleet to the front and keeps the order of the rest: A, B, owner, C becomes
  // owner, A, B, C. Without an owner's fleet the list stays as it came.
  if (owner != list.end()) std::rotate(list.begin(), owner, owner + 1);
  if (r.reason == 1) {
    Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(101671), Zov::Extension::ToLocalize(100757), nullptr);
  }
}

void GetPirateResourcePlanetInfo::OnSuccess() {
  const Response& r = *Receive;
  auto info = New<Zov::Data::Source::SourcePirateResourcePlanetFleetInfo>();
  info->max_member_count = r.max_member_count;
  info->max_ship_count = r.max_ship_count;
  // The posted list takes pointers while the answer holds values, so each fleet is copied into an
  // object of its own.
  for (const auto& fleet : r.fleet_list) info->fleet_list.push_back(std::make_shared<Packet::FleetInfo>(fleet));
  Post({info});
}

void UpdateDepartPowerUpPopupCount::OnSuccess() {
  auto count = New<Zov::Data::Source::SourceDepartPowerUpGuideOpenCount>();
  // The count posted is the one the server answered, not the one sent.
  count->OpenCount = Receive->depart_powerup_popup_count;
  Post({count});
}

}  // namespace Zov::Net::Web::Protocol
