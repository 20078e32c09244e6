/*
 * Maps a reward event code to an icon name through a fixed switch, in which codes 3 and 4 share
 * "icon_lobbymenu_attendance_01".
 */
#include "core/ui/reward_center_icon.h"

namespace Zov::Scene::Ui::Extension {

std::string RewardCenterIconName(int32_t eventCode) {
  const char* part = nullptr;
  // The reward-centre codes of event_base (Attendance 0 ... ComebackMission 201).
  switch (eventCode) {
    case 0: part = "check"; break;
    case 1: part = "welcome"; break;
    case 2: part = "daily"; break;
    case 3:
    case 4: part = "attendance_01"; break;
    case 5: part = "frirends"; break;
    case 102: part = "onlinereward"; break;
    case 103: part = "commandermission"; break;
    case 200: part = "comebackattendance"; break;
    case 201: part = "comebackmission"; break;
    // Leaving here keeps a null part from reaching the concatenation below.
    default: return std::string();
  }
  return std::string("icon_lobbymenu_") + part;
}

}  // namespace Zov::Scene::Ui::Extension
