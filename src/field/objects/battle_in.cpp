/*
 * Stands a battle's ships in front of their target and keeps the card over them up to date. When a
 * record arrives, the object moves to its position, CreateFleet takes the ships from the manager
 * once and sets them on the line from attacker to target, and an activated object then fills the
 * HUD. PositioningFleet later swings the ships around the target frame by frame; its one
 * subscription is dropped by a new turn, a release or destruction. While ships are held the
 * queries ask them; otherwise they fall back to the record, the transform or zero values.
 */
#include "field/objects/battle_in.h"

#include <algorithm>

#include "core/field/field_position.h"
#include "data/records/path_records.h"
#include "field/objects/field_fleet.h"
#include "field/objects/field_fleet_manager.h"
#include "field/structures/fixed_field_object.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"
#include "field/hud/ui_fleet_hud.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Field::Object {

namespace {
namespace P = Zov::Data::Source::Packet;

// Null when the object holds no record or one of another kind, so every caller tests the result.
std::shared_ptr<P::battle_in_MapEntity> BattleRecordOf(const FieldObject& object) {
  return std::dynamic_pointer_cast<P::battle_in_MapEntity>(object.EntityData());
}

float BattleGrid() { return static_cast<float>(::Zov::FieldPosition::GridSize()); }
}  // namespace

BattleIn::BattleIn() = default;
BattleIn::BattleIn(const BattleIn& other) : FleetCarrier(other) {}
BattleIn::~BattleIn() = default;

Engine::Vector3 BattleIn::TargetCenter() const {
  auto record = BattleRecordOf(*this);
  if (!record) return {};
  // The record's position is a corner of the target, so half its side is added on both axes: with
  // size 3 and a grid of 10 the centre lies 15 further in x and z.
  const Engine::Vector3 corner = record->FieldPosition().WorldPosition;
  const float half = static_cast<float>(record->entity_size) * 0.5f * BattleGrid();
  return Engine::Vector3(corner.x + half, 0.0f, corner.z + half);
}

Engine::Vector3 BattleIn::ToTargetDirection() const {
  auto record = BattleRecordOf(*this);
  if (!_fleet || !record) return transform() ? transform()->forward() : Engine::Vector3::forward();
  const Engine::Vector3 attacker = record->AttackerLocation().WorldPosition;
  // The attacker's location is a cell corner too, and an attacker counts as one cell wide whatever
  // the target's size.
  const float half = 0.5f * BattleGrid();
  const Engine::Vector3 center = TargetCenter();
  return Engine::Vector3(center.x - (attacker.x + half), 0.0f, center.z - (attacker.z + half)).normalized();
}

Engine::Vector3 BattleIn::CenterPos() const {
  if (_fleet) return _fleet->CenterPos();
  return transform() ? transform()->position() : Engine::Vector3();
}

int32_t BattleIn::Radius() const {
  if (_fleet) return static_cast<int32_t>(_fleet->Radius());
  auto record = BattleRecordOf(*this);
  return record ? record->entity_size : 0;
}

::Zov::FieldPosition BattleIn::FieldPosition() const {
  if (_fleet) return _fleet->FieldPosition();
  if (auto record = BattleRecordOf(*this)) return record->FieldPosition();
  return {};
}

void BattleIn::CreateFleet() {
  auto record = BattleRecordOf(*this);
  // A fleet already held is kept, so later records of the same battle do not fetch or place the
  // ships again.
  if (_fleet || !record || record->fleet_summaries.empty()) return;
  if (!Fleet::FieldFleetManager::IsValid()) return;
  // The pivots found so far were the object's own; the ships bring theirs.
  ResetPivots();
  _fleet = Fleet::FieldFleetManager::Get(*record);
  if (!_fleet) return;
  auto t = _fleet->transform();
  if (!t) return;
  t->localScale(Engine::Vector3(1, 1, 1));
  // Asked after _fleet is set: without a fleet ToTargetDirection would give the object's own
  // forward.
  const Engine::Vector3 dir = ToTargetDirection();
  // For unit vectors a dot product of 0.5 is 60 degrees: ships heading roughly at the target keep
  // their heading, others are turned.
  if (Engine::Vector3::Dot(t->forward(), dir) < 0.5f) _fleet->SetForward(dir);
  const float distance = _fleet->GetArrivalRemainDistance(record->FleetCommand());
  const Engine::Vector3 center = TargetCenter();
  const Engine::Vector3 place(center.x - distance * dir.x, -distance * dir.y, center.z - distance * dir.z);
  // A fleet that flew in already stands about there: it is not pulled.
  if ((t->position() - place).magnitude() > BattleGrid()) t->position(place);
}

bool BattleIn::OnSetEntity(bool isActivated) {
  auto record = BattleRecordOf(*this);
  if (auto t = transform(); t && record) t->position(record->Position());
  CreateFleet();
  if (_fleet && isActivated && record) {
    // Ships are summed over all summaries before dividing: 30 of 40 and 20 of 60 give 50 of 100, a
    // rate of 0.5.
    int64_t current = 0, total = 0;
    for (const auto& summary : record->fleet_summaries) {
      current += summary.ship_current;
      total += summary.ship_total;
    }
    // A battle sends its ships; a total of 0 reads as none left.
    _shownHpRate = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f;
    _shownShipNumber = record->IsMine() || record->IsAlliance() ? std::to_string(current) : std::string("?????");
    if (auto hud = FleetHud()) hud->SetLine(true);
    if (auto content = FleetHudContent()) {
      content->SetType(false)->SetHp(_shownHpRate);
      if (record->IsMine() || record->IsAlliance()) {
        content->SetNum(current);
      } else {
        content->SetNum(std::string(content->kUnknownNumber));
      }
    }
  }
  ListenToGuildInfo();
  return false;
}

void BattleIn::StopPositioning() { _cancelableFleetPosition.Dispose(); }

void BattleIn::PositioningFleet(Engine::Vector3 targetDir, float duration) {
  StopPositioning();
  auto record = BattleRecordOf(*this);
  if (!_fleet || !record) return;
  // The rate is the inverse of the duration, so 2 seconds give 0.5; a duration of zero or less
  // gives 0 and avoids the division.
  _fleet->FollowAnchor(duration > 0 ? 1.0f / duration : 0.0f);
  // Centre, start heading and distance are read once here, so a record that changes during the
  // turn does not bend the path.
  const Engine::Vector3 center = TargetCenter();
  const Engine::Vector3 startDir = _fleet->ForwardToMove();
  const double startTime = Engine::FrameLoop::Main().Time().time;
  const float distance = _fleet->GetArrivalRemainDistance(record->FleetCommand());
  Engine::Ref<Fleet::FieldFleet> fleet = _fleet;
  auto place = [fleet, center, distance](Engine::Vector3 forward) {
    if (!fleet) return;
    fleet->ForwardToMove(forward);
    // Read back: the transform keeps a unit forward, so the fleet stays on
    // its circle around the target through the turn.
    if (auto t = fleet->transform()) t->position(center - fleet->ForwardToMove() * distance);
  };
  // Held in the member so that StopPositioning can end the turn early; the callbacks use `this`
  // and must not outlive the object.
  _cancelableFleetPosition.Set(
      *this, Rx::EveryUpdate()
                 .TakeUntil(Rx::Timer(std::max(0.0f, duration)))
                 .Subscribe(
                     [place, startDir, targetDir, startTime, duration](const int64_t&) {
                       const double now = Engine::FrameLoop::Main().Time().time;
                       const float t = duration > 0
                                           ? std::clamp(static_cast<float>((now - startTime) / duration), 0.0f, 1.0f)
                                           : 1.0f;
                       // Blends the two vectors, not their angle: halfway through a quarter turn
                       // the sum is only about 0.71 long, which is why `place` reads the forward
                       // back before using it.
                       place(startDir + (targetDir - startDir) * t);
                     },
                     [this, place, targetDir] {
                       // The last update may come before the full time has passed, so completion
                       // sets the exact final direction.
                       place(targetDir);
                       _cancelableFleetPosition.Dispose();
                     }));
}

void BattleIn::ReleaseFleet(float delay) {
  StopPositioning();
  // The damage HUD the battle opened over the ships goes with them.
  if (_fleet) FieldObjectExtension::CloseHud(_fleet->Id());
  FleetCarrierBase::ReleaseFleet(delay);
}

void BattleIn::OnStartBattle() {
  SetInBattleState(true);
  if (_fleet) _fleet->IsPlayFireEffect(true);
}

void BattleIn::OnEndBattle() {
  SetInBattleState(false);
  if (_fleet) _fleet->IsPlayFireEffect(false);
}

Engine::Ref<FleetCarrierBase::CarrierCommand> BattleIn::OnOpenCommand() {
  if (auto hud = FleetHud()) hud->SetLine(true);
  if (auto content = FleetHudContent()) content->SetType(true);
  return {};
}

void BattleIn::OnCloseCommand(bool isOnCloseRestoreHud) {
  // The base class hears of every close; the line and the untouched look come back only when the
  // caller asks for the HUD to be restored.
  FleetCarrierBase::OnCloseCommand(isOnCloseRestoreHud);
  if (!isOnCloseRestoreHud) return;
  if (auto hud = FleetHud()) hud->SetLine(true);
  if (auto content = FleetHudContent()) content->SetType(false);
}

void BattleIn::OnDeactivate() { FleetCarrierBase::OnDeactivate(); }

void BattleIn::OnDestroy() { StopPositioning(); }

}  // namespace Zov::Scene::Field::Object
