// The guild command popup.
#include "screens/guild/membership/command/ui_popup_guild_command.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "core/ui/ui_seam.h"
#include "data/records/account_records.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildCommand {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using CommandPopup = UiPopupGuildCommand;

// Pairs the text number shown on a button with the key sent to the server.
struct GuildCommandKind {
  int32_t caption;
  const char* key;
};
// The position is the command's number: it ties together the label, the button and the key. Index
// 2 shows text 103432 and sends "guild_command_move", so reordering entries here also means
// reordering the template's buttons and labels.
constexpr std::array<GuildCommandKind, 5> kGuildCommands{{{103431, "guild_command_resource"},
                                                          {101611, "guild_command_defense"},
                                                          {103432, "guild_command_move"},
                                                          {101293, "guild_command_donation"},
                                                          {103433, "guild_command_battle"}}};

const bool kCommandTypes = [] {
  Engine::TemplateTypes::Register<CommandPopup>(CommandPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &CommandPopup::labelTitle)
      .Field("buttonClose", &CommandPopup::buttonClose)
      .Field("buttonCommands", &CommandPopup::buttonCommands)
      .Field("labelCommands", &CommandPopup::labelCommands);
  return true;
}();

}  // namespace

// The target member and the caption texts are not copied: a copy starts aimed at the whole guild
// and builds its captions in InitializePage.
CommandPopup::UiPopupGuildCommand(const UiPopupGuildCommand& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      buttonCommands(other.buttonCommands), labelCommands(other.labelCommands) {}

void CommandPopup::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 103396);
  // Emptied first, because a second initialisation would otherwise append the five captions again.
  _commandLabel.clear();
  for (const auto& command : kGuildCommands) _commandLabel.push_back(ToLocalize(command.caption));
  Engine::Ref<CommandPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  // Stops at the shorter of the labels and the captions, so a template with fewer entries is fine.
  // A label without a matching button still gets its text, while a button beyond the last label
  // gets no handler.
  for (size_t i = 0; i < labelCommands.size() && i < _commandLabel.size(); ++i) {
    X::SetText(labelCommands[i], _commandLabel[i]);
    if (i < buttonCommands.size()) {
      X::SetClickEvent(buttonCommands[i], [self, i] { if (self) self->Command(static_cast<int>(i)); });
    }
  }
}

// The popup is pooled: once closed it goes to the whole guild until its next
// opener names a member. Not on waking up: the confirmation box wakes the
// popup under it as it closes, before its Yes sends the command.
void CommandPopup::OnClose() {
  _accountSummary = nullptr;
  PopupContent::OnClose();
}

// Null aims the commands at the whole guild. Since OnClose drops the target, an opener has to set
// it again for each opening.
void CommandPopup::SetContent(std::shared_ptr<Zov::Data::Source::Packet::AccountSummary> accountSummary) {
  _accountSummary = std::move(accountSummary);
}

void CommandPopup::Command(int type) {
  Engine::Ref<CommandPopup> self(this);
  // The answer is this opening's: a Yes that comes once the popup has closed,
  // or has been opened again for another member, sends nothing.
  Zov::UI::OpenMessageBoxYesNo(
      "", ToLocalize(103434),
      Zov::Scene::Ui::WhileOpen(Vantel::Framework::UI::Opening::Of(*this),
                                std::function<void(Result)>([self, type](Result result) {
                                  if (!self || result != Result::Yes) return;
                                  // Command is public and takes any int. The sign is tested before
                                  // the cast, as -1 would turn into a huge unsigned index.
                                  if (type < 0 || static_cast<size_t>(type) >= kGuildCommands.size()) return;
                                  self->SendCommnad(kGuildCommands[static_cast<size_t>(type)].key);
                                })));
}

// The target is read when Yes is pressed, not when the command button was clicked. With no target
// the call is built without an account id.
void CommandPopup::SendCommnad(const std::string& command) {
  auto call = _accountSummary ? std::make_shared<W::GuildActionCommandSend>(command, _accountSummary->account_id)
                              : std::make_shared<W::GuildActionCommandSend>(command);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      call,
      [](W::GuildActionCommandSend& sent, const Vantel::Framework::UI::Opening&) {
        // The opening is not consulted, so the success toast appears even if the popup has closed
        // meanwhile. A failure shows nothing from here.
        if (sent.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(103430));
      });
}

void CommandPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  // Taken by reference so that the visitor reaches the vectors' own elements. The target member is
  // a shared_ptr and not an engine reference, so it is not visited.
  for (auto& button : buttonCommands) v(button);
  for (auto& label : labelCommands) v(label);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildCommand
