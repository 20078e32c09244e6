#pragma once
// A developer popup that plays the reward and level-up presentations with
// made-up data, to check them without playing: one row per presentation.
// Most rows first ask for a count with the count slider popup. It only
// opens local popups and toasts with random rows of the tables; it sends
// nothing and changes no client state.
#include <cstdint>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Grid;
}  // namespace Widgets
class XUIButton;

namespace Zov::Scene::Ui::Utility {

class UiPopupCheatMenu : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Utility.UiPopupCheatMenu";

  enum class CheatList : int32_t {
    TestFxRewardItem = 0,
    TestFxGetManufactureProduction = 1,
    TestFxFirstKill = 2,
    TestFxCommandCenterLevelUp = 3,
    TestFxVIPLevelUp = 4,
    TestFxCommanderLevelUp = 5,
    TestFxRecruit = 6,
    TestFxCaptainAccquired = 7,
    TestFxCaptainStarUp = 8,
    TestFxNotifyEventPersonalReward = 9,
    TestFxCaptainLevelUp = 10,
    TestSectorAchievementMissionClear = 11,
    TestCaptainAcquirableAlarm = 12,
  };
  static constexpr int32_t kCheatCount = 13;
  // The developer caption of a value; its name when it has none.
  static std::string Description(CheatList value);

  // The popup classes the presentations open (full names).
  static constexpr const char* kFirstKillResult = "Zov.Scene.Ui.Content.Fx.FirstKill.UiPopupFirstKillResult";
  static constexpr const char* kCommandCenterLevelUp =
      "Zov.Scene.Ui.Content.Fx.CommandCenterLevelUp.UiPopupCommandCenterLevelUp";
  static constexpr const char* kVIPLevelUp = "Zov.Scene.Ui.Content.Fx.VIPLevelUp.UiPopupVIPLevelUp";
  static constexpr const char* kCommanderLevelUp = "Zov.Scene.Ui.Content.Fx.CommanderLevelUp.UiPopupCommanderLevelUp";
  static constexpr const char* kRecruitResult =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainRecruitResult";
  static constexpr const char* kStarUpResult = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainStarUpResult";
  static constexpr const char* kPersonalReward =
      "Zov.Scene.Ui.Content.Fx.NotifyEventPersonalReward.UiPopupNotifyEventPersonalReward";
  static constexpr const char* kCaptainLevelUp = "Zov.Scene.Ui.Content.Fx.CaptainLevelUp.UiPopupCaptainLevelUp";
  static constexpr const char* kSectorMissionClear =
      "Zov.Scene.Ui.Content.Module.SectorAchievement.UiPopupSectorAchievementMissionClear";
  static constexpr const char* kCaptainAcquirable =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainAcquirableAlarm";
  // The monster of the first-kill presentation.
  static constexpr const char* kFirstKillMonster = "g_pirate_1001";

  UiPopupCheatMenu() = default;
  UiPopupCheatMenu(const UiPopupCheatMenu&) = default;

  Engine::Ref<Widgets::Grid> _grid;
  // The row template, hidden; each row is a copy of it.
  Engine::Ref<XUIButton> _button;
  Engine::Ref<Widgets::Button> _close;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  // Runs the row's presentation: most ask for a count first.
  void OnClickButton(CheatList value);
  // Answers No to the caller and closes.
  void OnClickClose();
};

}  // namespace Zov::Scene::Ui::Utility
