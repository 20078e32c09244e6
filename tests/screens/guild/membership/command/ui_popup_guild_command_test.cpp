// The guild command popup: five commands confirmed before sending, to the
// whole guild (a null target) or to one member, No sending nothing, and a
// popup reopened for the whole guild after it was last opened for a member.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "data/records/account_records.h"
#include "data/store/manager.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/command/ui_popup_guild_command.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildCommandTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace GC = Zov::Scene::Ui::Content::Guild::GuildCommand;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Scene::Ui::Result;

class GuildCommandTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupGuildCommand", "MessageBox"});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

TEST_F(GuildCommandTest, EachCommandIsConfirmedThenSentWithItsKey) {
  auto popup = OpenPopup<GC::UiPopupGuildCommand>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->buttonCommands.size(), 5u);
  EXPECT_EQ(popup->labelCommands[0]->text(), "Gather resources");
  const char* keys[] = {"guild_command_resource", "guild_command_defense", "guild_command_move",
                        "guild_command_donation", "guild_command_battle"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    TakeCalls();
    Tap(popup->buttonCommands[static_cast<size_t>(i)]);
    ASSERT_EQ(ui->OpenBoxCount(), 1u);
    ui->CloseLast(Result::Yes);
    Settle();
    ASSERT_EQ(TakeCalls(), V{"/api/guild/action/guild_command/send"});
    EXPECT_NE(bodies.back().find(std::string(R"("command_type":")") + keys[i] + "\""), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(R"("target_account_id":null)"), std::string::npos) << "the whole guild: " << bodies.back();
    EXPECT_EQ(ui->toasts.back(), "The command was sent.");
    EXPECT_TRUE(popup->IsOpened()) << "the popup stays";
  }
}

TEST_F(GuildCommandTest, AMembersCommandNamesItAndNoSendsNothing) {
  auto popup = OpenPopup<GC::UiPopupGuildCommand>();
  ASSERT_TRUE(popup);
  auto member = std::make_shared<P::AccountSummary>();
  member->account_id = "mate";
  popup->SetContent(member);
  Tap(popup->buttonCommands[1]);
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  Tap(popup->buttonCommands[1]);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_NE(bodies.back().find(R"("target_account_id":"mate")"), std::string::npos) << bodies.back();
  // A box over the popup wakes it as the box closes, before the box's answer
  // arrives: the member is still the target.
  TakeCalls();
  Tap(popup->buttonCommands[2]);
  CloseABoxOver<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/guild_command/send"});
  EXPECT_NE(bodies.back().find(R"("target_account_id":"mate")"), std::string::npos) << bodies.back();
  // Reopened without a member: the whole guild again.
  popup->Close();
  StepFrames(3);
  auto again = OpenPopup<GC::UiPopupGuildCommand>();
  ASSERT_TRUE(again);
  TakeCalls();
  Tap(again->buttonCommands[0]);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/guild_command/send"});
  EXPECT_NE(bodies.back().find(R"("target_account_id":null)"), std::string::npos) << bodies.back();
}

// The confirmation belongs to the opening that asked it: a Yes that comes
// after the popup closed and was opened again for another member sends
// nothing, neither to the first member nor to the second.
TEST_F(GuildCommandTest, AYesAnsweredAfterThePopupWasOpenedAgainSendsNothing) {
  auto popup = OpenPopup<GC::UiPopupGuildCommand>();
  ASSERT_TRUE(popup);
  auto first = std::make_shared<P::AccountSummary>();
  first->account_id = "first";
  popup->SetContent(first);
  Tap(popup->buttonCommands[4]);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  popup->Close();
  StepFrames(3);
  auto again = OpenPopup<GC::UiPopupGuildCommand>();
  ASSERT_TRUE(again);
  auto second = std::make_shared<P::AccountSummary>();
  second->account_id = "second";
  again->SetContent(second);
  TakeCalls();
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace GuildCommandTest
