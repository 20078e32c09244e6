/*
 * Handles the answers about guild buildings, occupied planets and the guild war. The maintenance
 * and gather handlers post the player's part of the answer with its resources. The war handler
 * flattens its many event lists into one, collects from it the attackers, targets and waiting
 * fleets whose skins are needed, and posts them beside the full battle record.
 */
#include "net/protocol/guild/guild_territory_calls.h"

#include "core/number/number.h"
#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterGuildTerritoryCalls,
              GetGuildMaintenanceStatus,
              GetGuildMaintenancePersonalStatus,
              GetGuildResourceMiningStatus,
              GetGuildStorageStatus,
              GetGuildStoragePersonalStatus,
              GuildOccupationPlanetList,
              GuildOccupationPlanetResourceGather,
              GuildWarStatus)

namespace {

// An amount past 32 bits is held at the end of the int's range, not wrapped.
int32_t Narrow(const Zov::X::Dict<int64_t>& values, const char* key) {
  // Uses find because the map is const and operator[] would not compile. A value of 3,000,000,000
  // comes back as 2,147,483,647, and a missing key as 0.
  auto it = values.find(key);
  return it == values.end() ? 0 : Zov::Number::ClampTo<int32_t>(it->second);
}

}  // namespace

void GetGuildMaintenancePersonalStatus::OnSuccess() {
  const Response& r = *Receive;
  // Has to precede the post, which reads resources through this pointer.
  if (!Need(r.guild_maintenance_personal, "guild_maintenance_personal")) return;
  Post({r.guild_maintenance_personal, r.guild_maintenance_personal->resources});
}

void GuildOccupationPlanetResourceGather::OnSuccess() {
  const Response& r = *Receive;
  // What was collected, when anything was: a resource key the answer leaves
  // out counts as 0.
  Ptr<Packet::NotifyReceiveItems> received;
  if (!r.resource_value.empty()) {
    // The item list is empty since a gather yields resources only. The four amounts go by position
    // and share one type, so swapping two would compile unnoticed; keys other than these four are
    // not read.
    received = New<Packet::NotifyReceiveItems>(std::vector<Packet::Item>{}, Narrow(r.resource_value, "mineral"),
                                               Narrow(r.resource_value, "metal"), Narrow(r.resource_value, "gas"),
                                               Narrow(r.resource_value, "silver"));
  }
  // The resources and start times are posted even when nothing was collected; received is then
  // still null, which is why it goes through IfPresent.
  Post({r.resources, New<Packet::GuildOccupationPlanetResource>(r.resource_start_time), IfPresent(received)});
}

void GuildWarStatus::OnSuccess() {
  const Response& r = *Receive;
  // Every war event, in the answer's order, to collect the skins of their
  // attackers and targets; rallies waiting to depart give their event and
  // their fleets. A waiting rally without its event contributes its fleets only.
  std::vector<const Packet::AssembleInfo*> events;
  // Stores pointers to the elements inside the answer, not copies, so the answer's lists must not
  // change while events and holders are in use.
  auto addRallies = [&](const std::vector<Packet::AssembleInfo>& list) {
    for (const auto& event : list) events.push_back(&event);
  };
  auto addWaiting = [&](const std::vector<Packet::AssembleFleetInfo>& list) {
    for (const auto& waiting : list) {
      if (waiting.assemble_event) events.push_back(waiting.assemble_event.get());
    }
  };
  addRallies(r.attack_list);
  addWaiting(r.assemble_wait_list);
  addRallies(r.assemble_moving_list);
  addRallies(r.attack_other_guild_building_list);
  addRallies(r.occupy_other_guild_building_list);
  addRallies(r.attack_other_occupation_planet_list);
  addRallies(r.occupy_other_occupation_planet_list);
  addRallies(r.scout_other_occupation_planet_list);
  addRallies(r.defence_list);
  addWaiting(r.enemy_assemble_wait_list);
  addRallies(r.enemy_assemble_moving_list);
  addRallies(r.attack_my_guild_building_list);
  addRallies(r.occupy_my_guild_building_list);
  addRallies(r.attack_occupation_planet_list);
  addRallies(r.occupy_occupation_planet_list);
  addRallies(r.scout_our_occupation_planet_list);
  addRallies(r.rebels_defence_list);
  addRallies(r.rebels_special_defence_list);

  std::vector<const Packet::IPacketSkinInformationContainer*> holders;
  // Attackers of all events come first, then all targets: events A and B give A's attacker, B's
  // attacker, A's target, B's target. The fleets of the waiting rallies follow, the guild's own
  // before the enemy's.
  for (const auto* event : events) holders.push_back(event->attacker_info.get());
  for (const auto* event : events) holders.push_back(event->target_info.get());
  for (const auto& waiting : r.assemble_wait_list) {
    for (const auto& fleet : waiting.fleet_info) holders.push_back(&fleet);
  }
  for (const auto& waiting : r.enemy_assemble_wait_list) {
    for (const auto& fleet : waiting.fleet_info) holders.push_back(&fleet);
  }

  // The lists are passed in the order the response declares them. Sixteen of the eighteen have the
  // same type, so a swapped pair would still compile and show events under the wrong heading; a
  // new list also needs its line in the collection above, or its skins are left out.
  auto battle = New<Packet::GuildBattleInfo>(
      r.attack_list, r.assemble_wait_list, r.assemble_moving_list, r.attack_other_guild_building_list,
      r.occupy_other_guild_building_list, r.attack_other_occupation_planet_list, r.occupy_other_occupation_planet_list,
      r.scout_other_occupation_planet_list, r.defence_list, r.enemy_assemble_wait_list, r.enemy_assemble_moving_list,
      r.attack_my_guild_building_list, r.occupy_my_guild_building_list, r.attack_occupation_planet_list,
      r.occupy_occupation_planet_list, r.scout_our_occupation_planet_list, r.rebels_defence_list,
      r.rebels_special_defence_list);
  Post({battle, New<Packet::SourceViewSkins>(holders)});
}

}  // namespace Zov::Net::Web::Protocol
