// The sector project page from its template, opened as a player opens it:
// it asks for the missions and draws the first category, a received mission
// after all others whatever its goal and a ready one with its enabled claim
// (the key sent; a refused claim changes nothing shown); a ready commander
// mission lights its tab's dot from the first tab; reward icons past the
// mission's rewards are hidden; the ranking view asks for the ranks and
// shows "-" for an unranked value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/text/string_format.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "data/store/local/local_seams.h"
#include "screens/events/center/ui_frame_tab_item.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "screens/events/sectorproject/ui_event_sector_project.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"

namespace SectorProjectPageTest {
namespace {

namespace SP = Zov::Scene::Ui::Content::Event::SectorProject;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;
constexpr const char* kMission = "/api/user/event/sector_project/get_mission";
constexpr const char* kRank = "/api/user/event/sector_project/rank";
constexpr const char* kReward = "/api/user/event/sector_project/get_mission_reward";

// The list every test opens with unless it sets its own. Missions 1 and 9 carry flags 2 and draw
// as ready to claim, 2 carries 1 and is still in progress, 3 carries 3 and is already received.
const char* const kMissions =
    R"({"status":0,"mission":[{"mission_id":"1","value":5,"flags":2,"init_value":1},)"
    R"({"mission_id":"2","value":5,"flags":1,"init_value":1},{"mission_id":"3","value":3,"flags":3,"init_value":1},)"
    R"({"mission_id":"9","value":10,"flags":2,"init_value":0}]})";

// Swaps two process-wide hooks, shortcuts and sprite loading, for lambdas that capture the
// fixture, and fills static tables. TearDown has to undo all of it, or later tests would call into
// a destroyed object or read these rows.
class SectorProjectPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventSectorProject", "UiEventRankingRewardPopup"});
    // Saved before the first assertion below: when one fails, gtest skips the test body but still
    // runs TearDown, which puts this value back.
    saved_ = Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo;
    // Records the shortcut in place of running it, so a test can read which list a button asked
    // for without that list opening.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcuts.push_back(node + "=" + value);
    };
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      // A reference into the map, so a loaded template is stored under its name and shared by
      // later requests. A failed load leaves the entry null and is tried again next time.
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // Goals 5, 10 and 3 in the first category (the 3 received), one commander mission.
    ASSERT_TRUE(Zov::Table::Manager::event_new_sector.LoadTable(
        R"([{"KEY":1,"KIND":1,"VALUE":5,"_DESC1":100719,"REWARD_GROUP":7},{"KEY":2,"KIND":1,"VALUE":10,"_DESC1":100719,"REWARD_GROUP":8},
            {"KEY":3,"KIND":1,"VALUE":3,"_DESC1":100719,"REWARD_GROUP":7},{"KEY":9,"KIND":3,"VALUE":10,"_DESC1":100719}])",
        false));
    // Reward group 7 leads through codes 71 and 72 to two items, group 8 through 71 to one. These
    // are the icon counts the first test expects of missions 1 and 2.
    ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":71,"GROUP2":72},{"KEY":8,"GROUP1":71}])", false));
    ASSERT_TRUE(Zov::Table::Manager::item_group.LoadTable(
        R"([{"KEY":1,"CODE":71,"ITEM":11010001,"NUM":5},{"KEY":2,"CODE":72,"ITEM":21010001,"NUM":2}])", false));
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194},{"KEY":21010001,"_NAME":100195}])", false));
    answers[kMission] = kMissions;
    // Each pair is the player's value and then the rank: force 32000 is ranked 18th, while the -1
    // for the commander stands for no rank and is drawn as "-".
    answers[kRank] = R"({"status":0,"force_rank":[32000,18],"commander_rank":[12,-1],"command_center_rank":[5,1]})";
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = saved_;
    Zov::Table::Manager::event_new_sector.dicData.Clear();
    // Only the reward bands test fills this table, but it is cleared after each test because the
    // rows are static and would outlive that one.
    Zov::Table::Manager::event_reward_rank.dicData.Clear();
    Zov::Table::Manager::item_group_reward.dicData.Clear();
    Zov::Table::Manager::item_group.dicData.Clear();
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Settles before returning, so callers read the page as drawn from the prepared answer. Answers
  // and tables that differ from SetUp's must therefore be in place before this call.
  Ref<SP::UiEventSectorProject> OpenPage() {
    auto page = Zov::UI_::OpenContent<SP::UiEventSectorProject>();
    Settle();
    return page;
  }
  // The shown missions' keys from top to bottom. The rows are sorted by height, largest y first,
  // so the result tells the order the player sees and not the order Rows() keeps. A row without a
  // mission gives 0, which no expected list contains.
  static std::vector<int32_t> Keys(const Ref<SP::UiEventSectorProject>& page) {
    auto rows = page->uiframeMission->Rows();
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return a->transform()->localPosition().y > b->transform()->localPosition().y;
    });
    std::vector<int32_t> keys;
    for (const auto& row : rows) keys.push_back(row->Mission() ? row->Mission()->Key : 0);
    return keys;
  }
  // Finds the row now showing the mission. The result is empty when the mission is not among the
  // rows, and the tests use it unchecked, so ask only for keys of the category on show.
  static Ref<SP::UiFrameMissionItem> Row(const Ref<SP::UiEventSectorProject>& page, int32_t key) {
    for (const auto& row : page->uiframeMission->Rows()) {
      if (row->Mission() && row->Mission()->Key == key) return row;
    }
    return {};
  }
  static size_t ShownIcons(const Ref<SP::UiFrameMissionItem>& row) {
    size_t n = 0;
    // Adds one for each icon whose own active flag is set, whatever its parents' state; a null
    // icon counts as zero.
    for (const auto& icon : row->itemIcons) n += icon && icon->sceneObject()->activeSelf();
    return n;
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  std::function<void(const std::string&, const std::string&)> saved_;
  std::vector<std::string> shortcuts;
};

TEST_F(SectorProjectPageTest, TheMissionViewShowsTheFirstCategoryWithReceivedMissionsLast) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Taking the calls also empties the record, so each later comparison covers only the requests
  // made since the last one.
  EXPECT_EQ(TakeCalls(), V{kMission});
  ASSERT_TRUE(page->uiframeMission->sceneObject()->activeSelf());
  EXPECT_FALSE(page->uiframeRank->sceneObject()->activeSelf());
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{1, 2, 3})) << "the received goal of 3 sinks";
  auto ready = Row(page, 1);
  EXPECT_TRUE(ready->buttonReward->isEnabled());
  EXPECT_EQ(ready->labelReward->text(), ToLocalize(101552));
  EXPECT_EQ(ready->labelProgress->text(), "5 / 5");
  EXPECT_FALSE(Row(page, 2)->buttonReward->isEnabled());
  EXPECT_EQ(Row(page, 3)->labelReward->text(), ToLocalize(101551));
  EXPECT_EQ(ShownIcons(ready), 2u);
  EXPECT_EQ(ShownIcons(Row(page, 2)), 1u) << "icons past the rewards are hidden";
  // Tab 2 is the third tab, for KIND 3, where mission 9 stands at 10 of 10. The first tab is still
  // the open one, so the dot does not depend on visiting the category.
  EXPECT_TRUE(page->uiframeMission->tabs[2]->reddot->sceneObject()->activeSelf()) << "a ready commander mission";
  EXPECT_FALSE(page->uiframeMission->tabs[1]->reddot->sceneObject()->activeSelf());

  // A refused claim changes nothing; a good one turns the mission received.
  answers[kReward] = R"({"status":1})";
  Tap(ready->buttonReward);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kReward});
  EXPECT_NE(bodies.back().find(R"("mission_id":"1")"), std::string::npos) << bodies.back();
  // The row is looked up again by key after each answer, since a redraw may show the mission on
  // another row.
  EXPECT_TRUE(Row(page, 1)->buttonReward->isEnabled());
  std::string after = kMissions;
  // A granted claim answers with the whole mission list. The replaced text is nine characters
  // long, and its first match belongs to mission 1, so mission 9 stays ready.
  after.replace(after.find(R"("flags":2)"), 9, R"("flags":3)");
  answers[kReward] = after;
  Tap(Row(page, 1)->buttonReward);
  Settle();
  // Received missions keep goal order among themselves: 3 has goal 3 and 1 has goal 5, so both
  // follow the open mission 2 in that order.
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_FALSE(Row(page, 1)->buttonReward->isEnabled());
}

// Goals near the top of their range: a received mission still sinks below
// one in progress, its sort key no wrapped sum of two goals.
TEST_F(SectorProjectPageTest, AReceivedMissionSinksEvenWithGoalsNearTheirLimit) {
  Zov::Table::Manager::event_new_sector.dicData.Clear();
  // In 32 bits 2000000000 + 1500000000 wraps to -794967296, a key that would lift the received
  // mission 1 to the top.
  ASSERT_TRUE(Zov::Table::Manager::event_new_sector.LoadTable(
      R"([{"KEY":1,"KIND":1,"VALUE":2000000000,"_DESC1":100719},{"KEY":2,"KIND":1,"VALUE":1500000000,"_DESC1":100719}])",
      false));
  answers[kMission] =
      R"({"status":0,"mission":[{"mission_id":"1","value":2000000000,"flags":3,"init_value":0},)"
      R"({"mission_id":"2","value":5,"flags":1,"init_value":0}]})";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{2, 1}));
}

TEST_F(SectorProjectPageTest, TheRankingViewAsksForTheRanksAndShowsThem) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Drops the request made on opening, so the check after the tap sees the rank request alone.
  TakeCalls();
  Tap(page->viewTabs[1]->toggleTabItem);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kRank});
  ASSERT_TRUE(page->uiframeRank->sceneObject()->activeSelf());
  EXPECT_FALSE(page->uiframeMission->sceneObject()->activeSelf());
  const auto& rank = page->uiframeRank;
  EXPECT_EQ(rank->labelForce->text(), Zov::Text::Format("{0} : {1}", ToLocalize(101925), 32000));
  EXPECT_EQ(rank->labelForceRank->text(), Zov::Text::Format(ToLocalize(103307), 18));
  EXPECT_EQ(rank->labelCommandCenterRank->text(), Zov::Text::Format(ToLocalize(103307), 1));
  EXPECT_EQ(rank->labelCommanderRank->text(), "-") << "not ranked";

  Tap(page->viewTabs[0]->toggleTabItem);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kMission}) << "back to the missions asks again";
}

// Each standing's rank button opens the ranking list of its kind, and its
// reward button the bands of its own reward code under its own title.
TEST_F(SectorProjectPageTest, EachStandingsButtonsOpenItsRankingAndItsRewardBands) {
  // One band for each standing's code, and one of code 104 that belongs to none of the three: a
  // popup that did not filter by code would list it too.
  ASSERT_TRUE(Zov::Table::Manager::event_reward_rank.LoadTable(
      R"([{"KEY":1,"CODE":112,"RANK_MIN":1,"RANK_MAX":1},{"KEY":2,"CODE":113,"RANK_MIN":1,"RANK_MAX":1},
          {"KEY":3,"CODE":114,"RANK_MIN":1,"RANK_MAX":1},{"KEY":4,"CODE":104,"RANK_MIN":1,"RANK_MAX":1}])",
      false));
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->viewTabs[1]->toggleTabItem);
  Settle();
  const auto& rank = page->uiframeRank;
  const struct {
    Ref<DevKit_::Button_::ElementButton> ranking, reward;
    const char* kind;
    int32_t title, code;
  } cases[] = {{rank->buttonCommandCenterRank, rank->buttonCommandCenterReward, "UserCommandCenterLevel", 105788, 112},
               {rank->buttonForceRank, rank->buttonForceReward, "UserForce", 105789, 113},
               {rank->buttonCommanderRank, rank->buttonCommanderReward, "UserCommanderLevel", 105790, 114}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Cleared for each standing, so the comparison below holds exactly the one shortcut of this
    // tap.
    shortcuts.clear();
    Tap(c.ranking);
    EXPECT_EQ(shortcuts, V{std::string("Zov.Shortcut.Node.OpenUiRankingList=") + c.kind});
    Tap(c.reward);
    auto popup = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Event::Popup::UiEventRankingRewardPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->labelTitle->text(), ToLocalize(c.title));
    std::vector<int32_t> codes;
    // A null row is listed as 0, so it fails the comparison instead of crashing the test.
    for (const auto* row : popup->ItemLists()) codes.push_back(row ? row->CODE : 0);
    EXPECT_EQ(codes, std::vector<int32_t>{c.code}) << "the bands of its own code";
    popup->Close();
    // Gives the popup frames to finish closing before the next standing is tapped, so that
    // GetPopUp then finds the new popup and not this one.
    StepFrames(25);
  }
}

}  // namespace
}  // namespace SectorProjectPageTest
