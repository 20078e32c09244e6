#pragma once
// The camera of the galaxy map and the player's way around it: a one-finger
// drag pans the map and glides on after release, a pinch (or the wheel)
// zooms between the distance bounds, a tap picks the map object under it or
// the empty cell, and the camera can follow a moving object or glide to a
// point over a given time. In construct mode (placing a structure) taps do
// nothing and dragging near a screen edge scrolls the map instead.
//
// The camera looks at its look point, the camera position plus its forward
// axis times `Distance`. Pans and zooms work on the look point and keep it
// within the sector manager's camera limit; follow and the timed moves do not.
// Input comes from the store's game-view input targets, which only hear
// touches that no widget took.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/x/x_momentum.h"
#include "field/world/se_camera.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Display::Camera {

// What the camera can follow: an object with the transform it is followed by.
class IFollowable {
 public:
  virtual ~IFollowable() = default;
  virtual Engine::Ref<Engine::Transform> FollowPivot() const = 0;
  // An inactive target is dropped by the camera.
  virtual bool IsActive() const { return static_cast<bool>(FollowPivot()); }
};

class SECameraGameMod : public SECamera {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Camera.SECameraGameMod";
  // Physics layers: the picking plane under the map, and the two layers of
  // the field objects' colliders whose priority the player's option swaps.
  static constexpr uint32_t kPickingPlaneMask = 4096;
  static constexpr uint32_t kObjectLayerMaskA = 1024;
  static constexpr uint32_t kObjectLayerMaskB = 65536;
  static constexpr float kPickDistance = 5000.0f;
  static constexpr float kPlaneDistance = 10000.0f;

  SECameraGameMod();
  // A clone keeps the scene settings; it follows nothing and glides nowhere.
  SECameraGameMod(const SECameraGameMod& other);
  ~SECameraGameMod() override;

  // Scene settings.
  float scroll_rate = 1.0f;  // a pan moves 0.1 x scroll_rate world units per pixel
  float Distance = 0.0f;     // from the camera to its look point
  float start_distance = 175.0f;
  float distance_min = 100.0f;
  float distance_max = 275.0f;
  float zoom_rate = 50.0f;  // distance per pixel of pinch

  // The look point (both names give the same point).
  Engine::Vector3 LookAt() const;
  Engine::Vector3 GetLookPosition() const { return LookAt(); }

  const std::shared_ptr<IFollowable>& FollowTarget() const { return _followTarget; }
  void FollowTarget(std::shared_ptr<IFollowable> target) { _followTarget = std::move(target); }
  // A target other than none also ends the glide.
  void SetFollowTarget(std::shared_ptr<IFollowable> target);

  bool IsConstructMode() const { return _isConstructMode; }
  void IsConstructMode(bool on);

  // Puts the camera at once before the point (no camera limit); ends the
  // glide and, unless `isfollow`, drops the follow target.
  void MoveToTarget(Engine::Vector3 position, bool isfollow = false);
  // Linear timed moves at the current distance; see CameraExtension.
  Rx::Observable<Rx::Unit> SmoothMoveToTargetObservable(Engine::Vector3 position, float duration);
  Rx::Observable<Rx::Unit> SmoothMoveToTargetObservable(Engine::Ref<Engine::Transform> target, float duration);
  void OnResetInput();
  // Where the ray through the screen point meets the picking plane.
  bool ScreenToLookAt(Engine::Vector3& lookAt, Engine::Vector2 screenPosition) const;
  // Pans by a screen delta in pixels along the camera's ground axes.
  void OnMove(Engine::Vector2 delta);
  // Moves `zoom_rate` x delta farther, within the bounds.
  void UpdateZoom(float delta);

  // The engine camera the view is projected with.
  Engine::Ref<Engine::Camera> GameCamera() const;
  bool IsGliding() const { return _disposableSlipCamera.has_value(); }
  const std::array<uint32_t, 2>& SelectLayerMasks() const { return _selectlayerMasks; }

  void InitCamera() override;
  void ResetCamera() override;
  void OnUpdate() override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Handlers;
  void PlaceBefore(Engine::Vector3 lookAt);
  void StopSlip();
  void ReadSelectMasks();
  void Register(bool normal, bool construct);
  void Unregister(bool normal, bool construct);
  void OnClick(Engine::Vector2 position);
  void OnDragStart();
  void OnDrag(Engine::Vector2 position, Engine::Vector2 delta);
  void OnDragEnd();
  void CheckEdge(Engine::Vector2 position);
  void Pick(Engine::Vector2 position);

  std::array<uint32_t, 2> _selectlayerMasks{kObjectLayerMaskB, kObjectLayerMaskA};
  XMomentumVector3 _moveMomentum;
  std::optional<Rx::Disposable> _disposableSlipCamera;
  bool _isConstructMode = false;
  std::shared_ptr<IFollowable> _followTarget;
  std::shared_ptr<Handlers> _handlers;
  bool _normalRegistered = false;
  bool _constructRegistered = false;
};

}  // namespace Zov::Scene::Display::Camera
