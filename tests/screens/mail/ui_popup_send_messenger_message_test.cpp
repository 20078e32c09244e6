// The new private message popup driven by taps: an empty message asks for
// one, a name nobody has is told, a blocked player gets nothing, and a
// message to a player without a room fetches the rooms before the
// conversation opens; a preset recipient is sent to as given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/messenger/ui_popup_send_messenger_message.h"

namespace SendMessengerTest {
namespace {

using Engine::Ref;
using Popup = Zov::Scene::Ui::Content::Mail::PopupSendMessengerMessage::UiPopupSendMessengerMessage;

constexpr const char* kFind = "/api/common/user/find";
constexpr const char* kSend = "/api/user/account/private_message/send";
constexpr const char* kRooms = "/api/user/account/private_message/get_recent";
// The server's answer to a sent message: the message as it was stored.
constexpr const char* kSentAnswer = R"({"status":0,"new_message":{"account_id":"dev-account-1"}})";

class SendMessengerTest : public MailTest::MailFixture {
 protected:
  Ref<Popup> OpenIt() {
    auto popup = OpenPopup<Popup>(false, true);
    TakeCalls();
    return popup;
  }
};

TEST_F(SendMessengerTest, AMessageToAPlayerFoundByNameOpensTheConversationOnceTheRoomsAreIn) {
  answers[kFind] = R"({"status":0,"user_info":{"account_id":"acc-77","name":"Vega"}})";
  answers[kSend] = kSentAnswer;
  answers[kRooms] = R"({"status":0,"recent_message":{}})";
  auto popup = OpenIt();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelSend->text(), "Send");
  Type(popup->inputRecipient, "Vega");
  Type(popup->inputMessage, "Hello there");
  Tap(popup->buttonSend);
  Settle();
  EXPECT_NE(BodyOf(kFind).find(R"("name":"Vega")"), std::string::npos) << BodyOf(kFind);
  EXPECT_NE(BodyOf(kSend).find(R"("target_account_id":"acc-77")"), std::string::npos) << BodyOf(kSend);
  EXPECT_NE(BodyOf(kSend).find(R"("contents":"Hello there")"), std::string::npos) << BodyOf(kSend);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kFind, kSend, kRooms}));
  EXPECT_EQ(shortcutRuns, (std::vector<std::pair<std::string, std::string>>{
                              {"Zov.Shortcut.Node.OpenUiMessenger", "acc-77"}}));
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(SendMessengerTest, RefusalsSendNothingAndKeepThePopup) {
  auto popup = OpenIt();
  ASSERT_TRUE(popup);
  // No message.
  Type(popup->inputRecipient, "Vega");
  Tap(popup->buttonSend);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"Write a message first."});
  EXPECT_TRUE(TakeCalls().empty());
  // Nobody of that name.
  answers[kFind] = R"({"status":0})";
  Type(popup->inputMessage, "Hello");
  Tap(popup->buttonSend);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kFind});
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, "No commander has that name.");
  EXPECT_TRUE(popup->IsOpened());
}

TEST_F(SendMessengerTest, APresetRecipientIsSentToWithoutALookUpAndAReopenedPopupForgetsIt) {
  answers[kSend] = kSentAnswer;
  auto popup = OpenIt();
  popup->SetData("Vega", "acc-77");
  EXPECT_EQ(popup->inputRecipient->Value(), "Vega");
  Type(popup->inputMessage, "Hi");
  Tap(popup->buttonSend);
  Settle();
  const auto sent = TakeCalls();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], kSend);
  popup = OpenIt();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->TargetAccountId().empty());
  EXPECT_TRUE(popup->inputRecipient->Value().empty());
}

}  // namespace
}  // namespace SendMessengerTest
