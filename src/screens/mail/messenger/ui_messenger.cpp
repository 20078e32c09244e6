/*
 * Shows one conversation out of the messenger store and sends what the player writes into it.
 * OnOpen blanks the page and SetData then names the room, so SetData has to come second. After
 * that the messenger targets act as signals: each refresh reads the store again by _roomId instead
 * of using the data it is handed. Outgoing text goes from OnSubmit to SendMessenger, which sends
 * it straight to a partner or, for the guild room, through the rank popup to SendGuild. Both ways
 * share one pause timer, started by StartSendRestrict.
 */
#include "screens/mail/messenger/ui_messenger.h"

#include <utility>

#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/date_text.h"
#include "data/state/social/chat_state.h"
#include "data/state/social/mail_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/messenger.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/mail/messenger_chat_seams.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/input_keyboard_height_tracer.h"
#include "screens/mail/messenger/ui_popup_select_guild_rank.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Mail::Messenger {

namespace {

using MessengerSelf = UiMessenger;
using Zov::Extension::ToLocalize;
namespace W = Zov::Net::Web::Protocol;
namespace DC = Zov::Data::Target::DataChat;
namespace DM = Zov::Data::Target::DataMessenger;

// The flag exists so that the lambda runs during static initialization and registers the type. The
// strings tie the names used in the template to the members. A new template reference has to be
// added here, in the copy constructor and in VisitReferences, which all list the same ten members.
const bool kMessengerTypes = [] {
  Engine::TemplateTypes::Register<MessengerSelf>(MessengerSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &MessengerSelf::widgetRoot)
      .Field("spriteIcon", &MessengerSelf::spriteIcon)
      .Field("labelName", &MessengerSelf::labelName)
      .Field("labelDate", &MessengerSelf::labelDate)
      .Field("buttonDelete", &MessengerSelf::buttonDelete)
      .Field("toggleLock", &MessengerSelf::toggleLock)
      .Field("inputZone", &MessengerSelf::inputZone)
      .Field("labelSend", &MessengerSelf::labelSend)
      .Field("chattingList", &MessengerSelf::chattingList)
      .Field("keyboardHeightTracer", &MessengerSelf::keyboardHeightTracer);
  return true;
}();

MessengerChatSeams& MessengerChat() { return MessengerChatSeamsOf(); }

}  // namespace

// Only the template references are copied. _roomId and _sendRestrictTimer start out empty, so a
// copy neither belongs to the source's conversation nor waits out its pause.
MessengerSelf::UiMessenger(const UiMessenger& other)
    : UiPageForZov(other),
      widgetRoot(other.widgetRoot),
      spriteIcon(other.spriteIcon),
      labelName(other.labelName),
      labelDate(other.labelDate),
      buttonDelete(other.buttonDelete),
      toggleLock(other.toggleLock),
      inputZone(other.inputZone),
      labelSend(other.labelSend),
      chattingList(other.chattingList),
      keyboardHeightTracer(other.keyboardHeightTracer) {}
MessengerSelf::~UiMessenger() = default;

void MessengerSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(spriteIcon), v(labelName), v(labelDate), v(buttonDelete), v(toggleLock), v(inputZone);
  v(labelSend), v(chattingList), v(keyboardHeightTracer);
}

// The wiring is done here and not in OnOpen: listeners added at every opening would pile up, and
// one touch of the lock box would then send several requests.
void MessengerSelf::InitializePage() {
  UiPageForZov::InitializePage();
  Extension::SetText(labelSend, ToLocalize(kTextSend));
  // Every callback below tests this reference before it uses the page, so one that fires after the
  // page is gone does nothing.
  const Engine::Ref<MessengerSelf> self(this);
  auto send = [self] {
    if (self) self->OnSubmit();
  };
  // The input row and its send button get the same handler, so both end in OnSubmit, which reads
  // the text at that moment and not at wiring time.
  ZOV_CALL_SEAM(MessengerChat().SetInputZone, inputZone, kInputLimit, std::function<void()>(),
                std::function<void()>(send));
  ZOV_CALL_SEAM(MessengerChat().SetSendButtonClickEvent, inputZone, std::function<void()>(send), false);
  if (keyboardHeightTracer) keyboardHeightTracer->onChangeEvent.AddListener([self] {
      if (self) self->OnKeyboardChange();
    });
  if (buttonDelete) buttonDelete->onClick.Set([self] {
      if (self) self->OnClickDelete();
    });
  if (toggleLock) toggleLock->OnToggleChange.AddListener([self](bool isLock) {
      if (self) self->OnToggleLock(isLock);
    });
  EventHandlerExtensions::BindEvent<DM::TargetMessengerMessage>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<DM::TargetMessengerMessage>& messages) {
        if (self) self->RefreshMessengerMessage(messages);
      },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<DM::TargetMessengerRoom>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<DM::TargetMessengerRoom>& rooms) {
        if (self) self->RefreshMessengerRoom(rooms);
      },
      EventBind::OpenAndClose);
}

void MessengerSelf::OnOpen() {
  UiPageForZov::OnOpen();
  // The heading belongs to the surrounding content page. Without such a parent it is skipped and
  // the rest of the opening goes on.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::mail_list;
    data->Title = ToLocalize(kTextTitle);
    data->SpriteName = kIconName;
    shell->SetContent(data);
  }
  // A page opened again shows nothing of the last conversation until it is bound.
  _roomId.clear();
  ZOV_CALL_SEAM(MessengerChat().SetMessages, chattingList,
                std::make_shared<DC::MessageGroup>(std::string(), std::string(), 0, std::vector<DC::MessageType>{}));
}

// _roomId is set first because the refresh at the end reads it. A room in the store gives its
// name, date and lock state, and its messages are requested. The guild room can be opened before
// the store knows it: it then gets a fixed name and the current time. Any other unknown id blanks
// both labels. In the last two cases no messages are requested and the lock box is left as it was.
MessengerSelf& MessengerSelf::SetData(const std::string& roomId) {
  _roomId = roomId;
  const auto room = Data::Manager::Messenger::GetRoomById(roomId);
  if (room) {
    Net::Web::Manager::Send(std::make_shared<W::MessengerGetMessages>(roomId, room->LastMessageSendTimeSeconds));
    // The partner's name is what a player typed.
    Extension::SetText(labelName, Widgets::EscapeMarkup(room->ListTitle()));
    Extension::SetText(labelDate, room->LastMessageSendTimeText());
    if (toggleLock) toggleLock->SetToggle(room->IsLock, false);
  } else if (roomId == kGuildRoomId) {
    Extension::SetText(labelName, ToLocalize(kTextGuildRoom));
    Extension::SetText(labelDate, Zov::Scene::Ui::Extension::ToLocalTimeText(Vantel::Utility::Timer::Now()));
  } else {
    Extension::SetText(labelName, std::string());
    Extension::SetText(labelDate, std::string());
  }
  // What the store holds of the room shows at once: an answer with no new
  // messages changes no target, and the list would stay empty.
  RefreshMessengerMessage(nullptr);
  return *this;
}

// The argument only signals a change, so null is fine and SetData passes it. The whole group is
// rebuilt from the store and replaces the one shown, rather than new messages being appended. For
// a room without stored messages that is an empty group.
void MessengerSelf::RefreshMessengerMessage(const std::shared_ptr<DM::TargetMessengerMessage>& messages) {
  (void)messages;
  auto group = std::make_shared<DC::MessageGroup>(_roomId, std::string(), 0, std::vector<DC::MessageType>{});
  for (const auto& message : Data::Manager::Messenger::GetMessagesByRoomId(_roomId)) {
    if (message) group->push_back(std::make_shared<DC::Message>(*message, false));
  }
  ZOV_CALL_SEAM(MessengerChat().SetMessages, chattingList, group);
}

// Only the lock box follows later room changes; the name and date stay as SetData wrote them. If
// the room has left the store, the box keeps its last state.
void MessengerSelf::RefreshMessengerRoom(const std::shared_ptr<DM::TargetMessengerRoom>& rooms) {
  (void)rooms;
  const auto room = Data::Manager::Messenger::GetRoomById(_roomId);
  if (room && toggleLock) toggleLock->SetToggle(room->IsLock, false);
}

std::string MessengerSelf::InputText() const {
  return ZOV_CALL_SEAM(MessengerChatSeamsOf().InputValue, inputZone);
}

void MessengerSelf::ClearInput() { ZOV_CALL_SEAM(MessengerChat().SetInput, inputZone, std::string(), true); }

void MessengerSelf::OnSubmit() { SendMessenger(InputText()); }

// Tests and starts the pause in one step, so call it only when a message is really about to go
// out. With a setting of 3, the first message starts a 3 second timer, a second one after 1 second
// is refused with the toast, and one after the timer has ended goes through.
bool MessengerSelf::StartSendRestrict() {
  if (_sendRestrictTimer) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextTooFast));
    return false;
  }
  // Without a pause setting (0 or missing) there is no pause to wait out.
  const int64_t pause = Zov::Table::Manager::game_config.GetInt("CHAT_WARNING_MIN_TIME");
  if (pause <= 0) return true;
  auto restrict = Vantel::Utility::Timer::CreateFromSeconds(pause, int64_t{0}, false);
  _sendRestrictTimer = restrict;
  const Engine::Ref<MessengerSelf> self(this);
  // The end names its timer: holding the timer itself here would keep it alive for good.
  restrict->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr& ended) {
    if (self && self->_sendRestrictTimer == ended) self->_sendRestrictTimer.reset();
  });
  restrict->Start();
  return true;
}

// The checks run from cheap to binding: empty text, guild room, blocked partner, and the pause
// last, so that a message stopped by an earlier check does not start a pause. The sound comes
// before all of them and plays for empty text too.
void MessengerSelf::SendMessenger(const std::string& text) {
  Zov::Data::PlaySoundUI(kSoundSend);
  if (text.empty()) return;
  if (_roomId == kGuildRoomId) {
    const Engine::Ref<MessengerSelf> self(this);
    if (auto popup = Zov::UI_::OpenPopUp<UiPopupSelectGuildRank>()) {
      // The text is copied into the callback because the input row is emptied right below, long
      // before the ranks are chosen.
      popup->SetContent([self, text](const std::vector<int32_t>& ranks) {
        if (self) self->SendGuild(text, ranks);
      });
    }
    ClearInput();
    return;
  }
  // The room id serves as the partner's account id here, which holds only because the guild room
  // has already been handled above.
  if (Data::Manager::Commander::IsBlockByAccoutId(_roomId)) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextBlocked));
    ClearInput();
    return;
  }
  if (!StartSendRestrict()) return;
  Net::Web::Manager::Send(std::make_shared<W::MessengerSendMessage>(_roomId, text));
  ClearInput();
}

// The pause starts here and not when the popup opens, so the time spent choosing ranks does not
// count towards it.
void MessengerSelf::SendGuild(const std::string& text, const std::vector<int32_t>& ranks) {
  if (!StartSendRestrict()) return;
  // The first guild message makes the room: the rooms are fetched so that it
  // is listed, whatever is open.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), std::make_shared<W::MessengerSendMessageGuild>(ranks, text),
      std::function<void(W::MessengerSendMessageGuild&, const Vantel::Framework::UI::Opening&)>(
          [](W::MessengerSendMessageGuild& call, const Vantel::Framework::UI::Opening&) {
            if (call.IsSuccess() && !Data::Manager::Messenger::ExistRoomById(kGuildRoomId)) {
              Net::Web::Manager::Send(std::make_shared<W::MessengerGetRooms>());
            }
          }));
}

// Only asks the server. The state in the store is written back to the box by RefreshMessengerRoom
// at the next room event.
void MessengerSelf::OnToggleLock(bool isLock) {
  Net::Web::Manager::Send(std::make_shared<W::MessengerLockRoom>(_roomId, isLock));
}

void MessengerSelf::OnClickDelete() {
  const Engine::Ref<MessengerSelf> self(this);
  // Copied at the click, so the request leaves the room the question was about even if SetData has
  // bound another one while the box was open.
  const std::string roomId = _roomId;
  Zov::UI::OpenMessageBoxOk(ToLocalize(kTextBoxTitle), ToLocalize(kTextLeave), [self, roomId](Result result) {
    if (result != Result::Ok) return;
    Zov::Scene::Ui::SendFor(self, std::make_shared<W::MessengerLeaveRoom>(std::vector<std::string>{roomId}),
                            W::MessengerLeaveRoom::OnComplete{},
                            W::MessengerLeaveRoom::OnComplete([self, roomId](W::MessengerLeaveRoom&) {
                              // Only the conversation that was left closes, not one opened since.
                              if (self->_roomId == roomId) self->Close();
                            }));
  });
}

// While the keyboard is up the list is fitted again on every update, in addition to the change
// event, so it keeps up with a keyboard that is still moving.
void MessengerSelf::Update() {
  UiPageForZov::Update();
  if (!keyboardHeightTracer || !keyboardHeightTracer->IsActive()) return;
  ZOV_CALL_SEAM(MessengerChat().ResizeScrollview, chattingList);
  ZOV_CALL_SEAM(MessengerChat().RefreshScrollView, chattingList, false);
}

// Handles the keyboard both coming and going. The last argument is true once the keyboard is
// inactive, and also when there is no tracer; Update passes false throughout.
void MessengerSelf::OnKeyboardChange() {
  ZOV_CALL_SEAM(MessengerChat().ResizeScrollview, chattingList);
  ZOV_CALL_SEAM(MessengerChat().RefreshScrollView, chattingList,
                !(keyboardHeightTracer && keyboardHeightTracer->IsActive()));
}

}  // namespace Zov::Scene::Ui::Content::Mail::Messenger
