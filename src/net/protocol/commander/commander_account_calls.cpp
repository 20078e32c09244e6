/*
 * Registers the commander and account calls by name and defines OnSuccess for those marked
 * ZOV_CUSTOM in the header; calls with ZOV_POST state there what they post. The record definitions
 * at the end pair with the ZOV_RECORD_DECLARE lines.
 */
#include "net/protocol/commander/commander_account_calls.h"

#include "data/tables/to_localize.h"
#include "net/protocol/call_registry.h"
#include "core/ui/ui_seam.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterCommanderAccountCalls,
              CommanderActionPointUseItem,
              CommanderBeginnerMoveSector,
              SetFavoriteCoordinate,
              SetGuildFlag,
              RemoveGuildFlag,
              AchievementClear,
              AchievementInfo,
              RecordMaxForceGet,
              RoamerReward,
              TimeBoxGet,
              TimeBoxReward,
              AccountChangeProfileImage,
              AccountManageWithdraw,
              AccountManageWithdrawCheck,
              QuizReward,
              QuizStatus)

void RemoveGuildFlag::OnSuccess() {
  if (Receive->result) Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(106589));
}

void RecordMaxForceGet::OnSuccess() {
  const Response& r = *Receive;
  // The constructor always asks for "force_max", and a reply under another key is dropped, so its
  // number is not posted as the maximum force.
  if (r.record_key.empty() || r.record_key != "force_max") return;
  Post({New<Packet::UpdateRecordMaxForce>(r.record)});
}

// The response derives from SourceResponseBase and is thus a record itself, so it is posted whole.
void AccountChangeProfileImage::OnSuccess() { Post({Receive}); }

}  // namespace Zov::Net::Web::Protocol

// The record infos of commander_account_calls.h.
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::SourceResponseBase)
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::QuizState)
