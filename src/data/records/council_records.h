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
  ZOV_RECORD_DECLARE(CouncilInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilInfo")
  using Holder = std::shared_ptr<AccountSummary>;

  ZOV_FIELDS(
    (int64_t, server_id)
    (std::string, server_name)
    (std::string, server_flag)
    (int64_t, noble_coin)
    (std::string, notice)
    (Holder, consul)
    (Holder, elder)
    (Holder, judge)
    (Holder, inspector)
    (Holder, financier)
    (Holder, military)
    (Holder, executor)
    (Holder, scholar)
    (Holder, expert)
    (Holder, traitor)
    (Holder, wanted)
    (Holder, terrorist)
    (Holder, deserter)
    (Holder, remnant)
    (Holder, mercenary)
    (Holder, prisoner)
    (Holder, spy)
    (int64_t, elder_appointable_time)
    (int64_t, judge_appointable_time)
    (int64_t, inspector_appointable_time)
    (int64_t, financier_appointable_time)
    (int64_t, military_appointable_time)
    (int64_t, executor_appointable_time)
    (int64_t, scholar_appointable_time)
    (int64_t, expert_appointable_time)
    (int64_t, traitor_appointable_time)
    (int64_t, wanted_appointable_time)
    (int64_t, terrorist_appointable_time)
    (int64_t, deserter_appointable_time)
    (int64_t, remnant_appointable_time)
    (int64_t, mercenary_appointable_time)
    (int64_t, prisoner_appointable_time)
    (int64_t, spy_appointable_time)
    (int32_t, package_101_count)
    (int32_t, package_102_count)
    (int32_t, package_103_count)
    (std::string, resource_buff_type)
    (int32_t, resource_buff_end_time))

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
  ZOV_RECORD_DECLARE(CouncilStatus, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilStatus")
  enum class State : int32_t { none = 0, peace = 1, war = 2, election = 3 };

  CouncilStatus() = default;
  CouncilStatus(std::string state, int32_t end_time, int64_t server)
      : council_state(std::move(state)), state_end_time(end_time), server_id(server) {}

  ZOV_FIELDS(
    (std::string, council_state)
    (int32_t, state_end_time)
    (int64_t, server_id))

  // The state named by `council_state` (names match exactly); none for any other text.
  State GetState() const;
};

// The guild and player holding the council seat, and the conquest and election windows.
struct CouncilOccupyInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CouncilOccupyInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilOccupyInfo")

  CouncilOccupyInfo() = default;
  // Note the order: the election window comes before the conquest window.
  CouncilOccupyInfo(int64_t guild, std::string account, int64_t election_start, int64_t election_end,
                    int64_t conquer_start, int64_t conquer_end)
      : guild_id(guild), account_id(std::move(account)), conquer_start_time(conquer_start),
        conquer_end_time(conquer_end), election_start_time(election_start), election_end_time(election_end) {}

  ZOV_FIELDS(
    (int64_t, guild_id)
    (std::string, account_id)
    (int64_t, conquer_start_time)
    (int64_t, conquer_end_time)
    (int64_t, election_start_time)
    (int64_t, election_end_time))
};

// The three hacking programs: points and active window of each.
struct CouncilHackingInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CouncilHackingInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilHackingInfo")
  ZOV_FIELDS(
    (int64_t, server_id)
    (int64_t, virus_point)
    (int64_t, virus_start_time)
    (int64_t, virus_end_time)
    (int64_t, panopticon_point)
    (int64_t, panopticon_start_time)
    (int64_t, panopticon_end_time)
    (int64_t, shutdown_point)
    (int64_t, shutdown_start_time)
    (int64_t, shutdown_end_time))
};

// One council ability's use.
struct CouncilAbilityData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CouncilAbilityData, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilAbilityData")
  ZOV_FIELDS(
    (int32_t, start_time)
    (int32_t, end_time)
    (int32_t, reuse_possible_time)
    (int32_t, use_count))
};

// All council abilities of a sector, by ability key.
struct CouncilAbilityInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CouncilAbilityInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilAbilityInfo")

  CouncilAbilityInfo() = default;
  CouncilAbilityInfo(Zov::X::Dict<CouncilAbilityData> abilities, int32_t server_id)
      : councilAbilityInfo(std::move(abilities)), serverId(server_id) {}

  ZOV_FIELDS(
    (Zov::X::Dict<CouncilAbilityData>, councilAbilityInfo, Zov::X::kNullCollection)
    (int32_t, serverId))
};

// The abilities after a use.
struct CouncilAbilityInfoUse : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CouncilAbilityInfoUse, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilAbilityInfoUse")

  CouncilAbilityInfoUse() = default;
  explicit CouncilAbilityInfoUse(Zov::X::Dict<CouncilAbilityData> abilities)
      : councilAbilityInfo(std::move(abilities)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<CouncilAbilityData>, councilAbilityInfo, Zov::X::kNullCollection))
};

// Noble coins the player just contributed.
struct OnNotifyCouncilContribute : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnNotifyCouncilContribute, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnNotifyCouncilContribute")

  OnNotifyCouncilContribute() = default;
  explicit OnNotifyCouncilContribute(int64_t coins) : use_noble_coin(coins) {}

  ZOV_FIELDS(
    (int64_t, use_noble_coin))
};

// The result of a coin theft.
struct OnNotifyCouncilHackingGatherResource : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnNotifyCouncilHackingGatherResource, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.OnNotifyCouncilHackingGatherResource")

  OnNotifyCouncilHackingGatherResource() = default;
  OnNotifyCouncilHackingGatherResource(int32_t outcome, int64_t used, int64_t gained)
      : result(outcome), use_noble_coin(used), result_noble_coin(gained) {}

  ZOV_FIELDS(
    (int32_t, result)
    (int64_t, use_noble_coin)
    (int64_t, result_noble_coin))
};

// One contributor.
struct CouncilContributeRankingData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CouncilContributeRankingData, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilContributeRankingData")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, name)
    (std::string, guild_short_name)
    (std::string, profile_image)
    (int32_t, contribution_coin)
    (int32_t, rank))
};

struct CouncilContributeRanking : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CouncilContributeRanking, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilContributeRanking")

  CouncilContributeRanking() = default;
  CouncilContributeRanking(std::vector<CouncilContributeRankingData> entries,
                           std::shared_ptr<CouncilContributeRankingData> mine)
      : ranking_data(std::move(entries)), my_ranking(std::move(mine)) {}

  ZOV_FIELDS(
    (std::vector<CouncilContributeRankingData>, ranking_data, Zov::X::kNullCollection)
    (std::shared_ptr<CouncilContributeRankingData>, my_ranking))
};

// The sector's top 100 players.
struct CouncilTop100UserList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CouncilTop100UserList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilTop100UserList")

  CouncilTop100UserList() = default;
  explicit CouncilTop100UserList(std::vector<AccountSummary> users) : user_list(std::move(users)) {}

  ZOV_FIELDS(
    (std::vector<AccountSummary>, user_list, Zov::X::kNullCollection))
};

// One council package given.
struct CouncilPackageHistoryData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CouncilPackageHistoryData, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilPackageHistoryData")
  ZOV_FIELDS(
    (int32_t, council_position)
    (std::string, giver_name)
    (std::string, giver_guild_short_name)
    (std::string, receiver_account_id)
    (std::string, receiver_name)
    (std::string, receiver_guild_short_name)
    (int32_t, package_code)
    (int32_t, present_time))
};

// One council activity line.
struct CouncilActivityLog : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CouncilActivityLog, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilActivityLog")
  ZOV_FIELDS(
    (int64_t, server_id)
    (int32_t, id)
    (int32_t, log_type)
    (Zov::X::Dict<std::string>, log_param)
    (int64_t, log_time))
};

struct CouncilActivityLogList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CouncilActivityLogList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilActivityLogList")

  CouncilActivityLogList() = default;
  CouncilActivityLogList(std::vector<CouncilActivityLog> logs, int64_t server)
      : server_id(server), log_list(std::move(logs)) {}

  ZOV_FIELDS(
    (int64_t, server_id)
    (std::vector<CouncilActivityLog>, log_list, Zov::X::kNullCollection))
};

// One past consul and the order of the term.
struct CouncilConsul : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CouncilConsul, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilConsul")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, name)
    (std::string, profile_image)
    (std::string, guild_short_name)
    (std::string, order)
    (int64_t, appoint_time))
};

struct CouncilConsulList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CouncilConsulList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CouncilConsulList")

  CouncilConsulList() = default;
  CouncilConsulList(std::vector<CouncilConsul> consuls, int64_t server_id)
      : serverId(server_id), consul_list(std::move(consuls)) {}

  ZOV_FIELDS(
    (int64_t, serverId)
    (std::vector<CouncilConsul>, consul_list, Zov::X::kNullCollection))
};

// One council battle log line.
struct CouncilBattleLog : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CouncilBattleLog, Zov::X::XObject, "Zov.Data.Source.Packet.CouncilBattleLog")
  ZOV_FIELDS(
    (int64_t, log_time)
    (std::string, msg)
    (Zov::X::Dict<std::string>, msg_params))

  // The "profile_image" parameter, or the empty text.
  std::string ProfileImage() const;
};

// ---- rankings ----

// Every ranking entry. RankingContent is the entry's shown value with group
// separators and no decimals; entries without a value show nothing.
struct RankingBase : Zov::X::XObject {
  ZOV_RECORD_DECLARE(RankingBase, Zov::X::XObject, "Zov.Data.Source.Packet.RankingBase")
  ZOV_FIELDS(
    (int32_t, rank))

  virtual std::string RankingContent() const { return std::string(); }
};

struct RankingGuild : RankingBase {
  ZOV_RECORD_DECLARE(RankingGuild, RankingBase, "Zov.Data.Source.Packet.RankingGuild")
  ZOV_FIELDS(
    (int32_t, guild_id)
    (std::string, guild_name)
    (std::string, guild_short_name)
    (std::string, guild_emblem)
    (std::string, master_name))
};

struct RankingUser : RankingBase {
  ZOV_RECORD_DECLARE(RankingUser, RankingBase, "Zov.Data.Source.Packet.RankingUser")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, name)
    (std::string, profile_image)
    (std::string, guild_short_name)
    (std::string, guild_name))

  // The owner key of the entry's skins: the account id followed by the short
  // name of the entry's own type ("RankingUserForce", ...).
  std::string SkinAccountId() const;
};

// The value shown by the "{0:N0}" rule.
std::string FormatRankingValue(int64_t value);

// A ranking kind: its base, its value field (type, wire name) and nothing else.
#define ZOV_RANKING_ENTRY(Name, Base, Type, field)                                        \
  struct Name : Base {                                                                    \
    ZOV_RECORD_DECLARE(Name, Base, "Zov.Data.Source.Packet." #Name)                       \
    ZOV_FIELDS((Type, field))                                                             \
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
  ZOV_RECORD_DECLARE(BaseRankingDarkZone, RankingUser, "Zov.Data.Source.Packet.BaseRankingDarkZone")
  ZOV_FIELDS(
    (int32_t, point)
    (int32_t, force))

  std::string RankingContent() const override { return FormatRankingValue(point); }
  // `name` with its text tags expanded, so that a non-player name given as a tag shows as text.
  std::string UserOrNPCName() const;
};

struct RankingDarkZone : BaseRankingDarkZone {
  ZOV_RECORD_DECLARE(RankingDarkZone, BaseRankingDarkZone, "Zov.Data.Source.Packet.RankingDarkZone")
};

struct RankingDarkZoneDeep : BaseRankingDarkZone {
  ZOV_RECORD_DECLARE(RankingDarkZoneDeep, BaseRankingDarkZone, "Zov.Data.Source.Packet.RankingDarkZoneDeep")
  ZOV_FIELDS(
    (int32_t, server_id))
};

struct BaseRankingDarkZoneHallOfHonor : RankingUser {
  ZOV_RECORD_DECLARE(BaseRankingDarkZoneHallOfHonor, RankingUser, "Zov.Data.Source.Packet.BaseRankingDarkZoneHallOfHonor")
  ZOV_FIELDS(
    (int32_t, point)
    (int32_t, force)
    (int32_t, like_count))

  std::string RankingContent() const override { return FormatRankingValue(point); }
  // `name`, after "[" short name "] " when there is a guild short name. (The
  // trailing underscore keeps it apart from the record's FullName constant.)
  std::string FullName_() const;
};

struct RankingDarkZoneHallOfHonor : BaseRankingDarkZoneHallOfHonor {
  ZOV_RECORD_DECLARE(RankingDarkZoneHallOfHonor, BaseRankingDarkZoneHallOfHonor,
             "Zov.Data.Source.Packet.RankingDarkZoneHallOfHonor")
};

struct RankingDarkZoneDeepHallOfHonor : BaseRankingDarkZoneHallOfHonor {
  ZOV_RECORD_DECLARE(RankingDarkZoneDeepHallOfHonor, BaseRankingDarkZoneHallOfHonor,
             "Zov.Data.Source.Packet.RankingDarkZoneDeepHallOfHonor")

  ZOV_FIELDS(
    (int32_t, server_id))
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

  RankingInfo() = default;
  RankingInfo(int64_t server, std::vector<TRanking> entries, std::shared_ptr<TRanking> mine)
      : server_id(server), ranking_data(std::move(entries)), my_ranking(std::move(mine)) {}
  // For the player's own sector.
  RankingInfo(std::vector<TRanking> entries, std::shared_ptr<TRanking> mine);

  ZOV_FIELDS(
    (int64_t, server_id)
    (std::vector<TRanking>, ranking_data, Zov::X::kNullCollection)
    (std::shared_ptr<TRanking>, my_ranking))
};

// The player's own sector (the account's server id).
int64_t OwnSectorId();

template <typename TRanking>
RankingInfo<TRanking>::RankingInfo(std::vector<TRanking> entries, std::shared_ptr<TRanking> mine)
    : RankingInfo(OwnSectorId(), std::move(entries), std::move(mine)) {}

// ---- event rankings ----

struct RankingDarkZoneInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RankingDarkZoneInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.RankingDarkZoneInfo")

  RankingDarkZoneInfo() = default;
  RankingDarkZoneInfo(std::vector<RankingDarkZone> entries, std::shared_ptr<RankingDarkZone> mine)
      : ranking_data(std::move(entries)), my_ranking(std::move(mine)) {}

  ZOV_FIELDS(
    (std::vector<RankingDarkZone>, ranking_data, Zov::X::kNullCollection)
    (std::shared_ptr<RankingDarkZone>, my_ranking))
};

struct RankingDarkZoneDeepInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RankingDarkZoneDeepInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.RankingDarkZoneDeepInfo")

  RankingDarkZoneDeepInfo() = default;
  RankingDarkZoneDeepInfo(std::vector<RankingDarkZoneDeep> entries, std::shared_ptr<RankingDarkZoneDeep> mine)
      : ranking_data(std::move(entries)), my_ranking(std::move(mine)) {}

  ZOV_FIELDS(
    (std::vector<RankingDarkZoneDeep>, ranking_data, Zov::X::kNullCollection)
    (std::shared_ptr<RankingDarkZoneDeep>, my_ranking))
};

// The player's own dark-zone entry after a dark-zone battle.
struct RankingDarkZoneMyInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RankingDarkZoneMyInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.RankingDarkZoneMyInfo")

  RankingDarkZoneMyInfo() = default;
  explicit RankingDarkZoneMyInfo(std::shared_ptr<RankingDarkZone> mine) : myRanking(std::move(mine)) {}

  ZOV_FIELDS(
    (std::shared_ptr<RankingDarkZone>, myRanking))
};

struct RankingDarkZoneDeepMyInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RankingDarkZoneDeepMyInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.RankingDarkZoneDeepMyInfo")

  RankingDarkZoneDeepMyInfo() = default;
  explicit RankingDarkZoneDeepMyInfo(std::shared_ptr<RankingDarkZoneDeep> mine) : myRanking(std::move(mine)) {}

  ZOV_FIELDS(
    (std::shared_ptr<RankingDarkZoneDeep>, myRanking))
};

// The hall of honour and the likes given so far.
struct RankingDarkZoneHallOfHonorInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RankingDarkZoneHallOfHonorInfo, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.RankingDarkZoneHallOfHonorInfo")

  RankingDarkZoneHallOfHonorInfo() = default;
  RankingDarkZoneHallOfHonorInfo(std::vector<RankingDarkZoneHallOfHonor> entries, int32_t count)
      : ranking_data(std::move(entries)), now_count(count) {}

  ZOV_FIELDS(
    (std::vector<RankingDarkZoneHallOfHonor>, ranking_data, Zov::X::kNullCollection)
    (int32_t, now_count))
};

struct RankingDarkZoneDeepHallOfHonorInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RankingDarkZoneDeepHallOfHonorInfo, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.RankingDarkZoneDeepHallOfHonorInfo")

  RankingDarkZoneDeepHallOfHonorInfo() = default;
  RankingDarkZoneDeepHallOfHonorInfo(std::vector<RankingDarkZoneDeepHallOfHonor> entries, int32_t count)
      : ranking_data(std::move(entries)), now_count(count) {}

  ZOV_FIELDS(
    (std::vector<RankingDarkZoneDeepHallOfHonor>, ranking_data, Zov::X::kNullCollection)
    (int32_t, now_count))
};

// Guild members' points in the unidentified-signal event.
struct RankingUnidentifiedSignalMemberPointInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RankingUnidentifiedSignalMemberPointInfo, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.RankingUnidentifiedSignalMemberPointInfo")

  RankingUnidentifiedSignalMemberPointInfo() = default;
  // For the player's own sector.
  RankingUnidentifiedSignalMemberPointInfo(std::vector<RankingUnidentifiedSignalMemberPoint> entries,
                                           std::shared_ptr<RankingUnidentifiedSignalMemberPoint> mine);

  ZOV_FIELDS(
    (std::vector<RankingUnidentifiedSignalMemberPoint>, member_point_data, Zov::X::kNullCollection)
    (std::shared_ptr<RankingUnidentifiedSignalMemberPoint>, my_point)
    (int64_t, server_id))
};

// Journey-war entries; points and dates of the first two arrive as text.
struct JourneyWarGradeRank : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JourneyWarGradeRank, Zov::X::XObject, "Zov.Data.Source.Packet.JourneyWarGradeRank")
  ZOV_FIELDS(
    (int32_t, rank)
    (std::string, account_id)
    (std::string, rotate)
    (std::string, point)
    (std::string, name)
    (std::string, profile_image)
    (std::string, guild_short_name))
};

struct JourneyWarHistoryRank : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JourneyWarHistoryRank, Zov::X::XObject, "Zov.Data.Source.Packet.JourneyWarHistoryRank")
  ZOV_FIELDS(
    (std::string, id)
    (std::string, account_id)
    (std::string, record_date)
    (std::string, name)
    (std::string, profile_image)
    (std::string, guild_short_name)
    (std::string, guild_name)
    (std::string, point)
    (std::string, update_time)
    (int32_t, rank))
};

struct JourneyWarUserRank : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JourneyWarUserRank, Zov::X::XObject, "Zov.Data.Source.Packet.JourneyWarUserRank")
  ZOV_FIELDS(
    (int32_t, point)
    (int32_t, my_grade_rank)
    (int32_t, total_point)
    (int32_t, my_total_rank))
};

// The journey-war event ranking; its skins are posted with the suffix "JourneyWarRanking".
struct JourneyWarRanking : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(JourneyWarRanking, Zov::Data::SourceData, "Zov.Data.Source.Packet.JourneyWarRanking")

  JourneyWarRanking() = default;
  JourneyWarRanking(std::vector<JourneyWarGradeRank> grades, std::vector<JourneyWarHistoryRank> history,
                    std::shared_ptr<JourneyWarUserRank> mine)
      : ranking_data(std::move(grades)), history_data(std::move(history)), user_event_data(std::move(mine)) {}

  ZOV_FIELDS(
    (std::vector<JourneyWarGradeRank>, ranking_data, Zov::X::kNullCollection)
    (std::vector<JourneyWarHistoryRank>, history_data, Zov::X::kNullCollection)
    (std::shared_ptr<JourneyWarUserRank>, user_event_data))
};

// One purchase in the planet-war store, in the planet-war event record.
struct OccupationPlanetWarStoreHistoryItem : Zov::X::XObject {
  ZOV_RECORD_DECLARE(OccupationPlanetWarStoreHistoryItem, Zov::X::XObject,
             "Zov.Data.Source.Packet.OccupationPlanetWarStoreHistoryItem")

  ZOV_FIELDS(
    (int32_t, store_key)
    (int32_t, item_id)
    (int32_t, count))
};

void RegisterCouncilRecords();

}  // namespace Zov::Data::Source::Packet
