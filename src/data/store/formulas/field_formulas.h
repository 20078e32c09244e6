#pragma once
// Estimates for the galaxy map: the simple battle power of a ship list, the
// bonus target of an attacked object, seconds per map cell, and travel times
// that count the slow zone around the sector's centre. The servers decide
// the real outcome. Float and double steps follow the order of the game's
// own arithmetic, so the client shows the times the server uses.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/x/ordered_map.h"
#include "core/util/game/game_enums.h"
#include "data/records/map_entity_records.h"
#include "data/state/commander/hero.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

namespace Zov::Table {
struct unit_shipTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Formula {

class Field {
 public:
  using EntityType = Source::Packet::MapEntity::Type;

  // The slow zones: the one square of side 2n + 1 cells whose lower corner
  // is (601 - n, 601 - n), n = "FIELD_MOVE_SPEED_DOWN_RANGE"; made on first use.
  static const std::vector<Engine::Rect>& DebuffAreaList();

  // INF x count over the ships that have a row, rounded down; 0 for no list.
  static int32_t CalculateBattlePower(const std::map<int32_t, int32_t>* ships);
  // The same with ship ids as text (ids that are not integers are skipped).
  static int32_t CalculateBattlePower(const Zov::X::OrderedMap<std::string, int32_t>* ships);
  static Data::Ability::Target GetAbilityTargetTypeByFieldObjectType(EntityType type, const std::string* subType);

  // Battle points and speeds under captains. Every step runs in double in
  // the order written below; a missing captain (null) adds nothing.
  using Hero = Target::DataHero::Hero;
  // One ship of a fleet known only by its captains' hero_base keys: their
  // trigger skills and their hero abilities on all ships or on the ship's kind.
  static float CalcOtherShipBattlePoint(const Table::unit_shipTableItem& ship, const std::string& mainCaptainKey,
                                        const std::string& subCaptainKey, int32_t targetType);
  // That x count over the ships that have a row; no rounding.
  static float CalcOtherFleetBattlePoint(const std::map<int32_t, int32_t>& ships, const std::string& mainCaptainKey,
                                         const std::string& subCaptainKey, int32_t targetType);
  // One ship type of the player's fleet against an object of `targetType`:
  // the player's own abilities count only when `isMine`, the occupied-planet
  // terms only against an occupied object.
  static float CalcShipBattlePoint(int32_t shipCount, const Table::unit_shipTableItem& ship, const Hero* heroMain,
                                   const Hero* heroSub, EntityType targetType, bool isMine, bool isTargetOccupiedObject,
                                   const std::string* subType);
  // The sum over the ships that have a row, rounded up.
  static int64_t CalcFleetBattlePoint(const std::map<int32_t, int32_t>& ships, const Hero* heroMain, const Hero* heroSub,
                                      EntityType targetType, bool isMine, bool isTargetOccupiedObject,
                                      const std::string* subType);
  // The ship type's speed under its captains and the player's abilities.
  static float CalcShipBaseSpeed(const Table::unit_shipTableItem& ship, const Hero* heroMain, const Hero* heroSub,
                                 EntityType targetType, bool isTargetOccupiedObject, const std::string* subType);

  // BASE_MOVEMENT_SPEED / ((BASE_MOVEMENT_VALUE + BASE_MOVEMENT_FACTOR x v) x 0.01).
  static float CalculateMoveSecondsPerCell(float shipSpeedAvg);
  // The length of the path start-end inside the slow zone.
  static float CalcMoveSpeedDownDistance(Engine::Vector3 startPos, Engine::Vector3 endPos);
  static int64_t CalcMoveTimeWithDebuffArea(Engine::Vector3 startPos, Engine::Vector3 endPos, float moveSecPerCell);
  // From the player's station to the cell, at the scout satellite's speed.
  static int64_t CalcScoutMoveTime(Engine::Vector2Int targetPos);
  // As the scout, slowed by the battle limit's SPEED_ADJUST (100 without a row).
  static int64_t CalcVisitMoveTime(Engine::Vector2Int targetPos, const std::string& battleLimitKey);

 private:
  static int64_t TravelFromStation(Engine::Vector2Int targetPos, double speedAdjust);
};

}  // namespace Zov::Data::Formula
