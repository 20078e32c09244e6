#pragma once
// The battle display. The servers decide battles; while a fleet fights a map
// object the sector server keeps a battle-in entity for it and resends it
// with the latest turn figures. Every battle-in entity naming the same
// defender forms one battle; each battle buffers the turns it receives and,
// every damage interval of real time, shows over the defender and over each
// attacking fleet the damage taken since the last pass. In the home base the
// manager only forwards the battle-in entities as signals.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zov::Data::Source::Packet {
struct battle_in_MapEntity;
struct MapEntity;
}  // namespace Zov::Data::Source::Packet

namespace Engine {
class SceneObject;
}
namespace Vantel::Framework {
template <class T, class TPool>
class PooledObject;
}

namespace Zov::Scene::Field::Battle {

class Manager {
 public:
  using BattleEffect = Vantel::Framework::PooledObject<Engine::SceneObject, void>;
  using BattleInPtr = std::shared_ptr<Zov::Data::Source::Packet::battle_in_MapEntity>;

  struct Config {
    // Seconds between two damage passes ("BATTLE_DAMAGE_INTERVAL"; 1 until read).
    static float DamageInterval;
  };

  class Battle;

  static void OnEnterGameModeField();
  static void OnLeaveGameModeField();
  static void OnEnterGameModeLobby();
  static void OnLeaveGameModeLobby();
  static bool IsInField();
  static bool IsInLobby();
  // The application paused: every battle is released; later notices build them again.
  static void OnApplicationPause(bool pause);

  // The entity is a defender or an attacker of a battle on screen.
  static bool IsInBattle(const std::string& entityId);
  // The skill effects an object played in a fight: kept so that, when its
  // fight ends, they are set free to play out where they stand rather than
  // ride along with an object that goes back to its pool.
  static void AddBattleEffects(const std::string& entityId,
                               const std::vector<std::shared_ptr<BattleEffect>>& effects);
  static void RemoveBattleEffects(const std::string& entityId);
  // How many effects of the entity are kept (still playing or not).
  static size_t BattleEffectCount(const std::string& entityId);

  // The battle-in records among map entities, in order.
  static std::vector<BattleInPtr> SelectBattleIn(
      const std::vector<std::shared_ptr<Zov::Data::Source::Packet::MapEntity>>& entities);

  // The battles on screen: defender id and battle-in ids, in order.
  static std::vector<std::pair<std::string, std::vector<std::string>>> Battles();
};

}  // namespace Zov::Scene::Field::Battle
