#pragma once
// A content that a sector achievement unlocks (an area, an enemy group, a
// captain ...): SectorAchievementKey names the sector achievement mission that
// opens it, 0 for a content that is always open. Table rows implement it, so it
// sits below the tables.
#include <cstdint>

namespace Zov::Data::Target {

class ISectorAchievementContentsItem {
 public:
  ISectorAchievementContentsItem() = default;
  ISectorAchievementContentsItem(const ISectorAchievementContentsItem&) = default;
  ISectorAchievementContentsItem& operator=(const ISectorAchievementContentsItem&) = default;
  virtual ~ISectorAchievementContentsItem() = default;
  virtual int32_t SectorAchievementKey() const = 0;
};

}  // namespace Zov::Data::Target
