/*
 * Handles the answers of the common, chat, skin, tutorial and station calls that need more than a
 * plain list of records. The handlers check that the needed part of the answer is there, reshape
 * it and post it; where skins come along, they are posted ahead of the report or messages they
 * belong to. Chat history is also compared with the index held in ClientState.
 */
#include "net/protocol/common/common_calls.h"

#include "data/records/record_context.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"

namespace Zov::Net::Web::Protocol {

// The module id is taken as a number or as a text: the default call names module 0.
template <>
std::shared_ptr<IProtocol> DefaultCall<GetModule>() {
  // The typed zero selects the numeric constructor, which turns it into decimal text for
  // module_id.
  return std::make_shared<GetModule>(int64_t{0});
}

ZOV_WEB_CALLS(RegisterCommonCalls,
              CommonAdGet,
              CommonUseCoupon,
              CommonUserFind,
              CommonMultipleUserInfo,
              GetDailyBriefing,
              OffDailyBriefing,
              GetMonsterSpawnMaxLevel,
              GetSharedCaptainInfo,
              GetSharedGuildVoteResult,
              GetSharedReportInfo,
              GetPrevChattingMessage,
              UseMegaphone,
              SkinGetList,
              SkinActivate,
              SkinApply,
              SkinGetDetail,
              TutorialGet,
              TutorialSet,
              TutorialDelete,
              TutorialFirstReward,
              ShipInfoRefresh,
              StationAttackInfo,
              GetModule)

Ptr<Packet::SourceViewSkins> OwnSkinView(const List<Packet::PacketSkinInformation>& skins) {
  std::vector<Packet::PacketSkinInformation> applied;
  for (const auto& skin : skins) {
    // Owned skins that aren't applied are left out: of three skins with one applied, the view
    // holds one.
    if (skin.apply) applied.push_back(skin);
  }
  // Built even when nothing is applied, so callers get a view with an empty list, not a null
  // pointer.
  return New<Packet::SourceViewSkins>(std::string(), Packet::RecordContext::MyAccountId(), applied);
}

void GetSharedReportInfo::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.report, "report")) return;
  if (!r.report->skin_data.empty()) Post({New<Packet::SourceViewSkins>(r.report->message_id, r.report->skin_data)});
  // The category comes from the request and may be unset there, hence the fallback. The single
  // report is wrapped in a list because the record takes several mails.
  auto mails = New<Packet::SourceMailSetAndAdd>(Send.category.value_or(""),
                                                std::vector<std::shared_ptr<Packet::PacketBaseMail>>{r.report});
  // Has to be set before Post, so that the record goes out already marked as shared.
  mails->SetShare(true);
  Post({mails});
}

void GetPrevChattingMessage::OnSuccess() {
  const Response& r = *Receive;
  // The front element is read next, which needs at least one message.
  if (r.chat_logs.empty()) return;
  // The client already holds the messages from this index.
  const auto prevIndex = ClientState::ChatGroupPrevIndex(r.chat_logs.front().chat_type);
  if (prevIndex && *prevIndex == r.chat_data_index) return;
  std::vector<Packet::DataSkinInformation> skins;
  for (const auto& log : r.chat_logs) {
    for (const auto& skin : log.skin) {
      // Skins without an account id are dropped; the others are paired with the object_id of their
      // message.
      if (!skin.account_id.empty()) skins.emplace_back(log.object_id, skin);
    }
  }
  if (!skins.empty()) Post({New<Packet::SourceViewSkins>(std::move(skins))});
  Post({New<Packet::ChattingMessages>(r.chat_logs, r.chat_data_index)});
}

void TutorialSet::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.result, "result")) return;
  Post({New<Packet::SourceSetTurorial>(*r.result)});
}

void StationAttackInfo::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.station, "station")) return;
  const Packet::Station& station = *r.station;
  SourceDatas records{r.resources, New<Packet::Ships>(r.ships), r.station,
                      New<Packet::workbenchnet>(station.workbenches), New<Packet::StationBuffs>(station.station_buff_list)};
  // Modules and tasks join the same list, so one update carries everything: five fixed records,
  // two modules and three tasks make ten.
  for (const auto& [id, module] : station.modules) records.push_back(module);
  for (const auto& task : station.tasks) records.push_back(task);
  UpdateSourceData(records);
}

}  // namespace Zov::Net::Web::Protocol
