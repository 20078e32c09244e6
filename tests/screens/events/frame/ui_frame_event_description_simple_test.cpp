// The captioned-icon description from its template: a new content hides
// every icon and the next icons reuse the hidden ones before any is made;
// labels stay hidden until given a text.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/events/frame/ui_frame_event_description_simple.h"
#include "screens/events/slot/ui_event_description_icon.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventDescriptionSimpleTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::Content::Event::UiFrameEventDescriptionSimple;

// Each test starts from a frame freshly opened from its template with no content set, so the first
// checks see the template's own state.
class EventDescriptionSimpleTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameEventDescriptionSimple"});
    frame = mode->OpenUiFrame<UiFrameEventDescriptionSimple>(false);
    ASSERT_TRUE(frame);
    // Steps two frames before a test looks at the frame, so the checks run on an opened frame and
    // not in the middle of its opening.
    StepFrames(2);
  }
  Ref<UiFrameEventDescriptionSimple> frame;
};

TEST_F(EventDescriptionSimpleTest, ANewContentHidesTheIconsAndTheNextOnesReuseThem) {
  EXPECT_FALSE(frame->labelTitle->sceneObject()->activeSelf()) << "no title before one is given";
  EXPECT_FALSE(frame->labelDescription->sceneObject()->activeSelf());
  // SetContent and AddIcon chain, and the order matters: a later SetContent would clear the icons
  // added before it.
  frame->SetContent("Collect", "Bring relics home.").AddIcon("icon_a", "Relic").AddIcon("icon_b", "Gold");
  EXPECT_TRUE(frame->labelTitle->sceneObject()->activeSelf());
  EXPECT_EQ(frame->labelDescription->text(), "Bring relics home.");
  ASSERT_EQ(frame->ActiveIconList.size(), 2u);
  EXPECT_EQ(frame->ActiveIconList[1]->labelTitle->text(), "Gold");
  EXPECT_EQ(frame->ActiveIconList[1]->spriteIcon->spriteName, "icon_b");
  // Holds the first icon itself, because the next SetContent empties ActiveIconList and its hidden
  // object could no longer be reached through the list.
  const Ref<UiFrameEventDescriptionSimple::Icon> first = frame->ActiveIconList[0];

  frame->SetContent("Again", "");
  EXPECT_TRUE(frame->ActiveIconList.empty());
  EXPECT_FALSE(first->sceneObject()->activeSelf()) << "no icon of the last content stays visible";
  EXPECT_EQ(frame->PooledCount(), 2u);

  // Two icons were pooled, so taking one must leave 2 - 1 = 1; a newly made icon would leave the
  // count at 2.
  frame->AddIcon("icon_c", "Ore");
  ASSERT_EQ(frame->ActiveIconList.size(), 1u);
  EXPECT_EQ(frame->PooledCount(), 1u) << "a pooled icon is reused, none is made";
  EXPECT_TRUE(frame->ActiveIconList[0]->sceneObject()->activeSelf());
  EXPECT_EQ(frame->ActiveIconList[0]->labelTitle->text(), "Ore");
}

}  // namespace
}  // namespace EventDescriptionSimpleTest
