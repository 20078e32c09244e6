#pragma once
// The report blocks a mail body carries in its extra data: the fleet of a
// rally or march, a scout report, a battle report with its turns, the other
// player of an account mail, a guild and the ranking change of an event
// battle.
//
// A scout report leaves out what the scouting did not reveal, so the integers
// below that start at kNotRevealed (-2147483648) keep it then, and the report
// screens show nothing for them.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

inline constexpr int32_t kNotRevealed = std::numeric_limits<int32_t>::min();

// The owner key of a mail's skins: empty without an account id, else the
// account id followed directly by the mail id.
std::string MailSkinAccountId(const std::string& account_id, const std::string& mailId);

// One resource as the scout saw it: the amount held and the part not protected.
struct MailResourceItem : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailResourceItem, Zov::X::XObject, "Zov.Data.Source.Packet.MailResourceItem")
  ZOV_FIELDS(
    (int64_t, mining)
    (int64_t, not_protect))
};

struct MailResource : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailResource, Zov::X::XObject, "Zov.Data.Source.Packet.MailResource")
  ZOV_FIELDS(
    (MailResourceItem, mineral)
    (MailResourceItem, metal)
    (MailResourceItem, gas)
    (MailResourceItem, silver))
};

// One reinforcing fleet in a scout report.
struct MailDefenseSupport : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailDefenseSupport, Zov::X::XObject, "Zov.Data.Source.Packet.MailDefenseSupport")
  ZOV_FIELDS(
    (std::string, name)
    (std::string, guild_short_name)
    (int32_t, commander_level, kNotRevealed)
    (std::string, profile_image)
    (std::shared_ptr<hero>, captain)
    (std::shared_ptr<hero>, sub_captain)
    (Zov::X::Dict<int32_t>, departure_ships)
    (int32_t, total_ship, kNotRevealed)
    (std::string, account_id))

  std::string GetSkinAccountId(const std::string& mailId) const { return MailSkinAccountId(account_id, mailId); }
};

struct MailturretInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailturretInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailturretInfo")
  ZOV_FIELDS(
    (int32_t, level)
    (std::vector<turretData>, turret_abilities))
};

// Ships hidden in the shelter.
struct MailshelterInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailshelterInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailshelterInfo")
  ZOV_FIELDS(
    (int32_t, total_ship)
    (Zov::X::Dict<int32_t>, ships))
};

// Research keys learned.
struct MaillaboratoryInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MaillaboratoryInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MaillaboratoryInfo")
  ZOV_FIELDS(
    (std::vector<int32_t>, tech_researches))
};

// What a scout saw.
struct MailScoutInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailScoutInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailScoutInfo")
  ZOV_FIELDS(
    (int32_t, my_scout_level)
    (std::string, nickname)
    (std::string, character)
    (std::vector<int32_t>, location)  // x, y
    (std::string, guild_name)
    (std::string, guild_short_name)
    (std::string, guild_emblem)
    (int32_t, level)
    (int32_t, command_center_hp, kNotRevealed)
    (int32_t, command_center_max_hp, kNotRevealed)
    (std::string, account_id)
    (std::shared_ptr<MailResource>, resource)
    (std::vector<hero>, defense_captains)
    (int32_t, total_ship, kNotRevealed)
    (Zov::X::Dict<int32_t>, ships)
    (int32_t, defense_support_total_ship, kNotRevealed)
    (std::vector<MailDefenseSupport>, defense_supports)
    (std::shared_ptr<MailturretInfo>, turret)
    (std::shared_ptr<MailshelterInfo>, shelter)
    (std::shared_ptr<MaillaboratoryInfo>, laboratory)
    (Zov::X::Dict<int32_t>, commander_skill_status)
    (std::shared_ptr<PacketFleets>, planet_npc_fleets))

  std::string GetSkinAccountId(const std::string& mailId) const { return MailSkinAccountId(account_id, mailId); }
};

// The fleet of a rally or march.
struct MailFleetInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailFleetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailFleetInfo")
  ZOV_FIELDS(
    (std::string, fleet_unique_id)
    (std::string, account_id)
    (std::shared_ptr<hero>, captain)
    (std::shared_ptr<hero>, sub_captain)
    (Zov::X::Dict<int32_t>, departure_ships)
    (std::string, event_id)
    (std::vector<int32_t>, location)
    (int32_t, fleet_status)
    (int32_t, guild_id)
    (std::string, guild_name)
    (std::string, guild_short_name)
    (std::string, name)
    (std::string, user_id))
};

// Looted of a resource, out of the total.
struct MaillootingResourceItem : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MaillootingResourceItem, Zov::X::XObject, "Zov.Data.Source.Packet.MaillootingResourceItem")
  ZOV_FIELDS(
    (int64_t, amount)
    (int64_t, total))
};

struct MaillootingResource : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MaillootingResource, Zov::X::XObject, "Zov.Data.Source.Packet.MaillootingResource")
  ZOV_FIELDS(
    (MaillootingResourceItem, mineral)
    (MaillootingResourceItem, metal)
    (MaillootingResourceItem, gas)
    (MaillootingResourceItem, silver))
};

// Ship counts of a battle participant by outcome.
struct MailWarShipInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarShipInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarShipInfo")
  ZOV_FIELDS(
    (int32_t, read_active)
    (int32_t, active)
    (int32_t, injure)
    (int32_t, destroy)
    (int32_t, revive)
    (int32_t, heal))
};

// Bonuses to durability, defence, attack, critical hits and load.
struct MailWarBuffInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarBuffInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarBuffInfo")
  ZOV_FIELDS(
    (int32_t, HP)
    (int32_t, DEF)
    (int32_t, ATK)
    (int32_t, CRI)
    (int32_t, LOD))
};

// One ship kind sent, with its bonuses and speeds.
struct MailWarDepartureShipInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarDepartureShipInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarDepartureShipInfo")
  ZOV_FIELDS(
    (int32_t, ship_id)
    (int32_t, departure_amount)
    (std::shared_ptr<MailWarBuffInfo>, buffs)
    (int32_t, speed)
    (int32_t, return_speed))
};

// The ability values of one ship slot.
struct MailWarAbilityInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarAbilityInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarAbilityInfo")
  ZOV_FIELDS(
    (float, atk)
    (float, def)
    (float, hp)
    (float, spd)
    (float, lod)
    (float, bat_atk_dmg_type_1)
    (float, bat_atk_dmg_type_2)
    (float, bat_atk_dmg_type_3)
    (float, bat_atk_dmg_type_4))
};

// One entry per ship slot (upper-case keys on the wire).
struct MailWarShipAbilityInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarShipAbilityInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarShipAbilityInfo")
  ZOV_FIELDS(
    (std::shared_ptr<MailWarAbilityInfo>, SHIP_1)
    (std::shared_ptr<MailWarAbilityInfo>, SHIP_2)
    (std::shared_ptr<MailWarAbilityInfo>, SHIP_3)
    (std::shared_ptr<MailWarAbilityInfo>, SHIP_4))
};

struct MailWarActiveAbilityInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarActiveAbilityInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarActiveAbilityInfo")
  ZOV_FIELDS(
    (std::shared_ptr<MailWarShipAbilityInfo>, ship))
};

// A battle participant's fleet; the owner is absent for a non-player fleet.
struct MailWarFleetInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarFleetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarFleetInfo")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, event_id)
    (std::shared_ptr<hero>, captain)
    (std::shared_ptr<hero>, sub_captain)
    (std::vector<MailWarDepartureShipInfo>, departure_ships)
    (std::string, entity_id)
    (std::vector<int32_t>, destination)
    (int32_t, event_command)
    (int32_t, guild_id)
    (std::string, guild_name)
    (std::string, guild_short_name)
    (std::string, guild_emblem)
    (std::string, name)
    (std::string, user_id)
    (std::string, profile_image)
    (std::shared_ptr<MailWarActiveAbilityInfo>, active_ability))

  // `name` with its text tags expanded, so that a non-player fleet named by a
  // tag shows as text.
  std::string UserOrNPCName() const;
  std::string GetSkinAccountId(const std::string& mailId) const { return MailSkinAccountId(account_id, mailId); }
};

// One battle participant: ship counts, kills, force lost, capacity, side, position and fleet.
struct MailWarUserInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarUserInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarUserInfo")
  ZOV_FIELDS(
    (std::shared_ptr<MailWarShipInfo>, total_ship)
    (int32_t, kill)
    (int32_t, loss_power)
    (int32_t, max_departure_capacity)
    (std::string, team_id)
    (std::vector<int32_t>, location)
    (std::shared_ptr<MailWarFleetInfo>, fleet_info))
};

// One triggered captain skill and its value.
struct MailWarTriggerSkill : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarTriggerSkill, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarTriggerSkill")
  ZOV_FIELDS(
    (std::string, captain_id)
    (std::string, trigger_key)
    (std::string, effect_key)
    (std::string, skill_key)
    (float, value))
};

// A side in a turn: ships, ships destroyed and the captain skills that triggered.
struct MailWarTurnUserInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarTurnUserInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarTurnUserInfo")
  ZOV_FIELDS(
    (std::string, id)
    (int32_t, ship)
    (int32_t, destroy)
    (std::string, account_id)
    (std::vector<MailWarTriggerSkill>, trigger))
};

// A participant's ships at a turn.
struct MailProfileInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailProfileInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailProfileInfo")
  ZOV_FIELDS(
    (std::string, account_id)
    (int32_t, total_ship_amount))
};

// One turn of a battle.
struct MailWarTurnInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarTurnInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarTurnInfo")
  ZOV_FIELDS(
    (int64_t, turn_time)
    (int32_t, attacker_trigger_turn)
    (int32_t, defender_trigger_turn)
    (std::shared_ptr<MailWarTurnUserInfo>, attacker_info)
    (std::shared_ptr<MailWarTurnUserInfo>, defender_info)
    (std::vector<MailProfileInfo>, attacker_list)
    (std::vector<MailProfileInfo>, defender_list))
};

// A battle: which side is the player's (`friend`), the outcome, the loot, both
// sides and the turns. The loot block is left out of reports where nothing
// changed hands, and then stays null.
struct MailWarInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailWarInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarInfo")
  ZOV_FIELDS(
    (std::string, friend_, Zov::X::Wire{"friend"})
    (bool, is_attacker_win)
    (std::shared_ptr<MaillootingResource>, looting)
    (std::vector<MailWarUserInfo>, attackers)
    (std::vector<MailWarUserInfo>, defenders)
    (std::vector<MailWarTurnInfo>, turn_info))
};

// The other player of a mail (the type name is spelt so).
struct mailAccoutInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(mailAccoutInfo, Zov::X::XObject, "Zov.Data.Source.Packet.mailAccoutInfo")
  ZOV_FIELDS(
    (std::string, guild_short_name)
    (std::string, nickname)
    (std::string, character)
    (std::string, account_id))

  std::string GetSkinAccountId(const std::string& mailId) const { return MailSkinAccountId(account_id, mailId); }
};

// A guild named by a mail (an invitation, for example).
struct MailGuildInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailGuildInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailGuildInfo")
  ZOV_FIELDS(
    (int32_t, guild_id)
    (std::string, master_name)
    (int32_t, member_count)
    (std::string, name)
    (std::string, nation)
    (std::string, short_name)
    (int64_t, force_value)
    (int32_t, emblem))
};

// A side's sector, force, and points and rank before and after an event battle.
struct MailAdditionalUserInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailAdditionalUserInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailAdditionalUserInfo")
  ZOV_FIELDS(
    (int32_t, server_id)
    (int64_t, force)
    (int32_t, prev_point)
    (int32_t, cur_point)
    (int32_t, prev_rank)
    (int32_t, cur_rank))
};

struct MailAdditionalInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MailAdditionalInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailAdditionalInfo")
  ZOV_FIELDS(
    (std::shared_ptr<MailAdditionalUserInfo>, my_info)
    (std::shared_ptr<MailAdditionalUserInfo>, enemy_info))
};

// `extra_data` of a mail body: the report blocks of the mail's kind.
struct ExtraData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ExtraData, Zov::X::XObject, "Zov.Data.Source.Packet.ExtraData")
  ZOV_FIELDS(
    (int32_t, gp3)
    (int32_t, withdraw_popup)
    (std::shared_ptr<MailFleetInfo>, fleet_info)
    (std::shared_ptr<MailScoutInfo>, scout_info)
    (std::shared_ptr<MailWarInfo>, battle_info)
    (std::shared_ptr<KillInfo>, kill_info)
    (std::shared_ptr<mailAccoutInfo>, account_info)
    (std::shared_ptr<MailGuildInfo>, guild_info)
    (std::shared_ptr<HarvestInfo>, harvest_info)
    (std::shared_ptr<DefenseInfo>, defense_info)
    (std::shared_ptr<MailAdditionalInfo>, add_info))
};

void RegisterMailReportRecords();

}  // namespace Zov::Data::Source::Packet
