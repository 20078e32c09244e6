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
#include "ui/events/rescuesignal/ui_event_rescue_signal.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace RescueSignalTest {
namespace {

namespace RS = Zov::Scene::Ui::Content::Event::RescueSignal;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;

// Loads a small set of linked rows, so that the two settings lead to rewards the test can name.
class RescueSignalTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventRescueSignal"});
    ASSERT_TRUE(T::Manager::event_base.LoadTable(R"([{"KEY":123,"_NAME":190101}])", false));
    // The chain runs from setting to item: the wrecked ships' setting names reward 7101, whose
    // groups 11 and 12 match the CODE of the two item group rows, and these give items 11010001
    // and 21010001.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194},{"KEY":21010001,"_NAME":100195}])",
                                                false));
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":7101,"GROUP1":11,"GROUP2":12}])", false));
    ASSERT_TRUE(T::Manager::item_group.LoadTable(
        R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":1,"DICE":100},{"KEY":12001,"CODE":12,"ITEM":21010001,"NUM":1,"DICE":100}])",
        false));
    // The lawless ships' setting is missing: it reads as 0, no rewards.
    ASSERT_TRUE(T::Manager::event_config.LoadTable(R"([{"KEY":"WRECKED_SHIP_MAIN_REWARD","VALUE":"7101"}])", false));
  }
  // The tables are shared by the whole program, so their rows are cleared here, or later tests
  // would find them.
  void TearDown() override {
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::event_base.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    T::Manager::event_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

TEST_F(RescueSignalTest, TheScreenShowsTheSettingsRewardsAndPagesItsCategoriesWithinTheirEnds) {
  auto page = Zov::UI_::OpenContent<RS::UiEventRescueSignal>();
  ASSERT_TRUE(page);
  // The event is handed over after the page has opened; its name, 190101, becomes the title.
  page->Set(123);
  StepFrames(3);
  // The title belongs to the page around the content, so it is looked up among the parents.
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->Contents);
  EXPECT_EQ(shell->Contents->Title, ToLocalize(190101));
  auto wrecked = page->WreckedRewards();
  // One reward for each of the two groups, in the order GROUP1, GROUP2.
  ASSERT_EQ(wrecked.size(), 2u);
  EXPECT_EQ(wrecked[0]->ItemId(), 11010001);
  EXPECT_EQ(wrecked[1]->labelName->text(), ToLocalize(100195));
  EXPECT_TRUE(page->LawlessRewards().empty()) << "a missing setting gives no rewards";

  EXPECT_EQ(page->ViewPage(), 0);
  Tap(page->buttonLeftCursor);
  EXPECT_EQ(page->ViewPage(), 0) << "no page before the first";
  // Four taps are two more than needed: 0, 1, 2, then it stays at 2.
  for (int i = 0; i < 4; ++i) Tap(page->buttonRightCursor);
  EXPECT_EQ(page->ViewPage(), 2) << "no page after the last";
  Tap(page->buttonLeftCursor);
  // One step back gives 1 at once, so the extra taps were not counted up beyond the end.
  EXPECT_EQ(page->ViewPage(), 1);
  // Gives a call that is sent late the time to appear in the record.
  StepFrames(10);
  EXPECT_TRUE(TakeCalls().empty()) << "the screen sends nothing";
}

}  // namespace
}  // namespace RescueSignalTest
