// The module plate: what it shows by the module's state, its countdown rows
// (pooled across every plate) and the wreck gauge.
#include "lobby/module/ui_lobby_module_hud.h"

#include <algorithm>
#include <utility>

#include "core/pool/object_pool.h"
#include "core/time/itimer.h"
#include "core/ui/template_file.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_utility.h"
#include "data/records/resource_type.h"
#include "data/records/task_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/manager.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/controller/turret_controller.h"
#include "lobby/module/module_turret.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Lobby {

namespace {
namespace T = Zov::Data::Target;
using Zov::Data::EModuleType;
using Zov::Data::ETaskType;

// Runs once at static initialisation, when the lambda registers both component types with the
// template system. Each string is the name a member is bound under, so renaming one here breaks
// the link to templates that use the old name. Both default constructors mention kTypes so that it
// counts as used.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiLobbyModuleHudTask>(UiLobbyModuleHudTask::FullName)
      .Field("TaskIcon", &UiLobbyModuleHudTask::TaskIcon)
      .Field("TimerLabel", &UiLobbyModuleHudTask::TimerLabel)
      .Field("TaskDescriptionParent", &UiLobbyModuleHudTask::TaskDescriptionParent)
      .Field("TaskDescriptionLabel", &UiLobbyModuleHudTask::TaskDescriptionLabel);
  Engine::TemplateTypes::Register<UiLobbyModuleHud>(UiLobbyModuleHud::FullName)
      .Inherits<UiHud>()
      .Field("widgetTableRoot", &UiLobbyModuleHud::widgetTableRoot)
      .Field("tableContent", &UiLobbyModuleHud::tableContent)
      .Field("SpriteEventLocked", &UiLobbyModuleHud::SpriteEventLocked)
      .Field("widgetTitle", &UiLobbyModuleHud::widgetTitle)
      .Field("labelNames", &UiLobbyModuleHud::labelNames)
      .Field("widgetLevel", &UiLobbyModuleHud::widgetLevel)
      .Field("labelLevel", &UiLobbyModuleHud::labelLevel)
      .Field("widgetUpgradeAvailable", &UiLobbyModuleHud::widgetUpgradeAvailable)
      .Field("widgetConstructionPlan", &UiLobbyModuleHud::widgetConstructionPlan)
      .Field("labelUnlockCondition", &UiLobbyModuleHud::labelUnlockCondition)
      .Field("labelConstructEnable", &UiLobbyModuleHud::labelConstructEnable)
      .Field("widgetWreckGauge", &UiLobbyModuleHud::widgetWreckGauge)
      .Field("spriteWreckGaugeFill", &UiLobbyModuleHud::spriteWreckGaugeFill);
  return true;
}();

// Takes any widget type and does nothing for a null reference, so callers can switch parts that a
// given plate may lack without testing each one.
template <class W>
void Show(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// One pool of rows for every plate; a scene unload drops it (its rows lived
// in that scene) and the next use builds it again.
struct RowPool {
  std::shared_ptr<Vantel::Framework::ObjectPool<UiLobbyModuleHudTask>> pool;
  std::shared_ptr<Engine::Template> source;
  // The prototype the pool clones from. GetTaskPool tests it together with the pool, because a
  // pool whose prototype has been destroyed can no longer make rows.
  Engine::Ref<UiLobbyModuleHudTask> sample;
  // Set while the unload listener is registered, empty otherwise. It doubles as the flag that
  // keeps a second listener from being added.
  std::optional<Engine::EngineEvent<Engine::Scene>::Handle> unloadHook;
};
RowPool& TaskPool() {
  static RowPool pool;
  return pool;
}
// Builds the shared pool on first use and returns the same one afterwards. Returns null when the
// template cannot be loaded or has no row component, so callers must test the result. A failed
// build leaves the pool empty, and the next call tries again.
std::shared_ptr<Vantel::Framework::ObjectPool<UiLobbyModuleHudTask>> GetTaskPool() {
  auto& p = TaskPool();
  // An engine reset destroys the prototype without a scene unload.
  if (p.pool && p.sample) return p.pool;
  p.pool.reset();
  p.source = Vantel::Framework::TemplateFile::LoadTemplate(UiLobbyModuleHud::kTaskTemplate);
  if (!p.source) return nullptr;  // the reader logged why
  auto sample = p.source->Prototype<UiLobbyModuleHudTask>();
  p.sample = sample;
  if (!sample) {
    Debug::LogError(std::string("The row template has no ") + UiLobbyModuleHudTask::FullName + ".");
    return nullptr;
  }
  p.pool = std::make_shared<Vantel::Framework::ObjectPool<UiLobbyModuleHudTask>>(sample);
  // A rebuild after an engine reset still has the earlier listener in place. Registering again
  // would overwrite the only handle and leave the first listener impossible to remove.
  if (p.unloadHook) return p.pool;
  p.unloadHook = Engine::SceneManager::sceneUnloaded().AddListener([](Engine::Scene) {
    auto& pool = TaskPool();
    pool.pool.reset();
    // The listener takes itself off as it drops the pool. The next build finds the handle empty
    // and registers afresh, so one listener exists at a time.
    if (pool.unloadHook) Engine::SceneManager::sceneUnloaded().RemoveListener(*pool.unloadHook);
    pool.unloadHook.reset();
  });
  return p.pool;
}

// True when at least one of the two bench slots is available and idle. With MU1 working and MU2
// unavailable the answer is false. Missing bench data or a null slot counts as unable to work.
bool AnyQueueCanWork() {
  auto benches = Zov::Data::Manager::Task::Workbenchs();
  if (!benches) return false;
  for (const auto& slot : {benches->MU1, benches->MU2}) {
    if (slot && slot->IsAvailable() && !slot->IsWorking()) return true;
  }
  return false;
}

// The task must not be null, which IconOf checks before calling. Only ship build and ship upgrade
// records carry a unit key here; any other record, or a null one, gives 0.
int32_t UnitKeyOf(const std::shared_ptr<T::DataTaskBase>& task) {
  namespace P = Zov::Data::Source::Packet;
  const auto& record = task->Record();
  if (auto build = std::dynamic_pointer_cast<P::build_shipTaskNet>(record)) return build->unit_key;
  if (auto upgrade = std::dynamic_pointer_cast<P::upgrade_shipTaskNet>(record)) return upgrade->unit_key;
  return 0;
}
}  // namespace

// ---- one row ----

UiLobbyModuleHudTask::UiLobbyModuleHudTask() { (void)kTypes; }
// Copies only the references bound by the template. The timer key, end callback and subscriptions
// are left out, so a clone starts idle and does not react to the source row's countdown.
UiLobbyModuleHudTask::UiLobbyModuleHudTask(const UiLobbyModuleHudTask& other)
    : Engine::Component(other),
      TaskIcon(other.TaskIcon),
      TimerLabel(other.TimerLabel),
      TaskDescriptionParent(other.TaskDescriptionParent),
      TaskDescriptionLabel(other.TaskDescriptionLabel) {}
UiLobbyModuleHudTask::~UiLobbyModuleHudTask() = default;

void UiLobbyModuleHudTask::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(TaskIcon), v(TimerLabel), v(TaskDescriptionParent), v(TaskDescriptionLabel);
}

// The subscriptions go before the base teardown, so no timer tick reaches a row that is being
// destroyed.
void UiLobbyModuleHudTask::OnDestroy() {
  Clear();
  Engine::Component::OnDestroy();
}

// Returns an empty name for a null task, an unlisted task type, or a ship whose table row is
// missing or has a KIND outside 1 to 4.
std::string UiLobbyModuleHudTask::IconOf(const std::shared_ptr<T::ModuleData>& moduleData,
                                         const std::shared_ptr<T::DataTaskBase>& task) {
  if (!task) return {};
  switch (task->TaskType()) {
    case ETaskType::upgrade: return "icon_hud_upgrade";
    case ETaskType::destroy: return "icon_state_demolition";
    case ETaskType::build_ship:
    case ETaskType::upgrade_ship: {
      const auto type = moduleData ? moduleData->ModuleType() : EModuleType::none;
      const auto* row = Zov::Table::Helper::GetShip(type, UnitKeyOf(task));
      // A missing table row is treated as KIND 0 and falls to the default. The numeric suffix runs
      // one behind KIND: KIND 1 has none, KIND 2 gives "_01" and KIND 4 gives "_03".
      switch (row ? row->KIND : 0) {
        case 1: return "icon_hud_produce_ship";
        case 2: return "icon_hud_produce_ship_01";
        case 3: return "icon_hud_produce_ship_02";
        case 4: return "icon_hud_produce_ship_03";
        default: return {};
      }
    }
    case ETaskType::repair_ship: return "icon_hud_repair";
    case ETaskType::manufacture: return "icon_hud_manufacture_item_01";
    case ETaskType::crafting: return "icon_hud_manufacture_item";
    case ETaskType::tech_research: return "icon_hud_research";
    default: return {};
  }
}

// The base form that both kinds of row end in. The key and callback must be stored before Refresh,
// which looks the timer up by that key and whose end subscription calls that callback. An empty
// description hides the description's parent object.
void UiLobbyModuleHudTask::Set(TaskTimerKey key, std::function<void()> onEnd, const std::string& iconSprite,
                               const std::string& description) {
  _timerKey = key;
  _onEnd = std::move(onEnd);
  if (TaskIcon) TaskIcon->spriteName = iconSprite;
  if (TaskDescriptionParent) TaskDescriptionParent->sceneObject()->SetActive(!description.empty());
  if (TaskDescriptionLabel) TaskDescriptionLabel->text(description);
  Refresh();
}

// Turns a task into the key, icon and description of the other overload. Only tech_research gets a
// description, read from the first entry in Researchings; all other tasks pass an empty one, which
// hides that block. A null task gives key None and no icon.
void UiLobbyModuleHudTask::Set(const std::shared_ptr<T::ModuleData>& moduleData,
                               const std::shared_ptr<T::DataTaskBase>& task, std::function<void()> onEnd) {
  std::string description;
  if (task && task->TaskType() == ETaskType::tech_research) {
    auto tech = Zov::Data::Manager::Common::Technology();
    if (tech && !tech->Researchings.empty() && tech->Researchings.begin()->second) {
      if (const auto* row = tech->Researchings.begin()->second->TableItem()) description = Zov::Extension::ToLocalize(row->NAME_);
    }
  }
  Set(task ? task->TimerKey() : TaskTimerKey::None, std::move(onEnd), IconOf(moduleData, task), description);
}

// Writes the remaining time at once, so the label does not wait for the first tick, then follows
// the timer. With no timer under the key it returns before touching the label.
void UiLobbyModuleHudTask::Refresh() {
  auto timer = TaskTimer::Instance()->Get(_timerKey);
  if (!timer) return;
  Extension::SetDHMSFromSeconds(TimerLabel, timer->RemainSeconds());
  // A row can be Set again while it is still in use, for example when CreateTaskRow finds one for
  // the same id. Without this the old and new timers would both write the label.
  if (_subscriptions) _subscriptions->Dispose();
  _subscriptions = std::make_shared<Rx::CompositeDisposable>();
  Engine::Ref<UiLobbyModuleHudTask> self(this);
  _subscriptions->Add(timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    // The cast to double comes before the division, so the fraction of a second is kept instead of
    // being cut off by integer arithmetic.
    if (self && t) Extension::SetDHMSFromSeconds(self->TimerLabel, static_cast<double>(t->RemainTicks()) / Engine::TimeSpan::TicksPerSecond);
  }));
  _subscriptions->Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (!self || !self->_onEnd) return;
    // The callback usually gives this very row back to the pool, where it may be handed out and
    // Set again. Calling a local copy keeps the running function alive even if _onEnd is replaced
    // meanwhile.
    auto onEnd = self->_onEnd;
    onEnd();
  }));
}

// Stops the countdown and may be called repeatedly. _onEnd is left in place, but only the end
// subscription calls it, so a cleared row no longer fires it.
void UiLobbyModuleHudTask::Clear() {
  if (_subscriptions) _subscriptions->Dispose();
  _subscriptions.reset();
  _timerKey = TaskTimerKey::None;
}

// ---- the plate ----

struct UiLobbyModuleHud::Bindings {
  // Holds what Awake creates once and later calls reuse. The callbacks are kept as members because
  // removing one needs the same object that was added.
  std::vector<std::shared_ptr<IEventHandler>> handlers;
  Zov::Data::Callback<T::ModuleData> moduleChanged;
  Zov::Data::Callback<T::ModuleData> conditionChanged;
  Zov::Data::Callback<T::ShelterShipData> shelterChanged;
  // The id moduleChanged is registered under, empty when it is not registered. It is stored apart
  // from _moduleData because the callback can replace that record, even with null, and removal
  // still needs the original id.
  std::string watchedId;
  bool shelterWatched = false;
};

UiLobbyModuleHud::UiLobbyModuleHud() { (void)kTypes; }
// Copies the template's references and none of the running state. Rows, module data, bindings and
// the wreck gauge stay with the source plate, and the clone builds its own bindings in Awake.
UiLobbyModuleHud::UiLobbyModuleHud(const UiLobbyModuleHud& other)
    : UiHud(other),
      widgetTableRoot(other.widgetTableRoot),
      tableContent(other.tableContent),
      SpriteEventLocked(other.SpriteEventLocked),
      widgetTitle(other.widgetTitle),
      labelNames(other.labelNames),
      widgetLevel(other.widgetLevel),
      labelLevel(other.labelLevel),
      widgetUpgradeAvailable(other.widgetUpgradeAvailable),
      widgetConstructionPlan(other.widgetConstructionPlan),
      labelUnlockCondition(other.labelUnlockCondition),
      labelConstructEnable(other.labelConstructEnable),
      widgetWreckGauge(other.widgetWreckGauge),
      spriteWreckGaugeFill(other.spriteWreckGaugeFill) {}
UiLobbyModuleHud::~UiLobbyModuleHud() = default;

// Covers the rows in both maps as well as the template fields, since the plate holds references to
// them too. A new reference member must be added here as well as to the copy constructor and the
// registration.
void UiLobbyModuleHud::VisitReferences(Engine::ReferenceVisitor& v) {
  UiHud::VisitReferences(v);
  v(widgetTableRoot), v(tableContent), v(SpriteEventLocked), v(widgetTitle), v(widgetLevel), v(labelLevel);
  for (auto& l : labelNames) v(l);
  v(widgetUpgradeAvailable), v(widgetConstructionPlan), v(labelUnlockCondition), v(labelConstructEnable);
  v(widgetWreckGauge), v(spriteWreckGaugeFill);
  for (auto& [id, row] : _taskRows) v(row);
  for (auto& [key, row] : _timerRows) v(row);
}

EModuleType UiLobbyModuleHud::ModuleType() const { return _moduleData ? _moduleData->ModuleType() : EModuleType::none; }
// An empty string means the plate has no module. The task paths test for this before matching
// tasks by id.
std::string UiLobbyModuleHud::ModuleId() const { return _moduleData ? _moduleData->ModuleId() : std::string(); }

// Uses find on purpose: a lookup must not add an empty entry. A null result tells CreateTaskRow
// that a row has to be taken from the pool.
Engine::Ref<UiLobbyModuleHudTask> UiLobbyModuleHud::TaskRow(const std::string& taskId) const {
  auto it = _taskRows.find(taskId);
  return it == _taskRows.end() ? Engine::Ref<UiLobbyModuleHudTask>() : it->second;
}
Engine::Ref<UiLobbyModuleHudTask> UiLobbyModuleHud::TimerRow(TaskTimerKey key) const {
  auto it = _timerRows.find(key);
  return it == _timerRows.end() ? Engine::Ref<UiLobbyModuleHudTask>() : it->second;
}

void UiLobbyModuleHud::Awake() {
  UiHud::Awake();
  // The bindings are made once. A second pass would register the handlers and the close listener
  // again, and each event would then be handled twice.
  if (_bindings) return;
  _bindings = std::make_unique<Bindings>();
  Engine::Ref<UiLobbyModuleHud> self(this);
  const Engine::Ref<Vantel::Framework::UI::UiFrame> frame(this);
  // Wraps a refresh step so that it runs only while the plate exists and IsShow is true. It is
  // tested separately for each step.
  auto shownThen = [self](void (UiLobbyModuleHud::*step)()) {
    if (self && self->IsShow()) (self.Get()->*step)();
  };
  auto& h = _bindings->handlers;
  h.push_back(EventHandlerExtensions::BindEvent<T::TaskCreateNotify>(
      frame,
      [self](const std::shared_ptr<T::TaskCreateNotify>& notice) {
        if (!self || !notice || !notice->taskData()) return;
        // A plate of no module record (a turret ability's countdown) has no
        // tasks: an empty id would match an idle bench slot or a task of no
        // module and show a stranger's row there.
        if (self->ModuleId().empty()) return;
        const auto& record = notice->taskData();
        std::shared_ptr<T::DataTaskBase> task;
        // Upgrade and destroy tasks are looked up in the bench slot of this module's id. Other
        // kinds must name this module as owner and are fetched by task id. Notices about other
        // modules' tasks find nothing and stop below.
        if (record->task_type == "upgrade" || record->task_type == "destroy") {
          auto benches = Zov::Data::Manager::Task::Workbenchs();
          if (benches) task = benches->GetSlot(self->ModuleId());
        } else if (record->owner_module_id == self->ModuleId()) {
          task = Zov::Data::Manager::Task::Get(record->task_id);
        }
        if (!task) return;
        self->CreateTaskRow(task);
        if (self->IsShow()) self->ReorderRows();
      },
      EventBind::OpenAndClose));
  h.push_back(EventHandlerExtensions::BindEvent<T::TaskDestroyNotify>(
      frame,
      [self](const std::shared_ptr<T::TaskDestroyNotify>& notice) {
        if (!self || !notice || !notice->taskData()) return;
        // No owner check is needed: the row map is keyed by task id, and removing an id this plate
        // does not show does nothing.
        self->RemoveTaskRow(notice->taskData()->task_id);
        if (self->IsShow()) self->ReorderRows();
      },
      EventBind::OpenAndClose));
  // Bench changes matter to every plate, since the upgrade mark also depends on a free bench slot
  // and not just on this module's own record.
  auto mark = [shownThen](const auto&) { shownThen(&UiLobbyModuleHud::RefreshUpgradeMark); };
  h.push_back(EventHandlerExtensions::BindEvent<T::OnResponseModuleUpgradeRequest>(frame, mark, EventBind::OpenAndClose));
  h.push_back(EventHandlerExtensions::BindEvent<T::WorkBenchData>(frame, mark, EventBind::OpenAndClose));
  h.push_back(EventHandlerExtensions::BindEvent<T::WorkBenchSlotTask>(frame, mark, EventBind::OpenAndClose));
  h.push_back(EventHandlerExtensions::BindEvent<T::OnResponseModuleUpgradeComplete>(
      frame,
      [shownThen](const auto&) {
        shownThen(&UiLobbyModuleHud::RefreshUpgradeMark);
        shownThen(&UiLobbyModuleHud::RefreshModuleInfo);
        shownThen(&UiLobbyModuleHud::ReorderRows);
      },
      EventBind::OpenAndClose));
  _bindings->moduleChanged = Zov::Data::MakeCallback<T::ModuleData>([self](const std::shared_ptr<T::ModuleData>& data) {
    if (!self) return;
    // The record is stored even when the plate is not showing, so a later refresh works from the
    // latest data. The subscription is untouched, as it is tied to watchedId.
    self->_moduleData = data;
    if (self->IsShow()) {
      self->RefreshModuleInfo();
      self->ReorderRows();
    }
  });
  // Fires for modules of the type named in the unmet build condition. Their new record is not
  // stored, because it belongs to another module; the plate just evaluates its own conditions
  // again.
  _bindings->conditionChanged = Zov::Data::MakeCallback<T::ModuleData>([self](const std::shared_ptr<T::ModuleData>&) {
    if (self && self->IsShow()) {
      self->RefreshModuleInfo();
      self->ReorderRows();
    }
  });
  _bindings->shelterChanged = Zov::Data::MakeCallback<T::ShelterShipData>([self](const std::shared_ptr<T::ShelterShipData>&) {
    if (self) self->ApplyShelter();
  });
  OnCloseEvent.AddListener([self] {
    if (self) self->OnClosed();
  });
}

void UiLobbyModuleHud::OnDestroy() {
  // Must run while the bindings still exist, because removing the data callbacks needs them. It
  // may already have run on close; a second pass finds nothing left to release.
  OnClosed();
  if (_bindings) {
    for (auto& handler : _bindings->handlers) {
      if (handler) handler->Dispose();
    }
  }
  UiHud::OnDestroy();
}

// Lets go of everything tied to the module shown, but keeps the bindings so that the plate can be
// opened and Set again.
void UiLobbyModuleHud::OnClosed() {
  if (_wreckGauge) _wreckGauge->Dispose();
  _wreckGauge.reset();
  ReleaseRows();
  StopWatchingCondition();
  SetModuleData(nullptr);
}

// Moves the plate's subscriptions to a new record, or drops them for null. Before Awake there are
// no bindings and the call does nothing, so _moduleData stays as it was.
void UiLobbyModuleHud::SetModuleData(std::shared_ptr<T::ModuleData> data) {
  if (!_bindings) return;
  auto& b = *_bindings;
  // The old registrations go first, under the stored id. Setting the same module again therefore
  // removes and adds its callback, leaving one registration rather than two.
  if (!b.watchedId.empty()) Zov::Data::Manager::Module::RemoveOnChangeCallback(b.watchedId, b.moduleChanged);
  b.watchedId.clear();
  if (b.shelterWatched) Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::ShelterShipData>(b.shelterChanged);
  b.shelterWatched = false;
  _moduleData = std::move(data);
  if (!_moduleData || _moduleData->ModuleType() == EModuleType::none) return;
  b.watchedId = _moduleData->ModuleId();
  Zov::Data::Manager::Module::AddOnChangeCallback(b.watchedId, b.moduleChanged);
  // Only a shelter plate follows the stored ships, whose state decides whether it has the
  // HousingShips row.
  if (_moduleData->ModuleType() == EModuleType::shelter) {
    Zov::Data::Manager::AddOnChangeTargetDataCallback<T::ShelterShipData>(b.shelterChanged);
    b.shelterWatched = true;
  }
}

// _buildConditionType is both the watched type and the flag that a watch exists; none means there
// is nothing to remove. It is reset even without bindings.
void UiLobbyModuleHud::StopWatchingCondition() {
  if (_buildConditionType != EModuleType::none && _bindings) {
    Zov::Data::Manager::Module::RemoveOnChangeCallbackAll(_buildConditionType, _bindings->conditionChanged);
  }
  _buildConditionType = EModuleType::none;
}

// False while a wreck gauge is running, whatever the module record says. This holds back the
// refreshes from events until the gauge ends and calls Refresh itself.
bool UiLobbyModuleHud::IsShow() const {
  const bool wants = _moduleData && _moduleData->IsShowHud();
  return wants && !_wreckGauge;
}

void UiLobbyModuleHud::Set(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset,
                           const std::string& moduleId) {
  UiHud::Set(followTarget, offset);
  Show(tableContent, true);
  StopWatchingCondition();
  // The same id loads its record again; another moves the subscriptions.
  SetModuleData(Zov::Data::Manager::Module::Get(moduleId));
  if (!_moduleData) {
    Show(widgetTableRoot, false);
    return;
  }
  // Uses the record's own answer and not IsShow, so a running gauge does not hide the root. The
  // gauge and the row contents are handled below, where IsShow does count.
  Show(widgetTableRoot, _moduleData->IsShowHud());
  const std::string name = _moduleData->Name();
  for (const auto& label : labelNames) {
    if (label) label->text(name);
  }
  if (IsShow()) {
    Show(widgetWreckGauge, false);
    Refresh();
  }
}

// Shows a turret's countdown on a plate with no module record. IsShow is then false and Refresh
// does nothing, so the widgets are switched and the rows ordered directly here.
void UiLobbyModuleHud::SetTurret(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset,
                                 const std::string& moduleId, Zov::Data::eTurret_Type turretType) {
  UiHud::Set(followTarget, offset);
  Show(tableContent, true);
  Show(SpriteEventLocked, false);
  Show(widgetConstructionPlan, false);
  Show(widgetUpgradeAvailable, false);
  Show(widgetWreckGauge, false);
  StopWatchingCondition();
  SetModuleData(nullptr);
  Show(widgetTitle, false);
  // Done before the turret is looked up, so that the early return below cannot leave the previous
  // turret's countdown on the plate.
  ReleaseTimerRows();
  auto turretModule = Zov::Scene::Lobby::Module::Manager::GetModule(moduleId).As<Zov::Scene::Lobby::Module::ModuleTurret>();
  if (!turretModule) return;
  Engine::Ref<Zov::Scene::Lobby::Module::Controller::TurretController> turret;
  for (const auto& candidate : turretModule->turret_list) {
    if (candidate && candidate->TurretType == turretType) {
      turret = candidate;
      break;
    }
  }
  const TaskTimerKey key = Zov::Data::EnumExtension::TimerKey(turretType);
  if (turret && key != TaskTimerKey::None) {
    // The open state and the cooldown share one timer key and differ only in icon, so a turret has
    // at most one row. A turret in neither state has no countdown.
    if (turret->IsOpenState()) {
      Show(widgetTableRoot, true);
      CreateTimerRow(key, "icon_hud_enterBase", {});
    } else if (turret->IsCoolState()) {
      Show(widgetTableRoot, true);
      CreateTimerRow(key, "icon_hud_turretrest", {});
    } else {
      RemoveTimerRow(key);
    }
  }
  ReorderRows();
}

// Replaces the table with a gauge that fills from 0 to 1 over duration seconds. Any gauge already
// running is disposed first, so two streams never drive the same sprite.
void UiLobbyModuleHud::SetWreck(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset,
                                float duration) {
  if (_wreckGauge) _wreckGauge->Dispose();
  _wreckGauge.reset();
  UiHud::Set(followTarget, offset);
  Show(tableContent, false);
  Show(widgetConstructionPlan, false);
  Show(widgetUpgradeAvailable, false);
  Show(widgetWreckGauge, true);
  // Progress is measured from a real-time start and not added up per frame, so uneven frame times
  // do not shift the end.
  const double start = Engine::FrameLoop::Main().Time().realtimeSinceStartup;
  if (spriteWreckGaugeFill) spriteWreckGaugeFill->fillAmount(0.f);
  Engine::Ref<UiLobbyModuleHud> self(this);
  auto holder = std::make_shared<Rx::Disposable>();
  *holder = Rx::EveryUpdate().Subscribe([self, start, duration, weak = std::weak_ptr<Rx::Disposable>(holder)](int64_t) {
    if (!self) return;
    const double passed = Engine::FrameLoop::Main().Time().realtimeSinceStartup - start;
    // With a duration of 4, 1 second passed gives 0.25 and 5 seconds give 1 through the clamp. A
    // duration of 0 or less avoids the division, shows a full gauge and ends on the first update.
    const float fill = duration > 0 ? static_cast<float>(std::min(1.0, passed / duration)) : 1.f;
    if (self->spriteWreckGaugeFill) self->spriteWreckGaugeFill->fillAmount(fill);
    if (passed < duration) return;
    // The stream has run its time: the gauge stays until the next Set.
    auto running = weak.lock();
    // Acts only if this is still the plate's current gauge. A newer SetWreck or a close may have
    // replaced or cleared it, and its state must not be touched.
    if (!running || self->_wreckGauge != running) return;
    // The member is cleared before Refresh, because IsShow is false while it is set and Refresh
    // would return at once. The local pointer keeps the handle alive for Dispose.
    self->_wreckGauge.reset();
    running->Dispose();
    self->Refresh();
  });
  _wreckGauge = holder;
}

// The full rebuild. Rows are recreated before they are ordered, since ReorderRows only arranges
// what the maps hold at that moment.
void UiLobbyModuleHud::Refresh() {
  if (!IsShow()) return;
  RefreshModuleInfo();
  RefreshUpgradeMark();
  RebuildTaskRows();
  RebuildTimerRows();
  ReorderRows();
}

// Chooses the lock, plan, title and level parts from the module's state. It drops the condition
// watch first and adds one again only if a requirement is still unmet, so repeated calls do not
// pile up watches.
void UiLobbyModuleHud::RefreshModuleInfo() {
  StopWatchingCondition();
  if (!_moduleData) return;
  Show(SpriteEventLocked, false);
  Show(widgetConstructionPlan, false);
  const auto type = _moduleData->ModuleType();
  if (!_moduleData->IsFakeModule()) {
    if (_moduleData->IsModule() && _moduleData->Level() < 1) {
      Show(widgetTitle, false);
      Show(widgetLevel, false);
      // The construction plan was already hidden above, so a level 0 module that is constructed or
      // upgrading shows neither plan, title nor level.
      if (_moduleData->IsConstructed() || _moduleData->IsUpgrading()) return;
      Show(widgetConstructionPlan, true);
      std::string failed;
      for (const auto& key : _moduleData->UpgradeRequireModuleKeys()) {
        // Only the first unmet requirement is reported. If the first key is met and the second is
        // not, the second is shown and a third is not checked; once the second is met, the watch
        // brings the plate back here to find the next.
        if (!T::ModuleData::CheckUpgradeRequireModule(key)) {
          failed = key;
          break;
        }
      }
      if (failed.empty()) {
        Show(labelConstructEnable, true);
        Show(labelUnlockCondition, false);
        return;
      }
      Show(labelConstructEnable, false);
      EModuleType needType = EModuleType::none;
      int32_t needLevel = 0;
      Zov::Data::EResourceType needResource = Zov::Data::EResourceType::none;
      // A key that cannot be parsed leaves no type or level to print, so the plan stays visible
      // without a condition text and nothing is watched.
      if (!Zov::Data::Helper::ParseModuleKey(failed, needType, needLevel, needResource)) {
        Show(labelUnlockCondition, false);
        return;
      }
      Show(labelUnlockCondition, true);
      if (labelUnlockCondition) {
        labelUnlockCondition->text(Text::Format(Zov::Extension::ToLocalize(kTextUnlockCondition),
                                                Zov::Data::EnumExtension::ToText(needType, needResource), needLevel));
      }
      _buildConditionType = needType;
      // Registered for the whole type, because any module of that type may meet the requirement.
      // _buildConditionType, set just before, is what StopWatchingCondition later uses to remove
      // it.
      if (_bindings) Zov::Data::Manager::Module::AddOnChangeCallbackAll(needType, _bindings->conditionChanged);
      return;
    }
    Show(widgetTitle, type != EModuleType::mineplatform);
    Show(widgetLevel, true);
    if (labelLevel) labelLevel->text(std::to_string(_moduleData->Level()));
    return;
  }
  Show(widgetLevel, false);
  if (_moduleData->IsLock()) {
    Show(widgetTitle, false);
    if (!_moduleData->IsShowHud()) return;
    Show(widgetConstructionPlan, true);
    if (!_moduleData->IsInteractable()) {
      Show(labelConstructEnable, false);
      Show(labelUnlockCondition, true);
      auto fake = std::dynamic_pointer_cast<T::ModuleFixFakeData>(_moduleData);
      if (labelUnlockCondition) {
        // A record of another class makes the cast null, and the text then shows level 0.
        labelUnlockCondition->text(Text::Format(Zov::Extension::ToLocalize(kTextFakeUnlockLevel),
                                                fake ? fake->FakeModuleUnlockLevel() : 0));
      }
    } else {
      Show(labelConstructEnable, true);
      Show(labelUnlockCondition, false);
    }
    return;
  }
  Show(widgetTitle, type != EModuleType::mineplatform && type != EModuleType::mine);
}

void UiLobbyModuleHud::RefreshUpgradeMark() {
  const auto& d = _moduleData;
  // These cases settle the matter before the upgrade requirements are read: no record, an unbuilt
  // module, a fake module, or no idle bench slot.
  if (!d || (d->IsModule() && d->Level() < 1) || d->IsFakeModule() || !AnyQueueCanWork()) {
    Show(widgetUpgradeAvailable, false);
    return;
  }
  Show(widgetUpgradeAvailable, !d->IsUpgrading() && d->IsUpgradable() && d->IsOkUpgradeRequireModule() &&
                                   d->IsOkUpgradeRequireResource() && d->IsOkUpgradeRequireItem1() &&
                                   d->IsOkUpgradeRequireItem2());
}

// Returns null when there is no pool or it gives no row, so callers must check before storing the
// result in a map. The row is attached to the table, or to the plate itself if there is no table.
Engine::Ref<UiLobbyModuleHudTask> UiLobbyModuleHud::TakeRow() {
  auto pool = GetTaskPool();
  if (!pool) return {};
  Engine::Ref<Engine::Transform> parent = tableContent ? tableContent->transform() : transform();
  auto row = pool->GetReferenceInPool();
  if (!row) return {};
  row->transform()->SetParent(parent, false);
  // A pooled row may come from another plate, and SetParent with false keeps its local values, so
  // position and scale are set explicitly.
  row->transform()->localPosition({0, 0, 0});
  row->transform()->localScale({1, 1, 1});
  // Set back to the row as its template made it: a task without a countdown
  // writes no timer text, and must not show the last user's.
  DevKit_::UI_::HandOutOwnClone(row);
  return row;
}

// Clear comes first, so a parked row cannot tick or fire its end callback. The caller takes the
// row out of its map; this method does not touch the maps.
void UiLobbyModuleHud::GiveBackRow(const Engine::Ref<UiLobbyModuleHudTask>& row) {
  if (!row) return;
  row->Clear();
  DevKit_::UI_::ParkOwnClone(row);
  // Reads the pool directly instead of through GetTaskPool, which could load the template and
  // build a new pool just to take back a row.
  if (auto pool = TaskPool().pool) pool->RestoreToPool(row);
}

// Creates or updates the row for a task. A second call with the same id reuses the row, so a task
// never appears twice on a plate. Null and completed tasks are ignored.
void UiLobbyModuleHud::CreateTaskRow(const std::shared_ptr<T::DataTaskBase>& task) {
  if (!task || task->IsCompleted()) return;
  const std::string id = task->TaskId();
  auto row = TaskRow(id);
  if (!row) {
    row = TakeRow();
    if (!row) return;
    _taskRows[id] = row;
  }
  row->sceneObject()->SetActive(true);
  Engine::Ref<UiLobbyModuleHud> self(this);
  // The callback holds the id and not the row, since the row may serve another plate by the time
  // it is needed. An id already removed is ignored.
  row->Set(_moduleData, task, [self, id] {
    if (self) self->RemoveTaskRow(id);
  });
}

bool UiLobbyModuleHud::RemoveTaskRow(const std::string& taskId) {
  auto it = _taskRows.find(taskId);
  if (it == _taskRows.end()) return false;
  // The reference is copied before the erase, which destroys the map's own copy and makes the
  // iterator invalid.
  auto row = it->second;
  _taskRows.erase(it);
  GiveBackRow(row);
  return true;
}

void UiLobbyModuleHud::CreateTimerRow(TaskTimerKey key, const std::string& icon, const std::string& description) {
  // Unlike a task row, a timer row has nothing to show without its countdown, so none is made when
  // the timer does not exist.
  if (!TaskTimer::Instance()->Get(key)) return;
  auto row = TimerRow(key);
  if (!row) {
    row = TakeRow();
    if (!row) return;
    _timerRows[key] = row;
  }
  row->sceneObject()->SetActive(true);
  Engine::Ref<UiLobbyModuleHud> self(this);
  row->Set(key, [self, key] {
    if (self) self->RemoveTimerRow(key);
  }, icon, description);
}

bool UiLobbyModuleHud::RemoveTimerRow(TaskTimerKey key) {
  auto it = _timerRows.find(key);
  if (it == _timerRows.end()) return false;
  auto row = it->second;
  _timerRows.erase(it);
  GiveBackRow(row);
  return true;
}

void UiLobbyModuleHud::ReleaseTaskRows() {
  // Giving a row back leaves the map unchanged, so the loop is not disturbed. The map is cleared
  // afterwards, as its rows now belong to the pool.
  for (auto& [id, row] : _taskRows) GiveBackRow(row);
  _taskRows.clear();
}

void UiLobbyModuleHud::ReleaseTimerRows() {
  for (auto& [key, row] : _timerRows) GiveBackRow(row);
  _timerRows.clear();
}

void UiLobbyModuleHud::ReleaseRows() {
  ReleaseTaskRows();
  ReleaseTimerRows();
}

void UiLobbyModuleHud::RebuildTaskRows() {
  ReleaseTaskRows();
  const std::string id = ModuleId();
  // Without a module id there are no tasks to ask for, and the plate is left with no task rows.
  if (id.empty()) return;
  for (const auto& task : Zov::Data::Manager::Task::GetAll(id)) CreateTaskRow(task);
}

void UiLobbyModuleHud::RebuildTimerRows() {
  ReleaseTimerRows();
  if (ModuleType() == EModuleType::shelter) ApplyShelter();
}

// Called both from a rebuild and straight from the shelter callback. It can run repeatedly:
// creating reuses the row under the key, and removing a row that is absent does nothing.
void UiLobbyModuleHud::ApplyShelter() {
  auto shelter = Zov::Data::Manager::Common::ShelterShips();
  if (shelter && shelter->IsStored()) {
    CreateTimerRow(TaskTimerKey::HousingShips, "icon_hud_enterBase", {});
  } else {
    RemoveTimerRow(TaskTimerKey::HousingShips);
  }
  if (IsShow()) ReorderRows();
}

// Each call moves one object to the end, so the final order is the order of the calls. With task
// rows A and B and timer row H, the result is A, B, H and then the title.
void UiLobbyModuleHud::ReorderRows() {
  for (auto& [id, row] : _taskRows) {
    if (row) row->transform()->SetAsLastSibling();
  }
  for (auto& [key, row] : _timerRows) {
    if (row) row->transform()->SetAsLastSibling();
  }
  // The name and level always close the plate.
  if (widgetTitle) widgetTitle->transform()->SetAsLastSibling();
  // Moving siblings changes only their order; this flag asks the table to lay them out again.
  if (tableContent) tableContent->repositionNow = true;
}

}  // namespace Zov::Scene::Ui::Content::Lobby
