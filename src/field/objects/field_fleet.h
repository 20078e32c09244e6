#pragma once
// The ships of one fleet flying over the galaxy map: the component on the
// root of a fleet template. The fleet manager binds it to the field object
// it belongs to (a travelling path or a battle on the map); on every fixed
// step it chases its path's current target waypoint so that it reaches the
// last leg's stop point on time, decides on arrival whether it attacks,
// arrives or turns back, and plays its template's animator states for each.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <string>

#include "data/records/fleet_command.h"
#include "field/objects/field_object.h"
#include "field/objects/field_ship.h"
#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/owned_disposable.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine
namespace Zov::Data::Source::Packet {
struct MapEntity;
class IMapEntityWithOwner;
}  // namespace Zov::Data::Source::Packet
namespace Zov {
struct FieldPosition;
}

namespace Zov::Scene::Field::Object {
class FieldObject;
class Path;
}  // namespace Zov::Scene::Field::Object

namespace Zov::Scene::Field::Object::Fleet {

// A fleet stands in for the object it belongs to: a tap on its ships picks
// that object (or the fleet itself while it belongs to none), and the
// selection, identifier and account id pass through to it.
class FieldFleet : public IFieldObjectSelectable,
                   public IFieldObjectIdentifier,
                   public IFieldObjectHasAccountId,
                   public IFleetFire {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.Fleet.FieldFleet";
  using Command = Zov::Data::Source::Packet::FleetCarrierEntityCommand;

  enum class OnArrivalActionType : int32_t { Attack = 0, Arrival = 1, Return = 2 };

  // The animator's bool parameters.
  static constexpr const char* kIsAttack = "IsAttack";
  static constexpr const char* kIsEndAttack = "IsEndAttack";
  static constexpr const char* kIsReturn = "IsReturn";
  static constexpr const char* kIsArrived = "IsArrived";
  // The states the fleet's behaviours hang on besides the three it plays by
  // name: NameKey + these.
  static constexpr const char* kReturnMovingSuffix = "_return_move";
  static constexpr const char* kArrivedSuffix = "_arrived";
  static constexpr const char* kAttackEndSuffix = "_attack_end";

  FieldFleet() = default;
  FieldFleet(const FieldFleet& other);
  ~FieldFleet() override;

  // Template settings.
  float _startStateDuration = 1.0f;
  float _attackStateDuration = 1.0f;
  float _arrivalStateDuration = 1.0f;
  float _attackStartDistance = 10.0f;
  float _arrivalStartDistance = 10.0f;
  std::string _hitEffectName = "fx_fieldmap_pirate_damage";
  float _hitEffectDuration = 5.0f;

  // Bound by the fleet manager.
  std::string FleetId;
  std::string NameKey;
  Engine::Ref<Engine::Transform> Anchor;
  float MoveSpeed = 0.0f;
  bool IsApplyAnchorPosition = false;

  Engine::Ref<Engine::Animator> Animator() const { return _animator; }
  Engine::Ref<Engine::Transform> CachedTransform() const { return _cachedTransform; }

  const std::string& Id() const { return FleetId; }
  // Sets FleetId and the identifier's id together.
  void AssignFleetId(const std::string& fleetId);
  Engine::Ref<Engine::Transform> IdentifierTransform() const override;
  const std::string& BelongEntityId() const { return _belongEntityId; }
  void BelongEntityId(const std::string& id);
  Engine::Ref<FieldObject> BelongFieldObject() const { return _belongFieldObject; }
  // Lets go of the owner object but keeps its id: the next stage that takes
  // the fleet over tells from it where the fleet comes from.
  void ForgetBelongFieldObject();
  // The path the fleet travels with, or none.
  Path* GetPath() const;
  // The object it belongs to as a selectable, or none.
  Engine::Ref<IFieldObjectSelectable> Selectable() const;
  // What a tap on the fleet picks: the object it belongs to, else itself.
  Engine::Ref<IFieldObjectSelectable> Picked() const;
  void Selected(bool isSelect) override;
  Engine::Vector3 CenterPos() const override;
  ::Zov::FieldPosition FieldPosition() const override;
  std::string AccountId() const override;
  int32_t Radius() const override { return 1; }
  bool IsSelectableOnEffect() const override { return false; }

  bool IsAttackState() const;
  void IsAttackState(bool value);
  bool IsEndAttackState() const;
  void IsEndAttackState(bool value);
  bool IsReturnState() const;
  void IsReturnState(bool value);
  bool IsArrivedState() const;
  void IsArrivedState(bool value);
  // Turns the fleet back (only true does anything).
  void IsReturn(bool value);

  // The transform's forward, reversed while the fleet flies back.
  Engine::Vector3 ForwardToMove() const;
  void ForwardToMove(Engine::Vector3 value);
  Engine::Vector2 ForwardToMoveXZ() const;
  float DistanceToTarget() const;
  Engine::Vector2Int TargetLocationInGalaxy() const { return _targetLocationInGalaxy; }
  Engine::Vector3 TargetPosition() const { return _targetPosition; }
  float TargetHalfSize() const { return _targetHalfSize; }
  const std::string& StartStateName() const { return _startStateName; }
  const std::string& MovingStateName() const { return _movingStateName; }
  const std::string& BattleStateName() const { return _battleStateName; }
  bool IsWaitingAnchor() const { return _cancelableOnWaitAnchor.IsHeld(); }
  bool IsWatchingArrival() const { return _cancelableOnArrival.IsHeld(); }

  void Init(Command fleetCommand, bool isAssemble, Engine::DateTime startTime, Engine::DateTime endTime);
  void Set(Engine::Vector2Int targetLocationInGalaxy, Engine::Vector2Int targetLocation, Engine::Vector3 targetPosition,
           int32_t targetSize, Command fleetCommand, Engine::DateTime startTime, Engine::DateTime endTime);
  void UpdateFleetData(Engine::Vector2Int targetLocationInGalaxy, Engine::Vector2Int targetLocation,
                       Engine::Vector3 targetPosition, int32_t targetSize);
  void UpdateOnArrival(Command fleetCommand, Engine::DateTime startTime, Engine::DateTime endTime);
  // One fixed step of movement.
  void UpdateTransform();
  void OnEnterMovingState();
  // Every ship's scene object becomes active.
  void ActivateAll();
  // Cancels a running wait, stops movement and waits for the anchor.
  void WaitAnchor();
  // On the first frame with an anchor: movement on, one value, completed.
  Rx::Observable<Rx::Unit> ObservableWaitAnchor();
  float GetArrivalRemainDistance(Command fleetCommand) const;
  float GetArrivalRemainDuration(Command fleetCommand) const;
  void OnArrival(Command fleetCommand, Engine::Vector2Int targetLocationInGalaxy, Engine::Vector2Int targetLocation);
  // A pivot by name: the fleet's own transform for an empty name, else its
  // first descendant of that name, else the first one below a ship (ships
  // flying detached from the fleet are searched too); none when nothing has it.
  Engine::Ref<Engine::Transform> GetPivot(const std::string& name) const;
  // Every pivot of the name: the fleet's own descendants when any has it,
  // else those below every ship. False for an empty name or no match.
  bool GetAllPivots(const std::string& name, std::vector<Engine::Ref<Engine::Transform>>& result) const;
  // The ship list from the template's combination component: each ship
  // part re-attached to its slot. False when the fleet has no ships.
  bool SetShips();
  const std::vector<Engine::Ref<FieldShip>>& Ships() const { return _ships; }
  // Every ship back under its slot at once.
  void RestoreParent();
  // Every ship trails its slot at `followSpeed`.
  void FollowAnchor(float followSpeed);
  // Every ship eases back within `restoreDuration`; `onComplete` runs once per ship.
  void RestoreToAnchor(float restoreDuration, const std::function<void()>& onComplete);
  // Firing on the target: on while the attack state plays or a battle on
  // screen sets it.
  void IsPlayFireEffect(bool value) override;
  bool IsFiring() const { return _cancelableFireEffect.IsHeld(); }
  // Turns the target towards the fleet, fires every ship and plays a hit on
  // the target 1 second later, then every _hitEffectDuration seconds.
  void StartFireEffect();
  void StopFireEffect();
  void PlayFireEffect();
  void PlayFireAudio() { _fireAudio.Play(*this); }
  void StopFireAudio() { _fireAudio.Stop(); }
  void OnStopFireAudio() { _fireAudio.OnStopFireAudio(); }
  const FireAudio& Audio() const { return _fireAudio; }
  // Faces the fleet's transform along a direction of the map.
  void SetForward(Engine::Vector3 direction);

  void OnRemoveObject(bool isOnDestroy = false);
  void CancelOnWaitAnchor();
  void CancelOnArrival();
  void CancelArrivalObservable() { CancelOnArrival(); }
  void CancelAllDisposables();
  void CancelDisposablesOnReleaseAfter();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AttachBehaviours();
  void PlayState(const std::string& name);

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Transform> _cachedTransform;
  Engine::Vector2Int _targetLocationInGalaxy;
  Engine::Vector2Int _targetLocation;
  Engine::Vector3 _targetPosition;
  float _targetHalfSize = 0.0f;
  Engine::OwnedDisposable _cancelableOnWaitAnchor;
  Engine::OwnedDisposable _cancelableOnArrival;
  std::string _startStateName, _movingStateName, _battleStateName;
  std::string _belongEntityId;
  Engine::Ref<FieldObject> _belongFieldObject;
  bool _behavioursAttached = false;
  void PlayHitEffect(const std::string& targetId);
  std::vector<Engine::Ref<FieldShip>> _ships;
  // The hits on the target while the fleet fires.
  Engine::OwnedDisposable _cancelableFireEffect;
  FireAudio _fireAudio;
};

// The picker on a fleet's root: a tap on any of its ships picks what the
// fleet stands for.
class FieldFleetPicker : public IFieldObjectPicker {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.Fleet.FieldFleetPicker";
  FieldFleetPicker() = default;
  FieldFleetPicker(const FieldFleetPicker& other) : IFieldObjectPicker(other) {}
  ~FieldFleetPicker() override;
  Engine::Ref<IFieldObjectSelectable> Picked() const override;
};

// What a fleet does when it reaches its target.
struct path_MapEntityExtension {
  using Command = Zov::Data::Source::Packet::FleetCarrierEntityCommand;
  // ownerFlag with the relation bits of an entity (its account and guild) to
  // the path's owner added.
  static int32_t MakeFlag(int32_t ownerFlag, const Zov::Data::Source::Packet::IMapEntityWithOwner& path,
                          const std::string& accountId, int32_t guildId);
  static FieldFleet::OnArrivalActionType OnArrivalActionType(
      const Zov::Data::Source::Packet::IMapEntityWithOwner& path, Command fleetCommand,
      const Zov::Data::Source::Packet::MapEntity* mapEntity);
};

}  // namespace Zov::Scene::Field::Object::Fleet
