#pragma once
// The reward centre: daily and event attendance, the open reward-centre
// events, the friend invitation and the daily missions.
#include "core/number/number.h"
#include "data/records/commander_records.h"
#include "data/records/mail_records.h"
#include "data/records/mission_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALL(attendancecheck, Normal, "/api/user/reward/attendance/check",
             (RequestBase), (ResponseBase, (int32_t, check_day), (int32_t, check_week), (int32_t, reward_flag)), (),
             ZOV_POST(New<Packet::OnAttendancecheckNotify>(r.check_day, r.check_week, r.reward_flag)))

ZOV_WEB_CALL_OPEN(attendancereward, Normal, "/api/user/reward/attendance/reward",
                  (RequestBase, (Str, reward_day)),
                  (ResponseBase, (int32_t, check_day), (int32_t, check_week), (int32_t, reward_flag),
                   (Dict<Item>, reward, StartsEmpty)),
                  ())
  // The day counted from the first day of week 1; the week and the day are the
  // server's, so the count is taken in 64 bits.
  attendancereward(int32_t week, int32_t rewardDay) {
    Send.reward_day = DecimalText(Number::Add(Number::Multiply(int64_t{week} - 1, 7), rewardDay));
  }
  ZOV_POST(New<Packet::Items>(r.reward), New<Packet::OnAttendanceRewardNotify>(),
           New<Packet::OnAttendancecheckNotify>(r.check_day, r.check_week, r.reward_flag))
};

ZOV_WEB_CALL(RewardCustomAttendanceCheck, Normal, "/api/user/reward/custom_attendance/check",
             (RequestBase, (Str, event_id)),
             (ResponseBase, (Ptr<AttendanceConsecutive>, my_data), (Ptr<Attendance>, attendance)), (event_id),
             ZOV_POST(New<Packet::sAttendance>(r.my_data, r.attendance)))

ZOV_WEB_CALL_OPEN(RewardCustomAttendanceReward, Normal, "/api/user/reward/custom_attendance/reward",
                  (RequestBase, (Str, event_id), (Str, reward_type), (int32_t, reward_day)),
                  (ResponseBase, (Ptr<AttendanceConsecutive>, my_data), (Dict<Item>, attendance, StartsEmpty)), ())
  RewardCustomAttendanceReward(Str event_id, int32_t rewardtype, int32_t rewardday) {
    Send.event_id = std::move(event_id);
    Send.reward_type = DecimalText(rewardtype);
    Send.reward_day = rewardday;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(LobbyCheck, Normal, "/api/user/reward/lobby/check",
             (RequestBase),
             (ResponseBase, (List<int32_t>, event_list, StartsEmpty), (List<plural_event>, plural_event_list, StartsEmpty)),
             (), ZOV_POST(New<Packet::RewardCenterMenu>(r.event_list, r.plural_event_list)))

#define ZOV_INVITATION_FIELDS                                                                        \
  (Ptr<FriendInfo>, mentor_info), (List<FriendInfo>, invitation_list, StartsEmpty), (std::string, invitation_code), \
      (List<std::string>, reward_alarm_list, StartsEmpty), (List<std::string>, invite_gain_reward_step, StartsEmpty)
#define ZOV_NEW_FRIEND_INVITE                                                                        \
  New<Packet::FriendInvite>(r.invitation_code, r.invitation_list, r.mentor_info, r.reward_alarm_list, \
                            r.invite_gain_reward_step)

ZOV_WEB_CALL(RewardInvitationCheck, Normal, "/api/user/reward/invitation/check",
             (RequestBase), (ResponseBase, ZOV_INVITATION_FIELDS), (), ZOV_POST(ZOV_NEW_FRIEND_INVITE))

// The caller reads the code's owner.
ZOV_WEB_CALL(RewardInvitationGetOwner, Normal, "/api/user/reward/invitation/get_owner",
             (RequestBase, (Str, invitation_code)), (ResponseBase, (Ptr<FriendInfo>, owner_info)), (invitation_code))

ZOV_WEB_CALL(RewardInvitationGetReward, Normal, "/api/user/reward/invitation/invite_reward",
             (RequestBase, (int32_t, invite_count)),
             (ResponseBase, ZOV_INVITATION_FIELDS, (List<Item>, reward_item_list, StartsEmpty),
              (Dict<int32_t>, reward, StartsEmpty)),
             (invite_count),
             ZOV_POST(ZOV_NEW_FRIEND_INVITE, New<Packet::Items>(r.reward_item_list),
                      New<Packet::NotifyReceiveItems>(&r.reward)))
#undef ZOV_NEW_FRIEND_INVITE
#undef ZOV_INVITATION_FIELDS

ZOV_WEB_CALL(RewardInvitationMission, Normal, "/api/user/reward/invitation/mission",
             (RequestBase, (Str, target_id)), (ResponseBase, (Dict<InvitationMission>, mission_list, StartsEmpty)),
             (target_id), ZOV_POST(New<Packet::NotifyFriendInvitationMission>(r.mission_list)))

// Replaces only the mentor of the held friend invitation.
ZOV_WEB_CALL(RewardInvitationRegister, Normal, "/api/user/reward/invitation/register",
             (RequestBase, (Str, invitation_code)), (ResponseBase, (Ptr<FriendInfo>, mentor_info)),
             (invitation_code), ZOV_CUSTOM)

ZOV_WEB_CALL_OPEN(RewardInvitationReward, Normal, "/api/user/reward/invitation/reward",
                  (RequestBase, (Str, target_id), (Str, mission_id)),
                  (ResponseBase, (Dict<InvitationMission>, mission_list, StartsEmpty), (Dict<int32_t>, reward, StartsEmpty),
                   (Dict<Item>, item_list, StartsEmpty)),
                  ())
  RewardInvitationReward(Str target_id, int32_t mission_id) {
    Send.target_id = std::move(target_id);
    Send.mission_id = DecimalText(mission_id);
  }
  ZOV_POST(New<Packet::Items>(r.item_list), New<Packet::NotifyFriendInvitationMission>(r.mission_list),
           New<Packet::NotifyReceiveItems>(&r.reward))
};

ZOV_WEB_CALL(DailymissionSocial, Normal, "/api/user/reward/dailymission/facebook", (RequestBase), (ResponseBase), ())

// The received items of these two come from the table row of the rewarded
// id: the reward group and amounts of mission_daily_reward, the amounts alone
// of mission_daily. Without a row nothing stands in the notice's place.
ZOV_WEB_CALL_OPEN(DailymissionPointReward, Normal, "/api/user/reward/dailymission/reward",
                  (RequestBase, (Str, daily_mission_reward_id)),
                  (ResponseBase, (Ptr<DailyMissionReward>, daily_mission_reward), (List<Mission>, daily_mission, StartsEmpty),
                   (Dict<Item>, reward, StartsEmpty), (Ptr<Resource>, resources)),
                  ())
  explicit DailymissionPointReward(int32_t dailyrewardId) { Send.daily_mission_reward_id = DecimalText(dailyrewardId); }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(DailymissionReward, Normal, "/api/user/reward/dailymission/get_reward",
                  (RequestBase, (Str, mission_id)),
                  (ResponseBase, (Ptr<DailyMissionReward>, daily_mission_reward), (List<Mission>, daily_mission, StartsEmpty),
                   (Ptr<Resource>, resources)),
                  ())
  explicit DailymissionReward(int32_t mission_id) { Send.mission_id = DecimalText(mission_id); }
  ZOV_CUSTOM
};

}  // namespace Zov::Net::Web::Protocol
