#pragma once
// The page of one convergence: its icon, name and ability lines, the
// player's moon stones, and by its state either the unlock price or the
// catalysts it needs with their prices. From here the player unlocks it,
// buys the missing catalysts one by one or all at once, activates or
// releases it, marks it as a favourite, and steps through its grade (or
// through the favourites, when opened from them).
#include <cstdint>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic {
class UiCatalyticEffectInfoItem;
class UiCatalyticDeailSlotItem;
}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic

namespace Zov::Scene::Ui::Content::Module::Nuclear {

class UiNuclearCatalyticDetailInfo : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearCatalyticDetailInfo";
  static constexpr int32_t kTextTitle = 100659;
  // The VIP privilege that buying every missing catalyst at once needs.
  static constexpr int32_t kBuyAllAbilityKey = 10105900;

  UiNuclearCatalyticDetailInfo() = default;
  UiNuclearCatalyticDetailInfo(const UiNuclearCatalyticDetailInfo& other);
  ~UiNuclearCatalyticDetailInfo() override;

  Engine::Ref<Widgets::Sprite> spriteIconConvergence;
  Engine::Ref<Widgets::Label> labelConvergenceName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMoveNext, buttonMoveBefore;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMoveStore;
  Engine::Ref<Widgets::Widget> widgetCurrentGold, widgetCurrentSilver, widgetCurrentBronze;
  Engine::Ref<Widgets::Label> labelCurrentGold, labelCurrentSilver, labelCurrentBronze;
  Engine::Ref<Widgets::Label> labelAblityTitle;
  Engine::Ref<Widgets::Widget> widgetPoolEffectList;
  Engine::Ref<Catalytic::UiCatalyticEffectInfoItem> uiframeEffectItem;
  Engine::Ref<Widgets::Grid> gridEffectList;
  Engine::Ref<Widgets::Widget> widgetItemUnlock;
  Engine::Ref<Catalytic::UiCatalyticDeailSlotItem> uiframeCatalysts;
  Engine::Ref<Widgets::Grid> gridCatalysts;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBuyAll;
  Engine::Ref<Widgets::Label> labelBuyAllButton;
  Engine::Ref<Widgets::Widget> widgetGold, widgetSilver, widgetBronze;
  Engine::Ref<Widgets::Label> labelGoldPrice, labelSilverPrice, labelBronzePrice;
  Engine::Ref<Widgets::Widget> widgetItemLock;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUnlock;
  Engine::Ref<Widgets::Label> labelUnlockButton;
  Engine::Ref<Widgets::Widget> widgetUnlcokGold, widgetUnlockSilver, widgetUnlockBronze;
  Engine::Ref<Widgets::Label> labelUnlockGold, labelUnlcokSilver, labelUnlockBronze;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonActivation, buttonDeactivation;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAddFavorites, buttonRemoveFavorites;

  Engine::Ref<UiNuclearCatalyticDetailInfo> SetConvergenceKey(int32_t convergenceKey, bool isFavoriteCategory);

  int32_t ConvergenceKey() const { return _convergenceKey; }
  bool IsFavorites() const { return _isFavorites; }
  const std::vector<Engine::Ref<Catalytic::UiCatalyticEffectInfoItem>>& VisibleEffectItems() const {
    return _visibleEffectItems;
  }
  const std::vector<Engine::Ref<Catalytic::UiCatalyticDeailSlotItem>>& VisibleCatalystsItems() const {
    return _visibleCatalystsItems;
  }
  size_t PoolCatalystsCount() const { return _poolCatalystsItems.size(); }

  void InitializePage() override;
  void OnWakeUp() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void RefreshMoonStones();
  void RefreshConvergence();
  int64_t MissingTotal() const;
  void Step(bool forward);
  void OnClickActivation();
  void OnClickFavorite();
  void OnClickUnlock();
  void OnClickBuyAll();

  bool _built = false;
  int32_t _convergenceKey = 0;
  bool _isFavorites = false;
  std::vector<Engine::Ref<Catalytic::UiCatalyticEffectInfoItem>> _visibleEffectItems;
  std::vector<Engine::Ref<Catalytic::UiCatalyticEffectInfoItem>> _poolEffectItems;
  std::vector<Engine::Ref<Catalytic::UiCatalyticDeailSlotItem>> _visibleCatalystsItems;
  std::vector<Engine::Ref<Catalytic::UiCatalyticDeailSlotItem>> _poolCatalystsItems;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
