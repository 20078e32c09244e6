// The chat channel's virtualised message list.
#include "screens/chat/ui_frame_chatting_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/state/social/chat_state.h"
#include "data/store/local/chat_param.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "screens/chat/chat_ui_seams.h"
#include "screens/chat/chatting_frames.h"
#include "screens/chat/ui_frame_speech_bubble.h"

namespace Zov::Scene::Ui::Content::Chatting {

namespace {

namespace DC = Zov::Data::Target::DataChat;
namespace LS = Zov::Data::Local::ChattingMessage::Source;
using DC::MessageType;
using List = UiFrameChattingList;
using SV = DevKit_::ScrollView_::ElementScrollView;
using Location = SV::Location;

// Runs during static initialisation and ties a field name to each template member. A new bubble
// template needs a line here, one in the copy constructor and one in Templates().
const bool kListTypes = [] {
  Engine::TemplateTypes::Register<List>(List::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollviewitemSpeechBubbleMine", &List::scrollviewitemSpeechBubbleMine)
      .Field("scrollviewitemSpeechBubble", &List::scrollviewitemSpeechBubble)
      .Field("scrollviewitemCancelMine", &List::scrollviewitemCancelMine)
      .Field("scrollviewitemCancel", &List::scrollviewitemCancel)
      .Field("scrollviewitemReportBubbleMine", &List::scrollviewitemReportBubbleMine)
      .Field("scrollviewitemReportBubble", &List::scrollviewitemReportBubble)
      .Field("scrollviewitemVoteBubbleMine", &List::scrollviewitemVoteBubbleMine)
      .Field("scrollviewitemVoteBubble", &List::scrollviewitemVoteBubble)
      .Field("scrollviewitemSpeechTranslate", &List::scrollviewitemSpeechTranslate)
      .Field("scrollviewitemGmBubble", &List::scrollviewitemGmBubble)
      .Field("scrollviewitemMessengerVoteMine", &List::scrollviewitemMessengerVoteMine)
      .Field("scrollviewitemMessengerVote", &List::scrollviewitemMessengerVote);
  return true;
}();

// Hands back a reference to one of its two arguments, so both must outlive the result. GetItem
// passes the list's own fields. If the fallback is unset too, the result is an empty reference.
const List::ItemRef& ListOr(const List::ItemRef& wanted, const List::ItemRef& fallback) {
  return wanted ? wanted : fallback;
}

}  // namespace

// Copies the templates alone. The channel, the scroll view, the text room and the top-scroll
// handle are not copied, so a cloned list looks up the view on its own scene object and subscribes
// for itself.
List::UiFrameChattingList(const UiFrameChattingList& other)
    : UiFrame(other), scrollviewitemSpeechBubbleMine(other.scrollviewitemSpeechBubbleMine),
      scrollviewitemSpeechBubble(other.scrollviewitemSpeechBubble),
      scrollviewitemCancelMine(other.scrollviewitemCancelMine), scrollviewitemCancel(other.scrollviewitemCancel),
      scrollviewitemReportBubbleMine(other.scrollviewitemReportBubbleMine),
      scrollviewitemReportBubble(other.scrollviewitemReportBubble),
      scrollviewitemVoteBubbleMine(other.scrollviewitemVoteBubbleMine),
      scrollviewitemVoteBubble(other.scrollviewitemVoteBubble),
      scrollviewitemSpeechTranslate(other.scrollviewitemSpeechTranslate),
      scrollviewitemGmBubble(other.scrollviewitemGmBubble),
      scrollviewitemMessengerVoteMine(other.scrollviewitemMessengerVoteMine),
      scrollviewitemMessengerVote(other.scrollviewitemMessengerVote) {}

// ScrollView() made this list the view's controller. Clearing that here keeps the view from
// calling into a destroyed list.
List::~UiFrameChattingList() {
  if (_scrollView) _scrollView->SetController(nullptr);
}

// Looks the view up on first use and makes this list its controller once. Without the component it
// returns an empty reference and looks again at the next call, so callers test the result.
Engine::Ref<SV> List::ScrollView() {
  if (!_scrollView) {
    _scrollView = sceneObject()->GetComponent<SV>();
    if (_scrollView) _scrollView->Initialize(this);
  }
  return _scrollView;
}

// Gives pointers to the fields themselves, so VisitReferences can pass the real references on and
// not copies. A template left out here would not be hidden in Awake, given text room or visited.
std::array<List::ItemRef*, 12> List::Templates() {
  return {&scrollviewitemSpeechBubbleMine, &scrollviewitemSpeechBubble,      &scrollviewitemCancelMine,
          &scrollviewitemCancel,           &scrollviewitemReportBubbleMine,  &scrollviewitemReportBubble,
          &scrollviewitemVoteBubbleMine,   &scrollviewitemVoteBubble,        &scrollviewitemSpeechTranslate,
          &scrollviewitemGmBubble,         &scrollviewitemMessengerVoteMine, &scrollviewitemMessengerVote};
}

void List::Awake() {
  UiFrame::Awake();
  (void)kListTypes;
  // The templates are patterns for the rows, so they are switched off and do not show as messages
  // themselves. Unset ones are skipped.
  for (ItemRef* t : Templates()) {
    if (*t) (*t)->sceneObject()->SetActive(false);
  }
  // A handle other than zero means the listener is in place, so a second Awake does not make
  // onTopScroll fire twice for one scroll.
  if (auto sv = ScrollView(); sv && !_topHandle) {
    Engine::Ref<List> self(this);
    _topHandle = sv->onTopScroll.AddListener([self] {
      if (self) self->onTopScroll.Invoke();
    });
  }
}

// The first match wins, so the order of the tests is the rule. A cancelled report takes the cancel
// template, for example, because isCancel is tested before isReport. On the player's own side
// isShowTranslated is not looked at, so an own message does not switch to the translate bubble.
List::ItemRef List::GetItem(const DC::Message& message) const {
  const auto type = message.messageType;
  if (message.isMine()) {
    const ItemRef& plain = scrollviewitemSpeechBubbleMine;
    if (message.isCancel) return ListOr(scrollviewitemCancelMine, plain);
    if (message.isReport()) return ListOr(scrollviewitemReportBubbleMine, plain);
    if (type == MessageType::PersonalChattingGuildVote) return ListOr(scrollviewitemMessengerVoteMine, plain);
    if (type == MessageType::GuildVoteResult) return ListOr(scrollviewitemVoteBubbleMine, plain);
    return plain;
  }
  const ItemRef& plain = scrollviewitemSpeechBubble;
  if (message.isCancel) return ListOr(scrollviewitemCancel, plain);
  if (message.isReport()) return ListOr(scrollviewitemReportBubble, plain);
  if (type == MessageType::GuildVoteResult) return ListOr(scrollviewitemVoteBubble, plain);
  // Tested before the messenger vote and the system megaphone. A megaphone line therefore changes
  // from the GM bubble to the translate bubble while its translation is shown, and back
  // afterwards.
  if (message.isShowTranslated) return ListOr(scrollviewitemSpeechTranslate, plain);
  if (type == MessageType::PersonalChattingGuildVote) return ListOr(scrollviewitemMessengerVote, plain);
  if (type == MessageType::SystemMegaphone) return ListOr(scrollviewitemGmBubble, plain);
  return plain;
}

// Null stands both for an index out of range and for a null element in the group. A caller that
// must tell them apart checks the range itself, as OnUpdateScrollViewInstance does.
List::MessagePtr List::At(int index) const {
  if (!_messages || index < 0 || static_cast<size_t>(index) >= _messages->size()) return nullptr;
  return (*_messages)[static_cast<size_t>(index)];
}

List::ItemRef List::RowTemplate(const MessagePtr& message) const {
  return message ? GetItem(*message) : scrollviewitemSpeechBubble;
}

// Linear search that skips null elements. An index of zero or more therefore names a real message,
// and the translate methods use At(index) without a null check because of it.
int List::IndexOf(const std::string& id) const {
  if (!_messages) return -1;
  for (size_t i = 0; i < _messages->size(); ++i) {
    if ((*_messages)[i] && (*_messages)[i]->id == id) return static_cast<int>(i);
  }
  return -1;
}

// Counts bytes of the displayed text, not characters, and only for rows drawn by the plain bubble.
// With a room of 40, a line of 55 raises it to 55 and returns true; a following line of 50 changes
// nothing and returns false.
bool List::NoteLine(const ItemRef& item, const DC::Message& message) {
  if (!item.As<UiFrameSpeechBubble>()) return false;
  const size_t length = ChatDisplayText(message).size();
  if (length <= _textRoom) return false;
  _textRoom = length;
  return true;
}

void List::ReserveTextRoomInRows() {
  auto sv = ScrollView();
  if (!sv) return;
  const auto reserve = [this](const ItemRef& item) {
    if (auto b = item.As<UiFrameSpeechBubble>()) b->ReserveTextRoom(_textRoom);
  };
  // Bubbles live in two places: the rows in view and the free instances waiting in the pools. Both
  // are served, so a pooled row does not have to grow its text when it comes back into view.
  for (const auto& active : sv->ActivateItems()) reserve(active.Instance);
  for (const ItemRef* t : Templates()) {
    if (!*t || !t->As<UiFrameSpeechBubble>()) continue;
    // Pools are found by the name of the template's scene object. A template without a pool yet is
    // passed over; its bubbles take the room when they are measured or filled.
    if (const auto* pool = sv->Pool((*t)->sceneObject()->name())) {
      for (const auto& free : pool->FreeInstances()) reserve(free);
    }
  }
}

void List::Set(const std::shared_ptr<DC::MessageGroup>& messages) {
  // Another channel: its bubbles take the room of its own lines, not of the
  // longest line any channel ever showed.
  if (messages != _messages) _textRoom = 0;
  // Must be set before the build, because BuildAndRefresh comes back through
  // OnBuildScrollViewData, which reads the rows from _messages. A null group gives no rows.
  _messages = messages;
  if (auto sv = ScrollView()) sv->BuildAndRefresh(Location::Back);
  // The rebuild drew every change the store noted for the channel (older
  // lines, cancelled lines, echoes of the player's own lines); applied again
  // later, they would move or take rows of other lines.
  if (messages) {
    messages->ResetPrevCount();
    messages->ResetCancelCount();
    messages->ResetReceiveMineCount();
  }
  onUpdateNotice.Invoke();
}

void List::ResizeScrollview() {
  if (auto sv = ScrollView()) sv->ResizeScrollView();
}

void List::RefreshScrollView(bool isOriginSize) {
  auto sv = ScrollView();
  if (!sv) return;
  // Goes to the newest line only if the caller asks for it and the view is at the bottom already.
  // A player reading older lines stays where they are.
  sv->Refresh(isOriginSize && sv->IsBottomPosition() ? Location::Back : Location::None);
}

// Applies one kind of change per call, in a fixed order of preference: older lines in front, then
// cancelled lines, then echoes of own lines, and otherwise the last message as one new row.
void List::UpdateMessageGroup(const std::shared_ptr<DC::MessageGroup>& group) {
  auto sv = ScrollView();
  if (!group || !sv) return;
  // In this state the list is rebuilt whole. Set clears the counters and fires onUpdateNotice
  // itself, so nothing below may run after it.
  if (sv->IsFit()) {
    Set(group);
    return;
  }
  // Assigned before the row operations, since the view's callbacks find messages by index in this
  // group.
  _messages = group;
  if (group->PrevCount() > 0) {
    InsertRange(group->GetPrevMessages());
  } else if (group->CancelCount() >= 1) {
    ChangeItems(group->DicCanceled());
    group->ResetCancelCount();
  } else if (group->ReceiveMineCount() < 1) {
    Add(group->lastMessage());
  } else {
    for (const auto& [index, message] : group->ReceiveMineList()) {
      // The entry's index is the row to take out before the echoed message goes to the end. An
      // index outside the view's rows removes nothing, but the message is still added.
      if (index >= 0 && index < static_cast<int>(sv->ViewData().size())) sv->RemoveItem(index, false, Location::None);
      Add(message);
    }
    group->ResetReceiveMineCount();
  }
  onUpdateNotice.Invoke();
}

void List::Add(const MessagePtr& message) {
  auto sv = ScrollView();
  if (!message || !sv) return;
  message->isRead = true;
  const ItemRef item = GetItem(*message);
  if (NoteLine(item, *message)) ReserveTextRoomInRows();
  // Read before AddItem, because the new row itself can leave the view short of the bottom. The
  // view follows the new line only if it stood at the end before.
  const bool follow = sv->IsBottomPosition();
  sv->AddItem(item, true, follow ? Location::Back : Location::None);
}

void List::InsertRange(const std::vector<MessagePtr>& messages) {
  auto sv = ScrollView();
  if (!sv || messages.empty()) return;
  std::vector<ItemRef> templates;
  bool longer = false;
  for (const auto& m : messages) {
    templates.push_back(RowTemplate(m));
    // NoteLine stands on the left of || on purpose: it has to run for each message to find the
    // longest line. The other way round, the first longer line would end the counting.
    if (m) longer = NoteLine(templates.back(), *m) || longer;
  }
  if (longer) ReserveTextRoomInRows();
  sv->InsertItems(0, templates, true, Location::None);
}

// Redraws one row with the template its message calls for now, which may differ from the old one,
// for example after a cancel or a translation toggle. A null message or an index outside the
// view's rows changes nothing.
void List::ChangeItem(int index, const MessagePtr& message) {
  auto sv = ScrollView();
  if (!message || !sv || index < 0 || index >= static_cast<int>(sv->ViewData().size())) return;
  const ItemRef item = GetItem(*message);
  if (NoteLine(item, *message)) ReserveTextRoomInRows();
  sv->UpdateItem(index, item, true, Location::None);
}

void List::ChangeItems(const std::map<int32_t, MessagePtr>& items) {
  for (const auto& [index, message] : items) ChangeItem(index, message);
}

void List::FindAndFocusToFirstUnreadMessage() {
  auto sv = ScrollView();
  if (!sv || !_messages || sv->ActivateItems().empty()) return;
  // Walks from the top visible row towards older lines, so it finds the nearest unread one. With
  // row 20 on top and unread lines at 18 and 7, it goes to 18. The min keeps the start inside the
  // group.
  for (int i = std::min(sv->FirstViewIndex(), static_cast<int>(_messages->size()) - 1); i >= 0; --i) {
    auto m = At(i);
    if (m && !m->isRead) {
      sv->SmoothFocus(i, Location::Front);
      return;
    }
  }
}

// Searches upwards from the first visible row, then downwards from the last one. With rows 10 to
// 15 in view it tries 10 down to 0 and then 15 to the end; rows 11 to 14 are on screen and are not
// searched.
void List::FindAndFocusToFirstTagMeMessage() {
  auto sv = ScrollView();
  if (!sv || !_messages) return;
  const int count = static_cast<int>(_messages->size());
  for (int i = std::min(sv->FirstViewIndex(), count - 1); i >= 0; --i) {
    if (auto m = At(i); m && m->isTagMe()) {
      sv->SmoothFocus(i, Location::Front);
      return;
    }
  }
  // The max turns a negative last index into 0, so the search starts at a real element.
  for (int i = std::max(sv->LastViewIndex(), 0); i < count; ++i) {
    if (auto m = At(i); m && m->isTagMe()) {
      sv->SmoothFocus(i, Location::Back);
      return;
    }
  }
}

// Looks at no message: the newest lines are at the end, so it simply scrolls there.
void List::FindAndFocusToFirstNewMessage() {
  if (auto sv = ScrollView()) sv->SmoothTo(Location::Back);
}

void List::OnBuildScrollViewData(std::vector<ItemRef>& buildMeta) {
  if (!_messages) return;
  bool longer = false;
  for (const auto& m : *_messages) {
    // One template goes in per element, null ones included, so row numbers and message indexes
    // stay equal.
    buildMeta.push_back(RowTemplate(m));
    if (m) longer = NoteLine(buildMeta.back(), *m) || longer;
  }
  if (longer) ReserveTextRoomInRows();
}

// Measures by filling the given instance with the message's text and laying it out, then reading
// its size, so CalcBubbleSize must come before Size(). A null element measures 0 and takes no
// height.
int List::GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) {
  if (!item) return 0;
  auto m = At(index);
  if (!m) return 0;
  if (auto b = item.As<UiFrameSpeechBubble>()) {
    b->ReserveTextRoom(_textRoom);
    b->CalcBubbleSize(*m);
  } else if (auto t = item.As<UiFrameSpeechBubbleTranslate>()) {
    t->CalcBubbleSize(*m);
  } else if (auto vote = item.As<UiFrameSpeechBubbleMessengerVote>()) {
    vote->CalcBubbleSize(*m);
  }
  return item->Size();
}

void List::OnUpdateScrollViewInstance(int index, const ItemRef& item) {
  // Kept apart from the null check below: an index out of range leaves the row as it is, while a
  // null element inside the range hides it.
  if (!item || !_messages || index < 0 || static_cast<size_t>(index) >= _messages->size()) return;
  auto m = At(index);
  if (!m) {
    // A null element's row shows nothing until the row is handed out again.
    item->sceneObject()->SetActive(false);
    return;
  }
  Engine::Ref<List> self(this);
  auto changeTranslate = [self](const std::string& id) {
    if (self) self->OnChangeMessageTranslateState(id);
  };
  // The taps name the message the row shows when tapped: a row's are bound
  // once, not again each time it scrolls into view.
  if (auto b = item.As<UiFrameSpeechBubble>()) {
    // A bubble made since the room was last taken takes it now.
    b->ReserveTextRoom(_textRoom);
    b->Set(m);
    if (!b->listTapsBound) {
      b->SetClickTranslateEvent([self](const std::string& id) {
        if (self) self->OnMessageTranslate(id);
      });
      b->SetClickChangeTranslateEvent(changeTranslate);
      b->listTapsBound = true;
    }
  } else if (auto c = item.As<UiFrameCancelMessage>()) {
    c->Set(m);
  } else if (auto t = item.As<UiFrameSpeechBubbleTranslate>()) {
    t->Set(m);
    if (!t->listTapsBound) {
      t->SetClickChangeTranslateEvent(changeTranslate);
      t->listTapsBound = true;
    }
  } else if (auto vote = item.As<UiFrameSpeechBubbleMessengerVote>()) {
    vote->Set(m);
  }
  // Filling a bubble marks its message as read, so listeners are told for each row filled and not
  // just when the channel changes.
  onUpdateNotice.Invoke();
}

void List::OnMessageTranslate(const std::string& id) {
  const int index = IndexOf(id);
  if (index < 0) return;
  auto m = At(index);
  std::vector<std::string> keep;
  // The names of mentioned players go along with the text as a separate list. The cast gives null
  // both for a missing parameter and for one of another kind, and the list then stays empty.
  if (auto* p = dynamic_cast<LS::ChatParam*>(m->param.get()); p && !m->content.empty()) {
    for (const auto& tag : p->hashTags) keep.push_back(tag.username);
  }
  const auto& translate = ChatUiSeamsOf().Translate;
  if (!ZOV_SEAM_INSTALLED(ChatUiSeamsOf().Translate)) return;
  // The answer names the message by id: a list that shows another channel
  // by then finds nothing and changes nothing.
  Engine::Ref<List> self(this);
  translate(m->content, keep, [self, id](const std::string& result) {
    if (self) self->OnReceiveTranslateResult(id, result);
  });
}

void List::OnReceiveTranslateResult(const std::string& id, const std::string& result) {
  const int index = IndexOf(id);
  if (index < 0) return;
  auto m = At(index);
  // The result is stored before the toggle at the end, because the toggle redraws the row and the
  // translate bubble reads message->translated.
  m->translated = result;
  if (auto* p = dynamic_cast<LS::ChatParam*>(m->param.get())) p->Filtering(result);
  OnChangeMessageTranslateState(id);
}

void List::OnChangeMessageTranslateState(const std::string& id) {
  const int index = IndexOf(id);
  if (index < 0) return;
  auto m = At(index);
  // The flag changes before ChangeItem, which picks the template from it. The first call shows the
  // translate bubble and the next one brings the original back.
  m->isShowTranslated = !m->isShowTranslated;
  ChangeItem(index, m);
}

// Covers the twelve templates through Templates() and the cached scroll view. The message group is
// held by shared_ptr and is not visited.
void List::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (ItemRef* t : Templates()) {
    v(*t);
  }
  v(_scrollView);
}

}  // namespace Zov::Scene::Ui::Content::Chatting
