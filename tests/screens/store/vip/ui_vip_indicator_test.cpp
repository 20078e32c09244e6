// The VIP page's grade indicator as the player uses it: one toggle per card
// grade sized to share the bar, the player's grade lit, a tapped grade
// centred among the cards, the lit toggle kept on when tapped again, and the
// arrows moving the light along.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/store/vip/ui_vip.h"
#include "vip_fixture.h"

namespace VipScreensTest {
namespace {

namespace VipNs = Zov::Scene::Ui::Content::VIP;

class VipIndicatorTest : public VipFixture {
 protected:
  void SetUp() override {
    VipFixture::SetUp();
    OpenVipScreens();
  }
  Ref<VipNs::UiVIP> OpenVip() {
    auto page = Zov::UI_::OpenContent<VipNs::UiVIP>();
    StepFrames(3);
    return page;
  }
  static std::vector<int32_t> Lit(const Ref<VipNs::UiFrameIndicator>& indicator) {
    std::vector<int32_t> lit;
    for (const auto& item : indicator->Items()) {
      if (item->IsSelect()) lit.push_back(item->Grade);
    }
    return lit;
  }
  static Ref<VipNs::UiFrameIndicatorItem> ItemOf(const Ref<VipNs::UiFrameIndicator>& indicator, int32_t grade) {
    for (const auto& item : indicator->Items()) {
      if (item->Grade == grade) return item;
    }
    return {};
  }
};

TEST_F(VipIndicatorTest, TheIndicatorFollowsTheCardsBothWays) {
  Player(2, 0, kVipNow + 3600);
  auto page = OpenVip();
  ASSERT_TRUE(page);
  auto indicator = page->uiframeIndicator;
  ASSERT_TRUE(indicator);
  ASSERT_EQ(indicator->Items().size(), 10u) << "as many as the cards";
  EXPECT_EQ(indicator->Items().front()->Grade, 1);
  // (420 - 20 - 2 x 9) / 10, in whole units.
  EXPECT_EQ(indicator->Items().front()->Widget()->width(), 38);
  EXPECT_EQ(Lit(indicator), std::vector<int32_t>{2});

  Tap(ItemOf(indicator, 5));
  EXPECT_EQ(page->uiframeScrollviewHorizontal->ViewGrade(), 5) << "the cards follow the indicator";
  EXPECT_EQ(Lit(indicator), std::vector<int32_t>{5});
  EXPECT_EQ(indicator->SelectedGrade(), 5);

  Tap(ItemOf(indicator, 5));
  EXPECT_EQ(Lit(indicator), std::vector<int32_t>{5}) << "the lit grade cannot be switched off";

  Tap(page->buttonRight);
  EXPECT_EQ(page->uiframeScrollviewHorizontal->ViewGrade(), 6);
  EXPECT_EQ(Lit(indicator), std::vector<int32_t>{6}) << "the indicator follows the cards";
  Tap(ItemOf(indicator, 1));
  Tap(page->buttonLeft);
  EXPECT_EQ(Lit(indicator), std::vector<int32_t>{1}) << "nothing below the lowest grade";
}

TEST_F(VipIndicatorTest, FromGradeTenTheIndicatorHasEveryGradeUpToTheTopAndLightsTheTopOne) {
  Player(10, 0, kVipNow + 3600);
  auto page = OpenVip();
  ASSERT_TRUE(page);
  auto indicator = page->uiframeIndicator;
  EXPECT_EQ(page->uiframeScrollviewHorizontal->Cards().size(), 12u);
  ASSERT_EQ(indicator->Items().size(), 12u) << "one item per card, the top grade's included";
  EXPECT_EQ(Lit(indicator), std::vector<int32_t>{10});
  Tap(page->buttonRight);
  Tap(page->buttonRight);
  EXPECT_EQ(page->uiframeScrollviewHorizontal->ViewGrade(), 12);
  EXPECT_EQ(Lit(indicator), std::vector<int32_t>{12}) << "the top grade lights its own item";
  Tap(ItemOf(indicator, 11));
  EXPECT_EQ(page->uiframeScrollviewHorizontal->ViewGrade(), 11);
  Tap(ItemOf(indicator, 12));
  EXPECT_EQ(page->uiframeScrollviewHorizontal->ViewGrade(), 12) << "the top grade's item brings its card";

  // A rebuild for a new grade (every change of the VIP data) keeps one light.
  Player(3, 0, kVipNow + 3600);
  StepFrames(3);
  EXPECT_EQ(indicator->Items().size(), 10u);
  EXPECT_EQ(Lit(indicator), std::vector<int32_t>{3});
}

}  // namespace
}  // namespace VipScreensTest
