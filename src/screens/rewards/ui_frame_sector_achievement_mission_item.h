/*
 * Turns a mission table row and the player's record into a list row. SetMissionId is the entry
 * point: it stores the flag and claim deadline, fills the texts and reward cells, then calls
 * RefreshState for everything that depends on progress or time. RefreshState may start a timer,
 * whose end calls it again. Disabling the row stops that timer. Reward cells are cloned from one
 * template and recycled between missions.
 */
#pragma once
// One sector achievement mission as a row of the mission list: its name,
// condition, icon, description, progress, rewards and a claim button that
// follows the player's record; a claim with a deadline counts down on the
// button every second.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/mission_entry.h"
#include "data/tables/row_ref.h"
#include "screens/rewards/ui_popup_sector_achievement_mission_clear.h"

namespace Rx {
class CompositeDisposable;
}
namespace Widgets {
class Grid;
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Table {
struct mission_sector_achievementTableItem;
}

namespace Zov::Scene::Ui::Content::Module::SectorAchievement {

// One reward: an icon with a tooltip, and a label with the name above the count. The count arrives
// as finished text, so the caller chooses its format.
class UiFrameSectorAchievementRewardItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.SectorAchievement.UiFrameSectorAchievementRewardItem";
  UiFrameSectorAchievementRewardItem() = default;
  UiFrameSectorAchievementRewardItem(const UiFrameSectorAchievementRewardItem& other);

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;
  Engine::Ref<Widgets::Label> labelItemName;

  UiFrameSectorAchievementRewardItem& SetItem(int32_t itemKey, const std::string& itemCount);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Inherits the icon set so that the row can be passed straight to the shared
// SetSectorAchievementIcon.
class UiFrameSectorAchievementMissionItem : public Vantel::Framework::UI::UiFrame, public SectorAchievementIcons {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.SectorAchievement.UiFrameSectorAchievementMissionItem";
  UiFrameSectorAchievementMissionItem();
  UiFrameSectorAchievementMissionItem(const UiFrameSectorAchievementMissionItem& other);
  ~UiFrameSectorAchievementMissionItem() override;

  Engine::Ref<Widgets::Label> labelDescription, labelMissionCondition, labelMissionCount, labelComplete;
  // Lists, because the same text is written to every label in them.
  std::vector<Engine::Ref<Widgets::Label>> labelMissionName, labelReceiveButton;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarMission;
  Engine::Ref<Widgets::Grid> gridRewards;
  Engine::Ref<UiFrameSectorAchievementRewardItem> uiframeRewardItem;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReceiveOff, buttonReceiveOn;
  Engine::Ref<Widgets::Widget> widgetComplete, widgetLine, widgetLineComplete;

  UiFrameSectorAchievementMissionItem& SetMissionId(const Zov::Table::mission_sector_achievementTableItem* row);
  void RefreshState();
  // Returns 0 while no mission is set.
  int32_t MissionId() const;
  bool isReadyToReward() const;
  // Refers to the live list, which the next SetMissionId empties and refills, so don't hold on to
  // it across that call.
  const std::vector<Engine::Ref<UiFrameSectorAchievementRewardItem>>& RewardItems() const {
    return _visibleRewardItems;
  }
  // Whether a claim countdown runs.
  bool IsCountingDown() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OnClickReceive();
  void ReturnRewardItems();
  Zov::Table::RowRef<Zov::Table::mission_sector_achievementTableItem> _missionTableItem;
  Zov::Data::Target::Mission::FlagType _missionFlag = Zov::Data::Target::Mission::FlagType::Processing;
  // Epoch seconds, with 0 for a claim that doesn't expire.
  int64_t _rewardEndTime = 0;
  // A cell is in one list at a time: visible while it shows a reward, pooled while parked. Cells
  // are not destroyed between missions, so their number grows to the largest reward count shown.
  std::vector<Engine::Ref<UiFrameSectorAchievementRewardItem>> _visibleRewardItems, _poolRewardItems;
  // Stays null until the first countdown, then is reused. It holds two subscriptions and the
  // timer's disposal.
  std::unique_ptr<Rx::CompositeDisposable> _disposables;
  Engine::Ref<Widgets::Widget> _widget;
  bool _counting = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::SectorAchievement
