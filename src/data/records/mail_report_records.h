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
  ZOV_RECORD(MailResourceItem, Zov::X::XObject, "Zov.Data.Source.Packet.MailResourceItem")
  int64_t mining = 0;
  int64_t not_protect = 0;

  static void DescribeFields(Zov::X::Fields<MailResourceItem>& f) {
    f("mining", &MailResourceItem::mining)("not_protect", &MailResourceItem::not_protect);
  }
};

struct MailResource : Zov::X::XObject {
  ZOV_RECORD(MailResource, Zov::X::XObject, "Zov.Data.Source.Packet.MailResource")
  MailResourceItem mineral;
  MailResourceItem metal;
  MailResourceItem gas;
  MailResourceItem silver;

  static void DescribeFields(Zov::X::Fields<MailResource>& f) {
    f("mineral", &MailResource::mineral)("metal", &MailResource::metal)("gas", &MailResource::gas)
     ("silver", &MailResource::silver);
  }
};

// One reinforcing fleet in a scout report.
struct MailDefenseSupport : Zov::X::XObject {
  ZOV_RECORD(MailDefenseSupport, Zov::X::XObject, "Zov.Data.Source.Packet.MailDefenseSupport")
  std::string name;
  std::string guild_short_name;
  int32_t commander_level = kNotRevealed;
  std::string profile_image;
  std::shared_ptr<hero> captain;
  std::shared_ptr<hero> sub_captain;
  std::map<std::string, int32_t> departure_ships;
  int32_t total_ship = kNotRevealed;
  std::string account_id;

  static void DescribeFields(Zov::X::Fields<MailDefenseSupport>& f) {
    f("name", &MailDefenseSupport::name)("guild_short_name", &MailDefenseSupport::guild_short_name)
     ("commander_level", &MailDefenseSupport::commander_level)("profile_image", &MailDefenseSupport::profile_image)
     ("captain", &MailDefenseSupport::captain)("sub_captain", &MailDefenseSupport::sub_captain)
     ("departure_ships", &MailDefenseSupport::departure_ships)("total_ship", &MailDefenseSupport::total_ship)
     ("account_id", &MailDefenseSupport::account_id);
  }

  std::string GetSkinAccountId(const std::string& mailId) const { return MailSkinAccountId(account_id, mailId); }
};

struct MailturretInfo : Zov::X::XObject {
  ZOV_RECORD(MailturretInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailturretInfo")
  int32_t level = 0;
  std::vector<turretData> turret_abilities;

  static void DescribeFields(Zov::X::Fields<MailturretInfo>& f) {
    f("level", &MailturretInfo::level)("turret_abilities", &MailturretInfo::turret_abilities);
  }
};

// Ships hidden in the shelter.
struct MailshelterInfo : Zov::X::XObject {
  ZOV_RECORD(MailshelterInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailshelterInfo")
  int32_t total_ship = 0;
  std::map<std::string, int32_t> ships;

  static void DescribeFields(Zov::X::Fields<MailshelterInfo>& f) {
    f("total_ship", &MailshelterInfo::total_ship)("ships", &MailshelterInfo::ships);
  }
};

// Research keys learned.
struct MaillaboratoryInfo : Zov::X::XObject {
  ZOV_RECORD(MaillaboratoryInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MaillaboratoryInfo")
  std::vector<int32_t> tech_researches;

  static void DescribeFields(Zov::X::Fields<MaillaboratoryInfo>& f) {
    f("tech_researches", &MaillaboratoryInfo::tech_researches);
  }
};

// What a scout saw.
struct MailScoutInfo : Zov::X::XObject {
  ZOV_RECORD(MailScoutInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailScoutInfo")
  int32_t my_scout_level = 0;
  std::string nickname;
  std::string character;
  std::vector<int32_t> location;  // x, y
  std::string guild_name;
  std::string guild_short_name;
  std::string guild_emblem;
  int32_t level = 0;
  int32_t command_center_hp = kNotRevealed;
  int32_t command_center_max_hp = kNotRevealed;
  std::string account_id;
  std::shared_ptr<MailResource> resource;
  std::vector<hero> defense_captains;
  int32_t total_ship = kNotRevealed;
  std::map<std::string, int32_t> ships;
  int32_t defense_support_total_ship = kNotRevealed;
  std::vector<MailDefenseSupport> defense_supports;
  std::shared_ptr<MailturretInfo> turret;
  std::shared_ptr<MailshelterInfo> shelter;
  std::shared_ptr<MaillaboratoryInfo> laboratory;
  std::map<std::string, int32_t> commander_skill_status;
  std::shared_ptr<PacketFleets> planet_npc_fleets;

  static void DescribeFields(Zov::X::Fields<MailScoutInfo>& f) {
    using S = MailScoutInfo;
    f("my_scout_level", &S::my_scout_level)("nickname", &S::nickname)("character", &S::character)
     ("location", &S::location)("guild_name", &S::guild_name)("guild_short_name", &S::guild_short_name)
     ("guild_emblem", &S::guild_emblem)("level", &S::level)("command_center_hp", &S::command_center_hp)
     ("command_center_max_hp", &S::command_center_max_hp)("account_id", &S::account_id)("resource", &S::resource)
     ("defense_captains", &S::defense_captains)("total_ship", &S::total_ship)("ships", &S::ships)
     ("defense_support_total_ship", &S::defense_support_total_ship)("defense_supports", &S::defense_supports)
     ("turret", &S::turret)("shelter", &S::shelter)("laboratory", &S::laboratory)
     ("commander_skill_status", &S::commander_skill_status)("planet_npc_fleets", &S::planet_npc_fleets);
  }

  std::string GetSkinAccountId(const std::string& mailId) const { return MailSkinAccountId(account_id, mailId); }
};

// The fleet of a rally or march.
struct MailFleetInfo : Zov::X::XObject {
  ZOV_RECORD(MailFleetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailFleetInfo")
  std::string fleet_unique_id;
  std::string account_id;
  std::shared_ptr<hero> captain;
  std::shared_ptr<hero> sub_captain;
  std::map<std::string, int32_t> departure_ships;
  std::string event_id;
  std::vector<int32_t> location;
  int32_t fleet_status = 0;
  int32_t guild_id = 0;
  std::string guild_name;
  std::string guild_short_name;
  std::string name;
  std::string user_id;

  static void DescribeFields(Zov::X::Fields<MailFleetInfo>& f) {
    using M = MailFleetInfo;
    f("fleet_unique_id", &M::fleet_unique_id)("account_id", &M::account_id)("captain", &M::captain)
     ("sub_captain", &M::sub_captain)("departure_ships", &M::departure_ships)("event_id", &M::event_id)
     ("location", &M::location)("fleet_status", &M::fleet_status)("guild_id", &M::guild_id)
     ("guild_name", &M::guild_name)("guild_short_name", &M::guild_short_name)("name", &M::name)
     ("user_id", &M::user_id);
  }
};

// Looted of a resource, out of the total.
struct MaillootingResourceItem : Zov::X::XObject {
  ZOV_RECORD(MaillootingResourceItem, Zov::X::XObject, "Zov.Data.Source.Packet.MaillootingResourceItem")
  int64_t amount = 0;
  int64_t total = 0;

  static void DescribeFields(Zov::X::Fields<MaillootingResourceItem>& f) {
    f("amount", &MaillootingResourceItem::amount)("total", &MaillootingResourceItem::total);
  }
};

struct MaillootingResource : Zov::X::XObject {
  ZOV_RECORD(MaillootingResource, Zov::X::XObject, "Zov.Data.Source.Packet.MaillootingResource")
  MaillootingResourceItem mineral;
  MaillootingResourceItem metal;
  MaillootingResourceItem gas;
  MaillootingResourceItem silver;

  static void DescribeFields(Zov::X::Fields<MaillootingResource>& f) {
    f("mineral", &MaillootingResource::mineral)("metal", &MaillootingResource::metal)
     ("gas", &MaillootingResource::gas)("silver", &MaillootingResource::silver);
  }
};

// Ship counts of a battle participant by outcome.
struct MailWarShipInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarShipInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarShipInfo")
  int32_t read_active = 0;
  int32_t active = 0;
  int32_t injure = 0;
  int32_t destroy = 0;
  int32_t revive = 0;
  int32_t heal = 0;

  static void DescribeFields(Zov::X::Fields<MailWarShipInfo>& f) {
    f("read_active", &MailWarShipInfo::read_active)("active", &MailWarShipInfo::active)
     ("injure", &MailWarShipInfo::injure)("destroy", &MailWarShipInfo::destroy)("revive", &MailWarShipInfo::revive)
     ("heal", &MailWarShipInfo::heal);
  }
};

// Bonuses to durability, defence, attack, critical hits and load.
struct MailWarBuffInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarBuffInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarBuffInfo")
  int32_t HP = 0;
  int32_t DEF = 0;
  int32_t ATK = 0;
  int32_t CRI = 0;
  int32_t LOD = 0;

  static void DescribeFields(Zov::X::Fields<MailWarBuffInfo>& f) {
    f("HP", &MailWarBuffInfo::HP)("DEF", &MailWarBuffInfo::DEF)("ATK", &MailWarBuffInfo::ATK)
     ("CRI", &MailWarBuffInfo::CRI)("LOD", &MailWarBuffInfo::LOD);
  }
};

// One ship kind sent, with its bonuses and speeds.
struct MailWarDepartureShipInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarDepartureShipInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarDepartureShipInfo")
  int32_t ship_id = 0;
  int32_t departure_amount = 0;
  std::shared_ptr<MailWarBuffInfo> buffs;
  int32_t speed = 0;
  int32_t return_speed = 0;

  static void DescribeFields(Zov::X::Fields<MailWarDepartureShipInfo>& f) {
    f("ship_id", &MailWarDepartureShipInfo::ship_id)("departure_amount", &MailWarDepartureShipInfo::departure_amount)
     ("buffs", &MailWarDepartureShipInfo::buffs)("speed", &MailWarDepartureShipInfo::speed)
     ("return_speed", &MailWarDepartureShipInfo::return_speed);
  }
};

// The ability values of one ship slot.
struct MailWarAbilityInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarAbilityInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarAbilityInfo")
  float atk = 0;
  float def = 0;
  float hp = 0;
  float spd = 0;
  float lod = 0;
  float bat_atk_dmg_type_1 = 0;
  float bat_atk_dmg_type_2 = 0;
  float bat_atk_dmg_type_3 = 0;
  float bat_atk_dmg_type_4 = 0;

  static void DescribeFields(Zov::X::Fields<MailWarAbilityInfo>& f) {
    using A = MailWarAbilityInfo;
    f("atk", &A::atk)("def", &A::def)("hp", &A::hp)("spd", &A::spd)("lod", &A::lod)
     ("bat_atk_dmg_type_1", &A::bat_atk_dmg_type_1)("bat_atk_dmg_type_2", &A::bat_atk_dmg_type_2)
     ("bat_atk_dmg_type_3", &A::bat_atk_dmg_type_3)("bat_atk_dmg_type_4", &A::bat_atk_dmg_type_4);
  }
};

// One entry per ship slot (upper-case keys on the wire).
struct MailWarShipAbilityInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarShipAbilityInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarShipAbilityInfo")
  std::shared_ptr<MailWarAbilityInfo> SHIP_1;
  std::shared_ptr<MailWarAbilityInfo> SHIP_2;
  std::shared_ptr<MailWarAbilityInfo> SHIP_3;
  std::shared_ptr<MailWarAbilityInfo> SHIP_4;

  static void DescribeFields(Zov::X::Fields<MailWarShipAbilityInfo>& f) {
    f("SHIP_1", &MailWarShipAbilityInfo::SHIP_1)("SHIP_2", &MailWarShipAbilityInfo::SHIP_2)
     ("SHIP_3", &MailWarShipAbilityInfo::SHIP_3)("SHIP_4", &MailWarShipAbilityInfo::SHIP_4);
  }
};

struct MailWarActiveAbilityInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarActiveAbilityInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarActiveAbilityInfo")
  std::shared_ptr<MailWarShipAbilityInfo> ship;

  static void DescribeFields(Zov::X::Fields<MailWarActiveAbilityInfo>& f) {
    f("ship", &MailWarActiveAbilityInfo::ship);
  }
};

// A battle participant's fleet; the owner is absent for a non-player fleet.
struct MailWarFleetInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarFleetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarFleetInfo")
  std::string account_id;
  std::string event_id;
  std::shared_ptr<hero> captain;
  std::shared_ptr<hero> sub_captain;
  std::vector<MailWarDepartureShipInfo> departure_ships;
  std::string entity_id;
  std::vector<int32_t> destination;
  int32_t event_command = 0;
  int32_t guild_id = 0;
  std::string guild_name;
  std::string guild_short_name;
  std::string guild_emblem;
  std::string name;
  std::string user_id;
  std::string profile_image;
  std::shared_ptr<MailWarActiveAbilityInfo> active_ability;

  static void DescribeFields(Zov::X::Fields<MailWarFleetInfo>& f) {
    using M = MailWarFleetInfo;
    f("account_id", &M::account_id)("event_id", &M::event_id)("captain", &M::captain)("sub_captain", &M::sub_captain)
     ("departure_ships", &M::departure_ships)("entity_id", &M::entity_id)("destination", &M::destination)
     ("event_command", &M::event_command)("guild_id", &M::guild_id)("guild_name", &M::guild_name)
     ("guild_short_name", &M::guild_short_name)("guild_emblem", &M::guild_emblem)("name", &M::name)
     ("user_id", &M::user_id)("profile_image", &M::profile_image)("active_ability", &M::active_ability);
  }

  // `name` with its text tags expanded, so that a non-player fleet named by a
  // tag shows as text.
  std::string UserOrNPCName() const;
  std::string GetSkinAccountId(const std::string& mailId) const { return MailSkinAccountId(account_id, mailId); }
};

// One battle participant: ship counts, kills, force lost, capacity, side, position and fleet.
struct MailWarUserInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarUserInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarUserInfo")
  std::shared_ptr<MailWarShipInfo> total_ship;
  int32_t kill = 0;
  int32_t loss_power = 0;
  int32_t max_departure_capacity = 0;
  std::string team_id;
  std::vector<int32_t> location;
  std::shared_ptr<MailWarFleetInfo> fleet_info;

  static void DescribeFields(Zov::X::Fields<MailWarUserInfo>& f) {
    f("total_ship", &MailWarUserInfo::total_ship)("kill", &MailWarUserInfo::kill)
     ("loss_power", &MailWarUserInfo::loss_power)("max_departure_capacity", &MailWarUserInfo::max_departure_capacity)
     ("team_id", &MailWarUserInfo::team_id)("location", &MailWarUserInfo::location)
     ("fleet_info", &MailWarUserInfo::fleet_info);
  }
};

// One triggered captain skill and its value.
struct MailWarTriggerSkill : Zov::X::XObject {
  ZOV_RECORD(MailWarTriggerSkill, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarTriggerSkill")
  std::string captain_id;
  std::string trigger_key;
  std::string effect_key;
  std::string skill_key;
  float value = 0;

  static void DescribeFields(Zov::X::Fields<MailWarTriggerSkill>& f) {
    f("captain_id", &MailWarTriggerSkill::captain_id)("trigger_key", &MailWarTriggerSkill::trigger_key)
     ("effect_key", &MailWarTriggerSkill::effect_key)("skill_key", &MailWarTriggerSkill::skill_key)
     ("value", &MailWarTriggerSkill::value);
  }
};

// A side in a turn: ships, ships destroyed and the captain skills that triggered.
struct MailWarTurnUserInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarTurnUserInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarTurnUserInfo")
  std::string id;
  int32_t ship = 0;
  int32_t destroy = 0;
  std::string account_id;
  std::vector<MailWarTriggerSkill> trigger;

  static void DescribeFields(Zov::X::Fields<MailWarTurnUserInfo>& f) {
    f("id", &MailWarTurnUserInfo::id)("ship", &MailWarTurnUserInfo::ship)("destroy", &MailWarTurnUserInfo::destroy)
     ("account_id", &MailWarTurnUserInfo::account_id)("trigger", &MailWarTurnUserInfo::trigger);
  }
};

// A participant's ships at a turn.
struct MailProfileInfo : Zov::X::XObject {
  ZOV_RECORD(MailProfileInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailProfileInfo")
  std::string account_id;
  int32_t total_ship_amount = 0;

  static void DescribeFields(Zov::X::Fields<MailProfileInfo>& f) {
    f("account_id", &MailProfileInfo::account_id)("total_ship_amount", &MailProfileInfo::total_ship_amount);
  }
};

// One turn of a battle.
struct MailWarTurnInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarTurnInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarTurnInfo")
  int64_t turn_time = 0;
  int32_t attacker_trigger_turn = 0;
  int32_t defender_trigger_turn = 0;
  std::shared_ptr<MailWarTurnUserInfo> attacker_info;
  std::shared_ptr<MailWarTurnUserInfo> defender_info;
  std::vector<MailProfileInfo> attacker_list;
  std::vector<MailProfileInfo> defender_list;

  static void DescribeFields(Zov::X::Fields<MailWarTurnInfo>& f) {
    f("turn_time", &MailWarTurnInfo::turn_time)("attacker_trigger_turn", &MailWarTurnInfo::attacker_trigger_turn)
     ("defender_trigger_turn", &MailWarTurnInfo::defender_trigger_turn)
     ("attacker_info", &MailWarTurnInfo::attacker_info)("defender_info", &MailWarTurnInfo::defender_info)
     ("attacker_list", &MailWarTurnInfo::attacker_list)("defender_list", &MailWarTurnInfo::defender_list);
  }
};

// A battle: which side is the player's (`friend`), the outcome, the loot, both
// sides and the turns. The loot block always exists, so a report without it
// shows four zero entries.
struct MailWarInfo : Zov::X::XObject {
  ZOV_RECORD(MailWarInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailWarInfo")
  std::string friend_;
  bool is_attacker_win = false;
  MaillootingResource looting;
  std::vector<MailWarUserInfo> attackers;
  std::vector<MailWarUserInfo> defenders;
  std::vector<MailWarTurnInfo> turn_info;

  static void DescribeFields(Zov::X::Fields<MailWarInfo>& f) {
    f("friend", &MailWarInfo::friend_)("is_attacker_win", &MailWarInfo::is_attacker_win)
     ("looting", &MailWarInfo::looting)("attackers", &MailWarInfo::attackers)("defenders", &MailWarInfo::defenders)
     ("turn_info", &MailWarInfo::turn_info);
  }
};

// The other player of a mail (the type name is spelt so).
struct mailAccoutInfo : Zov::X::XObject {
  ZOV_RECORD(mailAccoutInfo, Zov::X::XObject, "Zov.Data.Source.Packet.mailAccoutInfo")
  std::string guild_short_name;
  std::string nickname;
  std::string character;
  std::string account_id;

  static void DescribeFields(Zov::X::Fields<mailAccoutInfo>& f) {
    f("guild_short_name", &mailAccoutInfo::guild_short_name)("nickname", &mailAccoutInfo::nickname)
     ("character", &mailAccoutInfo::character)("account_id", &mailAccoutInfo::account_id);
  }

  std::string GetSkinAccountId(const std::string& mailId) const { return MailSkinAccountId(account_id, mailId); }
};

// A guild named by a mail (an invitation, for example).
struct MailGuildInfo : Zov::X::XObject {
  ZOV_RECORD(MailGuildInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailGuildInfo")
  int32_t guild_id = 0;
  std::string master_name;
  int32_t member_count = 0;
  std::string name;
  std::string nation;
  std::string short_name;
  int64_t force_value = 0;
  int32_t emblem = 0;

  static void DescribeFields(Zov::X::Fields<MailGuildInfo>& f) {
    f("guild_id", &MailGuildInfo::guild_id)("master_name", &MailGuildInfo::master_name)
     ("member_count", &MailGuildInfo::member_count)("name", &MailGuildInfo::name)("nation", &MailGuildInfo::nation)
     ("short_name", &MailGuildInfo::short_name)("force_value", &MailGuildInfo::force_value)
     ("emblem", &MailGuildInfo::emblem);
  }
};

// A side's sector, force, and points and rank before and after an event battle.
struct MailAdditionalUserInfo : Zov::X::XObject {
  ZOV_RECORD(MailAdditionalUserInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailAdditionalUserInfo")
  int32_t server_id = 0;
  int64_t force = 0;
  int32_t prev_point = 0;
  int32_t cur_point = 0;
  int32_t prev_rank = 0;
  int32_t cur_rank = 0;

  static void DescribeFields(Zov::X::Fields<MailAdditionalUserInfo>& f) {
    f("server_id", &MailAdditionalUserInfo::server_id)("force", &MailAdditionalUserInfo::force)
     ("prev_point", &MailAdditionalUserInfo::prev_point)("cur_point", &MailAdditionalUserInfo::cur_point)
     ("prev_rank", &MailAdditionalUserInfo::prev_rank)("cur_rank", &MailAdditionalUserInfo::cur_rank);
  }
};

struct MailAdditionalInfo : Zov::X::XObject {
  ZOV_RECORD(MailAdditionalInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MailAdditionalInfo")
  std::shared_ptr<MailAdditionalUserInfo> my_info;
  std::shared_ptr<MailAdditionalUserInfo> enemy_info;

  static void DescribeFields(Zov::X::Fields<MailAdditionalInfo>& f) {
    f("my_info", &MailAdditionalInfo::my_info)("enemy_info", &MailAdditionalInfo::enemy_info);
  }
};

// `extra_data` of a mail body: the report blocks of the mail's kind.
struct ExtraData : Zov::X::XObject {
  ZOV_RECORD(ExtraData, Zov::X::XObject, "Zov.Data.Source.Packet.ExtraData")
  int32_t gp3 = 0;
  int32_t withdraw_popup = 0;
  std::shared_ptr<MailFleetInfo> fleet_info;
  std::shared_ptr<MailScoutInfo> scout_info;
  std::shared_ptr<MailWarInfo> battle_info;
  std::shared_ptr<KillInfo> kill_info;
  std::shared_ptr<mailAccoutInfo> account_info;
  std::shared_ptr<MailGuildInfo> guild_info;
  std::shared_ptr<HarvestInfo> harvest_info;
  std::shared_ptr<DefenseInfo> defense_info;
  std::shared_ptr<MailAdditionalInfo> add_info;

  static void DescribeFields(Zov::X::Fields<ExtraData>& f) {
    f("gp3", &ExtraData::gp3)("withdraw_popup", &ExtraData::withdraw_popup)("fleet_info", &ExtraData::fleet_info)
     ("scout_info", &ExtraData::scout_info)("battle_info", &ExtraData::battle_info)
     ("kill_info", &ExtraData::kill_info)("account_info", &ExtraData::account_info)
     ("guild_info", &ExtraData::guild_info)("harvest_info", &ExtraData::harvest_info)
     ("defense_info", &ExtraData::defense_info)("add_info", &ExtraData::add_info);
  }
};

void RegisterMailReportRecords();

}  // namespace Zov::Data::Source::Packet
