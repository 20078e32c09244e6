#pragma once
// The council's contribution ranking: the players who gave the most noble
// coins in the server's order, the first three in their own looks, and the
// player's own place below.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content::Council {

class UiCouncilContributionRankingItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilContributionRankingItem";
  UiCouncilContributionRankingItem() = default;
  UiCouncilContributionRankingItem(const UiCouncilContributionRankingItem& other);

  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Label> labelName, labelContributionValue, labelRank;

  void Set(const std::string& accountId, const std::string& rank, const std::string& nickname,
           const std::string& guildName, const std::string& contribution, const std::string& image_url, bool mine);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiCouncilContributionRanking : public Zov::Scene::Ui::UiPageForZov,
                                     public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilContributionRanking";
  UiCouncilContributionRanking() = default;
  UiCouncilContributionRanking(const UiCouncilContributionRanking& other);
  ~UiCouncilContributionRanking() override;

  Engine::Ref<Widgets::Label> labelContributionRanking, labelTabNo, labelTabName, labelTabContribution;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiCouncilContributionRankingItem> scrollviewitemRank1st, scrollviewitemRank2nd, scrollviewitemRank3rd,
      scrollviewitemRankOther;
  Engine::Ref<Widgets::Label> labelEmpty;
  Engine::Ref<Widgets::Label> labelMyRanking, labelMyRankNum, labelMyRankTh;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderMyProfile;
  Engine::Ref<Widgets::Label> labelMyName, labelMyContributionValue;

  using UiPageForZov::SetContent;
  // The list and the own row from the last ranking received.
  void SetContent();
  // "st", "nd" and "rd" for 1 to 3, "th" for every other rank.
  static std::string RankSuffix(int32_t rank);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetMyRanking();
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Council
