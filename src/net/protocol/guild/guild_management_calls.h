#pragma once
// Running a guild: positions and remarks, votes, commands and messages to the
// members, and the recruiting advertisement.
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- positions and remarks ------------------------------------------------
ZOV_WEB_CALL(GuildPositionApplicantList, Normal, "/api/guild/position/applicant_list",
             (RequestBase),
             (ResponseBase, (List<GuildPositionApplicantInfo>, applicant_list, StartsEmpty),
              (Dict<int64_t>, appoint_time_limit, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::GuildPositionApplicantList>(r.applicant_list, r.appoint_time_limit)))

// The member screen reads the answer.
ZOV_WEB_CALL(GuildPositionApply, Normal, "/api/guild/position/apply",
             (RequestBase, (int32_t, position)),
             (ResponseBase, (List<GuildPositionApplicantInfo>, application_list, StartsEmpty)),
             (position))

ZOV_WEB_CALL(GuildPositionAppointment, Normal, "/api/guild/position/appointment",
             (RequestBase, (Str, target_account_id), (int32_t, guild_position), (bool, is_appointment)),
             (ResponseBase, (Ptr<AccountSummary>, user)),
             (target_account_id, guild_position, is_appointment),
             ZOV_POST(r.user))

ZOV_WEB_CALL(GuildRemarkWrite, Normal, "/api/guild/remark/write",
             (RequestBase, (Str, remark), (Str, target_account_id)),
             (ResponseBase, (Ptr<AccountSummary>, member_info)),
             (remark, target_account_id),
             ZOV_POST(r.member_info))

// ---- votes ----------------------------------------------------------------
ZOV_WEB_CALL_OPEN(GuildVoteCreate, Normal, "/api/guild/vote/create",
                  (RequestBase, (Str, title), (Str, description), (Str, item_1), (Str, item_2), (Str, item_3),
                   (Str, item_4), (Str, item_5), (Str, item_6), (int32_t, vote_type), (int32_t, show_option),
                   (int32_t, time_type), (List<std::string>, members), (Str, filter_title)),
                  (ResponseBase, (Ptr<GuildVoteInfo>, vote_info)),
                  ())
  // The first six choices fill item_1 to item_6 (the others stay null);
  // filter_title is the title with its prohibited words masked.
  GuildVoteCreate(std::string title, std::string description, int32_t vote_type, int32_t show_option,
                  int32_t time_type, std::vector<std::string> members, const std::vector<std::string>& items);
  ZOV_POST(r.vote_info)
};

// The caller reads the deleted votes.
ZOV_WEB_CALL(GuildVoteDelete, Normal, "/api/guild/vote/delete",
             (RequestBase, (List<int32_t>, vote_id_list, StartsEmpty)),
             (ResponseBase, (List<int32_t>, vote_id_list, StartsEmpty)),
             (vote_id_list))

ZOV_WEB_CALL(GuildVoteList, Normal, "/api/guild/vote/list",
             (RequestBase),
             (ResponseBase, (List<GuildVoteInfo>, vote_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::GuildVoteList>(r.vote_list)))

ZOV_WEB_CALL(GuildVoting, Normal, "/api/guild/vote/voting",
             (RequestBase, (int32_t, vote_id), (Str, vote_result)),
             (ResponseBase, (Ptr<GuildVoteInfo>, vote_info)),
             (vote_id, vote_result),
             ZOV_POST(r.vote_info))

// ---- commands and messages ------------------------------------------------
// The screen reads `send_count`.
ZOV_WEB_CALL_OPEN(GuildActionCommandSend, Normal, "/api/guild/action/guild_command/send",
                  (RequestBase, (Str, command_type), (Str, target_account_id)),
                  (ResponseBase, (int32_t, send_count)),
                  (command_type, target_account_id))
  // To every member: no target.
  explicit GuildActionCommandSend(Str command_type) { Send.command_type = std::move(command_type); }
};

// Not sent by the client.
ZOV_WEB_CALL(GuildActionSendMessage, Normal, "/api/guild/action/send_message",
             (RequestBase, (int32_t, guild_id), (Str, contents), (Str, param)),
             (ResponseBase, (bool, result)),
             (guild_id, contents, param))

// ---- recruiting advertisement ---------------------------------------------
ZOV_WEB_CALL(GuildPRCount, Normal, "/api/guild/action/pr/count",
             (RequestBase),
             (ResponseBase, (int32_t, pr_count), (std::string, pr_text)),
             (),
             ZOV_POST(New<Packet::GuildPRInfo>(r.pr_count, r.pr_text)))

// The screen reads `pr_count`.
ZOV_WEB_CALL(GuildPRSend, Normal, "/api/guild/action/pr/send",
             (RequestBase, (int64_t, price), (Str, pr_msg)),
             (ResponseBase, (int32_t, pr_count), (Ptr<Resource>, resources)),
             (price, pr_msg),
             ZOV_POST(r.resources))

}  // namespace Zov::Net::Web::Protocol
