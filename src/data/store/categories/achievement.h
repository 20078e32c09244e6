#pragma once
// The Achievement category of the client data store: the commander
// achievements and the answers of the profile's badges and lists.
#include <cstdint>
#include <memory>

#include "data/state/progress/achievement_list.h"
#include "data/store/manager.h"

namespace Zov::Data {

class Manager::Achievement : public Manager::IDataCategory {
 public:
  Achievement() { Init(); }
  void Init() override;
  void Reset() override { Init(); }

  static std::shared_ptr<Target::AchievementList> Data();
  static int32_t CompleteAchievementCount();
  static bool ExistReadyToRewardAchievement();
  static const Target::AchievementList::List& AchievementList();
  static Target::AchievementList::List SortedAchievementList();
};

}  // namespace Zov::Data
