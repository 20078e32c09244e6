/*
 * Drives the home base's camera: it turns taps and drags into picks, slides and a glide, and
 * blends the view onto a module's zoom pivot and back. Input arrives through callbacks registered
 * while the component is enabled, whereas zooms advance from the per-frame update according to the
 * current state. A zoom fills one shared record, which each tick reads to place the camera, its
 * field of view and the vignette. The pose, rates and look saved on wake are what resets and
 * zoom-outs return to, so the saving has to come before either of them.
 */
#include "lobby/camera/se_camera_lobby.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/state/game_view_input_targets.h"
#include "data/state/signal_records.h"
#include "data/store/categories/tutorial.h"
#include "data/store/manager.h"
#include "display/map/qn_post_process_effect.h"
#include "field/world/field_raycast.h"
#include "lobby/camera/se_camera_lobby_zoom.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/touchable_object.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/layers.h"
#include "platform/engine/ray.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/shape_renderer.h"
#include "platform/engine/smooth_delta_time.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/box_collider.h"

namespace Zov::Scene::Display::Camera {

namespace {
namespace LobbyIn = Zov::Data::Target::GameViewInput;

// How far a tap's ray reaches into the home base.
constexpr float kLobbyPickDistance = 5000.0f;

// The drag and the glide after it both take their frame time from here, so momentum gathered in
// one is spent on the same clock in the other. Zooms use the smoothed frame time instead.
float LobbyCameraUnscaledDelta() { return static_cast<float>(Engine::FrameLoop::Main().Time().unscaledDeltaTime); }

// The command ring of the HUD closes on it.
void PostCloseLobbyModuleCommand() {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Lobby::CloseLobbyModuleCommand>()});
}

// A layer outside 0 to 30 adds nothing to the mask, which also keeps the shift valid for the -1 of
// an unset layer. Layer 8 gives 256, layer -1 gives 0.
int32_t LobbyLayerBit(int32_t layer) { return layer >= 0 && layer < 31 ? (1 << layer) : 0; }
}  // namespace

// Keeps the very callback objects that were registered, because removal is given the same ones.
// The flag pairs each registration with one removal.
struct SECameraLobby::Handlers {
  Zov::Data::Callback<LobbyIn::OnClickInput> click;
  Zov::Data::Callback<LobbyIn::OnDragStartInput> dragStart;
  Zov::Data::Callback<LobbyIn::OnDragInput> drag;
  Zov::Data::Callback<LobbyIn::OnDragEndInput> dragEnd;
  bool registered = false;
};

SECameraLobby::~SECameraLobby() { StopSlip(); }

Engine::Ref<SECameraLobby> SECameraLobby::Instance() { return Engine::FindObjectOfType<SECameraLobby>(); }

// The order matters: the reset reads the pose and touch rates that the init has just saved.
void SECameraLobby::Awake() {
  SECamera::Awake();
  InitCamera();
  ResetCamera();
}

// Takes whatever the rig holds now as its own, so it belongs before any move or reset. With a 720
// reference on a 1440 wide screen, a rate of 1 becomes 0.5 after the reset; a second init would
// save that 0.5, and the next reset would make it 0.25.
void SECameraLobby::InitCamera() {
  _lensFlareLayer = Engine::LayerMask::NameToLayer("LensFlareCollider");
  _moduleLayer = Engine::LayerMask::NameToLayer("ModuleCollider");
  _roamerLayer = Engine::LayerMask::NameToLayer("Roamer");
  _pickingLayerMask = LobbyLayerBit(_lensFlareLayer) | LobbyLayerBit(_moduleLayer) | LobbyLayerBit(_roamerLayer);
  _orgPosition = transform()->position();
  _orgRotation = transform()->rotation();
  _orgTouchMoveRate = touch_move_rate;
  if (game_camera) def_fov = game_camera->fieldOfView;
  def_height = transform()->position().y;
  def_pos = transform()->position();
  if (effect) {
    // Only the three blended values are saved. The vignette's on/off flag is not, since the return
    // to normal switches it off.
    _postProcessEffectParameterForModule.vignettePower = effect->vignettePower;
    _postProcessEffectParameterForModule.vignetteArea = effect->vignetteArea;
    _postProcessEffectParameterForModule.vignetteColor = effect->vignetteColor;
  }
}

void SECameraLobby::ResetCamera() {
  auto handover = Zov::Data::Manager::Tutorial::InitCamera();
  // The handed-over pose counts only when it is there, still unused and filled in; otherwise the
  // rig takes its saved pose.
  const bool useHandover = handover && handover->IsUnused && handover->Info;
  if (useHandover) {
    transform()->position(handover->Info->WorldPosition);
    transform()->rotation(handover->Info->WorldRotation);
  } else {
    transform()->position(_orgPosition);
    transform()->rotation(_orgRotation);
  }
  // A zoom places the camera in world space, which leaves it with an offset from the rig. Without
  // clearing that offset, it would be added to the pose just set.
  if (game_camera) game_camera->transform()->localPosition(Engine::Vector3{});
  const int width = Engine::Screen::width();
  // Scales from the saved rates, not the current ones, so repeated resets do not compound. A wider
  // screen gives a smaller rate per pixel: 720 over 1440 halves it. A width of 0 leaves the rates
  // as saved.
  touch_move_rate = _orgTouchMoveRate * (width > 0 ? base_width / static_cast<float>(width) : 1.0f);
  if (zoom) {
    // The pinch rate carries the screen factor again inside the restore.
    zoom->Restore(base_width, touch_move_rate.z);
    if (useHandover) zoom->SetZoomByPivot(handover->Info->ZoomPivotValue);
  }
}

void SECameraLobby::OnEnable() {
  SECamera::OnEnable();
  // The callbacks are built once and reused each time the component is enabled again.
  if (!_handlers) {
    Engine::Ref<SECameraLobby> self(this);
    auto h = std::make_shared<Handlers>();
    h->click = Zov::Data::MakeCallback<LobbyIn::OnClickInput>([self](const std::shared_ptr<LobbyIn::OnClickInput>& t) {
      if (self && t) self->OnClick(t->TouchPosition);
    });
    h->dragStart =
        Zov::Data::MakeCallback<LobbyIn::OnDragStartInput>([self](const std::shared_ptr<LobbyIn::OnDragStartInput>&) {
          if (self) self->OnDragStart();
        });
    h->drag = Zov::Data::MakeCallback<LobbyIn::OnDragInput>([self](const std::shared_ptr<LobbyIn::OnDragInput>& t) {
      if (self && t) self->OnDrag(t->Delta);
    });
    h->dragEnd =
        Zov::Data::MakeCallback<LobbyIn::OnDragEndInput>([self](const std::shared_ptr<LobbyIn::OnDragEndInput>&) {
          if (self) self->OnDragEnd();
        });
    _handlers = h;
  }
  // Guards against registering twice, which would handle one tap or drag more than once.
  if (!_handlers->registered) {
    _handlers->registered = true;
    Zov::Data::Manager::AddOnChangeTargetDataCallback<LobbyIn::OnClickInput>(_handlers->click);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<LobbyIn::OnDragStartInput>(_handlers->dragStart);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<LobbyIn::OnDragInput>(_handlers->drag);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<LobbyIn::OnDragEndInput>(_handlers->dragEnd);
  }
}

void SECameraLobby::OnDisable() {
  if (_handlers && _handlers->registered) {
    _handlers->registered = false;
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<LobbyIn::OnClickInput>(_handlers->click);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<LobbyIn::OnDragStartInput>(_handlers->dragStart);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<LobbyIn::OnDragInput>(_handlers->drag);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<LobbyIn::OnDragEndInput>(_handlers->dragEnd);
  }
  // The glide runs on its own frame subscription, not on OnUpdate, so it has to be ended here
  // explicitly.
  StopSlip();
  SECamera::OnDisable();
}

void SECameraLobby::StopSlip() {
  if (_disposableSlipCamera) {
    // The member is emptied before the disposal, so a nested call finds nothing left to stop.
    // Moving out of the optional does not empty it, hence the separate reset. The glide also calls
    // this from inside its own callback.
    auto running = std::move(*_disposableSlipCamera);
    _disposableSlipCamera.reset();
    running.Dispose();
  }
}

namespace {
// The nearest touchable on the object or above it, and the object it rides on.
std::pair<Lobby::ITouchableObject*, Engine::Ref<Engine::SceneObject>> TouchableAbove(Engine::Ref<Engine::Transform> t) {
  // Climbs from the collider's own object to the root and stops at the first match, so an inner
  // touchable wins over one further up. The returned pointer is borrowed from the component.
  for (; t; t = t->parent()) {
    for (const auto& component : t->sceneObject()->AllComponents()) {
      if (auto* touchable = dynamic_cast<Lobby::ITouchableObject*>(component.Get())) return {touchable, t->sceneObject()};
    }
  }
  return {nullptr, {}};
}

// How far along the ray the finger meets what the player sees of the
// touchable: a module drawn as flat shapes on its ground is met only where
// the ray crosses one of them, however high its touch box rises (a box that
// stands in front of the shape behind it would take that shape's touch
// otherwise); one drawn otherwise (a ship's board) is met on its box.
std::optional<float> DrawnDistance(const Engine::Ref<Engine::SceneObject>& owner, const Engine::Ray& ray,
                                   float boxDistance) {
  // Tells "no visible shapes" apart from "shapes there, but all missed". With a box at 40 and
  // shapes crossed at 55 and 60 the result is 55; if the ray misses both shapes there is no
  // distance and the module is passed over; with no visible shape it is 40.
  bool drawnFlat = false;
  std::optional<float> nearest;
  for (const auto& shape : owner->GetComponentsInChildren<Engine::ShapeRenderer>()) {
    if (!shape || !shape->enabled() || !shape->sceneObject()->activeInHierarchy()) continue;
    drawnFlat = true;
    if (const auto d = shape->RaycastDrawn(ray); d && (!nearest || *d < *nearest)) nearest = d;
  }
  return drawnFlat ? nearest : std::optional<float>(boxDistance);
}
}  // namespace

Lobby::ITouchableObject* SECameraLobby::GetTouched(const Engine::Vector3& pos) const {
  // Falls back to a camera found among the rig's children when none is assigned.
  auto camera = game_camera;
  if (!camera) {
    auto object = sceneObject();
    camera = object ? object->GetComponentInChildren<Engine::Camera>() : Engine::Ref<Engine::Camera>();
  }
  if (!camera) return nullptr;
  const Engine::Ray ray = camera->ScreenPointToRay(pos);
  // The nearest of what is met; a box with no touchable above it still
  // takes the touch from what lies behind it.
  Lobby::ITouchableObject* best = nullptr;
  std::optional<float> bestDistance;
  for (const auto& hit :
       Field::Physics::RaycastAll(ray, kLobbyPickDistance, static_cast<uint32_t>(_pickingLayerMask))) {
    if (!hit.collider) continue;
    const auto [touchable, owner] = TouchableAbove(hit.collider->transform());
    const auto distance = touchable ? DrawnDistance(owner, ray, hit.distance) : std::optional<float>(hit.distance);
    // Compares all hits itself, so their order does not matter; on a tie the earlier one stays. A
    // plain box at 30 in front of a module drawn at 50 leaves the result null, so the tap picks
    // nothing.
    if (distance && (!bestDistance || *distance < *bestDistance)) {
      best = touchable;
      bestDistance = distance;
    }
  }
  return best;
}

void SECameraLobby::OnClick(Engine::Vector2 touchPosition) {
  PlayScreenTouchEffect(touchPosition);
  PostCloseLobbyModuleCommand();
  // The glide ends before the ray is cast, and does so even when the tap meets nothing.
  StopSlip();
  auto* touched = GetTouched(Engine::Vector3(touchPosition.x, touchPosition.y, 0.0f));
  // A touchable that has touch switched off still uses up the tap; nothing behind it is tried.
  if (touched && touched->TouchEnabled()) touched->OnTouch();
}

void SECameraLobby::OnDragStart() {
  PostCloseLobbyModuleCommand();
  StopSlip();
  // Drops what the previous drag gathered, so the next glide comes from this drag alone.
  _moveMomentum.Reset();
}

void SECameraLobby::OnDrag(Engine::Vector2 delta) {
  const Engine::Vector3 offset(delta.x, delta.y, 0.0f);
  OnCameraMove(offset);
  // Momentum gets the same raw offset the rig was given, whatever the rig made of it.
  _moveMomentum.Tick_On(LobbyCameraUnscaledDelta(), offset);
}

void SECameraLobby::OnDragEnd() {
  StopSlip();
  Engine::Ref<SECameraLobby> self(this);
  // The glide forgets itself on the first frame at rest; one that rests at
  // once is never kept.
  auto done = std::make_shared<bool>(false);
  // Each frame the momentum decays and its total moves the rig as if it were a drag offset. Once
  // the momentum reports rest, the glide stops itself.
  auto slip = Rx::EveryUpdate().Subscribe([self, done](const int64_t&) {
    if (!self || *done) return;
    if (!self->_moveMomentum.Tick_Off(LobbyCameraUnscaledDelta())) {
      *done = true;
      self->StopSlip();
      return;
    }
    self->OnCameraMove(self->_moveMomentum.total);
  });
  // If the callback already ran during the subscription and came to rest, its StopSlip found
  // nothing stored yet. Storing the subscription now would leave IsGliding true for a finished
  // glide, so it is disposed of instead.
  if (!*done) _disposableSlipCamera = slip;
  else slip.Dispose();
}

void SECameraLobby::OnUpdate() {
  if (_curState == EState::MoveTo) {
    TickMoveTo();
  } else if (_curState == EState::Zoom) {
    TickZoomTo();
  }
}

// A null module clears the target and leaves the rig in place, but onEnd still runs, so a caller
// waiting for the arrival goes on.
void SECameraLobby::MoveTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, std::function<void()> onEnd) {
  _target = module;
  if (module) transform()->position(module->transform()->position());
  if (onEnd) onEnd();
}

void SECameraLobby::ZoomTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, const std::string& moduleId,
                           int32_t zoomIndex) {
  // Preparation comes first because BeginZoom records the camera's pose and field of view as the
  // start of the blend.
  if (!PrepareZoom(module, zoomIndex)) return;
  BeginZoom(module, moduleId, zoomIndex);
}

bool SECameraLobby::PrepareZoom(const Engine::Ref<Lobby::Module::LobbyModule>& module, int32_t zoomIndex) {
  if (!module) return false;
  // Entries are compared by address, so the same module and index count as a repeat. Refusing it
  // keeps a running blend from starting over at 0.
  if (_curState == EState::Zoom && _stateInfo.zoom_object && module->GetZoomInfo(zoomIndex) == _stateInfo.zoom_info) {
    return false;
  }
  // Only a fresh zoom starts from the rig's view. A switch from one zoom to another leaves the
  // camera where it is, so the blend starts there without a jump.
  if (_curState != EState::Zoom && game_camera) {
    game_camera->transform()->localPosition(Engine::Vector3{});
    game_camera->transform()->localRotation(Engine::Quaternion::identity());
    Fov(def_fov);
  }
  return true;
}

void SECameraLobby::TickZoomTo() {
  auto& info = _stateInfo;
  // A module destroyed mid-zoom takes its pivot with it: back to the rig's view.
  if (!info.zoom_object || !info.zoom_info) {
    // The entry belongs to the module, so nothing is read through it here. The module is gone, so
    // no zoom-out call is made either.
    if (game_camera) {
      game_camera->transform()->localPosition(Engine::Vector3{});
      game_camera->transform()->localRotation(Engine::Quaternion::identity());
    }
    info.is_zoom_in = false;
    info.move_rate = 0.0f;
    SetStateNormal();
    return;
  }
  const auto* zoom = info.zoom_info;
  const auto cameraTransform = game_camera ? game_camera->transform() : Engine::Ref<Engine::Transform>();
  const auto pivot = zoom->camera_zoom_pivot;
  // The module's own zoom state picks the direction anew each frame, so closing it halfway turns
  // the blend round from the rate reached.
  if (info.zoom_object->IsZoomState()) {
    if (info.move_rate >= 1.0f) return;
    // At 2 units per second a full blend takes half a second. The clamp makes the last step land
    // exactly on 1, after which the early return above leaves the camera alone.
    info.move_rate = std::min(1.0f, info.move_rate + SmoothedFrameTime() * _zoomToTimeRate);
    // The camera hangs below the rig: the rig moves first, so the camera
    // lands on the pivot instead of one frame's slide beside it.
    PlaceWhileZoomingIn(info.move_rate);
    if (cameraTransform && pivot) {
      cameraTransform->position(Engine::Vector3::Lerp(info.start_pos, pivot->position(), info.move_rate));
      cameraTransform->rotation(Engine::Quaternion::Lerp(info.start_rot, pivot->rotation(), info.move_rate));
    }
    Fov(Engine::Mathf::Lerp(info.start_fov, zoom->camera_zoom_fov, info.move_rate));
  } else {
    // The flag makes sure the module hears of the zoom-out once, not on every frame of the blend.
    if (info.is_zoom_in) {
      info.is_zoom_in = false;
      info.zoom_object->OnZoomOut();
    }
    // The frame that reaches 0 still draws the home view; the state changes on the tick after it.
    if (info.move_rate <= 0.0f) {
      SetStateNormal();
      return;
    }
    info.move_rate = std::max(0.0f, info.move_rate - SmoothedFrameTime() * _zoomToTimeRate);
    // The way out aims at the home view, not at the recorded start, which after a switch between
    // modules may be the previous module's pivot. It is read each frame, so the blend follows a
    // rig that moves.
    const auto home = HomeCameraPivot();
    const Engine::Vector3 homePos = home ? home->position() : transform()->position();
    const Engine::Quaternion homeRot = home ? home->rotation() : transform()->rotation();
    if (cameraTransform && pivot) {
      cameraTransform->position(Engine::Vector3::Lerp(homePos, pivot->position(), info.move_rate));
      cameraTransform->rotation(Engine::Quaternion::Lerp(homeRot, pivot->rotation(), info.move_rate));
    }
    Fov(Engine::Mathf::Lerp(def_fov, zoom->camera_zoom_fov, info.move_rate));
  }
  ApplyPostEffect(info);
}

void SECameraLobby::BeginZoom(const Engine::Ref<Lobby::Module::LobbyModule>& module, const std::string& moduleId,
                              int32_t zoomIndex) {
  // Has to be read before the record is overwritten. It stays empty for a first zoom, for another
  // pivot of the same module, and when the last zoom has already been left.
  const std::string previous =
      _stateInfo.is_zoom_in && _stateInfo.selectModuleId != moduleId ? _stateInfo.selectModuleId : std::string();
  _stateNormal.is_active = false;
  _stateInfo.zoom_object = module;
  _stateInfo.selectModuleId = moduleId;
  _stateInfo.is_zoom_in = true;
  _stateInfo.move_rate = 0.0f;
  _stateInfo.zoom_index = zoomIndex;
  _stateInfo.zoom_info = module->GetZoomInfo(zoomIndex);
  const auto cameraTransform = GameCameraTransform();
  _stateInfo.start_pos = cameraTransform ? cameraTransform->position() : transform()->position();
  _stateInfo.start_rot = cameraTransform ? cameraTransform->rotation() : transform()->rotation();
  _stateInfo.start_fov = Fov();
  // Without an entry for this index the state stays as it was, yet the module is still told below.
  if (_stateInfo.zoom_info) _curState = EState::Zoom;
  // The earlier module updates after the record points at the new one, so anything it asks this
  // camera is answered for the new zoom.
  if (!previous.empty()) {
    if (auto before = Lobby::Module::Manager::GetModule(previous)) before->UpdateState();
  }
  module->OnZoomIn();
}

bool SECameraLobby::IsModuleZoomState(const std::string& moduleId) const {
  // The selected id outlives the zoom-out, so the id alone is not enough; the state and the
  // direction must agree as well.
  return _curState == EState::Zoom && _stateInfo.is_zoom_in && IsSelectModule(moduleId);
}

bool SECameraLobby::IsSelectModule(const std::string& moduleId) const { return _stateInfo.selectModuleId == moduleId; }

// The zoom record is kept, so the last module still counts as selected afterwards.
void SECameraLobby::SetStateNormal() {
  _curState = EState::Normal;
  Fov(def_fov);
  _stateNormal.is_active = false;
  _moveMomentum.Reset();
  if (effect && effect->enabled()) {
    effect->vignette = false;
    effect->vignettePower = _postProcessEffectParameterForModule.vignettePower;
    effect->vignetteArea = _postProcessEffectParameterForModule.vignetteArea;
    effect->vignetteColor = _postProcessEffectParameterForModule.vignetteColor;
    effect->Initialize();
  }
}

void SECameraLobby::ApplyPostEffect(const StateInfo& info) {
  if (!info.zoom_info || !info.zoom_info->_effect) return;
  ApplyPostEffect(info.zoom_info->_effect->_Effect, info.move_rate);
}

void SECameraLobby::ApplyPostEffect(const FX::PivotStructureEffect::StructureEffect& target, float rate) {
  if (!effect || !effect->enabled()) return;
  // Each frame blends on from the last frame's look, so the vignette eases in.
  effect->vignette = target.vignette;
  // Starts from the current value, so the steps build up: from 0 towards 1, rates of 0.25 and then
  // 0.5 give 0.25 and then 0.625. A rate of 1 lands on the target exactly.
  effect->vignettePower = Engine::Mathf::Lerp(effect->vignettePower, target.vignettePower, rate);
  effect->vignetteArea = Engine::Mathf::Lerp(effect->vignetteArea, target.vignetteArea, rate);
  effect->vignetteColor = Engine::Color::Lerp(effect->vignetteColor, target.vignetteColor, rate);
  effect->Initialize();
}

float SECameraLobby::Fov() const { return game_camera ? game_camera->fieldOfView : 0.0f; }

void SECameraLobby::Fov(float value) {
  if (game_camera) game_camera->fieldOfView = value;
}

float SECameraLobby::SmoothedFrameTime() { return static_cast<float>(Engine::SmoothDeltaTime()); }

// The zoom entry is a plain pointer into the module and is not visited; zoom_object stands for it.
void SECameraLobby::VisitReferences(Engine::ReferenceVisitor& v) {
  SECamera::VisitReferences(v);
  v(zoom);
  v(_target);
  v(_stateInfo.zoom_object);
}

}  // namespace Zov::Scene::Display::Camera
