/*
 * Three nested views share one shape: the page keeps category rows, each row keeps product rows,
 * and both levels split their rows into a visible list and a pool. Data goes downwards through
 * Set: the page takes only the list type, a category row takes a store category with that list
 * type, and a product row takes a single store product. Taps on a product end in UseItem or
 * BuyItem. The page and the category row both answer scene object lookups for station buffs, while
 * the product row does not.
 */
#pragma once
// The station's buff shop: the buff store's categories, one foldable row per
// buff kind with its running buff's remaining time, and under an unfolded row
// its products, each used from the inventory or bought with gold and used at
// once. Buffs are server state: the page sends the use and the purchase and
// redraws when the buff store, the station buffs, the inventory or the gold
// balance change. Open it as content (the station buff node does), then Set
// the list and Focus a kind.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/ui/ui_opening.h"
#include "core/util/scene/find_scene_object.h"
#include "data/state/commander/buff_kind.h"
#include "data/state/commander/store_targets.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
// Forward declarations are enough for the Ref members and signatures below. A source file that
// calls into one of these widgets has to include its header.
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::CommandCenter {

class UiCommandCenterBuffCategory;
class UiCommandCenterBuffProduct;

// Every buff (Normal), or those a departing fleet may take (Depart).
using StoreBuffList = Zov::Data::Target::StoreBuff::List;
using StoreBuffCategory = Zov::Data::Target::StoreBuff::StoreBuffCategory;
using StoreBuffProduct = Zov::Data::Target::StoreBuff::StoreBuffProduct;

class UiCommandCenterBuff : public Zov::Scene::Ui::UiPageForZov,
                            public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::StationBuff> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.CommandCenter.UiCommandCenterBuff";
  static constexpr int32_t kTextTitle = 100978;
  static constexpr const char* kCreditStoreNode = "Zov.Shortcut.Node.OpenUiCreditStore";
  using OnEndFocus = std::function<void(bool)>;

  UiCommandCenterBuff() = default;
  // Declaring the copy constructor keeps the language from generating move operations, so even a
  // std::move of a page ends in this copy.
  UiCommandCenterBuff(const UiCommandCenterBuff& other);
  ~UiCommandCenterBuff() override;

  Engine::Ref<UiCommandCenterBuffCategory> uiframeCategory;
  Engine::Ref<Widgets::Widget> widgetCategoryList;
  Engine::Ref<Widgets::ScrollView> uiscrollviewCategoryList;
  Engine::Ref<Widgets::Table> tableCategoryList;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> _toggleGroupCategories;
  StoreBuffList _listType = StoreBuffList::Normal;
  // Rows in use and spare rows are held apart. A row should sit in one of the two lists at a time,
  // or it could be handed out twice.
  std::vector<Engine::Ref<UiCommandCenterBuffCategory>> _visibleCategories;
  std::vector<Engine::Ref<UiCommandCenterBuffCategory>> _pooledCategories;
  Rx::Disposable _routineReposition;
  // An empty std::function throws when called, so this has to be tested before use: it stays empty
  // until a Focus call supplies a callback.
  OnEndFocus _onEndFocus;
  Rx::Disposable _disposableFocus;

  UiCommandCenterBuff& Set(StoreBuffList listType);
  UiCommandCenterBuff& Focus(int32_t categoryKey, bool isUnFold, OnEndFocus onEndFocus);
  // A BuffKind argument selects this overload and a plain integer the one above. Since a
  // category's key is its kind, both name the row in the same terms.
  UiCommandCenterBuff& Focus(Data::Target::BuffKind kind, bool isUnFold, OnEndFocus onEndFocus);
  void Refresh();
  void Reposition();
  // The flag has the same type as the single argument of OnEndFocus, the callback handed to Focus.
  void EndFocus(bool isSuccess);
  void OnClickContentPageRightTopButton();
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;

 private:
  // Only the name is needed here: a shared_ptr can point to an incomplete type because its deleter
  // is bound where the object is created.
  struct Watches;
  void AllPush();
  void OnToggleChange(int index, bool isOn);
  void OnStoreChanged(const std::shared_ptr<Zov::Data::Target::StoreBuff>& store);
  std::shared_ptr<Watches> _watches;
  bool _resetScrollOnSet = false;
};

class UiCommandCenterBuffCategory
    : public Vantel::Framework::UI::UiFrame,
      public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::StationBuff>,
      public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.CommandCenter.UiCommandCenterBuffCategory";

  UiCommandCenterBuffCategory() = default;
  UiCommandCenterBuffCategory(const UiCommandCenterBuffCategory& other);
  ~UiCommandCenterBuffCategory() override;

  Engine::Ref<Widgets::Sprite> spriteBgOff, spriteBgOn;
  Engine::Ref<UiItem> itemIcon;
  Engine::Ref<Widgets::Widget> widgetFxItemProgress;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressbarRemainTime;
  Engine::Ref<Widgets::Label> labelRemainTime;
  Engine::Ref<Widgets::Widget> widgetProductList;
  Engine::Ref<UiCommandCenterBuffProduct> uiframeProduct;
  Engine::Ref<Widgets::Table> tableProductList;
  // A Ref kept beside the template widgets for Toggle(), which is non-const like isFold(), so
  // neither can be called through a const row.
  Engine::Ref<DevKit_::Toggle_::ElementToggle> _cachedToggle;
  StoreBuffList _listType = StoreBuffList::Normal;
  // A composite holds several subscriptions that can be dropped together, unlike the single
  // Disposable members of the page.
  Rx::CompositeDisposable _disposables;
  std::vector<Engine::Ref<UiCommandCenterBuffProduct>> _poolProducts;
  // The counterpart of _poolProducts: these are the product rows on display, those the spare ones.
  std::vector<Engine::Ref<UiCommandCenterBuffProduct>> VisibleProducts;

  // The store's category shown (none until Set); its key is its KIND.
  std::shared_ptr<StoreBuffCategory> category() const { return _category; }
  int32_t CategoryKey() const;
  bool isFold();
  Engine::Ref<DevKit_::Toggle_::ElementToggle> Toggle();

  UiCommandCenterBuffCategory& Set(std::shared_ptr<StoreBuffCategory> category, StoreBuffList listType);
  void Refresh();
  void RefreshByTimer();
  void AllPush();
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<StoreBuffCategory> _category;
};

class UiCommandCenterBuffProduct : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.CommandCenter.UiCommandCenterBuffProduct";
  static constexpr const char* kBgRunning = "img_popbg_02";
  static constexpr const char* kBgIdle = "img_popbg_05";
  static constexpr int32_t kTextUse = 101668;
  static constexpr int32_t kTextBuyAndUse = 101898;
  static constexpr int32_t kTextReplace = 103150;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextBuy = 100798;
  static constexpr int32_t kTextUsed = 103151;

  UiCommandCenterBuffProduct() = default;
  UiCommandCenterBuffProduct(const UiCommandCenterBuffProduct& other);
  ~UiCommandCenterBuffProduct() override;

  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<UiItem> itemIcon;
  Engine::Ref<Widgets::Widget> widgetFxItemProgress;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUse;
  Engine::Ref<Widgets::Label> labelUseButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGold;
  Engine::Ref<Widgets::Label> labelGoldButton, labelPrice;

  // Returned by value, so a caller's copy keeps the product alive even if Set gives this row
  // another one meanwhile.
  std::shared_ptr<StoreBuffProduct> product() const { return _product; }
  int32_t ProductKey() const;
  Engine::Ref<DevKit_::Button_::ElementButton> ActivateButton() const;

  // This only stores shared ownership of the product; the store's object is not duplicated, so
  // other holders see the same instance.
  void Set(std::shared_ptr<StoreBuffProduct> product);
  void OnClickUse();
  void OnClickBuyAndUse();
  // The use-gold box for `product` (the one tapped) and, on Yes, its purchase.
  void BuyItem(const std::shared_ptr<StoreBuffProduct>& product);
  // The use request, its toast for the opening of `owner` (or `opening`).
  static void UseItem(const Engine::Ref<Engine::Component>& owner, int32_t itemId);
  // Being static, both overloads work without a product row: the item id says what to use, and the
  // first argument only ties the request to an opening.
  static void UseItem(const Vantel::Framework::UI::Opening& opening, int32_t itemId);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // The row has no member pointing back to its category row, so the answer cannot simply be read
  // from a parent field.
  bool CategoryHasRunningBuff() const;
  // Null until the first Set, which product() passes on as it is, so callers must test the result.
  std::shared_ptr<StoreBuffProduct> _product;
};

}  // namespace Zov::Scene::Ui::Content::Module::CommandCenter
