/*
 * Applies incoming records to the account, visit-count and refresh-flag targets, each UpdateBy
 * answering whether listeners should hear of a change. An account record also yields a trigger
 * fact and a nested MyGuild record. Both visit-count records end in one overload, which stamps the
 * time NeedRefresh compares.
 */
#include "data/store/account_state.h"

#include "data/records/guild_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/records/socket/notice_messages.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

bool Account::UpdateBy(const std::shared_ptr<Source::Packet::Account>& source) {
  user_id = source->user_id;
  server_id = source->server_id;
  account_id = source->account_id;
  auto membership = std::make_shared<Source::Packet::MyGuild>(source->guild_id, source->guild_rank);
  resources = source->resources;
  captain_gacha_max_free_count = source->captain_gacha_max_free_count;
  sector_move_first_connect = source->sector_move_first_connect;
  // Guild id 0 reports the fact as off.
  ZOV_CALL_SEAM(Local::LocalSeamsOf().ReportActivated, std::string("ClanJoin"), source->guild_id != 0);
  // Posted last, so whoever reacts to the membership already reads the new account fields.
  Manager::UpdateSourceData({membership});
  return true;
}

bool VisitCountData::UpdateBy(const std::shared_ptr<Source::VisitCount>& source) {
  // A record without counts empties the map, yet still counts as an update.
  _visits = source->BattleCount ? *source->BattleCount : Zov::X::Dict<int32_t>{};
  _last_update_time = Engine::DateTime::UtcNow();
  return true;
}

bool VisitCountData::UpdateBy(const std::shared_ptr<Source::Packet::AccountExtraInfo>& source) {
  return UpdateBy(std::make_shared<Source::VisitCount>(std::make_shared<Zov::X::Dict<int32_t>>(source->battle_count)));
}

int32_t VisitCountData::VisitCount(const std::string& typeName) const {
  auto found = _visits.find(typeName);
  return found == _visits.end() ? 0 : found->second;
}

bool VisitCountData::NeedRefresh() const {
  // Counts never fetched are always asked for: the minimum date falls on the
  // 1st of January, so by the day alone a new session on that day would
  // never fetch them.
  if (_last_update_time == Engine::DateTime::MinValue()) return true;
  // From 23:59 UTC on 1 March to 00:01 on 2 March the day goes from 60 to 61, so two minutes
  // suffice.
  return Engine::DateTime::UtcNow().DayOfYear() != _last_update_time.DayOfYear();
}

bool RefreshFlag::UpdateBy(const std::shared_ptr<Net::Web::Extra>& source) {
  // A 0 still overwrites the held flag, though nothing is announced.
  Flag = source->refresh_flag;
  return Flag != 0;
}

bool RefreshFlag::UpdateBy(const std::shared_ptr<Net::Socket::Protocol::REFRESH_INFO_NOTIFY>& source) {
  Flag = source->refresh_flag;
  return Flag != 0;
}

}  // namespace Zov::Data::Target
