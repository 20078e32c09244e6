/*
 * Holds the client's guild state: members, guild details, missions, support requests, store,
 * applicants, votes, planet resources and daily quests. Server records arrive through the UpdateBy
 * overloads, which copy or keep them, and some also build sorted or filtered lists from them. The
 * getters then answer from that state, several of them reading the synchronised clock at the time
 * of the call, so an answer can change without a new record. Where an entry owns a countdown, it
 * has to be disposed before it is dropped. Own account, server and rank come from outside the
 * classes, through RecordContext, the state seams and similar helpers.
 */
#include "data/state/social/guild_targets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>
#include <limits>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/tables/guild_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "data/records/record_context.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/state_seams.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

namespace P = GuildDetail::P;

// The base overload is called by its qualified name, since this one replaces it; Data then points
// at the same record as the source, not at a copy.
bool OnGuildEventNotify::UpdateBy(const std::shared_ptr<GuildDetail::S::GUILD_EVENT_NOTIFY>& source) {
  KeepsLast<GuildDetail::S::GUILD_EVENT_NOTIFY>::UpdateBy(source);
  Data = source;
  return true;
}

// Data is filled by position, with the short name ahead of the full name, so the order here has to
// follow the order of its fields.
bool OnUpdateGuildInfoNotify::UpdateBy(const std::shared_ptr<GuildDetail::S::UPDATE_GUILD_INFO_NOTIFY>& source) {
  KeepsLast<GuildDetail::S::UPDATE_GUILD_INFO_NOTIFY>::UpdateBy(source);
  const auto& guild = source->guild_info;
  Data = {guild.guild_id, guild.guild_short_name, guild.guild_name, guild.guild_emblem};
  return true;
}

namespace {

// epoch seconds lie strictly before the synchronised now.
bool Ended(int64_t seconds) { return static_cast<double>(seconds) < P::RecordContext::SynchronizedSecond(); }

// The whole part as a 64-bit integer; the nearest end beyond the range, 0
// for a value that is not a number.
int64_t WholeOf(float value) { return Zov::Number::TruncToInt64(value); }

}  // namespace

// Replaces the whole list with fresh copies. A member pointer handed out earlier stays valid for
// its holder but is no longer part of the list, so later single-member updates do not reach it.
bool GuildMemberList::UpdateBy(const std::shared_ptr<P::GuildMemberList>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  user_list.clear();
  for (const P::AccountSummary& member : source->user_list) user_list.push_back(std::make_shared<P::AccountSummary>(member));
  return true;
}

// Patches a known member in place, so pointers handed out by the getters see the change. Fields
// not assigned here keep the values from the last full list. An account that is not in the list is
// not added, and the result is true either way.
bool GuildMemberList::UpdateBy(const std::shared_ptr<P::AccountSummary>& source) {
  for (auto& member : user_list) {
    if (!member || member->account_id != source->account_id) continue;
    // GetAbilityValue depends on the player's own guild_position, which may change below, so a
    // cached sum would go stale.
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    member->name = source->name;
    member->guild_rank = source->guild_rank;
    member->guild_position = source->guild_position;
    member->guild_remark = source->guild_remark;
    member->level = source->level;
    member->force_value = source->force_value;
    member->profile_image = source->profile_image;
    // A summary without a cell (or with a negative one) keeps the known place.
    const auto& location = source->location;
    if (location.size() == 2 && location[0] >= 0 && location[1] >= 0) member->location = location;
  }
  return true;
}

// Returns the shared list entry itself, or null when the id is unknown; changes made through the
// pointer are seen by the list.
std::shared_ptr<P::AccountSummary> GuildMemberList::GetGuildMemeber(const std::string& accountId) const {
  for (const auto& member : user_list) {
    if (member && member->account_id == accountId) return member;
  }
  return nullptr;
}

std::shared_ptr<P::AccountSummary> GuildMemberList::GetGuildMemeberByName(const std::string& name) const {
  for (const auto& member : user_list) {
    if (member && member->name == name) return member;
  }
  return nullptr;
}

// Rank 5 is the master, the same number that HasPermission lets through without a permission mask.
// Null when the list is empty or holds no such member.
std::shared_ptr<P::AccountSummary> GuildMemberList::GetMasterAccount() const {
  for (const auto& member : user_list) {
    if (member && member->guild_rank == 5) return member;
  }
  return nullptr;
}

int32_t GuildMemberList::GetRankUserCount(int32_t rank) const {
  int32_t count = 0;
  // The && chain binds tighter than the conditional, so a null entry adds 0 and is never
  // dereferenced.
  for (const auto& member : user_list) count += member && member->guild_rank == rank ? 1 : 0;
  return count;
}

int32_t GuildMemberList::GetRankMemeberOnlineCount(int32_t rank) const {
  int32_t count = 0;
  for (const auto& member : user_list) count += member && member->guild_rank == rank && member->IsOnline() ? 1 : 0;
  return count;
}

// The result is a new vector, but its pointers are shared with user_list, in list order.
std::vector<std::shared_ptr<P::AccountSummary>> GuildMemberList::GetRankUserList(int32_t rank) const {
  std::vector<std::shared_ptr<P::AccountSummary>> members;
  for (const auto& member : user_list) {
    if (member && member->guild_rank == rank) members.push_back(member);
  }
  return members;
}

// The bonus comes from the position the player holds in this very list: the skill rows for that
// position are gathered and those that match the key, type and target are summed. With two
// matching rows of 5 and 10 the result is 15. It is 0 until the list contains the player's own
// account.
float GuildMemberList::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  const auto mine = GetGuildMemeber(P::RecordContext::MyAccountId());
  if (!mine) return 0.0f;
  float sum = 0.0f;
  const auto position = static_cast<P::AccountSummary::GuildPosition>(mine->guild_position);
  for (const Table::skill_etcTableItem* row : P::AccountSummary::GetGuildPoisionSkillETC(position)) {
    if (row && AbilityBaseMatches(row->ABILITY_KEY, key, type, target)) sum += row->VALUE;
  }
  return sum;
}

// Unlike the other overloads, the result tells whether the id or rank differs from before, so the
// comparison has to run ahead of the assignments. The trigger is reported on each call, changed or
// not, with guild id 0 meaning no guild.
bool MyGuild::UpdateBy(const std::shared_ptr<P::MyGuild>& source) {
  const bool changed = guild_id != source->guild_id || guild_rank != source->guild_rank;
  guild_id = source->guild_id;
  guild_rank = source->guild_rank;
  // The trigger hub's guild key (TriggerType GUILD).
  ReportTriggerActivated("ClanJoin", guild_id != 0);
  return changed;
}

bool GuildJoinRequestList::HasRequestGuild(int32_t guildId) const {
  return std::any_of(guild_list.begin(), guild_list.end(),
                     [guildId](const P::GuildSummary& guild) { return guild.guild_id == guildId; });
}

// A null source is accepted and leaves the members at their defaults.
Guild::Guild(const std::shared_ptr<P::Guild>& source) {
  if (source) CopyFields(*source);
}

// Mirror of WriteFields: a field added to one must be added to the other, or it is lost on the way
// from record to state and back. The logs are not part of it, as they arrive in a record of their
// own.
void Guild::CopyFields(const P::Guild& source) {
  guild_id = source.guild_id;
  name = source.name;
  short_name = source.short_name;
  master_name = source.master_name;
  locale = source.locale;
  nation = source.nation;
  join_type = source.join_type;
  join_level = source.join_level;
  join_force = source.join_force;
  emblem = source.emblem;
  member_count = source.member_count;
  max_member = source.max_member;
  ad = source.ad;
  create_time = source.create_time;
  update_time = source.update_time;
  force_value = source.force_value;
  notice = source.notice;
  point = source.point;
  rank_names = source.rank_names;
  chat_id = source.chat_id;
  skills = source.skills;
  permissions = source.permissions;
  color = source.color;
}

// Writes into a record owned by the caller and touches only the listed fields; anything else in
// the record stays as it was.
void Guild::WriteFields(P::Guild& record) const {
  record.guild_id = guild_id;
  record.name = name;
  record.short_name = short_name;
  record.master_name = master_name;
  record.locale = locale;
  record.nation = nation;
  record.join_type = join_type;
  record.join_level = join_level;
  record.join_force = join_force;
  record.emblem = emblem;
  record.member_count = member_count;
  record.max_member = max_member;
  record.ad = ad;
  record.create_time = create_time;
  record.update_time = update_time;
  record.force_value = force_value;
  record.notice = notice;
  record.point = point;
  record.rank_names = rank_names;
  record.chat_id = chat_id;
  record.skills = skills;
  record.permissions = permissions;
  record.color = color;
}

bool Guild::UpdateBy(const std::shared_ptr<P::Guild>& source) {
  CopyFields(*source);
  KeepsLast<P::Guild>::UpdateBy(source);
  // The player is in this guild now: the requests sent while guildless are void.
  if (const auto requests = JoinRequests.lock()) requests->ResetGuildRequestInfo();
  return true;
}

// Replaces the logs as a whole and leaves the guild's other fields alone.
bool Guild::UpdateBy(const std::shared_ptr<P::GuildLogList>& source) {
  KeepsLast<P::GuildLogList>::UpdateBy(source);
  logs = source->logs;
  return true;
}

// A blank advertisement, including one made of spaces only, gives way to a localised default text
// with the guild's name put in.
std::string Guild::GetAD() const {
  if (!Zov::Utility::String::StringExtentions::IsNullOrWhiteSpace(ad)) return ad;
  return Text::Format(Extension::ToLocalize(103296), name);
}

// One guild is kept per server: a second guild from the same server replaces the first.
// GetOtherGuild therefore checks the guild id as well as the server.
bool OtherGuildInfo::UpdateBy(const std::shared_ptr<P::OtherGuildInfo>& source) {
  _otherGuildDicData[source->serverId] = source->guildInfo;
  return true;
}

// Member lists are kept apart from the guild data, again one per server, with the guild id stored
// alongside so that GetOtherMember can tell whose members they are.
bool OtherGuildInfo::UpdateBy(const std::shared_ptr<P::OtherGuildMemberInfo>& source) {
  auto members = std::make_shared<OtherGuildMemberInfo>();
  members->guildId = source->guildId;
  members->guildMember = source->guildMemberInfo;
  _otherGuildMemberDicData[source->serverId] = members;
  return true;
}

// Server id -1 stands for the player's own server. The lookup answers only from what was received
// before: if guild 7 was stored for a server and guild 8 is asked for, the error is logged and
// null returned. Each success builds a new Guild, so changing the result does not alter the stored
// record.
std::shared_ptr<Guild> OtherGuildInfo::GetOtherGuild(int32_t guildId, int64_t serverId) const {
  if (serverId == -1) serverId = P::RecordContext::MyServerId();
  const auto found = _otherGuildDicData.find(serverId);
  if (found == _otherGuildDicData.end() || !found->second || found->second->guild_id != guildId) {
    Debug::LogError("other guild information call");
    return nullptr;
  }
  return std::make_shared<Guild>(found->second);
}

// Follows the same -1 and guild id rules as GetOtherGuild, but returns the stored object itself,
// shared with the dictionary, rather than a new one.
std::shared_ptr<OtherGuildInfo::OtherGuildMemberInfo> OtherGuildInfo::GetOtherMember(int32_t guildId,
                                                                                     int64_t serverId) const {
  if (serverId == -1) serverId = P::RecordContext::MyServerId();
  const auto found = _otherGuildMemberDicData.find(serverId);
  if (found == _otherGuildMemberDicData.end() || !found->second || found->second->guildId != guildId) {
    Debug::LogError("other guild information call");
    return nullptr;
  }
  return found->second;
}

// The countdown spans the mission's start and end times and is started at once. Creation may yield
// no timer, which is why the other methods test _timer first.
GuildMissionEntry::GuildMissionEntry(const P::GuildMission& mission)
    : Source(mission), _timer(Vantel::Utility::Timer::CreateFromSeconds(mission.start_time, mission.end_time, int64_t{0})) {
  if (_timer) _timer->Start();
}

GuildMissionEntry::~GuildMissionEntry() { Dispose(); }

// The row is looked up on each call and can be null for a key the table does not hold;
// SortQuestList guards the same lookup.
const Table::guild_questTableItem* GuildMissionEntry::TableItem() const {
  return Table::Manager::guild_quest.GetItem(Source.quest_key);
}

// Turns the timer's end signal into one that carries the entry itself. Without a timer the caller
// gets a default-constructed observable.
Rx::Observable<GuildMissionEntry*> GuildMissionEntry::OnEndMission() {
  // The entry ends its countdown when it goes, so the countdown never outlives `this`.
  if (!_timer) return Rx::Observable<GuildMissionEntry*>();
  return _timer->ObservableOnEnd().Select([this](const Vantel::Utility::ITimerPtr&) { return this; });
}

// Can run twice for one entry: once when the owning list drops it and again from the destructor.
// The timer pointer is kept, so this has to stay repeatable.
void GuildMissionEntry::Dispose() {
  if (_timer) _timer->Dispose();
}

// State of one of the player's own missions, from the stored state and the clock. A cooperated
// mission is Cooperated while it runs and Complete once its end time has passed. One without
// cooperation is WaitCooperation if help was requested and NotShared if not, and disappears when
// it ends. Null and STATE_COOPERATED_HELP give NotShow.
GuildMissionProgress::State GuildMissionProgress::GetState(const P::GuildMission* mission) {
  if (!mission || mission->state == GuildMissionInfo::STATE_COOPERATED_HELP) return State::NotShow;
  if (Ended(mission->end_time)) {
    // An own mission that ended without a cooperation is no longer shown.
    return mission->state == GuildMissionInfo::STATE_COOPERATED ? State::Complete : State::NotShow;
  }
  if (mission->state == GuildMissionInfo::STATE_COOPERATED) return State::Cooperated;
  return mission->help_requested != 0 ? State::WaitCooperation : State::NotShared;
}

// State of another member's mission as the helper sees it. STATE_COOPERATED_HELP gives Cooperated
// until the end time and Complete after it; a mission not yet helped is WaitCooperation and
// vanishes on ending. The player's own missions and those in STATE_COOPERATED are left out. The
// null test must stay first, since the others read the mission.
GuildMissionCooperate::State GuildMissionCooperate::GetState(const P::GuildMission* mission) {
  if (!mission || P::RecordContext::IsMe(mission->owner_account_id) ||
      mission->state == GuildMissionInfo::STATE_COOPERATED) {
    return State::NotShow;
  }
  if (Ended(mission->end_time)) {
    return mission->state == GuildMissionInfo::STATE_COOPERATED_HELP ? State::Complete : State::NotShow;
  }
  return mission->state == GuildMissionInfo::STATE_COOPERATED_HELP ? State::Cooperated : State::WaitCooperation;
}

GuildMissionInfo::~GuildMissionInfo() { DisposeEntries(); }

// Entries are shared, and GetFreeProgressQuest hands them out, so clearing the lists alone may not
// destroy them. Disposing first makes sure their countdowns stop even if someone still holds one.
void GuildMissionInfo::DisposeEntries() {
  for (const auto& entry : _progresses) entry->Dispose();
  for (const auto& entry : _cooperates) entry->Dispose();
  _progresses.clear();
  _cooperates.clear();
}

// These four read the game config on each call and keep nothing, so a reloaded config takes effect
// at once.
int32_t GuildMissionInfo::FreeRefreshCount() { return Table::Manager::game_config.GetInt("GUILD_QUEST_LIST_FREE_REFRESH"); }
int32_t GuildMissionInfo::ReceiveQuestCash() { return Table::Manager::game_config.GetInt("GUILD_QUEST_ADD_RECEIPT_CASH"); }
int32_t GuildMissionInfo::OpenLevel() { return Table::Manager::game_config.GetInt("GUILD_QUEST_OPEN_LEVEL"); }
int32_t GuildMissionInfo::RefreshCash() { return Table::Manager::game_config.GetInt("GUILD_QUEST_REFRESH_CASH"); }

// Source has to be set first, because the three steps after it read their lists from there. The
// record is kept by pointer and its quest_list is sorted in place, so other holders of the same
// record see the new order.
bool GuildMissionInfo::UpdateBy(const std::shared_ptr<P::GuildMissionInfo>& source) {
  Source = source;
  SortQuestList();
  UpdateProgress();
  UpdateCooperate();
  return true;
}

// Orders by grade, highest first, then by key, highest first. Keys 12 and 15 of grade 3 and key 7
// of grade 5 come out as 7, 15, 12. A key without a table row counts as grade 0.
void GuildMissionInfo::SortQuestList() {
  if (!Source) return;
  const auto grade = [](int32_t key) {
    const Table::guild_questTableItem* row = Table::Manager::guild_quest.GetItem(key);
    return row ? row->GRADE : 0;
  };
  std::stable_sort(Source->quest_list.begin(), Source->quest_list.end(), [&](int32_t a, int32_t b) {
    const int32_t ga = grade(a), gb = grade(b);
    return ga != gb ? ga > gb : a > b;
  });
}

// Builds the entries anew from Source, so entry pointers from before an update refer to disposed
// countdowns. Only missions with a visible state get an entry.
void GuildMissionInfo::UpdateProgress() {
  for (const auto& entry : _progresses) entry->Dispose();
  _progresses.clear();
  if (!Source) return;
  for (const P::GuildMission& mission : Source->quest_my_list) {
    if (GuildMissionProgress::GetState(&mission) != GuildMissionProgress::State::NotShow) {
      _progresses.push_back(std::make_shared<GuildMissionProgress>(mission));
    }
  }
  // The states read the clock: take each entry's weight once, so a second that
  // ticks past an end time during the sort cannot give one entry two weights.
  std::vector<std::pair<int32_t, std::shared_ptr<GuildMissionProgress>>> weighed;
  weighed.reserve(_progresses.size());
  // std::move is only a cast here, and the weight is a finished value before the pair takes the
  // pointer, so argument order does not matter. Afterwards _progresses holds empty pointers until
  // the loop at the end refills it.
  for (auto& entry : _progresses) weighed.emplace_back(CalculateStatusWeight(*entry), std::move(entry));
  std::stable_sort(weighed.begin(), weighed.end(), [](const auto& a, const auto& b) {
    // Start time breaks ties, earliest first. NotShared and WaitCooperation weigh the same, so a
    // waiting mission started at 100 precedes an unshared one started at 200.
    return a.first != b.first ? a.first < b.first : a.second->Source.start_time < b.second->Source.start_time;
  });
  // Both vectors have the same length, as nothing was added or removed in between, so each emptied
  // slot gets a pointer back.
  for (size_t i = 0; i < weighed.size(); ++i) _progresses[i] = std::move(weighed[i].second);
}

// Same rebuild as UpdateProgress, for the missions of other members, with a tie-break that depends
// on the state.
void GuildMissionInfo::UpdateCooperate() {
  for (const auto& entry : _cooperates) entry->Dispose();
  _cooperates.clear();
  if (!Source) return;
  for (const P::GuildMission& mission : Source->quest_help_list) {
    if (GuildMissionCooperate::GetState(&mission) != GuildMissionCooperate::State::NotShow) {
      _cooperates.push_back(std::make_shared<GuildMissionCooperate>(mission));
    }
  }
  using State = GuildMissionCooperate::State;
  // Each entry's state is read from the clock once, as above.
  std::vector<std::pair<State, std::shared_ptr<GuildMissionCooperate>>> states;
  states.reserve(_cooperates.size());
  for (auto& entry : _cooperates) states.emplace_back(entry->Status(), std::move(entry));
  std::stable_sort(states.begin(), states.end(), [](const auto& a, const auto& b) {
    const State sa = a.first, sb = b.first;
    const int32_t wa = CalculateStatusWeight(sa), wb = CalculateStatusWeight(sb);
    if (wa != wb) return wa < wb;
    // Missions waiting for help go by earliest start and completed ones by earliest end.
    // Cooperated ones compare as equal, and the stable sort leaves them in the order received.
    if (sa == State::WaitCooperation) return a.second->Source.start_time < b.second->Source.start_time;
    if (sa == State::Complete) return a.second->Source.end_time < b.second->Source.end_time;
    return false;
  });
  for (size_t i = 0; i < states.size(); ++i) _cooperates[i] = std::move(states[i].second);
}

// Lower weights come first, so finished missions lead the list.
int32_t GuildMissionInfo::CalculateStatusWeight(const GuildMissionProgress& progress) {
  switch (progress.Status()) {
    case GuildMissionProgress::State::Complete: return 0;
    case GuildMissionProgress::State::NotShared:
    case GuildMissionProgress::State::WaitCooperation: return 1;
    case GuildMissionProgress::State::Cooperated: return 2;
    // An entry can pass the visibility filter and end just before it is weighed, which makes it
    // NotShow; the largest weight sends it to the back.
    default: return std::numeric_limits<int32_t>::max();
  }
}

// Takes the state rather than the entry, so the comparator can work on states captured beforehand
// without reading the clock again.
int32_t GuildMissionInfo::CalculateStatusWeight(GuildMissionCooperate::State state) {
  switch (state) {
    case GuildMissionCooperate::State::Complete: return 0;
    case GuildMissionCooperate::State::Cooperated: return 1;
    case GuildMissionCooperate::State::WaitCooperation: return 2;
    default: return std::numeric_limits<int32_t>::max();
  }
}

// Compares the command center's level with the configured one. The toast appears only when the
// level is too low and onlyChecked is false, so passing true gives a silent test.
bool GuildMissionInfo::IsOpenLevelAndShowResultMessage(bool onlyChecked) const {
  const int32_t level = OpenLevel();
  const bool open = UniqueModuleLevel(EModuleType::commandcenter) >= level;
  if (!open && !onlyChecked) UI::ShowToastMessage(Text::Format(Extension::ToLocalize(102181), std::to_string(level)));
  return open;
}

// A free mission still running blocks another free one; paid missions do not count against it.
bool GuildMissionInfo::IsAvailableFreeAccept() const { return GetFreeProgressQuest() == nullptr; }

// Gives the first unpaid, unended entry in display order, or null. The end time is tested at the
// call, so the free slot opens when the mission ends, without waiting for the next update.
std::shared_ptr<GuildMissionProgress> GuildMissionInfo::GetFreeProgressQuest() const {
  for (const auto& entry : _progresses) {
    if (entry->Source.is_paid == 0 && !Ended(entry->Source.end_time)) return entry;
  }
  return nullptr;
}

// The price rises by one step with each refresh past the free ones. With 3 free refreshes and a
// RefreshCash of 10, a count of 2 costs 0, a count of 3 costs (3 - 3 + 1) * 10 = 10 and a count of
// 5 costs 30. Without a Source the result is 0.
int32_t GuildMissionInfo::GetRefreshGold() const {
  const int32_t free = FreeRefreshCount();
  if (!Source || Source->refresh_count < free) return 0;
  // Counts and prices from outside: taken in 64 bits and held to the int's range.
  return Zov::Number::ClampTo<int32_t>(
      Zov::Number::Multiply(int64_t{Source->refresh_count} - free + 1, RefreshCash()));
}

// Reads each entry's state at the call, so a mission whose end time has passed since the last
// update already counts for HasComplete and not here.
bool GuildMissionInfo::HasCooperating() const {
  return std::any_of(_cooperates.begin(), _cooperates.end(),
                     [](const auto& e) { return e->Status() == GuildMissionCooperate::State::Cooperated; });
}

bool GuildMissionInfo::HasComplete() const {
  return std::any_of(_cooperates.begin(), _cooperates.end(),
                     [](const auto& e) { return e->Status() == GuildMissionCooperate::State::Complete; });
}

// Yields 1 or 0, not the number of missions left: one free mission can be taken when none is
// running, the remaining count is positive and the list offers something.
int32_t GuildMissionInfo::GetFreeAccept() const {
  if (!Source) return 0;
  return IsAvailableFreeAccept() && Source->quest_left_count > 0 && !Source->quest_list.empty() ? 1 : 0;
}

// Counts over the raw list in Source with the state as of now, rather than over the entries built
// at the last update.
int32_t GuildMissionInfo::GetProgressComplete() const {
  if (!Source) return 0;
  int32_t count = 0;
  for (const P::GuildMission& mission : Source->quest_my_list) {
    count += GuildMissionProgress::GetState(&mission) == GuildMissionProgress::State::Complete ? 1 : 0;
  }
  return count;
}

// Counterpart of GetProgressComplete for quest_help_list: counts the missions the player helped
// with whose end time has passed.
int32_t GuildMissionInfo::GetCooperationComplete() const {
  if (!Source) return 0;
  int32_t count = 0;
  for (const P::GuildMission& mission : Source->quest_help_list) {
    count += GuildMissionCooperate::GetState(&mission) == GuildMissionCooperate::State::Complete ? 1 : 0;
  }
  return count;
}

// The list may contain the player's own requests; they are skipped because only those of others
// can be supported.
int32_t GuildSupport::GetSupportCount() const {
  int32_t count = 0;
  for (const P::GuildSupportData& support : guildSupportList) {
    if (!P::RecordContext::IsMe(support.account_id)) ++count;
  }
  return count;
}

bool GuildSupport::HasSupport(const std::string& taskId) const {
  return std::any_of(guildSupportList.begin(), guildSupportList.end(), [&](const P::GuildSupportData& support) {
    return !P::RecordContext::IsMe(support.account_id) && support.task_id == taskId;
  });
}

// Erases only the first entry with this task id, without looking at its owner; an unknown id
// leaves the list untouched.
void GuildSupport::RemoveSupport(const std::string& taskId) {
  const auto found = std::find_if(guildSupportList.begin(), guildSupportList.end(),
                                  [&](const P::GuildSupportData& support) { return support.task_id == taskId; });
  if (found != guildSupportList.end()) guildSupportList.erase(found);
}

// Expired entries are dropped while copying, and the rest are ordered by item key, with equal keys
// staying in received order. Expiry is tested only at this point, not when the list is read.
bool GuildKickbackStatus::UpdateBy(const std::shared_ptr<P::GuildKickbackStatus>& source) {
  kickback_status.clear();
  for (const P::GuildKickbackStatusData& entry : source->kickback_status) {
    if (!P::RecordContext::IsPassed(entry.expire_time)) kickback_status.push_back(entry);
  }
  std::stable_sort(kickback_status.begin(), kickback_status.end(),
                   [](const auto& a, const auto& b) { return a.item_key < b.item_key; });
  return true;
}

// Overwrites the entry with the same key, keeping its place in the list, and appends the item when
// no entry has that key.
bool GuildStoreInfo::UpdateBy(const std::shared_ptr<P::GuildStoreItemInfoData>& source) {
  bool held = false;
  for (P::GuildStoreItemInfoData& entry : store_info) {
    if (entry.key == source->key) {
      entry = *source;
      held = true;
    }
  }
  if (!held) store_info.push_back(*source);
  return true;
}

// Counts the items that have requests, not the requests: request counts of 3, 0 and 2 give 2.
int32_t GuildStoreInfo::GetOrderCount() const {
  int32_t count = 0;
  for (const auto& entry : store_info) count += entry.request_count > 0 ? 1 : 0;
  return count;
}

GuildApplicantInfo::~GuildApplicantInfo() { StopTimers(); }

// GetTimer hands these timers out, so they are disposed explicitly instead of relying on the map
// to release the last reference.
void GuildApplicantInfo::StopTimers() {
  for (auto& [key, timer] : _positionTimer) {
    if (timer) timer->Dispose();
  }
  _positionTimer.clear();
}

// Takes over the applicants and limits, then brings the timers in line: a limit that has passed
// removes its timer, one still ahead sets it. A position without a limit in the record is skipped.
bool GuildApplicantInfo::UpdateBy(const std::shared_ptr<P::GuildPositionApplicantList>& source) {
  applicant_list = source->applicant_list;
  appoint_time_limit = source->appoint_time_limit;
  for (const char* key : {POSITION_1, POSITION_2, POSITION_3, POSITION_4}) {
    const auto found = appoint_time_limit.find(key);
    if (found == appoint_time_limit.end()) continue;
    if (P::RecordContext::IsPassed(found->second)) {
      RemoveTimer(key);
    } else {
      AddTimer(key, found->second);
    }
  }
  return true;
}

bool GuildApplicantInfo::HasApplicantPosition(int32_t position) const {
  return std::any_of(applicant_list.begin(), applicant_list.end(),
                     [position](const P::GuildPositionApplicantInfo& a) { return a.position == position; });
}

// Positions count from 1 while the array counts from 0, so position 2 reads keys[1]. The range
// test has to come before that access. Null also means that no timer is held for the position.
Vantel::Utility::ITimerPtr GuildApplicantInfo::GetTimer(int32_t position) const {
  const char* keys[] = {POSITION_1, POSITION_2, POSITION_3, POSITION_4};
  if (position < 1 || position > 4) return nullptr;
  const auto found = _positionTimer.find(keys[position - 1]);
  return found == _positionTimer.end() ? nullptr : found->second;
}

// The map slot is taken by reference, and created empty if missing, so that the call below can put
// a new timer straight into the map or reuse the one there. The span starts at the current whole
// second.
void GuildApplicantInfo::AddTimer(const std::string& positionKey, int64_t endTime) {
  const auto now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  auto& timer = _positionTimer[positionKey];
  Vantel::Utility::Timer::SetOrCreateFromSeconds(timer, now, endTime);
}

void GuildApplicantInfo::RemoveTimer(const std::string& positionKey) {
  const auto found = _positionTimer.find(positionKey);
  if (found == _positionTimer.end()) return;
  if (found->second) found->second->Dispose();
  _positionTimer.erase(found);
}

// Sorts the page by force value, strongest first. An empty reply past page 1 means the pages have
// run out, so the list starts over from the first. The test on _page keeps an empty first page
// from requesting itself without end.
bool DataGuildUserInvitRecommendList::UpdateBy(const std::shared_ptr<P::GuildUserInvitRecommendList>& source) {
  _userList = source->userList;
  std::stable_sort(_userList.begin(), _userList.end(),
                   [](const P::AccountSummary& a, const P::AccountSummary& b) { return a.force_value > b.force_value; });
  if (_userList.empty() && _page != 1) SendFirstPage();
  return true;
}

void DataGuildUserInvitRecommendList::SendFirstPage() {
  _page = 1;
  SendRefresh();
}

// The page number moves on when the request is sent, not when the reply arrives; UpdateBy resets
// it if the new page turns out empty.
void DataGuildUserInvitRecommendList::SendNextPage() {
  ++_page;
  SendRefresh();
}

void DataGuildUserInvitRecommendList::SendRefresh() { ZOV_CALL_SEAM(StateSeamsOf().GuildRecommendUser, _level, _page); }

// Replaces the vote with the same id in place, or appends it when it is new.
bool GuildVoteList::UpdateBy(const std::shared_ptr<P::GuildVoteInfo>& source) {
  for (P::GuildVoteInfo& vote : voteList) {
    if (vote.id == source->id) {
      vote = *source;
      return true;
    }
  }
  voteList.push_back(*source);
  return true;
}

// Counts the votes still open in which this account is entitled to vote and has not done so. The
// account id is fetched once for the whole pass.
int32_t GuildVoteList::GetShouldVotingCount() const {
  const std::string me = P::RecordContext::MyAccountId();
  int32_t count = 0;
  for (const P::GuildVoteInfo& vote : voteList) {
    if (!P::RecordContext::IsPassed(vote.end_time) && vote.ShouldVote(me) && !vote.AlreadyVote(me)) ++count;
  }
  return count;
}

// Recomputes the four resource stores from scratch, from each occupied planet's start time, its
// production rates and the current time.
bool GuildOccupationPlanetResourceInfo::UpdateBy(const std::shared_ptr<P::GuildOccupationPlanetResource>& source) {
  last_ = source;
  constexpr int64_t kTicksPerSecond = Engine::TimeSpan::TicksPerSecond;
  // Bounds the start time so that turning it into ticks uses at most half of the 64-bit range,
  // leaving room for the subtraction from the current ticks.
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kTicksPerSecond / 2;
  const int64_t nowTicks = Vantel::Utility::Timer::SynchronizedTick();
  const int64_t now = nowTicks / kTicksPerSecond;
  // The order mineral, metal, gas, silver matches R1 to R4 in both the rates and the caps below;
  // the loops pair them by index alone.
  OccupationPlanetResource* stores[] = {&mineral, &metal, &gas, &silver};
  // The stores are emptied first, so planets from the previous record do not linger in the new
  // totals.
  for (OccupationPlanetResource* store : stores) store->Clear();
  for (const auto& entry : source->resource_start_time) {
    const Table::planet_etcTableItem* row = Table::Manager::planet_etc.GetItem(entry.first);
    // A planet key without a table row has no rates and is skipped.
    if (!row) continue;
    // Whole seconds from the start to now, cut toward zero.
    const int64_t start = std::clamp(entry.second, -kLimit, kLimit);
    // A start the clock has not reached yet (a server ahead of the synchronised
    // now) has produced nothing, rather than a negative amount.
    const int64_t elapsed = std::max<int64_t>(0, (nowTicks - start * kTicksPerSecond) / kTicksPerSecond);
    const float rates[] = {row->R1_PRODUCTION, row->R2_PRODUCTION, row->R3_PRODUCTION, row->R4_PRODUCTION};
    for (size_t i = 0; i < 4; ++i) {
      // With a start at second 100 and the clock at 160.9, elapsed is 60, and a rate of 0.5 gives
      // 30.
      const float produced = rates[i] * static_cast<float>(elapsed);
      // The amount is cut to a whole number per planet, before it goes into the store: 1.5 is
      // passed on as 1. The rate goes along uncut.
      stores[i]->AddPlanetData(WholeOf(produced), rates[i]);
    }
  }
  const char* caps[] = {"OCCUPIED_PLANET_R1_REWARD_MAX", "OCCUPIED_PLANET_R2_REWARD_MAX",
                        "OCCUPIED_PLANET_R3_REWARD_MAX", "OCCUPIED_PLANET_R4_REWARD_MAX"};
  // Runs after the planet loop, when each store has received its planets, and gives it the time of
  // this calculation and its configured cap.
  for (size_t i = 0; i < 4; ++i) stores[i]->Set(now, Table::Manager::game_config.GetLong(caps[i]));
  return true;
}

// One full store is enough, but only while the player's guild still has planets listed. The planet
// list is held weakly, so a list that is gone counts as having none.
bool GuildOccupationPlanetResourceInfo::RedDot() const {
  const bool full = mineral.IsFull() || metal.IsFull() || gas.IsFull() || silver.IsFull();
  if (!full) return false;
  const auto planets = PlanetList.lock();
  return planets && !planets->planet_key_list.empty();
}

}  // namespace Zov::Data::Target

namespace Zov::Data::Target {

namespace {

// The whole text has to be a number that fits in 32 bits; otherwise the result is 0. "12" gives
// 12, while "12a", " 12" and an empty text give 0.
int32_t ParseQuestKey(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

// Counts reward tiers rather than quests: one quest with two tiers ready to collect adds 2.
int32_t OpenCount(const std::vector<DataGuildDailyQuest::QuestInformation>& quests) {
  int32_t count = 0;
  for (const auto& quest : quests) {
    for (const auto& tier : quest.RewardInformations) {
      if (tier.rewardStateType == DataGuildDailyQuest::RewardState::Open) ++count;
    }
  }
  return count;
}

// Adds up one resource over the tiers ready to collect. The sum is 64-bit, so many 32-bit amounts
// can be added without overflow.
int64_t OpenResource(const std::vector<DataGuildDailyQuest::QuestInformation>& quests, EResourceType type) {
  int64_t sum = 0;
  for (const auto& quest : quests) {
    for (const auto& tier : quest.RewardInformations) {
      if (tier.rewardStateType != DataGuildDailyQuest::RewardState::Open) continue;
      const auto found = tier.resources.find(type);
      if (found != tier.resources.end()) sum += found->second;
    }
  }
  return sum;
}

}  // namespace

// Only positive amounts are entered, so a resource missing from the map means the tier gives none
// of it; OpenResource relies on that.
DataGuildDailyQuest::TempRewardInformation::TempRewardInformation(int32_t groupId, int32_t r1, int32_t r2, int32_t r3,
                                                                  int32_t r4)
    : Items(Table::Manager::item_group_reward.GetRewardItems(groupId)) {
  const std::pair<EResourceType, int32_t> amounts[] = {
      {EResourceType::mineral, r1}, {EResourceType::metal, r2}, {EResourceType::gas, r3}, {EResourceType::silver, r4}};
  for (const auto& amount : amounts) {
    if (amount.second > 0) resources[amount.first] = amount.second;
  }
}

// The raw progress is kept beside the built lists, because the collected tiers arrive in a
// separate record. Whichever record comes later, Rebuild can combine both.
bool DataGuildDailyQuest::UpdateBy(const std::shared_ptr<P::GuildDailyQuestInfo>& source) {
  _dailyQuestSource = source->type1;
  _randomQuestSource = source->type2;
  Rebuild();
  return true;
}

// Changes only which tiers count as collected; the progress from the last quest record is used
// again.
bool DataGuildDailyQuest::UpdateBy(const std::shared_ptr<P::GuildDailyQuestStatus>& source) {
  _rewardedItemInformation = source->mission_status;
  Rebuild();
  return true;
}

// Keeps the items of the latest reward only and does not touch the quest lists, whose tier states
// follow from the status record.
bool DataGuildDailyQuest::UpdateBy(const std::shared_ptr<P::GuildDailyQuestReward>& source) {
  _lastRewardItem.clear();
  for (const auto& entry : source->reward_list) _lastRewardItem.push_back(RewardItem{entry.first, entry.second});
  return true;
}

bool DataGuildDailyQuest::UpdateBy(const std::shared_ptr<P::GuildNextRefreshTime>& source) {
  RefreshEndTime = source->next_refresh_time;
  return true;
}

void DataGuildDailyQuest::Rebuild() {
  _dailyQuest = GetQuestInformation(_dailyQuestSource);
  _randomQuest = GetQuestInformation(_randomQuestSource);
}

// Creates an empty list when no quest data has arrived, so the caller always gets a valid
// reference. Rebuild replaces the content behind it, so the reference should not be held across an
// update.
std::vector<DataGuildDailyQuest::QuestInformation>& DataGuildDailyQuest::DailyQuest() {
  if (!_dailyQuest) _dailyQuest.emplace();
  return *_dailyQuest;
}

std::vector<DataGuildDailyQuest::QuestInformation>& DataGuildDailyQuest::RandomQuests() {
  if (!_randomQuest) _randomQuest.emplace();
  return *_randomQuest;
}

// No source gives nullopt, while a source without usable quests gives an empty list. Each known
// key becomes a quest with up to five reward tiers.
std::optional<std::vector<DataGuildDailyQuest::QuestInformation>> DataGuildDailyQuest::GetQuestInformation(
    const std::optional<Zov::X::Dict<int32_t>>& source) const {
  if (!source) return std::nullopt;
  std::vector<QuestInformation> quests;
  for (const auto& entry : *source) {
    const int32_t key = ParseQuestKey(entry.first);
    const Table::guild_attendanceTableItem* row = Table::Manager::guild_attendance.GetItem(key);
    if (!row) {
      Debug::LogErrorFormat("meta key {0} is not defined in guild_attendance", entry.first);
      continue;
    }
    TempRewardInformation tiers[] = {
        {row->GROUP1, row->P1_R1, row->P1_R2, row->P1_R3, row->P1_R4},
        {row->GROUP2, row->P2_R1, row->P2_R2, row->P2_R3, row->P2_R4},
        {row->GROUP3, row->P3_R1, row->P3_R2, row->P3_R3, row->P3_R4},
        {row->GROUP4, row->P4_R1, row->P4_R2, row->P4_R3, row->P4_R4},
        {row->GROUP5, row->P5_R1, row->P5_R2, row->P5_R3, row->P5_R4},
    };
    const int32_t counts[] = {row->POINT1, row->POINT2, row->POINT3, row->POINT4, row->POINT5};
    QuestInformation quest;
    quest.MetaKey = entry.first;
    quest.Title = Extension::ToLocalize(row->NAME_);
    quest.Description = Extension::ToLocalize(row->DESC_);
    // The largest threshold is the quest's goal. Taking the maximum rather than the last value
    // copes with unused slots: 10, 20, 30, 0, 0 gives 30.
    quest.MaxCount = *std::max_element(std::begin(counts), std::end(counts));
    quest.ProgressCount = entry.second;
    int32_t index = 0;
    for (size_t n = 0; n < 5; ++n) {
      tiers[n].Count = counts[n];
      // A threshold of 0 marks an unused slot. It is skipped before the index is raised, so tiers
      // are numbered from 1 without gaps: thresholds 10, 0, 20 become tiers 1 and 2. The rewarded
      // lists are matched against these numbers.
      if (counts[n] == 0) continue;
      RewardInformation tier;
      tier.IndexByCount = ++index;
      tier.Count = counts[n];
      tier.Items = std::move(tiers[n].Items);
      tier.resources = std::move(tiers[n].resources);
      // A tier has been collected when the status record for this quest key lists its number.
      const bool taken = std::any_of(_rewardedItemInformation.begin(), _rewardedItemInformation.end(),
                                     [key, number = tier.IndexByCount](const P::GuildCoopMission& mission) {
                                       return mission.mission_key == key &&
                                              std::find(mission.rewarded.begin(), mission.rewarded.end(), number) !=
                                                  mission.rewarded.end();
                                     });
      // Collected is tested first, so such a tier stays Empty whatever the progress says. With
      // progress 20, thresholds 10, 20, 30 and tier 1 collected, the states are Empty, Open, Lock;
      // reaching a threshold exactly opens it.
      if (taken) {
        tier.rewardStateType = RewardState::Empty;
      } else if (quest.ProgressCount < tier.Count) {
        tier.rewardStateType = RewardState::Lock;
      } else {
        tier.rewardStateType = RewardState::Open;
      }
      quest.RewardInformations.push_back(std::move(tier));
    }
    quests.push_back(std::move(quest));
  }
  return quests;
}

// Not const, because DailyQuest and RandomQuests may have to create their lists; before any data
// arrives the counts are 0.
int32_t DataGuildDailyQuest::GetDailyCompleteQuestCount() { return OpenCount(DailyQuest()); }
int32_t DataGuildDailyQuest::GetRandomCompleteQuestCount() { return OpenCount(RandomQuests()); }
int32_t DataGuildDailyQuest::GetCompleteQuestCount() {
  return GetDailyCompleteQuestCount() + GetRandomCompleteQuestCount();
}
int64_t DataGuildDailyQuest::GetDailyCompleteQuestResource(EResourceType type) { return OpenResource(DailyQuest(), type); }
int64_t DataGuildDailyQuest::GetRandomCompleteQuestResource(EResourceType type) {
  return OpenResource(RandomQuests(), type);
}

// Uses the same default text as Guild::GetAD when the own text is blank. The guild name comes
// through a seam that may not be set, in which case the name is left empty.
std::string GuildPRInfo::GetPRString() const {
  if (!Zov::Utility::String::StringExtentions::IsNullOrWhiteSpace(pr_text)) return pr_text;
  const auto& guildName = StateSeamsOf().MyGuildName;
  return Text::Format(Extension::ToLocalize(103296), guildName ? guildName() : std::string());
}

// The permission list has to be loaded first, even for rank 5, which is otherwise granted
// everything. Other ranks use a bit mask at position rank - 1: rank 2 reads permissions[1] and
// passes if the asked bit is set there. A rank outside the list is refused.
bool Guild::HasPermission(GuildPermission permission) const {
  if (permissions.empty()) {
    Debug::LogError("Please update guildInfo before get guild permission data");
    return false;
  }
  const int32_t rank = MyGuildRank();
  if (rank == 5) return true;
  // Widened before the subtraction, so the lowest possible int cannot overflow, and rank 0 becomes
  // -1 and is caught by the range test.
  const int64_t index = int64_t{rank} - 1;
  if (index < 0 || index >= static_cast<int64_t>(permissions.size())) return false;
  return (permissions[static_cast<size_t>(index)] & GuildPermissionClass::ToLongPermission(permission)) > 0;
}

}  // namespace Zov::Data::Target
