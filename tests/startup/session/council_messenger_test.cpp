// The council's position popup writes to a position's holder through the
// mail screens' message popup, as start-up wires it: the recipient arrives
// preset and locked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "startup/session/chat_services.h"
#include "ui/content/council/council_seams.h"
#include "ui/content/council/ui_popup_council_appointment.h"
#include "ui/framework/ui_facade.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "screens/mail/messenger/ui_popup_send_messenger_message.h"
#include "ui/widgets/common/common_fixture.h"

namespace CouncilMessengerTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace C = Zov::Scene::Ui::Content::Council;
using Messenger = Zov::Scene::Ui::Content::Mail::PopupSendMessengerMessage::UiPopupSendMessengerMessage;

// Joins the council's position popup and the message popup in one frame-stepped scene, linked by
// the seams that InstallChatServices fills. SetUp prepares both popups, one job row, the player's
// own account and the seams; the test taps the message button and reads the recipient off the
// popup that ends up on top. The seams, the job table and the data manager outlive a test, so
// TearDown puts back or empties them.
class CouncilMessengerTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCouncilAppointment", "UiPopupSendMessengerMessage"});
    // KEY 3 is the row the test fetches with GetJobTableItem(3). A failed load is fatal, so the
    // test body does not run without it.
    ASSERT_TRUE(Zov::Table::Manager::council_job.LoadTable(
        R"([{"KEY":3,"_NAME":100831,"ICON":3,"ABILITY_KEY1":0,"ABILITY_KEY2":0,"ABILITY_KEY3":0,"KIND":2}])", false));
    auto& state = Zov::Data::StateSeamsOf();
    // Both reports accept whatever arguments they are called with and do nothing, which keeps
    // trigger reporting out of this test.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    // The own account must differ from the holder's "acc-judge": the popup offers a message on
    // another player's position.
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = 12;
    Zov::Data::Manager::UpdateSourceData({account});
    // The real installation, over whatever another test left.
    kept = C::CouncilSeamsOf();
    // Emptied first, so a seam found set afterwards comes from the installation and not from an
    // earlier test.
    C::CouncilSeamsOf() = C::CouncilSeams{};
    Zov::Startup::InstallChatServices();
  }
  void TearDown() override {
    // The popups close and get two frames while the installed seams are still in place; the kept
    // ones return after that.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    C::CouncilSeamsOf() = kept;
    Zov::Table::Manager::council_job.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  C::CouncilSeams kept;
};

TEST_F(CouncilMessengerTest, TheMessageButtonOpensTheMessagePopupOnTheHolder) {
  auto holder = std::make_shared<P::AccountSummary>();
  holder->account_id = "acc-judge";
  holder->name = "Jud";
  auto position = Zov::UI_::OpenPopUp<C::UiPopupCouncilAppointment>();
  ASSERT_TRUE(position);
  position->Set(holder, Zov::Table::council_jobTableItem::GetJobTableItem(3));
  StepFrames(25);
  ASSERT_FALSE(position->buttonMessage.empty());
  ASSERT_TRUE(position->widgetInfo->sceneObject()->activeInHierarchy()) << "another's position offers a message";
  Tap(position->buttonMessage[0]);
  StepFrames(25);
  EXPECT_FALSE(position->IsOpened());
  // The position popup has closed by now, so the top popup is the one the tap opened.
  auto messenger = Zov::UI_::GetTopPopup<Messenger>();
  ASSERT_TRUE(messenger && messenger->IsOpened()) << "the mail screens' message popup opens";
  EXPECT_EQ(messenger->TargetAccountId(), "acc-judge");
  EXPECT_EQ(messenger->inputRecipient->Value(), "Jud");
}

}  // namespace
}  // namespace CouncilMessengerTest
