#include "lobby/cinematic/scene_tutorial_cinematic.h"

#include "platform/engine/scene_manager.h"

namespace Zov::Scene::TutorialCinematic {

void RegisterTutorialCinematicScene() {
  Engine::SceneManager::RegisterSceneContent(SceneTutorialCinematic::kSceneName, [](Engine::Scene) {});
}

}  // namespace Zov::Scene::TutorialCinematic
