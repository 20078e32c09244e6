/*
 * Holds the player's ships, the ships in the shelter with their housing countdown, and the fleet
 * presets. Server records replace or patch the stored lists, and the queries combine them with
 * table rows looked up by ship id to give counts, power, cost and ability sums. Sheltered ships
 * are kept apart from the ship list, so some totals add them through the record context while
 * others leave them out. The shelter countdown lives in the shared task timer, and its end
 * triggers the move-out through the state seams.
 */
#include "data/state/base/ship_targets.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/number/number.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/records/record_context.h"
#include "data/state/server_time.h"
#include "data/state/state_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

namespace P = Zov::Data::Source::Packet;

namespace {

// Null for an id without a table row. The sums and filters below skip such ships instead of
// failing.
const Zov::Table::unit_shipTableItem* RowOf(int32_t shipId) { return Zov::Table::Manager::unit_ship.GetItem(shipId); }

int32_t ShelterCount(int32_t shipId) { return P::RecordContext::ShelterShipCount(shipId); }

}  // namespace

// ---- ShipData ----

bool ShipData::UpdateBy(const std::shared_ptr<P::Ships>& source) {
  // Ability values are computed from ship_list, so cached ones are dropped with every change to
  // it. A null record empties the list.
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  ship_list = source ? source->ships : std::vector<Ship>{};
  return true;
}

bool ShipData::UpdateBy(const std::shared_ptr<Ship>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  if (!source) return true;
  auto same = std::find_if(ship_list.begin(), ship_list.end(), [&](const Ship& s) { return s.ship_id == source->ship_id; });
  if (same == ship_list.end()) {
    // An id not held yet is appended. A held one is overwritten, or erased once its total is 0, so
    // a used-up ship type leaves the list. A null record returns earlier and keeps the list.
    ship_list.push_back(*source);
  } else if (source->total() != 0) {
    *same = *source;
  } else {
    ship_list.erase(same);
  }
  return true;
}

// Returns a copy, so the result stays valid when a later record changes ship_list.
std::optional<ShipData::Ship> ShipData::GetShip(int32_t id) const {
  auto found = std::find_if(ship_list.begin(), ship_list.end(), [id](const Ship& s) { return s.ship_id == id; });
  if (found == ship_list.end()) return std::nullopt;
  return *found;
}

std::vector<ShipData::Ship> ShipData::GetShips(int32_t kind) const {
  std::vector<Ship> out;
  for (const Ship& ship : ship_list) {
    const auto* row = RowOf(ship.ship_id);
    if (row && row->KIND == kind) out.push_back(ship);
  }
  return out;
}

// Counts come from the server and power from the tables: summed in 64 bits
// and held to the 32-bit result, so no answer makes them wrap.
int32_t ShipData::TotalAnchorCount() const {
  int64_t sum = 0;
  for (const Ship& ship : ship_list) sum = Number::Add(sum, ship.anchor);
  return Number::ClampTo<int32_t>(sum);
}

int32_t ShipData::GetShipTotalExhibition() const {
  int64_t sum = 0;
  for (const Ship& ship : ship_list) sum = Number::Add(sum, ship.sailing);
  return Number::ClampTo<int32_t>(sum);
}

int32_t ShipData::TotalPresetCount() const {
  int64_t sum = 0;
  // Adds anchored, sailing and sheltered ships. The loop runs over ship_list, so a ship id found
  // only in the shelter adds nothing.
  for (const Ship& ship : ship_list) sum = Number::Sum({sum, ship.anchor, ship.sailing, ShelterCount(ship.ship_id)});
  return Number::ClampTo<int32_t>(sum);
}

int32_t ShipData::GetShipPower() const {
  int64_t power = 0;
  for (const Ship& ship : ship_list) {
    const auto* row = RowOf(ship.ship_id);
    if (!row) continue;
    const int64_t count = Number::Add(ship.anchor, ship.sailing);
    // Each ship type is cut to a whole number before it is added: with an INF of 1.5, 3 ships give
    // 4.5 and count as 4, and two such types total 8, not 9.
    power = Number::Add(power, Number::TruncToInt64(row->INF * static_cast<float>(count)));
  }
  return Number::ClampTo<int32_t>(power);
}

float ShipData::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  float sum = 0.0f;
  for (const Ship& ship : ship_list) {
    // Only sailing ships contribute; anchored ones give no ability.
    if (ship.sailing <= 0) continue;
    const auto* row = RowOf(ship.ship_id);
    if (!row) continue;
    float perShip = 0.0f;
    for (const Zov::Table::ColumnText* skillKey : {&row->ABILITY1, &row->ABILITY2, &row->ABILITY3}) {
      // A skill column may be empty or hold the word none; both mean there is no skill to look up.
      if (skillKey->empty() || *skillKey == "none") continue;
      const auto* skill = Zov::Table::Manager::skill_ship.GetItem(*skillKey);
      if (skill && AbilityBaseMatches(skill->ABILITY_KEY, key, type, target)) perShip += skill->VALUE;
    }
    // The matching skills of one ship are added first and then multiplied by the ships at sail:
    // values 0.5 and 0.25 with 4 ships give 3.
    sum += perShip * static_cast<float>(ship.sailing);
  }
  return sum;
}

double ShipData::GetShipCost() const {
  float sum = 0.0f;
  for (const Ship& ship : ship_list) {
    const auto* row = RowOf(ship.ship_id);
    // Covers anchored and sailing ships; the cost of sheltered ones comes from ShelterShipData.
    // The sum runs in float and is widened only on return, so the result has float precision.
    if (row) sum += row->COST * static_cast<float>(Number::Add(ship.anchor, ship.sailing));
  }
  return static_cast<double>(sum);
}

int32_t ShipData::GetShipFactoryWaiting(int32_t shipId) const {
  const auto ship = GetShip(shipId);
  return ship ? ship->anchor : 0;
}

int32_t ShipData::GetShipFactoryTotal(int32_t shipId) const {
  const auto ship = GetShip(shipId);
  // An id missing from ship_list gives 0 before the shelter is asked.
  return ship ? Number::ClampTo<int32_t>(Number::Sum({ship->anchor, ship->sailing, ShelterCount(shipId)})) : 0;
}

// ---- ShelterShipData ----

ShelterShipData::~ShelterShipData() { _followUp.Dispose(); }

// The follow-up ends first, so cancelling the countdown cannot start a move-out. The shared
// countdown is cancelled only if it is still the one this object set; one that has since taken its
// place under the same key keeps running.
void ShelterShipData::CancelTimers() {
  _followUp.Dispose();
  _followUp = Rx::Disposable();
  if (_timer && TaskTimer::Instance()->Get(TaskTimer::Key::HousingShips) == _timer) {
    TaskTimer::Instance()->Cancel(TaskTimer::Key::HousingShips);
  }
  _timer = nullptr;
}

bool ShelterShipData::UpdateBy(const std::shared_ptr<P::ShelterShips>& source) {
  // The times are checked before any stored ship or the running follow-up is touched.
  if (source) CheckServerTimes({{"startTime", source->startTime}, {"endTime", source->endTime}});
  ships.clear();
  // The previous follow-up must go before the countdown is set again, otherwise a renewed
  // countdown could trigger two move-outs.
  _followUp.Dispose();
  _followUp = Rx::Disposable();
  if (!source) return true;
  for (const auto& [id, count] : source->ships) {
    // Ships with a count of 0 are not stored, so an id in the map has a non-zero count.
    if (count != 0) ships[id] = count;
  }
  auto timers = TaskTimer::Instance();
  // An empty or reversed span, such as 0 and 0, means no housing is running: the countdown is
  // cancelled and nothing is scheduled.
  if (source->startTime >= source->endTime) {
    timers->Cancel(TaskTimer::Key::HousingShips);
    _timer = nullptr;
    return true;
  }
  _timer = timers->AddOrSetWithSeconds(TaskTimer::Key::HousingShips, int64_t{source->startTime},
                                       int64_t{source->endTime});
  if (_timer) {
    // Runs 1 second after the end. The callback captures nothing and asks for the shelter and its
    // ships when it fires, so it works with the state of that moment and does nothing if there is
    // no shelter.
    _followUp = _timer->ObservableOnEnd().Delay(1.0).Subscribe([](const Vantel::Utility::ITimerPtr&) {
      const std::string shelter = ZOV_CALL_SEAM(StateSeamsOf().UniqueModuleId, EModuleType::shelter);
      if (shelter.empty()) return;
      const auto held = ZOV_CALL_SEAM(StateSeamsOf().HeldShelterShips);
      ZOV_CALL_SEAM(StateSeamsOf().ShelterShipMoveOut, shelter, held);
    });
  }
  return true;
}

int32_t ShelterShipData::GetCurrentShip() const {
  int64_t sum = 0;
  for (const auto& entry : ships) sum = Number::Add(sum, entry.second);
  return Number::ClampTo<int32_t>(sum);
}

int32_t ShelterShipData::GetMaxShip() const {
  // Without a shelter module there is no level to build a key from, so the capacity is 0.
  if (ZOV_CALL_SEAM(StateSeamsOf().UniqueModuleId, EModuleType::shelter).empty()) return 0;
  char key[32];
  // The level is padded to two digits to match the table keys: level 3 gives shelter_03 and level
  // 12 gives shelter_12. A level without a row gives 0.
  std::snprintf(key, sizeof(key), "shelter_%02d", UniqueModuleLevel(EModuleType::shelter));
  const auto* row = Zov::Table::Manager::module_shelter.GetItem(key);
  return row ? row->MAX_SHIP : 0;
}

int32_t ShelterShipData::GetShipCount(int32_t key) const {
  auto found = ships.find(key);
  return found == ships.end() ? 0 : found->second;
}

double ShelterShipData::GetShipCost() const {
  float sum = 0.0f;
  for (const auto& [id, count] : ships) {
    const auto* row = RowOf(id);
    if (row) sum += row->COST * static_cast<float>(count);
  }
  return static_cast<double>(sum);
}

// ---- FleetPresetList ----

bool FleetPresetList::UpdateBy(const std::shared_ptr<P::FleetPresetList>& source) {
  // A null record keeps the presets already held, unlike the ship lists above, which a null list
  // record empties.
  if (!source) return true;
  presets = source->presets;
  preset_count = source->preset_count;
  return true;
}

std::optional<FleetPresetList::FleetPreset> FleetPresetList::GetPreset(int32_t num) const {
  auto found = std::find_if(presets.begin(), presets.end(), [num](const FleetPreset& p) { return p.preset_number == num; });
  if (found == presets.end()) return std::nullopt;
  return *found;
}

std::string FleetPresetList::GetPresetName(int32_t num) const {
  if (const auto preset = GetPreset(num)) return preset->fleet_name;
  // Preset numbers start at 0 but are shown from 1, so preset 0 ends in 1. The addition is done in
  // 64 bits, so the largest number cannot overflow. A held preset returns its stored name as it
  // is, even an empty one.
  return Zov::Extension::ToLocalize(102513) + " " + std::to_string(int64_t{num} + 1);
}

}  // namespace Zov::Data::Target
