/*
 * Flies a fleet model along its path on the field map and plays its departure, attack, arrival and
 * return. The belonging object must be resolved first, because its path record drives movement and
 * arrival; Init then resets the animator flags and picks the first state, and Set stores the
 * target and starts the arrival watch. UpdateTransform steps the model while IsApplyAnchorPosition
 * is on, and both it and the watch end in OnArrival, which raises an animator flag. Behaviours
 * attached to the animator states call back into the fleet to start or stop movement and fire.
 * Timed work lives in owned subscriptions that capture the fleet, so they have to be cancelled
 * when it is removed.
 */
#include "field/objects/field_fleet.h"

#include <cmath>
#include <functional>

#include "core/field/field_position.h"
#include "core/time/timer.h"
#include "data/records/map_entity_records.h"
#include "data/records/path_records.h"
#include "data/tables/battle_tables.h"
#include "field/structures/fixed_field_object.h"
#include "data/tables/manager_decl.h"
#include "field/objects/field_object_manager.h"
#include "field/objects/path.h"
#include "platform/engine/animator.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "display/display_manager.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Field::Object::Fleet {

namespace {
namespace P = Zov::Data::Source::Packet;
using CommandExt = P::path_MapEntityCommandExtension;
using Stationed = Zov::Table::command_caseTableItem::Stationed;

// The registration runs as a side effect of initialising this constant; its value carries nothing,
// and Awake mentions it only to count as a use.
const bool kFieldFleetTypes = [] {
  Engine::TemplateTypes::Register<FieldFleet>(FieldFleet::FullName)
      .Field("_startStateDuration", &FieldFleet::_startStateDuration)
      .Field("_attackStateDuration", &FieldFleet::_attackStateDuration)
      .Field("_arrivalStateDuration", &FieldFleet::_arrivalStateDuration)
      .Field("_attackStartDistance", &FieldFleet::_attackStartDistance)
      .Field("_arrivalStartDistance", &FieldFleet::_arrivalStartDistance)
      .Field("_hitEffectName", &FieldFleet::_hitEffectName)
      .Field("_hitEffectDuration", &FieldFleet::_hitEffectDuration);
  Engine::TemplateTypes::Register<FieldFleetPicker>(FieldFleetPicker::FullName)
      .Field("Target", &FieldFleetPicker::Target);
  return true;
}();

constexpr int32_t Bit(Stationed s) { return static_cast<int32_t>(s); }

// Facing along a direction of the map plane.
Engine::Quaternion FleetFacing(Engine::Vector3 d) {
  // A zero direction has no heading, so the result is the unrotated pose. Otherwise the angle is
  // measured from +z towards +x: (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
  if (d.x == 0 && d.z == 0) return Engine::Quaternion::identity();
  return Engine::Quaternion::Euler(0.0f, std::atan2(d.x, d.z) * 57.29577951308232f, 0.0f);
}

// Null when there is no path or when its data is of another record type; callers treat both as
// "nothing to follow".
std::shared_ptr<P::path_MapEntity> PathRecordOf(const Path* path) {
  return path ? std::dynamic_pointer_cast<P::path_MapEntity>(path->EntityData()) : nullptr;
}

// Null when the animator has no scene object or that object carries no fleet, so every behaviour
// below checks the result before using it.
FieldFleet* FleetOf(Engine::Animator& animator) {
  auto object = animator.sceneObject();
  if (!object) return nullptr;
  auto fleet = object->GetComponent<FieldFleet>();
  return fleet ? fleet.Get() : nullptr;
}

// The behaviours of the template's states.
class FieldFleetMoving : public Engine::StateMachineBehaviour {
 public:
  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
    if (auto* fleet = FleetOf(animator)) fleet->OnEnterMovingState();
  }
  // Leaving the state closes the gate that UpdateTransform checks, so the model stops being
  // stepped whichever state comes next.
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
    if (auto* fleet = FleetOf(animator)) fleet->IsApplyAnchorPosition = false;
  }
};
// Flying back is moving too: the same behaviour on the return state.
class FieldFleetReturnMoving : public FieldFleetMoving {};
class FieldFleetArrived : public Engine::StateMachineBehaviour {
 public:
  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
    if (auto* fleet = FleetOf(animator)) fleet->IsApplyAnchorPosition = false;
  }
};
// Ties firing to the battle state: entering starts the effects and the repeating hit timer,
// leaving stops both, so no other code has to pair the two calls.
class FieldFleetAttacking : public Engine::StateMachineBehaviour {
 public:
  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
    if (auto* fleet = FleetOf(animator)) fleet->IsPlayFireEffect(true);
  }
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
    if (auto* fleet = FleetOf(animator)) fleet->IsPlayFireEffect(false);
  }
};
// When the end-of-attack state finishes, the return flag is raised again; from then on
// ForwardToMove treats the model as flying opposite to its facing.
class FieldFleetAttackEnd : public Engine::StateMachineBehaviour {
 public:
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
    if (auto* fleet = FleetOf(animator)) fleet->IsReturnState(true);
  }
};
}  // namespace

// Only the tuning values are copied. The fleet id, belonging object, ships, animator and
// subscriptions start from their defaults, so a clone does not share running timers with its
// source.
FieldFleet::FieldFleet(const FieldFleet& other)
    : IFieldObjectSelectable(other),
      IFieldObjectIdentifier(),
      IFieldObjectHasAccountId(),
      IFleetFire(),
      _startStateDuration(other._startStateDuration),
      _attackStateDuration(other._attackStateDuration),
      _arrivalStateDuration(other._arrivalStateDuration),
      _attackStartDistance(other._attackStartDistance),
      _arrivalStartDistance(other._arrivalStartDistance),
      _hitEffectName(other._hitEffectName),
      _hitEffectDuration(other._hitEffectDuration) {}

FieldFleet::~FieldFleet() = default;

void FieldFleet::Awake() {
  (void)kFieldFleetTypes;
  // An animator that is already assigned wins over the one looked up on the object.
  if (!_animator) _animator = GetComponent<Engine::Animator>();
  _cachedTransform = transform();
  // The picker is added only if the object has none, so a Target set on an existing picker is
  // kept.
  if (!GetComponent<FieldFleetPicker>()) sceneObject()->AddComponent<FieldFleetPicker>();
}

// Keeps the fleet id and the identifier's Id equal; setting FleetId alone would let them drift
// apart.
void FieldFleet::AssignFleetId(const std::string& fleetId) {
  FleetId = fleetId;
  IFieldObjectIdentifier::Id = fleetId;
}

Engine::Ref<Engine::Transform> FieldFleet::IdentifierTransform() const { return transform(); }

FieldFleetPicker::~FieldFleetPicker() = default;

// An explicit Target comes first, then whatever the fleet on the same object resolves to, then the
// base picker's answer.
Engine::Ref<IFieldObjectSelectable> FieldFleetPicker::Picked() const {
  if (Target) return Target;
  auto fleet = GetComponent<FieldFleet>();
  return fleet ? fleet->Picked() : IFieldObjectPicker::Picked();
}

void FieldFleet::OnDestroy() { CancelAllDisposables(); }

void FieldFleet::AttachBehaviours() {
  // The states are the template's, named after it; a pooled instance keeps
  // its template, so its behaviours are attached once.
  if (_behavioursAttached || !_animator || NameKey.empty()) return;
  // Set only after the checks above have passed, so a call made without an animator or a name
  // leaves the next Init free to try again.
  _behavioursAttached = true;
  auto moving = std::make_shared<FieldFleetMoving>();
  _animator->AddStateBehaviour(NameKey + "_move", moving);
  _animator->AddStateBehaviour(NameKey + kReturnMovingSuffix, std::make_shared<FieldFleetReturnMoving>());
  _animator->AddStateBehaviour(NameKey + kArrivedSuffix, std::make_shared<FieldFleetArrived>());
  // The suffix has to match the state name exactly, including the spelling "attak", which Init
  // repeats when it builds _battleStateName. With a NameKey of "ship", the state is
  // "ship_attak_idle".
  _animator->AddStateBehaviour(NameKey + "_attak_idle", std::make_shared<FieldFleetAttacking>());
  _animator->AddStateBehaviour(NameKey + kAttackEndSuffix, std::make_shared<FieldFleetAttackEnd>());
}

void FieldFleet::PlayState(const std::string& name) {
  if (_animator) _animator->Play(name);
}

// Repeating the same id returns early only if its object was found; while it is unresolved, each
// call looks it up again. That lets a fleet created before its path pick the path up later.
void FieldFleet::BelongEntityId(const std::string& id) {
  if (id == _belongEntityId && _belongFieldObject) return;
  _belongEntityId = id;
  // Cleared before the lookup, so a failed search or a result that is no FieldObject leaves no
  // reference to the previous object.
  _belongFieldObject = {};
  if (id.empty()) return;
  auto found = ::Zov::Scene::Field::Object::Manager::Find(id);
  if (auto* object = found ? dynamic_cast<FieldObject*>(found.Get()) : nullptr) {
    _belongFieldObject = Engine::Ref<FieldObject>(object);
  }
}

// Drops the reference but keeps the id, so the next BelongEntityId with that same id searches
// again instead of returning early.
void FieldFleet::ForgetBelongFieldObject() { _belongFieldObject = {}; }

Path* FieldFleet::GetPath() const {
  return _belongFieldObject ? dynamic_cast<Path*>(_belongFieldObject.Get()) : nullptr;
}

Engine::Ref<IFieldObjectSelectable> FieldFleet::Selectable() const {
  return Engine::Ref<IFieldObjectSelectable>(_belongFieldObject);
}

// A fleet that belongs to nothing is picked as itself; otherwise the pick goes to the belonging
// object, which Selected also forwards to.
Engine::Ref<IFieldObjectSelectable> FieldFleet::Picked() const {
  if (!_belongFieldObject) return Engine::Ref<IFieldObjectSelectable>(const_cast<FieldFleet*>(this));
  return Selectable();
}

void FieldFleet::Selected(bool isSelect) {
  if (auto selectable = Selectable()) selectable->Selected(isSelect);
}

Engine::Vector3 FieldFleet::CenterPos() const {
  if (_cachedTransform) return _cachedTransform->position();
  if (auto selectable = Selectable()) return selectable->CenterPos();
  return {};
}

::Zov::FieldPosition FieldFleet::FieldPosition() const {
  if (_cachedTransform) return ::Zov::FieldPosition(_cachedTransform->position());
  if (auto selectable = Selectable()) return selectable->FieldPosition();
  return {};
}

// The fleet stores no account of its own. The answer comes from the belonging object and is empty
// when there is none or when it has no account.
std::string FieldFleet::AccountId() const {
  auto selectable = Selectable();
  auto* owned = selectable ? dynamic_cast<const IFieldObjectHasAccountId*>(selectable.Get()) : nullptr;
  return owned ? owned->AccountId() : std::string();
}

// The state flags are kept in the animator's parameters, not in fields, so the state machine and
// this class read the same values. Without an animator the getters give false and the setters do
// nothing.
bool FieldFleet::IsAttackState() const { return _animator && _animator->GetBool(kIsAttack); }
void FieldFleet::IsAttackState(bool value) {
  if (_animator) _animator->SetBool(kIsAttack, value);
}
bool FieldFleet::IsEndAttackState() const { return _animator && _animator->GetBool(kIsEndAttack); }
void FieldFleet::IsEndAttackState(bool value) {
  if (_animator) _animator->SetBool(kIsEndAttack, value);
}
bool FieldFleet::IsReturnState() const { return _animator && _animator->GetBool(kIsReturn); }
void FieldFleet::IsReturnState(bool value) {
  if (_animator) _animator->SetBool(kIsReturn, value);
}
bool FieldFleet::IsArrivedState() const { return _animator && _animator->GetBool(kIsArrived); }
void FieldFleet::IsArrivedState(bool value) {
  if (_animator) _animator->SetBool(kIsArrived, value);
}

Engine::Vector2 FieldFleet::ForwardToMoveXZ() const {
  const Engine::Vector3 f = ForwardToMove();
  return Engine::Vector2(f.x, f.z);
}

// In the return state the model faces against its travel, so the facing is negated here and again
// in the setter. Returning towards +x, the setter turns the model to -x and this getter gives +x
// back.
Engine::Vector3 FieldFleet::ForwardToMove() const {
  auto t = transform();
  const Engine::Vector3 f = t ? t->forward() : Engine::Vector3::forward();
  return IsReturnState() ? f * -1.0f : f;
}

void FieldFleet::ForwardToMove(Engine::Vector3 value) {
  if (auto t = transform()) t->rotation(FleetFacing(IsReturnState() ? value * -1.0f : value));
}

// Sets the facing itself, without the reversal that ForwardToMove applies in the return state.
void FieldFleet::SetForward(Engine::Vector3 direction) {
  if (auto t = transform()) t->rotation(FleetFacing(direction));
}

// Measured on the map plane, height ignored: offsets of 3 in x and 4 in z give 5. It uses
// _targetPosition, the trip's final target, whereas UpdateTransform steers to the path's current
// TargetPosition.
float FieldFleet::DistanceToTarget() const {
  const Engine::Vector3 p = _cachedTransform ? _cachedTransform->position() : Engine::Vector3();
  const float dx = _targetPosition.x - p.x, dz = _targetPosition.z - p.z;
  return std::sqrt(dx * dx + dz * dz);
}

void FieldFleet::Init(Command fleetCommand, bool, Engine::DateTime startTime, Engine::DateTime) {
  RestoreParent();
  _startStateName = NameKey + "_start";
  _movingStateName = NameKey + "_move";
  _battleStateName = NameKey + "_attak_idle";
  AttachBehaviours();
  // The model snaps to the anchor if one is already set; without one it keeps its present pose
  // until movement begins.
  if (Anchor && _cachedTransform) {
    _cachedTransform->position(Anchor->position());
    _cachedTransform->rotation(Anchor->rotation());
  }
  // Fire and all four flags are cleared before a state is played, since a reused instance still
  // holds those of its last trip. For the same reason Init has to run before Set: Set can raise an
  // arrival flag at once, and this would wipe it.
  StopFireEffect();
  IsAttackState(false);
  IsEndAttackState(false);
  IsReturnState(false);
  IsArrivedState(false);
  // A fleet already in battle skips flight altogether: the anchor gate stays shut and the battle
  // state plays immediately, whose entry starts the fire effects.
  if (CommandExt::IsBattleCommand(fleetCommand)) {
    IsApplyAnchorPosition = false;
    IsAttackState(true);
    PlayState(_battleStateName);
    return;
  }
  const double sinceStart = (Vantel::Utility::Timer::Now() - startTime).TotalSeconds();
  // Returning fleets skip the departure state whatever their age. For others, with a duration of
  // 2, a start 1.5 seconds ago plays the departure and one 3 seconds ago goes straight to moving.
  if (!CommandExt::IsReturnCommand(fleetCommand) && sinceStart < _startStateDuration) {
    // Just departed: the departure state plays first and its end moves on
    // to the moving state, which starts the movement.
    IsApplyAnchorPosition = false;
    PlayState(_startStateName);
    return;
  }
  ActivateAll();
  WaitAnchor();
  PlayState(_movingStateName);
}

void FieldFleet::Set(Engine::Vector2Int targetLocationInGalaxy, Engine::Vector2Int targetLocation,
                     Engine::Vector3 targetPosition, int32_t targetSize, Command fleetCommand,
                     Engine::DateTime startTime, Engine::DateTime endTime) {
  // The target must be stored first: UpdateOnArrival reads the position and half size at once and
  // may report the arrival within the same call.
  UpdateFleetData(targetLocationInGalaxy, targetLocation, targetPosition, targetSize);
  UpdateOnArrival(fleetCommand, startTime, endTime);
}

void FieldFleet::UpdateFleetData(Engine::Vector2Int targetLocationInGalaxy, Engine::Vector2Int targetLocation,
                                 Engine::Vector3 targetPosition, int32_t targetSize) {
  _targetLocationInGalaxy = targetLocationInGalaxy;
  _targetLocation = targetLocation;
  _targetPosition = targetPosition;
  // Half the target's edge in world units, so distances count from its border rather than its
  // centre. A size of 3 on a grid of 10 gives 15.
  _targetHalfSize = static_cast<float>(targetSize) * 0.5f * static_cast<float>(::Zov::FieldPosition::GridSize());
}

// Distance from the target's centre at which the fleet counts as there. With a half size of 15 and
// an attack start distance of 5, an attacking fleet stops 20 away; other commands use the arrival
// distance instead.
float FieldFleet::GetArrivalRemainDistance(Command fleetCommand) const {
  const bool attack = CommandExt::IsBattleCommand(fleetCommand) || CommandExt::IsAttackCommand(fleetCommand);
  return _targetHalfSize + (attack ? _attackStartDistance : _arrivalStartDistance);
}

float FieldFleet::GetArrivalRemainDuration(Command fleetCommand) const {
  return CommandExt::IsAttackCommand(fleetCommand) ? _attackStateDuration : _arrivalStateDuration;
}

void FieldFleet::UpdateOnArrival(Command fleetCommand, Engine::DateTime startTime, Engine::DateTime endTime) {
  // Any earlier watch goes first, so one trip cannot report the arrival of another.
  CancelOnArrival();
  const Engine::Vector2Int cell = _targetLocationInGalaxy;
  const Engine::Vector2Int location = _targetLocation;
  // A fleet already within range arrives right here and no watch is set up.
  if (DistanceToTarget() <= GetArrivalRemainDistance(fleetCommand)) {
    OnArrival(fleetCommand, cell, location);
    return;
  }
  // Watched for the length of the trip only: a fleet that never gets there
  // (its record was replaced, the server moved it) stops being watched.
  const double limit = std::max(0.0, (endTime - startTime).TotalSeconds());
  _cancelableOnArrival.Set(*this, Rx::EveryFixedUpdate()
                                      .TakeUntil(Rx::Timer(limit))
                                      .Where([this, fleetCommand](const int64_t&) {
                                        return DistanceToTarget() <= GetArrivalRemainDistance(fleetCommand);
                                      })
                                      .Take(1)
                                      .Subscribe(
                                          [this, fleetCommand, cell, location](const int64_t&) {
                                            // Taken out first, so an arrival that watches again
                                            // keeps its new watch; this one ends after the call.
                                            Engine::OwnedDisposable ending = std::move(_cancelableOnArrival);
                                            OnArrival(fleetCommand, cell, location);
                                          },
                                          [this] { _cancelableOnArrival.Dispose(); }));
}

// Moves the model one fixed time step towards the path's current target. The step is sized by
// fixedDeltaTime, so the intended speed holds only when this is called once per fixed update.
void FieldFleet::UpdateTransform() {
  if (!Anchor || !IsApplyAnchorPosition || !_cachedTransform) return;
  Path* path = GetPath();
  auto record = PathRecordOf(path);
  if (!record) return;
  const Command c = record->FleetCommand();
  const float r = GetArrivalRemainDistance(c);
  const Engine::Vector3 p = _cachedTransform->position();
  const Engine::Vector3 t = path->TargetPosition;
  const Engine::Vector3 d(t.x - p.x, 0.0f, t.z - p.z);
  const float l = d.magnitude();
  const Engine::Vector3 u = d.normalized();
  float stepLength = l;
  // Standing exactly on the target gives no direction to steer by, so the step is skipped and only
  // the arrival check below runs.
  if (u.x != 0 || u.z != 0) {
    float s = static_cast<float>((path->TargetTime - Vantel::Utility::Timer::Now()).TotalSeconds());
    Engine::Vector3 goal(t.x, 0.0f, t.z);
    if (path->IsMoveToLastWayPoint) {
      // The last leg ends short of the target, ahead of the last pass time,
      // so the arrival plays out by the time the server counts the fleet in.
      s -= GetArrivalRemainDuration(c);
      goal = Engine::Vector3(t.x - r * u.x, 0.0f, t.z - r * u.z);
    }
    const Engine::Vector3 flat(p.x, 0.0f, p.z);
    // The speed is recomputed at each call from the remaining distance and time, so a late or
    // displaced model catches up. With the target 100 away, r = 20, 10 seconds left and an arrival
    // lasting 2, the last leg covers 80 in 8 seconds: speed 10, or 0.2 per step of 0.02. Once time
    // has run out, half the path's speed is used, which also avoids dividing by zero.
    const float v = s > 0 ? (goal - flat).magnitude() / s : path->MoveSpeed * 0.5f;
    const float dt = static_cast<float>(Engine::FrameLoop::Main().Time().fixedDeltaTime);
    const Engine::Vector3 step = u * (v * dt);
    const Engine::Vector3 n = (goal - (p + step)).normalized();
    // The step is taken only if the goal still lies ahead afterwards, within 60 degrees of the
    // heading. A step that would overshoot turns the direction around and is dropped, so the model
    // does not swing back and forth over the goal.
    if (Engine::Vector3::Dot(u, n) > 0.5f) {
      _cachedTransform->position(p + step);
      ForwardToMove(u);
      return;
    }
    stepLength = step.magnitude();
  }
  // One step of slack is allowed, because the model stops just short of the goal when the next
  // step would pass it. At an inner waypoint the final target is normally still farther off, so no
  // arrival is reported.
  if (DistanceToTarget() <= r + stepLength) {
    // The watch is cancelled first, or it could report the same arrival a second time.
    CancelOnArrival();
    OnArrival(c, _targetLocationInGalaxy, _targetLocation);
  }
  // Otherwise it holds at an inner waypoint until the path's target moves on.
}

// Without a path record nothing changes, not even the anchor gate. With one, movement stops for
// every outcome, and only attack and arrival raise a flag.
void FieldFleet::OnArrival(Command fleetCommand, Engine::Vector2Int targetLocationInGalaxy, Engine::Vector2Int) {
  auto record = PathRecordOf(GetPath());
  if (!record) return;
  IsApplyAnchorPosition = false;
  // The search may find nothing on the cell; the null is passed on and the decision then rests on
  // the command alone.
  auto target = ::Zov::Scene::Field::Object::Manager::Find(targetLocationInGalaxy);
  switch (path_MapEntityExtension::OnArrivalActionType(*record, fleetCommand, target.get())) {
    case OnArrivalActionType::Attack:
      IsAttackState(true);
      break;
    case OnArrivalActionType::Arrival:
      IsArrivedState(true);
      break;
    case OnArrivalActionType::Return:
      // No flag is raised: the model stays where it stopped until IsReturn(true) sends it back.
      break;
  }
}

// Needed after the departure state, because Init returns from that branch without activating the
// ships or waiting for the anchor.
void FieldFleet::OnEnterMovingState() {
  ActivateAll();
  WaitAnchor();
}

void FieldFleet::ActivateAll() {
  for (const auto& ship : _ships) {
    if (ship && ship->sceneObject()) ship->sceneObject()->SetActive(true);
  }
}

// Completes at the first frame update that finds an anchor. The gate is opened inside the stream,
// before the subscriber is called, so a subscriber can already count on movement being on.
Rx::Observable<Rx::Unit> FieldFleet::ObservableWaitAnchor() {
  return Rx::EveryUpdate()
      .Where([this](const int64_t&) { return static_cast<bool>(Anchor); })
      .Take(1)
      .Select([this](const int64_t&) {
        IsApplyAnchorPosition = true;
        return Rx::Unit{};
      });
}

// Init calls this and then plays the moving state, whose entry calls it again. Cancelling the
// earlier wait leaves a single one, and the gate stays shut until that one fires.
void FieldFleet::WaitAnchor() {
  CancelOnWaitAnchor();
  IsApplyAnchorPosition = false;
  _cancelableOnWaitAnchor.Set(
      *this, ObservableWaitAnchor().Subscribe([](const Rx::Unit&) {}, [this] { _cancelableOnWaitAnchor.Dispose(); }));
}

void FieldFleet::IsReturn(bool value) {
  // False is ignored and a second true does nothing, so repeated notices do not restart the turn
  // back; Init is what clears the flag.
  if (!value || IsReturnState()) return;
  CancelOnWaitAnchor();
  CancelOnArrival();
  IsArrivedState(false);
  IsReturnState(true);
  // A fleet that is not attacking needs only the flag. An attacking one continues below, where the
  // end of its attack waits for an anchor.
  if (!IsAttackState()) return;
  // An attacking fleet ends its attack once it has an anchor to fly back with.
  StopFireEffect();
  IsApplyAnchorPosition = false;
  _cancelableOnWaitAnchor.Set(*this,
                              ObservableWaitAnchor().Subscribe([this](const Rx::Unit&) { IsEndAttackState(true); },
                                                               [this] { _cancelableOnWaitAnchor.Dispose(); }));
}

namespace {
// Depth first, in child order; all matches when `all`, else the first only.
bool FieldFleetFindPivots(const Engine::Ref<Engine::Transform>& at, const std::string& name, bool all,
                          std::vector<Engine::Ref<Engine::Transform>>& found) {
  // The starting transform itself is not tested, only what lies below it. The result tells whether
  // the list holds anything, including entries from before the call, so it means "found here" only
  // if the list came in empty.
  if (!at) return false;
  for (int32_t i = 0; i < at->childCount(); ++i) {
    auto child = at->GetChild(i);
    if (!child) continue;
    if (child->name() == name) {
      found.push_back(child);
      if (!all) return true;
    }
    if (FieldFleetFindPivots(child, name, all, found) && !all) return true;
  }
  return !found.empty();
}
}  // namespace

// An empty name means the fleet's own transform. The fleet's hierarchy is searched before the
// ships, and each ship from its own transform, so a ship need not hang below the fleet to be
// reached.
Engine::Ref<Engine::Transform> FieldFleet::GetPivot(const std::string& name) const {
  if (name.empty()) return transform();
  std::vector<Engine::Ref<Engine::Transform>> found;
  if (FieldFleetFindPivots(transform(), name, false, found)) return found.front();
  for (const auto& ship : _ships) {
    if (ship && FieldFleetFindPivots(ship->transform(), name, false, found)) return found.front();
  }
  return {};
}

bool FieldFleet::GetAllPivots(const std::string& name, std::vector<Engine::Ref<Engine::Transform>>& result) const {
  if (name.empty()) return false;
  std::vector<Engine::Ref<Engine::Transform>> found;
  // Matches under the fleet end the search; the ships are tried only when there are none. Matches
  // are appended, and what the caller already had in the list stays.
  if (FieldFleetFindPivots(transform(), name, true, found)) {
    result.insert(result.end(), found.begin(), found.end());
    return true;
  }
  for (const auto& ship : _ships) {
    if (ship) FieldFleetFindPivots(ship->transform(), name, true, result);
  }
  return !result.empty();
}

// Replaces the whole ship list and reports whether any ship was found.
bool FieldFleet::SetShips() {
  _ships = BuildShipList(*this);
  return !_ships.empty();
}

void FieldFleet::RestoreParent() {
  for (const auto& ship : _ships) {
    if (ship) ship->RestoreParent();
  }
}

void FieldFleet::FollowAnchor(float followSpeed) {
  for (const auto& ship : _ships) {
    if (ship) ship->FolowAnchor(followSpeed);
  }
}

// The callback is handed to each ship, not once for the fleet; with no ships, nobody receives it.
void FieldFleet::RestoreToAnchor(float restoreDuration, const std::function<void()>& onComplete) {
  for (const auto& ship : _ships) {
    if (ship) ship->RestoreToAnchor(restoreDuration, onComplete);
  }
}

void FieldFleet::IsPlayFireEffect(bool value) {
  if (value) {
    StartFireEffect();
  } else {
    StopFireEffect();
  }
}

void FieldFleet::StartFireEffect() {
  // The live subscription doubles as the "already firing" mark, so a second start neither restarts
  // the sound nor adds another hit timer.
  if (_cancelableFireEffect) return;
  StopFireEffect();
  auto target = Manager::Find(_targetLocationInGalaxy);
  // With no target on the cell nothing starts, neither sound nor ship effects, and a later call
  // may try again.
  if (!target) return;
  const std::string targetId = target->id;
  if (auto object = Manager::Find(targetId).As<FieldObject>(); object && object->IsRotatable && object->TemplateRoot) {
    // Turned about the vertical only: the map is flat.
    object->TemplateRoot->rotation(FleetFacing(CenterPos() - object->TemplateRoot->position()));
  }
  PlayFireEffect();
  // The first hit shows after one second and then repeats every _hitEffectDuration, regardless of
  // the time scale. The id is captured by value, so a later change of target does not redirect
  // hits already under way.
  _cancelableFireEffect.Set(*this, Rx::Timer(1.0, _hitEffectDuration, Rx::Scheduler::MainThreadIgnoreTimeScale)
                                       .Subscribe([this, targetId](const int64_t&) { PlayHitEffect(targetId); }));
}

void FieldFleet::PlayHitEffect(const std::string& targetId) {
  // Looked up each time: the target may have gone or been hidden meanwhile.
  auto object = Manager::Find(targetId).As<FieldObject>();
  if (!object || !object->sceneObject() || !object->sceneObject()->activeSelf()) return;
  auto pivot = object->FxPivot();
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  // The effect is given the same duration as the timer's period, so each hit takes over as the
  // previous one ends.
  if (display && pivot) display->PlayEffect(_hitEffectName, pivot->position(), _hitEffectDuration);
}

void FieldFleet::PlayFireEffect() {
  PlayFireAudio();
  for (const auto& ship : _ships) {
    if (ship) ship->PlayFireEffect();
  }
}

void FieldFleet::StopFireEffect() {
  StopFireAudio();
  for (const auto& ship : _ships) {
    if (ship) ship->StopFireEffect();
  }
  // Disposing also clears the mark that StartFireEffect tests; without it the fleet could not fire
  // again.
  _cancelableFireEffect.Dispose();
}

void FieldFleet::OnRemoveObject(bool isOnDestroy) {
  // Done while FleetId is still set, since the last line of this method empties it.
  if (!FleetId.empty()) FieldObjectExtension::CloseFleetHud(FleetId);
  CancelAllDisposables();
  // When the object is being destroyed the ships are not moved back to their parents; that is only
  // for an instance that lives on.
  if (!isOnDestroy) RestoreParent();
  Anchor = {};
  BelongEntityId(std::string());
  AssignFleetId(std::string());
}

void FieldFleet::CancelOnWaitAnchor() {
  _cancelableOnWaitAnchor.Dispose();
}

void FieldFleet::CancelOnArrival() {
  _cancelableOnArrival.Dispose();
}

void FieldFleet::CancelAllDisposables() {
  CancelOnWaitAnchor();
  CancelOnArrival();
  StopFireEffect();
}

// Unlike CancelAllDisposables, this leaves a pending anchor wait running, so a fleet turning back
// can still end its attack once the anchor arrives.
void FieldFleet::CancelDisposablesOnReleaseAfter() {
  CancelOnArrival();
  StopFireEffect();
}

// Describes how the path's owner relates to the given account and guild, as bits added to
// ownerFlag. The same account gives Self and an empty one None; a stranger gives Enemy unless the
// guild matches. With both in guild 7 and different accounts, only OwnByGuild is set; with guildId
// 0, the same stranger is Enemy.
int32_t path_MapEntityExtension::MakeFlag(int32_t ownerFlag, const P::IMapEntityWithOwner& path,
                                         const std::string& accountId, int32_t guildId) {
  int32_t flag = ownerFlag;
  if (guildId != 0) flag |= guildId == path.GuildId() ? Bit(Stationed::OwnByGuild) : Bit(Stationed::OwnByEnemyGuild);
  if (accountId.empty()) {
    flag |= Bit(Stationed::None);
  } else if (accountId == path.AccountId()) {
    flag |= Bit(Stationed::Self);
  } else if ((flag & Bit(Stationed::OwnByGuild)) == 0) {
    flag |= Bit(Stationed::Enemy);
  }
  return flag;
}

FieldFleet::OnArrivalActionType path_MapEntityExtension::OnArrivalActionType(const P::IMapEntityWithOwner& path,
                                                                             Command fleetCommand,
                                                                             const P::MapEntity* mapEntity) {
  using Action = FieldFleet::OnArrivalActionType;
  // A returning fleet arrives whatever stands on the cell, so the table is not consulted.
  if (CommandExt::IsReturnCommand(fleetCommand)) return Action::Arrival;
  if (mapEntity) {
    const auto* owner = dynamic_cast<const P::IMapEntityWithOwner*>(mapEntity);
    const auto* occupant = dynamic_cast<const P::IMapEntityWithOccupant*>(mapEntity);
    // An object that cannot have an owner gets all of the neutral bits, so a row asking for any
    // one of them matches.
    const int32_t ownerFlag = owner ? MakeFlag(0, path, owner->AccountId(), owner->GuildId())
                                    : Bit(Stationed::None) | Bit(Stationed::SameGuildMember) |
                                          Bit(Stationed::DiffGuildMember);
    const int32_t occupantFlag =
        occupant ? MakeFlag(0, path, occupant->OccupantId(), occupant->OccupantGuildId()) : ownerFlag;
    for (const auto entry : Zov::Table::Manager::command_case.dicData) {
      auto* row = entry.value;
      if (row->StartCommand() != static_cast<int32_t>(fleetCommand)) continue;
      // Each mask needs just one bit in common, but both must match. The first fitting row
      // decides, so the order of the table's rows matters when several fit.
      if ((ownerFlag & row->OWNER_TYPE) == 0 || (occupantFlag & row->OCCUPANT_TYPE) == 0) continue;
      const auto action = static_cast<Command>(row->ActionCommand());
      // The row says what is wanted, the object whether it is possible now: an object that refuses
      // the attack or the arrival sends the fleet back.
      if (CommandExt::IsAttackCommand(action)) return mapEntity->IsEnableAttack() ? Action::Attack : Action::Return;
      return mapEntity->IsEnableArrival() ? Action::Arrival : Action::Return;
    }
  }
  // Reached with no object on the cell or no fitting row: an occupation still arrives, since it
  // can target empty ground, and other commands turn back.
  return fleetCommand == Command::FIELD_OCCUPATION_DEPART ? Action::Arrival : Action::Return;
}

}  // namespace Zov::Scene::Field::Object::Fleet
