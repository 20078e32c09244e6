// What the council seat and its turrets do with the server's notice of a
// turret attack (the field HUD hands it to them).
#include <string>

#include "field/structures/council_turret_controller.h"
#include "field/structures/structures.h"
#include "platform/engine/math.h"

namespace Zov::Scene::Field::Object {

void CenterCouncil::OnRecvDamaged(int32_t damage) {
  FieldObjectExtension::DamageText(Engine::Ref<FieldObject>(this), damage);
}

void CouncilTurret::OnRecvFire() {
  ++_recvFireCount;
  if (_controller) _controller->OnRecvAttack();
}

}  // namespace Zov::Scene::Field::Object
