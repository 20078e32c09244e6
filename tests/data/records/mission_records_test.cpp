/*
 * Reads mission, chapter, achievement and attendance records from JSON text and checks what the
 * filled objects hold, above all for parts the text leaves out or sets to null. Other records are
 * built directly in code, either by setting a list before asking about it or by wrapping objects
 * that were already read. The DataKeys checks pin the full record name as the whole key for
 * records that carry no id in it.
 */
#include "data/records/mission_records.h"

#include <gtest/gtest.h>

#include "record_test_support.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

TEST(MissionRecordsTest, MissionStateExistsWhateverTheAnswerLacks) {
  auto datas = Read<MissionDatas>(R"({
      "main_mission": [{"mission_id": "1001", "value": 3, "flags": 1}, {"mission_id": "1002", "flags": 2}],
      "daily_mission_reward": {"daily_level": 2, "daily_reward_index": [1, 3]},
      "main_mission_extra": {"mission_index": 4, "mission_count": 9}})");
  ASSERT_EQ(datas->main_mission.size(), 2u);
  EXPECT_EQ(datas->main_mission[0].mission_id, "1001");
  EXPECT_EQ(datas->main_mission[1].flags, 2);
  EXPECT_TRUE(datas->seven_days_mission.empty());
  // This block is absent from the JSON yet the object exists with an empty list, so callers can
  // read it without a null check. ASSERT is used because the next line dereferences the pointer.
  ASSERT_NE(datas->seven_days_mission_reward, nullptr);
  EXPECT_TRUE(datas->seven_days_mission_reward->seven_days_reward_index.empty());
  ASSERT_NE(datas->daily_mission_reward, nullptr);
  EXPECT_EQ(datas->daily_mission_reward->daily_reward_index, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(datas->main_mission_extra.mission_count, 9);
  EXPECT_EQ(datas->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.MissionDatas"});

  // A reward block is null only where the answer says null.
  auto nulls = Read<MissionDatas>(R"({"daily_mission_reward": null, "seven_days_mission_reward": {"days": 3},
                                      "return_seven_days_mission_reward": null})");
  EXPECT_EQ(nulls->daily_mission_reward, nullptr);
  ASSERT_NE(nulls->seven_days_mission_reward, nullptr);
  EXPECT_EQ(nulls->seven_days_mission_reward->days, 3);
  EXPECT_EQ(nulls->return_seven_days_mission_reward, nullptr);
}

TEST(MissionRecordsTest, PointRewardTaken) {
  SevenDaysMissionReward reward;
  EXPECT_FALSE(reward.IsGetPointReward(1));
  reward.seven_days_reward_index = {2, 5};
  // The argument is matched against the stored values, not against positions or a highest value
  // reached: with {2, 5} stored, 5 is taken while 3, although lower than 5, is not.
  EXPECT_TRUE(reward.IsGetPointReward(5));
  EXPECT_FALSE(reward.IsGetPointReward(3));
}

TEST(MissionRecordsTest, ChapterMissionInfoCountsMissionsReadyToReward) {
  auto info = Read<ChapterInfo>(R"({"chapter_number": 3, "chapter_data": {
      "mission_list": [{"mission_id": "1", "flags": 2, "rewarded_time": 50}, {"mission_id": "2", "flags": 2},
                       {"mission_id": "3", "flags": 3}],
      "rewarded": false, "cut_scene": true}})");
  ASSERT_NE(info->chapter_data, nullptr);
  EXPECT_EQ(info->chapter_data->mission_list[0].rewarded_time, 50);
  auto counted = ChapterMissionInfo::FromChapterInfo(*info);
  // Three missions go in and two are counted, so the count is not simply the length of the list.
  EXPECT_EQ(counted.reward_number, 2);
  // The JSON has rewarded false and cut_scene true, so watched cannot have come from rewarded.
  EXPECT_TRUE(counted.watched);
  // A ChapterInfo that was never filled must still be accepted and count zero.
  EXPECT_EQ(ChapterMissionInfo::FromChapterInfo(ChapterInfo()).reward_number, 0);
}

TEST(MissionRecordsTest, AchievementsAndAttendanceBoards) {
  auto achievements = Read<AchievementDatas>(
      R"({"achievement_info": [{"key": "a1", "value_now": 4, "is_cleared": true}], "achievement_clear_count": 6})");
  ASSERT_EQ(achievements->achievement_info.size(), 1u);
  EXPECT_TRUE(achievements->achievement_info[0].is_cleared);
  EXPECT_EQ(achievements->achievement_clear_count, 6);

  auto board = Read<Attendance>(R"({"id": "b1", "type": 2,
                                    "main_reward_list": [{"id": 5, "amount": 10, "day_count": 1}],
                                    "icon_path": "icon"})");
  ASSERT_EQ(board->main_reward_list.size(), 1u);
  EXPECT_EQ(board->main_reward_list[0].amount, 10);
  EXPECT_TRUE(board->sub_reward_list.empty());

  auto standing = std::make_shared<AttendanceConsecutive>();
  standing->consecutive = 3;
  // The standing comes first and the board second, in both wrappers.
  sAttendance posted(standing, board);
  EXPECT_EQ(posted.my_data->consecutive, 3);
  EXPECT_EQ(posted.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.sAttendance"});
  ReceiveAttendanceReward received(standing, board);
  EXPECT_EQ(received.AttendanceData->id, "b1");
}

}  // namespace
