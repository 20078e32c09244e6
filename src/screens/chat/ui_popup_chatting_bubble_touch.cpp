// The chat message's touch menu: copy, bubble skin, cancel and report.
#include "screens/chat/ui_popup_chatting_bubble_touch.h"

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "data/records/record_context.h"
#include "data/state/social/chat_state.h"
#include "data/store/local/chat_param.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Chatting {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace DC = Zov::Data::Target::DataChat;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using Touch = UiPopupChattingBubbleTouch;

// Fills and serves the menu that belongs to one chat message. SetContent picks one of three button
// groups by the message's owner and age, binds that group's buttons to handlers and places it at
// the tapped message. The handlers close the menu first and then copy, open the skin page, ask the
// server to cancel, or confirm and send a report. SetContent also stores the message's time, which
// the cancel handler reads again, so it must run before a tap can be served.
constexpr const char* kSkinPage = "Zov.Scene.Ui.Content.Skin.UiSkin";

// The registration runs as a side effect of initialising this constant; InitializePage names the
// constant so that it counts as used.
const bool kTouchTypes = [] {
  Engine::TemplateTypes::Register<Touch>(Touch::FullName)
      .Inherits<PopupContent>()
      .Field("TouchMine2", &Touch::TouchMine2)
      .Field("TouchMine3", &Touch::TouchMine3)
      .Field("TouchOther2", &Touch::TouchOther2)
      .Field("BtnMine2Copy", &Touch::BtnMine2Copy)
      .Field("BtnMine2Deco", &Touch::BtnMine2Deco)
      .Field("BtnMine3Copy", &Touch::BtnMine3Copy)
      .Field("BtnMine3Deco", &Touch::BtnMine3Deco)
      .Field("BtnMine3Cancel", &Touch::BtnMine3Cancel)
      .Field("BtnOther2Copy", &Touch::BtnOther2Copy)
      .Field("BtnOther2Report", &Touch::BtnOther2Report);
  Engine::TemplateTypes::Register<UiPopupChatting>(UiPopupChatting::FullName).Inherits<UiPageForZov>();
  return true;
}();

void TouchShow(const Engine::Ref<Widgets::Widget>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// A button the template leaves out is skipped, so callers bind without checking.
void TouchBind(const Engine::Ref<XUIButton>& button, std::function<void()> action) {
  if (button) X::SetClickEvent(button->button, std::move(action));
}

void TouchLabel(const Engine::Ref<XUIButton>& button, int32_t text) {
  if (button) button->SetMainLabel(ToLocalize(text));
}

// Age in seconds by the game's timer, the unit in which the cancel window is compared.
double TouchAge(const Engine::DateTime& time) { return (Vantel::Utility::Timer::Now() - time).TotalSeconds(); }

double TouchCancelWindow() { return Zov::Table::Manager::game_config.GetInt("CHAT_CANCEL_TIME"); }

}  // namespace

// Copies the widget references only. The stored message text, id, sender and time start empty, so
// a copy needs its own SetContent.
Touch::UiPopupChattingBubbleTouch(const UiPopupChattingBubbleTouch& other)
    : PopupContent(other), TouchMine2(other.TouchMine2), TouchMine3(other.TouchMine3), TouchOther2(other.TouchOther2),
      BtnMine2Copy(other.BtnMine2Copy), BtnMine2Deco(other.BtnMine2Deco), BtnMine3Copy(other.BtnMine3Copy),
      BtnMine3Deco(other.BtnMine3Deco), BtnMine3Cancel(other.BtnMine3Cancel), BtnOther2Copy(other.BtnOther2Copy),
      BtnOther2Report(other.BtnOther2Report) {}

void Touch::InitializePage() {
  PopupContent::InitializePage();
  (void)kTouchTypes;
  TouchLabel(BtnMine2Copy, kTextCopy);
  TouchLabel(BtnMine2Deco, kTextDeco);
  TouchLabel(BtnMine3Copy, kTextCopy);
  TouchLabel(BtnMine3Deco, kTextDeco);
  TouchLabel(BtnMine3Cancel, kTextCancel);
  TouchLabel(BtnOther2Copy, kTextCopy);
  TouchLabel(BtnOther2Report, kTextReport);
}

// With a null message the menu stays blank: the groups are hidden, and the fields kept from an
// earlier message are left as they were.
void Touch::SetContent(const std::shared_ptr<DC::Message>& message, const Engine::Ref<Engine::Transform>& anchor) {
  TouchShow(TouchMine2, false);
  TouchShow(TouchMine3, false);
  TouchShow(TouchOther2, false);
  if (!message) return;
  // What is copied hides the words the chat filter masks in the bubble.
  std::string copied = message->content;
  // The cast gives null when the message has no param or one of another kind; the raw content is
  // then copied.
  if (auto* p = dynamic_cast<Zov::Data::Local::ChattingMessage::Source::ChatParam*>(message->param.get())) {
    copied = p->ReplaceFilteredText(message->content);
  }
  Engine::Ref<Touch> self(this);
  auto copy = [self, copied] {
    if (self) self->OnClickCopy(copied);
  };
  auto deco = [self] {
    if (self) self->OnClickSetBubbleDeco();
  };
  Engine::Ref<Widgets::Widget> shown;
  if (message->isMine()) {
    // The window's end is exclusive here: with a window of 60, an age of 59.9 offers the cancel
    // button and an age of 60 does not.
    if (TouchAge(message->time) < TouchCancelWindow()) {
      shown = TouchMine3;
      // Integer division keeps only the thousands of the message type, so 3012 would give 3.
      const int32_t chatType = static_cast<int32_t>(message->messageType) / 1000;
      const std::string id = message->id;
      TouchBind(BtnMine3Copy, copy);
      TouchBind(BtnMine3Deco, deco);
      TouchBind(BtnMine3Cancel, [self, chatType, id] {
        if (self) self->OnClickCancelMessage(chatType, id);
      });
    } else {
      shown = TouchMine2;
      TouchBind(BtnMine2Copy, copy);
      TouchBind(BtnMine2Deco, deco);
    }
  } else {
    shown = TouchOther2;
    TouchBind(BtnOther2Copy, copy);
    TouchBind(BtnOther2Report, [self, message] {
      if (self) self->OnClickReportMessage(message);
    });
  }
  TouchShow(shown, true);
  // Only the chosen group moves to the anchor, and without an anchor it stays where the template
  // put it.
  if (shown && anchor) shown->transform()->position(anchor->position());
  messageText = message->content;
  messageID = message->id;
  messageSenderName = message->senderName;
  // OnClickCancelMessage measures the message's age again from this value.
  messageTime = message->time;
}

void Touch::OnClickCopy(const std::string& text) {
  Close();
  Engine::Clipboard::text(text);
  Zov::UI::ShowToastMessage(ToLocalize(kTextCopied));
}

void Touch::OnClickSetBubbleDeco() {
  Close();
  auto page = Zov::UI_::FrameClassByName(kSkinPage);
  if (!page) return;
  // The skin page lives in another area: it takes its category by the name
  // of its own operation.
  auto opened = Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf());
  if (opened) {
    // The operation is found by name on the opened object. With DontRequireReceiver a page that
    // has no such operation still opens, without an error.
    Engine::Messages::Send(opened->sceneObject(), "Set", kSkinCategoryBubble,
                           Engine::SendMessageOptions::DontRequireReceiver);
  }
}

// The menu may have stayed open past the limit, so the age is checked again at the tap: with a
// window of 60, a menu opened at 55 and tapped at 70 closes and sends nothing.
void Touch::OnClickCancelMessage(int32_t chatType, const std::string& messageId) {
  Close();
  if (TouchAge(messageTime) > TouchCancelWindow()) return;
  Net::Web::Manager::Send(std::make_shared<W::CancelChattingMessage>(chatType, messageId), nullptr, nullptr, nullptr,
                          LockType::Delayed);
}

// Asks first and sends only on Yes. The answer comes after this popup has closed, so the callback
// holds copies of the ids and the time and uses nothing of the popup itself.
void Touch::OnClickReportMessage(const std::shared_ptr<DC::Message>& message) {
  // The report's toast shows after this popup has closed.
  const auto beneath = Zov::Scene::Ui::OpeningBeneath(*this);
  Close();
  if (!message) return;
  // The box reads markup: the sender's name goes in as typed.
  std::string text = ToLocalize(kTextReportAsk);
  const std::string tag = "{@param/user_name}";
  const std::string name = Widgets::EscapeMarkup(message->senderName);
  // The search resumes behind the inserted name, so a name that itself contained the tag could not
  // be replaced over and over. In "Report {@param/user_name}?" the tag is found at 7, and with the
  // name "Bob" the next search starts at 10.
  for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + name.size())) {
    text.replace(at, tag.size(), name);
  }
  const std::string target = message->accountID;
  const std::string id = message->id;
  // Whole seconds since the timer's epoch; the fraction is dropped, so 12.9 becomes 12.
  const int64_t timestamp =
      Zov::Number::TruncToInt64((message->time - Vantel::Utility::Timer::Epoch).TotalSeconds());
  Zov::UI::OpenMessageBoxYesNo("", text, [target, id, timestamp, beneath](Result result) {
    if (result != Result::Yes) return;
    Zov::Scene::Ui::SendThen(beneath,
        std::make_shared<W::ChatUserAccuse>(Zov::Data::Source::Packet::RecordContext::MyAccountId(), target, id,
                                            timestamp),
        [](W::ChatUserAccuse& call, const Vantel::Framework::UI::Opening&) {
          // A failed report shows no toast from here.
          if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(kTextReported));
        });
  });
}

void Touch::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(TouchMine2);
  v(TouchMine3);
  v(TouchOther2);
  // The loop runs over addresses so that the visitor gets the fields themselves and not copies. A
  // new reference field needs an entry here, in the copy constructor and in the registration.
  for (auto* b : {&BtnMine2Copy, &BtnMine2Deco, &BtnMine3Copy, &BtnMine3Deco, &BtnMine3Cancel, &BtnOther2Copy,
                  &BtnOther2Report}) {
    v(*b);
  }
}

}  // namespace Zov::Scene::Ui::Content::Chatting
