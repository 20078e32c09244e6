/*
 * Draws the two build queues of the home base and the top-left menu that holds them. The menu
 * opens the bench frame, whose two condition slots each hand over a slot frame, and the bench
 * frame numbers it 0 or 1 and passes on its tap handler and module-name option. From then on a
 * slot redraws itself on every wake-up and queue data event, and between those a per-second
 * subscription moves its countdown. Whether a queue is bought or busy is read from the presence of
 * a timer in the task timer registry, not from a stored flag. The index must be set before
 * anything else on a slot, since every setter finds its widgets through it.
 */
#include "screens/base/lobby/ui_lobby_work_bench_frame.h"

#include <utility>

#include "core/time/itimer.h"
#include "core/util/game/game_enums.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/slots/ui_condition.h"

namespace Zov::Scene::Ui::Content::Lobby::Main {

namespace {

namespace WorkBenchTarget = Zov::Data::Target;
using WorkBenchSlotTaskPtr = std::shared_ptr<WorkBenchTarget::WorkBenchSlotTask>;

// Runs during static initialisation, so the four types are registered before any function here is
// called. The value itself carries nothing.
const bool kTypes = [] {
  using Engine::TemplateTypes;
  // The quoted names are separate from the C++ members: renaming a member does not rename its
  // field, and a new template field needs a line here as well as in the copy constructor and
  // VisitReferences.
  TemplateTypes::Register<UiLobbyWorkBenchSlotItem>(UiLobbyWorkBenchSlotItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonSlot", &UiLobbyWorkBenchSlotItem::buttonSlot)
      .Field("widgetUnlock", &UiLobbyWorkBenchSlotItem::widgetUnlock)
      .Field("widgetActive", &UiLobbyWorkBenchSlotItem::widgetActive)
      .Field("spriteFree", &UiLobbyWorkBenchSlotItem::spriteFree)
      .Field("labelWorkingTime", &UiLobbyWorkBenchSlotItem::labelWorkingTime)
      .Field("labelModule", &UiLobbyWorkBenchSlotItem::labelModule)
      .Field("widgetRelax", &UiLobbyWorkBenchSlotItem::widgetRelax)
      .Field("spriteAvailableTime", &UiLobbyWorkBenchSlotItem::spriteAvailableTime)
      .Field("labelAvailableTime", &UiLobbyWorkBenchSlotItem::labelAvailableTime)
      .Field("widgetLock", &UiLobbyWorkBenchSlotItem::widgetLock);
  TemplateTypes::Register<UiLobbyWorkBenchSlot>(UiLobbyWorkBenchSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("slotItems", &UiLobbyWorkBenchSlot::slotItems);
  TemplateTypes::Register<UiLobbyWorkBenchFrame>(UiLobbyWorkBenchFrame::FullName)
      .Inherits<UiPageForZov>()
      .Field("widgetConditions", &UiLobbyWorkBenchFrame::widgetConditions)
      .Field("uiConditionSlot1", &UiLobbyWorkBenchFrame::uiConditionSlot1)
      .Field("uiConditionSlot2", &UiLobbyWorkBenchFrame::uiConditionSlot2);
  TemplateTypes::Register<UiLobbyMainFrameTopLeftMenu>(UiLobbyMainFrameTopLeftMenu::FullName)
      .Inherits<UiPageForZov>()
      .Field("widgetUiConditions", &UiLobbyMainFrameTopLeftMenu::widgetUiConditions);
  return true;
}();

// An unset reference is skipped, so a template may leave a widget out without breaking the
// callers.
template <class W>
void WorkBenchShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// An unset widget counts as not shown, which makes the slot's getters answer false for it.
template <class W>
bool WorkBenchShown(const Engine::Ref<W>& w) {
  return w && w->sceneObject()->activeSelf();
}

// Picks where a tap on an idle queue leads. With levels 4, 7 and 6, where the 7 is already
// upgrading, the 6 wins. If nothing qualifies, the first command center is returned even when it
// cannot be upgraded itself, and null only when there is none.
std::shared_ptr<WorkBenchTarget::ModuleData> WorkBenchBestModuleToUpgrade() {
  std::shared_ptr<WorkBenchTarget::ModuleData> best;
  for (const auto& module : Zov::Data::Manager::Module::GetAll()) {
    if (!module || module->IsUpgrading() || !module->IsUpgradable() || !module->IsOkUpgradeRequireModule()) continue;
    // The first of equal levels stays.
    if (!best || module->Level() > best->Level()) best = module;
  }
  if (best) return best;
  const auto centres = Zov::Data::Manager::Module::GetAll(Zov::Data::EModuleType::commandcenter);
  return centres.empty() ? nullptr : centres.front();
}

}  // namespace

// Does no work of its own, as registration happens in the initialiser of kTypes. Calling it from
// another source file makes the linker keep this object file, and with it that initialiser, when
// it comes from a static library.
void RegisterWorkBenchFrames() { (void)kTypes; }

// ---- the slot item ----

UiLobbyWorkBenchSlotItem::UiLobbyWorkBenchSlotItem(const UiLobbyWorkBenchSlotItem& other)
    : UiFrame(other),
      buttonSlot(other.buttonSlot),
      widgetUnlock(other.widgetUnlock),
      widgetActive(other.widgetActive),
      spriteFree(other.spriteFree),
      labelWorkingTime(other.labelWorkingTime),
      labelModule(other.labelModule),
      widgetRelax(other.widgetRelax),
      spriteAvailableTime(other.spriteAvailableTime),
      labelAvailableTime(other.labelAvailableTime),
      widgetLock(other.widgetLock) {}
UiLobbyWorkBenchSlotItem::~UiLobbyWorkBenchSlotItem() = default;

void UiLobbyWorkBenchSlotItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonSlot);
  v(widgetUnlock);
  v(widgetActive);
  v(spriteFree);
  v(labelWorkingTime);
  v(labelModule);
  v(widgetRelax);
  v(spriteAvailableTime);
  v(labelAvailableTime);
  v(widgetLock);
}

// ---- the slot ----

UiLobbyWorkBenchSlot::UiLobbyWorkBenchSlot(const UiLobbyWorkBenchSlot& other)
    : UiFrame(other), slotItems(other.slotItems) {}
// Repeats the call in OnDestroy so that no subscription outlives the object if it goes away by
// another path; a second DropTimers finds nothing to do.
UiLobbyWorkBenchSlot::~UiLobbyWorkBenchSlot() { DropTimers(); }

void UiLobbyWorkBenchSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(slotItems);
}

// Items stay hidden until SetSlotIndex chooses one. The listeners split the lifetime: sleep ends
// the countdowns, wake-up builds them again through Redraw, and close makes the slot forget which
// queue it shows.
void UiLobbyWorkBenchSlot::Awake() {
  UiFrame::Awake();
  HideItems();
  Bind();
  Engine::Ref<UiLobbyWorkBenchSlot> self(this);
  OnWakeUpEvent.AddListener([self] {
    if (!self) return;
    // An index of -1 means the slot has not been given a queue yet, or was closed since;
    // SetSlotIndex will do the first drawing then.
    if (self->_slotIndex >= 0) self->Redraw(Zov::Data::Manager::Task::Workbenchs());
  });
  OnSleepEvent.AddListener([self] {
    if (!self) return;
    self->DropTimers();
  });
  OnCloseEvent.AddListener([self] {
    if (!self) return;
    // With the key back at None, Redraw returns at once, so a late data event cannot bring a
    // closed slot back to life.
    self->_timerKey = Zov::TaskTimerKey::None;
    self->_slotIndex = -1;
    self->HideItems();
  });
}

void UiLobbyWorkBenchSlot::OnDestroy() {
  DropTimers();
  UiFrame::OnDestroy();
}

// Both data types end in the same full Redraw, so it does not matter which of them arrives first
// or whether both do.
void UiLobbyWorkBenchSlot::Bind() {
  Engine::Ref<UiLobbyWorkBenchSlot> self(this);
  const Engine::Ref<Vantel::Framework::UI::UiFrame> frame(this);
  using Ext = EventHandlerExtensions;
  Ext::BindEvent<WorkBenchTarget::WorkBenchData>(
      frame, [self](const std::shared_ptr<WorkBenchTarget::WorkBenchData>& d) {
        if (self) self->OnUpdateWorkBenchData(d);
      },
      EventBind::WakeUpAndSleep);
  Ext::BindEvent<WorkBenchTarget::WorkBenchSlotTask>(
      frame, [self](const WorkBenchSlotTaskPtr& t) {
        if (self) self->OnUpdateWorkBenchSlotTaskData(t);
      },
      EventBind::WakeUpAndSleep);
}

void UiLobbyWorkBenchSlot::DropTimers() {
  if (_cancelableTimers) _cancelableTimers->Dispose();
  _cancelableTimers.reset();
}

void UiLobbyWorkBenchSlot::HideItems() {
  for (const auto& item : slotItems) WorkBenchShow(item, false);
}

// Gives an empty reference for -1 or an index past the template's items. The setters then do
// nothing and the getters answer false, so they can be called before an index is set.
Engine::Ref<UiLobbyWorkBenchSlotItem> UiLobbyWorkBenchSlot::ActivateSlotItem() const {
  if (_slotIndex < 0 || _slotIndex >= static_cast<int32_t>(slotItems.size())) return {};
  return slotItems[static_cast<size_t>(_slotIndex)];
}

// The answer is read back from the sprite, so it reflects what the last redraw or tick showed, not
// a fresh look at the task.
bool UiLobbyWorkBenchSlot::IsFree() const {
  const auto item = ActivateSlotItem();
  return item && WorkBenchShown(item->spriteFree);
}

void UiLobbyWorkBenchSlot::IsFree(bool value) {
  if (const auto item = ActivateSlotItem()) WorkBenchShow(item->spriteFree, value);
}

bool UiLobbyWorkBenchSlot::IsLock() const {
  const auto item = ActivateSlotItem();
  return item && WorkBenchShown(item->widgetLock);
}

// The locked and unlocked parts are always switched together, so exactly one of them is on. The
// same holds for the active and relax parts in IsActivated.
void UiLobbyWorkBenchSlot::IsLock(bool value) {
  const auto item = ActivateSlotItem();
  if (!item) return;
  WorkBenchShow(item->widgetLock, value);
  WorkBenchShow(item->widgetUnlock, !value);
}

bool UiLobbyWorkBenchSlot::IsActivated() const {
  const auto item = ActivateSlotItem();
  return item && WorkBenchShown(item->widgetActive);
}

void UiLobbyWorkBenchSlot::IsActivated(bool value) {
  const auto item = ActivateSlotItem();
  if (!item) return;
  WorkBenchShow(item->widgetActive, value);
  WorkBenchShow(item->widgetRelax, !value);
}

void UiLobbyWorkBenchSlot::IsShowModuleName(bool value) {
  if (const auto item = ActivateSlotItem()) WorkBenchShow(item->labelModule, value);
}

// Index 0 takes the first queue's timer key and any other value the second's. For index 1,
// slotItems[1] is shown and the rest are hidden. Index and key must both be set before Redraw,
// which uses the key to pick the task and the index to pick the widgets.
Engine::Ref<UiLobbyWorkBenchSlot> UiLobbyWorkBenchSlot::SetSlotIndex(int32_t index) {
  _slotIndex = index;
  _timerKey = index == 0 ? Zov::TaskTimerKey::WorkBench_1 : Zov::TaskTimerKey::WorkBench_2;
  for (size_t i = 0; i < slotItems.size(); ++i) WorkBenchShow(slotItems[i], static_cast<int32_t>(i) == index);
  Redraw(Zov::Data::Manager::Task::Workbenchs());
  return Engine::Ref<UiLobbyWorkBenchSlot>(this);
}

void UiLobbyWorkBenchSlot::OnUpdateWorkBenchData(const std::shared_ptr<WorkBenchTarget::WorkBenchData>& data) {
  Redraw(data);
}

// The single task is ignored because Redraw needs the whole work bench data to choose this slot's
// own queue; the event may be about the other one.
void UiLobbyWorkBenchSlot::OnUpdateWorkBenchSlotTaskData(const WorkBenchSlotTaskPtr& /*task*/) {
  Redraw(Zov::Data::Manager::Task::Workbenchs());
}

// Rebuilds the slot from scratch: first the paid lock, then idle or working. A slot that must be
// paid for and has no paid timer ends as locked; one with a paid timer shows that countdown and
// still goes on to the queue's own state.
void UiLobbyWorkBenchSlot::Redraw(const std::shared_ptr<WorkBenchTarget::WorkBenchData>& data) {
  if (!data || _timerKey == Zov::TaskTimerKey::None) return;
  const WorkBenchSlotTaskPtr task = _timerKey == Zov::TaskTimerKey::WorkBench_2 ? data->MU2 : data->MU1;
  const auto item = ActivateSlotItem();
  if (!task || !item) return;
  Extension::ClearClickEvent(item->buttonSlot);
  // Redraw runs on every data event, so without this each run would leave another subscription
  // writing to the same labels.
  DropTimers();
  _cancelableTimers = std::make_shared<Rx::CompositeDisposable>();
  Engine::Ref<UiLobbyWorkBenchSlot> self(this);
  auto registry = Zov::TaskTimer::Instance();

  if (task->IsNeedPaid()) {
    const Vantel::Utility::ITimerPtr paid = registry->Get(Zov::TaskTimerKey::PaidWorkBenchSlotRemain);
    IsLock(!paid);
    if (!paid) {
      // A tap on a locked slot goes straight to the purchase flow and bypasses OnSlotClick, so a
      // custom handler is not told of it.
      Extension::SetClickEvent(item->buttonSlot, [] { Zov::UI_::ProcessOpenWorkbench(); });
      return;
    }
    auto label = item->labelAvailableTime;
    // Written once here because the subscription below only brings later values.
    Extension::SetDHMSFromSeconds(label, paid->RemainSeconds());
    _cancelableTimers->Add(paid->ObservableOnEverySecond().Subscribe(
        [label](const Vantel::Utility::ITimerPtr& t) { Extension::SetDHMSFromSeconds(label, t->RemainSeconds()); }));
  } else {
    IsLock(false);
  }

  const Vantel::Utility::ITimerPtr timer = registry->Get(_timerKey);
  if (!timer) {
    IsActivated(false);
    // An idle queue has nothing to finish.
    IsFree(false);
    Extension::SetClickEvent(item->buttonSlot, [self] {
      if (self) self->OnSlotClick(nullptr, false);
    });
    return;
  }
  IsActivated(true);
  // A bound module missing from the store keeps the last label.
  if (const auto module = Zov::Data::Manager::Module::Get(task->BindModuleId())) {
    Extension::SetText(item->labelModule, Extension::ToLevel(module->Level()) + " " + module->Name());
  }
  // The free-time question is asked at the moment of the tap, so the answer is current even if no
  // tick has come since the redraw.
  Extension::SetClickEvent(item->buttonSlot, [self, task] {
    if (self) self->OnSlotClick(task, task->IsFreeTime());
  });
  // Each of the two answers is applied once for this redraw.
  auto appliedFree = std::make_shared<bool>(false);
  auto appliedNotFree = std::make_shared<bool>(false);
  auto button = item->buttonSlot;
  auto label = item->labelWorkingTime;
  // Say the task is not free at the redraw: the first call hides the free sprite and later ones
  // only update the label. On the first tick where it is free, the sprite appears and the tap is
  // fixed to the free action. Each switch happens once; a change back would wait for the next
  // redraw.
  auto everySecond = [self, task, appliedFree, appliedNotFree, button, label](const Vantel::Utility::ITimerPtr& t) {
    if (!self) return;
    if (task->IsFreeTime()) {
      if (!*appliedFree) {
        *appliedFree = true;
        self->IsFree(true);
        Extension::SetClickEvent(button, [self, task] {
          if (self) self->OnSlotClick(task, true);
        });
      }
    } else if (!*appliedNotFree) {
      *appliedNotFree = true;
      self->IsFree(false);
    }
    Extension::SetDHMSFromSeconds(label, t->RemainSeconds());
  };
  // Called directly first, so the label and free sprite are right at once and not a second later.
  everySecond(timer);
  _cancelableTimers->Add(timer->ObservableOnEverySecond().Subscribe(everySecond));
}

// A custom handler replaces the whole default, and gets a null task for an idle queue. Otherwise a
// free task runs the select-module shortcut, a working one selects its module, and an idle queue
// selects the best module to upgrade.
void UiLobbyWorkBenchSlot::OnSlotClick(const WorkBenchSlotTaskPtr& task, bool isFreeTime) {
  if (_onClick) {
    _onClick(task, isFreeTime);
    return;
  }
  std::shared_ptr<WorkBenchTarget::ModuleData> module;
  if (task) {
    module = Zov::Data::Manager::Module::Get(task->BindModuleId());
    // A busy queue whose module is not in the store ends the tap here; it does not fall back to
    // the upgrade suggestion.
    if (!module) return;
    if (isFreeTime) {
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kSelectModuleNode),
                    module->ModuleId());
      return;
    }
  } else {
    module = WorkBenchBestModuleToUpgrade();
    if (!module) return;
  }
  if (auto lobbyModule = Zov::Scene::Lobby::Module::Manager::GetModule(module->ModuleId())) lobbyModule->Select(true);
}

// ---- the frame ----

UiLobbyWorkBenchFrame::UiLobbyWorkBenchFrame(const UiLobbyWorkBenchFrame& other)
    : UiPageForZov(other),
      widgetConditions(other.widgetConditions),
      uiConditionSlot1(other.uiConditionSlot1),
      uiConditionSlot2(other.uiConditionSlot2) {}
UiLobbyWorkBenchFrame::~UiLobbyWorkBenchFrame() = default;

void UiLobbyWorkBenchFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetConditions);
  v(uiConditionSlot1);
  v(uiConditionSlot2);
  // The slots are found at run time and are neither template fields nor copied by the copy
  // constructor, but they are still held references and so must be visited.
  v(_slot1);
  v(_slot2);
}

// The conditions widget stays hidden while the page is closed. The two callbacks are set up before
// it is first shown, so a slot opened by its condition finds a receiver.
void UiLobbyWorkBenchFrame::InitializePage() {
  UiPageForZov::InitializePage();
  WorkBenchShow(widgetConditions, false);
  Engine::Ref<UiLobbyWorkBenchFrame> self(this);
  if (uiConditionSlot1) {
    uiConditionSlot1->SetOnOpenUI([self](const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) {
      if (self) self->OnSlotOpened(frame, 0);
    });
  }
  if (uiConditionSlot2) {
    uiConditionSlot2->SetOnOpenUI([self](const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) {
      if (self) self->OnSlotOpened(frame, 1);
    });
  }
  OnOpenEvent.AddListener([self] {
    if (!self) return;
    // Options last for one opening only. They are cleared before the conditions are shown, so a
    // slot that opens in response picks up the defaults and not the previous caller's handlers.
    self->_isShowModuleName = false;
    self->_customOnClickSlot1 = nullptr;
    self->_customOnClickSlot2 = nullptr;
    // Slots already present drop the last caller's options too.
    for (const auto& slot : {self->_slot1, self->_slot2}) {
      if (!slot) continue;
      slot->SetCustomOnClick(nullptr);
      slot->IsShowModuleName(false);
    }
    WorkBenchShow(self->widgetConditions, true);
  });
  OnCloseEvent.AddListener([self] {
    if (!self) return;
    WorkBenchShow(self->widgetConditions, false);
    // Forgotten on close, so the setters and FreeTimeOrFirstWorkBenchSlot do not reach a slot of
    // the last opening; OnSlotOpened fills them in again.
    self->_slot1 = {};
    self->_slot2 = {};
  });
}

// Passes on options that were set before the slot existed. SetSlotIndex has to come first:
// IsShowModuleName looks up the item by index and would do nothing at -1.
void UiLobbyWorkBenchFrame::OnSlotOpened(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame, int32_t index) {
  auto slot = frame.As<UiLobbyWorkBenchSlot>();
  if (!slot) return;
  (index == 0 ? _slot1 : _slot2) = slot;
  slot->SetSlotIndex(index);
  slot->SetCustomOnClick(index == 0 ? _customOnClickSlot1 : _customOnClickSlot2);
  slot->IsShowModuleName(_isShowModuleName);
}

// Stored for slots that open later and applied to those already present, so callers need not know
// which have opened. Returns the frame itself to allow chained calls.
Engine::Ref<UiLobbyWorkBenchFrame> UiLobbyWorkBenchFrame::SetShowModuleName(bool show) {
  _isShowModuleName = show;
  for (const auto& slot : {_slot1, _slot2}) {
    if (slot) slot->IsShowModuleName(show);
  }
  return Engine::Ref<UiLobbyWorkBenchFrame>(this);
}

// The argument has been moved from, so the slot gets a copy of the stored member. Passing null
// gives the slot its default tap back.
Engine::Ref<UiLobbyWorkBenchFrame> UiLobbyWorkBenchFrame::SetCustomOnClickSlot1(UiLobbyWorkBenchSlot::OnClick onClick) {
  _customOnClickSlot1 = std::move(onClick);
  if (_slot1) _slot1->SetCustomOnClick(_customOnClickSlot1);
  return Engine::Ref<UiLobbyWorkBenchFrame>(this);
}

Engine::Ref<UiLobbyWorkBenchFrame> UiLobbyWorkBenchFrame::SetCustomOnClickSlot2(UiLobbyWorkBenchSlot::OnClick onClick) {
  _customOnClickSlot2 = std::move(onClick);
  if (_slot2) _slot2->SetCustomOnClick(_customOnClickSlot2);
  return Engine::Ref<UiLobbyWorkBenchFrame>(this);
}

// Prefers the first queue when both are free. With none free it returns the first slot, which is
// empty if that slot has not opened, so callers must check.
Engine::Ref<UiLobbyWorkBenchSlot> UiLobbyWorkBenchFrame::FreeTimeOrFirstWorkBenchSlot() const {
  if (_slot1 && _slot1->IsFree()) return _slot1;
  if (_slot2 && _slot2->IsFree()) return _slot2;
  return _slot1;
}

// ---- the top-left menu ----

UiLobbyMainFrameTopLeftMenu::UiLobbyMainFrameTopLeftMenu(const UiLobbyMainFrameTopLeftMenu& other)
    : UiPageForZov(other), widgetUiConditions(other.widgetUiConditions) {}
UiLobbyMainFrameTopLeftMenu::~UiLobbyMainFrameTopLeftMenu() = default;

void UiLobbyMainFrameTopLeftMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetUiConditions);
}

// Both child frames are opened anew on each open event, and the menu's conditions widget is shown
// only after them.
void UiLobbyMainFrameTopLeftMenu::InitializePage() {
  (void)kTypes;
  UiPageForZov::InitializePage();
  WorkBenchShow(widgetUiConditions, false);
  Engine::Ref<UiLobbyMainFrameTopLeftMenu> self(this);
  OnOpenEvent.AddListener([self] {
    if (!self) return;
    // The options are set after opening because the bench frame's own open handler clears them;
    // values given earlier would be lost. Null handlers keep the default taps of OnSlotClick.
    if (auto benches = self->OpenUiFrame<UiLobbyWorkBenchFrame>(false)) {
      benches->SetShowModuleName(false)->SetCustomOnClickSlot1(nullptr)->SetCustomOnClickSlot2(nullptr);
    }
    self->OpenUiFrame<MainFrame::UiMainFrameTopLeftButtons>(false);
    WorkBenchShow(self->widgetUiConditions, true);
  });
  OnCloseEvent.AddListener([self] {
    if (self) WorkBenchShow(self->widgetUiConditions, false);
  });
}

}  // namespace Zov::Scene::Ui::Content::Lobby::Main
