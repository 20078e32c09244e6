#pragma once
// The home base's pinch zoom: it slides a target along its local depth axis
// between two zoom limits, with a glide after the fingers let go. The rig
// restores it to its initial zoom at every reset, or to the depth the
// opening cinematic ended at.
#include <memory>

#include "core/x/x_momentum.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class Transform;
}

namespace Zov::Scene::Display::Camera {

class SECameraLobby_Zoom : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Camera.SECameraLobby_Zoom";
  SECameraLobby_Zoom();
  SECameraLobby_Zoom(const SECameraLobby_Zoom& other);
  ~SECameraLobby_Zoom() override;

  // Scene settings.
  Engine::Ref<Engine::Transform> target;
  // Depth units per zoom unit.
  float zoomRate = 70.0f;
  // The closest (largest) and farthest (smallest) zoom.
  float zoomInLimit = 1.3f;
  float zoomOutLimit = 0.2f;
  // The zoom after a restore; between the two limits.
  float initialZoom = 0.2f;

  // The touch rate for this screen, and the initial zoom. The first restore
  // takes the target's depth after it as the start of every later one.
  void Restore(float baseViewWidth, float zoomTouchRate);
  // Zooms by a pinch offset, clamped to the limits.
  void OnZoom(float delta);
  // Puts the target at a depth as it stands (no clamp), the zoom following.
  void SetZoomByPivot(float pivotZ);
  void BeginZoom(float offset);
  void EndZoom() { IsActive = false; }
  // Polls two raw touches instead of the pinch notifications.
  void Tick();

  bool IsActive = false;
  float CurrentZoom() const { return _currentZoom; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPinch(float delta);

  XMomentumFloat momentum;
  Engine::Vector3 _targetStartPosition{};
  Engine::Vector2 _touchPosision0{};
  Engine::Vector2 _touchPosition1{};
  float _currentTouchRate = 1.0f;
  float _currentZoom = 0.0f;
  float _currentZoomRate = 70.0f;
  float _currentOffset = 0.0f;
  // Zero means unset.
  Engine::Vector3 _orgTargetStartPos{};
  struct Handlers;
  std::shared_ptr<Handlers> _handlers;
};

}  // namespace Zov::Scene::Display::Camera
