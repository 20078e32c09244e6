#pragma once
// The base of the game's cameras: it holds the rendering camera, runs the
// camera's step every frame, tells once per frame, late, that the camera has
// moved, and plays the screen-touch effect where the player touched. The
// frame work runs only while the component is enabled.
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

class QNPostProcessEffect;

namespace Zov::Scene::Display::Camera {

class SECamera : public Engine::Component {
 public:
  SECamera() = default;
  // A clone keeps the scene's references and has its own streams.
  SECamera(const SECamera& other) : Engine::Component(other), game_camera(other.game_camera), effect(other.effect) {}
  ~SECamera() override;

  // The rendering camera (the one on the same object when the scene leaves it empty).
  Engine::Ref<Engine::Camera> game_camera;
  // Post-process effect of the game camera; taken from its object on wake.
  Engine::Ref<::QNPostProcessEffect> effect;

  Engine::Ref<Engine::Transform> GameCameraTransform() const { return _gameCameraTransform; }
  // Raised once per frame, late in the frame, while enabled.
  Rx::Observable<Rx::Unit> OnCameraUpdated();
  // Plays the touch effect at the screen point, seen through the UI camera.
  void PlayScreenTouchEffect(Engine::Vector2 screenPosition);

  virtual void InitCamera() = 0;
  virtual void ResetCamera() = 0;
  virtual void OnUpdate() = 0;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EnsureStreams();
  Engine::Ref<Engine::Transform> _gameCameraTransform;
  std::shared_ptr<void> _cameraUpdated;  // Rx::Subject<Rx::Unit>
  std::shared_ptr<Rx::CompositeDisposable> _updateDisposables;
  std::shared_ptr<Rx::Observable<int64_t>> _observableUpdate;
  std::shared_ptr<Rx::Observable<int64_t>> _observableLateUpdate;
};

}  // namespace Zov::Scene::Display::Camera
