/*
 * Runs the event centre page: a list of events, a banner of the running ones and a UTC clock.
 * OnWakeUp starts to listen to the client's event centre, hides the old content, starts the clock
 * and asks the server for a fresh lobby. When the centre changes, OnUpdateEventInformation fills
 * list and banner from the store and shows them. OnSleep and OnClose end both the listening and
 * the clock, so a page that wakes again starts over with a new request. FindSceneObject serves
 * others that look for an event's button by its code.
 */
#include "screens/events/center/ui_event_center.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/date_text.h"
#include "core/util/text/format_into.h"
#include "core/util/text/string_format.h"
#include "data/state/target_data.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/center/ui_frame_banner_top.h"
#include "ui/content/event/center/ui_frame_event_list_item.h"
#include "screens/events/center/ui_frame_event_list.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Center {

namespace {

using Zov::Data::Target::EveneCenter;
using Information = EveneCenter::InformationPtr;

// Besides the template fields, the page is registered as one that can be searched through its
// FindSceneObject.
const bool kEventCenterTypes = [] {
  Engine::TemplateTypes::Register<UiEventCenter>(UiEventCenter::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("widgetBanner", &UiEventCenter::widgetBanner)
      .Field("buttonCalinder", &UiEventCenter::buttonCalinder)
      .Field("uiframeEventList", &UiEventCenter::uiframeEventList)
      .Field("labelUtcTime", &UiEventCenter::labelUtcTime);
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<UiEventCenter>();
  return true;
}();

// A null entry fails here, so callers may use the event freely after this test.
bool EventCenterHasView(const Information& event) {
  return event && (event->FlagForView & UiEventCenter::kViewEventCenter) != 0;
}

// Expects no null entries; events of equal order keep their places.
void EventCenterSortByOrder(std::vector<Information>& events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const Information& a, const Information& b) { return a->SortOrderEvent < b->SortOrderEvent; });
}

}  // namespace

struct UiEventCenter::Bindings {
  Zov::Data::Callback<EveneCenter> center;
};

// The clock, the bindings and the opened banner are left out: a copy that shared them would stop
// or move what belongs to the first page.
UiEventCenter::UiEventCenter(const UiEventCenter& other)
    : UiPageForZov(other),
      widgetBanner(other.widgetBanner),
      buttonCalinder(other.buttonCalinder),
      uiframeEventList(other.uiframeEventList),
      labelUtcTime(other.labelUtcTime) {}

// Covers a page destroyed without having slept or closed; after either of those both steps find
// nothing left to do.
UiEventCenter::~UiEventCenter() {
  _clock.Dispose();
  Unbind();
}

void UiEventCenter::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetBanner), v(buttonCalinder), v(uiframeEventList), v(labelUtcTime), v(_bannerTop);
}

void UiEventCenter::Awake() {
  UiPageForZov::Awake();
  (void)kEventCenterTypes;
  if (buttonCalinder) {
    // The handler holds nothing of the page: it only runs the calendar's shortcut node, with an
    // empty function as the last argument.
    Zov::Scene::Ui::Extension::SetClickEvent(buttonCalinder, [] {
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kCalendarNode), false,
                    std::function<void()>());
    });
  }
}

std::vector<Information> UiEventCenter::ListEvents(const std::shared_ptr<EveneCenter>& center) {
  std::vector<Information> events;
  if (!center) return events;
  for (const auto& event : center->Events()) {
    if (EventCenterHasView(event) && event->IsEventCenterListView()) events.push_back(event);
  }
  // Running first, then by the table's order; equal keys keep the lobby's order.
  std::stable_sort(events.begin(), events.end(), [](const Information& a, const Information& b) {
    // A running event of order 5 gets -1 and comes before a waiting one of order 1, which gets 1;
    // the order counts only between events of the same state.
    const int ka = a->IsIng() ? -1 : 1;
    const int kb = b->IsIng() ? -1 : 1;
    if (ka != kb) return ka < kb;
    return a->SortOrderEvent < b->SortOrderEvent;
  });
  return events;
}

std::vector<Information> UiEventCenter::BannerEvents(const std::shared_ptr<EveneCenter>& center) {
  std::vector<Information> events;
  if (!center) return events;
  for (const auto& event : center->Events()) {
    // Unlike the list, the banner doesn't ask IsEventCenterListView, so a running event can appear
    // here without having a card below.
    if (EventCenterHasView(event) && event->IsIng()) events.push_back(event);
  }
  EventCenterSortByOrder(events);
  return events;
}

void UiEventCenter::OnOpen() {
  UiPageForZov::OnOpen();
  // The title and the kind of the top bar belong to the surrounding shell. Contents that are
  // already there are changed in place, so their other settings stay.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::close;
    shell->Contents->Title = Zov::Extension::ToLocalize(kTextTitle);
    shell->Refresh();
  }
  // Remembered until the first refresh, which then scrolls the list to its start.
  _isOpen = true;
}

void UiEventCenter::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Waking twice without a sleep between would otherwise leave the earlier callback registered
  // with no handle to remove it.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  Engine::Ref<UiEventCenter> self(this);
  _bindings->center = Zov::Data::MakeCallback<EveneCenter>([self](const std::shared_ptr<EveneCenter>&) {
    if (self) self->OnUpdateEventInformation();
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  // Nothing shows until the fresh lobby has come in.
  if (uiframeEventList) uiframeEventList->sceneObject()->SetActive(false);
  // Tests the field and not bannerTop(), which would open the banner just to hide it.
  if (_bannerTop) _bannerTop->sceneObject()->SetActive(false);
  _clock.Dispose();
  // No real second equals -1, so the call below writes the label at once, even if the page wakes
  // within the second it last showed.
  _shownUtcSecond = -1;
  ShowUtcTime();
  _clock = Rx::EveryUpdate().Subscribe([self](int64_t) {
    if (self) self->ShowUtcTime();
  });
  // Sent only after the callback is in place, so the change brought by the answer can't be missed.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>(),
                               Zov::Scene::Ui::LockType::Delayed);
}

// Changes that happen during sleep are not followed; OnWakeUp makes up for them with its new
// request.
void UiEventCenter::OnSleep() {
  Unbind();
  _clock.Dispose();
  _clock = Rx::Disposable();
  UiPageForZov::OnSleep();
}

// A page closed while its lobby answer is on the way: the answer changes
// nothing on it.
void UiEventCenter::OnClose() {
  Unbind();
  _clock.Dispose();
  _clock = Rx::Disposable();
  UiPageForZov::OnClose();
}

// May be called any number of times; sleep, close and the destructor all come through here.
void UiEventCenter::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  _bindings.reset();
}

void UiEventCenter::ShowUtcTime() {
  if (!labelUtcTime) return;
  const auto now = Engine::DateTime::SpecifyKind(Vantel::Utility::Timer::Now(), Engine::DateTimeKind::Utc);
  // Asked every frame; the text shows whole seconds, so it is written once a
  // second, into the page's kept texts.
  const int64_t second = now.Ticks() / Engine::TimeSpan::TicksPerSecond;
  // At 60 frames a second about 59 of 60 calls end here, before any text is made.
  if (second == _shownUtcSecond) return;
  _shownUtcSecond = second;
  // The localized format is kept between seconds and fetched again when the tables have been
  // loaded anew, as their text may then differ. The flag covers the first call, when the stored
  // count could match by chance.
  if (const uint64_t loads = Zov::Table::Manager::LoadCount(); !_utcFormatBuilt || _utcFormatLoads != loads) {
    _utcFormat = Zov::Extension::ToLocalize(kTextUtcTime);
    _utcFormatLoads = loads;
    _utcFormatBuilt = true;
  }
  Zov::Scene::Ui::Extension::WriteTimeText(_utcTime, now);
  Zov::Text::FormatInto(_utcText, _utcFormat, _utcTime);
  labelUtcTime->text(_utcText);
}

void UiEventCenter::OnUpdateEventInformation() {
  // Read the store's centre, not the argument: an event's own countdown end
  // refreshes with the centre as it stands.
  const auto center = Zov::Data::Manager::Event::EventCenter();
  if (uiframeEventList) {
    // Undoes the hiding done in OnWakeUp; an empty list is shown too.
    uiframeEventList->sceneObject()->SetActive(true);
    uiframeEventList->Set(ListEvents(center));
  }
  const auto banners = BannerEvents(center);
  // The banner is opened only once there is something to put in it. With no running event an
  // existing one is hidden and none is created.
  if (!banners.empty()) {
    if (auto top = bannerTop()) {
      top->sceneObject()->SetActive(true);
      top->Set(banners);
    }
  } else if (_bannerTop) {
    _bannerTop->sceneObject()->SetActive(false);
  }
  // Only the first refresh after opening goes back to the start; later changes leave the player's
  // scroll position alone.
  if (_isOpen) {
    _isOpen = false;
    if (uiframeEventList) uiframeEventList->ResetPosition();
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// Opens the banner on first use and keeps it for later refreshes. The result may be null if the
// frame couldn't be opened, and the next call then tries again.
Engine::Ref<UiFrameBannerTop> UiEventCenter::bannerTop() {
  if (!_bannerTop) {
    _bannerTop = OpenUiFrame<UiFrameBannerTop>(false);
    if (_bannerTop && widgetBanner) _bannerTop->transform()->SetParent(widgetBanner->transform(), false);
  }
  return _bannerTop;
}

// The id is an event code in decimal digits; the first argument is not used. Gives an empty ref
// when the id is no number, the event isn't listed or its card can't be had.
Engine::Ref<Engine::SceneObject> UiEventCenter::FindSceneObject(const std::string&, const std::string& id) {
  int32_t code = 0;
  const char* end = id.data() + id.size();
  const auto [ptr, ec] = std::from_chars(id.data(), end, code);
  // The whole text must be the number: "12a" stops before the end and is refused, as are an empty
  // text and a value too big for 32 bits.
  if (ec != std::errc() || ptr != end || !uiframeEventList || !uiframeEventList->uiscrollview) return {};
  const auto& events = uiframeEventList->Events();
  for (size_t i = 0; i < events.size(); ++i) {
    if (!events[i] || events[i]->EventCode != code) continue;
    auto& view = uiframeEventList->uiscrollview;
    // The position in Events() serves as the index in the scroll view, so the two must keep the
    // same order.
    const int index = static_cast<int>(i);
    // Only the cards near the view exist: a far one is scrolled to first.
    if (!view->GetSceneObjectByIndex(index)) view->Focus(index, DevKit_::ScrollView_::ElementScrollView::Location::Center);
    // Asked again after the scroll, since the card may exist only now; it can still be missing,
    // hence the tests below.
    auto row = view->GetSceneObjectByIndex(index);
    auto card = row ? row->GetComponent<UiFrameEventListItem>() : Engine::Ref<UiFrameEventListItem>();
    return card && card->button ? card->button->sceneObject() : Engine::Ref<Engine::SceneObject>();
  }
  return {};
}

}  // namespace Zov::Scene::Ui::Content::Event::Center
