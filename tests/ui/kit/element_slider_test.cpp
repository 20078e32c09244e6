#include "ui/kit/element_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/widgets/box_collider.h"
#include "ui/kit/element_button.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_input.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using DevKit_::ProgressBar_::ElementProgressBar;
using DevKit_::Slider_::ElementSlider;
using DevKit_::Input_::ElementInput;

// A slider over a bar whose object takes touches; wired as a template clone
// would be: references set before the object wakes.
class ElementSliderTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto object = Engine::SceneObject::Create("Slider");
    object->SetActive(false);
    auto fore = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(object, 1);
    fore->type = Widgets::Sprite::Type::Filled;
    fore->SetDimensions(200, 20);
    collider = object->AddComponent<Widgets::BoxCollider>();
    bar = object->AddComponent<ElementProgressBar>();
    bar->_sprite = fore;
    slider = object->AddComponent<ElementSlider>();
    slider->_progressBar = bar;
    object->SetActive(true);
    slider->AddOnChange([this](int64_t v) { told.push_back(v); });
  }
  // The bar reports a press or drag at that fraction.
  void DragTo(float p) { bar->SetValue(p, true); }

  Engine::Ref<Widgets::BoxCollider> collider;
  Engine::Ref<ElementProgressBar> bar;
  Engine::Ref<ElementSlider> slider;
  std::vector<int64_t> told;
};

TEST_F(ElementSliderTest, DragsSnapToWholeValuesAndTellEachChange) {
  slider->SetMinMax(0, 10).SetValue(5, true);
  EXPECT_EQ(told, (std::vector<int64_t>{5}));
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  DragTo(0.74f);  // 7.4 -> 7
  EXPECT_EQ(slider->value(), 7);
  EXPECT_FLOAT_EQ(bar->value(), 0.7f) << "the bar snaps to the whole value";
  DragTo(0.72f);  // still 7: nothing told
  DragTo(0.25f);  // 2.5 -> 2, halves to the even neighbour
  EXPECT_EQ(told, (std::vector<int64_t>{5, 7, 2}));
  slider->SetValue(2, true);
  EXPECT_EQ(told.size(), 3u) << "an unchanged value tells nothing, even forced";
  slider->SetValue(9, false);
  EXPECT_FLOAT_EQ(bar->value(), 0.9f);
  EXPECT_EQ(told.size(), 3u);
}

TEST_F(ElementSliderTest, TheRangeEndsAndTheMinimumOneRule) {
  slider->SetMinimumValueOne(true).SetMinMax(0, 10).SetValue(5, false);
  DragTo(0);
  EXPECT_EQ(slider->value(), 1) << "the left end gives 1";
  slider->SetValue(0, true);
  EXPECT_EQ(slider->value(), 1);
  slider->SetValue(99, true);
  EXPECT_EQ(slider->value(), 10);
  told.clear();
  slider->SetMinMaxValue(0, 10, 10, true);
  EXPECT_EQ(told, (std::vector<int64_t>{10})) << "stored and told even when unchanged";

  // An empty range: the value is 1, the bar at its start and it takes no touches.
  slider->SetMinMaxValue(0, 0, 0, false);
  EXPECT_EQ(slider->value(), 1);
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
  EXPECT_FALSE(collider->enabled());
  slider->SetMinMax(0, 3);
  EXPECT_TRUE(collider->enabled());

  slider->SetMinMax(10, 5);
  EXPECT_EQ(slider->min(), 5);
  EXPECT_EQ(slider->max(), 5);
  EXPECT_EQ(slider->value(), 1) << "the range alone does not clamp the value";
}

// The bar's place is the value's distance from the minimum over the range's
// width, each taken whole before it becomes a float: a narrow range far from
// zero (amounts in the billions) still shows where its value stands.
TEST_F(ElementSliderTest, TheBarPlacesANarrowRangeFarFromZero) {
  const int64_t base = 10'000'000'000;  // floats step by 1024 here
  slider->SetMinMax(base, base + 10).SetValue(base + 5, false);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  slider->SetValue(base + 10, false);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  // The range's whole width does not wrap round.
  slider->SetMinMax(INT64_MIN, INT64_MAX).SetValue(INT64_MAX, false);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  slider->SetValue(0, false);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

TEST_F(ElementSliderTest, AWholeSixtyFourBitRangeStaysInsideIt) {
  slider->SetMinMax(INT64_MIN, INT64_MAX);
  DragTo(1);
  EXPECT_EQ(slider->value(), INT64_MAX);
  DragTo(0);
  EXPECT_EQ(slider->value(), INT64_MIN);
}

// The same slider with its minus and plus buttons and a digits-only text
// field, wired before the object wakes.
class ElementSliderWithFieldTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto object = Engine::SceneObject::Create("Slider");
    object->SetActive(false);
    auto fore = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(object, 1);
    fore->type = Widgets::Sprite::Type::Filled;
    fore->SetDimensions(200, 20);
    object->AddComponent<Widgets::BoxCollider>();
    bar = object->AddComponent<ElementProgressBar>();
    bar->_sprite = fore;
    auto button = [&](const char* name) {
      auto o = Widgets::WidgetTools::AddChild(object, name);
      auto b = o->AddComponent<DevKit_::Button_::ElementButton>();
      b->onClick.Add([this] { told.push_back(-1000); });  // a template's handler: dropped
      return b;
    };
    minus = button("Minus");
    plus = button("Plus");
    auto fieldObject = Widgets::WidgetTools::AddChild(object, "Field");
    fieldObject->AddComponent<Widgets::Label>();
    field = fieldObject->AddComponent<ElementInput>();
    field->_validationType = DevKit_::Input_::ValidationType::Integer;
    slider = object->AddComponent<ElementSlider>();
    slider->_progressBar = bar;
    slider->_buttonMinus = minus;
    slider->_buttonPlus = plus;
    slider->_input = field;
    object->SetActive(true);
    slider->AddOnChange([this](int64_t v) { told.push_back(v); });
  }

  Engine::Ref<ElementProgressBar> bar;
  Engine::Ref<DevKit_::Button_::ElementButton> minus, plus;
  Engine::Ref<ElementInput> field;
  Engine::Ref<ElementSlider> slider;
  std::vector<int64_t> told;
};

TEST_F(ElementSliderWithFieldTest, ButtonsStepByOneAndStopAtTheEnds) {
  slider->SetMinMax(0, 2).SetValue(1, false);
  EXPECT_EQ(field->Value(), "1") << "a silent change still shows in the field";
  EXPECT_TRUE(told.empty());
  plus->OnClick();
  EXPECT_EQ(slider->value(), 2);
  EXPECT_EQ(field->Value(), "2");
  told.clear();
  plus->OnClick();
  EXPECT_TRUE(told.empty()) << "plus at the maximum changes nothing";
  slider->SetValue(0, false);
  minus->OnClick();
  EXPECT_TRUE(told.empty()) << "minus at the minimum changes nothing";
  EXPECT_EQ(field->FocusButtons(), (std::vector<Engine::Ref<DevKit_::Button_::ElementButton>>{plus, minus}))
      << "pressing the steps keeps the field focused";
}

// At the ends of the 64-bit range a step stays there: plus at the largest
// value does not wrap round to the smallest.
TEST_F(ElementSliderWithFieldTest, StepsAtTheEndsOfTheSixtyFourBitRangeStayThere) {
  slider->SetMinMax(INT64_MIN, INT64_MAX).SetValue(INT64_MAX, false);
  plus->OnClick();
  EXPECT_EQ(slider->value(), INT64_MAX);
  slider->SetValue(INT64_MIN, false);
  minus->OnClick();
  EXPECT_EQ(slider->value(), INT64_MIN);
}

TEST_F(ElementSliderWithFieldTest, TheFieldShowsTheValueAndATypedValueIsClampedAndWrittenBack) {
  slider->SetMinMax(0, 50).SetValue(10, true);
  EXPECT_EQ(told, (std::vector<int64_t>{10, 10})) << "once directly, once from the field's new text";
  told.clear();
  field->SetValue("99", true);
  EXPECT_EQ(slider->value(), 50);
  EXPECT_EQ(field->Value(), "50");
  EXPECT_EQ(told, (std::vector<int64_t>{50, 50})) << "the rewrite of the text tells once more";
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  told.clear();
  field->SetValue("-", true);  // a lone sign is no number
  EXPECT_EQ(slider->value(), 50);
  EXPECT_TRUE(told.empty());

  // Typing: submit sets the value; an emptied field left alone gets the minimum back.
  slider->SetMinMaxValue(5, 50, 20, false);
  field->IsFocus(true);
  field->SetValue("", true);
  StepFrame();
  EXPECT_EQ(slider->value(), 20) << "a field being edited may stay empty";
  field->IsFocus(false);
  StepFrame();
  EXPECT_EQ(slider->value(), 5);
  EXPECT_EQ(field->Value(), "5");
  // Each keystroke is clamped at once: under a minimum of 5 a typed "3"
  // would become 5 before the "0" arrives.
  slider->SetMinMaxValue(0, 50, 20, false);
  field->IsFocus(true);
  field->SelectTextAll();
  field->Insert("3");
  EXPECT_EQ(slider->value(), 3);
  field->Insert("0");
  field->Submit();
  EXPECT_EQ(slider->value(), 30);
  field->IsFocus(true);
  field->SetValue("", false);
  field->Submit();
  EXPECT_EQ(slider->value(), 0) << "an empty submit sets 0";
}

TEST_F(ElementSliderWithFieldTest, ADragWritesTheFieldToo) {
  slider->SetMinMax(0, 10).SetValue(0, false);
  told.clear();
  bar->SetValue(0.7f, true);
  EXPECT_EQ(slider->value(), 7);
  EXPECT_EQ(field->Value(), "7");
  EXPECT_EQ(told, (std::vector<int64_t>{7, 7}));
}

}  // namespace
