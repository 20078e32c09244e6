/*
 * Declares the page, its two views and the mission row, each level driving the one below it. The
 * page holds the choice of view and the binding to the event's data, the mission view holds the
 * category and its rows, and a row holds a copy of one mission. The ranking view keeps no data
 * between refreshes.
 */
#pragma once
// The sector project event's page: two views chosen by tabs, the missions
// (three categories, each a tab with a red dot where a reward waits; the
// received missions sink to the end) and the rankings (the player's command
// centre level, force and commander level with their ranks in the sector,
// the ranking lists and their rewards). Each view asks for its own data.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/collect_sector_journey.h"
#include "screens/events/slot/event_slot_rows.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
namespace Center {
class UiFrameTabItem;
}
}  // namespace Zov::Scene::Ui::Content::Event

namespace Zov::Scene::Ui::Content::Event::SectorProject {

using MissionInformation = Zov::Data::Target::TargetEventSectorProject::MissionInformation;

// A row can be filled again with another mission at any time. Until the first Set it has no
// mission, and its button does nothing.
class UiFrameMissionItem : public Vantel::Framework::UI::UiFrame {
 public:
  // The .cpp registers the class under this name, so changing it changes how the template registry
  // knows the class.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.SectorProject.UiFrameMissionItem";
  UiFrameMissionItem() = default;
  UiFrameMissionItem(const UiFrameMissionItem& other);
  ~UiFrameMissionItem() override;

  Engine::Ref<Widgets::Label> labelTitle, labelProgress, labelReward;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReward;
  // A fixed set of slots: Set fills or hides them but never adds one.
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> itemIcons;

  UiFrameMissionItem& Set(const MissionInformation& mission);
  // The goal; past every goal of the table once the reward is received.
  int64_t Order() const;
  // Null before the first Set. The pointer is good only until the next Set, which replaces the
  // object behind it.
  const MissionInformation* Mission() const { return _mission.get(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // The copy constructor leaves this out, so a row cloned from another starts without a mission.
  std::shared_ptr<MissionInformation> _mission;
};

class UiFrameMission : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.SectorProject.UiFrameMission";
  UiFrameMission() = default;
  UiFrameMission(const UiFrameMission& other);
  ~UiFrameMission() override;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupTab;
  std::vector<Engine::Ref<Center::UiFrameTabItem>> tabs;
  // The pattern for the rows, hidden in Awake.
  Engine::Ref<UiFrameMissionItem> uiframeMissionItem;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;

  UiFrameMission& Refresh(bool is_select_tab_reset);
  int32_t SelectIndex() const { return _selectIndex; }
  std::vector<Engine::Ref<UiFrameMissionItem>> Rows() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // The category, from 1 to 3, and not the tab's position. It starts at 1 so that the first
  // Refresh has a valid category before any tab is chosen.
  int32_t _selectIndex = 1;
  // Not copied with the view: a copy must not take over rows that belong to the source.
  Slot::EventSlotRows<UiFrameMissionItem> _rows;
};

class UiFrameRank : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.SectorProject.UiFrameRank";
  UiFrameRank() = default;
  UiFrameRank(const UiFrameRank& other);
  ~UiFrameRank() override;

  Engine::Ref<Widgets::Label> labelTitleCommandCenter, labelTitleForce, labelTitleCommander;
  Engine::Ref<Widgets::Label> labelCommandCenter, labelForce, labelCommander;
  Engine::Ref<Widgets::Label> labelCommandCenterRank, labelForceRank, labelCommanderRank;
  // Captions that repeat in the layout; each list gets a single text in Awake.
  std::vector<Engine::Ref<Widgets::Label>> labelMyRank, labelRankReward;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCommandCenterRank, buttonCommandCenterReward;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonForceRank, buttonForceReward;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCommanderRank, buttonCommanderReward;

  UiFrameRank& Refresh();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// OnOpen must run before any data event can reach the page, because it creates and binds the
// listener.
class UiEventSectorProject : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.SectorProject.UiEventSectorProject";
  // Names the banner image and finds the event_base row that gives the page its title.
  static constexpr int32_t kEventCode = 119;

  UiEventSectorProject() = default;
  UiEventSectorProject(const UiEventSectorProject& other);
  ~UiEventSectorProject() override;

  Engine::Ref<UiWebImage> webimageBanner;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupView;
  std::vector<Engine::Ref<Center::UiFrameTabItem>> viewTabs;
  Engine::Ref<UiFrameMission> uiframeMission;
  Engine::Ref<UiFrameRank> uiframeRank;

  // Requests the selected view's data; UpdateEventSectorProject is the half that draws it.
  void Refresh();
  void UpdateEventSectorProject();
  int32_t SelectIndex() const { return _selectIndex; }

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // The tab's position itself, 0 for missions and 1 for rankings, unlike the category in
  // UiFrameMission, which counts from 1.
  int32_t _selectIndex = 0;
  // Raised by OnOpen and lowered by the first drawing of the missions after it.
  bool _isSelectMissionTabReset = false;
  struct Bindings;
  std::shared_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Event::SectorProject
