#pragma once
// The journey war's page: the event picture, the player's points, grade
// rank, grade and time left, and two pages side by side (the point missions
// and the point rewards) paged by swipes, the dots and the arrows. Opening
// the page always asks for fresh event data; every change of it redraws.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "screens/events/slot/event_slot_rows.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Engine {
class SceneObject;
}
namespace Widgets {
class CenterOnChild;
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class BaseEvent;
class EventStructureForJourneyWarData;
}  // namespace Zov::Data::Target
namespace Zov::Table {
struct event_reward_pointTableItem;
}
namespace Zov::Scene::Ui::Utility {
class UiIndicater;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}
namespace Zov::Scene::Ui::Content::Event::Slot::Items {
class UiEventPagePairText;
}

namespace Zov::Scene::Ui::Content::Event::JourneyWar {

// One reward step: its points, and whether it is still to be taken.
class UiJourneyWarRewardItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.JourneyWar.UiJourneyWarRewardItem";
  UiJourneyWarRewardItem() = default;
  UiJourneyWarRewardItem(const UiJourneyWarRewardItem& other);
  ~UiJourneyWarRewardItem() override;

  Engine::Ref<Widgets::Widget> widgetRecieve, widgetEmpty, widgetComplete;
  std::vector<Engine::Ref<Widgets::Label>> labelNum;
  Engine::Ref<DevKit_::Button_::ElementButton> button;

  UiJourneyWarRewardItem& Set(const Zov::Data::Target::EventStructureForJourneyWarData& data,
                              const Zov::Table::event_reward_pointTableItem& row);
  int32_t RewardGroup() const { return _rewardGroup; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  int32_t _rewardGroup = 0;
};

class UiJourneyWar : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.JourneyWar.UiJourneyWar";
  static constexpr int32_t kEventCode = 108;
  UiJourneyWar() = default;
  UiJourneyWar(const UiJourneyWar& other);
  ~UiJourneyWar() override;

  Engine::Ref<UiWebImage> webimageBanner;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRanking;
  Engine::Ref<Widgets::Label> labelRanking;
  Engine::Ref<Widgets::Widget> widgetTopInfo;
  Engine::Ref<Widgets::Label> labelTitlePoint, labelPoint, labelTitleGradeRank, labelGradeRank, labelTitleGrade,
      labelTitleMission, labelTime, labelGrade;
  Engine::Ref<Widgets::ScrollView> scrollviewCategory;
  Engine::Ref<Widgets::Widget> widgetCategory;
  Engine::Ref<Widgets::Table> tableCategory;
  Engine::Ref<Widgets::Widget> widgetMission;
  Engine::Ref<Widgets::Label> labelMissionTitle;
  Engine::Ref<Widgets::ScrollView> scrollviewMission;
  Engine::Ref<Slot::Items::UiEventPagePairText> missionSample;
  Engine::Ref<Widgets::Table> tableMission;
  Engine::Ref<Widgets::Widget> widgetReward;
  Engine::Ref<Widgets::Label> labelRewardTitle, labelRewardDescription;
  std::vector<Engine::Ref<UiJourneyWarRewardItem>> uiframeReward;
  Engine::Ref<Zov::Scene::Ui::Utility::UiIndicater> indicater;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLeft, buttonRight;

  void RefreshEventData(const std::shared_ptr<Zov::Data::Target::BaseEvent>& event);
  void OnClickContentPageRightTopButton();
  int IndicatorIndex() const { return _indicatorIndex; }
  // The mission rows of the last fill, in order.
  std::vector<Engine::Ref<Slot::Items::UiEventPagePairText>> MissionRows() const;

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void InitializePage() override;

 private:
  void OnCenter(const Engine::Ref<Engine::SceneObject>& centered);
  void CenterPage(int index);
  Slot::EventSlotRows<Slot::Items::UiEventPagePairText> _missionItems;
  Engine::Ref<Widgets::CenterOnChild> _centerOnChild;
  std::vector<Engine::Ref<Widgets::Widget>> _indicatorList;
  int _indicatorIndex = 0;
  std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData> _eventData;
};

}  // namespace Zov::Scene::Ui::Content::Event::JourneyWar
