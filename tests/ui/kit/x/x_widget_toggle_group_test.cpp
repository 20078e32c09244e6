// The widget radio group: which member a click picks, the delegate's veto,
// and each kind of look switched on its own; and the show/hide toggle.
#include "ui/kit/x/x_widget_toggle_group.h"

#include <gtest/gtest.h>

#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

// Drawn() recognises an active label by kOn, so kOff has to stay a different colour.
const Color kOn(1, 1, 0, 1), kOff(0.4f, 0.4f, 0.4f, 1);

// Three members, each an object with a sprite and a button and a child that holds the label. The
// lists run in parallel, so one index means the same member in each of them.
class XWidgetToggleGroupTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    root = SceneObject::Create("Filters");
    group = root->AddComponent<XWidgetToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      Ref<SceneObject> o = SceneObject::Create("Filter" + std::to_string(i));
      o->transform()->SetParent(root->transform(), false);
      group->sprite_list.push_back(o->AddComponent<Widgets::Sprite>());
      group->button_list.push_back(o->AddComponent<Widgets::ImageButton>());
      Ref<SceneObject> text = SceneObject::Create("Text");
      text->transform()->SetParent(o->transform(), false);
      group->label_list.push_back(text->AddComponent<Widgets::Label>());
    }
    // Only member 1 draws an effect, which lets the tests compare a label that takes the effect
    // colour with one that does not.
    group->label_list[1]->effectStyle = Widgets::Label::Effect::Outline;
    group->sprite_on = "tab_on";
    group->sprite_off = "tab_off";
    group->is_change_sprite_depth = true;
    group->depth_sprite_on = 5;
    group->depth_sprite_off = 2;
    group->is_change_label_color = true;
    group->is_change_label_effect_color = true;
    group->label_color_on = kOn;
    group->label_color_off = kOff;
    group->is_change_scale = true;
    group->scale_on = {1.2f, 1.2f, 1};
    StepFrame();  // the start draws every aspect
  }
  // Which member each aspect shows as active (-1: none).
  std::vector<int> Drawn() const {
    // Each aspect is found separately, so a look that fails to move shows up as a differing
    // number. If several members match, the highest index is reported.
    int sprite = -1, depth = -1, label = -1, scale = -1, normal = -1;
    for (int i = 0; i < 3; ++i) {
      const auto k = static_cast<size_t>(i);
      if (group->sprite_list[k]->spriteName == "tab_on") sprite = i;
      if (group->sprite_list[k]->depth() == 5) depth = i;
      if (group->label_list[k]->color == kOn) label = i;
      if (group->sprite_list[k]->transform()->localScale() == Vector3(1.2f, 1.2f, 1)) scale = i;
      // The button keeps its own name for the normal sprite, so it is checked apart from the
      // sprite's current name.
      if (group->button_list[k]->normalSprite == "tab_on") normal = i;
    }
    return {sprite, depth, label, scale, normal};
  }
  // The click arrives as a message to the group with the clicked member as its argument. The
  // member is taken from sprite_list, so this helper needs that list filled.
  void Click(int i) {
    Engine::Messages::Call(root, "OnToggleButton", group->sprite_list[static_cast<size_t>(i)]->sceneObject());
  }

  Ref<SceneObject> root;
  Ref<XWidgetToggleGroup> group;
};

TEST_F(XWidgetToggleGroupTest, AClickMovesEveryAspectUnlessTheDelegateRefuses) {
  EXPECT_EQ(Drawn(), (std::vector<int>{0, 0, 0, 0, 0}));
  std::vector<int> asked;
  // Captured by reference, so the test can change the answer between clicks.
  bool accept = true;
  group->toggle_delegate = [&](int index) {
    asked.push_back(index);
    return accept;
  };
  Click(1);
  EXPECT_EQ(Drawn(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(group->label_list[1]->effectColor, kOn);  // it draws an outline
  // Label 0 has no effect style, so its effect colour is left untouched.
  EXPECT_EQ(group->label_list[0]->effectColor, Color::black());

  accept = false;
  Click(2);
  // The delegate is asked before anything changes, so a refusal needs no rollback of index or
  // look.
  EXPECT_EQ(group->active_index, 1);
  EXPECT_EQ(Drawn(), (std::vector<int>{1, 1, 1, 1, 1}));

  // The active member again: asked and redrawn, unless same clicks are ignored.
  accept = true;
  // A wrong name is planted so that a redraw of the already active member becomes visible.
  group->sprite_list[1]->spriteName = "stale";
  Click(1);
  EXPECT_EQ(group->sprite_list[1]->spriteName, "tab_on");
  group->ignore_same_button = true;
  Click(1);
  // The 2 is the refused click and the last 1 the repeated one. The ignored click adds no entry,
  // so it is dropped before the delegate is asked.
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 1}));

  group->ResetToggleButton(7);  // past every list: nothing drawn active
  EXPECT_EQ(Drawn(), (std::vector<int>{-1, -1, -1, -1, -1}));
}

TEST_F(XWidgetToggleGroupTest, WithoutButtonsSpritesResolveTheClickAndWithoutEitherTheIndexStays) {
  group->button_list.clear();
  Click(2);
  EXPECT_EQ(group->active_index, 2);
  Ref<SceneObject> stranger = SceneObject::Create("Stranger");
  // An object that is in no list leaves the active index as it was.
  group->OnToggleButton(stranger);
  EXPECT_EQ(group->active_index, 2);

  group->sprite_list.clear();
  // Starts at -1 to show that the delegate really ran. With both lists empty the click cannot be
  // resolved, and the current index 2 is passed on.
  int asked = -1;
  group->toggle_delegate = [&](int index) {
    asked = index;
    return true;
  };
  group->OnToggleButton(stranger);
  EXPECT_EQ(asked, 2);
}

TEST_F(XWidgetToggleGroupTest, EnablingAMemberAndTheLookSwitchesThatAreOff) {
  group->SetToggleButtonEnable(2, false);
  // The whole object of the member is switched off, and its sprite and label go with it.
  EXPECT_FALSE(group->button_list[2]->sceneObject()->activeSelf());
  group->SetToggleButtonEnable(3, false);  // no such button: nothing

  group->is_change_sprite = false;
  group->is_change_scale = false;
  group->is_change_label_color = false;
  group->pixel_snap = true;
  group->InitializeButtonSprite();
  // pixel_snap is on, but with is_change_sprite off the buttons are not touched.
  EXPECT_FALSE(group->button_list[0]->pixelSnap);
  group->ResetToggleButton(1);
  // is_change_sprite_depth is still on, yet the depth stays with member 0 as well: it moves only
  // together with the sprite.
  EXPECT_EQ(Drawn(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(XWidgetToggleGroupTest, TheToggleObjectFlipsItsObjectAlsoFromHidden) {
  Ref<SceneObject> panel = SceneObject::Create("Panel");
  panel->AddComponent<XWidgetToggleObject>();
  Engine::Messages::Call(panel, "OnToggle");
  EXPECT_FALSE(panel->activeSelf());
  // The panel is inactive by now, so the message has to reach components on inactive objects, or
  // the toggle could never show it again.
  Engine::Messages::Call(panel, "OnToggle");
  EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
