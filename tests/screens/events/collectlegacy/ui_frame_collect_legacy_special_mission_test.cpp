// The collect event's special missions from their template: three kinds of
// three chained steps, the first step of each complete and every step of the
// third kind complete, list the second step of the first two kinds in kind
// order. A row shows its step of the chain, its progress with separators
// and, by its state, the move or claim button; the claim sends the mission's
// id, and a refused claim leaves the list as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "core/ui/template_file.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/collectlegacy/ui_frame_collect_legacy_special_mission.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/events/event_appearances.h"
#include "ui/widgets/common/common_fixture.h"

namespace CollectSpecialMissionTest {
namespace {

using Engine::Ref;
namespace CL = Zov::Scene::Ui::Content::Event::CollectLegacy;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;

constexpr const char* kClaim = "/api/user/period_event/collect_legacy/get_daily_mission_reward";

P::CollectLegacyDailyMission CsmDaily(int32_t id, int32_t value, int32_t goal, int32_t flags) {
  P::CollectLegacyDailyMission m;
  m.mission_id = std::to_string(id);
  m.value = value;
  m.goal = goal;
  m.flags = flags;
  return m;
}

class CollectSpecialMissionTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameCollectLegacySpecialMission"});
    appearances.Install();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // Key = kind * 10 + step; each step names the next.
    std::string rows = "[";
    for (int kind = 1; kind <= 3; ++kind) {
      for (int step = 1; step <= 3; ++step) {
        const int key = kind * 10 + step;
        rows += (rows.size() > 1 ? "," : "") + std::string("{\"KEY\":") + std::to_string(key) +
                ",\"SUB_KEY\":121,\"KIND\":" + std::to_string(kind) + ",\"STEP\":" + std::to_string(step) +
                ",\"NEXT\":" + std::to_string(step < 3 ? key + 1 : 0) +
                ",\"REWARD_GROUP\":" + std::to_string(kind) + "}";
      }
    }
    ASSERT_TRUE(T::Manager::event_collect_mission.LoadTable(rows + "]", false));
    // The first kind's missions give two items, the second's one; the third's group has no row.
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":1,"GROUP1":11,"GROUP2":12},{"KEY":2,"GROUP1":12}])", false));
    ASSERT_TRUE(T::Manager::item_group.LoadTable(
        R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":5,"DICE":100},{"KEY":12001,"CODE":12,"ITEM":21010001,"NUM":3,"DICE":100}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])", false));
    const int32_t done = 3, processing = 1, ready = 2;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EventCollectLegacyMission>(
        "121", std::vector<P::CollectLegacyDailyMission>{
                   CsmDaily(33, 1, 1, done), CsmDaily(23, 0, 9000, processing), CsmDaily(22, 5000, 5000, ready),
                   CsmDaily(21, 1, 1, done), CsmDaily(13, 0, 10, processing), CsmDaily(12, 1200, 5000, processing),
                   CsmDaily(11, 1, 1, done), CsmDaily(31, 1, 1, done), CsmDaily(32, 1, 1, done)})});
    list = mode->OpenUiFrame<CL::UiFrameCollectLegacySpecialMission>(false);
    ASSERT_TRUE(list);
    StepFrames(2);
    list->Set(121);
    StepFrames(2);
    TakeCalls();
  }
  void TearDown() override {
    T::Manager::event_collect_mission.dicData.Clear();
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Zov::Data::Manager::Reset();
    appearances.Uninstall();
    CommonFixture::TearDown();
  }
  static bool Shown(const Ref<DevKit_::Button_::ElementButton>& w) { return w && w->sceneObject()->activeSelf(); }
  // The item keys the row's reward widgets show, in order.
  static std::vector<int32_t> RewardKeys(const Ref<CL::UiFrameCollectLegacySpecialMissionList>& row) {
    std::vector<int32_t> keys;
    for (const auto& reward : row->Rewards()) {
      auto slot = reward ? reward->sceneObject()->GetComponentInChildren<Zov::Scene::Ui::Content::UiItem>(true)
                         : Ref<Zov::Scene::Ui::Content::UiItem>();
      auto icon = slot ? slot->IconItem() : Ref<Zov::Scene::Ui::UiIconItem>();
      keys.push_back(icon ? icon->ItemKey() : 0);
    }
    return keys;
  }
  Ref<CL::UiFrameCollectLegacySpecialMission> list;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  EventsTest::EventAppearances appearances;
};

TEST_F(CollectSpecialMissionTest, EachKindListsItsLowestStepNotCompleteInKindOrder) {
  auto rows = list->Rows();
  ASSERT_EQ(rows.size(), 2u) << "every step of the third kind is complete";
  EXPECT_EQ(rows[0]->Mission().ID, 12);
  EXPECT_EQ(rows[1]->Mission().ID, 22);

  EXPECT_EQ(rows[0]->labelNum->text(), "2/3") << "the step and the last step of its chain";
  EXPECT_EQ(rows[0]->labelProgressValue->text(), "1,200/5,000");
  EXPECT_EQ(rows[0]->progressbar->max(), 5000);
  EXPECT_EQ(rows[0]->progressbar->value(), 1200);
  EXPECT_TRUE(Shown(rows[0]->buttonMove));
  EXPECT_FALSE(Shown(rows[0]->buttonRecieve));
  EXPECT_FALSE(Shown(rows[0]->buttonComplete));

  EXPECT_FALSE(Shown(rows[1]->buttonMove));
  EXPECT_TRUE(Shown(rows[1]->buttonRecieve));
  EXPECT_FALSE(Shown(rows[1]->buttonComplete));
}

TEST_F(CollectSpecialMissionTest, TheClaimSendsTheMissionsIdAndARefusalChangesNothing) {
  auto rows = list->Rows();
  ASSERT_EQ(rows.size(), 2u);
  answers[kClaim] = R"({"status":1})";
  Tap(rows[1]->buttonRecieve);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kClaim});
  EXPECT_NE(bodies.back().find(R"("mission_id":"22")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("event_type":"121")"), std::string::npos) << bodies.back();
  list->Refresh();
  rows = list->Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->Mission().ID, 22);
  EXPECT_TRUE(Shown(rows[1]->buttonRecieve));
}

TEST_F(CollectSpecialMissionTest, ARowShowsItsMissionsRewardsAndAReusedRowOnlyThose) {
  auto rows = list->Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(RewardKeys(rows[0]), (std::vector<int32_t>{11010001, 21010001}));
  EXPECT_EQ(RewardKeys(rows[1]), (std::vector<int32_t>{21010001}));
  for (const auto& reward : rows[0]->Rewards()) {
    EXPECT_EQ(reward->transform()->parent(), rows[0]->table->transform()) << "the rewards lie in the row's table";
  }

  // The first row filled again with the second kind's mission: one reward,
  // the other widget hidden; a mission of a group without a row shows none.
  rows[0]->Set(121, rows[1]->Mission());
  EXPECT_EQ(RewardKeys(rows[0]), (std::vector<int32_t>{21010001}));
  size_t shown = 0;
  for (int i = 0; i < rows[0]->table->transform()->childCount(); ++i) {
    shown += rows[0]->table->transform()->GetChild(i)->sceneObject()->activeSelf();
  }
  EXPECT_EQ(shown, 1u);
  auto none = rows[1]->Mission();
  none.RewardGroup = 3;
  rows[1]->Set(121, none);
  EXPECT_TRUE(rows[1]->Rewards().empty());
}

TEST_F(CollectSpecialMissionTest, OnlyTheRowsNearTheViewExistAndAScrolledToRowShowsItsOwnMission) {
  // Eight kinds of one step each, all running: more rows than the view holds.
  std::string table = "[";
  std::vector<P::CollectLegacyDailyMission> missions;
  for (int kind = 1; kind <= 8; ++kind) {
    const int key = kind * 10 + 1;
    table += (table.size() > 1 ? "," : "") + std::string("{\"KEY\":") + std::to_string(key) +
             ",\"SUB_KEY\":121,\"KIND\":" + std::to_string(kind) + ",\"STEP\":1,\"NEXT\":0,\"REWARD_GROUP\":2}";
    missions.push_back(CsmDaily(key, kind, 100, 1));
  }
  T::Manager::event_collect_mission.dicData.Clear();
  ASSERT_TRUE(T::Manager::event_collect_mission.LoadTable(table + "]", false));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EventCollectLegacyMission>("121", missions)});
  list->Refresh();
  StepFrames(2);
  ASSERT_EQ(list->Missions().size(), 8u);
  auto rows = list->Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.size(), 8u) << "a row exists only near the visible region";
  EXPECT_EQ(rows[0]->Mission().ID, 11);

  list->scrollviewMission->Focus(7, DevKit_::ScrollView_::ElementScrollView::Location::Back);
  StepFrames(2);
  auto last = list->scrollviewMission->GetSceneObjectByIndex(7);
  ASSERT_TRUE(last) << "the last row exists once scrolled to";
  auto row = last->GetComponent<CL::UiFrameCollectLegacySpecialMissionList>();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Mission().ID, 81);
  EXPECT_EQ(row->labelProgressValue->text(), "8/100");
  EXPECT_EQ(RewardKeys(row), (std::vector<int32_t>{21010001})) << "a reused row shows only its own rewards";
}


// A row is reused for whatever mission comes next: a mission whose state
// offers no action (none yet, or its claim period passed) shows none of the
// three buttons, never the claim of the ready mission the row showed before.
TEST_F(CollectSpecialMissionTest, AReusedRowShowsNoButtonOfItsLastMissionForAStateWithoutAction) {
  auto rows = list->Rows();
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(Shown(rows[1]->buttonRecieve));
  const int32_t done = 3, processing = 1;
  for (const int32_t idle : {4, 0}) {
    SCOPED_TRACE("state " + std::to_string(idle));
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EventCollectLegacyMission>(
        "121", std::vector<P::CollectLegacyDailyMission>{CsmDaily(11, 1, 1, done), CsmDaily(12, 1200, 5000, processing),
                                                         CsmDaily(21, 1, 1, done), CsmDaily(22, 5000, 5000, idle)})});
    list->Refresh();
    StepFrames(2);
    rows = list->Rows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[1]->Mission().ID, 22);
    EXPECT_FALSE(Shown(rows[1]->buttonRecieve)) << "no claim for a mission that is not ready";
    EXPECT_FALSE(Shown(rows[1]->buttonMove));
    EXPECT_FALSE(Shown(rows[1]->buttonComplete));
    TakeCalls();
    if (Shown(rows[1]->buttonRecieve)) Tap(rows[1]->buttonRecieve);
    Settle();
    EXPECT_TRUE(TakeCalls().empty());
    // The row shows the claim again once the mission is ready, for the next state.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EventCollectLegacyMission>(
        "121", std::vector<P::CollectLegacyDailyMission>{CsmDaily(11, 1, 1, done), CsmDaily(12, 1200, 5000, processing),
                                                         CsmDaily(21, 1, 1, done), CsmDaily(22, 5000, 5000, 2)})});
    list->Refresh();
    StepFrames(2);
    ASSERT_TRUE(Shown(list->Rows()[1]->buttonRecieve));
  }
}

// A row's widgets are the named ones of its own look, made below the row;
// its buttons and reward slots hand drags on to the list.
TEST_F(CollectSpecialMissionTest, ARowsWidgetsComeFromItsLookAndPassDragsToTheList) {
  auto rows = list->Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::count(appearances.asked.begin(), appearances.asked.end(), "collect_legacy_mission_item"), 1)
      << "the look's template is loaded once for every row";
  for (const auto& row : rows) {
    ASSERT_TRUE(row->labelNum && row->table && row->buttonMove);
    EXPECT_TRUE(row->labelNum->transform()->IsChildOf(row->transform()));
    EXPECT_TRUE(row->buttonMove->sceneObject()->GetComponent<Widgets::DragScrollView>());
    for (const auto& reward : row->Rewards()) {
      auto slot = reward->sceneObject()->GetComponentInChildren<Zov::Scene::Ui::Content::UiItem>(true);
      ASSERT_TRUE(slot);
      auto drag = slot->sceneObject()->GetComponent<Widgets::DragScrollView>();
      ASSERT_TRUE(drag) << "a drag on a reward scrolls the list";
      EXPECT_TRUE(drag->scrollView);
    }
  }
}

}  // namespace
}  // namespace CollectSpecialMissionTest
