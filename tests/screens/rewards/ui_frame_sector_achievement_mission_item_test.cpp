// A sector achievement mission row as the player sees it: the claim part,
// progress and completion by the server's record, the reward cells, the
// claim it sends, a claim the server refuses, and the countdown of a claim
// with a deadline.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/rewards/ui_frame_sector_achievement_mission_item.h"
#include "ui/widgets/common/common_fixture.h"

namespace SectorMissionRowTest {
namespace {

using Engine::Ref;
namespace SA = Zov::Scene::Ui::Content::Module::SectorAchievement;
using Row = SA::UiFrameSectorAchievementMissionItem;
using Zov::Extension::ToLocalize;
constexpr const char* kList = "/api/user/achievement/mission/list";
constexpr const char* kClaim = "/api/user/achievement/mission/reward";
// The timer is synchronised to this moment and deadlines are offsets from it: kNow - 60 has
// passed, kNow + 3 is three seconds ahead.
constexpr int64_t kNow = 1'700'000'000;

// One mission record as the server sends it, with the id as a string and the rest as numbers. In
// the cases below flags 1 is in progress, 2 ready, 3 claimed and 4 past its reward period; a
// rewardTime of 0 means no deadline.
std::string Record(int id, int value, int flags, int goal, int64_t rewardTime) {
  return R"({"mission_id":")" + std::to_string(id) + R"(","value":)" + std::to_string(value) + R"(,"flags":)" +
         std::to_string(flags) + R"(,"goal":)" + std::to_string(goal) + R"(,"init_value":0,"reward_time":)" +
         std::to_string(rewardTime) + "}";
}

// Keeps one row open for the whole test. Show sends the records through the real list request into
// the store and fills the row from there, so what the row displays has passed through the same
// path as in play.
class SectorMissionRowFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameSectorAchievementMissionItem", "UiIconItem"});
    // Set before any row is filled, because expiry and countdown compare the record's reward time
    // with this clock.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // 11: a plain mission with two rewards; 12: hidden until progress starts.
    ASSERT_TRUE(Zov::Table::Manager::mission_sector_achievement.LoadTable(
        R"([{"KEY":11,"LIST":1,"VALUE":5,"_NAME":101552,"_DESC1":101552,"REWARD_GROUP":7,"ICON_TYPE":3,"ICON":"icon_planet_gas"},)"
        R"({"KEY":12,"LIST":1,"VALUE":5,"_NAME":101552,"_DESC1":101552,"INFO":1,"ICON_TYPE":0}])",
        false));
    // Mission 11 reaches its rewards in two steps: REWARD_GROUP 7 finds this row, and its GROUP1
    // 71 matches the CODE of the item rows.
    ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":71}])", false));
    // The rows stand in reverse key order, so a row that kept table order would show 71002 first
    // and fail the ordering check.
    ASSERT_TRUE(Zov::Table::Manager::item_group.LoadTable(
        R"([{"KEY":71002,"CODE":71,"ITEM":11010002,"NUM":3},{"KEY":71001,"CODE":71,"ITEM":11010001,"NUM":1500}])",
        false));
    // Item 11010002 has no row here, which gives the reward cell without a name.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2}])", false));
    row = Zov::UI_::Controllable()->OpenUiFrame<Row>(false);
    ASSERT_TRUE(row);
  }
  void TearDown() override {
    // The tables have different types but share the ITable base, so one loop can empty them all.
    for (auto* table : std::initializer_list<Zov::Table::ITable*>{
             &Zov::Table::Manager::mission_sector_achievement, &Zov::Table::Manager::item_group_reward,
             &Zov::Table::Manager::item_group, &Zov::Table::Manager::item_base}) {
      table->ResetTable();
    }
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The server's mission records, then the row filled for mission `key`.
  void Show(int key, const std::string& records) {
    // An empty string makes an empty list, which is how a test says that the mission has no
    // record.
    answers[kList] = R"({"status":0,"mission":[)" + records + "]}";
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GetSectorAchievementMissionList>());
    // The answer has to be stored before the row is filled, or the row would be built from the
    // previous records.
    Settle();
    // Despite its name the method takes the table row, not the id.
    row->SetMissionId(Zov::Table::Manager::mission_sector_achievement.GetItem(key));
    StepFrames(2);
  }
  // Asks for the whole parent chain to be active, so a button inside a hidden part counts as
  // hidden; null is hidden too.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Claim off / claim on / complete part / bar, as shown.
  std::string Parts() const {
    // Each part except the bar carries a trailing space, which is why the expected strings read
    // "done " and "off " but "on bar".
    return std::string(Shown(row->buttonReceiveOff) ? "off " : "") + (Shown(row->buttonReceiveOn) ? "on " : "") +
           (Shown(row->widgetComplete) ? "done " : "") + (Shown(row->progressbarMission) ? "bar" : "");
  }

  Ref<Row> row;
};

TEST_F(SectorMissionRowFixture, TheRecordDecidesTheClaimProgressAndCompletion) {
  // An empty `complete` means the completion label is not checked for that case.
  struct Case {
    const char* name;
    int key;
    std::string records;
    std::string parts, count, complete;
  };
  const int64_t past = kNow - 60;
  // The goal comes from the record when there is one, else from the table's VALUE of 5: 2 with a
  // record goal of 8 gives "2 / 8". The count is capped, so 9 of 5 reads "5 / 5". A ready record
  // 60 seconds past its deadline looks just like flags 4.
  const std::vector<Case> cases = {
      {"no record: the table goal, no progress", 11, "", "off bar", "0 / 5", ""},
      {"a value past the goal shows goal / goal", 11, Record(11, 9, 1, 5, 0), "off bar", "5 / 5", ""},
      {"the record's goal counts over the table's", 11, Record(11, 2, 1, 8, 0), "off bar", "2 / 8", ""},
      {"ready without a deadline", 11, Record(11, 5, 2, 5, 0), "on bar", "5 / 5", ""},
      {"ready past its deadline", 11, Record(11, 5, 2, 5, past), "done ", "5 / 5", ToLocalize(100549)},
      {"claimed", 11, Record(11, 5, 3, 5, 0), "done ", "5 / 5", ToLocalize(101551)},
      {"reward period passed", 11, Record(11, 5, 4, 5, 0), "done ", "5 / 5", ToLocalize(100549)},
  };
  // All cases fill the same row, so each also proves that the former state is cleared: the claim
  // button of the ready case must be gone in the expired one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.key, c.records);
    EXPECT_EQ(Parts(), c.parts);
    EXPECT_EQ(row->labelMissionCount->text(), c.count);
    if (!c.complete.empty()) {
      EXPECT_EQ(row->labelComplete->text(), c.complete);
    }
    EXPECT_NE(row->labelDescription->text(), ToLocalize(105872));
  }
}

// Mission 12 has INFO 1, no reward group and icon type 0. Without a record it is hidden; a value
// of 1 is enough to reveal its text and its bar.
TEST_F(SectorMissionRowFixture, AMissionNotStartedWithHiddenInfoShowsTheHiddenTextAndNoBar) {
  Show(12, "");
  EXPECT_EQ(row->labelDescription->text(), ToLocalize(105872));
  EXPECT_EQ(Parts(), "off ");
  EXPECT_TRUE(row->RewardItems().empty()) << "no reward group, no reward cells";
  EXPECT_FALSE(Shown(row->spriteIconPlanetResource)) << "icon type 0 shows no icon";
  Show(12, Record(12, 1, 1, 5, 0));
  EXPECT_NE(row->labelDescription->text(), ToLocalize(105872)) << "progress reveals it";
  EXPECT_EQ(Parts(), "off bar");
}

TEST_F(SectorMissionRowFixture, TheRewardsIconAndNameFollowTheRowAndStayPooled) {
  Show(11, "");
  EXPECT_EQ(row->labelMissionName[0]->text(), ToLocalize(101552));
  EXPECT_TRUE(Shown(row->spriteIconPlanetResource));
  EXPECT_EQ(row->spriteIconPlanetResource->spriteName, "icon_planet_gas");
  ASSERT_EQ(row->RewardItems().size(), 2u);
  // Name, line break, then the count with a thousands separator.
  EXPECT_EQ(row->RewardItems()[0]->labelItemName->text(), ToLocalize(100194) + "\nX 1,500") << "ordered by key";
  EXPECT_EQ(row->RewardItems()[1]->labelItemName->text(), "\nX 3") << "an item without a row shows only its count";
  // Holding this Ref lets the refill be compared by identity, not just by the number of cells.
  const auto first = row->RewardItems()[0];
  Show(11, "");
  ASSERT_EQ(row->RewardItems().size(), 2u) << "filled again, not added to";
  // Either position will do, because a reused cell may come back in a different place.
  EXPECT_TRUE(row->RewardItems()[0] == first || row->RewardItems()[1] == first) << "the cells are reused";
}

TEST_F(SectorMissionRowFixture, TheClaimButtonSendsTheMissionIdAndARefusalChangesNothing) {
  Show(11, Record(11, 5, 2, 5, 0));
  ASSERT_EQ(row->labelReceiveButton.size(), 2u);
  // Label 1 is the one that gets the remaining time appended under a deadline; here it must be the
  // bare text.
  EXPECT_EQ(row->labelReceiveButton[1]->text(), ToLocalize(101552)) << "no deadline, no countdown";
  EXPECT_FALSE(row->IsCountingDown());
  // Any answer so far had status 0; 1 makes this claim a refusal.
  answers[kClaim] = R"({"status":1})";
  TakeCalls();
  Tap(row->buttonReceiveOn);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kClaim});
  EXPECT_NE(bodies.back().find(R"("mission_id":"11")"), std::string::npos) << bodies.back();
  // Reads the stored record again, so a claim wrongly written to the store despite the refusal
  // would show up here.
  row->RefreshState();
  EXPECT_EQ(Parts(), "on bar") << "a refused claim leaves the mission claimable";

  Show(11, Record(11, 2, 1, 5, 0));
  TakeCalls();
  Tap(row->buttonReceiveOff);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a mission in progress cannot be claimed";
}

// Uses a three-second deadline to run the countdown to its end, then a long one to see it stopped
// by hiding.
TEST_F(SectorMissionRowFixture, AClaimWithADeadlineCountsDownAndTurnsUnclaimableAtItsEnd) {
  Show(11, Record(11, 5, 2, 5, kNow + 3));
  EXPECT_TRUE(row->IsCountingDown());
  // Lets the label take its countdown text. These frames must stay short of the three seconds,
  // since the claim is still expected to be on afterwards.
  StepFrames(60);
  ASSERT_EQ(row->labelReceiveButton.size(), 2u);
  // rfind from position 0 tests for a prefix. The remaining time after the line break keeps
  // changing and is left out.
  EXPECT_EQ(row->labelReceiveButton[1]->text().rfind(ToLocalize(101552) + "\n", 0), 0u)
      << row->labelReceiveButton[1]->text();
  EXPECT_EQ(Parts(), "on bar");
  // The cap keeps a countdown that never ends from hanging the test: 300 steps of 0.05 make 15,
  // well beyond the deadline of 3.
  for (int i = 0; i < 300 && row->IsCountingDown(); ++i) StepFrame(0.05);
  EXPECT_FALSE(row->IsCountingDown());
  EXPECT_EQ(Parts(), "done ") << "the countdown's end shows the cell expired without a server answer";
  EXPECT_EQ(row->labelComplete->text(), ToLocalize(100549));

  // With 600 seconds left the countdown cannot run out during the check, so only the hiding can
  // have stopped it.
  Show(11, Record(11, 5, 2, 5, kNow + 600));
  ASSERT_TRUE(row->IsCountingDown());
  row->sceneObject()->SetActive(false);
  // Showing the cell again does not restart the countdown either.
  row->sceneObject()->SetActive(true);
  EXPECT_FALSE(row->IsCountingDown()) << "hiding the cell stops its countdown";
}

}  // namespace
}  // namespace SectorMissionRowTest
