// The icon and amount confirmation, opened from its asset template and tapped.
#include <gtest/gtest.h>

#include "../widgets_fixture.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/widgets/item_info/ui_popup_icon_count.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Popup::UiPopupIconCount;

// Makes the popup's template available to each test; the tests then open the popup, fill it
// through SetContent and close it by a tap, the background or the back key.
class UiPopupIconCountTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    InstallFrames({"ui_frame/UiPopupIconCount"});
  }
};

TEST_F(UiPopupIconCountTest, OpensWithTheDefaultTextsAndShowsWhatTheCallerGives) {
  auto popup = OpenPopup<UiPopupIconCount>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelInfo->text(), "Notice");
  EXPECT_EQ(popup->labelComment->text(), "Use all of these items at once?");
  EXPECT_EQ(popup->labelUse->text(), "Use");

  // SetContent hands back the popup it was called on, so a caller can keep working with the
  // result. The null last argument means there is no action to run.
  auto same = popup->SetContent("Titanium", "Use every titanium box?", "icon_resource_titanium", "1,250,000", "Use all",
                                nullptr);
  EXPECT_EQ(same, popup);
  EXPECT_EQ(popup->labelInfo->text(), "Titanium");
  EXPECT_EQ(popup->labelComment->text(), "Use every titanium box?");
  EXPECT_EQ(popup->spriteIcon->spriteName, "icon_resource_titanium");
  EXPECT_EQ(popup->labelAmount->text(), "1,250,000");  // as the caller formatted it
  EXPECT_EQ(popup->labelUse->text(), "Use all");
  Tap(popup->buttonUse);  // without an action the button still closes
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupIconCountTest, TheActionRunsAfterTheCloseOncePerTapAndOnlyTheLastOne) {
  auto popup = OpenPopup<UiPopupIconCount>();
  popup->SetContent("T", "M", "a", "1", "Use", [] { Trace("first"); });
  // The second SetContent replaces the first action. This one records the popup's state at the
  // moment it runs, so the trace reads "second, closed" only if the close comes before the action.
  popup->SetContent("T", "M", "a", "1", "Use", [popup] {
    Trace(std::string("second, ") + (popup->IsOpened() ? "open" : "closed"));
  });
  // Drops what opening and filling traced, so the next Take holds only the lines of the tap.
  Take();
  Tap(popup->buttonUse);
  V calls;
  for (const auto& line : Take()) {
    // rfind with position 0 matches only at the start of the line, so this leaves out the sound
    // and trigger lines and keeps whatever the actions traced.
    if (line.rfind("sound", 0) != 0 && line.rfind("trigger", 0) != 0) calls.push_back(line);
  }
  EXPECT_EQ(calls, (V{"second, closed"}));

  // Opened again (the pooled popup) by another caller that gives no action,
  // a tap runs none of the last caller's.
  auto again = OpenPopup<UiPopupIconCount>();
  // The same instance must come back, otherwise the check below could not show that an old action
  // was cleared.
  ASSERT_EQ(again, popup);
  Take();
  Tap(again->buttonUse);
  size_t runs = 0;
  for (const auto& line : Take()) runs += line == "second, closed";
  EXPECT_EQ(runs, 0u);
}

TEST_F(UiPopupIconCountTest, ClosingWithoutTheUseButtonRunsNoAction) {
  struct Case {
    const char* name;
    std::function<void(const Ref<UiPopupIconCount>&)> close;
  };
  const Case cases[] = {
      {"close button", [this](const Ref<UiPopupIconCount>& p) { Tap(p->buttonClose); }},
      {"background", [this](const Ref<UiPopupIconCount>&) {
         // The background belongs to the popup page, not to the popup, so its click handler is run
         // directly and the frames are stepped here.
         PopupPage()->uibuttonBackground->onClick.Execute();
         StepFrames(2);
       }},
      {"back key", [this](const Ref<UiPopupIconCount>&) { BackKey(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto popup = OpenPopup<UiPopupIconCount>();
    ASSERT_TRUE(popup);
    // A new flag for each way of closing, so one case cannot affect the next.
    bool ran = false;
    popup->SetContent("T", "M", "a", "1", "Use", [&ran] { ran = true; });
    c.close(popup);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_FALSE(ran);
  }
}

}  // namespace
}  // namespace UiWidgetsTest
