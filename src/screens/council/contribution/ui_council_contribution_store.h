/*
 * Declares a page that shows a balance above a scrolling list, and the row class that list is made
 * of. The page is its scroll view's controller: it answers how many entries there are and which
 * template they use, then fills each instance by index from its own list of table rows.
 * InitializePage has to run before SetContent, because it collects those rows and connects the
 * scroll view.
 */
#pragma once
// The council store: items bought with contribution points, listed in the
// store table's row order, each through the purchase-count popup.
#include <cstdint>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"
#include "data/tables/row_ref.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Table {
struct store_councilTableItem;
}

namespace Zov::Scene::Ui::Content::Council {

class UiCouncilContributionStoreItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilContributionStoreItem";
  UiCouncilContributionStoreItem() = default;
  UiCouncilContributionStoreItem(const UiCouncilContributionStoreItem& other);

  // A plain scene object here, while the page's member of the same name is the row template.
  Engine::Ref<Engine::SceneObject> scrollviewitem;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemIcon;
  Engine::Ref<Widgets::Label> labelItemName, labelItemInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPurchase;
  Engine::Ref<Widgets::Label> labelPurchase, labelNeedPoint;
  Engine::Ref<Widgets::Sprite> spriteResource;

  void Set(const Zov::Table::store_councilTableItem& councilStoreItem);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiCouncilContributionStore : public Zov::Scene::Ui::UiPageForZov,
                                   public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilContributionStore";
  UiCouncilContributionStore() = default;
  // Copies the references alone. The built flag and the row list start fresh, so a copy goes
  // through its own InitializePage.
  UiCouncilContributionStore(const UiCouncilContributionStore& other);
  ~UiCouncilContributionStore() override;

  Engine::Ref<Widgets::Label> labelContributionPoint, labelContributionPointValue;
  Engine::Ref<Widgets::Sprite> spriteContributionIcon;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiCouncilContributionStoreItem> scrollviewitem;

  using UiPageForZov::SetContent;
  void SetContent();
  // Rewrites the balance label and leaves the rows to the scroll view.
  void Refresh();
  const Zov::Table::RowRefList<Zov::Table::store_councilTableItem>& Items() const { return _councilStoreItemList; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Set by the first InitializePage, so the rows are collected and the events bound once.
  bool _built = false;
  Zov::Table::RowRefList<Zov::Table::store_councilTableItem> _councilStoreItemList;
};

}  // namespace Zov::Scene::Ui::Content::Council
