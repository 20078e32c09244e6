#include "ui/kit/element_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using DevKit_::ProgressBar_::ElementProgressBar;
using DevKit_::Slider_::ElementSlider;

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

TEST_F(ElementSliderTest, AWholeSixtyFourBitRangeStaysInsideIt) {
  slider->SetMinMax(INT64_MIN, INT64_MAX);
  DragTo(1);
  EXPECT_EQ(slider->value(), INT64_MAX);
  DragTo(0);
  EXPECT_EQ(slider->value(), INT64_MIN);
}

}  // namespace
