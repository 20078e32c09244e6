#pragma once
// The refresh calls: parts of the account's state fetched again during a
// session, chosen by bit flags (account and station, the player's guild) or
// one thing each (the next refresh time, the captain equipment inventory,
// one module with its tasks, the station after a reconnect, the shown
// first-kill reward).
#include <cstdint>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_flag.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "net/socket/socket_seams.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

namespace wire::RefreshParts {
using namespace ::Zov::Data::Source::Packet;

// The refreshed state of an account refresh; every part exists from the start.
struct RefreshInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(RefreshInfo, Zov::X::XObject, "Zov.Net.Web.Protocol.Refresh+RefreshInfo")
  ZOV_FIELDS(
    (Dict<Ptr<ModuleBase>>, modules)
    (Ptr<workbenchnet>, workbenches, std::make_shared<workbenchnet>())
    (List<Ptr<TaskBase>>, tasks)
    (List<Ship>, ships)
    (List<hero>, heroes)
    (Ptr<Resource>, resources, std::make_shared<Resource>())
    (Ptr<Commander>, commander, std::make_shared<Commander>())
    (Ptr<Inventory>, inventory, std::make_shared<Inventory>())
    (List<int32_t>, account)  // the guild id, then the guild rank
    (List<FleetInfo>, fleet_info)
    (Ptr<FirstKillInfo>, first_kill, std::make_shared<FirstKillInfo>())
    (Ptr<ActionPoint>, action_point, std::make_shared<ActionPoint>())
    (List<StationBuff>, station_buff_list)
    (Dict<int32_t>, battle_count)
    (List<int32_t>, station_location))
};

struct GuildResearch_ : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildResearch_, Zov::X::XObject, "Zov.Net.Web.Protocol.RefreshGuild+Research")
  ZOV_FIELDS(
    (List<GuildResearch>, research_list)
    (Ptr<GuildResearchState>, research_state))
};

struct GuildDailyQuest_ : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildDailyQuest_, Zov::X::XObject, "Zov.Net.Web.Protocol.RefreshGuild+DailyQuest")
  ZOV_FIELDS(
    (Ptr<GuildDailyQuestInfo>, coop_mission_info)
    (List<GuildCoopMission>, coop_mission_status))
};

// The refreshed state of a guild refresh.
struct GuildRefreshInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildRefreshInfo, Zov::X::XObject, "Zov.Net.Web.Protocol.RefreshGuild+RefreshInfo")
  ZOV_FIELDS(
    (Ptr<Guild>, guild_info)
    (List<AccountSummary>, guild_member)
    (List<GuildPositionApplicantInfo>, guild_position_application_list)
    (Dict<int64_t>, appoint_time_limit)
    (List<RequestJoin>, guild_request_list)
    (Ptr<GuildMissionInfo>, quest_status, std::make_shared<GuildMissionInfo>())
    (List<GuildSupportData>, guild_support_list)
    (Ptr<GuildResearch_>, guild_research_status)
    (int32_t, guild_war_status_count)
    (Ptr<GuildWarStatusDetailCount>, guild_war_status_detail_count, std::make_shared<GuildWarStatusDetailCount>())
    (Ptr<GuildDailyQuest_>, guild_coop_status)
    (List<GuildKickbackStatusData>, guild_kickback_info)
    (List<GuildVoteInfo>, vote_list)
    (Ptr<GuildMaintenanceButtonInfo>, guild_maintenance, std::make_shared<GuildMaintenanceButtonInfo>())
    (List<GuildBuildingInfo>, guild_building)
    (List<std::string>, occupation_planet_occupy)
    (List<std::string>, occupation_planet_owned)
    (Dict<int64_t>, resource_start_time)
    (List<::Zov::Data::Source::GuildFlag>, guild_flags)
    (int32_t, guild_pirate_resource_base_count))
};

}  // namespace wire::RefreshParts

// ---- the account and station, by flags ----------------------------------------
ZOV_WEB_CALL_OPEN(Refresh, Normal, "/api/user/account/refresh/flag",
                  (RequestBase, (int32_t, refresh_flag)),
                  (ResponseBase, (int32_t, refresh_flag),
                   (Ptr<wire::RefreshParts::RefreshInfo>, refresh_info, StartsEmpty)),
                  ())
  // The same bits as the socket notices ask for.
  using Flag = Zov::Net::Socket::RefreshFlag;
  using RefreshInfo = wire::RefreshParts::RefreshInfo;
  explicit Refresh(int32_t flag) { Send.refresh_flag = flag; }
  // The bitwise OR of the flags (0 for none).
  explicit Refresh(const std::vector<Flag>& flags);
  // Tests the bits the server answered, not those asked for.
  ZOV_CUSTOM
};

// ---- the player's guild, by flags ---------------------------------------------
ZOV_WEB_CALL_OPEN(RefreshGuild, Normal, "/api/user/account/refresh_guild/flag",
                  (RequestBase, (int32_t, refresh_flag)),
                  (ResponseBase, (Ptr<wire::RefreshParts::GuildRefreshInfo>, refresh_info, StartsEmpty)),
                  ())
  // The same bits as the socket notices ask for.
  using Flag = Zov::Net::Socket::RefreshGuildFlag;
  using RefreshInfo = wire::RefreshParts::GuildRefreshInfo;
  using Research = wire::RefreshParts::GuildResearch_;
  using DailyQuest = wire::RefreshParts::GuildDailyQuest_;
  // The flags of GetRefreshFlag.
  RefreshGuild();
  explicit RefreshGuild(const std::vector<Flag>& flags);
  // Every part; the applicants only for the guild master, the join requests
  // only for a rank that may invite members. The first form reads the
  // player's guild state.
  static std::vector<Flag> GetRefreshFlag();
  static std::vector<Flag> GetRefreshFlag(bool isGuildMaster, bool mayInviteMembers);
  // Tests the bits asked for.
  ZOV_CUSTOM
};

// ---- one thing each ---------------------------------------------------------
ZOV_WEB_CALL(RefreshGetTime, Normal, "/api/user/account/refresh/get_time",
             (RequestBase),
             (ResponseBase, (int64_t, next_refresh_time)),
             (),
             ZOV_POST(New<Packet::RefreshTime>(r.next_refresh_time)))

ZOV_WEB_CALL(RefreshHeroInventory, Normal, "/api/user/account/refresh/hero_inventory",
             (RequestBase),
             (ResponseBase, (Ptr<HeroInventory>, hero_inventory)),
             (),
             ZOV_POST(r.hero_inventory))

ZOV_WEB_CALL_OPEN(RefreshModule, Normal, "/api/user/account/refresh/module",
                  (RequestBase, (Str, module_type)),
                  (ResponseBase, (Ptr<TaskBase>, new_task), (Ptr<TaskBase>, complete_task), (Ptr<ModuleBase>, module)),
                  ())
  // The type travels as its member name ("laboratory").
  explicit RefreshModule(Zov::Data::EModuleType type);
  ZOV_CUSTOM
};

// Registers and removes no target and makes no task notice.
ZOV_WEB_CALL(RefreshReconnect, Normal, "/api/user/account/refresh/reconnect",
             (RequestBase),
             (ResponseBase, (Dict<Ptr<ModuleBase>>, modules, StartsEmpty), (Ptr<workbenchnet>, workbenches),
              (List<Ptr<TaskBase>>, tasks, StartsEmpty), (List<Ship>, ships, StartsEmpty),
              (List<hero>, captains, StartsEmpty)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL(RemoveFirstKillInfo, Normal, "/api/user/account/refresh/remove_first_kill_info",
             (RequestBase),
             (ResponseBase, (bool, result)),
             (),
             ZOV_POST(New<Packet::OnNotifyRemoveFirstKillInfo>(r.result)))

}  // namespace Zov::Net::Web::Protocol
