#pragma once
// Captain equipment for the hall's tests: pieces of the given item keys put
// on a captain in slot order (1601 up), ids "p0", "p1"..., each marked as
// worn by `wearer` (the captain's list key).
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/commander_records.h"

namespace CaptainHallTest {

inline void WearPieces(Zov::Data::Source::Packet::hero& captain, Zov::Data::Source::Packet::HeroInventory& inventory,
                       const std::vector<int32_t>& itemKeys, const std::string& wearer) {
  for (size_t i = 0; i < itemKeys.size(); ++i) {
    Zov::Data::Source::Packet::EquipItem piece;
    piece.id = "p" + std::to_string(i);
    piece.item_key = itemKeys[i];
    piece.equip_hero_id = wearer;
    inventory.equips[piece.id] = piece;
    captain.equips[std::to_string(1601 + i)] = piece.id;
  }
}

}  // namespace CaptainHallTest
