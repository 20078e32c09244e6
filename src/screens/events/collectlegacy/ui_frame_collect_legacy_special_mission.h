#pragma once
// The collect event's daily special missions: one row per mission kind, the
// lowest step not yet complete of each kind, ordered by kind. A row shows the
// mission's goal, its step of the chain and its progress, and by its state
// the move, claim or complete button.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/collect_sector_journey.h"
#include "screens/events/slot/event_slot_rows.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/ui_appearance.h"
#include "ui/kit/ui_frame_handler.h"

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
  // The row's look, found by name in the row's own appearance loader.
  static constexpr const char* kAppearance = "collect_legacy_mission_item";
  UiFrameCollectLegacySpecialMissionList() = default;
  UiFrameCollectLegacySpecialMissionList(const UiFrameCollectLegacySpecialMissionList& other);
  ~UiFrameCollectLegacySpecialMissionList() override;

  // The look's widgets, looked up by name when the row is first used.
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

 private:
  // Takes the look's widgets and binds their actions, once.
  void BindAppearance();
  DailyMission _mission;
  int32_t _eventCode = 0;
  Slot::EventSlotRows<Widgets::Widget> _poolReward;
  Engine::Ref<DevKit_::UI_::_Appearance::UIAppearanceLoader> _appearanceLoader;
  bool _appearanceBound = false;
};

// The scroll view's row: it carries the mission row on the same object.
class UiFrameCollectLegacySpecialMissionRow : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Event.CollectLegacy.UiFrameCollectLegacySpecialMissionRow";
  UiFrameCollectLegacySpecialMissionRow() = default;
  UiFrameCollectLegacySpecialMissionRow(const UiFrameCollectLegacySpecialMissionRow&) = default;
  Engine::Ref<UiFrameCollectLegacySpecialMissionList> Item();
};

// Virtualised: only the rows near the visible region exist, each filled again
// for whichever mission it shows.
class UiFrameCollectLegacySpecialMission : public Vantel::Framework::UI::UiFrame,
                                           public DevKit_::UI_::IUiFrameHandler,
                                           public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.CollectLegacy.UiFrameCollectLegacySpecialMission";
  using DailyMission = Zov::Data::Target::TargetEventCollect::DailyMission;
  UiFrameCollectLegacySpecialMission() = default;
  UiFrameCollectLegacySpecialMission(const UiFrameCollectLegacySpecialMission& other);
  ~UiFrameCollectLegacySpecialMission() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollviewMission;
  Engine::Ref<UiFrameCollectLegacySpecialMissionList> uiframeMissionItem;

  UiFrameCollectLegacySpecialMission& Set(int32_t event_code);
  void Refresh();
  // The missions listed, in order.
  const std::vector<DailyMission>& Missions() const { return _eventMissionTableItemList; }
  // The rows that exist now, in list order.
  std::vector<Engine::Ref<UiFrameCollectLegacySpecialMissionList>> Rows() const;

  // Of each kind, the mission of the lowest step not yet complete, by kind.
  static std::vector<DailyMission> Listed(const std::vector<DailyMission>& missions);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<DailyMission> _eventMissionTableItemList;
  int32_t _eventCode = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
