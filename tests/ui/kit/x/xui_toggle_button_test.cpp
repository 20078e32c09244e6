// The X toggle button: which pictures show, which changes run the event, and
// a click delivered by the toolkit's message.
#include "ui/kit/x/xui_toggle_button.h"

#include <gtest/gtest.h>

#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/template_state.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;

class XUIToggleButtonTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    root = SceneObject::Create("Fold");
    toggle = root->AddComponent<XUIToggleButton>();
    toggle->img_off = Sprite("Closed");
    toggle->img_on = Sprite("Open");
    toggle->onToggleChange.AddListener([this] { events.push_back(toggle->value()); });
  }
  Ref<Widgets::Sprite> Sprite(const std::string& name) {
    Ref<SceneObject> o = SceneObject::Create(name);
    o->transform()->SetParent(root->transform(), false);
    return o->AddComponent<Widgets::Sprite>();
  }
  std::pair<bool, bool> Shown() const {
    return {toggle->img_off->sceneObject()->activeSelf(), toggle->img_on->sceneObject()->activeSelf()};
  }

  Ref<SceneObject> root;
  Ref<XUIToggleButton> toggle;
  std::vector<bool> events;
};

TEST_F(XUIToggleButtonTest, PicturesFollowTheValueByType) {
  StepFrame();  // the start shows the pictures of the value, without an event
  EXPECT_EQ(Shown(), std::make_pair(true, false));
  EXPECT_TRUE(events.empty());
  const struct {
    XUIToggleButton::EType type;
    bool value;
    std::pair<bool, bool> shown;
  } cases[] = {
      {XUIToggleButton::EType::overlay, true, {true, true}},
      {XUIToggleButton::EType::overlay, false, {true, false}},
      {XUIToggleButton::EType::change, true, {false, true}},
      {XUIToggleButton::EType::change, false, {true, false}},
  };
  for (const auto& c : cases) {
    toggle->toggle_type = c.type;
    toggle->SetHighlight(c.value);
    EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.type) << c.value;
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(XUIToggleButtonTest, ATemplateCanPrepareAToggleThatStartsOn) {
  using Engine::TemplateBuilder;
  auto fold = TemplateBuilder("Check")
                  .Add<XUIToggleButton>({{"toggle_type", static_cast<int>(XUIToggleButton::EType::change)},
                                         {"img_off", Engine::RefTo<Widgets::Sprite>("Off")},
                                         {"img_on", Engine::RefTo<Widgets::Sprite>("On")},
                                         {"_value", true}})
                  .Child(TemplateBuilder("Off").Add<Widgets::Sprite>())
                  .Child(TemplateBuilder("On").Add<Widgets::Sprite>())
                  .Make();
  Ref<SceneObject> check = fold->Instantiate(root->transform());
  auto button = check->GetComponent<XUIToggleButton>();
  ASSERT_TRUE(button);
  StepFrame();
  EXPECT_TRUE(button->value());
  EXPECT_FALSE(button->img_off->sceneObject()->activeSelf());
  EXPECT_TRUE(button->img_on->sceneObject()->activeSelf());
}

TEST_F(XUIToggleButtonTest, OnlyRealChangesByClickOrSetRunTheEvent) {
  toggle->Set(false);
  EXPECT_TRUE(events.empty());
  toggle->Set(true);
  toggle->Set(true);
  EXPECT_EQ(events, (std::vector<bool>{true}));

  events.clear();
  toggle->SetHighlight(true);
  Engine::Messages::Send(root, "OnClick");
  EXPECT_FALSE(toggle->value());
  EXPECT_EQ(events, (std::vector<bool>{false}));

  // A replaced change event hears only its own callback.
  std::vector<bool> heard;
  toggle->SetChangeEvent([&](XUIToggleButton& t) { heard.push_back(t.value()); });
  toggle->OnClick();
  EXPECT_EQ(events, (std::vector<bool>{false}));
  EXPECT_EQ(heard, (std::vector<bool>{true}));
}

// A fold handed out again: its value is the template's again, silently, and
// its pictures show the value it holds, put back or kept, whatever the
// shown flags put back before it say.
TEST_F(XUIToggleButtonTest, AHandOutPutsTheValueBackSilentlyAndShowsIt) {
  toggle->toggle_type = XUIToggleButton::EType::change;
  StepFrame();
  Widgets::TemplateStateHolder::Capture(root);
  toggle->OnClick();  // opened by the last use
  ASSERT_EQ(Shown(), std::make_pair(false, true));
  events.clear();
  Widgets::TemplateStateHolder::Restore(root);
  EXPECT_FALSE(toggle->value());
  EXPECT_EQ(Shown(), std::make_pair(true, false));
  EXPECT_TRUE(events.empty()) << "putting the value back is no player's change";
  // A next use that opens it runs its change, as a fresh fold's does.
  toggle->Set(true);
  EXPECT_EQ(events, std::vector<bool>{true});

  // A fold whose value a use keeps shows that value after the hand-out.
  Widgets::TemplateState::Keep(toggle, Widgets::TemplateState::KeepValue);
  Widgets::TemplateStateHolder::Restore(root);
  EXPECT_TRUE(toggle->value());
  EXPECT_EQ(Shown(), std::make_pair(false, true));
}

}  // namespace
