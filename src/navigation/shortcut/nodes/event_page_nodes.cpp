#include "navigation/shortcut/nodes/event_page_nodes.h"

#include <memory>

#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "ui/events/calendar/ui_popup_event_calendar.h"
#include "ui/events/center/ui_event_center.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {
using Lobby = Net::Web::Protocol::EventLobbyGet;
using Scene::Ui::Content::Event::Calendar::UiPopupEventCalendar;
using Scene::Ui::Content::Event::Center::UiEventCenter;

// Sends the lobby request; `onEnd` runs when it completes, whatever came of
// it, and `onSuccess` after it on a good answer.
void EventNodesSendLobby(std::function<void()> onEnd, std::function<void()> onSuccess = nullptr) {
  Net::Web::Manager::Send(
      std::make_shared<Lobby>(), Lobby::OnComplete([onEnd](Lobby&) {
        if (onEnd) onEnd();
      }),
      Lobby::OnComplete([onSuccess](Lobby&) {
        if (onSuccess) onSuccess();
      }),
      nullptr, Scene::Ui::LockType::Delayed);
}
}  // namespace

// ---- OpenUiEventCenter ----

void OpenUiEventCenter::Process() {
  // The page titles itself and asks for the lobby when it wakes.
  UI_::OpenContent<UiEventCenter>();
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventCenter::CheckRefresh() { return UI_::IsTopContent<UiEventCenter>(); }

void OpenUiEventCenter::Refresh() {
  auto end = EndLater();
  EventNodesSendLobby([end] { end(ResultEndProcess::Success); });
}

// ---- OpenUiEventCalendar ----

void OpenUiEventCalendar::Process() {
  auto end = EndLater();
  EventNodesSendLobby([end] { end(ResultEndProcess::Success); },
                      [] { UI_::OpenPopUp<UiPopupEventCalendar>(false, true); });
}

// The calendar is a popup: "on top" is the top popup.
bool OpenUiEventCalendar::CheckRefresh() { return static_cast<bool>(UI_::GetTopPopup<UiPopupEventCalendar>()); }

void OpenUiEventCalendar::Refresh() {
  auto end = EndLater();
  EventNodesSendLobby([end] { end(ResultEndProcess::Success); });
}

}  // namespace Zov::Shortcut::Node
