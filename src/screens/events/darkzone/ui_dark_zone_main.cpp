/*
 * Runs the dark zone's entry page from event timers, under code 110 for the normal edition and 115
 * for the deep one. Opening the page registers a callback on the event centre and then requests
 * the lobby; a change of the centre redraws both editions. A redraw that finds a working timer
 * subscribes to its ticks for the countdown and to its end, which triggers the next redraw. Clicks
 * check the timers afresh and lead to a page, a hall of honour request or a toast. Closing drops
 * the subscriptions and the callback together.
 */
#include "screens/events/darkzone/ui_dark_zone_main.h"

#include <string>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/time/itimer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/event_records.h"
#include "data/state/progress/event_center.h"
#include "data/state/target_data.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/event.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/dark_zone_calls.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/darkzone/ui_dark_zone.h"
#include "screens/events/darkzone/ui_dark_zone_hall_of_honor.h"
#include "screens/events/darkzone/ui_dark_zone_ranking.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {

using Zov::Data::Target::EveneCenter;
using Zov::Extension::ToLocalize;

// These are text ids: they reach the screen through SetLocalized for the fixed titles and through
// ToLocalize for states and toasts.
constexpr int32_t kDzMainTextTitleNormal = 101553, kDzMainTextTitleDeep = 101798, kDzMainTextTitleHall = 100481;
constexpr int32_t kDzMainTextDeepEnded = 102012, kDzMainTextRunning = 100547, kDzMainTextNotRunning = 100549, kDzMainTextSoon = 101560;
constexpr int32_t kDzMainTextNormalClosed = 101797, kDzMainTextDeepClosed = 101799, kDzMainTextNotAdmitted = 105039;
constexpr int32_t kDzMainTextNoEdition = 101559, kDzMainTextHallEmpty = 102279;

// The lambda runs once during static initialisation, so the type and its fields are registered
// before a page wakes. A new reference field has to be added here, in the copy constructor and in
// VisitReferences.
const bool kDarkZoneMainTypes = [] {
  using P = UiDarkZoneMain;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("eventimageBanner", &P::eventimageBanner)
      .Field("buttonDarkZone", &P::buttonDarkZone)
      .Field("buttonDarkZoneDeep", &P::buttonDarkZoneDeep)
      .Field("buttonHallOfHonor", &P::buttonHallOfHonor)
      .Field("labelStateDarkZone", &P::labelStateDarkZone)
      .Field("labelLeftTimeDarkZone", &P::labelLeftTimeDarkZone)
      .Field("labelTitleDarkZone", &P::labelTitleDarkZone)
      .Field("labelStateDarkZoneDeep", &P::labelStateDarkZoneDeep)
      .Field("labelLeftTiemDarkZoneDeep", &P::labelLeftTiemDarkZoneDeep)
      .Field("labelTitleDarkZoneDeep", &P::labelTitleDarkZoneDeep)
      .Field("labelEndDarkZoneDeep", &P::labelEndDarkZoneDeep)
      .Field("labelTitleHallOfHonor", &P::labelTitleHallOfHonor);
  // Routes the content shell's top right button to this page, which opens the help list from
  // there.
  Engine::Messages::Register<P>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                &P::OnClickContentPageRightTopButton);
  UiWebImage::RegisterTypes();
  return true;
}();

// Get may return null for a code without a timer; that counts as not running.
bool DarkZoneRuns(int32_t code) {
  const auto timer = Zov::EventTimer::Instance()->Get(code);
  return timer && timer->IsWorking();
}

// The same test on the separate set of "soon" timers, so one code can be announced there without
// running in EventTimer.
bool DarkZoneAnnounced(int32_t code) {
  const auto timer = Zov::EventSoonTimer::Instance()->Get(code);
  return timer && timer->IsWorking();
}

void DarkZoneText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// Negative remainders are clamped to zero and fractions are cut, not rounded: 90061.7 seconds is
// shown as 90061, which is 1 day, 1 hour, 1 minute and 1 second.
void DarkZoneLeft(const Engine::Ref<Widgets::Label>& label, double seconds) {
  const auto left = Engine::TimeSpan::FromSecondsWhole(seconds > 0 ? Zov::Number::TruncToInt64(seconds) : 0);
  DarkZoneText(label, Zov::Scene::Ui::Extension::ToDHMS(left));
}

// The field is emptied before Dispose runs, so code reached from inside Dispose finds no
// subscription to dispose a second time. The local copy holds it until the call is over. This
// matters because the end callbacks lead back to here while their own subscription is still in the
// field.
void DarkZoneDispose(Rx::Disposable& d) {
  Rx::Disposable running = d;
  d = Rx::Disposable();
  running.Dispose();
}

}  // namespace

// Holds the callback handle for as long as it is registered, because the same handle must be
// passed again to remove it. Defined here, it keeps the callback type out of the header.
struct UiDarkZoneMain::Bindings {
  Zov::Data::Callback<EveneCenter> center;
};

// Copies the widget references only. The callback and the four timer subscriptions stay with the
// source page, and the copy gets its own when it is opened.
UiDarkZoneMain::UiDarkZoneMain(const UiDarkZoneMain& other)
    : UiPageForZov(other),
      eventimageBanner(other.eventimageBanner),
      buttonDarkZone(other.buttonDarkZone),
      buttonDarkZoneDeep(other.buttonDarkZoneDeep),
      buttonHallOfHonor(other.buttonHallOfHonor),
      labelStateDarkZone(other.labelStateDarkZone),
      labelLeftTimeDarkZone(other.labelLeftTimeDarkZone),
      labelTitleDarkZone(other.labelTitleDarkZone),
      labelStateDarkZoneDeep(other.labelStateDarkZoneDeep),
      labelLeftTiemDarkZoneDeep(other.labelLeftTiemDarkZoneDeep),
      labelTitleDarkZoneDeep(other.labelTitleDarkZoneDeep),
      labelEndDarkZoneDeep(other.labelEndDarkZoneDeep),
      labelTitleHallOfHonor(other.labelTitleHallOfHonor) {}

// Has to be defined where Bindings is complete, since the unique_ptr deletes it. Unbind covers a
// page destroyed without OnClose.
UiDarkZoneMain::~UiDarkZoneMain() { Unbind(); }

// Reports each engine reference the page holds to the visitor, after those of the base class.
void UiDarkZoneMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(eventimageBanner), v(buttonDarkZone), v(buttonDarkZoneDeep), v(buttonHallOfHonor), v(labelStateDarkZone);
  v(labelLeftTimeDarkZone), v(labelTitleDarkZone), v(labelStateDarkZoneDeep), v(labelLeftTiemDarkZoneDeep);
  v(labelTitleDarkZoneDeep), v(labelEndDarkZoneDeep), v(labelTitleHallOfHonor);
}

void UiDarkZoneMain::Awake() {
  UiPageForZov::Awake();
  (void)kDarkZoneMainTypes;
  using Zov::Scene::Ui::Extension::SetClickEvent;
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelTitleDarkZone, kDzMainTextTitleNormal);
  SetLocalized(labelTitleDarkZoneDeep, kDzMainTextTitleDeep);
  SetLocalized(labelTitleHallOfHonor, kDzMainTextTitleHall);
  SetLocalized(labelEndDarkZoneDeep, kDzMainTextDeepEnded);
  // The handlers hold an engine reference and test it on each click, so a click arriving after the
  // page is gone does nothing.
  Engine::Ref<UiDarkZoneMain> self(this);
  if (buttonDarkZone) {
    SetClickEvent(buttonDarkZone, [self] {
      if (self) self->OnClickNormal();
    });
  }
  if (buttonDarkZoneDeep) {
    SetClickEvent(buttonDarkZoneDeep, [self] {
      if (self) self->OnClickDeep();
    });
  }
  if (buttonHallOfHonor) {
    SetClickEvent(buttonHallOfHonor, [self] {
      if (self) self->OnClickHallOfHonor();
    });
  }
}

void UiDarkZoneMain::OnOpen() {
  UiPageForZov::OnOpen();
  // The title bar belongs to the surrounding content shell. Its Contents may still be null, so it
  // is created before use, and Refresh comes last to show the new values.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::information;
    const auto* row = Zov::Table::Manager::event_base.GetItem(kNormalCode);
    // Without a table row for code 110 the title is left empty.
    shell->Contents->Title = row ? row->NAME() : std::string();
    shell->Refresh();
  }
  if (eventimageBanner) {
    eventimageBanner->Part("page");
    eventimageBanner->MainName(std::to_string(kNormalCode));
  }
  // If the page is opened again without a close, the old callback must be removed before its
  // handle is overwritten; otherwise it would stay registered with nothing left to remove it by.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  Engine::Ref<UiDarkZoneMain> self(this);
  _bindings->center = Zov::Data::MakeCallback<EveneCenter>([self](const std::shared_ptr<EveneCenter>&) {
    if (self) self->OnUpdateEventInformation();
  });
  // Registered before the request goes out, so that the change brought by the answer finds a
  // listener.
  Zov::Data::Manager::AddOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  Refresh();
}

// Closed while the lobby answer is on the way: the answer changes nothing here.
void UiDarkZoneMain::OnClose() {
  Unbind();
  UiPageForZov::OnClose();
}

// May be called repeatedly: the subscriptions are replaced by empty ones and a missing _bindings
// ends the method. The timers are dropped ahead of that check, so they go whether or not a
// callback is registered.
void UiDarkZoneMain::Unbind() {
  DarkZoneDispose(_disposableDarkZoneTimer);
  DarkZoneDispose(_disposableDarkZoneEndTimer);
  DarkZoneDispose(_disposableDarkZoneDeepTimer);
  DarkZoneDispose(_disposableDarkZoneDeepEndTimer);
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  _bindings.reset();
}

UiDarkZoneMain& UiDarkZoneMain::Refresh() {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>(),
                               Zov::Scene::Ui::LockType::Delayed);
  return *this;
}

void UiDarkZoneMain::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kHelpList); }

void UiDarkZoneMain::OnUpdateEventInformation() {
  UpdateNormal();
  UpdateDeep();
}

// Redraws the normal edition from its timer. It runs on event centre changes and again when the
// timer ends, so it must give the right picture from any earlier state.
void UiDarkZoneMain::UpdateNormal() {
  // Earlier subscriptions go first; otherwise each event centre change would add another pair of
  // callbacks to the timer.
  DarkZoneDispose(_disposableDarkZoneTimer);
  DarkZoneDispose(_disposableDarkZoneEndTimer);
  const auto timer = Zov::EventTimer::Instance()->Get(kNormalCode);
  if (!timer || !timer->IsWorking()) {
    DarkZoneText(labelStateDarkZone, ToLocalize(kDzMainTextNotRunning));
    if (labelLeftTimeDarkZone) labelLeftTimeDarkZone->enabled(false);
    return;
  }
  DarkZoneText(labelStateDarkZone, ToLocalize(kDzMainTextRunning));
  if (labelLeftTimeDarkZone) labelLeftTimeDarkZone->enabled(true);
  // Draws the time at once, so the label does not show an old value until the first tick.
  DarkZoneLeft(labelLeftTimeDarkZone, timer->RemainSeconds());
  Engine::Ref<UiDarkZoneMain> self(this);
  _disposableDarkZoneTimer = timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self && t) DarkZoneLeft(self->labelLeftTimeDarkZone, t->RemainSeconds());
  });
  // The end calls the same method again, which chooses the state from IsWorking at that moment.
  _disposableDarkZoneEndTimer = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->UpdateNormal();
  });
}

// Picks one timer for the deep edition, and everything below follows from it. A running edition
// wins over an announced one; with neither, the timer stays null and the edition counts as over.
void UiDarkZoneMain::UpdateDeep() {
  DarkZoneDispose(_disposableDarkZoneDeepTimer);
  DarkZoneDispose(_disposableDarkZoneDeepEndTimer);
  Vantel::Utility::ITimerPtr timer;
  int32_t state = 0;
  if (DarkZoneRuns(kDeepCode)) {
    timer = Zov::EventTimer::Instance()->Get(kDeepCode);
    state = kDzMainTextRunning;
  } else if (DarkZoneAnnounced(kDeepCode)) {
    timer = Zov::EventSoonTimer::Instance()->Get(kDeepCode);
    state = kDzMainTextSoon;
  }
  // The "ended" label shows exactly when there is no timer; the state and time texts are then
  // blanked below.
  if (labelEndDarkZoneDeep) labelEndDarkZoneDeep->sceneObject()->SetActive(!timer);
  if (!timer) {
    DarkZoneText(labelStateDarkZoneDeep, "");
    DarkZoneText(labelLeftTiemDarkZoneDeep, "");
    return;
  }
  DarkZoneText(labelStateDarkZoneDeep, ToLocalize(state));
  DarkZoneLeft(labelLeftTiemDarkZoneDeep, timer->RemainSeconds());
  Engine::Ref<UiDarkZoneMain> self(this);
  _disposableDarkZoneDeepTimer = timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self && t) DarkZoneLeft(self->labelLeftTiemDarkZoneDeep, t->RemainSeconds());
  });
  // When the announcement's countdown ends, this second pass looks at the running timer first, so
  // the label can move from "soon" to "running" without a new lobby answer.
  _disposableDarkZoneDeepEndTimer = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->UpdateDeep();
  });
}

// Asks the timer at the moment of the click rather than relying on the label. The type is set
// after opening, and only if a page came back.
void UiDarkZoneMain::OnClickNormal() {
  if (!DarkZoneRuns(kNormalCode)) {
    Zov::UI::ShowToastMessage(ToLocalize(kDzMainTextNormalClosed));
    return;
  }
  if (auto page = Zov::UI_::OpenContent<UiDarkZone>()) page->SetDarkZoneType(EventDarkZoneType::Normal);
}

// Has three outcomes: a toast when the edition is not running, the deep page for a commander who
// may take part, and the deep ranking with an explaining toast for one who may not.
void UiDarkZoneMain::OnClickDeep() {
  if (!DarkZoneRuns(kDeepCode)) {
    Zov::UI::ShowToastMessage(ToLocalize(kDzMainTextDeepClosed));
    return;
  }
  const auto center = Zov::Data::Manager::Event::EventCenter();
  // A missing event centre or event entry counts as not admitted, so the click then leads to the
  // ranking.
  const auto entry = center ? center->GetEvent(kDeepCode) : nullptr;
  if (entry && entry->CanParticipate()) {
    if (auto page = Zov::UI_::OpenContent<UiDarkZone>()) page->SetDarkZoneType(EventDarkZoneType::Deep);
    return;
  }
  if (auto page = Zov::UI_::OpenContent<UiDarkZoneRanking>()) page->SetDarkZoneType(EventDarkZoneType::Deep);
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kDzMainTextNotAdmitted), Zov::Data::Manager::Commander::Nickname()));
}

// Picks the hall by the timers: the normal one while the deep edition runs or is announced, the
// deep one when only the normal edition runs. With neither, a toast appears and no request is
// sent.
void UiDarkZoneMain::OnClickHallOfHonor() {
  namespace W = Zov::Net::Web::Protocol;
  // Each hall opens only with entries; an empty answer is a toast.
  auto open = [](bool empty, EventDarkZoneType type) {
    if (empty) {
      Zov::UI::ShowToastMessage(ToLocalize(kDzMainTextHallEmpty));
      return;
    }
    if (auto page = Zov::UI_::OpenContent<UiDarkZoneHallOfHonor>()) page->SetDarkZoneType(type);
  };
  if (DarkZoneRuns(kDeepCode) || DarkZoneAnnounced(kDeepCode)) {
    // The callback takes open by value, since the answer can come after this method has returned.
    // A missing Receive is treated like an empty list.
    Zov::Scene::Ui::SendFor(*this, std::make_shared<W::EventDarkZoneHallOfFame>(), nullptr,
                                 [open](W::EventDarkZoneHallOfFame& call) {
                                   open(!call.Receive || call.Receive->data.empty(), EventDarkZoneType::Normal);
                                 });
  } else if (DarkZoneRuns(kNormalCode)) {
    Zov::Scene::Ui::SendFor(*this, std::make_shared<W::EventDarkZoneDeepHallOfFame>(), nullptr,
                                 [open](W::EventDarkZoneDeepHallOfFame& call) {
                                   open(!call.Receive || call.Receive->data.empty(), EventDarkZoneType::Deep);
                                 });
  } else {
    Zov::UI::ShowToastMessage(ToLocalize(kDzMainTextNoEdition));
  }
}

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
