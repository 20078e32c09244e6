#pragma once
// The camera of the home base. The screens and shortcuts that point at a
// module of the station move it there and go on when it has arrived; the
// module upgrade page zooms it onto one of the module's zoom pivots, and the
// camera blends back once that page is gone. Rigs refine the moves.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/x/x_momentum.h"
#include "display/fx/pivot_structure_effect.h"
#include "field/world/se_camera.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/rx/disposable.h"

namespace Zov::Scene::Lobby {
class ITouchableObject;
}
namespace Zov::Scene::Lobby::Module {
class LobbyModule;
struct CameraZoomInfo;
}  // namespace Zov::Scene::Lobby::Module

namespace Zov::Scene::Display::Camera {

class SECameraLobby_Zoom;

class SECameraLobby : public SECamera {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Camera.SECameraLobby";
  enum class EState : int32_t { Normal = 0, MoveTo = 1, Zoom = 2 };
  // The normal state's flags; only is_active is read.
  struct StateNormal {
    bool is_active = false;
    Engine::Vector3 prev_pos{};
    Engine::Vector3 cur_pos{};
    Engine::Vector3 start_pos{};
    float start_time = 0.0f;
  };
  // One zoom onto a module, reused for every zoom.
  struct StateInfo {
    // Blend position: 0 is the rig's own view, 1 the zoom pivot.
    float move_rate = 0.0f;
    Engine::Ref<Lobby::Module::LobbyModule> zoom_object;
    bool is_zoom_in = true;
    int32_t zoom_index = 0;
    // The module's entry; it lives as long as zoom_object.
    const Lobby::Module::CameraZoomInfo* zoom_info = nullptr;
    Engine::Vector3 start_pos{};
    Engine::Quaternion start_rot = Engine::Quaternion::identity();
    float start_fov = 0.0f;
    Engine::Vector3 click_start_pos{};
    Engine::Vector3 click_end_pos{};
    // The module of the last zoom; kept after the zoom-out.
    std::string selectModuleId;
  };

  SECameraLobby() = default;
  // A clone looks at nothing.
  SECameraLobby(const SECameraLobby& other)
      : SECamera(other), base_width(other.base_width), touch_move_rate(other.touch_move_rate), zoom(other.zoom) {}
  ~SECameraLobby() override;

  // The home base's camera in the loaded scenes; none outside the home base.
  static Engine::Ref<SECameraLobby> Instance();

  // Puts the camera over the module; `onEnd` (may be empty) runs once it has
  // arrived. This plain camera does not glide, so it arrives at once.
  virtual void MoveTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, std::function<void()> onEnd);
  // Moves the rig by a drag offset (screen pixels); a rig that slides
  // overrides it.
  virtual void OnCameraMove(const Engine::Vector3& delta) { (void)delta; }
  // Starts or switches a zoom onto the module's zoom pivot `zoomIndex`. This
  // plain camera only records the module and tells it; rigs blend to it.
  virtual void ZoomTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, const std::string& moduleId,
                      int32_t zoomIndex);
  // Zoomed in (or blending in) on the module.
  virtual bool IsModuleZoomState(const std::string& moduleId) const;
  // The module of the last zoom, kept after the zoom-out until the next one.
  virtual bool IsSelectModule(const std::string& moduleId) const;

  // The touchable object (a module, a roaming ship) that a ray from the
  // camera through the screen point meets first on the picking layers, or
  // none.
  Lobby::ITouchableObject* GetTouched(const Engine::Vector3& pos) const;
  // The player's input as the game view posts it: a tap picks, a drag moves
  // the rig and glides on after the finger lets go.
  void OnClick(Engine::Vector2 touchPosition);
  void OnDragStart();
  void OnDrag(Engine::Vector2 delta);
  void OnDragEnd();
  bool IsGliding() const { return _disposableSlipCamera.has_value(); }
  int32_t PickingLayerMask() const { return _pickingLayerMask; }

  // Back to the rig's own view: field of view and vignette restored.
  void SetStateNormal();
  // Blends the vignette towards the zoom entry's look by the record's blend.
  void ApplyPostEffect(const StateInfo& info);
  void ApplyPostEffect(const FX::PivotStructureEffect::StructureEffect& target, float rate);

  EState cur_state() const { return _curState; }
  const StateInfo& state_info() const { return _stateInfo; }
  const StateNormal& state_normal() const { return _stateNormal; }
  // The module the camera was last moved to.
  const Engine::Ref<Lobby::Module::LobbyModule>& target() const { return _target; }

  // Scene settings: the reference screen width of the touch rates, the drag
  // rates along x and y and the pinch rate (z), the optional pinch zoom.
  float base_width = 720.0f;
  Engine::Vector3 touch_move_rate{1, 1, 1};
  Engine::Ref<SECameraLobby_Zoom> zoom;

  float def_fov = 30.0f;
  float def_height = 0.0f;
  Engine::Vector3 def_pos{};

  // Saves the rig's pose, rates, field of view and vignette as its own.
  void InitCamera() override;
  // The rig at its own pose (or the opening cinematic's last one while that
  // is unused), the touch rates for this screen, the pinch zoom restored.
  void ResetCamera() override;
  void OnUpdate() override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // SECamera's start runs the init again; the rig is set up on wake already.
  void Start() override {}
  virtual void TickMoveTo() {}
  // Blends in while the module reports its zoom state, out afterwards, and
  // returns to the normal state at blend 0.
  virtual void TickZoomTo();
  // The camera's pose in the rig's own view, which the zoom-out returns to;
  // none means the rig's own transform.
  virtual Engine::Ref<Engine::Transform> HomeCameraPivot() const { return {}; }
  // Where a sliding rig places itself while the camera blends in.
  virtual void PlaceWhileZoomingIn(float rate) { (void)rate; }
  // Steps 1-2 of a zoom: the camera back at the rig when it was not zoomed.
  // False when the zoom is already on this very entry.
  bool PrepareZoom(const Engine::Ref<Lobby::Module::LobbyModule>& module, int32_t zoomIndex);
  // The rest of a zoom shared by the rigs; the rig has placed itself.
  void BeginZoom(const Engine::Ref<Lobby::Module::LobbyModule>& module, const std::string& moduleId,
                 int32_t zoomIndex);
  // The camera's field of view (0 without a camera).
  float Fov() const;
  void Fov(float value);
  // The frame's smoothed duration.
  static float SmoothedFrameTime();

  EState _curState = EState::Normal;
  StateNormal _stateNormal;
  StateInfo _stateInfo;
  // Blend units per second of a zoom.
  float _zoomToTimeRate = 2.0f;
  FX::PivotStructureEffect::StructureEffect _postProcessEffectParameterForModule;
  Engine::Vector3 _orgPosition{};
  Engine::Quaternion _orgRotation = Engine::Quaternion::identity();
  Engine::Vector3 _orgTouchMoveRate{1, 1, 1};

  int32_t _lensFlareLayer = -1;
  int32_t _moduleLayer = -1;
  int32_t _roamerLayer = -1;
  int32_t _pickingLayerMask = 0;
  XMomentumVector3 _moveMomentum;
  // The glide after a drag, while it runs.
  std::optional<Rx::Disposable> _disposableSlipCamera;

 private:
  struct Handlers;
  void StopSlip();

  Engine::Ref<Lobby::Module::LobbyModule> _target;
  std::shared_ptr<Handlers> _handlers;
};

}  // namespace Zov::Scene::Display::Camera
