#pragma once
// The opening cinematic's scene, which a new player sees before the first
// visit to the home base. Its component reports that the cinematic is on
// screen (the story's timelines start from that), keeps the session alive
// while the story plays, and owns the cinematic's two ways out: on to the
// home base, or back to patching and login when the player logs in to an
// existing account.
#include <functional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/rx/disposable.h"

namespace Zov::Scene::TutorialCinematic {

class SceneTutorialCinematic : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.SceneTutorialCinematic";
  static constexpr const char* kSceneName = "TutorialCinematic";
  // The keep-alive's period, on real time (a speed clip does not slow it).
  static constexpr double kKeepAliveSeconds = 600.0;

  SceneTutorialCinematic() = default;
  SceneTutorialCinematic(const SceneTutorialCinematic& other) : Engine::Component(other), dummy(other.dummy) {}
  ~SceneTutorialCinematic() override;

  // Leaves the cinematic for the home base, without loading a scene.
  static void GoToLobbyScene();
  // Leaves the cinematic for patching and login.
  static void GoToPatchAndAuth();
  // Tears the cinematic down: time scale 1, the UI root's frames closed, the
  // keep-alive ended, the scene object destroyed.
  static void Release();
  // Hides (or shows, then runs endAction) the loading transition objects.
  static void LoadingView(bool visible, std::function<void()> endAction);

  // Whether the opening sequence has run to its end (the transition hidden).
  bool IsOpened() const { return _opened; }

  // A placeholder camera that exists until the cinematic's UI is up.
  Engine::Ref<Engine::Camera> dummy;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  Bindings* _bindings = nullptr;
  bool _opened = false;
};

// Makes the scene known to the engine's scene loads.
void RegisterTutorialCinematicScene();

}  // namespace Zov::Scene::TutorialCinematic
