// The guild mail pages in the mail popup: an invitation asks whether it still
// stands before it shows reject and accept (grey when it does not, yet still
// pressable), accepting sends the guild's id, and an expulsion notice shows
// the guild's card without its side zones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/guild_records.h"
#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/mail/contents/ui_mail_content_guild.h"
#include "screens/mail/frames/ui_frame_guild_info.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_popup_mail.h"

namespace MailGuildPagesTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;

// Drives the guild invitation and expulsion pages through the mail popup, with web answers
// scripted by path and request bodies read back by path. A test stores a guild mail and scripts
// the existence check first, since opening the invitation already sends that check. It then reads
// the page, the guild card and the button bar, and taps a button to see what is sent. TakeCalls
// empties the call record between steps, so that what follows belongs to the tap alone.
constexpr const char* kExist = "/api/guild/invite/exist";
// No test scripts an answer for this path: the open-or-closed test holds the call back through
// unanswered and answers it by hand.
constexpr const char* kAccept = "/api/guild/accept/invite";

class MailGuildPagesTest : public MailTest::MailFixture {
 protected:
  // The category request is settled and its call dropped here, so a test starts with an empty call
  // record.
  void SetUp() override {
    MailFixture::SetUp();
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    TakeCalls();
  }
  // Writes the mail straight into the store's guild category without a web call. The type decides
  // which page the popup opens for it: guild_invite or guild_deport.
  void StoreGuildMail(const std::string& id, const std::string& type) {
    auto mail = std::make_shared<P::PacketMailBody>();
    mail->message_id = id;
    mail->message_type = type;
    mail->title = "From the [GUILD]";
    mail->send_time = 1767090000;
    mail->is_read = true;
    mail->is_recv = true;
    mail->context = "Join us, commander.";
    mail->extra_data = std::make_shared<P::ExtraData>();
    mail->extra_data->guild_info = std::make_shared<P::MailGuildInfo>();
    auto& guild = *mail->extra_data->guild_info;
    guild.guild_id = 77;
    // The bracketed part reads as a colour tag unless it is escaped. The card must show it as
    // text, so the opening bracket becomes "[[]" and the closing one stays as it is.
    guild.name = "Nova [FF0000]Fleet";
    guild.short_name = "NOVA";
    guild.master_name = "Vega";
    guild.member_count = 28;
    // Above the 32-bit range on purpose of the check: cut to 32 bits this would come out as
    // 3755744309, and the power label would differ.
    guild.force_value = 12'345'678'901;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>("guild", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  }
  // The answer to the existence check must be scripted before this call, because Settle lets the
  // page ask and build its buttons before the popup is returned.
  Ref<M::UiPopupMail> OpenMail(const std::string& id) {
    auto popup = OpenPopup<M::UiPopupMail>(false, true);
    if (popup) popup->SetData(id, true);
    Settle();
    return popup;
  }
  // Looks at the whole chain of parents, so a widget under a hidden zone counts as not shown, and
  // so does a null one.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // A button without a gray scaler counts as not grey; the button itself must not be null.
  static bool Grey(const Ref<DevKit_::Button_::ElementButton>& b) { return b->grayScaler && b->grayScaler->isGray(); }
};

TEST_F(MailGuildPagesTest, AnInvitationThatStandsOffersRejectAndAccept) {
  StoreGuildMail("mail-guild-invite", "guild_invite");
  answers[kExist] = R"({"status":0,"invite_exist":true})";
  auto popup = OpenMail("mail-guild-invite");
  auto page = popup->GetOpened<M::GuildInvite::UiMailContentGuildInvite>();
  ASSERT_TRUE(page);
  // The quote before guild_id matters: it keeps the search from matching the target_guild_id key
  // that the accept call uses.
  EXPECT_NE(BodyOf(kExist).find(R"("guild_id":77)"), std::string::npos) << BodyOf(kExist);
  // The true argument includes inactive children, so the card is found whether or not it is
  // visible.
  auto card = page->sceneObject()->GetComponentInChildren<M::UiFrameGuildInfo>(true);
  ASSERT_TRUE(card);
  EXPECT_TRUE(Shown(card->widgetLeft) && Shown(card->widgetRight));
  EXPECT_EQ(card->labelName->text(), "Nova [[]FF0000]Fleet");
  // The power is printed as plain digits, without thousands separators.
  EXPECT_EQ(card->labelPower->text(), "12345678901");
  auto bar = page->GetOpened<M::UiFrameButton>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->labelTwoButtonLeft->text(), "Reject");
  EXPECT_EQ(bar->labelTwoButtonRight->text(), "Accept");
  EXPECT_FALSE(Grey(bar->buttonTwoButtonRight));
  TakeCalls();
  Tap(bar->buttonTwoButtonRight);
  Settle();
  EXPECT_NE(BodyOf(kAccept).find(R"("target_guild_id":77)"), std::string::npos) << BodyOf(kAccept);
}

// Joining is told whether the mail popup is still open when the answer comes
// (the new membership it posts may redraw the page) or was closed meanwhile.
TEST_F(MailGuildPagesTest, AnAcceptedInvitationIsToldWithThePopupOpenOrClosed) {
  StoreGuildMail("mail-guild-invite", "guild_invite");
  answers[kExist] = R"({"status":0,"invite_exist":true})";
  // The toast names the guild as the accept answer does, "Nova", and not as the mail does, "Nova
  // [FF0000]Fleet".
  const std::string joined =
      Zov::Text::Format(Zov::Extension::ToLocalize(M::GuildInvite::UiMailContentGuildInvite::kTextJoined), "Nova");
  for (const bool closeFirst : {false, true}) {
    SCOPED_TRACE(closeFirst ? "closed before the answer" : "open at the answer");
    // The first round's answer carries guild 77, so the own-guild record is written back to zeros
    // before each round.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(0, 0)});
    auto popup = OpenMail("mail-guild-invite");
    ASSERT_TRUE(popup);
    auto page = popup->GetOpened<M::GuildInvite::UiMailContentGuildInvite>();
    ASSERT_TRUE(page);
    auto bar = page->GetOpened<M::UiFrameButton>();
    ASSERT_TRUE(bar);
    // Must be set before the tap; it keeps the accept pending so that the test chooses the moment
    // of the answer.
    unanswered = {kAccept};
    TakeCalls();
    Tap(bar->buttonTwoButtonRight);
    Settle();
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{kAccept});
    if (closeFirst) {
      Tap(popup->buttonClose);
      StepFrames(25);
      ASSERT_FALSE(popup->IsOpened());
    }
    // Calls made from here on are answered again, and the toast list holds nothing from before the
    // answer.
    unanswered.clear();
    ui->toasts.clear();
    // The pending accept is addressed as the latest request, which holds as long as nothing else
    // is sent between the tap and this line.
    http->Respond(http->Requests().size() - 1,
                  ZovTest::FakeHttpClient::Ok(R"({"status":0,"guild":{"guild_id":77,"name":"Nova","short_name":"NOVA"}})"));
    Settle();
    // Comparing the whole list also proves that the toast appears once, not twice.
    EXPECT_EQ(ui->toasts, std::vector<std::string>{joined});
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
  }
}

TEST_F(MailGuildPagesTest, AnInvitationThatNoLongerStandsShowsGreyButtonsThatStillSend) {
  StoreGuildMail("mail-guild-invite", "guild_invite");
  answers[kExist] = R"({"status":0,"invite_exist":false})";
  auto popup = OpenMail("mail-guild-invite");
  auto bar = popup->GetOpened<M::GuildInvite::UiMailContentGuildInvite>()->GetOpened<M::UiFrameButton>();
  ASSERT_TRUE(bar);
  // Both buttons turn grey, the reject as well as the accept.
  EXPECT_TRUE(Grey(bar->buttonTwoButtonLeft) && Grey(bar->buttonTwoButtonRight));
  TakeCalls();
  Tap(bar->buttonTwoButtonRight);
  Settle();
  EXPECT_FALSE(BodyOf(kAccept).empty()) << "grey is a look only";
}

TEST_F(MailGuildPagesTest, AFailedCheckShowsNoButtonsAndAnExpulsionHidesTheSides) {
  StoreGuildMail("mail-guild-invite", "guild_invite");
  // The check fails outright here and carries no invite_exist, unlike the answer that says false
  // and still brings up grey buttons.
  answers[kExist] = R"({"status":-1})";
  auto popup = OpenMail("mail-guild-invite");
  auto invite = popup->GetOpened<M::GuildInvite::UiMailContentGuildInvite>();
  ASSERT_TRUE(invite);
  const auto bar = invite->GetOpened<M::UiFrameButton>();
  // Passes if the bar was never opened or if it exists but is hidden.
  EXPECT_FALSE(bar && Shown(bar));
  popup->Close();
  StepFrames(3);

  StoreGuildMail("mail-guild-deport", "guild_deport");
  popup = OpenMail("mail-guild-deport");
  auto page = popup->GetOpened<M::GuildDeport::UiMailContentGuildDeport>();
  ASSERT_TRUE(page);
  auto card = page->sceneObject()->GetComponentInChildren<M::UiFrameGuildInfo>(true);
  ASSERT_TRUE(card);
  // Both zones must be hidden; one visible side is enough to fail.
  EXPECT_FALSE(Shown(card->widgetLeft) || Shown(card->widgetRight));
  EXPECT_EQ(card->labelMembers->text(), "28") << "the hidden zones are filled all the same";
}

}  // namespace
}  // namespace MailGuildPagesTest
