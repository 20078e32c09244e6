// The two-button message popup: what its entity shows, the buttons that run
// the entity's actions and close, the second line that takes no room when
// empty, and a pooled popup that never runs the last caller's actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "screens/commander/popups/ui_popup_message.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderPopupsTest {
namespace {

using Message = Zov::Scene::Ui::Content::Commander::UiPopupMessage;
using Engine::Ref;

// Opens the message popup with a set of callbacks, taps its buttons and reads the labels. Entity
// supplies the texts and a right-button action that writes to clicks, but leaves the left button
// without one. OpenMessage sets the entity before Refresh and then steps two frames, so the tests
// read widgets that are already filled. Where a test keeps its own pointer to the entity, it can
// change a callback and call Refresh again.
class UiPopupMessageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupMessage"});
  }
  static bool Shown(const Ref<Widgets::Label>& w) { return w && w->sceneObject()->activeInHierarchy(); }
  std::shared_ptr<Message::Entity> Entity(const std::string& second) {
    auto entity = std::make_shared<Message::Entity>();
    entity->_onTitle = [](const Message::Packet&) { return std::string("Use items"); };
    entity->_onContentFirst = [](const Message::Packet&) { return std::string("Use 12 experience items?"); };
    // The text is copied into the lambda, because the parameter is a reference that may end with
    // the call while the callback lives on.
    entity->_onContentSecond = [second](const Message::Packet&) { return second; };
    entity->_onLeftButtonText = [](const Message::Packet&) { return std::string("Cancel"); };
    entity->_onRightButtonText = [](const Message::Packet&) { return std::string("Use"); };
    entity->_onClickRightButton = [this](const Message::Packet&) { clicks.push_back("right"); };
    return entity;
  }
  Ref<Message> OpenMessage(std::shared_ptr<Message::Entity> entity) {
    auto popup = OpenPopup<Message>(false, true);
    if (popup) popup->SetEntity(std::move(entity)).Refresh();
    StepFrames(2);
    return popup;
  }
  std::vector<std::string> clicks;
};

TEST_F(UiPopupMessageTest, ShowsTheEntityAndTheRightButtonRunsItsActionThenCloses) {
  auto popup = OpenMessage(Entity("Levels past the cap are kept."));
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Use items");
  EXPECT_EQ(popup->labelContent[0]->text(), "Use 12 experience items?");
  EXPECT_TRUE(Shown(popup->labelContent[1]));
  EXPECT_EQ(popup->labelLeftButton->text(), "Cancel");
  EXPECT_EQ(popup->labelRightButton->text(), "Use");
  Tap(popup->buttonRight);
  // Checked before the frames that finish the close: the action belongs to the tap, and one entry
  // means it ran once.
  EXPECT_EQ(clicks, (std::vector<std::string>{"right"}));
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupMessageTest, ALeftButtonWithoutAnActionOnlyCloses) {
  auto popup = OpenMessage(Entity(""));
  ASSERT_TRUE(popup);
  Tap(popup->buttonLeft);
  EXPECT_TRUE(clicks.empty());
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupMessageTest, AnEmptySecondLineIsHiddenAndTakesNoRoom) {
  auto popup = OpenMessage(Entity("Levels past the cap are kept."));
  ASSERT_TRUE(popup);
  // The top edges: the table stacks the lines by their bounds.
  const auto top = [](const Ref<Widgets::Label>& l) { return l->transform()->localPosition().y + l->height() / 2.0f; };
  // Measured while the first line is visible, as the reference for the place the second line must
  // take later.
  const float firstTop = top(popup->labelContent[0]);
  popup->Close();
  StepFrames(25);

  auto entity = Entity("");
  entity->_onContentFirst = nullptr;  // no function: the empty text, not a placeholder
  popup = OpenMessage(entity);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Shown(popup->labelContent[0]));
  EXPECT_FALSE(Shown(popup->labelContent[1]));
  EXPECT_EQ(popup->labelContent[0]->text(), "");

  // The popup shares this entity, so a changed callback needs just a Refresh and no second
  // SetEntity.
  entity->_onContentSecond = [](const Message::Packet&) { return std::string("Only the second line."); };
  popup->Refresh();
  StepFrames(2);
  ASSERT_TRUE(Shown(popup->labelContent[1]));
  EXPECT_FLOAT_EQ(top(popup->labelContent[1]), firstTop)
      << "the second line moves up into the first line's room";
}

TEST_F(UiPopupMessageTest, APooledPopupOpenedWithoutAnEntityNeverRunsTheLastCallersAction) {
  auto popup = OpenMessage(Entity(""));
  ASSERT_TRUE(popup);
  popup->Close();
  StepFrames(25);
  auto again = OpenPopup<Message>(false, true);
  ASSERT_EQ(again.Get(), popup.Get());
  again->Refresh();
  // Rules out the old title without fixing what a popup with no entity shows instead.
  EXPECT_NE(again->labelTitle->text(), "Use items") << "no text of the last caller";
  Tap(again->buttonRight);
  EXPECT_TRUE(clicks.empty());
  StepFrames(25);
  EXPECT_FALSE(again->IsOpened());
}

}  // namespace
}  // namespace CommanderPopupsTest
