#include "data/state/social/guild_targets.h"

#include "data/records/record_context.h"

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

bool GuildOccupationPlanetResourceInfo::RedDot() const {
  const bool full = mineral.IsFull() || metal.IsFull() || gas.IsFull() || silver.IsFull();
  if (!full) return false;
  const auto planets = PlanetList.lock();
  return planets && !planets->planet_key_list.empty();
}

}  // namespace Zov::Data::Target
