#pragma once
// The camera of the galaxy map. It looks at a point of the field from its
// distance along its view axis, can follow a moving object (the object's
// follow pivot), and glides to a point or an object over a given time; the
// game modes and the screens that jump to a map entity drive it.
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Engine {
class Camera;
}

namespace Zov::Scene::Display::Camera {

// What the camera can follow: an object with the transform it is followed by.
class IFollowable {
 public:
  virtual ~IFollowable() = default;
  virtual Engine::Ref<Engine::Transform> FollowPivot() const = 0;
};

class SECameraGameMod : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Camera.SECameraGameMod";
  SECameraGameMod() = default;
  // A clone follows nothing and glides nowhere.
  SECameraGameMod(const SECameraGameMod& other) : Engine::Component(other), Distance(other.Distance) {}
  ~SECameraGameMod() override;

  // How far the camera stands before the point it looks at, along its view axis.
  float Distance = 0.0f;

  // Back to rest: no follow target, no glide.
  void ResetCamera();
  // Puts the camera at once before the point; drops the follow target unless
  // `follow` is set.
  void MoveToTarget(Engine::Vector3 point, bool follow = false);
  // Glides to a point in `duration` seconds, one value a frame, and completes
  // on arrival (on the first frame for a duration of 0 or less). Disposing
  // the subscription stops the glide where it is.
  Rx::Observable<Rx::Unit> SmoothMoveToTargetObservable(Engine::Vector3 point, float duration);
  // The same toward a transform that may move: the glide keeps up with it.
  Rx::Observable<Rx::Unit> SmoothMoveToTargetObservable(Engine::Ref<Engine::Transform> target, float duration);
  // Follows an object (none stops following): each late update puts the
  // camera before its pivot.
  void SetFollowTarget(std::shared_ptr<IFollowable> target);
  const std::shared_ptr<IFollowable>& FollowTarget() const { return _followTarget; }
  // The engine camera on the same object, which the view is projected with.
  Engine::Ref<Engine::Camera> GameCamera() const;
  // The camera's position plus its view axis times its distance.
  Engine::Vector3 GetLookPosition() const;
  // Once per frame, late, after the camera has settled: what hangs over the
  // map (the touch plane, HUDs over objects) follows it.
  Rx::Observable<Rx::Unit> OnCameraUpdated();
  // Placing a structure: the map scrolls when a drag nears a screen edge.
  bool IsConstructMode = false;

 protected:
  void LateUpdate() override;

 private:
  Rx::Observable<Rx::Unit> Glide(std::function<Engine::Vector3()> target, float duration);
  void PlaceBefore(Engine::Vector3 point);
  std::shared_ptr<IFollowable> _followTarget;
  std::shared_ptr<void> _cameraUpdated;
};

}  // namespace Zov::Scene::Display::Camera
