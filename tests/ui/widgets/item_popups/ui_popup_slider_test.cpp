// The count popup as its callers drive it: opened, configured by the setter
// chain, answered by taps on its buttons and the slider's steps.
#include <gtest/gtest.h>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "../widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Popup::UiPopupSlider;

// Opens the count popup, configures it through its setter chain, then taps its buttons and steps
// its slider to check what callers receive and what stays on screen. OpenAsCaller supplies a popup
// already filled in, and each test reads back callback values, label state and IsOpened. The popup
// is pooled, so closing and opening it again gives the same instance; two tests rely on that to
// see which settings an opening resets and which survive.
class UiPopupSliderTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    InstallFrames({"ui_frame/UiPopupSlider"});
  }
  // Opened and set up as a typical caller does, confirm on the right.
  Ref<UiPopupSlider> OpenAsCaller(int max, int start, bool autoClose) {
    auto popup = OpenPopup<UiPopupSlider>();
    // A failed opening is handed back as null instead of being configured, so the test's own
    // ASSERT_TRUE reports it.
    if (!popup) return popup;
    // The range goes in before the start value, since the start is held to the maximum: max 5 with
    // start 9 shows 5. The minimum of 1 turns on the slider's minimum-one rule.
    popup->SetAutoClose(autoClose)
        ->SetLabelTitle("Repair")
        ->SetLabelContents("How many?")
        ->SetButtonLeftLabel("Cancel")
        ->SetButtonRightText("Repair")
        ->SetSliderContentsMinMaxValue(1, max)
        ->SetSliderContentsValue(start);
    return popup;
  }
  // Reads the label object's own active flag, not that of its parents.
  static bool Shown(const Ref<Widgets::Label>& label) { return label->sceneObject()->activeSelf(); }
};

TEST_F(UiPopupSliderTest, CallbacksRunInOrderWithTheSliderValueAndAutoCloseDecidesTheClose) {
  // Each pass ends with the popup closed, by auto close or by buttonClose, so the next pass starts
  // from a new opening.
  for (const bool autoClose : {false, true}) {
    SCOPED_TRACE(autoClose ? "auto close" : "stays open");
    auto popup = OpenAsCaller(10, 3, autoClose);
    ASSERT_TRUE(popup);
    std::vector<std::string> got;
    popup->AddOnButtonRightClick([&](int32_t n) { got.push_back("first " + std::to_string(n)); })
        ->AddOnButtonRightClick([&](int32_t n) { got.push_back("second " + std::to_string(n)); })
        ->AddOnButtonLeftClick([&](int32_t n) { got.push_back("left " + std::to_string(n)); });
    // One step from the start of 3 gives 4, so the callbacks must report the value at the tap, not
    // the configured one.
    Tap(popup->slider->ButtonPlus());
    Tap(popup->buttonRight);
    EXPECT_EQ(got, (V{"first 4", "second 4"}));
    EXPECT_EQ(popup->IsOpened(), !autoClose);
    if (popup->IsOpened()) {
      Tap(popup->buttonLeft);
      EXPECT_EQ(got.back(), "left 4");
      EXPECT_TRUE(popup->IsOpened());
      Tap(popup->buttonClose);  // closes without running either side
      EXPECT_EQ(got.size(), 3u);
      EXPECT_FALSE(popup->IsOpened());
    }
  }
}

TEST_F(UiPopupSliderTest, AReopenedPopupStartsCleanButTheSliderKeepsItsLastRange) {
  auto popup = OpenAsCaller(5, 9, true);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->slider->value(), 5) << "a start above the maximum shows the maximum";
  // The caller's minimum of 1 does not reach min(); the flag checked next carries it.
  EXPECT_EQ(popup->slider->min(), 0);
  EXPECT_TRUE(popup->slider->_useMinimumValueOne);
  EXPECT_TRUE(Shown(popup->labelInfo));
  int firstCaller = 0;
  popup->AddOnButtonRightClick([&](int32_t) { ++firstCaller; });
  // Closed without a tap, so the callback is still registered and unused when the popup goes back
  // to the pool.
  ASSERT_TRUE(popup->Close());

  auto again = OpenPopup<UiPopupSlider>();
  ASSERT_TRUE(again);
  // The checks below say something about leftovers only if this is the same instance.
  ASSERT_EQ(again.Get(), popup.Get()) << "the pooled instance comes back";
  EXPECT_FALSE(again->isAutoClose);
  EXPECT_EQ(again->labelTitle->text(), "");
  EXPECT_FALSE(Shown(again->labelInfo));
  EXPECT_FALSE(Shown(again->labelName));
  EXPECT_EQ(again->slider->value(), 5);
  // 0 lies within min() 0 and max 5, so only the flag can raise it to 1.
  again->SetSliderContentsValue(0);
  EXPECT_EQ(again->slider->value(), 1) << "the minimum-one rule stays on";
  int secondCaller = 0;
  again->AddOnButtonRightClick([&](int32_t n) { secondCaller = n; });
  Tap(again->buttonRight);
  EXPECT_EQ(firstCaller, 0) << "an earlier caller's callback does not run";
  EXPECT_EQ(secondCaller, 1);
  EXPECT_TRUE(again->IsOpened()) << "auto close was reset at the opening";
}

TEST_F(UiPopupSliderTest, AFollowUpOpenedFromACallbackIsNotClosedByTheClickThatOpenedIt) {
  auto popup = OpenAsCaller(5, 2, true);
  ASSERT_TRUE(popup);
  Ref<UiPopupSlider> second;
  popup->AddOnButtonRightClick([&](int32_t) {
    // Closing first returns the instance to the pool, so the next line gets it back while the
    // first click is still being handled. When this callback returns, that click finds the popup
    // open again.
    popup->Close();
    second = OpenPopup<UiPopupSlider>();
    // With auto close off the popup would stay open anyway; turning it on makes the check after
    // the tap meaningful.
    if (second) second->SetAutoClose(true)->SetLabelTitle("Second");
  });
  Tap(popup->buttonRight);
  ASSERT_TRUE(second);
  ASSERT_EQ(second.Get(), popup.Get()) << "the pooled instance serves the follow-up";
  EXPECT_TRUE(second->IsOpened()) << "the first click's auto close belongs to the first opening";
  EXPECT_EQ(second->labelTitle->text(), "Second");
  int confirmed = 0;
  second->AddOnButtonRightClick([&](int32_t) { ++confirmed; });
  // The first opening's callback must be gone by now: run again, it would close and reopen the
  // popup.
  Tap(second->buttonRight);
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(second->IsOpened()) << "the follow-up's own click still closes it";
}

TEST_F(UiPopupSliderTest, NameLabelsShowOnlyWithText) {
  auto popup = OpenAsCaller(5, 1, false);
  ASSERT_TRUE(popup);
  Zov::Table::item_baseTableItem row;
  row.KEY = 200301;
  row.GRADE = 3;
  row.NAME_ = 101656;  // any text of the string table
  ASSERT_TRUE(Zov::Table::Manager::color_hex.LoadTable(R"([{"KEY":12,"HEX_COLOR":"8040FF"}])", false));
  popup->SetLabelItem(row);
  EXPECT_TRUE(Shown(popup->labelName));
  EXPECT_EQ(popup->labelName->text(), row.NAME());
  EXPECT_FALSE(popup->labelName->text().empty());
  const Engine::Color gradeColor = Zov::Scene::Ui::Extension::GetGradeColor(3);
  // Rules out plain white, so the comparison below needs a real grade colour.
  ASSERT_FALSE(gradeColor.r == 1 && gradeColor.g == 1 && gradeColor.b == 1) << "grade 3 has a colour of its own";
  EXPECT_TRUE(popup->labelName->color.r == gradeColor.r && popup->labelName->color.g == gradeColor.g &&
              popup->labelName->color.b == gradeColor.b)
      << "the item's name in its grade's colour";
  // The tables are static and would carry this row into later tests; gradeColor is already read.
  Zov::Table::Manager::color_hex.dicData.Clear();
  // Empty text hides a label, and setting text again below shows it.
  popup->SetLabeName("")->SetLabelContents("");
  EXPECT_FALSE(Shown(popup->labelName));
  EXPECT_FALSE(Shown(popup->labelInfo));
  popup->SetLabeName("Fleet 2");
  EXPECT_TRUE(Shown(popup->labelName));
  EXPECT_EQ(popup->labelName->text(), "Fleet 2");
  // A minimum other than 1 leaves the rule as it was: on here, set by the
  // caller's minimum of 1 (the popup never turns it off).
  ASSERT_TRUE(popup->slider->_useMinimumValueOne);
  popup->SetSliderContentsMinMaxValue(3, 8);
  EXPECT_EQ(popup->slider->max(), 8);
  EXPECT_EQ(popup->slider->min(), 0);
  EXPECT_TRUE(popup->slider->_useMinimumValueOne);
  // A button without callbacks only closes when auto close is on.
  popup->SetAutoClose(true);
  Tap(popup->buttonLeft);
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace UiWidgetsTest
