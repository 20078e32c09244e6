/*
 * Keeps the current chapter and its mission information in two file-level containers. Init fills
 * both with empty targets and gives the mission target a way to look up the chapter. Reads and
 * writes go through the shared helpers, which make sure the store exists first.
 */
#include "data/store/categories/chapter.h"

#include "data/records/socket/notice_messages.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace S = Net::Socket::Protocol;
namespace T = Target;

namespace {
std::shared_ptr<IManagedData<T::ChapterInfo>> _chapterInfo;
std::shared_ptr<IManagedData<T::ChapterMissionInfo>> _missionInfo;
}  // namespace

void Manager::Chapter::Init() {
  // The lookup below reads this variable when it is called and keeps no copy of the pointer, so a
  // chapter set later, or a container made by a later Init, is the one it finds.
  _chapterInfo = ManagedData<T::ChapterInfo, P::ChapterInfo>::Create(std::make_shared<T::ChapterInfo>());
  // A cleared-mission notice marks the mission in whichever chapter the store holds then.
  _missionInfo = ManagedData<T::ChapterMissionInfo, S::CHAPTER_MISSION_UPDATE, P::ChapterMissionInfo>::Create(
      std::make_shared<T::ChapterMissionInfo>([] { return _chapterInfo ? _chapterInfo->Value() : nullptr; }));
}

std::shared_ptr<T::ChapterInfo> Manager::Chapter::ChapterInfo() { return detail::ValueOf(_chapterInfo); }
void Manager::Chapter::SetChapterInfo(const std::shared_ptr<T::ChapterInfo>& value) {
  detail::SetValueOf(_chapterInfo, value);
}
std::shared_ptr<T::ChapterMissionInfo> Manager::Chapter::ChapterMissionInfo() { return detail::ValueOf(_missionInfo); }
void Manager::Chapter::SetChapterMissionInfo(const std::shared_ptr<T::ChapterMissionInfo>& value) {
  detail::SetValueOf(_missionInfo, value);
}

}  // namespace Zov::Data
