#pragma once
// Client-state targets of the guild that the Guild and Reddot categories
// hold: membership, the guild's record, members, join requests, missions,
// research, support, donations, kickback gifts, store, battles, buildings,
// applicants, daily quests, maintenance, votes, advertisement, occupied
// planets, another guild being viewed, the join history and pirate bases.
// Each keeps what the store's callers read; the guild's own features give
// them the rest of their behaviour.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "data/state/ability_container.h"
#include "data/state/base/common_targets.h"
#include "data/state/progress/occupation_planet_resource.h"
#include "data/state/target_data.h"

// The socket messages are only named here (data/records/socket/notice_messages.h).
namespace Zov::Net::Socket::Protocol {
struct GUILD_EVENT_NOTIFY;
struct UPDATE_GUILD_INFO_NOTIFY;
}  // namespace Zov::Net::Socket::Protocol

namespace Zov::Table {
struct guild_questTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

namespace GuildDetail {
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
}  // namespace GuildDetail

#define ZOV_GUILD_TARGET(Name, ...)                                   \
  class Name : public RecordKeeper<__VA_ARGS__> {                     \
   public:                                                            \
    static constexpr const char* FullName = "Zov.Data.Target." #Name; \
  };

ZOV_GUILD_TARGET(GuildBattleUpdate, GuildDetail::P::GuildBattleUpdate)

#undef ZOV_GUILD_TARGET

// The last guild event notice; subscribers are told of each one.
class OnGuildEventNotify : public RecordKeeper<GuildDetail::S::GUILD_EVENT_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnGuildEventNotify";
  // The last notice itself; null before the first.
  std::shared_ptr<GuildDetail::S::GUILD_EVENT_NOTIFY> Data;
  bool UpdateBy(const std::shared_ptr<GuildDetail::S::GUILD_EVENT_NOTIFY>& source) override;
};

// The guild part of the last guild-info notice, for the field objects that
// show a guild's name and emblem.
class OnUpdateGuildInfoNotify : public RecordKeeper<GuildDetail::S::UPDATE_GUILD_INFO_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnUpdateGuildInfoNotify";
  struct GuildInfo {
    int32_t guild_id = 0;
    std::string guild_short_name;
    std::string guild_name;
    std::string guild_emblem;
  };
  // An empty guild (id 0, no texts) before the first notice.
  GuildInfo Data;
  bool UpdateBy(const std::shared_ptr<GuildDetail::S::UPDATE_GUILD_INFO_NOTIFY>& source) override;
};

// The guild's daily and random quests: per quest (a guild_attendance row)
// its progress and up to five reward tiers, each taken, locked or open.
class DataGuildDailyQuest
    : public TargetOf<GuildDetail::P::GuildDailyQuestInfo, GuildDetail::P::GuildDailyQuestStatus,
                      GuildDetail::P::GuildDailyQuestReward, GuildDetail::P::GuildNextRefreshTime> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataGuildDailyQuest";

  enum class RewardState : int32_t { Empty = 0, Lock = 1, Open = 2 };
  struct RewardItem {
    std::string ItemId;
    int32_t Count = 0;
  };
  struct RewardInformation {
    int32_t IndexByCount = 0;  // 1, 2, ... over the tiers with a count
    int32_t Count = 0;         // progress the tier needs
    RewardState rewardStateType = RewardState::Lock;
    std::vector<Item> Items;
    std::map<EResourceType, int64_t> resources;
  };
  struct QuestInformation {
    std::string MetaKey;
    std::string Title;
    std::string Description;
    int32_t ProgressCount = 0;
    int32_t MaxCount = 0;
    std::vector<RewardInformation> RewardInformations;
  };
  // One tier while building: the items of its reward group and its positive
  // resource amounts (mineral, metal, gas, silver).
  struct TempRewardInformation {
    TempRewardInformation(int32_t groupId, int32_t r1, int32_t r2, int32_t r3, int32_t r4);
    int32_t Count = 0;
    std::vector<Item> Items;
    std::map<EResourceType, int64_t> resources;
  };

  int64_t RefreshEndTime = 0;  // epoch seconds

  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildDailyQuestInfo>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildDailyQuestStatus>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildDailyQuestReward>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildNextRefreshTime>& source) override;

  std::vector<QuestInformation>& DailyQuest();
  std::vector<QuestInformation>& RandomQuests();
  const std::vector<RewardItem>& LastRewardItem() const { return _lastRewardItem; }

  // The views of a source; none without a source.
  std::optional<std::vector<QuestInformation>> GetQuestInformation(
      const std::optional<Zov::X::Dict<int32_t>>& source) const;

  // Tiers in state Open.
  int32_t GetDailyCompleteQuestCount();
  int32_t GetRandomCompleteQuestCount();
  int32_t GetCompleteQuestCount();
  // That resource summed over the Open tiers.
  int64_t GetDailyCompleteQuestResource(EResourceType type);
  int64_t GetRandomCompleteQuestResource(EResourceType type);

 private:
  void Rebuild();

  std::optional<Zov::X::Dict<int32_t>> _dailyQuestSource;
  std::optional<Zov::X::Dict<int32_t>> _randomQuestSource;
  std::vector<GuildDetail::P::GuildCoopMission> _rewardedItemInformation;
  std::optional<std::vector<QuestInformation>> _dailyQuest;
  std::optional<std::vector<QuestInformation>> _randomQuest;
  std::vector<RewardItem> _lastRewardItem;
};

// The player's membership.
class MyGuild : public TargetOf<GuildDetail::P::MyGuild> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.MyGuild";
  int32_t guild_id = 0;  // 0: in no guild
  int32_t guild_rank = 0;  // 5: the guild master
  // True when the id or the rank changed; the "ClanJoin" fact is reported on
  // every record, changed or not, so a listener that starts late still hears it.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::MyGuild>& source) override;
};

// The guilds the guildless player has asked to join.
class GuildJoinRequestList : public TargetOf<GuildDetail::P::GuildJoinRequest> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildJoinRequestList";
  std::vector<GuildDetail::P::GuildSummary> guild_list;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildJoinRequest>& source) override {
    guild_list = source->guild_list;
    return true;
  }
  bool HasRequestGuild(int32_t guildId) const;
  void ResetGuildRequestInfo() { guild_list.clear(); }
};

// A guild permission; the value is its bit in a rank's 64-bit permission mask.
enum class GuildPermission : int32_t {
  CHANGE_NATION = 0, REQUEST_MOVE, SEND_GUILD_ORDER, CHANGE_RANK_NAME, CHANGE_EMBLEM, CHANGE_SHORT_NAME,
  CHANGE_NAME, DISSOLVE, CHANGE_MASTER, DEPORT_MEMBER, CHANGE_AD, CHANGE_JOIN_CONDITION, INVITE_MEMBER,
  CHANGE_NOTICE, CHANGE_LANGUAGE, USE_GUILD_STORE, RESEARCH, START_EVENT, GUILD_MESSAGE_CONTROL, MEMBER_DEMOTE,
  MEMBER_PROMOTE, LEAVE, RANKING_INFO, SUPPORT, SUPPORT_RESOURCE, SEE_MEMBER, MAIL, MEMBER_LOCATION,
  MEMBER_ONLINE, SOCIAL, CHANGE_SOCIAL, GUILD_TAG, MANAGE_VOTE, MEMBER_CMD_LEVEL, DELETE_GUILD_MSG,
  DISCARD_OCCUPATION_PLANET, PLANET_COLOR_CHAGNE, ADD_GUILD_FLAG,
};

struct GuildPermissionClass {
  // The single-bit mask of a permission (its value taken modulo 64).
  static int64_t ToLongPermission(GuildPermission permission) {
    return static_cast<int64_t>(uint64_t{1} << (static_cast<uint32_t>(permission) & 63u));
  }
};

// The guild's recruiting advertisement.
class GuildPRInfo : public RecordKeeper<GuildDetail::P::GuildPRInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildPRInfo";
  int32_t pr_count = 0;
  std::string pr_text;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildPRInfo>& source) override {
    pr_count = source->pr_count;
    pr_text = source->pr_text;
    return KeepsLast<GuildDetail::P::GuildPRInfo>::UpdateBy(source);
  }
  // The advertisement text; when none was written (null, empty or blank),
  // the default text 103296 with the player's guild name.
  std::string GetPRString() const;
};

// The player's guild (and, built from a record, a guild looked at).
class Guild : public RecordKeeper<GuildDetail::P::Guild, GuildDetail::P::GuildLogList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Guild";
  int32_t guild_id = 0;
  std::string name, short_name, master_name, locale, nation;
  int32_t join_type = 0, join_level = 0;
  int64_t join_force = 0;
  std::string emblem;
  int32_t member_count = 0, max_member = 0;
  std::string ad;
  int32_t create_time = 0, update_time = 0;
  std::string notice;
  int64_t point = 0;
  std::vector<std::string> rank_names;
  std::string chat_id;
  std::vector<std::string> skills;
  // One mask per rank, index rank - 1.
  std::vector<int64_t> permissions;
  int32_t color = 0;
  int64_t force_value = 0;
  std::vector<GuildDetail::P::GuildLog> logs;
  // The join-request list that a record of the player's own guild empties
  // (the Guild category links it; a guild built from a record has none).
  std::weak_ptr<GuildJoinRequestList> JoinRequests;

  Guild() = default;
  // The record's fields, as an update takes them, without touching any join request.
  explicit Guild(const std::shared_ptr<GuildDetail::P::Guild>& source);
  // Writes every field the target holds into `record` (the reverse of an update).
  void WriteFields(GuildDetail::P::Guild& record) const;

  bool UpdateBy(const std::shared_ptr<GuildDetail::P::Guild>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildLogList>& source) override;
  // Whether the player's rank (the store's membership) holds the permission:
  // the master holds all once any mask arrived; false, with an error line,
  // before the masks arrived.
  bool HasPermission(GuildPermission permission) const;
  // The advertisement; when it is blank, text 103296 with the guild's name.
  std::string GetAD() const;

 private:
  void CopyFields(const GuildDetail::P::Guild& source);
};

// The guild's members: a whole list, or one member's listed fields copied
// onto the held entry of that account id. An ability container: the
// player's own position grants its skill_etc rows.
class GuildMemberList : public ITargetData<GuildDetail::P::GuildMemberList, GuildDetail::P::AccountSummary>,
                        public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildMemberList";
  std::vector<std::shared_ptr<GuildDetail::P::AccountSummary>> user_list;

  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildMemberList>& source) override;
  // A member not in the list is ignored (and the cached sums stay).
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::AccountSummary>& source) override;
  bool IsGuildMemeber(const std::string& accountId) const { return GetGuildMemeber(accountId) != nullptr; }
  int32_t GetRankUserCount(int32_t rank) const;
  int32_t GetRankMemeberOnlineCount(int32_t rank) const;
  std::vector<std::shared_ptr<GuildDetail::P::AccountSummary>> GetRankUserList(int32_t rank) const;
  // The first member with that account id (name), or null.
  std::shared_ptr<GuildDetail::P::AccountSummary> GetGuildMemeber(const std::string& accountId) const;
  std::shared_ptr<GuildDetail::P::AccountSummary> GetGuildMemeberByName(const std::string& name) const;
  std::shared_ptr<GuildDetail::P::AccountSummary> GetMasterAccount() const;
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;
};

// Guilds of other sectors looked at: one guild (and one member list) per
// server id, the newer replacing the older; entries stay until a reset.
class OtherGuildInfo : public TargetOf<GuildDetail::P::OtherGuildInfo, GuildDetail::P::OtherGuildMemberInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OtherGuildInfo";
  class OtherGuildMemberInfo {
   public:
    int32_t guildId = 0;
    std::vector<GuildDetail::P::AccountSummary> guildMember;
  };
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::OtherGuildInfo>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::OtherGuildMemberInfo>& source) override;
  // Server id -1 is the player's own. Null, with an error line, when that
  // server holds no guild or another one. A fresh object on every call.
  std::shared_ptr<Guild> GetOtherGuild(int32_t guildId, int64_t serverId) const;
  std::shared_ptr<OtherGuildMemberInfo> GetOtherMember(int32_t guildId, int64_t serverId) const;

 private:
  std::map<int64_t, std::shared_ptr<GuildDetail::P::Guild>> _otherGuildDicData;
  std::map<int64_t, std::shared_ptr<OtherGuildMemberInfo>> _otherGuildMemberDicData;
};

class GuildJoinUserList : public TargetOf<GuildDetail::P::GuildJoinUserList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildJoinUserList";
  std::vector<GuildDetail::P::RequestJoin> user_list;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildJoinUserList>& source) override {
    user_list = source->user_list;
    return true;
  }
};

// Candidates for the four guild positions and a countdown per position to
// the end of its appointment window.
class GuildApplicantInfo : public TargetOf<GuildDetail::P::GuildPositionApplicantList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildApplicantInfo";
  static constexpr const char* POSITION_1 = "p1_time_limit";
  static constexpr const char* POSITION_2 = "p2_time_limit";
  static constexpr const char* POSITION_3 = "p3_time_limit";
  static constexpr const char* POSITION_4 = "p4_time_limit";
  std::vector<GuildDetail::P::GuildPositionApplicantInfo> applicant_list;
  Zov::X::Dict<int64_t> appoint_time_limit;

  GuildApplicantInfo() = default;
  GuildApplicantInfo(const GuildApplicantInfo&) = delete;
  GuildApplicantInfo& operator=(const GuildApplicantInfo&) = delete;
  ~GuildApplicantInfo() override;

  // A position whose window the record shows as passed loses its countdown;
  // one still open starts or restarts it; positions not named keep theirs.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildPositionApplicantList>& source) override;
  bool HasApplicantPosition(int32_t position) const;
  // The countdown of positions 1 to 4, or null.
  Vantel::Utility::ITimerPtr GetTimer(int32_t position) const;
  void AddTimer(const std::string& positionKey, int64_t endTime);
  void RemoveTimer(const std::string& positionKey);
  // Ends every countdown (the store does so before it replaces the target).
  void StopTimers();

 private:
  std::map<std::string, Vantel::Utility::ITimerPtr> _positionTimer;
};

// Players recommended for an invitation, one page at a time, strongest first.
class DataGuildUserInvitRecommendList : public TargetOf<GuildDetail::P::GuildUserInvitRecommendList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataGuildUserInvitRecommendList";
  const std::vector<GuildDetail::P::AccountSummary>& userList() const { return _userList; }
  int32_t Page() const { return _page; }
  // An empty page past the first starts again from page 1.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildUserInvitRecommendList>& source) override;
  void SendFirstPage();
  void SendNextPage();
  void SendRefresh();

 private:
  std::vector<GuildDetail::P::AccountSummary> _userList;
  int32_t _level = 1;
  int32_t _page = 1;
};

// The guild recommended to a guildless player.
class GuildRecommend : public TargetOf<GuildDetail::P::GuildRecommendInformation> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildRecommend";
  int32_t guild_id = 0;
  std::string name, short_name, master_name, profile_image, emblem, nation, locale;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildRecommendInformation>& source) override {
    guild_id = source->guild_id;
    name = source->name;
    short_name = source->short_name;
    master_name = source->master_name;
    profile_image = source->profile_image;
    emblem = source->emblem;
    nation = source->nation;
    locale = source->locale;
    return true;
  }
};

// The guild votes: a whole list, or one vote replaced by id or appended.
class GuildVoteList : public TargetOf<GuildDetail::P::GuildVoteList, GuildDetail::P::GuildVoteInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildVoteList";
  std::vector<GuildDetail::P::GuildVoteInfo> voteList;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildVoteList>& source) override {
    voteList = source->vote_list;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildVoteInfo>& source) override;
  // Running votes the player takes part in and has not voted in yet.
  int32_t GetShouldVotingCount() const;
};

// One mission shown in a list: its record, a countdown from its start to its
// end on the game clock, and a state computed from the record and the clock
// whenever it is read, so it changes at the end time without a new record.
// Disposing (or the next board update) ends the countdown.
class GuildMissionEntry {
 public:
  explicit GuildMissionEntry(const GuildDetail::P::GuildMission& mission);
  GuildMissionEntry(const GuildMissionEntry&) = delete;
  GuildMissionEntry& operator=(const GuildMissionEntry&) = delete;
  virtual ~GuildMissionEntry();
  GuildDetail::P::GuildMission Source;
  // The guild_quest row of the mission's quest_key, or null.
  const Table::guild_questTableItem* TableItem() const;
  const Vantel::Utility::ITimerPtr& Timer() const { return _timer; }
  // Emits the entry itself when its countdown ends, so one handler can serve many entries.
  Rx::Observable<GuildMissionEntry*> OnEndMission();
  void Dispose();

 private:
  Vantel::Utility::ITimerPtr _timer;
};

// The player's own mission.
class GuildMissionProgress : public GuildMissionEntry {
 public:
  enum class State : int32_t { NotShow = 0, NotShared = 1, WaitCooperation = 2, Cooperated = 3, Complete = 4 };
  using GuildMissionEntry::GuildMissionEntry;
  static State GetState(const GuildDetail::P::GuildMission* mission);
  State Status() const { return GetState(&Source); }
};

// Another member's mission the player can help with or has helped with.
class GuildMissionCooperate : public GuildMissionEntry {
 public:
  enum class State : int32_t { NotShow = 0, Complete = 1, Cooperated = 2, WaitCooperation = 3 };
  using GuildMissionEntry::GuildMissionEntry;
  static State GetState(const GuildDetail::P::GuildMission* mission);
  State Status() const { return GetState(&Source); }
};

// The guild missions: the last record, the offer list by grade, and the two
// working lists with their countdowns.
class GuildMissionInfo : public TargetOf<GuildDetail::P::GuildMissionInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildMissionInfo";
  static constexpr int32_t STATE_START = 1;
  static constexpr int32_t STATE_COOPERATED = 2;
  static constexpr int32_t STATE_COOPERATED_HELP = 3;
  std::shared_ptr<GuildDetail::P::GuildMissionInfo> Source;

  GuildMissionInfo() = default;
  GuildMissionInfo(const GuildMissionInfo&) = delete;
  GuildMissionInfo& operator=(const GuildMissionInfo&) = delete;
  ~GuildMissionInfo() override;

  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildMissionInfo>& source) override;
  const std::vector<std::shared_ptr<GuildMissionProgress>>& Progresses() const { return _progresses; }
  const std::vector<std::shared_ptr<GuildMissionCooperate>>& Cooperates() const { return _cooperates; }

  static int32_t FreeRefreshCount();
  static int32_t ReceiveQuestCash();
  static int32_t OpenLevel();
  static int32_t RefreshCash();

  // The command centre has reached the opening level; when not and not only
  // checking, the toast 102181 with that level.
  bool IsOpenLevelAndShowResultMessage(bool onlyChecked) const;
  bool IsAvailableAccept() const { return Source && Source->quest_left_count > 0; }
  bool IsAvailableAcceptList() const { return Source && !Source->quest_list.empty(); }
  bool IsAvailableCooperate() const { return Source && Source->help_left_count > 0; }
  // No free (unpaid) own mission is running.
  bool IsAvailableFreeAccept() const;
  std::shared_ptr<GuildMissionProgress> GetFreeProgressQuest() const;
  bool IsAvailableFreeRefresh() const { return Source && Source->refresh_count < FreeRefreshCount(); }
  // 0 while free refreshes are left, then RefreshCash per refresh beyond them.
  int32_t GetRefreshGold() const;
  bool HasCooperating() const;
  bool HasComplete() const;
  // 1 when a free mission can be accepted from a non-empty offer; else 0.
  int32_t GetFreeAccept() const;
  // The player's own missions that have ended after a cooperation.
  int32_t GetProgressComplete() const;
  // The helped missions (not the player's own) that have ended completed.
  int32_t GetCooperationComplete() const;

  void SortQuestList();
  void UpdateProgress();
  void UpdateCooperate();
  static int32_t CalculateStatusWeight(const GuildMissionProgress& progress);
  static int32_t CalculateStatusWeight(GuildMissionCooperate::State state);
  // Ends every entry's countdown and empties both lists (the store does so
  // before it replaces the target, so a reset leaves no countdown running).
  void DisposeEntries();

 private:
  std::vector<std::shared_ptr<GuildMissionProgress>> _progresses;
  std::vector<std::shared_ptr<GuildMissionCooperate>> _cooperates;
};

// The guild research: one entry per researched skill_guild row. An ability
// container: each level of a researched row adds its VALUE.
class GuildResearch : public TargetOf<GuildDetail::P::GuildResearch, GuildDetail::P::GuildResearchList>,
                      public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildResearch";
  std::vector<std::shared_ptr<GuildDetail::P::GuildResearch>> guildResearchList;

  // A new key is appended; a known one is edited in place (the entry object stays).
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildResearch>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildResearchList>& source) override;
  bool hasData(int32_t researchKey) const { return GetData(researchKey) != nullptr; }
  std::shared_ptr<GuildDetail::P::GuildResearch> GetData(int32_t researchKey) const;
  int32_t GetTotalLevel() const;
  bool HasRecommand() const { return GetRecommandCount() > 0; }
  int32_t GetRecommandCount() const;
  // Another research than this key is levelling up.
  bool HasUpgradeProrgress(int32_t researchKey) const;
  // Some skill_guild row of the grade is not researched to its MAX_LEVEL.
  bool HasRemainResearch(int32_t grade) const;
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;
};

// The player's donation allowance. T is "GUILD_DONATE_LIMIT_TOTAL_TIME", L
// "GUILD_DONATE_LIMIT_TIME" and W the moment the used-up donation time runs
// out (start_time + accumulated_time); all in seconds.
class GuildResearchState : public RecordKeeper<GuildDetail::P::GuildResearchState> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildResearchState";
  // The donation wait of the Guild category's current state has not ended yet;
  // the object's own record answers only while the store holds none.
  bool HasOverTimeDonation() const;
  // W - now in whole seconds: negative once W has passed.
  int32_t PassedDonateTime() const;
  // T once W has passed, else T - PassedDonateTime.
  int32_t GetAbleDonateTime() const;
  // How many donations the allowance holds: T / L once W has passed, else
  // (T - PassedDonateTime) / L + 1, at least 1. 0 while L is 0 (no limit step
  // configured), rather than dividing by it.
  int32_t GetAbleDonateValue() const;
  // Asks whether to lift the donation limit for its price in credits
  // ("GUILD_DONATE_LIMIT_RELEASE_CREDITS", text 102657); Yes sends the request.
  void TryReleaseOverTime() const;

 private:
  int64_t UsedUpEnd() const;
};

class GuildResearchButtonState : public TargetOf<GuildDetail::P::GuildResearchButtonState> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildResearchButtonState";
  Zov::X::Dict<GuildDetail::P::ResearchButtonData> button_info;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildResearchButtonState>& source) override {
    button_info = source->button_info;
    return true;
  }
};

// The guild's donation rankings: the members with points of that period,
// highest first, then the earlier update first; ties keep the list's order.
class GuildDonateInfo : public TargetOf<GuildDetail::P::GuildDonateInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildDonateInfo";
  using Entry = GuildDetail::P::GuildDonateInfoData;
  std::vector<Entry> donate_list;
  std::vector<Entry> daily_rank, weekly_rank, whole_rank;
  int64_t next_daily_check_time = 0;
  int64_t next_weekly_check_time = 0;

  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildDonateInfo>& source) override;
  // A copy of the player's entry of that ranking, or nothing (the rankings
  // are rebuilt by the next record); the place is 1-based, 0 when absent.
  std::optional<Entry> GetMyDailyRankInfo() const;
  std::optional<Entry> GetMyWeeklyRankInfo() const;
  std::optional<Entry> GetMyWholeRankInfo() const;
  int32_t GetMyDailyRank() const;
  int32_t GetMyWeeklyRank() const;
  int32_t GetMyWholeRank() const;
};

class GuildSupport : public TargetOf<GuildDetail::P::GuildSupport> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildSupport";
  std::vector<GuildDetail::P::GuildSupportData> guildSupportList;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildSupport>& source) override {
    guildSupportList = source->guildSupportList;
    return true;
  }
  // Requests of members other than the player (the player's own stay listed, uncounted).
  int32_t GetSupportCount() const;
  bool HasSupport() const { return GetSupportCount() > 0; }
  bool HasSupport(const std::string& taskId) const;
  // The first request for that task, whoever asked.
  void RemoveSupport(const std::string& taskId);
};

// The kickback rewards waiting for the player: those not expired when the
// record came, by item key.
class GuildKickbackStatus : public TargetOf<GuildDetail::P::GuildKickbackStatus> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildKickbackStatus";
  std::vector<GuildDetail::P::GuildKickbackStatusData> kickback_status;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildKickbackStatus>& source) override;
};

// The guild store's items and the members' requests for them.
class GuildStoreInfo : public TargetOf<GuildDetail::P::GuildStoreInfo, GuildDetail::P::GuildStoreItemInfoData> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildStoreInfo";
  std::vector<GuildDetail::P::GuildStoreItemInfoData> store_info;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildStoreInfo>& source) override {
    store_info = source->store_info;
    return true;
  }
  // Every entry of that key is replaced in place; a new key is appended.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildStoreItemInfoData>& source) override;
  // Entries some member has asked for.
  int32_t GetOrderCount() const;
};

// The guild's war board. Its eighteen lists are the held board record (a copy
// of the last board record, so that single rallies edit it in place without
// touching what the sender posted); the counts come from the board or from a
// counts record.
class GuildBattleInfo : public RecordKeeper<GuildDetail::P::GuildBattleInfo, GuildDetail::P::GuildBattleInfoRefresh,
                                            GuildDetail::P::AssembleInfo, GuildDetail::P::AssembleFleetInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildBattleInfo";
  // Starts with an empty board, so every list can be read before the first one arrives.
  GuildBattleInfo();
  int32_t guild_war_status_count = 0;
  std::shared_ptr<GuildDetail::P::GuildWarStatusDetailCount> guildWarStatusDetailCount;

  // The lists, and counts of the fourteen counted ones (the rebel counts stay 0).
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBattleInfo>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBattleInfoRefresh>& source) override;
  // One rally replaced wherever the board lists it; false (no change) when it lists it nowhere.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::AssembleInfo>& source) override;
  // The rally, and the fleets of the waiting entry that gathers for it.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::AssembleFleetInfo>& source) override;
  bool HasWaitingAssemble() const;
  bool HasEnemyWaitingAssemble() const;
  bool HasEventBattle() const;

 private:
  bool ReplaceRally(const std::shared_ptr<GuildDetail::P::AssembleInfo>& rally);
};

// The guild's battle history, page by page.
class GuildBattleHistoryList : public TargetOf<GuildDetail::P::GuildBattleHistoryList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildBattleHistoryList";
  std::vector<GuildDetail::P::GuildBattleHistory> battleHistory;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBattleHistoryList>& source) override {
    battleHistory.insert(battleHistory.end(), source->battleList.begin(), source->battleList.end());
    return true;
  }
  void Clear() { battleHistory.clear(); }
};

// The defence support received, page by page.
class GuildBattleSupportHistoryList : public TargetOf<GuildDetail::P::GuildBattleSupportHistoryList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildBattleSupportHistoryList";
  std::vector<GuildDetail::P::GuildBattleSupportHistory> supportHistory;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBattleSupportHistoryList>& source) override {
    supportHistory.insert(supportHistory.end(), source->supportList.begin(), source->supportList.end());
    return true;
  }
  void Clear() { supportHistory.clear(); }
};

// The guild buildings. An ability container: the first fully repaired
// building of each kind gives the skill_etc rows of its guild_building row;
// the fortress only while the player's station stands in the guild's centre area.
class GuildBuildingInfoList : public TargetOf<GuildDetail::P::GuildBuildingInfo, GuildDetail::P::GuildBuildingList>,
                              public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildBuildingInfoList";
  std::vector<std::shared_ptr<GuildDetail::P::GuildBuildingInfo>> building_list;

  // A known key is edited in place (bare_info and amount stay); a new one appended.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBuildingInfo>& source) override;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBuildingList>& source) override;
  std::vector<std::shared_ptr<GuildDetail::P::GuildBuildingInfo>> GetList(int32_t kind) const;
  std::shared_ptr<GuildDetail::P::GuildBuildingInfo> Get(const std::string& buildingKey) const;
  // Only one resource building (kind 4) may stand: another standing one blocks it.
  bool IsBuildable(int32_t kind, const std::string& buildingKey) const;
  // Buildings that stand (state above 0).
  int32_t GetBuildingCount() const;
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;
  // The player's station cell in its sector (the Common category's station; the
  // store links it). Unset: no station, so never inside the centre area.
  std::function<std::optional<std::pair<int32_t, int32_t>>()> StationCell;
};

// The player's repair at the guild's maintenance building.
class GuildMaintenanceInfo : public TargetOf<GuildDetail::P::GuildMaintenancePersonalStatus> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildMaintenanceInfo";
  int64_t start_time = 0;
  int64_t end_time = 0;
  int32_t max_capacity = 0;
  Zov::X::Dict<int32_t> repair_ships;
  Zov::X::Dict<int32_t> accepted_ships;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildMaintenancePersonalStatus>& source) override {
    start_time = source->start_time;
    end_time = source->end_time;
    max_capacity = source->max_accepted_ships_count;
    repair_ships = source->repair_ships;
    accepted_ships = source->accepted_ships;
    return true;
  }
};

class GuildMaintenanceButtonInfo : public TargetOf<GuildDetail::P::GuildMaintenanceButtonInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildMaintenanceButtonInfo";
  std::string guild_maintenance_id;
  bool button_active = false;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildMaintenanceButtonInfo>& source) override {
    guild_maintenance_id = source->guild_maintenance_object_id;
    button_active = source->button;
    return true;
  }
};

// The planets the guild occupies, as its attack limits count them.
class GuildOccupiedPlanetCountInfo : public TargetOf<GuildDetail::P::GuildOccupiedPlanetInfoRefresh> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildOccupiedPlanetCountInfo";
  std::vector<std::string> occupy_planet_list;
  int32_t planet_count = 0;
  // The count is the list's length, whatever count the record states.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildOccupiedPlanetInfoRefresh>& source) override {
    occupy_planet_list = source->occupy_planet_list;
    planet_count = static_cast<int32_t>(occupy_planet_list.size());
    return true;
  }
  // Listed planets whose planet_etc row has GRADE 5.
  int32_t Grade5PlanetCount() const;
};

class GuildPirateResourceBaseCount : public TargetOf<GuildDetail::P::SourceGuildPirateResourceBaseCount> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildPirateResourceBaseCount";
  int32_t Count = 0;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::SourceGuildPirateResourceBaseCount>& source) override {
    Count = source->occupation_count;
    return true;
  }
};

// The guild's occupied planets. An ability container: each listed planet's
// skill_planet rows (its planet_etc row's ABILITY1 and ABILITY2).
class GuildOccupationPlanetListInfo : public TargetOf<GuildDetail::P::GuildOccupationPlanetList>,
                                      public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildOccupationPlanetListInfo";
  std::vector<std::string> planet_key_list;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildOccupationPlanetList>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    planet_key_list = source->planet_list;
    return true;
  }
  bool HasPlanetKey(const std::string& planetKey) const;
  // 0 for a planet the guild does not hold.
  float GetAbilityValueByPlanet(const std::string& planetKey, Ability::Key key, Ability::Type type,
                                Ability::Target target) const;
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;
};

// The resource stores of the guild's occupied planets: each planet's
// production since its start time, counting on from now at the summed rate
// of all planets, up to the "OCCUPIED_PLANET_R1_REWARD_MAX" ... "R4" caps.
class GuildOccupationPlanetResourceInfo : public RecordKeeper<GuildDetail::P::GuildOccupationPlanetResource> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildOccupationPlanetResourceInfo";
  OccupationPlanetResource mineral, metal, gas, silver;
  // The guild's occupied-planet list (the Guild category links it).
  std::weak_ptr<GuildOccupationPlanetListInfo> PlanetList;

  // Rebuilds the four stores; a planet without a planet_etc row adds nothing.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildOccupationPlanetResource>& source) override;
  // Some store is full while the guild holds at least one planet.
  bool RedDot() const;
};

// Set from the account's join history, and by a membership record with a
// guild; a membership record without a guild leaves it as it was.
class TargetGuildJoinedHistory : public TargetOf<GuildDetail::P::AccountExtraInfo, GuildDetail::P::MyGuild> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetGuildJoinedHistory";
  bool HaveJoinedGuild = false;
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::AccountExtraInfo>& source) override {
    HaveJoinedGuild = source->guild_join_history > 0;
    return true;
  }
  // A change only when it first marks the player as having joined.
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::MyGuild>& source) override {
    if (source->guild_id == 0 || HaveJoinedGuild) return false;
    HaveJoinedGuild = true;
    return true;
  }
};

// Signal targets of the guild badges: no data, every record is a change.
class GuildReddotLobby : public TargetOf<GuildDetail::P::GuildSupport, GuildDetail::P::GuildBattleInfoRefresh> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildReddotLobby";
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildSupport>&) override { return true; }
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBattleInfoRefresh>&) override { return true; }
};

class GuildReddotGuildMain : public TargetOf<GuildDetail::P::GuildSupport, GuildDetail::P::GuildBattleInfoRefresh> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GuildReddotGuildMain";
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildSupport>&) override { return true; }
  bool UpdateBy(const std::shared_ptr<GuildDetail::P::GuildBattleInfoRefresh>&) override { return true; }
};

}  // namespace Zov::Data::Target
