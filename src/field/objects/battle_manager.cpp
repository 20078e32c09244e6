#include "field/objects/battle_manager.h"

#include <algorithm>

#include "core/field/field_config.h"
#include "data/records/path_records.h"
#include "data/state/base/field_targets.h"
#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "field/objects/field_object_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/resettable_static.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Field::Battle {

namespace {
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using BattleInPtr = Manager::BattleInPtr;
using ExtraData = P::battle_in_MapEntity::ExtraData;

Engine::Ref<Object::FieldObject> LoadedFieldObject(const std::string& id) {
  return Object::Manager::Find(id).As<Object::FieldObject>();
}

Engine::Vector2 ScatterDamage(Engine::Vector2 at, Engine::Vector2 range) {
  return Engine::Vector2{at.x + Engine::Random::Range(-range.x * 0.5f, range.x * 0.5f),
                         at.y + Engine::Random::Range(-range.y * 0.5f, range.y * 0.5f)};
}
}  // namespace

float Manager::Config::DamageInterval = 1.0f;

class Manager::Battle {
 public:
  explicit Battle(std::string defender) : DefenderEntityId(std::move(defender)) {}
  ~Battle() { OnDestroy(); }

  std::string DefenderEntityId;
  std::vector<std::string> BattleInEntityIds;

  void AddBattleInEntity(const BattleInPtr& record) {
    const bool isNew =
        std::find(BattleInEntityIds.begin(), BattleInEntityIds.end(), record->id) == BattleInEntityIds.end();
    if (isNew) BattleInEntityIds.push_back(record->id);
    _battleTurnBuffer.emplace_back(record->id, record->extra_data);
    _cancelableFindDefender.Dispose();
    if (auto defender = LoadedFieldObject(DefenderEntityId)) {
      OnDefender(defender, record, isNew);
      return;
    }
    // The defender is not on screen: what was collected is dropped, this very
    // turn included, and the battle waits for the defender's object.
    StopDamageProcess();
    _cancelables = std::make_shared<Rx::CompositeDisposable>();
    BattleInEntityIds.clear();
    _battleTurnBuffer.clear();
    _cancelableFindDefender = Object::Manager::ObservableFind(DefenderEntityId).Subscribe(
        [this, record, isNew](const Engine::Ref<Engine::Component>& found) {
          if (auto defender = found.As<Object::FieldObject>()) OnDefender(defender, record, isNew);
        });
  }

  bool RemoveBattleInEntityId(const std::string& id) {
    OnRemoveBattleIn(id);
    auto it = std::find(BattleInEntityIds.begin(), BattleInEntityIds.end(), id);
    if (it == BattleInEntityIds.end()) return false;
    BattleInEntityIds.erase(it);
    return true;
  }

  void OnRemoveBattleIn(const std::string& id) {
    if (auto object = LoadedFieldObject(id)) object->OnEndBattle();
  }

  // The damage taken since the last pass: over the defender what it took,
  // over each loaded fleet what that fleet took.
  void DamageProcess() {
    if (_battleTurnBuffer.empty()) return;
    const auto config = Zov::FieldConfig::Instance();
    if (auto defender = LoadedFieldObject(DefenderEntityId)) {
      int64_t taken = 0;
      for (const auto& [id, turn] : _battleTurnBuffer) taken += turn.defender.damage;
      if (taken > 0) {
        defender->TextEffect("-" + std::to_string(taken), config->DamageFontSize, config->DamageFontColor,
                             ScatterDamage(config->DamagePosition, config->ObjectDamagePositionRandomRange));
      }
      std::vector<std::string> order;
      for (const auto& [id, turn] : _battleTurnBuffer) {
        if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
      }
      for (const auto& id : order) {
        auto fleet = LoadedFieldObject(id);
        if (!fleet) continue;
        int64_t damage = 0;
        for (const auto& [turnId, turn] : _battleTurnBuffer) {
          if (turnId == id) damage += turn.attacker.damage;
        }
        if (damage >= 1) {
          fleet->TextEffect("-" + std::to_string(damage), config->DamageFontSize, config->DamageFontColor,
                            ScatterDamage(config->DamagePosition, config->FleetDamagePositionRandomRange));
        }
      }
    }
    _battleTurnBuffer.clear();
  }

  void Release() {
    if (auto defender = LoadedFieldObject(DefenderEntityId)) defender->OnEndBattle();
    for (const auto& id : BattleInEntityIds) OnRemoveBattleIn(id);
    BattleInEntityIds.clear();
    OnDestroy();
  }

  void OnDestroy() {
    StopDamageProcess();
    _cancelableFindDefender.Dispose();
    if (_cancelables) _cancelables->Dispose();
    _cancelables.reset();
  }

 private:
  void OnDefender(const Engine::Ref<Object::FieldObject>& defender, const BattleInPtr& record, bool isNew) {
    StartDamageProcess();
    if (!record->defender_fleet_summaries.empty()) defender->OnStartBattle();
    if (OnBattleIn(LoadedFieldObject(record->id), isNew)) return;
    if (!_cancelables) _cancelables = std::make_shared<Rx::CompositeDisposable>();
    const std::string id = record->id;
    _cancelables->Add(Object::Manager::ObservableFind(id).Subscribe(
        [this, isNew](const Engine::Ref<Engine::Component>& found) {
          OnBattleIn(found.As<Object::FieldObject>(), isNew);
        }));
  }

  bool OnBattleIn(const Engine::Ref<Object::FieldObject>& fleet, bool) {
    if (!fleet) return false;
    fleet->OnStartBattle();
    return true;
  }

  void StartDamageProcess() {
    if (_damageRunning) return;
    _damageRunning = true;
    // Real time: the game's time scale does not stretch the damage passes.
    const double interval = Config::DamageInterval;
    auto pass = [this](const int64_t&) { DamageProcess(); };
    _cancelableDamageProcess =
        interval > 0 ? Rx::Interval(interval, Rx::Scheduler::MainThreadIgnoreTimeScale).Subscribe(pass)
                     : Rx::EveryUpdate().Subscribe(pass);
  }

  void StopDamageProcess() {
    _cancelableDamageProcess.Dispose();
    _damageRunning = false;
  }

  std::vector<std::pair<std::string, ExtraData>> _battleTurnBuffer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelables;
  Rx::Disposable _cancelableFindDefender;
  Rx::Disposable _cancelableDamageProcess;
  bool _damageRunning = false;
};

namespace {
struct BattleState {
  bool initialized = false;
  bool inField = false;
  bool inLobby = false;
  std::optional<std::vector<std::unique_ptr<Manager::Battle>>> _battles;
  Zov::Data::Callback<T::OnAddFieldEntities> fieldAdd, lobbyAdd;
  Zov::Data::Callback<T::OnRemoveFieldEntities> fieldRemove, lobbyRemove;
};

BattleState& BS() {
  static Engine::ResettableStatic<BattleState> state("Zov.Scene.Field.Battle.Manager");
  auto& s = *state;
  if (!s.initialized) {
    s.initialized = true;
    Manager::Config::DamageInterval = Zov::Table::Manager::game_config.GetFloat("BATTLE_DAMAGE_INTERVAL");
  }
  return s;
}

void PostSelection(bool add, const std::vector<BattleInPtr>& selection) {
  if (add) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::AddBattleInEntities>(selection)});
  } else {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::RemoveBattleInEntities>(selection)});
  }
}

void OnFieldAdd(const std::shared_ptr<T::OnAddFieldEntities>& target) {
  if (!target) return;
  const auto selection = Manager::SelectBattleIn(target->Entities);
  if (selection.empty()) return;
  PostSelection(true, selection);
  auto& s = BS();
  if (!s._battles) return;
  for (const auto& record : selection) {
    auto& battles = *s._battles;
    auto it = std::find_if(battles.begin(), battles.end(), [&record](const std::unique_ptr<Manager::Battle>& b) {
      return b->DefenderEntityId == record->defender_object_id;
    });
    if (it == battles.end()) {
      battles.push_back(std::make_unique<Manager::Battle>(record->defender_object_id));
      it = battles.end() - 1;
    }
    (*it)->AddBattleInEntity(record);
  }
}

void OnFieldRemove(const std::shared_ptr<T::OnRemoveFieldEntities>& target) {
  if (!target) return;
  const auto selection = Manager::SelectBattleIn(target->Entities);
  if (selection.empty()) return;
  PostSelection(false, selection);
  auto& s = BS();
  if (!s._battles) return;
  for (const auto& record : selection) {
    auto& battles = *s._battles;
    bool held = false;
    for (auto it = battles.begin(); it != battles.end(); ++it) {
      if (!(*it)->RemoveBattleInEntityId(record->id)) continue;
      held = true;
      if ((*it)->BattleInEntityIds.empty()) {
        // The last buffered turns are shown before the battle ends.
        (*it)->DamageProcess();
        auto battle = std::move(*it);
        battles.erase(it);
        battle->Release();
      }
      break;
    }
    if (!held) {
      if (auto defender = LoadedFieldObject(record->defender_object_id)) defender->OnEndBattle();
    }
  }
}

void OnLobbyAdd(const std::shared_ptr<T::OnAddFieldEntities>& target) {
  if (!target) return;
  const auto selection = Manager::SelectBattleIn(target->Entities);
  if (!selection.empty()) PostSelection(true, selection);
}

void OnLobbyRemove(const std::shared_ptr<T::OnRemoveFieldEntities>& target) {
  if (!target) return;
  const auto selection = Manager::SelectBattleIn(target->Entities);
  if (!selection.empty()) PostSelection(false, selection);
}
}  // namespace

void Manager::OnEnterGameModeField() {
  auto& s = BS();
  if (s.inField) return;
  s.inField = true;
  s._battles.emplace();
  s.fieldAdd = Zov::Data::MakeCallback<T::OnAddFieldEntities>(&OnFieldAdd);
  s.fieldRemove = Zov::Data::MakeCallback<T::OnRemoveFieldEntities>(&OnFieldRemove);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnAddFieldEntities>(s.fieldAdd);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(s.fieldRemove);
}

void Manager::OnLeaveGameModeField() {
  auto& s = BS();
  if (!s.inField) return;
  s.inField = false;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnAddFieldEntities>(s.fieldAdd);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(s.fieldRemove);
  if (s._battles) {
    for (auto& battle : *s._battles) battle->OnDestroy();
    s._battles->clear();
  }
}

void Manager::OnEnterGameModeLobby() {
  auto& s = BS();
  if (s.inLobby) return;
  s.inLobby = true;
  s.lobbyAdd = Zov::Data::MakeCallback<T::OnAddFieldEntities>(&OnLobbyAdd);
  s.lobbyRemove = Zov::Data::MakeCallback<T::OnRemoveFieldEntities>(&OnLobbyRemove);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnAddFieldEntities>(s.lobbyAdd);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(s.lobbyRemove);
}

void Manager::OnLeaveGameModeLobby() {
  auto& s = BS();
  if (!s.inLobby) return;
  s.inLobby = false;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnAddFieldEntities>(s.lobbyAdd);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(s.lobbyRemove);
}

bool Manager::IsInField() { return BS().inField; }
bool Manager::IsInLobby() { return BS().inLobby; }

void Manager::OnApplicationPause(bool pause) {
  auto& s = BS();
  if (!pause || !s._battles) return;
  auto battles = std::move(*s._battles);
  s._battles->clear();
  for (auto& battle : battles) battle->Release();
}

bool Manager::IsInBattle(const std::string& entityId) {
  const auto& battles = BS()._battles;
  if (!battles) return false;
  return std::any_of(battles->begin(), battles->end(), [&entityId](const std::unique_ptr<Battle>& b) {
    return b->DefenderEntityId == entityId ||
           std::find(b->BattleInEntityIds.begin(), b->BattleInEntityIds.end(), entityId) != b->BattleInEntityIds.end();
  });
}

std::vector<BattleInPtr> Manager::SelectBattleIn(const std::vector<std::shared_ptr<P::MapEntity>>& entities) {
  std::vector<BattleInPtr> selection;
  for (const auto& entity : entities) {
    if (auto battleIn = std::dynamic_pointer_cast<P::battle_in_MapEntity>(entity)) selection.push_back(battleIn);
  }
  return selection;
}

std::vector<std::pair<std::string, std::vector<std::string>>> Manager::Battles() {
  std::vector<std::pair<std::string, std::vector<std::string>>> list;
  const auto& battles = BS()._battles;
  if (!battles) return list;
  for (const auto& b : *battles) list.emplace_back(b->DefenderEntityId, b->BattleInEntityIds);
  return list;
}

}  // namespace Zov::Scene::Field::Battle
