#pragma once
// The inventory grid: a virtualised vertical list whose entries are rows of
// item buttons or the description row of the selected item. The scroller
// works out the grid's geometry (columns and cell size from the list's
// width), gives every entry its height and makes views only for the entries
// on screen; views are pooled per kind by the list, item buttons per row view.
// Rows and descriptions report the player's taps upwards by message
// ("OnClickItem", "OnUseItem") to the page that holds the grid.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/ui/ui_scroller.h"
#include "core/util/scene/find_scene_object.h"
#include "platform/engine/owned_disposable.h"
#include "platform/rx/disposable.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
struct Item;
class MineData;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Inventory {

class UiItemIconButton;
using ItemPtr = std::shared_ptr<Data::Target::Item>;

// An entry of the grid; Size is its height in the list.
class UiScrollerItemData : public Vantel::Framework::UI::Widget::Scroller::IUiScrollItemData {
 public:
  int Size = 0;
};

// One grid row: at most one row's items, and the selected column (-1: none).
class UiRowItemData : public UiScrollerItemData {
 public:
  UiRowItemData(int columnCount, std::vector<ItemPtr> items);
  std::vector<ItemPtr> Items;
  int SelectedIndex = -1;
};

// The description under the row of the selected item.
class UiDescriptionItemData : public UiScrollerItemData {
 public:
  UiDescriptionItemData(int columnCount, int itemIndexInRow, ItemPtr item);
  int InventoryColumnCount = 0;
  int ItemIndexInRow = 0;
  ItemPtr Item;
};

// The base of the grid's views: pooled by ItemId (the view's class name).
class UiScrollerItemView : public Vantel::Framework::UI::UiFrame,
                           public Vantel::Framework::UI::Widget::Scroller::IUiScrollItemView,
                           public DevKit_::UI_::IUiFrameHandler {
 public:
  UiScrollerItemView() = default;
  UiScrollerItemView(const UiScrollerItemView& other) : UiFrame(other) {}

  std::string ItemId() const override;
  Engine::Ref<Engine::SceneObject> sceneObject() override { return UiFrame::sceneObject(); }
  Engine::Ref<Engine::Transform> transform() override { return UiFrame::transform(); }
  // The view's own widget, looked up once.
  Engine::Ref<Widgets::Widget> Widget();
  virtual Engine::Ref<Widgets::Grid> ItemRootGrid() = 0;
  virtual void SetData(const std::shared_ptr<UiScrollerItemData>& data) = 0;

 private:
  Engine::Ref<Widgets::Widget> _widget;
};

class UiRowItemView : public UiScrollerItemView,
                      public Scene::FindSceneObject::IFindSceneObject<Scene::FindSceneObject::FindTypes::Item> {
 public:
  UiRowItemView();
  UiRowItemView(const UiRowItemView& other);
  ~UiRowItemView() override;

  Engine::Ref<Widgets::Grid> gridRoot;
  Engine::Ref<UiItemIconButton> ItemIconTemplate;

  Engine::Ref<Widgets::Grid> ItemRootGrid() override { return gridRoot; }
  void SetData(const std::shared_ptr<UiScrollerItemData>& data) override;
  // The object of the shown button whose icon shows the item of that id.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  const std::vector<Engine::Ref<UiItemIconButton>>& ActivatedItemButtons() const { return _activatedItemButtons; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  Utility::UiFrameItemPool<UiItemIconButton>& Pool();
  void ReturnButtonsFrom(size_t count);

  std::unique_ptr<Utility::UiFrameItemPool<UiItemIconButton>> _itemButtonPool;
  std::vector<Engine::Ref<UiItemIconButton>> _activatedItemButtons;
};

// One pointer cell of the description: the pointer shows under the selected column.
class UiDescriptionPoint : public Engine::Component {
 public:
  UiDescriptionPoint() = default;
  UiDescriptionPoint(const UiDescriptionPoint& other) : Engine::Component(other), Point(other.Point) {}

  Engine::Ref<Engine::SceneObject> Point;
  Engine::Ref<Widgets::Widget> MyWidget;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiDescriptionItemView : public UiScrollerItemView {
 public:
  UiDescriptionItemView() = default;
  UiDescriptionItemView(const UiDescriptionItemView& other);

  Engine::Ref<Widgets::Widget> widgetLabelRoot;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<Widgets::Widget> widgetButtonRoot;
  Engine::Ref<Widgets::Grid> gridButtonRoot;
  Engine::Ref<Widgets::Button> uibuttonUseAll;
  Engine::Ref<Widgets::Label> labelUseAll;
  Engine::Ref<Widgets::Button> uibuttonUse;
  Engine::Ref<Widgets::Label> labelUse;
  Engine::Ref<Widgets::Grid> gridPointRoot;
  Engine::Ref<UiDescriptionPoint> PointTemplate;

  Engine::Ref<Widgets::Grid> ItemRootGrid() override { return gridPointRoot; }
  void SetData(const std::shared_ptr<UiScrollerItemData>& data) override;
  const std::shared_ptr<UiDescriptionItemData>& itemData() const { return _itemData; }
  const std::vector<Engine::Ref<UiDescriptionPoint>>& Points() const { return _points; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void ShowLeftTime();
  void SetUseButton();

  std::vector<Engine::Ref<UiDescriptionPoint>> _points;
  std::shared_ptr<UiDescriptionItemData> _itemData;
  Rx::Disposable _cancelableExpireTime;
};

// The mine a production-boost item boosts: among the player's mines of the
// item's resource, the highest level without a running boost (the first in
// the store's order among equals), else the one whose boost ends first; null
// for an item that boosts no resource or a resource without mines.
std::shared_ptr<Data::Target::MineData> ProductBoostTargetMine(int32_t itemId);

class UiiInventoryScroller : public Vantel::Framework::UI::Widget::Scroller::UiScroller {
 public:
  struct Int2 {
    int x = 0;
    int y = 0;
  };

  UiiInventoryScroller() = default;
  UiiInventoryScroller(const UiiInventoryScroller& other);
  ~UiiInventoryScroller() override;

  int ItemButtonSize = 160;
  int DescriptionHight = 146;
  Int2 Padding;
  Engine::Ref<UiRowItemView> InventoryRowItemTemplate;
  Engine::Ref<UiDescriptionItemView> InventoryDescriptionItemTemplate;

  // The column count for the list's width, at least `minColumnCount`.
  int UpdateView(int minColumnCount);
  void SetItemDatas(const std::vector<std::shared_ptr<UiScrollerItemData>>& items);
  const std::vector<std::shared_ptr<UiScrollerItemData>>& ItemDatas() const { return _itemDatas; }
  Int2 ItemViewSize() const { return _itemViewSize; }
  int ItemCountInRow() const { return _itemCountInRow; }

  int GetItemDataCount() override { return static_cast<int>(_itemDatas.size()); }
  int GetItemDataSize(int dataIndex) override;
  ItemView GetItem(int dataIndex) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<UiScrollerItemData>> _itemDatas;
  int _itemViewRootWidth = 0;
  Int2 _itemViewSize{160, 160};
  int _itemCountInRow = 4;
  // The description's measure a frame after the list is set, then the focus
  // on it a frame later; a new list or a disable ends both.
  Engine::OwnedDisposable _measureDescription;
  Engine::OwnedDisposable _focusDescription;
  void CancelRefresh();
};

}  // namespace Zov::Scene::Ui::Content::Inventory
