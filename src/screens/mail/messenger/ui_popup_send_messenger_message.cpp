/*
 * Sends a private message either to a preset account or to a player looked up by the typed name,
 * then opens the conversation. OnClickSend checks the message and picks the way by whether
 * _targetAccountId is empty; both ways end in SendMessageOptions. That method sends the text and,
 * if the room isn't known yet, fetches the rooms before opening it. OnOpen clears the recipient
 * and the message, so SetData has to be called after the popup has opened.
 */
#include "screens/mail/messenger/ui_popup_send_messenger_message.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "data/records/account_records.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/messenger.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Mail::PopupSendMessengerMessage {

namespace {

using SendMessengerSelf = UiPopupSendMessengerMessage;
using Zov::Extension::ToLocalize;
namespace W = Zov::Net::Web::Protocol;

// The bool only gives the registration a variable whose static initialization runs it.
const bool kSendMessengerTypes = [] {
  Engine::TemplateTypes::Register<SendMessengerSelf>(SendMessengerSelf::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &SendMessengerSelf::buttonClose)
      .Field("labelTitle", &SendMessengerSelf::labelTitle)
      .Field("labelRecipient", &SendMessengerSelf::labelRecipient)
      .Field("labelMessage", &SendMessengerSelf::labelMessage)
      .Field("labelCaution", &SendMessengerSelf::labelCaution)
      .Field("labelSend", &SendMessengerSelf::labelSend)
      .Field("inputRecipient", &SendMessengerSelf::inputRecipient)
      .Field("inputMessage", &SendMessengerSelf::inputMessage)
      .Field("buttonSend", &SendMessengerSelf::buttonSend);
  return true;
}();

}  // namespace

// _targetAccountId isn't copied: a copy starts without a preset recipient.
SendMessengerSelf::UiPopupSendMessengerMessage(const UiPopupSendMessengerMessage& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      labelRecipient(other.labelRecipient),
      labelMessage(other.labelMessage),
      labelCaution(other.labelCaution),
      labelSend(other.labelSend),
      inputRecipient(other.inputRecipient),
      inputMessage(other.inputMessage),
      buttonSend(other.buttonSend) {}
SendMessengerSelf::~UiPopupSendMessengerMessage() = default;

void SendMessengerSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelTitle), v(labelRecipient), v(labelMessage), v(labelCaution), v(labelSend);
  v(inputRecipient), v(inputMessage), v(buttonSend);
}

void SendMessengerSelf::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetText(labelTitle, ToLocalize(kTextTitle));
  Extension::SetText(labelRecipient, ToLocalize(kTextRecipient));
  Extension::SetText(labelMessage, ToLocalize(kTextMessage));
  Extension::SetText(labelCaution, ToLocalize(kTextCaution));
  Extension::SetText(labelSend, ToLocalize(kTextSend));
  if (inputRecipient) {
    inputRecipient->DefaultText(ToLocalize(kTextRecipientHint));
    // The limit is set once per page here, since OnOpen resets only the value and the touch state.
    inputRecipient->_maxCharacterCount = kRecipientLimit;
  }
  if (inputMessage) {
    inputMessage->DefaultText(ToLocalize(kTextMessageHint));
    inputMessage->_maxCharacterCount = kMessageLimit;
  }
  const Engine::Ref<SendMessengerSelf> self(this);
  if (buttonSend) buttonSend->onClick.Set([self] {
      if (self) self->OnClickSend();
    });
  if (buttonClose) buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
}

void SendMessengerSelf::OnOpen() {
  PopupContent::OnOpen();
  // A pooled popup keeps nothing of the last recipient or message.
  _targetAccountId.clear();
  // SetData switches the collider off, so a reused popup has to get it back before a name can be
  // typed.
  RecipientTouchable(true);
  if (inputRecipient) inputRecipient->SetValue("", false);
  if (inputMessage) inputMessage->SetValue("", false);
}

// Locks the field by switching its collider, which leaves the shown text alone. It does nothing if
// the input or its collider is missing.
void SendMessengerSelf::RecipientTouchable(bool touchable) {
  if (!inputRecipient) return;
  if (auto collider = inputRecipient->sceneObject()->GetComponent<Widgets::BoxCollider>()) collider->enabled(touchable);
}

// The account id decides who gets the message; the nickname is only shown. While the id isn't
// empty, OnClickSend never reads the name field.
void SendMessengerSelf::SetData(const std::string& nickname, const std::string& accountId) {
  _targetAccountId = accountId;
  if (inputRecipient) inputRecipient->SetValue(nickname, false);
  RecipientTouchable(false);
}

void SendMessengerSelf::OnClickSend() {
  // A missing input counts as an empty message, so the click ends in the hint toast.
  const std::string message = inputMessage ? inputMessage->Value() : std::string();
  if (message.empty()) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextMessageHint));
    return;
  }
  if (!_targetAccountId.empty()) {
    SendMessageOptions(_targetAccountId);
    return;
  }
  const std::string name = inputRecipient ? inputRecipient->Value() : std::string();
  const Engine::Ref<SendMessengerSelf> self(this);
  Zov::Scene::Ui::SendFor(*this, std::make_shared<W::CommonUserFind>(name, false), W::CommonUserFind::OnComplete([self](
                                                                              W::CommonUserFind& call) {
    // A failed call, an absent reply and a reply without a user all become a null user here, so
    // one test covers them, together with an empty account id, and they share the same message
    // box.
    const auto user = call.IsSuccess() && call.Receive ? call.Receive->user_info : nullptr;
    if (!user || user->account_id.empty()) {
      Zov::UI::OpenMessageBoxOk(ToLocalize(kTextBoxTitle), ToLocalize(kTextNotFound), nullptr);
      return;
    }
    // The block check works on the account id, which for a typed name is known only after the
    // lookup.
    if (Data::Manager::Commander::IsBlockByAccoutId(user->account_id)) {
      Zov::UI::ShowToastMessage(ToLocalize(kTextBlocked));
      return;
    }
    // The message read before the lookup isn't passed on. SendMessageOptions reads the field
    // again, so text edited while the lookup was running is sent as it then stands.
    self->SendMessageOptions(user->account_id);
  }));
}

// Reads the message itself but doesn't test it for being empty; OnClickSend does that beforehand.
void SendMessengerSelf::SendMessageOptions(const std::string& accountId) {
  const std::string message = inputMessage ? inputMessage->Value() : std::string();
  const Engine::Ref<SendMessengerSelf> self(this);
  // The account id is captured by value because the reply comes after this method has returned,
  // when the caller's string may be gone. The popup closes before the messenger node is run.
  auto openRoom = [self, accountId] {
    if (self) self->Close();
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kMessengerNode), accountId);
  };
  // A first message makes the room: the rooms are fetched whatever is open,
  // and the room opens only for the popup that sent it.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::MessengerSendMessage>(accountId, message),
      std::function<void(W::MessengerSendMessage&, const Vantel::Framework::UI::Opening&)>(
          [accountId, openRoom](W::MessengerSendMessage& call, const Vantel::Framework::UI::Opening& opening) {
            // After a failed send nothing is closed or cleared here, so the typed text stays in
            // the field.
            if (!call.IsSuccess()) return;
            // A second message to the same player takes this short way: the room exists, so no
            // fetch is needed.
            if (Data::Manager::Messenger::ExistRoomById(accountId)) {
              if (opening.IsCurrent()) openRoom();
              return;
            }
            // The opening waits for the completion of the room fetch, so that the new room can be
            // in the store before the messenger is asked to show it.
            Zov::Scene::Ui::SendFor(opening, std::make_shared<W::MessengerGetRooms>(), W::MessengerGetRooms::OnComplete{},
                                    W::MessengerGetRooms::OnComplete([openRoom](W::MessengerGetRooms&) { openRoom(); }));
          }));
}

}  // namespace Zov::Scene::Ui::Content::Mail::PopupSendMessengerMessage
