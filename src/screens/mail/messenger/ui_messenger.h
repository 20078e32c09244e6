#pragma once
// One private conversation (or the guild room's messages) in the chat's
// bubble list, with the chat's input row to write the next message, a lock
// box (a locked room cannot be left from the room list) and a button to
// leave the room. A message to the guild room goes to the guild ranks chosen
// in the rank popup. The page redraws from the messenger targets while it is
// open; what it sends changes nothing on screen before the server answers.
//
// The bubble list and the input row are frames of the chat area, which
// stands beside the mail screens: the template names them and the page works
// them through the messenger's chat seams.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::Script::Element::Input_::Script::Util {
class InputKeyboardHeightTracer;
}
namespace Zov::Data::Target::DataMessenger {
class TargetMessengerMessage;
class TargetMessengerRoom;
}  // namespace Zov::Data::Target::DataMessenger

namespace Zov::Scene::Ui::Content::Mail::Messenger {

class UiMessenger : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Messenger.UiMessenger";
  static constexpr const char* kGuildRoomId = "GUILD";
  static constexpr const char* kIconName = "icon_message_01";
  static constexpr int32_t kTextTitle = 100763;
  static constexpr int32_t kTextGuildRoom = 101814;
  static constexpr int32_t kTextSend = 102704;
  static constexpr int32_t kTextBlocked = 103251;
  static constexpr int32_t kTextTooFast = 101259;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextLeave = 100809;
  static constexpr int32_t kSoundSend = 303044;
  static constexpr int32_t kInputLimit = 250;

  UiMessenger() = default;
  UiMessenger(const UiMessenger& other);
  ~UiMessenger() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName, labelDate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDelete;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleLock;
  // The chat's input row and bubble list (frames of the chat area).
  Engine::Ref<Vantel::Framework::UI::UiFrame> inputZone;
  Engine::Ref<Widgets::Label> labelSend;
  Engine::Ref<Vantel::Framework::UI::UiFrame> chattingList;
  Engine::Ref<DevKit_::Script::Element::Input_::Script::Util::InputKeyboardHeightTracer> keyboardHeightTracer;

  UiMessenger& SetData(const std::string& roomId);
  void SendMessenger(const std::string& text);
  void RefreshMessengerMessage(const std::shared_ptr<Data::Target::DataMessenger::TargetMessengerMessage>& messages);
  void RefreshMessengerRoom(const std::shared_ptr<Data::Target::DataMessenger::TargetMessengerRoom>& rooms);

  const std::string& RoomId() const { return _roomId; }
  // Whether the pause after a sent message still runs.
  bool IsSendRestricted() const { return static_cast<bool>(_sendRestrictTimer); }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;

 private:
  void OnSubmit();
  void SendGuild(const std::string& text, const std::vector<int32_t>& ranks);
  // Starts the pause after a message; false (and the toast) while one runs.
  bool StartSendRestrict();
  void OnToggleLock(bool isLock);
  void OnClickDelete();
  void OnKeyboardChange();
  std::string InputText() const;
  void ClearInput();

  std::string _roomId;
  Vantel::Utility::ITimerPtr _sendRestrictTimer;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Messenger
