#pragma once
// The council hub's affairs tab: the council's abilities paid from its coin
// pot, the primary ones as large tiles with their price and an active mark,
// the others as a list. It always shows the player's own sector.
#include <cstdint>
#include <vector>

#include "data/tables/row_ref.h"
#include "ui/content/council/council_screens.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Table {
struct council_hallTableItem;
}

namespace Zov::Scene::Ui::Content::Council {

class UiCouncilAffairsPrimaryItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAffairsPrimaryItem";
  UiCouncilAffairsPrimaryItem() = default;
  UiCouncilAffairsPrimaryItem(const UiCouncilAffairsPrimaryItem& other);

  Engine::Ref<Engine::SceneObject> uiframePrimary;
  std::vector<Engine::Ref<Widgets::Label>> labelName;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelPrice;

  void Set(const Zov::Table::council_hallTableItem& row);
  // The active mark and the price's colour against the council's pot.
  void Refresh();
  const Zov::Table::council_hallTableItem* Item() const { return _item; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Zov::Table::RowRef<Zov::Table::council_hallTableItem> _item;
  int32_t _serverId = -1;
};

class UiCouncilAffairsListItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilAffairsListItem";
  UiCouncilAffairsListItem() = default;
  UiCouncilAffairsListItem(const UiCouncilAffairsListItem& other);

  Engine::Ref<Engine::SceneObject> scrollviewitem;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelItemName, labelItemInfo;

  void Set(const Zov::Table::council_hallTableItem& row);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiCouncilAffairs : public Zov::Scene::Ui::UiPageForZov,
                         public ICouncilScreen,
                         public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = ICouncilScreen::AffairsFullName;
  UiCouncilAffairs() = default;
  UiCouncilAffairs(const UiCouncilAffairs& other);
  ~UiCouncilAffairs() override;

  Engine::Ref<Widgets::Label> labelServerNovelCoin, labelServerNovelCoinValue, labelDesc;
  Engine::Ref<Widgets::Grid> gridPrimary;
  Engine::Ref<UiCouncilAffairsPrimaryItem> uiframePrimary;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollviewList;
  Engine::Ref<UiCouncilAffairsListItem> scrollviewitemList;

  using UiPageForZov::SetContent;
  // Asks for the sector's abilities; the answer refreshes the tab.
  void SetContent() override;
  void Refresh();
  const std::vector<Engine::Ref<UiCouncilAffairsPrimaryItem>>& PrimaryItems() const { return _councilHallPrimaryList; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  // A back closes the hub, not the tab shown in it.
  bool IsEnableBackAction() override { return false; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
  Zov::Table::RowRefList<Zov::Table::council_hallTableItem> _councilHallList;
  std::vector<Engine::Ref<UiCouncilAffairsPrimaryItem>> _councilHallPrimaryList;
  int32_t _serverId = -1;
};

}  // namespace Zov::Scene::Ui::Content::Council
