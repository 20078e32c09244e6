#pragma once
// The small frames of the chat page: the input zone (text field, send and
// loudspeaker buttons), one channel tab with its new-message badge, the list
// item that stands for a cancelled message (with the short window in which
// the player may take the cancelled text back) and the guild timeline's
// one-line preview.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Data::Target::DataChat {
class Message;
class MessageGroup;
}  // namespace Zov::Data::Target::DataChat

namespace Zov::Scene::Ui::Content::Chatting {

class UiFrameChattingInputZone : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameChattingInputZone";
  static constexpr int32_t kTextSend = 102704;

  UiFrameChattingInputZone() = default;
  UiFrameChattingInputZone(const UiFrameChattingInputZone& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonLoudSpeaker, buttonSend;
  Engine::Ref<Widgets::Widget> iconSpeakerOn, iconSpeakerOff;
  Engine::Ref<DevKit_::Input_::ElementInput> inputChat;
  Engine::Ref<Widgets::Label> labelSend;
  int32_t pixelPerSpace = 4;

  std::string InputValue() const;
  UiFrameChattingInputZone& Set(int32_t limit, std::function<void()> onChange, std::function<void()> onSubmit);
  UiFrameChattingInputZone& SetLoudSpeakerButtonClickEvent(std::function<void()> onClick);
  UiFrameChattingInputZone& SetSendButtonClickEvent(std::function<void()> onClick, bool enableSound);
  void SetLoudSpekerState(bool enable);
  void SetInput(const std::string& text, bool notify);
  void RemoveInputFocus();
  // The text field's left offset inside the zone (moved right of the loudspeaker when it shows).
  int32_t InputLeftOffset() const { return _inputLeft; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  int32_t _inputLeft = 0;
  uint64_t _changeHandle = 0, _submitHandle = 0;
};

class UiFrameTabItemByChatType : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameTabItemByChatType";

  UiFrameTabItemByChatType() = default;
  UiFrameTabItemByChatType(const UiFrameTabItemByChatType& other);

  std::vector<Engine::Ref<Widgets::Label>> labelTitle;
  Engine::Ref<Widgets::Widget> widgetNewChat;
  Engine::Ref<Widgets::Label> labelNewChatCount;

  UiFrameTabItemByChatType& SetWidth(int32_t width);
  UiFrameTabItemByChatType& SetMessages(const std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>& group);
  bool IsView();
  const std::string& MessageGroupId() const { return _messageGroupId; }
  const std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>& Group() const { return _messageGroup; }
  Engine::Ref<DevKit_::Toggle_::ElementToggle> Toggle();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnToggle(bool on);
  Engine::Ref<DevKit_::Toggle_::ElementToggle> _toggle;
  Engine::Ref<Widgets::Widget> _widget;
  std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup> _messageGroup;
  std::string _messageGroupId;
  bool _subscribed = false;
};

class UiFrameCancelMessage : public DevKit_::ScrollView_::IScrollViewItemSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameCancelMessage";
  static constexpr int32_t kTextOtherCancelled = 300074;
  static constexpr int32_t kTextOwnCancelled = 101257;
  static constexpr int32_t kTextReuse = 101258;
  static constexpr const char* color_name = "[FFCD90]";

  UiFrameCancelMessage() = default;
  UiFrameCancelMessage(const UiFrameCancelMessage& other);
  ~UiFrameCancelMessage() override;

  Engine::Ref<Widgets::Widget> widgetSize;
  Engine::Ref<Widgets::Table> gridLabel;
  Engine::Ref<Widgets::Label> labelMessage, labelReuse;
  std::function<void()> onClick;

  int Size() const override;
  void Set(const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message);
  // The item's tap: the re-use, only while its window is open.
  void OnClick();
  bool IsReuseOpen() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CloseReuse();
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _cancelabelTimerDispose;
  bool _subscribedEnd = false;
};

class UiFrameGuildTimelinePreview : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameGuildTimelinePreview";
  static constexpr int32_t kTextTimeline = 104578;
  static constexpr int32_t kTextMaster = 101428;

  UiFrameGuildTimelinePreview() = default;
  UiFrameGuildTimelinePreview(const UiFrameGuildTimelinePreview& other);

  Engine::Ref<Widgets::Widget> widgetTextZone;
  Engine::Ref<Widgets::Table> tableText;
  Engine::Ref<Widgets::Label> labelVip, labelTitle, labelSender, labelContent, labelGuildFullName;
  Engine::Ref<Widgets::Widget> widgetLeader;
  Engine::Ref<Widgets::Label> labelLeader;
  std::vector<std::function<void()>> onClick;

  void Set(const std::shared_ptr<Zov::Data::Target::DataChat::Message>& message);
  void OnClick();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// The text a chat line shows: the parameter's display form when it makes
// one, else the typed content escaped and with its string templates expanded.
const std::string& ChatDisplayText(const Zov::Data::Target::DataChat::Message& message);

}  // namespace Zov::Scene::Ui::Content::Chatting
