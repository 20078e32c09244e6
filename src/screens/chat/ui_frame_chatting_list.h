#pragma once
// The messages of one chat channel as a virtualised list: only the rows in
// view exist, taken from one pool per bubble template. The channel's changes
// since the last look (older messages put in front, cancelled messages, the
// server's echo of the player's own message, one new message) become single
// row operations, so a new message costs one row and reading older messages
// does not move the view. It also runs a message's translation on demand.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/engine_event.h"
#include "ui/kit/element_scroll_view.h"

namespace Zov::Data::Target::DataChat {
class Message;
class MessageGroup;
}  // namespace Zov::Data::Target::DataChat

namespace Zov::Scene::Ui::Content::Chatting {

class UiFrameSpeechBubble;
class UiFrameSpeechBubbleTranslate;
class UiFrameCancelMessage;

class UiFrameChattingList : public Vantel::Framework::UI::UiFrame,
                            public DevKit_::ScrollView_::IScrollViewControllerSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameChattingList";
  using ItemRef = Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>;
  using MessagePtr = std::shared_ptr<Zov::Data::Target::DataChat::Message>;

  UiFrameChattingList() = default;
  UiFrameChattingList(const UiFrameChattingList& other);
  ~UiFrameChattingList() override;

  // The bubble templates; an unset report, vote or messenger template falls
  // back to the plain bubble of the same side.
  ItemRef scrollviewitemSpeechBubbleMine, scrollviewitemSpeechBubble, scrollviewitemCancelMine, scrollviewitemCancel,
      scrollviewitemReportBubbleMine, scrollviewitemReportBubble, scrollviewitemVoteBubbleMine,
      scrollviewitemVoteBubble, scrollviewitemSpeechTranslate, scrollviewitemGmBubble,
      scrollviewitemMessengerVoteMine, scrollviewitemMessengerVote;

  Engine::EngineEvent<> onTopScroll;
  Engine::EngineEvent<> onUpdateNotice;

  void Set(const std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>& messages);
  void ResizeScrollview();
  void RefreshScrollView(bool isOriginSize);
  void UpdateMessageGroup(const std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>& group);
  void Add(const MessagePtr& message);
  void InsertRange(const std::vector<MessagePtr>& messages);
  void ChangeItem(int index, const MessagePtr& message);
  void ChangeItems(const std::map<int32_t, MessagePtr>& items);
  void FindAndFocusToFirstUnreadMessage();
  void FindAndFocusToFirstTagMeMessage();
  void FindAndFocusToFirstNewMessage();

  void OnMessageTranslate(const std::string& id);
  void OnReceiveTranslateResult(const std::string& id, const std::string& result);
  void OnChangeMessageTranslateState(const std::string& id);

  // The template a message is drawn with.
  ItemRef GetItem(const Zov::Data::Target::DataChat::Message& message) const;
  // The text room the bubbles are given now (see NoteLine).
  size_t TextRoom() const { return _textRoom; }
  const std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>& Messages() const { return _messages; }
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> ScrollView();

  void OnBuildScrollViewData(std::vector<ItemRef>& buildMeta) override;
  int GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) override;
  void OnUpdateScrollViewInstance(int index, const ItemRef& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  MessagePtr At(int index) const;
  // Row i shows element i of the group: a null element keeps its row, of no
  // height and showing nothing, so that every index the store gives (the
  // cancelled, the own echoes) names the row of its message.
  ItemRef RowTemplate(const MessagePtr& message) const;
  // Every bubble template, set or not.
  std::array<ItemRef*, 12> Templates();
  int IndexOf(const std::string& id) const;
  // The text room of the bubbles: the longest line a plain bubble shows of
  // those the list was given since it was given its channel (a new channel
  // starts it again from its own lines). Noting a line says whether it was longer; the
  // bubbles the view has made then take the new room at once, and those it
  // makes later as they are filled, so no row grows its text as it scrolls.
  bool NoteLine(const ItemRef& item, const Zov::Data::Target::DataChat::Message& message);
  void ReserveTextRoomInRows();
  size_t _textRoom = 0;
  std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup> _messages;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> _scrollView;
  uint64_t _topHandle = 0;
};

}  // namespace Zov::Scene::Ui::Content::Chatting
