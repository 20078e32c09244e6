#pragma once
// The collect event's daily special missions: one row per mission kind, the
// lowest step not yet complete of each kind, ordered by kind. A row shows the
// mission's goal, its step of the chain and its progress, and by its state
// the move, claim or complete button.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/collect_sector_journey.h"
#include "ui/events/slot/event_slot_rows.h"

namespace Widgets {
class Label;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

class UiFrameCollectLegacySpecialMissionList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Event.CollectLegacy.UiFrameCollectLegacySpecialMissionList";
  using DailyMission = Zov::Data::Target::TargetEventCollect::DailyMission;
  UiFrameCollectLegacySpecialMissionList() = default;
  UiFrameCollectLegacySpecialMissionList(const UiFrameCollectLegacySpecialMissionList& other);
  ~UiFrameCollectLegacySpecialMissionList() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonComplete, buttonMove, buttonRecieve;
  Engine::Ref<Widgets::Label> labelNum, labelProgressValue, labelTitle;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  // The mission's rewards: clones of the hidden "widgetReward" under "table",
  // each with an item slot inside.
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Widget> widgetReward;

  void Set(int32_t event_code, const DailyMission& mission);
  const DailyMission& Mission() const { return _mission; }
  // One reward widget per item of the mission's reward group, in order.
  void RefreshItem();
  std::vector<Engine::Ref<Widgets::Widget>> Rewards() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  DailyMission _mission;
  int32_t _eventCode = 0;
  Slot::EventSlotRows<Widgets::Widget> _poolReward;
};

class UiFrameCollectLegacySpecialMission : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.CollectLegacy.UiFrameCollectLegacySpecialMission";
  using DailyMission = Zov::Data::Target::TargetEventCollect::DailyMission;
  UiFrameCollectLegacySpecialMission() = default;
  UiFrameCollectLegacySpecialMission(const UiFrameCollectLegacySpecialMission& other);
  ~UiFrameCollectLegacySpecialMission() override;

  Engine::Ref<Widgets::Table> tableMission;
  Engine::Ref<UiFrameCollectLegacySpecialMissionList> uiframeMissionItem;

  UiFrameCollectLegacySpecialMission& Set(int32_t event_code);
  void Refresh();
  // The missions listed, in order.
  const std::vector<DailyMission>& Missions() const { return _eventMissionTableItemList; }
  std::vector<Engine::Ref<UiFrameCollectLegacySpecialMissionList>> Rows() const { return _rows.Shown(); }

  // Of each kind, the mission of the lowest step not yet complete, by kind.
  static std::vector<DailyMission> Listed(const std::vector<DailyMission>& missions);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<DailyMission> _eventMissionTableItemList;
  Slot::EventSlotRows<UiFrameCollectLegacySpecialMissionList> _rows;
  int32_t _eventCode = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
