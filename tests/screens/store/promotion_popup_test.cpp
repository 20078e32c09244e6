// The promotion popup as the player sees it: banners in the promotions'
// order, the centred banner's progress and the carousel's move (wrapping
// from the last banner, while the indicator's buttons stop at the ends), the
// popup reused from its pool for another promotion list with nothing of the
// last one left, and the not-today check box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/skin_records.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/promotion/ui_popup_promotion.h"
#include "support/allocation_count.h"
#include "ui/widgets/common/common_fixture.h"

namespace PromotionPopupTest {
namespace {

namespace Promo = Zov::Scene::Ui::Content::Popup::Promotion;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using V = std::vector<std::string>;

P::PromotionData Promotion(const std::string& key, int32_t order, const std::string& banner, int32_t baseKey = 0) {
  P::PromotionData p;
  p.KEY = key;
  p.SORT = order;
  p.SHORTCUT_TYPE = 1;
  p.SHORTCUT_INFO = baseKey;
  p.BANNER = banner;
  return p;
}

class PromotionPopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupPromotion"});
    // A day well after the epoch: a cleared choice is stored as the epoch.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'800'000'000}));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"PROMOTION_POPUP_AD_CHANGE_TIME","VALUE":"10"}])",
                                                           false));
  }
  void TearDown() override {
    Engine::PlayerPrefs::DeleteKey(Zov::Data::Target::TargetPromotion::NOT_SHOW_TODAY_CHECK_TIME_KEY);
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<Promo::UiPopupPromotion> OpenWith(std::vector<P::PromotionData> promotions) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourcePromotions>(std::move(promotions))});
    return OpenPopup<Promo::UiPopupPromotion>(false, true);
  }
  static V Names(const Ref<Promo::UiPopupPromotion>& popup) {
    V names;
    for (const auto& banner : popup->Banners()) names.push_back(banner->packageimageBannerTexture->MainName());
    return names;
  }
  // The banner whose countdown runs, -1 for none.
  static int Counting(const Ref<Promo::UiPopupPromotion>& popup) {
    for (const auto& banner : popup->Banners()) {
      if (banner->IsCounting()) return banner->Index();
    }
    return -1;
  }
  static bool Shown(const Ref<Widgets::Widget>& w) { return w && w->sceneObject()->activeInHierarchy(); }
};

TEST_F(PromotionPopupTest, BannersFollowTheOrderAndTheCarouselWrapsWhileTheButtonsStopAtTheEnds) {
  auto popup = OpenWith({Promotion("c", 3, "banner_c"), Promotion("a", 1, "banner_a"), Promotion("b", 2, "banner_b")});
  ASSERT_TRUE(popup);
  EXPECT_EQ(Names(popup), (V{"banner_a", "banner_b", "banner_c"}));
  auto indicator = popup->uiframeIndicator;
  ASSERT_EQ(indicator->ToggleCount(), 3u);
  EXPECT_EQ(indicator->SelectedIndex(), 0);
  EXPECT_EQ(Counting(popup), 0) << "the first banner is centred and counts";

  // Half of the ten seconds (the opening's half second counted): the bar is
  // half full; all ten: the next banner.
  StepFrames(225);
  auto first = popup->Banners()[0];
  EXPECT_TRUE(Shown(first->widgetProgress));
  EXPECT_NEAR(first->spriteProgress->fillAmount(), 0.5f, 0.01f);
  StepFrames(285);
  EXPECT_EQ(Counting(popup), 1);
  EXPECT_EQ(indicator->SelectedIndex(), 1);
  EXPECT_FALSE(Shown(first->widgetProgress)) << "only the centred banner shows its bar";

  // The indicator's next button to the last banner, then nothing further.
  Tap(indicator->buttonMoveNext);
  EXPECT_EQ(indicator->SelectedIndex(), 2);
  EXPECT_EQ(Counting(popup), 2);
  Tap(indicator->buttonMoveNext);
  EXPECT_EQ(indicator->SelectedIndex(), 2) << "no wrap by the button";

  // The last banner's countdown wraps the carousel to the first.
  StepFrames(520);
  EXPECT_EQ(indicator->SelectedIndex(), 0);
  EXPECT_EQ(Counting(popup), 0);
}

// The popup stays open over a still home base while its carousel moves on
// by itself: once every banner has been centred, the moves that follow (the
// next banner centred, its countdown started, the indicator following) ask
// the heap for nothing.
TEST_F(PromotionPopupTest, TheCarouselMovingOnByItselfAllocatesNothing) {
  if (!ZovTest::AllocationCount::Available()) GTEST_SKIP() << "no allocation hooks in this build";
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"PROMOTION_POPUP_AD_CHANGE_TIME","VALUE":"1"}])",
                                                         false));
  auto popup = OpenWith({Promotion("a", 1, "banner_a"), Promotion("b", 2, "banner_b")});
  ASSERT_TRUE(popup);
  auto indicator = popup->uiframeIndicator;
  // Twice round the carousel: every banner centred and counted once.
  StepFrames(250);
  int moves = 0;
  int selected = indicator->SelectedIndex();
  uint64_t made = 0;
  for (int frame = 0; frame < 300; ++frame) {
    {
      ZovTest::AllocationCount count;
      StepFrame();
      made += count.Count();
    }
    if (indicator->SelectedIndex() != selected) ++moves, selected = indicator->SelectedIndex();
  }
  EXPECT_GE(moves, 4) << "the carousel moved on by itself";
  EXPECT_EQ(made, 0u);
}

TEST_F(PromotionPopupTest, TheReusedPopupShowsOnlyTheNewPromotionWithNothingOfTheLastOnesState) {
  auto popup = OpenWith({Promotion("a", 1, "banner_a"), Promotion("b", 2, "banner_b")});
  ASSERT_TRUE(popup);
  StepFrames(100);
  ASSERT_EQ(Counting(popup), 0);
  const auto used = popup->Banners();
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());

  // Another product: one banner, without a shortcut.
  auto again = OpenWith({Promotion("d", 1, "banner_d")});
  ASSERT_TRUE(again);
  EXPECT_EQ(again, popup) << "the pooled popup";
  ASSERT_EQ(Names(again), (V{"banner_d"}));
  auto banner = again->Banners()[0];
  EXPECT_TRUE(banner == used[0] || banner == used[1]) << "a banner kept from the last opening";
  EXPECT_FALSE(banner->IsCounting()) << "one banner: no automatic change";
  EXPECT_FALSE(Shown(banner->widgetProgress));
  EXPECT_EQ(again->uiframeIndicator->ToggleCount(), 1u);
  Tap(again->uiframeIndicator->buttonMoveNext);
  EXPECT_EQ(again->uiframeIndicator->SelectedIndex(), 0);
  StepFrames(600);
  EXPECT_EQ(Counting(again), -1);

  // Its move button closes the popup and, with no shortcut, runs nothing.
  TakeCalls();
  Tap(banner->buttonMove);
  StepFrames(25);
  EXPECT_FALSE(again->IsOpened());
  EXPECT_EQ(TakeCalls(), V{});
}

// The indicator's dots are handed out again at each opening, in another
// order than they were parked: a dot chosen in the last opening (which takes
// no tap while chosen) comes back as any other, so every dot but the first
// takes a tap and leads to its own banner.
TEST_F(PromotionPopupTest, ADotChosenInTheLastOpeningTakesTapsForItsNewBanner) {
  const std::vector<P::PromotionData> three{Promotion("a", 1, "banner_a"), Promotion("b", 2, "banner_b"),
                                            Promotion("c", 3, "banner_c")};
  const auto dots = [](const Ref<Promo::UiPopupPromotion>& popup) {
    std::vector<Ref<DevKit_::Toggle_::ElementToggle>> shown;
    for (const auto& t : popup->uiframeIndicator->togglegroupIndicator->GetComponentsInChildren<DevKit_::Toggle_::ElementToggle>()) {
      if (t->sceneObject()->activeInHierarchy()) shown.push_back(t);
    }
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
      return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    return shown;
  };
  // Chosen in the last opening: the dot of the second and of the third banner.
  for (const int chosen : {1, 2}) {
    SCOPED_TRACE(chosen);
    auto popup = OpenWith(three);
    ASSERT_TRUE(popup);
    ASSERT_EQ(dots(popup).size(), 3u);
    Tap(dots(popup)[static_cast<size_t>(chosen)]->button);
    ASSERT_EQ(popup->uiframeIndicator->SelectedIndex(), chosen);
    Tap(popup->buttonClose);
    StepFrames(25);
    ASSERT_FALSE(popup->IsOpened());

    auto again = OpenWith(three);
    ASSERT_EQ(again, popup) << "the pooled popup";
    const auto shown = dots(again);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(again->uiframeIndicator->SelectedIndex(), 0);
    for (size_t i = 1; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(shown[i]->button->isEnabled()) << "a dot not chosen takes taps";
      Tap(shown[i]->button);
      EXPECT_EQ(again->uiframeIndicator->SelectedIndex(), static_cast<int>(i));
      EXPECT_EQ(Counting(again), static_cast<int>(i)) << "its banner is centred";
    }
    Tap(again->buttonClose);
    StepFrames(25);
  }
}

TEST_F(PromotionPopupTest, TheCheckBoxKeepsThePopupAwayForTheDayAndShowsTickedWhenOpenedAnyway) {
  auto popup = OpenWith({Promotion("a", 1, "banner_a")});
  ASSERT_TRUE(popup);
  auto target = Zov::Data::Manager::Common::Promotion();
  ASSERT_TRUE(target);
  EXPECT_FALSE(popup->toggleCheckNotShowToday->IsToggle());
  Tap(popup->toggleCheckNotShowToday);
  ASSERT_TRUE(popup->toggleCheckNotShowToday->IsToggle());
  EXPECT_FALSE(target->NotShowToday()) << "stored when the popup closes";
  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_TRUE(target->NotShowToday());

  auto again = OpenWith({Promotion("a", 1, "banner_a")});
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->toggleCheckNotShowToday->IsToggle()) << "a forced opening shows the box ticked";
  Tap(again->toggleCheckNotShowToday);
  Tap(again->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(target->NotShowToday()) << "unticked: cleared";
}

}  // namespace
}  // namespace PromotionPopupTest
