// The research progress strip.
#include "screens/base/module/laboratory/ui_laboratory_progress.h"

#include <algorithm>

#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/task.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/laboratory/ui_laboratory.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Module::Laboratory {

namespace {

using LaboratoryProgressStrip = UiLaboratoryProgress;
namespace XLaboratoryProgress = Zov::Scene::Ui::Extension;

// The bool exists only to run this registration during static initialization. Each field is bound
// by its string name, so the string and the member pointer on a line have to be kept in step.
const bool kLaboratoryProgressTypes = [] {
  Engine::TemplateTypes::Register<LaboratoryProgressStrip>(LaboratoryProgressStrip::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Main", &LaboratoryProgressStrip::Main)
      .Field("WidgetActive", &LaboratoryProgressStrip::WidgetActive)
      .Field("WidgetDisable", &LaboratoryProgressStrip::WidgetDisable)
      .Field("LabelDisableDesc", &LaboratoryProgressStrip::LabelDisableDesc)
      .Field("LabelSkillName", &LaboratoryProgressStrip::LabelSkillName)
      .Field("LabelDesc", &LaboratoryProgressStrip::LabelDesc)
      .Field("labelProgressTime", &LaboratoryProgressStrip::labelProgressTime)
      .Field("progressbar", &LaboratoryProgressStrip::progressbar)
      .Field("ButtonDetail", &LaboratoryProgressStrip::ButtonDetail)
      .Field("Panel", &LaboratoryProgressStrip::Panel);
  return true;
}();

// An unset reference is skipped, so a strip laid out without one of its widgets still refreshes
// the others.
template <class W>
void LaboratoryProgressShow(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

template <class W>
bool LaboratoryProgressShown(const Engine::Ref<W>& w) {
  return w && w->sceneObject()->activeSelf();
}

// The bar from the task's start to its first planned end; the time a speed-up
// cut counts as done, so the bar jumps forward with it.
void LaboratoryProgressBar(const Engine::Ref<Widgets::ProgressBar>& bar, Data::Target::DataTask& task) {
  if (!bar) return;
  // With a start of 100, a planned end of 300 and progress at 150, the span is 200, 50 of it is
  // done and the bar stands at 0.25.
  const int64_t span = task.OriginEndTicks - task.StartTicks;
  const double done = static_cast<double>(task.ProgressTicks() - task.StartTicks);
  // A span of zero or less would divide by zero or turn the share negative, so it counts as
  // finished; the clamp holds progress outside the planned time to the range 0 to 1.
  bar->value(span > 0 ? std::clamp(static_cast<float>(done / static_cast<double>(span)), 0.f, 1.f) : 1.f);
}

}  // namespace

LaboratoryProgressStrip::UiLaboratoryProgress() : _onUpdateTask(std::make_shared<Rx::CompositeDisposable>()) {}
// A copy shares the widget references but gets its own task subscriptions, so clearing one strip
// does not stop the other's countdown. The technology handler is not copied: Awake makes one for
// each strip.
LaboratoryProgressStrip::UiLaboratoryProgress(const UiLaboratoryProgress& other)
    : UiFrame(other),
      Main(other.Main),
      WidgetActive(other.WidgetActive),
      WidgetDisable(other.WidgetDisable),
      LabelDisableDesc(other.LabelDisableDesc),
      LabelSkillName(other.LabelSkillName),
      LabelDesc(other.LabelDesc),
      labelProgressTime(other.labelProgressTime),
      progressbar(other.progressbar),
      ButtonDetail(other.ButtonDetail),
      Panel(other.Panel),
      _onUpdateTask(std::make_shared<Rx::CompositeDisposable>()) {}
// The technology handler exists only after Awake, so a strip destroyed before that has none to
// dispose.
LaboratoryProgressStrip::~UiLaboratoryProgress() {
  if (_onUpdateTechnology) _onUpdateTechnology->Dispose();
  if (_onUpdateTask) _onUpdateTask->Dispose();
}

void LaboratoryProgressStrip::Awake() {
  UiFrame::Awake();
  XLaboratoryProgress::SetLocalized(LabelDisableDesc, kTextIdle);
  if (ButtonDetail) {
    if (auto caption = ButtonDetail->sceneObject()->GetComponentInChildren<Widgets::Label>()) {
      XLaboratoryProgress::SetLocalized(caption, kTextDetail);
    }
  }
  // Both callbacks below capture this reference and test it before use, because either may be
  // called after the strip is gone.
  auto self = Engine::Ref<LaboratoryProgressStrip>(this);
  // TechGroup is read at the tap, so the popup opens for the group of the latest refresh.
  XLaboratoryProgress::SetClickEvent(ButtonDetail, [self] {
    if (self) UiLaboratory::ControlTechPopup(self->TechGroup);
  });
  // The handler is only created here; OnEnable and OnDisable decide when it listens.
  _onUpdateTechnology = EventHandler<Data::Target::TechnologyData>::Create(
      [self](const std::shared_ptr<Data::Target::TechnologyData>&) {
        if (self) self->RefreshInternal();
      });
}

void LaboratoryProgressStrip::OnEnable() {
  UiFrame::OnEnable();
  if (_onUpdateTechnology) _onUpdateTechnology->Bind();
}

// Unbinding comes first so that no technology update can add a countdown after the clear. OnEnable
// binds only the technology handler again; the countdown comes back with the next RefreshInternal.
void LaboratoryProgressStrip::OnDisable() {
  if (_onUpdateTechnology) _onUpdateTechnology->Unbind();
  _onUpdateTask->Clear();
  UiFrame::OnDisable();
}

// The answer is stored because technology updates call RefreshInternal directly, without knowing
// which frame is on top.
void LaboratoryProgressStrip::Refresh(std::type_index openUiType) {
  _useDisablePanel = openUiType == std::type_index(typeid(UiLaboratoryCategory));
  RefreshInternal();
}

void LaboratoryProgressStrip::RefreshInternal() {
  // Each refresh subscribes anew below. Without this clear the old countdowns would pile up and go
  // on writing to the same label and bar.
  _onUpdateTask->Clear();
  auto tree = Data::Manager::Common::Technology();
  const size_t researching = tree ? tree->Researchings.size() : 0;
  LaboratoryProgressShow(WidgetActive, researching > 0);
  LaboratoryProgressShow(WidgetDisable, researching == 0 && _useDisablePanel);
  // Main is hidden only when nothing is researched and another frame than the category one is on
  // top; SetPanelOffset then gives the panel an offset of 0.
  LaboratoryProgressShow(Main, researching > 0 || (researching == 0 && _useDisablePanel));
  if (researching > 0) {
    // Only the first entry of the researching list is shown, however many there are.
    Data::Technology* technology = tree->Researchings.begin()->second;
    if (!technology) return;
    TechGroup = technology->Group();
    XLaboratoryProgress::SetText(LabelSkillName, technology->FullName());
    const int32_t grade = technology->TableItem() ? technology->TableItem()->GRADE : 0;
    XLaboratoryProgress::SetText(LabelDesc, TechGroup ? TechGroup->GetDesc(grade) : std::string());
    // The lookup yields a general task; the cast gives null for a missing task or one of another
    // type.
    auto task = std::dynamic_pointer_cast<Data::Target::tech_researchTask>(
        Data::Manager::Task::GetMain(Data::EModuleType::laboratory, Data::ETaskType::tech_research));
    if (!task) return;
    auto timer = task->TaskTimer();
    LaboratoryProgressBar(progressbar, *task);
    if (timer) {
      // A timer that has run past its end would give negative seconds, so the label stops at zero.
      XLaboratoryProgress::SetDHMSFromSeconds(labelProgressTime, std::max(0.0, timer->RemainSeconds()));
      auto label = labelProgressTime;
      auto bar = progressbar;
      // The subscription holds the task weakly, so the countdown does not keep a finished task
      // alive; once it is gone only the label is updated.
      std::weak_ptr<Data::Target::tech_researchTask> weak = task;
      _onUpdateTask->Add(timer->ObservableOnEverySecond().Subscribe([label, bar, weak](const Vantel::Utility::ITimerPtr& t) {
        if (!t) return;
        XLaboratoryProgress::SetDHMSFromSeconds(label, std::max(0.0, t->RemainSeconds()));
        if (auto held = weak.lock()) LaboratoryProgressBar(bar, *held);
      }));
    }
  }
  SetPanelOffset();
}

// Reads the active flags that RefreshInternal has just set, so it has to run after them. If the
// active line is shown and 60 high, the offset is 60; with Main hidden it is 0.
void LaboratoryProgressStrip::SetPanelOffset() {
  if (!Panel) return;
  int offset = 0;
  if (LaboratoryProgressShown(Main)) {
    const auto& line = LaboratoryProgressShown(WidgetActive) ? WidgetActive : WidgetDisable;
    offset = line ? line->height() : 0;
  }
  Panel->topAnchor.absolute = offset;
  Panel->UpdateAnchors();
}

void LaboratoryProgressStrip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(Main);
  v(WidgetActive);
  v(WidgetDisable);
  for (auto* r : {&LabelDisableDesc, &LabelSkillName, &LabelDesc, &labelProgressTime}) v(*r);
  v(progressbar);
  v(ButtonDetail);
  v(Panel);
}

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory
