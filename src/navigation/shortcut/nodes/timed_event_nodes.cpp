/*
 * Opens the pages of the timed events as shortcut nodes. Where a node has an InspectProcess, it
 * asks EventLevelGate about the event's code; Process then opens the page by its content type and,
 * for pages that need it, hands over the event code. Two nodes also have a Refresh path for a page
 * that is on top already. Process and Refresh end with Success even when no page came back, so a
 * shortcut group goes on to its next step either way.
 */
#include "navigation/shortcut/nodes/timed_event_nodes.h"
#include "navigation/shortcut/nodes/event_page_nodes.h"

#include <string>

#include "core/data/module_type.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_progress_calls.h"
#include "net/web_manager.h"
#include "screens/events/abandonedfactory/ui_event_abandoned_factory_pages.h"
#include "screens/events/communitypage/ui_event_community_page.h"
#include "screens/events/councilwar/ui_event_council_war.h"
#include "screens/events/general/ui_event_gernal_pages.h"
#include "screens/events/rebel/ui_event_rebel_strikes_back_pages.h"
#include "screens/events/rescueprisoner/ui_event_rescue_prisoner.h"
#include "screens/events/rescuesignal/ui_event_rescue_signal.h"
#include "screens/events/sector/ui_event_sector_pages.h"
#include "screens/events/unidentifiedsignal/ui_event_unidentified_signal.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {

// An event code with no row in event_base gives an empty title, so the page is still asked for and
// only its name is lacking.
std::string TimedEventTitle(int32_t eventKey) {
  const auto* row = Table::Manager::event_base.GetItem(eventKey);
  return row ? row->NAME() : std::string();
}

// One page type serves several events: the code picks the title and is then given to the page as
// its content. When no page comes back nothing is set, and the caller still ends its run.
void TimedEventOpenGernal(int32_t eventCode) {
  using Scene::Ui::Content::Event::UiEventGernalPages;
  if (auto page = UI_::OpenContent<UiEventGernalPages>(TimedEventTitle(eventCode))) page->SetContents(eventCode);
}

}  // namespace

// ---- OpenUiEventCommunityFage ----

using Scene::Ui::Content::Event::CommunityPage::UiEventCommunityPage;

// Gate and title use the same constant of the page class, so the level check and the page shown
// cannot drift apart.
bool OpenUiEventCommunityFage::InspectProcess() { return EventLevelGate(UiEventCommunityPage::kEventCode); }

void OpenUiEventCommunityFage::Process() {
  // The returned page is not used: unlike most pages here, this one is given no event code.
  UI_::OpenContent<UiEventCommunityPage>(TimedEventTitle(UiEventCommunityPage::kEventCode));
  EndProcess(ResultEndProcess::Success);
}

// ---- OpenUiEventCouncilWar ----

using Scene::Ui::Content::Event::UiEventCouncilWar;

// There is no InspectProcess here, so this node adds no level check of its own to what its base
// does.
void OpenUiEventCouncilWar::Process() {
  if (auto page = UI_::OpenContent<UiEventCouncilWar>(TimedEventTitle(UiEventCouncilWar::kEventCode))) {
    page->SetContents(UiEventCouncilWar::kEventCode);
  }
  EndProcess(ResultEndProcess::Success);
}

// ---- OpenUiEventRescuePrisoner ----

using Scene::Ui::Content::Event::UiEventRescuePrisoner;

// Process and Refresh both read slot 0, so set the code before the run whichever of the two it
// takes.
OpenUiEventRescuePrisoner& OpenUiEventRescuePrisoner::SetEventCode(int32_t eventCode) {
  SetValue(0, eventCode);
  return *this;
}

// The gate tests the page's fixed kEventCode and not slot 0, so the events of this family share
// one level check whatever code the caller set.
bool OpenUiEventRescuePrisoner::InspectProcess() { return EventLevelGate(UiEventRescuePrisoner::kEventCode); }

void OpenUiEventRescuePrisoner::Process() {
  if (auto page = UI_::OpenContent<UiEventRescuePrisoner>()) page->Set(GetValue<int32_t>(0));
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventRescuePrisoner::CheckRefresh() { return UI_::IsTopContent<UiEventRescuePrisoner>(); }

void OpenUiEventRescuePrisoner::Refresh() {
  // Only the request goes out here; the page is not touched, and the run ends right after the send
  // without looking at an answer.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::RescuePrisonerInfo>(GetValue<int32_t>(0)),
                          Scene::Ui::LockType::Delayed);
  EndProcess(ResultEndProcess::Success);
}

// ---- OpenUiEventRebelStrikesBack ----

using Scene::Ui::Content::Event::UiEventRebelStrikesBackPages;

bool OpenUiEventRebelStrikesBack::InspectProcess() {
  return EventLevelGate(UiEventRebelStrikesBackPages::kEventCode);
}

void OpenUiEventRebelStrikesBack::Process() {
  // The content type is passed explicitly here, as for the sector page; the other pages in these
  // nodes take OpenContent's default.
  if (auto page = UI_::OpenContent<UiEventRebelStrikesBackPages>(TimedEventTitle(UiEventRebelStrikesBackPages::kEventCode),
                                                                 UI_::EContentType::information)) {
    page->SetContents(UiEventRebelStrikesBackPages::kEventCode);
  }
  EndProcess(ResultEndProcess::Success);
}

// ---- the simple events' page ----

bool OpenUiEventPirateRaid::InspectProcess() { return EventLevelGate(105); }
// The code must match the one in the gate: with 105 changed in one place only, the level of one
// event would be checked and the page of another opened.
void OpenUiEventPirateRaid::Process() {
  TimedEventOpenGernal(105);
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventFesta::InspectProcess() { return EventLevelGate(106); }
void OpenUiEventFesta::Process() {
  TimedEventOpenGernal(106);
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventSunk::InspectProcess() { return EventLevelGate(107); }
void OpenUiEventSunk::Process() {
  TimedEventOpenGernal(107);
  EndProcess(ResultEndProcess::Success);
}

// ---- OpenUiEventSector ----

using Scene::Ui::Content::Event::UiEventSectorPages;

bool OpenUiEventSector::InspectProcess() { return EventLevelGate(UiEventSectorPages::kEventCode); }

void OpenUiEventSector::Process() {
  if (auto page = UI_::OpenContent<UiEventSectorPages>(TimedEventTitle(UiEventSectorPages::kEventCode),
                                                       UI_::EContentType::information)) {
    page->SetContents(UiEventSectorPages::kEventCode);
  }
  EndProcess(ResultEndProcess::Success);
}

// ---- OpenUiEventAbandonedFactory ----

using Scene::Ui::Content::Event::UiEventAbandonedFactoryPages;

bool OpenUiEventAbandonedFactory::InspectProcess() {
  return EventLevelGate(UiEventAbandonedFactoryPages::kEventCode);
}

void OpenUiEventAbandonedFactory::Process() {
  if (auto page = UI_::OpenContent<UiEventAbandonedFactoryPages>(TimedEventTitle(UiEventAbandonedFactoryPages::kEventCode))) {
    // Besides the code, this page takes a sprite and a text for its target, both constants of the
    // page class, so the node itself holds nothing about the target.
    page->SetContent(UiEventAbandonedFactoryPages::kEventCode, UiEventAbandonedFactoryPages::kTargetSprite,
                     UiEventAbandonedFactoryPages::kTextTarget);
  }
  EndProcess(ResultEndProcess::Success);
}

// ---- OpenUiEventUnidentifiedSignal ----

using Scene::Ui::Content::Event::UiEventUnidentifiedSignal;

bool OpenUiEventUnidentifiedSignal::InspectProcess() { return EventLevelGate(UiEventUnidentifiedSignal::kEventCode); }

void OpenUiEventUnidentifiedSignal::Process() {
  // No title and no code are passed, so the page has to work out both by itself.
  UI_::OpenContent<UiEventUnidentifiedSignal>();
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventUnidentifiedSignal::CheckRefresh() { return UI_::IsTopContent<UiEventUnidentifiedSignal>(); }

void OpenUiEventUnidentifiedSignal::Refresh() {
  // The page does its own refresh here, where the rescue prisoner node sends the request itself.
  // The null check covers a page that is no longer on top.
  if (auto page = UI_::GetTopContent<UiEventUnidentifiedSignal>()) page->Refresh();
  EndProcess(ResultEndProcess::Success);
}

// ---- OpenUiEventRescueSignal ----

OpenUiEventRescueSignal& OpenUiEventRescueSignal::SetEventCode(int32_t eventCode) {
  SetValue(0, eventCode);
  return *this;
}

void OpenUiEventRescueSignal::Process() {
  using Scene::Ui::Content::Event::RescueSignal::UiEventRescueSignal;
  // The event code from slot 0 is the only input; it reaches the page after opening, and a failed
  // opening skips it.
  if (auto page = UI_::OpenContent<UiEventRescueSignal>()) page->Set(GetValue<int32_t>(0));
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
