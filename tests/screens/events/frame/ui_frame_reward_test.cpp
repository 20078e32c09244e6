// The reward strip and the grade box from their templates: the strip's cells
// reused in order (a shorter fill hides the rest, a longer one makes more,
// an unknown item's cell hidden) and the grade as the step of the event's
// highest step, a step past every row being its own highest.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/state/progress/event_structures.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/frame/ui_frame_reward.h"
#include "screens/events/slot/ui_event_page_reward_slot_item.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventRewardGradeTest {
namespace {

using Engine::Ref;
namespace F = Zov::Scene::Ui::Content::Event::Frame;
namespace T = Zov::Table;

// Opens the strip and the grade box as frames over small item, mission stage and mission group
// tables loaded from inline JSON, so that each expected cell, name and step follows from a row in
// view. Each test opens its frame, steps the loop, then calls Set and reads the labels or cells
// back. The tables belong to the static Manager, not to the fixture, so TearDown empties them for
// the tests that run next.
class EventRewardGradeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameReward", "UiFrameGrade"});
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])", false));
    // Event 108 has steps 1 and 5, so its highest is 5. A highest step taken over all rows,
    // without regard to the event, would read 9 from event 109.
    ASSERT_TRUE(T::Manager::event_mission_stage.LoadTable(
        R"([{"KEY":1,"EVENT_CODE":108,"STEP":1},{"KEY":2,"EVENT_CODE":108,"STEP":5},{"KEY":3,"EVENT_CODE":109,"STEP":9}])",
        false));
    ASSERT_TRUE(T::Manager::event_mission_group.LoadTable(R"([{"KEY":1,"MISSION_CODE":15001,"_DESC":190131}])", false));
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::event_mission_stage.dicData.Clear();
    T::Manager::event_mission_group.dicData.Clear();
    CommonFixture::TearDown();
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeSelf(); }
};

TEST_F(EventRewardGradeTest, TheRewardStripReusesItsCellsInOrder) {
  auto strip = mode->OpenUiFrame<F::UiFrameReward>(false);
  ASSERT_TRUE(strip);
  StepFrames(2);
  EXPECT_EQ(strip->labelTitle->text(), Zov::Extension::ToLocalize(100846));
  // The middle id has no row in item_base. Its cell still takes a place, so Items() has three
  // entries and 21010001 stays at index 2.
  strip->Set({11010001, 99999999, 21010001});
  auto cells = strip->Items();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]->labelName->text(), Zov::Extension::ToLocalize(100194));
  EXPECT_FALSE(Shown(cells[1].As<Engine::Component>())) << "an item the tables do not know shows no cell";
  EXPECT_EQ(cells[2]->ItemId(), 21010001);
  // Held by its own ref because the next fill shortens Items() to one entry, and the hidden cell
  // can then no longer be reached through it.
  const Ref<Zov::Scene::Ui::Content::Event::Slot::Items::UiEventPageRewardSlotItem> third = cells[2];

  strip->Set({21010001});
  cells = strip->Items();
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->ItemId(), 21010001);
  EXPECT_FALSE(Shown(third.As<Engine::Component>())) << "a shorter fill hides the cells it does not use";

  // One cell more than the strip has made so far; the ids repeat, and each occurrence gets a cell
  // of its own.
  strip->Set({11010001, 21010001, 11010001, 21010001});
  EXPECT_EQ(strip->Items().size(), 4u) << "a longer fill makes the cells it lacks";
  EXPECT_TRUE(Shown(strip->Items()[3].As<Engine::Component>()));
}

TEST_F(EventRewardGradeTest, TheGradeReadsAsTheStepOfTheHighestStep) {
  auto grade = mode->OpenUiFrame<F::UiFrameGrade>(false);
  ASSERT_TRUE(grade);
  StepFrames(2);
  EXPECT_EQ(grade->labelGradetext->text(), Zov::Extension::ToLocalize(100609));
  const struct {
    int32_t step;
    const char* shown;
  } cases[] = {{3, "3 / 5"}, {5, "5 / 5"}, {7, "7 / 7"}};
  for (const auto& c : cases) {
    // The first argument is the mission group's key, the last the event code. Step 3 of event 108
    // reads 3 / 5; step 7 lies past 5, so the second number rises to 7.
    grade->Set(1, c.step, 108);
    EXPECT_EQ(grade->labelGrade->text(), c.shown) << "step " << c.step;
  }
  EXPECT_EQ(grade->labelMissionName->text(), Zov::Extension::ToLocalize(190131));
  grade->labelMissionName->text("kept");
  grade->Set(42, 2, 108);
  EXPECT_EQ(grade->labelMissionName->text(), "kept") << "no mission group row leaves the name as it was";

  auto data = std::make_shared<Zov::Data::Target::EventStructureForJourneyWarData>();
  data->event_code = 108;
  // The data overload shows rotate as the step: 2 here, against 108's highest step 5, gives 2 / 5.
  data->rotate = 2;
  data->mission_group_key = 1;
  data->end_time = Vantel::Utility::Timer::Now().AddSeconds(3600);
  grade->Set(*data);
  StepFrames(2);
  EXPECT_EQ(grade->labelGrade->text(), "2 / 5");
  EXPECT_NE(grade->labelTime->text().find("Time left"), std::string::npos) << grade->labelTime->text();
}

}  // namespace
}  // namespace EventRewardGradeTest
