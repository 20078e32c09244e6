#pragma once
// The player's account, other players' summaries, the gateway's servers and
// addresses, options, the refresh time and the daily briefing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/guidance_records.h"
#include "data/records/record_text.h"
#include "data/records/skin_records.h"
#include "data/records/source_data.h"
#include "data/records/task_records.h"
#include "data/tables/skill_tables.h"

namespace Zov::Data::Source::Packet {

// The player's account as the authentication calls return it.
struct Account : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Account, Zov::Data::SourceData, "Zov.Data.Source.Packet.Account")
  ZOV_FIELDS(
    (std::string, user_id)
    (int64_t, server_id)
    (std::shared_ptr<Commander>, commander)
    (std::string, account_id)
    (int32_t, guild_id)
    (int32_t, guild_rank)
    (std::string, profile_image)
    (int32_t, force_value)
    (std::shared_ptr<Resource>, resources)
    (int64_t, gold)
    (std::shared_ptr<ActionPoint>, action_point)
    (int32_t, captain_gacha_free_count)
    (int32_t, captain_gacha_max_free_count)
    (int64_t, captain_gacha_cool_end_time)
    (int64_t, captain_gacha_cool_start_time)
    (int32_t, last_kill_monster_level)
    (bool, sector_move_first_connect)
    (std::vector<PacketTutorial>, tutorials))
};

// The personal information of the authentication answers.
struct AccountExtraInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(AccountExtraInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.AccountExtraInfo")
  ZOV_FIELDS(
    (int32_t, resource_help_request_count)
    (int32_t, commander_level_up_check)
    (int32_t, command_center_level_up_check)
    (int32_t, roamer_touch_count)
    (int64_t, guild_join_time)
    (std::shared_ptr<VIPPrivilegeInfo>, vip_privilege_info)
    (int64_t, ship_produce_max_increase_buff)
    (Zov::X::Dict<int32_t>, battle_count)
    (int64_t, vip_last_check_time)
    (int32_t, guild_join_history)
    (int32_t, depart_powerup_popup_count))
};

// Another player as lists and searches show them.
struct AccountSummary : Zov::Data::SourceData, IPacketSkinInformationContainer {
  ZOV_RECORD_DECLARE(AccountSummary, Zov::Data::SourceData, "Zov.Data.Source.Packet.AccountSummary")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, name)
    (int32_t, guild_rank)
    (int32_t, guild_position)
    (std::string, guild_short_name)
    (std::string, guild_remark)
    (int32_t, level)
    (int32_t, force_value)
    (std::string, profile_image)
    (std::string, nation)
    (std::string, language)
    (int32_t, guild_join_time)
    (std::vector<int32_t>, location)
    (int32_t, update_time)
    (int32_t, exchange_level)
    (std::vector<PacketSkinInformation>, skin))

  enum class GuildPosition : int32_t { expert = 1, spokesman = 2, assistant = 3, manager = 4 };

  const std::vector<PacketSkinInformation>& Skins() const override { return skin; }
  // Fewer than 10 seconds have passed since update_time.
  bool IsOnline() const;
  // 0 when update_time is 0, else the whole seconds since it.
  int64_t GetLastOnlineTime() const;
  std::string GuildName() const { return Bracketed(guild_short_name); }
  bool IsGuildMaster() const { return guild_rank == 5; }
  bool IsShowRemarkName() const { return guild_position == 4 || guild_rank == 5; }
  bool HasGuildPosition(int32_t position) const { return guild_position == position; }
  bool IsMine() const;
  // At least `seconds` have passed since guild_join_time.
  bool IsPassedJoinTime(double seconds) const;
  // `seconds` minus the seconds passed since guild_join_time (negative once passed).
  double GetPassedJoinTime(double seconds) const;

  // The position's name (texts 100090 to 100093); the empty text for any other value.
  static std::string GetGuildPoisionString(GuildPosition position);
  // What a position grants: for the expert and the spokesman "{_DESC1} {VALUE}{_DESC2}"
  // of their skill_etc row (no _DESC2 text when it is 0; empty without the row);
  // the texts 101359 (assistant) and 101361 (manager); else empty.
  static std::string GetGuildPoisionDescString(GuildPosition position);
  // The skill_etc row of the expert (100101) or the spokesman (100102); none for the others.
  static std::vector<const Zov::Table::skill_etcTableItem*> GetGuildPoisionSkillETC(GuildPosition position);
};

struct UserAccount : Zov::X::XObject {
  ZOV_RECORD_DECLARE(UserAccount, Zov::X::XObject, "Zov.Data.Source.Packet.UserAccount")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, user_id)
    (int32_t, server_id)
    (int32_t, level)
    (int64_t, create_time)
    (int64_t, last_login_time))
};

struct SourceCommanderNicknameChange : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceCommanderNicknameChange, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceCommanderNicknameChange")

  SourceCommanderNicknameChange() = default;
  explicit SourceCommanderNicknameChange(std::string newName) : nickname(std::move(newName)) {}

  ZOV_FIELDS(
    (std::string, nickname))
};

struct UpdateRecordMaxForce : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(UpdateRecordMaxForce, Zov::Data::SourceData, "Zov.Data.Source.Packet.UpdateRecordMaxForce")

  UpdateRecordMaxForce() = default;
  explicit UpdateRecordMaxForce(int32_t maxForce) : max_force(maxForce) {}

  ZOV_FIELDS(
    (int32_t, max_force))
};

// Counts of unreceived mails per category.
struct PacketCategoryCountInformation : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PacketCategoryCountInformation, Zov::X::XObject, "Zov.Data.Source.Packet.PacketCategoryCountInformation")
  ZOV_FIELDS(
    (int32_t, normal)
    (int32_t, package)
    (int32_t, lock))
};

// The player's sector: its id, the game server's base address for web calls, and the
// socket host and port.
struct ServerURL : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ServerURL, Zov::X::XObject, "Zov.Data.Source.Packet.ServerURL")
  ZOV_FIELDS(
    (int64_t, server_id)
    (std::string, game_url)
    (std::string, tcp_url)
    (int32_t, tcp_port))
};

struct GatewayAuthenticate : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GatewayAuthenticate, Zov::Data::SourceData, "Zov.Data.Source.Packet.GatewayAuthenticate")

  GatewayAuthenticate() = default;
  explicit GatewayAuthenticate(ServerURL url) : server_url(std::move(url)) {}

  ZOV_FIELDS(
    (ServerURL, server_url))
};

// A maintenance window.
struct Maintenance : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Maintenance, Zov::X::XObject, "Zov.Data.Source.Packet.Maintenance")
  ZOV_FIELDS(
    (int64_t, start_time)
    (int64_t, end_time))
};

struct BannerInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(BannerInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.BannerInfo")
  ZOV_FIELDS(
    (std::string, banner_event_url)
    (std::string, banner_package_url)
    (std::string, banner_guide_url)
    (std::string, banner_event_filename)
    (std::string, banner_package_filename)
    (std::string, banner_guide_filename))
};

struct CommunicationServer : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CommunicationServer, Zov::X::XObject, "Zov.Data.Source.Packet.CommunicationServer")
  ZOV_FIELDS(
    (std::string, address)
    (int32_t, port)
    (int32_t, score))
};

// One sector server of the gateway's list; aos_ and ios_ give the lowest and highest
// client versions of the two mobile platforms.
struct GameServer : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GameServer, Zov::X::XObject, "Zov.Data.Source.Packet.GameServer")
  ZOV_FIELDS(
    (int32_t, server_id)
    (std::string, name)
    (int32_t, state)
    (int32_t, flags)
    (std::string, aos_min)
    (std::string, ios_min)
    (std::string, aos_max)
    (std::string, ios_max)
    (std::string, url)
    (std::string, locale)
    (std::vector<std::string>, platforms)
    (std::vector<CommunicationServer>, communication_servers))
};

struct ServerInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ServerInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.ServerInfo")
  ZOV_FIELDS(
    (int32_t, server_id)
    (std::string, server_name)
    (std::string, server_flag)
    (int32_t, council_status)
    (std::string, council_consul)
    (int32_t, population)
    (int32_t, condition))
};

struct ServerInfos : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ServerInfos, Zov::Data::SourceData, "Zov.Data.Source.Packet.ServerInfos")

  ServerInfos() = default;
  explicit ServerInfos(std::vector<ServerInfo> list) : Datas(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<ServerInfo>, Datas, Zov::X::kNullCollection))
};

struct ServerStatus : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ServerStatus, Zov::Data::SourceData, "Zov.Data.Source.Packet.ServerStatus")
  ZOV_FIELDS(
    (std::string, patch_list)
    (std::string, patch_url)
    (std::string, webview_url)
    (std::string, movies_url))
};

struct MetaCDN : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(MetaCDN, Zov::Data::SourceData, "Zov.Data.Source.Packet.MetaCDN")

  MetaCDN() = default;
  MetaCDN(std::string address, std::string tableVersion, std::string subVersion)
      : url(std::move(address)), version(std::move(tableVersion)), sub_version(std::move(subVersion)) {}

  ZOV_FIELDS(
    (std::string, url)
    (std::string, version)
    (std::string, sub_version))
};

struct Platform : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Platform, Zov::Data::SourceData, "Zov.Data.Source.Packet.Platform")
  ZOV_FIELDS(
    (std::string, type))
};

struct PushOption : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(PushOption, Zov::Data::SourceData, "Zov.Data.Source.Packet.PushOption")
  ZOV_FIELDS(
    (bool, push_msg_flag)
    (bool, night_msg_flag)
    (bool, event_msg_flag)
    (bool, push_guild_mail)
    (bool, push_guild_assemble)
    (bool, push_guild_attack_scout)
    (bool, push_attack_scout)
    (bool, push_mail)
    (bool, push_chat_tag))
};

struct SystemOption : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SystemOption, Zov::Data::SourceData, "Zov.Data.Source.Packet.SystemOption")
  ZOV_FIELDS(
    (bool, system_equip)
    (bool, system_vip_show))
};

struct RefreshTime : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RefreshTime, Zov::Data::SourceData, "Zov.Data.Source.Packet.RefreshTime")

  RefreshTime() = default;
  explicit RefreshTime(int64_t next) : next_refresh_time(next) {}

  ZOV_FIELDS(
    (int64_t, next_refresh_time))
};

struct BriefingAmountData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(BriefingAmountData, Zov::X::XObject, "Zov.Data.Source.Packet.BriefingAmountData")
  ZOV_FIELDS(
    (int64_t, amount)
    (int64_t, diff))
};

struct BriefingNumberData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(BriefingNumberData, Zov::X::XObject, "Zov.Data.Source.Packet.BriefingNumberData")
  ZOV_FIELDS(
    (int64_t, from)
    (int64_t, to))
};

struct BriefingResourceData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(BriefingResourceData, Zov::X::XObject, "Zov.Data.Source.Packet.BriefingResourceData")
  ZOV_FIELDS(
    (BriefingAmountData, mineral)
    (BriefingAmountData, metal)
    (BriefingAmountData, gas)
    (BriefingAmountData, silver))
};

struct BriefingKillCountData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(BriefingKillCountData, Zov::X::XObject, "Zov.Data.Source.Packet.BriefingKillCountData")
  ZOV_FIELDS(
    (BriefingAmountData, pirate)
    (BriefingAmountData, nocturn))
};

// Yesterday's summary for the daily briefing; every block exists from the start.
struct SourceDailyBriefing : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceDailyBriefing, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceDailyBriefing")
  ZOV_FIELDS(
    (BriefingResourceData, resource_planet_gather)
    (BriefingResourceData, resource_station_gather)
    (BriefingKillCountData, npc_battle)
    (BriefingNumberData, force)
    (BriefingNumberData, commander_level)
    (int32_t, recommend_event)
    (int32_t, personal_event))
};

struct SourceDailyBriefingNotShowToday : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceDailyBriefingNotShowToday, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceDailyBriefingNotShowToday")

  SourceDailyBriefingNotShowToday() = default;
  explicit SourceDailyBriefingNotShowToday(bool doNotShow) : do_not_show(doNotShow) {}

  ZOV_FIELDS(
    (bool, do_not_show))
};

struct PlayFullSceneEffect : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(PlayFullSceneEffect, Zov::Data::SourceData, "Zov.Data.Source.Packet.PlayFullSceneEffect")

  PlayFullSceneEffect() = default;
  explicit PlayFullSceneEffect(bool activated) : IsActivated(activated) {}

  ZOV_FIELDS(
    (bool, IsActivated))
};

struct ZoneAreaInfo;

struct SourceDataExtension {
  // The colour preset of a zone area on the map: a guild colour counted from the
  // configuration's first guild index (at most its last), the first guild index
  // for a guild without colour, the default index without guild.
  static int32_t AreaColorPresetIndex(const ZoneAreaInfo& area);
};

void RegisterAccountRecords();

}  // namespace Zov::Data::Source::Packet
