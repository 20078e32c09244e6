#pragma once
// One chat message in the chat list: the sender's picture and name row, the
// text, the time, and the buttons of the message (translate, switch between
// text and translation, resend a failed own message). A tap on the body opens
// the message's menu or the shared content; a tap on a map position in the
// text moves the map there. `UiFrameSpeechBubbleTranslate` is another
// player's message shown with its translation above the original.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/time/itimer.h"
#include "platform/rx/disposable.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Engine {
class Transform;
}
namespace Zov::Data::Target::DataChat {
class Message;
}
namespace Zov::Scene::Ui {
class UiIconProfile;
}
namespace Zov::Scene::Ui::Content::Skin {
class UiFrameSkinView;
}

namespace Zov::Scene::Ui::Content::Chatting {

class UiFrameSpeechBubble : public DevKit_::ScrollView_::IScrollViewItemSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameSpeechBubble";
  static constexpr int32_t kTextTouch = 102308;
  static constexpr int32_t kTextVoteTitle = 100555;
  static constexpr int32_t kTextMaster = 101428;
  // The room round the text inside the bubble, and the least height.
  static constexpr int kTextMargin = 76;
  static constexpr int kMinSize = 110;

  UiFrameSpeechBubble() = default;
  UiFrameSpeechBubble(const UiFrameSpeechBubble& other);
  ~UiFrameSpeechBubble() override;

  Engine::Ref<Widgets::Widget> widgetSize;
  Engine::Ref<Widgets::Sprite> spriteBackground;
  // The sender's chat-bubble skin (optional: a template may leave it out).
  Engine::Ref<Zov::Scene::Ui::Content::Skin::UiFrameSkinView> skinview;
  Engine::Ref<Zov::Scene::Ui::UiIconProfile> iconprofile;
  Engine::Ref<Widgets::Table> TableNameZone;
  Engine::Ref<Widgets::Label> labelName, labelVip, labelTitleName;
  Engine::Ref<Widgets::Widget> widgetClanLeader;
  Engine::Ref<Widgets::Label> labelClanLeader;
  Engine::Ref<Widgets::Label> labelContents;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSendFail;
  Engine::Ref<Widgets::Widget> spriteWaiting;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTranslate, buttonChangeTranslate;
  Engine::Ref<Widgets::Label> labelTouch, labelTime;
  Engine::Ref<Widgets::Widget> WidgetTouchPopup;
  Engine::Ref<Widgets::Widget> iconMegaphone;
  Engine::Ref<Widgets::Label> labelVoteTitle;

  UiFrameSpeechBubble& Set(const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message);
  UiFrameSpeechBubble& SetClickTranslateEvent(std::function<void(const std::string&)> onClick);
  // Whether the list has bound the translate taps (they name the message the
  // row shows when tapped, so the list binds them once). Not copied.
  bool listTapsBound = false;
  UiFrameSpeechBubble& SetClickChangeTranslateEvent(std::function<void(const std::string&)> onClick);
  void CalcBubbleSize(const Zov::Data::Target::DataChat::Message& message);
  // Room in the text's label for a line of `length` bytes: the list gives
  // the longest line it holds, so a row filled again as it comes into view
  // keeps any of its lines without asking the heap.
  void ReserveTextRoom(size_t length);
  int Size() const override;
  // The skin view on an account's chat-bubble skin (nothing for an empty id).
  void SetSkin(const std::string& accountId);
  void SetWaitStatus(bool enableSprite, bool enableButton);
  void SetReceiveWaitTimer(int32_t seconds, bool enableSprite,
                           const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message);
  const std::string& MessageId() const { return message_id; }
  const std::shared_ptr<Zov::Data::Target::DataChat::Message>& ShownMessage() const { return _message; }
  // The body's tap, with the tapped link of the text or none.
  void OnClickBubble(const std::optional<std::string>& data);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void StopWait();
  void OnResend();
  std::string message_id;
  std::shared_ptr<Zov::Data::Target::DataChat::Message> _message;
  bool _tapsBound = false;  // not copied: a copy's taps are bound to the copy
  std::string _timeText, _nameText, _skinKey;  // written over row after row
  Vantel::Utility::ITimerPtr receive_wait_timer;
  Rx::Disposable _disposableEnd;
};

class UiFrameSpeechBubbleTranslate : public DevKit_::ScrollView_::IScrollViewItemSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameSpeechBubbleTranslate";

  UiFrameSpeechBubbleTranslate() = default;
  UiFrameSpeechBubbleTranslate(const UiFrameSpeechBubbleTranslate& other);

  Engine::Ref<Widgets::Widget> widgetSize;
  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<Zov::Scene::Ui::Content::Skin::UiFrameSkinView> skinview;
  Engine::Ref<Zov::Scene::Ui::UiIconProfile> iconprofile;
  Engine::Ref<Widgets::Table> TableNameZone;
  Engine::Ref<Widgets::Label> labelName, labelVip, labelTitleName;
  Engine::Ref<Widgets::Widget> widgetClanLeader;
  Engine::Ref<Widgets::Label> labelClanLeader;
  Engine::Ref<Widgets::Label> labelContents, labelTranslate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChangeTranslate;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<Widgets::Widget> WidgetTouchPopup;
  Engine::Ref<Widgets::Widget> iconMegaphone;

  UiFrameSpeechBubbleTranslate& Set(const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message);
  UiFrameSpeechBubbleTranslate& SetClickChangeTranslateEvent(std::function<void(const std::string&)> onClick);
  // As the ordinary bubble's.
  bool listTapsBound = false;
  void CalcBubbleSize(const Zov::Data::Target::DataChat::Message& message);
  int Size() const override;
  void SetSkin(const std::string& accountId);
  const std::string& MessageId() const { return message_id; }
  const std::shared_ptr<Zov::Data::Target::DataChat::Message>& ShownMessage() const { return _message; }
  void OnClickBubble(const std::optional<std::string>& data);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string message_id;
  std::shared_ptr<Zov::Data::Target::DataChat::Message> _message;
  bool _tapsBound = false;  // not copied: a copy's taps are bound to the copy
  std::string _timeText, _nameText, _skinKey;  // written over row after row
};

// A guild vote posted into a personal chat: the vote's state, live until its
// end, and a tap on the bubble opens the vote as it stands.
class UiFrameSpeechBubbleMessengerVote : public DevKit_::ScrollView_::IScrollViewItemSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameSpeechBubbleMessengerVote";
  static constexpr int32_t kTextVoteTitle = 102909;
  static constexpr int32_t kTextRunning = 100547;
  static constexpr int32_t kTextEnded = 100549;

  UiFrameSpeechBubbleMessengerVote() = default;
  UiFrameSpeechBubbleMessengerVote(const UiFrameSpeechBubbleMessengerVote& other);
  ~UiFrameSpeechBubbleMessengerVote() override;

  Engine::Ref<Widgets::Widget> widgetSize;
  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<Zov::Scene::Ui::UiIconProfile> iconprofile;
  Engine::Ref<Widgets::Table> TableNameZone;
  Engine::Ref<Widgets::Label> labelName, labelVip, labelTitleName;
  Engine::Ref<Widgets::Widget> widgetClanLeader;
  Engine::Ref<Widgets::Label> labelClanLeader, labelTime, labelVoteTitle, labelContents, labelVoteStatus;

  UiFrameSpeechBubbleMessengerVote& Set(const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message);
  void CalcBubbleSize(const Zov::Data::Target::DataChat::Message& message);
  int Size() const override;
  // The bubble's body: the vote as the server holds it now.
  void OnClickBubble();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  std::shared_ptr<Zov::Data::Target::DataChat::Message> _message;
  std::string _nameText;  // written over row after row
  Vantel::Utility::ITimerPtr remain_timer;
  Rx::Disposable _disposable;
};

}  // namespace Zov::Scene::Ui::Content::Chatting
