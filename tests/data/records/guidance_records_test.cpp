/*
 * Exercises the records for sector achievements, game guides and tutorials. Most are built from
 * packet data through their constructors, which sort, convert or wrap it; the others are read
 * straight from JSON. One test installs a provider for the last-read log index, because one of the
 * constructors takes that value from the record context instead of from its arguments.
 */
#include "data/records/guidance_records.h"

#include <gtest/gtest.h>

#include "record_test_support.h"

namespace {

using namespace Zov::Data::Source::Packet;

// Fills in just the fields that the split depends on and leaves the rest at their defaults.
SectorAchievementMissionData SectorMission(const char* id, int32_t flags, int64_t reward_time = 0) {
  SectorAchievementMissionData m;
  m.mission_id = id;
  m.flags = flags;
  m.reward_time = reward_time;
  return m;
}

TEST(GuidanceRecordsTest, SectorMissionsSplitIntoRewardStatesAndCompletedKeys) {
  // Flags decide where a mission goes: 2 puts m2 among the reward states with its reward time, 3
  // and 4 put m3 and m4 among the completed keys, and 1 leaves m1 out of both.
  SourceSectorAchievementMissionState state(
      {SectorMission("m1", 1), SectorMission("m2", 2, 500), SectorMission("m3", 3), SectorMission("m4", 4)});
  ASSERT_EQ(state.RewardMissoins.size(), 1u);
  EXPECT_EQ(state.RewardMissoins[0].mission_id, "m2");
  EXPECT_EQ(state.RewardMissoins[0].reward_time, 500);
  EXPECT_EQ(state.CompleteMissionKeys, (std::vector<std::string>{"m3", "m4"}));
  // This constructor does not fill the separate list of the player's own completed keys.
  EXPECT_TRUE(state.MyCompleteMissionKeys.empty());
}

TEST(GuidanceRecordsTest, LogIndexFromTheNoticeKeepsTheLastReadIndex) {
  RecordContext::Providers answers;
  answers.LastReadSectorAchievementLogIndex = [] { return 41; };
  ZovTest::ScopedRecordContext context(answers);
  // With one argument the number is the current index, and the last-read index comes from the
  // provider, so the context must be installed before this line.
  SourceSectorAchievementLogIndex notice(57);
  EXPECT_EQ(notice.LastReadLogIndex, 41);
  EXPECT_EQ(notice.CurrentLogIndex, 57);
  // With two arguments both indexes are given, in the order last read, then current; the
  // provider's 41 is not used.
  SourceSectorAchievementLogIndex answer(12, 15);
  EXPECT_EQ(answer.LastReadLogIndex, 12);
  EXPECT_EQ(answer.CurrentLogIndex, 15);
}

TEST(GuidanceRecordsTest, GuideStatesAndTutorialsFromAnswers) {
  const Zov::X::Dict<int32_t> info{{"g1", 2}, {"g2", 0}};
  // Each map entry becomes one state, and the zero state of g2 is kept. The map orders its keys,
  // so g1 comes first.
  GameGuideStates states(&info);
  ASSERT_EQ(states.List.size(), 2u);
  EXPECT_EQ(states.List[0].ID, "g1");
  EXPECT_EQ(states.List[0].State, 2);
  // A null pointer is valid input and gives an empty list.
  EXPECT_TRUE(GameGuideStates(nullptr).List.empty());

  auto tutorial = ZovTest::Read<PacketTutorial>(R"({"tutorial_id": "t7", "flag": 2})");
  SourceSetTurorial one(*tutorial);
  ASSERT_NE(one.Data, nullptr);
  EXPECT_EQ(one.Data->Id, "t7");
  EXPECT_EQ(one.Data->State, 2);
  // Passing the same tutorial twice gives two entries: duplicates are not merged.
  SourceInitializeTurorials all({*tutorial, *tutorial});
  EXPECT_EQ(all.Data.size(), 2u);
}

TEST(GuidanceRecordsTest, SectorLogLinesAndSharedMissionHead) {
  auto log = ZovTest::Read<SectorAchievementLogData>(
      R"({"id": 3, "log_id": 9, "achievement_key": "k", "message_param": {"name": "abc"}, "create_time": 77})");
  EXPECT_EQ(log->message_param.at("name"), "abc");
  auto mission = ZovTest::Read<SectorAchievementMissionData>(
      R"({"mission_id": "s1", "value": 5, "flags": 2, "goal": 10, "init_value": 1, "reward_time": 99})");
  // A sector mission counts as a Mission in the record type information too, and the value and
  // goal checks below confirm that those fields are read along with its own reward_time.
  EXPECT_TRUE(mission->GetRecordInfo().IsA(Mission::StaticRecordInfo()));
  EXPECT_EQ(mission->value, 5);
  EXPECT_EQ(mission->goal, 10);
  EXPECT_EQ(mission->reward_time, 99);
}

}  // namespace
