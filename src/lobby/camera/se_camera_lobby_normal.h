#pragma once
// The home base's ground-plane rig: it slides over the station at a fixed
// height, kept inside a rectangle aligned with the camera's heading, shifts
// the background objects for parallax, and flies to a tapped module in a
// fifth of a second. Zoomed onto a module, it sits over the module while
// the camera blends to the module's pivot.
#include <functional>
#include <string>
#include <vector>

#include "lobby/camera/se_camera_lobby.h"
#include "platform/engine/math.h"

namespace Zov::Scene::Display::Camera {

class SECameraLobby_Normal : public SECameraLobby {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Camera.SECameraLobby_Normal";
  struct BackgroundObject {
    Engine::Ref<Engine::Transform> transform;
    float rate = 0.0f;
  };

  SECameraLobby_Normal() = default;
  SECameraLobby_Normal(const SECameraLobby_Normal& other);

  // Scene settings.
  // The camera's pose in the rig's own view; flights and zoom-outs return to it.
  Engine::Ref<Engine::Transform> pivot_camera;
  Engine::Vector3 max_pos{};
  Engine::Vector3 min_pos{};
  std::vector<BackgroundObject> bg_object_list;

  // The shared reset, then the heading frame of the drag bounds.
  void ResetCamera() override;
  // Places the rig (and the parallax of the background objects).
  void SetCameraPos(const Engine::Vector3& position);
  void OnCameraMove(const Engine::Vector3& delta) override;
  void MoveTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, std::function<void()> onEnd) override;
  void ZoomTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, const std::string& moduleId,
              int32_t zoomIndex) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void TickMoveTo() override;
  Engine::Ref<Engine::Transform> HomeCameraPivot() const override { return pivot_camera; }
  void PlaceWhileZoomingIn(float rate) override;

 private:
  Engine::Vector3 ToHeading(const Engine::Vector3& p) const;
  Engine::Vector3 FromHeading(const Engine::Vector3& p) const;

  Engine::Quaternion _heading = Engine::Quaternion::identity();
  Engine::Ref<Lobby::Module::LobbyModule> _clickObject;
  float _moveRate = 0.0f;
  Engine::Vector3 _moveStartPos{};
  Engine::Vector3 _moveEndPos{};
  std::function<void()> _objectClickEndCameraCallback;
};

}  // namespace Zov::Scene::Display::Camera
