/*
 * Fills the two guild mail pages, expulsion and invitation, which share their card and text
 * through FillGuild in the base class. The invitation page also asks the server whether the
 * invitation still exists, and only a successful answer brings up the reject and accept buttons,
 * through OnInviteChecked. Accepting is handled in two places: one callback announces the joining,
 * the other closes the popups and opens the guild's page or reports a refusal. The guild id from
 * the mail is carried by value through these callbacks, so they do not read the mail again.
 */
#include "screens/mail/contents/ui_mail_content_guild.h"

#include <memory>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/guild_records.h"
#include "data/records/mail_report_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "screens/mail/frames/ui_frame_guild_info.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using ContentGuildDeport = GuildDeport::UiMailContentGuildDeport;
using ContentGuildInvite = GuildInvite::UiMailContentGuildInvite;
using Zov::Extension::ToLocalize;
namespace W = Zov::Net::Web::Protocol;

const bool kContentGuildTypes = [] {
  Engine::TemplateTypes::Register<ContentGuildDeport>(ContentGuildDeport::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewContent", &ContentGuildDeport::uiscrollviewContent)
      .Field("tableContent", &ContentGuildDeport::tableContent);
  // The invitation page adds no fields of its own and takes the scroll view and table from the
  // expulsion page's registration.
  Engine::TemplateTypes::Register<ContentGuildInvite>(ContentGuildInvite::FullName).Inherits<ContentGuildDeport>();
  return true;
}();

// Hands back the frame already in the field or fills the field from the pool, then switches the
// frame on. Empty without a table or when the pool has none to give, so each caller checks the
// result.
template <class TUiFrame>
Engine::Ref<TUiFrame> ContentGuildCreate(Engine::Ref<TUiFrame>& field, const Engine::Ref<Widgets::Table>& table) {
  if (!field) {
    if (!table) return {};
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<TUiFrame>(table->transform());
    field = pooled ? pooled->Target() : Engine::Ref<TUiFrame>();
    if (!field) return {};
  }
  field->sceneObject()->SetActive(true);
  return field;
}

}  // namespace

namespace GuildDeport {

// Leaves out the two pooled frames: a copy takes its own on first use and does not write into the
// source page's card and text.
UiMailContentGuildDeport::UiMailContentGuildDeport(const UiMailContentGuildDeport& other)
    : UiPageForZov(other), uiscrollviewContent(other.uiscrollviewContent), tableContent(other.tableContent) {}
UiMailContentGuildDeport::~UiMailContentGuildDeport() = default;

void UiMailContentGuildDeport::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewContent), v(tableContent);
}

Engine::Ref<UiFrameGuildInfo> UiMailContentGuildDeport::GuildInfoFrame() {
  return ContentGuildCreate(_guildInfoFrame, tableContent);
}
Engine::Ref<UiFrameMainText> UiMailContentGuildDeport::MainTextFrame() {
  return ContentGuildCreate(_mainTextFrame, tableContent);
}

void UiMailContentGuildDeport::OnTableReposition() {
  if (tableContent) tableContent->Reposition();
}

bool UiMailContentGuildDeport::FillGuild(const std::string& mail_id, bool invite) {
  const auto mail = Data::Manager::Mail::GetMailById(mail_id);
  if (!mail) return false;
  const auto extra = mail->ExtraData();
  // Both checks come before the first frame is opened, so a false result means the page is exactly
  // as it was.
  if (!extra || !extra->guild_info) return false;
  if (auto option = OpenUiFrame<UiFrameOption>(false)) option->Set(mail_id);
  if (auto card = GuildInfoFrame()) {
    // The flag picks only the card's form; the option bar and the text are filled the same way for
    // both pages.
    if (invite) {
      card->Invite(*extra->guild_info);
    } else {
      card->Deport(*extra->guild_info);
    }
  }
  if (auto text = MainTextFrame()) text->Set(mail);
  return true;
}

void UiMailContentGuildDeport::SetData(const std::string& mail_id) {
  // With nothing filled there is nothing to lay out, and the scroll position is left alone.
  if (!FillGuild(mail_id, false)) return;
  OnTableReposition();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollviewContent);
}

}  // namespace GuildDeport

namespace GuildInvite {

void UiMailContentGuildInvite::SetData(const std::string& mail_id) {
  const auto mail = Data::Manager::Mail::GetMailById(mail_id);
  const auto extra = mail ? mail->ExtraData() : nullptr;
  // Tested here as well as in FillGuild because the guild id is needed for the request before the
  // page is filled.
  if (!extra || !extra->guild_info) return;
  const int32_t guildId = extra->guild_info->guild_id;
  // The bar of the last answer goes until this check has answered.
  if (auto bar = GetOpened<UiFrameButton>()) bar->sceneObject()->SetActive(false);
  // Held by the completion callback, which calls back into the page when the answer arrives.
  const Engine::Ref<UiMailContentGuildInvite> self(this);
  Zov::Scene::Ui::SendFor(*this, std::make_shared<W::GuildInviteExist>(int64_t{guildId}),
                          W::GuildInviteExist::OnComplete([self, guildId](W::GuildInviteExist& call) {
                            // A failed call or an empty answer leaves the bar hidden, so the
                            // player gets no buttons until a later check succeeds.
                            if (!call.IsSuccess() || !call.Receive) return;
                            self->OnInviteChecked(guildId, call.Receive->invite_exist);
                          }));
  // The page is filled without waiting for the server. The result can be ignored, as the
  // conditions for false were ruled out above.
  FillGuild(mail_id, true);
  OnTableReposition();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollviewContent);
}

// Shows the bar and gives it fresh callbacks for this guild. They hold their own reference to the
// bar and a copy of the id, so nothing in them points at this method's locals.
void UiMailContentGuildInvite::OnInviteChecked(int32_t guildId, bool standing) {
  auto bar = OpenUiFrame<UiFrameButton>(false);
  if (!bar) return;
  bar->sceneObject()->SetActive(true);
  const Engine::Ref<UiFrameButton> buttons = bar;
  auto reject = [buttons, guildId] {
    if (buttons) buttons->SetGrayscale(true);
    // Sent without a completion callback: the greyed buttons are the only response given here.
    Net::Web::Manager::Send(std::make_shared<W::GuildRejectInvite>(guildId));
  };
  auto accept = [buttons, guildId, owner = Engine::Ref<Engine::Component>(this)] {
    if (buttons) buttons->SetGrayscale(true);
    // The joining is told whatever is open; the way to the guild's page is
    // the mail page's.
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
        std::make_shared<W::GuildAcceptInvite>(guildId),
        [](W::GuildAcceptInvite& call, const Vantel::Framework::UI::Opening&) {
          // Failures are left to the completion callback below, which deals with the refusal.
          if (!call.IsSuccess()) return;
          // An answer without guild data still counts as joined; the toast then carries an empty
          // name.
          const std::string name = call.Receive && call.Receive->guild ? call.Receive->guild->name : std::string();
          // A guild name is player text, so it is escaped to keep markup characters in it from
          // being read as formatting.
          Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextJoined), Widgets::EscapeMarkup(name)));
        },
        W::GuildAcceptInvite::OnComplete([](W::GuildAcceptInvite& call) {
          if (call.IsSuccess()) {
            // The popups, this mail among them, are closed before the guild's page is opened, so
            // the new page is not caught by the closing.
            Zov::UI::CloseAllPopUp();
            ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kGuildMainNode), std::string());
            return;
          }
          // A refusal the error table keeps silent is told here.
          const auto* row = Table::Manager::error_code.GetItem(-kSilentJoinErrorCode);
          // The box needs all three: this very code, a row for it, and message type 20. Other
          // refusals get no message from this callback.
          if (static_cast<int32_t>(call.ResponseCode()) == kSilentJoinErrorCode && row && row->MSG_TYPE == 20) {
            Zov::UI::OpenMessageBoxOk(ToLocalize(kTextSilentJoinError));
          }
        }));
  };
  bar->SetTwoButton(reject, accept, ToLocalize(kTextReject), ToLocalize(kTextAccept));
  // A look only: the buttons stay pressable.
  bar->SetGrayscale(Data::Manager::Guild::IsGuildJoined() || !standing);
}

}  // namespace GuildInvite

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
