// The ranking reward popup from its template: one slot per band of the
// reward-rank code whose reward group yields items, titled by its band, in
// table order; a reused slot shows only its own items; the close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "core/ui/template_file.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventRankingRewardTest {
namespace {

namespace Pop = Zov::Scene::Ui::Content::Event::Popup;
namespace T = Zov::Table;
using Engine::Ref;
using Pop::UiEventRankingRewardPopup;
using Pop::UiEventRankingRewardSlot;
using Zov::Extension::ToLocalize;

class EventRankingRewardTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventRankingRewardPopup"});
    // Reward icons come from real templates of the ui_frame bundle; another bundle kind yields an
    // empty reference. The map entry is taken by reference, so a loaded template is stored and
    // reused, while a failed load stays null and is tried again at the next request.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // Code 104 has four bands and code 105 one. Key 4 names reward group 99, which the next table
    // does not hold, so that band yields nothing. Key 5 has RANK_MAX 0, a band with no lower end.
    ASSERT_TRUE(T::Manager::event_reward_rank.LoadTable(
        R"([{"KEY":1,"CODE":104,"RANK_MIN":1,"RANK_MAX":1,"REWARD_GROUP":7},
            {"KEY":2,"CODE":105,"RANK_MIN":1,"RANK_MAX":1,"REWARD_GROUP":7},
            {"KEY":3,"CODE":104,"RANK_MIN":2,"RANK_MAX":10,"REWARD_GROUP":8},
            {"KEY":4,"CODE":104,"RANK_MIN":11,"RANK_MAX":20,"REWARD_GROUP":99},
            {"KEY":5,"CODE":104,"RANK_MIN":21,"RANK_MAX":0,"REWARD_GROUP":9}])",
        false));
    // A band's REWARD_GROUP is a KEY here, and each GROUP column leads to the item_group rows of
    // that CODE. Group 7 therefore gives 71 and 72: five of 11010001 and 3000000 of 12010001.
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(
        R"([{"KEY":7,"GROUP1":71,"GROUP2":72},{"KEY":8,"GROUP1":81},{"KEY":9,"GROUP1":91}])", false));
    ASSERT_TRUE(T::Manager::item_group.LoadTable(
        R"([{"KEY":1,"CODE":71,"ITEM":11010001,"NUM":5},{"KEY":2,"CODE":72,"ITEM":12010001,"NUM":3000000},
            {"KEY":3,"CODE":81,"ITEM":11010001,"NUM":2},{"KEY":4,"CODE":91,"ITEM":21010001,"NUM":1}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":11010001,"_NAME":100194},{"KEY":12010001,"_NAME":100195},{"KEY":21010001,"_NAME":100196}])", false));
  }
  void TearDown() override {
    // The four tables are static, so their rows are cleared to keep them from the next test.
    T::Manager::event_reward_rank.dicData.Clear();
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    CommonFixture::TearDown();
  }
  static std::vector<std::string> Titles(const Ref<UiEventRankingRewardPopup>& popup) {
    std::vector<std::string> titles;
    for (const auto& slot : popup->Slots()) titles.push_back(slot->labelTitle->text());
    return titles;
  }
  // This reads the slot's reward data, not its widgets; the item widgets are checked separately
  // through Items.
  static std::vector<int32_t> Ids(const Ref<UiEventRankingRewardSlot>& slot) {
    std::vector<int32_t> ids;
    for (const auto& r : slot->Rewards()) ids.push_back(r.itemId);
    return ids;
  }
  // Holds the loaded icon templates for the length of a test, so a prototype handed out by the
  // seam keeps its owner.
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(EventRankingRewardTest, EachBandWithRewardsGetsASlotTitledByItsRanks) {
  auto popup = OpenPopup<UiEventRankingRewardPopup>();
  ASSERT_TRUE(popup);
  popup->SetContens(ToLocalize(100618), 104);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(100618));
  // The title's form follows the band's limits: 1 to 1 names a single rank, 2 to 10 a range, and
  // 21 with a maximum of 0 an open end that takes the minimum alone. The band from 11 to 20 is
  // skipped without leaving a gap between the slots.
  EXPECT_EQ(Titles(popup), (std::vector<std::string>{Zov::Text::Format(ToLocalize(103307), 1),
                                                     Zov::Text::Format(ToLocalize(100624), 2, 10),
                                                     Zov::Text::Format(ToLocalize(104269), 21)}))
      << "the band of an unknown reward group has no slot";
  auto slots = popup->Slots();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(Ids(slots[0]), (std::vector<int32_t>{11010001, 12010001}));
  // The count comes from the NUM of the second group's row and is compared as a plain number,
  // before it is formatted for display.
  EXPECT_EQ(slots[0]->Rewards()[1].count, 3000000);
  // Each reward is an item of the slot's item template, with its count.
  auto items = slots[0]->Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]->ItemId(), 12010001);
  EXPECT_EQ(items[1]->Count(), 3000000);
  // The item has to be a child of the slot's table, since the table lays out its own children.
  EXPECT_EQ(items[1]->transform()->parent(), slots[0]->table->transform());

  // Another code: the slots are reused and show only their new items.
  popup->SetContens(ToLocalize(101549), 105);
  // The slots are fetched again after each refill, because the number in use changes: three for
  // code 104, one for code 105, then three again.
  slots = popup->Slots();
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(Ids(slots[0]), (std::vector<int32_t>{11010001, 12010001}));
  popup->SetContens(ToLocalize(101549), 104);
  slots = popup->Slots();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(Ids(slots[1]), std::vector<int32_t>{11010001});
  // All children of the table are walked, hidden ones included, because cells are kept for reuse
  // and the child count alone does not tell what is seen. Each active child adds one; the band
  // from 2 to 10 has one reward, so the sum must be 1.
  size_t shownCells = 0;
  for (int i = 0; i < slots[1]->table->transform()->childCount(); ++i) {
    shownCells += slots[1]->table->transform()->GetChild(i)->sceneObject()->activeSelf();
  }
  EXPECT_EQ(shownCells, 1u) << "a reused slot hides the cells of its last items";

  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace EventRankingRewardTest
