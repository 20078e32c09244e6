#pragma once
// The opening cinematic's scene, which a new player sees before the home
// base. The scene loads (empty here); the cinematic that plays in it and its
// way on to the home base or back to patch and login come with its scene
// object.
namespace Zov::Scene::TutorialCinematic {

class SceneTutorialCinematic {
 public:
  static constexpr const char* kSceneName = "TutorialCinematic";
};

// Makes the scene known to the engine's scene loads.
void RegisterTutorialCinematicScene();

}  // namespace Zov::Scene::TutorialCinematic
