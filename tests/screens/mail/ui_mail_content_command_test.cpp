// The guild command page in the mail popup: its button closes every popup and
// then, for a member of a guild, closes every screen before it runs the
// command the mail's type names; a player without a guild is told so and
// nothing runs; a type that commands nothing runs nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/mail_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/mail/contents/ui_mail_content_command.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_popup_mail.h"

namespace MailCommandPageTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;

class MailCommandPageTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    TakeCalls();
    // Closing every screen ends at once and is recorded.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = [this](const std::string& node, bool, std::function<void()> onEnd) {
      shortcutRuns.emplace_back(node, "");
      if (onEnd) onEnd();
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = nullptr;
    MailFixture::TearDown();
  }
  Ref<M::UiFrameButton> OpenCommand(const std::string& type) {
    auto mail = std::make_shared<P::PacketMailBody>();
    mail->message_id = "mail-" + type;
    mail->message_type = type;
    mail->title = "Orders";
    mail->send_time = 1767090000;
    mail->is_read = true;
    mail->is_recv = true;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>("guild", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
    auto popup = OpenPopup<M::UiPopupMail>(false, true);
    if (!popup) return {};
    popup->SetData(mail->message_id, true);
    Settle();
    auto page = popup->GetOpened<M::Command::UiMailContentCommand>();
    return page ? page->GetOpened<M::UiFrameButton>() : Ref<M::UiFrameButton>();
  }
  static void JoinGuild(int32_t id) { Zov::Data::Manager::Guild::MyGuild()->guild_id = id; }
  // The command page of the mail popup opened on a mail of its own, with or
  // without a main text.
  Ref<M::Command::UiMailContentCommand> OpenMail(const std::string& id, const std::string& text) {
    auto mail = std::make_shared<P::PacketMailBody>();
    mail->message_id = id;
    mail->message_type = "guild_command_move";
    mail->title = "Orders";
    mail->context = text;
    mail->send_time = 1767090000;
    mail->is_read = true;
    mail->is_recv = true;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>("guild", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
    auto popup = Zov::UI_::GetPopUp<M::UiPopupMail>();
    if (!popup) popup = OpenPopup<M::UiPopupMail>(false, true);
    if (!popup) return {};
    popup->SetData(id, true);
    Settle();
    return popup->GetOpened<M::Command::UiMailContentCommand>();
  }
  static size_t ShownMainTexts(const Ref<M::Command::UiMailContentCommand>& page) {
    size_t shown = 0;
    for (const auto& text : page->sceneObject()->GetComponentsInChildren<M::UiFrameMainText>(true)) {
      if (text->sceneObject()->activeInHierarchy()) ++shown;
    }
    return shown;
  }
};

TEST_F(MailCommandPageTest, AMemberIsSentToTheCommandAfterEveryScreenCloses) {
  JoinGuild(7);
  auto bar = OpenCommand("guild_command_move");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->labelOneButton->text(), "Go");
  Tap(bar->buttonOneButton);
  EXPECT_EQ(shortcutRuns, (std::vector<std::pair<std::string, std::string>>{
                              {"Zov.Shortcut.Node.CloseAllUI", ""}, {"Zov.Shortcut.Node.UseGuildTeleport", "200201"}}))
      << "no 200301 in the inventory";
}

TEST_F(MailCommandPageTest, APlayerWithoutAGuildIsToldAndNothingRuns) {
  JoinGuild(0);
  auto bar = OpenCommand("guild_command_defense");
  ASSERT_TRUE(bar);
  Tap(bar->buttonOneButton);
  EXPECT_TRUE(shortcutRuns.empty());
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, "Join a guild first.");
}

// The page shown for a mail without a main text after one with it shows no
// main text: the part it took from the pool for the last mail is not shown.
TEST_F(MailCommandPageTest, AMailWithoutAMainTextShowsNoneOfTheLastMailsText) {
  JoinGuild(7);
  auto page = OpenMail("mail-with-text", "Hold the line");
  ASSERT_TRUE(page);
  ASSERT_EQ(ShownMainTexts(page), 1u);
  auto again = OpenMail("mail-without-text", "");
  ASSERT_EQ(again, page) << "the popup shows the next mail on the same page";
  EXPECT_EQ(ShownMainTexts(again), 0u);
}

TEST_F(MailCommandPageTest, TheCommandsOfTheMailTypes) {
  std::string node;
  std::vector<std::string> values;
  EXPECT_TRUE(M::Command::UiMailContentCommand::CommandOf("guild_command_defense", node, values));
  EXPECT_EQ(node, "Zov.Shortcut.Node.Guild.OpenUiGuildSupport");
  EXPECT_TRUE(M::Command::UiMailContentCommand::CommandOf("guild_command_donation", node, values));
  EXPECT_EQ(node, "Zov.Shortcut.Node.Guild.OpenUiGuildResearch");
  EXPECT_TRUE(M::Command::UiMailContentCommand::CommandOf("guild_command_battle", node, values));
  EXPECT_EQ(node, "Zov.Shortcut.Node.Guild.OpenUiGuildBattle");
  EXPECT_FALSE(M::Command::UiMailContentCommand::CommandOf("guild_notice", node, values));
}

}  // namespace
}  // namespace MailCommandPageTest
