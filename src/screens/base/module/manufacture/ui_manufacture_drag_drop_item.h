#pragma once
#include <optional>
// Dragging parts onto the manufacture's slots. A part of the grade grid is a
// drag-and-drop item that drags a copy of itself; the copy carries a small
// trigger body, and each slot is a drop target with a trigger area that tells
// the copy when it hovers. On release the copy hands its part to the target
// it hovers last, and to nobody when it hovers none. A reserve slot (locked,
// empty, or holding a queued part) is the frame on a reserve target's object.
#include <cstdint>
#include <functional>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "ui/kit/ui_frame_handler.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "platform/widgets/drag_drop_item.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Table {
struct item_baseTableItem;
}

namespace Zov::Scene::Ui::Content::Module::Manufacture {

class UiManufactureDropSlot;

// One reserve slot: locked, empty, or filled with a queued part.
class UiReserveManufactureItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Manufacture.UiReserveManufactureItem";
  using RemoveCallback = std::function<void(const Table::item_baseTableItem* part, int32_t slot)>;

  UiReserveManufactureItem() = default;
  // A copy takes an icon of its own when it wakes.
  UiReserveManufactureItem(const UiReserveManufactureItem& other)
      : UiFrame(other), Button(other.Button), widgetIcon(other.widgetIcon), spriteLock(other.spriteLock),
        buttonClose(other.buttonClose), labelFree(other.labelFree) {}

  Engine::Ref<Widgets::Button> Button;
  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Sprite> spriteLock;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelFree;
  std::function<void()> OnClickLockDelegete;
  RemoveCallback onClickReserveRemoveDelegate;

  const Table::item_baseTableItem* ItemData() const { return _item; }
  bool ShouldReserve() const { return !_IsLock && !_item; }
  bool HasReserve() const { return !_IsLock && _item; }
  bool IsLock() const { return _IsLock; }
  bool HasBaseItem() const { return _item != nullptr; }
  // The slot's pooled part icon; none when the pool gave none.
  Engine::Ref<UiIconItem> Item();

  void SetBaseItem(const Table::item_baseTableItem* part);
  void SetEmpty();
  void SetLock(bool isFree);
  void OnClickUnlock();
  void OnClickRemove();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void ShowPart(const Table::item_baseTableItem* part);
  Table::RowRef<Table::item_baseTableItem> _item;
  bool _IsLock = false;
  IconHandle<UiIconItem> _pooledIconItem;
};

// A part in the grade grid, and while dragging the copy that follows the finger.
class UiManufactureDragDropItem : public Widgets::DragDropItem, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Manufacture.UiManufactureDragDropItem";
  static constexpr int32_t kTextCount = 104653;
  // The copy's hit box, whatever the size of the grid item.
  static constexpr float kHitBox = 30.f;

  UiManufactureDragDropItem() = default;
  // A copy (the dragged one too) uses the icon cloned with it, none of the pool's.
  UiManufactureDragDropItem(const UiManufactureDragDropItem& other)
      : Widgets::DragDropItem(other), uiframeManufacture(other.uiframeManufacture), spriteBg(other.spriteBg), spriteFocus(other.spriteFocus),
        widgetManufactureIcon(other.widgetManufactureIcon), widgetTooltipPivot(other.widgetTooltipPivot),
        OnItemDrag(other.OnItemDrag) {}

  // The grid item template this item was made from, as the page's template
  // names it; the item itself does not read it.
  Engine::Ref<UiManufactureDragDropItem> uiframeManufacture;
  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Sprite> spriteFocus;
  Engine::Ref<Widgets::Widget> widgetManufactureIcon;
  Engine::Ref<Widgets::Widget> widgetTooltipPivot;
  // On a grid item: told true when its part starts being dragged, false at the end.
  std::function<void(bool)> OnItemDrag;

  const Engine::Ref<Widgets::Widget>& TooltipPivot() const { return widgetTooltipPivot; }
  const Engine::Ref<UiManufactureDropSlot>& OnHover() const { return _onHover; }
  void OnHover(const Engine::Ref<UiManufactureDropSlot>& value) { _onHover = value; }
  // The part's row, looked up where it is used: the tables are read again at
  // each session start, so a row kept from an earlier fill would be gone.
  const Table::item_baseTableItem* TableItem() const;
  const Table::item_baseTableItem* GetManufactureItem() const { return TableItem(); }

  void SetItem(const Table::item_baseTableItem* part);
  void SetFocus(bool on);
  // The part icon: the one found among the item's children, else the pooled one.
  Engine::Ref<UiIconItem> itemManufactureIcon() const { return _iconItem ? _iconItem : _pooledIcon; }

  void OnClone(Engine::Ref<Engine::SceneObject> original) override;
  void OnDragDropStart() override;
  void OnDragEnd() override;
  void OnDragDropRelease(Engine::Ref<Engine::SceneObject> surface) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<UiManufactureDragDropItem> Original() const;
  void ShowIcon(bool on);
  Engine::Ref<UiManufactureDropSlot> _onHover;
  std::optional<int32_t> _itemKey;
  Engine::Ref<Engine::SceneObject> _original;
  IconHandle<UiIconItem> _pooledIconItem;
  Engine::Ref<UiIconItem> _pooledIcon;
  Engine::Ref<UiIconItem> _iconItem;
};

// A drop target: the production slot, or a reserve slot (with its frame on
// the same object). It tells the page of enters, exits and drops.
class UiManufactureDropSlot : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Manufacture.UiManufactureDropSlot";
  using Callback =
      std::function<void(const Engine::Ref<UiReserveManufactureItem>& reserve, const Table::item_baseTableItem* part)>;

  UiManufactureDropSlot() = default;
  UiManufactureDropSlot(const UiManufactureDropSlot& other)
      : UiFrame(other), OnDropManufactureItem(other.OnDropManufactureItem),
        OnEnterManufactureItem(other.OnEnterManufactureItem), OnExitManufactureItem(other.OnExitManufactureItem),
        Index(other.Index) {}

  Callback OnDropManufactureItem;
  Callback OnEnterManufactureItem;
  Callback OnExitManufactureItem;
  int32_t Index = -1;

  virtual void OnDropItem(const Table::item_baseTableItem* part);

 protected:
  void Awake() override;

 private:
  void OnEnter(const Engine::Ref<Engine::SceneObject>& other);
  void OnExit(const Engine::Ref<Engine::SceneObject>& other);
  Engine::Ref<UiReserveManufactureItem> Reserve() const;
};

}  // namespace Zov::Scene::Ui::Content::Module::Manufacture
