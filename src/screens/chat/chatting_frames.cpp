// The chat page's input zone, channel tabs, cancelled-message item and guild
// timeline preview.
#include "screens/chat/chatting_frames.h"

#include <cmath>
#include <string>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/text/text_parser.h"
#include "data/records/account_records.h"
#include "data/state/social/chat_state.h"
#include "data/store/local/chat_param.h"
#include "data/store/categories/common.h"
#include "data/store/local/chat_state.h"
#include "data/store/local_manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/observable.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"

namespace Zov::Scene::Ui::Content::Chatting {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace DC = Zov::Data::Target::DataChat;
namespace LC = Zov::Data::Local::ChattingMessage;
using Zov::Extension::ToLocalize;

// Runs during static initialization. The strings are the field names a template uses, so a member
// can be renamed freely but its string has to keep matching the templates. The two OnClick entries
// let the engine deliver a tap by message name.
const bool kChattingFrameTypes = [] {
  Engine::TemplateTypes::Register<UiFrameChattingInputZone>(UiFrameChattingInputZone::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonLoudSpeaker", &UiFrameChattingInputZone::buttonLoudSpeaker)
      .Field("buttonSend", &UiFrameChattingInputZone::buttonSend)
      .Field("iconSpeakerOn", &UiFrameChattingInputZone::iconSpeakerOn)
      .Field("iconSpeakerOff", &UiFrameChattingInputZone::iconSpeakerOff)
      .Field("inputChat", &UiFrameChattingInputZone::inputChat)
      .Field("labelSend", &UiFrameChattingInputZone::labelSend);
  Engine::TemplateTypes::Register<UiFrameTabItemByChatType>(UiFrameTabItemByChatType::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiFrameTabItemByChatType::labelTitle)
      .Field("widgetNewChat", &UiFrameTabItemByChatType::widgetNewChat)
      .Field("labelNewChatCount", &UiFrameTabItemByChatType::labelNewChatCount);
  Engine::TemplateTypes::Register<UiFrameCancelMessage>(UiFrameCancelMessage::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItemSize>()
      .Field("widgetSize", &UiFrameCancelMessage::widgetSize)
      .Field("gridLabel", &UiFrameCancelMessage::gridLabel)
      .Field("labelMessage", &UiFrameCancelMessage::labelMessage)
      .Field("labelReuse", &UiFrameCancelMessage::labelReuse);
  Engine::Messages::Register<UiFrameCancelMessage>("OnClick", &UiFrameCancelMessage::OnClick);
  Engine::TemplateTypes::Register<UiFrameGuildTimelinePreview>(UiFrameGuildTimelinePreview::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetTextZone", &UiFrameGuildTimelinePreview::widgetTextZone)
      .Field("tableText", &UiFrameGuildTimelinePreview::tableText)
      .Field("labelVip", &UiFrameGuildTimelinePreview::labelVip)
      .Field("labelTitle", &UiFrameGuildTimelinePreview::labelTitle)
      .Field("labelSender", &UiFrameGuildTimelinePreview::labelSender)
      .Field("labelContent", &UiFrameGuildTimelinePreview::labelContent)
      .Field("labelGuildFullName", &UiFrameGuildTimelinePreview::labelGuildFullName)
      .Field("widgetLeader", &UiFrameGuildTimelinePreview::widgetLeader)
      .Field("labelLeader", &UiFrameGuildTimelinePreview::labelLeader);
  Engine::Messages::Register<UiFrameGuildTimelinePreview>("OnClick", &UiFrameGuildTimelinePreview::OnClick);
  return true;
}();

// A template may leave a field unset, so a missing component is passed over. The switch acts on
// the component's whole scene object, children included.
template <class C>
void FramesShow(const Engine::Ref<C>& c, bool on) {
  if (c) c->sceneObject()->SetActive(on);
}

void FramesReposition(const Engine::Ref<Widgets::Table>& table) {
  if (table) table->Reposition();
}

}  // namespace

namespace {
// A parameter that parses to an empty string counts as having no display form, and the line falls
// back to the typed content instead of showing blank.
std::string ChatBuildDisplayText(const DC::Message& message) {
  if (message.param) {
    std::string shown = message.param->ParseMessage(message.content);
    if (!shown.empty()) return shown;
  }
  // Only string templates are expanded, after the escape: the typed text
  // can name a text of the table but never bring markup of its own.
  return Zov::Utility::TextParser::TextParser::ReadPlayerText(message.content);
}
}  // namespace

// The built text is kept inside the message and made again when the content differs or the tables
// were loaded since, because the expanded templates come from the tables. A text built at load
// count 3 is reused until the count reads 4. The returned reference points into the message, so it
// must not outlive it.
const std::string& ChatDisplayText(const DC::Message& message) {
  auto& kept = message.shownText;
  const uint64_t loads = Zov::Table::Manager::LoadCount();
  if (!kept.built || kept.tableLoads != loads || kept.content != message.content) {
    kept.text = ChatBuildDisplayText(message);
    kept.content = message.content;
    kept.tableLoads = loads;
    kept.built = true;
  }
  return kept.text;
}

// ---- input zone ----

UiFrameChattingInputZone::UiFrameChattingInputZone(const UiFrameChattingInputZone& other)
    : UiFrame(other), buttonLoudSpeaker(other.buttonLoudSpeaker), buttonSend(other.buttonSend),
      iconSpeakerOn(other.iconSpeakerOn), iconSpeakerOff(other.iconSpeakerOff), inputChat(other.inputChat),
      labelSend(other.labelSend), pixelPerSpace(other.pixelPerSpace) {}

void UiFrameChattingInputZone::Awake() {
  UiFrame::Awake();
  (void)kChattingFrameTypes;
  X::SetLocalized(labelSend, kTextSend);
}

std::string UiFrameChattingInputZone::InputValue() const { return inputChat ? inputChat->Value() : std::string(); }

// Call this before SetLoudSpeakerButtonClickEvent: it hides the loudspeaker button and puts the
// left offset back to one space, which would undo that method's work.
UiFrameChattingInputZone& UiFrameChattingInputZone::Set(int32_t limit, std::function<void()> onChange,
                                                        std::function<void()> onSubmit) {
  if (inputChat) {
    inputChat->MaxCharacterCount(limit);
    // The old listeners go before new ones are added, so setting the zone up twice does not run a
    // callback twice. A handle of 0 means nothing is attached, which is also the result of passing
    // an empty function.
    if (_changeHandle) inputChat->OnChange.RemoveListener(_changeHandle);
    if (_submitHandle) inputChat->OnSubmit.RemoveListener(_submitHandle);
    _changeHandle = onChange ? inputChat->OnChange.AddListener(std::move(onChange)) : 0;
    _submitHandle = onSubmit ? inputChat->OnSubmit.AddListener(std::move(onSubmit)) : 0;
  }
  _inputLeft = pixelPerSpace;
  FramesShow(buttonLoudSpeaker, false);
  return *this;
}

// Giving a handler is what makes the button appear. An empty one leaves the button and the offset
// as Set left them.
UiFrameChattingInputZone& UiFrameChattingInputZone::SetLoudSpeakerButtonClickEvent(std::function<void()> onClick) {
  if (!onClick) return *this;
  FramesShow(buttonLoudSpeaker, true);
  X::SetClickEvent(buttonLoudSpeaker, std::move(onClick));
  int32_t width = 0;
  if (buttonLoudSpeaker) {
    if (auto w = buttonLoudSpeaker->sceneObject()->GetComponent<Widgets::Widget>()) width = w->width();
  }
  // The field starts after the button with a space on either side: a button 60 wide and a space of
  // 4 give 60 + 8 = 68. Without a widget to measure, the width counts as 0 and the offset is 8.
  _inputLeft = width + 2 * pixelPerSpace;
  return *this;
}

UiFrameChattingInputZone& UiFrameChattingInputZone::SetSendButtonClickEvent(std::function<void()> onClick,
                                                                            bool enableSound) {
  // An empty handler changes nothing, so a handler set earlier stays in force.
  if (!onClick) return *this;
  X::SetClickEvent(buttonSend, std::move(onClick));
  X::SetEnableUISound(buttonSend, enableSound);
  return *this;
}

void UiFrameChattingInputZone::SetLoudSpekerState(bool enable) {
  FramesShow(iconSpeakerOn, enable);
  FramesShow(iconSpeakerOff, !enable);
}

// With notify the field's change listeners run as if the player had typed. Callers turn it off
// when restoring text that must not trigger them.
void UiFrameChattingInputZone::SetInput(const std::string& text, bool notify) {
  if (inputChat) inputChat->SetValue(text, notify);
}

void UiFrameChattingInputZone::RemoveInputFocus() {
  if (inputChat && inputChat->IsFocus()) inputChat->IsFocus(false);
}

// References are listed by hand in three places: here, in the type registration and in the copy
// constructor. A new template field has to be added to all three.
void UiFrameChattingInputZone::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonLoudSpeaker);
  v(buttonSend);
  v(iconSpeakerOn);
  v(iconSpeakerOff);
  v(inputChat);
  v(labelSend);
}

// ---- channel tab ----

UiFrameTabItemByChatType::UiFrameTabItemByChatType(const UiFrameTabItemByChatType& other)
    : UiFrame(other), labelTitle(other.labelTitle), widgetNewChat(other.widgetNewChat),
      labelNewChatCount(other.labelNewChatCount) {}

void UiFrameTabItemByChatType::Awake() {
  UiFrame::Awake();
  // The flag keeps a second Awake from adding a second listener. The copy constructor does not
  // copy it, so a cloned tab subscribes to its own toggle.
  if (auto toggle = Toggle(); toggle && !_subscribed) {
    _subscribed = true;
    Engine::Ref<UiFrameTabItemByChatType> self(this);
    toggle->OnToggleChange.AddListener([self](bool on) {
      if (self) self->OnToggle(on);
    });
  }
}

// Looked up on first use and then kept. While the component is missing the lookup is repeated on
// the next call.
Engine::Ref<DevKit_::Toggle_::ElementToggle> UiFrameTabItemByChatType::Toggle() {
  if (!_toggle) _toggle = sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>();
  return _toggle;
}

UiFrameTabItemByChatType& UiFrameTabItemByChatType::SetWidth(int32_t width) {
  if (!_widget) _widget = sceneObject()->GetComponent<Widgets::Widget>();
  if (_widget) _widget->width(width);
  return *this;
}

// Also serves to refresh a tab: passing its own group again rereads the name and the new-message
// count. A null group gives an empty id and name and hides the badge. The id is stored because the
// page later finds a pooled tab by it.
UiFrameTabItemByChatType& UiFrameTabItemByChatType::SetMessages(const std::shared_ptr<DC::MessageGroup>& group) {
  _messageGroup = group;
  _messageGroupId = group ? group->Id() : std::string();
  const std::string name = group ? group->name() : std::string();
  for (const auto& label : labelTitle) X::SetText(label, name);
  const int32_t count = group ? group->newCount() : 0;
  FramesShow(widgetNewChat, count > 0);
  X::SetText(labelNewChatCount, std::to_string(count));
  return *this;
}

bool UiFrameTabItemByChatType::IsView() {
  auto toggle = Toggle();
  return toggle && toggle->IsToggle();
}

// Being switched off needs no work. Being switched on counts as seeing the channel: the badge
// goes, the group's new state is cleared, and the group is remembered as the last one so the page
// can reopen on it.
void UiFrameTabItemByChatType::OnToggle(bool on) {
  if (!on) return;
  FramesShow(widgetNewChat, false);
  if (!_messageGroup) return;
  _messageGroup->SetUnNew();
  if (auto chat = Zov::Data::Manager::Common::ChatMessages()) chat->SetLastMessageGroup(_messageGroup);
}

// The two looked-up components are visited as well, although they are neither registered nor
// copied; a clone finds its own.
void UiFrameTabItemByChatType::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& label : labelTitle) v(label);
  v(widgetNewChat);
  v(labelNewChatCount);
  v(_toggle);
  v(_widget);
}

// ---- cancelled message ----

UiFrameCancelMessage::UiFrameCancelMessage(const UiFrameCancelMessage& other)
    : IScrollViewItemSize(other), widgetSize(other.widgetSize), gridLabel(other.gridLabel),
      labelMessage(other.labelMessage), labelReuse(other.labelReuse) {}

UiFrameCancelMessage::~UiFrameCancelMessage() = default;

void UiFrameCancelMessage::Awake() { (void)kChattingFrameTypes; }

// The height this item reports to the scroll view, 0 when the template has no size widget.
int UiFrameCancelMessage::Size() const { return widgetSize ? widgetSize->height() : 0; }

void UiFrameCancelMessage::CloseReuse() {
  FramesShow(labelReuse, false);
  FramesReposition(gridLabel);
}

void UiFrameCancelMessage::Set(const std::shared_ptr<DC::Message>& message) {
  if (!message) return;
  // A pooled item keeps nothing of the message it showed before: an earlier
  // own message's re-use window closes with it, so another player's line
  // never offers that text back.
  _cancelabelTimerDispose.Dispose();
  // Together with the empty onClick this shuts the tap until the code below has found an open
  // window for the new message.
  _subscribedEnd = false;
  onClick = nullptr;
  if (!message->isMine()) {
    if (_timer) _timer->Stop();
    std::string text = ToLocalize(kTextOtherCancelled);
    // The name is player text, so its markup is escaped before the color is put around it;
    // otherwise a name could restyle the rest of the line.
    const std::string name = std::string(color_name) + Widgets::EscapeMarkup(message->senderName) + "[-]";
    const std::string tag = "{@param/user_name}";
    // The search goes on behind the inserted name. A name that itself contains the tag is
    // therefore not expanded again, and the loop ends.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + name.size())) {
      text.replace(at, tag.size(), name);
    }
    X::SetText(labelMessage, text);
    // As when a window ends: the re-use label goes and the label grid is laid
    // out again without it.
    CloseReuse();
    return;
  }
  X::SetLocalized(labelMessage, kTextOwnCancelled);
  const int64_t window = Zov::Table::Manager::game_config.GetInt("CHAT_CANCEL_TIME");
  const double elapsed = (Vantel::Utility::Timer::Now() - message->time).TotalSeconds();
  // The window counts from when the message was sent, not from when the item is shown. With a
  // setting of 60, a message 75 seconds old gets no re-use label, while one 20 seconds old has 40
  // seconds left.
  if (elapsed >= static_cast<double>(window)) {
    if (_timer) _timer->Stop();
    CloseReuse();
    return;
  }
  FramesShow(labelReuse, true);
  X::SetLocalized(labelReuse, kTextReuse);
  FramesReposition(gridLabel);
  // The timer takes whole seconds since the epoch, so the send time is rounded down: a message
  // sent at second 1000.7 with a window of 60 runs from 1000 to 1060.
  const int64_t start = Zov::Number::FloorToInt64((message->time - Vantel::Utility::Timer::Epoch).TotalSeconds());
  const int64_t end = start + window;
  // A stopped timer is spent: the next window gets a new one.
  Vantel::Utility::Timer::SetOrCreateFromSeconds(_timer, start, end);
  Engine::Ref<UiFrameCancelMessage> self(this);
  // The subscription is kept so that the next Set or OnDestroy can drop it; otherwise the end of
  // an old window would close the label of a newer message.
  _cancelabelTimerDispose = _timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->CloseReuse();
  });
  _subscribedEnd = true;
  // The handler holds a copy of the text and does not depend on the message staying alive. It only
  // publishes the text as source data; the chat page listens for TargetReuseMessage and fills its
  // input field.
  const std::string text = message->content;
  onClick = [text] {
    Zov::Data::Local::Manager::UpdateSourceData<LC::Source::SourceReuseMessage>(
        {std::make_shared<LC::Source::SourceReuseMessage>(text)});
  };
}

// Asks the timer itself as well as the flag, so the window counts as shut once the timer has
// stopped working, even if the label has not been hidden yet.
bool UiFrameCancelMessage::IsReuseOpen() const { return _subscribedEnd && _timer && _timer->IsWorking(); }

// The check is made at the moment of the tap, since the window may have run out after Set stored
// the handler.
void UiFrameCancelMessage::OnClick() {
  if (!IsReuseOpen() || !onClick) return;
  onClick();
}

// Stops the timer and drops its subscription, so that no end callback is left waiting for an item
// that is gone.
void UiFrameCancelMessage::OnDestroy() {
  if (_timer) _timer->Stop();
  _cancelabelTimerDispose.Dispose();
  _subscribedEnd = false;
}

void UiFrameCancelMessage::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItemSize::VisitReferences(v);
  v(widgetSize);
  v(gridLabel);
  v(labelMessage);
  v(labelReuse);
}

// ---- guild timeline preview ----

UiFrameGuildTimelinePreview::UiFrameGuildTimelinePreview(const UiFrameGuildTimelinePreview& other)
    : UiFrame(other), widgetTextZone(other.widgetTextZone), tableText(other.tableText), labelVip(other.labelVip),
      labelTitle(other.labelTitle), labelSender(other.labelSender), labelContent(other.labelContent),
      labelGuildFullName(other.labelGuildFullName), widgetLeader(other.widgetLeader),
      labelLeader(other.labelLeader) {}

void UiFrameGuildTimelinePreview::Awake() {
  UiFrame::Awake();
  (void)kChattingFrameTypes;
}

// Shows one of two faces: without a message the fixed timeline caption, with one the text zone.
// Both branches switch both parts, because the same frame is set again and again and may come from
// the other face.
void UiFrameGuildTimelinePreview::Set(const std::shared_ptr<DC::Message>& message) {
  if (!message) {
    X::SetLocalized(labelGuildFullName, kTextTimeline);
    FramesShow(labelGuildFullName, true);
    FramesShow(widgetTextZone, false);
    return;
  }
  FramesShow(labelGuildFullName, false);
  FramesShow(widgetTextZone, true);
  // The text is written even for level 0, where the next line hides the label.
  X::SetText(labelVip, "VIP " + std::to_string(message->VIP));
  FramesShow(labelVip, message->VIP > 0);
  FramesShow(labelTitle, false);
  const bool master = message->isGuildLeader();
  // Leadership wins over the numeric position. A leader gets the master text whatever the position
  // says, a position of 2 gets the name of that position, and a member at 0 who does not lead gets
  // no badge.
  if (master || message->guildPosition > 0) {
    FramesShow(widgetLeader, true);
    X::SetText(labelLeader, master ? ToLocalize(kTextMaster)
                                   : Zov::Data::Source::Packet::AccountSummary::GetGuildPoisionString(
                                         static_cast<Zov::Data::Source::Packet::AccountSummary::GuildPosition>(message->guildPosition)));
  } else {
    FramesShow(widgetLeader, false);
  }
  if (widgetLeader) {
    // The badge may follow its text's size through its anchors; whenever its
    // size changes, the line is laid out again around it.
    widgetLeader->onChange = [table = tableText] { FramesReposition(table); };
    if (master || message->guildPosition > 0) widgetLeader->UpdateAnchors();
  }
  // The sender's name is escaped here, whereas the content comes from ChatDisplayText, which
  // escapes typed text itself.
  X::SetText(labelSender, Widgets::EscapeMarkup(message->senderName));
  X::SetText(labelContent, ChatDisplayText(*message));
  // Comes last, once all texts and visibilities are settled, because the table places its children
  // by their present sizes.
  FramesReposition(tableText);
}

void UiFrameGuildTimelinePreview::OnClick() {
  // Runs over a copy of the list, so a handler that adds or removes entries does not disturb the
  // loop.
  for (const auto& handler : std::vector<std::function<void()>>(onClick)) {
    if (handler) handler();
  }
}

void UiFrameGuildTimelinePreview::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetTextZone);
  v(tableText);
  v(labelVip);
  v(labelTitle);
  v(labelSender);
  v(labelContent);
  v(labelGuildFullName);
  v(widgetLeader);
  v(labelLeader);
}

}  // namespace Zov::Scene::Ui::Content::Chatting
