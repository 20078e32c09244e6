#pragma once
// A popup that shows what an action produced: a title, the produced items as
// slots with names, and a bottom area whose style the caller picks together
// with its data. The three areas stack from the top and the background grows
// to hold them. Every bottom button closes the bottom frame, which closes the
// popup, and then runs the caller's action.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/engine_event.h"
#include "platform/widgets/ui_rect.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class BoxCollider;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
}

namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Popup::ResultItem {

// One produced item.
struct ResultItem {
  int32_t _itemKey = 0;
  int32_t _itemCount = 0;

  ResultItem() = default;
  ResultItem(int32_t itemKey, int32_t itemCount) : _itemKey(itemKey), _itemCount(itemCount) {}
  // A text that is no 32-bit integer reads as 0.
  ResultItem(const std::string& itemKey, int32_t itemCount);
  ResultItem(const std::string& itemKey, const std::string& itemCount);
};

// Marks the data records of the bottom styles.
class IBottomStyleData {
 public:
  virtual ~IBottomStyleData() = default;
};

// The base of bottom areas: the popup lays them out through their content widget.
class UiFrameBottomStyle : public Vantel::Framework::UI::UiFrame {
 public:
  UiFrameBottomStyle() = default;
  UiFrameBottomStyle(const UiFrameBottomStyle&) = default;

  virtual int ContentHeight() = 0;
  virtual Widgets::Pivot ContentPivot() = 0;
  // Moves the content widget to that local y, keeping x and z.
  virtual void SetContentLocalPositionY(float localPositionY) = 0;
};

template <class TBottomStyleData>
class UiBottomStyle : public UiFrameBottomStyle {
 public:
  using DataType = TBottomStyleData;
  UiBottomStyle() = default;
  UiBottomStyle(const UiBottomStyle&) = default;

  virtual void SetData(const TBottomStyleData& data) = 0;
};

}  // namespace Zov::Scene::Ui::Content::Popup::ResultItem

namespace Zov::Scene::Ui::Content::Popup::ResultItem::Bottom {

struct OneButtonData : IBottomStyleData {
  std::string titleButton;
  std::function<void()> onClick;
};

// One button; an empty title reads the default confirm text.
class UiFrameBottomStyleOneButton : public UiBottomStyle<OneButtonData> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.ResultItem.Bottom.UiFrameBottomStyleOneButton";
  using Data = OneButtonData;

  UiFrameBottomStyleOneButton() = default;
  UiFrameBottomStyleOneButton(const UiFrameBottomStyleOneButton& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> button1;
  Engine::Ref<Widgets::Label> labelButton1;

  int ContentHeight() override;
  Widgets::Pivot ContentPivot() override;
  void SetContentLocalPositionY(float localPositionY) override;
  void SetData(const Data& data) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Data _data;
};

using OnUseItem = std::function<void(int32_t itemKey, int32_t useItemCount)>;

struct UseItemData : IBottomStyleData {
  std::string titleUseItemButton;
  int32_t useItemCount = 0;
  int32_t useItemKey = 0;
  OnUseItem onUseItem;
  std::string titleConfirmButton;
  std::function<void()> onConfirm;
};

// A button that uses an item, with its cost, beside a confirm button.
class UiFrameBottomStyleUseItem : public UiBottomStyle<UseItemData> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.ResultItem.Bottom.UiFrameBottomStyleUseItem";
  using Data = UseItemData;

  UiFrameBottomStyleUseItem() = default;
  UiFrameBottomStyleUseItem(const UiFrameBottomStyleUseItem& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUseitem;
  Engine::Ref<Widgets::Label> labelConsumeCount;
  Engine::Ref<Widgets::Label> labelUseItemButton;
  Engine::Ref<Widgets::Sprite> spriteItemIcon;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirmButton;

  int ContentHeight() override;
  Widgets::Pivot ContentPivot() override;
  void SetContentLocalPositionY(float localPositionY) override;
  void SetData(const Data& data) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Data _data;
};

}  // namespace Zov::Scene::Ui::Content::Popup::ResultItem::Bottom

namespace Zov::Scene::Ui::Content::Popup::ResultItem {

// One slot of the list: the item with its count and its name.
class UiFrameResultItemSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.ResultItem.UiFrameResultItemSlot";
  UiFrameResultItemSlot() = default;
  UiFrameResultItemSlot(const UiFrameResultItemSlot&) = default;

  Engine::Ref<Content::UiItem> itemSlot;
  Engine::Ref<Widgets::Label> labelName;

  void Set(const ResultItem& item);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The slots in columns: one large slot for a single item, small ones otherwise.
class UiFrameResultItemList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.ResultItem.UiFrameResultItemList";
  using SlotPool = Vantel::Framework::ObjectPool<UiFrameResultItemSlot, void>;

  UiFrameResultItemList() = default;
  // A clone makes its own pools when it wakes.
  UiFrameResultItemList(const UiFrameResultItemList& other);
  ~UiFrameResultItemList() override;

  Engine::Ref<UiFrameResultItemSlot> frameResultItem;
  Engine::Ref<UiFrameResultItemSlot> frameResultItems;
  Engine::Ref<Widgets::Table> tableResultItemList;
  Engine::Ref<Widgets::ScrollView> uiscrollviewResultItemList;

  void Refresh(const std::vector<ResultItem>& items);
  Engine::Ref<Widgets::Widget> Widget() const { return _widget; }
  const std::vector<Engine::Ref<UiFrameResultItemSlot>>& Slots() const { return _itemList; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<UiFrameResultItemSlot> Take(const std::shared_ptr<SlotPool>& pool);

  std::shared_ptr<SlotPool> _item;
  std::shared_ptr<SlotPool> _items;
  // Each slot in use with the pool it came from.
  std::vector<Engine::Ref<UiFrameResultItemSlot>> _itemList;
  std::vector<std::shared_ptr<SlotPool>> _itemFrom;
  Engine::Ref<Widgets::Widget> _widget;
  int _defaultHeight = 0;
};

class UiPopupResultItem : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.ResultItem.UiPopupResultItem";
  static constexpr int32_t kTextDefaultTitle = 101671;

  UiPopupResultItem() = default;
  UiPopupResultItem(const UiPopupResultItem& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Widget> widgetTop;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<UiFrameResultItemList> uiframeResultItemList;
  Engine::Ref<UiFrameBottomStyle> uiFrameBottomStyle;
  Engine::Ref<Widgets::BoxCollider> bgCollider;

  // Keeps a copy of the list.
  Engine::Ref<UiPopupResultItem> SetData(const std::vector<ResultItem>& resultItemList);
  // Sets the title and opens the bottom area with its data; call it before Refresh.
  template <class TBottomStyle, class UBottomStyleData>
  Engine::Ref<UiPopupResultItem> SetPopupStyle(const UBottomStyleData& bottomStyleData, const std::string& popupTitle) {
    auto bottom = OpenBottomStyle(std::type_index(typeid(TBottomStyle)), popupTitle).template As<TBottomStyle>();
    if (bottom) bottom->SetData(bottomStyleData);
    return Engine::Ref<UiPopupResultItem>(this);
  }
  // Fills the list and lays the popup out.
  void Refresh();
  // The local y of a frame of that height whose pivot is `pivot`, when its
  // top edge is to stand at `startHeight`.
  static float GetNewFrameLocalPositionY(float startHeight, int frameHeight, Widgets::Pivot pivot);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiFrameBottomStyle> OpenBottomStyle(std::type_index style, const std::string& popupTitle);
  void ForgetBottomStyle();
  void Reposition();

  std::vector<ResultItem> _resultItemList;
  Engine::EngineEvent<>::Handle _bottomCloseListener{};
};

}  // namespace Zov::Scene::Ui::Content::Popup::ResultItem
