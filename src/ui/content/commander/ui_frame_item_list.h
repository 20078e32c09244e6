#pragma once
// A list of item rows that screens fill through callbacks by item id: each
// row shows the item's name and description and either a use button (the
// player owns it) or its price with a buy button (red when the price's
// payment kind cannot pay it). Only items that are owned or can be bought
// and used are listed; the button hands the item id to the screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/ui_frame_handler.h"

namespace Engine {
class Component;
}
namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameItemList;

// One row; the scroll view's rows are its items, so the row is one.
class UiFrameItemListRow : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  UiFrameItemListRow() = default;
  UiFrameItemListRow(const UiFrameItemListRow& other);
  ~UiFrameItemListRow() override;

  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Widget> widgetPrice;
  Engine::Ref<Widgets::Sprite> spritePrice;
  Engine::Ref<Widgets::Label> labelPrice;
  Engine::Ref<Widgets::Button> button;
  Engine::Ref<Widgets::Sprite> spriteButton;
  Engine::Ref<Widgets::Label> labelButton;

  void Set(const UiFrameItemList& list, int32_t itemId);
  int32_t ItemId() const { return _itemId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _itemId = 0;
};

class UiFrameItemList : public Vantel::Framework::UI::UiFrame, public DevKit_::ScrollView_::IScrollViewController,
                        public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameItemList";

  // What the screen tells of each item id.
  struct Entity {
    std::function<std::string(int32_t)> name;
    std::function<std::string(int32_t)> description;
    // The payment kind of the price (a type of Payment's registry).
    std::function<std::type_index(int32_t)> priceItemType;
    std::function<int64_t(int32_t)> price;
    std::function<bool(int32_t)> buyAndUse;
    std::function<bool(int32_t)> owned;
    std::function<void(int32_t)> click;
  };
  // Below 0: the first row goes first.
  using Comparison = std::function<int(int32_t, int32_t)>;

  UiFrameItemList() = default;
  UiFrameItemList(const UiFrameItemList& other);
  ~UiFrameItemList() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiFrameItemListRow> rowTemplate;

  // Puts the list under the component's object.
  UiFrameItemList* SetParent(const Engine::Ref<Engine::Component>& parent);
  // The rows of the ids that are owned or can be bought and used, in the
  // given order until a sort is set.
  UiFrameItemList* SetItemList(std::vector<int32_t> itemIds, Entity entity);
  UiFrameItemList* SetOnSort(Comparison comparison);
  // Sorts and draws the rows again.
  void Refresh();

  const Entity& GetEntity() const { return _entity; }
  // The ids shown, in row order.
  const std::vector<int32_t>& ShownItems() const { return _shown; }
  // The live row of an item, none when it is not in view.
  Engine::Ref<UiFrameItemListRow> RowOf(int32_t itemId);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<int32_t> _items;
  std::vector<int32_t> _shown;
  Entity _entity;
  Comparison _sort;
  bool _initialized = false;
};

}  // namespace Zov::Scene::Ui::Content::Commander
