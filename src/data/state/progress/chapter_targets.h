#pragma once
// The current story chapter: its missions and reward state, and how many of
// its missions wait for their reward.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/number/number.h"
#include "data/records/mission_records.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/target_data.h"

// The socket messages are only named here (data/records/socket/notice_messages.h).
namespace Zov::Net::Socket::Protocol {
struct CHAPTER_MISSION_UPDATE;
}  // namespace Zov::Net::Socket::Protocol

namespace Zov::Data::Target {

class ChapterInfo : public ITargetData<Source::Packet::ChapterInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ChapterInfo";

  int32_t ChapterNumber() const { return _chapter_number; }
  const std::vector<std::shared_ptr<ChapterMission>>& MissionList() const { return _mission_list; }
  // Mission keys whose rewards were just taken, until the mission popup has shown them.
  const std::vector<int32_t>& RewardMissionKeyList() const { return _reward_missionkey_list; }
  bool Rewarded() const { return _rewarded; }

  // The chapter_base key of the current chapter (the next one's is one more).
  // The server's chapter number is held to the key's range: a number at its
  // end names no row rather than wrapping onto another chapter's.
  int32_t ChapterBaseTableKey() const { return Zov::Number::ClampTo<int32_t>(int64_t{_chapter_number} + 10000); }
  // Every mission complete (true without missions).
  bool IsChapterComplete() const;
  bool IsAbleChapterReward() const { return !_rewarded && IsChapterComplete(); }
  // Rewarded, a next chapter exists and the command centre reaches its level.
  bool ReadyToNextChapter() const;
  // The largest CHAPTER_NO of chapter_base, computed once (again while 0).
  int32_t LastChapterNumber() const;

  // Replaces the chapter: number, missions (in record order) and reward state.
  // The reward key list and the cached last chapter stay.
  bool UpdateBy(const std::shared_ptr<Source::Packet::ChapterInfo>& source) override;
  // Appends the keys (keys already there stay); no change notice of its own.
  void SetRewardMissionKeyList(const std::vector<int32_t>& keys);
  void ClearMissionKeyList() { _reward_missionkey_list.clear(); }

 private:
  int32_t _chapter_number = 0;
  std::vector<std::shared_ptr<ChapterMission>> _mission_list;
  std::vector<int32_t> _reward_missionkey_list;
  bool _rewarded = false;
  mutable int32_t _lastChapterNumber = 0;
};

class ChapterMissionInfo
    : public TargetOf<Source::Packet::ChapterMissionInfo, Net::Socket::Protocol::CHAPTER_MISSION_UPDATE> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ChapterMissionInfo";
  // The store's current chapter, which a cleared-mission notice updates in place.
  using ChapterSource = std::function<std::shared_ptr<ChapterInfo>()>;

  ChapterMissionInfo() = default;
  explicit ChapterMissionInfo(ChapterSource chapter) : _chapter(std::move(chapter)) {}

  // Cleared missions whose reward is not taken yet.
  int32_t RewardCount() const { return _reward_count; }
  bool IsWached() const { return _watched_story; }
  // Every mission of the current chapter is cleared: each ready to reward or
  // complete, or else the server's count covers every open mission.
  bool IsMissionAllClear() const;

  bool UpdateBy(const std::shared_ptr<Source::Packet::ChapterMissionInfo>& source) override;
  // Takes the server's count and marks the named mission of the current
  // chapter ready to reward (in place; the chapter reports no change).
  bool UpdateBy(const std::shared_ptr<Net::Socket::Protocol::CHAPTER_MISSION_UPDATE>& source) override;

 private:
  std::shared_ptr<ChapterInfo> Chapter() const { return _chapter ? _chapter() : nullptr; }
  ChapterSource _chapter;
  int32_t _reward_count = 0;
  bool _watched_story = false;
};

}  // namespace Zov::Data::Target
