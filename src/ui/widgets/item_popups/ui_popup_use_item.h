#pragma once
// The popups that confirm the use of one inventory item: the count popup,
// whose slider chooses how many (and can show how far they cover a needed
// amount of a resource), and the single popup, which uses exactly one. They
// hand the item and the count to the facade's use flow, which sends the call
// the item's kind needs; a successful use answers Yes and closes, cancel
// answers No. While awake they follow the inventory: the slider's range
// follows the owned count, and an item used up closes the popup.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/ui_opening.h"
#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/item_popups/item_need_quantity.h"

namespace Widgets {
class Grid;
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Data::Target {
class Inventory;
struct Item;
}  // namespace Zov::Data::Target
namespace Zov::Net::Web {
class IProtocol;
}
namespace Zov::Scene::Ui {
class IEventHandler;
}

namespace Zov::Scene::Ui::Content::Popup {

// What both use popups share: the elements, the icon, the inventory
// subscription and the use flow.
class UiPopupUseItemBase : public PopupContent {
 public:
  static constexpr int32_t kTextTitle = 101769;
  static constexpr int32_t kTextQuestion = 100034;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextUse = 101668;

  UiPopupUseItemBase() = default;
  UiPopupUseItemBase(const UiPopupUseItemBase& other);
  ~UiPopupUseItemBase() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Widget> widgetItem;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelQuestion;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCancel;
  Engine::Ref<Widgets::Label> labelCancel;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUse;
  Engine::Ref<Widgets::Label> labelUse;

  Engine::Ref<UiIconItem> IconItem() const;
  // The item shown, as it was when it was last taken from the inventory.
  const std::shared_ptr<Data::Target::Item>& HeldItem() const { return _item; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Holds and shows the item; false without an item or its item_base row,
  // when nothing changes in the opening that holds an item, while a popup
  // handed out again since holds none and shows the name it was made with (a
  // pooled popup must not name, nor use, the item of its last opening).
  bool ShowItem(const std::shared_ptr<Data::Target::Item>& item, bool activateIcon);
  virtual int32_t UseCount() const = 0;
  virtual void OnUpdatedInventory(const std::shared_ptr<Data::Target::Inventory>& inventory) = 0;
  virtual Engine::Ref<DevKit_::Slider_::ElementSlider> FocusSlider() const { return {}; }
  static void ReportOpen(int32_t itemId, bool open);

  std::shared_ptr<Data::Target::Item> _item;
  // The id `_item` was shown with, kept when the inventory drops the item, so
  // the close turns off the fact of the item this opening showed.
  int32_t _shownItemId = 0;
  Vantel::Framework::UI::Opening _itemOpening;  // the opening `_item` was shown in
  std::string _madeName;                         // labelName's text as the popup was made
  std::shared_ptr<IEventHandler> _updateInventoryHandler;
  IconHandle<UiIconItem> _pooledIconItem;

 private:
  void OnClickOk();
  void OnReceive(Net::Web::IProtocol* call);
};

class UiPopupUseItem : public UiPopupUseItemBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupUseItem";

  UiPopupUseItem() = default;
  UiPopupUseItem(const UiPopupUseItem& other);

  Engine::Ref<Widgets::Grid> gridLabelGroup;
  Engine::Ref<Widgets::Label> labelQuantity;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;

  Engine::Ref<UiPopupUseItem> SetContents(const std::shared_ptr<Data::Target::Item>& item);
  Engine::Ref<UiPopupUseItem> SetContents(const std::shared_ptr<Data::Target::Item>& item, int32_t count);
  // `count` preselected (clamped into the owned count).
  Engine::Ref<UiPopupUseItem> SetContents(const std::shared_ptr<Data::Target::Item>& item, int32_t count,
                                          int64_t needQuantity);
  // Sets or (with less than 1) clears the needed amount.
  Engine::Ref<UiPopupUseItem> SetNeedQuantity(int64_t needQuantity);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  int32_t UseCount() const override;
  void OnUpdatedInventory(const std::shared_ptr<Data::Target::Inventory>& inventory) override;
  Engine::Ref<DevKit_::Slider_::ElementSlider> FocusSlider() const override { return slider; }

 private:
  ItemNeedQuantity _onSliderChange;
};

class UiPopupUseItemSingle : public UiPopupUseItemBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupUseItemSingle";

  UiPopupUseItemSingle() = default;
  UiPopupUseItemSingle(const UiPopupUseItemSingle&) = default;

  Engine::Ref<UiPopupUseItemSingle> SetContents(const std::shared_ptr<Data::Target::Item>& item);

 protected:
  int32_t UseCount() const override { return 1; }
  void OnUpdatedInventory(const std::shared_ptr<Data::Target::Inventory>& inventory) override;
};

}  // namespace Zov::Scene::Ui::Content::Popup
