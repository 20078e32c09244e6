// The advertisement confirmation and the report popup of the invitations.
#include "screens/guild/membership/invite/ui_guild_invite_popups.h"

#include <cstdint>

#include "data/state/social/chat_state.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Guild::GuildInvite {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using SendConfirm = UiPopupSendConfirm;
using Report = UiPopupReport;

// The lambda runs during static initialisation, and the bool is there just to give it something to
// initialise. Each Ref field of the two popups is registered here, copied in the copy constructor
// and passed on in VisitReferences, so a new field belongs in all three places.
const bool kInvitePopupTypes = [] {
  Engine::TemplateTypes::Register<SendConfirm>(SendConfirm::FullName)
      .Inherits<PopupContent>()
      .Field("labelContent", &SendConfirm::labelContent)
      .Field("buttonClose", &SendConfirm::buttonClose)
      .Field("buttonCenter", &SendConfirm::buttonCenter)
      .Field("labelCenter", &SendConfirm::labelCenter);
  Engine::TemplateTypes::Register<Report>(Report::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &Report::buttonClose)
      .Field("label", &Report::label);
  return true;
}();

}  // namespace

// ---- advertisement confirmation ----

SendConfirm::UiPopupSendConfirm(const UiPopupSendConfirm& other)
    : PopupContent(other), labelContent(other.labelContent), buttonClose(other.buttonClose),
      buttonCenter(other.buttonCenter), labelCenter(other.labelCenter) {}

void SendConfirm::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelContent, 103298);
  X::SetLocalized(labelCenter, 101656);
  // Both click handlers hold this reference and test it when clicked, so a click does nothing once
  // it is empty.
  Engine::Ref<SendConfirm> self(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  X::SetClickEvent(buttonCenter, [self] {
    if (self) self->OnClickCenter();
  });
}

// Closing comes first, so the popup goes away even when there is no guild and nothing is sent.
void SendConfirm::OnClickCenter() {
  Close();
  auto guild = Zov::Data::Manager::Guild::GuildData();
  if (!guild) return;
  using Type = Zov::Data::Target::DataChat::MessageType;
  // The text is read from the guild at the moment of the click. What labelContent shows is a fixed
  // localized text, not the message that goes out.
  Net::Socket::Manager::SendChat(static_cast<int32_t>(Type::GuildAd), guild->GetAD());
}

void SendConfirm::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelContent);
  v(buttonClose);
  v(buttonCenter);
  v(labelCenter);
}

// ---- report ----

Report::UiPopupReport(const UiPopupReport& other)
    : PopupContent(other), buttonClose(other.buttonClose), label(other.label) {}

// Sets no text of its own; the caller supplies it through SetText.
void Report::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<Report> self(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

// Returns the popup itself so that calls can be chained.
Report& Report::SetText(const std::string& text) {
  X::SetText(label, text);
  return *this;
}

void Report::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(label);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildInvite
