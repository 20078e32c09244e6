#pragma once
// The more-packages popup: a title, a close button and a list of further
// packages. Only its list is bound; it lists nothing yet and no screen opens
// it, so its rows draw nothing.
#include <vector>

#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::StoreBM {

class UiPopupMorePackageItem;

class UiPopupMorePackage : public Zov::Scene::Ui::PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiPopupMorePackage";
  UiPopupMorePackage() = default;
  UiPopupMorePackage(const UiPopupMorePackage& other);
  ~UiPopupMorePackage() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiPopupMorePackageItem> scrollviewitem;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
};

class UiPopupMorePackageItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.StoreBM.UiPopupMorePackageItem";
  UiPopupMorePackageItem() = default;
  UiPopupMorePackageItem(const UiPopupMorePackageItem& other);

  Engine::Ref<Widgets::Label> labelSuperPackage, labelName, labelDiscount;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;
  Engine::Ref<Widgets::Widget> widgetDiscount;

  // Draws nothing: the popup lists no packages yet.
  void Set() {}
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::StoreBM
