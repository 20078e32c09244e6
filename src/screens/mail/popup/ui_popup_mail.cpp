/*
 * Shows one mail, found again by its stored id whenever the page has to be built. SetData draws
 * the header, then either builds the page at once or sends a read request and leaves the page to
 * the next TargetMail event. RefreshMessage turns the content type into a page class name, opens
 * that frame and hands it the mail id. Back and CloseUiFrame keep the top page current, and the
 * popup closes with its last page.
 */
#include "screens/mail/popup/ui_popup_mail.h"

#include <array>
#include <string_view>

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using PopupMailSelf = UiPopupMail;
using TargetMail = Data::Target::DataMail::TargetMail;

// The lambda is called on the spot, so the registration runs as this constant is initialised; the
// returned true has no other use.
const bool kPopupMailTypes = [] {
  Engine::TemplateTypes::Register<PopupMailSelf>(PopupMailSelf::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &PopupMailSelf::buttonClose)
      .Field("spriteIcon", &PopupMailSelf::spriteIcon)
      .Field("labelTitle", &PopupMailSelf::labelTitle)
      .Field("labelDescription", &PopupMailSelf::labelDescription);
  return true;
}();

// The content types the popup opens, each naming its page class.
constexpr std::array<std::string_view, 13> kPopupMailContentTypes = {
    "Normal",     "NormalCenterText", "War",           "WarDefeat",         "Scout",
    "BeaconScout", "KillMonster",     "DefenceSupport", "GuildInvite",       "GuildDeport",
    "WreckedShipRescue", "StopWreckedShipRescue", "Command"};

}  // namespace

// The mail id is not copied: a copy starts without one and needs its own SetData.
PopupMailSelf::UiPopupMail(const UiPopupMail& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      spriteIcon(other.spriteIcon),
      labelTitle(other.labelTitle),
      labelDescription(other.labelDescription) {}
PopupMailSelf::~UiPopupMail() = default;

// A new Ref field has to be added here as well as in the registration and the copy constructor.
void PopupMailSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(spriteIcon), v(labelTitle), v(labelDescription);
}

// The match is exact, including case: "Scout" gives
// "Zov.Scene.Ui.Content.Mail.Mail.Scout.UiMailContentScout", while "scout" gives none.
std::optional<std::string> PopupMailSelf::PageClassOf(const std::string& contentType) {
  for (std::string_view known : kPopupMailContentTypes) {
    if (known == contentType) return std::string(kPageNamespace) + contentType + ".UiMailContent" + contentType;
  }
  return std::nullopt;
}

void PopupMailSelf::InitializePage() {
  PopupContent::InitializePage();
  const Engine::Ref<PopupMailSelf> self(this);
  if (buttonClose) {
    buttonClose->onClick.Add([self] {
      if (self) self->Close();
    });
  }
  // Subscribed while open, removed on close: a pooled popup hears nothing.
  EventHandlerExtensions::BindEvent<TargetMail>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<TargetMail>& mail) {
        // The changed mail is not compared with the one shown, so a change to another mail
        // rebuilds the page too.
        if (self && self->IsOpened()) self->RefreshMessage(mail);
      },
      EventBind::OpenAndClose);
}

// The id is stored before anything else because RefreshMessage reads it from the member.
PopupMailSelf& PopupMailSelf::SetData(const std::string& mailId, bool isIgnoreRefresh) {
  _mailId = mailId;
  const auto mail = Data::Manager::Mail::GetMailById(mailId);
  // A pooled popup shows nothing of the mail it showed last.
  CloseAllUiFrame();
  if (spriteIcon) spriteIcon->spriteName = mail ? mail->Icon : std::string();
  const auto category = mail ? Data::Manager::Mail::GetCategoryByCategoryId(mail->CategoryId) : nullptr;
  Extension::SetText(labelTitle, category ? category->CategoryName : std::string());
  // The subtitle may carry a player's title or name.
  Extension::SetText(labelDescription, mail ? Widgets::EscapeMarkup(mail->ContentsSubtitle()) : std::string());
  if (!mail) {
    // Nothing to read: the popup would stay an empty frame.
    ZOV_LOG_WARNING("{0}", "UiPopupMail: no mail '" + mailId + "' in the mail store");
    Close();
    return *this;
  }
  if (isIgnoreRefresh) {
    RefreshMessage(nullptr);
    return *this;
  }
  using Read = Net::Web::Protocol::MailRead;
  // No page is opened on this path. It appears when a TargetMail event reaches the handler bound
  // in InitializePage.
  Net::Web::Manager::Send(std::make_shared<Read>(mail->CategoryId, mail->Id, true), LockType::Delayed);
  return *this;
}

void PopupMailSelf::RefreshMessage(const std::shared_ptr<TargetMail>& /*changed*/) {
  CloseAllUiFrame();
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  if (!mail) return;
  const auto pageClass = PageClassOf(mail->ContentType);
  // The old page is already closed here, so an unknown type leaves the popup open with its header
  // alone.
  if (!pageClass) {
    Debug::LogError("UiPopupMail: the mail '" + mail->Id + "' has the unknown content type '" + mail->ContentType + "'");
    return;
  }
  const auto type = UI_::FrameClassByName(*pageClass);
  if (!type) return;  // the look-up logged the missing page
  auto frame = OpenUiFrame(*type, true);
  // A frame without the interface, or a null one, makes the cast null; then no id is passed.
  if (auto* page = dynamic_cast<IUiPopupMailFrame*>(frame.Get())) page->SetData(mail->Id);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

bool PopupMailSelf::Back() {
  if (!IsEnableBackAction()) return false;
  auto& history = PageHistory();
  if (history.Count() == 0) return false;
  // A signed index, so that the loop can end below zero. The newest page that is open and allows
  // going back decides the result; older ones are not tried after it.
  for (int i = static_cast<int>(history.Count()) - 1; i >= 0; --i) {
    const auto& entry = history[static_cast<size_t>(i)];
    const auto frame = entry && entry->Form ? entry->Form->UiFrame() : Engine::Ref<Vantel::Framework::UI::UiFrame>();
    if (!frame || !frame->IsEnableBackAction() || !frame->IsOpened()) continue;
    if (frame->Back()) return true;
    // The page did not handle the step itself, so it is closed and the one beneath becomes the
    // top. The entry refers into the history, which closing may change, so it is not read
    // afterwards.
    if (CloseUiFrameForm(entry->Form)) {
      const auto top = CurrentTopPage().Value();
      if (top && top->Form && top->Form->UiFrame()) {
        SetTopUiFrameForm(top);
        return true;
      }
    }
    return false;
  }
  return false;
}

bool PopupMailSelf::CloseUiFrame(int64_t id) {
  if (!PopupContent::CloseUiFrame(id)) return false;
  if (OpenedUiFrames().Count() == 0) {
    Close();
    return true;
  }
  const auto top = CurrentTopPage().Value();
  if (top && top->Form && top->Form->UiFrame()) SetTopUiFrameForm(top);
  return true;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
