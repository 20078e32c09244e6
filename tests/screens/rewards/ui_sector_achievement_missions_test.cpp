// The sector achievement mission list as the player uses it: the main and
// sub group tabs, the missions of the chosen sub group in their order, the
// red dots, the list fetched on waking, and a claim the server refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/guidance_records.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/rewards/ui_frame_sector_achievement_mission_item.h"
#include "screens/rewards/ui_sector_achievement_missions.h"
#include "ui/widgets/common/common_fixture.h"

namespace SectorMissionsPageTest {
namespace {

using Engine::Ref;
namespace SA = Zov::Scene::Ui::Content::Module::SectorAchievement;
using Page = SA::UiSectorAchievementMissions;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;
// These paths serve both as keys for the prepared answers and as the values compared with the
// recorded calls.
constexpr const char* kList = "/api/user/achievement/mission/list";
constexpr const char* kClaim = "/api/user/achievement/mission/reward";
// The clock's start in seconds. Deadlines in the tests are written as offsets from it, so they do
// not depend on the real time.
constexpr int64_t kNow = 1'700'000'000;

// A bare content page to put over the list.
class CoverPage : public Zov::Scene::Ui::UiPageForZov {};
// Registration happens as this constant is initialised, which gives CoverPage its type entry and
// base before SetUp passes its frame to Open.
const bool kCoverPageType = [] {
  Engine::TemplateTypes::Register<CoverPage>("SectorMissionsPageTest.CoverPage")
      .Inherits<Zov::Scene::Ui::UiPageForZov>();
  return true;
}();

// Each test sets the list reply, opens the page through OpenPage and then compares mission ids,
// sub groups, red dots or recorded requests. Replies must be set before the request they answer,
// and Settle must run before their effect is checked.
class SectorMissionsPageFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    (void)kCoverPageType;
    Open({"UiSectorAchievementMissions", "UiIconItem", "MessageBox"}, {UiFacadeTest::Frame<CoverPage>("CoverPage")});
    // Sets the game clock to kNow, so that a reward_time of kNow + 2 lies two seconds ahead.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // Main group 1: sub groups 20 then 10 (table order); main group 2: sub
    // group 40. 13 and 12 share a SORT; 14 is not listed.
    ASSERT_TRUE(Zov::Table::Manager::mission_sector_achievement.LoadTable(
        R"([{"KEY":11,"LIST":1,"GROUP_1":1,"GROUP_2":20,"SORT":3,"VALUE":5},)"
        R"({"KEY":13,"LIST":1,"GROUP_1":1,"GROUP_2":20,"SORT":1,"VALUE":5},)"
        R"({"KEY":12,"LIST":1,"GROUP_1":1,"GROUP_2":20,"SORT":1,"VALUE":5},)"
        R"({"KEY":14,"LIST":0,"GROUP_1":1,"GROUP_2":20,"SORT":0,"VALUE":5},)"
        R"({"KEY":21,"LIST":1,"GROUP_1":1,"GROUP_2":10,"SORT":1,"VALUE":5},)"
        R"({"KEY":41,"LIST":1,"GROUP_1":2,"GROUP_2":40,"SORT":1,"VALUE":5}])",
        false));
    // The default reply is a successful list with no records, so the page opens with no reward
    // waiting unless a test says otherwise.
    Answer("");
  }
  void TearDown() override {
    Zov::Table::Manager::mission_sector_achievement.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Takes comma-separated JSON records, or an empty string for none, and replaces the earlier
  // reply. A page already open sees the change at its next request.
  void Answer(const std::string& records) { answers[kList] = R"({"status":0,"mission":[)" + records + "]}"; }
  // The focus is set before settling, so the first settled state already shows the wanted group.
  // Sub group 0 matches no row and leaves the first tabs selected. A failed opening gives a null
  // reference, which callers must check.
  Ref<Page> OpenPage(int32_t subGroup) {
    auto page = Zov::UI_::OpenContent<Page>(ToLocalize(Page::kTextTitle));
    if (!page) return {};
    page->FocusSubGroup(subGroup);
    Settle();
    return page;
  }
  static V Missions(const Ref<Page>& page) {
    V out;
    for (const auto& cell : page->MissionItems()) out.push_back(std::to_string(cell->MissionId()));
    return out;
  }
  static V SubGroups(const Ref<Page>& page) {
    V out;
    for (const auto& tab : page->SubGroupItems()) out.push_back(std::to_string(tab->SubGroup));
    return out;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(SectorMissionsPageFixture, TabsChooseTheGroupsAndTheListKeepsItsOrder) {
  // Taking the calls also empties the record, so the next comparison covers what opening the page
  // sent and nothing earlier.
  TakeCalls();
  auto page = OpenPage(0);
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{kList}) << "the list is fetched when the page wakes";
  EXPECT_EQ(page->togglegroupMenu->SelectIndex(), 0);
  EXPECT_EQ(SubGroups(page), (V{"20", "10"})) << "in the order they first occur";
  EXPECT_EQ(page->SubGroupItems()[0]->labelTitle[0]->text(), ToLocalize(100905));
  // Missions 13 and 12 share SORT 1 and keep their table order, then 11 follows with SORT 3.
  // Mission 14 has SORT 0 and would lead the list if LIST 0 did not exclude it.
  EXPECT_EQ(Missions(page), (V{"13", "12", "11"})) << "by SORT, equal SORT in table order, unlisted left out";
  EXPECT_EQ(page->labelBattleTitle[0]->text(), ToLocalize(106061));

  // The second tab is sub group 10, whose one mission is 21.
  Tap(page->SubGroupItems()[1]);
  EXPECT_EQ(Missions(page), (V{"21"}));
  Tap(page->togglegroupMenu->Toggles()[1]);
  EXPECT_EQ(SubGroups(page), (V{"40"}));
  EXPECT_EQ(page->SubGroupItems()[0]->labelTitle[0]->text(), ToLocalize(100513));
  EXPECT_EQ(Missions(page), (V{"41"}));
  Tap(page->togglegroupMenu->Toggles()[0]);
  EXPECT_EQ(SubGroups(page), (V{"20", "10"}));
  // Sub tab 1 was chosen before leaving main group 1, so index 0 shows that the earlier choice is
  // not restored.
  EXPECT_EQ(page->togglegroupSubMenuList->SelectIndex(), 0) << "switching main tabs selects the first sub group";
  EXPECT_EQ(Missions(page), (V{"13", "12", "11"}));
}

TEST_F(SectorMissionsPageFixture, FocusOpensTheGroupOfTheSubGroupOrMission) {
  auto page = OpenPage(40);
  ASSERT_TRUE(page);
  // Sub group 40 belongs to main group 2, which is tab index 1.
  EXPECT_EQ(page->togglegroupMenu->SelectIndex(), 1);
  EXPECT_EQ(Missions(page), (V{"41"}));
  // Mission 21 lies in sub group 10, the second sub tab of main group 1, so both tab rows have to
  // change.
  page->FocusMission(21);
  Settle();
  EXPECT_EQ(page->togglegroupMenu->SelectIndex(), 0);
  EXPECT_EQ(page->togglegroupSubMenuList->SelectIndex(), 1);
  EXPECT_EQ(Missions(page), (V{"21"}));
  page->FocusMission(999);
  Settle();
  EXPECT_EQ(page->togglegroupMenu->SelectIndex(), 0) << "an unknown mission opens main group 1";
  // Main tab 0 was already selected by the previous focus; the sub tab going from 1 back to 0 is
  // the visible effect of the fallback.
  EXPECT_EQ(page->togglegroupSubMenuList->SelectIndex(), 0);
}

TEST_F(SectorMissionsPageFixture, RedDotsMarkGroupsWithARewardAndARefusedClaimChangesNothing) {
  // Mission 41 has reached its goal, 5 of 5, and can be collected. Its reward_time of 0 is not
  // taken as a deadline already past, though the clock stands at kNow.
  Answer(R"({"mission_id":"41","value":5,"flags":2,"goal":5,"init_value":0,"reward_time":0})");
  auto page = OpenPage(0);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->spriteMenuReddot.size(), 3u);
  EXPECT_FALSE(Shown(page->spriteMenuReddot[0]));
  EXPECT_TRUE(Shown(page->spriteMenuReddot[1])) << "main group 2 holds a reward to collect";
  Tap(page->togglegroupMenu->Toggles()[1]);
  ASSERT_EQ(page->MissionItems().size(), 1u);
  EXPECT_TRUE(Shown(page->SubGroupItems()[0]->spriteIconNew));
  // The other replies in this file carry status 0; a nonzero status makes this one a refusal.
  answers[kClaim] = R"({"status":1})";
  TakeCalls();
  Tap(page->MissionItems()[0]->buttonReceiveOn);
  Settle();
  // The claim is the sole request: a refusal does not lead to a new fetch of the list.
  EXPECT_EQ(TakeCalls(), V{kClaim});
  EXPECT_TRUE(page->MissionItems()[0]->isReadyToReward()) << "a refused claim keeps the reward";
  EXPECT_TRUE(Shown(page->spriteMenuReddot[1]));
}

TEST_F(SectorMissionsPageFixture, TheNearestDeadlineAsksForTheListAgain) {
  Answer(R"({"mission_id":"11","value":5,"flags":2,"goal":5,"init_value":0,"reward_time":)" +
         std::to_string(kNow + 2) + "}");
  auto page = OpenPage(0);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->HasDeadlineTimer());
  // Replaced after the page has loaded the reward, so the fetch at the deadline returns no record
  // for mission 11.
  Answer("");
  TakeCalls();
  // Runs to 1.5 seconds, short of the deadline at 2. The next run ends at 2.5 and so crosses it.
  RunFor(1.5, 0.05);
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the deadline";
  RunFor(1.0, 0.05);
  EXPECT_EQ(TakeCalls(), V{kList}) << "one request when the deadline passes";
  // Lets the reply arrive; handling it must not set off another request.
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "the deadline asks once";
  // Mission 11 has the highest SORT in its sub group, so it is the last cell.
  EXPECT_FALSE(page->MissionItems().back()->isReadyToReward()) << "the expired reward is no longer claimable";
  EXPECT_FALSE(page->HasDeadlineTimer());
  RunFor(5.0, 0.05);
  EXPECT_TRUE(TakeCalls().empty()) << "no deadline is left to ask again";
}

// Asleep under another page the list keeps no cells and no deadline timer,
// even when a clear notice fetches the list; waking builds both again.
TEST_F(SectorMissionsPageFixture, AClearNoticeWhileAsleepBuildsNothingUntilThePageWakes) {
  // Sixty seconds is far enough ahead for the timer to be running without expiring during the
  // test.
  const std::string ready = R"({"mission_id":"11","value":5,"flags":2,"goal":5,"init_value":0,"reward_time":)" +
                            std::to_string(kNow + 60) + "}";
  Answer(ready);
  auto page = OpenPage(0);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->HasDeadlineTimer());
  auto cover = Zov::UI_::OpenContent<CoverPage>();
  ASSERT_TRUE(cover);
  // Gives the covered page a few frames to fall asleep and drop its cells and timer.
  StepFrames(3);
  EXPECT_TRUE(page->MissionItems().empty());
  EXPECT_FALSE(page->HasDeadlineTimer());
  TakeCalls();
  // The notice carries no reward states, just the cleared mission id, so the details have to come
  // from a fresh list request.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::SourceSectorAchievementClearMission>(
      std::vector<Zov::Data::Source::Packet::SectorAchievementMissionRewardStateData>{}, V{"11"})});
  Settle();
  EXPECT_EQ(TakeCalls(), V{kList}) << "the notice asks for the list";
  EXPECT_TRUE(page->MissionItems().empty()) << "asleep: no mission cells";
  EXPECT_FALSE(page->HasDeadlineTimer()) << "asleep: no deadline timer";
  // Closing the cover wakes the list page, which fetches again instead of relying on the reply
  // received while asleep.
  Zov::UI_::Back();
  Settle();
  EXPECT_EQ(TakeCalls(), V{kList}) << "waking fetches the list";
  EXPECT_EQ(Missions(page), (V{"13", "12", "11"}));
  // The reply still holds mission 11 with its deadline ahead, so rebuilding the page also starts
  // the timer again.
  EXPECT_TRUE(page->HasDeadlineTimer());
}

}  // namespace
}  // namespace SectorMissionsPageTest
