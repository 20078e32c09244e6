/*
 * Defines the calls declared in the matching header, from action points and guild flags to time
 * boxes and the quiz, and the success handlers of three of them. One handler shows a toast and the
 * other two post a record.
 */
#include "net/protocol/commander/commander_calls2.h"

#include "data/tables/to_localize.h"
#include "net/ui_seam.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(CommanderActionPointUseItem)
ZOV_WEB_DEFINE(CommanderBeginnerMoveSector)
ZOV_WEB_DEFINE(SetFavoriteCoordinate)
ZOV_WEB_DEFINE(SetGuildFlag)
ZOV_WEB_DEFINE(RemoveGuildFlag)
ZOV_WEB_DEFINE(AchievementClear)
ZOV_WEB_DEFINE(AchievementInfo)
ZOV_WEB_DEFINE(RecordMaxForceGet)
ZOV_WEB_DEFINE(RoamerReward)
ZOV_WEB_DEFINE(TimeBoxGet)
ZOV_WEB_DEFINE(TimeBoxReward)
ZOV_WEB_DEFINE(AccountChangeProfileImage)
ZOV_WEB_DEFINE(AccountManageWithdraw)
ZOV_WEB_DEFINE(AccountManageWithdrawCheck)
ZOV_WEB_DEFINE(QuizReward)
ZOV_WEB_DEFINE(QuizStatus)

void RemoveGuildFlag::OnSuccess() {
  if (Receive->result) Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(106589));
}

void RecordMaxForceGet::OnSuccess() {
  const Response& r = *Receive;
  // Only an answer for the force_max record is posted; one with another key, or with no key,
  // changes nothing.
  if (r.record_key.empty() || r.record_key != "force_max") return;
  Post({New<Packet::UpdateRecordMaxForce>(r.record)});
}

// The answer object itself is the posted record; none is built from its fields.
void AccountChangeProfileImage::OnSuccess() { Post({Receive}); }

}  // namespace Zov::Net::Web::Protocol

// The record infos of commander_calls2.h.
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::SourceResponseBase)
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::QuizState)
