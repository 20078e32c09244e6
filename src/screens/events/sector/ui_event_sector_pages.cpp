/*
 * Draws the sector event's page from the server's record of it. SetContents keeps the event code
 * and sends the request, but handles no answer itself: the record comes in through the data-change
 * callback that OnWakeUp registers, which leads to RefreshEventData. That method keeps the record,
 * opens the four shared frames if needed, fills them and then lays out the table. The registration
 * lives in Bindings and lasts from OnWakeUp until OnSleep or destruction, so a sleeping page is
 * not redrawn.
 */
#include "screens/events/sector/ui_event_sector_pages.h"

#include "core/ui/ui_frame_extension.h"
#include "data/state/progress/event_structures.h"
#include "data/state/target_data.h"
#include "data/store/manager.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/events/frame/ui_frame_event_info.h"
#include "screens/events/frame/ui_frame_reward.h"
#include "screens/events/frame/ui_frame_sector_page_banner.h"
#include "screens/events/slot/ui_frame_point_item_slot.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

using Sector = Zov::Data::Target::EventStructureForSectorData;

// The lambda runs once during static initialization; the bool only gives it something to
// initialize.
const bool kSectorPagesTypes = [] {
  using Page = UiEventSectorPages;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("widgetRoot", &Page::widgetRoot)
      .Field("scrollview", &Page::scrollview)
      .Field("table", &Page::table);
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  return true;
}();

}  // namespace

struct UiEventSectorPages::Bindings {
  Zov::Data::Callback<Sector> record;
};

// Copies the three template references only. The bindings, the kept record and the opened frames
// stay empty, so a copy registers its own callback and opens its own frames.
UiEventSectorPages::UiEventSectorPages(const UiEventSectorPages& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), scrollview(other.scrollview), table(other.table) {}

UiEventSectorPages::~UiEventSectorPages() { Unbind(); }

void UiEventSectorPages::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(scrollview), v(table), v(_banner), v(_eventInfo), v(_grade), v(_pointItem);
}

void UiEventSectorPages::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kSectorPagesTypes;
  // Hidden until RefreshEventData gets a matching record, so the page does not show empty frames
  // while the request is under way.
  if (widgetRoot) widgetRoot->sceneObject()->SetActive(false);
  _SelectUiInfo = Data::eventpageInfo(kHelpList, "img_eventBanner_sector", 0);
}

// The shared frames from their own templates, in page order. They close
// with the page, so a page opened again opens them again.
void UiEventSectorPages::MakeFrames() {
  // The banner stands for all four frames: while it is open they are reused and only filled again.
  if (_banner && _banner->IsOpened()) return;
  const Engine::Ref<Engine::Transform> parent = table ? table->transform() : transform();
  _banner = OpenUiFrame<Frame::UiFrameSectorPageBanner>(false);
  _eventInfo = OpenUiFrame<Frame::UiFrameEventInfo>(false);
  _grade = OpenUiFrame<Frame::UiFrameGrade>(false);
  _pointItem = OpenUiFrame<Slot::Items::UiFrameSectortPointItem>(false);
  const Engine::Ref<Engine::Component> frames[] = {_banner, _eventInfo, _grade, _pointItem};
  for (const auto& frame : frames) {
    if (!frame) continue;
    frame->transform()->SetParent(parent, false);
    // Set after the parent, so the frame is drawn at the parent's scale with none of its own.
    frame->transform()->localScale({1, 1, 1});
  }
}

void UiEventSectorPages::SetContents(int32_t eventCode) {
  // Kept before the request goes out, because RefreshEventData compares each incoming record with
  // it.
  _SelectCategoryType = eventCode;
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventSectorGet>(),
                               Zov::Scene::Ui::LockType::Delayed);
}

void UiEventSectorPages::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // A second wake without a sleep between would otherwise lose the earlier callback object while
  // it is still registered.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiEventSectorPages> self(this);
  // Held in Bindings because Unbind has to hand over the same callback object that was registered
  // here.
  _bindings->record = Zov::Data::MakeCallback<Sector>([self](const std::shared_ptr<Sector>& data) {
    if (self) self->RefreshEventData(data);
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Sector>(_bindings->record);
}

void UiEventSectorPages::OnSleep() {
  Unbind();
  UiPageForZov::OnSleep();
}

void UiEventSectorPages::OnClose() {
  if (widgetRoot) widgetRoot->sceneObject()->SetActive(false);
  UiPageForZov::OnClose();
}

// Does nothing without bindings, so a sleep followed by destruction removes the callback once.
void UiEventSectorPages::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Sector>(_bindings->record);
  _bindings.reset();
}

void UiEventSectorPages::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(_SelectUiInfo.helpId); }

void UiEventSectorPages::RefreshEventData(const std::shared_ptr<Zov::Data::Target::BaseEvent>& event) {
  // The callback is registered for the record type, not for one event: with 109 selected, a record
  // whose event_code is 110 is dropped here.
  if (!event || event->event_code != _SelectCategoryType) return;
  if (widgetRoot) widgetRoot->sceneObject()->SetActive(true);
  // The cast gives null for a record of another type, and setSector then leaves the frames as they
  // are.
  _SelectEventData = std::dynamic_pointer_cast<Sector>(event);
  SetSlots();
  // Comes after SetSlots, which may just have opened frames under this page whose panels need
  // their depth as well.
  Vantel::Framework::UI::Widget::UiFrameExtension::DelayedAdjustUIPanelDepth(transform(), true);
}

void UiEventSectorPages::SetSlots() {
  setSector(_SelectCategoryType);
  // The layout needs the frames opened and filled first, and the scroll position is reset on the
  // finished layout.
  if (table) table->Reposition();
  if (scrollview) scrollview->ResetPosition();
}

void UiEventSectorPages::setSector(int32_t eventCode) {
  if (!_SelectEventData) return;
  MakeFrames();
  if (_banner) _banner->Set(eventCode, _SelectEventData);
  if (_grade) _grade->Set(_SelectUiInfo.helpId, *_SelectEventData);
  if (_eventInfo) _eventInfo->Set(_SelectEventData);
  if (_pointItem) _pointItem->Set(_SelectEventData);
}

}  // namespace Zov::Scene::Ui::Content::Event
