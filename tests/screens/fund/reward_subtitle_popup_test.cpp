// The fund centre's reward popup with a subtitle: the reward centre's list
// inside it, filled again on a second call; a group whose items have no
// rows lists nothing; both buttons close it and send nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state/base/inventory_targets.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/fund/reward/ui_popup_reward_subtitle_group_info.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/widgets/common/common_fixture.h"

namespace RewardSubtitlePopupTest {
namespace {

namespace Tables = Zov::Table;
using Engine::Ref;
using Zov::Scene::Ui::Content::Module::FundCenter::UiPopupRewardSubtitleGroupInfo;

// Fixture that gives the popup's reward list its own small set of table rows. A reward key is
// followed from item_group_reward to item_group and on to item_base, so the number of shown rows
// depends on the rows loaded in SetUp.
class RewardSubtitlePopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupRewardSubtitleGroupInfo", "UiRewardGroupInfo", "UiIconItem"});
    ASSERT_TRUE(Tables::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2}])", false));
    // Group 7 holds the mineral; group 9 only an item without a row.
    ASSERT_TRUE(Tables::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":71},{"KEY":9,"GROUP1":91}])", false));
    // GROUP1 of a reward group is matched with CODE here: key 7 leads to 71 and so to item
    // 11010001, while key 9 leads to 91 and item 11019999, which item_base does not hold.
    ASSERT_TRUE(Tables::Manager::item_group.LoadTable(
        R"([{"KEY":71001,"CODE":71,"ITEM":11010001,"NUM":25},{"KEY":91001,"CODE":91,"ITEM":11019999,"NUM":3}])", false));
  }
  void TearDown() override {
    // The tables are shared through Tables::Manager, so rows left in them would reach the tests
    // that run afterwards.
    for (auto* table : std::initializer_list<Tables::ITable*>{
             &Tables::Manager::item_base, &Tables::Manager::item_group_reward, &Tables::Manager::item_group}) {
      table->ResetTable();
    }
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Counts the rows whose object is switched on, not the size of Rows(), because a row may stay in
  // the list while hidden. Each active row adds 1.
  static size_t ShownRows(const Ref<UiPopupRewardSubtitleGroupInfo>& popup) {
    size_t n = 0;
    for (const auto& row : popup->RewardGroupInfo()->Rows()) n += row->sceneObject()->activeSelf();
    return n;
  }
};

TEST_F(RewardSubtitlePopupTest, ItShowsTitleSubtitleAndTheListAndASecondCallReplacesThemAll) {
  auto popup = OpenPopup<UiPopupRewardSubtitleGroupInfo>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->RewardGroupInfo()) << "the list opens with the popup";
  popup->SetContents("Deposit reward", "Paid at maturity", 7);
  EXPECT_EQ(popup->labelTitle->text(), "Deposit reward");
  EXPECT_EQ(popup->labelSub->text(), "Paid at maturity");
  EXPECT_EQ(ShownRows(popup), 1u);
  EXPECT_EQ(popup->labelConfirm->text(), "OK");

  // This overload takes the items directly instead of a group key. The same item is passed twice,
  // with 4 and 9, and must give two rows: duplicates are not merged.
  popup->SetContents("Term bonus", "Day 3", std::vector<Zov::Data::Target::Item>{{11010001, 4}, {11010001, 9}});
  EXPECT_EQ(popup->labelTitle->text(), "Term bonus");
  EXPECT_EQ(popup->labelSub->text(), "Day 3");
  EXPECT_EQ(ShownRows(popup), 2u);

  // Coming after a call that showed two rows, the zero also proves that earlier rows do not stay
  // visible.
  popup->SetContents("Empty", "Nothing known", 9);
  EXPECT_EQ(ShownRows(popup), 0u) << "an item without a row is skipped";
  EXPECT_EQ(popup->labelSub->text(), "Nothing known");
}

TEST_F(RewardSubtitlePopupTest, BothButtonsCloseItAndSendNothing) {
  for (int confirm = 0; confirm < 2; ++confirm) {
    auto popup = OpenPopup<UiPopupRewardSubtitleGroupInfo>();
    ASSERT_TRUE(popup);
    popup->SetContents("Box", "", 7);
    // Drops the calls recorded so far, so the last check sees just what the tap caused.
    TakeCalls();
    Tap(confirm ? popup->buttonConfirm : popup->buttonClose);
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened()) << (confirm ? "confirm" : "close");
    EXPECT_TRUE(TakeCalls().empty());
  }
}

}  // namespace
}  // namespace RewardSubtitlePopupTest
