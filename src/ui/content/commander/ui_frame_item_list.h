#pragma once
// A list of item rows that screens fill through one shared entity of
// callbacks keyed by item id: each row shows the item's icon, its value text,
// the owned count, name and description and either a use button (the player
// owns it) or its price with a buy button (red when the price's payment kind
// cannot pay it). Only items that are owned or can be bought and used are
// listed; the button hands the item id to the screen. These lists hold a
// handful of products, so the rows are laid out by a table and kept: a refill
// hides the shown rows into a pool and takes them back before copying the
// row template again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "ui/kit/ui_frame_handler.h"

namespace Engine {
class Component;
class Transform;
}  // namespace Engine
namespace Widgets {
class Button;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameItemList;

// What the screen tells of each item. One entity serves every row of a list:
// a row sets the item id with the indexer right before each read and click.
class UiFrameItemListEntity {
 public:
  int32_t _itemId = 0;
  std::function<std::string(int32_t)> _onName;
  std::function<std::string(int32_t)> _onDescription;
  std::function<bool(int32_t)> _onIsOwned;
  std::function<bool(int32_t)> _onIsBuyAndUse;
  // The payment kind of the price; none reads as gold.
  std::function<std::optional<std::type_index>(int32_t)> _onPriceItem;
  std::function<int32_t(int32_t)> _onPrice;
  std::function<void(int32_t)> _onClick;

  UiFrameItemListEntity& operator[](int32_t itemId) {
    _itemId = itemId;
    return *this;
  }
  std::string Name() const;
  std::string Description() const;
  bool IsOwned() const;
  bool IsBuyAndUse() const;
  std::type_index PriceItem() const;
  int32_t Price() const;
  // Runs the click callback with the item id current when it runs.
  std::function<void()> OnClick();
};

// One row.
class UiFrameItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameItem";
  static constexpr int32_t kTextUse = 101668;
  static constexpr int32_t kTextBuy = 101813;
  static constexpr const char* kSpriteUse = "btn_small_03";
  static constexpr const char* kSpriteBuy = "btn_small_02";

  UiFrameItem() = default;
  UiFrameItem(const UiFrameItem& other);
  ~UiFrameItem() override;

  Engine::Ref<Widgets::Sprite> spriteItemIcon;
  Engine::Ref<Widgets::Label> labelItemValue;
  Engine::Ref<Widgets::Label> labelItemCount;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Button> button;
  Engine::Ref<Widgets::Sprite> spriteButton;
  Engine::Ref<Widgets::Table> tableButton;
  Engine::Ref<Widgets::Widget> widgetPriceIcon;
  Engine::Ref<Widgets::Sprite> spritePriceItem;
  Engine::Ref<Widgets::Table> tableButtonLabels;
  Engine::Ref<Widgets::Label> labelButton;
  Engine::Ref<Widgets::Label> labelPrice;
  Engine::Ref<Widgets::Widget> widgetPricePadding;

  UiFrameItem& SetItem(int32_t itemId, std::shared_ptr<UiFrameItemListEntity> entity);
  void Refresh();
  int32_t ItemId() const { return _itemId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  int32_t _itemId = 0;
  std::shared_ptr<UiFrameItemListEntity> _entity;
  Engine::Color _defaultPriceColor = Engine::Color::white();
  bool _hasDefaultPriceColor = false;
};

class UiFrameItemList : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameItemList";
  using Entity = UiFrameItemListEntity;
  // Below 0: the first row goes first; 0 leaves the two where they are.
  using Comparison = std::function<int(const Engine::Ref<UiFrameItem>&, const Engine::Ref<UiFrameItem>&)>;

  UiFrameItemList() = default;
  UiFrameItemList(const UiFrameItemList& other);
  ~UiFrameItemList() override;

  Engine::Ref<UiFrameItem> uiframeItem;
  Engine::Ref<Widgets::Table> table;

  // Puts the list under the component's object, filling it.
  UiFrameItemList* SetParent(const Engine::Ref<Engine::Component>& parent);
  // The rows of the ids that are owned or can be bought and used, in the
  // given order until a sort is set; drawn and laid out at once.
  UiFrameItemList* SetItemList(const std::vector<int32_t>& itemIds, std::shared_ptr<Entity> entity);
  // The table orders the rows by it from its next layout on.
  UiFrameItemList* SetOnSort(Comparison comparison);
  // Draws every shown row again.
  void Refresh();
  // Hides every shown row and keeps it for the next fill.
  void AllPush();

  const std::shared_ptr<Entity>& ItemEntity() const { return _itemEntity; }
  // The shown rows in fill order, and the hidden ones waiting for reuse.
  const std::vector<Engine::Ref<UiFrameItem>>& VisibleItems() const { return visibleItem; }
  size_t PooledCount() const { return poolItem.size(); }
  // The ids shown, in the table's order.
  std::vector<int32_t> ShownItems() const;
  // The shown row of an item, none when the item has no row.
  Engine::Ref<UiFrameItem> RowOf(int32_t itemId) const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // The answer of the sort for the rows on two of the table's children.
  int CompareRows(const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) const;

  std::shared_ptr<Entity> _itemEntity;
  Comparison _onSort;
  std::vector<Engine::Ref<UiFrameItem>> visibleItem;
  // Used as a stack: the last row hidden is the first reused.
  std::vector<Engine::Ref<UiFrameItem>> poolItem;
};

}  // namespace Zov::Scene::Ui::Content::Commander
