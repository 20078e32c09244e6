#pragma once
// The inventory: a content screen (the shell UiInventoryMain) with two sub
// pages, the player's items (UiInventory) and the item store. The item sub
// page sorts the inventory into five tabs, shows the selected tab as a grid
// of item buttons (UiiInventoryScroller) with a description row under the
// selected item, and starts the item flows of the UI facade from there.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/x/ordered_map.h"
#include "data/tables/item_tables.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::ElementImpl {
class DescToggleGroup;
}
namespace Zov::Data::Target {
struct Item;
class Inventory;
class OnItemReward;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Inventory {

class UiiInventoryScroller;
class UiInventoryStore;
class UiScrollerItemData;
using ItemPtr = std::shared_ptr<Data::Target::Item>;
using InventoryTabType = Table::item_baseTableItem::InventoryTabType;

// One tab toggle's face: its title on both faces and the "new" mark.
class UiInventoryTab : public Vantel::Framework::UI::UiFrame {
 public:
  UiInventoryTab() = default;
  UiInventoryTab(const UiInventoryTab& other)
      : UiFrame(other), labelOn(other.labelOn), labelOff(other.labelOff), spriteNewIcon(other.spriteNewIcon),
        TabType(other.TabType) {}

  Engine::Ref<Widgets::Label> labelOn;
  Engine::Ref<Widgets::Label> labelOff;
  Engine::Ref<Widgets::Sprite> spriteNewIcon;
  InventoryTabType TabType = InventoryTabType::None;

  void Set(InventoryTabType tabType, const std::string& title);
  void SetNew(bool isNew);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiInventory : public UiPageForZov {
 public:
  using ScrollCallback = std::function<void(bool)>;

  UiInventory() = default;
  UiInventory(const UiInventory& other);
  ~UiInventory() override;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupTab;
  std::vector<Engine::Ref<UiInventoryTab>> uiframeTabMenu;
  Engine::Ref<Widgets::Widget> widgetInventory;
  Engine::Ref<Widgets::Widget> widgetUseAllSafty;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUseAllSaftyResource;
  Engine::Ref<Widgets::Label> labelUseAllSaftyResource;
  int minInventoryColumnCount = 4;

  // Opening it adds nothing to the shell's Back history.
  bool IsEnableBackAction() override { return false; }
  void InitializePage() override;

  // The inventory target's change: the displayable copy (expired items and
  // those about to expire left out) and the shown tab rebuilt.
  void OnUpdateInventory(const std::shared_ptr<Data::Target::Inventory>& inventory);
  void OnClickItem(ItemPtr item);
  void OnUseItem(ItemPtr item);
  void OnUseProductBoostItem(ItemPtr item);
  void OnUseProductBoostItemAll(ItemPtr item);
  void ScrollTo(int32_t itemId, ScrollCallback callback);
  void SelectItem(int32_t itemId, ScrollCallback callback);
  static std::string GetTabTitle(InventoryTabType tabType);

  // What the page shows now.
  InventoryTabType SelectedCategory() const { return _selectedCategory; }
  const std::vector<ItemPtr>& ItemsInCategory() const { return _itemsInCategory; }
  const std::vector<std::shared_ptr<UiScrollerItemData>>& ItemDatas() const { return _itemDatas; }
  int SelectedItemIndex() const { return _selectedItemIndex; }
  int RowIndexOfItemDescription() const { return _rowIndexOfItemDescription; }
  bool IsInit() const { return _isInit; }
  Engine::Ref<UiiInventoryScroller> Scroller() const { return _inventoryScroller; }
  // The items the use-all button hands over (item id to count, in grid order).
  Zov::X::OrderedMap<int32_t, int32_t> SafeResourceItems() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Opened();
  void Closed();
  void OnClickTab(int index);
  void OnItemReward(const std::shared_ptr<Data::Target::OnItemReward>& reward);
  void RefreshInventory(InventoryTabType category, bool isForce, bool isMaintainScrollPosition);
  std::vector<ItemPtr> GetItemsInCategory(InventoryTabType category) const;
  void RefreshItemCategoryTab();
  void RemoveDescription();
  void ResetSelection();
  void ClearNewOfShown();
  void Navigate(int32_t itemId, ScrollCallback reached, bool select);
  void Subscribe();
  void Unsubscribe();

  Engine::Ref<UiiInventoryScroller> _inventoryScroller;
  std::optional<std::vector<ItemPtr>> _items;
  InventoryTabType _selectedCategory = InventoryTabType::Resource;
  std::vector<ItemPtr> _itemsInCategory;
  std::vector<std::shared_ptr<UiScrollerItemData>> _itemDatas;
  int _currentInventoryColumnCount = 4;
  int _selectedItemIndex = -1;
  int _rowIndexOfItemDescription = -1;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableInitInventory;
  bool _isInit = false;
  Rx::Disposable _cancelableRefreshOnItemExpired;
  Rx::Disposable _keypadClosed;
  struct Binding;
  std::shared_ptr<Binding> _binding;
};

class UiInventoryMain : public UiPageForZov {
 public:
  enum class SubPage : int32_t { Inventory = 0, Store = 1 };

  UiInventoryMain() = default;
  UiInventoryMain(const UiInventoryMain& other) : UiPageForZov(other), Tab(other.Tab) {}

  Engine::Ref<ElementImpl::DescToggleGroup> Tab;

  // Opens the inventory as a content screen directly on its store, on the
  // category of that kind (Recommend 1 ... Etc 5).
  static void OpenWithStore(int32_t storeCategoryKind);
  Engine::Ref<UiInventoryMain> OpenSubPage(SubPage subPage);
  Engine::Ref<UiInventoryMain> FocusInventory(int32_t itemId, UiInventory::ScrollCallback callback);
  Engine::Ref<UiInventoryMain> SelectItemInInventory(int32_t itemId, UiInventory::ScrollCallback callback);
  void OnClickContentPageRightTopButton();
  static bool IsReserveStore() { return _isReserveStore; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickTab(int index);
  Engine::Ref<UiInventoryStore> OpenStorePage();

  static bool _isReserveStore;
};

}  // namespace Zov::Scene::Ui::Content::Inventory
