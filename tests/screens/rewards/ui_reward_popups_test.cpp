// The reward previews: an item's description padded to four lines, a reward
// list with its resource and point rows before the group's items (items
// without a row dropped), rows reused and hidden on a smaller fill, and the
// item popup opened from an attendance day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/widgets/common/common_fixture.h"

namespace RewardPopupsTest {
namespace {

using Engine::Ref;
namespace RC = Zov::Scene::Ui::Content::Module::RewardCenter;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;

// Supplies two reward groups for the three popups under test. Group 7 mixes usable items with one
// that has no item row, while group 8 has eight plain rows, enough to make the list grow and then
// shrink.
class RewardPopupsFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupItemInfo", "UiPopupRewardGroupInfo", "UiRewardGroupInfo", "UiPopupRewardGroupItem", "UiIconItem"});
    // Text 999001 must wrap to four lines or more in the popup's label, since it covers the case
    // where no padding is added. Shortening it would break that test.
    ASSERT_TRUE(Tables::Manager::str_table.LoadTable(
        R"([{"KEY":999001,"ENG":"A description long enough to wrap over many lines: it tells what the item does, )"
        R"(where it comes from, what it is worth, how long it lasts, and what the player should do with it next."}])",
        true));
    // Item 2 of group 7 has no item_base row.
    ASSERT_TRUE(Tables::Manager::item_base.LoadTable(
        R"([{"KEY":11010001,"_NAME":100194,"_DESC":101024,"GRADE":2},)"
        R"({"KEY":11010003,"_NAME":100195,"_DESC":999001,"GRADE":4}])",
        false));
    // Groups are reached in two steps: reward key 7 names GROUP1 71, and the item_group rows with
    // CODE 71 are its contents. Key 8 leads to CODE 81 in the same way.
    ASSERT_TRUE(Tables::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":71},{"KEY":8,"GROUP1":81}])", false));
    // The amounts are chosen for their display: 1234567 must gain thousands separators, and 0 must
    // still give a row.
    std::string rows = R"([{"KEY":71001,"CODE":71,"ITEM":11010001,"NUM":1234567},)"
                       R"({"KEY":71002,"CODE":71,"ITEM":11010002,"NUM":2},)"
                       R"({"KEY":71003,"CODE":71,"ITEM":11010003,"NUM":0})";
    // Adds keys 81001 to 81008 with amounts 1 to 8. The leading comma continues the array begun
    // above, which is closed when the table is loaded.
    for (int i = 1; i <= 8; ++i) {
      rows += R"(,{"KEY":)" + std::to_string(81000 + i) + R"(,"CODE":81,"ITEM":11010001,"NUM":)" + std::to_string(i) + "}";
    }
    ASSERT_TRUE(Tables::Manager::item_group.LoadTable(rows + "]", false));
  }
  void TearDown() override {
    for (auto* table : std::initializer_list<Tables::ITable*>{
             &Tables::Manager::item_base, &Tables::Manager::item_group_reward, &Tables::Manager::item_group}) {
      table->ResetTable();
    }
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Turns the visible rows into "name amount background" strings, leaving the background out where
  // its sprite is disabled. Rows kept for reuse are inactive and are skipped.
  static V Shown(const std::vector<Ref<RC::SlotItem::UiPopupRewardGroupSlotItem>>& rows) {
    V out;
    for (const auto& row : rows) {
      if (!row->sceneObject()->activeSelf()) continue;
      out.push_back(row->labelText01->text() + " " + row->labelText02->text() +
                    (row->spriteBg->enabled() ? " " + row->spriteBg->spriteName : ""));
    }
    return out;
  }
};

TEST_F(RewardPopupsFixture, AnItemsDescriptionIsPaddedToFourLines) {
  auto popup = OpenPopup<RC::PopUp::UiPopupItemInfo>();
  ASSERT_TRUE(popup);
  popup->SetContents(11010001, 5);
  EXPECT_EQ(popup->labelItemName->text(), "Mineral");
  // One line of text gains three more, each holding a single space, which makes four.
  EXPECT_EQ(popup->labelItemInfo->text(), "Attendance reward received.\n \n \n ");
  // A text that already wraps to four lines keeps them.
  popup->SetContents(11010003, 1);
  EXPECT_GE(popup->labelItemInfo->lineCount(), 4);
  // Equality with the plain localized text shows that nothing was appended.
  EXPECT_EQ(popup->labelItemInfo->text(), Zov::Extension::ToLocalize(999001));
  // No row: empty name and description (padded).
  popup->SetContents(99, 1);
  // An unknown item still leaves a working popup that its button can close.
  EXPECT_EQ(popup->labelItemName->text(), "");
  Tap(popup->buttonConform);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(RewardPopupsFixture, AListShowsResourceAndPointRowsThenTheGroupsItemsAndReusesItsRows) {
  auto popup = OpenPopup<RC::PopUp::UiPopupRewardGroupInfo>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->RewardGroupInfo());
  // The nonzero amounts 500 and 10 become the resource and point rows, and the zeros between them
  // give none. The last argument is the reward group.
  popup->Set("Box", 500, 0, 0, 0, 10, 0, 7);
  EXPECT_EQ(popup->labelTitle->text(), "Box");
  const auto& list = popup->RewardGroupInfo();
  // Item backgrounds follow GRADE: 2 gives Bg_icontier_02 and 4 gives Bg_icontier_04. Item
  // 11010002 is absent because it has no item_base row.
  EXPECT_EQ(Shown(list->Rows()), (V{"Mineral 500", "Honor points 10 Bg_icontier_01", "Mineral 1,234,567 Bg_icontier_02",
                                     "Metal 0 Bg_icontier_04"}));
  ASSERT_EQ(list->EquipData().size(), 4u);
  // The dropped item still uses up a position: two fixed rows, then places 2, 3 and 4, with Metal
  // at 4 although it is entry 3 of the data.
  EXPECT_EQ(list->EquipData()[3].index, 4) << "after two fixed rows, the third item of the group";

  popup->SetContents("Eight", 8);
  EXPECT_EQ(Shown(list->Rows()).size(), 8u);
  // SetContents passes no resource or point amounts, so group 7 now fills two rows where Set
  // filled four.
  popup->SetContents("Box", 7);
  EXPECT_EQ(Shown(list->Rows()).size(), 2u);
  EXPECT_EQ(list->Rows().size(), 8u) << "the surplus rows are kept, hidden";
}

TEST_F(RewardPopupsFixture, TheGroupItemsPopupListsOnlyItems) {
  auto popup = OpenPopup<RC::PopUp::UiPopupRewardGroupItem>();
  ASSERT_TRUE(popup);
  popup->SetContents("Items", 7);
  ASSERT_EQ(popup->EquipData().size(), 2u);
  // Metal is the third row of the group but has index 1 here, whereas the list popup above gives
  // it 4. Code using the index must know which popup it came from.
  EXPECT_EQ(popup->EquipData()[1].index, 1) << "counting only the items shown";
  EXPECT_EQ(popup->EquipData()[1].title, "Metal");
}

}  // namespace
}  // namespace RewardPopupsTest
