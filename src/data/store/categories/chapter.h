#pragma once
// The Chapter category of the client data store: the current story chapter
// and the count of its missions waiting for their reward.
#include <memory>

#include "data/state/progress/chapter_targets.h"
#include "data/store/manager.h"

namespace Zov::Data {

class Manager::Chapter : public Manager::IDataCategory {
 public:
  Chapter() { Init(); }
  void Init() override;
  void Reset() override { Init(); }

  static std::shared_ptr<Target::ChapterInfo> ChapterInfo();
  // Writes the container's value, so its change callbacks run.
  static void SetChapterInfo(const std::shared_ptr<Target::ChapterInfo>& value);
  static std::shared_ptr<Target::ChapterMissionInfo> ChapterMissionInfo();
  static void SetChapterMissionInfo(const std::shared_ptr<Target::ChapterMissionInfo>& value);
};

}  // namespace Zov::Data
