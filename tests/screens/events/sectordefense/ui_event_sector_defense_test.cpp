// The sector defence page from its template, opened as a player opens it:
// it asks for the event's counters as it wakes and draws the first tab; a
// reached mission shows its receive button and lights its tab's dot, and its
// reward (the key sent) turns it complete and sinks it below the open ones;
// a refused reward changes nothing shown; the timer text follows the status
// and fleet type, and when the countdown ends the page asks again a second
// later; the move button tells the player to wait before the invasion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "core/util/text/string_format.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "screens/events/center/ui_frame_tab_item.h"
#include "screens/events/sectordefense/ui_event_sector_defense.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"

namespace SectorDefensePageTest {
namespace {

namespace SD = Zov::Scene::Ui::Content::Event::SectorDefense;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;
constexpr const char* kInfo = "/api/user/period_event/sector_defence/info";
constexpr const char* kReward = "/api/user/period_event/sector_defence/reward";

std::string Info(int32_t attacks, const std::string& rewarded, const std::string& status, int32_t fleet, int64_t next) {
  return R"({"status":0,"event_info":{"event_code":120,"attack_count":)" + std::to_string(attacks) +
         R"(,"destroy_ship_point":0,"kill_invader_count":12,"reward_info":)" + rewarded + R"(,"status":")" + status +
         R"(","fleet_type":)" + std::to_string(fleet) + R"(,"next_event_time":)" + std::to_string(next) + "}}";
}

class SectorDefensePageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventSectorDefense"});
    ASSERT_TRUE(Zov::Table::Manager::event_sector_defense.LoadTable(
        R"([{"KEY":11,"MISSION_TYPE":1,"_MISSION_DESC":100719,"LIST_ORDER":1,"MISSION_VALUE":5},
            {"KEY":12,"MISSION_TYPE":1,"_MISSION_DESC":100719,"LIST_ORDER":2,"MISSION_VALUE":20},
            {"KEY":13,"MISSION_TYPE":1,"_MISSION_DESC":100719,"LIST_ORDER":3,"MISSION_VALUE":3},
            {"KEY":21,"MISSION_TYPE":2,"_MISSION_DESC":100719,"LIST_ORDER":4,"MISSION_VALUE":100},
            {"KEY":31,"MISSION_TYPE":3,"_MISSION_DESC":100719,"LIST_ORDER":5,"MISSION_VALUE":10}])",
        false));
    now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    answers[kInfo] = Info(5, R"({"13":1})", "proceeding", 2, now + 90);
  }
  void TearDown() override {
    Zov::Table::Manager::event_sector_defense.dicData.Clear();
    Zov::Table::Manager::item_group_reward.dicData.Clear();
    Zov::Table::Manager::item_group.dicData.Clear();
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<SD::UiEventSectorDefense> OpenPage() {
    auto page = Zov::UI_::OpenContent<SD::UiEventSectorDefense>();
    Settle();
    return page;
  }
  // The shown rows' keys in their laid-out order, top first.
  static std::vector<int32_t> Keys(const Ref<SD::UiEventSectorDefense>& page) {
    auto rows = page->Rows();
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return a->transform()->localPosition().y > b->transform()->localPosition().y;
    });
    std::vector<int32_t> keys;
    for (const auto& row : rows) keys.push_back(row->Item() ? row->Item()->KEY : 0);
    return keys;
  }
  static Ref<SD::UiFrameItem> Row(const Ref<SD::UiEventSectorDefense>& page, int32_t key) {
    for (const auto& row : page->Rows()) {
      if (row->Item() && row->Item()->KEY == key) return row;
    }
    return {};
  }
  template <class W>
  static bool Shown(const Ref<W>& w) {
    return w && w->sceneObject()->activeInHierarchy();
  }
  static bool Dot(const Ref<SD::UiEventSectorDefense>& page, size_t tab) {
    // None deactivates the slot; a dot leaves it active.
    return page->tabs[tab]->reddot && page->tabs[tab]->reddot->sceneObject()->activeSelf();
  }
  int64_t now = 0;
};

TEST_F(SectorDefensePageTest, TheFirstTabShowsItsMissionsByStateAndARewardSinksItsRow) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{kInfo});
  EXPECT_EQ(page->tabs[0]->labelName[0]->text(), ToLocalize(105702));
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{11, 12, 13})) << "the completed mission sinks below the open ones";
  auto reached = Row(page, 11);
  EXPECT_TRUE(Shown(reached->buttonReceive));
  EXPECT_FALSE(Shown(reached->buttonMove));
  EXPECT_EQ(reached->labelProgress->text(), "5/5");
  EXPECT_TRUE(Shown(Row(page, 12)->buttonMove));
  EXPECT_EQ(Row(page, 12)->labelProgress->text(), "5/20");
  EXPECT_TRUE(Shown(Row(page, 13)->widgetComplete));
  EXPECT_TRUE(Shown(Row(page, 13)->buttonComplete));
  EXPECT_TRUE(Dot(page, 0)) << "a reward waits in the first tab";
  EXPECT_FALSE(Dot(page, 1));
  EXPECT_TRUE(Dot(page, 2)) << "12 invaders of 10";

  // A refused reward changes nothing shown.
  answers[kReward] = R"({"status":1})";
  Tap(reached->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kReward});
  EXPECT_NE(bodies.back().find(R"("reward_key":11)"), std::string::npos) << bodies.back();
  EXPECT_TRUE(Shown(Row(page, 11)->buttonReceive));

  answers[kReward] = Info(5, R"({"13":1,"11":1})", "proceeding", 2, now + 90);
  Tap(Row(page, 11)->buttonReceive);
  Settle();
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{12, 11, 13})) << "both completed missions below the open one";
  EXPECT_TRUE(Shown(Row(page, 11)->buttonComplete));
  EXPECT_FALSE(Dot(page, 0));
}

// A mission rewarded is at its end: its complete button shows greyed out of
// use, and neither it nor anything else on the row asks the server again.
TEST_F(SectorDefensePageTest, ARewardedMissionsCompleteButtonIsDisabledAndATapSendsNothing) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  auto done = Row(page, 13);
  ASSERT_TRUE(done);
  ASSERT_TRUE(Shown(done->buttonComplete));
  EXPECT_FALSE(done->buttonComplete->isEnabled());
  EXPECT_FALSE(Shown(done->buttonReceive));
  EXPECT_FALSE(Shown(done->buttonMove));
  Tap(done->buttonComplete);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a rewarded mission sends nothing";

  // The row that was taken a moment ago, drawn again from the pool, is at
  // its end the same way.
  answers[kReward] = Info(5, R"({"13":1,"11":1})", "proceeding", 2, now + 90);
  Tap(Row(page, 11)->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kReward});
  auto taken = Row(page, 11);
  ASSERT_TRUE(Shown(taken->buttonComplete));
  EXPECT_FALSE(taken->buttonComplete->isEnabled());
  EXPECT_FALSE(Shown(taken->buttonReceive));
  Tap(taken->buttonComplete);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(SectorDefensePageTest, ATabTapShowsItsMissions) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->tabs[2]->toggleTabItem);
  Settle();
  EXPECT_EQ(page->SelectIndex(), 3);
  EXPECT_EQ(Keys(page), std::vector<int32_t>{31});
}

// Opened again after the player left it on another tab, the page shows the
// first tab's missions at once from the event it already has, not the rows
// of the tab it was left on nor nothing while the new information is asked.
TEST_F(SectorDefensePageTest, OpenedAgainItShowsTheFirstTabsMissionsBeforeTheAnswer) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->tabs[2]->toggleTabItem);
  Settle();
  ASSERT_EQ(Keys(page), std::vector<int32_t>{31});
  auto shell = page->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  Tap(shell->buttonBack);
  StepFrames(25);
  ASSERT_FALSE(page->IsOpened());

  unanswered.insert(kInfo);
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->SelectIndex(), 1);
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{11, 12, 13}));
}

// List orders near the top of their range: a completed mission still sinks
// below an open one, its sort key no wrapped sum of two orders.
TEST_F(SectorDefensePageTest, ACompletedMissionSinksEvenWithListOrdersNearTheirLimit) {
  Zov::Table::Manager::event_sector_defense.dicData.Clear();
  ASSERT_TRUE(Zov::Table::Manager::event_sector_defense.LoadTable(
      R"([{"KEY":11,"MISSION_TYPE":1,"_MISSION_DESC":100719,"LIST_ORDER":2000000000,"MISSION_VALUE":3},
          {"KEY":12,"MISSION_TYPE":1,"_MISSION_DESC":100719,"LIST_ORDER":2100000000,"MISSION_VALUE":20}])",
      false));
  answers[kInfo] = Info(5, R"({"11":1})", "proceeding", 2, now + 90);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{12, 11}));
}

// A row taken again from the pool for a mission with fewer rewards shows
// none of the rewards its last mission gave.
TEST_F(SectorDefensePageTest, ARowReusedForAMissionWithFewerRewardsShowsNoneOfTheLastMissions) {
  namespace T = Zov::Table;
  Zov::Table::Manager::event_sector_defense.dicData.Clear();
  ASSERT_TRUE(T::Manager::event_sector_defense.LoadTable(
      R"([{"KEY":11,"MISSION_TYPE":1,"_MISSION_DESC":100719,"LIST_ORDER":1,"MISSION_VALUE":5,"REWARD_GROUP":7},
          {"KEY":31,"MISSION_TYPE":3,"_MISSION_DESC":100719,"LIST_ORDER":2,"MISSION_VALUE":10,"REWARD_GROUP":8}])",
      false));
  ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":71,"GROUP2":72},{"KEY":8,"GROUP1":71}])", false));
  ASSERT_TRUE(T::Manager::item_group.LoadTable(
      R"([{"KEY":1,"CODE":71,"ITEM":11010001,"NUM":5},{"KEY":2,"CODE":72,"ITEM":21010001,"NUM":2}])", false));
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194},{"KEY":21010001,"_NAME":100195}])", false));
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [&icons](BundleDefine::bundleKind kind, const std::string& name) {
    if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
    auto& t = icons[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  };
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto first = Row(page, 11);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->itemIcons.size(), 2u);
  ASSERT_EQ(first->itemIcons[1]->IconItem()->ItemKey(), 21010001);

  Tap(page->tabs[2]->toggleTabItem);
  Settle();
  auto reused = Row(page, 31);
  ASSERT_TRUE(reused);
  EXPECT_EQ(reused.Get(), first.Get()) << "the pool hands the same row out again";
  EXPECT_EQ(reused->itemIcons[0]->IconItem()->ItemKey(), 11010001);
  const auto second = reused->itemIcons[1]->IconItem();
  EXPECT_TRUE(!second || second->ItemKey() == 0) << "the second reward was the last mission's";
}

TEST_F(SectorDefensePageTest, TheTimerTextFollowsTheStatusAndItsEndAsksAgainASecondLater) {
  const struct {
    std::string status;
    int32_t fleet;
    int32_t text;
  } cases[] = {{"wait", 3, 105717}, {"wait", 1, 105700}, {"proceeding", 4, 105722}, {"over", 2, 0}, {"wait", 5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(SD::UiEventSectorDefense::TimerText(c.status, c.fleet), c.text ? ToLocalize(c.text) : std::string())
        << c.status << " " << c.fleet;
  }

  answers[kInfo] = Info(0, "{}", "wait", 3, now + 30);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelTimer->text(), Zov::Text::Format(ToLocalize(105717), "00:00:30"));
  TakeCalls();
  // The move button before the invasion only tells the player to wait.
  Tap(Row(page, 12)->buttonMove);
  EXPECT_EQ(ui->toasts, V{ToLocalize(106028)});
  double waited = 0;
  bool asked = false;
  while (waited < 40 && !asked) {
    StepFrame(0.25);
    waited += 0.25;
    for (const auto& call : TakeCalls()) asked = asked || call == kInfo;
  }
  EXPECT_TRUE(asked);
  EXPECT_GT(waited, 30.0);
  EXPECT_LE(waited, 32.5);
}

}  // namespace
}  // namespace SectorDefensePageTest
