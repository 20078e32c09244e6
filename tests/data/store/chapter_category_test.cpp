// The Chapter category: the current chapter built from its record, the
// cleared-mission notice and the derived chapter states.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/state/state_seams.h"
#include "data/records/socket/notice_messages.h"
#include "data/store/categories/chapter.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
using MissionFlag = Zov::Data::Target::Mission::FlagType;

// Posts chapter records and cleared-mission notices to the store and checks the states derived
// from them. A ChapterInfo record supplies the missions and the rewarded mark, the tables supply
// goals and chapter order, and a seam supplies the command centre level that opens the next
// chapter. ChapterMissionInfo joins the missions with a count from the server. Record and Notice
// build the input; the tables and the store are static, so SetUp loads and resets them and
// TearDown clears the tables.
class ChapterCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Table::Manager::chapter_base.LoadTable(
        R"([{"KEY":10001,"CHAPTER_NO":1,"LEVEL":1},{"KEY":10002,"CHAPTER_NO":2,"LEVEL":5},
            {"KEY":10003,"CHAPTER_NO":3,"LEVEL":9}])",
        false);
    Zov::Table::Manager::chapter_mission.LoadTable(
        R"([{"KEY":101,"VALUE":30},{"KEY":102,"VALUE":5},{"KEY":103,"VALUE":1}])", false);
    Manager::Reset();
    // The lambda reads commandCentre at each call, so a test sets the level by assigning the field
    // and need not install the seam again. Other module types answer 0.
    Zov::Data::StateSeamsOf().UniqueModuleLevel = [this](Zov::Data::EModuleType type) {
      return type == Zov::Data::EModuleType::commandcenter ? commandCentre : 0;
    };
  }
  void TearDown() override {
    Zov::Table::Manager::chapter_base.dicData.Clear();
    Zov::Table::Manager::chapter_mission.dicData.Clear();
    LoopFixture::TearDown();
  }
  struct M {
    std::string id;
    int32_t value;
    int32_t flags;
  };
  static std::shared_ptr<P::ChapterInfo> Record(int32_t number, std::vector<M> missions, bool rewarded = false) {
    auto record = std::make_shared<P::ChapterInfo>();
    record->chapter_number = number;
    record->chapter_data = std::make_shared<P::ChapterData>();
    for (const auto& m : missions) {
      P::ChapterMission mission;
      mission.mission_id = m.id;
      mission.value = m.value;
      mission.flags = m.flags;
      record->chapter_data->mission_list.push_back(mission);
    }
    record->chapter_data->rewarded = rewarded;
    return record;
  }
  static void Notice(int32_t count, int32_t mission) {
    auto notice = std::make_shared<S::CHAPTER_MISSION_UPDATE>();
    notice->clear_count = count;
    notice->clear_mission = mission;
    Manager::UpdateSourceData({notice});
  }
  int32_t commandCentre = 0;
};

TEST_F(ChapterCategoryTest, TheRecordBuildsTheMissionsInOrderCappedAtTheirGoals) {
  ZovTest::LogCapture log;
  // Value 50 drops to the goal of 30, while 2 of 5 stays. Flags 1, 4 and 3 map to a state; 5 does
  // not and becomes None with a log line. The id "x" is no number and reads as 0, which has no
  // row, yet the mission keeps its place in the list.
  Manager::UpdateSourceData({Record(3, {{"101", 50, 1}, {"102", 2, 5}, {"999", 7, 4}, {"x", 1, 3}})});
  const auto chapter = Manager::Chapter::ChapterInfo();
  EXPECT_EQ(chapter->ChapterNumber(), 3);
  EXPECT_EQ(chapter->ChapterBaseTableKey(), 10003);
  const auto& missions = chapter->MissionList();
  // ASSERT, not EXPECT: the loop below indexes expected by the size of missions, so a longer list
  // would read past the array.
  ASSERT_EQ(missions.size(), 4u);
  struct Expect {
    int32_t id, value, max;
    MissionFlag flag;
  };
  const Expect expected[] = {{101, 30, 30, MissionFlag::Processing},
                             {102, 2, 5, MissionFlag::None},
                             {999, 0, 0, MissionFlag::PassedRewardPeriod},  // no row: at most 0
                             {0, 0, 0, MissionFlag::Complete}};
  for (size_t i = 0; i < missions.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(missions[i]->MissionId, expected[i].id);
    EXPECT_EQ(missions[i]->CurrentValue(), expected[i].value);
    EXPECT_EQ(missions[i]->MaxValue(), expected[i].max);
    EXPECT_EQ(missions[i]->Flag(), expected[i].flag);
  }
  EXPECT_TRUE(log.Has("[mission:102]<falgs:5> is wrong. "));
  EXPECT_TRUE(log.Has("[missiontype:Zov.Data.Target.ChapterMission] [mission:999] is wrong. "));
  EXPECT_TRUE(log.Has("[missiontype:Zov.Data.Target.ChapterMission] [mission:0] is wrong. "));
}

TEST_F(ChapterCategoryTest, ChapterCompletionRewardAndTheNextChapter) {
  struct Case {
    const char* name;
    std::vector<M> missions;
    bool rewarded;
    int32_t chapter;
    int32_t commandCentre;
    bool complete, ableReward, readyNext;
  };
  // An empty mission list counts as complete. The next chapter needs the reward taken, a successor
  // row and its LEVEL: from chapter 1 that is the 5 of chapter 2, so a command centre at 5 passes
  // and one at 4 fails. For the largest number, adding one to find the successor would overflow a
  // signed int, so that case has to be answered without the addition.
  const Case cases[] = {
      {"no missions, not rewarded", {}, false, 1, 9, true, true, false},
      {"no missions, rewarded, level reached", {}, true, 1, 5, true, false, true},
      {"rewarded, level one short", {}, true, 1, 4, true, false, false},
      {"last chapter has no successor", {}, true, 3, 99, true, false, false},
      // The server's chapter number at the end of its range names no row.
      {"the largest chapter number", {}, true, std::numeric_limits<int32_t>::max(), 99, true, false, false},
      {"a mission still ready to reward", {{"101", 30, 3}, {"102", 5, 2}}, false, 1, 9, false, false, false},
      {"every mission complete", {{"101", 30, 3}, {"102", 5, 3}}, false, 2, 9, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    commandCentre = c.commandCentre;
    Manager::UpdateSourceData({Record(c.chapter, c.missions, c.rewarded)});
    const auto chapter = Manager::Chapter::ChapterInfo();
    EXPECT_EQ(chapter->IsChapterComplete(), c.complete);
    EXPECT_EQ(chapter->IsAbleChapterReward(), c.ableReward);
    EXPECT_EQ(chapter->ReadyToNextChapter(), c.readyNext);
    EXPECT_EQ(chapter->LastChapterNumber(), 3);
  }
}

TEST_F(ChapterCategoryTest, AllClearFollowsTheStatesOrElseTheServersCount) {
  struct Case {
    const char* name;
    std::vector<M> missions;
    int32_t rewardCount;
    bool allClear;
  };
  // When a mission is still open, completed ones and the server's count are added up: 1 + 2
  // reaches the 3 missions, 1 + 1 does not. With every state ready or complete the count may be 0,
  // and an empty list passes too.
  const Case cases[] = {
      {"every mission ready or complete", {{"101", 30, 2}, {"102", 5, 3}}, 0, true},
      {"one complete, two open, count covers both", {{"101", 30, 3}, {"102", 1, 1}, {"103", 0, 1}}, 2, true},
      {"one complete, two open, count covers one", {{"101", 30, 3}, {"102", 1, 1}, {"103", 0, 1}}, 1, false},
      {"open missions, no count", {{"101", 1, 1}}, 0, false},
      {"no missions", {}, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Manager::UpdateSourceData({Record(1, c.missions), std::make_shared<P::ChapterMissionInfo>(c.rewardCount, true)});
    EXPECT_EQ(Manager::Chapter::ChapterMissionInfo()->RewardCount(), c.rewardCount);
    EXPECT_TRUE(Manager::Chapter::ChapterMissionInfo()->IsWached());
    EXPECT_EQ(Manager::Chapter::ChapterMissionInfo()->IsMissionAllClear(), c.allClear);
  }
}

TEST_F(ChapterCategoryTest, TheClearedMissionNoticeMarksTheMissionInPlace) {
  Manager::UpdateSourceData({Record(1, {{"101", 3, 1}, {"102", 1, 1}})});
  int chapterChanges = 0;
  int infoChanges = 0;
  // Both followers are added after the record is posted, so the counters see the notices alone.
  auto onChapter = Zov::Data::MakeCallback<Zov::Data::Target::ChapterInfo>([&](const auto&) { ++chapterChanges; });
  auto onInfo = Zov::Data::MakeCallback<Zov::Data::Target::ChapterMissionInfo>([&](const auto&) { ++infoChanges; });
  Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::ChapterInfo>(onChapter);
  Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::ChapterMissionInfo>(onInfo);

  Notice(1, 102);
  Notice(4, 102);  // the same mission again: still ready, the last count holds
  Notice(5, 777);  // not in this chapter: only the count
  const auto& missions = Manager::Chapter::ChapterInfo()->MissionList();
  EXPECT_EQ(missions[0]->Flag(), MissionFlag::Processing);
  EXPECT_EQ(missions[1]->Flag(), MissionFlag::ReadyToReward);
  EXPECT_EQ(Manager::Chapter::ChapterMissionInfo()->RewardCount(), 5);
  EXPECT_EQ(infoChanges, 3);
  // The flag changed inside the chapter target, yet its followers hear nothing. Whoever shows
  // mission states has to follow ChapterMissionInfo as well, which is told for the repeated and
  // the unknown mission too.
  EXPECT_EQ(chapterChanges, 0);
}

TEST_F(ChapterCategoryTest, RewardKeysSurviveChapterRecordsUntilCleared) {
  const auto chapter = Manager::Chapter::ChapterInfo();
  // The setter appends and keeps duplicates: {101, 102} followed by {102} gives 101, 102, 102.
  chapter->SetRewardMissionKeyList({101, 102});
  chapter->SetRewardMissionKeyList({102});
  Manager::UpdateSourceData({Record(2, {{"103", 1, 3}})});
  EXPECT_EQ(chapter->RewardMissionKeyList(), (std::vector<int32_t>{101, 102, 102}));
  chapter->ClearMissionKeyList();
  EXPECT_TRUE(chapter->RewardMissionKeyList().empty());

  // A record without its chapter block leaves a chapter without missions.
  auto bare = std::make_shared<P::ChapterInfo>();
  bare->chapter_number = 4;
  Manager::UpdateSourceData({bare});
  // The pointer taken at the start of the test sees the new number: a record updates the target in
  // place instead of replacing it.
  EXPECT_EQ(chapter->ChapterNumber(), 4);
  EXPECT_TRUE(chapter->MissionList().empty());
  EXPECT_FALSE(chapter->Rewarded());

  // A store reset gives fresh, empty targets.
  Manager::Reset();
  EXPECT_EQ(Manager::Chapter::ChapterInfo()->ChapterNumber(), 0);
  EXPECT_TRUE(Manager::Chapter::ChapterInfo()->RewardMissionKeyList().empty());
  EXPECT_EQ(Manager::Chapter::ChapterMissionInfo()->RewardCount(), 0);
}

}  // namespace
