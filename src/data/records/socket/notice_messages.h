/*
 * Gives each game message a class that ties its JSON fields to one PacketType id and one data key.
 * ParsePacket, inherited from ProtocolBase, builds the object from a packet and returns null when
 * a record in it stopped filling or a field came in a type it does not take. The finished message
 * names its key through WriteDataKeys, "Zov.Net.Socket.Protocol." plus the class name, so two
 * messages of one class reach the same targets whatever ids they carry. Member names are the JSON
 * keys, so renaming a member changes what is read from the server. The classes share no state.
 */
#pragma once
// The notices the server pushes about the game, and the answers to the map
// requests. Lists, dictionaries and nested records that a message creates up
// front are plain members filled from JSON; the others are std::shared_ptr
// (null when absent) and get their class from the JSON activator.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guidance_records.h"
#include "data/records/guild_flag.h"
#include "data/records/mail_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/mission_records.h"
#include "data/records/module_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/records/skin_records.h"
#include "data/records/socket/protocol_base.h"

namespace Zov::Net::Socket::Protocol {

namespace Records = Zov::Data::Source::Packet;

// Holds the rectangle and a sequence number but no entities; MAP_ENTITIES_ADD_NOTIFY has a seq_id
// of the same type beside its entity list.
struct RESPONSE_MAP_ENTITIES : ProtocolBase<RESPONSE_MAP_ENTITIES> {
  ZOV_SOCKET_MESSAGE(RESPONSE_MAP_ENTITIES, RESPONSE_MAP_ENTITIES)

  // The corners; a missing pair or number reads 0.
  int32_t min_x() const { return At(0, 0); }
  // With location [[3, 4]] min_x is 3 and min_y is 4, while max_x and max_y are 0 because pair 1
  // does not exist. A reader cannot tell such a 0 from a real cell 0.
  int32_t min_y() const { return At(0, 1); }
  int32_t max_x() const { return At(1, 0); }
  int32_t max_y() const { return At(1, 1); }

  // Unlike the location of REQUEST_MAP_ENTITIES, this one is given no starting pairs, so the
  // corner methods must cope with an empty list.
  ZOV_FIELDS(
    (int64_t, seq_id)
    // [[min_x, min_y], [max_x, max_y]] (created), each corner a map cell.
    (std::vector<Records::MapCell>, location))

 private:
  // The order of the tests matters: && stops at the first failure, so location[pair] is touched
  // only once the pair is known to exist, and its element only once the index is in range.
  int32_t At(size_t pair, size_t index) const {
    return pair < location.size() && index < location[pair].size() ? location[pair][index] : 0;
  }
};

// Has nothing but the seq_id, so that number is the one thing in it a reader can compare with
// RESPONSE_MAP_ENTITIES and MAP_ENTITIES_ADD_NOTIFY.
struct RESPONSE_MAP_ENTITIES_END : ProtocolBase<RESPONSE_MAP_ENTITIES_END> {
  ZOV_SOCKET_MESSAGE(RESPONSE_MAP_ENTITIES_END, RESPONSE_MAP_ENTITIES_END)
  ZOV_FIELDS(
    (int64_t, seq_id))
};

// entity can be null while location is still usable, so test the pointer before reading it.
// location is a flat list here, not pairs, and may be empty; check its size before indexing.
struct RESPONSE_MAP_ENTITY_SEARCH : ProtocolBase<RESPONSE_MAP_ENTITY_SEARCH> {
  ZOV_SOCKET_MESSAGE(RESPONSE_MAP_ENTITY_SEARCH, RESPONSE_MAP_ENTITY_SEARCH)
  ZOV_FIELDS(
    (std::vector<int32_t>, location)  // (created)
    (std::shared_ptr<Records::MapEntity>, entity))
};

// Has the same two members as RESPONSE_MAP_ENTITY_SEARCH, but its own id and data key, so readers
// of one do not receive the other.
struct RESPONSE_SHORT_CUT_LOCATION : ProtocolBase<RESPONSE_SHORT_CUT_LOCATION> {
  ZOV_SOCKET_MESSAGE(RESPONSE_SHORT_CUT_LOCATION, RESPONSE_SHORT_CUT_LOCATION)
  ZOV_FIELDS(
    (std::shared_ptr<Records::MapEntity>, entity)
    (std::vector<int32_t>, location))  // (created)
};

struct INSTANCE_MESSAGE_NOTIFY : ProtocolBase<INSTANCE_MESSAGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(INSTANCE_MESSAGE_NOTIFY, INSTANCE_MESSAGE_NOTIFY)
  ZOV_FIELDS(
    (std::string, room_id)
    (int64_t, send_date)
    (std::string, sender_account_id)
    (std::string, message)
    (int32_t, mid))
};

// Reports a single change, not a list; several changes need several messages.
struct ASSEMBLE_MEMBER_CHANGE_NOTIFY : ProtocolBase<ASSEMBLE_MEMBER_CHANGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ASSEMBLE_MEMBER_CHANGE_NOTIFY, ASSEMBLE_MEMBER_CHANGE_NOTIFY)

  enum class ChangeType : int32_t { REMOVED = 1, ADDED = 2 };

  // A plain record inside the message: it derives from XObject and not SourceData, so it has no
  // packet id and no data key, and is reached through the enclosing message.
  struct MemberChangeInfo : Zov::X::XObject {
    // The full name is written out because ZOV_SOCKET_MESSAGE builds names only for message
    // classes; it includes the enclosing class.
    ZOV_RECORD_DECLARE(MemberChangeInfo, Zov::X::XObject, "Zov.Net.Socket.Protocol.ASSEMBLE_MEMBER_CHANGE_NOTIFY.MemberChangeInfo")
    ChangeType Type() const { return static_cast<ChangeType>(change_type); }
    // change_type stays the number that was sent, and Type() casts it without a range test: 1
    // gives REMOVED, 2 gives ADDED, and a 0 or 3 gives a ChangeType equal to neither. A switch
    // over it therefore needs a default branch.
    ZOV_FIELDS(
      (std::string, target_account_id)
      (int32_t, change_type)
      (std::string, event_id))
  };

  // Held by value, so it can be read without a null test; missing data shows as empty ids instead
  // of a null pointer.
  ZOV_FIELDS(
    (MemberChangeInfo, member_change_info))  // (created)
};

// param is one string, as in REQUEST_SEND_CHAT_MESSAGE, so whatever structure it has is left for
// the reader to parse. vip and deleted are numbers, not bools.
struct CHAT_MESSAGE_NOTIFY : ProtocolBase<CHAT_MESSAGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(CHAT_MESSAGE_NOTIFY, CHAT_MESSAGE_NOTIFY)
  ZOV_FIELDS(
    (int64_t, timestamp)
    (std::string, object_id)
    (int32_t, chat_type)
    (std::string, account_id)
    (std::string, message)
    (std::string, guild_short_name)
    (int32_t, guild_position)
    (std::string, profile_image)
    (std::string, sender_name)
    (std::string, param)
    (std::string, language)
    (std::string, nation)
    (int32_t, vip)
    (int32_t, deleted)
    (std::vector<Records::PacketSkinInformation>, skin))  // (created)
};

// The elements are pointers so that one list can mix classes derived from MapEntity; a vector of
// plain MapEntity values would cut them down to the base.
struct MAP_ENTITIES_ADD_NOTIFY : ProtocolBase<MAP_ENTITIES_ADD_NOTIFY> {
  ZOV_SOCKET_MESSAGE(MAP_ENTITIES_ADD_NOTIFY, MAP_ENTITIES_ADD_NOTIFY)
  ZOV_FIELDS(
    (int64_t, seq_id)
    (std::vector<std::shared_ptr<Records::MapEntity>>, entities))  // (created)
};

// Carries entity records like the add notice, but no seq_id, so a removal cannot be matched to a
// map request by number.
struct MAP_ENTITIES_REMOVE_NOTIFY : ProtocolBase<MAP_ENTITIES_REMOVE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(MAP_ENTITIES_REMOVE_NOTIFY, MAP_ENTITIES_REMOVE_NOTIFY)
  ZOV_FIELDS(
    (std::vector<std::shared_ptr<Records::MapEntity>>, entities))  // (created)
};

// Same shape as STATION_ENTITY_MOVE_END_NOTIFY; only the message id and the data key tell start
// from end.
struct STATION_ENTITY_MOVE_START_NOTIFY : ProtocolBase<STATION_ENTITY_MOVE_START_NOTIFY> {
  ZOV_SOCKET_MESSAGE(STATION_ENTITY_MOVE_START_NOTIFY, STATION_ENTITY_MOVE_START_NOTIFY)
  ZOV_FIELDS(
    (std::vector<std::shared_ptr<Records::MapEntity>>, entities))  // (created)
};

struct STATION_ENTITY_MOVE_END_NOTIFY : ProtocolBase<STATION_ENTITY_MOVE_END_NOTIFY> {
  ZOV_SOCKET_MESSAGE(STATION_ENTITY_MOVE_END_NOTIFY, STATION_ENTITY_MOVE_END_NOTIFY)
  ZOV_FIELDS(
    (std::vector<std::shared_ptr<Records::MapEntity>>, entities))  // (created)
};

struct FLEET_INFO_UPDATE_NOTIFY : ProtocolBase<FLEET_INFO_UPDATE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(FLEET_INFO_UPDATE_NOTIFY, FLEET_INFO_UPDATE_NOTIFY)
  ZOV_FIELDS(
    (std::shared_ptr<Records::FleetInfo>, fleet_info))
};

struct STATION_LOCATION_UPDATE_NOTIFY : ProtocolBase<STATION_LOCATION_UPDATE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(STATION_LOCATION_UPDATE_NOTIFY, STATION_LOCATION_UPDATE_NOTIFY)
  ZOV_FIELDS(
    (std::vector<int32_t>, location))  // (created)
};

// The PacketType name differs from the class name. The id selects the message on the wire, while
// the data key follows the class name. With no fields, its arrival is all it says.
struct ATTACK_STATION_NOTIFY : ProtocolBase<ATTACK_STATION_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ATTACK_STATION_NOTIFY, ATTACKED_STATION_NOTIFY)
};

struct MONSTER_FIRST_KILL_NOTIFY : ProtocolBase<MONSTER_FIRST_KILL_NOTIFY> {
  // The second argument must match the enumerator in PacketType letter for letter, or the class
  // does not compile; the data key is built from the first.
  ZOV_SOCKET_MESSAGE(MONSTER_FIRST_KILL_NOTIFY, MONSTEER_FIRST_KILL_NOTIFY)
  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, reward_items)  // (created)
    (std::string, enemy_group_key))
};

// The two entities are separate pointers, and either can be null without the other.
struct ATTACK_COUNCIL_TURRET_NOTIFY : ProtocolBase<ATTACK_COUNCIL_TURRET_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ATTACK_COUNCIL_TURRET_NOTIFY, ATTACK_COUNCIL_TURRET_NOTIFY)
  ZOV_FIELDS(
    (std::shared_ptr<Records::MapEntity>, center_council)
    (std::shared_ptr<Records::MapEntity>, council_turret)
    (int32_t, kill_count))
};

struct COUNCIL_POSITION_CHANGE_NOTIFY : ProtocolBase<COUNCIL_POSITION_CHANGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(COUNCIL_POSITION_CHANGE_NOTIFY, COUNCIL_POSITION_CHANGE_NOTIFY)
  ZOV_FIELDS(
    (int32_t, council_position))
};

// Other refresh notices reuse the name update_missions with different element types, so a handler
// cannot be copied between them unchanged.
struct REFRESH_MISSION_NOTIFY : ProtocolBase<REFRESH_MISSION_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_MISSION_NOTIFY, REFRESH_MISSION_NOTIFY)
  ZOV_FIELDS(
    (std::vector<Records::Mission>, update_missions))  // (created)
};

struct REFRESH_DAILY_MISSION_NOTIFY : ProtocolBase<REFRESH_DAILY_MISSION_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_DAILY_MISSION_NOTIFY, REFRESH_DAILY_MISSION_NOTIFY)
  ZOV_FIELDS(
    (std::vector<Records::Mission>, update_missions))  // (created)
};

// Here update_missions holds RefreshAchievement records, not Mission.
struct REFRESH_ACHIEVEMENT_NOTIFY : ProtocolBase<REFRESH_ACHIEVEMENT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_ACHIEVEMENT_NOTIFY, REFRESH_ACHIEVEMENT_NOTIFY)
  ZOV_FIELDS(
    (std::vector<Records::RefreshAchievement>, update_missions))  // (created)
};

// Here update_missions is a single record behind a pointer, null when absent, despite the plural
// name.
struct REFRESH_PERSONAL_EVENT_NOTIFY : ProtocolBase<REFRESH_PERSONAL_EVENT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_PERSONAL_EVENT_NOTIFY, REFRESH_PERSONAL_EVENT_NOTIFY)
  ZOV_FIELDS(
    (std::shared_ptr<Records::PersonalEventRewardData>, update_missions))
};

struct REFRESH_SEVEN_DAYS_MISSION_NOTIFY : ProtocolBase<REFRESH_SEVEN_DAYS_MISSION_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_SEVEN_DAYS_MISSION_NOTIFY, REFRESH_SEVEN_DAYS_MISSION_NOTIFY)
  ZOV_FIELDS(
    (std::vector<Records::Mission>, update_missions))  // (created)
};

// Test hacking_info for null; council_ability needs no such test and is simply empty when there is
// nothing in it.
struct API_COUNCIL_ABILITY_NOTIFY : ProtocolBase<API_COUNCIL_ABILITY_NOTIFY> {
  ZOV_SOCKET_MESSAGE(API_COUNCIL_ABILITY_NOTIFY, API_COUNCIL_ABILITY_NOTIFY)
  ZOV_FIELDS(
    (std::shared_ptr<Records::CouncilHackingInfo>, hacking_info)
    (Zov::X::Dict<Records::CouncilAbilityData>, council_ability))  // (created)
};

struct REFRESH_UI_OPEN_NOTIFY : ProtocolBase<REFRESH_UI_OPEN_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_UI_OPEN_NOTIFY, REFRESH_UI_OPEN_NOTIFY)
  ZOV_FIELDS(
    (std::vector<int32_t>, update_missions))  // (created) keys of UI elements that became available
};

// Listens to the id YOU_VE_GOT_MAIL_NOTIFY, which is separate from that of
// YOU_VE_GOT_MAIL_ALARM_NOTIFY below.
struct MAIL_NOTIFY : ProtocolBase<MAIL_NOTIFY> {
  ZOV_SOCKET_MESSAGE(MAIL_NOTIFY, YOU_VE_GOT_MAIL_NOTIFY)
  ZOV_FIELDS(
    (Zov::X::Dict<Records::PacketBadge>, badge_list))  // (created)
};

struct ARRIVE_PRIVATE_MESSAGE_NOTIFY : ProtocolBase<ARRIVE_PRIVATE_MESSAGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ARRIVE_PRIVATE_MESSAGE_NOTIFY, ARRIVE_PRIVATE_MESSAGE_NOTIFY)
  ZOV_FIELDS(
    (std::shared_ptr<Records::PacketMessengerMessage>, message_info))
};

struct YOU_VE_GOT_MAIL_ALARM_NOTIFY : ProtocolBase<YOU_VE_GOT_MAIL_ALARM_NOTIFY> {
  ZOV_SOCKET_MESSAGE(YOU_VE_GOT_MAIL_ALARM_NOTIFY, YOU_VE_GOT_MAIL_ALARM_NOTIFY)
  ZOV_FIELDS(
    (std::vector<Records::PacketMailAlarm>, notify_list))  // (created)
};

struct CALL_GUILD_SUPPORT_NOTIFY : ProtocolBase<CALL_GUILD_SUPPORT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(CALL_GUILD_SUPPORT_NOTIFY, CALL_GUILD_SUPPORT_NOTIFY)

  struct CALL_SUPPORT_INFO : Zov::X::XObject {
    ZOV_RECORD_DECLARE(CALL_SUPPORT_INFO, Zov::X::XObject, "Zov.Net.Socket.Protocol.CALL_GUILD_SUPPORT_NOTIFY.CALL_SUPPORT_INFO")
    ZOV_FIELDS(
      (std::string, task_type)
      (std::string, account_id)
      (std::string, nickname))
  };

  // A pointer, unlike member_change_info above, so a message without the object leaves it null.
  ZOV_FIELDS(
    (std::shared_ptr<CALL_SUPPORT_INFO>, call_support_info))
};

struct RECEIVE_SUPPORT : ProtocolBase<RECEIVE_SUPPORT> {
  ZOV_SOCKET_MESSAGE(RECEIVE_SUPPORT, RECEIVE_SUPPORT)

  struct RECEIVE_SUPPORT_INFO : Zov::X::XObject {
    ZOV_RECORD_DECLARE(RECEIVE_SUPPORT_INFO, Zov::X::XObject, "Zov.Net.Socket.Protocol.RECEIVE_SUPPORT.RECEIVE_SUPPORT_INFO")
    ZOV_FIELDS(
      (std::string, support_id)
      (std::string, account_id)
      (std::string, nickname))
  };

  ZOV_FIELDS(
    (std::shared_ptr<RECEIVE_SUPPORT_INFO>, support_info))
};

struct GUILD_REFRESH_NOTIFY : ProtocolBase<GUILD_REFRESH_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_REFRESH_NOTIFY, GUILD_REFRESH_NOTIFY)
  ZOV_FIELDS(
    (int32_t, condition))
};

struct GUILD_MAINTENANCE_NOTIFY : ProtocolBase<GUILD_MAINTENANCE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_MAINTENANCE_NOTIFY, GUILD_MAINTENANCE_NOTIFY)
  ZOV_FIELDS(
    (std::string, guild_maintenance_object_id)
    (bool, button))
};

// guild_flag_info may be null whichever way is_add is set, so is_add alone does not promise a
// flag.
struct GUILD_FLAG_NOTIFY : ProtocolBase<GUILD_FLAG_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_FLAG_NOTIFY, GUILD_FLAG_NOTIFY)
  ZOV_FIELDS(
    (bool, is_add)
    (std::shared_ptr<Zov::Data::Source::GuildFlag>, guild_flag_info))
};

struct CAUTION_APPROACH_NOTIFY : ProtocolBase<CAUTION_APPROACH_NOTIFY> {
  ZOV_SOCKET_MESSAGE(CAUTION_APPROACH_NOTIFY, CAUTION_APPROACH_NOTIFY)
  ZOV_FIELDS(
    (std::shared_ptr<Records::ApproachInfo>, approach_info))
};

// The spelling of command_cneter is the JSON key; a corrected member name would no longer match it
// and the pointer would stay null.
struct YOU_RE_UNDER_ATTACK_NOTIFY : ProtocolBase<YOU_RE_UNDER_ATTACK_NOTIFY> {
  ZOV_SOCKET_MESSAGE(YOU_RE_UNDER_ATTACK_NOTIFY, YOU_RE_UNDER_ATTACK_NOTIFY)
  ZOV_FIELDS(
    (std::shared_ptr<Records::commandcenter_module>, command_cneter)
    (std::string, event_id))
};

// Has the same payload type as CAUTION_APPROACH_NOTIFY, and the pointer can be null here too.
struct CANCEL_APPROACH_NOTIFY : ProtocolBase<CANCEL_APPROACH_NOTIFY> {
  ZOV_SOCKET_MESSAGE(CANCEL_APPROACH_NOTIFY, CANCEL_APPROACH_NOTIFY)
  ZOV_FIELDS(
    (std::shared_ptr<Records::ApproachInfo>, approach_info))
};

struct ARRIVE_DEFENSE_SUPPORT_NOTIFY : ProtocolBase<ARRIVE_DEFENSE_SUPPORT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ARRIVE_DEFENSE_SUPPORT_NOTIFY, ARRIVE_DEFENSE_SUPPORT_NOTIFY)
  ZOV_FIELDS(
    (std::string, event_id))
};

struct ARRIVE_SCOUT_NOTIFY : ProtocolBase<ARRIVE_SCOUT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ARRIVE_SCOUT_NOTIFY, ARRIVE_SCOUT_NOTIFY)
  ZOV_FIELDS(
    (std::string, event_id))
};

// param holds string values by key for the template in message, and is empty when none are sent.
struct PERSONAL_TEXT_MESSAGE_NOTIFY : ProtocolBase<PERSONAL_TEXT_MESSAGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(PERSONAL_TEXT_MESSAGE_NOTIFY, PERSONAL_TEXT_MESSAGE_NOTIFY)
  ZOV_FIELDS(
    (std::string, message)  // a text template
    (Zov::X::Dict<std::string>, param))  // (created)
};

struct COUNCIL_CONQUER_UPDATE : ProtocolBase<COUNCIL_CONQUER_UPDATE> {
  ZOV_SOCKET_MESSAGE(COUNCIL_CONQUER_UPDATE, COUNCIL_CONQUER_UPDATE)
  ZOV_FIELDS(
    (std::shared_ptr<Records::EventCouncilWar>, council_occupant))
};

struct SYSTEM_NOTICE_MESSAGE_NOTIFY : ProtocolBase<SYSTEM_NOTICE_MESSAGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(SYSTEM_NOTICE_MESSAGE_NOTIFY, SYSTEM_NOTICE_MESSAGE_NOTIFY)
  ZOV_FIELDS(
    (std::string, notice_message)  // a text template
    (Zov::X::Dict<std::string>, param))  // (created)
};

struct OCCUPATION_PLANET_AREA_UPDATE_NOTIFY : ProtocolBase<OCCUPATION_PLANET_AREA_UPDATE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(OCCUPATION_PLANET_AREA_UPDATE_NOTIFY, OCCUPATION_PLANET_AREA_UPDATE_NOTIFY)
  ZOV_FIELDS(
    (int32_t, server_id)
    (std::vector<Records::ZoneAreaInfo>, occupation_planet_area_info))  // (created)
};

// The status record is a plain member, so it exists even if the server left it out.
struct OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY : ProtocolBase<OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY, OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY)
  ZOV_FIELDS(
    (int32_t, server_id)
    (Records::OccupationPlanetWarUpdateStatusInfo, planet_war_event_info))  // (created)
};

struct GUILD_EVENT_NOTIFY : ProtocolBase<GUILD_EVENT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_EVENT_NOTIFY, GUILD_EVENT_NOTIFY)
};

struct GUILD_POSITION_CHANGE_NOTIFY : ProtocolBase<GUILD_POSITION_CHANGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_POSITION_CHANGE_NOTIFY, GUILD_POSITION_CHANGE_NOTIFY)
  ZOV_FIELDS(
    (int32_t, guild_position))
};

struct GUILD_WAR_EVENT_NOTIFY : ProtocolBase<GUILD_WAR_EVENT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_WAR_EVENT_NOTIFY, GUILD_WAR_EVENT_NOTIFY)
};

// GuildInfo is nested here with its own full name, so it stays distinct from any other record
// called GuildInfo.
struct UPDATE_GUILD_INFO_NOTIFY : ProtocolBase<UPDATE_GUILD_INFO_NOTIFY> {
  ZOV_SOCKET_MESSAGE(UPDATE_GUILD_INFO_NOTIFY, UPDATE_GUILD_INFO_NOTIFY)

  struct GuildInfo : Zov::X::XObject {
    ZOV_RECORD_DECLARE(GuildInfo, Zov::X::XObject, "Zov.Net.Socket.Protocol.UPDATE_GUILD_INFO_NOTIFY.GuildInfo")
    ZOV_FIELDS(
      (int32_t, guild_id)
      (std::string, guild_short_name)
      (std::string, guild_name)
      (std::string, guild_emblem))
  };

  ZOV_FIELDS(
    (GuildInfo, guild_info))  // (created)
};

struct REFRESH_INFO_NOTIFY : ProtocolBase<REFRESH_INFO_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_INFO_NOTIFY, REFRESH_INFO_NOTIFY)
  ZOV_FIELDS(
    (int32_t, refresh_flag))
};

// Both "12" and "12_3" are valid forms: the first is only an id, the second is id 12 with popup
// kind 3. A reader must split at "_" before treating the id as a number.
struct PACKAGE_POPUP : ProtocolBase<PACKAGE_POPUP> {
  ZOV_SOCKET_MESSAGE(PACKAGE_POPUP, PACKAGE_POPUP)
  ZOV_FIELDS(
    (std::string, package_no))  // the package id, optionally "_" and a popup kind
};

// event_id is a number here but a string in ARRIVE_SCOUT_NOTIFY and ARRIVE_DEFENSE_SUPPORT_NOTIFY,
// so the two cannot be compared directly.
struct REFRESH_EVENT : ProtocolBase<REFRESH_EVENT> {
  ZOV_SOCKET_MESSAGE(REFRESH_EVENT, REFRESH_EVENT)
  ZOV_FIELDS(
    (int32_t, event_id))
};

struct COMPLETE_VOYAGELOG_MISSION : ProtocolBase<COMPLETE_VOYAGELOG_MISSION> {
  ZOV_SOCKET_MESSAGE(COMPLETE_VOYAGELOG_MISSION, COMPLETE_VOYAGELOG_MISSION)
};

// The two lists are filled independently, so do not assume equal lengths or matching positions.
struct SERVER_ACHIEVEMENT_UPDATE : ProtocolBase<SERVER_ACHIEVEMENT_UPDATE> {
  ZOV_SOCKET_MESSAGE(SERVER_ACHIEVEMENT_UPDATE, SERVER_ACHIEVEMENT_UPDATE)
  ZOV_FIELDS(
    (int32_t, log_index)
    (std::vector<Records::SectorAchievementMissionRewardStateData>, achievement_key)  // (created)
    (std::vector<std::string>, complete_list))  // (created)
};

struct CHAPTER_MISSION_UPDATE : ProtocolBase<CHAPTER_MISSION_UPDATE> {
  ZOV_SOCKET_MESSAGE(CHAPTER_MISSION_UPDATE, CHAPTER_MISSION_UPDATE)
  ZOV_FIELDS(
    (int32_t, clear_count)
    (int32_t, clear_mission))
};

// A reader compares ui_gid with its own type name, so renaming a page type must change both sides
// together.
struct UI_REFRESH_NOTIFY : ProtocolBase<UI_REFRESH_NOTIFY> {
  ZOV_SOCKET_MESSAGE(UI_REFRESH_NOTIFY, UI_REFRESH_NOTIFY)
  ZOV_FIELDS(
    (std::string, ui_gid))  // the type name a page put on its request
};

// The pointer type is monster_MapEntity, not the MapEntity of the map notices, and it is null when
// absent.
struct SPAWN_POPUP_NOTIFY : ProtocolBase<SPAWN_POPUP_NOTIFY> {
  ZOV_SOCKET_MESSAGE(SPAWN_POPUP_NOTIFY, SPAWN_POPUP_NOTIFY)
  ZOV_FIELDS(
    (std::shared_ptr<Records::monster_MapEntity>, entity))
};

}  // namespace Zov::Net::Socket::Protocol
