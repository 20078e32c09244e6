// The module upgrade page: binding to a module, the queue slot's countdown,
// the contents and buttons, the ordered checks of a click and the request.
#include "screens/base/module/ui_module_upgrade.h"

#include <cstdint>

#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/util/text/string_format.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/social/council_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/local/toast_message.h"
#include "data/tables/game_config_table.h"
#include "data/tables/helper.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "net/protocol/station/mine_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/engine/camera.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "screens/base/module/ui_module_feature.h"
#include "screens/base/module/ui_module_upgrade_condition.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_roots.h"
#include "screens/base/lobby/ui_lobby_work_bench_frame.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/widgets/slots/ui_required_resources.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module {

namespace {

using ModuleUpgradeSelf = UiModuleUpgrade;
using Data::EModuleType;
using Data::EResourceType;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;

// Ties the template's field names to the members during static initialization. The strings have to
// match the template, so a member can be renamed without them but not the other way round.
const bool kUpgradeTypes = [] {
  Engine::TemplateTypes::Register<ModuleUpgradeSelf>(ModuleUpgradeSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("buttonClose", &ModuleUpgradeSelf::buttonClose)
      .Field("widgetPivotForceEffect", &ModuleUpgradeSelf::widgetPivotForceEffect)
      .Field("widgetPivotExpEffect", &ModuleUpgradeSelf::widgetPivotExpEffect)
      .Field("uiframeUiModuleFeature", &ModuleUpgradeSelf::uiframeUiModuleFeature)
      .Field("labelMaxLevel", &ModuleUpgradeSelf::labelMaxLevel)
      .Field("labelCondition", &ModuleUpgradeSelf::labelCondition)
      .Field("uiframeUiModuleUpgradeCondition", &ModuleUpgradeSelf::uiframeUiModuleUpgradeCondition)
      .Field("gridButtons", &ModuleUpgradeSelf::gridButtons)
      .Field("buttonUpgradeGold", &ModuleUpgradeSelf::buttonUpgradeGold)
      .Field("labelUpgradeGoldNeed", &ModuleUpgradeSelf::labelUpgradeGoldNeed)
      .Field("labelUpgradeGold", &ModuleUpgradeSelf::labelUpgradeGold)
      .Field("buttonUpgrade", &ModuleUpgradeSelf::buttonUpgrade)
      .Field("labelUpgradeTime", &ModuleUpgradeSelf::labelUpgradeTime)
      .Field("labelUpgrade", &ModuleUpgradeSelf::labelUpgrade);
  // Registers the page as a class that answers FindSceneObject, the method that points the guide
  // at a button or condition.
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<ModuleUpgradeSelf>();
  return true;
}();

template <class W>
void ShowUpgradeWidget(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}
// Asks for activity in the whole hierarchy, so a button that is itself switched on counts as not
// shown while its grid is hidden.
template <class W>
bool ShownW(const Engine::Ref<W>& w) {
  return w && w->sceneObject()->activeInHierarchy();
}
void Enable(const Engine::Ref<Widgets::Button>& b, bool on) {
  if (b) b->isEnabled(on);
}

// Without cash data the player counts as having 0 gold, so any positive price is treated as too
// high.
int64_t Gold() {
  auto cash = Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}

// True only if no slot is free: a null slot or an idle one makes it false. Unknown benches also
// give false, so missing data doesn't report the queues as busy, while an empty slot list gives
// true.
bool AllSlotsWorking(const std::shared_ptr<Data::Target::WorkBenchData>& benches) {
  if (!benches) return false;
  for (const auto& slot : benches->WorkBenchSlotDatas()) {
    if (!slot || !slot->IsWorking()) return false;
  }
  return true;
}

// The row's base time passed through CalcConstructTime; 0 when there is no row.
int64_t UpgradeSeconds(const Table::IModuleCommonTableItem* row) {
  return row ? Data::Helper::CalcConstructTime(row->TIME_()) : 0;
}

}  // namespace

ModuleUpgradeSelf::UiModuleUpgrade() : _cancelableTimer(std::make_shared<Rx::CompositeDisposable>()) {}
// Copies the scene references but gives the copy its own timer container. Sharing it would let one
// page's Clear cancel the other's countdown. The module binding, its callback and the running
// timer are left out of the list, so a copy must be bound through SetContent.
ModuleUpgradeSelf::UiModuleUpgrade(const UiModuleUpgrade& other)
    : UiPageForZov(other),
      IFindSceneObject(other),
      buttonClose(other.buttonClose),
      widgetPivotForceEffect(other.widgetPivotForceEffect),
      widgetPivotExpEffect(other.widgetPivotExpEffect),
      uiframeUiModuleFeature(other.uiframeUiModuleFeature),
      labelMaxLevel(other.labelMaxLevel),
      labelCondition(other.labelCondition),
      uiframeUiModuleUpgradeCondition(other.uiframeUiModuleUpgradeCondition),
      gridButtons(other.gridButtons),
      buttonUpgradeGold(other.buttonUpgradeGold),
      labelUpgradeGoldNeed(other.labelUpgradeGoldNeed),
      labelUpgradeGold(other.labelUpgradeGold),
      buttonUpgrade(other.buttonUpgrade),
      labelUpgradeTime(other.labelUpgradeTime),
      labelUpgrade(other.labelUpgrade),
      _cancelableTimer(std::make_shared<Rx::CompositeDisposable>()) {}
// Ends the subscriptions and takes the change callback out of the module store. After a regular
// OnClose the callback is already reset and the second part does nothing.
ModuleUpgradeSelf::~UiModuleUpgrade() {
  if (_cancelableTimer) _cancelableTimer->Dispose();
  if (_moduleCallback && !_boundModuleId.empty()) {
    Data::Manager::Module::RemoveOnChangeCallback(_boundModuleId, _moduleCallback);
  }
}

// ---- binding ----

void ModuleUpgradeSelf::ModuleData(const std::shared_ptr<Data::Target::ModuleData>& value) {
  _moduleData = value;
  // A null module only drops the binding and leaves the two rows as they were, so code that uses
  // the rows has to check _moduleData first.
  if (!value) return;
  const int32_t level = value->Level();
  _moduleTableItem = value->GetModuleTableItem(level);
  // A level at the top of its range (a bad record) has none after it.
  const bool hasNext = level < INT32_MAX;
  // This row also serves as the sign that a next level exists: when it is null, RefreshContents
  // shows the top-level state.
  _moduleNextLevelTableItem = hasNext ? value->GetModuleTableItem(level + 1) : nullptr;
  // For a mine being built, rows the module can't supply are looked up by type, chosen resource
  // and level. This reads _isBuildMine and _mineResourceType, so both must be set before the
  // module is.
  if (_isBuildMine) {
    if (!_moduleTableItem) {
      _moduleTableItem = Data::Target::MineData::GetMineTableItem(value->ModuleType(), _mineResourceType, level);
    }
    if (!_moduleNextLevelTableItem && hasNext) {
      _moduleNextLevelTableItem =
          Data::Target::MineData::GetMineTableItem(value->ModuleType(), _mineResourceType, level + 1);
    }
  }
}

EModuleType ModuleUpgradeSelf::ModuleType() const { return _moduleData ? _moduleData->ModuleType() : EModuleType::none; }
std::string ModuleUpgradeSelf::ModuleId() const { return _moduleData ? _moduleData->ModuleId() : std::string(); }

// Opening by content: a resource type in the data marks the building of a mine, none an ordinary
// upgrade. Content of another class, or without a module, is ignored and the current binding
// stays.
void ModuleUpgradeSelf::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  auto data = std::dynamic_pointer_cast<UiContentPage::ContentData>(content);
  if (!data || !data->ModuleData) return;
  const bool isMine = data->ResourceType != EResourceType::none;
  SetContent(data->ModuleData, isMine, data->ResourceType);
}

void ModuleUpgradeSelf::SetContent(const std::shared_ptr<Data::Target::ModuleData>& data) {
  SetContent(data, false, EResourceType::none);
}

// Binds the page to a module: it swaps the change callback, loads the rows, moves the camera, then
// draws. It may be called again for another module while the page is open.
void ModuleUpgradeSelf::SetContent(const std::shared_ptr<Data::Target::ModuleData>& data, bool isBuildMine,
                      EResourceType resourceType) {
  if (!data) return;
  // The old callback goes first, while _boundModuleId still names the module it was added under.
  if (_moduleCallback && !_boundModuleId.empty()) {
    Data::Manager::Module::RemoveOnChangeCallback(_boundModuleId, _moduleCallback);
  }
  // Set before ModuleData, which uses both to choose the fallback rows.
  _mineResourceType = resourceType;
  _isBuildMine = isBuildMine;
  ModuleData(data);
  _boundModuleId = data->ModuleId();
  // The callback holds an engine reference and tests it on each call, so a change that arrives
  // after the page is gone does nothing.
  auto self = Engine::Ref<ModuleUpgradeSelf>(this);
  _moduleCallback = std::make_shared<const std::function<void(const std::shared_ptr<Data::Target::ModuleData>&)>>(
      [self](const std::shared_ptr<Data::Target::ModuleData>& changed) {
        if (self) self->OnUpdateModuleData(changed);
      });
  Data::Manager::Module::AddOnChangeCallback(_boundModuleId, _moduleCallback);
  _workBenchData = Data::Manager::Task::Workbenchs();
  if (auto camera = Scene::Display::Camera::SECameraLobby::Instance()) {
    if (auto module = ::Zov::Scene::Lobby::Module::Manager::GetModule(data)) camera->ZoomTo(module, data->ModuleId(), 0);
  }
  // The slot comes before the contents, because RefreshButtons depends on whether an upgrade timer
  // was found.
  RefreshQueueSlot();
  RefreshContents();
  UpdateTriggerUpgradeUi(data, true);
  UpdateTriggerUpgradeUiGuide(true);
}

// Reached through the callback added in SetContent. A closed page ignores the change. The level
// may have risen, so rows, countdown and contents are all renewed.
void ModuleUpgradeSelf::OnUpdateModuleData(const std::shared_ptr<Data::Target::ModuleData>& data) {
  if (!IsOpened() || !data) return;
  ModuleData(data);
  RefreshQueueSlot();
  RefreshContents();
}

void ModuleUpgradeSelf::ReloadModule() {
  if (!_moduleData || _moduleData->ModuleType() == EModuleType::none) return;
  // When the store no longer has the module, the page keeps the data it holds and still redraws.
  if (auto fresh = Data::Manager::Module::Get(_moduleData->ModuleId())) ModuleData(fresh);
  _workBenchData = Data::Manager::Task::Workbenchs();
  RefreshQueueSlot();
  RefreshContents();
}

void ModuleUpgradeSelf::Refresh() {
  RefreshQueueSlot();
  RefreshContents();
}

// ---- the queue working on this module ----

void ModuleUpgradeSelf::RefreshQueueSlot() {
  // Clear ends the old subscriptions but leaves the container usable; after Dispose anything added
  // would be disposed at once. Without it each refresh would leave another countdown running.
  _cancelableTimer->Clear();
  _upgradeTimer.reset();
  _freeCaptionShown = false;
  if (!_moduleData) return;
  const std::string id = _moduleData->ModuleId();
  // The timer belongs to the slot whose bound module is this one, the first slot being checked
  // before the second. If neither matches, no timer is kept and the page offers an upgrade.
  if (_workBenchData) {
    if (_workBenchData->MU1 && _workBenchData->MU1->BindModuleId() == id) {
      _upgradeTimer = TaskTimer::Instance()->Get(TaskTimer::Key::WorkBench_1);
    } else if (_workBenchData->MU2 && _workBenchData->MU2->BindModuleId() == id) {
      _upgradeTimer = TaskTimer::Instance()->Get(TaskTimer::Key::WorkBench_2);
    }
  }
  if (!_upgradeTimer) return;
  // The work on this module has already run out, so there is nothing left to count and the page
  // closes instead of subscribing.
  if (_upgradeTimer->RemainTicks() < 0) {
    Close();
    return;
  }
  auto self = Engine::Ref<ModuleUpgradeSelf>(this);
  // Each tick writes the remaining time, then checks whether the rest is short enough for the free
  // caption.
  _cancelableTimer->Add(_upgradeTimer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    X::SetDHMSFromTicks(self->labelUpgradeTime, t->RemainTicks());
    // Integer division drops the fraction, so 299.9 seconds count as 299.
    const int64_t seconds = t->RemainTicks() / Vantel::Utility::Timer::SecondsToTick(int64_t{1});
    // With a free time of 300 seconds, 301 leaves here and 300 goes on. The flag makes the caption
    // change happen once per timer; RefreshQueueSlot resets it.
    if (self->_freeCaptionShown || seconds > Data::Helper::CalcConstructFreeTime()) return;
    auto* condition = self->uiframeUiModuleUpgradeCondition.Get();
    if (condition && condition->IsConditionsOk() && self->_moduleData && self->_moduleData->IsOkUpgradeRequireModule()) {
      self->_freeCaptionShown = true;
      X::SetLocalized(self->labelUpgrade, kTextBuild);
    }
  }));
  // The end of the countdown closes the page, unless it was closed in the meantime.
  _cancelableTimer->Add(_upgradeTimer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self && self->IsOpened()) self->Close();
  }));
}

// ---- contents ----

void ModuleUpgradeSelf::RefreshContents() {
  if (!_moduleData) return;
  auto* feature = uiframeUiModuleFeature.Get();
  // Top level: the features, conditions and buttons are hidden and the maximum text takes their
  // place. All of these are switched back below, since the same page can later be bound to a
  // module that can still rise.
  if (!_moduleNextLevelTableItem) {
    if (feature) {
      X::SetLocalized(feature->LabelGoal(), kTextGoalMax);
      ShowUpgradeWidget(feature->LabelGoalLevel(), false);
    }
    ShowUpgradeWidget(uiframeUiModuleFeature, false);
    ShowUpgradeWidget(uiframeUiModuleUpgradeCondition, false);
    ShowUpgradeWidget(gridButtons, false);
    ShowUpgradeWidget(labelMaxLevel, true);
    X::SetLocalized(labelMaxLevel, kTextMaxLevel);
    return;
  }
  if (feature) {
    X::SetLocalized(feature->LabelGoal(), kTextGoal);
    ShowUpgradeWidget(feature->LabelGoalLevel(), true);
    // The goal is the level after the current one. Adding 1 can't overflow, as a next row is only
    // looked up below INT32_MAX.
    X::SetText(feature->LabelGoalLevel(), std::to_string(_moduleData->Level() + 1));
  }
  ShowUpgradeWidget(uiframeUiModuleFeature, true);
  ShowUpgradeWidget(uiframeUiModuleUpgradeCondition, true);
  ShowUpgradeWidget(gridButtons, true);
  ShowUpgradeWidget(labelMaxLevel, false);
  // For a mine to be built the module doesn't settle the resource, so the chosen type is passed on
  // to both frames.
  if (_isBuildMine) {
    if (feature) feature->SetContent(_moduleData, _mineResourceType);
    if (uiframeUiModuleUpgradeCondition) uiframeUiModuleUpgradeCondition->SetContent(_moduleData, _mineResourceType);
  } else {
    if (feature) feature->SetContent(_moduleData);
    if (uiframeUiModuleUpgradeCondition) uiframeUiModuleUpgradeCondition->SetContent(_moduleData);
  }
  // Comes last, because enabling the buttons asks the condition frame, which has just received its
  // content.
  RefreshButtons();
}

// Sets time, captions, gold price and the enabled state from the current level's row.
void ModuleUpgradeSelf::RefreshButtons() {
  X::SetDHMSFromSeconds(labelUpgradeTime, static_cast<double>(UpgradeSeconds(_moduleTableItem)));
  if (gridButtons) gridButtons->Reposition();
  // A slot is already working on this module, so gold can't start another upgrade. Returning here
  // also keeps the caption that the countdown may have changed, as the countdown sets it only
  // once.
  if (_upgradeTimer) {
    ShowUpgradeWidget(buttonUpgradeGold, false);
    return;
  }
  // Level 0 stands for a module not built yet: it gets the build caption and no gold button.
  if (_moduleData && _moduleData->Level() != 0) {
    X::SetLocalized(labelUpgrade, kTextUpgrade);
    const int32_t needGold = _moduleTableItem ? Data::Helper::CalcNeedGoldForModuleUpgrade(*_moduleTableItem) : 0;
    ShowUpgradeWidget(buttonUpgradeGold, true);
    auto self = Engine::Ref<ModuleUpgradeSelf>(this);
    // The handler carries the price shown at this refresh, and each later refresh replaces it, so
    // the confirmation asks for the amount on the button.
    X::SetClickEvent(buttonUpgradeGold, [self, needGold] {
      if (self) self->ClickUpgradeUseGold(needGold);
    });
    // With 500 gold and a price of 1,200 the price only changes colour; the button isn't blocked
    // for it, as the click leads on to the gold store. A price of 0 reads as free, which is also
    // what a missing row gives.
    if (needGold != 0) {
      X::SetText(labelUpgradeGoldNeed, X::ToNumberWithComma(needGold));
      if (Gold() < needGold) {
        X::SetColorNotEnough(labelUpgradeGoldNeed);
      } else {
        X::SetColorEnough(labelUpgradeGoldNeed);
      }
    } else {
      X::SetLocalized(labelUpgradeGoldNeed, kTextFree);
      X::SetColorEnough(labelUpgradeGoldNeed);
    }
  } else {
    X::SetLocalized(labelUpgrade, kTextBuild);
    ShowUpgradeWidget(buttonUpgradeGold, false);
  }
  SetButtonsEnabled();
}

void ModuleUpgradeSelf::SetButtonsEnabled() {
  Enable(buttonUpgradeGold, IsUpgradeButtonEnable(true));
  Enable(buttonUpgrade, IsUpgradeButtonEnable(false));
}

// Decides whether a button can be pressed. Mine limit, permission and required modules hold for
// both buttons; the item and a free queue matter only without gold.
bool ModuleUpgradeSelf::IsUpgradeButtonEnable(bool isUseGold) const {
  if (!_moduleData) return false;
  // A mine to be built counts against the limit of its resource: with 3 of 3 in place both buttons
  // are off.
  if (_isBuildMine && Data::Target::MineData::GetMineCount(_mineResourceType) >=
                          Data::Target::MineData::GetMaxMineCount(_mineResourceType)) {
    return false;
  }
  if (!_moduleData->IsAllowUpgrade() || !_moduleData->IsOkUpgradeRequireModule()) return false;
  if (isUseGold) return true;
  // Missing resources are not tested here on purpose of the click, which then opens the popup for
  // obtaining them.
  if (uiframeUiModuleUpgradeCondition && !uiframeUiModuleUpgradeCondition->IsItemConditionOk()) return false;
  if (AllSlotsWorking(_workBenchData)) return false;
  return true;
}

// ---- clicks ----

void ModuleUpgradeSelf::ClickUpgradeInTime() { ClickUpgrade(false, 0); }
// Both buttons end in ClickUpgrade and differ in the flag and the price.
void ModuleUpgradeSelf::ClickUpgradeUseGold(int32_t needGold) { ClickUpgrade(true, needGold); }

// Runs the checks in order and stops at the first that fails, with a message or popup for it; only
// a click that passes them all sends. The tests behind the enabled state are repeated, because the
// data may have changed since the last refresh.
void ModuleUpgradeSelf::ClickUpgrade(bool isUseGold, int32_t needGold) {
  if (!_moduleData) return;
  if (_isBuildMine && Data::Target::MineData::GetMineCount(_mineResourceType) >=
                          Data::Target::MineData::GetMaxMineCount(_mineResourceType)) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextMineMax));
    return;
  }
  if (!_moduleData->IsAllowUpgrade()) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextNotAllowed));
    return;
  }
  if (!_moduleData->IsOkUpgradeRequireModule()) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextNeedModule));
    return;
  }
  auto self = Engine::Ref<ModuleUpgradeSelf>(this);
  if (isUseGold) {
    // Nothing to pay, so no confirmation is asked and the request goes out at once.
    if (needGold < 1) {
      SendModuleUpgrade(true);
      return;
    }
    // The confirmation is answered later, so the handler checks again that the page exists and
    // compares the price with the gold held at that moment, not at the click.
    UI_::OpenMessageboxUseGoldWithCheck(
        Zov::Text::Format(ToLocalize(kTextGoldConfirm), needGold), needGold,
        [self, needGold](Result result) {
          if (result != Result::Yes || !self) return;
          if (Gold() < needGold) {
            UI_::OpenInduceGoldStorePopup(nullptr);
          } else {
            self->SendModuleUpgrade(true);
          }
        },
        "", "", false, true);
    return;
  }
  auto* condition = uiframeUiModuleUpgradeCondition.Get();
  // The lists are copied into the handler, since the popup is answered later and the condition
  // frame may have changed by then. On Yes the resource store opens at the first missing type and
  // also receives the low resources.
  if (condition && !condition->IsResourceConditionOk()) {
    const auto types = condition->GetNeedResourceTypes();
    const EResourceType first = types.empty() ? EResourceType::none : types.front();
    const auto low = condition->LowResources();
    UI_::OpenLackOfResourcePopup([first, low](Result result) {
      if (result != Result::Yes) return;
      auto screen = UI_::FrameClassByName(UiRequiredResources::kResourceStore);
      if (!screen) return;
      auto store = UI_::OpenContent(*screen, UI_::ContentDataOf(ToLocalize(UiRequiredResources::kTextStoreTitle)));
      if (!store) return;
      auto content = std::make_shared<UiRequiredResources::StoreContent>();
      content->type = first;
      content->lowResources = low;
      store->SetContent(content);
    });
    return;
  }
  // Applies when a required item is missing and its key is known. An item without a table row
  // still gives a message, with "<unknown>" as its name.
  if (condition && !condition->IsItemConditionOk() && condition->NeedItemKey() > 0) {
    const auto* item = Table::Manager::item_base.GetItem(condition->NeedItemKey());
    Zov::UI::OpenMessageBoxOk(Zov::Text::Format(ToLocalize(kTextNeedItem), item ? item->NAME() : std::string("<unknown>")));
    return;
  }
  if (!AllSlotsWorking(_workBenchData)) {
    // An empty first queue takes the work directly, with no look at paid time.
    if (_workBenchData && _workBenchData->MU1 && _workBenchData->MU1->IsEmpty()) {
      SendModuleUpgrade(false);
      return;
    }
    const int64_t upgradeTime = UpgradeSeconds(_moduleTableItem);
    // The second queue is open for a paid time, which must cover the whole upgrade: with 7200
    // seconds left an upgrade of 3600 is sent, with 1800 left it isn't.
    if (_workBenchData && _workBenchData->MU2 && _workBenchData->MU2->IsAvailable() &&
        _workBenchData->MU2->PaidRemainSeconds() >= upgradeTime) {
      SendModuleUpgrade(false);
      return;
    }
    // A queue isn't working, yet neither can take this upgrade as it stands. The required time and
    // the module are handed to the workbench flow. Missing bench data ends here as well.
    UI_::ProcessOpenWorkbench(static_cast<int32_t>(upgradeTime), _moduleData->ModuleId());
    return;
  }
  Zov::UI::OpenMessageBoxOk(ToLocalize(kTextQueuesBusy));
}

// Sends the request, after a warning where one applies. The buttons are off from here, so a second
// click can't send it twice; OnCompleteUpgrade or a refused warning restores them.
void ModuleUpgradeSelf::SendModuleUpgrade(bool isUsingGold) {
  if (!_moduleData) return;
  Enable(buttonUpgradeGold, false);
  Enable(buttonUpgrade, false);
  auto self = Engine::Ref<ModuleUpgradeSelf>(this);
  // Kept as a closure because it runs either at once or after the warning is confirmed. Page and
  // module are therefore tested again when it runs.
  auto send = [self, isUsingGold] {
    if (!self || !self->_moduleData) return;
    const std::string id = self->_moduleData->ModuleId();
    // Takes any call type, so one completion handler serves both the upgrade and the mine request.
    auto done = [self, isUsingGold](auto& call) {
      if (self) self->OnCompleteUpgrade(isUsingGold, call.IsSuccess());
    };
    // An ordinary upgrade needs only the module id; building a mine also names the resource chosen
    // for it.
    if (!self->_isBuildMine) {
      Zov::Scene::Ui::SendFor(self, std::make_shared<Net::Web::Protocol::ModuleUpgrade>(id, isUsingGold),
                              std::function<void(Net::Web::Protocol::ModuleUpgrade&)>(done));
    } else if (std::dynamic_pointer_cast<Data::Target::MineData>(self->_moduleData)) {
      Zov::Scene::Ui::SendFor(self, std::make_shared<Net::Web::Protocol::Minebuild>(
                                  id, std::string(Data::ResourceTypeName(self->_mineResourceType)), isUsingGold),
                              std::function<void(Net::Web::Protocol::Minebuild&)>(done));
    }
  };
  if (!_isBuildMine && ModuleType() == EModuleType::commandcenter) {
    const int32_t shieldLevel = Table::Manager::game_config.GetInt("SHIELD_EXPIRE_COMMAND_CENTER_LV");
    auto buffs = Data::Manager::Common::StationBuff();
    const int32_t shieldItem = Table::Manager::game_config.GetInt("CENTER_BASE_SHIELD_ITEM_KEY");
    // The warning concerns only the command centre, and only the step that reaches the configured
    // level while the shield buff is active. If that level is 6, it appears at level 5 but not at
    // 4 or 6.
    if (shieldLevel == _moduleData->Level() + 1 && buffs && buffs->GetByItemId(shieldItem)) {
      Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBoxTitle), Zov::Text::Format(ToLocalize(kTextShieldWarning), shieldLevel),
                               [self, send](Result result) {
                                 if (result == Result::Yes) {
                                   send();
                                 } else if (self) {
                                   // The buttons were switched off before the question, so
                                   // declining has to restore them.
                                   self->SetButtonsEnabled();
                                 }
                               },
                               "", "", false, true, 0, 0);
      return;
    }
  }
  send();
}

// Ends a request. The buttons are restored before the result is looked at, so a failed request can
// be tried again.
void ModuleUpgradeSelf::OnCompleteUpgrade(bool isUsingGold, bool success) {
  if (!IsOpened()) return;
  SetButtonsEnabled();
  if (!success) return;
  // An upgrade that takes time is now in a queue, so the page gives way to the main page.
  if (!isUsingGold) {
    Zov::UI::OpenMainPage();
    return;
  }
  // After a gold upgrade the page stays open for the next one. The module is read from the store,
  // since the level held here may not be renewed yet.
  auto module = _moduleData ? Data::Manager::Module::Get(_moduleData->ModuleId()) : nullptr;
  if (!module) return;
  auto* table = module->GetModuleTable();
  auto* top = table ? table->MaxLevelItem() : nullptr;
  const int32_t maxLevel = top ? Table::Helper::GetLevelFromModuleKey(top->KEY_()) : 0;
  // At the top there is nothing left to buy, so the page closes: with a highest level of 25 that
  // happens at 25. A maximum of 0 means it couldn't be read, and the page stays.
  if (maxLevel >= 1 && module->Level() >= maxLevel) Zov::UI::OpenMainPage();
}

// A tap on a queue beside the page: within the free time the task is completed directly, otherwise
// the page for shortening the time opens.
void ModuleUpgradeSelf::OnClickWorkbenchSlot(const std::shared_ptr<Data::Target::WorkBenchSlotTask>& slot, bool isFreeTime) {
  if (!slot) return;
  if (isFreeTime) {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::ModuleComplete>(slot->TaskId(), false));
    return;
  }
  OpenShortenTime(slot);
}

// Gives the guide the object to point at for "Upgradable": a free gold upgrade first, then the
// busy queues, then an unmet condition, and at last the upgrade button. Other ids, or a page
// without module or row, get an empty result.
Engine::Ref<Engine::SceneObject> ModuleUpgradeSelf::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  if (id != "Upgradable" || !_moduleData || !_moduleTableItem) return {};
  if (ShownW(buttonUpgradeGold) && buttonUpgradeGold->isEnabled() &&
      Data::Helper::CalcNeedGoldForModuleUpgrade(*_moduleTableItem) == 0) {
    return buttonUpgradeGold->sceneObject();
  }
  if (AllSlotsWorking(_workBenchData)) {
    // Both queues busy: the guide points at the queue to finish.
    auto root = UI_::ContentRoot();
    auto benches = root ? root->GetOpened(typeid(Lobby::Main::UiLobbyWorkBenchFrame)).As<Lobby::Main::UiLobbyWorkBenchFrame>()
                        : Engine::Ref<Lobby::Main::UiLobbyWorkBenchFrame>();
    // Each step passes on an empty reference if the previous one found nothing, so a bench frame
    // that isn't open gives an empty result instead of a failure.
    auto slot = benches ? benches->FreeTimeOrFirstWorkBenchSlot() : Engine::Ref<Lobby::Main::UiLobbyWorkBenchSlot>();
    auto item = slot ? slot->ActivateSlotItem() : Engine::Ref<Lobby::Main::UiLobbyWorkBenchSlotItem>();
    return item ? item->sceneObject() : Engine::Ref<Engine::SceneObject>();
  }
  Engine::Ref<Engine::SceneObject> found;
  if (auto* condition = uiframeUiModuleUpgradeCondition.Get()) {
    // The groups are tried in this order and the first hit wins, so a queue condition is pointed
    // out before a missing module or item.
    for (const char* group : {"WorkBench", "Module", "Item"}) {
      found = condition->FindAndScrollConditionSceneObject(group);
      if (found) break;
    }
  }
  // With no condition to point at, the button is returned only if it can be pressed; otherwise the
  // result stays empty.
  if (!found && buttonUpgrade && buttonUpgrade->isEnabled()) return buttonUpgrade->sceneObject();
  return found;
}

// ---- trigger facts ----

void ModuleUpgradeSelf::UpdateTriggerUpgradeUi(const std::shared_ptr<Data::Target::ModuleData>& data, bool value) {
  // Builds the trigger name from a fixed prefix and what the module is. OnSleep must report the
  // same name as the opening did, so that the fact is switched off again.
  if (!data) return;
  std::string target = "ModuleUpgradePage:";
  if (data->ModuleType() == EModuleType::mineplatform) {
    // A platform adds the part of its asset name after the last underscore, so "slot_a_03" gives
    // "03". Without an underscore rfind returns npos, adding 1 wraps to 0 and the whole name is
    // used.
    target += std::string(Data::ModuleTypeName(data->ModuleType())) + data->AssetName().substr(data->AssetName().rfind('_') + 1);
  } else if (auto mine = std::dynamic_pointer_cast<Data::Target::MineData>(data)) {
    // Mines are told apart by their resource, not by the module type.
    target += std::string(Data::ResourceTypeName(mine->ResourceType));
  } else {
    target += std::string(Data::ModuleTypeName(data->ModuleType()));
  }
  Data::ReportTriggerActivated(target, value);
}

void ModuleUpgradeSelf::UpdateTriggerUpgradeUiGuide(bool value) { Data::ReportTriggerActivated("GuideModuleUpgradePage", value); }

// ---- the upgrade's effects ----

// A level that raises the module's influence sends two icons flying from the
// module to the page's two pivots.
void ModuleUpgradeSelf::OnUpgradeCompleted(const std::string& moduleId, int32_t level) {
  // Completions of other modules arrive here too and are left out, as the page shows only its own.
  if (!_moduleData || moduleId != _moduleData->ModuleId()) return;
  auto module = ::Zov::Scene::Lobby::Module::Manager::GetModule(_moduleData);
  if (!module) return;
  const auto* now = _moduleData->GetModuleTableItem(level);
  // A level at the bottom of its range (a bad record) has none before it.
  const auto* before = level > INT32_MIN ? _moduleData->GetModuleTableItem(level - 1) : nullptr;
  // Compares the influence of the reached level with that of the level before: 120 after 100
  // passes, an equal or lower value ends here. A missing row counts as 0, and the difference is
  // taken in 64 bits.
  if (int64_t{now ? now->INF_() : 0} - (before ? before->INF_() : 0) < 1) return;
  auto pivot = module->HudPivot();
  // The icons start at the module's HUD pivot, or at the module itself if it has none.
  const Engine::Vector3 start = pivot ? pivot->position() : module->transform()->position();
  auto camera = UI_::Root() ? UI_::Root()->UiCamera : Engine::Ref<Engine::Camera>();
  auto screenOf = [&camera](const Engine::Ref<Widgets::Widget>& w) {
    // Without a camera or pivot the target is the zero vector, so the trail is still created.
    return camera && w ? camera->WorldToScreenPoint(w->transform()->position()) : Engine::Vector3{};
  };
  using Trail = Zov::Scene::Ui::Content::ToastMessage::ToastMessageTrailEffect::Data;
  using Data::Local::ToastMessage::ToastCategory;
  using Data::Local::ToastMessage::ToastMessage;
  auto force = std::make_shared<Trail>();
  // The two ends are in different spaces: the start is a point in the world, the end a point on
  // the screen.
  force->StartWorldPosition = start;
  force->EndScreenPosition = screenOf(widgetPivotForceEffect);
  force->BaseIconName = "icon_attack_01";
  ToastMessage::AddMessage(force, ToastCategory::OverlapEffect);
  auto exp = std::make_shared<Trail>();
  exp->StartWorldPosition = start;
  exp->EndScreenPosition = screenOf(widgetPivotExpEffect);
  exp->FunctionSetSprite = [](const Engine::Ref<Widgets::Sprite>& sprite) { X::SetIconItem(sprite, 131200); };
  ToastMessage::AddMessage(exp, ToastCategory::OverlapEffect);
}

// ---- life ----

void ModuleUpgradeSelf::InitializePage() {
  // The base is prepared first. What follows is independent of the module: fixed captions, sounds,
  // clicks and event bindings. The handlers hold references that are tested on each call.
  UiPageForZov::InitializePage();
  X::SetLocalized(labelCondition, kTextCondition);
  X::SetLocalized(labelUpgradeGold, kTextGold);
  X::SetCustomUISound(buttonUpgrade, kSoundUpgrade);
  auto self = Engine::Ref<ModuleUpgradeSelf>(this);
  X::SetClickEvent(buttonUpgrade, [self] {
    if (self) self->ClickUpgradeInTime();
  });
  X::SetCustomUISound(buttonClose, kSoundClose);
  X::SetClickEvent(buttonClose, [] { Zov::UI::OpenMainPage(); });
  auto frame = Engine::Ref<UiFrame>(this);
  using EventHandlerExtensions = Zov::Scene::Ui::EventHandlerExtensions;
  // Generic parameters let one handler serve events of different types, since none of these
  // handlers uses the data it is given.
  auto refreshContents = [self](const auto&) {
    if (self) self->RefreshContents();
  };
  auto refreshAll = [self](const auto&) {
    if (self) self->Refresh();
  };
  auto reload = [self](const auto&) {
    if (self) self->ReloadModule();
  };
  // A change of resources affects costs and buttons but not the queue, so the countdown is left
  // running.
  EventHandlerExtensions::BindEvent<Data::Target::Resources>(frame, refreshContents, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::WorkBenchData>(
      frame,
      [self](const std::shared_ptr<Data::Target::WorkBenchData>& benches) {
        if (!self) return;
        // The new benches are stored before the refresh, which searches them for the slot bound to
        // this module.
        self->_workBenchData = benches;
        self->Refresh();
      },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::OnResponseModuleUpgradeRequest>(frame, reload, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::OnResponseModuleUpgradeComplete>(
      frame,
      [self](const std::shared_ptr<Data::Target::OnResponseModuleUpgradeComplete>& done) {
        if (!self) return;
        // The module is reloaded first, so the page already shows the new level when the effect
        // starts; the effect and the guide's trigger are skipped while the page isn't awake.
        self->ReloadModule();
        if (!self->_isWakedUp) return;
        self->UpdateTriggerUpgradeUiGuide(true);
        if (done && done->ModuleData()) self->OnUpgradeCompleted(done->ModuleData()->module_id, done->ModuleData()->level);
      },
      EventBind::OpenAndClose);
  // The council events carry nothing the page stores, so it redraws with the module it already
  // has.
  EventHandlerExtensions::BindEvent<Data::Target::CouncilAbilityInfo>(frame, refreshAll, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilInfo>(frame, refreshAll, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilHackingInfo>(frame, refreshAll, EventBind::OpenAndClose);
}

void ModuleUpgradeSelf::OnOpen() {
  UiPageForZov::OnOpen();
  // Both buttons stay off until a module is bound and SetButtonsEnabled has judged it.
  Enable(buttonUpgradeGold, false);
  Enable(buttonUpgrade, false);
  // The player's stock stands over the page while it asks for resources.
  OpenUiFrame<Zov::Scene::Ui::Content::UiTopResource>(false);
  ReportTriggerUI("UiModuleUpgrade", true);
  // Opened by class name with a module in its shell's content: bind to it
  // here, so an opener need not know this class.
  auto* shell = dynamic_cast<UiContentPage*>(ParentPage().Get());
  // Without a shell, or without a module in its content, the page opens unbound and waits for
  // SetContent.
  if (shell && shell->Contents && shell->Contents->ModuleData) SetContent(shell->Contents);
}

void ModuleUpgradeSelf::OnTop() {
  UiPageForZov::OnTop();
  // The build queues stand beside the page, their taps the page's own.
  if (auto root = UI_::ContentRoot()) {
    // The bench frame is opened from the content root, not from this page, which is why OnClose
    // has to close it explicitly.
    if (auto benches = root->OpenUiFrame<Lobby::Main::UiLobbyWorkBenchFrame>(false)) {
      auto self = Engine::Ref<ModuleUpgradeSelf>(this);
      auto onSlot = [self](const std::shared_ptr<Data::Target::WorkBenchSlotTask>& slot, bool isFreeTime) {
        if (self) self->OnClickWorkbenchSlot(slot, isFreeTime);
      };
      benches->SetShowModuleName(true)->SetCustomOnClickSlot1(onSlot)->SetCustomOnClickSlot2(onSlot);
    }
  }
  // The page may have been covered for a while, so the module and benches are read again from the
  // store.
  if (_moduleData && _moduleData->ModuleType() != EModuleType::none) ReloadModule();
}

void ModuleUpgradeSelf::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // A page not yet bound has no module to zoom to or report.
  if (!_moduleData || _moduleData->ModuleType() == EModuleType::none) return;
  if (auto camera = Scene::Display::Camera::SECameraLobby::Instance()) {
    if (auto module = ::Zov::Scene::Lobby::Module::Manager::GetModule(_moduleData)) {
      camera->ZoomTo(module, _moduleData->ModuleId(), 0);
    }
  }
  UpdateTriggerUpgradeUi(_moduleData, true);
  UpdateTriggerUpgradeUiGuide(true);
}

void ModuleUpgradeSelf::OnSleep() {
  // Takes back the trigger facts reported on waking. It needs the module for the name, so it runs
  // while the binding still exists and before the base goes to sleep.
  if (_moduleData && _moduleData->ModuleType() != EModuleType::none) {
    UpdateTriggerUpgradeUi(_moduleData, false);
    UpdateTriggerUpgradeUiGuide(false);
  }
  UiPageForZov::OnSleep();
}

void ModuleUpgradeSelf::OnClose() {
  // Stops the countdown first, so that no tick or end reaches a page being closed.
  _cancelableTimer->Clear();
  // The queues it put beside itself go with it.
  if (auto root = UI_::ContentRoot()) {
    if (auto benches = root->GetOpened(typeid(Lobby::Main::UiLobbyWorkBenchFrame))) root->CloseUiFrame(benches);
  }
  _upgradeTimer.reset();
  // Removal needs both the id and the very callback that was added, so it comes before the two are
  // reset.
  if (_moduleCallback && !_boundModuleId.empty()) {
    Data::Manager::Module::RemoveOnChangeCallback(_boundModuleId, _moduleCallback);
  }
  _moduleCallback.reset();
  _boundModuleId.clear();
  _isBuildMine = false;
  // Drops the module, after which the refresh methods and clicks return at once.
  ModuleData(nullptr);
  ReportTriggerUI("UiModuleUpgrade", false);
  UiPageForZov::OnClose();
}

// Only the scene references of the template are visited; module data, timer and callback are
// shared pointers and not part of it.
void ModuleUpgradeSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonClose);
  v(widgetPivotForceEffect);
  v(widgetPivotExpEffect);
  v(uiframeUiModuleFeature);
  v(labelMaxLevel);
  v(labelCondition);
  v(uiframeUiModuleUpgradeCondition);
  v(gridButtons);
  v(buttonUpgradeGold);
  v(labelUpgradeGoldNeed);
  v(labelUpgradeGold);
  v(buttonUpgrade);
  v(labelUpgradeTime);
  v(labelUpgrade);
}

}  // namespace Zov::Scene::Ui::Content::Module
