#pragma once
// The chat page: one tab per channel ("all", "guild", "vip" while the VIP
// chat is on; the guild timeline is reached from the guild channel's notice
// row), the selected channel's message list, the input zone with its send
// and megaphone buttons, the notices above the list and the panel for a
// player without a guild. It holds the rules for sending (length, command
// centre level, chat ban, the pause between two messages), the local waiting
// copy of a sent message and its failure mark, the megaphone, mentions of
// guild members, the text each channel keeps while another is shown and the
// loading of older messages at the top of the list.
//
// All chat state lives in the chat store; the page keeps only the waiting
// copy it adds to the selected channel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Target::DataChat {
class MessageGroup;
}
namespace Zov::Data::Local {
template <class... TSource>
class ITargetData;
}

namespace DevKit_::Script::Element::Input_::Script::Util {
class InputKeyboardHeightTracer;
}

namespace Zov::Scene::Ui::Content::Chatting {

class UiFrameChattingInputZone;
class UiFrameChattingList;
class UiFrameGuildTimelinePreview;
class UiFrameTabItemByChatType;

enum class UiEnumMessageGroup : int32_t { All = 0, Guild = 1 };

class UiChatting : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiChatting";
  static constexpr int32_t kInputLimit = 250;
  static constexpr size_t kMaxMessageLength = 500;
  static constexpr int32_t kTextTooLong = 101287;
  static constexpr int32_t kTextLowLevel = 101274;
  static constexpr int32_t kTextTooFast = 101259;
  static constexpr int32_t kTextNoGuildTitle = 101384;
  static constexpr int32_t kTextJoinGuild = 100350;
  static constexpr int32_t kTextGuildPageTitle = 101691;
  static constexpr int32_t kTextTimelineClose = 101778;
  // The list's top edge below the page's top: lower in the guild channel,
  // where the timeline's line stands above the list.
  static constexpr int32_t kListTopGuild = -177;
  static constexpr int32_t kListTopOther = -97;
  static constexpr int32_t kTextMegaphoneTitle = 101671;
  static constexpr int32_t kTextMegaphoneAsk = 102498;
  static constexpr int32_t kTextMentionTitle = 101296;
  static constexpr int32_t kTextUnread = 300150;
  static constexpr int32_t kTextMentions = 300149;
  static constexpr int32_t kTextNew = 300151;
  static constexpr int32_t kSoundSend = 303044;

  UiChatting() = default;
  UiChatting(const UiChatting& other);
  ~UiChatting() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> tabGroup;
  Engine::Ref<Widgets::Grid> tabGrid;
  Engine::Ref<UiFrameTabItemByChatType> tabTemplate;
  Engine::Ref<UiFrameChattingInputZone> inputZone;
  Engine::Ref<Widgets::Widget> inputCover;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTimelineArrow;
  Engine::Ref<Widgets::Label> labelTimelineClose;
  Engine::Ref<UiFrameChattingList> chattingList;
  Engine::Ref<Widgets::Widget> widgetNoGuild;
  Engine::Ref<Widgets::Label> labelNoGuildTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonJoinGuild;
  Engine::Ref<Widgets::Label> labelJoinGuild;
  Engine::Ref<Widgets::Table> tableNotice;
  Engine::Ref<UiFrameGuildTimelinePreview> timelinePreview;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUpperNotice;
  Engine::Ref<Widgets::Widget> spriteUpperNoticeBubble;
  Engine::Ref<Widgets::Label> labelUpperNotice;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonNewNotice;
  Engine::Ref<Widgets::Label> labelNewNotice;
  // The on-screen keyboard's height under the input zone: the zone rides on
  // it and the list's view ends above the zone.
  Engine::Ref<DevKit_::Script::Element::Input_::Script::Util::InputKeyboardHeightTracer> inputKeyboardHeightTracer;

  UiChatting& SetVieMessageGroup(UiEnumMessageGroup group);
  UiChatting& SetVieMessageGroup(const std::string& groupId);
  bool SendChat(const std::string& message);
  void OnChangeMegaphoneItem(int32_t itemKey);
  void OnChangeTab(int index);
  void OnSelectChatType(const std::string& groupId);
  void OnUpdateNotice();

  // What the page shows, for tests and the look.
  std::string SelectedGroupId() const;
  const std::vector<Engine::Ref<UiFrameTabItemByChatType>>& VisibleTabs() const { return visibleTabItem; }
  int32_t SelectedMegaphoneItemKey() const { return selectedMegaphoneItemKey; }
  bool IsSendIntervalRunning() const;

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // While the keyboard moves, the list's view follows it every frame.
  void Update() override;

 private:
  struct Bindings;
  void OnKeyboardChange();
  // The selected group: the one at `_selectIndex`, none past the end.
  std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup> _selectMessages() const;
  void ReadGroups();
  void TabClear();
  void SetMessageView();
  void SetTitle(const std::string& name);
  void OnSubmit();
  void OnInputChange();
  void OnClickLoudSpeaker();
  void OnTopScroll();
  void OnSendTimeout();
  void RefreshMessageNotify();
  void RefreshAccount();
  void OnSelectHashTag(const std::shared_ptr<Zov::Data::Local::ITargetData<>>& target);
  void OnReuseCancelMessage(const std::shared_ptr<Zov::Data::Local::ITargetData<>>& target);
  void SendMegaphone(const std::string& message);

  std::vector<std::string> _viewMessageGroupId{"all", "guild", "timeline", "vip"};
  std::vector<std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>> _messageGroup;
  int _selectIndex = 0;
  std::vector<Engine::Ref<UiFrameTabItemByChatType>> visibleTabItem, poolTabItem;
  int32_t _tapWidthMax = 708;
  int32_t selectedMegaphoneItemKey = 0;
  Vantel::Utility::ITimerPtr _getPrevDelayTimer, _sendChatRestrictTimer, _sendChatReceiveWaitTimer;
  int32_t widgetRootBottomAnchorOrigin = 0;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Chatting
