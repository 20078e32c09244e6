// What the council seat and its turrets do with the server's notice of a
// turret attack (the field HUD hands it to them).
#include <string>

#include "field/structures/council_turret_controller.h"
#include "field/structures/structures.h"
#include "platform/engine/math.h"

namespace Zov::Scene::Field::Object {

void CenterCouncil::OnRecvDamaged(int32_t damage) {
  TextEffect(std::to_string(damage), 0, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), Engine::Vector2());
}

void CouncilTurret::OnRecvFire() {
  ++_recvFireCount;
  if (_controller) _controller->OnRecvAttack();
}

}  // namespace Zov::Scene::Field::Object
