/*
 * Totals kills, turns a participant's ship entries into a sorted list of table rows, and sizes
 * slots for the war detail popup. WarDetailShips reads each key as a ship id, looks up its row and
 * then sorts; the kill comparison adds up ship entries whether or not their id is known.
 */
#include "ui/mail/reports/mail_war_detail_keys.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "data/records/fleet_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail {

namespace {

int64_t WarDetailKillSum(const Data::Source::Packet::WarDetail& participant) {
  int64_t sum = 0;
  for (const auto& [key, ship] : participant.ship_data) sum += WarDetailKill(ship);
  return sum;
}

// Kind 3 goes after every other kind.
int32_t WarDetailKindOrder(int32_t kind) { return kind == 3 ? std::numeric_limits<int32_t>::max() : kind; }

}  // namespace

int32_t WarDetailKill(const Data::Source::Packet::WarDetailShipInfo& ship) { return ship.kill; }

int64_t WarDetailCompareByKill(const Data::Source::Packet::WarDetail& a, const Data::Source::Packet::WarDetail& b) {
  return WarDetailKillSum(a) - WarDetailKillSum(b);
}

std::vector<WarDetailShip> WarDetailShips(const Data::Source::Packet::WarDetail& participant) {
  std::vector<WarDetailShip> ships;
  // The results point into participant.ship_data and the ship table, so they are usable only while
  // the participant stays alive and unchanged.
  for (const auto& [key, info] : participant.ship_data) {
    int32_t id = 0;
    const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key must be a number in int32 range: "12a" stops at the a and is skipped, as is an
    // empty key.
    if (key.empty() || ec != std::errc() || ptr != key.data() + key.size()) continue;
    if (const auto* row = Table::Manager::unit_ship.GetItem(id)) ships.push_back({row, &info});
  }
  // Kinds 3, 1, 4 come out as 1, 4, 3; ships equal in kind and grade keep the order of ship_data.
  std::stable_sort(ships.begin(), ships.end(), [](const WarDetailShip& a, const WarDetailShip& b) {
    const int32_t ka = WarDetailKindOrder(a.row->KIND), kb = WarDetailKindOrder(b.row->KIND);
    if (ka != kb) return ka < kb;
    return a.row->GRADE > b.row->GRADE;
  });
  return ships;
}

void UiMailAutoHeight::UiMailHeightSlot::Setheight(float height) const {
  const int whole = static_cast<int>(height);
  if (widget) {
    widget->height(whole);
    widget->ResizeCollider();
  }
  if (sprite) sprite->height(whole);
}

}  // namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail
