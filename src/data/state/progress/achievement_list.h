#pragma once
// The commander achievements: one step per achievement group, in the order
// of the last full list, and the server's count of cleared achievements.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/records/mission_records.h"
#include "data/state/target_data.h"

namespace Zov::Table {
struct mission_achievementTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

class Achievement {
 public:
  // Also the display order.
  enum class StateType : int32_t { ReadyToReward = 0, Processing = 1, Complete = 2 };

  explicit Achievement(const Source::Packet::Achievement& source) { Set(source); }

  // Re-points the step: key, progress (capped at the row's goal, at most 0
  // without a row) and state (completed wins over cleared).
  void Set(const Source::Packet::Achievement& source);
  // The same from a refresh, where a `clear` other than 0 means cleared.
  void Set(const Source::Packet::RefreshAchievement& source);

  int32_t AchievemntKey = 0;
  int32_t CurrentValue = 0;
  StateType State = StateType::Processing;
  // The mission_achievement row of the key, looked up on each call (null when missing).
  const Zov::Table::mission_achievementTableItem* AchievementItem() const;
  // The row's CODE in thousands (0 without a row).
  int32_t Code() const;

 private:
  void Point(int32_t key, int32_t value, StateType state);
};

class AchievementList : public TargetOf<Source::Packet::AchievementDatas, Source::Packet::SocketRefreshAchievementDatas,
                                        Source::Packet::ClearAchievement> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.AchievementList";
  using List = std::vector<std::shared_ptr<Achievement>>;

  int32_t CompleteAchievementCount = 0;

  const List& GetAchievementList() const { return _achievements; }
  // A new list: ready to reward first, then in progress, then complete; by key within a state.
  List GetSortedAchievementList() const;
  bool ExistReadyToRewardAchievement() const;

  // Rebuilds the list in record order and takes the count.
  bool UpdateBy(const std::shared_ptr<Source::Packet::AchievementDatas>& source) override;
  // Moves each named group's step to the record's step.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SocketRefreshAchievementDatas>& source) override;
  // Takes the count and moves the group of the record's step to it.
  bool UpdateBy(const std::shared_ptr<Source::Packet::ClearAchievement>& source) override;

 private:
  // The first step of the group of `key`'s row; null when the key has no row
  // or no listed step with a row shares its group.
  std::shared_ptr<Achievement> StepOfGroup(int32_t key) const;
  List _achievements;
};

}  // namespace Zov::Data::Target
