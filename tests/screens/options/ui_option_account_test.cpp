// The account page as the player uses it: the links of the device family
// drawn from the platform's provider list, a tap that links or unlinks
// through the platform, the switch-account popup's login and deletion, and
// the existing-account question.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/content/option/ui_popup_option_select_login_platform.h"
#include "screens/options/option_seams.h"
#include "screens/options/ui_option_account.h"
#include "screens/options/ui_option_account_info.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace OptionAccountTest {
namespace {

using Engine::Ref;
namespace O = Zov::Scene::Ui::Content::Option;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;
// Used as the key of the fake answer and as the call expected after a tap on delete.
constexpr const char* kWithdrawCheck = "/api/user/account/manage/withdraw/check";

// Stands in for the login platform. The page asks it through the seams, which read loggedIn and
// providers at the moment of the call, so a test changes the platform's state by assigning to
// them. Requests are written to asked, and the reply to a bind or unbind waits in pending until
// the test gives it.
class OptionAccountFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // Set before a page opens, because the device family decides which frame of links is shown.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Open({"UiOptionAccount", "UiOptionAccountInfo", "UiPopupOptionSwitchAccountAndroid",
          "UiPopupOptionSwitchAccountIOS", "UiPopupAccountConnect", "MessageBox",
          "UiPopupOptionSelectLoginPlatformIOS"});
    auto& seams = O::OptionSeamsOf();
    seams.IsPlatformLoggedIn = [this] { return loggedIn; };
    seams.GetProviderList = [this] { return providers; };
    // Searches the list GetProviderList returns, so the two questions cannot contradict each
    // other.
    seams.HasProvider = [this](const std::string& p) {
      for (const auto& q : providers)
        if (q == p) return true;
      return false;
    };
    // Notes the request and keeps the callback without calling it. This gives a test the time
    // between tap and reply, when nothing may have changed yet. A second request overwrites the
    // first one's callback.
    seams.AuthBind = [this](const std::string& p, std::function<void(bool, const std::string&)> done) {
      asked.push_back("bind " + p);
      pending = std::move(done);
    };
    seams.AuthUnbind = [this](const std::string& p, std::function<void(bool, const std::string&)> done) {
      asked.push_back("unbind " + p);
      pending = std::move(done);
    };
    // Login, create and withdraw take no callback here, so being noted in asked is their whole
    // effect.
    seams.AuthLogin = [this](const std::string& p) { asked.push_back("login " + p); };
    seams.RequestCreate = [this] { asked.push_back("create"); };
    seams.RequestWithdrawal = [this] { asked.push_back("withdraw"); };
    // Kept before it is replaced, for TearDown to put back.
    keptLogin = Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest;
    Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = [] { return true; };
  }
  void TearDown() override {
    // The popups close while the seams still answer; after that the seams are taken away.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    // Drops the lambdas that capture this fixture, which would otherwise point at a destroyed
    // object.
    O::OptionSeamsOf() = {};
    Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = keptLogin;
    // One of the tests switches to an iPhone, and the setting would carry over to the tests after
    // it.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<O::UiOptionAccount> OpenPage() {
    auto page = Zov::UI_::OpenContent<O::UiOptionAccount>(ToLocalize(O::UiOptionAccount::kTextTitle));
    Settle();
    return page;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }

  bool loggedIn = true;
  // What the platform reports as linked. Changing it redraws nothing by itself: the page reads it
  // again in AwakeLink or when a reply arrives.
  V providers{"device", "google"};
  // The requests in order, as a verb followed by the provider if there is one, such as "bind
  // facebook".
  V asked;
  // Empty until a tap has asked to bind or unbind; calling it earlier would throw. The arguments
  // are whether it worked and the message for the player.
  std::function<void(bool, const std::string&)> pending;
  std::function<bool()> keptLogin;
};

TEST_F(OptionAccountFixture, TheLinksShowTheProvidersAndReleaseOnlyWithMoreThanOne) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto link = page->uiframeAndroidLink;
  EXPECT_TRUE(Shown(link));
  EXPECT_FALSE(Shown(page->uiframeIosLink)) << "an Android device";
  EXPECT_TRUE(link->toggleGoogle->IsToggle());
  EXPECT_FALSE(link->toggleSocial->IsToggle());
  EXPECT_TRUE(Shown(link->buttonGoogleRelease));
  // Release depends on the number of entries, not on the provider: facebook is not linked, yet its
  // release button shows because "device" and "google" make two.
  EXPECT_TRUE(Shown(link->buttonSocialRelease)) << "every release with two entries";
  EXPECT_EQ(link->labelGoogleOn->text(), Zov::Text::Format(ToLocalize(100522), "GOOGLE"));
  auto info = page->GetOpened<O::UiOptionAccountInfo>();
  ASSERT_TRUE(info);
  EXPECT_FALSE(info->ButtonOnTouch->isEnabled()) << "the summary is no way in on its own page";

  // With "device" alone there is one entry, so the release buttons go, and AwakeLink has to switch
  // the google toggle off as well.
  providers = {"device"};
  page->AwakeLink();
  EXPECT_FALSE(link->toggleGoogle->IsToggle());
  EXPECT_FALSE(Shown(link->buttonGoogleRelease)) << "the last login is never offered for release";
  // The list is the fullest of the test here, so the toggle can be off for no other reason than
  // the missing login.
  loggedIn = false;
  providers = {"device", "google", "facebook"};
  page->AwakeLink();
  EXPECT_FALSE(link->toggleGoogle->IsToggle()) << "not logged in: all off";
}

TEST_F(OptionAccountFixture, ATapAsksThePlatformAndItsResultRedrawsTheToggles) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto link = page->uiframeAndroidLink;
  Tap(link->toggleSocial);
  ASSERT_EQ(asked, V{"bind facebook"});
  EXPECT_FALSE(link->toggleSocial->IsToggle()) << "nothing flips before the platform answers";
  // The list changes before the reply is given, because the page redraws its toggles from the list
  // when the reply arrives.
  providers = {"device", "google", "facebook"};
  pending(true, "");
  EXPECT_TRUE(link->toggleSocial->IsToggle());
  Tap(link->toggleGoogle);
  EXPECT_EQ(asked.back(), "unbind google") << "a linked provider unlinks";
  // A refusal leaves the list as it was, so google stays on, and the platform's own message is
  // shown in a box.
  pending(false, "The platform refused.");
  StepFrames(25);
  auto box = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), "The platform refused.");
  EXPECT_TRUE(link->toggleGoogle->IsToggle()) << "still linked";
}

TEST_F(OptionAccountFixture, TheSwitchPopupLogsInWithTheChosenProviderAndDeletesOnlyWhenTheServerAllows) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonSwitchAccount);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<O::UiPopupOptionSwitchAccountAndroid>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelGoogle->text(), Zov::Text::Format(ToLocalize(103402), "GOOGLE"));
  Tap(popup->buttonSocial);
  // Login is the sole request so far; the size check after the refused deletion counts on this one
  // entry.
  EXPECT_EQ(asked, V{"login facebook"});
  EXPECT_TRUE(popup->IsOpened()) << "the popup stays";
  // Status 0 with result false: the call itself succeeds and the answer is no. The withdrawal has
  // to follow result, not status.
  answers[kWithdrawCheck] = R"({"status":0,"result":false})";
  Tap(popup->buttonDelete);
  Settle();
  EXPECT_EQ(TakeCalls().back(), kWithdrawCheck);
  EXPECT_EQ(asked.size(), 1u) << "the server said no";
  // The same tap on the same open popup, now with a yes, so the refusal has not blocked the
  // button.
  answers[kWithdrawCheck] = R"({"status":0,"result":true})";
  Tap(popup->buttonDelete);
  Settle();
  EXPECT_EQ(asked.back(), "withdraw");
  Tap(popup->buttonCreate);
  EXPECT_EQ(asked.back(), "create");
}

TEST_F(OptionAccountFixture, AnIphoneOffersAppleAndTheCopyButtonCopiesTheNumber) {
  // Comes before OpenPage, which picks the links by device; the account record is stored first as
  // well, so that its number is there when the page draws.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  auto account = std::make_shared<Zov::Data::Source::Packet::Account>();
  account->user_id = "u-4711";
  Zov::Data::Manager::UpdateSourceData({account});
  providers = {"device", "appleid"};
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->uiframeAndroidLink));
  ASSERT_TRUE(Shown(page->uiframeIosLink));
  EXPECT_TRUE(page->uiframeIosLink->toggleApple->IsToggle());
  EXPECT_EQ(page->labelAccountNumberValue->text(), "u-4711");
  Tap(page->buttonCopy);
  EXPECT_EQ(Engine::Clipboard::text(), "u-4711");
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103177));
}

TEST_F(OptionAccountFixture, TheExistingAccountQuestionJoinsSectorAndServerAndAnswersOnce) {
  auto popup = OpenPopup<O::UiPopupAccountConnect>();
  ASSERT_TRUE(popup);
  // The trailing underscore keeps it apart from answers, the fixture's map of web replies, which
  // it would otherwise hide.
  V answers_;
  popup->SetContent("Vega", 12, "Andromeda", 27, [&](bool yes) { answers_.push_back(yes ? "yes" : "no"); });
  // The sector label joins two arguments that are not next to each other, the sector's name and
  // the server's number, into "Andromeda#12".
  EXPECT_EQ(popup->labelSector->text(), Zov::Text::Format(ToLocalize(106564), "Andromeda#12"));
  EXPECT_EQ(popup->labelCommandlevel->text(), Zov::Text::Format(ToLocalize(106562), 27));
  Tap(popup->buttonConfirm);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(answers_, V{"yes"});
}

// The platform asks through the UI seam, with the found account as text:
// confirm answers Yes and close No, once each, and names keep their blanks.
TEST_F(OptionAccountFixture, TheExistingAccountQuestionAskedThroughTheSeamAnswersWithItsButton) {
  Zov::UiFacadeSeam seam;
  // One key=value pair to a line. The names contain blanks here, so splitting at spaces instead of
  // line ends would cut "Vega Prime" short.
  const std::string content = "auth_user_id=Vega Prime\nserver_id=12\nsector_name=Andromeda Gate\nlevel=27\n";
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "confirm" : "close");
    std::vector<Zov::Scene::Ui::Result> answers_;
    // The popup is named by its FullName and gets its content as one string, where the test above
    // sets typed values. The answer comes back as a Result, not as a bool.
    ASSERT_TRUE(seam.OpenPopup(O::UiPopupAccountConnect::FullName, content,
                               [&](Zov::Scene::Ui::Result r) { answers_.push_back(r); }));
    StepFrames(25);
    auto popup = Zov::UI_::GetPopUp<O::UiPopupAccountConnect>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->labelUsername->text(), "Vega Prime");
    EXPECT_EQ(popup->labelSector->text(), Zov::Text::Format(ToLocalize(106564), "Andromeda Gate#12"));
    EXPECT_EQ(popup->labelCommandlevel->text(), Zov::Text::Format(ToLocalize(106562), 27));
    Tap(confirm ? popup->buttonConfirm : popup->buttonClose);
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened());
    using R = Zov::Scene::Ui::Result;
    // Compared as a whole list, so a second answer from the closing that follows the button would
    // fail.
    EXPECT_EQ(answers_, std::vector<R>{confirm ? R::Yes : R::No});
  }
}

// The platform waits for the question's answer to enter the found account
// or to log the new login out again: closed by a tap beside it or by the
// back key, the question answers No, as its close button does, and once.
TEST_F(OptionAccountFixture, TheExistingAccountQuestionClosedBesideItsButtonsAnswersNoOnce) {
  Zov::UiFacadeSeam seam;
  const std::string content = "auth_user_id=Vega\nserver_id=12\nsector_name=Andromeda\nlevel=27\n";
  const struct {
    const char* how;
    std::function<void()> close;
  } cases[] = {
      {"a tap beside the popup", [this] { TapBesidePopups(); }},
      {"the back key",
       [this] {
         // The key is held for one frame so that the press is noticed, then released, and some
         // more frames let the closing begin.
         Engine::Input::PressKey(Engine::KeyCode::Escape);
         StepFrame();
         Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
         StepFrames(3);
       }},
  };
  using R = Zov::Scene::Ui::Result;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Shared with the callback, which holds its own copy of the pointer, so a late answer would
    // still find a list to write to after this round has ended.
    auto answers_ = std::make_shared<std::vector<R>>();
    ASSERT_TRUE(seam.OpenPopup(O::UiPopupAccountConnect::FullName, content,
                               [answers_](R r) { answers_->push_back(r); }));
    StepFrames(25);
    auto popup = Zov::UI_::GetPopUp<O::UiPopupAccountConnect>();
    ASSERT_TRUE(popup);
    c.close();
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(*answers_, std::vector<R>{R::No});
  }
}

TEST_F(OptionAccountFixture, TheProviderChoiceNamesEachProviderAndHandsOverItsCode) {
  auto popup = OpenPopup<O::UiPopupOptionSelectLoginPlatformIOS>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(100663));
  EXPECT_EQ(popup->labelDesc->text(), ToLocalize(100591));
  EXPECT_EQ(popup->labelApple->text(), Zov::Text::Format(ToLocalize(103402), "APPLE"));
  V chosen;
  // The choice hands over the platform's code, "appleid", and not the name "APPLE" that the label
  // shows. The same code stands in the provider list of an iPhone.
  popup->SetContent([&](const std::string& provider) { chosen.push_back(provider); });
  Tap(popup->buttonApple);
  EXPECT_EQ(chosen, V{"appleid"});
}

}  // namespace
}  // namespace OptionAccountTest
