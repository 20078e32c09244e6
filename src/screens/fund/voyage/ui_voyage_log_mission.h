/*
 * FrameVoyageLogMission drives the other two classes: SetContent takes the event, Refresh brings
 * the toggles in line with the season, and choosing a week fills _missions, from which the two
 * scroll view overrides build and fill the slots. A slot is given just a mission id and a
 * callback, and reads everything else from the store. A claim travels back through that callback
 * to OnRecieveMission, which sends the request and has the season list read again. Refresh runs
 * whenever the season list event arrives and keeps the chosen week.
 */
#pragma once
// The voyage log's mission tab: one toggle per mission week (locked until
// the server opens the week, marked when one of its missions waits) and the
// chosen week's missions, each with its progress, the points it gives and a
// receive button, a way to the mission or a done mark.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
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
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Data::Target {
class VoyageLogMission;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog {

class FrameVoyageLogMissionToggle : public Vantel::Framework::UI::UiFrame {
 public:
  // The name under which the type is registered, so it has to match the one the templates use.
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.FundCenter.VoyageLog.FrameVoyageLogMissionToggle";
  FrameVoyageLogMissionToggle();
  FrameVoyageLogMissionToggle(const FrameVoyageLogMissionToggle& other);
  ~FrameVoyageLogMissionToggle() override;

  // Each of these may hold several widgets, and Set gives all of them the same text or lock state.
  std::vector<Engine::Ref<Widgets::Label>> labelDesc;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteLock;
  std::vector<Engine::Ref<Widgets::Table>> table;
  Engine::Ref<Widgets::Sprite> spriteReddot;

  void Set(const std::string& desc, bool isLock, bool isReddot);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class FrameVoyageLogMissionItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.VoyageLog.FrameVoyageLogMissionItem";
  FrameVoyageLogMissionItem();
  FrameVoyageLogMissionItem(const FrameVoyageLogMissionItem& other);
  ~FrameVoyageLogMissionItem() override;

  Engine::Ref<Widgets::Label> labelMission, labelValue, labelPoint, labelCompletePoint, labelGoto, labelReceive,
      labelDone;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGoto, buttonReceive, buttonDone;

  // OnRecieve is called with missionId when the receive button is clicked; an empty function is
  // allowed and makes the click do nothing.
  void Set(int32_t missionId, std::function<void(int32_t)> OnRecieve);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetUp();
  bool _setUp = false;
};

class FrameVoyageLogMission : public Vantel::Framework::UI::UiFrame, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.VoyageLog.FrameVoyageLogMission";
  using MissionPtr = std::shared_ptr<Zov::Data::Target::VoyageLogMission>;
  FrameVoyageLogMission();
  FrameVoyageLogMission(const FrameVoyageLogMission& other);
  ~FrameVoyageLogMission() override;

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleWeek;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupWeek;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<FrameVoyageLogMissionItem> scrollviewItem;

  void SetContent(int32_t eventId);
  void Refresh();
  // Also makes the given week the current one, so it is not a plain query.
  std::vector<MissionPtr> GetMissionWeek(int32_t week);
  // Falls back to week 1 when no mission is ready.
  int32_t GetHasRewardMissionWeek() const;
  void OnRecieveMission(int32_t missionId);
  int32_t CurrentWeek() const { return _currentWeek; }
  const std::vector<MissionPtr>& Missions() const { return _missions; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void SetUp();
  void OnWeek(int index, bool on);
  bool _setUp = false;
  int32_t _eventId = 0;
  // Counted from 1, unlike the toggle index that OnWeek receives.
  int32_t _currentWeek = 1;
  // The chosen week's missions in the order they had when the week was chosen; scroll view indexes
  // point into it.
  std::vector<MissionPtr> _missions;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog
