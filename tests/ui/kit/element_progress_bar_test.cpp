/*
 * Follows progress bars from a value to the picture and from a touch back to a value. A value is
 * clamped, turned into a fraction of its range and shown as a sprite's fill or draw region and a
 * handle position; an animation on the same object can spread the change over time. Most tests use
 * a 200-unit foreground centred on the bar, so the ends lie at -100 and 100 and expected positions
 * can be worked out by hand. The touch test needs a whole UI scene, since a press has to find the
 * bar through camera and collider.
 */
#include "ui/kit/element_progress_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using namespace DevKit_::ProgressBar_;
using Widgets::Sprite;

class ElementProgressBarTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    root = Engine::SceneObject::Create("Bar");
  }
  // A 200 x 20 foreground centred on the bar's object.
  template <class Bar>
  Engine::Ref<Bar> MakeBar(Sprite::Type type) {
    // The foreground is a child and the bar sits on the root itself. `_sprite` is set by hand
    // right after the bar is added; a bar left without one takes a sprite on its own object.
    auto fore = Widgets::WidgetTools::AddWidget<Sprite>(root, 1);
    fore->type = type;
    fore->SetDimensions(200, 20);
    auto bar = root->AddComponent<Bar>();
    bar->_sprite = fore;
    return bar;
  }
  Engine::Ref<Engine::SceneObject> root;
};

TEST_F(ElementProgressBarTest, TheFractionIsClampedAndRaisedOnlyWhenItChanges) {
  auto bar = MakeBar<ElementProgressBar>(Sprite::Type::Filled);
  std::vector<float> seen;
  bar->SetOnChange([&](float f) { seen.push_back(f); });
  bar->SetValue(0.2f, true);
  bar->SetValue(1.5f, true);
  bar->SetValue(1.0f, true);
  bar->SetValue(-3, false);
  bar->SetValue(NAN, true);
  // Two of the five calls are heard: 1.5 is clamped to 1 and raised, the following 1.0 changes
  // nothing, -3 becomes 0 silently because of `false`, and NAN also counts as 0, which is no
  // change any more.
  EXPECT_EQ(seen, (std::vector<float>{0.2f, 1.0f}));
  EXPECT_EQ(bar->value(), 0.0f);
  EXPECT_EQ(bar->_sprite->fillAmount(), 0.0f);

  // The second listener records the negative, so its calls can be told from the first one's.
  // AddOnChange returns the id by which it is removed; the listener from SetOnChange stays and
  // still hears 0.6.
  const int32_t second = bar->AddOnChange([&](float f) { seen.push_back(-f); });
  bar->SetValue(0.5f, true);
  bar->RemoveOnChange(second);
  bar->SetValue(0.6f, true);
  EXPECT_EQ(seen, (std::vector<float>{0.2f, 1.0f, 0.5f, -0.5f, 0.6f}));
}

TEST_F(ElementProgressBarTest, ASlicedForegroundShowsItsShareFromTheFillSide) {
  auto bar = MakeBar<ElementProgressBar>(Sprite::Type::Sliced);
  struct Case {
    FillDirection direction;
    float fraction;
    // x and y are the lower corner of the part drawn, z and w the upper one, as shares of the
    // sprite. Filling from the right at 0.25 starts at 1 - 0.25 = 0.75; the two directions that
    // start at the far side also set `invert`.
    Engine::Vector4 region;
    bool invert;
  };
  const Case cases[] = {
      {FillDirection::LeftToRight, 0.25f, {0, 0, 0.25f, 1}, false},
      {FillDirection::RightToLeft, 0.25f, {0.75f, 0, 1, 1}, true},
      {FillDirection::BottomToTop, 0.5f, {0, 0, 1, 0.5f}, false},
      {FillDirection::TopToBottom, 0.5f, {0, 0.5f, 1, 1}, true},
  };
  for (const auto& c : cases) {
    bar->fillDirection(c.direction);
    bar->SetValue(c.fraction, false);
    const auto r = bar->_sprite->drawRegion;
    EXPECT_EQ(r.x, c.region.x);
    EXPECT_EQ(r.y, c.region.y);
    EXPECT_EQ(r.z, c.region.z);
    EXPECT_EQ(r.w, c.region.w);
    EXPECT_EQ(bar->_sprite->invert, c.invert);
    EXPECT_TRUE(bar->_sprite->enabled());
  }
  // At zero the sprite is disabled altogether instead of being given a region without width.
  bar->SetValue(0, false);
  EXPECT_FALSE(bar->_sprite->enabled()) << "an empty bar draws nothing";
}

TEST_F(ElementProgressBarTest, TheHandleStandsAtTheEndOfTheDrawnPartOnWholeUnits) {
  auto bar = MakeBar<ElementProgressBar>(Sprite::Type::Filled);
  auto handle = Widgets::WidgetTools::AddWidget<Sprite>(root, 2);
  bar->_handle = handle;
  bar->SetValue(0.25f, false);
  // On a 200-unit bar the end of the fill is at 200 x fraction - 100, so 0.25 gives -50.
  EXPECT_EQ(handle->transform()->localPosition().x, -50.0f);
  bar->SetValue(0.2537f, false);  // -49.26 lands on -49
  EXPECT_EQ(handle->transform()->localPosition().x, -49.0f);
  EXPECT_EQ(handle->transform()->localPosition().z, 0.0f);
  bar->fillDirection(FillDirection::RightToLeft);
  bar->_sprite->invert = true;
  bar->SetValue(1, false);
  // Filling from the right, a full bar ends at its left edge: 100 - 200 = -100.
  EXPECT_EQ(handle->transform()->localPosition().x, -100.0f);
}

TEST_F(ElementProgressBarTest, TypedBarsMapTheirRangeAndAnEmptyRangeIsFull) {
  auto bar = MakeBar<ElementProgressBarInt>(Sprite::Type::Filled);
  std::vector<float> seen;
  bar->SetOnChange([&](float f) { seen.push_back(f); });
  // The bar starts with the range 0..0, where a plain division would be 0 / 0; a full bar is the
  // agreed answer, and the position must stay a number too.
  bar->SetValue(5);
  EXPECT_EQ(bar->value(), 0) << "clamped into 0..0";
  EXPECT_EQ(bar->fraction(), 1.0f) << "min equal to max shows a full bar";
  EXPECT_FALSE(std::isnan(bar->GetPositionByValue(0)));

  bar->SetMax(3);
  bar->SetValue(1);
  EXPECT_NEAR(bar->fraction(), 1.0f / 3, 1e-6);
  bar->SetMax(0);
  EXPECT_EQ(bar->max(), 0);
  EXPECT_EQ(bar->value(), 1) << "the stored value is not clamped again";
  EXPECT_EQ(bar->fraction(), 1.0f);

  bar->SetMinMax(0, 10);
  // The result depends on the range set before: the min comes out as 10, the old max, while the
  // max becomes 30.
  bar->SetMinMax(20, 30);
  EXPECT_EQ(bar->min(), 10);
  EXPECT_EQ(bar->max(), 30);

  auto longBar = root->AddComponent<ElementProgressBarLong>();
  // Ends given in the wrong order come out sorted.
  longBar->SetMinMax(200, 100);
  EXPECT_EQ(longBar->min(), 100);
  EXPECT_EQ(longBar->max(), 200);
  // The width of this range does not fit into a signed 64-bit integer, so it cannot be taken by
  // subtracting in the bar's own type.
  longBar->SetMinMax(INT64_MIN, INT64_MAX);
  longBar->SetValue(INT64_MAX);
  EXPECT_EQ(longBar->fraction(), 1.0f) << "a range across the whole type does not overflow";
  const auto own = longBar->sprite();
  EXPECT_TRUE(own);
  EXPECT_EQ(own, root->GetComponent<Sprite>()) << "a bar without a foreground takes a sprite on its object";

  auto floatBar = MakeBar<ElementProgressBarFloat>(Sprite::Type::Filled);
  floatBar->SetMax(2.5f).SetMin(2.5f).SetValue(2.5f);
  EXPECT_EQ(floatBar->fraction(), 1.0f);
  floatBar->SetMinMax(2.5f, 5);
  // (3.75 - 2.5) / (5 - 2.5) = 0.5, and all of these numbers are exact in binary, so the
  // comparison can be exact.
  floatBar->SetValue(3.75f);
  EXPECT_EQ(floatBar->fraction(), 0.5f);
}

TEST_F(ElementProgressBarTest, PositionsAlongTheForegroundFollowTheFillDirection) {
  auto bar = MakeBar<ElementProgressBarInt>(Sprite::Type::Filled);
  bar->SetMax(100);
  // 25 of 100 is a quarter of the way: -100 + 50 = -50 along the width of 200 and -10 + 5 = -5
  // along the height of 20. The opposite directions mirror the sign.
  const std::pair<FillDirection, float> cases[] = {
      {FillDirection::LeftToRight, -50}, {FillDirection::RightToLeft, 50},
      {FillDirection::BottomToTop, -5}, {FillDirection::TopToBottom, 5}};
  for (const auto& [direction, expected] : cases) {
    bar->fillDirection(direction);
    EXPECT_FLOAT_EQ(bar->GetPositionByValue(25), expected) << static_cast<int>(direction);
  }
}

TEST_F(ElementProgressBarTest, AChangeRunsOverItsDurationAndJumpsWhenStopped) {
  auto bar = MakeBar<ElementProgressBar>(Sprite::Type::Filled);
  bar->SetValue(0.2f, false);
  auto anim = root->AddComponent<ElementProgressBarAnimation>();
  anim->PlayAnimation(true);

  // Per unit 1: the whole bar in 0.1 s, so 0.2 -> 0.7 takes 0.05 s.
  bar->SetValue(0.7f, true);
  EXPECT_FLOAT_EQ(bar->value(), 0.2f) << "the frame of the change still shows the old fraction";
  std::vector<float> shown;
  // Each 0.02 s frame moves the bar by 0.2: 0.4, 0.6, then 0.8, which is held at the target of
  // 0.7. The fourth frame finds the animation over.
  for (int i = 0; i < 4; ++i) {
    StepFrame(0.02);
    shown.push_back(bar->value());
  }
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_NEAR(shown[0], 0.4f, 1e-5);
  EXPECT_NEAR(shown[1], 0.6f, 1e-5);
  EXPECT_FLOAT_EQ(shown[2], 0.7f);
  EXPECT_FALSE(anim->IsAnimating());

  // A fixed second, whatever the change; turning the animation off jumps to the end.
  anim->IsFixedDuration(true);
  bar->SetValue(0.8f, true);
  // Ten frames of 0.05 s are half of the fixed second, so the bar is halfway from 0.7 to 0.8.
  StepFrames(10, 0.05);
  EXPECT_NEAR(bar->value(), 0.75f, 1e-4);
  anim->PlayAnimation(false);
  EXPECT_FLOAT_EQ(bar->value(), 0.8f);
  EXPECT_FALSE(anim->IsAnimating());

  // Without animation a change is shown at once; disabling mid-run jumps as well.
  bar->SetValue(0.1f, true);
  EXPECT_FLOAT_EQ(bar->value(), 0.1f);
  anim->PlayAnimation(true);
  bar->SetValue(0.9f, true);
  // One tenth of the fixed second, so the run is still under way and disabling has something to
  // jump over.
  StepFrame(0.1);
  anim->enabled(false);
  EXPECT_FLOAT_EQ(bar->value(), 0.9f);
  EXPECT_FLOAT_EQ(anim->ShownValue(), 0.9f);
}

// A UI root 720 units high on a 1920 x 1080 screen (1.5 pixels a unit, the
// centre at the origin) with a 400-unit bar that takes touches.
class ElementProgressBarTouchTest : public ZovTest::LoopFixture {
 protected:
  // Order matters in this set-up: the screen size comes before the scale is updated from it, and
  // the root gets layer 5, the one layer the camera draws, before children are added. The collider
  // is fitted after the widget has its size, and the bar goes on the collider's object so that the
  // press reaches it.
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    auto uiRoot = Engine::SceneObject::Create("UI Root")->AddComponent<Widgets::UiRoot>();
    uiRoot->sceneObject()->layer(5);
    auto camObject = Widgets::WidgetTools::AddChild(uiRoot->sceneObject(), "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    auto camera = camObject->AddComponent<Engine::Camera>();
    camera->cullingMask = 1 << 5;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    camObject->AddComponent<Widgets::UiCamera>();
    uiRoot->UpdateScale();
    auto panel = Widgets::WidgetTools::AddChild(uiRoot->sceneObject(), "Panel")->AddComponent<Widgets::Panel>();
    auto back = Widgets::WidgetTools::AddWidget<Widgets::Widget>(panel->sceneObject(), 1);
    back->SetDimensions(400, 40);
    back->sceneObject()->AddComponent<Widgets::BoxCollider>();
    back->ResizeCollider();
    auto fore = Widgets::WidgetTools::AddWidget<Sprite>(back->sceneObject(), 2);
    fore->type = Sprite::Type::Filled;
    fore->SetDimensions(400, 40);
    bar = back->sceneObject()->AddComponent<ElementProgressBar>();
    bar->_sprite = fore;
  }
  // `x` is in UI units from the centre: 100 becomes pixel 960 + 150 = 1110, at half the screen's
  // height. The touch begins and ends in separate frames, so it is seen as a press and then a
  // release.
  void Press(float x) {
    const Engine::Vector2 p{960 + x * 1.5f, 540};
    Engine::Input::BeginTouch(0, p);
    StepFrame();
    Engine::Input::EndTouch(0, p);
    StepFrames(2);
  }
  Engine::Ref<ElementProgressBar> bar;
};

TEST_F(ElementProgressBarTouchTest, APressSetsTheFractionWhereItLands) {
  std::vector<float> seen;
  bar->SetOnChange([&](float f) { seen.push_back(f); });
  // The bar reaches from -200 to 200, so a press at 100 is (100 + 200) / 400 = 0.75 along it.
  Press(100);
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
  Press(-300);
  EXPECT_FLOAT_EQ(bar->value(), 0.75f) << "off the bar: no press reaches it";
  bar->fillDirection(FillDirection::RightToLeft);
  bar->_sprite->invert = true;
  // Counted from the right edge this is (200 + 100) / 400 = 0.75 again; a press that ignored the
  // direction would give 0.25.
  Press(-100);
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
  ASSERT_FALSE(seen.empty());
  EXPECT_FLOAT_EQ(seen.front(), 0.75f);
}

}  // namespace
