#include "field/structures/council_turret_controller.h"

#include <algorithm>
#include <cmath>

#include "core/field/field_position.h"
#include "display/display_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/smooth_delta_time.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field::Object {

CouncilTurretController::~CouncilTurretController() = default;

void CouncilTurretController::VisitReferences(Engine::ReferenceVisitor& v) { v(cannon); }

void CouncilTurretController::Aim() {
  auto self = transform();
  if (!self) return;
  // The council stands at the middle of every sector's grid; the aim takes
  // the first sector's, whatever sector the turret is in.
  const Zov::FieldPosition council(0, Engine::Vector2Int{600, 600});
  const Engine::Vector3 from = self->position();
  const Engine::Vector3 to(council.WorldPosition.x + 15.0f, council.WorldPosition.y + from.y,
                           council.WorldPosition.z + 15.0f);
  const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  const float flat = std::sqrt(dx * dx + dz * dz);
  if (flat <= 0.0f && dy == 0.0f) return;
  constexpr float kDegrees = 57.29577951308232f;
  self->rotation(Engine::Quaternion::Euler(-std::atan2(dy, flat) * kDegrees, std::atan2(dx, dz) * kDegrees, 0.0f));
}

void CouncilTurretController::OnRecvAttack() {
  if (!cannon) return;
  Aim();
  cannon->localRotation(Engine::Quaternion::Euler(kFirePitch, 0.0f, 0.0f));
  if (auto display = Zov::Scene::Display::DisplayManager::Instance()) {
    display->Play(kFireDisplay, cannon->position(), cannon, false);
  }
  attack_timer = kFireSeconds;
  headup_timer = 0.0f;
}

void CouncilTurretController::Update() {
  Step(static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime), static_cast<float>(Engine::SmoothDeltaTime()));
}

void CouncilTurretController::Step(float deltaTime, float smoothDeltaTime) {
  if (!cannon) return;
  if (attack_timer > 0.0f) {
    attack_timer -= deltaTime;
    // A frame that lands exactly on the end ends the pose too: at 0 this
    // case is passed over from the next frame on, and the barrel would
    // never come down.
    if (attack_timer <= 0.0f) {
      attack_timer = 0.0f;
      headup_timer = kHeadUpSeconds;
    }
    return;
  }
  if (headup_timer > 0.0f) {
    headup_timer = std::max(0.0f, headup_timer - smoothDeltaTime);
    cannon->localRotation(Engine::Quaternion::Euler(Engine::Mathf::Lerp(kFirePitch, 0.0f, 1.0f - headup_timer), 0.0f, 0.0f));
    return;
  }
  auto self = transform();
  if (!self) return;
  const Engine::Vector3 e = self->localEulerAngles();
  self->localEulerAngles(Engine::Vector3(e.x, e.y + kSweepDegreesPerSecond * deltaTime, e.z));
}

}  // namespace Zov::Scene::Field::Object
