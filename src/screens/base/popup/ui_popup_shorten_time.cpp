/*
 * Shows a running task with its countdown and lets the player shorten it with acceleration items
 * or an advertisement, or finish it for gold. SetContent takes the task, ties the popup to the
 * task's timer and to the store's change events, then builds the item list. From there a tap on a
 * row, the arrows or an automatic pick sets one selected index, and that index drives the slider
 * and the time text. Timer ticks renew only the time, the bar and the gold price, while store
 * changes rebuild the list and may close the popup. Requests carry the task and the opening they
 * were made in, so a late answer does not touch a popup that has since been closed or reused.
 */
#include "screens/base/popup/ui_popup_shorten_time.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number/number.h"
#include "core/time/task_timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_opening.h"
#include "core/util/game/game_enums.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/records/task_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/common.h"
#include "data/state/commander/common_targets.h"
#include "data/tables/system_tables.h"
#include "net/protocol/common/common_calls.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"
#include "ui/widgets/ui_popup_ad_end.h"
#include "ui/framework/event_handler.h"
#include "platform/engine/seam.h"
#include "data/store/categories/task.h"
#include "data/store/categories/vip.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Popup::ShortenTime {

namespace {
using Zov::Data::ETaskType;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;
using TimeFormat = Zov::Utility::String::Format::Time;
namespace Protocol = Zov::Net::Web::Protocol;
namespace Target = Zov::Data::Target;
// The KIND an item_base row must have to be listed here; other inventory items are passed over in
// RefreshInventoryAccItem.
constexpr int32_t kAccelerationKind = 12;
// OpenAcquisition looks up the first item with this CODE and opens the acquisition popup on it.
constexpr int32_t kAccTimeCode = 1201;

// The lambda runs once, when this constant is initialised. The quoted names tie template fields to
// members, so renaming a member must leave its string alone unless the templates change too.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiShortenTimeItem>(UiShortenTimeItem::FullName)
      .Field("itemIcon", &UiShortenTimeItem::itemIcon)
      .Field("labelName", &UiShortenTimeItem::labelName)
      .Field("toggle", &UiShortenTimeItem::toggle);
  Engine::TemplateTypes::Register<UiPopupShortenTime>(UiPopupShortenTime::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupShortenTime::buttonClose)
      .Field("labelTitle", &UiPopupShortenTime::labelTitle)
      .Field("progressbar", &UiPopupShortenTime::progressbar)
      .Field("labelProgressTime", &UiPopupShortenTime::labelProgressTime)
      .Field("buttonAcquisition", &UiPopupShortenTime::buttonAcquisition)
      .Field("labelButtonAcquisition", &UiPopupShortenTime::labelButtonAcquisition)
      .Field("labelUseItem", &UiPopupShortenTime::labelUseItem)
      .Field("scrollview", &UiPopupShortenTime::scrollview)
      .Field("scrollviewitem", &UiPopupShortenTime::scrollviewitem)
      .Field("buttonItemNext", &UiPopupShortenTime::buttonItemNext)
      .Field("buttonItemPrev", &UiPopupShortenTime::buttonItemPrev)
      .Field("slider", &UiPopupShortenTime::slider)
      .Field("labelTimeInfo", &UiPopupShortenTime::labelTimeInfo)
      .Field("buttonCancel", &UiPopupShortenTime::buttonCancel)
      .Field("labelButtonCancel", &UiPopupShortenTime::labelButtonCancel)
      .Field("buttonConfirm", &UiPopupShortenTime::buttonConfirm)
      .Field("labelButtonConfirm", &UiPopupShortenTime::labelButtonConfirm)
      .Field("buttonGold", &UiPopupShortenTime::buttonGold)
      .Field("labelButtonGold", &UiPopupShortenTime::labelButtonGold)
      .Field("labelButtonGoldValue", &UiPopupShortenTime::labelButtonGoldValue);
  return true;
}();

// A negative time is shown as zero: a timer read just past its end, say -2 seconds, gives the text
// for 0.
std::string TimeText(int64_t seconds, TimeFormat format = TimeFormat::Auto) {
  return Zov::Utility::String::Format::ToTimeText(std::max<int64_t>(0, seconds), format);
}

// The text goes out in the LaboratoryCompleteResearch request, so it is part of the protocol and
// not a display name.
std::string TaskTypeName(ETaskType type) {
  switch (type) {
    case ETaskType::upgrade: return "upgrade";
    case ETaskType::destroy: return "destroy";
    case ETaskType::build_ship: return "build_ship";
    case ETaskType::repair_ship: return "repair_ship";
    case ETaskType::manufacture: return "manufacture";
    case ETaskType::crafting: return "crafting";
    case ETaskType::tech_research: return "tech_research";
    case ETaskType::upgrade_ship: return "upgrade_ship";
    case ETaskType::study: return "study";
    default: return "none";
  }
}
}  // namespace

// ---- the row ----

UiShortenTimeItem::UiShortenTimeItem(const UiShortenTimeItem& other)
    : IScrollViewItem(other), itemIcon(other.itemIcon), labelName(other.labelName), toggle(other.toggle) {}
UiShortenTimeItem::~UiShortenTimeItem() = default;

void UiShortenTimeItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(itemIcon);
  v(labelName);
  v(toggle);
}

// A toggle set in the template wins; otherwise one is looked for on the row's own object. The
// listener is added once here and reaches the current item through _onclickShortenTimeItem and
// _index, which Set replaces each time the row is reused.
void UiShortenTimeItem::Awake() {
  if (!toggle) toggle = GetComponent<DevKit_::Toggle_::ElementToggle>();
  if (!toggle) return;
  Engine::Ref<UiShortenTimeItem> self(this);
  toggle->OnToggleChange.AddListener([self](bool on) {
    if (self) self->Toggle_onToggleChange(on);
  });
}

// Only a switch to on counts as a choice. Changes made by Set itself are ignored through _filling,
// otherwise drawing the selected row would select it again and start another refresh.
void UiShortenTimeItem::Toggle_onToggleChange(bool on) {
  if (_filling || !on || !_onclickShortenTimeItem) return;
  _onclickShortenTimeItem(_index);
}

// Fills a row for one list entry. For the advertisement key and count are not used; for an item
// limit is not used. The row keeps onClick and index until the next Set.
void UiShortenTimeItem::Set(int32_t key, int32_t count, int32_t index, bool selected, bool isAd, int32_t limit,
                            std::function<void(int32_t)> onClick) {
  if (isAd) {
    // The advertisement is no item: its name in the offer colour, the
    // advertisement picture and today's views against the daily limit.
    SetText(labelName, "[" + std::string(kAdColour) + "]" + ToLocalize(kTextAdName) + "\n" +
                           ToLocalize(kTextAdDesc) + "[-]");
    if (auto icon = itemIcon ? itemIcon->IconItem() : Engine::Ref<Zov::Scene::Ui::UiIconItem>()) {
      const auto ads = Zov::Data::Manager::Common::AdData();
      // Without advertisement data the views count as 0. With 2 views and a limit of 5 the icon
      // reads "2/5".
      const int32_t views = ads ? ads->ShortenPopupAdViewCount() : 0;
      icon->Init()->SetId(kAdIconId)->SetValue(ToLocalize(kTextAdValue))->SetCount(
          Zov::Text::Format("{0}/{1}", views, limit));
    }
  } else {
    // A reused row shows nothing of its last item, also when this one has no row.
    const auto* row = Zov::Table::Manager::item_base.GetItem(key);
    SetText(labelName, row ? row->NAME() : std::string());
    if (itemIcon) itemIcon->SetCount(key, count);
  }
  // Puts the icon back into its parent's plane; x and y stay as laid out.
  if (itemIcon) {
    auto p = itemIcon->transform()->localPosition();
    p.z = 0;
    itemIcon->transform()->localPosition(p);
  }
  // Raised around SetToggle so that a change event caused by this call does not pass for a tap.
  // The new callback and index are stored together only afterwards.
  _filling = true;
  if (toggle) toggle->SetToggle(selected, false);
  _filling = false;
  _onclickShortenTimeItem = std::move(onClick);
  _index = index;
}

// ---- the popup ----

struct UiPopupShortenTime::Handlers {
  std::shared_ptr<IEventHandler> inventory;
  std::shared_ptr<IEventHandler> workbench;
  std::shared_ptr<IEventHandler> module;
  Zov::Data::Manager::Task::TaskCallback taskType;
  // Kept beside the callback because removal needs the same kind and callback that were added, and
  // _task may be another record by then.
  ETaskType taskTypeKey{};
  // Says whether the callback was really added; taskTypeKey cannot tell, since it holds a value
  // from the start.
  bool taskTypeBound = false;
  std::shared_ptr<IEventHandler> cash;
};

// Copies only the widget references. The task, the timer, the item list and the subscriptions are
// left out, so a copy starts without a task until SetContent gives it one.
UiPopupShortenTime::UiPopupShortenTime(const UiPopupShortenTime& other)
    : PopupContent(other),
      IScrollViewController(),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      progressbar(other.progressbar),
      labelProgressTime(other.labelProgressTime),
      buttonAcquisition(other.buttonAcquisition),
      labelButtonAcquisition(other.labelButtonAcquisition),
      labelUseItem(other.labelUseItem),
      scrollview(other.scrollview),
      scrollviewitem(other.scrollviewitem),
      buttonItemNext(other.buttonItemNext),
      buttonItemPrev(other.buttonItemPrev),
      slider(other.slider),
      labelTimeInfo(other.labelTimeInfo),
      buttonCancel(other.buttonCancel),
      labelButtonCancel(other.labelButtonCancel),
      buttonConfirm(other.buttonConfirm),
      labelButtonConfirm(other.labelButtonConfirm),
      buttonGold(other.buttonGold),
      labelButtonGold(other.labelButtonGold),
      labelButtonGoldValue(other.labelButtonGoldValue) {}

// Unsubscribe may already have run when the popup went to sleep; a second run finds nothing left
// and does nothing.
UiPopupShortenTime::~UiPopupShortenTime() { Unsubscribe(); }

void UiPopupShortenTime::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // The loop goes over pointers so that the visitor gets the members themselves and not copies of
  // them.
  for (auto* r : {&buttonAcquisition, &buttonItemNext, &buttonItemPrev, &buttonCancel, &buttonConfirm, &buttonGold}) v(*r);
  for (auto* r : {&labelTitle, &labelProgressTime, &labelButtonAcquisition, &labelUseItem, &labelTimeInfo,
                  &labelButtonCancel, &labelButtonConfirm, &labelButtonGold, &labelButtonGoldValue}) {
    v(*r);
  }
  v(buttonClose);
  v(progressbar);
  v(scrollview);
  v(scrollviewitem);
  v(slider);
}

// Decides which special items are offered beside the common ones, and later which finish request
// OnRequestImmediate sends. Kinds not named here, such as manufacture and study, get common items
// only.
UiPopupShortenTime::AccelerationType UiPopupShortenTime::AccelerationTypeOf(ETaskType type) {
  switch (type) {
    case ETaskType::upgrade:
    case ETaskType::destroy: return AccelerationType::Building;
    case ETaskType::build_ship:
    case ETaskType::upgrade_ship: return AccelerationType::ShipProduce;
    case ETaskType::repair_ship: return AccelerationType::ShipRepair;
    case ETaskType::crafting: return AccelerationType::Crafting;
    case ETaskType::tech_research: return AccelerationType::Research;
    default: return AccelerationType::Common;
  }
}

void UiPopupShortenTime::InitializePage() {
  (void)kTypes;
  PopupContent::InitializePage();
  // Must be read before ShowGoldCost first recolours the label: this is the colour the price
  // returns to once the player can afford it.
  if (labelButtonGoldValue) _originalNeedGoldColor = labelButtonGoldValue->color;
  if (slider && slider->Input()) {
    std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttons;
    for (const auto& b : {buttonAcquisition, buttonItemNext, buttonItemPrev, buttonCancel, buttonConfirm, buttonGold}) {
      if (b) buttons.push_back(b);
    }
    slider->Input()->AddFocusButton(buttons);
  }
  Engine::Ref<UiPopupShortenTime> self(this);
  // May be null when the table has no such row; the uses below check for it, and then no
  // advertisement is listed.
  _ad = Zov::Table::Manager::ad_ui.GetShortenAD();
  EventHandlerExtensions::BindEvent<Target::AdInfo>(
      Engine::Ref<UiFrame>(this),
      Zov::Data::OnChange<Target::AdInfo>([self](const std::shared_ptr<Target::AdInfo>&) {
        // The advertisement data can change while the popup is open but has no task yet; without
        // the _task check Refresh would build a list for no task.
        if (self && self->_task) self->Refresh();
      }),
      EventBind::OpenAndClose);
  Extension::SetClickEvent(buttonItemNext, [self] {
    // The size is made signed before 1 is taken off, so an empty list gives -1 and the button does
    // nothing, where an unsigned size would wrap round to a huge number.
    if (self && self->_selectedIndex < static_cast<int32_t>(self->_accItems.size()) - 1) {
      self->SetSelectedIndex(self->_selectedIndex + 1);
    }
  });
  Extension::SetClickEvent(buttonItemPrev, [self] {
    if (self && self->_selectedIndex > 0) self->SetSelectedIndex(self->_selectedIndex - 1);
  });
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  Extension::SetCustomUISound(buttonConfirm, kConfirmSound);
  Extension::SetClickEvent(buttonConfirm, [self] {
    if (self) self->OnConfirm();
  });
  Extension::SetClickEvent(buttonGold, [self] {
    if (self) self->OnClickGold();
  });
  Extension::SetClickEvent(buttonAcquisition, [self] {
    if (self) self->OpenAcquisition();
  });
  // Guides and the tutorial follow the popup by its type name.
  OnOpenEvent.AddListener([self] {
    // A request from an earlier opening may have left Confirm switched off, because its answer is
    // dropped once that opening is over. Each opening therefore starts with the button on.
    if (self) self->EnableConfirm(true);
    ReportTriggerUI("UiPopupShortenTime", true);
  });
  OnCloseEvent.AddListener([] { ReportTriggerUI("UiPopupShortenTime", false); });
  // Sleep ends both the countdown and the store handlers; the next SetContent makes them anew.
  OnSleepEvent.AddListener([self] {
    if (self) self->Unsubscribe();
  });
  if (slider) {
    slider->AddOnChange([self](int64_t) {
      if (self) self->OnChangeSliderValue();
    });
  }
  if (scrollview) scrollview->Initialize(this);
  // This row is the pattern that OnBuildScrollViewData hands to the scroll view, so it is not
  // shown itself.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  SetText(labelTitle, ToLocalize(kTextTitle));
  SetText(labelButtonAcquisition, ToLocalize(kTextAcquisition));
  SetText(labelUseItem, ToLocalize(kTextUseItem));
  SetText(labelButtonGold, ToLocalize(kTextGold));
  SetText(labelButtonConfirm, ToLocalize(kTextConfirm));
}

// The order matters. UpdateTimer refuses a null or finished task before it is dereferenced,
// _accType must be set before Refresh filters the items by it, and Subscribe leaves the countdown
// just made in place. The result is also true when Refresh finds no items and swaps this popup for
// the acquisition one.
bool UiPopupShortenTime::SetContent(const std::shared_ptr<Target::DataTaskBase>& task) {
  _task = task;
  if (!UpdateTimer()) {
    Close();
    return false;
  }
  _accType = AccelerationTypeOf(task->TaskType());
  Subscribe();
  Refresh();
  return true;
}

// Opens nothing for a null task. False also means that the popup could not be opened or that the
// task had nothing left to shorten.
bool UiPopupShortenTime::OpenFor(const std::shared_ptr<Target::DataTaskBase>& task) {
  if (!task) return false;
  auto popup = UI_::OpenPopUp<UiPopupShortenTime>();
  return popup && popup->SetContent(task);
}

// Only an upgrade has a closing stretch that can be finished for free; the time to be covered by
// items is shorter by that stretch.
bool UiPopupShortenTime::HasFreeTime() const { return _task && _task->TaskType() == ETaskType::upgrade; }

// The seconds that items still have to cover. With 900 left and a free time of 300 an upgrade
// gives 600, any other task 900. It can fall below zero when an open popup's upgrade runs into its
// free time, so callers must cope with that; without a timer it is 0.
int32_t UiPopupShortenTime::RemainSec() const {
  if (!_taskTimer) return 0;
  // The end time is the server's: a time left past the 32-bit range is held at its end.
  int32_t remain = Zov::Number::TruncToInt32(_taskTimer->RemainSeconds());
  if (HasFreeTime()) remain -= Zov::Data::Formula::Common::CalcConstructFreeTime();
  return remain;
}

// Guards the places that index _accItems with _selectedIndex directly; an empty list is never
// valid.
bool UiPopupShortenTime::IsVaildSelectItem() const {
  return !_accItems.empty() && _selectedIndex >= 0 && _selectedIndex < static_cast<int32_t>(_accItems.size());
}

// Fetches the timer again and rebuilds the countdown. False means there is nothing to shorten: no
// task or timer, a finished task, or an upgrade already inside its free time. In that case the old
// subscriptions are still in place, and the callers close the popup.
bool UiPopupShortenTime::UpdateTimer() {
  if (!_task) return false;
  _taskTimer = Zov::TaskTimer::Instance()->Get(_task->TimerKey());
  if (!_taskTimer || _taskTimer->IsDisposed() || _task->IsCompleted()) return false;
  if (HasFreeTime() && _taskTimer->RemainSeconds() < Zov::Data::Formula::Common::CalcConstructFreeTime()) return false;
  // The time already cut off counts as progress. With start 0, original end 1000 and present end
  // 700, shortened is 300: after 100 ticks the bar stands at 400, and after 700 it reaches 1000
  // just as the task ends.
  const int64_t shortened = _task->OriginEndTicks - _task->EndTicks;
  if (progressbar) {
    progressbar->SetMinMax(_task->StartTicks, _task->OriginEndTicks);
    progressbar->SetValue(_task->StartTicks + shortened + _taskTimer->PassedTicks());
  }
  // The old subscriptions go first. Otherwise each store change would add another set, and the end
  // of a replaced timer could close the popup.
  if (_cancelables) _cancelables->Dispose();
  _cancelables = std::make_shared<Rx::CompositeDisposable>();
  Engine::Ref<UiPopupShortenTime> self(this);
  // Holds shortened by value, so a change of the task's end shows in the bar only after
  // UpdateTimer has run again; the store handlers see to that.
  auto update = [self, shortened](const Vantel::Utility::ITimerPtr& timer) {
    if (!self || !timer || !self->_task) return;
    self->ShowGoldCost();
    SetText(self->labelProgressTime, TimeText(Zov::Number::TruncToInt64(timer->RemainSeconds())));
    if (self->progressbar) self->progressbar->SetValue(self->_task->StartTicks + shortened + timer->PassedTicks());
  };
  // Called once by hand so that the labels and the bar are right before the first tick.
  update(_taskTimer);
  _cancelables->Add(_taskTimer->ObservableOnUpdate().Subscribe(update));
  // Serves both the end and the cancelling of the timer, since neither leaves anything to shorten.
  auto close = [self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->Close();
  };
  _cancelables->Add(_taskTimer->ObservableOnEnd().Subscribe(close));
  _cancelables->Add(_taskTimer->ObservableOnCanceled().Subscribe(close));
  return true;
}

// Runs on each timer update, so the price and its colour follow both the remaining time and the
// player's cash without a handler for cash. Missing cash data is shown as too little.
void UiPopupShortenTime::ShowGoldCost() {
  const int32_t need = Zov::Data::Formula::Common::CalculateTaskToCredit(_task);
  SetText(labelButtonGoldValue, Zov::Utility::String::Format::ToShortResourceText(need));
  auto cash = Zov::Data::Manager::Common::Cash();
  if (!labelButtonGoldValue) return;
  labelButtonGoldValue->color = cash && cash->IsEnough(need) ? _originalNeedGoldColor : XUIColorList::SharedColor(0);
}

// Picks the handlers by the kind of task: a workbench slot follows the workbench, a store task
// follows its module and the tasks of its kind, and both follow the inventory. They are bound by
// hand with EventBind::None, so their life ends in UnbindHandlers and not with a frame event.
void UiPopupShortenTime::Subscribe() {
  // The store's handlers only: the countdown's subscriptions were just made
  // by UpdateTimer and stay.
  UnbindHandlers();
  _handlers = std::make_unique<Handlers>();
  Engine::Ref<UiPopupShortenTime> self(this);
  // For changes that may have moved the task's end. The timer is renewed before Refresh because
  // the automatic pick and the slider are worked out from the remaining time.
  auto retime = [self] {
    if (!self) return;
    if (!self->UpdateTimer()) {
      self->Close();
      return;
    }
    self->Refresh();
  };
  if (std::dynamic_pointer_cast<Target::WorkBenchSlotTask>(_task)) {
    _handlers->workbench = EventHandlerExtensions::BindEvent<Target::WorkBenchData>(
        {}, [retime](const std::shared_ptr<Target::WorkBenchData>&) { retime(); }, EventBind::None);
    _handlers->workbench->Bind();
  } else if (auto task = std::dynamic_pointer_cast<Target::DataTask>(_task)) {
    _handlers->module = EventHandlerExtensions::BindModuleEvent<Target::ModuleData>(
        {}, task->BindModuleId(), [retime](const std::shared_ptr<Target::ModuleData>&) { retime(); }, EventBind::None);
    _handlers->module->Bind();
    _handlers->taskTypeKey = task->TaskType();
    _handlers->taskType = Zov::Data::MakeCallback<Target::DataTask>([self, retime](const std::shared_ptr<Target::DataTask>& changed) {
      if (!self) return;
      // The store may hand over a new record of the task shown; a task of the
      // same kind at another module (the next factory's build) is not it.
      auto shown = std::dynamic_pointer_cast<Target::DataTask>(self->_task);
      if (changed && shown &&
          (changed->TaskId() == shown->TaskId() || changed->BindModuleId() == shown->BindModuleId())) {
        // Must be replaced before retime, which reads the timer key and the end time from _task.
        self->_task = changed;
      }
      retime();
    });
    Zov::Data::Manager::Task::AddOnChangeCallbackAll(_handlers->taskTypeKey, _handlers->taskType);
    _handlers->taskTypeBound = true;
  }
  // Items do not move the task's end by themselves, so an inventory change rebuilds the list and
  // leaves the countdown alone.
  _handlers->inventory = EventHandlerExtensions::BindEvent<Target::Inventory>(
      {}, [self](const std::shared_ptr<Target::Inventory>&) {
        if (self) self->Refresh();
      },
      EventBind::None);
  _handlers->inventory->Bind();
}

// Ends everything SetContent started. It can be called repeatedly, as both parts are empty after
// the first time.
void UiPopupShortenTime::Unsubscribe() {
  UnbindHandlers();
  if (_cancelables) _cancelables->Dispose();
  _cancelables = nullptr;
}

// Leaves the countdown in _cancelables running, which Subscribe relies on.
void UiPopupShortenTime::UnbindHandlers() {
  if (_handlers) {
    for (auto* h : {&_handlers->inventory, &_handlers->workbench, &_handlers->module, &_handlers->cash}) {
      if (*h) (*h)->Dispose();
    }
    if (_handlers->taskTypeBound) {
      // The kind callback is held by the task manager and not by an event handler, so it has to be
      // taken out there before _handlers is dropped.
      Zov::Data::Manager::Task::RemoveOnChangeCallbackAll(_handlers->taskTypeKey, _handlers->taskType);
    }
    _handlers.reset();
  }
}

// Rebuilds the list from scratch, so indexes and references into the old one are no longer valid
// afterwards.
void UiPopupShortenTime::RefreshInventoryAccItem() {
  _accItems.clear();
  auto ads = Zov::Data::Manager::Common::AdData();
  _isAddedAdItem = _ad && _ad->USE >= 1 && ads && ads->ShouldShowShortenAd();
  // The entry has id 0, count 1 and a stand-by value of 1; the seconds an advertisement really
  // gives are read from _ad in OnChangeSliderValue.
  if (_isAddedAdItem) _accItems.emplace_back(0, 1, 1, false, Engine::DateTime::Now(), 0, true);
  auto inventory = Zov::Data::Manager::Common::Inventory();
  if (inventory) {
    for (const auto& [id, item] : inventory->Items) {
      if (!item) continue;
      const auto* row = Zov::Table::Manager::item_base.GetItem(item->Id);
      if (!row || row->KIND != kAccelerationKind) continue;
      const auto* use = Zov::Table::Manager::item_use.GetItem(item->Id);
      // An item must suit either every task or this kind of task: for research that means common
      // and research items, but none for building.
      if (!use || !row->IsAnyAccelerationType({AccelerationType::Common, _accType})) continue;
      _accItems.emplace_back(item->Id, item->Count, use->VALUE, item->IsNew, item->ExpireTime, row->CODE, false);
    }
  }
  // The advertisement comes first, then higher codes before lower ones, and within a code the
  // shorter times first. Items as code/value 1/300, 2/300 and 2/60 end up as 2/60, 2/300, 1/300.
  // Equal entries keep their inventory order.
  std::stable_sort(_accItems.begin(), _accItems.end(), [](const ItemInfo& a, const ItemInfo& b) {
    if (a.isAd != b.isAd) return a.isAd;
    if (a.Code != b.Code) return a.Code > b.Code;
    return a.Value < b.Value;
  });
}

// Rebuilds list, rows and selection together. While at least one item is listed the automatic pick
// replaces the player's own choice, so that choice lasts only until the next Refresh. An empty
// list closes the popup in favour of the acquisition one.
void UiPopupShortenTime::Refresh() {
  RefreshInventoryAccItem();
  if (_accItems.empty()) {
    OpenAcquisition();
    return;
  }
  // The selection stays inside the list: once the last item is used up and
  // only the advertisement is left, it is the advertisement that is chosen.
  _selectedIndex = std::clamp(_selectedIndex, 0, static_cast<int32_t>(_accItems.size()) - 1);
  if (scrollview) scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  RefreshAutoItemSelect();
  OnSelected();
}

// Picks the longest item that fits whole into the remaining time. Ties on value and code go to the
// later entry.
void UiPopupShortenTime::RefreshAutoItemSelect() {
  const int32_t remain = RemainSec();
  const ItemInfo* pick = nullptr;
  int32_t bestValue = 0, bestCode = 0;
  for (const auto& item : _accItems) {
    // A value of zero would also break the division below.
    if (item.isAd || item.Value <= 0) continue;
    // Value and code may both not drop. As the list runs from high codes to low, a lower code
    // cannot win once a higher one fits: with 700 seconds left and 2/60, 2/300, 2/900, 1/600 as
    // code/value, 2/300 is picked, because 900 is too long and 1/600 has the lower code.
    if (remain / item.Value >= 1 && item.Value >= bestValue && item.Code >= bestCode) {
      pick = &item;
      bestValue = item.Value;
      bestCode = item.Code;
    }
  }
  // Nothing fits whole, so the shortest item is taken as the least waste: with 40 seconds left, 60
  // is chosen over 300. The first of equal values wins.
  if (!pick) {
    for (const auto& item : _accItems) {
      if (item.isAd) continue;
      if (!pick || item.Value < pick->Value) pick = &item;
    }
  }
  // With only the advertisement listed there is no pick, and the index clamped in Refresh stands.
  if (!pick || pick->Id == 0) return;
  for (size_t i = 0; i < _accItems.size(); ++i) {
    if (_accItems[i].Id == pick->Id) {
      _selectedIndex = static_cast<int32_t>(i);
      break;
    }
  }
  if (scrollview) scrollview->RefreshContents();
}

// Does not check the range; the arrow buttons test it before calling, and rows pass the index they
// were filled with.
void UiPopupShortenTime::SetSelectedIndex(int32_t index) {
  _selectedIndex = index;
  OnSelected();
}

void UiPopupShortenTime::OnClickShortenTimeItem(int32_t index) {
  if (index == _selectedIndex) return;
  SetSelectedIndex(index);
}

void UiPopupShortenTime::OnSelected() {
  if (_accItems.empty()) {
    EnableConfirm(false);
    return;
  }
  const int32_t index = std::clamp(_selectedIndex, 0, static_cast<int32_t>(_accItems.size()) - 1);
  const ItemInfo& item = _accItems[static_cast<size_t>(index)];
  // Rounds down, so the proposal does not overshoot: 700 seconds with items of 300 gives 2,
  // leaving 100. Zero or less, from a short or negative remainder, is raised to 1 in UpdateSlider.
  const int64_t proposed = item.isAd || item.Value <= 0 ? 1 : RemainSec() / item.Value;
  UpdateSlider(item.isAd ? 1 : item.Count, proposed);
  // Called directly because a new item can land on the same slider value as the last one and still
  // need another time text.
  if (_selectedIndex >= 0) OnChangeSliderValue();
  if (scrollview) {
    scrollview->RefreshContents();
    scrollview->SmoothFocus(index, DevKit_::ScrollView_::ElementScrollView::Location::Center);
  }
}

void UiPopupShortenTime::UpdateSlider(int64_t max, int64_t proposed) {
  if (!slider) return;
  slider->SetMinimumValueOne(true);
  // At least one item is proposed but no more than are owned: of 5 owned a proposal of 2 stays 2,
  // of 1 owned a proposal of 4 becomes 1, and with none owned the value is 0.
  slider->SetMinMaxValue(0, max, std::clamp<int64_t>(std::max<int64_t>(1, proposed), 0, std::max<int64_t>(0, max)),
                         true);
}

void UiPopupShortenTime::OnChangeSliderValue() {
  if (!IsVaildSelectItem()) return;
  if (IsAdItem(_selectedIndex)) {
    // The seconds come from the advertisement's table row, not from the list entry, and the slider
    // does not multiply them.
    UpdateTimeInfo(_ad ? _ad->VALUE : 0, 1);
    return;
  }
  const ItemInfo& item = _accItems[static_cast<size_t>(_selectedIndex)];
  UpdateTimeInfo(item.Value, slider ? slider->value() : 1);
}

void UiPopupShortenTime::UpdateTimeInfo(int32_t value, int64_t count) {
  // Multiplied in 64 bits, since 86400 seconds times 30000 items is already past the 32-bit range.
  // A count of 0 is shown as the time of one item.
  std::string text = ToLocalize(kTextTimeInfo) + " " + TimeText(int64_t{value} * std::max<int64_t>(1, count));
  if (HasFreeTime()) {
    text += " [" + ToLocalize(kTextFreeTime) + ": " +
            TimeText(Zov::Data::Formula::Common::CalcConstructFreeTime(), TimeFormat::M) + ToLocalize(kTextFreeTimeSuffix) +
            "]";
  }
  SetText(labelTimeInfo, text);
}

// The grey is only the look; OnConfirm tests _confirmEnabled itself, so both must change together
// here.
void UiPopupShortenTime::EnableConfirm(bool enabled) {
  _confirmEnabled = enabled;
  if (buttonConfirm) buttonConfirm->SetGrayScaler(!enabled);
}

void UiPopupShortenTime::OnConfirm() {
  if (!_confirmEnabled) return;
  // Switched off before anything else so that a second tap cannot spend items twice. Each way out
  // from here must therefore switch it on again or pass reenable along.
  EnableConfirm(false);
  // Opening and task are held as they are at the tap: the store may replace _task, or the popup
  // may close, while a message box or an answer is awaited.
  const auto opening = Vantel::Framework::UI::Opening::Of(*this);
  Engine::Ref<UiPopupShortenTime> self(this);
  auto reenable = [self] {
    if (self) self->EnableConfirm(true);
  };
  const TaskPtr task = _task;
  if (IsVaildSelectItem() && IsAdItem(_selectedIndex)) {
    ZOV_CALL_SEAM(Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd,
                  std::function<void(int32_t)>([task, opening, reenable](int32_t result) {
                    OnAdWatched(task, opening, reenable, result);
                  }));
    return;
  }
  if (!IsVaildSelectItem()) {
    EnableConfirm(true);
    return;
  }
  const auto& config = Zov::Table::Manager::game_config;
  const auto type = _task ? _task->TaskType() : ETaskType::none;
  int32_t rate = config.GetInt("SPEED_REMAIN_TIME_RATE");
  // Ship production and ship upgrades of a player with active VIP use their own rate for the waste
  // question below.
  if ((type == ETaskType::build_ship || type == ETaskType::upgrade_ship) && Zov::Data::Manager::VIP::IsActive()) {
    rate = config.GetInt("SPEED_REMAIN_TIME_RATE_VIP");
  }
  const ItemInfo& item = _accItems[static_cast<size_t>(_selectedIndex)];
  // Value and id are copied out because an inventory change can rebuild _accItems while the
  // message box is open, leaving the reference dangling when send runs.
  const int32_t value = item.Value;
  const int32_t itemId = item.Id;
  const int64_t count = slider ? slider->value() : 1;
  // The rate is the percentage of the spent time that may be lost without a question. At a rate of
  // 20, two items of 300 give 0.8 * 600 = 480: with 450 seconds left the player is asked, with 500
  // not.
  const float taken = static_cast<float>(100 - rate) * 0.01f * static_cast<float>(int64_t{value} * count);
  auto send = [task, itemId, count = static_cast<int32_t>(count), opening, reenable] {
    SendUseItem(task, itemId, count, opening, [reenable](bool) { reenable(); });
  };
  // The whole time left on the timer, without the free time that RemainSec takes off for an
  // upgrade.
  const double remain = _taskTimer ? _taskTimer->RemainSeconds() : 0.0;
  // The second condition spares small items: nothing is asked when a single item's value is no
  // more than the configured minimum, whatever the count.
  if (static_cast<double>(taken) >= remain && value > config.GetInt("SPEED_REMAIN_TIME_MIN")) {
    UI_::OpenMessageBoxYesNo(ToLocalize(kTextWaste), [send, opening, reenable](Result result) {
      if (result == Result::Yes) {
        send();
      } else if (opening.IsCurrent()) {
        reenable();
      }
    });
    return;
  }
  send();
}

// A watched advertisement (0) or one that could not be loaded or shown (1, 2:
// granted once the waiting popup is closed by its button) speeds the task up;
// closed without a reward (3), the player may choose again.
void UiPopupShortenTime::OnAdWatched(const TaskPtr& task, const Vantel::Framework::UI::Opening& opening,
                                     std::function<void()> reenable, int32_t result) {
  auto giveBack = [opening, reenable] {
    if (opening.IsCurrent() && reenable) reenable();
  };
  // Outlives the popup if need be: it holds the task itself, and the button is given back only
  // through a callback tied to the opening.
  auto grant = [task, opening, reenable] {
    SendUseAD(task, opening, [reenable](bool) {
      if (reenable) reenable();
    });
    // Sent at once and whether or not a speed-up call went out.
    Zov::Net::Web::Manager::Send(std::make_shared<Protocol::CommonAdGet>());
  };
  if (result == 0) {
    grant();
  } else if (result == 1 || result == 2) {
    // Without the waiting popup there was no wait, so no grant: the offer
    // stays open.
    if (auto popup = UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupAdEnd>(true, false)) {
      popup->SetContent(grant);
    } else {
      giveBack();
    }
  } else {
    giveBack();
  }
}

namespace {
// The speed-up call of the task's kind, sent with `use` (the advertisement's
// flag or the items to spend) as the call's second argument; its answer's
// callback runs while `opening` lasts. A task that is no longer running, or
// of a kind no call speeds up, sends nothing: false.
template <class TUse>
bool UiPopupShortenTimeSendSpeedUp(const Vantel::Framework::UI::Opening& opening,
                                   const std::shared_ptr<Target::DataTaskBase>& task, const TUse& use,
                                   std::function<void(bool)> onReceive) {
  const std::string taskId = task->TaskId();
  // Generic because each call has its own type; it passes on only whether the answer was a
  // success.
  auto done = [onReceive](auto& call) {
    if (onReceive) onReceive(call.IsSuccess());
  };
  auto send = [&](auto call) {
    using Call = typename decltype(call)::element_type;
    Zov::Scene::Ui::SendFor(opening, call, std::function<void(Call&)>(done));
    // True means that the call was handed over, not that the server accepted it; that comes later
    // through onReceive.
    return true;
  };
  switch (task->TaskType()) {
    case ETaskType::upgrade:
    case ETaskType::destroy: {
      // Upgrade and destroy are sped up through the workbench, so a task of these kinds that is no
      // workbench slot, or whose slot is not working, sends nothing.
      auto slot = std::dynamic_pointer_cast<Target::WorkBenchSlotTask>(task);
      if (!slot || !slot->IsWorking()) return false;
      return send(std::make_shared<Protocol::InventoryAccWorkbench>(taskId, use));
    }
    case ETaskType::build_ship:
    case ETaskType::upgrade_ship:
      // The completed test comes first, so for a finished task no call is even built and the
      // result is false.
      return !task->IsCompleted() && send(std::make_shared<Protocol::InventoryBuildShip>(taskId, use));
    case ETaskType::repair_ship:
      return !task->IsCompleted() && send(std::make_shared<Protocol::InventoryAccRepairShip>(taskId, use));
    case ETaskType::crafting:
      return !task->IsCompleted() && send(std::make_shared<Protocol::InventoryAccCraftEquip>(taskId, use));
    case ETaskType::tech_research:
      return !task->IsCompleted() && send(std::make_shared<Protocol::InventoryAccTechResearch>(taskId, use));
    default:
      return false;
  }
}
}  // namespace

// Nothing sent is answered at once as a failure, so the Confirm button
// that waits for the answer comes back.
void UiPopupShortenTime::SendUseAD(const TaskPtr& task, const Vantel::Framework::UI::Opening& opening,
                                   std::function<void(bool)> onReceive) {
  if (task && UiPopupShortenTimeSendSpeedUp(opening, task, true, onReceive)) return;
  // Reached when nothing was sent. The opening is tested here because no SendFor stands in between
  // to do it.
  if (onReceive && opening.IsCurrent()) onReceive(false);
}

void UiPopupShortenTime::SendUseItem(const TaskPtr& task, int32_t itemId, int32_t count,
                                     const Vantel::Framework::UI::Opening& opening,
                                     std::function<void(bool)> onReceive) {
  if (task) {
    Zov::X::Dict<int32_t> items;
    // The request takes item ids as text keys with their counts: three of item 7 go out as "7"
    // with 3.
    items[std::to_string(itemId)] = count;
    if (UiPopupShortenTimeSendSpeedUp(opening, task, items, onReceive)) return;
  }
  if (onReceive && opening.IsCurrent()) onReceive(false);
}

void UiPopupShortenTime::OnClickGold() {
  // Worked out anew at the tap, so the price confirmed is the present one and not the one last
  // drawn.
  const int32_t cost = Zov::Data::Formula::Common::CalculateTaskToCredit(_task);
  auto cash = Zov::Data::Manager::Common::Cash();
  // Gold is spent only after the player's Yes; short gold goes to the store box.
  if (!cash || !cash->IsEnough(cost)) {
    UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  Engine::Ref<UiPopupShortenTime> self(this);
  const auto opening = Vantel::Framework::UI::Opening::Of(*this);
  const TaskPtr task = _task;
  // Copied with the task, because the popup may show a task of another kind by the time the player
  // answers.
  const AccelerationType accType = _accType;
  UI_::OpenConfirmCreditOrStore(
      cost,
      [self, opening, task, accType](Result result) {
        if (result == Result::Yes) OnRequestImmediate(task, accType, opening, self);
      },
      std::nullopt, false, true);
}

// The finish the player paid for goes to the task of the tap; the popup
// closes if it still shows that opening.
void UiPopupShortenTime::OnRequestImmediate(const TaskPtr& task, AccelerationType accType,
                                            const Vantel::Framework::UI::Opening& opening,
                                            const Engine::Ref<UiPopupShortenTime>& popup) {
  // Closing comes before the null check and the requests. These are sent without the opening, so
  // they do not depend on the popup still being there.
  if (popup && opening.IsCurrent()) popup->Close();
  if (!task) return;
  const std::string taskId = task->TaskId();
  switch (accType) {
    case AccelerationType::Building:
      Zov::Net::Web::Manager::Send(std::make_shared<Protocol::ModuleComplete>(taskId, true));
      return;
    case AccelerationType::Research:
      Zov::Net::Web::Manager::Send(
          std::make_shared<Protocol::LaboratoryCompleteResearch>(taskId, TaskTypeName(task->TaskType()), true));
      return;
    case AccelerationType::ShipProduce:
      // Building and upgrading a ship share one acceleration type but have different finish
      // requests, so the task's own kind decides.
      if (task->TaskType() == ETaskType::build_ship) {
        Zov::Net::Web::Manager::Send(std::make_shared<Protocol::ShipComplete>(taskId, true));
      } else if (task->TaskType() == ETaskType::upgrade_ship) {
        Zov::Net::Web::Manager::Send(std::make_shared<Protocol::ShipUpgradeComplete>(taskId, true));
      }
      return;
    case AccelerationType::ShipRepair:
      Zov::Net::Web::Manager::Send(std::make_shared<Protocol::ShipRepairComplete>(taskId, true));
      return;
    case AccelerationType::Crafting:
      Zov::Net::Web::Manager::Send(std::make_shared<Protocol::CraftingComplete>(taskId, 1));
      return;
    default:
      return;
  }
}

// Reached from the button and from Refresh when no item is left. This popup closes before the
// other opens; without a matching table row the key passed is 0.
void UiPopupShortenTime::OpenAcquisition() {
  Close();
  const auto* row = Zov::Table::Manager::item_base.GetItemCodeFirst(kAccTimeCode);
  if (auto popup = UI_::OpenPopUp<UiPopupShortcutAcquire>()) popup->SetContent(row ? row->KEY : 0);
}

void UiPopupShortenTime::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  // One entry per item, all with the same pattern row, so a view index is also an index into
  // _accItems.
  for (size_t i = 0; i < _accItems.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void UiPopupShortenTime::OnUpdateScrollViewInstance(int index,
                                                    const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // An index outside the present list is ignored, so a row asked for after the list has shrunk is
  // left as it was.
  if (index < 0 || static_cast<size_t>(index) >= _accItems.size()) return;
  auto row = item.As<UiShortenTimeItem>();
  if (!row) return;
  const ItemInfo& info = _accItems[static_cast<size_t>(index)];
  Engine::Ref<UiPopupShortenTime> self(this);
  row->Set(info.Id, info.Count, index, index == _selectedIndex, IsAdItem(index), _ad ? _ad->DAILY_LIMIT : 0,
           [self](int32_t i) {
    if (self) self->OnClickShortenTimeItem(i);
  });
}

}  // namespace Zov::Scene::Ui::Content::Popup::ShortenTime
