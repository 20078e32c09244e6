// The collect event's level list from its template: one row per level, the
// unclaimed first; two frames after a fill it centres on the first past
// level whose reward waits, else on the level being filled. A change while
// a waiting or current level is centred redraws the rows in place; a change
// that leaves the centred row without its claim rebuilds and centres again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/animator.h"
#include "platform/widgets/center_on_child.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_small_behaviours.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list_item.h"
#include "screens/events/event_appearances.h"
#include "ui/widgets/common/common_fixture.h"

namespace CollectRewardListTest {
namespace {

using Engine::Ref;
namespace CL = Zov::Scene::Ui::Content::Event::CollectLegacy;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;

class CollectRewardListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameCollectRewardList"});
    appearances.Install();
    ASSERT_TRUE(T::Manager::event_collect_level.LoadTable(
        R"([{"KEY":5,"SUB_KEY":121,"LEVEL":1,"EXP":50},{"KEY":6,"SUB_KEY":121,"LEVEL":2,"EXP":100},
            {"KEY":7,"SUB_KEY":121,"LEVEL":3,"EXP":70},{"KEY":8,"SUB_KEY":121,"LEVEL":4,"EXP":200},
            {"KEY":9,"SUB_KEY":99,"LEVEL":1,"EXP":10}])",
        false));
    State(50, {});
    list = mode->OpenUiFrame<CL::UiFrameCollectRewardList>(false);
    ASSERT_TRUE(list);
    StepFrames(2);
  }
  void TearDown() override {
    T::Manager::event_collect_level.dicData.Clear();
    Zov::Data::Manager::Reset();
    appearances.Uninstall();
    CommonFixture::TearDown();
  }
  // The event at level 2 with 70 handed in.
  static void State(int32_t held, std::vector<int32_t> received) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EventCollectLegacy>("121", 6, 70),
                                          std::make_shared<P::EventCollectItem>("121", held),
                                          std::make_shared<P::EventCollectLegacyRewardIndexList>("121", received)});
  }
  std::vector<int32_t> Keys() const {
    std::vector<int32_t> keys;
    for (const auto& row : list->Rows()) keys.push_back(row->CurrentItemData() ? row->CurrentItemData()->KEY : 0);
    return keys;
  }
  int32_t CenteredKey() const {
    const auto row = list->CenteredRow();
    return row && row->CurrentItemData() ? row->CurrentItemData()->KEY : 0;
  }
  Ref<CL::UiFrameCollectRewardList> list;
  EventsTest::EventAppearances appearances;
};

TEST_F(CollectRewardListTest, TheListCentresOnTheFirstWaitingRewardElseOnTheCurrentLevel) {
  list->Set(121);
  EXPECT_EQ(Keys(), (std::vector<int32_t>{5, 6, 7, 8})) << "only this event's levels";
  EXPECT_EQ(CenteredKey(), 0) << "the centring waits for the layout";
  StepFrames(4);
  EXPECT_EQ(CenteredKey(), 5) << "level 1 is past and not claimed";

  State(50, {5});
  list->Refresh(false);
  EXPECT_EQ(Keys(), (std::vector<int32_t>{6, 7, 8, 5})) << "the claimed level goes last";
  StepFrames(4);
  EXPECT_EQ(CenteredKey(), 6) << "nothing waits: the level being filled";
}

TEST_F(CollectRewardListTest, AChangeWhileTheCurrentLevelIsCentredRedrawsTheRowsInPlace) {
  State(50, {5});
  list->Set(121);
  StepFrames(4);
  ASSERT_EQ(CenteredKey(), 6);
  const auto before = list->Rows();
  State(12, {5});
  list->Refresh(false);
  EXPECT_EQ(list->Rows(), before) << "the same rows, not a rebuild";
  EXPECT_EQ(CenteredKey(), 6);
  EXPECT_EQ(before[0]->labelSendValue->text(), "12") << "the rows are drawn again";
}

TEST_F(CollectRewardListTest, OnceACentringArrivesTheCentredRowOpensAndTheOthersClose) {
  list->Set(121);
  auto state = [](const Ref<CL::UiFrameCollectRewardListItem>& row) {
    return row->animatorRoot ? row->animatorRoot->CurrentState() : std::string("?");
  };
  const auto rows = list->Rows();
  ASSERT_EQ(rows.size(), 4u);
  for (int i = 0; i < 300 && state(rows[0]) != "Open"; ++i) StepFrames(1);
  EXPECT_EQ(state(rows[0]), "Open") << "level 1 waits for its claim";
  EXPECT_EQ(state(rows[1]), "") << "a row that never opened does not close";

  // A drag that ends on level 3 centres it: it opens and level 1 closes.
  list->uicenteronchildReward->CenterOn(rows[2]->transform());
  for (int i = 0; i < 300 && state(rows[2]) != "Open"; ++i) StepFrames(1);
  EXPECT_EQ(state(rows[2]), "Open");
  EXPECT_EQ(state(rows[0]), "Close");
  EXPECT_EQ(state(rows[1]), "");
}

TEST_F(CollectRewardListTest, RowsGrowTowardsTheCentreAndTheContentStepsByTheRowTemplatesWidth) {
  ASSERT_TRUE(list->scrollscalefocusReward);
  ASSERT_TRUE(list->wrapcontentReward);
  list->Set(121);
  EXPECT_EQ(list->wrapcontentReward->itemSize, list->uiframeRewardItem->GetComponent<Widgets::Widget>()->width());
  const auto rows = list->Rows();
  ASSERT_EQ(rows.size(), 4u);
  ASSERT_TRUE(list->scrollscalefocusReward->_scrollviewItemsTrans);
  EXPECT_EQ(list->scrollscalefocusReward->_scrollviewItemsTrans->size(), 4u) << "every row in use is scaled";
  for (int i = 0; i < 300 && CenteredKey() != 5; ++i) StepFrames(1);
  StepFrames(60);
  const float centred = rows[0]->transform()->localScale().x;
  const float far = rows[3]->transform()->localScale().x;
  EXPECT_GT(centred, far) << "level 1 is centred, level 4 three rows away";

  // A rebuild for another state hands the scale component the new rows only.
  State(50, {5});
  list->Refresh(false);
  EXPECT_EQ(list->scrollscalefocusReward->_scrollviewItemsTrans->size(), list->Rows().size());
}


// Where a widget lies in the list's clipping panel: x0, y0, x1, y1.
Engine::Vector4 CrlTestExtent(const Ref<Widgets::Widget>& w, const Ref<Widgets::Panel>& panel) {
  Engine::Vector4 e{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& corner : w->localCorners()) {
    const auto p = panel->transform()->InverseTransformPoint(w->transform()->TransformPoint(corner));
    e.x = std::min(e.x, p.x), e.y = std::min(e.y, p.y), e.z = std::max(e.z, p.x), e.w = std::max(e.w, p.y);
  }
  return e;
}

// A rebuild (the centred level claimed) lays the rows out as the first fill
// did: whole inside the list's clip, the newly centred row in its middle.
TEST_F(CollectRewardListTest, ARebuildLaysTheRowsOutAsTheFirstFillDid) {
  const auto panel = list->uiscrollviewReward->GetComponent<Widgets::Panel>();
  ASSERT_TRUE(panel);
  auto check = [&](int32_t centredKey, const char* when) {
    SCOPED_TRACE(when);
    for (int i = 0; i < 300 && CenteredKey() != centredKey; ++i) StepFrames(1);
    StepFrames(60);  // the centring and the scaling settle
    ASSERT_EQ(CenteredKey(), centredKey);
    const Engine::Vector4 clip = panel->finalClipRegion();
    for (const auto& row : list->Rows()) {
      SCOPED_TRACE(row->CurrentItemData()->KEY);
      const auto e = CrlTestExtent(row->GetComponent<Widgets::Widget>(), panel);
      EXPECT_GE(e.y, clip.y - clip.w / 2 - 0.5f) << "the row's foot is cut";
      EXPECT_LE(e.w, clip.y + clip.w / 2 + 0.5f) << "the row's head is cut";
      for (const auto& part : {row->buttonSend ? row->buttonSend->GetComponent<Widgets::Widget>() : Ref<Widgets::Widget>(),
                               row->buttonRecieve ? row->buttonRecieve->GetComponent<Widgets::Widget>() : Ref<Widgets::Widget>(),
                               row->progressbar ? row->progressbar->GetComponent<Widgets::Widget>() : Ref<Widgets::Widget>()}) {
        if (!part || !part->sceneObject()->activeInHierarchy()) continue;
        const auto b = CrlTestExtent(part, panel);
        EXPECT_GE(b.y, clip.y - clip.w / 2 - 0.5f) << part->sceneObject()->name();
        EXPECT_LE(b.w, clip.y + clip.w / 2 + 0.5f) << part->sceneObject()->name();
      }
    }
    const auto centred = CrlTestExtent(list->CenteredRow()->GetComponent<Widgets::Widget>(), panel);
    EXPECT_NEAR((centred.x + centred.z) / 2, clip.x, 2.0f) << "the centred row sits in the middle";
  };
  list->Set(121);
  check(5, "first fill");
  State(50, {5});  // level 1 claimed: the centred row is no longer a candidate
  list->Refresh(false);
  check(6, "after the rebuild");
}

}  // namespace
}  // namespace CollectRewardListTest
