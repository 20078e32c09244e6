/*
 * Keeps the state of the normal and deep dark zone and works out counts and prices from it. Both
 * variants pass their record through UpdateDarkZoneDataByInter for the common fields, then replace
 * their own opponent and scout lists. The base class searches those lists through virtual getters,
 * so one lookup serves both variants. Limits and prices are read from event_config on each call,
 * not stored. The notice and battle-result classes simply copy their record.
 */
#include "data/state/progress/dark_zone.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "data/tables/captain_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;

namespace {

int32_t Setting(const char* key) { return Zov::Table::Manager::event_config.GetInt(key); }

// The setting and the server's count differ in 64 bits, held to the count's range.
int32_t DarkZoneCountLeft(int32_t allowed, int32_t used) {
  // With 5 allowed and 2 used, 3 are left; with 7 used, the difference of -2 becomes 0. Widening
  // before the subtraction keeps extreme inputs from overflowing 32 bits.
  return Zov::Number::ClampTo<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(allowed) - used));
}

// A double as a 64-bit integer, cut toward zero and saturated at the range
// (a price that outgrows it stays at the largest value instead of wrapping).
int64_t SaturatedInt64(double value) { return Zov::Number::TruncToInt64(value); }

// Returns a shared pointer because the callers pass a temporary list: the entry must outlive it.
// Null entries are skipped, and an empty id matches nothing, even an entry whose own id is empty.
template <class T>
std::shared_ptr<const T> FindByAccount(const std::vector<std::shared_ptr<const T>>& list, const std::string& accountId) {
  if (accountId.empty()) return nullptr;
  for (const auto& entry : list) {
    if (entry && entry->account_id == accountId) return entry;
  }
  return nullptr;
}

// The record's entries, each held on its own (in its own kind).
template <class TBase, class T>
std::vector<std::shared_ptr<const TBase>> Held(const std::vector<T>& list) {
  std::vector<std::shared_ptr<const TBase>> held;
  held.reserve(list.size());
  // Built as T and only then held as TBase, so the fields of the derived kind aren't sliced off
  // and the object is destroyed as a T.
  for (const auto& entry : list) held.push_back(std::make_shared<const T>(entry));
  return held;
}

}  // namespace

std::vector<const Zov::Table::hero_baseTableItem*> BaseEventStructureForDarkZoneData::captains() const {
  std::vector<const Zov::Table::hero_baseTableItem*> rows;
  for (const auto& key : _captainKeys) {
    // Checked again although the keys had rows when stored, since the table may have changed since
    // then. The result can be shorter than the key list.
    if (const auto* row = Zov::Table::Manager::hero_base.GetItem(key)) rows.push_back(row);
  }
  return rows;
}

void BaseEventStructureForDarkZoneData::UpdateDarkZoneDataByInter(const P::BaseEventStructureForDarkZone& record,
                                                                  const char* typeName) {
  // The shared event fields are filled by the base class; the lines below add what is particular
  // to the dark zone.
  UpdateByInter(record);
  event_rotate = record.rotate;
  battle_ticket = record.battle_ticket;
  battle_ticket_buy_count = record.battle_ticket_buy_count;
  scout_count = record.scout_count;
  last_update_time = record.last_update_time;
  enemy_refresh_time = record.enemy_refresh_time;
  force_value = record.force_value;
  ships = record.ships;
  _captainKeys.clear();
  for (const auto& key : record.captains) {
    // An unknown captain is logged under the caller's type name and left out, while the remaining
    // captains and the rest of the record are still taken.
    if (!Zov::Table::Manager::hero_base.GetItem(key)) {
      Debug::LogErrorFormat("{0}: no hero_base row for the captain {1}", typeName, key);
      continue;
    }
    _captainKeys.push_back(key);
  }
}

int32_t BaseEventStructureForDarkZoneData::RemainBattleTicketBuyCount() const {
  return DarkZoneCountLeft(Setting("DARKZONE_EVENT_ADD_CHALLENGE_COUNT"), battle_ticket_buy_count);
}

int32_t BaseEventStructureForDarkZoneData::RemainFreeScoutCount() const {
  return DarkZoneCountLeft(Setting("DARKZONE_EVENT_INFO_FREE_COUNT"), scout_count);
}

int32_t BaseEventStructureForDarkZoneData::ScoutConsumeGold() const { return Setting("DARKZONE_EVENT_INFO_CREDIT"); }

int64_t BaseEventStructureForDarkZoneData::BuyBattleTicketConsumeGold() const {
  const int64_t base = Setting("DARKZONE_EVENT_ADD_CHALLENGE_CREDIT");
  // With a base of 100 and a multiple of 2, three bought tickets give a factor of 8 and a price of
  // 800; with none bought the factor is 1, so the base price applies. The power is computed as a
  // double because it can outgrow 64 bits, and is cut to the range before the multiplication.
  const int64_t factor = SaturatedInt64(
      std::pow(static_cast<double>(Setting("DARKZONE_EVENT_NEED_CREDIT_MUTIPLE")), static_cast<double>(battle_ticket_buy_count)));
  return Zov::Number::Multiply(base, factor);
}

BaseEventStructureForDarkZoneData::ScoutPtr BaseEventStructureForDarkZoneData::GetScoutData(const std::string& accountId) const {
  return FindByAccount(ScoutBaseList(), accountId);
}

BaseEventStructureForDarkZoneData::TargetPtr BaseEventStructureForDarkZoneData::GetTargetData(const std::string& accountId) const {
  return FindByAccount(TargetBaseList(), accountId);
}

bool EventStructureForDarkZoneData::UpdateBy(const std::shared_ptr<P::EventStructureForDarkZone>& source) {
  if (!source) return false;
  UpdateDarkZoneDataByInter(*source, FullName);
  // The lists are replaced, not merged, so opponents and scouts missing from the new record are
  // gone from the getters. Pointers handed out earlier stay valid.
  _targetBaseList = Held<P::BaseDarkZoneTarget>(source->target_list);
  _scoutBaseList = Held<P::BaseDarkZoneScout>(source->scout_list);
  return true;
}

// Returns a copy of the list, but the entries themselves are shared, so a caller can keep
// iterating after an update.
std::vector<BaseEventStructureForDarkZoneData::TargetPtr> EventStructureForDarkZoneData::TargetBaseList() const { return _targetBaseList; }

std::vector<BaseEventStructureForDarkZoneData::ScoutPtr> EventStructureForDarkZoneData::ScoutBaseList() const { return _scoutBaseList; }

bool EventStructureForDarkZoneDeepData::UpdateBy(const std::shared_ptr<P::EventStructureForDarkZoneDeep>& source) {
  if (!source) return false;
  UpdateDarkZoneDataByInter(*source, FullName);
  _targetBaseList = Held<P::BaseDarkZoneTarget>(source->target_list);
  _scoutBaseList = Held<P::BaseDarkZoneScout>(source->scout_list);
  return true;
}

std::vector<BaseEventStructureForDarkZoneData::TargetPtr> EventStructureForDarkZoneDeepData::TargetBaseList() const { return _targetBaseList; }

std::vector<BaseEventStructureForDarkZoneData::ScoutPtr> EventStructureForDarkZoneDeepData::ScoutBaseList() const { return _scoutBaseList; }

int32_t EventStructureForDarkZoneDeepData::NeedRankForJoin() const { return Setting("DARKZONE_DEEP_EVENT_NEED_RANK"); }

bool OnNotifyEventDarkZoneScoutData::UpdateBy(const std::shared_ptr<P::OnNotifyEventDarkZoneScout>& source) {
  if (!source) return false;
  // Only the account id is kept; the notice carries no fleet into the scout lists.
  target_account_id = source->target_account_id;
  return true;
}

bool OnNotifyEventDarkZoneDeepScoutData::UpdateBy(const std::shared_ptr<P::OnNotifyEventDarkZoneDeepScout>& source) {
  if (!source) return false;
  target_account_id = source->target_account_id;
  return true;
}

bool OnDarkZoneBattleResultData::UpdateBy(const std::shared_ptr<P::OnDarkZoneBattleResult>& source) {
  if (!source) return false;
  DarkZoneType = source->dark_zone_type;
  IsWin = source->is_win;
  ReportId = source->report_id;
  GuildShortName = source->guild_short_name;
  Nickname = source->nickname;
  ProfileImage = source->profile_image;
  EnemyOriginalPoint = source->enemy_original_point;
  EnemyUpdatePoint = source->enemy_update_point;
  MyOriginalPoint = source->my_original_point;
  MyUpdatePoint = source->my_update_point;
  GetReward = source->get_reward;
  return true;
}

}  // namespace Zov::Data::Target
