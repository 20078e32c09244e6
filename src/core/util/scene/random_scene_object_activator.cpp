/*
 * Hides the whole group before showing the drawn member, so one that was authored active does not
 * stay visible beside it.
 */
#include "core/util/scene/random_scene_object_activator.h"

#include "platform/engine/random.h"

namespace Zov::Scene {

void RandomSceneObjectActivator::Awake() {
  if (SceneobjectList.empty()) return;
  for (auto& o : SceneobjectList) {
    if (o) o->SetActive(false);
  }
  // Unset entries take part in the draw; drawing one leaves the group hidden.
  const int index = Engine::Random::Range(0, static_cast<int>(SceneobjectList.size()));
  if (auto& chosen = SceneobjectList[static_cast<size_t>(index)]) chosen->SetActive(true);
}

}  // namespace Zov::Scene
