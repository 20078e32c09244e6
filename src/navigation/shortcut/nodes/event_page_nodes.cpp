#include "navigation/shortcut/nodes/event_page_nodes.h"
#include "navigation/shortcut/step_send.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/data/module_type.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_calls.h"
#include "net/protocol/event/event_progress_calls.h"
#include "net/web_manager.h"
#include "screens/events/calendar/ui_popup_event_calendar.h"
#include "screens/events/collectlegacy/ui_event_collect_legacy.h"
#include "screens/events/center/ui_event_center.h"
#include "screens/events/darkzone/ui_dark_zone_main.h"
#include "screens/events/journeywar/ui_journey_war.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {
using Lobby = Net::Web::Protocol::EventLobbyGet;
using Scene::Ui::Content::Event::Calendar::UiPopupEventCalendar;
using Scene::Ui::Content::Event::Center::UiEventCenter;
using Scene::Ui::Content::Event::DarkZone::UiDarkZoneMain;

// Sends the lobby request for the step; `end` (the step's) ends it with
// Success when it completes, whatever came of it, and `onSuccess` runs after
// it on a good answer.
void EventNodesSendLobby(std::function<void(ResultEndProcess)> end, std::function<void()> onSuccess = nullptr) {
  SendForStep(
      end, std::make_shared<Lobby>(), Lobby::OnComplete([end](Lobby&) { end(ResultEndProcess::Success); }),
      Lobby::OnComplete([onSuccess](Lobby&) {
        if (onSuccess) onSuccess();
      }),
      nullptr, Scene::Ui::LockType::Delayed);
}
}  // namespace

bool EventLevelGate(int32_t eventKey) {
  const auto* row = Table::Manager::event_base.GetItem(eventKey);
  const int32_t need = row ? row->LEVEL : 0;
  auto commandCenter = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  const int32_t level = commandCenter ? commandCenter->Level() : 0;
  if (level >= need) return true;
  UI::ShowToastMessage(Text::Format(Extension::ToLocalize(102872), need));
  return false;
}

// ---- OpenUiEventCenter ----

void OpenUiEventCenter::Process() {
  // The page titles itself and asks for the lobby when it wakes.
  UI_::OpenContent<UiEventCenter>();
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventCenter::CheckRefresh() { return UI_::IsTopContent<UiEventCenter>(); }

void OpenUiEventCenter::Refresh() {
  auto end = EndLater();
  EventNodesSendLobby(end);
}

// ---- OpenUiEventCalendar ----

void OpenUiEventCalendar::Process() {
  auto end = EndLater();
  EventNodesSendLobby(end, [] { UI_::OpenPopUp<UiPopupEventCalendar>(false, true); });
}

// The calendar is a popup: "on top" is the top popup.
bool OpenUiEventCalendar::CheckRefresh() { return static_cast<bool>(UI_::GetTopPopup<UiPopupEventCalendar>()); }

void OpenUiEventCalendar::Refresh() {
  auto end = EndLater();
  EventNodesSendLobby(end);
}

// ---- OpenUiEventDarkZone ----

bool OpenUiEventDarkZone::InspectProcess() { return EventLevelGate(UiDarkZoneMain::kNormalCode); }

void OpenUiEventDarkZone::Process() {
  // The page titles itself and asks for the lobby when it opens.
  UI_::OpenContent<UiDarkZoneMain>();
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventDarkZone::CheckRefresh() { return UI_::IsTopContent<UiDarkZoneMain>(); }

void OpenUiEventDarkZone::Refresh() {
  if (auto page = UI_::GetTopContent<UiDarkZoneMain>()) page->Refresh();
  EndProcess(ResultEndProcess::Success);
}

using Zov::Scene::Ui::Content::Event::JourneyWar::UiJourneyWar;

bool OpenUiEventJourneyWarPages::InspectProcess() { return EventLevelGate(UiJourneyWar::kEventCode); }

void OpenUiEventJourneyWarPages::Process() {
  const auto* row = Table::Manager::event_base.GetItem(UiJourneyWar::kEventCode);
  UI_::OpenContent<UiJourneyWar>(row ? row->NAME() : std::string(), UI_::EContentType::information);
  EndProcess(ResultEndProcess::Success);
}

// ---- OpenUiEventCollect ----

OpenUiEventCollect& OpenUiEventCollect::SetEventCode(int32_t eventCode) {
  SetValue(0, eventCode);
  return *this;
}

void OpenUiEventCollect::Process() {
  using Get = Net::Web::Protocol::CollectLegacyGet;
  using Daily = Net::Web::Protocol::CollectLegacyGetDailyMission;
  using Scene::Ui::Content::Event::CollectLegacy::UiEventCollectLegacy;
  const int32_t code = GetValue<int32_t>(0);
  auto end = EndLater();
  // The step ends with the daily missions' answer, good or not; a refused
  // event request sends no second one, so the step ends with it instead of
  // waiting for an answer that never comes.
  SendForStep(end,
      std::make_shared<Get>(code), nullptr,
      Get::OnComplete([code, end](Get&) {
        SendForStep(end,
            std::make_shared<Daily>(code), Daily::OnComplete([end](Daily&) { end(ResultEndProcess::Success); }),
            Daily::OnComplete([code](Daily&) {
              if (auto page = UI_::OpenContent<UiEventCollectLegacy>()) page->Set(code);
            }),
            nullptr, Scene::Ui::LockType::Delayed);
      }),
      Get::OnComplete([end](Get&) { end(ResultEndProcess::Success); }), Scene::Ui::LockType::Delayed);
}

}  // namespace Zov::Shortcut::Node
