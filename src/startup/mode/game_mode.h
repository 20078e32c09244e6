#pragma once
// A game mode: the scene component that sets up and tears down one place of
// a logged-in session, the home base (GameModeLobby) or the galaxy map
// (GameModeField). The game mode manager activates the mode's object, runs
// its begin step, and later its end step; what both places share (the
// socket-login refresh, the pause and resume of the application) is here.
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/rx/disposable.h"

namespace Engine {
class Camera;
}
namespace Zov::Data::Target {
class RadarApproachList;
}
namespace Zov::Scene {
class EnvironmentManager;
}

namespace Zov::Scene::Mode {

class GameMode : public Engine::Component {
 public:
  GameMode();
  GameMode(const GameMode& other);
  ~GameMode() override;

  // The mode's camera (set in the mode template); may be none.
  Engine::Ref<Engine::SceneObject> mode_camera;
  // The mode's viewport projection (set in the mode template).
  float ViewportProjectionValue = 0.0625f;

  virtual Engine::Routine OnBeginMode();
  virtual void OnEndMode();
  // Subscriptions that end with a pause or with the mode.
  Rx::CompositeDisposable& Cancelables();
  void SetCameraActive(bool active);
  // The camera that draws the mode: the one on the mode camera's object, else
  // the one its camera rig drives (the home base's sits below its rig).
  Engine::Ref<Engine::Camera> RenderCamera() const;
  // The application paused (true) or resumed (false): after more than 40 s
  // away the socket is dropped; an expired web session goes back to the
  // intro; otherwise the socket is made ready again and one refresh is sent
  // under the Force lock, then ApplicationResumed is posted.
  void OnApplicationPause(bool paused);
  bool IsPaused() const { return _isPaused; }
  // The application quits: the socket's threads are stopped here; the
  // process then ends through the application's own orderly quit, which
  // still saves the stored preferences.
  void OnApplicationQuit() override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;
  // An attack, scout or support on its way opens the screen alarm (once),
  // in either mode.
  static void OnApproachList(const std::shared_ptr<Zov::Data::Target::RadarApproachList>& list);

 private:
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  std::unique_ptr<Rx::CompositeDisposable> _cancelables;
  void BindNotices();
  void Resume();
  void OnResumeReady(bool ready);
  void FinishResume();
  float _pausedTime = -1.0f;
  bool _isPaused = false;
  // Whether a station buff with the shield ability was on at the last check.
  bool _isActivatedCommandCenterShield = false;
  // The running resume (none when there is none); a pause ends it.
  std::shared_ptr<bool> _applicationResumeProcess;
};

class GameModeLobby : public GameMode {
 public:
  static constexpr const char* FullName = "Zov.Scene.Mode.GameModeLobby";
  GameModeLobby();
  GameModeLobby(const GameModeLobby& other);
  ~GameModeLobby() override;

  Engine::Routine OnBeginMode() override;
  void OnEndMode() override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
  // The colony objects shown now (empty before the first load).
  const std::vector<Engine::Ref<Engine::SceneObject>>& ActivatedKolonies() const { return _activatedKolonies; }

 protected:
  void OnDestroy() override;

 private:
  struct LobbyBindings;
  // The base map, and the transform its colonies hang under; a missing map
  // leaves the home base without it.
  bool LoadMapInternal();
  // The colonies up to the command centre's level, in table order.
  void LoadKolonies();
  void HideKolonies();
  void QueueGuildRecommendation();

  std::unique_ptr<LobbyBindings> _lobbyBindings;
  Engine::Ref<Zov::Scene::EnvironmentManager> _environmentManager;
  Engine::Ref<Engine::SceneObject> _background;
  Engine::Ref<Engine::Transform> _kolonieRoot;
  std::vector<Engine::Ref<Engine::SceneObject>> _activatedKolonies;
};

}  // namespace Zov::Scene::Mode
