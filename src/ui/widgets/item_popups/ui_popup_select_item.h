#pragma once
// The candidate rewards of a selectable box as a grid of item icons. In the
// change mode the player picks one, optionally sets how many boxes to open,
// and the box is used through the facade with the picked reward; in the
// confirm mode the rewards are only shown and the button closes the popup.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/routine.h"
#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
}
namespace Zov::Data::Target {
struct Item;
}

namespace Zov::Scene::Ui::Content::Popup {

// One cell of the grid: a pooled item icon that picks its reward when tapped.
class UiPopupSelectItemButton : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupSelectItemButton";
  UiPopupSelectItemButton() = default;
  // A copy holds no icon of its own.
  UiPopupSelectItemButton(const UiPopupSelectItemButton& other)
      : Engine::Component(other), IconRoot(other.IconRoot), Selected(other.Selected) {}

  Engine::Ref<Engine::Transform> IconRoot;
  Engine::Ref<Engine::SceneObject> Selected;

  Engine::Ref<UiIconItem> IconItem() const;
  Engine::Ref<UiPopupSelectItemButton> Set(const Data::Target::Item& item, int32_t indexInList,
                                           std::function<void(int32_t)> onSelected);
  Engine::Ref<UiPopupSelectItemButton> Reset();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  IconHandle<UiIconItem> _pooledIconItem;
};

class UiPopupSelectItem : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupSelectItem";
  enum class SelectType : int32_t { change = 0, confirm = 1 };
  static constexpr int32_t kTextTitleChange = 104347;
  static constexpr int32_t kTextTitleConfirm = 100559;
  static constexpr int32_t kTextSelect = 104348;
  static constexpr int32_t kTextOpen = 101875;
  static constexpr int32_t kTextOk = 101656;
  using CellPool = Vantel::Framework::ObjectPool<UiPopupSelectItemButton, void>;

  UiPopupSelectItem() = default;
  UiPopupSelectItem(const UiPopupSelectItem& other);
  ~UiPopupSelectItem() override;

  Engine::Ref<UiPopupSelectItemButton> ItemButtonSample;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::ScrollView> uiscrollviewItem;
  Engine::Ref<Widgets::Grid> gridItemroot;
  Engine::Ref<Widgets::Widget> widgetTable;
  Engine::Ref<Widgets::Table> tableBottom;
  Engine::Ref<Widgets::Widget> widgetItemdesc;
  Engine::Ref<Widgets::Label> labelSelectItem;
  Engine::Ref<Widgets::Widget> widgetSelectItemDesc;
  Engine::Ref<Widgets::Label> labelItemName;
  Engine::Ref<Widgets::Label> labelItemDesc;
  Engine::Ref<DevKit_::Slider_::ElementSlider> sliderUseCount;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonOpen;
  Engine::Ref<Widgets::Label> labelButtonopen;

  // None when the box has no rewards (the popup has closed itself).
  Engine::Ref<UiPopupSelectItem> SetContentChange(int32_t itemId);
  Engine::Ref<UiPopupSelectItem> SetContentShowItem(int32_t itemId);
  // Without a list the box's rewards are looked up in the tables.
  Engine::Ref<UiPopupSelectItem> SetContent(int32_t itemId,
                                            const std::optional<std::vector<Data::Target::Item>>& rewards);
  void OnSelected(int32_t index);

  const std::vector<Engine::Ref<UiPopupSelectItemButton>>& ItemButtons() const { return _itemButtons; }
  int32_t CurrentSelectedItemIndex() const { return _currentSelectedItemIndex; }
  SelectType Mode() const { return _selectType; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  static std::vector<Data::Target::Item> RewardsOf(int32_t itemId);
  void ClearGrid();
  void UseBox();
  Engine::Routine LayOutNextFrame();

  std::shared_ptr<CellPool> _itemButtonPool;
  std::vector<Engine::Ref<UiPopupSelectItemButton>> _itemButtons;
  int32_t _useItemId = -1;
  int32_t _currentSelectedItemIndex = -1;
  SelectType _selectType = SelectType::change;
};

}  // namespace Zov::Scene::Ui::Content::Popup
