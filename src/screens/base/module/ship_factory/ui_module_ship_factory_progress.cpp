// The ship factory's progress page: the tier carousel, the factory's running
// ship task, its countdown and bar, and the speed-up and gold finish buttons.
// The bar runs from the task's start to its end before any speed-up, so a
// task already brought forward shows that much further on.
#include "screens/base/module/ship_factory/ui_module_ship_factory_progress.h"

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/task.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/module_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/base/module/module_page_seams.h"
#include "screens/base/module/ship_factory/ui_ship_info.h"
#include "screens/base/module/ship_factory/ui_ship_tier_info.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/slots/ui_select_ship.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

namespace {

using ModuleShipFactoryProgressSelf = UiModuleShipFactoryProgress;
using Data::EModuleType;
using Data::ETaskType;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;

// This runs during static initialisation, for its side effect: the lambda registers the page class
// and ties each field name to its member. The returned true exists to give the constant a value.
// The carousel's fields are bound by their own helper, as that base is shared with the production
// page.
const bool kProgressTypes = [] {
  auto fields = Engine::TemplateTypes::Register<ModuleShipFactoryProgressSelf>(ModuleShipFactoryProgressSelf::FullName);
  fields.Inherits<Zov::Scene::Ui::UiPageForZov>();
  ShipTierCarousel::BindCarouselFields(fields);
  fields.Field("ship", &ModuleShipFactoryProgressSelf::ship)
      .Field("labelShipname", &ModuleShipFactoryProgressSelf::labelShipname)
      .Field("labelValue", &ModuleShipFactoryProgressSelf::labelValue)
      .Field("labelInproduction", &ModuleShipFactoryProgressSelf::labelInproduction)
      .Field("labelTimer", &ModuleShipFactoryProgressSelf::labelTimer)
      .Field("progressbar", &ModuleShipFactoryProgressSelf::progressbar)
      .Field("buttonProduction", &ModuleShipFactoryProgressSelf::buttonProduction)
      .Field("labelProduction", &ModuleShipFactoryProgressSelf::labelProduction)
      .Field("labelProductionTime", &ModuleShipFactoryProgressSelf::labelProductionTime)
      .Field("buttonProductionGold", &ModuleShipFactoryProgressSelf::buttonProductionGold)
      .Field("labelProductionGold", &ModuleShipFactoryProgressSelf::labelProductionGold)
      .Field("labelProductionGoldNeed", &ModuleShipFactoryProgressSelf::labelProductionGoldNeed)
      .Field("labelDisableProductionGold", &ModuleShipFactoryProgressSelf::labelDisableProductionGold);
  return true;
}();

// SetContent asks the task store for a main task just for these four types; a module of another
// type gets a null task.
bool IsShipFactory(EModuleType type) {
  return type == EModuleType::shipfactory_1 || type == EModuleType::shipfactory_2 ||
         type == EModuleType::shipfactory_3 || type == EModuleType::shipfactory_4;
}

// The ship and count the task makes; 0 and 0 for a task of another kind.
std::pair<int32_t, int32_t> ShipOf(const std::shared_ptr<Data::Target::DataTask>& task) {
  // A null task makes both casts null and ends at the zero pair, so callers need no check of their
  // own. An upgrade reports the key in upgrade_unit_key, while a build reports unit_key.
  if (auto build = std::dynamic_pointer_cast<Data::Target::build_shipTask>(task)) {
    return {build->unit_key, build->unit_count};
  }
  if (auto upgrade = std::dynamic_pointer_cast<Data::Target::upgrade_shipTask>(task)) {
    return {upgrade->upgrade_unit_key, upgrade->unit_count};
  }
  return {0, 0};
}

// Drops the fraction, so 59.9 seconds count as 59; zero and negative times give 0.
int32_t WholeSeconds(double seconds) { return seconds > 0 ? Zov::Number::TruncToInt32(seconds) : 0; }

}  // namespace

// Both subscription holders exist from construction on, which lets Refresh and OnClose clear them
// without a null check.
ModuleShipFactoryProgressSelf::UiModuleShipFactoryProgress()
    : _cancelableUpdate(std::make_shared<Rx::CompositeDisposable>()),
      _cancelableEnd(std::make_shared<Rx::CompositeDisposable>()) {}
// A copy takes over the widget references but gets subscription holders of its own. With shared
// holders, a Refresh of one page would end the other page's timer subscriptions. The module data,
// the task and the registered callback are not carried over either.
ModuleShipFactoryProgressSelf::UiModuleShipFactoryProgress(const UiModuleShipFactoryProgress& other)
    : UiPageForZov(other),
      ShipTierCarousel(other),
      ship(other.ship),
      labelShipname(other.labelShipname),
      labelValue(other.labelValue),
      labelInproduction(other.labelInproduction),
      labelTimer(other.labelTimer),
      progressbar(other.progressbar),
      buttonProduction(other.buttonProduction),
      labelProduction(other.labelProduction),
      labelProductionTime(other.labelProductionTime),
      buttonProductionGold(other.buttonProductionGold),
      labelProductionGold(other.labelProductionGold),
      labelProductionGoldNeed(other.labelProductionGoldNeed),
      labelDisableProductionGold(other.labelDisableProductionGold),
      _cancelableUpdate(std::make_shared<Rx::CompositeDisposable>()),
      _cancelableEnd(std::make_shared<Rx::CompositeDisposable>()) {}
ModuleShipFactoryProgressSelf::~UiModuleShipFactoryProgress() {
  // Dispose ends the holders for good, unlike the Clear in OnClose, after which a reopened page
  // can fill them again.
  if (_cancelableUpdate) _cancelableUpdate->Dispose();
  if (_cancelableEnd) _cancelableEnd->Dispose();
  ReleaseTaskCallback();
}

void ModuleShipFactoryProgressSelf::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelDisableProductionGold, kTextGold);
  X::SetLocalized(labelInproduction, kTextInProduction);
  auto self = Engine::Ref<ModuleShipFactoryProgressSelf>(this);
  // The same carousel as the production page: the grid's centring tells the
  // page which tier the player swiped to, the arrows step one tier.
  InitializeCarousel(
      [self](const Engine::Ref<Engine::SceneObject>& centred) {
        if (self) self->OnCenterCallback(centred);
      },
      [self](int32_t step) {
        // The step is added to the index selected at the moment of the click, so the handler
        // follows later tier changes.
        if (self) self->SetCenter(self->_currentSelectIndex + step);
      });
  X::SetLocalized(labelProduction, kTextSpeedUp);
  X::SetLocalized(labelProductionGold, kTextGold);
  auto frame = Engine::Ref<UiFrame>(this);
  // The generic parameter lets one handler serve both event types bound below; the event's data is
  // not read, since Refresh works from the page's own state.
  auto refresh = [self](const auto&) {
    if (self) self->Refresh();
  };
  EventHandlerExtensions::BindEvent<Data::Target::Resources>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::ShipData>(frame, refresh, EventBind::OpenAndClose);
}

void ModuleShipFactoryProgressSelf::OnOpen() {
  UiPageForZov::OnOpen();
  // Under a content shell the page takes the module from the shell's contents. With another
  // parent, or contents without a module, it keeps what an earlier SetContent gave it.
  if (auto* shell = dynamic_cast<UiContentPage*>(ParentPage().Get())) {
    if (shell->Contents && shell->Contents->ModuleData) SetContent(shell->Contents->ModuleData);
  }
}

void ModuleShipFactoryProgressSelf::OnClose() {
  ReleaseShipIlust();
  _cancelableUpdate->Clear();
  _cancelableEnd->Clear();
  ReleaseTaskCallback();
  // Cleared here so that a page closed while a gold finish is unanswered accepts a new one when it
  // is opened again.
  _goldInFlight = false;
  UiPageForZov::OnClose();
}

void ModuleShipFactoryProgressSelf::ReleaseTaskCallback() {
  if (_taskCallback) {
    // Removal uses the type stored at registration, because the callback was filed under that type
    // and _shipTask may have been replaced since. The reset afterwards turns a second call into a
    // no-op, which matters as SetContent, OnClose and the destructor all come through here.
    Data::Manager::Task::RemoveOnChangeCallbackAll(static_cast<ETaskType>(_taskCallbackType), _taskCallback);
  }
  _taskCallback.reset();
}

void ModuleShipFactoryProgressSelf::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  auto data = std::dynamic_pointer_cast<UiContentPage::ContentData>(content);
  if (data && data->ModuleData) SetContent(data->ModuleData);
}

// Binds the page to a module and can run repeatedly. The order matters: the ship list must be
// filled before the tier search, and the task and its timer must be set before the closing
// Refresh, which subscribes to them. Null data leaves the page as it was.
void ModuleShipFactoryProgressSelf::SetContent(const std::shared_ptr<Data::Target::ModuleData>& data) {
  if (!data) return;
  _moduleData = data;
  const EModuleType type = data->ModuleType();
  _shipFactoryData = Table::Helper::GetModuleShipFactoryTableItem(type, data->Level());
  _shipTableItemList.clear();
  if (auto ships = Table::Helper::GetShipList(type)) {
    for (const auto* s : *ships) _shipTableItemList.push_back(s);
  }
  // OnCenterCallback updates these statistics only when the index changes, so a new module that
  // lands on the same tier depends on this call. An old index beyond the new list yields a null
  // ship.
  if (uiframeShipInfo) uiframeShipInfo->SetShipData(_moduleData, GetCurrentSelectShipItem());
  // The old callback has to go before _taskCallback is overwritten below, or the store would keep
  // a registration the page could no longer remove.
  ReleaseTaskCallback();
  _shipTask = IsShipFactory(type) ? Data::Manager::Task::GetMain(type) : nullptr;
  _shipTaskTimer = _shipTask ? _shipTask->TaskTimer() : nullptr;
  const auto [shipKey, count] = ShipOf(_shipTask);
  if (_shipTask) {
    auto self = Engine::Ref<ModuleShipFactoryProgressSelf>(this);
    _taskCallbackType = static_cast<int32_t>(_shipTask->TaskType());
    _taskCallback = std::make_shared<const std::function<void(const std::shared_ptr<Data::Target::DataTask>&)>>(
        [self](const std::shared_ptr<Data::Target::DataTask>& task) {
          if (self) self->OnUpdateTaskData(task);
        });
    Data::Manager::Task::AddOnChangeCallbackAll(_shipTask->TaskType(), _taskCallback);
  }
  if (ship) ship->SetShip(shipKey);
  // A task for three ships shows "X 3"; without a ship task it shows "X 0", and a key without a
  // table row leaves the name empty.
  X::SetText(labelValue, Zov::Text::Format("X {0}", count));
  const auto* row = Table::Manager::unit_ship.GetItem(shipKey);
  X::SetText(labelShipname, row ? row->NAME() : std::string());

  auto self = Engine::Ref<ModuleShipFactoryProgressSelf>(this);
  // The old handlers are cleared first because SetContent may run again on the same buttons.
  X::ClearClickEvent(buttonProductionGold);
  X::SetClickEvent(buttonProductionGold, [self] {
    if (self) self->onClickProductionGold();
  });
  X::ClearClickEvent(buttonProduction);
  X::SetClickEvent(buttonProduction, [self] {
    // The task is read at the click, so a record that OnUpdateTaskData has since swapped in is the
    // one passed on.
    if (self && self->_shipTask) OpenShortenTime(self->_shipTask);
  });

  // Stays 0, the first tier, when there is no task or its ship is not in this factory's list.
  int32_t shipIndex = 0;
  if (indicatorTier) indicatorTier->Create(MAX_SHIP_COUNT);
  for (size_t i = 0; i < _shipTableItemList.size(); ++i) {
    if (indicatorTier && static_cast<int>(i) < MAX_SHIP_COUNT) {
      // The second argument marks the dot as locked: with a factory of grade 3, ships of grades 1
      // to 3 are open and grade 4 is locked. Ships past MAX_SHIP_COUNT get no dot but still take
      // part in the search below.
      indicatorTier->Set(static_cast<int>(i), !tryProductionShip(_shipTableItemList[i]), nullptr);
    }
    if (_shipTableItemList[i] && _shipTableItemList[i]->KEY == shipKey) shipIndex = static_cast<int32_t>(i);
  }
  SetCenter(shipIndex);
  // Needed even after SetCenter, since OnCenterCallback returns early when the tier is unchanged
  // and would then start no countdown for the new task.
  Refresh();
}

// Asks the carousel to move and does not write _currentSelectIndex itself; the selection changes
// once the carousel reports the centred cell to OnCenterCallback.
void ModuleShipFactoryProgressSelf::SetCenter(int32_t index) {
  auto self = Engine::Ref<ModuleShipFactoryProgressSelf>(this);
  CenterCell(index, [self](const Engine::Ref<Engine::SceneObject>& centred) {
    if (self) self->OnCenterCallback(centred);
  });
}

// A new tier changes the render and the statistics, never the running order.
void ModuleShipFactoryProgressSelf::OnCenterCallback(const Engine::Ref<Engine::SceneObject>& centred) {
  const int32_t index = CellIndex(centred);
  // Set before the early return, so the dot is right even when the same tier is reported again, as
  // after the dots were created anew.
  if (indicatorTier) indicatorTier->SetOn(index);
  if (index == _currentSelectIndex) return;
  _currentSelectIndex = index;
  if (uiframeShipInfo && _moduleData) uiframeShipInfo->SetShipData(_moduleData, GetCurrentSelectShipItem());
  Refresh();
}

// Draws the tier selected in the carousel, which may differ from the ship being built; that one is
// shown by the ship slot set in SetContent.
void ModuleShipFactoryProgressSelf::ShipModelRefresh() { ShowCarouselShip(GetCurrentSelectShipItem()); }

void ModuleShipFactoryProgressSelf::ReleaseShipIlust() { ReleaseCarouselIlust(); }

const Table::unit_shipTableItem* ModuleShipFactoryProgressSelf::GetCurrentSelectShipItem() const {
  // With three ships, indexes 0 to 2 are valid; -1 or 3 gives null, as does an empty list.
  if (_currentSelectIndex < 0 || _currentSelectIndex >= static_cast<int32_t>(_shipTableItemList.size())) return nullptr;
  return _shipTableItemList[static_cast<size_t>(_currentSelectIndex)];
}

bool ModuleShipFactoryProgressSelf::tryProductionShip(const Table::unit_shipTableItem* s) const {
  // An equal grade is enough. A null ship or a missing factory row counts as not buildable.
  return s && _shipFactoryData && _shipFactoryData->GRADE_() >= s->GRADE;
}

// The callback hears every task of the shown task's type, those of the other
// ship factories too: only a record of the shown task, or a task of the shown
// factory, becomes the page's task; another factory's build leaves the bar and
// the gold finish alone.
void ModuleShipFactoryProgressSelf::OnUpdateTaskData(const std::shared_ptr<Data::Target::DataTask>& task) {
  if (!task || !_shipTask) return;
  // The record is dropped only if both ids differ, so a match on either one lets it through.
  if (task->TaskId() != _shipTask->TaskId() && task->BindModuleId() != _shipTask->BindModuleId()) return;
  _shipTask = task;
  Refresh();
}

int32_t ModuleShipFactoryProgressSelf::NeedGold() const {
  // The first four inputs are zero, so the price rests on the remaining whole seconds alone and
  // falls as the countdown runs. Without a timer it is the price of 0 seconds.
  return Data::Formula::Common::CalculateCredit(0, 0, 0, 0,
                                                WholeSeconds(_shipTaskTimer ? _shipTaskTimer->RemainSeconds() : 0.0));
}

void ModuleShipFactoryProgressSelf::Refresh() {
  if (!_moduleData) return;
  ShipModelRefresh();
  // Cleared before the early return below, so a page without a task keeps no old countdown, and
  // repeated refreshes from resource or ship events do not stack subscriptions.
  _cancelableUpdate->Clear();
  _cancelableEnd->Clear();
  if (!_shipTask || !_shipTaskTimer) return;
  // The time already gained by speed-ups. With start 100, original end 1000 and current end 700 it
  // is 300; after 200 passed ticks the bar stands at 100 + 300 + 200 = 600, and after 600 passed
  // ticks at 1000, which is full.
  const int64_t intervalEndTicks = _shipTask->OriginEndTicks - _shipTask->EndTicks;
  if (progressbar) {
    progressbar->SetMinMax(_shipTask->StartTicks, _shipTask->OriginEndTicks);
    progressbar->SetValue(_shipTask->StartTicks + intervalEndTicks + _shipTaskTimer->PassedTicks());
  }
  auto self = Engine::Ref<ModuleShipFactoryProgressSelf>(this);
  // The gained time is captured by value and holds until the next Refresh subscribes anew with a
  // fresh figure.
  auto show = [self, intervalEndTicks](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    const double remain = t->RemainSeconds() > 0 ? t->RemainSeconds() : 0.0;
    X::SetDHMSFromSeconds(self->labelTimer, remain);
    X::SetDHMSFromSeconds(self->labelProductionTime, remain);
    if (self->progressbar) self->progressbar->SetValue(t->StartedTick() + intervalEndTicks + t->PassedTicks());
    X::SetText(self->labelProductionGoldNeed, X::ToNumberWithComma(self->NeedGold()));
  };
  // Called once directly so that the labels are filled without waiting for the timer's first
  // update.
  show(_shipTaskTimer);
  _cancelableUpdate->Add(_shipTaskTimer->ObservableOnUpdate().Subscribe(show));
  _cancelableEnd->Add(_shipTaskTimer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    // The end can arrive when the page is no longer open, hence the check before closing.
    if (self && self->IsOpened()) self->Close();
  }));
}

void ModuleShipFactoryProgressSelf::onClickProductionGold() {
  if (!_shipTask || _goldInFlight) return;
  // The price is taken once at the click, so the text and the amount given to the box agree even
  // while the countdown goes on behind it. The request itself carries the task id and no amount.
  const int32_t needGold = NeedGold();
  auto self = Engine::Ref<ModuleShipFactoryProgressSelf>(this);
  UI_::OpenMessageboxUseGold(
      Zov::Text::Format(ToLocalize(kTextGoldConfirm), needGold), needGold,
      [self](Result result) {
        // The conditions are tested again because the answer comes later: the page or its task may
        // be gone by then, or another Yes may already be in flight.
        if (result != Result::Yes || !self || !self->_shipTask || self->_goldInFlight) return;
        const std::string taskId = self->_shipTask->TaskId();
        auto done = [self](auto& call) {
          if (!self) return;
          // Cleared on success and failure alike, before the page may close; after a failed call
          // the page stays open and the player can try again.
          self->_goldInFlight = false;
          if (call.IsSuccess() && self->IsOpened()) self->Close();
        };
        // The flag is set inside the two cases that send a request. Set ahead of the switch, it
        // would stay on for a task of another type, as no reply would come to clear it.
        switch (self->_shipTask->TaskType()) {
          case ETaskType::build_ship:
            self->_goldInFlight = true;
            Zov::Scene::Ui::SendFor(self, std::make_shared<Net::Web::Protocol::ShipComplete>(taskId, true),
                                    std::function<void(Net::Web::Protocol::ShipComplete&)>(done));
            break;
          case ETaskType::upgrade_ship:
            self->_goldInFlight = true;
            Zov::Scene::Ui::SendFor(self, std::make_shared<Net::Web::Protocol::ShipUpgradeComplete>(taskId, true),
                                    std::function<void(Net::Web::Protocol::ShipUpgradeComplete&)>(done));
            break;
          default:
            break;
        }
      },
      "", "", false, true, false);
}

void ModuleShipFactoryProgressSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  // The carousel is a separate base that the page's base does not cover, so its references are
  // reported on their own. A new widget reference in this class has to be added to this method as
  // well.
  VisitCarouselReferences(v);
  v(ship);
  v(progressbar);
  v(buttonProduction);
  v(buttonProductionGold);
  for (auto* r : {&labelShipname, &labelValue, &labelInproduction, &labelTimer, &labelProduction,
                  &labelProductionTime, &labelProductionGold, &labelProductionGoldNeed, &labelDisableProductionGold}) {
    v(*r);
  }
}

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
