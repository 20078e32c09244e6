/*
 * Holds the one LocalSeams object and lists its members by name for the start-up check. Owners
 * write their functions into LocalSeamsOf() and callers read them from there, so both must go
 * through it.
 */
#include "data/store/local/local_seams.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Local {

LocalSeams& LocalSeamsOf() {
  // Built on first use, since it is a function-local static; callers in other source files thus do
  // not depend on the order of static initialisation.
  static Engine::ResettableStatic<LocalSeams> seams("Zov.Data.Local.LocalSeams");
  return *seams;
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

void ListLocalSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = LocalSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, IsGameModeLobby);
  ZOV_SEAM_MEMBER(visitor, seams, IsGameModeField);
  ZOV_SEAM_MEMBER(visitor, seams, IsTutorialRunning);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcutNode);
  ZOV_SEAM_MEMBER(visitor, seams, ReportActivated);
  ZOV_SEAM_MEMBER(visitor, seams, CurrentChatGroup);
  ZOV_SEAM_MEMBER(visitor, seams, ReportEpisodeEnd);
  ZOV_SEAM_MEMBER(visitor, seams, ReportAttributionEvent);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcutNodeSetTo);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcutNodeSetValues);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcutByPush);
  ZOV_SEAM_MEMBER(visitor, seams, VipIsActive);
  ZOV_SEAM_MEMBER(visitor, seams, VipEndTime);
  ZOV_SEAM_MEMBER(visitor, seams, LastVipExpirationAlarmTime);
  ZOV_SEAM_MEMBER(visitor, seams, GuildRecommend);
  ZOV_SEAM_MEMBER(visitor, seams, VIPSetCheckTime);
  ZOV_SEAM_MEMBER(visitor, seams, AttendanceCheck);
  ZOV_SEAM_MEMBER(visitor, seams, CommandCenterLevelUpUpdate);
  ZOV_SEAM_MEMBER(visitor, seams, CommanderLevelUpUpdate);
  ZOV_SEAM_MEMBER(visitor, seams, MailRead);
  ZOV_SEAM_MEMBER(visitor, seams, SetSectorAchievementPopupList);
}
// sizeof(LocalSeams) divided by the size of one std::function gives the member count, 21, equal to
// the lines listed above; a new seam needs its line there too.
const Engine::SeamGroup kLocalSeamsGroup("Zov::Data::Local::LocalSeamsOf()", &ListLocalSeams, sizeof(LocalSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Data::Local
