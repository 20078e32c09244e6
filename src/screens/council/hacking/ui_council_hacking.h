#pragma once
// The council hub's hacking tab: the coin theft and the hacking systems
// that players pay into with their own noble coins, each row with its
// progress towards the coins it needs. It always shows the player's own sector.
#include <cstdint>
#include <vector>

#include "data/tables/row_ref.h"
#include "ui/content/council/council_screens.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Table {
struct council_hallTableItem;
}

namespace Zov::Scene::Ui::Content::Council {

// The icon of every council action row.
struct CouncilAbilityIconExtension {
  // The row's skill icon; a row without one logs and leaves the sprite.
  static void SetCouncilSkillIcon(const Engine::Ref<Widgets::Sprite>& sprite, const Zov::Table::council_hallTableItem& row);
};

class UiCouncilHackingCoinHackingItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilHackingCoinHackingItem";
  UiCouncilHackingCoinHackingItem() = default;
  UiCouncilHackingCoinHackingItem(const UiCouncilHackingCoinHackingItem& other);

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelItemName, labelItemInfo;

  void Set(const Zov::Table::council_hallTableItem& data);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiCouncilHackingItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilHackingItem";
  UiCouncilHackingItem() = default;
  UiCouncilHackingItem(const UiCouncilHackingItem& other);

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelItemName, labelItemInfo;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  Engine::Ref<Widgets::Label> labelPercent;

  void Set(const Zov::Table::council_hallTableItem& item);
  void Refresh();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Zov::Table::RowRef<Zov::Table::council_hallTableItem> _item;
  int32_t _serverId = -1;
};

class UiCouncilHacking : public Zov::Scene::Ui::UiPageForZov,
                         public ICouncilScreen,
                         public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = ICouncilScreen::HackingFullName;
  static constexpr int32_t kCoinTheftKey = 101;
  UiCouncilHacking() = default;
  UiCouncilHacking(const UiCouncilHacking& other);
  ~UiCouncilHacking() override;

  Engine::Ref<Widgets::Label> labelPersonalNovelCoin, labelPersonalNovelCoinValue, labelServerNovelCoin,
      labelServerNovelCoinValue, labelDesc;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiCouncilHackingCoinHackingItem> scrollviewitemCoinHacking;
  Engine::Ref<UiCouncilHackingItem> scrollviewitemHacking;

  using UiPageForZov::SetContent;
  void SetContent() override;
  void Refresh();

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  // A back closes the hub, not the tab shown in it.
  bool IsEnableBackAction() override { return false; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
  Zov::Table::RowRefList<Zov::Table::council_hallTableItem> _hackingList;
  int32_t _serverId = -1;
};

}  // namespace Zov::Scene::Ui::Content::Council
