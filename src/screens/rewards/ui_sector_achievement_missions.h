/*
 * Declares a scene page and the frame it repeats for its sub groups; the mission frame is only
 * named here, so it can be held by reference but not used inline. Callers steer the page through
 * the public focus and refresh methods, while the change of group, the return of rows and the
 * disposal of the timer stay private. For both kinds of row the page keeps a visible list and a
 * pool, and it hands out read-only views of the visible ones.
 */
#pragma once
// The sector achievement mission list: main group tabs, the sub group tabs of
// the chosen main group, and the missions of the chosen sub group, with red
// dots on groups that hold a reward to collect. Fetched anew on every wake,
// and again when the nearest reward deadline passes.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Rx {
class CompositeDisposable;
}
namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}

namespace Zov::Scene::Ui::Content::Module::SectorAchievement {

class UiFrameSectorAchievementMissionItem;

class UiFrameSectorAchievementSubMenuItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.SectorAchievement.UiFrameSectorAchievementSubMenuItem";
  UiFrameSectorAchievementSubMenuItem() = default;
  UiFrameSectorAchievementSubMenuItem(const UiFrameSectorAchievementSubMenuItem& other);

  std::vector<Engine::Ref<Widgets::Label>> labelTitle;
  Engine::Ref<Widgets::Sprite> spriteIconNew;
  int32_t SubGroup = 0;

  void SetSubGroup(int32_t subGroup);
  void RefreshReddot();
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiSectorAchievementMissions : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.SectorAchievement.UiSectorAchievementMissions";
  static constexpr int32_t kTextTitle = 105869;
  UiSectorAchievementMissions();
  // Has to be written by hand: the unique_ptr member cannot be copied, so the compiler would
  // delete an implicit copy constructor.
  UiSectorAchievementMissions(const UiSectorAchievementMissions& other);
  // Defined out of line because CompositeDisposable is an incomplete type here, and destroying the
  // unique_ptr needs the full type. Defaulting it in this header would not compile for files that
  // lack that definition.
  ~UiSectorAchievementMissions() override;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMenu, togglegroupSubMenuList;
  std::vector<Engine::Ref<Widgets::Label>> labelSectorTitle, labelBattleTitle, labelStationTitle;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteMenuReddot;
  Engine::Ref<Widgets::Widget> widgetSubMenuList, widgetMissions;
  Engine::Ref<UiFrameSectorAchievementSubMenuItem> uiframeSubMenu;
  Engine::Ref<Widgets::ScrollView> uiscrollviewMissions;
  Engine::Ref<Widgets::Table> tableMissions;
  Engine::Ref<UiFrameSectorAchievementMissionItem> uiframeMissionItem;

  void FocusSubGroup(int32_t subGroup);
  void FocusMission(int32_t missionId);
  void Refresh();
  void RefreshMissions(bool isScrollViewResetPosition);
  void RefreshMenuAlarms();

  // Returns the page's own vector, not a copy. Keep no iterator or element reference across a call
  // that may change the list.
  const std::vector<Engine::Ref<UiFrameSectorAchievementMissionItem>>& MissionItems() const {
    return _visibleMissionItems;
  }
  const std::vector<Engine::Ref<UiFrameSectorAchievementSubMenuItem>>& SubGroupItems() const {
    return _visibleSubGroupItems;
  }
  bool HasDeadlineTimer() const;

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnChangeGroup(int32_t mainGroup, int32_t subGroup);
  void ReturnMissionItems();
  void ReturnSubGroupItems();
  void DisposeTimer();
  // The public accessors expose the visible lists only; pooled rows cannot be reached from outside
  // the page.
  std::vector<Engine::Ref<UiFrameSectorAchievementMissionItem>> _visibleMissionItems, _poolMissionItems;
  std::vector<Engine::Ref<UiFrameSectorAchievementSubMenuItem>> _visibleSubGroupItems, _poolSubGroupItems;
  std::unique_ptr<Rx::CompositeDisposable> _disposables;
  int32_t _focusMissionId = 0;
  bool _hasTimer = false;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::SectorAchievement
