// The plain notice popups: the big message, the text-only box and the
// system notification, opened from their asset templates and tapped.
#include <gtest/gtest.h>

#include "data/tables/to_localize.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/widgets/ui_popup_big_message.h"
#include "ui/widgets/ui_popup_only_text_box.h"
#include "ui/widgets/ui_popup_system_notification.h"
#include "widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Popup::UiPopupBigMessage;
using Zov::Scene::Ui::Content::Popup::UiPopupOnlyTextBox;
using Zov::Scene::Ui::Content::Popup::UiPopupSystemNotification;

class NoticePopupsTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    InstallFrames({"ui_frame/UiPopupBigMessage", "ui_frame/UiPopupOnlyTextBox", "ui_frame/UiPopupSystemNotification"});
  }
  // What reached the trace besides sounds and trigger facts.
  V Calls() {
    V out;
    for (const auto& line : Take()) {
      if (line.rfind("sound", 0) != 0 && line.rfind("trigger", 0) != 0) out.push_back(line);
    }
    return out;
  }
};

TEST_F(NoticePopupsTest, EachBigMessageButtonRunsOnlyItsOwnActionAndClosesThePopup) {
  struct Case {
    const char* name;
    std::function<Ref<Widgets::Button>(UiPopupBigMessage&)> button;
    V calls;
  };
  const Case cases[] = {
      {"left", [](UiPopupBigMessage& p) { return p.buttonLeft; }, {"left", "closed"}},
      {"right", [](UiPopupBigMessage& p) { return p.buttonRight; }, {"right", "closed"}},
      {"close", [](UiPopupBigMessage& p) { return p.buttonClose; }, {"closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto popup = OpenPopup<UiPopupBigMessage>();
    ASSERT_TRUE(popup);
    // The right action comes before the left one.
    popup->SetContent("Title", "Body", std::nullopt, std::string(), [] { Trace("right"); }, [] { Trace("left"); });
    Take();
    Tap(c.button(*popup.Get()));
    V calls = Calls();
    calls.push_back(popup->IsOpened() ? "open" : "closed");
    EXPECT_EQ(calls, c.calls);
  }
  // A button label left out reads its default; an empty one stays empty.
  auto popup = OpenPopup<UiPopupBigMessage>();
  popup->SetContent("T", "B", std::nullopt, std::string(), nullptr, nullptr);
  EXPECT_EQ(popup->labelLeftButton->text(), Zov::Extension::ToLocalize(UiPopupBigMessage::kTextLeft));
  EXPECT_EQ(popup->labelLeftButton->text(), "Cancel");
  EXPECT_EQ(popup->labelRightButton->text(), "");
  EXPECT_EQ(popup->labelContent->text(), "B");
  Tap(popup->buttonRight);  // without actions the buttons still close it
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(NoticePopupsTest, TheTextOnlyBoxKeepsTheBackKeyAndStaysOpen) {
  auto box = OpenPopup<UiPopupOnlyTextBox>();
  ASSERT_TRUE(box);
  box->SetContent("Please wait", "Checking files");
  EXPECT_EQ(box->labelMessage->text(), "Checking files");
  BackKey();
  EXPECT_TRUE(box->IsOpened());
  EXPECT_TRUE(box->Close());  // its own close goes the back key's way: taken too
  EXPECT_TRUE(box->IsOpened());
  EXPECT_TRUE(PopupPage()->CloseUiFrame(box));  // its opener closes it
  EXPECT_FALSE(box->IsOpened());
}

TEST_F(NoticePopupsTest, ATapOnTheNoticeRunsItsCloseActionOnceAndAReuseWithoutOneRunsNothing) {
  auto notice = OpenPopup<UiPopupSystemNotification>();
  ASSERT_TRUE(notice);
  notice->SetContent(false, "It failed")->SetOnClose([] { Trace("closed by tap"); });
  EXPECT_TRUE(notice->spriteFail->sceneObject()->activeSelf());
  EXPECT_FALSE(notice->spriteSuccess->sceneObject()->activeSelf());
  EXPECT_EQ(notice->labelSystemFail->text(), "It failed");
  Take();
  Tap(notice->buttonBg);
  EXPECT_EQ(Calls(), (V{"closed by tap"}));
  EXPECT_FALSE(notice->IsOpened());

  auto again = OpenPopup<UiPopupSystemNotification>();
  ASSERT_EQ(again, notice);  // the pooled instance
  again->SetContent(true, "Done");
  EXPECT_TRUE(again->spriteSuccess->sceneObject()->activeSelf());
  EXPECT_FALSE(again->spriteFail->sceneObject()->activeSelf());
  Take();
  Tap(again->buttonBg);
  EXPECT_EQ(Calls(), V{});
  EXPECT_FALSE(again->IsOpened());

  // Closed by its opener, not by a tap: the action is dropped, not run, and
  // the next opening's tap runs nothing of it.
  auto third = OpenPopup<UiPopupSystemNotification>();
  ASSERT_EQ(third, notice);
  third->SetContent(false, "Again")->SetOnClose([] { Trace("the first opener's action"); });
  EXPECT_TRUE(PopupPage()->CloseUiFrame(third));
  EXPECT_EQ(Calls(), V{});
  auto fourth = OpenPopup<UiPopupSystemNotification>();
  ASSERT_EQ(fourth, notice);
  fourth->SetContent(true, "Done");
  Tap(fourth->buttonBg);
  EXPECT_EQ(Calls(), V{});
}

}  // namespace
}  // namespace UiWidgetsTest
