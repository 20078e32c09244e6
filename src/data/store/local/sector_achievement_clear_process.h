#pragma once
// The ordered process that announces the sector achievement missions cleared
// while the player was away or busy. It waits for the home base, a usable
// sector achievement building and a free screen; then it tells the server
// which announcements it shows (ordered by mission id text) and, once the
// server has taken them, shows them in one popup as a presentation.
#include <cstdint>
#include <string>
#include <vector>

#include "data/state/progress/mission_targets.h"
#include "data/store/local/ordered_processes.h"

namespace Zov::Data::Local::OrderedToast::Process {

class OpenUiPopupSectorAchievementMissionClear : public BaseOrderedToastProcess<NoData> {
 public:
  static constexpr const char* ClassName = "OpenUiPopupSectorAchievementMissionClear";
  static constexpr int32_t PopupId = 17;
  static constexpr const char* PopupClass =
      "Zov.Scene.Ui.Content.Module.SectorAchievement.UiPopupSectorAchievementMissionClear";

  OpenUiPopupSectorAchievementMissionClear() : BaseOrderedToastProcess<NoData>(ClassName, &PopupId) {}
  bool IsExcutable() override;
  void Excute() override;

  // The sector achievement building exists and the command centre has
  // reached its opening level.
  static bool IsModuleInteractable();

 private:
  // Opens the popup with the notices as a JSON list of the server's popup
  // records, in the order they were announced.
  void Open(const std::vector<Zov::Data::Target::SectorAchievementPopupInformation>& notices);
  // Switches the full-scene effect off and ends the process, once.
  void Finish();
};

}  // namespace Zov::Data::Local::OrderedToast::Process
