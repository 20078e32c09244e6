/*
 * Runs a side panel that slides in over the base and lists what is going on there, one titled
 * section per subject, with rows that carry a text or a countdown and often a button.
 * InitializePage clones the sections and binds store events; OnOpen makes the subscription holder,
 * fills the sections and starts the slide. The Update methods read the store afresh, build a list
 * of rows and pass it to Section, so an event only has to call the matching Update again. Delayed
 * work hangs on _cancelables, which OnClose disposes and drops. Close only starts the slide out;
 * the base class closes the popup when that slide has ended.
 */
#include "screens/base/popup/ui_task_state_popup.h"

#include <algorithm>
#include <utility>

#include "core/number/number.h"
#include "core/time/fleet_timer.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/game/game_enums.h"
#include "core/util/scene/extension.h"
#include "core/util/text/string_format.h"
#include "data/records/fleet_command.h"
#include "data/records/resource_type.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/progress/attendance_info.h"
#include "data/tables/event_tables.h"
#include "platform/engine/messages.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/base/popup/ui_popup_shorten_time.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/hud/ui_fleet_icon.h"

namespace Zov::Scene::Ui::Content::Popup::TaskState {

namespace {

using Zov::Data::EModuleType;
using Zov::Data::ETaskType;
using Zov::Extension::ToLocalize;
using Icon = UiTaskStateItem::IconType;
namespace Target = Zov::Data::Target;
namespace Protocol = Zov::Net::Web::Protocol;
using Ext = Zov::Scene::Ui::EventHandlerExtensions;
using Row = UiTaskStateItemData;

// UpdateProduceShip walks this list in order, so it also fixes the order of the rows. A factory
// the store does not return is skipped.
constexpr EModuleType kShipFactories[] = {EModuleType::shipfactory_1, EModuleType::shipfactory_2,
                                          EModuleType::shipfactory_3, EModuleType::shipfactory_4};
// Config key of the lowest command centre level at which UpdateManufacture shows its section.
constexpr const char* kManufactureOpenKey = "OPEN_CONTENTS_MANUFACTURE";
constexpr const char* kRewardCenterPage = "Zov.Scene.Ui.Content.Module.RewardCenter.UiModuleRewardCenter";
constexpr int32_t kTextIdle = 102080, kTextGo = 101854, kTextDone = 100346, kTextCollect = 101875;
constexpr int32_t kTextSpeedUp = 100037, kTextFreeFinish = 102187, kTextBuild = 100102, kTextNotBuilt = 103186;
constexpr int32_t kTextRequirement = 100028, kTextCount = 101873;

// Registration happens as a side effect of initialising this constant. The same seven members are
// listed in the copy constructor and in VisitReferences, so a new wired member belongs in all
// three places.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiTaskStatePopup>(UiTaskStatePopup::FullName)
      .Inherits<PopupContent>()
      .Field("tweenpositionRoot", &UiTaskStatePopup::tweenpositionRoot)
      .Field("uiscrollviewState", &UiTaskStatePopup::uiscrollviewState)
      .Field("widget", &UiTaskStatePopup::widget)
      .Field("tableStateRoot", &UiTaskStatePopup::tableStateRoot)
      .Field("uiframeTaskstatetitle", &UiTaskStatePopup::uiframeTaskstatetitle)
      .Field("labelTitle", &UiTaskStatePopup::labelTitle)
      .Field("buttonSide", &UiTaskStatePopup::buttonSide);
  return true;
}();

void RunNode(const std::string& node) {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, node, false, nullptr);
}
void RunNodeSetTo(const std::string& node, const std::string& value) {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, node, value);
}

// SetContent closes the popup itself when the task cannot be shortened, so its result is not
// needed here.
void OpenShortenTime(const std::shared_ptr<Target::DataTaskBase>& task) {
  auto popup = Zov::UI_::OpenPopUp<ShortenTime::UiPopupShortenTime>(false, true);
  if (popup) popup->SetContent(task);
}

std::string CountText(int64_t count) { return ToLocalize(kTextCount) + " " + std::to_string(count); }

bool IsBuilt(const std::shared_ptr<Target::ModuleData>& module) { return module && module->IsConstructed(); }

// Gives 0 when the store has no command centre, which is below any positive opening level, so a
// section gated on the level stays hidden.
int32_t CommandCentreLevel() {
  const auto centre = Zov::Data::Manager::Module::GetUnique(EModuleType::commandcenter);
  return centre ? centre->Level() : 0;
}

// A countdown ends on the step that reaches its end, before the game clock
// reads it as passed: a section rebuilt for it waits for the next frame.
std::function<void()> NextFrame(const std::shared_ptr<Rx::CompositeDisposable>& holder, std::function<void()> action) {
  // Only a weak reference is captured, because rows may keep this function longer than the popup
  // stays open. Once OnClose has dropped the holder, a late timer end finds nothing to lock and
  // does nothing. A null holder, as before the first open, gives the same harmless function.
  std::weak_ptr<Rx::CompositeDisposable> weak = holder;
  return [weak, action = std::move(action)] {
    auto h = weak.lock();
    if (!h) return;
    // The holder owns the one-frame wait, so disposing it before that frame arrives cancels the
    // action.
    h->Add(Rx::NextFrame().Subscribe([action](const Rx::Unit&) { action(); }));
  };
}

}  // namespace

// Calling this from outside refers to this translation unit, so a linker taking it from a static
// library keeps it, and with it the registration done by kTypes. The row types are registered in
// the same call.
void RegisterTaskStateFrames() {
  (void)kTypes;
  RegisterTaskStateRows();
}

// Holds the event handlers made in InitializePage. They last as long as the popup object, not just
// while it is open, and the destructor disposes them.
struct UiTaskStatePopup::Bindings {
  std::vector<std::shared_ptr<IEventHandler>> handlers;
};

UiTaskStatePopup::UiTaskStatePopup() { (void)kTypes; }
// Copies only the wired references. Section clones, bindings, timers and subscriptions start empty
// in the copy, which makes its own in InitializePage and OnOpen; sharing them would let one popup
// dispose what the other still uses.
UiTaskStatePopup::UiTaskStatePopup(const UiTaskStatePopup& other)
    : PopupContent(other),
      tweenpositionRoot(other.tweenpositionRoot),
      uiscrollviewState(other.uiscrollviewState),
      widget(other.widget),
      tableStateRoot(other.tableStateRoot),
      uiframeTaskstatetitle(other.uiframeTaskstatetitle),
      labelTitle(other.labelTitle),
      buttonSide(other.buttonSide) {}
// Stops the slide and the timers as OnClose does, for a popup destroyed while still open, and also
// disposes the event handlers, which OnClose leaves bound for the next open.
UiTaskStatePopup::~UiTaskStatePopup() {
  _disposableOpenPanel.Dispose();
  _disposableClosePanel.Dispose();
  StopLocalTimers();
  if (_cancelables) _cancelables->Dispose();
  if (_bindings) {
    for (auto& h : _bindings->handlers) {
      if (h) h->Dispose();
    }
  }
}

void UiTaskStatePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(tweenpositionRoot);
  v(uiscrollviewState);
  v(widget);
  v(tableStateRoot);
  v(uiframeTaskstatetitle);
  v(labelTitle);
  v(buttonSide);
  // The nine section clones are made at run time and are not template fields, but they are
  // references held by this object all the same and have to be reported with the wired ones.
  for (auto* s : {&StateFleet, &StateProduceShip, &StateTechResearch, &StateShelter, &StateMaintenance,
                  &StateManufacture, &StateTurret, &StateGuild, &StateReward}) {
    v(*s);
  }
  v(_tweenTransform);
  v(_tweenWidget);
}

// The callbacks set up here capture a reference to the popup and test it on each call before
// touching it. Everything in this method is done once; what has to be fresh for each showing
// belongs in OnOpen.
void UiTaskStatePopup::InitializePage() {
  Engine::Ref<UiTaskStatePopup> self(this);
  if (tweenpositionRoot) {
    _tweenTransform = tweenpositionRoot->transform();
    _tweenWidget = tweenpositionRoot->sceneObject()->GetComponent<Widgets::Widget>();
    // The position found in the template is taken as the shown place, and the hidden place has x
    // at minus the panel width. With a width of 600 and a shown x of 0, the slide runs from -600
    // to 0. Without a Widget component the width counts as 0.
    const Engine::Vector3 shown = _tweenTransform->localPosition();
    const float width = _tweenWidget ? static_cast<float>(_tweenWidget->width()) : 0.0f;
    tweenpositionRoot->from = Engine::Vector3(-width, shown.y, shown.z);
    tweenpositionRoot->to = shown;
  }
  if (buttonSide) {
    // Hidden while the panel is moving: OnOpenedPanel shows the button once the slide in has
    // ended, and ClosePanel hides it before the slide out.
    buttonSide->sceneObject()->SetActive(false);
    Extension::SetClickEvent(buttonSide, [self] {
      if (self) self->Close();
    });
  }
  Extension::SetLocalized(labelTitle, kTextTitle);
  if (tableStateRoot && uiscrollviewState) {
    auto view = uiscrollviewState;
    // Restacking the table can change the height of the content, so the scrollbars are brought up
    // to date after each reposition.
    tableStateRoot->onReposition.AddListener([view] {
      if (view) view->UpdateScrollbars();
    });
  }
  // The build-queue section is the template; the others are made from it.
  if (uiframeTaskstatetitle && tableStateRoot) {
    auto make = [this]() -> Engine::Ref<UiTaskStateTitle> {
      auto object = Engine::Instantiate(uiframeTaskstatetitle->sceneObject(), tableStateRoot->transform(), false);
      return object ? object->GetComponent<UiTaskStateTitle>() : Engine::Ref<UiTaskStateTitle>();
    };
    StateFleet = make();
    // The fleet section has to be moved to the front explicitly, because the workbench section is
    // the template itself and existed before any clone.
    if (StateFleet) StateFleet->transform()->SetAsFirstSibling();
    StateProduceShip = make();
    StateTechResearch = make();
    StateShelter = make();
    StateMaintenance = make();
    StateManufacture = make();
    StateTurret = make();
    StateGuild = make();
    StateReward = make();
  }
  PopupContent::InitializePage();

  // The handlers ignore the payload and rebuild a section from the store, except for the two task
  // notices, whose task type decides which section is rebuilt. A handler can fire before the first
  // open, when _cancelables is still null, so the methods it reaches must cope with that.
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiFrame> frame(this);
  constexpr auto mode = EventBind::OpenAndClose;
  auto& h = _bindings->handlers;
  h.push_back(Ext::BindEvent<Target::GuildMissionInfo>(frame, [self](const auto&) {
    if (self) self->UpdateGuild();
  }, mode));
  h.push_back(Ext::BindEvent<Target::GuildResearchState>(frame, [self](const auto&) {
    if (self) self->UpdateGuild();
  }, mode));
  h.push_back(Ext::BindEvent<Target::TaskCreateNotify>(frame, [self](const auto& notice) {
    if (self) self->OnTaskCreate(notice);
  }, mode));
  h.push_back(Ext::BindEvent<Target::TaskDestroyNotify>(frame, [self](const auto& notice) {
    if (self) self->OnTaskDestroy(notice);
  }, mode));
  h.push_back(Ext::BindEvent<Target::FieldOperationSlot>(frame, [self](const auto&) {
    if (self) self->OnUpdateFieldSlot();
  }, mode));
  h.push_back(Ext::BindEvent<Target::ShelterShipData>(frame, [self](const auto&) {
    if (self) self->OnUpdateShelterShipData();
  }, mode));
  // The manufacture section listens to its module as well as to task notices, because its row also
  // shows reserve_items and complete_items, which live in the module data.
  h.push_back(Ext::BindModuleEvent(frame, EModuleType::manufacture, [self](const auto&) {
    if (self) self->OnUpdateManufactureModule();
  }, mode));
  h.push_back(Ext::BindModuleEvent(frame, EModuleType::turret, [self](const auto&) {
    if (self) self->OnUpdateTurretModule();
  }, mode));
  h.push_back(Ext::BindModuleEvent(frame, EModuleType::exchange, [self](const auto&) {
    if (self) self->OnUpdateExchangeModule();
  }, mode));
}

void UiTaskStatePopup::OnOpen() {
  PopupContent::OnOpen();
  _closing = false;
  if (auto root = Zov::UI_::OpenRoot3dContentRoot()) root->Back();
  // The new holder must exist before the Update calls below. They pass it to NextFrame, which
  // keeps only a weak reference to it, and UpdateGuild returns at once without one. With the old
  // order the countdown ends would rebuild nothing.
  if (_cancelables) _cancelables->Dispose();
  _cancelables = std::make_shared<Rx::CompositeDisposable>();
  UpdateFleet();
  UpdateWorkbench();
  UpdateProduceShip();
  UpdateTechResearch();
  UpdateMaintenance();
  UpdateManufacture();
  UpdateShelter();
  UpdateTurret();
  UpdateGuild();
  UpdateReward();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  if (tweenpositionRoot) {
    // The tween is rewound and switched off and the panel is put at its hidden place by hand, so
    // that it does not show at its final place during the updates that pass before OpenPanel
    // starts the slide.
    tweenpositionRoot->ResetToBeginning();
    tweenpositionRoot->enabled(false);
    if (_tweenTransform) _tweenTransform->localPosition(tweenpositionRoot->from);
  }
  OpenPanel();
  // The sections already show what the store holds, so the request takes no callbacks and does not
  // lock the screen. If the research state in the store changes, the GuildResearchState binding
  // brings UpdateGuild.
  if (Zov::Data::Manager::Guild::IsGuildJoined()) {
    Net::Web::Manager::Send(std::make_shared<Protocol::GuildActionResearchStatus>(), nullptr, nullptr, nullptr,
                                 LockType::None);
  }
}

void UiTaskStatePopup::OnClose() {
  _disposableOpenPanel.Dispose();
  _disposableClosePanel.Dispose();
  if (_cancelables) _cancelables->Dispose();
  // Reset as well as disposed: the functions made by NextFrame then fail to lock their weak
  // reference, and UpdateGuild, seeing null, does not start a timer for a popup that is closed.
  _cancelables.reset();
  _workbenchWatch.Clear();
  StopLocalTimers();
  PopupContent::OnClose();
}

// Stops only the timers this popup created. Rows also carry timers obtained from TaskTimer,
// FleetTimer or a task; those come from elsewhere and are left running. Calling this twice is
// harmless, since the pointers are cleared.
void UiTaskStatePopup::StopLocalTimers() {
  for (auto* timer : {&_guildTimer, &_supplyTimer}) {
    if (*timer) (*timer)->Dispose();
    timer->reset();
  }
  for (auto& timer : _turretCooltimeTimer) {
    if (timer) timer->Dispose();
  }
  _turretCooltimeTimer.clear();
}

// A normal call starts the slide out and reports true although the popup is still on screen;
// OnClosedPanel does the real close. _closing is set only around that base call, so if the base
// class comes back into this override, it passes through and does not start another slide.
bool UiTaskStatePopup::Close() {
  if (_closing) return PopupContent::Close();
  ClosePanel();
  return true;
}

// When the base class has handled the step back, nothing changes here. Otherwise the panel is put
// straight at its hidden place without a slide, and any slide in progress is forgotten, so that a
// later OpenPanel starts from a known state.
bool UiTaskStatePopup::Back() {
  if (PopupContent::Back()) return true;
  _disposableOpenPanel.Dispose();
  _disposableClosePanel.Dispose();
  // OpenPanel and ClosePanel read a non-empty handle as a slide in progress and return early. Both
  // handles are therefore replaced by empty ones and not just disposed.
  _disposableOpenPanel = Rx::Disposable();
  _disposableClosePanel = Rx::Disposable();
  if (tweenpositionRoot) {
    tweenpositionRoot->enabled(false);
    if (_tweenTransform) _tweenTransform->localPosition(tweenpositionRoot->from);
  }
  return false;
}

// ---- the slide ----

void UiTaskStatePopup::OpenPanel() {
  // The handle doubles as the flag for an opening in progress, from the wait for the second update
  // until OnOpenedPanel clears it, so a repeated call does not start a second slide.
  if (_disposableOpenPanel) return;
  _disposableClosePanel.Dispose();
  _disposableClosePanel = Rx::Disposable();
  Engine::Ref<UiTaskStatePopup> self(this);
  // The first update lays the fresh sections out; the slide starts on the second.
  _disposableOpenPanel = Rx::EveryUpdate().Skip(1).First().Subscribe([self](const int64_t&) {
    if (!self) return;
    self->ResetScrollPosition();
    // Without a tween there is no finish event to wait for, so the end step is called directly.
    // ClosePanel does the same.
    if (!self->tweenpositionRoot) {
      self->OnOpenedPanel();
      return;
    }
    // One tween serves both directions, so its finish handler is replaced before each play. A
    // handler left from the other direction would close a panel that has just opened.
    self->tweenpositionRoot->onFinished.Set([self] {
      if (self) self->OnOpenedPanel();
    }, true);
    self->tweenpositionRoot->PlayForward();
  });
}

// Ends the opening state by clearing the handle, then lets the user close the panel through the
// side button. The tween is switched off and the panel is set to the exact end position, so
// nothing keeps moving it.
void UiTaskStatePopup::OnOpenedPanel() {
  _disposableOpenPanel.Dispose();
  _disposableOpenPanel = Rx::Disposable();
  if (buttonSide) buttonSide->sceneObject()->SetActive(true);
  if (tweenpositionRoot) {
    tweenpositionRoot->enabled(false);
    if (_tweenTransform) _tweenTransform->localPosition(tweenpositionRoot->to);
  }
}

void UiTaskStatePopup::ClosePanel() {
  if (_disposableClosePanel) return;
  // A close that comes during the wait before the slide in cancels that wait. Otherwise
  // PlayForward could run after PlayReverse and bring the panel back.
  _disposableOpenPanel.Dispose();
  _disposableOpenPanel = Rx::Disposable();
  if (buttonSide) buttonSide->sceneObject()->SetActive(false);
  Engine::Ref<UiTaskStatePopup> self(this);
  if (!tweenpositionRoot) {
    OnClosedPanel();
    return;
  }
  // Held until the slide ends, so a second close does not start another.
  _disposableClosePanel = Rx::Disposable::Create([] {});
  tweenpositionRoot->onFinished.Set([self] {
    if (self) self->OnClosedPanel();
  }, true);
  tweenpositionRoot->PlayReverse();
}

void UiTaskStatePopup::OnClosedPanel() {
  _disposableClosePanel.Dispose();
  _disposableClosePanel = Rx::Disposable();
  if (tweenpositionRoot) {
    tweenpositionRoot->enabled(false);
    if (_tweenTransform) _tweenTransform->localPosition(tweenpositionRoot->from);
  }
  // Lowered again right after the base call, so the next Close after a reopening slides out as
  // usual.
  _closing = true;
  PopupContent::Close();
  _closing = false;
}

// The table is restacked now, but the scroll position is reset on the next frame, after the new
// layout has taken effect. The wait is held by _cancelables, so closing the popup in between drops
// it.
void UiTaskStatePopup::ResetScrollPosition() {
  RepositionStateRootTable();
  Engine::Ref<UiTaskStatePopup> self(this);
  if (_cancelables) {
    _cancelables->Add(Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
      if (self && self->uiscrollviewState) self->uiscrollviewState->ResetPosition();
    }));
  }
}

void UiTaskStatePopup::RepositionStateRootTable() {
  if (tableStateRoot) tableStateRoot->Reposition();
}

// ---- sections ----

void UiTaskStatePopup::ShowSection(const Engine::Ref<UiTaskStateTitle>& section, bool show) {
  if (!section) return;
  // Read before SetActive, since afterwards it would equal show and the change would go unnoticed.
  // The table is restacked only when the visibility really changes.
  const bool was = section->sceneObject()->activeSelf();
  section->sceneObject()->SetActive(show);
  if (was != show) RepositionStateRootTable();
}

// The common last step of the Update methods: an empty list hides the section, any other list
// shows and fills it. SetContent also receives a callback with which the section can have the
// whole table restacked, as the sections below it depend on its height.
Engine::Ref<UiTaskStateTitle> UiTaskStatePopup::Section(const Engine::Ref<UiTaskStateTitle>& section, int32_t title,
                                                        const std::vector<UiTaskStateItemData>& rows) {
  if (!section) return section;
  if (rows.empty()) {
    ShowSection(section, false);
    return section;
  }
  ShowSection(section, true);
  Engine::Ref<UiTaskStatePopup> self(this);
  section->SetContent(ToLocalize(title), [self] {
    if (self) self->RepositionStateRootTable();
  }, rows);
  // ShowSection restacks only when the section was hidden before. New rows can change the height
  // of a section that was already visible, so the table is restacked once more after the fill.
  RepositionStateRootTable();
  return section;
}

// The row for a module that is not constructed yet, with its name wrapped in the disabled colour's
// tags. The button leads to ConstructModule, which decides at the tap what can be done. A null
// module gives an empty type name and a button without effect.
UiTaskStateItemData UiTaskStatePopup::NotBuiltRow(const std::shared_ptr<Target::ModuleData>& module) {
  Row row;
  row.IconType = Icon::Warnning;
  const std::string typeText = module ? Zov::Data::EnumExtension::ToText(module->ModuleType()) : std::string();
  row.name = std::string("[") + _disableColorCode + "]" + Zov::Text::Format(ToLocalize(kTextNotBuilt), typeText) +
             "[-]";
  row.buttonLabel = ToLocalize(kTextBuild);
  row.SetButtonAction(Engine::Ref<UiTaskStatePopup>(this), [module] { ConstructModule(module); });
  return row;
}

void UiTaskStatePopup::OnTaskCreate(const std::shared_ptr<Target::TaskCreateNotify>& notice) {
  if (notice && notice->taskData()) OnTaskChange(static_cast<int32_t>(notice->taskData()->TaskType()));
}

void UiTaskStatePopup::OnTaskDestroy(const std::shared_ptr<Target::TaskDestroyNotify>& notice) {
  if (notice && notice->taskData()) OnTaskChange(static_cast<int32_t>(notice->taskData()->TaskType()));
}

void UiTaskStatePopup::OnUpdateFieldSlot() { UpdateFleet(); }
void UiTaskStatePopup::OnUpdateShelterShipData() { UpdateShelter(); }
void UiTaskStatePopup::OnUpdateManufactureModule() { UpdateManufacture(); }
void UiTaskStatePopup::OnUpdateTurretModule() { UpdateTurret(); }
void UiTaskStatePopup::OnUpdateExchangeModule() { UpdateReward(); }

// Maps a task type to the section that shows it; upgrade and destroy share one because both occupy
// a workbench slot. Types not listed are ignored, so a new task type with a row must be added here
// or its section will not follow the create and destroy notices.
void UiTaskStatePopup::OnTaskChange(int32_t taskType) {
  switch (static_cast<ETaskType>(taskType)) {
    case ETaskType::upgrade:
    case ETaskType::destroy: UpdateWorkbench(); break;
    case ETaskType::build_ship:
    case ETaskType::upgrade_ship: UpdateProduceShip(); break;
    case ETaskType::repair_ship: UpdateMaintenance(); break;
    case ETaskType::manufacture: UpdateManufacture(); break;
    case ETaskType::tech_research: UpdateTechResearch(); break;
    default: break;
  }
}

void UiTaskStatePopup::UpdateFleet() {
  const Engine::Ref<UiTaskStatePopup> self(this);
  const auto slots = Zov::Data::Manager::Common::FleetInfoList();
  const std::vector<std::shared_ptr<Target::Fleet>> fleets =
      slots ? slots->fleet_list : std::vector<std::shared_ptr<Target::Fleet>>{};
  // The larger of the two counts is used so that neither idle slots nor fleets are lost. With 4
  // slots and 2 fleets there are 4 rows, the last two idle; with 1 slot and 2 fleets there are
  // still 2 rows.
  const int32_t count = std::max<int32_t>(Zov::Data::Helper::FieldSlotCount(), static_cast<int32_t>(fleets.size()));
  if (count < 1) {
    ShowSection(StateFleet, false);
    return;
  }
  std::vector<Row> rows;
  for (int32_t i = 0; i < count; ++i) {
    Row row;
    row.IconType = Icon::Slot;
    // Slots are numbered from 1 on screen, so index 0 reads 1. A fleet in the slot replaces this
    // look with its own icon.
    row.iconString = std::to_string(i + 1);
    if (i < static_cast<int32_t>(fleets.size()) && fleets[i]) {
      const auto fleet = fleets[i];
      row.IconType = Icon::Fleet;
      row.iconSpriteName = Extension::IconName(*fleet);
      row.name = Extension::StatusText(*fleet);
      row.fleet = fleet;
      using Command = Target::Fleet::Command;
      const auto command = fleet->FleetCommand();
      // Fleets under these two commands get no countdown, even when they report a time limit.
      if (fleet->HasTimeLimit() && command != Command::STATION_DEFENCE_SUPPORT_EVENT &&
          command != Command::FIELD_OCCUPATION_EVENT) {
        row.timer = Zov::FleetTimer::Instance()->Get(fleet->FleetId());
      }
      row.buttonLabel = ToLocalize(kTextGo);
      // The button holds the fleet itself and not its index, so a tap still goes to the fleet the
      // row shows if the slot list has changed since.
      row.SetButtonAction(self, [fleet] { UiFleetIcon::GoToFleet(fleet); });
    } else {
      row.name = ToLocalize(kTextIdle);
      row.buttonLabel = ToLocalize(101655);
      row.SetButtonAction(self, [] { RunNode("Zov.Shortcut.Node.GoToField"); });
    }
    rows.push_back(std::move(row));
  }
  Section(StateFleet, kTextFleet, rows);
}

void UiTaskStatePopup::UpdateWorkbench() {
  // The watches of the previous rows must go first. Without this, every rebuild would leave one
  // more subscription per running upgrade, each calling for another rebuild.
  _workbenchWatch.Clear();
  const Engine::Ref<UiTaskStatePopup> self(this);
  std::vector<Row> rows;
  const auto benches = Zov::Data::Manager::Task::Workbenchs();
  if (benches) {
    for (const auto& slot : benches->WorkBenchSlotDatas()) {
      Row row;
      if (!slot) continue;
      if (!slot->IsWorking()) {
        const bool available = slot->IsAvailable();
        const bool paid = slot->IsNeedPaid();
        // An available idle slot only gets a text, chosen by whether it is a paid one. A slot that
        // is not available and needs paying gets the button that starts opening it.
        if (available) {
          row.name = ToLocalize(paid ? 102190 : 102189);
        } else if (paid) {
          row.name = ToLocalize(102081);
          row.buttonLabel = ToLocalize(101668);
          row.SetButtonAction(self, [] { Zov::UI_::ProcessOpenWorkbench(); });
        }
        rows.push_back(std::move(row));
        continue;
      }
      const auto module = slot->BindModuleData();
      // The module's own table name: a mine's names its resource, which its type's text does not.
      const std::string moduleName = module ? module->Name() : std::string();
      // A module that is not constructed yet is being built for the first time, so it shows the
      // build text in place of the task type's own. A constructed module at level 3 reads Lv.3,
      // its name and the task text; without a module the line starts with Lv.0.
      const std::string taskText = IsBuilt(module) ? Zov::Data::EnumExtension::ToText(slot->TaskType())
                                                   : ToLocalize(kTextBuild);
      row.name = Zov::Text::Format("Lv.{0} {1} {2}", module ? module->Level() : 0, moduleName, taskText);
      row.timer = slot->TaskTimer();
      row.OnTimerEnd = NextFrame(_cancelables, [self] {
        if (self) self->UpdateWorkbench();
      });
      // Read once per rebuild. A row built before the free window opens therefore needs the watch
      // below to change its button while the panel stays open.
      if (slot->IsFreeTime()) {
        row.buttonLabel = ToLocalize(kTextFreeFinish);
        row.SetButtonAction(self, [module] { GoToModule(module, true); });
      } else {
        row.buttonLabel = ToLocalize(kTextSpeedUp);
        std::shared_ptr<Target::DataTaskBase> task = slot;
        row.SetButtonAction(self, [task] { OpenShortenTime(task); });
        // Only upgrades are watched for the free window. The row of a demolition keeps its
        // speed-up button until a timer end or a task notice rebuilds the section.
        if (row.timer && slot->TaskType() == ETaskType::upgrade) {
          // The first second inside the free window brings the free finish.
          _workbenchWatch.Add(row.timer->ObservableOnEverySecond()
                                  .Where([](const Vantel::Utility::ITimerPtr& t) {
                                    // The comparison is strict. If the free time were 300 seconds,
                                    // the ticks at 301 and 300 would pass by and the one at 299
                                    // would trigger the rebuild.
                                    return t->RemainSeconds() < Zov::Data::Helper::CalcConstructFreeTime();
                                  })
                                  .First()
                                  .Subscribe([self](const Vantel::Utility::ITimerPtr&) {
                                    // The rebuild clears the very collection this subscription
                                    // sits in, so it stays the last thing done here.
                                    if (self) self->UpdateWorkbench();
                                  }));
        }
      }
      rows.push_back(std::move(row));
    }
  }
  // The template object itself serves as the workbench section, so an empty list hides the
  // template. The clones are not affected, as they were made earlier in InitializePage.
  Section(uiframeTaskstatetitle, kTextWorkbench, rows);
}

void UiTaskStatePopup::UpdateProduceShip() {
  const Engine::Ref<UiTaskStatePopup> self(this);
  std::vector<Row> rows;
  for (EModuleType type : kShipFactories) {
    const auto factory = Zov::Data::Manager::Module::GetUnique(type);
    if (!factory) continue;
    if (!factory->IsConstructed()) {
      rows.push_back(NotBuiltRow(factory));
      continue;
    }
    Row row;
    row.name = Zov::Data::EnumExtension::ToText(type);
    // A factory has one row, so the two kinds of task are tried in turn: the ship upgrade is
    // looked up only when there is no ship build, and a build wins if both exist.
    auto task = Zov::Data::Manager::Task::Get(factory->ModuleId(), ETaskType::build_ship);
    if (!task) task = Zov::Data::Manager::Task::Get(factory->ModuleId(), ETaskType::upgrade_ship);
    if (!task) {
      row.buttonLabel = ToLocalize(kTextGo);
      row.SetButtonAction(self, [factory] { GoToModule(factory, true); });
    } else if (task->IsCompleted()) {
      // A finished ship still has its task until it is collected, so completion is tested before
      // the countdown is set up. The row then shows a fixed text and a red dot and leads to the
      // factory.
      row.timerText = ToLocalize(kTextDone);
      row.buttonLabel = ToLocalize(kTextCollect);
      row.IsRedDot = true;
      row.SetButtonAction(self, [factory] { GoToModule(factory, true); });
    } else {
      row.timer = task->TaskTimer();
      row.OnTimerEnd = NextFrame(_cancelables, [self] {
        if (self) self->UpdateProduceShip();
      });
      row.buttonLabel = ToLocalize(kTextSpeedUp);
      row.SetButtonAction(self, [task] { OpenShortenTime(task); });
    }
    rows.push_back(std::move(row));
  }
  Section(StateProduceShip, kTextProduceShip, rows);
}

void UiTaskStatePopup::UpdateTechResearch() {
  const Engine::Ref<UiTaskStatePopup> self(this);
  std::vector<Row> rows;
  if (const auto laboratory = Zov::Data::Manager::Module::GetUnique(EModuleType::laboratory)) {
    if (!laboratory->IsConstructed()) {
      rows.push_back(NotBuiltRow(laboratory));
    } else {
      Row row;
      // The cast is needed for research_key. No task at all and a task of another class both end
      // as null here and show the laboratory as idle.
      const auto task = std::dynamic_pointer_cast<Target::tech_researchTask>(
          Zov::Data::Manager::Task::Get(laboratory->ModuleId(), ETaskType::tech_research));
      if (!task) {
        row.name = ToLocalize(kTextIdle);
        row.buttonLabel = ToLocalize(kTextGo);
        row.SetButtonAction(self, [laboratory] { GoToModule(laboratory, true); });
      } else {
        const auto tree = Zov::Data::Manager::Common::Technology();
        const auto technology = tree ? tree->Skills().Get(task->research_key) : nullptr;
        // A research key that is missing from the technology data leaves the name empty, but the
        // row with its countdown and button is still shown.
        row.name = technology ? technology->FullName() : std::string();
        if (task->IsCompleted()) {
          row.timerText = ToLocalize(kTextDone);
          row.buttonLabel = ToLocalize(kTextCollect);
          row.SetButtonAction(self, [laboratory] { GoToModule(laboratory, true); });
        } else {
          row.timer = task->TaskTimer();
          row.buttonLabel = ToLocalize(kTextSpeedUp);
          std::shared_ptr<Target::DataTaskBase> base = task;
          row.SetButtonAction(self, [base] { OpenShortenTime(base); });
        }
      }
      rows.push_back(std::move(row));
    }
  }
  if (rows.empty()) {
    ShowSection(StateTechResearch, false);
    return;
  }
  Section(StateTechResearch, kTextTechResearch, rows);
}

void UiTaskStatePopup::UpdateMaintenance() {
  const Engine::Ref<UiTaskStatePopup> self(this);
  const auto maintenance = Zov::Data::Manager::Module::GetUnique(EModuleType::maintenance);
  if (!maintenance) {
    ShowSection(StateMaintenance, false);
    return;
  }
  std::vector<Row> rows;
  if (!maintenance->IsConstructed()) {
    rows.push_back(NotBuiltRow(maintenance));
  } else {
    Row row;
    const auto task = Zov::Data::Manager::Task::Get(maintenance->ModuleId(), ETaskType::repair_ship);
    // The states are tested in the order finished, running, none. Testing only for a task first
    // would offer a speed-up for a repair that is already done.
    if (task && task->IsCompleted()) {
      row.name = ToLocalize(100661);
      row.timerText = ToLocalize(kTextDone);
      row.buttonLabel = ToLocalize(kTextCollect);
      row.SetButtonAction(self, [] { RunNode("Zov.Shortcut.Node.OpenUiMainternance"); });
    } else if (task) {
      row.name = ToLocalize(100661);
      row.timer = task->TaskTimer();
      row.buttonLabel = ToLocalize(kTextSpeedUp);
      row.SetButtonAction(self, [task] { OpenShortenTime(task); });
    } else {
      row.name = ToLocalize(kTextIdle);
      row.buttonLabel = ToLocalize(kTextGo);
      row.SetButtonAction(self, [] { RunNode("Zov.Shortcut.Node.OpenUiMainternance"); });
      // Only whether the sum is above zero matters: the red dot then says that there are destroyed
      // ships to repair while the module stands idle. With no ship data the sum stays 0 and there
      // is no dot.
      int64_t destroyed = 0;
      if (const auto ships = Zov::Data::Manager::Common::Ships()) {
        for (const auto& ship : ships->ship_list) destroyed += ship.destroyed;
      }
      row.IsRedDot = destroyed > 0;
    }
    rows.push_back(std::move(row));
  }
  Section(StateMaintenance, kTextMaintenance, rows);
}

void UiTaskStatePopup::UpdateManufacture() {
  const Engine::Ref<UiTaskStatePopup> self(this);
  const auto manufacture = std::dynamic_pointer_cast<Target::ManufactureData>(
      Zov::Data::Manager::Module::GetUnique(EModuleType::manufacture));
  // An unbuilt module hides this section altogether and gives no NotBuiltRow. The command centre
  // must also have reached the configured opening level.
  if (!manufacture || !manufacture->IsConstructed() ||
      CommandCentreLevel() < Zov::Table::Manager::game_config.GetInt(kManufactureOpenKey)) {
    ShowSection(StateManufacture, false);
    return;
  }
  Row row;
  row.name = ToLocalize(100976);
  const bool running = Zov::Data::Manager::Task::Get(manufacture->ModuleId(), ETaskType::manufacture) != nullptr;
  // The item in work counts as a used place next to the reserved ones, and the total is the
  // reserve slots plus one for it. With 2 reserved, one running and 4 reserve slots the row reads
  // 3 / 5; with nothing going on it reads 0 / 5.
  const int64_t reserved = static_cast<int64_t>(manufacture->reserve_items.size()) + (running ? 1 : 0);
  row.timerText = Zov::Text::Format("{0} / {1}", reserved, manufacture->reserve_slot_count + 1);
  row.buttonLabel = ToLocalize(kTextGo);
  std::shared_ptr<Target::ModuleData> module = manufacture;
  row.SetButtonAction(self, [module] { GoToModule(module, true); });
  row.IsRedDot = !manufacture->complete_items.empty();
  Section(StateManufacture, kTextManufacture, {row});
}

void UiTaskStatePopup::UpdateShelter() {
  const Engine::Ref<UiTaskStatePopup> self(this);
  const auto shelter = Zov::Data::Manager::Module::GetUnique(EModuleType::shelter);
  if (!shelter) {
    ShowSection(StateShelter, false);
    return;
  }
  std::vector<Row> rows;
  if (!shelter->IsConstructed()) {
    rows.push_back(NotBuiltRow(shelter));
  } else {
    Row row;
    const auto stored = Zov::Data::Manager::Common::ShelterShips();
    if (stored && stored->IsStored()) {
      row.name = ToLocalize(102567);
      const auto stroedTimer = TaskTimer::Instance()->Get(TaskTimerKey::HousingShips);
      row.timer = stroedTimer;
      row.buttonLabel = ToLocalize(102799);
      const std::string moduleId = shelter->ModuleId();
      // The module id and the ship counts are copied now, because the answer to the message box
      // comes later. The request then names the ships as they were when the row was built,
      // whatever the store holds by that time.
      const std::map<int32_t, int32_t> ships = stored->ships;
      row.SetButtonAction(self, [moduleId, ships] {
        Zov::UI_::OpenMessageBoxYesNo(
            ToLocalize(102575),
            [moduleId, ships](Result result) {
              // Any answer other than Yes sends nothing. The row is not changed here after a Yes
              // either; the ShelterShipData event rebuilds the section when the store changes.
              if (result != Result::Yes) return;
              Zov::X::IntDict<int32_t> shipData;
              for (const auto& [key, count] : ships) shipData[key] = count;
              Net::Web::Manager::Send(std::make_shared<Protocol::ShelterShipMove>(moduleId, false, shipData, 0),
                                           nullptr, nullptr, nullptr, LockType::Delayed);
            });
      });
    } else {
      row.name = ToLocalize(kTextIdle);
      row.buttonLabel = ToLocalize(kTextGo);
      row.SetButtonAction(self, [] { RunNode("Zov.Shortcut.Node.OpenUiShelter"); });
    }
    rows.push_back(std::move(row));
  }
  Section(StateShelter, kTextShelter, rows);
}

void UiTaskStatePopup::UpdateTurret() {
  const Engine::Ref<UiTaskStatePopup> self(this);
  const auto turret =
      std::dynamic_pointer_cast<Target::TurretData>(Zov::Data::Manager::Module::GetUnique(EModuleType::turret));
  if (!turret) {
    ShowSection(StateTurret, false);
    return;
  }
  if (!turret->IsConstructed()) {
    // Unlike the shelter, an unbuilt turret is offered for building only once
    // IsOkUpgradeRequireModule holds; until then the section stays hidden.
    if (!turret->IsOkUpgradeRequireModule()) {
      ShowSection(StateTurret, false);
      return;
    }
    Section(StateTurret, kTextTurret, {NotBuiltRow(turret)});
    return;
  }
  // The cooldown timers of the previous rows are stopped before new ones are made, or each rebuild
  // would leave another set running with no row to show them.
  for (auto& timer : _turretCooltimeTimer) {
    if (timer) timer->Dispose();
  }
  _turretCooltimeTimer.clear();
  std::vector<Row> rows;
  const auto list = turret->turret_list;
  const size_t count = list ? list->size() : 0;
  auto rebuild = NextFrame(_cancelables, [self] {
    if (self) self->UpdateTurret();
  });
  for (size_t i = 0; i < count; ++i) {
    const auto& info = (*list)[i];
    Row row;
    row.IconType = Icon::Slot;
    row.iconString = std::to_string(i + 1);
    // The row shows the position from 1, while the shortcut node gets it from 0: the first turret
    // is labelled 1 and opened with the value 0.
    const std::string id = std::to_string(i);
    row.SetButtonAction(self, [id] { RunNodeSetTo("Zov.Shortcut.Node.OpenUiTurret", id); });
    const std::string name = turret->GetTurretName(info.TurretType);
    if (info.IsOpenState()) {
      row.name = name;
      row.timer = TaskTimer::Instance()->Get(info.TimerKey());
      row.OnTimerEnd = rebuild;
      row.buttonLabel = ToLocalize(101825);
    } else if (info.IsCoolState()) {
      row.name = name + " " + ToLocalize(kTextIdle);
      // The open state uses a timer kept by TaskTimer, but the cooldown gets one made here,
      // spanning use_end_time to cool_end_time: 1000 and 1600 would give a span of 600 seconds. It
      // is stored in _turretCooltimeTimer so that a rebuild or a close can dispose it.
      auto timer = Vantel::Utility::Timer::CreateFromSeconds(info.use_end_time, info.cool_end_time, 0);
      if (timer) {
        timer->Start();
        _turretCooltimeTimer.push_back(timer);
      }
      row.timer = timer;
      row.OnTimerEnd = rebuild;
      row.buttonLabel = ToLocalize(kTextGo);
    } else {
      row.name = name + " " + ToLocalize(kTextIdle);
      row.buttonLabel = ToLocalize(kTextGo);
    }
    rows.push_back(std::move(row));
  }
  Section(StateTurret, kTextTurret, rows);
}

void UiTaskStatePopup::UpdateGuild() {
  if (!_cancelables) return;  // the bindings may fire before the first open
  const Engine::Ref<UiTaskStatePopup> self(this);
  if (!Zov::Data::Manager::Guild::IsGuildJoined()) {
    ShowSection(StateGuild, false);
    return;
  }
  // The timer behind the previous donation row is stopped first. A new one is made only if the
  // wait is still on, so this member never holds a timer from an older set of rows.
  if (_guildTimer) _guildTimer->Dispose();
  _guildTimer.reset();
  auto rebuild = NextFrame(_cancelables, [self] {
    if (self) self->UpdateGuild();
  });
  std::vector<Row> rows;
  {
    Row row;
    row.name = ToLocalize(101293);
    const auto state = Zov::Data::Manager::Guild::GuildResearchState();
    // The test for Last guards the two times read from it just below. While the donation wait is
    // on, the row counts down from start_time to end_time; otherwise it shows how many donations
    // are possible, which is 0 when there is no state.
    if (state && state->HasOverTimeDonation() && state->Last<Zov::Data::Source::Packet::GuildResearchState>()) {
      _guildTimer = Vantel::Utility::Timer::CreateFromSeconds(state->Last<Zov::Data::Source::Packet::GuildResearchState>()->start_time, state->Last<Zov::Data::Source::Packet::GuildResearchState>()->end_time, 0);
      if (_guildTimer) _guildTimer->Start();
      row.timer = _guildTimer;
      row.OnTimerEnd = rebuild;
    } else {
      const int32_t able = state ? state->GetAbleDonateValue() : 0;
      row.timerText = CountText(able);
      row.IsRedDot = able > 0;
    }
    row.buttonLabel = ToLocalize(kTextGo);
    row.SetButtonAction(self, [] { RunNode("Zov.Shortcut.Node.Guild.OpenUiGuildResearch"); });
    rows.push_back(std::move(row));
  }
  const auto mission = Zov::Data::Manager::Guild::GuildMission();
  if (mission && mission->IsOpenLevelAndShowResultMessage(true)) {
    // Without a Source both counts are 0, which leaves the two mission rows without a button.
    const int32_t questLeft = mission->Source ? mission->Source->quest_left_count : 0;
    const int32_t helpLeft = mission->Source ? mission->Source->help_left_count : 0;
    Row quests;
    quests.name = ToLocalize(102147);
    // The number of quests left is shown while one can be accepted freely. Otherwise the quest in
    // progress shows its countdown, unless it is already in the Complete state.
    if (mission->IsAvailableFreeAccept()) {
      quests.timerText = CountText(questLeft);
    } else if (const auto progress = mission->GetFreeProgressQuest();
               progress && progress->Status() != Target::GuildMissionProgress::State::Complete) {
      quests.timer = progress->Timer();
      quests.OnTimerEnd = rebuild;
    }
    if (questLeft > 0) {
      quests.buttonLabel = ToLocalize(kTextGo);
      quests.SetButtonAction(self, [] { RunNodeSetTo("Zov.Shortcut.Node.Guild.OpenUiGuildMission", "0"); });
    }
    rows.push_back(std::move(quests));
    Row help;
    help.name = ToLocalize(102149);
    help.timerText = CountText(helpLeft);
    if (helpLeft > 0) {
      help.buttonLabel = ToLocalize(kTextGo);
      help.SetButtonAction(self, [] { RunNodeSetTo("Zov.Shortcut.Node.Guild.OpenUiGuildMission", "2"); });
    }
    rows.push_back(std::move(help));
  }
  Section(StateGuild, kTextGuild, rows);
}

void UiTaskStatePopup::UpdateReward() {
  const Engine::Ref<UiTaskStatePopup> self(this);
  std::vector<Row> rows;
  const auto exchange =
      std::dynamic_pointer_cast<Target::ExchangeData>(Zov::Data::Manager::Module::GetUnique(EModuleType::exchange));
  if (exchange && exchange->IsConstructed()) {
    Row row;
    row.name = ToLocalize(102801);
    if (exchange->free_count >= 1) {
      row.timerText = CountText(exchange->free_count);
      row.buttonLabel = ToLocalize(kTextGo);
      row.SetButtonAction(self, [] { RunNode("Zov.Shortcut.Node.OpenUiExchange"); });
      row.IsRedDot = true;
    } else {
      row.timerText = ToLocalize(kTextCollect);
    }
    rows.push_back(std::move(row));
  }
  const auto supply =
      std::dynamic_pointer_cast<Target::SupplyShipData>(Zov::Data::Manager::Module::GetUnique(EModuleType::supplyship));
  if (supply && supply->condition != Target::SupplyShipData::Condition::Locked) {
    Row row;
    row.name = ToLocalize(100316);
    // Taken once, so that the text and the button further down agree on whether the ship is back,
    // even if next_time passes while the row is being built.
    const bool back = Zov::Extension::IsPassed(supply->next_time);
    if (supply->condition == Target::SupplyShipData::Condition::Completed) {
      row.timerText = ToLocalize(102089);
    } else if (back) {
      row.timerText = ToLocalize(102088);
    } else {
      // The timer starts from the current synchronized second and not from the ship's departure,
      // so it covers only the time left: at 5000 with next_time_second at 5600 it runs for 600
      // seconds. The earlier one is disposed because this method runs again on exchange module
      // events.
      if (_supplyTimer) _supplyTimer->Dispose();
      const auto now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
      _supplyTimer = Vantel::Utility::Timer::CreateFromSeconds(now, supply->next_time_second, 0);
      if (_supplyTimer) _supplyTimer->Start();
      row.timer = _supplyTimer;
      row.OnTimerEnd = NextFrame(_cancelables, [self] {
        if (self) self->UpdateReward();
      });
    }
    if (back) {
      row.buttonLabel = ToLocalize(102307);
      std::shared_ptr<Target::ModuleData> module = supply;
      row.SetButtonAction(self, [module] { GoToModule(module, true); });
      row.IsRedDot = true;
    }
    rows.push_back(std::move(row));
  }
  {
    Row row;
    row.name = ToLocalize(101388);
    const auto attendance = Zov::Data::Manager::Mission::Attendance();
    // Missing attendance data counts as taken, so the row offers no button and no red dot for a
    // reward that is not known to be there.
    const bool taken = !attendance || attendance->reward_flag != 0;
    row.timerText = ToLocalize(taken ? 101551 : 102438);
    if (!taken) {
      row.buttonLabel = ToLocalize(102307);
      row.IsRedDot = true;
      row.SetButtonAction(self, [] {
        // The page is looked up by class name at the tap and told its tab by a message, so this
        // code does not depend on the page's type. If no class has that name, the tap only logs an
        // error.
        if (auto type = Zov::UI_::FrameClassByName(kRewardCenterPage)) {
          // The reward centre opens on the attendance event's tab.
          auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(ToLocalize(102282)));
          if (page) {
            // With DontRequireReceiver, a page that has no SetContents handler simply stays on the
            // tab it opened with.
            Engine::Messages::Send(page->sceneObject(), "SetContents",
                                   Zov::Table::event_baseTable::EventCode::Attendance,
                                   Engine::SendMessageOptions::DontRequireReceiver);
          }
        } else {
          Debug::LogError(std::string("UI: no page ") + kRewardCenterPage + " for the attendance reward");
        }
      });
    }
    rows.push_back(std::move(row));
  }
  Section(StateReward, kTextReward, rows);
}

// ---- actions ----

void UiTaskStatePopup::GoToModule(const std::shared_ptr<Target::ModuleData>& module, bool isOpenCommand) {
  if (!module) return;
  // A module that has no object in the lobby is skipped silently, so the tap has no effect.
  if (auto object = Zov::Scene::Lobby::Module::Manager::GetModule(module->ModuleId())) {
    object->Select(isOpenCommand);
  }
}

void UiTaskStatePopup::ConstructModule(const std::shared_ptr<Target::ModuleData>& module) {
  // The row may be older than the module's state, so the state is checked again at the tap. A
  // module constructed in the meantime needs nothing more.
  if (!module || module->IsConstructed()) return;
  if (module->IsUnlockable()) {
    // Construction already under way only leads to the module through the shortcut node; otherwise
    // the module is selected with the open command, as from the other rows.
    if (module->IsUpgrading()) {
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues,
                    std::string("Zov.Shortcut.Node.MoveModule"), std::vector<std::string>{module->ModuleId(), "0"});
    } else {
      GoToModule(module, true);
    }
    return;
  }
  // Reached only when the module cannot be unlocked yet. Just the first unmet requirement is
  // named: if the first of three keys is met and the other two are not, the message tells of the
  // second, and the third comes up on a later tap.
  for (const std::string& key : module->UpgradeRequireModuleKeys()) {
    if (Target::ModuleData::CheckUpgradeRequireModule(key)) continue;
    EModuleType type{};
    int32_t level = 0;
    Zov::Data::EResourceType resource{};
    // A key that cannot be parsed has no type or level to name, so the search ends there without a
    // message.
    if (!Zov::Data::Helper::ParseModuleKey(key, type, level, resource)) return;
    Zov::UI_::ShowToastMessage(
        Zov::Text::Format(ToLocalize(kTextRequirement), Zov::Data::EnumExtension::ToText(type, resource), level));
    return;
  }
}

}  // namespace Zov::Scene::Ui::Content::Popup::TaskState
