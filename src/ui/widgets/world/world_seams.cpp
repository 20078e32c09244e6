/*
 * Keeps one WorldSeams instance, built on the first call to its accessor, so whoever installs a
 * hook and whoever calls it share the same object. A namespace-level SeamGroup is given a lister
 * that passes both hooks to a visitor.
 */
#include "ui/widgets/world/world_seams.h"

#include "platform/engine/camera.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content {

WorldSeams& WorldSeamsOf() {
  static Engine::ResettableStatic<WorldSeams> seams("Zov.Scene.Ui.Content.WorldSeams");
  return *seams;
}

namespace {

void ListWorldSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = WorldSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, AddLobbyShipBehaviour);
  ZOV_SEAM_MEMBER(visitor, seams, CurrentGameMode);
}
const Engine::SeamGroup kWorldSeamsGroup("Zov::Scene::Ui::Content::WorldSeamsOf()", &ListWorldSeams,
                                         sizeof(WorldSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content
