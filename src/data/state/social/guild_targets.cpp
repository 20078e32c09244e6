#include "data/state/social/guild_targets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>
#include <limits>

#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/tables/guild_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "data/records/record_context.h"
#include "data/state/state_seams.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target {

namespace P = GuildDetail::P;

namespace {

// epoch seconds lie strictly before the synchronised now.
bool Ended(int64_t seconds) { return static_cast<double>(seconds) < P::RecordContext::SynchronizedSecond(); }

// The own mission's state is Complete: it has ended after a cooperation.
bool IsOwnComplete(const P::GuildMission& mission) {
  return mission.state != 3 && Ended(mission.end_time) && mission.state == 2;
}

// The helped mission's state is Complete: not the player's own, ended completed.
bool IsHelpComplete(const P::GuildMission& mission) {
  if (P::RecordContext::IsMe(mission.owner_account_id) || mission.state == 2) return false;
  return Ended(mission.end_time) && mission.state == 3;
}

// The whole part as a 64-bit integer; the nearest end beyond the range, 0
// for a value that is not a number.
int64_t WholeOf(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 9.2233720e18f) return std::numeric_limits<int64_t>::max();
  if (value <= -9.2233720e18f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace

bool GuildMemberList::UpdateBy(const std::shared_ptr<P::GuildMemberList>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  user_list.clear();
  for (const P::AccountSummary& member : source->user_list) user_list.push_back(std::make_shared<P::AccountSummary>(member));
  return true;
}

bool GuildMemberList::UpdateBy(const std::shared_ptr<P::AccountSummary>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  for (auto& member : user_list) {
    if (member && member->account_id == source->account_id) {
      member = source;
      return true;
    }
  }
  user_list.push_back(source);
  return true;
}

std::shared_ptr<P::AccountSummary> GuildMemberList::GetGuildMemeber(const std::string& accountId) const {
  for (const auto& member : user_list) {
    if (member && member->account_id == accountId) return member;
  }
  return nullptr;
}

int32_t GuildMissionInfo::GetFreeAccept() const {
  if (!Source) return 0;
  for (const P::GuildMission& mission : Source->quest_my_list) {
    if (mission.is_paid == 0 && !Ended(mission.end_time)) return 0;  // a free mission is running
  }
  return Source->quest_left_count > 0 && !Source->quest_list.empty() ? 1 : 0;
}

int32_t GuildMissionInfo::GetProgressComplete() const {
  if (!Source) return 0;
  int32_t count = 0;
  for (const P::GuildMission& mission : Source->quest_my_list) count += IsOwnComplete(mission) ? 1 : 0;
  return count;
}

int32_t GuildMissionInfo::GetCooperationComplete() const {
  if (!Source) return 0;
  int32_t count = 0;
  for (const P::GuildMission& mission : Source->quest_help_list) count += IsHelpComplete(mission) ? 1 : 0;
  return count;
}

bool GuildResearchState::HasOverTimeDonation() const {
  const auto& state = Last<P::GuildResearchState>();
  return state && static_cast<double>(state->end_time) > P::RecordContext::SynchronizedSecond();
}

int32_t GuildSupport::GetSupportCount() const {
  int32_t count = 0;
  for (const P::GuildSupportData& support : guildSupportList) {
    if (!P::RecordContext::IsMe(support.account_id)) ++count;
  }
  return count;
}

bool GuildOccupationPlanetResourceInfo::UpdateBy(const std::shared_ptr<P::GuildOccupationPlanetResource>& source) {
  last_ = source;
  constexpr int64_t kTicksPerSecond = Engine::TimeSpan::TicksPerSecond;
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kTicksPerSecond / 2;
  const int64_t nowTicks = Vantel::Utility::Timer::SynchronizedTick();
  const int64_t now = nowTicks / kTicksPerSecond;
  OccupationPlanetResource* stores[] = {&mineral, &metal, &gas, &silver};
  for (OccupationPlanetResource* store : stores) store->Clear();
  for (const auto& entry : source->resource_start_time) {
    const Table::planet_etcTableItem* row = Table::Manager::planet_etc.GetItem(entry.first);
    if (!row) continue;
    // Whole seconds from the start to now, cut toward zero.
    const int64_t start = std::clamp(entry.second, -kLimit, kLimit);
    const int64_t elapsed = (nowTicks - start * kTicksPerSecond) / kTicksPerSecond;
    const float rates[] = {row->R1_PRODUCTION, row->R2_PRODUCTION, row->R3_PRODUCTION, row->R4_PRODUCTION};
    for (size_t i = 0; i < 4; ++i) {
      const float produced = rates[i] * static_cast<float>(elapsed);
      stores[i]->AddPlanetData(WholeOf(produced), rates[i]);
    }
  }
  const char* caps[] = {"OCCUPIED_PLANET_R1_REWARD_MAX", "OCCUPIED_PLANET_R2_REWARD_MAX",
                        "OCCUPIED_PLANET_R3_REWARD_MAX", "OCCUPIED_PLANET_R4_REWARD_MAX"};
  for (size_t i = 0; i < 4; ++i) stores[i]->Set(now, Table::Manager::game_config.GetLong(caps[i]));
  return true;
}

bool GuildOccupationPlanetResourceInfo::RedDot() const {
  const bool full = mineral.IsFull() || metal.IsFull() || gas.IsFull() || silver.IsFull();
  if (!full) return false;
  const auto planets = PlanetList.lock();
  return planets && !planets->planet_key_list.empty();
}

}  // namespace Zov::Data::Target

namespace Zov::Data::Target {

namespace {

int32_t ParseQuestKey(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

int32_t OpenCount(const std::vector<DataGuildDailyQuest::QuestInformation>& quests) {
  int32_t count = 0;
  for (const auto& quest : quests) {
    for (const auto& tier : quest.RewardInformations) {
      if (tier.rewardStateType == DataGuildDailyQuest::RewardState::Open) ++count;
    }
  }
  return count;
}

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

DataGuildDailyQuest::TempRewardInformation::TempRewardInformation(int32_t groupId, int32_t r1, int32_t r2, int32_t r3,
                                                                  int32_t r4)
    : Items(Table::Manager::item_group_reward.GetRewardItems(groupId)) {
  const std::pair<EResourceType, int32_t> amounts[] = {
      {EResourceType::mineral, r1}, {EResourceType::metal, r2}, {EResourceType::gas, r3}, {EResourceType::silver, r4}};
  for (const auto& amount : amounts) {
    if (amount.second > 0) resources[amount.first] = amount.second;
  }
}

bool DataGuildDailyQuest::UpdateBy(const std::shared_ptr<P::GuildDailyQuestInfo>& source) {
  _dailyQuestSource = source->type1;
  _randomQuestSource = source->type2;
  Rebuild();
  return true;
}

bool DataGuildDailyQuest::UpdateBy(const std::shared_ptr<P::GuildDailyQuestStatus>& source) {
  _rewardedItemInformation = source->mission_status;
  Rebuild();
  return true;
}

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

std::vector<DataGuildDailyQuest::QuestInformation>& DataGuildDailyQuest::DailyQuest() {
  if (!_dailyQuest) _dailyQuest.emplace();
  return *_dailyQuest;
}

std::vector<DataGuildDailyQuest::QuestInformation>& DataGuildDailyQuest::RandomQuests() {
  if (!_randomQuest) _randomQuest.emplace();
  return *_randomQuest;
}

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
    quest.MaxCount = *std::max_element(std::begin(counts), std::end(counts));
    quest.ProgressCount = entry.second;
    int32_t index = 0;
    for (size_t n = 0; n < 5; ++n) {
      tiers[n].Count = counts[n];
      if (counts[n] == 0) continue;
      RewardInformation tier;
      tier.IndexByCount = ++index;
      tier.Count = counts[n];
      tier.Items = std::move(tiers[n].Items);
      tier.resources = std::move(tiers[n].resources);
      const bool taken = std::any_of(_rewardedItemInformation.begin(), _rewardedItemInformation.end(),
                                     [key, number = tier.IndexByCount](const P::GuildCoopMission& mission) {
                                       return mission.mission_key == key &&
                                              std::find(mission.rewarded.begin(), mission.rewarded.end(), number) !=
                                                  mission.rewarded.end();
                                     });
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

int32_t DataGuildDailyQuest::GetDailyCompleteQuestCount() { return OpenCount(DailyQuest()); }
int32_t DataGuildDailyQuest::GetRandomCompleteQuestCount() { return OpenCount(RandomQuests()); }
int32_t DataGuildDailyQuest::GetCompleteQuestCount() {
  return GetDailyCompleteQuestCount() + GetRandomCompleteQuestCount();
}
int64_t DataGuildDailyQuest::GetDailyCompleteQuestResource(EResourceType type) { return OpenResource(DailyQuest(), type); }
int64_t DataGuildDailyQuest::GetRandomCompleteQuestResource(EResourceType type) {
  return OpenResource(RandomQuests(), type);
}

std::string GuildPRInfo::GetPRString() const {
  const auto& record = Last<P::GuildPRInfo>();
  if (record && record->pr_text.find_first_not_of(" \t\n\v\f\r") != std::string::npos) return record->pr_text;
  const auto& guildName = StateSeamsOf().MyGuildName;
  return Text::Format(Extension::ToLocalize(103296), guildName ? guildName() : std::string());
}

bool Guild::HasPermission(GuildPermission permission) const {
  if (permissions.empty()) {
    Debug::LogError("Please update guildInfo before get guild permission data");
    return false;
  }
  const int32_t rank = MyGuildRank();
  if (rank == 5) return true;
  const int64_t index = int64_t{rank} - 1;
  if (index < 0 || index >= static_cast<int64_t>(permissions.size())) return false;
  return (permissions[static_cast<size_t>(index)] & GuildPermissionClass::ToLongPermission(permission)) > 0;
}

}  // namespace Zov::Data::Target
