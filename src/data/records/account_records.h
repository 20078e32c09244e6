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
  ZOV_RECORD(Account, Zov::Data::SourceData, "Zov.Data.Source.Packet.Account")
  std::string user_id;
  int64_t server_id = 0;
  std::shared_ptr<Commander> commander;
  std::string account_id;
  int32_t guild_id = 0;
  int32_t guild_rank = 0;
  std::string profile_image;
  int32_t force_value = 0;
  std::shared_ptr<Resource> resources;
  int64_t gold = 0;
  std::shared_ptr<ActionPoint> action_point;
  int32_t captain_gacha_free_count = 0;
  int32_t captain_gacha_max_free_count = 0;
  int64_t captain_gacha_cool_end_time = 0;
  int64_t captain_gacha_cool_start_time = 0;
  int32_t last_kill_monster_level = 0;
  bool sector_move_first_connect = false;
  std::vector<PacketTutorial> tutorials;

  static void DescribeFields(Zov::X::Fields<Account>& f) {
    f("user_id", &Account::user_id)("server_id", &Account::server_id)("commander", &Account::commander)
     ("account_id", &Account::account_id)("guild_id", &Account::guild_id)("guild_rank", &Account::guild_rank)
     ("profile_image", &Account::profile_image)("force_value", &Account::force_value)
     ("resources", &Account::resources)("gold", &Account::gold)("action_point", &Account::action_point)
     ("captain_gacha_free_count", &Account::captain_gacha_free_count)
     ("captain_gacha_max_free_count", &Account::captain_gacha_max_free_count)
     ("captain_gacha_cool_end_time", &Account::captain_gacha_cool_end_time)
     ("captain_gacha_cool_start_time", &Account::captain_gacha_cool_start_time)
     ("last_kill_monster_level", &Account::last_kill_monster_level)
     ("sector_move_first_connect", &Account::sector_move_first_connect)("tutorials", &Account::tutorials);
  }
};

// The personal information of the authentication answers.
struct AccountExtraInfo : Zov::Data::SourceData {
  ZOV_RECORD(AccountExtraInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.AccountExtraInfo")
  int32_t resource_help_request_count = 0;
  int32_t commander_level_up_check = 0;
  int32_t command_center_level_up_check = 0;
  int32_t roamer_touch_count = 0;
  int64_t guild_join_time = 0;
  std::shared_ptr<VIPPrivilegeInfo> vip_privilege_info;
  int64_t ship_produce_max_increase_buff = 0;
  std::map<std::string, int32_t> battle_count;
  int64_t vip_last_check_time = 0;
  int32_t guild_join_history = 0;
  int32_t depart_powerup_popup_count = 0;

  static void DescribeFields(Zov::X::Fields<AccountExtraInfo>& f) {
    f("resource_help_request_count", &AccountExtraInfo::resource_help_request_count)
     ("commander_level_up_check", &AccountExtraInfo::commander_level_up_check)
     ("command_center_level_up_check", &AccountExtraInfo::command_center_level_up_check)
     ("roamer_touch_count", &AccountExtraInfo::roamer_touch_count)
     ("guild_join_time", &AccountExtraInfo::guild_join_time)
     ("vip_privilege_info", &AccountExtraInfo::vip_privilege_info)
     ("ship_produce_max_increase_buff", &AccountExtraInfo::ship_produce_max_increase_buff)
     ("battle_count", &AccountExtraInfo::battle_count)
     ("vip_last_check_time", &AccountExtraInfo::vip_last_check_time)
     ("guild_join_history", &AccountExtraInfo::guild_join_history)
     ("depart_powerup_popup_count", &AccountExtraInfo::depart_powerup_popup_count);
  }
};

// Another player as lists and searches show them.
struct AccountSummary : Zov::Data::SourceData, IPacketSkinInformationContainer {
  ZOV_RECORD(AccountSummary, Zov::Data::SourceData, "Zov.Data.Source.Packet.AccountSummary")
  std::string account_id;
  std::string name;
  int32_t guild_rank = 0;
  int32_t guild_position = 0;
  std::string guild_short_name;
  std::string guild_remark;
  int32_t level = 0;
  int32_t force_value = 0;
  std::string profile_image;
  std::string nation;
  std::string language;
  int32_t guild_join_time = 0;
  std::vector<int32_t> location;
  int32_t update_time = 0;
  int32_t exchange_level = 0;
  std::vector<PacketSkinInformation> skin;

  static void DescribeFields(Zov::X::Fields<AccountSummary>& f) {
    f("account_id", &AccountSummary::account_id)("name", &AccountSummary::name)
     ("guild_rank", &AccountSummary::guild_rank)("guild_position", &AccountSummary::guild_position)
     ("guild_short_name", &AccountSummary::guild_short_name)("guild_remark", &AccountSummary::guild_remark)
     ("level", &AccountSummary::level)("force_value", &AccountSummary::force_value)
     ("profile_image", &AccountSummary::profile_image)("nation", &AccountSummary::nation)
     ("language", &AccountSummary::language)("guild_join_time", &AccountSummary::guild_join_time)
     ("location", &AccountSummary::location)("update_time", &AccountSummary::update_time)
     ("exchange_level", &AccountSummary::exchange_level)("skin", &AccountSummary::skin);
  }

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
  ZOV_RECORD(UserAccount, Zov::X::XObject, "Zov.Data.Source.Packet.UserAccount")
  std::string account_id;
  std::string user_id;
  int32_t server_id = 0;
  int32_t level = 0;
  int64_t create_time = 0;
  int64_t last_login_time = 0;

  static void DescribeFields(Zov::X::Fields<UserAccount>& f) {
    f("account_id", &UserAccount::account_id)("user_id", &UserAccount::user_id)
     ("server_id", &UserAccount::server_id)("level", &UserAccount::level)
     ("create_time", &UserAccount::create_time)("last_login_time", &UserAccount::last_login_time);
  }
};

struct SourceCommanderNicknameChange : Zov::Data::SourceData {
  ZOV_RECORD(SourceCommanderNicknameChange, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceCommanderNicknameChange")
  std::string nickname;

  SourceCommanderNicknameChange() = default;
  explicit SourceCommanderNicknameChange(std::string newName) : nickname(std::move(newName)) {}

  static void DescribeFields(Zov::X::Fields<SourceCommanderNicknameChange>& f) {
    f("nickname", &SourceCommanderNicknameChange::nickname);
  }
};

struct UpdateRecordMaxForce : Zov::Data::SourceData {
  ZOV_RECORD(UpdateRecordMaxForce, Zov::Data::SourceData, "Zov.Data.Source.Packet.UpdateRecordMaxForce")
  int32_t max_force = 0;

  UpdateRecordMaxForce() = default;
  explicit UpdateRecordMaxForce(int32_t maxForce) : max_force(maxForce) {}

  static void DescribeFields(Zov::X::Fields<UpdateRecordMaxForce>& f) {
    f("max_force", &UpdateRecordMaxForce::max_force);
  }
};

// Counts of unreceived mails per category.
struct PacketCategoryCountInformation : Zov::X::XObject {
  ZOV_RECORD(PacketCategoryCountInformation, Zov::X::XObject, "Zov.Data.Source.Packet.PacketCategoryCountInformation")
  int32_t normal = 0;
  int32_t package = 0;
  int32_t lock = 0;

  static void DescribeFields(Zov::X::Fields<PacketCategoryCountInformation>& f) {
    f("normal", &PacketCategoryCountInformation::normal)("package", &PacketCategoryCountInformation::package)
     ("lock", &PacketCategoryCountInformation::lock);
  }
};

// The player's sector: its id, the game server's base address for web calls, and the
// socket host and port.
struct ServerURL : Zov::X::XObject {
  ZOV_RECORD(ServerURL, Zov::X::XObject, "Zov.Data.Source.Packet.ServerURL")
  int64_t server_id = 0;
  std::string game_url;
  std::string tcp_url;
  int32_t tcp_port = 0;

  static void DescribeFields(Zov::X::Fields<ServerURL>& f) {
    f("server_id", &ServerURL::server_id)("game_url", &ServerURL::game_url)("tcp_url", &ServerURL::tcp_url)
     ("tcp_port", &ServerURL::tcp_port);
  }
};

struct GatewayAuthenticate : Zov::Data::SourceData {
  ZOV_RECORD(GatewayAuthenticate, Zov::Data::SourceData, "Zov.Data.Source.Packet.GatewayAuthenticate")
  ServerURL server_url;

  GatewayAuthenticate() = default;
  explicit GatewayAuthenticate(ServerURL url) : server_url(std::move(url)) {}

  static void DescribeFields(Zov::X::Fields<GatewayAuthenticate>& f) {
    f("server_url", &GatewayAuthenticate::server_url);
  }
};

// A maintenance window.
struct Maintenance : Zov::X::XObject {
  ZOV_RECORD(Maintenance, Zov::X::XObject, "Zov.Data.Source.Packet.Maintenance")
  int64_t start_time = 0;
  int64_t end_time = 0;

  static void DescribeFields(Zov::X::Fields<Maintenance>& f) {
    f("start_time", &Maintenance::start_time)("end_time", &Maintenance::end_time);
  }
};

struct BannerInfo : Zov::Data::SourceData {
  ZOV_RECORD(BannerInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.BannerInfo")
  std::string banner_event_url;
  std::string banner_package_url;
  std::string banner_guide_url;
  std::string banner_event_filename;
  std::string banner_package_filename;
  std::string banner_guide_filename;

  static void DescribeFields(Zov::X::Fields<BannerInfo>& f) {
    f("banner_event_url", &BannerInfo::banner_event_url)("banner_package_url", &BannerInfo::banner_package_url)
     ("banner_guide_url", &BannerInfo::banner_guide_url)
     ("banner_event_filename", &BannerInfo::banner_event_filename)
     ("banner_package_filename", &BannerInfo::banner_package_filename)
     ("banner_guide_filename", &BannerInfo::banner_guide_filename);
  }
};

struct CommunicationServer : Zov::X::XObject {
  ZOV_RECORD(CommunicationServer, Zov::X::XObject, "Zov.Data.Source.Packet.CommunicationServer")
  std::string address;
  int32_t port = 0;
  int32_t score = 0;

  static void DescribeFields(Zov::X::Fields<CommunicationServer>& f) {
    f("address", &CommunicationServer::address)("port", &CommunicationServer::port)
     ("score", &CommunicationServer::score);
  }
};

// One sector server of the gateway's list; aos_ and ios_ give the lowest and highest
// client versions of the two mobile platforms.
struct GameServer : Zov::X::XObject {
  ZOV_RECORD(GameServer, Zov::X::XObject, "Zov.Data.Source.Packet.GameServer")
  int32_t server_id = 0;
  std::string name;
  int32_t state = 0;
  int32_t flags = 0;
  std::string aos_min;
  std::string ios_min;
  std::string aos_max;
  std::string ios_max;
  std::string url;
  std::string locale;
  std::vector<std::string> platforms;
  std::vector<CommunicationServer> communication_servers;

  static void DescribeFields(Zov::X::Fields<GameServer>& f) {
    f("server_id", &GameServer::server_id)("name", &GameServer::name)("state", &GameServer::state)
     ("flags", &GameServer::flags)("aos_min", &GameServer::aos_min)("ios_min", &GameServer::ios_min)
     ("aos_max", &GameServer::aos_max)("ios_max", &GameServer::ios_max)("url", &GameServer::url)
     ("locale", &GameServer::locale)("platforms", &GameServer::platforms)
     ("communication_servers", &GameServer::communication_servers);
  }
};

struct ServerInfo : Zov::Data::SourceData {
  ZOV_RECORD(ServerInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.ServerInfo")
  int32_t server_id = 0;
  std::string server_name;
  std::string server_flag;
  int32_t council_status = 0;
  std::string council_consul;
  int32_t population = 0;
  int32_t condition = 0;

  static void DescribeFields(Zov::X::Fields<ServerInfo>& f) {
    f("server_id", &ServerInfo::server_id)("server_name", &ServerInfo::server_name)
     ("server_flag", &ServerInfo::server_flag)("council_status", &ServerInfo::council_status)
     ("council_consul", &ServerInfo::council_consul)("population", &ServerInfo::population)
     ("condition", &ServerInfo::condition);
  }
};

struct ServerInfos : Zov::Data::SourceData {
  ZOV_RECORD(ServerInfos, Zov::Data::SourceData, "Zov.Data.Source.Packet.ServerInfos")
  std::vector<ServerInfo> Datas;

  ServerInfos() = default;
  explicit ServerInfos(std::vector<ServerInfo> list) : Datas(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<ServerInfos>& f) {
    f("Datas", &ServerInfos::Datas, Zov::X::kNullCollection);
  }
};

struct ServerStatus : Zov::Data::SourceData {
  ZOV_RECORD(ServerStatus, Zov::Data::SourceData, "Zov.Data.Source.Packet.ServerStatus")
  std::string patch_list;
  std::string patch_url;
  std::string webview_url;
  std::string movies_url;

  static void DescribeFields(Zov::X::Fields<ServerStatus>& f) {
    f("patch_list", &ServerStatus::patch_list)("patch_url", &ServerStatus::patch_url)
     ("webview_url", &ServerStatus::webview_url)("movies_url", &ServerStatus::movies_url);
  }
};

struct MetaCDN : Zov::Data::SourceData {
  ZOV_RECORD(MetaCDN, Zov::Data::SourceData, "Zov.Data.Source.Packet.MetaCDN")
  std::string url;
  std::string version;
  std::string sub_version;

  MetaCDN() = default;
  MetaCDN(std::string address, std::string tableVersion, std::string subVersion)
      : url(std::move(address)), version(std::move(tableVersion)), sub_version(std::move(subVersion)) {}

  static void DescribeFields(Zov::X::Fields<MetaCDN>& f) {
    f("url", &MetaCDN::url)("version", &MetaCDN::version)("sub_version", &MetaCDN::sub_version);
  }
};

struct Platform : Zov::Data::SourceData {
  ZOV_RECORD(Platform, Zov::Data::SourceData, "Zov.Data.Source.Packet.Platform")
  std::string type;

  static void DescribeFields(Zov::X::Fields<Platform>& f) {
    f("type", &Platform::type);
  }
};

struct PushOption : Zov::Data::SourceData {
  ZOV_RECORD(PushOption, Zov::Data::SourceData, "Zov.Data.Source.Packet.PushOption")
  bool push_msg_flag = false;
  bool night_msg_flag = false;
  bool event_msg_flag = false;
  bool push_guild_mail = false;
  bool push_guild_assemble = false;
  bool push_guild_attack_scout = false;
  bool push_attack_scout = false;
  bool push_mail = false;
  bool push_chat_tag = false;

  static void DescribeFields(Zov::X::Fields<PushOption>& f) {
    f("push_msg_flag", &PushOption::push_msg_flag)("night_msg_flag", &PushOption::night_msg_flag)
     ("event_msg_flag", &PushOption::event_msg_flag)("push_guild_mail", &PushOption::push_guild_mail)
     ("push_guild_assemble", &PushOption::push_guild_assemble)
     ("push_guild_attack_scout", &PushOption::push_guild_attack_scout)
     ("push_attack_scout", &PushOption::push_attack_scout)("push_mail", &PushOption::push_mail)
     ("push_chat_tag", &PushOption::push_chat_tag);
  }
};

struct SystemOption : Zov::Data::SourceData {
  ZOV_RECORD(SystemOption, Zov::Data::SourceData, "Zov.Data.Source.Packet.SystemOption")
  bool system_equip = false;
  bool system_vip_show = false;

  static void DescribeFields(Zov::X::Fields<SystemOption>& f) {
    f("system_equip", &SystemOption::system_equip)("system_vip_show", &SystemOption::system_vip_show);
  }
};

struct RefreshTime : Zov::Data::SourceData {
  ZOV_RECORD(RefreshTime, Zov::Data::SourceData, "Zov.Data.Source.Packet.RefreshTime")
  int64_t next_refresh_time = 0;

  RefreshTime() = default;
  explicit RefreshTime(int64_t next) : next_refresh_time(next) {}

  static void DescribeFields(Zov::X::Fields<RefreshTime>& f) {
    f("next_refresh_time", &RefreshTime::next_refresh_time);
  }
};

struct BriefingAmountData : Zov::X::XObject {
  ZOV_RECORD(BriefingAmountData, Zov::X::XObject, "Zov.Data.Source.Packet.BriefingAmountData")
  int64_t amount = 0;
  int64_t diff = 0;

  static void DescribeFields(Zov::X::Fields<BriefingAmountData>& f) {
    f("amount", &BriefingAmountData::amount)("diff", &BriefingAmountData::diff);
  }
};

struct BriefingNumberData : Zov::X::XObject {
  ZOV_RECORD(BriefingNumberData, Zov::X::XObject, "Zov.Data.Source.Packet.BriefingNumberData")
  int64_t from = 0;
  int64_t to = 0;

  static void DescribeFields(Zov::X::Fields<BriefingNumberData>& f) {
    f("from", &BriefingNumberData::from)("to", &BriefingNumberData::to);
  }
};

struct BriefingResourceData : Zov::X::XObject {
  ZOV_RECORD(BriefingResourceData, Zov::X::XObject, "Zov.Data.Source.Packet.BriefingResourceData")
  BriefingAmountData mineral;
  BriefingAmountData metal;
  BriefingAmountData gas;
  BriefingAmountData silver;

  static void DescribeFields(Zov::X::Fields<BriefingResourceData>& f) {
    f("mineral", &BriefingResourceData::mineral)("metal", &BriefingResourceData::metal)
     ("gas", &BriefingResourceData::gas)("silver", &BriefingResourceData::silver);
  }
};

struct BriefingKillCountData : Zov::X::XObject {
  ZOV_RECORD(BriefingKillCountData, Zov::X::XObject, "Zov.Data.Source.Packet.BriefingKillCountData")
  BriefingAmountData pirate;
  BriefingAmountData nocturn;

  static void DescribeFields(Zov::X::Fields<BriefingKillCountData>& f) {
    f("pirate", &BriefingKillCountData::pirate)("nocturn", &BriefingKillCountData::nocturn);
  }
};

// Yesterday's summary for the daily briefing; every block exists from the start.
struct SourceDailyBriefing : Zov::Data::SourceData {
  ZOV_RECORD(SourceDailyBriefing, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceDailyBriefing")
  BriefingResourceData resource_planet_gather;
  BriefingResourceData resource_station_gather;
  BriefingKillCountData npc_battle;
  BriefingNumberData force;
  BriefingNumberData commander_level;
  int32_t recommend_event = 0;
  int32_t personal_event = 0;

  static void DescribeFields(Zov::X::Fields<SourceDailyBriefing>& f) {
    f("resource_planet_gather", &SourceDailyBriefing::resource_planet_gather)
     ("resource_station_gather", &SourceDailyBriefing::resource_station_gather)
     ("npc_battle", &SourceDailyBriefing::npc_battle)("force", &SourceDailyBriefing::force)
     ("commander_level", &SourceDailyBriefing::commander_level)
     ("recommend_event", &SourceDailyBriefing::recommend_event)
     ("personal_event", &SourceDailyBriefing::personal_event);
  }
};

struct SourceDailyBriefingNotShowToday : Zov::Data::SourceData {
  ZOV_RECORD(SourceDailyBriefingNotShowToday, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceDailyBriefingNotShowToday")
  bool do_not_show = false;

  SourceDailyBriefingNotShowToday() = default;
  explicit SourceDailyBriefingNotShowToday(bool doNotShow) : do_not_show(doNotShow) {}

  static void DescribeFields(Zov::X::Fields<SourceDailyBriefingNotShowToday>& f) {
    f("do_not_show", &SourceDailyBriefingNotShowToday::do_not_show);
  }
};

struct PlayFullSceneEffect : Zov::Data::SourceData {
  ZOV_RECORD(PlayFullSceneEffect, Zov::Data::SourceData, "Zov.Data.Source.Packet.PlayFullSceneEffect")
  bool IsActivated = false;

  PlayFullSceneEffect() = default;
  explicit PlayFullSceneEffect(bool activated) : IsActivated(activated) {}

  static void DescribeFields(Zov::X::Fields<PlayFullSceneEffect>& f) {
    f("IsActivated", &PlayFullSceneEffect::IsActivated);
  }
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
