/*
 * Works out guild badge values at the moment they are asked for, from targets the Guild category
 * holds. Every badge is gated on guild membership, and a target that is not there is handled as a
 * case of its own rather than an error. The yes/no badges either test a matching count or look at
 * the target directly. The guild main total calls the other badges again and folds them into one
 * number, so a change to one of them also moves the total.
 */
#include "data/store/categories/reddot.h"

#include <memory>

#include "core/number/number.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace T = Target;
using Badges = Manager::Reddot::GuildReddot;

void Manager::Reddot::Init() {
  ManagedData<T::GuildReddotLobby>::Create(std::make_shared<T::GuildReddotLobby>());
  ManagedData<T::GuildReddotGuildMain>::Create(std::make_shared<T::GuildReddotGuildMain>());
}

namespace {
bool Joined() { return Manager::Guild::IsGuildJoined(); }

int32_t FreeAccept() {
  const auto mission = Manager::Guild::GuildMission();
  return mission ? mission->GetFreeAccept() : 0;
}
int32_t FinishedMissions() {
  const auto mission = Manager::Guild::GuildMission();
  return mission ? mission->GetProgressComplete() + mission->GetCooperationComplete() : 0;
}
}  // namespace

int32_t Badges::GetGuildBattleCount() {
  if (!Joined()) return 0;
  const auto battle = Manager::Guild::GuildBattleInfo();
  return battle ? battle->guild_war_status_count : 0;
}

bool Badges::HasGuildBattle() { return GetGuildBattleCount() > 0; }

// A research state that is not held gives true, unlike the other badges, where a missing target
// means no badge. The main total gains 1 from it whenever no state is held or HasOverTimeDonation
// is false.
bool Badges::ShouldGuildResearch() {
  if (!Joined()) return false;
  const auto state = Manager::Guild::GuildResearchState();
  return !(state && state->HasOverTimeDonation());
}

int32_t Badges::GetCompleteGuildDailyQuest() {
  if (!Joined()) return 0;
  const auto quests = Manager::Guild::DataGuildDailyQuest();
  return quests ? quests->GetCompleteQuestCount() : 0;
}

bool Badges::HasCompleteGuildDailyQuest() { return GetCompleteGuildDailyQuest() > 0; }

int32_t Badges::GetGuildKickback() {
  if (!Joined()) return 0;
  const auto kickback = Manager::Guild::GuildKickbackStatus();
  // Counts from the server, summed in 64 bits and held to the int's range.
  int64_t sum = 0;
  if (kickback) {
    // Two entries of 2,000,000,000 make 4,000,000,000 here, which an int32_t could not carry; the
    // clamp below returns 2,147,483,647.
    for (const auto& entry : kickback->kickback_status) sum = Number::Add(sum, entry.item_count);
  }
  return Number::ClampTo<int32_t>(sum);
}

bool Badges::HasGuildKickback() {
  if (!Joined()) return false;
  const auto kickback = Manager::Guild::GuildKickbackStatus();
  // Looks at entries, not items: a single entry with item_count 0 gives true here while
  // GetGuildKickback gives 0.
  return kickback && !kickback->kickback_status.empty();
}

int32_t Badges::GetGuildMemberReddotCount() {
  if (!Joined()) return 0;
  const auto requests = Manager::Guild::GuildJoinUserList();
  const auto applicants = Manager::Guild::GuildApplicantInfo();
  return static_cast<int32_t>((requests ? requests->user_list.size() : 0) +
                              (applicants ? applicants->applicant_list.size() : 0));
}

bool Badges::HasGuildMemberReddot() { return GetGuildMemberReddotCount() > 0; }

bool Badges::HasGuildQuestCompleteCount() {
  if (!Joined()) return false;
  return FreeAccept() + FinishedMissions() > 0;
}

std::string Badges::GetGuildQuestCompleteCountToReddotString() {
  if (!Joined()) return "0";
  const int32_t free = FreeAccept();
  const int32_t done = FinishedMissions();
  // However many free missions there are, they add one at most: free 2 and done 3 give "4", free 2
  // and done 0 give "dot", free 0 and done 3 give "3".
  if (free < 1) return done < 1 ? "0" : std::to_string(done);
  return done < 1 ? "dot" : std::to_string(done + 1);
}

bool Badges::HasGuildSupportReddotCount() {
  if (!Joined()) return false;
  const auto support = Manager::Guild::GuildSupport();
  return support && support->HasSupport();
}

int32_t Badges::GetGuildSupportReddotCount() {
  if (!Joined()) return 0;
  const auto support = Manager::Guild::GuildSupport();
  return support ? support->GetSupportCount() : 0;
}

int32_t Badges::GetGuildMainReddotCount() {
  if (!Joined()) return 0;
  const auto mission = Manager::Guild::GuildMission();
  int64_t total = 0;
  if (mission) {
    total = Number::Sum({mission->GetFreeAccept(), mission->GetProgressComplete(), mission->GetCooperationComplete()});
  }
  const auto resource = Manager::Guild::GuildOccupationPlanetResource();
  // The running total is the first term, so the mission counts above are kept. Free missions count
  // in full here, while research, members and the planet resource add at most 1 each: 2 free, 1
  // complete, 4 kickback items and 3 join requests give 2 + 1 + 4 + 1 = 8.
  total = Number::Sum({total, GetGuildSupportReddotCount(), GetGuildBattleCount(), ShouldGuildResearch() ? 1 : 0,
                       GetCompleteGuildDailyQuest(), GetGuildKickback(), GetGuildMemberReddotCount() > 0 ? 1 : 0,
                       resource && resource->RedDot() ? 1 : 0});
  return Number::ClampTo<int32_t>(total);
}

}  // namespace Zov::Data
