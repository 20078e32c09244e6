// The journey war's first-place slots from their templates: the rank-1 band
// of each slot's reward-rank code with its items, an empty table without
// such a band, the all-rewards buttons opening the reward popup on their
// code, and the overall slot's record and history buttons opening the
// ranking popup with the stored journey war rankings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/state/progress/collect_sector_journey.h"
#include "data/store/categories/event.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "core/ui/template_file.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/popup/ui_event_ranking_popup.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "screens/events/slot/ui_event_page_pair_text.h"
#include "screens/events/slot/ui_event_page_ranking.h"
#include "screens/events/slot/ui_event_page_ranking_item_slot.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace PageRankingSlotTest {
namespace {

namespace T = Zov::Table;
namespace Items = Zov::Scene::Ui::Content::Event::Slot::Items;
namespace Pop = Zov::Scene::Ui::Content::Event::Popup;
using Engine::Ref;
using Zov::Extension::ToLocalize;

class PageRankingSlotTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventPageRankingItemSlot", "UiEventPageRankingAllItemSlot", "UiEventRankingRewardPopup",
          "UiEventRankingPopup"});
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // Code 102 has its rank-1 band after a wider one; code 103 none.
    ASSERT_TRUE(T::Manager::event_reward_rank.LoadTable(
        R"([{"KEY":1,"CODE":102,"RANK_MIN":1,"RANK_MAX":3,"REWARD_GROUP":8},
            {"KEY":2,"CODE":102,"RANK_MIN":1,"RANK_MAX":1,"REWARD_GROUP":7},
            {"KEY":3,"CODE":102,"RANK_MIN":4,"RANK_MAX":0,"REWARD_GROUP":8}])",
        false));
    // The sub-groups in descending order: the cells follow ascending codes.
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":72,"GROUP2":71},{"KEY":8,"GROUP1":81}])",
                                                        false));
    ASSERT_TRUE(T::Manager::item_group.LoadTable(
        R"([{"KEY":1,"CODE":71,"ITEM":11010001,"NUM":5},{"KEY":2,"CODE":72,"ITEM":12010001,"NUM":3000000},
            {"KEY":3,"CODE":72,"ITEM":99999999,"NUM":1},{"KEY":4,"CODE":81,"ITEM":11010001,"NUM":2}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194},{"KEY":12010001,"_NAME":100195}])",
                                                false));
  }
  void TearDown() override {
    T::Manager::event_reward_rank.dicData.Clear();
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    CommonFixture::TearDown();
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(PageRankingSlotTest, TheGradeSlotShowsTheRankOneBandAndOpensEveryBand) {
  auto slot = mode->OpenUiFrame<Items::UiEventPageRankingItemSlot>(false);
  ASSERT_TRUE(slot);
  StepFrames(2);
  slot->Set(nullptr);
  auto blocks = slot->Blocks();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->pairRank->labelTitle->text(), Zov::Text::Format(ToLocalize(103307), 1));
  std::vector<std::pair<int32_t, int64_t>> cells;
  for (const auto& item : blocks[0]->Items()) cells.emplace_back(item->ItemId(), item->Count());
  EXPECT_EQ(cells, (std::vector<std::pair<int32_t, int64_t>>{{11010001, 5}, {12010001, 3000000}}))
      << "group 71 before 72; an item without an item_base row has no cell";
  EXPECT_EQ(slot->labelTitle->text(), ToLocalize(100618));
  EXPECT_EQ(slot->labelAllButton->text(), ToLocalize(100619));

  Tap(slot->buttonAll);
  auto popup = Zov::UI_::GetPopUp<Pop::UiEventRankingRewardPopup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(100618));
  EXPECT_EQ(popup->Slots().size(), 3u) << "every band of code 102";
}

// A block filled again for a reward group without its row shows none of the
// cells of its last fill.
TEST_F(PageRankingSlotTest, ABandWhoseGroupHasNoRowShowsNoCellsOfTheLastFill) {
  auto slot = mode->OpenUiFrame<Items::UiEventPageRankingItemSlot>(false);
  ASSERT_TRUE(slot);
  StepFrames(2);
  slot->Set(nullptr);
  ASSERT_EQ(slot->Blocks().size(), 1u);
  ASSERT_EQ(slot->Blocks()[0]->Items().size(), 2u);
  ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":8,"GROUP1":81}])", false));
  slot->Set(nullptr);
  auto blocks = slot->Blocks();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_TRUE(blocks[0]->Items().empty()) << "group 7 has lost its item_group_reward row";
}

TEST_F(PageRankingSlotTest, TheOverallSlotWithoutAFirstPlaceIsEmptyAndOpensTheStoredRankings) {
  auto slot = mode->OpenUiFrame<Items::UiEventPageRankingAllItemSlot>(false);
  ASSERT_TRUE(slot);
  StepFrames(2);
  auto data = Zov::Data::Manager::Event::JourneyWarRankingdata();
  ASSERT_TRUE(data);
  Zov::Data::Target::RankingSlot ada;
  ada.name = "Ada";
  data->ranking_data = {{"1", {ada}}};
  data->history_data = {{"Season 2", {ada, ada}}};
  slot->Set(nullptr);
  EXPECT_TRUE(slot->Blocks().empty()) << "code 103 has no rank-1 band";

  Tap(slot->buttonRecord);
  auto ranking = Zov::UI_::GetPopUp<Pop::UiEventRankingPopup>();
  ASSERT_TRUE(ranking);
  EXPECT_EQ(ranking->labelTitle->text(), ToLocalize(100621));
  ASSERT_EQ(ranking->Slots().size(), 1u);
  EXPECT_EQ(ranking->Slots()[0]->labelTitle->text(), Zov::Text::Format(ToLocalize(101483), "1"));
  ranking->Close();
  StepFrames(25);

  Tap(slot->buttonHistory);
  ranking = Zov::UI_::GetPopUp<Pop::UiEventRankingPopup>();
  ASSERT_TRUE(ranking);
  EXPECT_EQ(ranking->labelTitle->text(), ToLocalize(100622));
  ASSERT_EQ(ranking->Slots().size(), 1u);
  EXPECT_EQ(ranking->Slots()[0]->labelTitle->text(), "Season 2");
  EXPECT_EQ(ranking->Slots()[0]->Rows().size(), 2u);
  ranking->Close();
  StepFrames(25);

  Tap(slot->buttonAll);
  auto rewards = Zov::UI_::GetPopUp<Pop::UiEventRankingRewardPopup>();
  ASSERT_TRUE(rewards);
  EXPECT_EQ(rewards->labelTitle->text(), ToLocalize(100620)) << "the overall code's own title";
  EXPECT_TRUE(rewards->Slots().empty());
}

}  // namespace
}  // namespace PageRankingSlotTest
