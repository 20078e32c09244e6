/*
 * Registers the commander calls by name and defines the handlers and the constructor that the
 * header only declares. Each OnSuccess reads the answer through Receive, builds records from it
 * and passes them to Post, the one way the results leave a handler. Answers that carry skins are
 * split, with the skins going out as a SourceViewSkins of their own.
 */
#include "net/protocol/commander/commander_calls.h"

#include "data/records/map_entity_records.h"
#include "data/records/record_context.h"
#include "net/protocol/call_registry.h"
#include "data/records/socket/notice_messages.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterCommanderCalls,
              CommanderBuyCharacter,
              CommanderCharacterChange,
              CommanderNationChange,
              CommanderNicknameChange,
              CommanderTextProfileChange,
              CommanderExpUseItem,
              CommanderLevelUpCheck,
              CommanderLevelUpUpdate,
              CommanderGetBattleState,
              CommanderOtherInformation,
              CommanderBlockUser,
              CommanderBlockUserDetailList,
              CommanderSkillInfo,
              CommanderSkillLearn,
              CommanderSkillActive,
              CommanderSkillChangeSet,
              CommanderSkillReset,
              GetFavoriteCoordinate,
              GetGuildFlagList)

CommanderOtherInformation::CommanderOtherInformation(Str target_account_id) {
  Send.target_account_id = std::move(target_account_id);
  // Filled here, so a caller of this constructor names only the account.
  Send.server_id = Packet::RecordContext::MyServerId();
}

void CommanderOtherInformation::OnSuccess() {
  const Response& r = *Receive;
  // The skin is read through commander_info in the Post below, so an answer without it has to
  // leave here.
  if (!Need(r.commander_info, "commander_info")) return;
  Post({r.commander_info, New<Packet::SourceViewSkins>(r.commander_info->skin)});
}

void CommanderBlockUserDetailList::OnSuccess() {
  const Response& r = *Receive;
  // Empty skin data posts nothing, while an empty user_list is still posted.
  if (!r.skin_data.empty()) Post({New<Packet::SourceViewSkins>(r.skin_data)});
  Post({New<Packet::CommanderBlockDetailList>(r.user_list)});
}

// The flags, then the notice of new map entities that the socket would send:
// one guild flag entity per flag, in list order.
void GetGuildFlagList::OnSuccess() {
  const Response& r = *Receive;
  auto notice = New<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
  notice->seq_id = 0;
  for (const auto& flag : r.guild_flags) notice->entities.push_back(New<Packet::guildflag_MapEntity>(flag));
  // Both records go out even for an empty flag list; the loop then adds no entity.
  Post({New<Zov::Data::Source::GuildFlagList>(r.guild_flags), notice});
}

}  // namespace Zov::Net::Web::Protocol
