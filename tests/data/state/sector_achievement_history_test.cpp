// The sector's cleared missions: gathered from the rewarded missions and the
// completed keys of each record, reported as a change only when one is new,
// and what opens a content row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/state/progress/mission_targets.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Data::Target::SectorAchievementDataExtension;
using Zov::Data::Target::TargetSectorAchievementHistory;

// Feeds mission records into one history and checks which rows it then opens; State builds such a
// record from three lists of ids. Rewarded and completed ids gather in the history over several
// records, while ids from the third list open nothing.
std::shared_ptr<P::SourceSectorAchievementMissionState> State(std::vector<std::string> rewarded,
                                                              std::vector<std::string> completed,
                                                              std::vector<std::string> mine = {}) {
  std::vector<P::SectorAchievementMissionRewardStateData> rewards;
  for (auto& id : rewarded) {
    P::SectorAchievementMissionRewardStateData reward;
    reward.mission_id = id;
    rewards.push_back(reward);
  }
  return std::make_shared<P::SourceSectorAchievementMissionState>(std::move(rewards), std::move(completed),
                                                                  std::move(mine));
}

// IsOpenContents needs nothing from a row but this one accessor, so a bare key is enough.
struct Row {
  int32_t key;
  int32_t SectorAchievementKey() const { return key; }
};

TEST(SectorAchievementHistoryTest, ClearedKeysGrowAndOnlyNewOnesAreAChange) {
  TargetSectorAchievementHistory history;
  // "x1" and the empty string are no numbers and add no key. Row 1 below stays closed, which shows
  // that "x1" is not read as 1.
  EXPECT_TRUE(history.UpdateBy(State({"11"}, {"12", "x1", ""}, {"99"})));
  // "11" came in as a rewarded mission before and is now a completed one; both sources fill the
  // same set, so it is not new.
  EXPECT_FALSE(history.UpdateBy(State({}, {"12", "11"}))) << "nothing new";
  EXPECT_TRUE(history.UpdateBy(State({}, {"13"})));
  EXPECT_FALSE(history.UpdateBy(State({}, {}))) << "keys are never dropped";

  struct Case {
    const Row* row;
    bool open;
  };
  // Key 0 marks a row without a condition. The others cover a rewarded key, a completed key, one
  // from the third list only, and the digit of "x1".
  const Row free{0}, rewarded{11}, completed{13}, ownOnly{99}, notNumber{1};
  const Case cases[] = {{nullptr, false}, {&free, true},     {&rewarded, true},
                        {&completed, true}, {&ownOnly, false}, {&notNumber, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(SectorAchievementDataExtension::IsOpenContents(c.row, &history), c.open)
        << (c.row ? c.row->key : -1);
  }
  EXPECT_TRUE(SectorAchievementDataExtension::IsOpenContents(&free, nullptr)) << "key 0 needs no history";
  EXPECT_FALSE(SectorAchievementDataExtension::IsOpenContents(&rewarded, nullptr));
}

}  // namespace
