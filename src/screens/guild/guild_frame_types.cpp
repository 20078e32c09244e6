/*
 * Ties the guild screens' classes into the program and checks that each one listed can be found by
 * the template system. The classes register themselves from static initialisers in their own
 * sources, which a linker may leave out of a static library when nothing refers to them. A table
 * of type_info pointers supplies those references, and four sibling functions are called for the
 * cooperation, buildings, battle and planets screens. Only then is the table walked and each type
 * looked up in the template registry. A type that is not found is logged and the walk goes on.
 */
#include "screens/guild/guild_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/guild/battle/battle_frame_types.h"
#include "screens/guild/buildings/buildings_frame_types.h"
#include "screens/guild/cooperation/cooperation_frame_types.h"
#include "screens/guild/planets/planets_frame_types.h"
#include "screens/guild/membership/command/ui_popup_guild_command.h"
#include "screens/guild/membership/emblem/ui_guild_mark.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/entry/ui_guild_join_info.h"
#include "screens/guild/membership/entry/ui_guild_search.h"
#include "screens/guild/membership/entry/ui_popup_guild_join_request_list.h"
#include "screens/guild/membership/entry/ui_popup_guild_create.h"
#include "screens/guild/membership/home/frame_recorded.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "screens/guild/membership/invite/ui_guild_invite_able_list.h"
#include "screens/guild/membership/invite/ui_guild_invite_popups.h"
#include "screens/guild/membership/management/ui_guild_management.h"
#include "screens/guild/membership/members/ui_guild_member.h"
#include "screens/guild/membership/members/ui_guild_member_appointment.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "screens/guild/membership/members/ui_popup_guild_member.h"
#include "screens/guild/membership/members/ui_popup_guild_member_remark.h"
#include "screens/guild/membership/permissions/ui_popup_guild_authority.h"
#include "screens/guild/membership/ranking/ui_guild_donation_rank.h"
#include "screens/guild/membership/recommend/ui_popup_guild_recommend.h"
#include "screens/guild/membership/settings/ui_contry_select.h"
#include "screens/guild/membership/settings/ui_guild_setting.h"
#include "screens/guild/membership/vote/ui_guild_vote.h"
#include "screens/guild/membership/vote/ui_guild_vote_select.h"
#include "screens/guild/membership/vote/ui_guild_vote_start.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/home/ui_popup_text_input.h"

namespace Zov::Scene::Ui::Content::Guild {

// Call this once static initialisation is over, for example from main or later: the registrations
// happen during that phase, and an earlier call could report classes whose initialisers have not
// run yet. The result is only logged, so the caller gets no sign of a failed lookup.
void LinkGuildFrameTypes() {
  // Each typeid needs the complete class, which is why every header is included above. Where a
  // class's type information is emitted beside its first out-of-line virtual method, as on common
  // ABIs, naming it here pulls in that object file and its registering initialiser with it. A new
  // frame class of these screens needs a line here; the order affects only the order of the log
  // lines.
  static const std::type_info* const kTypes[] = {
      &typeid(GuildMain::UiGuildMain),
      &typeid(GuildMain::FrameMenu),
      &typeid(GuildMain::FrameRecorded),
      &typeid(GuildMain::UiPopupTextInput),
      &typeid(UiGuildCreateAndList),
      &typeid(UiGuildList),
      &typeid(UiGuildSearch),
      &typeid(UiGuildSearchItem),
      &typeid(UiPopupGuildCreate),
      &typeid(UiPopupGuildJoinRequestList),
      &typeid(UiGuildRequestItem),
      &typeid(UiGuildJoinInfo),
      &typeid(UiPopupGuildJoinInfo),
      &typeid(UiFrameGuildJoinInfoRewardItem),
      &typeid(UiGuildInfo),
      &typeid(GuildCommand::UiPopupGuildCommand),
      &typeid(GuildMember::UiPopupGuildMemberRemark),
      &typeid(UiGuildMark),
      &typeid(UiGuildMarkItem),
      &typeid(UiPopupGuildMarkUse),
      &typeid(GuildDailyQuest::UiPopupGuildRecommend),
      &typeid(GuildDailyQuest::UiPopupGuildJoined),
      &typeid(UiGuildInfoDetail),
      &typeid(GuildMember::UiGuildMember),
      &typeid(GuildMember::UiGuildMemberAppointment),
      &typeid(GuildMember::UiGuildMemberItem),
      &typeid(GuildMember::UiGuildMemberRemarkItem),
      &typeid(GuildMember::UiGuildMemberContainer),
      &typeid(GuildMember::UiGuildMemberPositionItem),
      &typeid(GuildMember::UiPopupGuildMember),
      &typeid(GuildMember::UiPopupGuildMemberDeport),
      &typeid(UiGuildManagement),
      &typeid(UiGuildManagementItem),
      &typeid(GuildSetting::UiGuildSetting),
      &typeid(GuildSetting::UiGuildSettingInstruction),
      &typeid(GuildSetting::UiGuildSettingRecruit),
      &typeid(GuildSetting::UiGuildSettingRankName),
      &typeid(GuildSetting::UiGuildSettingName),
      &typeid(GuildSetting::UiGuildSettingShortName),
      &typeid(GuildSetting::UiGuildSettingFlag),
      &typeid(GuildSetting::UiGuildSettingLanguage),
      &typeid(GuildSetting::UiGuildSettingLanguageItem),
      &typeid(GuildSetting::UiGuildSettingFlagChangeItem),
      &typeid(GuildRanking::UiGuildDonationRank),
      &typeid(GuildVote::UiGuildVote),
      &typeid(GuildVote::UiGuildVoteList),
      &typeid(GuildVote::UiGuildVoteListItem),
      &typeid(GuildVote::UiGuildVoteListCheckItem),
      &typeid(GuildVote::UiGuildVoteStart),
      &typeid(GuildVote::UiGuildVoteStartItem),
      &typeid(GuildVote::UiGuildVoteMemberContainer),
      &typeid(GuildVote::UiGuildVoteMemberItem),
      &typeid(GuildVote::UiGuildVoteSelect),
      &typeid(GuildVote::UiGuildVoteSelectVoteItem),
      &typeid(GuildVote::UiGuildVoteSelectResultItem),
      &typeid(GuildVote::UiPopupGuildVoteParticipants),
      &typeid(GuildVote::UiPopupGuildVoteParticipantsItem),
      &typeid(GuildRanking::UiGuildDonationRankFrame),
      &typeid(GuildRanking::UiGuildDonationRankItem),
      &typeid(UiPopupGuildAuthority),
      &typeid(UiGuildAuthorityItem),
      &typeid(GuildInvite::UiGuildInviteAbleList),
      &typeid(GuildInvite::FrameUserInformationTwoPeople),
      &typeid(GuildInvite::UiPopupUserInformation),
      &typeid(GuildInvite::UiPopupEditInviteNotice),
      &typeid(GuildInvite::UiPopupSendConfirm),
      &typeid(GuildInvite::UiPopupReport),
      &typeid(GuildSetting::UiGuildSettingSocial),
      &typeid(GuildSetting::UiContrySelect),
      &typeid(GuildSetting::UiSettingLanguage),
      &typeid(UiGuildMarkUsePopup),
  };
  // These areas keep their own lists, so their classes do not belong in the table above, and the
  // loop below does not check them.
  LinkGuildCooperationFrameTypes();
  LinkGuildBuildingsFrameTypes();
  LinkGuildBattleFrameTypes();
  LinkGuildPlanetsFrameTypes();
  // The loop also makes real use of the table, so the references in it are not dropped as unused
  // data.
  for (const std::type_info* type : kTypes) {
    // A listed class whose source has no Register call still compiles and links; this lookup is
    // where the omission shows. There is no early exit, so one run names all the missing classes:
    // with two unregistered, two lines are logged.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Guild
