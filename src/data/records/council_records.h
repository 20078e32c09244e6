#pragma once
// The sector council (office holders, state, abilities, hacking, noble-coin
// contributions, activity and battle logs, packages) and the leaderboards: the
// generic ranking list with one entry type per ranking kind, and the
// dark-zone, journey-war and unidentified-signal event rankings. The
// occupation planets are in occupation_planet_records.h.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

// ---- council ----

// A sector's council: the sector, its noble coins and notice, the holder of
// each position (absent when vacant), when each position but the consul can be
// appointed again, the packages 101 to 103 still to give, and the sector
// resource buff in force.
struct CouncilInfo : Zov::Data::SourceData {
  ZOV_RECORD(CouncilInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilInfo")
  using Holder = std::shared_ptr<AccountSummary>;

  int64_t server_id = 0;
  std::string server_name;
  std::string server_flag;
  int64_t noble_coin = 0;
  std::string notice;
  Holder consul;
  Holder elder;
  Holder judge;
  Holder inspector;
  Holder financier;
  Holder military;
  Holder executor;
  Holder scholar;
  Holder expert;
  Holder traitor;
  Holder wanted;
  Holder terrorist;
  Holder deserter;
  Holder remnant;
  Holder mercenary;
  Holder prisoner;
  Holder spy;
  int64_t elder_appointable_time = 0;
  int64_t judge_appointable_time = 0;
  int64_t inspector_appointable_time = 0;
  int64_t financier_appointable_time = 0;
  int64_t military_appointable_time = 0;
  int64_t executor_appointable_time = 0;
  int64_t scholar_appointable_time = 0;
  int64_t expert_appointable_time = 0;
  int64_t traitor_appointable_time = 0;
  int64_t wanted_appointable_time = 0;
  int64_t terrorist_appointable_time = 0;
  int64_t deserter_appointable_time = 0;
  int64_t remnant_appointable_time = 0;
  int64_t mercenary_appointable_time = 0;
  int64_t prisoner_appointable_time = 0;
  int64_t spy_appointable_time = 0;
  int32_t package_101_count = 0;
  int32_t package_102_count = 0;
  int32_t package_103_count = 0;
  std::string resource_buff_type;
  int32_t resource_buff_end_time = 0;

  static void DescribeFields(Zov::X::Fields<CouncilInfo>& f);

  // The client-state council: the record it holds for a sector (the player's
  // own for -1), or null.
  class IClientState {
   public:
    virtual ~IClientState() = default;
    virtual std::shared_ptr<const CouncilInfo> Get(int64_t server_id) const = 0;
  };
  // A copy of the council the state holds for `server_id`, for a handler to
  // change and post; null, with an error line, when the state holds none.
  static std::shared_ptr<CouncilInfo> FromClientState(const IClientState& state, int64_t server_id);
};

// The council's state by name and when it ends.
struct CouncilStatus : Zov::Data::SourceData {
  ZOV_RECORD(CouncilStatus, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilStatus")
  enum class State : int32_t { none = 0, peace = 1, war = 2, election = 3 };

  std::string council_state;
  int32_t state_end_time = 0;
  int64_t server_id = 0;

  CouncilStatus() = default;
  CouncilStatus(std::string state, int32_t end_time, int64_t server)
      : council_state(std::move(state)), state_end_time(end_time), server_id(server) {}

  static void DescribeFields(Zov::X::Fields<CouncilStatus>& f) {
    f("council_state", &CouncilStatus::council_state)("state_end_time", &CouncilStatus::state_end_time)
     ("server_id", &CouncilStatus::server_id);
  }

  // The state named by `council_state` (names match exactly); none for any other text.
  State GetState() const;
};

// The guild and player holding the council seat, and the conquest and election windows.
struct CouncilOccupyInfo : Zov::Data::SourceData {
  ZOV_RECORD(CouncilOccupyInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilOccupyInfo")
  int64_t guild_id = 0;
  std::string account_id;
  int64_t conquer_start_time = 0;
  int64_t conquer_end_time = 0;
  int64_t election_start_time = 0;
  int64_t election_end_time = 0;

  CouncilOccupyInfo() = default;
  // Note the order: the election window comes before the conquest window.
  CouncilOccupyInfo(int64_t guild, std::string account, int64_t election_start, int64_t election_end,
                    int64_t conquer_start, int64_t conquer_end)
      : guild_id(guild), account_id(std::move(account)), conquer_start_time(conquer_start),
        conquer_end_time(conquer_end), election_start_time(election_start), election_end_time(election_end) {}

  static void DescribeFields(Zov::X::Fields<CouncilOccupyInfo>& f) {
    f("guild_id", &CouncilOccupyInfo::guild_id)("account_id", &CouncilOccupyInfo::account_id)
     ("conquer_start_time", &CouncilOccupyInfo::conquer_start_time)
     ("conquer_end_time", &CouncilOccupyInfo::conquer_end_time)
     ("election_start_time", &CouncilOccupyInfo::election_start_time)
     ("election_end_time", &CouncilOccupyInfo::election_end_time);
  }
};

// The three hacking programs: points and active window of each.
struct CouncilHackingInfo : Zov::Data::SourceData {
  ZOV_RECORD(CouncilHackingInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilHackingInfo")
  int64_t server_id = 0;
  int64_t virus_point = 0;
  int64_t virus_start_time = 0;
  int64_t virus_end_time = 0;
  int64_t panopticon_point = 0;
  int64_t panopticon_start_time = 0;
  int64_t panopticon_end_time = 0;
  int64_t shutdown_point = 0;
  int64_t shutdown_start_time = 0;
  int64_t shutdown_end_time = 0;

  static void DescribeFields(Zov::X::Fields<CouncilHackingInfo>& f) {
    using H = CouncilHackingInfo;
    f("server_id", &H::server_id)("virus_point", &H::virus_point)("virus_start_time", &H::virus_start_time)
     ("virus_end_time", &H::virus_end_time)("panopticon_point", &H::panopticon_point)
     ("panopticon_start_time", &H::panopticon_start_time)("panopticon_end_time", &H::panopticon_end_time)
     ("shutdown_point", &H::shutdown_point)("shutdown_start_time", &H::shutdown_start_time)
     ("shutdown_end_time", &H::shutdown_end_time);
  }
};

// One council ability's use.
struct CouncilAbilityData : Zov::X::XObject {
  ZOV_RECORD(CouncilAbilityData, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilAbilityData")
  int32_t start_time = 0;
  int32_t end_time = 0;
  int32_t reuse_possible_time = 0;
  int32_t use_count = 0;

  static void DescribeFields(Zov::X::Fields<CouncilAbilityData>& f) {
    f("start_time", &CouncilAbilityData::start_time)("end_time", &CouncilAbilityData::end_time)
     ("reuse_possible_time", &CouncilAbilityData::reuse_possible_time)("use_count", &CouncilAbilityData::use_count);
  }
};

// All council abilities of a sector, by ability key.
struct CouncilAbilityInfo : Zov::Data::SourceData {
  ZOV_RECORD(CouncilAbilityInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilAbilityInfo")
  std::map<std::string, CouncilAbilityData> councilAbilityInfo;
  int32_t serverId = 0;

  CouncilAbilityInfo() = default;
  CouncilAbilityInfo(std::map<std::string, CouncilAbilityData> abilities, int32_t server_id)
      : councilAbilityInfo(std::move(abilities)), serverId(server_id) {}

  static void DescribeFields(Zov::X::Fields<CouncilAbilityInfo>& f) {
    f("councilAbilityInfo", &CouncilAbilityInfo::councilAbilityInfo, Zov::X::kNullCollection)
     ("serverId", &CouncilAbilityInfo::serverId);
  }
};

// The abilities after a use.
struct CouncilAbilityInfoUse : Zov::Data::SourceData {
  ZOV_RECORD(CouncilAbilityInfoUse, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilAbilityInfoUse")
  std::map<std::string, CouncilAbilityData> councilAbilityInfo;

  CouncilAbilityInfoUse() = default;
  explicit CouncilAbilityInfoUse(std::map<std::string, CouncilAbilityData> abilities)
      : councilAbilityInfo(std::move(abilities)) {}

  static void DescribeFields(Zov::X::Fields<CouncilAbilityInfoUse>& f) {
    f("councilAbilityInfo", &CouncilAbilityInfoUse::councilAbilityInfo, Zov::X::kNullCollection);
  }
};

// Noble coins the player just contributed.
struct OnNotifyCouncilContribute : Zov::Data::SourceData {
  ZOV_RECORD(OnNotifyCouncilContribute, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnNotifyCouncilContribute")
  int64_t use_noble_coin = 0;

  OnNotifyCouncilContribute() = default;
  explicit OnNotifyCouncilContribute(int64_t coins) : use_noble_coin(coins) {}

  static void DescribeFields(Zov::X::Fields<OnNotifyCouncilContribute>& f) {
    f("use_noble_coin", &OnNotifyCouncilContribute::use_noble_coin);
  }
};

// The result of a coin theft.
struct OnNotifyCouncilHackingGatherResource : Zov::Data::SourceData {
  ZOV_RECORD(OnNotifyCouncilHackingGatherResource, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.OnNotifyCouncilHackingGatherResource")
  int32_t result = 0;
  int64_t use_noble_coin = 0;
  int64_t result_noble_coin = 0;

  OnNotifyCouncilHackingGatherResource() = default;
  OnNotifyCouncilHackingGatherResource(int32_t outcome, int64_t used, int64_t gained)
      : result(outcome), use_noble_coin(used), result_noble_coin(gained) {}

  static void DescribeFields(Zov::X::Fields<OnNotifyCouncilHackingGatherResource>& f) {
    f("result", &OnNotifyCouncilHackingGatherResource::result)
     ("use_noble_coin", &OnNotifyCouncilHackingGatherResource::use_noble_coin)
     ("result_noble_coin", &OnNotifyCouncilHackingGatherResource::result_noble_coin);
  }
};

// One contributor.
struct CouncilContributeRankingData : Zov::X::XObject {
  ZOV_RECORD(CouncilContributeRankingData, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilContributeRankingData")
  std::string account_id;
  std::string name;
  std::string guild_short_name;
  std::string profile_image;
  int32_t contribution_coin = 0;
  int32_t rank = 0;

  static void DescribeFields(Zov::X::Fields<CouncilContributeRankingData>& f) {
    using C = CouncilContributeRankingData;
    f("account_id", &C::account_id)("name", &C::name)("guild_short_name", &C::guild_short_name)
     ("profile_image", &C::profile_image)("contribution_coin", &C::contribution_coin)("rank", &C::rank);
  }
};

struct CouncilContributeRanking : Zov::Data::SourceData {
  ZOV_RECORD(CouncilContributeRanking, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilContributeRanking")
  std::vector<CouncilContributeRankingData> ranking_data;
  std::shared_ptr<CouncilContributeRankingData> my_ranking;

  CouncilContributeRanking() = default;
  CouncilContributeRanking(std::vector<CouncilContributeRankingData> entries,
                           std::shared_ptr<CouncilContributeRankingData> mine)
      : ranking_data(std::move(entries)), my_ranking(std::move(mine)) {}

  static void DescribeFields(Zov::X::Fields<CouncilContributeRanking>& f) {
    f("ranking_data", &CouncilContributeRanking::ranking_data, Zov::X::kNullCollection)
     ("my_ranking", &CouncilContributeRanking::my_ranking);
  }
};

// The sector's top 100 players.
struct CouncilTop100UserList : Zov::Data::SourceData {
  ZOV_RECORD(CouncilTop100UserList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilTop100UserList")
  std::vector<AccountSummary> user_list;

  CouncilTop100UserList() = default;
  explicit CouncilTop100UserList(std::vector<AccountSummary> users) : user_list(std::move(users)) {}

  static void DescribeFields(Zov::X::Fields<CouncilTop100UserList>& f) {
    f("user_list", &CouncilTop100UserList::user_list, Zov::X::kNullCollection);
  }
};

// One council package given.
struct CouncilPackageHistoryData : Zov::X::XObject {
  ZOV_RECORD(CouncilPackageHistoryData, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilPackageHistoryData")
  int32_t council_position = 0;
  std::string giver_name;
  std::string giver_guild_short_name;
  std::string receiver_account_id;
  std::string receiver_name;
  std::string receiver_guild_short_name;
  int32_t package_code = 0;
  int32_t present_time = 0;

  static void DescribeFields(Zov::X::Fields<CouncilPackageHistoryData>& f) {
    using P = CouncilPackageHistoryData;
    f("council_position", &P::council_position)("giver_name", &P::giver_name)
     ("giver_guild_short_name", &P::giver_guild_short_name)("receiver_account_id", &P::receiver_account_id)
     ("receiver_name", &P::receiver_name)("receiver_guild_short_name", &P::receiver_guild_short_name)
     ("package_code", &P::package_code)("present_time", &P::present_time);
  }
};

// One council activity line.
struct CouncilActivityLog : Zov::X::XObject {
  ZOV_RECORD(CouncilActivityLog, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilActivityLog")
  int64_t server_id = 0;
  int32_t id = 0;
  int32_t log_type = 0;
  std::map<std::string, std::string> log_param;
  int64_t log_time = 0;

  static void DescribeFields(Zov::X::Fields<CouncilActivityLog>& f) {
    f("server_id", &CouncilActivityLog::server_id)("id", &CouncilActivityLog::id)
     ("log_type", &CouncilActivityLog::log_type)("log_param", &CouncilActivityLog::log_param)
     ("log_time", &CouncilActivityLog::log_time);
  }
};

struct CouncilActivityLogList : Zov::Data::SourceData {
  ZOV_RECORD(CouncilActivityLogList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilActivityLogList")
  int64_t server_id = 0;
  std::vector<CouncilActivityLog> log_list;

  CouncilActivityLogList() = default;
  CouncilActivityLogList(std::vector<CouncilActivityLog> logs, int64_t server)
      : server_id(server), log_list(std::move(logs)) {}

  static void DescribeFields(Zov::X::Fields<CouncilActivityLogList>& f) {
    f("server_id", &CouncilActivityLogList::server_id)
     ("log_list", &CouncilActivityLogList::log_list, Zov::X::kNullCollection);
  }
};

// One past consul and the order of the term.
struct CouncilConsul : Zov::X::XObject {
  ZOV_RECORD(CouncilConsul, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilConsul")
  std::string account_id;
  std::string name;
  std::string profile_image;
  std::string guild_short_name;
  std::string order;
  int64_t appoint_time = 0;

  static void DescribeFields(Zov::X::Fields<CouncilConsul>& f) {
    f("account_id", &CouncilConsul::account_id)("name", &CouncilConsul::name)
     ("profile_image", &CouncilConsul::profile_image)("guild_short_name", &CouncilConsul::guild_short_name)
     ("order", &CouncilConsul::order)("appoint_time", &CouncilConsul::appoint_time);
  }
};

struct CouncilConsulList : Zov::Data::SourceData {
  ZOV_RECORD(CouncilConsulList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilConsulList")
  int64_t serverId = 0;
  std::vector<CouncilConsul> consul_list;

  CouncilConsulList() = default;
  CouncilConsulList(std::vector<CouncilConsul> consuls, int64_t server_id)
      : serverId(server_id), consul_list(std::move(consuls)) {}

  static void DescribeFields(Zov::X::Fields<CouncilConsulList>& f) {
    f("serverId", &CouncilConsulList::serverId)("consul_list", &CouncilConsulList::consul_list, Zov::X::kNullCollection);
  }
};

// One council battle log line.
struct CouncilBattleLog : Zov::X::XObject {
  ZOV_RECORD(CouncilBattleLog, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilBattleLog")
  int64_t log_time = 0;
  std::string msg;
  std::map<std::string, std::string> msg_params;

  static void DescribeFields(Zov::X::Fields<CouncilBattleLog>& f) {
    f("log_time", &CouncilBattleLog::log_time)("msg", &CouncilBattleLog::msg)
     ("msg_params", &CouncilBattleLog::msg_params);
  }

  // The "profile_image" parameter, or the empty text.
  std::string ProfileImage() const;
};

// ---- rankings ----

// Every ranking entry. RankingContent is the entry's shown value with group
// separators and no decimals; entries without a value show nothing.
struct RankingBase : Zov::X::XObject {
  ZOV_RECORD(RankingBase, Zov::X::XObject, "Zov.Data.Source.Packet.RankingBase")
  int32_t rank = 0;

  static void DescribeFields(Zov::X::Fields<RankingBase>& f) {
    f("rank", &RankingBase::rank);
  }

  virtual std::string RankingContent() const { return std::string(); }
};

struct RankingGuild : RankingBase {
  ZOV_RECORD(RankingGuild, RankingBase, "Zov.Data.Source.Packet.RankingGuild")
  int32_t guild_id = 0;
  std::string guild_name;
  std::string guild_short_name;
  std::string guild_emblem;
  std::string master_name;

  static void DescribeFields(Zov::X::Fields<RankingGuild>& f) {
    f("guild_id", &RankingGuild::guild_id)("guild_name", &RankingGuild::guild_name)
     ("guild_short_name", &RankingGuild::guild_short_name)("guild_emblem", &RankingGuild::guild_emblem)
     ("master_name", &RankingGuild::master_name);
  }
};

struct RankingUser : RankingBase {
  ZOV_RECORD(RankingUser, RankingBase, "Zov.Data.Source.Packet.RankingUser")
  std::string account_id;
  std::string name;
  std::string profile_image;
  std::string guild_short_name;
  std::string guild_name;

  static void DescribeFields(Zov::X::Fields<RankingUser>& f) {
    f("account_id", &RankingUser::account_id)("name", &RankingUser::name)
     ("profile_image", &RankingUser::profile_image)("guild_short_name", &RankingUser::guild_short_name)
     ("guild_name", &RankingUser::guild_name);
  }

  // The owner key of the entry's skins: the account id followed by the short
  // name of the entry's own type ("RankingUserForce", ...).
  std::string SkinAccountId() const;
};

// The value shown by the "{0:N0}" rule.
std::string FormatRankingValue(int64_t value);

// A ranking kind: its base, its value field (type, wire name) and nothing else.
#define ZOV_RANKING_ENTRY(Name, Base, Type, field)                                        \
  struct Name : Base {                                                                    \
    ZOV_RECORD(Name, Base, "Zov.Data.Source.Packet." #Name)                               \
    Type field = 0;                                                                       \
                                                                                          \
    static void DescribeFields(Zov::X::Fields<Name>& f) { f(#field, &Name::field); }      \
                                                                                          \
    std::string RankingContent() const override { return FormatRankingValue(field); }     \
  };
ZOV_RANKING_ENTRY(RankingGuildForce, RankingGuild, int64_t, force_value)
ZOV_RANKING_ENTRY(RankingGuildKillCount, RankingGuild, int32_t, kill_count)
ZOV_RANKING_ENTRY(RankingUserForce, RankingUser, int64_t, force_value)
ZOV_RANKING_ENTRY(RankingUserKillCount, RankingUser, int32_t, kill_count)
ZOV_RANKING_ENTRY(RankingUserCommandCenterLevel, RankingUser, int32_t, level)
ZOV_RANKING_ENTRY(RankingUserCommanderLevel, RankingUser, int32_t, level)
ZOV_RANKING_ENTRY(RankingSector, RankingUser, int32_t, point)
ZOV_RANKING_ENTRY(RankingPersonal, RankingUser, int32_t, point)
ZOV_RANKING_ENTRY(RankingeRebelStrikesBack, RankingUser, int32_t, point)
ZOV_RANKING_ENTRY(RankingeRebelStrikesBackGuild, RankingGuild, int32_t, point)
ZOV_RANKING_ENTRY(RankingUnidentifiedSignalGuild, RankingGuild, int32_t, point)
ZOV_RANKING_ENTRY(RankingOccupationPlanetWar, RankingUser, int32_t, point)
ZOV_RANKING_ENTRY(RankingUnidentifiedSignalMemberPoint, RankingUser, int32_t, point)
#undef ZOV_RANKING_ENTRY

struct BaseRankingDarkZone : RankingUser {
  ZOV_RECORD(BaseRankingDarkZone, RankingUser, "Zov.Data.Source.Packet.BaseRankingDarkZone")
  int32_t point = 0;
  int32_t force = 0;

  static void DescribeFields(Zov::X::Fields<BaseRankingDarkZone>& f) {
    f("point", &BaseRankingDarkZone::point)("force", &BaseRankingDarkZone::force);
  }

  std::string RankingContent() const override { return FormatRankingValue(point); }
  // `name` with its text tags expanded, so that a non-player name given as a tag shows as text.
  std::string UserOrNPCName() const;
};

struct RankingDarkZone : BaseRankingDarkZone {
  ZOV_RECORD(RankingDarkZone, BaseRankingDarkZone, "Zov.Data.Source.Packet.RankingDarkZone")
};

struct RankingDarkZoneDeep : BaseRankingDarkZone {
  ZOV_RECORD(RankingDarkZoneDeep, BaseRankingDarkZone, "Zov.Data.Source.Packet.RankingDarkZoneDeep")
  int32_t server_id = 0;

  static void DescribeFields(Zov::X::Fields<RankingDarkZoneDeep>& f) {
    f("server_id", &RankingDarkZoneDeep::server_id);
  }
};

struct BaseRankingDarkZoneHallOfHonor : RankingUser {
  ZOV_RECORD(BaseRankingDarkZoneHallOfHonor, RankingUser, "Zov.Data.Source.Packet.BaseRankingDarkZoneHallOfHonor")
  int32_t point = 0;
  int32_t force = 0;
  int32_t like_count = 0;

  static void DescribeFields(Zov::X::Fields<BaseRankingDarkZoneHallOfHonor>& f) {
    f("point", &BaseRankingDarkZoneHallOfHonor::point)("force", &BaseRankingDarkZoneHallOfHonor::force)
     ("like_count", &BaseRankingDarkZoneHallOfHonor::like_count);
  }

  std::string RankingContent() const override { return FormatRankingValue(point); }
  // `name`, after "[" short name "] " when there is a guild short name. (The
  // trailing underscore keeps it apart from the record's FullName constant.)
  std::string FullName_() const;
};

struct RankingDarkZoneHallOfHonor : BaseRankingDarkZoneHallOfHonor {
  ZOV_RECORD(RankingDarkZoneHallOfHonor, BaseRankingDarkZoneHallOfHonor,
             "Zov.Data.Source.Packet.RankingDarkZoneHallOfHonor")
};

struct RankingDarkZoneDeepHallOfHonor : BaseRankingDarkZoneHallOfHonor {
  ZOV_RECORD(RankingDarkZoneDeepHallOfHonor, BaseRankingDarkZoneHallOfHonor,
             "Zov.Data.Source.Packet.RankingDarkZoneDeepHallOfHonor")
  int32_t server_id = 0;

  static void DescribeFields(Zov::X::Fields<RankingDarkZoneDeepHallOfHonor>& f) {
    f("server_id", &RankingDarkZoneDeepHallOfHonor::server_id);
  }
};

namespace detail {
// "Zov.Data.Source.Packet.RankingInfo`1[" + the entry's short name + "]", built at compile time.
template <typename TRanking>
struct RankingInfoName {
  static constexpr std::string_view kPrefix = "Zov.Data.Source.Packet.RankingInfo`1[";
  static constexpr std::string_view kEntry = [] {
    std::string_view full = TRanking::FullName;
    return full.substr(full.rfind('.') + 1);
  }();
  static constexpr auto kText = [] {
    std::array<char, kPrefix.size() + kEntry.size() + 2> text{};
    size_t at = 0;
    for (char c : kPrefix) text[at++] = c;
    for (char c : kEntry) text[at++] = c;
    text[at++] = ']';
    text[at] = '\0';
    return text;
  }();
  static constexpr const char* value = kText.data();
};
}  // namespace detail

// A leaderboard of one ranking kind: the sector, the listed entries and the
// player's own entry. Each kind is its own record type with its own data key
// ("Zov.Data.Source.Packet.RankingInfo`1[RankingUserForce]", ...), so each
// reaches its own client-state ranking.
template <typename TRanking>
struct RankingInfo : Zov::Data::SourceData {
  ZOV_RECORD(RankingInfo, Zov::Data::SourceData, detail::RankingInfoName<TRanking>::value)
  int64_t server_id = 0;
  std::vector<TRanking> ranking_data;
  std::shared_ptr<TRanking> my_ranking;

  RankingInfo() = default;
  RankingInfo(int64_t server, std::vector<TRanking> entries, std::shared_ptr<TRanking> mine)
      : server_id(server), ranking_data(std::move(entries)), my_ranking(std::move(mine)) {}
  // For the player's own sector.
  RankingInfo(std::vector<TRanking> entries, std::shared_ptr<TRanking> mine);

  static void DescribeFields(Zov::X::Fields<RankingInfo>& f) {
    f("server_id", &RankingInfo::server_id)("ranking_data", &RankingInfo::ranking_data, Zov::X::kNullCollection)
     ("my_ranking", &RankingInfo::my_ranking);
  }
};

// The player's own sector (the account's server id).
int64_t OwnSectorId();

template <typename TRanking>
RankingInfo<TRanking>::RankingInfo(std::vector<TRanking> entries, std::shared_ptr<TRanking> mine)
    : RankingInfo(OwnSectorId(), std::move(entries), std::move(mine)) {}

// ---- event rankings ----

struct RankingDarkZoneInfo : Zov::Data::SourceData {
  ZOV_RECORD(RankingDarkZoneInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.RankingDarkZoneInfo")
  std::vector<RankingDarkZone> ranking_data;
  std::shared_ptr<RankingDarkZone> my_ranking;

  RankingDarkZoneInfo() = default;
  RankingDarkZoneInfo(std::vector<RankingDarkZone> entries, std::shared_ptr<RankingDarkZone> mine)
      : ranking_data(std::move(entries)), my_ranking(std::move(mine)) {}

  static void DescribeFields(Zov::X::Fields<RankingDarkZoneInfo>& f) {
    f("ranking_data", &RankingDarkZoneInfo::ranking_data, Zov::X::kNullCollection)
     ("my_ranking", &RankingDarkZoneInfo::my_ranking);
  }
};

struct RankingDarkZoneDeepInfo : Zov::Data::SourceData {
  ZOV_RECORD(RankingDarkZoneDeepInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.RankingDarkZoneDeepInfo")
  std::vector<RankingDarkZoneDeep> ranking_data;
  std::shared_ptr<RankingDarkZoneDeep> my_ranking;

  RankingDarkZoneDeepInfo() = default;
  RankingDarkZoneDeepInfo(std::vector<RankingDarkZoneDeep> entries, std::shared_ptr<RankingDarkZoneDeep> mine)
      : ranking_data(std::move(entries)), my_ranking(std::move(mine)) {}

  static void DescribeFields(Zov::X::Fields<RankingDarkZoneDeepInfo>& f) {
    f("ranking_data", &RankingDarkZoneDeepInfo::ranking_data, Zov::X::kNullCollection)
     ("my_ranking", &RankingDarkZoneDeepInfo::my_ranking);
  }
};

// The player's own dark-zone entry after a dark-zone battle.
struct RankingDarkZoneMyInfo : Zov::Data::SourceData {
  ZOV_RECORD(RankingDarkZoneMyInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.RankingDarkZoneMyInfo")
  std::shared_ptr<RankingDarkZone> myRanking;

  RankingDarkZoneMyInfo() = default;
  explicit RankingDarkZoneMyInfo(std::shared_ptr<RankingDarkZone> mine) : myRanking(std::move(mine)) {}

  static void DescribeFields(Zov::X::Fields<RankingDarkZoneMyInfo>& f) {
    f("myRanking", &RankingDarkZoneMyInfo::myRanking);
  }
};

struct RankingDarkZoneDeepMyInfo : Zov::Data::SourceData {
  ZOV_RECORD(RankingDarkZoneDeepMyInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.RankingDarkZoneDeepMyInfo")
  std::shared_ptr<RankingDarkZoneDeep> myRanking;

  RankingDarkZoneDeepMyInfo() = default;
  explicit RankingDarkZoneDeepMyInfo(std::shared_ptr<RankingDarkZoneDeep> mine) : myRanking(std::move(mine)) {}

  static void DescribeFields(Zov::X::Fields<RankingDarkZoneDeepMyInfo>& f) {
    f("myRanking", &RankingDarkZoneDeepMyInfo::myRanking);
  }
};

// The hall of honour and the likes given so far.
struct RankingDarkZoneHallOfHonorInfo : Zov::Data::SourceData {
  ZOV_RECORD(RankingDarkZoneHallOfHonorInfo, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.RankingDarkZoneHallOfHonorInfo")
  std::vector<RankingDarkZoneHallOfHonor> ranking_data;
  int32_t now_count = 0;

  RankingDarkZoneHallOfHonorInfo() = default;
  RankingDarkZoneHallOfHonorInfo(std::vector<RankingDarkZoneHallOfHonor> entries, int32_t count)
      : ranking_data(std::move(entries)), now_count(count) {}

  static void DescribeFields(Zov::X::Fields<RankingDarkZoneHallOfHonorInfo>& f) {
    f("ranking_data", &RankingDarkZoneHallOfHonorInfo::ranking_data, Zov::X::kNullCollection)
     ("now_count", &RankingDarkZoneHallOfHonorInfo::now_count);
  }
};

struct RankingDarkZoneDeepHallOfHonorInfo : Zov::Data::SourceData {
  ZOV_RECORD(RankingDarkZoneDeepHallOfHonorInfo, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.RankingDarkZoneDeepHallOfHonorInfo")
  std::vector<RankingDarkZoneDeepHallOfHonor> ranking_data;
  int32_t now_count = 0;

  RankingDarkZoneDeepHallOfHonorInfo() = default;
  RankingDarkZoneDeepHallOfHonorInfo(std::vector<RankingDarkZoneDeepHallOfHonor> entries, int32_t count)
      : ranking_data(std::move(entries)), now_count(count) {}

  static void DescribeFields(Zov::X::Fields<RankingDarkZoneDeepHallOfHonorInfo>& f) {
    f("ranking_data", &RankingDarkZoneDeepHallOfHonorInfo::ranking_data, Zov::X::kNullCollection)
     ("now_count", &RankingDarkZoneDeepHallOfHonorInfo::now_count);
  }
};

// Guild members' points in the unidentified-signal event.
struct RankingUnidentifiedSignalMemberPointInfo : Zov::Data::SourceData {
  ZOV_RECORD(RankingUnidentifiedSignalMemberPointInfo, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.RankingUnidentifiedSignalMemberPointInfo")
  std::vector<RankingUnidentifiedSignalMemberPoint> member_point_data;
  std::shared_ptr<RankingUnidentifiedSignalMemberPoint> my_point;
  int64_t server_id = 0;

  RankingUnidentifiedSignalMemberPointInfo() = default;
  // For the player's own sector.
  RankingUnidentifiedSignalMemberPointInfo(std::vector<RankingUnidentifiedSignalMemberPoint> entries,
                                           std::shared_ptr<RankingUnidentifiedSignalMemberPoint> mine);

  static void DescribeFields(Zov::X::Fields<RankingUnidentifiedSignalMemberPointInfo>& f) {
    f("member_point_data", &RankingUnidentifiedSignalMemberPointInfo::member_point_data, Zov::X::kNullCollection)
     ("my_point", &RankingUnidentifiedSignalMemberPointInfo::my_point)
     ("server_id", &RankingUnidentifiedSignalMemberPointInfo::server_id);
  }
};

// Journey-war entries; points and dates of the first two arrive as text.
struct JourneyWarGradeRank : Zov::X::XObject {
  ZOV_RECORD(JourneyWarGradeRank, Zov::X::XObject, "Zov.Data.Source.Packet.JourneyWarGradeRank")
  int32_t rank = 0;
  std::string account_id;
  std::string rotate;
  std::string point;
  std::string name;
  std::string profile_image;
  std::string guild_short_name;

  static void DescribeFields(Zov::X::Fields<JourneyWarGradeRank>& f) {
    f("rank", &JourneyWarGradeRank::rank)("account_id", &JourneyWarGradeRank::account_id)
     ("rotate", &JourneyWarGradeRank::rotate)("point", &JourneyWarGradeRank::point)("name", &JourneyWarGradeRank::name)
     ("profile_image", &JourneyWarGradeRank::profile_image)("guild_short_name", &JourneyWarGradeRank::guild_short_name);
  }
};

struct JourneyWarHistoryRank : Zov::X::XObject {
  ZOV_RECORD(JourneyWarHistoryRank, Zov::X::XObject, "Zov.Data.Source.Packet.JourneyWarHistoryRank")
  std::string id;
  std::string account_id;
  std::string record_date;
  std::string name;
  std::string profile_image;
  std::string guild_short_name;
  std::string guild_name;
  std::string point;
  std::string update_time;
  int32_t rank = 0;

  static void DescribeFields(Zov::X::Fields<JourneyWarHistoryRank>& f) {
    using J = JourneyWarHistoryRank;
    f("id", &J::id)("account_id", &J::account_id)("record_date", &J::record_date)("name", &J::name)
     ("profile_image", &J::profile_image)("guild_short_name", &J::guild_short_name)("guild_name", &J::guild_name)
     ("point", &J::point)("update_time", &J::update_time)("rank", &J::rank);
  }
};

struct JourneyWarUserRank : Zov::X::XObject {
  ZOV_RECORD(JourneyWarUserRank, Zov::X::XObject, "Zov.Data.Source.Packet.JourneyWarUserRank")
  int32_t point = 0;
  int32_t my_grade_rank = 0;
  int32_t total_point = 0;
  int32_t my_total_rank = 0;

  static void DescribeFields(Zov::X::Fields<JourneyWarUserRank>& f) {
    f("point", &JourneyWarUserRank::point)("my_grade_rank", &JourneyWarUserRank::my_grade_rank)
     ("total_point", &JourneyWarUserRank::total_point)("my_total_rank", &JourneyWarUserRank::my_total_rank);
  }
};

// The journey-war event ranking; its skins are posted with the suffix "JourneyWarRanking".
struct JourneyWarRanking : Zov::Data::SourceData {
  ZOV_RECORD(JourneyWarRanking, Zov::Data::SourceData, "Zov.Data.Source.Packet.JourneyWarRanking")
  std::vector<JourneyWarGradeRank> ranking_data;
  std::vector<JourneyWarHistoryRank> history_data;
  std::shared_ptr<JourneyWarUserRank> user_event_data;

  JourneyWarRanking() = default;
  JourneyWarRanking(std::vector<JourneyWarGradeRank> grades, std::vector<JourneyWarHistoryRank> history,
                    std::shared_ptr<JourneyWarUserRank> mine)
      : ranking_data(std::move(grades)), history_data(std::move(history)), user_event_data(std::move(mine)) {}

  static void DescribeFields(Zov::X::Fields<JourneyWarRanking>& f) {
    f("ranking_data", &JourneyWarRanking::ranking_data, Zov::X::kNullCollection)
     ("history_data", &JourneyWarRanking::history_data, Zov::X::kNullCollection)
     ("user_event_data", &JourneyWarRanking::user_event_data);
  }
};

// One purchase in the planet-war store, in the planet-war event record.
struct OccupationPlanetWarStoreHistoryItem : Zov::X::XObject {
  ZOV_RECORD(OccupationPlanetWarStoreHistoryItem, Zov::X::XObject,
             "Zov.Data.Source.Packet.OccupationPlanetWarStoreHistoryItem")
  int32_t store_key = 0;
  int32_t item_id = 0;
  int32_t count = 0;

  static void DescribeFields(Zov::X::Fields<OccupationPlanetWarStoreHistoryItem>& f) {
    f("store_key", &OccupationPlanetWarStoreHistoryItem::store_key)
     ("item_id", &OccupationPlanetWarStoreHistoryItem::item_id)
     ("count", &OccupationPlanetWarStoreHistoryItem::count);
  }
};

void RegisterCouncilRecords();

}  // namespace Zov::Data::Source::Packet
