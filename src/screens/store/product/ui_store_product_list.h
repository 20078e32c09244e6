#pragma once
// The reusable store product list: a virtualised list of rows, each showing
// one item (icon, name, description) and one action, either the use button
// (the player owns the item) or the buy-and-use button with its credit price.
// The page that fills the list owns its entries; the list only shows them,
// making views for the rows in view and reusing them while scrolling.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/behaviour_vantel.h"
#include "core/ui/ui_scroller.h"
#include "data/state/base/inventory_targets.h"
#include "ui/content/store/store_product_list_item_data.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Widgets {
class Label;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Store {

// A row view of the list.
class IStoreProductListItem : public Vantel::Framework::UI::Widget::Scroller::IUiScrollItemView {
 public:
  virtual void SetData(const std::shared_ptr<IStoreProductListItemData>& data) = 0;
};

class UiStoreProductListItem : public Vantel::Framework::BehaviourVantel, public IStoreProductListItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Store.UiStoreProductListItem";
  static constexpr int32_t kTextUse = 101668;
  static constexpr int32_t kTextBuy = 101898;
  UiStoreProductListItem() = default;
  UiStoreProductListItem(const UiStoreProductListItem& other);
  ~UiStoreProductListItem() override;

  Engine::Ref<Engine::Transform> IconRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonItemIcon, ButtonUse, ButtonBuyAndUse;
  Engine::Ref<Widgets::Label> LabelName, LabelDecription, LabelUse, LabelBuy, LabelPrice;

  std::string ItemId() const override { return "UiStoreProductListItem"; }
  Engine::Ref<Engine::SceneObject> sceneObject() override { return BehaviourVantel::sceneObject(); }
  Engine::Ref<Engine::Transform> transform() override { return BehaviourVantel::transform(); }
  void SetData(const std::shared_ptr<IStoreProductListItemData>& data) override;

  const std::shared_ptr<UiStoreProductListItemData>& Data() const { return _data; }
  Engine::Ref<UiIconItem> IconItem() const { return _icon; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  IconHandle<UiIconItem> _pooledIcon;
  Engine::Ref<UiIconItem> _icon;
  std::shared_ptr<UiStoreProductListItemData> _data;
};

class UiStoreProductListScroller : public Vantel::Framework::UI::Widget::Scroller::UiScroller {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Store.UiStoreProductListScroller";
  UiStoreProductListScroller() = default;
  UiStoreProductListScroller(const UiStoreProductListScroller& other);

  Engine::Ref<UiStoreProductListItem> StoreListItemPrefab;
  std::vector<std::shared_ptr<IStoreProductListItemData>> ItemDatas;

  int GetItemDataCount() override { return static_cast<int>(ItemDatas.size()); }
  int GetItemDataSize(int dataIndex) override;
  ItemView GetItem(int dataIndex) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Store

namespace Zov::Scene::Ui::Content::Store::Resource {

// The resource store's list: the same rows, for the resource store's entries.
class UiResourceStoreProductListScroller : public Zov::Scene::Ui::Content::Store::UiStoreProductListScroller {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Store.Resource.UiResourceStoreProductListScroller";
  UiResourceStoreProductListScroller() = default;
  UiResourceStoreProductListScroller(const UiResourceStoreProductListScroller&) = default;
};

}  // namespace Zov::Scene::Ui::Content::Store::Resource
