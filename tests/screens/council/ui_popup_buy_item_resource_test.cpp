// The purchase-count popup as the council store's buyer uses it: the cost
// follows the count (in 64 bits, so a large total is right), the maximum
// button fills the count, confirm hands the count over and keeps the popup
// open, and cancel hands nothing over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/widgets/label.h"
#include "screens/council/store/ui_popup_buy_item_resource.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"

namespace BuyItemResourceTest {
namespace {

using Engine::Ref;
using Popup = Zov::Scene::Ui::Content::Council::UiPopupBuyItemResource;

class BuyItemResourceTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupBuyItemResource", "MessageBox"});
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":700,"CASH":0,"_NAME":101813}])", false));
  }
  void TearDown() override {
    Zov::Table::Manager::item_base.dicData.Clear();
    CommonFixture::TearDown();
  }
  Ref<Popup> Show(int32_t max, int32_t perCost) {
    auto popup = OpenPopup<Popup>();
    if (popup) {
      popup->SetContent(700, max, 1, perCost, Zov::Data::EResourceType::gold,
                        [this](int32_t count) { bought.push_back(count); });
    }
    StepFrames(2);
    return popup;
  }
  std::vector<int32_t> bought;
};

TEST_F(BuyItemResourceTest, TheCostFollowsTheCountAndConfirmHandsItOver) {
  auto popup = Show(12, 100);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelCost->text(), "100") << "one item's price at first";
  popup->slider->SetValue(7, true);
  EXPECT_EQ(popup->labelCost->text(), "700");
  Tap(popup->buttonMax);
  EXPECT_EQ(popup->labelCost->text(), "1200");
  Tap(popup->buttonConfirm);
  EXPECT_EQ(bought, std::vector<int32_t>{12});
  EXPECT_TRUE(popup->IsOpened()) << "the buyer closes it when its purchase is done";
}

TEST_F(BuyItemResourceTest, ALargeTotalIsNotCutTo32BitsAndCancelBuysNothing) {
  auto popup = Show(5000, 900'000);
  ASSERT_TRUE(popup);
  Tap(popup->buttonMax);
  EXPECT_EQ(popup->labelCost->text(), "4500000000");
  Tap(popup->buttonCancle);
  EXPECT_TRUE(bought.empty());
  EXPECT_FALSE(popup->IsOpened());
}

// The close button buys nothing; opened again for another purchase, the
// popup counts from one at the new price and hands the count to the new buyer.
TEST_F(BuyItemResourceTest, CloseBuysNothingAndAReopenedPopupServesTheNewPurchase) {
  auto popup = Show(12, 100);
  ASSERT_TRUE(popup);
  Tap(popup->buttonMax);
  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_TRUE(bought.empty());
  EXPECT_FALSE(popup->IsOpened());
  std::vector<int32_t> second;
  auto again = OpenPopup<Popup>();
  ASSERT_TRUE(again);
  again->SetContent(700, 3, 1, 40, Zov::Data::EResourceType::gold, [&second](int32_t count) { second.push_back(count); });
  StepFrames(2);
  EXPECT_EQ(again->labelCost->text(), "40") << "one item at the new price";
  Tap(again->buttonMax);
  EXPECT_EQ(again->labelCost->text(), "120");
  Tap(again->buttonConfirm);
  EXPECT_EQ(second, std::vector<int32_t>{3});
  EXPECT_TRUE(bought.empty()) << "nothing goes to the last buyer";
}

TEST_F(BuyItemResourceTest, WithAMaximumOfOneEveryWayGivesOne) {
  auto popup = Show(1, 10);
  ASSERT_TRUE(popup);
  popup->slider->SetValue(0, true);
  Tap(popup->buttonMax);
  Tap(popup->buttonConfirm);
  EXPECT_EQ(bought, std::vector<int32_t>{1});
}

}  // namespace
}  // namespace BuyItemResourceTest
