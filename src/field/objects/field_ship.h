#pragma once
// The ships of a fleet template: each ship part of the template's model sits
// under an anchor that marks its slot in the formation, so the formation is
// the template's. A ship can return to its slot at once, trail it smoothly
// or ease back to it, and repeats its shot effect while it fires. FleetFire
// is a stand-alone firing component (a camp's guns) that fires while it is
// enabled.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/owned_disposable.h"
#include "platform/rx/disposable.h"

namespace Engine {
class Transform;
}

namespace Zov::Scene::Field::Object::Fleet {

class FieldShip : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.Fleet.FieldShip";
  FieldShip() = default;
  FieldShip(const FieldShip& other);
  ~FieldShip() override;

  std::string _attackEffectName = "fx_field_battle_attack_e01";
  // Seconds per shot, and the period of the shots.
  float _attackEffectDuration = 1.2f;
  float FollowSpeed = 1.0f;

  Engine::Ref<Engine::Transform> Anchor() const { return _anchor; }
  void Anchor(const Engine::Ref<Engine::Transform>& anchor) { _anchor = anchor; }

  void PlayFireEffect();
  void StopFireEffect();
  bool IsFiring() const { return _cancelableFireEffect.IsHeld(); }
  // Trails the anchor every frame at `followSpeed`.
  void FolowAnchor(float followSpeed);
  void FolowAnchor();
  // Eases back to the anchor within `restoreDuration` seconds of real time,
  // then `onComplete` and back under the anchor.
  void RestoreToAnchor(float restoreDuration, std::function<void()> onComplete);
  // Back under the anchor at once, at its origin.
  void RestoreParent();
  bool IsTrailing() const { return _cancelableUpdateByAnchor.IsHeld(); }
  bool IsRestoring() const { return _cancelableRestoreToAnchor.IsHeld(); }

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Shot();
  void Detach();
  void CancelRestore();
  void CancelTrail();

  Engine::OwnedDisposable _cancelableRestoreToAnchor;
  Engine::OwnedDisposable _cancelableUpdateByAnchor;
  Engine::OwnedDisposable _cancelableFireEffect;
  Engine::Ref<Engine::Transform> _anchor;
};

// What the ships ask of the sound services, installed by start-up: a
// looping 3D sound of a sound key that follows a transform, with at most
// `maxCopies` copies of its clip playing (a copy beyond them stops at once);
// `onStopped` runs when it stops. The answer stops it after a delay with a
// fade-out; none when no sound could be made.
struct ShipSeams {
  using Stop = std::function<void(float delay, float fadeOut)>;
  std::function<Stop(int32_t key, const Engine::Ref<Engine::Transform>& follow, int maxCopies,
                     std::function<void()> onStopped)>
      PlayLoopingSound;
};
ShipSeams& ShipSeamsOf();

// Anything that fires on the map.
class IFleetFire {
 public:
  virtual ~IFleetFire() = default;
  virtual void IsPlayFireEffect(bool value) = 0;
};

// The ships of a model: every ship part of the object's combination
// component, each given its FieldShip and re-attached to its slot.
std::vector<Engine::Ref<FieldShip>> BuildShipList(const Engine::Component& owner);

// The battle sound of a firing object: looping, at most a few copies, checked
// once a second so that a copy refused or stopped starts again.
class FireAudio {
 public:
  static constexpr int32_t kSoundKey = 304006;
  static constexpr int kMaxOverlap = 3;
  static constexpr float kStopDelay = 0.5f;
  static constexpr float kStopFadeOut = 0.5f;

  // `owner` is the component the sound follows and whose state the check reads.
  void Play(Engine::Component& owner);
  void Stop();
  bool HasSound() const { return _audioHandlerFireEffect.has_value(); }
  bool IsChecking() const { return _cancelableFireAudio.IsHeld(); }
  void OnStopFireAudio() { _audioHandlerFireEffect.reset(); }

 private:
  void Start(Engine::Component& owner);
  // The playing sound's stop, while it plays.
  std::optional<ShipSeams::Stop> _audioHandlerFireEffect;
  // Bound to the owner given to Play, so the check ends when it is destroyed.
  Engine::OwnedDisposable _cancelableFireAudio;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class FleetFire : public Engine::Component, public IFleetFire {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.Fleet.FleetFire";
  FleetFire() = default;
  FleetFire(const FleetFire& other) : Engine::Component(other) {}
  ~FleetFire() override;

  // Built on first use, while empty and the object has a combination component.
  const std::vector<Engine::Ref<FieldShip>>& Ships();
  void IsPlayFireEffect(bool value) override;
  void PlayFireEffect();
  void StopFireEffect();
  void PlayFireAudio() { _fireAudio.Play(*this); }
  void StopFireAudio() { _fireAudio.Stop(); }
  void OnStopFireAudio() { _fireAudio.OnStopFireAudio(); }
  const FireAudio& Audio() const { return _fireAudio; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::optional<std::vector<Engine::Ref<FieldShip>>> _ships;
  FireAudio _fireAudio;
};

}  // namespace Zov::Scene::Field::Object::Fleet
