#pragma once
// The VIP product list: the VIP point items, the VIP active-time items or the
// VIP store's goods, one row each with a buy (and use) or a use button. VIP
// store goods that need a higher grade than the player's wait, grouped per
// grade, under folding headers after the rows. Rows and folds are pooled: a
// rebuild hides and keeps every one and fills them again.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include <memory>
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}
namespace Zov::Data::Target {
struct VIPProduct;
enum class EnumVIPProductType : int32_t;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::VIP {

// Whether the list shows a product: always while its item is owned; else
// not when it is no longer sold; else by its view: VIP-only goods up to
// grade 10, SVIP-only goods above it.
bool IsView(const Zov::Data::Target::VIPProduct& product);
// The most of a VIP store good the player can buy now: what is left of its
// limit, and no more than the credits pay for (a price of 0 counts as 1).
int64_t VipStoreMaxCount(int32_t limitCount, int32_t saleCount, int64_t credits, int32_t price);

// Guides and the tutorial's focus find a row's button by the item id (look-up type Item).
class UiFrameScrollViewItemProduct
    : public Vantel::Framework::UI::UiFrame,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::Item> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameScrollViewItemProduct";
  UiFrameScrollViewItemProduct();
  UiFrameScrollViewItemProduct(const UiFrameScrollViewItemProduct& other);
  ~UiFrameScrollViewItemProduct() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonItem, buttonGetAndUse, buttonUse;
  // Set in the template, or taken from the icon pool into `buttonItem`.
  Engine::Ref<Zov::Scene::Ui::UiIconItem> iconitem;
  Engine::Ref<Widgets::Widget> widgetDiscountRate, widgetSoldOut;
  Engine::Ref<Widgets::Sprite> widgetGetAndUseEnableButton, widgetGetAndUseDisableButton, spritePriceItemIcon;
  Engine::Ref<Widgets::Label> labelDiscountRate, labelName, labelGetAndUseButton, labelPrice, labelDescription,
      labelUseButton;

  Engine::Ref<UiFrameScrollViewItemProduct> SetItem(const Zov::Data::Target::VIPProduct& product);
  // The product shown; none before the first.
  const std::shared_ptr<const Zov::Data::Target::VIPProduct>& Product() const { return _product; }
  int32_t SortIndex() const;
  // For guides: the use button of an owned product whose item id is `id`,
  // else its buy button; nothing for another id or a row without a product.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& type, const std::string& id) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickGetAndUse();
  void OnClickUse();
  void OpenVipStorePurchase();

  std::shared_ptr<const Zov::Data::Target::VIPProduct> _product;
  IconHandle<Zov::Scene::Ui::UiIconItem> _pooledIcon;
  bool _created = false;
};

class UiFrameScrollViewItemProductFold : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameScrollViewItemProductFold";
  UiFrameScrollViewItemProductFold();
  UiFrameScrollViewItemProductFold(const UiFrameScrollViewItemProductFold& other);
  ~UiFrameScrollViewItemProductFold() override;

  Engine::Ref<UiFrameScrollViewItemProduct> uiframeProduct;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleFold;
  Engine::Ref<Widgets::Label> labelTitleFold;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Widget> widgetBottom;

  Engine::Ref<UiFrameScrollViewItemProductFold> SetGrade(int32_t grade);
  Engine::Ref<UiFrameScrollViewItemProductFold> UpdateByVIPProductsData(
      const std::vector<Zov::Data::Target::VIPProduct>& products, std::function<void()> action);
  void AllPop();
  void AllPush();
  int32_t Grade() const { return _grade; }
  int32_t SortIndex() const { return _grade; }
  const std::vector<Engine::Ref<UiFrameScrollViewItemProduct>>& Rows() const { return visibleItem; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnFoldChange(bool isOn);
  void FitHeight();

  std::vector<Engine::Ref<UiFrameScrollViewItemProduct>> visibleItem;
  std::vector<Engine::Ref<UiFrameScrollViewItemProduct>> pool;
  int32_t _grade = 0;
  std::vector<Zov::Data::Target::VIPProduct> _products;
  std::function<void()> _onFoldChange;
  Engine::Ref<Widgets::Widget> _widget;
  uint64_t _toggleListener = 0;
  uint64_t _repositionListener = 0;
  bool _created = false;
};

class UiFrameVIPProductList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameVIPProductList";
  UiFrameVIPProductList();
  UiFrameVIPProductList(const UiFrameVIPProductList& other);
  ~UiFrameVIPProductList() override;

  Engine::Ref<UiFrameScrollViewItemProduct> uiframeProduct;
  Engine::Ref<UiFrameScrollViewItemProductFold> uiframeProductFold;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;

  // Under the component's object, filling its widget.
  Engine::Ref<UiFrameVIPProductList> SetParent(const Engine::Ref<Engine::Component>& component);
  Engine::Ref<UiFrameVIPProductList> ResetProductList();
  Engine::Ref<UiFrameVIPProductList> SetVIPProductType(Zov::Data::Target::EnumVIPProductType type);
  void UpdateTable();

  std::optional<Zov::Data::Target::EnumVIPProductType> VipItemType() const { return _vipItemType; }
  const std::vector<Engine::Ref<UiFrameScrollViewItemProduct>>& Rows() const { return visibleProduct; }
  const std::vector<Engine::Ref<UiFrameScrollViewItemProductFold>>& Folds() const { return visibleProductFold; }

  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PushAll();
  void Rebuild();

  std::optional<Zov::Data::Target::EnumVIPProductType> _vipItemType;
  std::vector<Engine::Ref<UiFrameScrollViewItemProduct>> visibleProduct;
  std::vector<Engine::Ref<UiFrameScrollViewItemProduct>> poolProduct;
  std::vector<Engine::Ref<UiFrameScrollViewItemProductFold>> visibleProductFold;
  std::vector<Engine::Ref<UiFrameScrollViewItemProductFold>> poolProductFold;
  int32_t _productLastIndex = 0;
  bool _created = false;
  // A reset asked for while the list is empty waits for its rows: an empty
  // content has no edge for the scroll view to place.
  bool _resetPending = false;
};

}  // namespace Zov::Scene::Ui::Content::VIP
