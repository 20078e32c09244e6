// The rescue signal event's screen as the player meets it: titled with the
// event's name, the main rewards of the two settings, the category pages
// paged by the cursors that stop at the ends, and no web call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/rescuesignal/ui_event_rescue_signal.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "support/log_capture.h"
#include "screens/events/event_appearances.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace RescueSignalTest {
namespace {

namespace RS = Zov::Scene::Ui::Content::Event::RescueSignal;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;

class RescueSignalTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventRescueSignal"});
    appearances.Install();
    ASSERT_TRUE(T::Manager::event_base.LoadTable(R"([{"KEY":123,"_NAME":190101}])", false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194},{"KEY":21010001,"_NAME":100195}])",
                                                false));
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":7101,"GROUP1":11,"GROUP2":12}])", false));
    ASSERT_TRUE(T::Manager::item_group.LoadTable(
        R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":1,"DICE":100},{"KEY":12001,"CODE":12,"ITEM":21010001,"NUM":1,"DICE":100}])",
        false));
    // The lawless ships' setting is missing: it reads as 0, no rewards.
    ASSERT_TRUE(T::Manager::event_config.LoadTable(R"([{"KEY":"WRECKED_SHIP_MAIN_REWARD","VALUE":"7101"}])", false));
  }
  void TearDown() override {
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::event_base.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    T::Manager::event_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    appearances.Uninstall();
    CommonFixture::TearDown();
  }
  EventsTest::EventAppearances appearances;
};

TEST_F(RescueSignalTest, TheScreenShowsTheSettingsRewardsAndPagesItsCategoriesWithinTheirEnds) {
  auto page = Zov::UI_::OpenContent<RS::UiEventRescueSignal>();
  ASSERT_TRUE(page);
  page->Set(123);
  StepFrames(3);
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->Contents);
  EXPECT_EQ(shell->Contents->Title, ToLocalize(190101));
  auto wrecked = page->WreckedRewards();
  ASSERT_EQ(wrecked.size(), 2u);
  EXPECT_EQ(wrecked[0]->ItemId(), 11010001);
  EXPECT_EQ(wrecked[1]->labelName->text(), ToLocalize(100195));
  EXPECT_TRUE(page->LawlessRewards().empty()) << "a missing setting gives no rewards";

  EXPECT_EQ(page->ViewPage(), 0);
  Tap(page->buttonLeftCursor);
  EXPECT_EQ(page->ViewPage(), 0) << "no page before the first";
  for (int i = 0; i < 4; ++i) Tap(page->buttonRightCursor);
  EXPECT_EQ(page->ViewPage(), 2) << "no page after the last";
  Tap(page->buttonLeftCursor);
  EXPECT_EQ(page->ViewPage(), 1);
  StepFrames(10);
  EXPECT_TRUE(TakeCalls().empty()) << "the screen sends nothing";
}

// The page's widgets are those of its look "rescue_signal", found by name, and
// the look stays with the page when it is opened again.
TEST_F(RescueSignalTest, ItsWidgetsAreThoseOfItsLookAndStayOnReopening) {
  auto page = Zov::UI_::OpenContent<RS::UiEventRescueSignal>();
  ASSERT_TRUE(page);
  page->Set(123);
  StepFrames(2);
  EXPECT_EQ(RS::UiEventRescueSignal::GetAppearanceName(), "rescue_signal");
  ASSERT_FALSE(appearances.asked.empty());
  EXPECT_EQ(appearances.asked.front(), "rescue_signal");
  ASSERT_TRUE(page->buttonLeftCursor && page->buttonRightCursor && page->indicator && page->tableCategory &&
              page->uicenteronchildCategory && page->uiscrollviewCategory && page->gridShipwreckRewards &&
              page->gridShiplawlessRewards && page->uiframeShipwreckReward && page->uiframeShiplawlessReward);
  EXPECT_EQ(page->Get<DevKit_::Button_::ElementButton>("buttonRightCursor").Get(), page->buttonRightCursor.Get());
  EXPECT_EQ(page->GetArray<Widgets::Grid>("gridShipwreckRewards").size(), 1u);
  EXPECT_TRUE(page->Get<Widgets::Grid>("gridShiplawlessRewards"));
  EXPECT_FALSE(page->Get<Widgets::Grid>("gridNone"));
  EXPECT_EQ(page->buttonRightCursor->transform()->parent()->sceneObject()->name(), "rescue_signal");
  EXPECT_TRUE(page->buttonRightCursor->transform()->IsChildOf(page->transform())) << "the look lies on the page";
  for (const auto& cell : page->WreckedRewards()) {
    EXPECT_TRUE(cell->transform()->IsChildOf(page->gridShipwreckRewards->transform())) << "cells fill the look's grid";
  }

  Tap(page->buttonRightCursor);
  ASSERT_EQ(page->ViewPage(), 1);
  const auto button = page->buttonRightCursor;
  ASSERT_TRUE(page->Close());
  StepFrames(2);
  appearances.asked.clear();
  page = Zov::UI_::OpenContent<RS::UiEventRescueSignal>();
  ASSERT_TRUE(page);
  page->Set(123);
  StepFrames(2);
  EXPECT_EQ(page->buttonRightCursor.Get(), button.Get()) << "the same look, not a second one";
  EXPECT_EQ(page->ViewPage(), 0) << "the first page again";
  EXPECT_EQ(page->WreckedRewards().size(), 2u) << "the cells of the last opening went back to their pool";
  Tap(page->buttonRightCursor);
  EXPECT_EQ(page->ViewPage(), 1) << "the cursors work again";
  EXPECT_TRUE(TakeCalls().empty());
}

// Without its look the page logs the loader's error, draws nothing and
// survives being set, stepped and closed.
TEST_F(RescueSignalTest, WithoutItsLookThePageIsLoggedAndShowsNothing) {
  appearances.refused.insert("rescue_signal");
  ZovTest::LogCapture log;
  auto page = Zov::UI_::OpenContent<RS::UiEventRescueSignal>();
  ASSERT_TRUE(page);
  page->Set(123);
  StepFrames(3);
  EXPECT_TRUE(log.Has("UIAppearanceLoader: no appearance template 'rescue_signal'"));
  EXPECT_FALSE(page->buttonLeftCursor || page->buttonRightCursor || page->indicator || page->tableCategory ||
               page->gridShipwreckRewards || page->uiframeShipwreckReward);
  EXPECT_TRUE(page->WreckedRewards().empty());
  EXPECT_TRUE(page->LawlessRewards().empty());
  EXPECT_EQ(page->ViewPage(), 0);
  EXPECT_EQ(page->transform()->childCount(), 1u) << "only the page's own background";
  ASSERT_TRUE(page->Close());
  StepFrames(2);
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace RescueSignalTest
