/*
 * Moves the map camera from input messages and picks what a click lands on. Movement goes mostly
 * through a look-at point: LookAt derives it from the camera's position, facing and Distance, the
 * caller shifts or limits it, and PlaceBefore sets the camera back from it. Following, dragging
 * and the glide after a drag share the one camera, so a drag drops the follow target, and both a
 * new drag and a new target stop the glide. OnEnable registers the input handlers of the current
 * mode, normal or construct, and IsConstructMode swaps them while the camera is enabled.
 */
#include "field/world/se_camera_game_mod.h"

#include <algorithm>
#include <cmath>

#include "core/field/field_position.h"
#include "core/util/game/option_extension.h"
#include "data/records/map_entity_records.h"
#include "data/state/game_view_input_targets.h"
#include "data/state/signal_records.h"
#include "data/store/categories/council.h"
#include "data/store/manager.h"
#include "data/store/settings/option.h"
#include "field/objects/field_object.h"
#include "field/world/camera_extension.h"
#include "field/world/field_raycast.h"
#include "field/world/sector_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/ray.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/box_collider.h"

namespace Zov::Scene::Display::Camera {

namespace In = Zov::Data::Target::GameViewInput;
namespace T = Zov::Data::Target;

namespace {
const bool kTypes = [] {
  // "Distance" and "distance" both fill the same field, so a template may use either spelling.
  Engine::TemplateTypes::Register<SECameraGameMod>(SECameraGameMod::FullName)
      .Field("game_camera", &SECameraGameMod::game_camera)
      .Field("scroll_rate", &SECameraGameMod::scroll_rate)
      .Field("Distance", &SECameraGameMod::Distance)
      .Field("distance", &SECameraGameMod::Distance)
      .Field("start_distance", &SECameraGameMod::start_distance)
      .Field("distance_min", &SECameraGameMod::distance_min)
      .Field("distance_max", &SECameraGameMod::distance_max)
      .Field("zoom_rate", &SECameraGameMod::zoom_rate);
  return true;
}();

void Post(Zov::Data::SourceDataPtr record) { Zov::Data::Manager::UpdateSourceData({std::move(record)}); }
void PostHideFieldCommand() { Post(std::make_shared<Zov::Data::Source::HideFieldCommand>()); }

// Unscaled time keeps the drag momentum and the glide at the same pace when the game's time scale
// changes.
float UnscaledDelta() { return static_cast<float>(Engine::FrameLoop::Main().Time().unscaledDeltaTime); }
}  // namespace

// The callbacks are made once and kept, so that Unregister and OnDisable hand back the very
// objects that were added. The construct set has no click entry, so nothing is picked in that
// mode.
struct SECameraGameMod::Handlers {
  Zov::Data::Callback<T::Option> option;
  Zov::Data::Callback<In::OnClickInput> click;
  Zov::Data::Callback<In::OnDragStartInput> dragStart;
  Zov::Data::Callback<In::OnDragInput> drag;
  Zov::Data::Callback<In::OnDragEndInput> dragEnd;
  Zov::Data::Callback<In::OnPinchInput> pinch;
  Zov::Data::Callback<In::OnDragStartInput> constructDragStart;
  Zov::Data::Callback<In::OnDragInput> constructDrag;
  Zov::Data::Callback<In::OnDragEndInput> constructDragEnd;
};

SECameraGameMod::SECameraGameMod() { (void)kTypes; }

// Only the tuning values and Distance are copied; the follow target, the running glide, the
// handlers and the registration flags belong to one instance.
SECameraGameMod::SECameraGameMod(const SECameraGameMod& other)
    : SECamera(other),
      scroll_rate(other.scroll_rate),
      Distance(other.Distance),
      start_distance(other.start_distance),
      distance_min(other.distance_min),
      distance_max(other.distance_max),
      zoom_rate(other.zoom_rate) {}

SECameraGameMod::~SECameraGameMod() { StopSlip(); }

void SECameraGameMod::VisitReferences(Engine::ReferenceVisitor& v) { SECamera::VisitReferences(v); }

Engine::Ref<Engine::Camera> SECameraGameMod::GameCamera() const {
  if (game_camera) return game_camera;
  auto object = sceneObject();
  return object ? object->GetComponent<Engine::Camera>() : Engine::Ref<Engine::Camera>();
}

namespace {
// Falls back from the transform cached by the base in Awake to the camera's own, then to this
// component's, so moves work before waking too.
Engine::Ref<Engine::Transform> MovedTransform(const SECameraGameMod& camera) {
  if (auto t = camera.GameCameraTransform()) return t;
  if (auto c = camera.GameCamera()) return c->transform();
  return camera.transform();
}
}  // namespace

Engine::Vector3 SECameraGameMod::LookAt() const {
  auto t = MovedTransform(*this);
  if (!t) return {};
  // This is the inverse of PlaceBefore for the same facing and Distance. At height 100, looking
  // straight down with Distance 100, the point is at height 0.
  return t->position() + t->forward() * Distance;
}

void SECameraGameMod::PlaceBefore(Engine::Vector3 lookAt) {
  auto t = MovedTransform(*this);
  if (!t) return;
  t->position(lookAt - t->forward() * Distance);
}

void SECameraGameMod::StopSlip() {
  if (_disposableSlipCamera) {
    // The member is emptied before Dispose runs, so a nested call finds nothing to stop. The glide
    // itself calls this from inside its own subscription.
    auto running = std::move(*_disposableSlipCamera);
    _disposableSlipCamera.reset();
    running.Dispose();
  }
}

void SECameraGameMod::SetFollowTarget(std::shared_ptr<IFollowable> target) {
  // A running glide calls OnMove, which would drop the new target on its next frame. Passing null
  // ends following but leaves a glide running.
  if (target) StopSlip();
  _followTarget = std::move(target);
}

void SECameraGameMod::MoveToTarget(Engine::Vector3 position, bool isfollow) {
  StopSlip();
  // OnUpdate passes true each frame; with false, following would end after the first step.
  if (!isfollow) _followTarget.reset();
  // A Distance of zero or less would put the camera on or beyond the point it should look at.
  if (Distance <= 0.0f) Distance = start_distance;
  PlaceBefore(position);
}

Rx::Observable<Rx::Unit> SECameraGameMod::SmoothMoveToTargetObservable(Engine::Vector3 position, float duration) {
  // Distance is read at the time of the call. Neither overload stops a glide or clears the follow
  // target, so a caller that needs this must do it separately.
  return CameraExtension::SmoothMoveTo(GameCamera(), position, Distance, duration);
}

Rx::Observable<Rx::Unit> SECameraGameMod::SmoothMoveToTargetObservable(Engine::Ref<Engine::Transform> target,
                                                                      float duration) {
  return CameraExtension::SmoothMoveTo(GameCamera(), target, Distance, duration);
}

void SECameraGameMod::OnResetInput() { StopSlip(); }

bool SECameraGameMod::ScreenToLookAt(Engine::Vector3& lookAt, Engine::Vector2 screenPosition) const {
  auto camera = GameCamera();
  if (!camera) return false;
  const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
  // The point comes from a collider on the picking plane's layer, so a ray that misses it yields
  // false and leaves lookAt untouched.
  const auto hit = Field::Physics::Raycast(ray, kPlaneDistance, kPickingPlaneMask);
  if (!hit) return false;
  lookAt = hit->point;
  return true;
}

void SECameraGameMod::OnMove(Engine::Vector2 delta) {
  PostHideFieldCommand();
  _followTarget.reset();
  auto t = MovedTransform(*this);
  if (!t) return;
  // Only the x and z parts of the camera's axes are used, so the look-at point keeps its height.
  // With right = (1, 0, 0), a delta of (10, 0) moves it by exactly scroll_rate along x, before
  // LimitCamera.
  const float k = scroll_rate * 0.1f;
  const Engine::Vector3 right = t->right(), up = t->up();
  Engine::Vector3 look = LookAt();
  look.x += k * (delta.x * right.x + delta.y * up.x);
  look.z += k * (delta.x * right.z + delta.y * up.z);
  PlaceBefore(Field::Sector::Manager::LimitCamera(look));
}

void SECameraGameMod::UpdateZoom(float delta) {
  // The look-at point must be taken before Distance changes, or zooming would move the point
  // instead of the camera.
  const Engine::Vector3 look = Field::Sector::Manager::LimitCamera(LookAt());
  // The range must be ordered, distance_min not above distance_max, as std::clamp requires. With
  // zoom_rate 2, a delta of 5 takes Distance from 100 to 110, or to distance_max if that is lower.
  Distance = std::clamp(Distance + zoom_rate * delta, distance_min, distance_max);
  PlaceBefore(look);
}

void SECameraGameMod::InitCamera() {
  IsConstructMode(false);
  ReadSelectMasks();
}

void SECameraGameMod::ResetCamera() {
  StopSlip();
  _followTarget.reset();
  Distance = start_distance;
  // A zero delta adds nothing but still clamps start_distance to the zoom range and brings the
  // look-at point within the sector limits.
  UpdateZoom(0.0f);
}

void SECameraGameMod::OnUpdate() {
  // An inactive target is dropped for good, while one that merely has no pivot this frame is kept
  // and tried again on the next.
  if (!_followTarget) return;
  if (!_followTarget->IsActive()) {
    _followTarget.reset();
    return;
  }
  if (auto pivot = _followTarget->FollowPivot()) MoveToTarget(pivot->position(), true);
}

void SECameraGameMod::ReadSelectMasks() {
  // The order decides which layer wins a click, since Pick takes the first mask that yields
  // something selectable. The option handler calls this again whenever the option data changes.
  if (Zov::OptionExtension::IsOn(Zov::Data::SystemOptionType::convenience_shipselect)) {
    _selectlayerMasks = {kObjectLayerMaskA, kObjectLayerMaskB};
  } else {
    _selectlayerMasks = {kObjectLayerMaskB, kObjectLayerMaskA};
  }
}

// ---- input ----

void SECameraGameMod::OnClick(Engine::Vector2 position) {
  PlayScreenTouchEffect(position);
  StopSlip();
  Pick(position);
}

void SECameraGameMod::Pick(Engine::Vector2 position) {
  auto camera = GameCamera();
  if (!camera) return;
  const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(position.x, position.y, 0.0f));
  // An object on the first mask wins over a nearer one on the second. Only the nearest collider of
  // each mask is tried; if it leads to nothing selectable, the search moves on to the next mask
  // and finally to the ground plane.
  for (const uint32_t mask : _selectlayerMasks) {
    const auto hit = Field::Physics::Raycast(ray, kPickDistance, mask);
    if (!hit) continue;
    // Any hit closes the open command first, even when the collider turns out not to be
    // selectable.
    PostHideFieldCommand();
    auto colliderTransform = hit->collider->transform();
    if (!colliderTransform || !colliderTransform->parent()) continue;
    auto picker = hit->collider->sceneObject()->GetComponentInParent<Field::Object::IFieldObjectPicker>();
    auto picked = picker ? picker->Picked() : Engine::Ref<Field::Object::IFieldObjectSelectable>();
    if (!picked) continue;
    if (auto object = picked.As<Field::Object::FieldObject>()) {
      auto station = std::dynamic_pointer_cast<Zov::Data::Source::Packet::station_MapEntity>(object->EntityData());
      // While a force move is pending, clicking a station answers that move instead of opening the
      // station's own command.
      if (station && Zov::Data::Manager::Council::ForceMoveCommand) {
        Zov::Data::Manager::Council::ShowForceMoveCommand(station->Name(), object->Id);
        return;
      }
    }
    auto show = std::make_shared<Zov::Data::Source::ShowFieldCommand>();
    show->Selected = picked;
    Post(show);
    return;
  }
  // Reached only when no mask gave a selectable object, so the click stands for the map position
  // under it.
  if (const auto plane = Field::Physics::Raycast(ray, kPlaneDistance, kPickingPlaneMask)) {
    auto show = std::make_shared<Zov::Data::Source::ShowFieldCommand>();
    show->FieldPosition = Zov::FieldPosition::FromWorldPostion(plane->point);
    Post(show);
  }
}

void SECameraGameMod::OnDragStart() {
  StopSlip();
  _moveMomentum.Reset();
}

void SECameraGameMod::OnDrag(Engine::Vector2 position, Engine::Vector2 delta) {
  PostHideFieldCommand();
  _followTarget.reset();
  Engine::Vector3 a, b;
  // Both screen points are projected onto the plane, and the camera shifts by the difference so
  // that the map follows the finger. If a.x is 10 and b.x is 12, the look-at point moves by -2. If
  // either ray misses the plane, the camera stays put.
  if (ScreenToLookAt(a, position) && ScreenToLookAt(b, position + delta)) {
    PlaceBefore(Field::Sector::Manager::LimitCamera(LookAt() + (a - b)));
  }
  // Momentum is fed the raw screen delta, even when the projection failed, so the glide's strength
  // does not depend on hitting the plane.
  _moveMomentum.Tick_On(UnscaledDelta(), Engine::Vector3(delta.x, delta.y, 0.0f));
}

void SECameraGameMod::OnDragEnd() {
  StopSlip();
  Engine::Ref<SECameraGameMod> self(this);
  // The subscription lives until the glide comes to rest or is cancelled; a
  // glide that ends on its first frame forgets itself before it is stored.
  auto done = std::make_shared<bool>(false);
  auto slip = Rx::EveryUpdate().Subscribe([self, done](const int64_t&) {
    if (!self || *done) return;
    // Tick_Off returning false means the glide has come to rest.
    if (!self->_moveMomentum.Tick_Off(UnscaledDelta())) {
      *done = true;
      self->StopSlip();
      return;
    }
    const auto step = self->_moveMomentum.total;
    // The sign is flipped because the camera moves against the finger, as in OnDrag; the map thus
    // keeps sliding the way it was dragged.
    self->OnMove(Engine::Vector2(-step.x, -step.y));
  });
  if (!*done) _disposableSlipCamera = slip;
  else slip.Dispose();
}

void SECameraGameMod::CheckEdge(Engine::Vector2 p) {
  auto camera = GameCamera();
  if (!camera) return;
  const Engine::Vector3 v = camera->ScreenToViewportPoint(Engine::Vector3(p.x, p.y, 0.0f));
  // The camera rests while the touch is inside the middle area, x between 0.2 and 0.8 and y
  // between 0.35 and 0.8. The bottom band is the widest.
  if (!(v.y >= 0.8f || v.x <= 0.2f || v.x >= 0.8f || v.y <= 0.35f)) return;
  const Engine::Vector2 centre(static_cast<float>(Engine::Screen::width()) * 0.5f,
                               static_cast<float>(Engine::Screen::height()) * 0.5f);
  // The direction is measured from the screen centre and has length 1, so the step is equally long
  // at each edge. On a 1000 by 500 screen, a touch at (900, 250) gives (1, 0) and thus OnMove(10,
  // 0). One step is made per drag message, not per frame.
  const Engine::Vector2 towards = (p - centre).normalized();
  OnMove(towards * 10.0f);
}

void SECameraGameMod::IsConstructMode(bool on) {
  // Setting the same mode again must not hide the field command or touch the registrations.
  if (_isConstructMode == on) return;
  _isConstructMode = on;
  if (on) PostHideFieldCommand();
  // A disabled camera listens to nothing; enabling it registers the set of the mode.
  if (!_handlers || !isActiveAndEnabled()) return;
  if (on) {
    Unregister(true, false);
    Register(false, true);
  } else {
    Unregister(false, true);
    Register(true, false);
  }
}

void SECameraGameMod::Register(bool normal, bool construct) {
  auto& h = *_handlers;
  // The flag makes a repeated call harmless; without it the same handler could be added twice and
  // a drag would count double. Unregister clears it, so the two must stay paired.
  if (normal && !_normalRegistered) {
    _normalRegistered = true;
    Zov::Data::Manager::AddOnChangeTargetDataCallback<In::OnClickInput>(h.click);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<In::OnDragStartInput>(h.dragStart);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<In::OnDragInput>(h.drag);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<In::OnDragEndInput>(h.dragEnd);
  }
  if (construct && !_constructRegistered) {
    _constructRegistered = true;
    Zov::Data::Manager::AddOnChangeTargetDataCallback<In::OnDragStartInput>(h.constructDragStart);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<In::OnDragInput>(h.constructDrag);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<In::OnDragEndInput>(h.constructDragEnd);
  }
}

void SECameraGameMod::Unregister(bool normal, bool construct) {
  auto& h = *_handlers;
  if (normal && _normalRegistered) {
    _normalRegistered = false;
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<In::OnClickInput>(h.click);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<In::OnDragStartInput>(h.dragStart);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<In::OnDragInput>(h.drag);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<In::OnDragEndInput>(h.dragEnd);
  }
  if (construct && _constructRegistered) {
    _constructRegistered = false;
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<In::OnDragStartInput>(h.constructDragStart);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<In::OnDragInput>(h.constructDrag);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<In::OnDragEndInput>(h.constructDragEnd);
  }
}

void SECameraGameMod::OnEnable() {
  SECamera::OnEnable();
  if (!_handlers) {
    // Each lambda tests self before using it, so a message that arrives when the camera is gone is
    // dropped.
    Engine::Ref<SECameraGameMod> self(this);
    auto h = std::make_shared<Handlers>();
    h->option = Zov::Data::MakeCallback<T::Option>([self](const std::shared_ptr<T::Option>&) {
      if (self) self->ReadSelectMasks();
    });
    h->click = Zov::Data::MakeCallback<In::OnClickInput>([self](const std::shared_ptr<In::OnClickInput>& t) {
      if (self && t) self->OnClick(t->TouchPosition);
    });
    h->dragStart = Zov::Data::MakeCallback<In::OnDragStartInput>([self](const std::shared_ptr<In::OnDragStartInput>&) {
      if (self) self->OnDragStart();
    });
    h->drag = Zov::Data::MakeCallback<In::OnDragInput>([self](const std::shared_ptr<In::OnDragInput>& t) {
      if (self && t) self->OnDrag(t->TouchPosition, t->Delta);
    });
    h->dragEnd = Zov::Data::MakeCallback<In::OnDragEndInput>([self](const std::shared_ptr<In::OnDragEndInput>&) {
      if (self) self->OnDragEnd();
    });
    h->pinch = Zov::Data::MakeCallback<In::OnPinchInput>([self](const std::shared_ptr<In::OnPinchInput>& t) {
      // Negated so that, with a positive zoom_rate, a positive pinch Delta shortens Distance and
      // brings the map closer.
      if (self && t) self->UpdateZoom(-t->Delta);
    });
    h->constructDragStart =
        Zov::Data::MakeCallback<In::OnDragStartInput>([self](const std::shared_ptr<In::OnDragStartInput>& t) {
          if (!self) return;
          self->StopSlip();
          if (t) self->CheckEdge(t->TouchPosition);
        });
    h->constructDrag = Zov::Data::MakeCallback<In::OnDragInput>([self](const std::shared_ptr<In::OnDragInput>& t) {
      if (self && t) self->CheckEdge(t->TouchPosition);
    });
    h->constructDragEnd =
        Zov::Data::MakeCallback<In::OnDragEndInput>([self](const std::shared_ptr<In::OnDragEndInput>&) {
          if (self) self->StopSlip();
        });
    _handlers = h;
  }
  // Option and pinch are registered here rather than in Register because both modes need them, so
  // zooming works while constructing. OnDisable removes them again.
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::Option>(_handlers->option);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<In::OnPinchInput>(_handlers->pinch);
  if (_isConstructMode) Register(false, true);
  else Register(true, false);
}

void SECameraGameMod::OnDisable() {
  if (_handlers) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::Option>(_handlers->option);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<In::OnPinchInput>(_handlers->pinch);
    // Asking for both sets is right in either mode, since the flags skip the one that is not
    // registered.
    Unregister(true, true);
  }
  // The glide's subscription is not among those the base clears, so it has to be stopped here or
  // it would go on moving a disabled camera.
  StopSlip();
  SECamera::OnDisable();
}

}  // namespace Zov::Scene::Display::Camera
