/*
 * Looks for station chores that wait for the player and shows them in two ways: a dot on the
 * shortcut frame, and a bubble with a name, a line of text and a tap action on the other. Both
 * frames own a StationStateRedDotChecks, started on wake before the first refresh and stopped on
 * sleep and on destroy. A refresh walks a list of checks in order and stops at the first hit. Some
 * checks also leave timer watches in a shared group, which call the refresh again later; whether
 * that group exists tells the frames if they are awake.
 */
#include "screens/base/lobby/ui_lobby_station_state.h"

#include <utility>

#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/util/game/game_enums.h"
#include "core/util/scene/extension.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/progress/attendance_info.h"
#include "data/state/signal_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/popup/ui_task_state_popup.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Lobby::Main {

namespace {

using Zov::Data::EModuleType;
using Zov::Data::ETaskType;
namespace Target = Zov::Data::Target;
using Ext = Zov::Scene::Ui::EventHandlerExtensions;
using TextPair = std::optional<std::pair<std::string, std::string>>;

// The order counts: the loops over this list stop at the first factory that answers, so a lower
// entry is seen only when those above it have nothing to report.
constexpr EModuleType kShipFactories[] = {EModuleType::shipfactory_1, EModuleType::shipfactory_2,
                                          EModuleType::shipfactory_3, EModuleType::shipfactory_4};
constexpr const char* kManufactureOpenKey = "OPEN_CONTENTS_MANUFACTURE";

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiLobbyStationStateShortcutFrame>(UiLobbyStationStateShortcutFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &UiLobbyStationStateShortcutFrame::widgetRoot)
      .Field("buttonTaskState", &UiLobbyStationStateShortcutFrame::buttonTaskState)
      .Field("spriteNew", &UiLobbyStationStateShortcutFrame::spriteNew);
  Engine::TemplateTypes::Register<UiLobbyStationStateSpeechBubbleFrame>(
      UiLobbyStationStateSpeechBubbleFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &UiLobbyStationStateSpeechBubbleFrame::widgetRoot)
      .Field("buttonSpeechBubble", &UiLobbyStationStateSpeechBubbleFrame::buttonSpeechBubble)
      .Field("buttonIcon", &UiLobbyStationStateSpeechBubbleFrame::buttonIcon)
      .Field("labelName", &UiLobbyStationStateSpeechBubbleFrame::labelName)
      .Field("labelSpeech", &UiLobbyStationStateSpeechBubbleFrame::labelSpeech);
  return true;
}();

bool IsBuilt(const std::shared_ptr<Target::ModuleData>& module) { return module && module->IsConstructed(); }

// A countdown ends on the step that reaches its end, before the game clock
// reads it as passed: the look that follows waits for the next frame.
void OnNextFrame(const std::shared_ptr<Rx::CompositeDisposable>& holder, std::function<void()> action) {
  // Without a group to hold the subscription nothing is scheduled, so a look cannot outlive the
  // watches it belongs to. Disposing the group before the next frame drops the pending look.
  if (!holder || !action) return;
  holder->Add(Rx::NextFrame().Subscribe([action = std::move(action)](const Rx::Unit&) { action(); }));
}

void RunSelectModule(const std::string& moduleId) {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo,
                std::string(UiLobbyStationStateSpeechBubbleFrame::kSelectModuleNode), moduleId);
}

void OpenTaskStatePanel() {
  Zov::UI_::OpenPopUp<Popup::TaskState::UiTaskStatePopup>(true, true);
}

// The frame's data bindings, live while it is awake.
template <class F>
void BindChanges(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame, F onChange) {
  constexpr auto mode = Zov::Scene::Ui::EventBind::WakeUpAndSleep;
  // The flag passed to onChange says whether the bubble must be looked at again too. Ship counts
  // and attendance feed only dot checks, so they pass false; tasks, the supply ship and the
  // closing of rings or popups pass true.
  Ext::BindEvent<Target::ShipData>(frame, [onChange](const auto&) { onChange(false); }, mode);
  Ext::BindEvent<Target::TaskCreateNotify>(frame, [onChange](const auto&) { onChange(true); }, mode);
  Ext::BindEvent<Target::TaskDestroyNotify>(frame, [onChange](const auto&) { onChange(true); }, mode);
  Ext::BindModuleEvent(frame, EModuleType::supplyship, [onChange](const auto&) { onChange(true); }, mode);
  Ext::BindEvent<Target::AttendancecheckNotify>(frame, [onChange](const auto&) { onChange(false); }, mode);
  Ext::BindEvent<Target::OnLobbyModuleCommandClosed>(frame, [onChange](const auto&) { onChange(true); }, mode);
  Ext::BindEvent<Target::OnAllPopupClosed>(frame, [onChange](const auto&) { onChange(true); }, mode);
}

}  // namespace

void RegisterStationStateFrames() { (void)kTypes; }

// ---- the seven chores ----

StationStateRedDotChecks::StationStateRedDotChecks(std::function<void()> again, std::function<void()> againSupplyShip)
    : _refreshRedDot{&StationStateRedDotChecks::RefreshShipProductForRedDot,
                     &StationStateRedDotChecks::RefreshShipRepairForRedDot,
                     &StationStateRedDotChecks::RefreshManufactureForRedDot,
                     &StationStateRedDotChecks::RefreshGuildResearchForRedDot,
                     &StationStateRedDotChecks::RefreshAttendanceForRedDot,
                     &StationStateRedDotChecks::RefreshSupplyShipForRedDot,
                     &StationStateRedDotChecks::RefreshFreeExchangeForRedDot},
      _again(std::move(again)),
      _againSupplyShip(std::move(againSupplyShip)) {}

// Ends the remaining watches, so no timer keeps a subscription made for this object.
StationStateRedDotChecks::~StationStateRedDotChecks() { Stop(); }

void StationStateRedDotChecks::Start() {
  // Stopping first makes a repeated Start harmless: the old group and its watches go before a new
  // group takes their place.
  Stop();
  _cancelables = std::make_shared<Rx::CompositeDisposable>();
}

void StationStateRedDotChecks::Stop() {
  // Ship timers and the supply-ship watch were also added to this group, so one Dispose ends them
  // and the two members below need only be cleared. With no group the call does nothing, which
  // allows Stop on sleep and again on destroy.
  if (_cancelables) _cancelables->Dispose();
  _cancelables.reset();
  _cancelableShipProductTimers.reset();
  _cancelableSupplyShipTimer = Rx::Disposable();
}

bool StationStateRedDotChecks::Evaluate() {
  // The order is that of the constructor's list. After a hit the later checks do not run, so they
  // do not renew their watches either; one they set in an earlier look stays as it was.
  for (Check check : _refreshRedDot) {
    if ((this->*check)()) return true;
  }
  return false;
}

bool StationStateRedDotChecks::RefreshShipProductForRedDot() {
  // The previous look's factory timers are ended and taken out of the outer group first, so
  // repeated looks neither fire twice for one task nor make the group grow.
  if (_cancelableShipProductTimers) {
    _cancelableShipProductTimers->Dispose();
    if (_cancelables) _cancelables->Remove(Rx::Disposable(_cancelableShipProductTimers));
  }
  _cancelableShipProductTimers = std::make_shared<Rx::CompositeDisposable>();
  // Nesting the new group in the outer one lets Stop end these timers without knowing about them.
  if (_cancelables) _cancelables->Add(Rx::Disposable(_cancelableShipProductTimers));
  for (EModuleType type : kShipFactories) {
    const auto factory = Zov::Data::Manager::Module::GetUnique(type);
    if (!IsBuilt(factory)) continue;
    const auto task = Zov::Data::Manager::Task::Get(factory->ModuleId(), ETaskType::build_ship);
    if (!task) continue;
    // A finished ship settles the answer at once. If factory 1 is still building and factory 2 is
    // done, the result is true with a watch on factory 1 only, and factories 3 and 4 are not
    // looked at.
    if (task->IsCompleted()) return true;
    if (auto timer = task->TaskTimer()) {
      // The callback gets copies of the group and the action instead of this object, so it does
      // not depend on the checks still being alive when the timer ends.
      auto group = _cancelableShipProductTimers;
      auto again = _again;
      _cancelableShipProductTimers->Add(
          timer->ObservableOnEnd().First().Subscribe([group, again](const Vantel::Utility::ITimerPtr&) {
            OnNextFrame(group, again);
          }));
    }
  }
  return false;
}

bool StationStateRedDotChecks::RefreshShipRepairForRedDot() {
  const auto maintenance = Zov::Data::Manager::Module::GetUnique(EModuleType::maintenance);
  if (!IsBuilt(maintenance)) return false;
  // A running repair already answers the chore, so destroyed ships then raise no dot.
  if (Zov::Data::Manager::Task::Get(maintenance->ModuleId(), ETaskType::repair_ship)) return false;
  const auto ships = Zov::Data::Manager::Common::Ships();
  if (!ships) return false;
  // Losses are added up over the entries in the ship list: counts of 0, 3 and 2 give 5, which is
  // above zero and raises the dot. The 64-bit sum leaves room for large counts.
  int64_t destroyed = 0;
  for (const auto& ship : ships->ship_list) destroyed += ship.destroyed;
  return destroyed > 0;
}

bool StationStateRedDotChecks::RefreshManufactureForRedDot() {
  const auto manufacture =
      std::dynamic_pointer_cast<Target::ManufactureData>(Zov::Data::Manager::Module::GetUnique(EModuleType::manufacture));
  if (!manufacture) return false;
  const auto centre = Zov::Data::Manager::Module::GetUnique(EModuleType::commandcenter);
  // A missing command centre counts as level 0. The comparison is strict, so with a configured
  // level of 5, level 4 is refused and level 5 goes on to the next tests.
  const int32_t centreLevel = centre ? centre->Level() : 0;
  if (centreLevel < Zov::Table::Manager::game_config.GetInt(kManufactureOpenKey)) return false;
  if (!manufacture->IsConstructed()) return false;
  return !manufacture->complete_items.empty();
}

bool StationStateRedDotChecks::RefreshGuildResearchForRedDot() {
  // Membership is tested before the research state is fetched. The dot then needs a state, no
  // donation over time, and a donation value above zero.
  if (!Zov::Data::Manager::Guild::IsGuildJoined()) return false;
  const auto state = Zov::Data::Manager::Guild::GuildResearchState();
  return state && !state->HasOverTimeDonation() && state->GetAbleDonateValue() > 0;
}

bool StationStateRedDotChecks::RefreshAttendanceForRedDot() {
  const auto attendance = Zov::Data::Manager::Mission::Attendance();
  // A flag of 0 counts as a reward still to be taken; missing attendance data gives no dot.
  return attendance && attendance->reward_flag == 0;
}

bool StationStateRedDotChecks::RefreshSupplyShipForRedDot() {
  // The old watch leaves the group and is ended before the tests below, so an early return leaves
  // no stale watch and at most one from this check is live.
  if (_cancelables) _cancelables->Remove(_cancelableSupplyShipTimer);
  _cancelableSupplyShipTimer.Dispose();
  _cancelableSupplyShipTimer = Rx::Disposable();
  const auto ship =
      std::dynamic_pointer_cast<Target::SupplyShipData>(Zov::Data::Manager::Module::GetUnique(EModuleType::supplyship));
  if (!ship || ship->condition != Target::SupplyShipData::Condition::Opened) return false;
  // A time already passed needs no watch. Otherwise the watch below waits for the countdown, and
  // if no timer is registered under the key, only a later refresh can notice the return.
  if (Zov::Extension::IsPassed(ship->next_time)) return true;
  if (auto timer = TaskTimer::Instance()->Get(TaskTimerKey::Supplyship)) {
    auto holder = _cancelables;
    // This separate action lets the bubble frame renew its message as well as the dot checks when
    // the ship returns; the shortcut frame passes the same action for both.
    auto again = _againSupplyShip;
    _cancelableSupplyShipTimer = timer->ObservableOnEnd().First().Subscribe(
        [holder, again](const Vantel::Utility::ITimerPtr&) { OnNextFrame(holder, again); });
    if (_cancelables) _cancelables->Add(_cancelableSupplyShipTimer);
  }
  return false;
}

bool StationStateRedDotChecks::RefreshFreeExchangeForRedDot() {
  // The cast also covers a missing module: both that and a module of another type give null, and
  // the test then answers false.
  const auto exchange =
      std::dynamic_pointer_cast<Target::ExchangeData>(Zov::Data::Manager::Module::GetUnique(EModuleType::exchange));
  return exchange && exchange->IsConstructed() && exchange->free_count > 0;
}

// ---- the shortcut frame ----

UiLobbyStationStateShortcutFrame::UiLobbyStationStateShortcutFrame() = default;
// Only the widget references are copied. A copy builds its own checks in Awake, so two frames do
// not share watches.
UiLobbyStationStateShortcutFrame::UiLobbyStationStateShortcutFrame(const UiLobbyStationStateShortcutFrame& other)
    : UiFrame(other), widgetRoot(other.widgetRoot), buttonTaskState(other.buttonTaskState), spriteNew(other.spriteNew) {}
UiLobbyStationStateShortcutFrame::~UiLobbyStationStateShortcutFrame() = default;

// These are the same three fields that the template registration and the copy constructor name, so
// a new reference field belongs in all three places.
void UiLobbyStationStateShortcutFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(buttonTaskState);
  v(spriteNew);
}

void UiLobbyStationStateShortcutFrame::Awake() {
  UiFrame::Awake();
  // The callbacks below hold this reference and test it before use, because data events and timers
  // can arrive after the frame is gone.
  Engine::Ref<UiLobbyStationStateShortcutFrame> self(this);
  auto again = [self] {
    if (self) self->RefreshRedDot();
  };
  // This frame has only a dot to renew, so both countdown actions are the same refresh.
  _checks = std::make_unique<StationStateRedDotChecks>(again, again);
  if (buttonTaskState) {
    Extension::SetClickEvent(buttonTaskState, [self] {
      if (self) self->OnButtonSide();
    });
  }
  // The flag is ignored here, since it concerns only the bubble.
  BindChanges(Engine::Ref<UiFrame>(this), [self](bool) {
    if (self) self->RefreshRedDot();
  });
  OnWakeUpEvent.AddListener([self] {
    if (self) self->OnWake();
  });
  OnSleepEvent.AddListener([self] {
    if (self) self->OnSleepFrame();
  });
}

void UiLobbyStationStateShortcutFrame::OnDestroy() {
  // A frame may be destroyed without a sleep event first, so the watches are ended here as well.
  OnSleepFrame();
  UiFrame::OnDestroy();
}

void UiLobbyStationStateShortcutFrame::OnWake() {
  // Start must come first: RefreshRedDot returns at once while there is no group.
  if (_checks) _checks->Start();
  RefreshRedDot();
}

void UiLobbyStationStateShortcutFrame::OnSleepFrame() {
  if (_checks) _checks->Stop();
}

void UiLobbyStationStateShortcutFrame::OnButtonSide() { OpenTaskStatePanel(); }

void UiLobbyStationStateShortcutFrame::RefreshRedDot() {
  // Asleep, no look runs: it would leave watches nobody ends.
  if (!_checks || !_checks->Cancelables()) return;
  const bool pending = _checks->Evaluate();
  if (spriteNew) spriteNew->sceneObject()->SetActive(pending);
}

// The sprite's active state is the only record of the last result, so a frame without the sprite
// reports no dot.
bool UiLobbyStationStateShortcutFrame::IsRedDot() const {
  return spriteNew && spriteNew->sceneObject()->activeSelf();
}

// ---- the speech bubble ----

UiLobbyStationStateSpeechBubbleFrame::UiLobbyStationStateSpeechBubbleFrame()
    : _refreshSpeechBubble{&UiLobbyStationStateSpeechBubbleFrame::RefreshWorkBenchForSpeechBubble,
                           &UiLobbyStationStateSpeechBubbleFrame::RefreshShipProductForSpeechBubble,
                           &UiLobbyStationStateSpeechBubbleFrame::RefreshTechResearchForSpeechBubble,
                           &UiLobbyStationStateSpeechBubbleFrame::RefreshSupplyShipForSpeechBubble} {}
// Copying does not run the default constructor, so the list of checks must be copied too. Its
// entries are member pointers bound to no object, and work for the copy as they are. The pending
// tap action is not taken over.
UiLobbyStationStateSpeechBubbleFrame::UiLobbyStationStateSpeechBubbleFrame(
    const UiLobbyStationStateSpeechBubbleFrame& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      buttonSpeechBubble(other.buttonSpeechBubble),
      buttonIcon(other.buttonIcon),
      labelName(other.labelName),
      labelSpeech(other.labelSpeech),
      _refreshSpeechBubble(other._refreshSpeechBubble) {}
UiLobbyStationStateSpeechBubbleFrame::~UiLobbyStationStateSpeechBubbleFrame() = default;

void UiLobbyStationStateSpeechBubbleFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(buttonSpeechBubble);
  v(buttonIcon);
  v(labelName);
  v(labelSpeech);
}

void UiLobbyStationStateSpeechBubbleFrame::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiLobbyStationStateSpeechBubbleFrame> self(this);
  // The first action serves finished ship builds, which concern only the dot checks. The second
  // serves the supply ship, whose return has a bubble message of its own, so it refreshes both.
  _checks = std::make_unique<StationStateRedDotChecks>(
      [self] {
        if (self) self->RefreshRedDot();
      },
      [self] {
        if (self) self->Refresh();
      });
  // The icon shares the bubble's tap handler and is wired once, here. The handler returns when no
  // action is held, so the icon can be tapped at times when no message is up.
  if (buttonIcon) {
    Extension::SetClickEvent(buttonIcon, [self] {
      if (self) self->OnClickSpeechBubble();
    });
  }
  BindChanges(Engine::Ref<UiFrame>(this), [self](bool bubbleToo) {
    if (!self) return;
    // With false the bubble stays as it is, so one the player has tapped away is not brought back
    // by a mere change in ship counts or attendance.
    if (bubbleToo) self->RefreshSpeechBubble();
    self->RefreshRedDot();
  });
  OnWakeUpEvent.AddListener([self] {
    if (self) self->OnWake();
  });
  OnSleepEvent.AddListener([self] {
    if (self) self->OnSleepFrame();
  });
}

void UiLobbyStationStateSpeechBubbleFrame::OnDestroy() {
  OnSleepFrame();
  UiFrame::OnDestroy();
}

void UiLobbyStationStateSpeechBubbleFrame::OnWake() {
  // The group has to exist before Refresh, as both halves of it skip their work without one.
  if (_checks) _checks->Start();
  Refresh();
}

void UiLobbyStationStateSpeechBubbleFrame::OnSleepFrame() {
  if (_checks) _checks->Stop();
}

void UiLobbyStationStateSpeechBubbleFrame::Refresh() {
  RefreshSpeechBubble();
  RefreshRedDot();
}

void UiLobbyStationStateSpeechBubbleFrame::RefreshRedDot() {
  // The bubble has no dot: the look only renews the countdown watches.
  if (_checks && _checks->Cancelables()) (void)_checks->Evaluate();
}

void UiLobbyStationStateSpeechBubbleFrame::RefreshSpeechBubble() {
  // Asleep, no message is sought: the workbench check adds timer watches, and these need a group
  // that will be stopped.
  if (!_checks || !_checks->Cancelables()) return;
  TextPair message;
  // The first message wins, so a workbench in its free window goes before an idle ship factory,
  // then an idle laboratory, then the returned supply ship. A check writes the tap action just
  // before it returns its message, so text and action belong together.
  for (RefreshSpeechBubbleFunc check : _refreshSpeechBubble) {
    message = (this->*check)(_currentOnSpeechBubbleClick);
    if (message) break;
  }
  if (message) {
    Engine::Ref<UiLobbyStationStateSpeechBubbleFrame> self(this);
    if (buttonSpeechBubble) {
      Extension::SetClickEvent(buttonSpeechBubble, [self] {
        if (self) self->OnClickSpeechBubble();
      });
    }
    // The first half of the pair names the place and the second is what it says.
    Extension::SetText(labelName, message->first);
    Extension::SetText(labelSpeech, message->second);
  }
  // Without a message the bubble is only hidden; the labels keep their last text until the next
  // message replaces it.
  if (buttonSpeechBubble) buttonSpeechBubble->sceneObject()->SetActive(message.has_value());
}

void UiLobbyStationStateSpeechBubbleFrame::OnClickSpeechBubble() {
  if (!_currentOnSpeechBubbleClick) return;
  // The action is taken out before it runs, so a second tap finds nothing to do. Hiding the bubble
  // before the call matters too: if the action sets off a refresh that finds a new message, that
  // message stays visible.
  auto action = std::exchange(_currentOnSpeechBubbleClick, nullptr);
  if (buttonSpeechBubble) buttonSpeechBubble->sceneObject()->SetActive(false);
  action();
}

void UiLobbyStationStateSpeechBubbleFrame::OnButtonSide() { OpenTaskStatePanel(); }

// Reports the first working slot that is inside its free-finish window. Upgrade slots passed on
// the way, which are not there yet, get a watch that repeats the search when they enter it.
// Missing bench data, empty entries and slots not at work give no message.
TextPair UiLobbyStationStateSpeechBubbleFrame::RefreshWorkBenchForSpeechBubble(std::function<void()>& onClick) {
  const auto benches = Zov::Data::Manager::Task::Workbenchs();
  if (!benches) return std::nullopt;
  for (const auto& slot : benches->WorkBenchSlotDatas()) {
    if (!slot || !slot->IsWorking()) continue;
    if (slot->IsFreeTime()) {
      // The id is copied into the action, which may run long after the slot data has been
      // replaced.
      const std::string moduleId = slot->BindModuleId();
      onClick = [moduleId] { RunSelectModule(moduleId); };
      return std::make_pair(Zov::Extension::ToLocalize(kTextWorkBench), Zov::Extension::ToLocalize(kTextWorkBenchFree));
    }
    // Only upgrades are waited for; a slot with another kind of task is passed over unless it
    // already reports free time.
    if (slot->TaskType() != ETaskType::upgrade) continue;
    auto timer = slot->TaskTimer();
    if (!timer || !_checks || !_checks->Cancelables()) continue;
    Engine::Ref<UiLobbyStationStateSpeechBubbleFrame> self(this);
    // The first second inside the free window brings the free-finish message.
    _checks->Cancelables()->Add(timer->ObservableOnEverySecond()
                                    .Where([](const Vantel::Utility::ITimerPtr& t) {
                                      // The limit is read afresh each second, so a change in it
                                      // counts at once. The comparison is strict: with a limit of
                                      // 300 seconds, 300 left does not pass and 299 does.
                                      return t->RemainSeconds() < Zov::Data::Helper::CalcConstructFreeTime();
                                    })
                                    .First()
                                    .Subscribe([self](const Vantel::Utility::ITimerPtr&) {
                                      if (self) self->RefreshSpeechBubble();
                                    }));
  }
  return std::nullopt;
}

TextPair UiLobbyStationStateSpeechBubbleFrame::RefreshShipProductForSpeechBubble(std::function<void()>& onClick) {
  for (EModuleType type : kShipFactories) {
    const auto factory = Zov::Data::Manager::Module::GetUnique(type);
    if (!IsBuilt(factory)) continue;
    // Idle means no task of any type. A finished ship whose task is still listed therefore keeps
    // this message away, while the dot check reports it through IsCompleted.
    if (!Zov::Data::Manager::Task::GetAll(factory->ModuleId()).empty()) continue;
    const std::string moduleId = factory->ModuleId();
    onClick = [moduleId] { RunSelectModule(moduleId); };
    return std::make_pair(Zov::Extension::ToLocalize(kTextShipFactory), Zov::Extension::ToLocalize(kTextIdle));
  }
  return std::nullopt;
}

TextPair UiLobbyStationStateSpeechBubbleFrame::RefreshTechResearchForSpeechBubble(std::function<void()>& onClick) {
  const auto laboratory = Zov::Data::Manager::Module::GetUnique(EModuleType::laboratory);
  if (!IsBuilt(laboratory)) return std::nullopt;
  if (!Zov::Data::Manager::Task::GetAll(laboratory->ModuleId()).empty()) return std::nullopt;
  // The laboratory is opened through a fixed shortcut node, so unlike the other messages this
  // action needs no module id and captures nothing.
  onClick = [] {
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kOpenLaboratoryNode), true, nullptr);
  };
  return std::make_pair(Zov::Extension::ToLocalize(kTextLaboratory), Zov::Extension::ToLocalize(kTextIdle));
}

TextPair UiLobbyStationStateSpeechBubbleFrame::RefreshSupplyShipForSpeechBubble(std::function<void()>& onClick) {
  const auto ship =
      std::dynamic_pointer_cast<Target::SupplyShipData>(Zov::Data::Manager::Module::GetUnique(EModuleType::supplyship));
  if (!ship || ship->condition != Target::SupplyShipData::Condition::Opened) return std::nullopt;
  // The test is the same as in the dot check. No watch is set here, because the one from
  // RefreshSupplyShipForRedDot calls Refresh on this frame when the countdown ends, and that comes
  // back to this check.
  if (!Zov::Extension::IsPassed(ship->next_time)) return std::nullopt;
  const std::string moduleId = ship->ModuleId();
  onClick = [moduleId] { RunSelectModule(moduleId); };
  return std::make_pair(Zov::Extension::ToLocalize(kTextSupplyShip), Zov::Extension::ToLocalize(kTextSupplyShipBack));
}

}  // namespace Zov::Scene::Ui::Content::Lobby::Main
