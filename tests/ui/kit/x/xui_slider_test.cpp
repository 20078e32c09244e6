// The X count slider: the bar, the buttons and the typed field all end in one
// clamped value, the callback hears only real changes, and an emptied field
// gets its minimum back once it is left.
#include "ui/kit/x/xui_slider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/progress_bar.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;

// Builds an XUISlider by hand from a bar, two buttons and an input field, then works it through
// those parts. The parts hang under one root that stays inactive until the slider's fields are
// set, so activation finds them complete. The tests act on a part or on the slider itself and
// compare its value, the field's text, the bar's position and the list of reported values. What
// the slider does per frame shows only after a StepFrame.
class XUISliderTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    root = SceneObject::Create("Count");
    root->SetActive(false);
    Ref<SceneObject> barObject = Child("Bar");
    bar = barObject->AddComponent<Widgets::Slider>();
    barCollider = barObject->AddComponent<Widgets::BoxCollider>();
    Ref<SceneObject> thumb = Child("Thumb");
    thumbCollider = thumb->AddComponent<Widgets::BoxCollider>();
    bar->thumb = thumb->transform();
    Ref<SceneObject> minus = Child("Minus");
    minus->AddComponent<Widgets::BoxCollider>();
    Ref<SceneObject> plus = Child("Plus");
    plus->AddComponent<Widgets::BoxCollider>();
    Ref<SceneObject> field = Child("Field");
    fieldCollider = field->AddComponent<Widgets::BoxCollider>();
    x = root->AddComponent<XUISlider>();
    x->slider = bar;
    x->btn_minus = minus->AddComponent<Widgets::Button>();
    x->btn_plus = plus->AddComponent<Widgets::Button>();
    x->input_value = field->AddComponent<Widgets::InputField>();
    x->btn_plus->onClick.Add([this] { ++designerClicks; });  // dropped by the wiring
    root->SetActive(true);
    // Set after activation, so nothing from start-up is recorded and the list of changes begins
    // empty in each test.
    x->onChangeValue = [this](XUISlider& s) { changes.push_back(s.valueLong()); };
  }
  Ref<SceneObject> Child(const std::string& name) {
    Ref<SceneObject> o = SceneObject::Create(name);
    o->transform()->SetParent(root->transform(), false);
    return o;
  }
  std::string Field() const { return x->input_value->value(); }

  Ref<SceneObject> root;
  Ref<Widgets::Slider> bar;
  Ref<Widgets::BoxCollider> barCollider, thumbCollider, fieldCollider;
  Ref<XUISlider> x;
  std::vector<int64_t> changes;
  int designerClicks = 0;
};

TEST_F(XUISliderTest, TheBarMapsFromZeroToTheMaximumAndRoundsHalvesToEven) {
  x->Init(1, 10);
  EXPECT_TRUE(changes.empty());
  x->SetValue(5);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);  // 5 / 10, not 4 / 9
  bar->value(0);
  EXPECT_EQ(x->valueLong(), 1);  // the left end is 0, clamped up

  // The value is position times maximum, rounded: 0.5 of 5 is 2.5 and gives 2, 0.75 of 2 is 1.5
  // and gives 2, 0.25 of 2 is 0.5 and gives 0. Rounding halves up would give 3 for the first and 1
  // for the third.
  const struct {
    int64_t max;
    float position;
    int64_t value;
  } cases[] = {{5, 0.5f, 2}, {2, 0.75f, 2}, {2, 0.25f, 0}, {2, 1.0f, 2}};
  for (const auto& c : cases) {
    x->Init(0, c.max);
    bar->value(c.position);
    EXPECT_EQ(x->valueLong(), c.value) << c.max << " at " << c.position;
    EXPECT_EQ(Field(), std::to_string(c.value));
  }
}

TEST_F(XUISliderTest, ButtonsStepByOneWithinTheRangeAndCallOnlyOnChange) {
  x->Init(0, 3, 3);
  EXPECT_EQ(changes, (std::vector<int64_t>{3}));
  x->btn_plus->onClick.Execute();  // at the maximum: nothing
  x->btn_minus->onClick.Execute();
  x->btn_minus->onClick.Execute();
  EXPECT_EQ(changes, (std::vector<int64_t>{3, 2, 1}));
  EXPECT_EQ(Field(), "1");
  // Plus was executed above, so a zero count shows that the handler added before activation is
  // gone from the button.
  EXPECT_EQ(designerClicks, 0);
  x->Init(0, 3, 1);  // the same value: no callback
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(XUISliderTest, TypedTextIsClampedAndAnEmptiedFieldGetsTheMinimumOnceLeft) {
  x->Init(2, 10);
  x->input_value->value("25");
  EXPECT_EQ(x->valueLong(), 10);
  EXPECT_EQ(Field(), "10");
  // None of these yields a count, the last because it is larger than int64_t can hold, so the
  // value stays at the 10 clamped from 25.
  for (const char* bad : {"abc", "-", "", "99999999999999999999"}) {
    x->input_value->isSelected(true);
    x->input_value->value(bad);
    EXPECT_EQ(x->valueLong(), 10) << bad;
  }
  // Being typed into, the empty field stays empty; left, it refills.
  StepFrame();
  EXPECT_EQ(Field(), "99999999999999999999");
  x->input_value->value(" ");
  StepFrame();
  EXPECT_EQ(Field(), " ");
  x->input_value->isSelected(false);
  StepFrame();
  // A blank counts as empty too, and leaving it moves the value itself from 10 to the minimum, not
  // just the text.
  EXPECT_EQ(x->valueLong(), 2);
  EXPECT_EQ(Field(), "2");

  // No watch while disabled.
  root->SetActive(false);
  x->input_value->value("");
  StepFrame();
  EXPECT_EQ(Field(), "");
  // The field is not selected any more, so only the inactive root kept it empty; the direct call
  // refills it without a frame.
  x->OnSummitInput();
  EXPECT_EQ(Field(), "2");
}

TEST_F(XUISliderTest, DisablingSwitchesEveryPartOnce) {
  x->IsEnabled(false);
  EXPECT_FALSE(x->btn_minus->isEnabled());
  EXPECT_FALSE(x->btn_plus->isEnabled());
  EXPECT_FALSE(barCollider->enabled());
  EXPECT_FALSE(thumbCollider->enabled());
  EXPECT_FALSE(fieldCollider->enabled());
  // Switched on behind the slider's back, so a second IsEnabled(false) that applied its state
  // again would show as a collider switched off.
  barCollider->enabled(true);
  x->IsEnabled(false);  // the same state: nothing is applied
  EXPECT_TRUE(barCollider->enabled());
  x->IsEnabled(true);
  EXPECT_TRUE(x->btn_plus->isEnabled());
  EXPECT_TRUE(fieldCollider->enabled());
}

TEST_F(XUISliderTest, ARangeEndingAtZeroPutsTheBarAtItsEndNeverNaN) {
  x->Init(0, 0);
  StepFrame();  // the forced redraw of the next frame
  // Value over maximum is 0 / 0 here, which is NaN in floating point; the bar is expected at 1
  // instead.
  EXPECT_FALSE(std::isnan(bar->value()));
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  x->btn_plus->onClick.Execute();
  EXPECT_EQ(x->valueLong(), 0);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
