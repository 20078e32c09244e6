// The package banner of the HUD as the store's state fills it: the offers it
// shows and in which order, the turn of the carousel on the game clock, the
// default entry, the countdown of a limited offer and its leaving, the new
// marker, and where a tap on an entry leads.
#include "ui/hud/mainframe/ui_main_frame_package_banner.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/hud/hud_frames_fixture.h"

namespace HudBannerTest {
namespace {

using Engine::Ref;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
using V = std::vector<std::string>;

constexpr int64_t kNow = 1'700'000'000;

P::PackageStoreProduct Product(int32_t id, const char* icon, int32_t popupType, int32_t endTime = 0) {
  P::PackageStoreProduct p;
  p.ID = id;
  p.NAME = "Offer " + std::to_string(id);
  p.ICON = icon;
  p.POPUP_TYPE = popupType;
  p.BUY_END_TIME = endTime;
  p.SHORTCUT = "pkg_" + std::to_string(id);
  return p;
}

class PackageBannerTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"POPUP_ICON_CHANGE_TIME","VALUE":"3","TYPE":"float"}])", false));
    Zov::Data::Manager::Reset();
    MF::UiMainFramePackageBanner::RegisterTypes();
  }
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    HudFramesFixture::TearDown();
  }
  // The store's package list; each product's ORDER comes from the category
  // that shows it, in the order given here.
  static void PostProducts(const std::vector<P::PackageStoreProduct>& products, std::vector<int32_t> order = {}) {
    P::PackageStoreCategory category;
    category.ID = 1;
    for (size_t i = 0; i < order.size(); ++i) {
      P::PackageStoreCategoryItem item;
      item.SHOW_ID = order[i];
      item.ORDER = static_cast<int32_t>(i + 1);
      category.SHOW.push_back(item);
    }
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::PackageStoreProductList>(std::vector<P::PackageStoreCategory>{category}, products, kNow)});
  }
  static void PostFreebox(int32_t taken) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::PackageFreebox>(taken)});
  }
  Ref<MF::UiMainFramePackageBanner> OpenBanner() {
    auto banner = Open<MF::UiMainFramePackageBanner>("UiMainFramePackageBanner");
    StepFrames(2);
    return banner;
  }
  // Each shown entry: its icon, and its name or its countdown.
  static V Entries(const Ref<MF::UiMainFramePackageBanner>& banner) {
    V out;
    for (const auto& item : banner->VisibleItems()) {
      const bool timed = item->widgetTime->sceneObject()->activeSelf();
      out.push_back(item->spriteIcon->spriteName + " " +
                    (timed ? "(" + item->labelRemainTime->text() + ")" : item->labelName->text()));
    }
    return out;
  }
  static std::string Centered(const Ref<MF::UiMainFramePackageBanner>& banner) {
    auto item = banner->CenteredItem();
    return item ? item->spriteIcon->spriteName : "(none)";
  }
};

TEST_F(PackageBannerTest, SpecialOffersShowInTheirOrderAndTurnOnTheGameClock) {
  // 3 is not special and 5 has no icon: neither takes part.
  PostProducts({Product(1, "icon_a", 0), Product(2, "icon_b", 0), Product(3, "icon_main", 1), Product(4, "icon_c", 0),
                Product(5, "", 0)},
               {4, 1, 2});
  auto banner = OpenBanner();
  EXPECT_EQ(Entries(banner), (V{"icon_c Offer 4", "icon_a Offer 1", "icon_b Offer 2"}));
  // The first is centred at once, each next one a period later, round and round.
  const V expected = {"icon_c", "icon_a", "icon_b", "icon_c"};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Centered(banner), expected[i]) << "turn " << i;
    RunFor(2.9);
    EXPECT_EQ(Centered(banner), expected[i]) << "turn " << i << ", just before its period ends";
    RunFor(0.1);
  }
  // The running client's report: one line for each entry's first turn, not
  // one every period for as long as the banner turns.
  EXPECT_EQ(TakeHudLines(), (V{"UiMainFramePackageBanner: shows Offer 4 (1 of 3)",
                               "UiMainFramePackageBanner: shows Offer 1 (2 of 3)",
                               "UiMainFramePackageBanner: shows Offer 2 (3 of 3)"}));
  // A refresh starts the turn again from the kept index.
  EXPECT_EQ(banner->RotateIndex(), 1);
  PostProducts({Product(1, "icon_a", 0), Product(2, "icon_b", 0)}, {1, 2});
  StepFrames(2);
  EXPECT_EQ(Entries(banner), (V{"icon_a Offer 1", "icon_b Offer 2"}));
  EXPECT_EQ(Centered(banner), "icon_b");
  // A new list is reported anew.
  EXPECT_EQ(TakeHudLines(), (V{"UiMainFramePackageBanner: shows Offer 2 (2 of 2)"}));
}

// The period is read on every turn: a wait under way keeps the one it read.
// Turning, the banner keeps its one frame subscription, and lets it go asleep.
TEST_F(PackageBannerTest, TheTurnReadsItsPeriodEachTimeOnOneFrameSubscriptionLetGoAsleep) {
  PostProducts({Product(1, "icon_a", 0), Product(2, "icon_b", 0), Product(4, "icon_c", 0)}, {4, 1, 2});
  auto banner = OpenBanner();
  auto& loop = Engine::FrameLoop::Main();
  ASSERT_EQ(Centered(banner), "icon_c");
  RunFor(3.0);
  EXPECT_EQ(Centered(banner), "icon_a");
  const size_t callbacks = loop.CallbackCount(Engine::Phase::Update);
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"POPUP_ICON_CHANGE_TIME","VALUE":"1","TYPE":"float"}])", false));
  struct Step {
    double run;
    const char* centred;
  };
  const Step steps[] = {{2.9, "icon_a"}, {0.1, "icon_b"}, {0.9, "icon_b"}, {0.1, "icon_c"}, {1.0, "icon_a"}};
  for (const auto& step : steps) {
    RunFor(step.run);
    EXPECT_EQ(Centered(banner), step.centred) << "after " << step.run << " s more";
    EXPECT_EQ(loop.CallbackCount(Engine::Phase::Update), callbacks) << "no subscription added for a turn";
  }
  banner->OnSleep();
  EXPECT_EQ(loop.CallbackCount(Engine::Phase::Update), callbacks - 1) << "asleep, the turning let go of the loop";
  RunFor(2.0);
  EXPECT_TRUE(banner->VisibleItems().empty());
}

TEST_F(PackageBannerTest, WithoutSpecialOffersOneEntryHoldsStill) {
  const struct {
    const char* name;
    std::vector<P::PackageStoreProduct> products;
    std::string entry;
    bool limited;
  } cases[] = {
      {"the main offer", {Product(3, "icon_main", 2)}, "icon_main Offer 3", false},
      {"nothing to offer", {Product(5, "", 2)},
       "icon_eventBanner_03 " + Zov::Extension::ToLocalize(MF::UiMainFramePackageBannerItem::kTextDefaultName), false},
      {"a main offer on sale for a while", {Product(3, "icon_main", 2, 3662)}, "icon_main (01:01:01)", true},
  };
  auto banner = OpenBanner();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto products = c.products;
    // End times here count from now.
    for (auto& p : products) {
      if (p.BUY_END_TIME != 0) p.BUY_END_TIME += static_cast<int32_t>(Vantel::Utility::Timer::SynchronizedSecond());
    }
    PostProducts(products);
    StepFrames(2);
    ASSERT_EQ(Entries(banner), V{c.entry});
    const auto item = banner->VisibleItems()[0];
    EXPECT_EQ(item->widgetBgLimit->sceneObject()->activeSelf(), c.limited);
    EXPECT_EQ(item->widgetBgNormal->sceneObject()->activeSelf(), !c.limited);
    RunFor(10);
    EXPECT_EQ(banner->CenteredItem(), item) << "one entry is never turned away";
  }
  EXPECT_NE(Zov::Extension::ToLocalize(MF::UiMainFramePackageBannerItem::kTextDefaultName), "NeedData");
}

TEST_F(PackageBannerTest, ALimitedOfferCountsDownAndLeavesWhenItEnds) {
  PostProducts({Product(1, "icon_a", 0, kNow + 5), Product(2, "icon_b", 0), Product(3, "icon_c", 0, kNow + 60)},
               {1, 2, 3});
  auto banner = OpenBanner();
  // The countdowns show the whole seconds left, written once a second.
  EXPECT_EQ(Entries(banner), (V{"icon_a (00:00:04)", "icon_b Offer 2", "icon_c (00:00:59)"}));
  RunFor(2);
  EXPECT_EQ(Entries(banner)[0], "icon_a (00:00:02)");
  RunFor(3.5);
  // The first to end leaves the list; the other keeps counting.
  EXPECT_EQ(Entries(banner), (V{"icon_b Offer 2", "icon_c (00:00:54)"}));
}

TEST_F(PackageBannerTest, TheNewMarkerShowsWhileTheFreeBoxWaitsOrASpecialOfferIsOnSale) {
  auto banner = OpenBanner();
  const struct {
    int32_t freeboxTaken;
    bool special;
    bool shown;
  } cases[] = {{0, false, true}, {1, false, false}, {1, true, true}, {0, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.freeboxTaken) + (c.special ? " special" : ""));
    PostProducts({Product(1, "icon_a", c.special ? 0 : 1)});
    PostFreebox(c.freeboxTaken);
    StepFrames(2);
    EXPECT_EQ(banner->widgetNew->sceneObject()->activeSelf(), c.shown);
  }
}

TEST_F(PackageBannerTest, ATapOpensThePackageStoreAtTheEntrysOffer) {
  PostProducts({Product(7, "icon_a", 0)}, {7});
  auto banner = OpenBanner();
  Tap(banner->VisibleItems()[0]);
  PostProducts({});
  StepFrames(2);
  ASSERT_EQ(banner->VisibleItems().size(), 1u);
  Tap(banner->VisibleItems()[0]);
  EXPECT_EQ(shortcuts, (V{"Zov.Shortcut.Node.OpenUiPackageStore=pkg_7", "Zov.Shortcut.Node.OpenUiPackageStore"}));
}

TEST_F(PackageBannerTest, ASleepingBannerParksItsEntriesAndStopsTurning) {
  PostProducts({Product(1, "icon_a", 0), Product(2, "icon_b", 0)}, {1, 2});
  auto banner = OpenBanner();
  const auto first = banner->VisibleItems();
  ASSERT_EQ(first.size(), 2u);
  banner->OnSleep();
  EXPECT_TRUE(banner->VisibleItems().empty());
  PostProducts({Product(1, "icon_a", 0)}, {1});
  RunFor(4);
  EXPECT_TRUE(banner->VisibleItems().empty()) << "asleep, it follows the store no more";
  banner->OnWakeUp();
  StepFrames(2);
  ASSERT_EQ(banner->VisibleItems().size(), 1u);
  EXPECT_TRUE(banner->VisibleItems()[0] == first[0] || banner->VisibleItems()[0] == first[1])
      << "entries are reused, not made again";
}

}  // namespace
}  // namespace HudBannerTest

namespace HudBannerTest {
namespace {

// A finger held on an entry while the banner turns to the next: the press
// stops the slide, so the release opens the entry pressed.
TEST_F(PackageBannerTest, ATapOnAnEntryWhileTheBannerTurnsOpensThatEntry) {
  PostProducts({Product(7, "icon_a", 0), Product(8, "icon_b", 0)}, {7, 8});
  auto banner = OpenBanner();
  ASSERT_EQ(banner->VisibleItems().size(), 2u);
  const std::string first = Centered(banner);
  for (int i = 0; i < 400 && Centered(banner) == first; ++i) StepFrame();
  ASSERT_NE(Centered(banner), first) << "the banner turned";
  // The entry that was centred until now, still mostly in view.
  Ref<MF::UiMainFramePackageBannerItem> pressed;
  for (const auto& item : banner->VisibleItems()) {
    if (item != banner->CenteredItem()) pressed = item;
  }
  ASSERT_TRUE(pressed);
  const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(pressed->transform()->position());
  shortcuts.clear();
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  RunFor(0.3);
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
  StepFrames(2);
  ASSERT_EQ(shortcuts.size(), 1u);
  EXPECT_EQ(shortcuts[0].rfind("Zov.Shortcut.Node.OpenUiPackageStore=pkg_", 0), 0u) << shortcuts[0];
}

}  // namespace
}  // namespace HudBannerTest
