#pragma once
// The noble-coin contribution page of the player's own sector: the player's
// and the council's coins and the player's contribution points, three tiers
// of coins to give (each earns points), and the ways to the contribution
// ranking and the council store.
#include <cstdint>
#include <vector>

#include "ui/content/council/council_screens.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Council {

class UiCouncilGatherNobleCoinItem;

class UiCouncilContribution : public Zov::Scene::Ui::UiPageForZov,
                              public ICouncilScreen,
                              public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = ICouncilScreen::ContributionFullName;
  // One tier: the coins one press gives and the points it is shown to earn.
  struct NovelCoinContributionData {
    NovelCoinContributionData(int32_t coin, int32_t point) : CoinContribute(coin), ContributeGetPoint(point) {}
    int32_t CoinContribute = 0;
    int32_t ContributeGetPoint = 0;
  };

  UiCouncilContribution() = default;
  UiCouncilContribution(const UiCouncilContribution& other);
  ~UiCouncilContribution() override;

  Engine::Ref<Widgets::Label> labelPersonalNovelCoin, labelPersonalNovelCoinValue;
  Engine::Ref<UiCouncilGatherNobleCoinItem> uiframePersonalGatherCoin;
  Engine::Ref<Widgets::Label> labelServerNovelCoin, labelServerNovelCoinValue;
  Engine::Ref<UiCouncilGatherNobleCoinItem> uiframeServerGatherCoin;
  Engine::Ref<Widgets::Label> labelContributionPoint, labelContributionPointValue;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> scrollviewitem;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRanking;
  Engine::Ref<Widgets::Label> labelRanking;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonStore;
  Engine::Ref<Widgets::Label> labelStore;
  std::vector<NovelCoinContributionData> NovelCointContributeDataList;

  using UiPageForZov::SetContent;
  void SetContent() override;
  void Refresh();
  // A tier's button: gives its coins when the player has any.
  void OnClickContribute(const NovelCoinContributionData& data);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
  int32_t _serverId = -1;  // always the player's own sector
};

class UiCouncilContributionItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilContributionItem";
  UiCouncilContributionItem() = default;
  UiCouncilContributionItem(const UiCouncilContributionItem& other);

  Engine::Ref<Engine::SceneObject> scrollviewitem;
  Engine::Ref<Widgets::Sprite> spriteIconItem;
  Engine::Ref<Widgets::Label> labelItemName, labelItemInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonContribution;
  Engine::Ref<Widgets::Label> labelContribution;

  void Set(const UiCouncilContribution::NovelCoinContributionData& data, Engine::Ref<UiCouncilContribution> page);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Council
