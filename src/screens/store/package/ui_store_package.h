#pragma once
// The package store: a looping strip of the server's package categories at
// the top, the package list of the centred category below it, a warning line
// and the store's daily free box. The page asks for the list every time it
// is told what to show and redraws from the store state whenever an answer
// changes it; the strip returns to the category the player last looked at.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"
#include "data/records/skin_records.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Engine {
class SceneObject;
}
namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Widget;
class WrapContent;
class CenterOnChild;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Scene::Ui {
class UiScrollScaleFocus;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::StoreBM {

class UiPackageWebImage;
class UiStorePackageList;

class UiStorePackageCategoryItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiStorePackageCategoryItem";
  UiStorePackageCategoryItem();
  UiStorePackageCategoryItem(const UiStorePackageCategoryItem& other);

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggle;
  std::vector<Engine::Ref<UiPackageWebImage>> packageimageCategory;
  std::vector<Engine::Ref<Widgets::Label>> labelName;

  void Set(int index, const Zov::Data::Source::Packet::PackageStoreCategory& category,
           std::function<void(int32_t)> onClick);
  const Zov::Data::Source::Packet::PackageStoreCategory& StoreCategory() const { return _category; }
  Engine::Ref<DevKit_::Toggle_::ElementToggle> Toggle() const { return toggle; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Zov::Data::Source::Packet::PackageStoreCategory _category;
};

class UiStorePackageCategory : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiStorePackageCategory";
  UiStorePackageCategory();
  UiStorePackageCategory(const UiStorePackageCategory& other);
  ~UiStorePackageCategory() override;

  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<UiStorePackageCategoryItem> uiframeCategory;

  void SetOnSelectCategory(std::function<void(int32_t)> onSelect) { _onSelectCategory = std::move(onSelect); }
  // Rebuilds the strip from the store state and, two frames later, centres
  // the category of the target (or the one centred before, or the first).
  void Refresh(const std::string& shortcut, int32_t productId);
  void OnCenterCallback(const Engine::Ref<Engine::SceneObject>& centered);
  void OnInitializeItem(const Engine::Ref<Engine::SceneObject>& item, int wrapIndex, int realIndex);
  void OnClickCategory(int32_t id);
  void ReleaseToggle();
  void RemoveWrapContent();

  int32_t CurrentSelectCategoryId() const { return _currentSelectCategoryId; }
  const std::vector<Engine::Ref<UiStorePackageCategoryItem>>& ActivatedCategoryItems() const {
    return _activatedCategoryItems;
  }
  // The button of that category, or none.
  Engine::Ref<UiStorePackageCategoryItem> ItemOf(int32_t categoryId) const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<UiStorePackageCategoryItem> TakeItem();
  void Centre(const std::string& shortcut, int32_t productId);
  void CentreOn(const Engine::Ref<UiStorePackageCategoryItem>& item);
  Engine::Routine FinishRebuild(uint64_t rebuild, std::string shortcut, int32_t productId);

  std::vector<Engine::Ref<UiStorePackageCategoryItem>> _categoryItemPool;
  std::vector<Engine::Ref<UiStorePackageCategoryItem>> _activatedCategoryItems;
  std::map<int, Engine::Ref<UiStorePackageCategoryItem>> _categorys;
  Engine::Ref<Widgets::CenterOnChild> _centerOnChild;
  Engine::Ref<Widgets::WrapContent> _wrapContent;
  Engine::Ref<Zov::Scene::Ui::UiScrollScaleFocus> _uiScrollScaleFocus;
  std::function<void(int32_t)> _onSelectCategory;
  int32_t _currentSelectCategoryId = 0;
  uint64_t _centerListener = 0;
  // Counts rebuilds: the delayed steps of an older rebuild give way.
  uint64_t _rebuild = 0;
};

class UiStorePackage : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiStorePackage";
  static constexpr int32_t kTextTitle = 102378;
  UiStorePackage();
  UiStorePackage(const UiStorePackage& other);

  Engine::Ref<UiStorePackageCategory> uiframePakcageCategory;
  Engine::Ref<UiStorePackageList> uiframePakcageList;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonFreeWaiting;
  Engine::Ref<Widgets::Widget> widgetFreeReceive;
  Engine::Ref<Widgets::Label> labelFree, labelFreebox, labelWarn;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotFreebox;

  void SetContent(const std::string& shortcut);
  void SetContent(int32_t productId);
  void SetContent();
  void RefreshData();
  void RefreshFreebox();
  void Refresh();
  void OnSelectCategory(int32_t categoryId);

  const std::string& TargetShortcut() const { return _shortcut; }
  int32_t TargetProductId() const { return _productID; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickFreebox();

  std::string _shortcut;
  int32_t _productID = 0;
};

}  // namespace Zov::Scene::Ui::Content::StoreBM
