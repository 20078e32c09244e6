// The manufacture's production page: the grade grid, the production slot, the
// reserve slots, their drop targets and the requests each gesture sends.
#include "screens/base/module/manufacture/ui_module_manufacture_production.h"

#include <cmath>

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/game/type_extensions.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/state_seams.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/production_calls.h"
#include "net/web_manager.h"
#include "platform/engine/routine.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/locker/ui_locker_inventory.h"
#include "screens/base/module/manufacture/popup/ui_popup_manufacture.h"
#include "screens/base/module/manufacture/ui_manufacture_drag_drop_item.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::Manufacture {

namespace {

using Self = UiModuleManufactureProduction;
using Data::EModuleType;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Table;
using Part = T::item_baseTableItem;

// The lambda runs once, during static initialization, and the constant exists only to trigger it.
// Each widget member is registered under a string with its own name, so a new widget member needs
// an entry here as well as a line in the copy constructor and in VisitReferences.
const bool kProductionTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("spriteBgImg", &Self::spriteBgImg)
      .Field("uiframeManufacture", &Self::uiframeManufacture)
      .Field("widgetManufactureItem", &Self::widgetManufactureItem)
      .Field("uiframeMainProgressDropSlot", &Self::uiframeMainProgressDropSlot)
      .Field("widgetMainProgressIcon", &Self::widgetMainProgressIcon)
      .Field("widgetFxUiProgress", &Self::widgetFxUiProgress)
      .Field("progressbar", &Self::progressbar)
      .Field("labelProgress", &Self::labelProgress)
      .Field("labelProgressName", &Self::labelProgressName)
      .Field("widgetTooltip", &Self::widgetTooltip)
      .Field("labelTooltipTime", &Self::labelTooltipTime)
      .Field("labelTooltipName", &Self::labelTooltipName)
      .Field("buttonTier", &Self::buttonTier)
      .Field("buttonLocker", &Self::buttonLocker)
      .Field("labelLocker", &Self::labelLocker)
      .Field("uiframeProgressDropSlot", &Self::uiframeProgressDropSlot)
      .Field("widgetProgressIcon", &Self::widgetProgressIcon)
      .Field("widgetFxItemProgress", &Self::widgetFxItemProgress)
      .Field("buttonProgressImmediatly", &Self::buttonProgressImmediatly)
      .Field("widgetFxItemPut", &Self::widgetFxItemPut)
      .Field("uiframeReserveItem", &Self::uiframeReserveItem)
      .Field("grid", &Self::grid);
  // The handler is registered under its name as a string, so renaming the method must leave that
  // string alone. The same method is also bound directly to the locker button in InitializePage.
  Engine::Messages::Register<Self>("OnClickContentPageRightTopButton", &Self::OnClickContentPageRightTopButton);
  return true;
}();

// Templated so that labels, frames, buttons and plain widgets can all be passed as they are. An
// empty reference is ignored, which lets callers toggle widgets the template may not have filled.
template <class W>
void ModuleManufactureProductionShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// "#RRGGBBAA" as a colour.
Engine::Color Html(const char* text) {
  // Reads the two digits at an offset as one byte and scales it to 0..1: "80" gives 8 * 16 + 0 =
  // 128, then 128 / 255, about 0.502. The offsets 1, 3, 5 and 7 skip the '#'. The length is not
  // checked, so the text must carry all eight digits, alpha included.
  auto hex = [&](int at) {
    // Setting bit 0x20 folds capitals to small letters, so both cases work: 'F' (0x46) becomes 'f'
    // (0x66), and 'f' - 'a' + 10 is 15.
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    return static_cast<float>(digit(text[at]) * 16 + digit(text[at + 1])) / 255.f;
  };
  return {hex(1), hex(3), hex(5), hex(7)};
}

// A part on an item icon (its grade, no count), greyed or not; none empties it.
void ManufactureProductionShowIcon(const Engine::Ref<UiIconItem>& icon, const Part* part, bool gray) {
  if (!icon) return;
  if (part) {
    icon->SetHideDetail(part->KEY, part->GRADE);
  } else {
    icon->SetEmpty();
  }
  // Set in both branches on purpose: the calls that empty an icon pass false, so the grey of a
  // drop preview does not stay on the icon for the next part shown.
  icon->SetGrayScaler(gray);
}

// An icon of the pool fitted under a holder.
Engine::Ref<UiIconItem> ManufactureProductionIcon(IconHandle<UiIconItem>& handle,
                                                  const Engine::Ref<Widgets::Widget>& holder) {
  // The handle is the caller's own member and is filled on the first call only. A later call finds
  // it set and fits the same icon again instead of taking another from the pool.
  if (!handle) handle = UiIconItem::Get();
  auto icon = handle ? handle->Target() : Engine::Ref<UiIconItem>();
  if (!icon) return {};
  icon->sceneObject()->SetActive(true);
  if (holder) Zov::Scene::Ui::Utility::Extensions::SetParentFit(icon, holder->transform());
  return icon;
}

int32_t Config(const char* key) { return T::Manager::game_config.GetInt(key); }

void PlayDropSound() { Data::PlaySoundUI(Self::kSoundDrop); }

// The module id and the callback pointer registered under it. Removal needs the same pair that was
// added, so both are kept together from OnOpen until OnClose or the destructor. The page holds
// this behind an untyped pointer and casts it back with static_cast, so nothing else may be stored
// in _bindings.
struct Bindings {
  std::string moduleId;
  std::shared_ptr<const std::function<void(const std::shared_ptr<Data::Target::ModuleData>&)>> module;
};

}  // namespace

// Both subscription bags exist from construction on, because OnClose and UpdateTimer clear them
// without a null check.
Self::UiModuleManufactureProduction()
    : _cancelableEnd(std::make_shared<Rx::CompositeDisposable>()),
      _cancelableUpdate(std::make_shared<Rx::CompositeDisposable>()) {}
// Copies the base and the widget references. Module data, task, pools and bindings are left out,
// so the copy starts without them and gets its own in InitializePage and OnOpen. The subscription
// bags are new as well: if they were shared, clearing the timer subscriptions of one page would
// cut off the other.
Self::UiModuleManufactureProduction(const UiModuleManufactureProduction& other)
    : UiPageForZov(other),
      spriteBgImg(other.spriteBgImg),
      uiframeManufacture(other.uiframeManufacture),
      widgetManufactureItem(other.widgetManufactureItem),
      uiframeMainProgressDropSlot(other.uiframeMainProgressDropSlot),
      widgetMainProgressIcon(other.widgetMainProgressIcon),
      widgetFxUiProgress(other.widgetFxUiProgress),
      progressbar(other.progressbar),
      labelProgress(other.labelProgress),
      labelProgressName(other.labelProgressName),
      widgetTooltip(other.widgetTooltip),
      labelTooltipTime(other.labelTooltipTime),
      labelTooltipName(other.labelTooltipName),
      buttonTier(other.buttonTier),
      buttonLocker(other.buttonLocker),
      labelLocker(other.labelLocker),
      uiframeProgressDropSlot(other.uiframeProgressDropSlot),
      widgetProgressIcon(other.widgetProgressIcon),
      widgetFxItemProgress(other.widgetFxItemProgress),
      buttonProgressImmediatly(other.buttonProgressImmediatly),
      widgetFxItemPut(other.widgetFxItemPut),
      uiframeReserveItem(other.uiframeReserveItem),
      grid(other.grid),
      _cancelableEnd(std::make_shared<Rx::CompositeDisposable>()),
      _cancelableUpdate(std::make_shared<Rx::CompositeDisposable>()) {}
// Covers a page destroyed without being closed first. After a normal OnClose the callback pointer
// is already reset, so the removal is skipped here.
Self::~UiModuleManufactureProduction() {
  if (_cancelableEnd) _cancelableEnd->Dispose();
  if (_cancelableUpdate) _cancelableUpdate->Dispose();
  if (auto* b = static_cast<Bindings*>(_bindings.get()); b && b->module) {
    Data::Manager::Module::RemoveOnChangeCallback(b->moduleId, b->module);
  }
}

// ---- set-up ----

Engine::Ref<UiIconItem> Self::ProgressIcon() const {
  // Gives an empty reference until InitializePage has taken the icon;
  // ManufactureProductionShowIcon accepts that and does nothing.
  return _pooledProgressIconItem ? _pooledProgressIconItem->Target() : Engine::Ref<UiIconItem>();
}

Engine::Ref<UiIconItem> Self::MainProgressIcon() const {
  return _pooledMainProgressIconItem ? _pooledMainProgressIconItem->Target() : Engine::Ref<UiIconItem>();
}

// One-time set-up. The bindings must exist before OnOpen, which skips the module callback without
// them. The two pooled icons are put under their holders before the depth adjustment, so that it
// runs with them in place.
void Self::InitializePage() {
  UiPageForZov::InitializePage();
  _bindings = std::make_shared<Bindings>();
  LoadPartLists();
  ManufactureProductionIcon(_pooledProgressIconItem, widgetProgressIcon);
  ManufactureProductionIcon(_pooledMainProgressIconItem, widgetMainProgressIcon);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  auto self = Engine::Ref<Self>(this);
  // The large and the small production slot share one set of handlers, since both stand for the
  // same production. The reserve slots get theirs in SetContent, where they are handed out.
  for (const auto& slot : {uiframeMainProgressDropSlot, uiframeProgressDropSlot}) {
    if (!slot) continue;
    slot->OnDropManufactureItem = [self](const Engine::Ref<UiReserveManufactureItem>&, const Part* part) {
      if (self) self->AddFromProductionSlot(part);
    };
    slot->OnEnterManufactureItem = [self](const Engine::Ref<UiReserveManufactureItem>&, const Part* part) {
      if (self) self->ShowGrayScaleProduction(part);
    };
    slot->OnExitManufactureItem = [self](const Engine::Ref<UiReserveManufactureItem>&, const Part*) {
      if (self) self->HideGrayScaleProduction();
    };
  }
  ModuleManufactureProductionShowW(buttonTier, false);
  X::SetClickEvent(buttonTier, [self] {
    if (self) self->OnClickTierup();
  });
  X::SetClickEvent(buttonLocker, [self] {
    if (self) self->OnClickContentPageRightTopButton();
  });
  auto frame = Engine::Ref<UiFrame>(this);
  // Only the tasks of this page's module redraw it.
  auto onTask = [self](const auto& notice) {
    if (!self || !self->_moduleData || !notice || !notice->taskData()) return;
    if (notice->taskData()->owner_module_id == self->_moduleData->ModuleId()) self->Refresh();
  };
  // Creation and destruction both lead to a full Refresh, which looks the main task up again, so
  // the notice itself is used only to tell whose task it was. Changes of the module's data arrive
  // separately, through the callback added in OnOpen.
  EventHandlerExtensions::BindEvent<Data::Target::TaskCreateNotify>(frame, onTask, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::TaskDestroyNotify>(frame, onTask, EventBind::OpenAndClose);
  // uiframeManufacture and uiframeReserveItem are the originals that TakePart and TakeReserve
  // clone. They stay hidden so that the originals do not show up as an extra part or slot.
  ModuleManufactureProductionShowW(uiframeManufacture, false);
  ModuleManufactureProductionShowW(uiframeReserveItem, false);
  ModuleManufactureProductionShowW(widgetTooltip, false);
  // The tween is switched off so that the put effect does not play by itself when the page
  // appears; PlayEffectAddManufactureOnLastSlot rewinds and starts it after a successful add.
  if (widgetFxItemPut) {
    if (auto tween = widgetFxItemPut->sceneObject()->GetComponent<Widgets::TweenAlpha>()) tween->enabled(false);
  }
}

void Self::OnOpen() {
  UiPageForZov::OnOpen();
  auto* b = static_cast<Bindings*>(_bindings.get());
  if (b) {
    auto module = Data::Manager::Module::GetUnique(EModuleType::manufacture);
    // Without a manufacture module the id stays empty, and the callback is then built but not
    // registered.
    b->moduleId = module ? module->ModuleId() : std::string();
    auto self = Engine::Ref<Self>(this);
    // A new callback object is made for each opening. The pointer is what identifies it on
    // removal, so it is stored in the bindings rather than built again in OnClose.
    b->module = std::make_shared<const std::function<void(const std::shared_ptr<Data::Target::ModuleData>&)>>(
        [self](const std::shared_ptr<Data::Target::ModuleData>& data) {
          if (!self || !data) return;
          // Data of another type leaves the earlier module data in place; the page is still
          // redrawn from it.
          if (auto manufacture = std::dynamic_pointer_cast<Data::Target::ManufactureData>(data)) {
            self->_moduleData = manufacture;
          }
          self->Refresh();
        });
    if (!b->moduleId.empty()) Data::Manager::Module::AddOnChangeCallback(b->moduleId, b->module);
  }
  // The module data comes from the surrounding content page if that already has it; a focus of 0
  // means no part is highlighted. Otherwise the page waits for SetContent or the module callback.
  if (auto* shell = dynamic_cast<UiContentPage*>(ParentPage().Get())) {
    if (shell->Contents && shell->Contents->ModuleData) SetContent(shell->Contents->ModuleData, 0);
  }
  ReportTriggerUI("UiModuleManufactureProduction", true);
}

void Self::OnClose() {
  if (auto* b = static_cast<Bindings*>(_bindings.get()); b && b->module) {
    Data::Manager::Module::RemoveOnChangeCallback(b->moduleId, b->module);
    // The reset tells the destructor that the callback is already removed.
    b->module.reset();
  }
  // Cleared, not disposed: a disposed bag would drop new subscriptions at once, while a cleared
  // one takes those of the next opening.
  _cancelableEnd->Clear();
  _cancelableUpdate->Clear();
  // A drag cut off by closing may not report its end. If the flag stayed set, SetTooltip would
  // ignore requests to hide the tooltip after the next opening.
  _dragging = false;
  // The part rows belong to this opening's tables: an update reaching the
  // page opened again before its fill finds none.
  _grade1ItemList.clear();
  _grade2ItemList.clear();
  ReportTriggerUI("UiModuleManufactureProduction", false);
  UiPageForZov::OnClose();
}

// ---- content ----

int32_t Self::ReserveSlotCount() {
  // The bonus is a float summed from the server's abilities: truncated through
  // the number helpers, the sum held to the int's range.
  return Zov::Number::ClampTo<int32_t>(Zov::Number::Sum(
      {Config("MAKE_PARTS_SLOT_DEFAULT"), Zov::Number::TruncToInt64(Data::Ability::EXTRA_SLOT()), -1}));
}

// Takes a parked slot if there is one and clones the template otherwise. The result is empty when
// the pool has none and the template or the grid is missing, which SetContent takes as the signal
// to stop.
Engine::Ref<UiReserveManufactureItem> Self::TakeReserve() {
  Engine::Ref<UiReserveManufactureItem> slot;
  // The loop also throws away parked references that have become empty, so one dead entry does not
  // force a new clone while usable slots remain below it.
  while (!_reserveIconPool.empty() && !slot) {
    slot = _reserveIconPool.back();
    _reserveIconPool.pop_back();
  }
  if (!slot && uiframeReserveItem && grid) {
    auto copy = Engine::Instantiate(uiframeReserveItem->sceneObject(), grid->transform(), false);
    slot = copy ? copy->GetComponent<UiReserveManufactureItem>() : Engine::Ref<UiReserveManufactureItem>();
  }
  if (!slot) return {};
  auto t = slot->transform();
  t->SetParent(grid->transform(), false);
  t->localScale({1, 1, 1});
  DevKit_::UI_::HandOutOwnClone(slot);
  // Slots come out of the pool in no fixed place among their siblings. Moving each to the end
  // makes the sibling order follow the order of taking, which is the order of the indices given in
  // SetContent.
  t->SetAsLastSibling();
  return slot;
}

// Entry for callers that know only the general content type. Content of another type, or without
// module data, is ignored and the page keeps what it shows.
void Self::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  auto data = std::dynamic_pointer_cast<UiContentPage::ContentData>(content);
  if (data && data->ModuleData) SetContent(data->ModuleData, 0);
}

// The lists hold plain pointers into the item table and do not own the rows, so they are valid
// only until the tables are loaded again. Clearing first keeps repeated calls from doubling the
// parts.
void Self::LoadPartLists() {
  _grade1ItemList.clear();
  _grade2ItemList.clear();
  for (const auto* row : T::Manager::item_base.GetItemList(T::item_baseTable::KindType::Material, 1)) {
    _grade1ItemList.push_back(row);
  }
  for (const auto* row : T::Manager::item_base.GetItemList(T::item_baseTable::KindType::Material, 2)) {
    _grade2ItemList.push_back(row);
  }
}

void Self::SetContent(const std::shared_ptr<Data::Target::ModuleData>& data, int32_t focus) {
  // The part lists are read from the tables at each fill: the tables are
  // read again at each session start (and a patch brings new parts), so rows
  // kept from an earlier fill would be gone.
  LoadPartLists();
  _focus = focus;
  // Data of another module type becomes null here. The slots below are still built, but Refresh
  // then returns without drawing.
  _moduleData = std::dynamic_pointer_cast<Data::Target::ManufactureData>(data);
  // The slots in use go back to the pool before new ones are taken. As the pool is used from its
  // back, slots parked as 0, 1, 2 return as 2, 1, 0, which is why the index and the handlers are
  // set again on each one below.
  for (const auto& slot : _pooledReserveIconItem) {
    if (!slot) continue;
    DevKit_::UI_::ParkOwnClone(slot);
    _reserveIconPool.push_back(slot);

  }
  _pooledReserveIconItem.clear();
  auto self = Engine::Ref<Self>(this);
  // The count is the configured default plus the ability's bonus minus one: with a default of 4
  // and a bonus of 2, five slots are made. Zero or less makes none. Slots beyond the opened ones
  // are included and drawn locked by UpdateReserve.
  const int32_t n = ReserveSlotCount();
  for (int32_t i = 0; i < n; ++i) {
    auto slot = TakeReserve();
    if (!slot) break;
    if (auto drop = slot->sceneObject()->GetComponent<UiManufactureDropSlot>()) {
      // OnDropManufactureItem reads this index back and sends it as the queue position to replace,
      // so it must match the slot's place in _pooledReserveIconItem.
      drop->Index = i;
      drop->OnDropManufactureItem = [self](const Engine::Ref<UiReserveManufactureItem>& reserve, const Part* part) {
        if (self) self->OnDropManufactureItem(reserve, part);
      };
      // A filled slot shows no preview.
      drop->OnEnterManufactureItem = [self](const Engine::Ref<UiReserveManufactureItem>& reserve, const Part* part) {
        if (self && reserve && !reserve->HasReserve()) self->ShowGrayScaleProduction(part);
      };
      drop->OnExitManufactureItem = [self](const Engine::Ref<UiReserveManufactureItem>& reserve, const Part*) {
        if (self && reserve && !reserve->HasReserve()) self->HideGrayScaleProduction();
      };
    }
    slot->OnClickLockDelegete = [self] {
      if (self) self->OnClickManufactureSlotUnlock();
    };
    slot->onClickReserveRemoveDelegate = [self](const Part* part, int32_t index) {
      if (self) self->OnClickManufactureSlotReserveRemove(part, index);
    };
    _pooledReserveIconItem.push_back(slot);
  }
  // Laid out once, after the last slot is in place, and before Refresh fills the slots.
  if (grid) grid->Reposition();
  Refresh();
}

// Asks the task store at each call, unlike _task, which holds the task of the last Refresh. The
// drop and preview code uses this one so that it sees a production that began or ended in between.
// Null without module data, without a main task, or when that task is of another kind.
std::shared_ptr<Data::Target::manufactureTask> Self::MainTask() const {
  if (!_moduleData) return nullptr;
  return std::dynamic_pointer_cast<Data::Target::manufactureTask>(Data::Manager::Task::GetMain(_moduleData->ModuleType()));
}

void Self::TintBackgrounds(const char* color) {
  for (const auto& bg : spriteBgImg) {
    if (bg) bg->color = Html(color);
  }
}

// The single way to redraw the page, used by the module callback, the task notices and SetContent.
// _task has to be set before UpdateProgress and UpdateTimer, which both read it.
void Self::Refresh() {
  if (!_moduleData) return;
  SetManufactureGrade(_manufactureMode);
  _task = MainTask();
  TintBackgrounds(kBgIdle);
  // Must come before UpdateProgress and UpdateReserve. It empties the icon that held the preview,
  // and after a successful drop that is often the slot the new part now occupies; run last, it
  // would wipe the real part.
  HideGrayScaleProduction();
  UpdateProgress();
  UpdateTimer();
  UpdateReserve();
}

// Takes a parked item or clones the template beside the original. SetManufactureGrade then moves
// it to its place in the grid.
Engine::Ref<UiManufactureDragDropItem> Self::TakePart() {
  Engine::Ref<UiManufactureDragDropItem> item;
  while (!_manufacturePool.empty() && !item) {
    item = _manufacturePool.back();
    _manufacturePool.pop_back();
  }
  if (!item && uiframeManufacture) {
    auto copy = Engine::Instantiate(uiframeManufacture->sceneObject(), uiframeManufacture->transform()->parent(), false);
    item = copy ? copy->GetComponent<UiManufactureDragDropItem>() : Engine::Ref<UiManufactureDragDropItem>();
    if (!item) return {};
    // A press shows the tooltip of the part the item holds at that moment.
    auto self = Engine::Ref<Self>(this);
    // Added only to a fresh clone. A recycled item keeps its listener, and adding another at each
    // hand-out would make one press run the handler several times. OnItemDrag is assigned instead,
    // so there the new handler replaces the old one.
    Widgets::EventListener::Get(item->sceneObject())->onPress.AddListener(
        [self, item](const Engine::Ref<Engine::SceneObject>&, bool pressed) {
          if (self && item) self->SetTooltip(item->TooltipPivot(), item->TableItem(), pressed);
        });
  }
  return item;
}

void Self::SetManufactureGrade(EManufactureMode mode) {
  // Parks the shown parts for reuse, so switching grades back and forth or refreshing often does
  // not keep creating clones.
  for (const auto& item : _pooledManufactureItem) {
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    _manufacturePool.push_back(item);
  }
  _pooledManufactureItem.clear();
  // The part rows as the tables hold them now (rows read earlier may be gone).
  LoadPartLists();
  // A mode other than Level2 falls back to the grade 1 list.
  const auto& list = mode == EManufactureMode::Level2 ? _grade2ItemList : _grade1ItemList;
  auto self = Engine::Ref<Self>(this);
  for (size_t a = 0; a < widgetManufactureItem.size(); ++a) {
    // A grade with fewer parts than places leaves the rest empty.
    if (a >= list.size() || !widgetManufactureItem[a]) break;
    auto item = TakePart();
    if (!item) break;
    DevKit_::UI_::HandOutOwnClone(item);
    auto t = item->transform();

    // A recycled item brings the transform of its earlier place, so scale and position are set
    // back after it is put under the new one.
    t->SetParent(widgetManufactureItem[a]->transform(), false);
    t->localScale({1, 1, 1});
    t->localPosition({0, 0, 0});
    const Part* part = list[a];
    item->SetItem(part);
    auto pivot = item->TooltipPivot();
    // The drag may come after the tables were loaded again: the row is
    // looked up by its key when it does.
    const int32_t partKey = part ? part->KEY : 0;
    item->OnItemDrag = [self, pivot, partKey](bool dragging) {
      if (self) self->SetTooltipDrag(pivot, T::Manager::item_base.GetItem(partKey), dragging);
    };
    // The focus is compared with the part's CODE, not its KEY. It is used up by the first match,
    // so later refreshes do not highlight the part again. If the shown grade has no such part, the
    // focus stays pending and can still match after a switch of grade.
    const bool focused = _focus != 0 && part && _focus == part->CODE;
    if (focused) _focus = 0;
    item->SetFocus(focused);
    _pooledManufactureItem.push_back(item);
  }
}

// ---- tooltip ----

int64_t Self::TooltipSeconds(EManufactureMode mode) {
  // The grade 1 time is the base for both grades. With 600 seconds and a rate of 250, the division
  // gives 250 / 100 = 2 and the grade 2 time is 1200 seconds, not 1500. A rate below 100 gives 0.
  const int64_t grade1 = T::Manager::game_config.GetLong("MAKE_PARTS_1GRADE_TIME");
  switch (mode) {
    case EManufactureMode::Level1:
      return grade1;
    case EManufactureMode::Level2:
      // The rate's whole hundreds only: 150 gives once the grade-1 time.
      return Zov::Number::Multiply(grade1, T::Manager::game_config.GetLong("MAKE_PARTS_2GRADE_RATE") / 100);
  }
  return 0;
}

void Self::SetTooltipDrag(const Engine::Ref<Widgets::Widget>& pivot, const Part* part, bool dragging) {
  // The flag must change before SetTooltip runs: at the end of a drag it is already false, so the
  // request to hide passes the check there.
  _dragging = dragging;
  SetTooltip(pivot, part, dragging);
}

void Self::SetTooltip(const Engine::Ref<Widgets::Widget>& pivot, const Part* part, bool show) {
  // During a drag the release of the press also asks to hide the tooltip. It is ignored, and the
  // tooltip stays until the drag itself ends.
  if (_dragging && !show) return;
  if (!show) {
    ModuleManufactureProductionShowW(widgetTooltip, false);
    return;
  }
  ModuleManufactureProductionShowW(widgetTooltip, true);
  if (widgetTooltip && pivot) widgetTooltip->transform()->position(pivot->transform()->position());
  X::SetText(labelTooltipName, part ? part->NAME() : std::string());
  // The time follows the page's current grade mode, not the part, so it fits because the grid
  // shows parts of that one grade.
  X::SetText(labelTooltipTime, X::ToHMS(Engine::TimeSpan::FromSecondsWhole(TooltipSeconds(_manufactureMode))));
}

// ---- drop preview ----

void Self::ShowGrayScaleProduction(const Part* part) {
  TintBackgrounds(kBgPreview);
  // With nothing in production a dropped part would start at once, so the preview goes on the
  // production slot. Otherwise it goes on the first reserve slot that can take a part, whichever
  // slot the pointer is over.
  if (!MainTask()) {
    ManufactureProductionShowIcon(ProgressIcon(), part, true);
    return;
  }
  // Reset before the search, so that when no slot can take the part the index stays -1 and
  // HideGrayScaleProduction has no icon to empty.
  _reserveIndex = -1;
  for (size_t i = 0; i < _pooledReserveIconItem.size(); ++i) {
    const auto& slot = _pooledReserveIconItem[i];
    if (!slot || !slot->ShouldReserve()) continue;
    ManufactureProductionShowIcon(slot->Item(), part, true);
    _reserveIndex = static_cast<int32_t>(i);
    return;
  }
}

void Self::HideGrayScaleProduction() {
  TintBackgrounds(kBgIdle);
  if (MainTask()) {
    // The index was remembered when the preview was shown. The slots may have been rebuilt in a
    // smaller number since, so it is checked against the present size.
    if (_reserveIndex != -1 && _reserveIndex < static_cast<int32_t>(_pooledReserveIconItem.size())) {
      if (const auto& slot = _pooledReserveIconItem[static_cast<size_t>(_reserveIndex)]) {
        ManufactureProductionShowIcon(slot->Item(), nullptr, false);
      }
    }
    _reserveIndex = -1;
    return;
  }
  // Reached only without a running production, so the icon emptied here holds at most a preview.
  ManufactureProductionShowIcon(ProgressIcon(), nullptr, false);
}

// ---- drops ----

void Self::AddFromProductionSlot(const Part* part) {
  if (!_moduleData || !part) return;
  // Counts the running production and the queue together. With one running, two queued and two
  // opened slots, used is 3, and 3 > 2 means full; the message appears if more slots could still
  // be opened. With one queued, used is 2 and the request goes out. Once the opened slots reach
  // ReserveSlotCount, the request is sent even when full.
  const int32_t used = (MainTask() ? 1 : 0) + static_cast<int32_t>(_moduleData->reserve_items.size());
  if (used > _moduleData->reserve_slot_count && _moduleData->reserve_slot_count < ReserveSlotCount()) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNoFreeSlot));
    // Redraws the page so that the grey preview of the refused part disappears.
    Refresh();
    return;
  }
  PlayDropSound();
  auto self = Engine::Ref<Self>(this);
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Net::Web::Protocol::ManufactureAdd>(std::to_string(part->KEY)),
                          std::function<void(Net::Web::Protocol::ManufactureAdd&)>(
                              [self](Net::Web::Protocol::ManufactureAdd& call) {
                                if (call.IsSuccess()) self->PlayEffectAddManufactureOnLastSlot();
                              }));
}

// A drop on a filled reserve slot replaces the part there. A drop on an empty one appends to the
// queue: the add request carries no index, so the part may end up in an earlier slot than the one
// it was dropped on.
void Self::OnDropManufactureItem(const Engine::Ref<UiReserveManufactureItem>& slot, const Part* part) {
  if (!part) return;
  PlayDropSound();
  auto self = Engine::Ref<Self>(this);
  if (slot && slot->HasReserve()) {
    auto drop = slot->sceneObject()->GetComponent<UiManufactureDropSlot>();
    if (!drop) {
      Debug::LogError("UiModuleManufactureProduction: a reserve slot without its drop slot; check the drop slot");
      return;
    }
    // Copied now because the slot may be recycled under another index before the answer arrives.
    const int32_t index = drop->Index;
    Zov::Scene::Ui::SendFor(*this, std::make_shared<Net::Web::Protocol::ManufactureChange>(std::to_string(part->KEY), index),
                            std::function<void(Net::Web::Protocol::ManufactureChange&)>(
                                [self, index](Net::Web::Protocol::ManufactureChange& call) {
                                  if (call.IsSuccess()) self->PlayEffectAddManufactureOnReserveSlot(index);
                                }));
    return;
  }
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Net::Web::Protocol::ManufactureAdd>(std::to_string(part->KEY)),
                          std::function<void(Net::Web::Protocol::ManufactureAdd&)>(
                              [self](Net::Web::Protocol::ManufactureAdd& call) {
                                if (call.IsSuccess()) self->PlayEffectAddManufactureOnLastSlot();
                              }));
}

void Self::PlayEffectAddManufactureOnLastSlot() {
  // Looks at the queue as it is when the answer is handled. With three parts queued the effect
  // plays on slot 2, the last one. An empty queue means the part went straight into production, so
  // the production slot's own effect plays.
  const int32_t queued = _moduleData ? static_cast<int32_t>(_moduleData->reserve_items.size()) : 0;
  if (queued > 0) {
    PlayEffectAddManufactureOnReserveSlot(queued - 1);
    return;
  }
  if (!widgetFxItemPut) return;
  if (auto tween = widgetFxItemPut->sceneObject()->GetComponent<Widgets::TweenAlpha>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void Self::PlayEffectAddManufactureOnReserveSlot(int32_t slot) {
  // The index comes from an earlier request or from the queue's length, and either can lie outside
  // the slots that exist now.
  if (slot < 0 || slot >= static_cast<int32_t>(_pooledReserveIconItem.size())) return;
  const auto& reserve = _pooledReserveIconItem[static_cast<size_t>(slot)];
  if (!reserve) return;
  if (auto tween = reserve->sceneObject()->GetComponentInChildren<Widgets::TweenAlpha>(true)) {
    // Rewound first, so that a second add during a running effect shows it from the start.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void Self::OnClickManufactureSlotReserveRemove(const Part* part, int32_t slot) {
  if (!part) return;
  // Both the part's key and its position are sent, as the same part can be queued more than once.
  // The answer is not handled here; the slot changes when the page is next refreshed.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::ManufactureDelete>(std::to_string(part->KEY), slot));
}

void Self::OnClickManufactureSlotUnlock() {
  if (!_moduleData) return;
  const int32_t step = Config("MAKE_PARTS_SLOT_OPEN_CREDITS");
  const int32_t open = _moduleData->reserve_slot_count;
  // Shared by both message boxes; it captures nothing, so it does not depend on the page still
  // being there when the player answers.
  auto send = [](Result result) {
    if (result == Result::Yes) Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::ManufactureOpenSlot>());
  };
  // The first _openFreeSlotCount slots cost nothing. With two free slots and one open, the next is
  // free and the box without a price is shown.
  if (open < _openFreeSlotCount) {
    Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBoxTitle), ToLocalize(kTextUnlock), send, ToLocalize(kTextFree),
                                 ToLocalize(kTextNo), false, true);
    return;
  }
  // The open count is the server's: the price is held to the int's range.
  const int32_t gold = Zov::Number::ClampTo<int32_t>(
      Zov::Number::Multiply(step, Zov::Number::Add(int64_t{open} - _openFreeSlotCount, 1)));
  // The price rises by one step for each slot past the free ones. With a step of 100 and two free
  // slots, the third costs 100 * (2 - 2 + 1) = 100 and the fifth 100 * (4 - 2 + 1) = 300.
  UI_::OpenMessageboxUseGold(ToLocalize(kTextUnlock), gold, send, ToLocalize(kTextUseGold), ToLocalize(kTextNo), false,
                             true, false);
}

// ---- the production ----

void Self::UpdateReserve() {
  if (!_moduleData) return;
  const auto& queued = _moduleData->reserve_items;
  // The queue is checked first, so a queued part is shown even beyond the opened count. With five
  // slots, two parts queued and three slots opened, slots 0 and 1 show parts, slot 2 is empty, and
  // slots 3 and 4 are locked.
  for (size_t i = 0; i < _pooledReserveIconItem.size(); ++i) {
    const auto& slot = _pooledReserveIconItem[i];
    if (!slot) continue;
    const auto index = static_cast<int32_t>(i);
    if (i < queued.size()) {
      slot->SetBaseItem(T::Manager::item_base.GetItem(queued[i]));
    } else if (index < _moduleData->reserve_slot_count) {
      slot->SetEmpty();
    } else {
      slot->SetLock(index + 1 == _openFreeSlotCount);
    }
  }
}

// Draws from _task as Refresh set it and does not look the task up itself. Passing false for grey
// also turns a preview on the production slot into the real icon once the task exists.
void Self::UpdateProgress() {
  auto self = Engine::Ref<Self>(this);
  if (_task) {
    const auto* part = T::Manager::item_base.GetItem(_task->item_key);
    ManufactureProductionShowIcon(ProgressIcon(), part, false);
    ManufactureProductionShowIcon(MainProgressIcon(), part, false);
    X::SetText(labelProgressName, part ? part->NAME() : std::string());
    ModuleManufactureProductionShowW(labelProgress, true);
    // Cleared before it is bound, so that one handler remains however often the page is refreshed.
    X::ClearClickEvent(buttonProgressImmediatly);
    X::SetClickEvent(buttonProgressImmediatly, [self] {
      if (self) self->OnClickProgressButton();
    });
  } else {
    ManufactureProductionShowIcon(ProgressIcon(), nullptr, false);
    ManufactureProductionShowIcon(MainProgressIcon(), nullptr, false);
    X::SetText(labelProgressName, std::string());
    ModuleManufactureProductionShowW(labelProgress, false);
    X::ClearClickEvent(buttonProgressImmediatly);
  }
  const bool running = _task != nullptr;
  ModuleManufactureProductionShowW(buttonProgressImmediatly, running);
  ModuleManufactureProductionShowW(widgetFxItemProgress, running);
  ModuleManufactureProductionShowW(widgetFxUiProgress, running);
}

void Self::UpdateTimer() {
  // Runs at each refresh, so the subscriptions of the previous timer go first. If they stayed, one
  // end of production would send several receive requests.
  _cancelableEnd->Clear();
  _cancelableUpdate->Clear();
  _taskTimer = _moduleData ? TaskTimer::Instance()->Get(ModuleTypeExtension::TimerKey(_moduleData->ModuleType()))
                           : nullptr;
  // Both are needed: the timer gives the passed time and the task gives the bar's range.
  if (!_taskTimer || !_task) {
    ModuleManufactureProductionShowW(progressbar, false);
    return;
  }
  ModuleManufactureProductionShowW(progressbar, true);
  // The time cut from the production. The bar spans the original duration, so the cut counts as
  // already done. With start 0, original end 100 and end 70, the cut is 30: after 20 ticks the bar
  // stands at 50, and at the real end it reaches 70 + 30 = 100, exactly full.
  const int64_t shortened = _task->OriginEndTicks - _task->EndTicks;
  if (progressbar) {
    progressbar->SetMinMax(_task->StartTicks, _task->OriginEndTicks);
    progressbar->SetValue(_task->StartTicks + shortened + _taskTimer->PassedTicks());
  }
  auto self = Engine::Ref<Self>(this);
  _cancelableEnd->Add(_taskTimer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (!self) return;
    // The production is collected a second after its end, when the server has it ready.
    self->StartCoroutine([](Engine::Ref<Self> page) -> Engine::Routine {
      // The page is passed as a parameter, which is copied into the coroutine's frame. A capture
      // would live in the lambda object, a temporary that is gone before the wait is over.
      co_await Engine::WaitForSeconds(1.0);
      if (page) page->ReceiveProduction();
    }(self));
  }));
  auto show = [self, shortened](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    // The remaining time is held at zero, so a late update does not show a negative time.
    X::SetDHMSFromSeconds(self->labelProgress, t->RemainSeconds() > 0 ? t->RemainSeconds() : 0.0);
    if (self->progressbar) self->progressbar->SetValue(t->StartedTick() + shortened + t->PassedTicks());
  };
  // Called once directly, so the label shows the right time before the timer's first update.
  show(_taskTimer);
  _cancelableUpdate->Add(_taskTimer->ObservableOnUpdate().Subscribe(show));
}

// Takes the page's present opening and leaves the rest to ReceiveProductionFor, which works
// without the page object.
void Self::ReceiveProduction() { ReceiveProductionFor(Vantel::Framework::UI::Opening::Of(*this)); }

// Also called from the answer to finishing with gold, where there is no page to call it on, so it
// must not use the page's members.
void Self::ReceiveProductionFor(const Vantel::Framework::UI::Opening& opening) {
  // What was made is told whatever is open.
  Zov::Scene::Ui::SendThen(opening, std::make_shared<Net::Web::Protocol::ManufactureReceive>(),
                           [](Net::Web::Protocol::ManufactureReceive& call, const Vantel::Framework::UI::Opening&) {
                             if (!call.IsSuccess()) return;
                             // A successful answer without a receive part still posts the toast,
                             // with an empty list of materials.
                             ToastMessage::PostManufactureProductionToast(
                                 call.Receive ? call.Receive->materials : Zov::X::OrderedMap<std::string, int32_t>{});
                           });
}

void Self::OnClickProgressButton() {
  if (!_task) return;
  // Without a timer, or with one that has run out, the remaining time is 0. The fraction of a
  // second is then dropped before the cost is worked out: 59.8 seconds count as 59.
  const double remain = _taskTimer && _taskTimer->RemainSeconds() > 0 ? _taskTimer->RemainSeconds() : 0.0;
  const int32_t need = Data::Formula::Common::CalculateTimeToCredit(Zov::Number::TruncToInt32(remain));
  auto popup = UI_::OpenPopUp<Popup::UiPopupManufactureUseGold>();
  if (!popup) return;
  // Copied because _task may be replaced while the popup is open. The cost is captured in the same
  // way, so the request carries the amount the player was shown, even if less time remains by
  // then.
  const std::string taskId = _task->TaskId();
  auto self = Engine::Ref<Self>(this);
  popup->SetContents(ToLocalize(kTextFinishGold), ToLocalize(kTextGold), need, _task->item_key, _task->StartTicks,
                     _task->EndTicks, [self, taskId, need](Result result) {
                       if (result != Result::Yes || !self) return;
                       auto resources = Data::Manager::Common::Resources();
                       // The gold is checked when the player confirms, not when the popup opens,
                       // since the balance can change in between. If it falls short, the gold
                       // store popup opens and nothing is sent.
                       if (!resources || !resources->IsEnough(Data::EResourceType::gold, need)) {
                         UI_::OpenInduceGoldStorePopup(nullptr);
                         return;
                       }
                       // What was finished with gold is received whatever is
                       // open; its toast is the open page's.
                       Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
                           std::make_shared<Net::Web::Protocol::ManufactureComplete>(taskId, need, false),
                           std::function<void(Net::Web::Protocol::ManufactureComplete&, const Vantel::Framework::UI::Opening&)>(
                               [](Net::Web::Protocol::ManufactureComplete& call, const Vantel::Framework::UI::Opening& opening) {
                                 // Completing only finishes the task; collecting the parts is a
                                 // second request, sent right after the first succeeds, without
                                 // the one-second wait used at a timer's end.
                                 if (call.IsSuccess()) ReceiveProductionFor(opening);
                               }));
                     });
}

void Self::OnClickTierup() {
  // The ability value is a float cut to a whole number, so a value under 1 still counts as not
  // researched and leads to the popup.
  if (Zov::Number::TruncToInt32(Data::Ability::EQUIP_ITEM_UPGRADE()) != 0) {
    _manufactureMode = _manufactureMode == EManufactureMode::Level1 ? EManufactureMode::Level2 : EManufactureMode::Level1;
    // Only the part grid depends on the grade, so the production, the timer and the reserve slots
    // are not redrawn.
    SetManufactureGrade(_manufactureMode);
    return;
  }
  auto popup = UI_::OpenPopUp<Popup::UiPopupManufactureResearchCheck>();
  if (!popup) return;
  popup->SetContents(ToLocalize(kTextResearchNeeded), ToLocalize(kTextOk), ToLocalize(kTextMove),
                     ToLocalize(kTextResearchName), [](Result result) {
                       if (result != Result::Yes) return;
                       // The shortcut is an installed hook, looked up when the player agrees. If
                       // it is not set, an error is logged and the player stays on this page.
                       const auto& run = Data::Local::LocalSeamsOf().RunShortcutNodeSetTo;
                       if (!run) {
                         Debug::LogError("LocalSeams.RunShortcutNodeSetTo is not installed");
                         return;
                       }
                       run(Data::Helper::kLaboratorySelectSkillNode, std::to_string(kResearchGroup));
                     });
}

void Self::OnClickContentPageRightTopButton() {
  auto locker = UI_::OpenContent<Locker::UiLockerInventory>(ToLocalize(kTextLocker));
  // The locker opens on its material tab, the kind of item the part lists here are built from.
  if (locker) locker->SetContent(Locker::LockerInventoryType::Material);
}

// Hands the page's object references to the visitor, after those of the base class. Lists are
// walked element by element. A new reference member must be added here by hand.
void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto& s : spriteBgImg) v(s);
  for (auto& w : widgetManufactureItem) v(w);
  v(uiframeManufacture);
  v(uiframeMainProgressDropSlot);
  v(widgetMainProgressIcon);
  v(widgetFxUiProgress);
  v(progressbar);
  v(labelProgress);
  v(labelProgressName);
  v(widgetTooltip);
  v(labelTooltipTime);
  v(labelTooltipName);
  v(buttonTier);
  v(buttonLocker);
  v(labelLocker);
  v(uiframeProgressDropSlot);
  v(widgetProgressIcon);
  v(widgetFxItemProgress);
  v(buttonProgressImmediatly);
  v(widgetFxItemPut);
  v(uiframeReserveItem);
  v(grid);
  // The pools are visited as well as the lists in use, because a parked clone has left those lists
  // and is held by the page only through its pool.
  for (auto& i : _pooledManufactureItem) v(i);
  for (auto& i : _manufacturePool) v(i);
  for (auto& i : _pooledReserveIconItem) v(i);
  for (auto& i : _reserveIconPool) v(i);
}

}  // namespace Zov::Scene::Ui::Content::Module::Manufacture
