#pragma once
// A list of item rows that screens fill through one shared entity of
// callbacks keyed by item id: each row shows the item's icon, its value text,
// the owned count, name and description and either a use button (the player
// owns it) or its price with a buy button (red when the price's payment kind
// cannot pay it). Only items that are owned or can be bought and used are
// listed; the button hands the item id to the screen. The rows are the
// scroll view's, so a long list makes only the rows in view.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/ui_frame_handler.h"

namespace Engine {
class Component;
}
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

// One row; the scroll view's rows are its items, so the row is one.
class UiFrameItem : public DevKit_::ScrollView_::IScrollViewItem {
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

class UiFrameItemList : public Vantel::Framework::UI::UiFrame, public DevKit_::ScrollView_::IScrollViewController,
                        public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameItemList";
  using Entity = UiFrameItemListEntity;
  // Below 0: the first row goes first. Rows are compared by their items.
  using Comparison = std::function<int(int32_t, int32_t)>;

  UiFrameItemList() = default;
  UiFrameItemList(const UiFrameItemList& other);
  ~UiFrameItemList() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiFrameItem> uiframeItem;

  // Puts the list under the component's object, filling it.
  UiFrameItemList* SetParent(const Engine::Ref<Engine::Component>& parent);
  // The rows of the ids that are owned or can be bought and used, in the
  // given order until a sort is set; drawn at once.
  UiFrameItemList* SetItemList(std::vector<int32_t> itemIds, std::shared_ptr<Entity> entity);
  UiFrameItemList* SetOnSort(Comparison comparison);
  // Sorts and draws the rows again.
  void Refresh();

  const std::shared_ptr<Entity>& ItemEntity() const { return _itemEntity; }
  // The ids shown, in row order.
  const std::vector<int32_t>& ShownItems() const { return _shown; }
  // The live row of an item, none when it is not in view.
  Engine::Ref<UiFrameItem> RowOf(int32_t itemId);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<int32_t> _items;
  std::vector<int32_t> _shown;
  std::shared_ptr<Entity> _itemEntity;
  Comparison _onSort;
  bool _initialized = false;
};

}  // namespace Zov::Scene::Ui::Content::Commander
