#pragma once
// The home base's curve rig: a pivot placed on a surface spanned by two
// curves (the second carried along the first) at a two-dimensional rate,
// turned towards a point on two look-at lines. A drag moves the rate inside
// its bounds; a tap does not move the rig, it only reports its arrival; a
// zoom blends the camera between the rig's own view and the module's pivot.
#include <functional>
#include <string>

#include "lobby/camera/se_camera_lobby.h"
#include "platform/engine/math.h"

class XCurve;
class XLinear;

namespace Zov::Scene::Display::Camera {

class SECameraLobby_Curve : public SECameraLobby {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Camera.SECameraLobby_Curve";
  struct StateClick {
    Engine::Ref<Lobby::Module::LobbyModule> click_object;
  };

  SECameraLobby_Curve() = default;
  SECameraLobby_Curve(const SECameraLobby_Curve& other);

  // Scene settings.
  // The object placed on the curves.
  Engine::Ref<Engine::Transform> pivot_pos;
  // The camera's pose in the rig's own view, which the zoom-out returns to.
  Engine::Ref<Engine::Transform> pivot_zoom;
  Engine::Ref<XCurve> curve_x;
  // Carried along curve_x.
  Engine::Ref<XCurve> curve_y;
  Engine::Vector2 curve_rate{0.5f, 0.5f};
  Engine::Vector2 min{0.0f, 0.0f};
  Engine::Vector2 max{1.0f, 1.0f};
  // Optional; both or neither turn the pivot.
  Engine::Ref<XLinear> look_at_x;
  Engine::Ref<XLinear> look_at_y;

  // The shared reset, then the pivot at the current rate.
  void ResetCamera() override;
  // Clamps the rate to the bounds and places the pivot there.
  void SetCameraRate(Engine::Vector2 rate);
  void OnCameraMove(const Engine::Vector3& delta) override;
  void MoveTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, std::function<void()> onEnd) override;

  const StateClick& state_click() const { return _stateClick; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void TickMoveTo() override;
  Engine::Ref<Engine::Transform> HomeCameraPivot() const override { return pivot_zoom; }

 private:
  StateClick _stateClick;
  std::function<void()> _objectClickEndCameraCallback;
};

}  // namespace Zov::Scene::Display::Camera
