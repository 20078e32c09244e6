/*
 * Declares the popup's widgets, text ids and limits, and the one piece of state it keeps, the
 * preset account id. An empty id means that the recipient is typed and looked up by name.
 */
#pragma once
// A first private message to any player, found by name, or to a preset
// player; once it is sent the conversation with that player opens.
#include <cstdint>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}

namespace Zov::Scene::Ui::Content::Mail::PopupSendMessengerMessage {

class UiPopupSendMessengerMessage : public PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Mail.PopupSendMessengerMessage.UiPopupSendMessengerMessage";
  // The shortcut node run after a successful send, with the recipient's account id as its
  // argument.
  static constexpr const char* kMessengerNode = "Zov.Shortcut.Node.OpenUiMessenger";
  static constexpr int32_t kTextTitle = 100763;
  static constexpr int32_t kTextRecipient = 101545;
  static constexpr int32_t kTextMessage = 102703;
  static constexpr int32_t kTextRecipientHint = 102702;
  // Used twice: as the default text of the message field and as the toast for an empty message.
  static constexpr int32_t kTextMessageHint = 101734;
  static constexpr int32_t kTextCaution = 103956;
  static constexpr int32_t kTextSend = 102704;
  static constexpr int32_t kTextBlocked = 103251;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextNotFound = 102705;
  // Both limits are handed to the inputs as their maximum character count; the sending code
  // doesn't check lengths again.
  static constexpr int32_t kRecipientLimit = 50;
  static constexpr int32_t kMessageLimit = 500;

  UiPopupSendMessengerMessage() = default;
  UiPopupSendMessengerMessage(const UiPopupSendMessengerMessage& other);
  ~UiPopupSendMessengerMessage() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle, labelRecipient, labelMessage, labelCaution, labelSend;
  Engine::Ref<DevKit_::Input_::ElementInput> inputRecipient;
  Engine::Ref<DevKit_::Input_::ElementInput> inputMessage;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSend;

  // Presets the recipient: the name shown, the account kept, the field locked.
  void SetData(const std::string& nickname, const std::string& accountId);
  // Sends the current text of inputMessage to the given account, whatever the preset id is.
  void SendMessageOptions(const std::string& accountId);
  // Empty unless SetData has given an account since the popup was last opened.
  const std::string& TargetAccountId() const { return _targetAccountId; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickSend();
  void RecipientTouchable(bool touchable);
  std::string _targetAccountId;
};

}  // namespace Zov::Scene::Ui::Content::Mail::PopupSendMessengerMessage
