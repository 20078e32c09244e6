/*
 * Binds one research task to the popup and keeps its labels current. SetContent unwraps the task
 * and hands it to Set, which looks up the technology, borrows a pooled icon, paints once and then
 * subscribes to the task's timer, so that UpdateUiBySeconds runs again on each tick. A technology
 * data event runs Set again for the task already held. The timer subscription lives in
 * _disposables, which Set empties before adding a new one and OnClose empties at the end.
 * Confirming sends a request, and its answer decides whether the popup closes.
 */
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_wrap_up.h"

#include <algorithm>

#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/task_content.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup {

namespace {

using PopupLaboratoryWrapUpSelf = UiPopupLaboratoryWrapUp;
namespace X = Zov::Scene::Ui::Extension;

// The bool serves to run the lambda during static initialisation, so the type is registered
// without an explicit call. Each string names a template field and is separate from the C++
// member, so renaming a member must leave its string alone.
const bool kWrapUpTypes = [] {
  Engine::TemplateTypes::Register<PopupLaboratoryWrapUpSelf>(PopupLaboratoryWrapUpSelf::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("LabelTitle", &PopupLaboratoryWrapUpSelf::LabelTitle)
      .Field("LabelName", &PopupLaboratoryWrapUpSelf::LabelName)
      .Field("LabelDesc", &PopupLaboratoryWrapUpSelf::LabelDesc)
      .Field("LabelTimeTitle", &PopupLaboratoryWrapUpSelf::LabelTimeTitle)
      .Field("LabelTimeValue", &PopupLaboratoryWrapUpSelf::LabelTimeValue)
      .Field("ButtonClose", &PopupLaboratoryWrapUpSelf::ButtonClose)
      .Field("ButtonCancel", &PopupLaboratoryWrapUpSelf::ButtonCancel)
      .Field("ButtonConfirm", &PopupLaboratoryWrapUpSelf::ButtonConfirm)
      .Field("LabelConfirmDesc", &PopupLaboratoryWrapUpSelf::LabelConfirmDesc)
      .Field("WidgetIcon", &PopupLaboratoryWrapUpSelf::WidgetIcon)
      .Field("ProgressBar", &PopupLaboratoryWrapUpSelf::ProgressBar);
  return true;
}();

}  // namespace

PopupLaboratoryWrapUpSelf::UiPopupLaboratoryWrapUp() : _disposables(std::make_shared<Rx::CompositeDisposable>()) {}
// The copy takes over the template references but gets its own disposable container, so clearing
// one popup does not end the other's timer subscription. The task, the technology and the icon
// handle are not copied; the copy has none until its own Set.
PopupLaboratoryWrapUpSelf::UiPopupLaboratoryWrapUp(const UiPopupLaboratoryWrapUp& other)
    : PopupContent(other),
      LabelTitle(other.LabelTitle),
      LabelName(other.LabelName),
      LabelDesc(other.LabelDesc),
      LabelTimeTitle(other.LabelTimeTitle),
      LabelTimeValue(other.LabelTimeValue),
      ButtonClose(other.ButtonClose),
      ButtonCancel(other.ButtonCancel),
      ButtonConfirm(other.ButtonConfirm),
      LabelConfirmDesc(other.LabelConfirmDesc),
      WidgetIcon(other.WidgetIcon),
      ProgressBar(other.ProgressBar),
      _disposables(std::make_shared<Rx::CompositeDisposable>()) {}
PopupLaboratoryWrapUpSelf::~UiPopupLaboratoryWrapUp() {
  if (_disposables) _disposables->Dispose();
}

void PopupLaboratoryWrapUpSelf::InitializePage() {
  PopupContent::InitializePage();
  auto self = Engine::Ref<PopupLaboratoryWrapUpSelf>(this);
  auto frame = Engine::Ref<UiFrame>(this);
  EventHandlerExtensions::BindEvent<Data::Target::TechnologyData>(
      frame,
      [self](const std::shared_ptr<Data::Target::TechnologyData>&) {
        // Until a Set has accepted a task there is nothing to repaint, and the event is ignored.
        if (self && self->_task) self->Set(self->_task);
      },
      EventBind::WakeUpAndSleep);
  X::SetClickEvent(ButtonClose, [self] {
    if (self) self->Close();
  });
  X::SetClickEvent(ButtonCancel, [self] {
    if (self) self->OnReceiveEvent(Result::No);
  });
  X::SetClickEvent(ButtonConfirm, [self] {
    if (self) self->OnClickConfirm();
  });
  X::SetLocalized(LabelTitle, kTextTitle);
  X::SetLocalized(LabelDesc, kTextDesc);
  if (ButtonCancel) {
    // The cancel caption has no field of its own, so it is found as a label beneath the button; a
    // template without one simply gets no text.
    if (auto caption = ButtonCancel->sceneObject()->GetComponentInChildren<Widgets::Label>()) {
      X::SetLocalized(caption, kTextCancel);
    }
  }
  X::SetLocalized(LabelTimeTitle, kTextTimeTitle);
}

void PopupLaboratoryWrapUpSelf::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  if (auto task = std::dynamic_pointer_cast<TaskContent>(content)) Set(task->task);
}

void PopupLaboratoryWrapUpSelf::Set(const std::shared_ptr<Data::Target::DataTaskBase>& task) {
  auto research = std::dynamic_pointer_cast<Data::Target::tech_researchTask>(task);
  // A null task or one of another kind is dropped before anything is touched, so the research on
  // screen and its subscription carry on.
  if (!research) return;
  // Must come before the new subscription below; otherwise a repeated Set would leave two timers
  // writing to the same labels.
  _disposables->Clear();
  _task = research;
  _technology = nullptr;
  // The popup is reused: a research that names no technology shows nothing,
  // not the name, time and price of the one shown before.
  X::SetText(LabelName, std::string());
  X::SetText(LabelTimeValue, std::string());
  X::SetText(LabelConfirmDesc, std::string());
  if (ProgressBar) ProgressBar->value(0.f);
  auto tree = Data::Manager::Common::Technology();
  auto technology = tree ? tree->Skills().Get(research->research_key) : nullptr;
  if (!technology) return;
  _technology = technology.get();
  // When Set runs again while the icon is held, the same icon is returned and only its group is
  // set anew, so repeated data events do not drain the pool.
  if (auto icon = TechTree::TakePopupTechIcon(_pooledIcon, WidgetIcon, transform())) icon->Set(technology->Group());
  X::SetText(LabelName, technology->FullName());
  auto timer = research->timer;
  // Painted once by hand so the values appear at once and not with the first tick. Without a timer
  // this still writes the price, while time and progress keep the blanks set above.
  UpdateUiBySeconds(timer);
  if (!timer) return;
  auto self = Engine::Ref<PopupLaboratoryWrapUpSelf>(this);
  _disposables->Add(timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self) self->UpdateUiBySeconds(t);
  }));
}

void PopupLaboratoryWrapUpSelf::UpdateUiBySeconds(const std::shared_ptr<Vantel::Utility::ITimer>& timer) {
  if (timer) {
    X::SetDHMSFromTicks(LabelTimeValue, std::max<int64_t>(0, timer->RemainTicks()));
    const int64_t duration = timer->DurationTicks();
    // The division is done in double because large 64-bit tick counts do not fit a float exactly.
    // With 30 ticks passed of 120 the bar shows 0.25; a timer that overran is held at 1, and a
    // duration of zero counts as finished, which also avoids dividing by zero.
    const float progress =
        duration > 0 ? std::clamp(static_cast<float>(static_cast<double>(timer->PassedTicks()) / duration), 0.f, 1.f)
                     : 1.f;
    if (ProgressBar) ProgressBar->value(progress);
  }
  // Computed anew on each call, so the price is refreshed together with the time left, and it is
  // written even when there is no timer.
  if (_task) X::SetText(LabelConfirmDesc, X::ToNumberWithComma(Data::Formula::Common::CalculateTaskToCredit(_task)));
}

void PopupLaboratoryWrapUpSelf::OnClickConfirm() {
  if (!_task) return;
  auto self = Engine::Ref<PopupLaboratoryWrapUpSelf>(this);
  // The request carries the task type as its enum name; a value without a name is sent as an empty
  // string.
  const auto name = Engine::EnumToName(_task->TaskType());
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Net::Web::Protocol::LaboratoryCompleteResearch>(
                              _task->TaskId(), std::string(name.value_or("")), true),
                          std::function<void(Net::Web::Protocol::LaboratoryCompleteResearch&)>(
                              [self](Net::Web::Protocol::LaboratoryCompleteResearch& call) {
                                self->OnReceiveCompleteResearch(call);
                              }));
}

void PopupLaboratoryWrapUpSelf::OnReceiveCompleteResearch(Net::Web::Protocol::LaboratoryCompleteResearch& call) {
  // After a failure the popup stays, so the player may try again.
  if (call.IsSuccess()) Close();
}

Engine::Ref<TechTree::UiIconTech> PopupLaboratoryWrapUpSelf::Icon() const {
  return _pooledIcon ? _pooledIcon->Target() : Engine::Ref<TechTree::UiIconTech>();
}

void PopupLaboratoryWrapUpSelf::OnClose() {
  // Ends the timer subscription before the icon goes back, so no later tick writes to a closed
  // popup.
  _disposables->Clear();
  TechTree::ReturnPopupTechIcon(_pooledIcon);
  PopupContent::OnClose();
}

void PopupLaboratoryWrapUpSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // Split by type because the elements of a braced list must share one pointer type. A new label
  // belongs in this loop, a new button in the next.
  for (auto* r : {&LabelTitle, &LabelName, &LabelDesc, &LabelTimeTitle, &LabelTimeValue, &LabelConfirmDesc}) v(*r);
  for (auto* r : {&ButtonClose, &ButtonCancel, &ButtonConfirm}) v(*r);
  v(WidgetIcon);
  v(ProgressBar);
}

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup
