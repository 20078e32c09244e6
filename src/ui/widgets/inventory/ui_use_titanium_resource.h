#pragma once
// Titanium from items: a content page listing the inventory's titanium
// resource items (one use button each, and one to use them all), pointing to
// where such items are had when there are none; and the small popup that
// sends the player to the exchange module or the black market for titanium.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/module_type.h"
#include "core/x/ordered_map.h"
#include "data/records/resource_type.h"
#include "data/tables/item_tables.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
struct Item;
class Inventory;
class Resources;
}  // namespace Zov::Data::Target
namespace Zov::Net::Web {
class IProtocol;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}

namespace Zov::Scene::Ui::Content::Inventory {

// One item row. The scroll view's rows are its items, so the row is one.
class UiUseTitaniumResourceItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  UiUseTitaniumResourceItem() = default;
  UiUseTitaniumResourceItem(const UiUseTitaniumResourceItem& other);
  ~UiUseTitaniumResourceItem() override;

  Engine::Ref<Widgets::Widget> widgetIconTransform;
  Engine::Ref<Widgets::Label> labelItemName;
  Engine::Ref<Widgets::Label> labelItemDesc;
  Engine::Ref<Widgets::Button> buttonUse;
  Engine::Ref<Widgets::Label> labelButtonUse;

  void SetContent(const std::shared_ptr<Data::Target::Item>& item);
  Engine::Ref<UiIconItem> IconItem() const;
  const std::shared_ptr<Data::Target::Item>& Item() const { return _item; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Data::Target::Item> _item;
  IconHandle<UiIconItem> _pooledIconItem;
};

class UiUseTitaniumResource : public UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  using CodeType = Table::item_baseTableItem::CodeType;

  UiUseTitaniumResource() = default;
  UiUseTitaniumResource(const UiUseTitaniumResource& other);
  ~UiUseTitaniumResource() override;

  Engine::Ref<Widgets::Label> labelCurrnetResouce;
  Engine::Ref<Widgets::Sprite> spriteResource;
  Engine::Ref<Widgets::Label> labelCurrentHoldings;
  Engine::Ref<Widgets::Label> labelCurrentHoldingsValue;
  Engine::Ref<UiUseTitaniumResourceItem> scrollviewitem;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<Widgets::Widget> widgetEmptyNotice;
  Engine::Ref<Widgets::Label> labelEmptyNoticeDesc;
  Engine::Ref<Widgets::Button> buttonEmptyNotice;
  Engine::Ref<Widgets::Label> labelButtonEmptyNotice;
  Engine::Ref<Widgets::Button> buttonUseall;
  Engine::Ref<Widgets::Label> labelButtonUseall;

  void InitializePage() override;
  // Titanium items and titanium, then a refresh.
  void SetContent();
  void Refresh();
  // The inventory changed while the page is open: the list is built again.
  void OnInventoryCallback(const std::shared_ptr<Data::Target::Inventory>& inventory);
  static CodeType GetResoucetypeToCode(Data::EResourceType type);
  const std::vector<std::shared_ptr<Data::Target::Item>>& Items() const { return _items; }
  // What the use-all confirmation offers: the sum of count × item_use VALUE,
  // held at the top of the 64-bit range.
  int64_t TotalOfItems() const;
  // The listed items, id to count: what the use-all confirmation asks about.
  Zov::X::OrderedMap<int32_t, int32_t> ItemCounts() const;
  // The use-all confirmation's action: the items it asked about, in one
  // request, whatever the page lists by the time the player confirms.
  static std::shared_ptr<Net::Web::IProtocol> UseAll(Zov::X::OrderedMap<int32_t, int32_t> items);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Subscribe();
  void Unsubscribe();

  std::vector<std::shared_ptr<Data::Target::Item>> _items;
  CodeType _currentItemCode = CodeType::ResourceTitanium;
  Data::EResourceType _currentResourceType = Data::EResourceType::titanium;
  struct Binding;
  std::shared_ptr<Binding> _binding;
};

namespace Popup {

class UiPopupUseTitaniumMove : public Scene::Ui::PopupContent {
 public:
  UiPopupUseTitaniumMove() = default;
  UiPopupUseTitaniumMove(const UiPopupUseTitaniumMove& other) = default;

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Label> labelModuleExchange;
  Engine::Ref<Widgets::Button> buttonMoveModuleExchange;
  Engine::Ref<Widgets::Label> labelMoveModuleExchange;
  Engine::Ref<Widgets::Label> labelModuleBlackmarket;
  Engine::Ref<Widgets::Button> buttonMoveModuleBlackmarket;
  Engine::Ref<Widgets::Label> labelMoveModuleBlackmarket;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Popup

}  // namespace Zov::Scene::Ui::Content::Inventory
