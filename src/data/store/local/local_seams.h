#pragma once
// What the device-local features (the ordered popup processes and the mail
// alarms) call above the store or in client state that later work builds:
// the game modes, the tutorial, the shortcut nodes, the trigger hub, the
// install-attribution service and the web calls. Each owner installs its
// operation at start-up. Until then a query answers the neutral value, an
// action does nothing and a web call fails at once, so a process that
// depends on it ends instead of holding the queue. Reset with the other
// static state.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zov::Data::Local {

struct LocalSeams {
  // Zov.Scene.Mode.GameModeManager.IsGameModeLobby / IsGameModeField.
  std::function<bool()> IsGameModeLobby;
  std::function<bool()> IsGameModeField;
  // Zov.Data.Manager.Tutorial.IsRunning.
  std::function<bool()> IsTutorialRunning;
  // Runs the shortcut node of that class (full name) with forced opening as
  // given; `onEnd` runs once when the node ends, whatever its result.
  std::function<void(const std::string& node, bool forceOpen, std::function<void()> onEnd)> RunShortcutNode;
  // Zov.Trigger.Trigger.Update with one TriggerActivated fact.
  std::function<void(const std::string& target, bool activated)> ReportActivated;
  // The id of the chat group shown now (the `id` of `lastMessageGroup` of
  // Zov.Data.Manager.Common.ChatMessages). Default: the empty text.
  std::function<std::string()> CurrentChatGroup;
  // Zov.Trigger.Trigger.Update with one TriggerEpisode fact that the story
  // episode of that scene number has ended.
  std::function<void(int32_t sceneNumber)> ReportEpisodeEnd;
  // Zov.Utility.AttributionPYM.AttributionHelper.ReportEvent.
  std::function<void(const std::string& eventText)> ReportAttributionEvent;
  // Runs the shortcut node of that class (full name) set to `value` (a mail
  // category for the mail list, a mail id for the mail popup).
  std::function<void(const std::string& node, const std::string& value)> RunShortcutNodeSetTo;
  // The same with every value slot of the node given, in slot order (an
  // item id and an amount for the item information popup).
  std::function<void(const std::string& node, const std::vector<std::string>& values)> RunShortcutNodeSetValues;
  // Zov.Shortcut.Shortcut.RunShortcutByPush: the shortcut node of a
  // shortcut_base key that an opened notification carried.
  std::function<void(int32_t shortcutBaseKey)> RunShortcutByPush;

  // ---- Client state of features that install their own answers ----
  // Zov.Data.Manager.VIP.IsActive, EndTime and the VIP information's
  // LastVipExpirationAlarmTime (epoch seconds). Defaults: false, 0, 0.
  std::function<bool()> VipIsActive;
  std::function<int64_t()> VipEndTime;
  std::function<int64_t()> LastVipExpirationAlarmTime;

  // ---- Web calls (input lock Delayed unless said otherwise) ----
  // Zov.Net.Web.Protocol.GuildRecommend ("/api/guild/recommend_guild").
  std::function<void(std::function<void(bool ok, int64_t guildId)> done)> GuildRecommend;
  // Zov.Net.Web.Protocol.VIPSetCheckTime ("/api/commander/vip/set_vip_check_time").
  std::function<void(int64_t checkTime, std::function<void(bool ok)> done)> VIPSetCheckTime;
  // Zov.Net.Web.Protocol.attendancecheck ("/api/user/reward/attendance/check").
  std::function<void(std::function<void(bool ok, int32_t checkDay, int32_t checkWeek, int32_t rewardFlag)> done)>
      AttendanceCheck;
  // Zov.Net.Web.Protocol.CommandCenterLevelUpUpdate ("/api/command_center/level_up/update")
  // and CommanderLevelUpUpdate ("/api/commander/level_up/update"): the answer's
  // check_level and before_level.
  std::function<void(int32_t checkedLevel, std::function<void(bool ok, int32_t checkLevel, int32_t beforeLevel)> done)>
      CommandCenterLevelUpUpdate;
  std::function<void(int32_t checkedLevel, std::function<void(bool ok, int32_t checkLevel, int32_t beforeLevel)> done)>
      CommanderLevelUpUpdate;
  // Zov.Net.Web.Protocol.MailRead ("/api/user/account/message/read_message"),
  // no input lock; `readMessageId` is the message_id of the answer's read_message.
  std::function<void(const std::string& categoryName, const std::string& messageId, bool isRead,
                     std::function<void(bool ok, const std::string& readMessageId)> done)>
      MailRead;
  // Zov.Net.Web.Protocol.SetSectorAchievementPopupList ("/api/user/achievement/popup_list/set"):
  // the shown mission ids; `result` is the answer's result.
  std::function<void(const std::vector<std::string>& popupList, std::function<void(bool ok, bool result)> done)>
      SetSectorAchievementPopupList;
};

LocalSeams& LocalSeamsOf();

}  // namespace Zov::Data::Local
