// The turret page: one skill at a time, its picture, its buff figures and
// its state.
#include "screens/base/modules/turret/ui_module_turret.h"

#include <cmath>

#include "core/number/number.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/game/game_enums.h"
#include "core/util/text/value_format.h"
#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/ui_module_upgrade_condition.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"

namespace Zov::Scene::Ui::Content::Module::Turret {

namespace {

using Zov::Extension::ToLocalize;
namespace TurretX = Zov::Scene::Ui::Extension;
using TurretPage = UiModuleTurret;
using Zov::Data::EResourceType;

// The editor's placements, one field per vector ("Turret2Transform.scale").
template <class Placement>
void RegisterTurretViewFields(Engine::TemplateTypes::FieldBinder<TurretViewAsset>& binder, const std::string& name,
                              Placement TurretViewAsset::*placement) {
  // Builds one setter per vector by chaining two member pointers: placement picks the transform
  // inside the asset, part picks the vector inside that transform. For "Turret2Transform.scale"
  // the setter writes asset.Turret2Transform.scale. Both pointers are captured by value, so the
  // setters do not depend on this call's locals.
  auto vector = [placement](Engine::Vector3 ViewTransform::*part) {
    return [placement, part](TurretViewAsset& asset, const Engine::TemplateValue& value,
                             const Engine::TemplateResolver& resolver) {
      (asset.*placement).*part = Engine::TemplateValueAs<Engine::Vector3>(value, resolver);
    };
  };
  binder.Custom(name + ".position", vector(&ViewTransform::position));
  binder.Custom(name + ".rotation", vector(&ViewTransform::rotation));
  binder.Custom(name + ".scale", vector(&ViewTransform::scale));
}

// Kept apart from the vector fields because CamTransform is a plain ViewTransform without a key;
// only the three turret placements go through here.
void RegisterTurretModelKey(Engine::TemplateTypes::FieldBinder<TurretViewAsset>& binder, const std::string& name,
                            TurretViewTransform TurretViewAsset::*placement) {
  binder.Custom(name + ".key", [placement](TurretViewAsset& asset, const Engine::TemplateValue& value,
                                           const Engine::TemplateResolver& resolver) {
    (asset.*placement).key = Engine::TemplateValueAs<std::string>(value, resolver);
  });
}

// Initialised before main as a namespace constant, so both types are registered as a side effect
// of loading the program. The strings are the names the layout data uses and must match it
// exactly. A new editor-wired field of the page needs an entry here, in the copy constructor and,
// if it is an Engine::Ref, in VisitReferences.
const bool kTurretTypes = [] {
  auto asset = Engine::TemplateTypes::Register<TurretViewAsset>(TurretViewAsset::FullName);
  RegisterTurretViewFields(asset, "CamTransform", &TurretViewAsset::CamTransform);
  const std::pair<const char*, TurretViewTransform TurretViewAsset::*> turrets[] = {
      {"Turret1Transform", &TurretViewAsset::Turret1Transform},
      {"Turret2Transform", &TurretViewAsset::Turret2Transform},
      {"Turret3Transform", &TurretViewAsset::Turret3Transform}};
  // Each turret gets four names, three vectors and the key, for instance
  // "Turret1Transform.position" and "Turret1Transform.key".
  for (const auto& [name, member] : turrets) {
    RegisterTurretViewFields(asset, name, member);
    RegisterTurretModelKey(asset, name, member);
  }
  Engine::TemplateTypes::Register<TurretPage>(TurretPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetDeactive", &TurretPage::widgetDeactive)
      .Field("widgetWaiting", &TurretPage::widgetWaiting)
      .Field("widgetActive", &TurretPage::widgetActive)
      .Field("uitextureTurretIlust", &TurretPage::uitextureTurretIlust)
      .Field("buttonInfo", &TurretPage::buttonInfo)
      .Field("labelTurretName", &TurretPage::labelTurretName)
      .Field("labelBuff", &TurretPage::labelBuff)
      .Field("labelBuffValue", &TurretPage::labelBuffValue)
      .Field("labelBuffTime", &TurretPage::labelBuffTime)
      .Field("labelBuffTimeValue", &TurretPage::labelBuffTimeValue)
      .Field("labelBuffCoolTime", &TurretPage::labelBuffCoolTime)
      .Field("labelBuffCoolTimeValue", &TurretPage::labelBuffCoolTimeValue)
      .Field("widgetSwipe", &TurretPage::widgetSwipe)
      .Field("grid", &TurretPage::grid)
      .Field("buttonRight", &TurretPage::buttonRight)
      .Field("buttonLeft", &TurretPage::buttonLeft)
      .Field("indicatorTier", &TurretPage::indicatorTier)
      .Field("widgetWait", &TurretPage::widgetWait)
      .Field("labelWait", &TurretPage::labelWait)
      .Field("uiframeConditionR1", &TurretPage::uiframeConditionR1)
      .Field("uiframeConditionR2", &TurretPage::uiframeConditionR2)
      .Field("uiframeConditionR3", &TurretPage::uiframeConditionR3)
      .Field("uiframeConditionR4", &TurretPage::uiframeConditionR4)
      .Field("widgetOperation", &TurretPage::widgetOperation)
      .Field("labelOpration", &TurretPage::labelOpration)
      .Field("labelOperationTime", &TurretPage::labelOperationTime)
      .Field("progressbarOperation", &TurretPage::progressbarOperation)
      .Field("widgetMaintenance", &TurretPage::widgetMaintenance)
      .Field("labelMaintenance", &TurretPage::labelMaintenance)
      .Field("labelMaintenanceTime", &TurretPage::labelMaintenanceTime)
      .Field("progressbarMaintenance", &TurretPage::progressbarMaintenance)
      .Field("buttonTurretUse", &TurretPage::buttonTurretUse)
      .Field("labelButtonTurretUse", &TurretPage::labelButtonTurretUse)
      .Field("turretViewAsset", &TurretPage::turretViewAsset);
  return true;
}();

// Switches a widget's scene object on or off and ignores a reference that is not wired, so the
// state methods can list their widgets without testing each one.
template <class W_>
void TurretShowPart(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

void TurretGrey(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool grey) {
  if (button) button->SetGrayScaler(grey);
}

// A length in seconds as days, hours, minutes and seconds, rounded to the
// millisecond first: 120 % of an hour in single precision is 4319.9995.
std::string TurretDHMS(float seconds) {
  // The product is formed in double, so the error already in the float is rounded away: 4319.9995
  // s becomes 4,320,000 ms, which reads as 1 hour 12 minutes and not 1 hour 11 minutes 59 seconds.
  const auto ms = Zov::Number::RoundToInt64(static_cast<double>(seconds) * 1000.0);
  // Held at the end of the range: a huge bonus is the longest span, not a wrapped one.
  return TurretX::ToDHMS(Engine::TimeSpan(Zov::Number::Multiply(ms, Engine::TimeSpan::TicksPerSecond / 1000)));
}

// The countdown's place on a bar over epoch seconds.
void TurretShowCountdown(const Vantel::Utility::ITimerPtr& timer, const Engine::Ref<Widgets::Label>& label,
                         const Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong>& bar) {
  // The bar's range is set in epoch seconds, so its value has to be an epoch second too and not
  // the time elapsed. With a range of 1000 to 1600 and 150.7 seconds passed, the value is 1150 and
  // the bar stands at a quarter. The label counts the other way, from the seconds that remain.
  if (!timer) return;
  TurretX::SetDHMSFromSeconds(label, timer->RemainSeconds());
  if (bar) bar->SetValue(Zov::Number::TruncToInt64(timer->StartedSecond() + timer->PassedSeconds()));
}

}  // namespace

// Holds the callbacks registered with the data manager, because the same pointers have to be
// handed back to remove them.
struct TurretPage::Watches {
  // Registered in OnOpen and removed in OnClose.
  std::shared_ptr<const Zov::Data::OnChange<Zov::Data::Target::Resources>> resources;
  // Registered in SetContent, and swapped for a new one each time SetContent accepts a turret
  // module.
  std::shared_ptr<const Zov::Data::OnChange<Zov::Data::Target::ModuleData>> module;
  // The id the module callback was registered under. It is kept apart from _turretData, which can
  // be replaced or emptied while the callback is still registered.
  std::string moduleId;
};

TurretPage::UiModuleTurret() = default;

// Copies only the references wired in the editor. The module data, timers, subscriptions,
// callbacks, swipe list and current index start at their defaults, so a copy never shares a
// running countdown or a registration with its source; InitializePage, OnOpen and SetContent build
// them afresh.
TurretPage::UiModuleTurret(const UiModuleTurret& other)
    : UiPageForZov(other), widgetDeactive(other.widgetDeactive), widgetWaiting(other.widgetWaiting),
      widgetActive(other.widgetActive), uitextureTurretIlust(other.uitextureTurretIlust), buttonInfo(other.buttonInfo),
      labelTurretName(other.labelTurretName), labelBuff(other.labelBuff), labelBuffValue(other.labelBuffValue),
      labelBuffTime(other.labelBuffTime), labelBuffTimeValue(other.labelBuffTimeValue),
      labelBuffCoolTime(other.labelBuffCoolTime), labelBuffCoolTimeValue(other.labelBuffCoolTimeValue),
      widgetSwipe(other.widgetSwipe), grid(other.grid), buttonRight(other.buttonRight), buttonLeft(other.buttonLeft),
      indicatorTier(other.indicatorTier), widgetWait(other.widgetWait), labelWait(other.labelWait),
      uiframeConditionR1(other.uiframeConditionR1), uiframeConditionR2(other.uiframeConditionR2),
      uiframeConditionR3(other.uiframeConditionR3), uiframeConditionR4(other.uiframeConditionR4),
      widgetOperation(other.widgetOperation), labelOpration(other.labelOpration),
      labelOperationTime(other.labelOperationTime), progressbarOperation(other.progressbarOperation),
      widgetMaintenance(other.widgetMaintenance), labelMaintenance(other.labelMaintenance),
      labelMaintenanceTime(other.labelMaintenanceTime), progressbarMaintenance(other.progressbarMaintenance),
      buttonTurretUse(other.buttonTurretUse), labelButtonTurretUse(other.labelButtonTurretUse),
      turretViewAsset(other.turretViewAsset) {}

TurretPage::~UiModuleTurret() = default;

// Prepares what does not depend on a module: fixed texts, the swipe pages and the handlers. Skill
// figures and state are left to Set, which needs the data SetContent brings.
void TurretPage::InitializePage() {
  UiPageForZov::InitializePage();
  _currentIndex = 0;
  TurretX::SetText(labelOpration, ToLocalize(kTextOperation));
  TurretX::SetText(labelMaintenance, ToLocalize(kTextMaintenance));
  TurretX::SetText(labelWait, ToLocalize(kTextWait));
  TurretX::SetText(labelButtonTurretUse, ToLocalize(kTextUse));
  _swipeList.clear();
  if (widgetSwipe && grid) {
    // The sample is shown while it is copied and hidden afterwards, so that only its copies remain
    // as swipe pages. The copies are placed under the grid in order, and an entry's position in
    // _swipeList is read as the skill index by SetCenter and OnCenterCallback.
    TurretShowPart(widgetSwipe, true);
    for (int32_t i = 0; i < MAX_TURRET_COUNT; ++i) {
      auto copy = Engine::Instantiate(widgetSwipe, grid->transform());
      if (copy) _swipeList.push_back(copy);
    }
    TurretShowPart(widgetSwipe, false);
    // Runs after the sample is hidden and the copies exist, so the layout is worked out from the
    // final set of children.
    grid->Reposition();
  }
  // The handlers below capture this reference and test it before each use.
  auto self = Engine::Ref<TurretPage>(this);
  if (grid) _centerOnChild = grid->GetComponent<Widgets::CenterOnChild>();
  if (_centerOnChild) {
    // Centring is what changes the skill, whether a swipe or an arrow button caused it; the finish
    // event only releases the lock that SetCenter takes.
    _centerOnChild->onCenter.AddListener([self](Engine::Ref<Engine::SceneObject> centered) {
      if (self) self->OnCenterCallback(centered);
    });
    _centerOnChild->onFinished.Add([self] {
      if (self) self->OnCenterFinished();
    });
  }
  if (buttonLeft) {
    // The arrows do not call Set. They start a scroll, and the skill is redrawn once its page is
    // reported as centred. The range check sits in SetCenter: on skill 0 the left arrow asks for
    // -1, which is refused there.
    TurretX::SetClickEvent(buttonLeft, [self] {
      if (self) self->SetCenter(self->_currentIndex - 1);
    });
  }
  if (buttonRight) {
    TurretX::SetClickEvent(buttonRight, [self] {
      if (self) self->SetCenter(self->_currentIndex + 1);
    });
  }
  if (buttonTurretUse) {
    TurretX::SetClickEvent(buttonTurretUse, [self] {
      if (self) self->OnClickUse();
    });
  }
}

void TurretPage::OnOpen() {
  UiPageForZov::OnOpen();
  _uiTopResource = OpenUiFrame<UiTopResource>(true);
  if (_uiTopResource && _uiTopResource->transform()->parent()) {
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(_uiTopResource->transform()->parent());
  }
  // SetContent can run before the page opens and creates the same object, so whichever comes first
  // makes it.
  if (!_watches) _watches = std::make_shared<Watches>();
  auto self = Engine::Ref<TurretPage>(this);
  // A change of the resources can turn a cost from short to covered, so the shown skill is drawn
  // again. Until a module is set there is nothing to draw and the change is ignored.
  _watches->resources = Zov::Data::MakeCallback<Zov::Data::Target::Resources>(
      [self](const std::shared_ptr<Zov::Data::Target::Resources>&) {
        if (self && self->_turretData) self->Set(self->_currentIndex);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::Resources>(_watches->resources);
  // The command ring opens the page for its module and sets nothing more: it
  // starts on the first skill.
  if (!_turretData) {
    // Reached only when no module was set before opening, so a skill chosen through an earlier
    // SetContent is kept. If the parent is not a UiContentPage or carries no module, the page
    // stays without data until SetContent is called.
    if (auto* shell = dynamic_cast<UiContentPage*>(ParentPage().Get())) {
      if (shell->Contents && shell->Contents->ModuleData) SetContent(shell->Contents->ModuleData, 0);
    }
  }
}

// Undoes what OnOpen, SetContent and Set started. The cool-down timer belongs to this page and is
// stopped; the timer of an active skill comes from TaskTimer, so only the subscriptions to it are
// dropped, in EndCountdown.
void TurretPage::OnClose() {
  if (_cooltimeTimer) _cooltimeTimer->Stop();
  _cooltimeTimer.reset();
  EndCountdown();
  ReleaseShipIlust();
  ForgetModuleWatch();
  if (_watches && _watches->resources) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::Resources>(_watches->resources);
    _watches->resources.reset();
  }
  // With the data gone a late Set returns at once, and the next OnOpen takes its module from the
  // parent page again.
  _turretData.reset();
  UiPageForZov::OnClose();
}

// Does nothing when no module callback is registered, so both SetContent and OnClose can call it
// freely. It must run while _watches->moduleId still holds the id used at registration.
void TurretPage::ForgetModuleWatch() {
  if (!_watches || !_watches->module) return;
  Zov::Data::Manager::Module::RemoveOnChangeCallback(_watches->moduleId, _watches->module);
  _watches->module.reset();
}

// Cuts the page off from the countdown on show: no more label updates, no end event and no pending
// redraw. Giving the serial disposable an empty one disposes the waiting one-second timer. The
// cool-down timer itself is stopped elsewhere, by SetTurretCoolTime and OnClose.
void TurretPage::EndCountdown() {
  _cancelableUpdate.Dispose();
  _cancelableEnd.Dispose();
  _cancelableUpdate = {};
  _cancelableEnd = {};
  _delayedSet.Set({});
}

// Waits a second after a countdown ends and then lets Set compare the times again, which moves the
// skill on, for example from active to cooling. The serial disposable holds one waiting redraw at
// a time, so a new one replaces the old.
void TurretPage::SetAgainInASecond(int32_t index) {
  auto self = Engine::Ref<TurretPage>(this);
  _delayedSet.Set(Rx::Timer(1.0).Subscribe([self, index](const int64_t&) {
    if (self) self->Set(index);
  }));
}

// Entry point for the page's data, and safe to call again with another module. A null module, or
// one that is not a TurretData, leaves _turretData null, and Set then draws nothing.
void TurretPage::SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData, int32_t select) {
  _turretData = std::dynamic_pointer_cast<Zov::Data::Target::TurretData>(moduleData);
  if (!_turretData) return;
  if (indicatorTier) indicatorTier->Create(MAX_TURRET_COUNT);
  if (!_watches) _watches = std::make_shared<Watches>();
  // Comes before moduleId is overwritten below; afterwards the old callback could no longer be
  // removed under its own id.
  ForgetModuleWatch();
  auto self = Engine::Ref<TurretPage>(this);
  _watches->module = Zov::Data::MakeCallback<Zov::Data::Target::ModuleData>(
      [self](const std::shared_ptr<Zov::Data::Target::ModuleData>& m) {
        if (self) self->OnUpdateModuleData(m);
      });
  _watches->moduleId = _turretData->ModuleId();
  Zov::Data::Manager::Module::AddOnChangeCallback(_watches->moduleId, _watches->module);
  _turretTableItem = Zov::Table::Manager::module_turret.GetItem(_turretData->ModuleKey());
  _turretSkillTableItem.clear();
  if (_turretTableItem) {
    for (int32_t key : {_turretTableItem->TURRET1, _turretTableItem->TURRET2, _turretTableItem->TURRET3}) {
      // A key without a row still takes its place in the list as an empty entry, so positions keep
      // matching skill indices. Set tests the entry before using it. Without a module row the list
      // stays empty and Set refuses every index.
      _turretSkillTableItem.push_back(Zov::Table::Manager::skill_turret.GetItem(key));
    }
  } else {
    Debug::LogError("Turret: no module_turret row for " + _turretData->ModuleKey());
  }
  Set(select);
}

// The ability bonus and the row's EFFECT_TIME are percentages added together on top of 100, not
// multiplied with each other. With a bonus of 5, an EFFECT_TIME of 15 and a setting of 3600 this
// gives 120 % of 3600, or 4320 seconds. A missing row counts as 0.
float TurretPage::BuffSeconds() const {
  const float effect = _turretTableItem ? static_cast<float>(_turretTableItem->EFFECT_TIME) : 0.0f;
  return (Zov::Data::Ability::TURRET_ACTIVE_TIME() + (effect + 100.0f)) * 0.01f *
         static_cast<float>(Zov::Table::Manager::game_config.GetInt(kActiveTimeSetting));
}

// Here the ability shortens the time: with a value of 25 and a setting of 7200, 75 % is left, or
// 5400 seconds. This figure and BuffSeconds feed only the two length labels; the running
// countdowns use the times in turret_list.
float TurretPage::CoolSeconds() const {
  return (100.0f - Zov::Data::Ability::TURRET_COOL()) * 0.01f *
         static_cast<float>(Zov::Table::Manager::game_config.GetInt(kCoolTimeSetting));
}

// The one place that redraws a skill; content, data changes, swipes and ended countdowns all come
// through it. An index out of range or a missing row returns before anything is touched, so the
// skill drawn last stays on show with its countdown.
void TurretPage::Set(int32_t index) {
  if (!_turretData || index < 0 || index >= static_cast<int32_t>(_turretSkillTableItem.size())) return;
  const auto* skill = _turretSkillTableItem[static_cast<size_t>(index)];
  if (!skill) {
    Debug::LogError("Turret: no skill_turret row for skill " + std::to_string(index));
    return;
  }
  _currentIndex = index;
  if (indicatorTier) indicatorTier->SetOn(index);
  SetTurretIlust(index);
  TurretX::SetText(labelTurretName, ToLocalize(skill->NAME_));
  TurretX::SetText(labelBuff, ToLocalize(skill->DESC1_));
  // The bonus is looked up through the skill's ability row and added to the base value: a VALUE of
  // 10 with a bonus of 5 is shown as their sum, followed by the DESC2_ text. Without an ability
  // row the base value stands alone.
  float bonus = 0.0f;
  if (const auto* ability = Zov::Table::Manager::ability_base.GetItem(skill->ABILITY_KEY)) {
    bonus = Zov::Data::Manager::Ability::Get(ability->AbilityKey(), Zov::Data::Ability::Type::all, ability->AbilityTarget());
  }
  TurretX::SetText(labelBuffValue, Zov::Text::FormatValues("{0} {1}", skill->VALUE + bonus, ToLocalize(skill->DESC2_)));
  TurretX::SetText(labelBuffTime, ToLocalize(kTextBuffTime));
  TurretX::SetText(labelBuffTimeValue, TurretDHMS(BuffSeconds()));
  TurretX::SetText(labelBuffCoolTime, ToLocalize(kTextCoolTime));
  TurretX::SetText(labelBuffCoolTimeValue, TurretDHMS(CoolSeconds()));
  // Has to precede the choice of state. The ready state subscribes to nothing, so an old countdown
  // left alive would keep writing to the labels and could later bring back the skill it was
  // started for.
  EndCountdown();
  const auto& list = _turretData->turret_list;
  // A missing list, or one too short for this skill, means there are no times to compare, and the
  // skill counts as ready.
  if (list && index < static_cast<int32_t>(list->size())) {
    const auto& info = (*list)[static_cast<size_t>(index)];
    const Engine::DateTime now = Vantel::Utility::Timer::Now();
    // The order matters because an active skill may have a later cool_time as well. With end_time
    // at 12:00 and cool_time at 14:00, the skill is active at 11:30, cooling from 12:00 exactly,
    // and ready from 14:00 exactly.
    if (info.end_time > now) {
      SetTurretActive(index);
    } else if (info.cool_time > now) {
      SetTurretCoolTime(index);
    } else {
      SetTurretWait(index);
    }
  } else {
    SetTurretWait(index);
  }
  // Greys the arrow that has nowhere to go: with three skills, the left one at index 0 and the
  // right one at index 2.
  TurretGrey(buttonLeft, index == 0);
  TurretGrey(buttonRight, index == static_cast<int32_t>(_turretSkillTableItem.size()) - 1);
}

// Called by Set alone, which has already checked that turret_list exists and has this index; the
// method reads the entry without testing. Each of the three state methods sets all six state
// widgets, so none depends on which state was shown before.
void TurretPage::SetTurretActive(int32_t index) {
  TurretShowPart(widgetOperation, true);
  TurretShowPart(widgetActive, true);
  TurretShowPart(widgetWait, false);
  TurretShowPart(widgetMaintenance, false);
  TurretShowPart(widgetWaiting, false);
  TurretShowPart(widgetDeactive, false);
  TurretGrey(buttonTurretUse, true);
  const auto& info = (*_turretData->turret_list)[static_cast<size_t>(index)];
  // Epoch seconds, the scale TurretShowCountdown uses for the bar's value.
  if (progressbarOperation) progressbarOperation->SetMinMax(info.use_start_time, info.use_end_time);
  // The timer is looked up by the entry's key and not created here. If there is none, the active
  // panel is shown without a running countdown.
  auto timer = Zov::TaskTimer::Instance()->Get(info.TimerKey());
  if (!timer) return;
  auto self = Engine::Ref<TurretPage>(this);
  _cancelableUpdate = timer->ObservableOnUpdate().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self) TurretShowCountdown(t, self->labelOperationTime, self->progressbarOperation);
  });
  _cancelableEnd = timer->ObservableOnEnd().Subscribe([self, index](const Vantel::Utility::ITimerPtr&) {
    if (self) self->SetAgainInASecond(index);
  });
  // Draws the first figures now, so the label does not keep the previous skill's time until the
  // first update.
  TurretShowCountdown(timer, labelOperationTime, progressbarOperation);
}

// Like SetTurretActive it relies on the checks in Set, but it runs a timer of its own that spans
// the time from the end of use to the end of the cool-down.
void TurretPage::SetTurretCoolTime(int32_t index) {
  TurretShowPart(widgetMaintenance, true);
  TurretShowPart(widgetDeactive, true);
  TurretShowPart(widgetWait, false);
  TurretShowPart(widgetOperation, false);
  TurretShowPart(widgetWaiting, false);
  TurretShowPart(widgetActive, false);
  TurretGrey(buttonTurretUse, true);
  const auto& info = (*_turretData->turret_list)[static_cast<size_t>(index)];
  // The previous cool-down timer, perhaps of another skill, would otherwise go on running after
  // its pointer is replaced.
  if (_cooltimeTimer) _cooltimeTimer->Stop();
  _cooltimeTimer = Vantel::Utility::Timer::CreateFromSeconds(info.use_end_time, info.cool_end_time, 0);
  if (progressbarMaintenance) progressbarMaintenance->SetMinMax(info.use_end_time, info.cool_end_time);
  auto self = Engine::Ref<TurretPage>(this);
  _cancelableUpdate = _cooltimeTimer->ObservableOnUpdate().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self) TurretShowCountdown(t, self->labelMaintenanceTime, self->progressbarMaintenance);
  });
  _cancelableEnd = _cooltimeTimer->ObservableOnEnd().Subscribe([self, index](const Vantel::Utility::ITimerPtr&) {
    if (self) self->SetAgainInASecond(index);
  });
  // Started only after both subscriptions are in place, so that no update or end event can pass
  // unheard.
  _cooltimeTimer->Start();
  TurretShowCountdown(_cooltimeTimer, labelMaintenanceTime, progressbarMaintenance);
}

// The ready state has no countdown, so its work is the costs. They are the module row's, the same
// for all three skills, which is why the index is not needed.
void TurretPage::SetTurretWait(int32_t index) {
  (void)index;
  TurretShowPart(widgetWait, true);
  TurretShowPart(widgetWaiting, true);
  TurretShowPart(widgetOperation, false);
  TurretShowPart(widgetMaintenance, false);
  TurretShowPart(widgetActive, false);
  TurretShowPart(widgetDeactive, false);
  auto resources = Zov::Data::Manager::Common::Resources();
  const std::pair<EResourceType, int32_t> costs[] = {
      {EResourceType::mineral, _turretTableItem ? _turretTableItem->USE1 : 0},
      {EResourceType::metal, _turretTableItem ? _turretTableItem->USE2 : 0},
      {EResourceType::gas, _turretTableItem ? _turretTableItem->USE3 : 0},
      {EResourceType::silver, _turretTableItem ? _turretTableItem->USE4 : 0}};
  UiModuleUpgradeConditionItem::ResourceNeeds shortList;
  bool enough = true;
  for (const auto& [type, cost] : costs) {
    // Without resource data every cost counts as short and the use button is greyed.
    const bool covered = resources && resources->IsEnough(type, cost);
    if (!covered) {
      // The entry holds the full cost and not the missing part: with 80 mineral against a cost of
      // 100, the list gets mineral and 100.
      shortList.emplace_back(type, cost);
      enough = false;
    }
  }
  const Engine::Ref<UiModuleUpgradeConditionItem> frames[] = {uiframeConditionR1, uiframeConditionR2,
                                                              uiframeConditionR3, uiframeConditionR4};
  // A second loop, because every frame is given the same list and it must be complete before the
  // first one reads it. Frames and costs are paired by position, so R1 to R4 follow the order
  // mineral, metal, gas, silver.
  for (size_t i = 0; i < 4; ++i) {
    if (frames[i]) frames[i]->SetItem(costs[i].first, costs[i].second, &shortList);
  }
  TurretGrey(buttonTurretUse, !enough);
}

// The skill's index is sent as the turret type, so the order of the skills must agree with the
// values of eTurret_Type. Nothing on the page changes here; the new state arrives later through
// OnUpdateModuleData.
void TurretPage::OnClickUse() {
  if (!_turretData) return;
  const auto type = static_cast<Zov::Data::eTurret_Type>(_currentIndex);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::TurretUse>(_turretData->ModuleId(), type),
                               Zov::Net::Web::Manager::LockType::Delayed);
}

// Takes over the changed module and redraws the skill on show, which also restarts its countdown
// from the new times. A change that brings no turret data empties _turretData and leaves the
// drawing as it is.
void TurretPage::OnUpdateModuleData(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData) {
  _turretData = std::dynamic_pointer_cast<Zov::Data::Target::TurretData>(moduleData);
  if (_turretData) Set(_currentIndex);
}

// Gives the rendered picture back before the reference to it is dropped, and clears the widget so
// that it does not go on showing a released texture. Without a picture it only clears the widget.
void TurretPage::ReleaseShipIlust() {
  if (_turretIlustModel) UiModel::ReleaseTexture(_turretIlustModel);
  _turretIlustModel = {};
  if (uitextureTurretIlust) uitextureTurretIlust->mainTexture(nullptr);
}

// The old picture is released first, so each early return below leaves the widget empty and not
// showing another skill. As Set calls this on every redraw, a change of the resources also fetches
// the picture anew.
void TurretPage::SetTurretIlust(int32_t index) {
  ReleaseShipIlust();
  if (!turretViewAsset || index < 0 || index > 2) return;
  const TurretViewTransform* entries[] = {&turretViewAsset->Turret1Transform, &turretViewAsset->Turret2Transform,
                                          &turretViewAsset->Turret3Transform};
  const TurretViewTransform& entry = *entries[index];
  if (entry.key.empty()) return;
  _turretIlustModel = UiModel::GetLobbyModuleTexture(entry.key);
  if (!_turretIlustModel) return;
  const ViewTransform& cam = turretViewAsset->CamTransform;
  // Camera and model are placed before the texture is handed to the widget.
  _turretIlustModel->SetCameraTransform(cam.position, cam.rotation, cam.scale);
  _turretIlustModel->SetModelTransform(entry.position, entry.rotation, entry.scale);
  if (uitextureTurretIlust) uitextureTurretIlust->mainTexture(_turretIlustModel->TargetTexture());
}

// Starts a scroll to a page; the redraw follows from the centring event. While _lockMove is set
// further calls are ignored, so quick presses do not pile up.
void TurretPage::SetCenter(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(_swipeList.size()) || _lockMove) return;
  // Tested before the lock is taken: without a scroll there would be no finish event to release
  // it.
  if (!_centerOnChild || !_swipeList[static_cast<size_t>(index)]) return;
  _lockMove = true;
  _centerOnChild->CenterOn(_swipeList[static_cast<size_t>(index)]->transform());
}

// Turns the centred object back into a skill index by its place in _swipeList. An object that is
// not one of the copies counts as position 0.
void TurretPage::OnCenterCallback(const Engine::Ref<Engine::SceneObject>& centered) {
  int32_t position = 0;
  for (size_t i = 0; i < _swipeList.size(); ++i) {
    if (_swipeList[i] && centered && _swipeList[i]->sceneObject() == centered) position = static_cast<int32_t>(i);
  }
  // Centring the skill already on show changes nothing, so its countdown is not restarted.
  if (position != _currentIndex) {
    _currentIndex = position;
    Set(position);
  }
}

void TurretPage::OnCenterFinished() { _lockMove = false; }

// Reports every Engine::Ref the page holds, the ones made at run time included. The members are
// grouped by type because each braced list must have a single pointer type. A new reference member
// has to be added here too.
void TurretPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto* r : {&widgetDeactive, &widgetWaiting, &widgetActive, &widgetSwipe, &widgetWait, &widgetOperation,
                  &widgetMaintenance}) {
    v(*r);
  }
  for (auto* r : {&labelTurretName, &labelBuff, &labelBuffValue, &labelBuffTime, &labelBuffTimeValue,
                  &labelBuffCoolTime, &labelBuffCoolTimeValue, &labelWait, &labelOpration, &labelOperationTime,
                  &labelMaintenance, &labelMaintenanceTime, &labelButtonTurretUse}) {
    v(*r);
  }
  for (auto* r : {&buttonInfo, &buttonRight, &buttonLeft, &buttonTurretUse}) v(*r);
  for (auto* r : {&uiframeConditionR1, &uiframeConditionR2, &uiframeConditionR3, &uiframeConditionR4}) v(*r);
  v(uitextureTurretIlust);
  v(grid);
  v(indicatorTier);
  v(progressbarOperation);
  v(progressbarMaintenance);
  v(turretViewAsset);
  v(_turretIlustModel);
  for (auto& w : _swipeList) v(w);
  v(_uiTopResource);
  v(_centerOnChild);
}

}  // namespace Zov::Scene::Ui::Content::Module::Turret
