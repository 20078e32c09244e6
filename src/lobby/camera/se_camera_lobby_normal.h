#pragma once
// The home base's ground-plane rig: it slides over the station at a fixed
// height, kept inside a rectangle aligned with the camera's heading, shifts
// the background objects for parallax, and flies to a tapped module in a
// fifth of a second.
#include <functional>
#include <vector>

#include "lobby/camera/se_camera_lobby.h"
#include "platform/engine/math.h"

namespace Zov::Scene::Display::Camera {

class SECameraLobby_Normal : public SECameraLobby {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Camera.SECameraLobby_Normal";
  enum class EState : int32_t { Normal = 0, MoveTo = 1, Zoom = 2 };
  struct BackgroundObject {
    Engine::Ref<Engine::Transform> transform;
    float rate = 0.0f;
  };

  SECameraLobby_Normal() = default;
  SECameraLobby_Normal(const SECameraLobby_Normal& other);

  // Scene settings.
  float base_width = 720.0f;
  Engine::Vector3 touch_move_rate{1, 1, 1};
  Engine::Vector3 max_pos{};
  Engine::Vector3 min_pos{};
  std::vector<BackgroundObject> bg_object_list;

  // Takes the rig's pose and height as its own, and the heading of its view.
  void InitCamera();
  // The drag rates for this screen width, and the heading frame.
  void ResetCamera(float screenWidth);
  // Places the rig (and the parallax of the background objects).
  void SetCameraPos(const Engine::Vector3& position);
  void OnCameraMove(const Engine::Vector3& delta) override;
  void MoveTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, std::function<void()> onEnd) override;
  EState cur_state() const { return _curState; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void TickMoveTo();
  Engine::Vector3 ToHeading(const Engine::Vector3& p) const;
  Engine::Vector3 FromHeading(const Engine::Vector3& p) const;

  EState _curState = EState::Normal;
  float def_height = 0.0f;
  Engine::Vector3 def_pos{};
  Engine::Vector3 _orgTouchMoveRate{1, 1, 1};
  Engine::Quaternion _heading = Engine::Quaternion::identity();
  Engine::Ref<Lobby::Module::LobbyModule> _clickObject;
  float _moveRate = 0.0f;
  Engine::Vector3 _moveStartPos{};
  Engine::Vector3 _moveEndPos{};
  std::function<void()> _objectClickEndCameraCallback;
};

}  // namespace Zov::Scene::Display::Camera
