/*
 * Lists the template classes of the progress and reward screens in one table and checks at run
 * time that each is registered with Engine::TemplateTypes. The includes are needed because typeid
 * takes a complete class. The registrations stand in the classes' own sources as namespace-scope
 * initialisers, like kDailyWelcomeTypes in ui_daily_welcome.cpp, and the table's references are
 * what pull those sources into the link. Control runs in two steps: the initialisers fill the
 * registry at start-up, then LinkProgressFrameTypes looks the classes up one by one and logs those
 * it does not find.
 */
#include "screens/progress/progress_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/progress/achievement/ui_achievement.h"
#include "screens/progress/chapter/ui_popup_chapter_mission.h"
#include "screens/progress/chapter/ui_popup_chapter_reward.h"
#include "screens/progress/chapter/ui_popup_chapter_story.h"
#include "screens/progress/episode/ui_episode_typing.h"
#include "screens/progress/focus/focus_effects.h"
#include "screens/progress/focus/sliced_sprite_bound.h"
#include "screens/progress/focus/ui_focus.h"
#include "screens/progress/focus/ui_focus_object.h"
#include "screens/progress/focus/ui_frame_background.h"
#include "screens/progress/guide/ui_guide_book.h"
#include "screens/progress/guide/ui_guide_book_list.h"
#include "screens/progress/mission/ui_mission.h"
#include "screens/progress/mission/ui_popup_mission_platform.h"
#include "screens/progress/mission/ui_popup_mission_reward_general.h"
#include "screens/rewards/ui_daily_welcome.h"
#include "screens/rewards/ui_dailyattendance.h"
#include "screens/rewards/ui_dailyquest.h"
#include "screens/rewards/ui_friend_invite_popups.h"
#include "screens/rewards/ui_event_reward_group_info_popup.h"
#include "screens/rewards/ui_frame_comeback_attendance.h"
#include "screens/rewards/ui_frame_calendar_attendance.h"
#include "screens/rewards/ui_frame_day_item.h"
#include "screens/rewards/ui_frame_friend_invite.h"
#include "screens/rewards/ui_frame_horizontal_attendance.h"
#include "screens/rewards/ui_frame_sector_achievement_mission_item.h"
#include "screens/rewards/ui_frame_seven_days_mission.h"
#include "screens/rewards/ui_frame_seven_days_mission_list.h"
#include "screens/rewards/ui_module_reward_center.h"
#include "screens/rewards/ui_popup_daily_quest_item_info.h"
#include "screens/rewards/ui_popup_sector_achievement_mission_clear.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/rewards/ui_sector_achievement.h"
#include "screens/rewards/ui_sector_achievement_missions.h"

namespace Zov::Scene::Ui::Content::Progress {

// Call this once static initialisation is over, and from code that is itself linked into the
// client. The registrations it looks for run as namespace-scope initialisers, and C++ leaves their
// order between sources open, so a call from another such initialiser could report a class whose
// turn had not come yet. If nothing called the function, the linker could drop it together with
// the table, and the references in it would pull in no sources. The function keeps no state apart
// from the constant table: a second call repeats the lookups and logs the same misses again.
void LinkProgressFrameTypes() {
  namespace Focus = Zov::Scene::Ui::Content::Focus;
  // A new template class of these screens needs its header above and an entry here. Common C++
  // ABIs emit a class's type_info beside its first virtual function defined out of line, so naming
  // the class makes the linker fetch that source, and the source's registering initialiser comes
  // with it. One source may serve several entries: UiDailyWelcome and its slot item are registered
  // by one initialiser, so either entry brings in both, yet each is listed so that each is
  // checked. Order has no effect, as entries are looked up singly. UiPopupMissionRewardList, a
  // shared base without a FullName, has no entry. The pointers stay valid because type_info
  // objects live as long as the program.
  static const std::type_info* const kTypes[] = {
      &typeid(Focus::UiFocus),
      &typeid(Focus::UiFrameNotFindMessage),
      &typeid(Focus::UiFocusObject),
      &typeid(Focus::UiFrameBackground),
      &typeid(Focus::UiFrameBackgroundItem),
      &typeid(Focus::SlicedSpriteBound),
      &typeid(Focus::UiFrameFocusArrow),
      &typeid(Focus::Effect::UiFrameEdge),
      &typeid(Focus::Effect::UiFrameTouchPoint),
      &typeid(Focus::Effect::UiFrameTouchPointArrow),
      &typeid(Focus::Effect::UiFrameBubble),
      &typeid(Zov::Scene::Ui::Content::Episode::UiEpisodeTyping),
      &typeid(Zov::Scene::Ui::Content::Mission::UiMission),
      &typeid(Zov::Scene::Ui::Content::Guide::UiGuideBookList),
      &typeid(Zov::Scene::Ui::Content::Guide::UiFrameBookCover),
      &typeid(Zov::Scene::Ui::Content::Guide::UiPopupRewardInformation),
      &typeid(Zov::Scene::Ui::Content::Guide::UiFrameRewardByBookRead),
      &typeid(Zov::Scene::Ui::Content::Guide::UiGuideBook),
      &typeid(Zov::Scene::Ui::Content::Guide::UiFramePage),
      &typeid(Zov::Scene::Ui::Content::Guide::UiFrameReward),
      &typeid(Zov::Scene::Ui::Content::Achievement::UiAchievement),
      &typeid(Zov::Scene::Ui::Content::Chapter::UiPopupChapterIntro),
      &typeid(Zov::Scene::Ui::Content::Chapter::UiPopupChapterScenario),
      &typeid(Zov::Scene::Ui::Content::Chapter::UiPopupChapterMission),
      &typeid(Zov::Scene::Ui::Content::Chapter::UiChapterMissionItem),
      &typeid(Zov::Scene::Ui::Content::Chapter::UiPopupChapterMissionReward),
      &typeid(Zov::Scene::Ui::Content::Chapter::UiPopupChapterMissionRewardItem),
      &typeid(Zov::Scene::Ui::Content::Chapter::UiPopupChapterReward),
      &typeid(Zov::Scene::Ui::Content::Achievement::UiFrameAchievementList),
      &typeid(Zov::Scene::Ui::Content::Achievement::UiFrameAhievementItem),
      &typeid(Zov::Scene::Ui::Content::Mission::UiMissionItem),
      &typeid(Zov::Scene::Ui::Content::Mission::UiMissionRecommendedChangeEffect),
      &typeid(Zov::Scene::Ui::Content::Mission::UiPopupMissionRewardGeneral),
      &typeid(Zov::Scene::Ui::Content::Mission::UiPopupMissionRewardGeneralConfirm),
      &typeid(Zov::Scene::Ui::Content::Mission::UiPopupMissionRewardGeneralRecieve),
      &typeid(Zov::Scene::Ui::Content::Mission::UiPopupMissionRewardGeneralItem),
      &typeid(Zov::Scene::Ui::Content::Mission::UiPopupMissionRewardGeneralResourceItem),
      &typeid(Zov::Scene::Ui::Content::Mission::UiPopupMissionPlatform),
      &typeid(Zov::Scene::Ui::Content::Mission::UiPopupMissionPlatformItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiModuleRewardCenter),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiRewardCenterAttendance),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupWelcomeAlarm),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiDailyattendance),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiDailyattendanceSlotItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiDailyattendancePopup),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupItemInfo),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupRewardGroupInfo),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupRewardGroupItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiRewardGroupInfo),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiDailyquest),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupDailyQuestItemInfo),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiFrameDailyQuestRewardItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiDailyWelcome),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiFrameComebackAttendance),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFrameComebackAttendanceItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFrameComebackAttendanceWeekendItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiDailyWelcomeSlotItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiDailyquestSlotItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::QuestProgress::UiFrameQuestProgress),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::QuestProgress::UiFrameQuestProgressItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiPopupRewardGroupSlotItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiEventRewardGroupInfoPopup),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiEventRewardGroupInfoPopupSector),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupEventPersonalAlliancePointRewardGroup),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFrameDayItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiFrameSevenDaysMission),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiFrameComebackMission),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiFrameFriendInvite),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiFrameHorizontalAttendance),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiFrameCalendarAttendance),
      &typeid(Zov::Scene::Ui::Content::Module::SectorAchievement::UiPopupSectorAchievementMissionClear),
      &typeid(Zov::Scene::Ui::Content::Module::SectorAchievement::UiSectorAchievement),
      &typeid(Zov::Scene::Ui::Content::Module::SectorAchievement::UiFrameSectorAchievementLogItem),
      &typeid(Zov::Scene::Ui::Content::Module::SectorAchievement::UiFrameSectorAchievementMissionItem),
      &typeid(Zov::Scene::Ui::Content::Module::SectorAchievement::UiFrameSectorAchievementRewardItem),
      &typeid(Zov::Scene::Ui::Content::Module::SectorAchievement::UiSectorAchievementMissions),
      &typeid(Zov::Scene::Ui::Content::Module::SectorAchievement::UiFrameSectorAchievementSubMenuItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiCalendarAttendanceItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UICalendarSlot),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UICalendarAttendanceAccumulateSlot),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UICalendarAttendanceContinuousSlot),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFrameHorizontalAttendanceSlot),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiEventAttendancePopup),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFriendInviteSlot),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFriendRewardSlot),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFriendInviteRewardItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupFriendsinfo),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupCodeinfo),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFriendInfoQuestItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFrameSevenDaysCategoryItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiFrameSevenDaysMissionList),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFrameSevenDaysMissionItem),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::UiFrameSevenDaysMissionPoint),
      &typeid(Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem::UiFrameSevenDaysMissionRewardBoxItem),
  };
  // Read, not just named: an array nothing reads is dropped by the optimiser,
  // and with it the only reference that links the classes' sources (their
  // template registrations) into the client.
  for (const std::type_info* type : kTypes) {
    // The lookup goes by C++ type and not by the FullName string, so it finds out whether this
    // very class was registered, whatever name it was registered under. std::type_index wraps the
    // type_info because a type_info can't be copied or used as a key by itself. This proves only
    // that a registration exists: a Field left out of it, or one with a misspelt name, passes
    // unnoticed here. For example, UiDailyWelcome would still be found if its registration lacked
    // the line for TitleLabel.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      // A miss is logged and the loop goes on, so one run reports all the missing classes rather
      // than just the first, and start-up is not stopped by it. The name in the message is worked
      // out from the type_info, since the table holds nothing else about a class and the FullName
      // constants can't be reached through it. When this message appears, look in the class's
      // source for its TemplateTypes::Register call.
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Progress
