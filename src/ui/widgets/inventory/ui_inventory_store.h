#pragma once
// The inventory's store sub page: items bought with gold, in four category
// tabs, each a virtualised list of product rows (icon, name, a buy button
// with the price). It follows the store inventory target and the player's
// gold while it is awake.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/state/commander/store_targets.h"
#include "platform/engine/math.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Widget;
}
namespace Zov::Net::Web {
class IProtocol;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}
namespace Zov::Scene::Ui::ElementImpl {
class DescButton;
class DescLabel;
class DescToggleGroup;
}  // namespace Zov::Scene::Ui::ElementImpl

namespace Zov::Scene::Ui::Content::Inventory {

using StoreProduct = Data::Target::StoreInventory::StoreInventoryProduct;
using StoreCategory = Data::Target::StoreInventory::StoreInventoryCategory;

// One product row. The scroll view's rows are its items, so the row is one
// (the kit's item base is a component of its own, not a frame).
class UiInventoryStoreItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  UiInventoryStoreItem() = default;
  UiInventoryStoreItem(const UiInventoryStoreItem& other);
  ~UiInventoryStoreItem() override;

  Engine::Ref<Widgets::Widget> Widget;
  Engine::Ref<Widgets::Widget> WidgetIcon;
  Engine::Ref<ElementImpl::DescLabel> LabelName;
  Engine::Ref<ElementImpl::DescButton> Button;

  // Shows the product; a null product leaves the row as it was.
  Engine::Ref<UiInventoryStoreItem> Set(std::shared_ptr<StoreProduct> product);
  void Refresh();
  // The buy popup's send: buys `count` of the product at its unit price.
  std::shared_ptr<Net::Web::IProtocol> SendBuy(int32_t count);
  static std::shared_ptr<Net::Web::IProtocol> SendBuy(const StoreProduct& product, int32_t count);
  const std::shared_ptr<StoreProduct>& Product() const { return _product; }
  Engine::Ref<UiIconItem> Icon() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClickButton();

  IconHandle<UiIconItem> _pooledIcon;
  std::shared_ptr<StoreProduct> _product;
  Engine::Color _buttonDescDefaultColor;
};

class UiInventoryStore : public UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  UiInventoryStore() = default;
  UiInventoryStore(const UiInventoryStore& other);
  ~UiInventoryStore() override;

  Engine::Ref<ElementImpl::DescToggleGroup> Tab;
  Engine::Ref<UiInventoryStoreItem> Sample;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> ScrollView;

  // Opening it adds nothing to the shell's Back history.
  bool IsEnableBackAction() override { return false; }
  void InitializePage() override;
  // Shows the tab of a category kind (2 to 5); Recommend (1) has no tab.
  void OpenSubPage(StoreCategory::Kind kind);
  std::shared_ptr<StoreCategory> Category() const { return _category; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnTabChanged(int index);
  void OnUpdateData(const std::shared_ptr<Data::Target::StoreInventory>& inventory);

  std::shared_ptr<StoreCategory> _category;
};

}  // namespace Zov::Scene::Ui::Content::Inventory
