#pragma once
// A list of packages as tall slots, virtualised: each slot shows the
// package's banner, description, contents, credits, purchase limit, an
// optional end-of-sale countdown, a new or hot mark, the reference price,
// the discount and the platform's price, and its buy button starts the
// purchase of that package. The package store shows each slot's details
// block; the special package popup hides it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "data/records/skin_records.h"
#include "platform/rx/disposable.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiIconPackageitem;
}

namespace Zov::Scene::Ui::Content::StoreBM {

class UiPackageWebImage;

// One content item of a slot.
class UiStorePackageListItemScrollItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiStorePackageListItemScrollItem";
  UiStorePackageListItemScrollItem();
  UiStorePackageListItemScrollItem(const UiStorePackageListItemScrollItem& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonItem;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Zov::Scene::Ui::UiIconPackageitem> uiframePackageItem;

  void Set(const Zov::Data::Source::Packet::PackageStoreProductItem& item);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiStorePackageListItem : public DevKit_::ScrollView_::IScrollViewItem,
                               public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiStorePackageListItem";
  UiStorePackageListItem();
  UiStorePackageListItem(const UiStorePackageListItem& other);
  ~UiStorePackageListItem() override;

  Engine::Ref<Widgets::Widget> widgetPkg, widgetPkgInfo, widgetPkgTime, widgetTopBanner;
  Engine::Ref<Widgets::Table> tableInfoRoot;
  Engine::Ref<UiPackageWebImage> packageimage;
  Engine::Ref<Widgets::Label> labelInfo, labelCredit, labelCreditTitle, labelLimit, labelTime, labelPricePrev,
      labelPrice, labelDiscount;
  Engine::Ref<Widgets::Sprite> spriteIconNew, spriteIconHot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBuy;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiStorePackageListItemScrollItem> scrollviewitem;

  // Draws the slot for the product and binds its buy button; `onCompleted`
  // (may be empty) runs first after a confirmed purchase.
  void Set(const Zov::Data::Source::Packet::PackageStoreProduct& product, bool isShowPackageInfo,
           std::function<void()> onCompleted);
  const Zov::Data::Source::Packet::PackageStoreProduct& Product() const { return _product; }
  Engine::Ref<Widgets::Widget> MyWidget();

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopCountdown();
  void ShowRemaining();
  void ShowLimit();

  Zov::Data::Source::Packet::PackageStoreProduct _product;
  Rx::Disposable _disposable;
  Vantel::Utility::ITimerPtr _timer;
  Engine::Ref<Widgets::Widget> _myWidget;
  // The bottom anchor's offset of the slot's own widget as the template set it.
  int _originalBottomMargin = 0;
  bool _contentsBound = false;
};

class UiStorePackageList : public Vantel::Framework::UI::UiFrame, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiStorePackageList";
  UiStorePackageList();
  UiStorePackageList(const UiStorePackageList& other);

  Engine::Ref<UiStorePackageListItem> scrollviewitemItem;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;

  // Shows the products; the first one whose SHORTCUT is `shortcut` (when
  // not empty) or whose ID is `productId` (when not 0) is scrolled to.
  void Set(const std::vector<Zov::Data::Source::Packet::PackageStoreProduct>& products, const std::string& shortcut,
           int32_t productId, bool isShowPackageDetail);
  const std::vector<Zov::Data::Source::Packet::PackageStoreProduct>& Products() const { return _products; }
  // The index of the product the last Set focused; -1 for none.
  int FocusedIndex() const { return _focused; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Bind();

  std::vector<Zov::Data::Source::Packet::PackageStoreProduct> _products;
  bool _isShowPackageDetail = true;
  bool _bound = false;
  int _focused = -1;
};

}  // namespace Zov::Scene::Ui::Content::StoreBM
