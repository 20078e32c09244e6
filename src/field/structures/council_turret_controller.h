#pragma once
// The turret model's aim: it faces the council, sweeps slowly while idle,
// and on a fire report pitches its barrel up, fires and lowers it again
// within a second after the firing pose.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class Transform;
}

namespace Zov::Scene::Field::Object {

class CouncilTurretController : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.CouncilTurretController";
  static constexpr float kFirePitch = 20.0f;
  static constexpr float kFireSeconds = 3.0f;
  static constexpr float kHeadUpSeconds = 1.0f;
  static constexpr float kSweepDegreesPerSecond = 6.0f;
  static constexpr const char* kFireDisplay = "dm_fieldmap_council_turret_attack";
  CouncilTurretController() = default;
  CouncilTurretController(const CouncilTurretController& other) = default;
  ~CouncilTurretController() override;

  // The barrel that pitches (set in the template); without it only the
  // first aim happens.
  Engine::Ref<Engine::Transform> cannon;
  float attack_timer = 0.0f;
  float headup_timer = 0.0f;

  // The server said the turret fired: aim, pitch up, fire, hold the pose.
  void OnRecvAttack();
  // Faces the council's centre at the turret's own height.
  void Aim();
  // One frame of the pose, the barrel's return or the idle sweep.
  void Step(float deltaTime, float smoothDeltaTime);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override { Aim(); }
  void Update() override;
};

}  // namespace Zov::Scene::Field::Object
