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

struct RESPONSE_MAP_ENTITIES : ProtocolBase<RESPONSE_MAP_ENTITIES> {
  ZOV_SOCKET_MESSAGE(RESPONSE_MAP_ENTITIES, RESPONSE_MAP_ENTITIES)
  int64_t seq_id = 0;
  // [[min_x, min_y], [max_x, max_y]] (created).
  std::vector<std::vector<int32_t>> location;

  // The corners; a missing pair or number reads 0.
  int32_t min_x() const { return At(0, 0); }
  int32_t min_y() const { return At(0, 1); }
  int32_t max_x() const { return At(1, 0); }
  int32_t max_y() const { return At(1, 1); }

  static void DescribeFields(Zov::X::Fields<RESPONSE_MAP_ENTITIES>& f) {
    f("seq_id", &RESPONSE_MAP_ENTITIES::seq_id)("location", &RESPONSE_MAP_ENTITIES::location);
  }

 private:
  int32_t At(size_t pair, size_t index) const {
    return pair < location.size() && index < location[pair].size() ? location[pair][index] : 0;
  }
};

struct RESPONSE_MAP_ENTITIES_END : ProtocolBase<RESPONSE_MAP_ENTITIES_END> {
  ZOV_SOCKET_MESSAGE(RESPONSE_MAP_ENTITIES_END, RESPONSE_MAP_ENTITIES_END)
  int64_t seq_id = 0;
  static void DescribeFields(Zov::X::Fields<RESPONSE_MAP_ENTITIES_END>& f) {
    f("seq_id", &RESPONSE_MAP_ENTITIES_END::seq_id);
  }
};

struct RESPONSE_MAP_ENTITY_SEARCH : ProtocolBase<RESPONSE_MAP_ENTITY_SEARCH> {
  ZOV_SOCKET_MESSAGE(RESPONSE_MAP_ENTITY_SEARCH, RESPONSE_MAP_ENTITY_SEARCH)
  std::vector<int32_t> location;  // (created)
  std::shared_ptr<Records::MapEntity> entity;
  static void DescribeFields(Zov::X::Fields<RESPONSE_MAP_ENTITY_SEARCH>& f) {
    f("location", &RESPONSE_MAP_ENTITY_SEARCH::location)("entity", &RESPONSE_MAP_ENTITY_SEARCH::entity);
  }
};

struct RESPONSE_SHORT_CUT_LOCATION : ProtocolBase<RESPONSE_SHORT_CUT_LOCATION> {
  ZOV_SOCKET_MESSAGE(RESPONSE_SHORT_CUT_LOCATION, RESPONSE_SHORT_CUT_LOCATION)
  std::shared_ptr<Records::MapEntity> entity;
  std::vector<int32_t> location;  // (created)
  static void DescribeFields(Zov::X::Fields<RESPONSE_SHORT_CUT_LOCATION>& f) {
    f("entity", &RESPONSE_SHORT_CUT_LOCATION::entity)("location", &RESPONSE_SHORT_CUT_LOCATION::location);
  }
};

struct INSTANCE_MESSAGE_NOTIFY : ProtocolBase<INSTANCE_MESSAGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(INSTANCE_MESSAGE_NOTIFY, INSTANCE_MESSAGE_NOTIFY)
  std::string room_id;
  int64_t send_date = 0;
  std::string sender_account_id;
  std::string message;
  int32_t mid = 0;
  static void DescribeFields(Zov::X::Fields<INSTANCE_MESSAGE_NOTIFY>& f) {
    using M = INSTANCE_MESSAGE_NOTIFY;
    f("room_id", &M::room_id)("send_date", &M::send_date)("sender_account_id", &M::sender_account_id)
     ("message", &M::message)("mid", &M::mid);
  }
};

struct ASSEMBLE_MEMBER_CHANGE_NOTIFY : ProtocolBase<ASSEMBLE_MEMBER_CHANGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ASSEMBLE_MEMBER_CHANGE_NOTIFY, ASSEMBLE_MEMBER_CHANGE_NOTIFY)

  enum class ChangeType : int32_t { REMOVED = 1, ADDED = 2 };

  struct MemberChangeInfo : Zov::X::XObject {
    ZOV_RECORD(MemberChangeInfo, Zov::X::XObject, "Zov.Net.Socket.Protocol.ASSEMBLE_MEMBER_CHANGE_NOTIFY.MemberChangeInfo")
    std::string target_account_id;
    int32_t change_type = 0;
    std::string event_id;
    ChangeType Type() const { return static_cast<ChangeType>(change_type); }
    static void DescribeFields(Zov::X::Fields<MemberChangeInfo>& f) {
      f("target_account_id", &MemberChangeInfo::target_account_id)("change_type", &MemberChangeInfo::change_type)
       ("event_id", &MemberChangeInfo::event_id);
    }
  };

  MemberChangeInfo member_change_info;  // (created)
  static void DescribeFields(Zov::X::Fields<ASSEMBLE_MEMBER_CHANGE_NOTIFY>& f) {
    f("member_change_info", &ASSEMBLE_MEMBER_CHANGE_NOTIFY::member_change_info);
  }
};

struct CHAT_MESSAGE_NOTIFY : ProtocolBase<CHAT_MESSAGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(CHAT_MESSAGE_NOTIFY, CHAT_MESSAGE_NOTIFY)
  int64_t timestamp = 0;
  std::string object_id;
  int32_t chat_type = 0;
  std::string account_id;
  std::string message;
  std::string guild_short_name;
  int32_t guild_position = 0;
  std::string profile_image;
  std::string sender_name;
  std::string param;
  std::string language;
  std::string nation;
  int32_t vip = 0;
  int32_t deleted = 0;
  std::vector<Records::PacketSkinInformation> skin;  // (created)
  static void DescribeFields(Zov::X::Fields<CHAT_MESSAGE_NOTIFY>& f) {
    using M = CHAT_MESSAGE_NOTIFY;
    f("timestamp", &M::timestamp)("object_id", &M::object_id)("chat_type", &M::chat_type)
     ("account_id", &M::account_id)("message", &M::message)("guild_short_name", &M::guild_short_name)
     ("guild_position", &M::guild_position)("profile_image", &M::profile_image)("sender_name", &M::sender_name)
     ("param", &M::param)("language", &M::language)("nation", &M::nation)("vip", &M::vip)("deleted", &M::deleted)
     ("skin", &M::skin);
  }
};

struct MAP_ENTITIES_ADD_NOTIFY : ProtocolBase<MAP_ENTITIES_ADD_NOTIFY> {
  ZOV_SOCKET_MESSAGE(MAP_ENTITIES_ADD_NOTIFY, MAP_ENTITIES_ADD_NOTIFY)
  int64_t seq_id = 0;
  std::vector<std::shared_ptr<Records::MapEntity>> entities;  // (created)
  static void DescribeFields(Zov::X::Fields<MAP_ENTITIES_ADD_NOTIFY>& f) {
    f("seq_id", &MAP_ENTITIES_ADD_NOTIFY::seq_id)("entities", &MAP_ENTITIES_ADD_NOTIFY::entities);
  }
};

struct MAP_ENTITIES_REMOVE_NOTIFY : ProtocolBase<MAP_ENTITIES_REMOVE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(MAP_ENTITIES_REMOVE_NOTIFY, MAP_ENTITIES_REMOVE_NOTIFY)
  std::vector<std::shared_ptr<Records::MapEntity>> entities;  // (created)
  static void DescribeFields(Zov::X::Fields<MAP_ENTITIES_REMOVE_NOTIFY>& f) {
    f("entities", &MAP_ENTITIES_REMOVE_NOTIFY::entities);
  }
};

struct STATION_ENTITY_MOVE_START_NOTIFY : ProtocolBase<STATION_ENTITY_MOVE_START_NOTIFY> {
  ZOV_SOCKET_MESSAGE(STATION_ENTITY_MOVE_START_NOTIFY, STATION_ENTITY_MOVE_START_NOTIFY)
  std::vector<std::shared_ptr<Records::MapEntity>> entities;  // (created)
  static void DescribeFields(Zov::X::Fields<STATION_ENTITY_MOVE_START_NOTIFY>& f) {
    f("entities", &STATION_ENTITY_MOVE_START_NOTIFY::entities);
  }
};

struct STATION_ENTITY_MOVE_END_NOTIFY : ProtocolBase<STATION_ENTITY_MOVE_END_NOTIFY> {
  ZOV_SOCKET_MESSAGE(STATION_ENTITY_MOVE_END_NOTIFY, STATION_ENTITY_MOVE_END_NOTIFY)
  std::vector<std::shared_ptr<Records::MapEntity>> entities;  // (created)
  static void DescribeFields(Zov::X::Fields<STATION_ENTITY_MOVE_END_NOTIFY>& f) {
    f("entities", &STATION_ENTITY_MOVE_END_NOTIFY::entities);
  }
};

struct FLEET_INFO_UPDATE_NOTIFY : ProtocolBase<FLEET_INFO_UPDATE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(FLEET_INFO_UPDATE_NOTIFY, FLEET_INFO_UPDATE_NOTIFY)
  std::shared_ptr<Records::FleetInfo> fleet_info;
  static void DescribeFields(Zov::X::Fields<FLEET_INFO_UPDATE_NOTIFY>& f) {
    f("fleet_info", &FLEET_INFO_UPDATE_NOTIFY::fleet_info);
  }
};

struct STATION_LOCATION_UPDATE_NOTIFY : ProtocolBase<STATION_LOCATION_UPDATE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(STATION_LOCATION_UPDATE_NOTIFY, STATION_LOCATION_UPDATE_NOTIFY)
  std::vector<int32_t> location;  // (created)
  static void DescribeFields(Zov::X::Fields<STATION_LOCATION_UPDATE_NOTIFY>& f) {
    f("location", &STATION_LOCATION_UPDATE_NOTIFY::location);
  }
};

struct ATTACK_STATION_NOTIFY : ProtocolBase<ATTACK_STATION_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ATTACK_STATION_NOTIFY, ATTACKED_STATION_NOTIFY)
};

struct MONSTER_FIRST_KILL_NOTIFY : ProtocolBase<MONSTER_FIRST_KILL_NOTIFY> {
  ZOV_SOCKET_MESSAGE(MONSTER_FIRST_KILL_NOTIFY, MONSTEER_FIRST_KILL_NOTIFY)
  std::map<std::string, int32_t> reward_items;  // (created)
  std::string enemy_group_key;
  static void DescribeFields(Zov::X::Fields<MONSTER_FIRST_KILL_NOTIFY>& f) {
    f("reward_items", &MONSTER_FIRST_KILL_NOTIFY::reward_items)("enemy_group_key", &MONSTER_FIRST_KILL_NOTIFY::enemy_group_key);
  }
};

struct ATTACK_COUNCIL_TURRET_NOTIFY : ProtocolBase<ATTACK_COUNCIL_TURRET_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ATTACK_COUNCIL_TURRET_NOTIFY, ATTACK_COUNCIL_TURRET_NOTIFY)
  std::shared_ptr<Records::MapEntity> center_council;
  std::shared_ptr<Records::MapEntity> council_turret;
  int32_t kill_count = 0;
  static void DescribeFields(Zov::X::Fields<ATTACK_COUNCIL_TURRET_NOTIFY>& f) {
    f("center_council", &ATTACK_COUNCIL_TURRET_NOTIFY::center_council)
     ("council_turret", &ATTACK_COUNCIL_TURRET_NOTIFY::council_turret)("kill_count", &ATTACK_COUNCIL_TURRET_NOTIFY::kill_count);
  }
};

struct COUNCIL_POSITION_CHANGE_NOTIFY : ProtocolBase<COUNCIL_POSITION_CHANGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(COUNCIL_POSITION_CHANGE_NOTIFY, COUNCIL_POSITION_CHANGE_NOTIFY)
  int32_t council_position = 0;
  static void DescribeFields(Zov::X::Fields<COUNCIL_POSITION_CHANGE_NOTIFY>& f) {
    f("council_position", &COUNCIL_POSITION_CHANGE_NOTIFY::council_position);
  }
};

struct REFRESH_MISSION_NOTIFY : ProtocolBase<REFRESH_MISSION_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_MISSION_NOTIFY, REFRESH_MISSION_NOTIFY)
  std::vector<Records::Mission> update_missions;  // (created)
  static void DescribeFields(Zov::X::Fields<REFRESH_MISSION_NOTIFY>& f) {
    f("update_missions", &REFRESH_MISSION_NOTIFY::update_missions);
  }
};

struct REFRESH_DAILY_MISSION_NOTIFY : ProtocolBase<REFRESH_DAILY_MISSION_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_DAILY_MISSION_NOTIFY, REFRESH_DAILY_MISSION_NOTIFY)
  std::vector<Records::Mission> update_missions;  // (created)
  static void DescribeFields(Zov::X::Fields<REFRESH_DAILY_MISSION_NOTIFY>& f) {
    f("update_missions", &REFRESH_DAILY_MISSION_NOTIFY::update_missions);
  }
};

struct REFRESH_ACHIEVEMENT_NOTIFY : ProtocolBase<REFRESH_ACHIEVEMENT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_ACHIEVEMENT_NOTIFY, REFRESH_ACHIEVEMENT_NOTIFY)
  std::vector<Records::RefreshAchievement> update_missions;  // (created)
  static void DescribeFields(Zov::X::Fields<REFRESH_ACHIEVEMENT_NOTIFY>& f) {
    f("update_missions", &REFRESH_ACHIEVEMENT_NOTIFY::update_missions);
  }
};

struct REFRESH_PERSONAL_EVENT_NOTIFY : ProtocolBase<REFRESH_PERSONAL_EVENT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_PERSONAL_EVENT_NOTIFY, REFRESH_PERSONAL_EVENT_NOTIFY)
  std::shared_ptr<Records::PersonalEventRewardData> update_missions;
  static void DescribeFields(Zov::X::Fields<REFRESH_PERSONAL_EVENT_NOTIFY>& f) {
    f("update_missions", &REFRESH_PERSONAL_EVENT_NOTIFY::update_missions);
  }
};

struct REFRESH_SEVEN_DAYS_MISSION_NOTIFY : ProtocolBase<REFRESH_SEVEN_DAYS_MISSION_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_SEVEN_DAYS_MISSION_NOTIFY, REFRESH_SEVEN_DAYS_MISSION_NOTIFY)
  std::vector<Records::Mission> update_missions;  // (created)
  static void DescribeFields(Zov::X::Fields<REFRESH_SEVEN_DAYS_MISSION_NOTIFY>& f) {
    f("update_missions", &REFRESH_SEVEN_DAYS_MISSION_NOTIFY::update_missions);
  }
};

struct API_COUNCIL_ABILITY_NOTIFY : ProtocolBase<API_COUNCIL_ABILITY_NOTIFY> {
  ZOV_SOCKET_MESSAGE(API_COUNCIL_ABILITY_NOTIFY, API_COUNCIL_ABILITY_NOTIFY)
  std::shared_ptr<Records::CouncilHackingInfo> hacking_info;
  std::map<std::string, Records::CouncilAbilityData> council_ability;  // (created)
  static void DescribeFields(Zov::X::Fields<API_COUNCIL_ABILITY_NOTIFY>& f) {
    f("hacking_info", &API_COUNCIL_ABILITY_NOTIFY::hacking_info)("council_ability", &API_COUNCIL_ABILITY_NOTIFY::council_ability);
  }
};

struct REFRESH_UI_OPEN_NOTIFY : ProtocolBase<REFRESH_UI_OPEN_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_UI_OPEN_NOTIFY, REFRESH_UI_OPEN_NOTIFY)
  std::vector<int32_t> update_missions;  // (created) keys of UI elements that became available
  static void DescribeFields(Zov::X::Fields<REFRESH_UI_OPEN_NOTIFY>& f) {
    f("update_missions", &REFRESH_UI_OPEN_NOTIFY::update_missions);
  }
};

struct MAIL_NOTIFY : ProtocolBase<MAIL_NOTIFY> {
  ZOV_SOCKET_MESSAGE(MAIL_NOTIFY, YOU_VE_GOT_MAIL_NOTIFY)
  std::map<std::string, Records::PacketBadge> badge_list;  // (created)
  static void DescribeFields(Zov::X::Fields<MAIL_NOTIFY>& f) { f("badge_list", &MAIL_NOTIFY::badge_list); }
};

struct ARRIVE_PRIVATE_MESSAGE_NOTIFY : ProtocolBase<ARRIVE_PRIVATE_MESSAGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ARRIVE_PRIVATE_MESSAGE_NOTIFY, ARRIVE_PRIVATE_MESSAGE_NOTIFY)
  std::shared_ptr<Records::PacketMessengerMessage> message_info;
  static void DescribeFields(Zov::X::Fields<ARRIVE_PRIVATE_MESSAGE_NOTIFY>& f) {
    f("message_info", &ARRIVE_PRIVATE_MESSAGE_NOTIFY::message_info);
  }
};

struct YOU_VE_GOT_MAIL_ALARM_NOTIFY : ProtocolBase<YOU_VE_GOT_MAIL_ALARM_NOTIFY> {
  ZOV_SOCKET_MESSAGE(YOU_VE_GOT_MAIL_ALARM_NOTIFY, YOU_VE_GOT_MAIL_ALARM_NOTIFY)
  std::vector<Records::PacketMailAlarm> notify_list;  // (created)
  static void DescribeFields(Zov::X::Fields<YOU_VE_GOT_MAIL_ALARM_NOTIFY>& f) {
    f("notify_list", &YOU_VE_GOT_MAIL_ALARM_NOTIFY::notify_list);
  }
};

struct CALL_GUILD_SUPPORT_NOTIFY : ProtocolBase<CALL_GUILD_SUPPORT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(CALL_GUILD_SUPPORT_NOTIFY, CALL_GUILD_SUPPORT_NOTIFY)

  struct CALL_SUPPORT_INFO : Zov::X::XObject {
    ZOV_RECORD(CALL_SUPPORT_INFO, Zov::X::XObject, "Zov.Net.Socket.Protocol.CALL_GUILD_SUPPORT_NOTIFY.CALL_SUPPORT_INFO")
    std::string task_type;
    std::string account_id;
    std::string nickname;
    static void DescribeFields(Zov::X::Fields<CALL_SUPPORT_INFO>& f) {
      f("task_type", &CALL_SUPPORT_INFO::task_type)("account_id", &CALL_SUPPORT_INFO::account_id)
       ("nickname", &CALL_SUPPORT_INFO::nickname);
    }
  };

  std::shared_ptr<CALL_SUPPORT_INFO> call_support_info;
  static void DescribeFields(Zov::X::Fields<CALL_GUILD_SUPPORT_NOTIFY>& f) {
    f("call_support_info", &CALL_GUILD_SUPPORT_NOTIFY::call_support_info);
  }
};

struct RECEIVE_SUPPORT : ProtocolBase<RECEIVE_SUPPORT> {
  ZOV_SOCKET_MESSAGE(RECEIVE_SUPPORT, RECEIVE_SUPPORT)

  struct RECEIVE_SUPPORT_INFO : Zov::X::XObject {
    ZOV_RECORD(RECEIVE_SUPPORT_INFO, Zov::X::XObject, "Zov.Net.Socket.Protocol.RECEIVE_SUPPORT.RECEIVE_SUPPORT_INFO")
    std::string support_id;
    std::string account_id;
    std::string nickname;
    static void DescribeFields(Zov::X::Fields<RECEIVE_SUPPORT_INFO>& f) {
      f("support_id", &RECEIVE_SUPPORT_INFO::support_id)("account_id", &RECEIVE_SUPPORT_INFO::account_id)
       ("nickname", &RECEIVE_SUPPORT_INFO::nickname);
    }
  };

  std::shared_ptr<RECEIVE_SUPPORT_INFO> support_info;
  static void DescribeFields(Zov::X::Fields<RECEIVE_SUPPORT>& f) { f("support_info", &RECEIVE_SUPPORT::support_info); }
};

struct GUILD_REFRESH_NOTIFY : ProtocolBase<GUILD_REFRESH_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_REFRESH_NOTIFY, GUILD_REFRESH_NOTIFY)
  int32_t condition = 0;
  static void DescribeFields(Zov::X::Fields<GUILD_REFRESH_NOTIFY>& f) { f("condition", &GUILD_REFRESH_NOTIFY::condition); }
};

struct GUILD_MAINTENANCE_NOTIFY : ProtocolBase<GUILD_MAINTENANCE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_MAINTENANCE_NOTIFY, GUILD_MAINTENANCE_NOTIFY)
  std::string guild_maintenance_object_id;
  bool button = false;
  static void DescribeFields(Zov::X::Fields<GUILD_MAINTENANCE_NOTIFY>& f) {
    f("guild_maintenance_object_id", &GUILD_MAINTENANCE_NOTIFY::guild_maintenance_object_id)
     ("button", &GUILD_MAINTENANCE_NOTIFY::button);
  }
};

struct GUILD_FLAG_NOTIFY : ProtocolBase<GUILD_FLAG_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_FLAG_NOTIFY, GUILD_FLAG_NOTIFY)
  bool is_add = false;
  std::shared_ptr<Zov::Data::Source::GuildFlag> guild_flag_info;
  static void DescribeFields(Zov::X::Fields<GUILD_FLAG_NOTIFY>& f) {
    f("is_add", &GUILD_FLAG_NOTIFY::is_add)("guild_flag_info", &GUILD_FLAG_NOTIFY::guild_flag_info);
  }
};

struct CAUTION_APPROACH_NOTIFY : ProtocolBase<CAUTION_APPROACH_NOTIFY> {
  ZOV_SOCKET_MESSAGE(CAUTION_APPROACH_NOTIFY, CAUTION_APPROACH_NOTIFY)
  std::shared_ptr<Records::ApproachInfo> approach_info;
  static void DescribeFields(Zov::X::Fields<CAUTION_APPROACH_NOTIFY>& f) {
    f("approach_info", &CAUTION_APPROACH_NOTIFY::approach_info);
  }
};

struct YOU_RE_UNDER_ATTACK_NOTIFY : ProtocolBase<YOU_RE_UNDER_ATTACK_NOTIFY> {
  ZOV_SOCKET_MESSAGE(YOU_RE_UNDER_ATTACK_NOTIFY, YOU_RE_UNDER_ATTACK_NOTIFY)
  std::shared_ptr<Records::commandcenter_module> command_cneter;
  std::string event_id;
  static void DescribeFields(Zov::X::Fields<YOU_RE_UNDER_ATTACK_NOTIFY>& f) {
    f("command_cneter", &YOU_RE_UNDER_ATTACK_NOTIFY::command_cneter)("event_id", &YOU_RE_UNDER_ATTACK_NOTIFY::event_id);
  }
};

struct CANCEL_APPROACH_NOTIFY : ProtocolBase<CANCEL_APPROACH_NOTIFY> {
  ZOV_SOCKET_MESSAGE(CANCEL_APPROACH_NOTIFY, CANCEL_APPROACH_NOTIFY)
  std::shared_ptr<Records::ApproachInfo> approach_info;
  static void DescribeFields(Zov::X::Fields<CANCEL_APPROACH_NOTIFY>& f) {
    f("approach_info", &CANCEL_APPROACH_NOTIFY::approach_info);
  }
};

struct ARRIVE_DEFENSE_SUPPORT_NOTIFY : ProtocolBase<ARRIVE_DEFENSE_SUPPORT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ARRIVE_DEFENSE_SUPPORT_NOTIFY, ARRIVE_DEFENSE_SUPPORT_NOTIFY)
  std::string event_id;
  static void DescribeFields(Zov::X::Fields<ARRIVE_DEFENSE_SUPPORT_NOTIFY>& f) {
    f("event_id", &ARRIVE_DEFENSE_SUPPORT_NOTIFY::event_id);
  }
};

struct ARRIVE_SCOUT_NOTIFY : ProtocolBase<ARRIVE_SCOUT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(ARRIVE_SCOUT_NOTIFY, ARRIVE_SCOUT_NOTIFY)
  std::string event_id;
  static void DescribeFields(Zov::X::Fields<ARRIVE_SCOUT_NOTIFY>& f) { f("event_id", &ARRIVE_SCOUT_NOTIFY::event_id); }
};

struct PERSONAL_TEXT_MESSAGE_NOTIFY : ProtocolBase<PERSONAL_TEXT_MESSAGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(PERSONAL_TEXT_MESSAGE_NOTIFY, PERSONAL_TEXT_MESSAGE_NOTIFY)
  std::string message;  // a text template
  std::map<std::string, std::string> param;  // (created)
  static void DescribeFields(Zov::X::Fields<PERSONAL_TEXT_MESSAGE_NOTIFY>& f) {
    f("message", &PERSONAL_TEXT_MESSAGE_NOTIFY::message)("param", &PERSONAL_TEXT_MESSAGE_NOTIFY::param);
  }
};

struct COUNCIL_CONQUER_UPDATE : ProtocolBase<COUNCIL_CONQUER_UPDATE> {
  ZOV_SOCKET_MESSAGE(COUNCIL_CONQUER_UPDATE, COUNCIL_CONQUER_UPDATE)
  std::shared_ptr<Records::EventCouncilWar> council_occupant;
  static void DescribeFields(Zov::X::Fields<COUNCIL_CONQUER_UPDATE>& f) {
    f("council_occupant", &COUNCIL_CONQUER_UPDATE::council_occupant);
  }
};

struct SYSTEM_NOTICE_MESSAGE_NOTIFY : ProtocolBase<SYSTEM_NOTICE_MESSAGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(SYSTEM_NOTICE_MESSAGE_NOTIFY, SYSTEM_NOTICE_MESSAGE_NOTIFY)
  std::string notice_message;  // a text template
  std::map<std::string, std::string> param;  // (created)
  static void DescribeFields(Zov::X::Fields<SYSTEM_NOTICE_MESSAGE_NOTIFY>& f) {
    f("notice_message", &SYSTEM_NOTICE_MESSAGE_NOTIFY::notice_message)("param", &SYSTEM_NOTICE_MESSAGE_NOTIFY::param);
  }
};

struct OCCUPATION_PLANET_AREA_UPDATE_NOTIFY : ProtocolBase<OCCUPATION_PLANET_AREA_UPDATE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(OCCUPATION_PLANET_AREA_UPDATE_NOTIFY, OCCUPATION_PLANET_AREA_UPDATE_NOTIFY)
  int32_t server_id = 0;
  std::vector<Records::ZoneAreaInfo> occupation_planet_area_info;  // (created)
  static void DescribeFields(Zov::X::Fields<OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>& f) {
    f("server_id", &OCCUPATION_PLANET_AREA_UPDATE_NOTIFY::server_id)
     ("occupation_planet_area_info", &OCCUPATION_PLANET_AREA_UPDATE_NOTIFY::occupation_planet_area_info);
  }
};

struct OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY : ProtocolBase<OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY, OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY)
  int32_t server_id = 0;
  Records::OccupationPlanetWarUpdateStatusInfo planet_war_event_info;  // (created)
  static void DescribeFields(Zov::X::Fields<OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY>& f) {
    f("server_id", &OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY::server_id)
     ("planet_war_event_info", &OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY::planet_war_event_info);
  }
};

struct GUILD_EVENT_NOTIFY : ProtocolBase<GUILD_EVENT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_EVENT_NOTIFY, GUILD_EVENT_NOTIFY)
};

struct GUILD_POSITION_CHANGE_NOTIFY : ProtocolBase<GUILD_POSITION_CHANGE_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_POSITION_CHANGE_NOTIFY, GUILD_POSITION_CHANGE_NOTIFY)
  int32_t guild_position = 0;
  static void DescribeFields(Zov::X::Fields<GUILD_POSITION_CHANGE_NOTIFY>& f) {
    f("guild_position", &GUILD_POSITION_CHANGE_NOTIFY::guild_position);
  }
};

struct GUILD_WAR_EVENT_NOTIFY : ProtocolBase<GUILD_WAR_EVENT_NOTIFY> {
  ZOV_SOCKET_MESSAGE(GUILD_WAR_EVENT_NOTIFY, GUILD_WAR_EVENT_NOTIFY)
};

struct UPDATE_GUILD_INFO_NOTIFY : ProtocolBase<UPDATE_GUILD_INFO_NOTIFY> {
  ZOV_SOCKET_MESSAGE(UPDATE_GUILD_INFO_NOTIFY, UPDATE_GUILD_INFO_NOTIFY)

  struct GuildInfo : Zov::X::XObject {
    ZOV_RECORD(GuildInfo, Zov::X::XObject, "Zov.Net.Socket.Protocol.UPDATE_GUILD_INFO_NOTIFY.GuildInfo")
    int32_t guild_id = 0;
    std::string guild_short_name;
    std::string guild_name;
    std::string guild_emblem;
    static void DescribeFields(Zov::X::Fields<GuildInfo>& f) {
      f("guild_id", &GuildInfo::guild_id)("guild_short_name", &GuildInfo::guild_short_name)
       ("guild_name", &GuildInfo::guild_name)("guild_emblem", &GuildInfo::guild_emblem);
    }
  };

  GuildInfo guild_info;  // (created)
  static void DescribeFields(Zov::X::Fields<UPDATE_GUILD_INFO_NOTIFY>& f) {
    f("guild_info", &UPDATE_GUILD_INFO_NOTIFY::guild_info);
  }
};

struct REFRESH_INFO_NOTIFY : ProtocolBase<REFRESH_INFO_NOTIFY> {
  ZOV_SOCKET_MESSAGE(REFRESH_INFO_NOTIFY, REFRESH_INFO_NOTIFY)
  int32_t refresh_flag = 0;
  static void DescribeFields(Zov::X::Fields<REFRESH_INFO_NOTIFY>& f) { f("refresh_flag", &REFRESH_INFO_NOTIFY::refresh_flag); }
};

struct PACKAGE_POPUP : ProtocolBase<PACKAGE_POPUP> {
  ZOV_SOCKET_MESSAGE(PACKAGE_POPUP, PACKAGE_POPUP)
  std::string package_no;  // the package id, optionally "_" and a popup kind
  static void DescribeFields(Zov::X::Fields<PACKAGE_POPUP>& f) { f("package_no", &PACKAGE_POPUP::package_no); }
};

struct REFRESH_EVENT : ProtocolBase<REFRESH_EVENT> {
  ZOV_SOCKET_MESSAGE(REFRESH_EVENT, REFRESH_EVENT)
  int32_t event_id = 0;
  static void DescribeFields(Zov::X::Fields<REFRESH_EVENT>& f) { f("event_id", &REFRESH_EVENT::event_id); }
};

struct COMPLETE_VOYAGELOG_MISSION : ProtocolBase<COMPLETE_VOYAGELOG_MISSION> {
  ZOV_SOCKET_MESSAGE(COMPLETE_VOYAGELOG_MISSION, COMPLETE_VOYAGELOG_MISSION)
};

struct SERVER_ACHIEVEMENT_UPDATE : ProtocolBase<SERVER_ACHIEVEMENT_UPDATE> {
  ZOV_SOCKET_MESSAGE(SERVER_ACHIEVEMENT_UPDATE, SERVER_ACHIEVEMENT_UPDATE)
  int32_t log_index = 0;
  std::vector<Records::SectorAchievementMissionRewardStateData> achievement_key;  // (created)
  std::vector<std::string> complete_list;  // (created)
  static void DescribeFields(Zov::X::Fields<SERVER_ACHIEVEMENT_UPDATE>& f) {
    f("log_index", &SERVER_ACHIEVEMENT_UPDATE::log_index)("achievement_key", &SERVER_ACHIEVEMENT_UPDATE::achievement_key)
     ("complete_list", &SERVER_ACHIEVEMENT_UPDATE::complete_list);
  }
};

struct CHAPTER_MISSION_UPDATE : ProtocolBase<CHAPTER_MISSION_UPDATE> {
  ZOV_SOCKET_MESSAGE(CHAPTER_MISSION_UPDATE, CHAPTER_MISSION_UPDATE)
  int32_t clear_count = 0;
  int32_t clear_mission = 0;
  static void DescribeFields(Zov::X::Fields<CHAPTER_MISSION_UPDATE>& f) {
    f("clear_count", &CHAPTER_MISSION_UPDATE::clear_count)("clear_mission", &CHAPTER_MISSION_UPDATE::clear_mission);
  }
};

struct UI_REFRESH_NOTIFY : ProtocolBase<UI_REFRESH_NOTIFY> {
  ZOV_SOCKET_MESSAGE(UI_REFRESH_NOTIFY, UI_REFRESH_NOTIFY)
  std::string ui_gid;  // the type name a page put on its request
  static void DescribeFields(Zov::X::Fields<UI_REFRESH_NOTIFY>& f) { f("ui_gid", &UI_REFRESH_NOTIFY::ui_gid); }
};

struct SPAWN_POPUP_NOTIFY : ProtocolBase<SPAWN_POPUP_NOTIFY> {
  ZOV_SOCKET_MESSAGE(SPAWN_POPUP_NOTIFY, SPAWN_POPUP_NOTIFY)
  std::shared_ptr<Records::monster_MapEntity> entity;
  static void DescribeFields(Zov::X::Fields<SPAWN_POPUP_NOTIFY>& f) { f("entity", &SPAWN_POPUP_NOTIFY::entity); }
};

}  // namespace Zov::Net::Socket::Protocol
