/*
 * Keeps one step object per record of the full list and turns server records into key, capped
 * progress and state. The full list rebuilds the steps; a refresh or a reward answer instead finds
 * the listed step whose table row shares the record's GROUP and re-points it in place. Those two
 * therefore reach only groups that a full list has already brought in, and they add no steps.
 */
#include "data/state/progress/achievement_list.h"

#include <algorithm>
#include <string>

#include "core/x/x_util.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"

namespace Zov::Data::Target {

namespace {
// The key sent as text, read as every id sent as text is; 0 when it is none.
int32_t KeyOf(const std::string& text) { return XUtil::TryParseInvariantInt(text).value_or(0); }
}  // namespace

const Zov::Table::mission_achievementTableItem* Achievement::AchievementItem() const {
  return Zov::Table::Manager::mission_achievement.GetItem(AchievemntKey);
}

int32_t Achievement::Code() const {
  const auto* row = AchievementItem();
  // Integer division drops the last three digits: a CODE of 12999 gives 12.
  return row ? row->CODE / 1000 : 0;
}

void Achievement::Point(int32_t key, int32_t value, StateType state) {
  // The key goes in first because AchievementItem looks the row up by it; the cap would otherwise
  // come from the step's former row. With a goal of 50, a value of 70 is stored as 50.
  AchievemntKey = key;
  const auto* row = AchievementItem();
  CurrentValue = std::min(value, row ? row->VALUE : 0);
  State = state;
}

void Achievement::Set(const Source::Packet::Achievement& source) {
  Point(KeyOf(source.key), source.value_now,
        source.is_completed ? StateType::Complete : source.is_cleared ? StateType::ReadyToReward : StateType::Processing);
}

void Achievement::Set(const Source::Packet::RefreshAchievement& source) {
  Point(KeyOf(source.achievement_id), source.value, source.clear != 0 ? StateType::ReadyToReward : StateType::Processing);
}

AchievementList::List AchievementList::GetSortedAchievementList() const {
  // Copies the pointers, not the steps: the stored order stays as it is, while later in-place
  // updates show through in the sorted copy.
  List sorted = _achievements;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    if (a->State != b->State) return a->State < b->State;
    return a->AchievemntKey < b->AchievemntKey;
  });
  return sorted;
}

bool AchievementList::ExistReadyToRewardAchievement() const {
  return std::any_of(_achievements.begin(), _achievements.end(),
                     [](const auto& a) { return a->State == Achievement::StateType::ReadyToReward; });
}

std::shared_ptr<Achievement> AchievementList::StepOfGroup(int32_t key) const {
  const auto* row = Zov::Table::Manager::mission_achievement.GetItem(key);
  if (!row) return nullptr;
  const int32_t group = row->GROUP;
  const auto it = std::find_if(_achievements.begin(), _achievements.end(), [group](const auto& a) {
    const auto* listed = a->AchievementItem();
    return listed && listed->GROUP == group;
  });
  return it == _achievements.end() ? nullptr : *it;
}

bool AchievementList::UpdateBy(const std::shared_ptr<Source::Packet::AchievementDatas>& source) {
  if (!source) return false;
  CompleteAchievementCount = source->achievement_clear_count;
  // The steps are new objects after a full list, so a pointer held from before no longer receives
  // updates.
  _achievements.clear();
  for (const auto& record : source->achievement_info) _achievements.push_back(std::make_shared<Achievement>(record));
  return true;
}

bool AchievementList::UpdateBy(const std::shared_ptr<Source::Packet::SocketRefreshAchievementDatas>& source) {
  if (!source) return false;
  for (const auto& record : source->update_missions) {
    if (const auto step = StepOfGroup(KeyOf(record.achievement_id))) step->Set(record);
  }
  return true;
}

bool AchievementList::UpdateBy(const std::shared_ptr<Source::Packet::ClearAchievement>& source) {
  if (!source) return false;
  CompleteAchievementCount = source->achievement_clear_count;
  // The count above is taken even when the answer carries no step; the list then stays unchanged.
  if (const auto& next = source->achievement_item_info) {
    if (const auto step = StepOfGroup(KeyOf(next->key))) step->Set(*next);
  }
  return true;
}

}  // namespace Zov::Data::Target
