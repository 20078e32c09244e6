/*
 * Keeps the achievement list in one file-level container and answers questions about it. Init puts
 * a new empty list there, and the accessors read it through Data(), which makes sure the store
 * exists first. When there is no list they fall back to 0, false or an empty list.
 */
#include "data/store/categories/achievement.h"

#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;

namespace {
std::shared_ptr<IManagedData<T::AchievementList>> _achievements;
}  // namespace

void Manager::Achievement::Init() {
  _achievements = ManagedData<T::AchievementList>::Create(std::make_shared<T::AchievementList>());
}

std::shared_ptr<T::AchievementList> Manager::Achievement::Data() { return detail::ValueOf(_achievements); }

int32_t Manager::Achievement::CompleteAchievementCount() {
  const auto data = Data();
  return data ? data->CompleteAchievementCount : 0;
}

bool Manager::Achievement::ExistReadyToRewardAchievement() {
  const auto data = Data();
  return data && data->ExistReadyToRewardAchievement();
}

const T::AchievementList::List& Manager::Achievement::AchievementList() {
  // Static because the function returns a reference: a local fallback would be gone before the
  // caller read it.
  static const T::AchievementList::List kNone;
  const auto data = Data();
  return data ? data->GetAchievementList() : kNone;
}

T::AchievementList::List Manager::Achievement::SortedAchievementList() {
  const auto data = Data();
  return data ? data->GetSortedAchievementList() : T::AchievementList::List{};
}

}  // namespace Zov::Data
