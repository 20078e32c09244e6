#pragma once
// The pages of guild mails in the mail popup: an invitation (the guild's card
// with its side zones, the text, and reject and accept once the server has
// said whether the invitation still stands) and an expulsion notice (the
// card without its side zones, and the text).
#include <cstdint>
#include <string>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameButton;
class UiFrameGuildInfo;
class UiFrameMainText;
}  // namespace Zov::Scene::Ui::Content::Mail::Mail

namespace Zov::Scene::Ui::Content::Mail::Mail::GuildDeport {

class UiMailContentGuildDeport : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.GuildDeport.UiMailContentGuildDeport";

  UiMailContentGuildDeport() = default;
  UiMailContentGuildDeport(const UiMailContentGuildDeport& other);
  ~UiMailContentGuildDeport() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  void OnTableReposition();
  Engine::Ref<UiFrameGuildInfo> GuildInfoFrame();
  Engine::Ref<UiFrameMainText> MainTextFrame();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Fills the card and the text; false when the mail has no guild.
  bool FillGuild(const std::string& mail_id, bool invite);

 private:
  Engine::Ref<UiFrameGuildInfo> _guildInfoFrame;
  Engine::Ref<UiFrameMainText> _mainTextFrame;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::GuildDeport

namespace Zov::Scene::Ui::Content::Mail::Mail::GuildInvite {

class UiMailContentGuildInvite : public GuildDeport::UiMailContentGuildDeport {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.GuildInvite.UiMailContentGuildInvite";
  static constexpr int32_t kTextReject = 101720;
  static constexpr int32_t kTextAccept = 101719;
  static constexpr int32_t kTextJoined = 100418;
  static constexpr int32_t kTextSilentJoinError = 101391;
  static constexpr int32_t kSilentJoinErrorCode = -45010;
  static constexpr const char* kGuildMainNode = "Zov.Shortcut.Node.Guild.OpenUiGuildMain";

  UiMailContentGuildInvite() = default;
  UiMailContentGuildInvite(const UiMailContentGuildInvite& other) = default;

  void SetData(const std::string& mail_id) override;

 private:
  void OnInviteChecked(int32_t guildId, bool standing);
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::GuildInvite
