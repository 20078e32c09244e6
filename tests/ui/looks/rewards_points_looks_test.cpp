// The point-threshold reward popups in the look test (one need open and one
// met, over a reward group of one item), the seven-day and comeback mission
// frames, the horizontal and calendar attendances and the bonus popup, and the friend
// invitation frame with its two popups, the sector achievement clear notice (a friend with
// a guild whose name looks like a colour tag).
#include "looks.h"

#include <memory>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/records/mail_records.h"
#include "screens/rewards/ui_event_reward_group_info_popup.h"
#include "screens/rewards/ui_frame_calendar_attendance.h"
#include "screens/rewards/ui_frame_friend_invite.h"
#include "screens/rewards/ui_frame_horizontal_attendance.h"
#include "screens/rewards/ui_frame_sector_achievement_mission_item.h"
#include "screens/rewards/ui_popup_sector_achievement_mission_clear.h"
#include "screens/rewards/ui_sector_achievement_missions.h"
#include "screens/rewards/ui_frame_seven_days_mission.h"
#include "screens/rewards/ui_friend_invite_popups.h"

namespace UiWidgetsTest {
namespace {

namespace PointLooks = Zov::Scene::Ui::Content::Module::RewardCenter::PopUp;
namespace SevenLooks = Zov::Scene::Ui::Content::Module::RewardCenter;

Zov::Data::Source::Packet::FriendInfo FriendLooksInfo() {
  Zov::Data::Source::Packet::FriendInfo info;
  info.account_id = "look-friend";
  info.nickname = "Navigator Ilse";
  info.guild_short_name = "ff0000";
  info.commandcenter_level = 12;
  // This is above 2,147,483,647, the most a signed 32-bit integer holds, so a view that narrowed
  // the value on its way to the label would show a wrong number.
  info.force_value = 3456789012LL;
  info.server_id = 27;
  return info;
}

// Loads a chain that ends in one item: reward group 9101 names item group 9101, whose single row
// gives 30 of item 11010001, which has its own row in item_base. The fills below pass 9101, so it
// has to stay the same in all of these places.
void PointLooksGroup() {
  Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2}])", true);
  Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":9101,"GROUP1":9101}])", true);
  Zov::Table::Manager::item_group.LoadTable(R"([{"KEY":9101001,"CODE":9101,"ITEM":11010001,"NUM":30}])", true);
}

void AddPointLooks(Looks& looks) {
  // Captures nothing, so the copies kept in the map stay valid after this function returns. The
  // sector popup shares it, which works only while that popup can also be taken as a
  // UiEventRewardGroupInfoPopup.
  auto points = [](const Ref<UiFrame>& frame) {
    PointLooksGroup();
    // The first pair is 1200 against 25000 and falls short; the second is 3,000,000,000 against
    // 2,500,000,000 and is met. The second pair needs 64-bit parameters.
    frame.As<PointLooks::UiEventRewardGroupInfoPopup>()->SetValues(9101, 1200, 25000, 3000000000LL, 2500000000LL);
  };
  looks[typeid(PointLooks::UiEventRewardGroupInfoPopup)] = {{"", Nothing}, {"points", points}};
  looks[typeid(PointLooks::UiEventRewardGroupInfoPopupSector)] = {{"", Nothing}, {"points", points}};
  looks[typeid(PointLooks::UiPopupEventPersonalAlliancePointRewardGroup)] = {
      {"", Nothing},
      {"points",
       [](const Ref<UiFrame>& frame) {
         PointLooksGroup();
         // Here the group key comes last, while SetValues above takes it first. The pairs are 1200
         // against 25000, not met, and 30000 against 25000, met.
         frame.As<PointLooks::UiPopupEventPersonalAlliancePointRewardGroup>()->SetContent(1200, 25000, 30000, 25000,
                                                                                         9101);
       }},
  };
  looks[typeid(SevenLooks::UiFrameSevenDaysMission)] = {{"", Nothing}};
  looks[typeid(SevenLooks::UiFrameComebackMission)] = {{"", Nothing}};
  looks[typeid(SevenLooks::UiFrameFriendInvite)] = {{"", Nothing}};
  looks[typeid(SevenLooks::UiFrameHorizontalAttendance)] = {{"", Nothing}};
  looks[typeid(PointLooks::UiEventAttendancePopup)] = {{"", Nothing}};
  looks[typeid(SevenLooks::UiFrameCalendarAttendance)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Module::SectorAchievement::UiPopupSectorAchievementMissionClear)] = {
      {"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Module::SectorAchievement::UiFrameSectorAchievementMissionItem)] = {
      {"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Module::SectorAchievement::UiSectorAchievementMissions)] = {
      {"", Nothing}};
  looks[typeid(PointLooks::UiPopupFriendsinfo)] = {
      {"", Nothing},
      {"friend",
       [](const Ref<UiFrame>& frame) {
         // This popup takes a shared pointer and the code popup below takes the record itself.
         // Each fill builds a new record, so neither can change the other's.
         frame.As<PointLooks::UiPopupFriendsinfo>()->SetContents(
             std::make_shared<Zov::Data::Source::Packet::FriendInfo>(FriendLooksInfo()));
       }},
  };
  looks[typeid(PointLooks::UiPopupCodeinfo)] = {
      {"", Nothing},
      {"owner", [](const Ref<UiFrame>& frame) { frame.As<PointLooks::UiPopupCodeinfo>()->SetContents(FriendLooksInfo()); }},
  };
}

// The constructor call is the only use of AddPointLooks, so the looks above are listed only as
// long as this constant exists.
const LookArea kPointLooks(AddPointLooks);

}  // namespace
}  // namespace UiWidgetsTest
