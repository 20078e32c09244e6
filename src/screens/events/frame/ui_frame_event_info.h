#pragma once
// The points block of an event page: the player's points and grade (the
// sector event's), a ranking button (the sector ranking) and a ranking
// reward button (the sector event's and the abandoned factory's bands).
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class BaseEvent;
}

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameEventInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameEventInfo";
  static constexpr const char* kRankingPage = "Zov.Scene.Ui.Content.Ranking.UiRankingList";
  static constexpr int32_t kTextTitle = 101674;
  static constexpr int32_t kTextRanking = 101543;
  static constexpr int32_t kTextRankingReward = 101549;
  static constexpr int32_t kTextSectorPoint = 100612;
  static constexpr int32_t kTextSectorGrade = 100613;
  static constexpr int32_t kTextFirstPlace = 100618;
  static constexpr int32_t kTextRankValue = 101547;
  static constexpr int32_t kSectorRewardRankCode = 104;
  static constexpr int32_t kFactoryRewardRankCode = 107;

  UiFrameEventInfo() = default;
  UiFrameEventInfo(const UiFrameEventInfo& other);
  ~UiFrameEventInfo() override;

  Engine::Ref<Widgets::Label> labelTitle, labelPointTitle, labelPoint, labelGradeTitle, labelGrade;
  Engine::Ref<Widgets::Label> labelRanking, labelRankingReward;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRanking, buttonRankingReward;

  void Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>& event);
  void Refresh(const std::string& points, const std::string& grade);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickRanking();
  void OnClickRankingReward();
  int32_t EventCode() const;
  // The event of the last Set.
  std::shared_ptr<Zov::Data::Target::BaseEvent> _PageEventData;
};

}  // namespace Zov::Scene::Ui::Content::Event::Frame
