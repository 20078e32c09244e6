/*
 * Draws one event of the gate list and answers a tap on it. Entries are pooled, so Set may run
 * many times on the same object and rewrites every part it uses, ending the former countdown
 * first. A single subscription, _cancelableTimer, drives the time label; Set replaces it, and
 * disabling or destroying the entry ends it. The tap goes back to the store for the shortcut
 * instead of relying on the drawn data.
 */
#include "screens/events/adventuregate/ui_event_item.h"

#include <string>

#include "core/time/feature_timers.h"
#include "core/util/text/string_format.h"
#include "data/store/categories/event.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/timed_page_seams.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::AdventureGate {

namespace {

const bool kGateItemTypes = [] {
  using Item = UiEventItem;
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonEvnetitem", &Item::buttonEvnetitem)
      .Field("eventimageWebImage", &Item::eventimageWebImage)
      .Field("labelTitle", &Item::labelTitle)
      .Field("labelStatus", &Item::labelStatus)
      .Field("widgetTime", &Item::widgetTime)
      .Field("labelTime", &Item::labelTime)
      .Field("spritePoint", &Item::spritePoint)
      .Field("widgetDisabled", &Item::widgetDisabled);
  UiWebImage::RegisterTypes();
  return true;
}();

template <class C>
void GateItemShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

}  // namespace

// The registering itself happens in the static initialiser above; the body merely names its
// result. A call from another file makes the linker keep this file, and so the initialiser, when
// it sits in a static library.
void UiEventItem::RegisterTypes() { (void)kGateItemTypes; }

// The event and the countdown are not copied, so a copy shows nothing of its own until Set.
UiEventItem::UiEventItem(const UiEventItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      buttonEvnetitem(other.buttonEvnetitem),
      eventimageWebImage(other.eventimageWebImage),
      labelTitle(other.labelTitle),
      labelStatus(other.labelStatus),
      labelTime(other.labelTime),
      widgetTime(other.widgetTime),
      widgetDisabled(other.widgetDisabled),
      spritePoint(other.spritePoint) {}

UiEventItem::~UiEventItem() { _cancelableTimer.Dispose(); }

void UiEventItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonEvnetitem), v(eventimageWebImage), v(labelTitle), v(labelStatus), v(labelTime);
  v(widgetTime), v(widgetDisabled), v(spritePoint);
}

// A hidden entry must not go on writing to its label; the next Set starts a new countdown.
void UiEventItem::OnDisable() {
  EndTimer();
  UiFrame::OnDisable();
}

void UiEventItem::OnDestroy() {
  EndTimer();
  UiFrame::OnDestroy();
}

void UiEventItem::EndTimer() {
  // The field is emptied before Dispose runs, so a call that comes back here during disposal finds
  // nothing to end twice.
  Rx::Disposable running = _cancelableTimer;
  _cancelableTimer = Rx::Disposable();
  running.Dispose();
}

// The two marks are opposites: exactly one of them is on whenever both exist.
void UiEventItem::IsIng(bool value) {
  GateItemShow(spritePoint, value);
  GateItemShow(widgetDisabled, !value);
}

void UiEventItem::Set(const Zov::Data::Target::EveneCenter::InformationPtr& information) {
  using State = Zov::Data::Target::EveneCenter::State;
  RegisterTypes();
  _information = information;
  if (buttonEvnetitem) {
    const Engine::Ref<UiEventItem> self(this);
    buttonEvnetitem->onClick.Set([self] {
      if (self) self->OnTap();
    });
  }
  // Has to precede the new subscription, which overwrites the handle; otherwise the former event's
  // ticks would go on writing to this label.
  EndTimer();
  if (labelTime) labelTime->text("");
  // Without information the entry is drawn as an ended event with code 0 and an empty title.
  const int32_t code = information ? information->EventCode : 0;
  if (eventimageWebImage) eventimageWebImage->MainName(std::to_string(code));
  if (labelTitle) labelTitle->text(information ? information->Name() : std::string());
  GateItemShow(widgetTime, true);
  const State state = information ? information->State() : State::End;

  const Engine::Ref<UiEventItem> self(this);
  // The label's own text (the time left) is the argument of the wrapping text.
  auto countdown = [self](int32_t wrap, const Vantel::Utility::ITimerPtr& timer) {
    // With no timer for the code, the time label stays blank as cleared above.
    if (!self || !timer) return;
    auto show = [self, wrap](const Vantel::Utility::ITimerPtr& t) {
      if (!self || !t || !self->labelTime) return;
      Zov::Scene::Ui::Extension::SetDHMSFromSeconds(self->labelTime, t->RemainSeconds());
      self->labelTime->text(Zov::Text::Format(Zov::Extension::ToLocalize(wrap), self->labelTime->text()));
    };
    show(timer);
    self->_cancelableTimer = timer->ObservableOnEverySecond().Subscribe(show);
  };
  // A coming event counts down to its start and a running one to its end, each from its own set of
  // timers under the same event code.
  if (state == State::Soon) {
    if (labelStatus) labelStatus->text(Zov::Extension::ToLocalize(kTextSoon));
    countdown(kTextStartsIn, Zov::EventSoonTimer::Instance()->Get(code));
  } else if (state == State::Ing) {
    if (labelStatus) labelStatus->text(Zov::Extension::ToLocalize(kTextRunning));
    countdown(kTextEndsIn, Zov::EventTimer::Instance()->Get(code));
  } else {
    // Nothing is left to count, so the whole time block goes, not just its text.
    GateItemShow(widgetTime, false);
    if (labelStatus) labelStatus->text(Zov::Extension::ToLocalize(kTextNotRunning));
  }
  // A coming event gets the disabled look too, even though its countdown runs.
  IsIng(state == State::Ing);
}

void UiEventItem::OnTap() {
  // Asked again at the moment of the tap, since the event may have ended after the entry was
  // drawn.
  if (!_information || !_information->IsIng()) {
    Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kTextNotRunning));
    return;
  }
  // The shortcut as the store holds it now, not as this entry was drawn.
  const auto center = Zov::Data::Manager::Event::EventCenter();
  const auto live = center ? center->GetEvent(_information->EventCode) : nullptr;
  // An event that has left the store since then gives key 0, which is still handed to the shortcut
  // runner.
  const int32_t key = live ? live->ShortcutBaseKey : 0;
  const auto& run = TimedPageSeamsOf().RunShortcutFromThis;
  if (!Engine::SeamInstalled("TimedPageSeamsOf().RunShortcutFromThis", run)) return;
  // The runner reports an unknown shortcut by returning false; key 42 would then give the toast
  // "Shortcut 42 is not implemented".
  if (!run(key)) Zov::UI::ShowToastMessage("Shortcut " + std::to_string(key) + " is not implemented");
}

}  // namespace Zov::Scene::Ui::Content::Event::AdventureGate
