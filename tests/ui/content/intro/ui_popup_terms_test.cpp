// The terms popup: the two required agreements gate the start button and the
// back key, the advertising row is Korea's only, and the detail buttons open
// the help pages under the platform's addresses.
#include "ui/content/intro/ui_popup_terms.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "data/store/local/local_seams.h"
#include "data/store/local/toast_message.h"
#include "data/tables/table_services.h"
#include "platform/engine/device.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Intro::UiPopupTerms;
namespace Toast = Zov::Data::Local::ToastMessage;

// The fixture builds a fresh popup for a chosen locale and keeps what its content callback hands
// back. Tests drive the toggles, buttons and back key, then compare the stored answer, whether the
// popup is still open, and the text of the centre-scroll toast. The answer is optional, so a popup
// that has not answered is distinct from one that answered with a refusal.
class UiPopupTermsTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    // Texts carry their ids.
    Zov::Table::TableServices().isLocalizing = [] { return true; };
    Zov::UI::SetSeam(std::make_shared<Zov::UiFacadeSeam>());
  }
  void TearDown() override {
    // The seam is set through a static call, so it is taken out here or it would outlast the test.
    Zov::UI::SetSeam(nullptr);
    WidgetsFixture::TearDown();
  }
  // Opens a fresh popup (it is laid out for the locale when it is built);
  // the answers go to `answer`.
  Ref<UiPopupTerms> Open(const char* locale) {
    Engine::SystemInfo::SetLocale(locale);
    InstallFrames({"ui_frame/UiPopupTerms"});
    auto popup = OpenPopup<UiPopupTerms>();
    // A popup that failed to open is returned as null for the caller's ASSERT_TRUE to report. The
    // third flag is the advertising answer.
    if (popup) popup->SetContent([this](bool p, bool s, bool a) { answer = std::vector<bool>{p, s, a}; });
    StepFrames(2);
    return popup;
  }
  // A null label counts as not having the text. The match is a substring, since the labels hold
  // more than one id.
  static bool Has(const Ref<Widgets::Label>& label, const std::string& text) {
    return label && label->text().find(text) != std::string::npos;
  }
  // Gives an empty string when no toast is waiting or its data is of another type, so a search for
  // an id fails instead of reading through null.
  std::string ToastText() {
    auto toast = Toast::ToastMessage::GetData(Toast::ToastCategory::CenterScroll);
    if (!toast) return {};
    auto data = std::dynamic_pointer_cast<Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data>(toast->Data);
    return data ? data->text : std::string();
  }
  std::optional<std::vector<bool>> answer;
};

TEST_F(UiPopupTermsTest, TheRowsAndTheBoxFollowTheLocale) {
  struct Case {
    const char* locale;
    int boxHeight;
    bool advertisingRow;
  };
  // Without the advertising row the box is 110 units shorter: 480 against 370.
  for (const Case& c : {Case{"ko_KR", 480, true}, Case{"en_US", 370, false}}) {
    SCOPED_TRACE(c.locale);
    auto popup = Open(c.locale);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->widgetTerms->height(), c.boxHeight);
    EXPECT_EQ(popup->widgetReceiveAdsTerms->sceneObject()->activeSelf(), c.advertisingRow);
    EXPECT_TRUE(Has(popup->labelTitle, "<101030>"));
    // The first two terms share one heading id and differ only in their body id. The closing
    // bracket in the heading string pins that id to the end of the bracketed part.
    for (const auto& [label, heading, text] : {std::tuple{popup->labelTerm1, "<101032>]", "<101052>"},
                                               std::tuple{popup->labelTerm2, "<101032>]", "<101053>"},
                                               std::tuple{popup->labelTerm3, "<101850>]", "<101054>"}}) {
      ASSERT_TRUE(label);
      // Searching backwards from position 0 can match only at the start, so this is a starts-with
      // check.
      EXPECT_EQ(label->text().rfind("[", 0), 0u) << label->text();
      EXPECT_TRUE(Has(label, heading) && Has(label, text)) << label->text();
    }
    EXPECT_TRUE(Has(popup->labelDetailTerm1, "<101037>"));
    EXPECT_TRUE(Has(popup->labelDetailTerm2, "<101037>"));
    EXPECT_TRUE(Has(popup->labelAll, "<101055>"));
    EXPECT_TRUE(Has(popup->labelStart, "<101056>"));
  }
}

TEST_F(UiPopupTermsTest, StartNeedsBothRequiredTogglesAndAnswersAdvertisingAsTheLocaleSays) {
  struct Case {
    const char* locale;
    bool allAgree;  // the all-agree button, else the two required toggles alone
    std::vector<bool> answer;
    const char* toast;
  };
  // Both en_US rows expect the same answer but different toasts, so the toast cannot be worked out
  // from the answer alone.
  const Case cases[] = {
      {"en_US", false, {true, true, true}, "<100492>"},  // the hidden row counts as agreed
      {"en_US", true, {true, true, true}, "<100493>"},
      {"ko_KR", false, {true, true, false}, "<100492>"},
      {"ko_KR", true, {true, true, true}, "<100493>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + (c.allAgree ? " all agree" : " required only"));
    answer.reset();
    // Drains toasts left by the previous case, which ToastText could otherwise read as this one's.
    while (Toast::ToastMessage::Exist(Toast::ToastCategory::CenterScroll)) {
      Toast::ToastMessage::GoToNext(Toast::ToastCategory::CenterScroll);
    }
    auto popup = Open(c.locale);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->buttonStart->isEnabled()) << "greyed until both required agreements";
    // Called directly, past the greyed button, to show that the handler itself refuses while
    // agreements are lacking.
    popup->OnOK();
    BackKey();
    EXPECT_FALSE(answer);
    EXPECT_TRUE(popup->IsOpened()) << "neither start nor the back key leaves it yet";
    if (c.allAgree) {
      Tap(popup->buttonAll);
    } else {
      // One required toggle alone must leave the button disabled.
      popup->uitogglePrivacy->value(true);
      EXPECT_FALSE(popup->buttonStart->isEnabled());
      popup->uitoggleService->value(true);
    }
    ASSERT_TRUE(popup->buttonStart->isEnabled());
    Tap(popup->buttonStart);
    // An empty optional equals no vector, so this also fails if the callback never ran.
    EXPECT_EQ(answer, c.answer);
    EXPECT_TRUE(popup->onClickOK);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_NE(ToastText().find(c.toast), std::string::npos) << ToastText();
  }
}

// Opened as the intro opens it (through the UI seam, by class name), the
// question stays until it is answered: a tap beside it neither closes it nor
// answers, and the start button then answers once.
TEST_F(UiPopupTermsTest, ATapBesideTheTermsNeitherClosesNorAnswersThem) {
  Engine::SystemInfo::SetLocale("en_US");
  InstallFrames({"ui_frame/UiPopupTerms"});
  std::vector<Zov::Scene::Ui::Result> closes;
  ASSERT_TRUE(Zov::UI::OpenPopup(UiPopupTerms::FullName, "",
                                 [&closes](Zov::Scene::Ui::Result r) { closes.push_back(r); }));
  auto popup = Zov::UI_::GetPopUp<UiPopupTerms>();
  ASSERT_TRUE(popup);
  popup->SetContent([this](bool p, bool s, bool a) { answer = std::vector<bool>{p, s, a}; });
  StepFrames(2);
  // The all-agree tap closing the first round sets up the second, where the background is tapped
  // with everything agreed. It is tapped once more before start, and the answer must still be all
  // true.
  for (int tap = 0; tap < 2; ++tap) {
    SCOPED_TRACE(tap == 0 ? "nothing agreed" : "both agreed, not yet started");
    TapBackground();
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_FALSE(answer);
    EXPECT_TRUE(closes.empty());
    Tap(popup->buttonAll);
  }
  Tap(popup->buttonStart);
  EXPECT_EQ(answer, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupTermsTest, TheDetailButtonsOpenTheHelpPagesUnderThePlatformsAddresses) {
  Zov::UiFacadeSeamsOf().AccessTermsURL = [] { return std::string("https://terms.example"); };
  Zov::UiFacadeSeamsOf().IndividualInfomationAgreementURL = [] { return std::string("https://privacy.example"); };
  std::vector<std::string> opened;
  // Records the value in place of running the shortcut; the first argument is ignored.
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [&opened](const std::string&, const std::string& value) {
    opened.push_back(value);
  };
  auto popup = Open("en_US");
  ASSERT_TRUE(popup);
  Tap(popup->buttonDetailTerm1);
  Tap(popup->buttonDetailTerm2);
  // Each value joins a number and an address with a bar. The two addresses differ and the order is
  // compared, so swapped buttons would fail.
  EXPECT_EQ(opened, (std::vector<std::string>{"50010001|https://terms.example", "60010001|https://privacy.example"}));
  EXPECT_TRUE(popup->IsOpened()) << "the help pages open over it";
}

}  // namespace
}  // namespace UiWidgetsTest
