#pragma once
// The rebel event's standings: the player's and the alliance's points and
// ranks, a ranking button for each, and the ranking reward bands of each.
#include <cstdint>
#include <memory>

#include <vector>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class BaseEvent;
class EventStructureForRebelStrikesBackData;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameRebelPointInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameRebelPointInfo";
  static constexpr const char* kRankingPage = "Zov.Scene.Ui.Content.Ranking.UiRankingList";
  static constexpr int32_t kPersonalRewardRankCode = 108;
  static constexpr int32_t kAllianceRewardRankCode = 109;
  UiFrameRebelPointInfo() = default;
  UiFrameRebelPointInfo(const UiFrameRebelPointInfo& other);
  ~UiFrameRebelPointInfo() override;

  Engine::Ref<Widgets::Label> labelPersonal, labelRankPersonalPoint, labelRankPersonal;
  Engine::Ref<Widgets::Label> labelAliance, labelRankAliancePoint, labelRankAliance;
  Engine::Ref<Widgets::Label> labelRankPersonalPointValue, labelRankPersonalValue, labelRankAliancePointValue, labelRankAlianceValue;
  Engine::Ref<Widgets::Label> labelRankTitle;
  // The captions of both ranking buttons and of both reward buttons.
  std::vector<Engine::Ref<Widgets::Label>> labelRank, labelReward;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRankPersonal, buttonRankAliance;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRewardPersonal, buttonRewardAliance;

  void Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>& pageInfo,
           const std::shared_ptr<Zov::Data::Target::EventStructureForRebelStrikesBackData>& rebel);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Event::Frame
