/*
 * Runs the inventory page with its item grid, and the shell that switches between that page and
 * the store. Opening the page measures the grid, requests the inventory and subscribes to changes;
 * each change refills _items, from which RefreshInventory builds the sorted items of the current
 * tab and the row entries for the scroller. Clicks and navigation edit those entries and hand them
 * over again. Work that belongs to one opening hangs on _cancelableInitInventory, which closing or
 * opening again disposes. The shell uses the static _isReserveStore to keep its normal opening
 * from interfering with a direct jump to the store.
 */
#include "ui/widgets/inventory/ui_inventory.h"

#include <algorithm>
#include <limits>

#include "core/util/scene/component_extension.h"
#include "core/util/scene/extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/item_tables.h"
#include "data/tables/to_localize.h"
#include "net/net_seams.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/desc_elements.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/inventory/ui_inventory_names.h"
#include "ui/widgets/inventory/ui_inventory_scroller.h"
#include "ui/widgets/inventory/ui_inventory_store.h"
#include "ui/widgets/inventory/ui_popup_use_all_safety_resources.h"
#include "ui/widgets/item_popups/ui_popup_exchange_item.h"
#include "ui/widgets/item_popups/ui_popup_reward.h"
#include "ui/widgets/item_popups/ui_popup_select_item.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Inventory {

namespace {

using Row = Table::item_baseTableItem;
using UseType = Row::InventoryUseType;
using Zov::Extension::ToLocalize;
namespace Protocol = Net::Web::Protocol;

const bool kTypes = [] {
  using Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<UiInventoryTab>()
      .Inherits<UiFrame>()
      .Field("labelOn", &UiInventoryTab::labelOn)
      .Field("labelOff", &UiInventoryTab::labelOff)
      .Field("spriteNewIcon", &UiInventoryTab::spriteNewIcon)
      .Field("TabType", &UiInventoryTab::TabType);
  Engine::TemplateTypes::Register<UiInventory>()
      .Inherits<UiPageForZov>()
      .Field("togglegroupTab", &UiInventory::togglegroupTab)
      .Field("uiframeTabMenu", &UiInventory::uiframeTabMenu)
      .Field("widgetInventory", &UiInventory::widgetInventory)
      .Field("widgetUseAllSafty", &UiInventory::widgetUseAllSafty)
      .Field("labelTitle", &UiInventory::labelTitle)
      .Field("buttonUseAllSaftyResource", &UiInventory::buttonUseAllSaftyResource)
      .Field("labelUseAllSaftyResource", &UiInventory::labelUseAllSaftyResource)
      .Field("minInventoryColumnCount", &UiInventory::minInventoryColumnCount);
  Engine::TemplateTypes::Register<UiInventoryMain>().Inherits<UiPageForZov>().Field("Tab", &UiInventoryMain::Tab);
  // These handlers are reached by their text names, so a sender has to use exactly these strings.
  Engine::Messages::Register<UiInventory>("OnClickItem", &UiInventory::OnClickItem);
  Engine::Messages::Register<UiInventory>("OnUseItem", &UiInventory::OnUseItem);
  Engine::Messages::Register<UiInventoryMain>("OnClickContentPageRightTopButton",
                                              &UiInventoryMain::OnClickContentPageRightTopButton);
  return true;
}();

// Texts of the string table.
constexpr int kTextTabAll = 101383;
constexpr int kTextTabResource = 100905;
constexpr int kTextTabAcceleration = 100037;
constexpr int kTextTabWar = 100760;
constexpr int kTextTabEtc = 101039;
constexpr int kTextTitle = 100162;
constexpr int kTextUseAllSafe = 102812;
constexpr int kTextSubPageInventory = 102134;
constexpr int kTextSubPageStore = 100013;
constexpr int kTextShellTitle = 102133;

// Items whose row has this CODE are left out of the use-all list.
constexpr int32_t kGoldResourceCode = 1105;
// In seconds. Both the filter in OnUpdateInventory and the expiry timer use it, so that an item is
// due for removal when its timer fires.
constexpr double kExpiryMargin = 0.5;
constexpr const char* kTriggerName = "UiInventory";

using Vantel::Framework::Extension::SetShown;

// MinValue stands for an item that never expires.
bool HasExpiry(const Data::Target::Item& item) { return item.ExpireTime != Engine::DateTime::MinValue(); }

// Without a command center the level is 0.
int CommandCenterLevel() {
  auto center = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  return center ? center->Level() : 0;
}

// The tab a navigation shows an item on. An item of no tab (equipment,
// materials) is listed nowhere: it is looked for on All, where it is not
// found, rather than on a grid of every piece of no tab.
InventoryTabType TabOf(int32_t itemId) {
  const Row* row = Table::Manager::item_base.GetItem(itemId);
  const InventoryTabType tab = row ? row->TabInInventoryType() : InventoryTabType::All;
  return tab == InventoryTabType::None ? InventoryTabType::All : tab;
}

void RunShortcutNode(const char* node, const std::string& value) {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(node), value);
}

// A popup another part of the UI builds, opened by its class name (none and
// one error line while that class is not built).
Engine::Ref<Vantel::Framework::UI::UiFrame> OpenPopupNamed(const char* fullName) {
  auto type = UI_::FrameClassByName(fullName);
  if (!type) return {};
  return UI_::OpenPopUp(*type);
}

}  // namespace

// ---- the tab face -------------------------------------------------------------

void UiInventoryTab::Set(InventoryTabType tabType, const std::string& title) {
  TabType = tabType;
  if (labelOn) labelOn->text(title);
  if (labelOff) labelOff->text(title);
}

void UiInventoryTab::SetNew(bool isNew) { SetShown(spriteNewIcon, isNew); }

void UiInventoryTab::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelOn);
  v(labelOff);
  v(spriteNewIcon);
}

// ---- the item sub page ----------------------------------------------------------

struct UiInventory::Binding {
  Data::Callback<Data::Target::Inventory> onInventory;
};

// Copies only the base and the wired fields. The binding, the timers, the opening's chain and the
// item lists are left out, so two pages never share a subscription; InitializePage looks up the
// copy's own scroller.
UiInventory::UiInventory(const UiInventory& other)
    : UiPageForZov(other), togglegroupTab(other.togglegroupTab), uiframeTabMenu(other.uiframeTabMenu),
      widgetInventory(other.widgetInventory), widgetUseAllSafty(other.widgetUseAllSafty), labelTitle(other.labelTitle),
      buttonUseAllSaftyResource(other.buttonUseAllSaftyResource),
      labelUseAllSaftyResource(other.labelUseAllSaftyResource), minInventoryColumnCount(other.minInventoryColumnCount) {}

// Covers a page destroyed without having been closed. Disposing the chain also gives a waiting
// navigation its false answer.
UiInventory::~UiInventory() {
  Unsubscribe();
  if (_cancelableInitInventory) _cancelableInitInventory->Dispose();
  _cancelableRefreshOnItemExpired.Dispose();
  _keypadClosed.Dispose();
}

std::string UiInventory::GetTabTitle(InventoryTabType tabType) {
  switch (tabType) {
    case InventoryTabType::All:
      return ToLocalize(kTextTabAll);
    case InventoryTabType::Resource:
      return ToLocalize(kTextTabResource);
    case InventoryTabType::Acceleration:
      return ToLocalize(kTextTabAcceleration);
    case InventoryTabType::War:
      return ToLocalize(kTextTabWar);
    case InventoryTabType::Etc:
      return ToLocalize(kTextTabEtc);
    default:
      return "";
  }
}

void UiInventory::InitializePage() {
  UiPageForZov::InitializePage();
  if (widgetInventory) {
    // Only the first scroller below the widget is used.
    for (auto& scroller : widgetInventory->GetComponentsInChildren<UiiInventoryScroller>(true)) {
      _inventoryScroller = scroller;
      break;
    }
  }
  _itemDatas.clear();
  _selectedCategory = InventoryTabType::Resource;
  _selectedItemIndex = -1;
  _rowIndexOfItemDescription = -1;
  _isInit = false;
  // The face at index i gets the type of value i + 1, so face 0 gets type 1. The loop ends at Etc
  // or at the last wired face, whichever comes first.
  const int last = static_cast<int>(InventoryTabType::Etc);
  for (int i = 0; i < last && i < static_cast<int>(uiframeTabMenu.size()); ++i) {
    const auto type = static_cast<InventoryTabType>(i + 1);
    if (uiframeTabMenu[static_cast<size_t>(i)]) uiframeTabMenu[static_cast<size_t>(i)]->Set(type, GetTabTitle(type));
  }
  Engine::Ref<UiInventory> self(this);
  if (togglegroupTab) {
    togglegroupTab->Refresh();
    togglegroupTab->OnToggleChangeToTrue.AddListener([self](int index) {
      if (self) self->OnClickTab(index);
    });
  }
  if (labelTitle) labelTitle->text(ToLocalize(kTextTitle));
  if (labelUseAllSaftyResource) labelUseAllSaftyResource->text(ToLocalize(kTextUseAllSafe));
  EventHandlerExtensions::BindEvent<Data::Target::OnItemReward>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::OnItemReward>& reward) {
        if (self) self->OnItemReward(reward);
      },
      EventBind::OpenAndClose);
  OnOpenEvent.AddListener([self] {
    if (self) self->Opened();
  });
  OnCloseEvent.AddListener([self] {
    if (self) self->Closed();
  });
  OnWakeUpEvent.AddListener([self] {
    // Before the first load has finished there is nothing to refresh, and Opened() does that work
    // itself.
    if (self && self->_isInit) self->RefreshInventory(self->_selectedCategory, true, true);
  });
  OnSleepEvent.AddListener([self] {
    if (!self) return;
    // Only the data is changed here. The grid is handed the shortened list by the refresh at the
    // next wake-up.
    self->RemoveDescription();
    self->ResetSelection();
  });
}

void UiInventory::Opened() {
  Engine::Ref<UiInventory> self(this);
  // A listener left from an earlier opening goes first, or the keypad's close would refresh the
  // page twice.
  _keypadClosed.Dispose();
  if (auto keypad = UI_::NumberKeypad()) {
    Engine::Ref<DevKit_::Input_::BaseKeypadUi> pad = keypad;
    const auto handle = pad->OnClosedComplete.AddListener([self](const Engine::Ref<DevKit_::Input_::BaseKeypadUi>&) {
      if (!self || !self->_cancelableInitInventory) return;
      // The refresh waits one frame after the keypad has closed and hangs on the opening's chain,
      // so it is dropped if the page closes in that frame.
      self->_cancelableInitInventory->Add(Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
        if (self) self->RefreshInventory(self->_selectedCategory, true, true);
      }));
    });
    _keypadClosed = Rx::Disposable::Create([pad, handle] {
      if (pad) pad->OnClosedComplete.RemoveListener(handle);
    });
  }
  if (togglegroupTab) togglegroupTab->Select(0, false);
  // _items survives a close, so on a later opening the tabs show the marks of the last known list
  // until the new answer arrives.
  RefreshItemCategoryTab();

  // Ends everything the previous opening still had pending, before the member takes the new chain.
  if (_cancelableInitInventory) _cancelableInitInventory->Dispose();
  auto chain = std::make_shared<Rx::CompositeDisposable>();
  _cancelableInitInventory = chain;
  // The grid's width is known once the scroller has run its first step;
  // one frame more lets the page's layout settle before it is measured.
  auto started = std::make_shared<int>(-1);
  // Held in a shared pointer so that the callback can dispose the very subscription it runs in.
  auto wait = std::make_shared<Rx::Disposable>();
  *wait = Rx::EveryLateUpdate().Subscribe([self, started, wait, chain](const int64_t&) {
    if (!self) return;
    // Takes two passes: the one that finds the scroller started only sets the flag, and the next
    // one measures. Until the scroller has started, each late update returns here.
    if (*started < 0) {
      if (!self->_inventoryScroller || !self->_inventoryScroller->IsStarted) return;
      *started = 0;
      return;
    }
    // Ends the polling before the request goes out; otherwise every later frame would send
    // another.
    wait->Dispose();
    self->_currentInventoryColumnCount = self->_inventoryScroller->UpdateView(self->minInventoryColumnCount);
    auto call = std::make_shared<Protocol::InventoryGetInventory>();
    Zov::Scene::Ui::SendFor(self, 
        call,
        [self, chain](Protocol::InventoryGetInventory& done) {
          // The answer belongs to this opening only while it runs: a page
          // closed (its chain disposed) or opened again since takes no part,
          // so no new marks are cleared for items the player never saw.
          if (!done.IsSuccess() || self->_cancelableInitInventory != chain || chain->IsDisposed()) return;
          if (self->togglegroupTab) {
            self->togglegroupTab->Select(0, false);
            self->togglegroupTab->ExecuteOnToggleChange(0, true);
          }
          // Subscribing waits for a successful answer. After a refused read the page has no
          // subscription and _isInit stays false, so a navigation waits until the page closes and
          // is then answered with false.
          self->Subscribe();
          // _isInit is raised two frames after the answer, with the grid scrolled back to its
          // start. Navigate waits for this flag, so its scrolling is not undone by this reset.
          chain->Add(Rx::TimerFrame(2).Subscribe([self](const int64_t&) {
            if (!self) return;
            if (self->_inventoryScroller) self->_inventoryScroller->ResetScrollPosition();
            self->_isInit = true;
          }));
        },
        nullptr, nullptr, Scene::Ui::LockType::Delayed);
  });
  // The polling is not part of the chain by itself. Without this a page closed before its scroller
  // started would go on polling.
  chain->Add(Rx::Disposable::Create([wait] { wait->Dispose(); }));
  ReportTriggerUI(kTriggerName, true);
}

void UiInventory::Closed() {
  // Unsubscribing comes first, so no inventory change rebuilds the grid while it is being emptied.
  Unsubscribe();
  _keypadClosed.Dispose();
  // Has to run before _itemsInCategory is cleared, since that list says which items were on show.
  ClearNewOfShown();
  _itemsInCategory.clear();
  _isInit = false;
  RemoveDescription();
  ResetSelection();
  if (_cancelableInitInventory) _cancelableInitInventory->Dispose();
  _cancelableRefreshOnItemExpired.Dispose();
  if (_inventoryScroller) {
    _inventoryScroller->ResetScrollPosition();
    _inventoryScroller->ClearScrollViewItems();
  }
  _itemDatas.clear();
  ReportTriggerUI(kTriggerName, false);
}

void UiInventory::Subscribe() {
  // Keeps a single callback registered however often this is called.
  Unsubscribe();
  Engine::Ref<UiInventory> self(this);
  _binding = std::make_shared<Binding>();
  _binding->onInventory =
      Data::MakeCallback<Data::Target::Inventory>([self](const std::shared_ptr<Data::Target::Inventory>& inventory) {
        if (self) self->OnUpdateInventory(inventory);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::Inventory>(_binding->onInventory);
}

void UiInventory::Unsubscribe() {
  if (!_binding) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::Inventory>(_binding->onInventory);
  _binding.reset();
}

// Clears the marks on the item objects that _items points at too, so the next
// RefreshItemCategoryTab no longer counts them.
void UiInventory::ClearNewOfShown() {
  for (auto& item : _itemsInCategory) {
    if (item) item->IsNew = false;
  }
}

void UiInventory::OnClickTab(int index) {
  if (!togglegroupTab) return;
  const auto& toggles = togglegroupTab->Toggles();
  // The index comes from the toggle group and is checked against its current toggles, as is the
  // toggle at that place.
  if (index < 0 || index >= static_cast<int>(toggles.size()) || !toggles[static_cast<size_t>(index)]) return;
  auto tab = toggles[static_cast<size_t>(index)]->GetComponent<UiInventoryTab>();
  if (!tab || tab->TabType == InventoryTabType::None) return;
  // Counts the tab being left as seen. This has to come before the refresh, which replaces
  // _itemsInCategory by the items of the new tab.
  ClearNewOfShown();
  // Carries the type of the tab being entered. It takes no lock and nothing here waits for the
  // answer.
  Net::Web::Manager::Send(std::make_shared<Protocol::InventoryResetNewItem>(static_cast<int32_t>(tab->TabType)),
                          Scene::Ui::LockType::None);
  // Not forced: a click on the tab already shown keeps the grid, its scroll position and an open
  // description.
  RefreshInventory(tab->TabType, false, false);
}

void UiInventory::OnUpdateInventory(const std::shared_ptr<Data::Target::Inventory>& inventory) {
  std::vector<ItemPtr> items;
  if (inventory) {
    for (const auto& [id, item] : inventory->Items) {
      if (!item) continue;
      // An item with 0.4 seconds left is dropped and one with 0.6 is kept; an item without an
      // expiry is kept in any case.
      if (!HasExpiry(*item) || Zov::Extension::LeftSeconds(item->ExpireTime) > kExpiryMargin) items.push_back(item);
    }
  }
  // A null inventory still sets _items, to an empty list. An unset _items therefore means that no
  // inventory has arrived yet, and RefreshInventory treats the two cases differently.
  _items = std::move(items);
  RefreshInventory(_selectedCategory, true, true);
}

void UiInventory::OnItemReward(const std::shared_ptr<Data::Target::OnItemReward>& reward) {
  if (!reward) return;
  if (auto popup = OpenPopupNamed(Names::kPopupItemReward).As<Zov::Scene::Ui::Content::Popup::UiPopupItemReward>()) {
    popup->SetContent(reward->RewardItems);
  }
}

std::vector<ItemPtr> UiInventory::GetItemsInCategory(InventoryTabType category) const {
  std::vector<ItemPtr> out;
  if (!_items) return out;
  for (const auto& item : *_items) {
    const Row* row = Table::Manager::item_base.GetItem(item->Id);
    const InventoryTabType tab = row ? row->TabInInventoryType() : InventoryTabType::All;
    // An item of the War tab is listed under War and All, and one whose row says None is listed
    // nowhere. An item without a row counts for All only, where it can light the new mark although
    // RefreshInventory keeps it off the grid.
    if (category == InventoryTabType::All ? (!row || tab != InventoryTabType::None) : (row && tab == category)) {
      out.push_back(item);
    }
  }
  return out;
}

void UiInventory::RefreshItemCategoryTab() {
  if (!_items) return;
  for (auto& tab : uiframeTabMenu) {
    if (!tab) continue;
    bool isNew = false;
    for (const auto& item : GetItemsInCategory(tab->TabType)) isNew = isNew || item->IsNew;
    tab->SetNew(isNew);
  }
}

// Gives id and count of what the use-all popup offers. It reads _itemsInCategory and so covers the
// tab on show, which is Resource where it is called.
Zov::X::OrderedMap<int32_t, int32_t> UiInventory::SafeResourceItems() const {
  Zov::X::OrderedMap<int32_t, int32_t> out;
  const int level = CommandCenterLevel();
  for (const auto& item : _itemsInCategory) {
    const Row* row = Table::Manager::item_base.GetItem(item->Id);
    // Left out are items without a row, items not available at the command center's level and the
    // gold resource. The next check also drops items without an item_use row.
    if (!row || !row->IsAvailableLevel(level) || row->CODE == kGoldResourceCode) continue;
    if (!Table::Manager::item_use.GetItem(item->Id)) continue;
    out[item->Id] = item->Count;
  }
  return out;
}

// Rebuilds the grid for a tab. Without isForce a call for the current tab does nothing at all;
// with it the rows are built again, which also closes the description and drops the selection.
void UiInventory::RefreshInventory(InventoryTabType category, bool isForce, bool isMaintainScrollPosition) {
  if (!isForce && category == _selectedCategory) return;
  _cancelableRefreshOnItemExpired.Dispose();
  // Read before anything changes, because the reset further down loses it.
  const float position = _inventoryScroller ? _inventoryScroller->ScrollPosition() : 0.0f;
  RemoveDescription();
  ResetSelection();
  _selectedCategory = category;
  // The category is already stored at this point, so the first inventory to arrive fills the tab
  // chosen in the meantime.
  if (!_items) return;
  RefreshItemCategoryTab();

  _itemsInCategory.clear();
  for (const auto& item : GetItemsInCategory(category)) {
    // Items without a row stop here, which is why the sort below can read SORT without a check.
    if (Table::Manager::item_base.GetItem(item->Id)) _itemsInCategory.push_back(item);
  }
  std::stable_sort(_itemsInCategory.begin(), _itemsInCategory.end(), [](const ItemPtr& a, const ItemPtr& b) {
    const int sa = Table::Manager::item_base.GetItem(a->Id)->SORT;
    const int sb = Table::Manager::item_base.GetItem(b->Id)->SORT;
    // Equal SORT values fall back to the id: SORT 10 with id 7 comes before SORT 10 with id 9, and
    // both before SORT 20 with id 1.
    return sa != sb ? sa < sb : a->Id < b->Id;
  });

  if (category == InventoryTabType::Resource) {
    SetShown(widgetUseAllSafty, true);
    // Raises the lower edge of the grid by the height of the use-all bar, so a bar 90 high gives
    // 90. Other tabs set it back to 0, and the new edge is applied by UpdateAnchors after both
    // branches.
    if (widgetInventory) widgetInventory->bottomAnchor.absolute = widgetUseAllSafty ? widgetUseAllSafty->height() : 0;
    if (buttonUseAllSaftyResource) {
      const bool any = !SafeResourceItems().empty();
      buttonUseAllSaftyResource->isEnabled(any);
      if (any) {
        Engine::Ref<UiInventory> self(this);
        // Set replaces the handler, so repeated refreshes do not stack popups. The list is worked
        // out again at the click, as the check above only decides whether the button is enabled.
        buttonUseAllSaftyResource->onClick.Set([self] {
          if (!self) return;
          if (auto popup = UI_::OpenPopUp<Popup::UiPopupUseAllSafetyResources>()) popup->Set(self->SafeResourceItems());
        });
      } else {
        buttonUseAllSaftyResource->onClick.Clear();
      }
    }
  } else {
    SetShown(widgetUseAllSafty, false);
    if (widgetInventory) widgetInventory->bottomAnchor.absolute = 0;
  }
  if (widgetInventory) widgetInventory->UpdateAnchors();
  if (_inventoryScroller) _inventoryScroller->ResetScrollPosition();
  _itemDatas.clear();

  // With 0 columns the loop below would never advance.
  const int columns = std::max(1, _currentInventoryColumnCount);
  // Cuts the items into rows: 12 items in 5 columns give rows of 5, 5 and 2. The last row is still
  // told 5 columns, so it can tell its empty places.
  for (size_t start = 0; start < _itemsInCategory.size(); start += static_cast<size_t>(columns)) {
    const size_t end = std::min(_itemsInCategory.size(), start + static_cast<size_t>(columns));
    _itemDatas.push_back(std::make_shared<UiRowItemData>(
        columns, std::vector<ItemPtr>(_itemsInCategory.begin() + static_cast<std::ptrdiff_t>(start),
                                      _itemsInCategory.begin() + static_cast<std::ptrdiff_t>(end))));
  }
  if (_inventoryScroller) {
    // Puts back the position read at the top; a change of tab skips this and stays at the start.
    if (isMaintainScrollPosition) _inventoryScroller->ScrollPosition(position);
    _inventoryScroller->SetItemDatas(_itemDatas);
  }

  // One timer for the earliest expiry: the item leaves the grid just before it expires.
  double soonest = std::numeric_limits<double>::max();
  bool any = false;
  // Goes through all items and not only those of the tab, so an expiry on another tab still
  // refreshes the marks there.
  for (const auto& item : *_items) {
    if (!HasExpiry(*item)) continue;
    soonest = std::min(soonest, Zov::Extension::LeftSeconds(item->ExpireTime));
    any = true;
  }
  if (any) {
    Engine::Ref<UiInventory> self(this);
    // An item with 10 seconds left sets the timer to 9.5, and one already within the margin fires
    // it at once with 0. The update then filters the inventory anew and comes back here, which
    // sets the timer for the next expiry.
    _cancelableRefreshOnItemExpired = Rx::Timer(std::max(0.0, soonest - kExpiryMargin)).Subscribe([self](const int64_t&) {
      if (self) self->OnUpdateInventory(Data::Manager::Common::Inventory());
    });
    // Ties the timer to the opening, so disposing the chain stops it as well.
    if (_cancelableInitInventory) _cancelableInitInventory->Add(_cancelableRefreshOnItemExpired);
  }
}

void UiInventory::RemoveDescription() {
  // A description always sits below an item row, so its index is at least 1 and -1 means none. The
  // upper bound covers entries that were rebuilt or cleared since.
  if (_rowIndexOfItemDescription > 0 && _rowIndexOfItemDescription < static_cast<int>(_itemDatas.size())) {
    _itemDatas.erase(_itemDatas.begin() + _rowIndexOfItemDescription);
  }
  _rowIndexOfItemDescription = -1;
}

void UiInventory::ResetSelection() {
  _selectedItemIndex = -1;
  // Walks all entries once, taking the highlight off the rows and removing any description still
  // in the list. The entries then match the plain rows, which the index arithmetic in OnClickItem
  // relies on.
  std::erase_if(_itemDatas, [](const std::shared_ptr<UiScrollerItemData>& entry) {
    if (auto row = std::dynamic_pointer_cast<UiRowItemData>(entry)) row->SelectedIndex = -1;
    return std::dynamic_pointer_cast<UiDescriptionItemData>(entry) != nullptr;
  });
}

// Selects an item and opens its description below its row, or closes it when the same item is
// clicked again.
void UiInventory::OnClickItem(ItemPtr item) {
  if (!item) return;
  if (item->IsNew) {
    // Marked as seen first, so that the refresh of the tabs already leaves this item out.
    item->IsNew = false;
    RefreshItemCategoryTab();
  }
  RemoveDescription();
  // Kept before ResetSelection sets it to -1; it is what tells a second click on the same item
  // from a first one.
  const int previous = _selectedItemIndex;
  ResetSelection();
  int index = -1;
  for (size_t i = 0; i < _itemsInCategory.size(); ++i) {
    // Compared by id and not by pointer, since an inventory update may have put another object in
    // the list for the same item.
    if (_itemsInCategory[i]->Id == item->Id) {
      index = static_cast<int>(i);
      break;
    }
  }
  const int columns = std::max(1, _currentInventoryColumnCount);
  // An item not in this tab, or the one just selected, ends with nothing selected. The entries are
  // handed to the scroller either way, so that the closing is seen too.
  if (index >= 0 && index != previous) {
    _selectedItemIndex = index;
    const int row = index / columns;
    const int column = index % columns;
    if (row < static_cast<int>(_itemDatas.size())) {
      if (auto entry = std::dynamic_pointer_cast<UiRowItemData>(_itemDatas[static_cast<size_t>(row)])) {
        entry->SelectedIndex = column;
      }
      // With 5 columns, index 7 is row 1, column 2: the description becomes entry 2 and the former
      // entry 2 moves to 3. The column goes along so that the description knows which item it
      // belongs to.
      _itemDatas.insert(_itemDatas.begin() + row + 1,
                        std::make_shared<UiDescriptionItemData>(columns, column, _itemsInCategory[static_cast<size_t>(index)]));
      _rowIndexOfItemDescription = row + 1;
    }
  }
  if (_inventoryScroller) _inventoryScroller->SetItemDatas(_itemDatas);
}

// Sends an item to where its kind is used. The choice follows the row's use type, then its code
// type or kind; a type without a case here does nothing.
void UiInventory::OnUseItem(ItemPtr item) {
  if (!item) return;
  const Row* row = Table::Manager::item_base.GetItem(item->Id);
  if (!row) return;
  switch (row->UseInInventoryType()) {
    case UseType::Use:
    case UseType::UseDefaultOne:
    case UseType::UseDefaultMax:
      // These two kinds are used on screens of their own, reached by shortcut nodes. Everything
      // else of the three use types gets the common use popup.
      if (row->ItemCodeType() == Row::CodeType::HeroExp) {
        RunShortcutNode(Names::kNodeOpenUiCaptainList, "");
      } else if (row->Kind() == Row::KindType::CaptainTicket) {
        ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(Names::kNodeOpenUiCaptainGacha), false,
                      std::function<void()>());
      } else {
        UI_::OpenItemUsePopUp(*item);
      }
      break;
    case UseType::Composite:
      // Of the composite items only the bribe kind opens anything.
      if (row->Kind() == Row::KindType::Bribe) {
        if (auto popup = OpenPopupNamed(Names::kPopupExchangeItem).As<Zov::Scene::Ui::Content::Popup::UiPopupExchangeItem>()) popup->Set(item->Id);
      }
      break;
    case UseType::UseOnSelect:
      if (auto popup = OpenPopupNamed(Names::kPopupSelectItem).As<Zov::Scene::Ui::Content::Popup::UiPopupSelectItem>()) {
        popup->SetContentChange(item->Id);
      }
      break;
    case UseType::Shortcut:
      // A SHORT_CUT of 0 means that the row has none.
      if (row->SHORT_CUT != 0) ZOV_CALL_SEAM(Net::Seams().RunShortcut, row->SHORT_CUT);
      break;
    default:
      break;
  }
}

void UiInventory::OnUseProductBoostItem(ItemPtr item) {
  if (!item) return;
  // Leads to the mine found for this item's boost, and does nothing when there is none.
  if (auto mine = ProductBoostTargetMine(item->Id)) RunShortcutNode(Names::kNodeSelectModule, mine->ModuleId());
}

void UiInventory::OnUseProductBoostItemAll(ItemPtr item) {
  if (!item) return;
  UI_::ProcessUseProductBoostItem(Vantel::Framework::UI::Opening::Of(*this), item->Id, nullptr);
}

void UiInventory::ScrollTo(int32_t itemId, ScrollCallback callback) { Navigate(itemId, std::move(callback), false); }

void UiInventory::SelectItem(int32_t itemId, ScrollCallback callback) { Navigate(itemId, std::move(callback), true); }

// Brings an item into view and, with select, clicks it. The steps are spread over frames: wait for
// the first load, switch the tab, a frame later scroll to the row, and another frame later centre
// it and answer.
void UiInventory::Navigate(int32_t itemId, ScrollCallback reached, bool select) {
  // A page that was never opened has no chain and answers at once. After a close the chain is
  // still set but disposed, so the disposable added below fires immediately and the false answer
  // follows a frame later.
  if (!_cancelableInitInventory) {
    if (reached) reached(false);
    return;
  }
  Engine::Ref<UiInventory> self(this);
  auto chain = _cancelableInitInventory;
  // The caller waits for this answer (a shortcut run does, and holds back
  // the guides while it waits): it comes once, with false when the page
  // closes or opens again before it reached the item (its read refused, or
  // closed at once). Then it comes a frame later, outside the page's close.
  auto pending = std::make_shared<ScrollCallback>(std::move(reached));
  ScrollCallback callback = [pending](bool found) {
    if (!*pending) return;
    // The stored callback is emptied before it is called, so an answer that leads back here, or
    // the later disposal of the chain, finds nothing left to call.
    const ScrollCallback answer = std::move(*pending);
    *pending = nullptr;
    answer(found);
  };
  chain->Add(Rx::Disposable::Create([callback] {
    Rx::NextFrame().Subscribe([callback](const Rx::Unit&) { callback(false); });
  }));
  auto afterInit = [self, chain, itemId, callback, select] {
    if (!self) return;
    const InventoryTabType tab = TabOf(itemId);
    if (self->togglegroupTab) {
      const auto& toggles = self->togglegroupTab->Toggles();
      for (size_t i = 0; i < toggles.size(); ++i) {
        auto face = toggles[i] ? toggles[i]->GetComponent<UiInventoryTab>() : Engine::Ref<UiInventoryTab>();
        // A toggle that is missing or has no tab face counts as the All tab.
        if ((face ? face->TabType : InventoryTabType::All) != tab) continue;
        self->togglegroupTab->Select(static_cast<int>(i), false);
        break;
      }
    }
    // Not forced, so an item on the tab already shown keeps the grid as it is, with an open
    // description among its entries.
    self->RefreshInventory(tab, false, false);
    chain->Add(Rx::TimerFrame(1).Subscribe([self, chain, itemId, callback, select](const int64_t&) {
      if (!self) return;
      int rowIndex = -1;
      for (size_t i = 0; i < self->_itemDatas.size() && rowIndex < 0; ++i) {
        // Descriptions are skipped but still counted, as the scroller counts them too. With 5
        // columns and a description at entry 1, the item at index 12 is in row 2, which is entry
        // 3.
        auto row = std::dynamic_pointer_cast<UiRowItemData>(self->_itemDatas[i]);
        if (!row) continue;
        for (const auto& item : row->Items) {
          if (item->Id == itemId) rowIndex = static_cast<int>(i);
        }
      }
      if (rowIndex >= 0 && self->_inventoryScroller) self->_inventoryScroller->ScrollTo(rowIndex);
      // One more frame lets the scroller bring up the row before its view is asked for.
      chain->Add(Rx::TimerFrame(1).Subscribe([self, rowIndex, itemId, callback, select](const int64_t&) {
        if (!self) return;
        Vantel::Framework::UI::Widget::Scroller::UiScroller::ItemView view;
        // Stays empty when the item was not found or its row has no active view.
        if (rowIndex >= 0 && self->_inventoryScroller) view = self->_inventoryScroller->GetActivatedItem(rowIndex);
        if (view) {
          ExtensionUIScrollView::SmoothFocusRestrictPanel(self->_inventoryScroller->ScrollView, view->transform(), false,
                                                          ExtensionUIScrollView::Location::Center);
        }
        if (select && view) {
          for (const auto& item : self->_itemsInCategory) {
            if (item->Id != itemId) continue;
            // Selects through the same path as a player's click, so the new mark, the highlight
            // and the description are all handled there.
            self->OnClickItem(item);
            break;
          }
        }
        // True means that the row's view was there to focus, not merely that the item is owned.
        if (callback) callback(static_cast<bool>(view));
      }));
    }));
  };
  // On a loaded page the first steps run within this call; otherwise each update checks the flag
  // until the load is done.
  if (_isInit) {
    afterInit();
    return;
  }
  auto wait = std::make_shared<Rx::Disposable>();
  *wait = Rx::EveryUpdate().Subscribe([self, wait, afterInit](const int64_t&) {
    if (!self || !self->_isInit) return;
    // Disposed before the steps run, so that they run once and not again on the next update.
    wait->Dispose();
    afterInit();
  });
  // Stops the polling when the page closes before its first load has finished.
  chain->Add(Rx::Disposable::Create([wait] { wait->Dispose(); }));
}

void UiInventory::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(togglegroupTab);
  for (auto& tab : uiframeTabMenu) v(tab);
  v(widgetInventory);
  v(widgetUseAllSafty);
  v(labelTitle);
  v(buttonUseAllSaftyResource);
  v(labelUseAllSaftyResource);
  v(_inventoryScroller);
}

// ---- the shell ------------------------------------------------------------------

bool UiInventoryMain::_isReserveStore = false;

void UiInventoryMain::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<UiInventoryMain> self(this);
  if (Tab && Tab->ToggleGroup) {
    Tab->ToggleGroup->Refresh();
    Tab->SetToggleNames(std::vector<int32_t>{kTextSubPageInventory, kTextSubPageStore});
    Tab->ToggleGroup->OnToggleChangeToTrue.AddListener([self](int index) {
      if (self) self->OnClickTab(index);
    });
  }
  OnOpenEvent.AddListener([self] {
    if (!self) return;
    // A raised flag means that OpenWithStore is opening the shell and picks the page itself. The
    // flag is used up here, so the next ordinary opening starts on the inventory again.
    if (!_isReserveStore) {
      self->OpenSubPage(SubPage::Inventory);
    } else {
      _isReserveStore = false;
    }
  });
}

void UiInventoryMain::OnClickTab(int index) {
  // While the flag is raised, tab changes come from OpenWithStore, and acting on them would
  // request the product list a second time.
  if (_isReserveStore) return;
  // The page on show is closed at once, while the store opens only when its product list has
  // arrived.
  CloseAllUiFrame();
  if (index == static_cast<int>(SubPage::Store)) {
    Engine::Ref<UiInventoryMain> self(this);
    Zov::Scene::Ui::SendFor(*this,
        std::make_shared<Protocol::StoreProductList>(Data::Source::Packet::EStoreType::Common),
        [self](Protocol::StoreProductList&) {
          // A list that arrives after the shell was closed opens nothing.
          self->OpenStorePage();
        },
        nullptr, nullptr, Scene::Ui::LockType::Delayed);
  } else if (index == static_cast<int>(SubPage::Inventory)) {
    OpenUiFrame<UiInventory>();
  }
}

Engine::Ref<UiInventoryStore> UiInventoryMain::OpenStorePage() { return OpenUiFrame<UiInventoryStore>(); }

Engine::Ref<UiInventoryMain> UiInventoryMain::OpenSubPage(SubPage subPage) {
  if (Tab && Tab->ToggleGroup) {
    Tab->ToggleGroup->Select(static_cast<int>(subPage), true);
    Tab->ToggleGroup->ExecuteOnToggleChange(static_cast<int>(subPage), true);
  }
  return Engine::Ref<UiInventoryMain>(this);
}

Engine::Ref<UiInventoryMain> UiInventoryMain::FocusInventory(int32_t itemId, UiInventory::ScrollCallback callback) {
  // Works only on an inventory page that is already open. Without one the caller still gets its
  // answer, false, before this returns.
  if (auto page = GetOpened<UiInventory>()) {
    page->ScrollTo(itemId, std::move(callback));
  } else if (callback) {
    callback(false);
  }
  return Engine::Ref<UiInventoryMain>(this);
}

Engine::Ref<UiInventoryMain> UiInventoryMain::SelectItemInInventory(int32_t itemId,
                                                                    UiInventory::ScrollCallback callback) {
  if (auto page = GetOpened<UiInventory>()) {
    page->SelectItem(itemId, std::move(callback));
  } else if (callback) {
    callback(false);
  }
  return Engine::Ref<UiInventoryMain>(this);
}

void UiInventoryMain::OnClickContentPageRightTopButton() {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(Names::kNodeOpenUiCreditStore), false,
                std::function<void()>());
}

void UiInventoryMain::OpenWithStore(int32_t storeCategoryKind) {
  // There is no shell yet for the request to belong to, hence the empty opening. The list is
  // fetched first, and the shell is opened from its answer.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), 
      std::make_shared<Protocol::StoreProductList>(Data::Source::Packet::EStoreType::Common),
      [storeCategoryKind](Protocol::StoreProductList&) {
        // Raised before the shell opens, so that its open handler does not go to the inventory
        // page.
        _isReserveStore = true;
        auto shell = UI_::OpenContent<UiInventoryMain>(ToLocalize(kTextShellTitle), UiContentPage::EContentType::gold);
        if (!shell) {
          // A shell that did not open has not used up the flag. Left raised, it would keep the
          // next ordinary opening from showing the inventory page.
          _isReserveStore = false;
          return;
        }
        // The shell's open has taken the flag; it guards the tab change too,
        // so the store opens once, from here, with one product list.
        _isReserveStore = true;
        if (shell->Tab && shell->Tab->ToggleGroup) {
          shell->Tab->ToggleGroup->Select(static_cast<int>(SubPage::Store), false);
          // Moves the tab's look to the store. OnClickTab returns early on the raised flag, so no
          // page opens from here.
          shell->Tab->ToggleGroup->ExecuteOnToggleChange(static_cast<int>(SubPage::Store), true);
        }
        // Lowered before the store page opens; from here on the tabs answer to clicks again.
        _isReserveStore = false;
        if (auto store = shell->OpenStorePage()) store->OpenSubPage(static_cast<StoreCategory::Kind>(storeCategoryKind));
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

void UiInventoryMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(Tab);
}

}  // namespace Zov::Scene::Ui::Content::Inventory
