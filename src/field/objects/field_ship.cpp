/*
 * Moves the ships of a fleet relative to their anchors and keeps their firing effect and sound
 * going. A ship normally sits under its anchor with a neutral local pose; it can be detached to
 * trail the anchor, or to glide back and be parented again. The two motions are per-update
 * subscriptions that exclude each other, and disabling the ship ends both. Enabling the fleet's
 * fire component finds the ships among the adapter's parts and starts a repeating effect on them,
 * while the looping sound is watched by a one-second check that starts it again once its handle is
 * gone.
 */
#include "field/objects/field_ship.h"

#include "display/adapter_component.h"
#include "display/display_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Field::Object::Fleet {

namespace {
// The types are registered as a side effect of initialising this constant, before anything reads
// its value.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<FieldShip>(FieldShip::FullName)
      .Field("_attackEffectName", &FieldShip::_attackEffectName)
      .Field("_attackEffectDuration", &FieldShip::_attackEffectDuration)
      .Field("FollowSpeed", &FieldShip::FollowSpeed);
  Engine::TemplateTypes::Register<FleetFire>(FleetFire::FullName);
  return true;
}();

// The part type (AdapterComponent::Part::Type, the adapter type) of a ship.

double RealTime() { return Engine::FrameLoop::Main().Time().realtimeSinceStartup; }
float FrameDelta() { return static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime); }

bool ActiveAndEnabled(const Engine::Component& c) {
  return c.enabled() && c.sceneObject() && c.sceneObject()->activeInHierarchy();
}
ShipSeams& Seams() {
  static Engine::ResettableStatic<ShipSeams> seams("Zov.Scene.Field.Object.Fleet.ShipSeams");
  return *seams;
}
void ListShipSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = Seams();
  ZOV_SEAM_MEMBER(visitor, seams, PlayLoopingSound);
}
const Engine::SeamGroup kShipSeamsGroup("Zov::Scene::Field::Object::Fleet::ShipSeamsOf()", &ListShipSeams,
                                        sizeof(ShipSeams), sizeof(std::function<void()>));
}  // namespace

ShipSeams& ShipSeamsOf() { return Seams(); }

// Only the template settings are copied. The anchor and the running subscriptions start out empty,
// so a copy neither follows the source's anchor nor shares its timers.
FieldShip::FieldShip(const FieldShip& other)
    : Engine::Component(other),
      _attackEffectName(other._attackEffectName),
      _attackEffectDuration(other._attackEffectDuration),
      FollowSpeed(other.FollowSpeed) {}

FieldShip::~FieldShip() = default;

void FieldShip::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_anchor); }

// An inactive ship skips the effect but leaves the repeating timer running, so later ticks show it
// again if the ship is active by then.
void FieldShip::Shot() {
  if (!ActiveAndEnabled(*this)) return;
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  if (display) display->PlayEffectBehavior(_attackEffectName, sceneObject(), _attackEffectDuration);
}

void FieldShip::PlayFireEffect() {
  if (_cancelableFireEffect) return;
  // The interval ticks only after a full period, so the first shot is made here. With a duration
  // of 2 the shots come at 0, 2, 4 seconds.
  Shot();
  _cancelableFireEffect.Set(*this, Rx::Interval(_attackEffectDuration, Rx::Scheduler::MainThreadIgnoreTimeScale)
                                        .Subscribe([this](const int64_t&) { Shot(); }));
}

void FieldShip::StopFireEffect() { _cancelableFireEffect.Dispose(); }

void FieldShip::CancelRestore() { _cancelableRestoreToAnchor.Dispose(); }
void FieldShip::CancelTrail() { _cancelableUpdateByAnchor.Dispose(); }

// Both motions are ended first, since either would go on moving the ship after it is back under
// the anchor.
void FieldShip::RestoreParent() {
  CancelRestore();
  CancelTrail();
  auto t = transform();
  if (!t) return;
  t->SetParent(_anchor, false);
  t->localPosition(Engine::Vector3(0, 0, 0));
  t->localRotation(Engine::Quaternion::identity());
  t->localScale(Engine::Vector3(1, 1, 1));
}

void FieldShip::Detach() {
  // Without a parent the ship no longer inherits the anchor's active state, so it is copied here
  // and again on each update of either motion.
  if (_anchor && _anchor->sceneObject()) sceneObject()->SetActive(_anchor->sceneObject()->activeInHierarchy());
  transform()->SetParent(Engine::Ref<Engine::Transform>(), true);
}

void FieldShip::FolowAnchor(float followSpeed) {
  FollowSpeed = followSpeed;
  FolowAnchor();
}

void FieldShip::FolowAnchor() {
  Detach();
  CancelRestore();
  CancelTrail();
  _cancelableUpdateByAnchor.Set(*this, Rx::EveryUpdate().Subscribe([this](const int64_t&) {
    if (!_anchor) return;
    auto t = transform();
    if (_anchor->sceneObject()) sceneObject()->SetActive(_anchor->sceneObject()->activeInHierarchy());
    // The share of the remaining gap closed in this update: a frame of 0.02 s at speed 5 gives
    // 0.1, so a gap of 10 shrinks to 9, then 8.1. The clamp keeps a long frame from overshooting
    // the anchor.
    const float k = Engine::Mathf::Clamp01(FrameDelta() * FollowSpeed);
    const Engine::Vector3 p = t->position();
    const Engine::Vector3 position = p + (_anchor->position() - p) * k;
    const Engine::Quaternion rotation = Engine::Quaternion::Slerp(t->rotation(), _anchor->rotation(), FrameDelta() * FollowSpeed);
    t->position(position);
    t->rotation(rotation);
  }));
}

// Glides back over real time, then calls onComplete and parents the ship. Starting it again
// replaces the glide in progress, whose onComplete is then not called.
void FieldShip::RestoreToAnchor(float restoreDuration, std::function<void()> onComplete) {
  Detach();
  CancelTrail();
  const double start = RealTime();
  const double end = start + restoreDuration;
  CancelRestore();
  _cancelableRestoreToAnchor.Set(*this, Rx::EveryUpdate().Subscribe([this, start, end, restoreDuration,
                                                                     onComplete = std::move(onComplete)](const int64_t&) {
    const double now = RealTime();
    if (now <= end) {
      if (!_anchor) return;
      auto t = transform();
      if (_anchor->sceneObject()) sceneObject()->SetActive(_anchor->sceneObject()->activeInHierarchy());
      // A zero duration can still get here when the clock has not moved since the start; it counts
      // as finished instead of dividing by zero.
      const float time = restoreDuration > 0 ? static_cast<float>((now - start) / restoreDuration) : 1.0f;
      const Engine::Vector3 p = t->position();
      // The fraction applies to the gap left now, not to the one at the start, so the ship closes
      // in faster than linearly. With a duration of 2 s, an update at 0.5 s covers a quarter of
      // what remains, one at 1 s half of it.
      t->position(p + (_anchor->position() - p) * Engine::Mathf::Clamp01(time));
      t->rotation(Engine::Quaternion::Slerp(t->rotation(), _anchor->rotation(), time));
      return;
    }
    // Taken out first, so RestoreParent does not end the running callback;
    // ended last, after nothing of it is read any more.
    auto complete = onComplete;
    Engine::OwnedDisposable running = std::move(_cancelableRestoreToAnchor);
    // The callback runs while the ship is still detached. A motion it starts on this ship is
    // cancelled by RestoreParent right after.
    if (complete) complete();
    RestoreParent();
    running.Dispose();
  }));
}

void FieldShip::OnDisable() {
  CancelRestore();
  CancelTrail();
  StopFireEffect();
}

void FieldShip::OnDestroy() { OnDisable(); }

std::vector<Engine::Ref<FieldShip>> BuildShipList(const Engine::Component& owner) {
  std::vector<Engine::Ref<FieldShip>> ships;
  auto object = owner.sceneObject();
  auto adapter = object ? object->GetComponent<Zov::Scene::Display::Combination::AdapterComponent>()
                        : Engine::Ref<Zov::Scene::Display::Combination::AdapterComponent>();
  if (!adapter) return ships;
  using PartType = Zov::Scene::Display::Combination::AdapterComponent::AdapterType;
  for (const auto& part : adapter->Parts) {
    if (part.Type != PartType::FieldShip || !part.SceneObject) continue;
    auto ship = part.SceneObject->GetComponent<FieldShip>();
    if (!ship) ship = part.SceneObject->AddComponent<FieldShip>();
    // The current parent becomes the anchor, so the list has to be built while the ships still
    // hang under their anchors. RestoreParent then resets the local pose and ends any motion.
    ship->Anchor(part.SceneObject->transform()->parent());
    ship->RestoreParent();
    ships.push_back(ship);
  }
  return ships;
}

void FireAudio::Start(Engine::Component& owner) {
  // The sound may report its stop after this object is gone; the weak pointer turns that late call
  // into a no-op.
  std::weak_ptr<bool> alive = _alive;
  // Held before the sound plays: a copy refused at once calls back at once.
  _audioHandlerFireEffect = ShipSeams::Stop();
  auto stop = Engine::CallSeam("Zov::Scene::Field::Object::Fleet::ShipSeamsOf().PlayLoopingSound",
                               ShipSeamsOf().PlayLoopingSound, kSoundKey, owner.transform(), kMaxOverlap,
                               std::function<void()>([this, alive] {
                                 if (alive.lock()) OnStopFireAudio();
                               }));
  if (!_audioHandlerFireEffect) return;  // refused and stopped already
  if (stop) {
    _audioHandlerFireEffect = std::move(stop);
  } else {
    // Nothing was started, so the handle is cleared and the next check in Play tries again.
    _audioHandlerFireEffect.reset();
  }
}

void FireAudio::Play(Engine::Component& owner) {
  if (_cancelableFireAudio) return;
  Engine::Component* self = &owner;
  _cancelableFireAudio.Set(owner, Rx::Interval(1.0, Rx::Scheduler::MainThreadIgnoreTimeScale).Subscribe([this, self](const int64_t&) {
    if (ActiveAndEnabled(*self) && !_audioHandlerFireEffect) Start(*self);
  }));
  // Starts at once rather than after the first second. During a fade-out the old handle still
  // stands, so the new sound waits for the first check after it goes.
  if (!_audioHandlerFireEffect) Start(owner);
}

void FireAudio::Stop() {
  _cancelableFireAudio.Dispose();
  // The handle goes when the sound says it stopped, so the check does not
  // start a second sound during the fade-out.
  if (_audioHandlerFireEffect && *_audioHandlerFireEffect) {
    // Called through a copy, because a stop reported during the call may clear the handle that
    // holds the function.
    auto stop = *_audioHandlerFireEffect;
    stop(kStopDelay, kStopFadeOut);
  }
}

FleetFire::~FleetFire() = default;

const std::vector<Engine::Ref<FieldShip>>& FleetFire::Ships() {
  if (!_ships) _ships.emplace();
  // An empty result is not kept as final: the search is repeated on each call until the adapter
  // has ship parts.
  if (_ships->empty()) *_ships = BuildShipList(*this);
  return *_ships;
}

void FleetFire::IsPlayFireEffect(bool value) {
  if (value) {
    PlayFireEffect();
  } else {
    StopFireEffect();
  }
}

void FleetFire::PlayFireEffect() {
  PlayFireAudio();
  for (const auto& ship : Ships()) {
    if (ship) ship->PlayFireEffect();
  }
}

void FleetFire::StopFireEffect() {
  StopFireAudio();
  for (const auto& ship : Ships()) {
    if (ship) ship->StopFireEffect();
  }
}

void FleetFire::OnEnable() { PlayFireEffect(); }

void FleetFire::OnDisable() {
  // Stopped before the list is dropped, as stopping goes through Ships() and would otherwise build
  // it anew.
  StopFireEffect();
  _ships.reset();
}

void FleetFire::OnDestroy() { StopFireAudio(); }

}  // namespace Zov::Scene::Field::Object::Fleet
