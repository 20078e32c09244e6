/*
 * Keeps the occupation-planet war state in step with incoming records and decides when to ask for
 * fresh war status. A full record and a status notice both store the points and then renew one
 * countdown, whose length depends on the cheapest store row still on sale, so the points must be
 * set first. The request goes out at once from a notice or later when the countdown ends. The
 * other classes copy planet status by grade, and one planet's details, out of their records.
 */
#include "data/state/progress/occupation_planet_war.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/progress/event_center.h"
#include "data/state/state_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "platform/rx/observable.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;
using Vantel::Utility::Timer;

namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

// Null both when there is no event center and when the center returns no such event, so callers
// need a single check.
EveneCenter::InformationPtr CenterEvent(int32_t code) {
  const auto center = CurrentEventCenter();
  return center ? center->GetEvent(code) : nullptr;
}

bool IsIng(int32_t code) {
  const auto center = CurrentEventCenter();
  return center && center->GetState(code) == EveneCenter::State::Ing;
}

}  // namespace

EventStructureForOccupationPlanetWarData::~EventStructureForOccupationPlanetWarData() { DisposeRefresh(); }

// Unsubscribes before disposing the timer, so nothing the disposal does can reach the callback.
// Works on an object that has no timer yet.
void EventStructureForOccupationPlanetWarData::DisposeRefresh() {
  _refreshSubscription.Dispose();
  _refreshSubscription = Rx::Disposable();
  if (_refreshTimer) _refreshTimer->Dispose();
  _refreshTimer = nullptr;
}

bool EventStructureForOccupationPlanetWarData::UpdateBy(const std::shared_ptr<P::EventStructureForOccupationPlanetWar>& source) {
  if (!source) return false;
  IsReceiveEventData = true;
  UpdateByInter(*source);
  StoreHistory = source->occupy_store_history;
  TotalPoint = source->occupy_point;
  StorePoint = source->occupy_store_point;
  DefensePPS = source->occupy_planet_event_pps;
  MyRanking = source->my_ranking_info;
  IsOnStoreAlarm = source->store_alarm;
  // Must come last: the countdown reads the history, store points, defence rate and alarm flag set
  // above.
  RefreshEventDataTimer();
  return true;
}

bool EventStructureForOccupationPlanetWarData::UpdateBy(
    const std::shared_ptr<P::RankingInfo<P::RankingOccupationPlanetWar>>& source) {
  if (!source) return false;
  MyRanking = source->my_ranking;
  return true;
}

// Refreshes only the three point values; history, ranking and alarm flag stay from the last full
// record. The countdown is renewed even when no request follows.
bool EventStructureForOccupationPlanetWarData::UpdateBy(
    const std::shared_ptr<Net::Socket::Protocol::OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY>& source) {
  if (!source) return false;
  const auto& info = source->planet_war_event_info;
  TotalPoint = info.occupy_point;
  StorePoint = info.occupy_store_point;
  DefensePPS = info.occupy_planet_event_pps;
  RefreshEventDataTimer();

  const auto event = CenterEvent(kWarEventCode);
  if (!IsReceiveEventData || !event || !IsOnStoreAlarm) return true;
  if (!event->IsIng() || event->IsReddot()) return true;
  // A store with nothing left to buy never becomes affordable.
  const auto minimum = minStoreItemPoint();
  // Having exactly the minimum is enough: with a cheapest row of 100, 99 points send nothing and
  // 100 points send the request.
  if (!minimum || StorePoint < *minimum) return true;
  SendOccupationPlanetWarStatus();
  return true;
}

std::optional<int64_t> EventStructureForOccupationPlanetWarData::minStoreItemPoint() const {
  std::optional<int64_t> minimum;
  for (const auto& entry : Zov::Table::Manager::store_planet_war.dicData) {
    const auto* row = entry.value;
    // Only TYPE 2 rows can sell out; rows of another type count whatever the history says. With
    // LIMIT 3, a TYPE 2 row drops out at 3 bought, and a row without history counts as 0 bought.
    if (row->TYPE == 2) {
      const auto* bought = GetHistoryItem(row->KEY);
      if ((bought ? bought->count : 0) >= row->LIMIT) continue;
    }
    if (!minimum || row->POINT < *minimum) minimum = row->POINT;
  }
  return minimum;
}

// The pointer refers into StoreHistory, so it must not be kept across a full record, which
// replaces that list.
const P::OccupationPlanetWarStoreHistoryItem* EventStructureForOccupationPlanetWarData::GetHistoryItem(
    int32_t storeKey) const {
  const auto it = std::find_if(StoreHistory.begin(), StoreHistory.end(),
                               [storeKey](const auto& item) { return item.store_key == storeKey; });
  return it != StoreHistory.end() ? &*it : nullptr;
}

void EventStructureForOccupationPlanetWarData::RefreshEventDataTimer() {
  DisposeRefresh();
  const int64_t nowTicks = Timer::SynchronizedTick();
  const int64_t nowSeconds = Zov::Number::FloorToInt64(static_cast<double>(nowTicks) / Engine::TimeSpan::TicksPerSecond);
  // Adding a day before the second modulo keeps the remainder in 0..86399 even for a negative
  // time. For 90000 the remainder is 3600, so the day starts at 86400 and the deadline below is
  // second 172801.
  const int64_t dayStart = nowSeconds - ((nowSeconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  int64_t deadlineTicks = (dayStart + kSecondsPerDay + 1) * Engine::TimeSpan::TicksPerSecond;

  const auto minimum = minStoreItemPoint();
  // An estimate makes sense only while the points are still short and growing; the positive rate
  // also rules out a division by zero below.
  if (minimum && *minimum > StorePoint && IsOnStoreAlarm && DefensePPS > 0 && IsIng(kWarEventCode)) {
    const float get = Zov::Table::Manager::event_config.GetFloat("PLANET_SHOP_P_GET");
    const float need = Zov::Table::Manager::event_config.GetFloat("PLANET_SHOP_P_GET_NEED");
    // For 60 missing points, get 2, need 10 and a rate of 5: 60 / 2 * 10 = 300, and 300 / 5 = 60
    // seconds.
    const float seconds = (static_cast<float>(Zov::Number::Subtract(*minimum, StorePoint)) / get * need) / DefensePPS;
    // With no points per step (or a result beyond any date) there is no
    // estimate: the next day stays the deadline.
    if (get != 0 && std::isfinite(seconds) && seconds >= 0 && seconds < static_cast<float>(2 * kSecondsPerDay)) {
      // The fraction of a second is dropped. The bound of two days checked above keeps this cast
      // and the multiplication in range.
      const int64_t estimate = nowTicks + static_cast<int64_t>(seconds) * Engine::TimeSpan::TicksPerSecond;
      deadlineTicks = std::min(deadlineTicks, estimate);
    }
  }

  // Clamped to 0 so that the timer never gets a negative length.
  _refreshTimer = Timer::Create(std::max<int64_t>(0, deadlineTicks - nowTicks), int64_t{0}, false);
  _refreshSubscription = _refreshTimer->ObservableOnEnd().Subscribe([](const auto&) {
    // The store event is checked when the countdown ends, not when it is set, since its state may
    // change in between. Nothing is captured, so the callback doesn't depend on this object's
    // lifetime.
    if (IsIng(kStoreEventCode)) SendOccupationPlanetWarStatus();
  });
  _refreshTimer->Start();
}

// The flags are compared as a whole, not bit by bit: 4096 gives War, but 4096 with any other bit
// set gives WaitWar. A missing start or end time wins over the flags.
OccupationPlanetStatusInformation::PlanetState OccupationPlanetStatusInformation::State() const {
  if (StateStartTime == 0 || StateEndTime == 0) return PlanetState::Disable;
  if (Flags == WAR_OCCUPATION_PLANET) return PlanetState::War;
  if (Flags == CONQUER_OCCUPATION_PLANET) return PlanetState::Peace;
  return PlanetState::WaitWar;
}

OccupationPlanetStatusInformation& OccupationPlanetStatusInformation::SetInformation(const P::OccupationPlanetStatus& source) {
  PlanetKey = source.planet_key;
  Flags = source.flags;
  StateStartTime = source.conquer_term.start_time;
  StateEndTime = source.conquer_term.end_time;
  Owner = source.owner;
  Occupant = source.occupant;
  IsOccupied = source.occupied;
  return *this;
}

OccupationPlanetGradeStatusInformation& OccupationPlanetGradeStatusInformation::SetInformation(
    const P::OccupationPlanetGradeStatus& source) {
  Grade = source.grade;
  PlanetCount = source.occupation_planet_count;
  OccupiedPlanetCount = source.occupant_count;
  // Cleared first because the planets are appended; otherwise a second record for the same grade
  // would list them twice.
  PlanetStatusList.clear();
  for (const auto& planet : source.occupation_planet_list) PlanetStatusList.emplace_back().SetInformation(planet);
  return *this;
}

bool OccupationPlanetStatusData::UpdateBy(const std::shared_ptr<P::OccupationPlanetGradeStatusList>& source) {
  if (!source) return false;
  for (const auto& grade : source->occupation_planet_list) {
    auto it = std::find_if(GradeStatusList.begin(), GradeStatusList.end(),
                           [&grade](const auto& entry) { return entry.Grade == grade.grade; });
    // The iterator is taken from emplace because growing the vector may move its elements and
    // invalidate older iterators.
    if (it == GradeStatusList.end()) it = GradeStatusList.emplace(GradeStatusList.end());
    it->SetInformation(grade);
  }
  return true;
}

// The pointer may dangle after the next update, which can append a grade and move the list.
const OccupationPlanetGradeStatusInformation* OccupationPlanetStatusData::GetGradeStatus(int32_t grade) const {
  const auto it = std::find_if(GradeStatusList.begin(), GradeStatusList.end(),
                               [grade](const auto& entry) { return entry.Grade == grade; });
  return it != GradeStatusList.end() ? &*it : nullptr;
}

bool OccupationPlanetInfo::UpdateBy(const std::shared_ptr<P::OccupationPlanetInfo>& source) {
  if (!source) return false;
  MapEntity = source->planet;
  EventState = source->state;
  EventStateEndTime = source->state_end_time;
  ServerAchievement = source->server_achievement;
  PlanetState = source->planet_state;
  OccupiedPlanetTime = source->occupied_planet_time;
  DefenderFleetInfo = source->npc_fleet_info;
  return true;
}

}  // namespace Zov::Data::Target
