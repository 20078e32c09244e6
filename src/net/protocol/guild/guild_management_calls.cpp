/*
 * Registers the guild management calls and builds the request of GuildVoteCreate, whose list of
 * choices has to be spread over separate numbered fields.
 */
#include "net/protocol/guild/guild_management_calls.h"

#include "net/protocol/call_registry.h"
#include "net/protocol/prohibit_filter.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterGuildManagementCalls,
              GuildPositionApplicantList,
              GuildPositionApply,
              GuildPositionAppointment,
              GuildRemarkWrite,
              GuildVoteCreate,
              GuildVoteDelete,
              GuildVoteList,
              GuildVoting,
              GuildActionCommandSend,
              GuildActionSendMessage,
              GuildPRCount,
              GuildPRSend)

GuildVoteCreate::GuildVoteCreate(std::string title, std::string description, int32_t vote_type, int32_t show_option,
                                 int32_t time_type, std::vector<std::string> members,
                                 const std::vector<std::string>& items) {
  // Runs before the next line moves the title away; after the move the filter would read a string
  // with unspecified contents.
  Send.filter_title = ToProhibitFilterText(title);
  Send.title = std::move(title);
  Send.description = std::move(description);
  Send.vote_type = vote_type;
  Send.time_type = time_type;
  Send.show_option = show_option;
  Send.members = std::move(members);
  Str* slots[] = {&Send.item_1, &Send.item_2, &Send.item_3, &Send.item_4, &Send.item_5, &Send.item_6};
  // Both bounds are needed: the size stops a short list, the 6 stops at the end of slots. With
  // eight items, items[6] and items[7] are not sent.
  for (size_t i = 0; i < items.size() && i < 6; ++i) *slots[i] = items[i];
}

}  // namespace Zov::Net::Web::Protocol
