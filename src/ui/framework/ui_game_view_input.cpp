/*
 * Turns clicks, drags and pinches on the game view into store records, and republishes what comes
 * back from the store as class-wide streams. Input takes one path: a toolkit message or the
 * per-frame pinch watcher builds a source record and gives it to the store, and handlers bound in
 * Awake to the store's target events push the values into shared subjects. The input methods never
 * write to a stream themselves. Opening looks up the 3D UI camera and, in the field, starts
 * listening to UI clicks; waking starts the pinch watcher. Closing and sleeping end the listening
 * and the watcher, and destruction ends both.
 */
#include "ui/framework/ui_game_view_input.h"

#include <cmath>

#include "data/state/game_view_input_targets.h"
#include "data/state/signal_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/mouse_wheel.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/subject.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/ui_camera.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_camera_extension.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Ui {

namespace {

namespace In = Data::Source::GameViewInput;
namespace On = Data::Target::GameViewInput;

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiGameViewInput>(UiGameViewInput::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>();
  // Handlers are registered under their message names as strings, so renaming a method here must
  // leave the string as the toolkit sends it.
  Engine::Messages::Register<UiGameViewInput>("OnClick", &UiGameViewInput::OnClick);
  Engine::Messages::Register<UiGameViewInput>("OnDragStart", &UiGameViewInput::OnDragStart);
  Engine::Messages::Register<UiGameViewInput>("OnDrag", &UiGameViewInput::OnDrag);
  Engine::Messages::Register<UiGameViewInput>("OnDragEnd", &UiGameViewInput::OnDragEnd);
  return true;
}();

// The seven class-wide subjects, made once for the class (brought back by a reset).
struct Streams {
  Rx::Subject<Engine::Vector2> click, dragStart, drag, dragEnd;
  Rx::Subject<Rx::Unit> pinchStart, pinchEnd;
  Rx::Subject<float> pinch;
  // Members are initialised in declaration order, so the subjects must stay above the shared
  // observables built from them.
  Rx::Observable<Engine::Vector2> clickShared = click.Share(), dragStartShared = dragStart.Share(),
                                  dragShared = drag.Share(), dragEndShared = dragEnd.Share();
  Rx::Observable<Rx::Unit> pinchStartShared = pinchStart.Share(), pinchEndShared = pinchEnd.Share();
  Rx::Observable<float> pinchShared = pinch.Share();
};
Streams& S() {
  static Engine::ResettableStatic<Streams> streams("Zov.Scene.Ui.UiGameViewInput");
  return *streams;
}

template <class R>
void Give(std::shared_ptr<R> record) {
  Data::Manager::UpdateSourceData({std::move(record)});
}
std::shared_ptr<In::Click> ClickAt(Engine::Vector2 p) {
  auto r = std::make_shared<In::Click>();
  r->TouchPosition = p;
  return r;
}

float Distance(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A wheel notch zooms as far as fingers moving this many pixels apart.
constexpr float kGameViewWheelPinchPerNotch = 0.5f;

}  // namespace

// Reaching a stream builds the set if needed, so a subscriber may come before any frame of this
// class exists.
Rx::Observable<Engine::Vector2> UiGameViewInput::ObservableOnClick() { return S().clickShared; }
Rx::Observable<Engine::Vector2> UiGameViewInput::ObservableOnDragStart() { return S().dragStartShared; }
Rx::Observable<Engine::Vector2> UiGameViewInput::ObservableOnDrag() { return S().dragShared; }
Rx::Observable<Engine::Vector2> UiGameViewInput::ObservableOnDragEnd() { return S().dragEndShared; }
Rx::Observable<Rx::Unit> UiGameViewInput::ObservableOnPinchStart() { return S().pinchStartShared; }
Rx::Observable<float> UiGameViewInput::ObservableOnPinch() { return S().pinchShared; }
Rx::Observable<Rx::Unit> UiGameViewInput::ObservableOnPinchEnd() { return S().pinchEndShared; }

void UiGameViewInput::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(_inputCollider);
  v(_uiroot3dCamera);
}

void UiGameViewInput::Awake() {
  UiFrame::Awake();
  _inputCollider = GetComponent<Widgets::BoxCollider>();
  Engine::Ref<UiFrame> self(this);
  constexpr EventBind kMode = EventBind::WakeUpAndSleep;
  using X = EventHandlerExtensions;
  X::BindEvent<On::OnClickInput>(self, [](const auto& t) { S().click.OnNext(t->TouchPosition); }, kMode);
  X::BindEvent<On::OnDragStartInput>(self, [](const auto& t) { S().dragStart.OnNext(t->TouchPosition); }, kMode);
  // Unlike the start and end streams, which carry a position, the drag stream carries the
  // movement, though the type is the same Vector2.
  X::BindEvent<On::OnDragInput>(self, [](const auto& t) { S().drag.OnNext(t->Delta); }, kMode);
  X::BindEvent<On::OnDragEndInput>(self, [](const auto& t) { S().dragEnd.OnNext(t->TouchPosition); }, kMode);
  X::BindEvent<On::OnPinchStartInput>(self, [](const auto&) { S().pinchStart.OnNext(Rx::Unit{}); }, kMode);
  X::BindEvent<On::OnPinchInput>(self, [](const auto& t) { S().pinch.OnNext(t->Delta); }, kMode);
  X::BindEvent<On::OnPinchEndInput>(self, [](const auto&) { S().pinchEnd.OnNext(Rx::Unit{}); }, kMode);

  OnOpenEvent.AddListener([this] {
    auto root3d = UiRoot3d::Instance();
    _uiroot3dCamera = root3d && root3d->UiCamera ? root3d->UiCamera->GetComponent<Widgets::UiCamera>()
                                                 : Engine::Ref<Widgets::UiCamera>();
    // The flag keeps a second opening from adding a second listener, whose id would overwrite the
    // first and leave that one unremovable. The listener holds a bare `this`, so it must be
    // removed before the frame goes.
    if (ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().IsGameModeField) && !_clickListening) {
      _clickListener = Widgets::UiCamera::onClick().AddListener(
          [this](const Engine::Ref<Engine::SceneObject>& clicked) { OnUiClicked(clicked); });
      _clickListening = true;
    }
  });
  OnCloseEvent.AddListener([this] {
    if (_clickListening) Widgets::UiCamera::onClick().RemoveListener(_clickListener);
    _clickListening = false;
  });
  OnWakeUpEvent.AddListener([this] {
    // An earlier watcher is ended first: two running at once would each report the same pinch.
    if (_inputDisposables) _inputDisposables->Dispose();
    _inputDisposables.reset();
    StartPinchWatcher();
  });
  OnSleepEvent.AddListener([this] {
    if (_inputDisposables) _inputDisposables->Dispose();
    _inputDisposables.reset();
  });
}

// Repeats the work of closing and sleeping for a frame destroyed without them; after them, the
// flag and the empty pointer make these steps do nothing.
void UiGameViewInput::OnDestroy() {
  if (_clickListening) Widgets::UiCamera::onClick().RemoveListener(_clickListener);
  _clickListening = false;
  if (_inputDisposables) _inputDisposables->Dispose();
  _inputDisposables.reset();
  UiFrame::OnDestroy();
}

Engine::Vector2 UiGameViewInput::PointerPosition() const {
  if (const Widgets::UiTouch* touch = Widgets::UiCamera::currentTouch()) return touch->pos;
  return Widgets::UiCamera::lastTouchPosition();
}

// A tap has one receiver: the 3D UI object under it or, when the ray hits nothing or cannot be
// cast, the game world through a Click record.
void UiGameViewInput::OnClick() {
  const Engine::Vector2 at = PointerPosition();
  // The home base opens this frame before its 3D interface root exists: a
  // camera not found at the opening is looked for again, so taps reach the
  // module HUDs and the command ring.
  if (!_uiroot3dCamera) {
    auto root3d = UiRoot3d::Instance();
    if (root3d && root3d->UiCamera) _uiroot3dCamera = root3d->UiCamera->GetComponent<Widgets::UiCamera>();
  }
  if (!_inputCollider || !_uiroot3dCamera) {
    Give(ClickAt(at));
    return;
  }
  // The frame's own collider is out of the way of the ray through the 3D UI.
  _inputCollider->enabled(false);
  if (const auto hit = UICameraExtension::Raycast(_uiroot3dCamera, at)) {
    // A hit object without an OnClick handler still uses the tap up; the world gets no Click for
    // it.
    Engine::Messages::Send(hit, "OnClick", {}, Engine::SendMessageOptions::DontRequireReceiver);
  } else {
    Give(ClickAt(at));
  }
  // The handlers just run may have changed the frame, so the collider is tested again. Left
  // disabled, it would take no further touches.
  if (_inputCollider) _inputCollider->enabled(true);
}

void UiGameViewInput::OnDragStart() {
  if (Engine::Input::touchCount() > 1) return;  // this drag is a pinch's
  // Only this flag lets OnDrag and OnDragEnd through, so a drag refused at its start stays silent
  // to its end. A second finger that joins later does not stop a drag already begun.
  _isDragging = true;
  auto r = std::make_shared<In::DragStart>();
  r->TouchPosition = PointerPosition();
  Give(r);
}

void UiGameViewInput::OnDrag(Engine::Vector2 delta) {
  if (!_isDragging) return;
  auto r = std::make_shared<In::Drag>();
  r->Delta = delta;
  r->TouchPosition = PointerPosition();
  Give(r);
}

void UiGameViewInput::OnDragEnd() {
  if (!_isDragging) return;
  auto r = std::make_shared<In::DragEnd>();
  r->TouchPosition = PointerPosition();
  Give(r);
  // Cleared after the record is given, so IsDragging() still reads true while the end is handed
  // over.
  _isDragging = false;
}

void UiGameViewInput::OnUiClicked(const Engine::Ref<Engine::SceneObject>& clicked) {
  Engine::Ref<Engine::SceneObject> mine = sceneObject();
  // Hears clicks on the whole UI, so it drops those on this frame, which OnClick handles, and
  // those on another layer.
  if (!clicked || !mine || clicked == mine || clicked->layer() != mine->layer()) return;
  if (!clicked->GetComponentInParent<UiControllerbleLayer>(true)) return;
  Give(std::make_shared<Data::Source::HideFieldCommand>());
}

void UiGameViewInput::StartPinchWatcher() {
  _inputDisposables = std::make_shared<Rx::CompositeDisposable>();
  struct Watch {
    bool pinching = false;
    float oldDistance = 0;
  };
  // The pinch state belongs to the subscription, not the frame: each start of the watcher begins
  // with no pinch running and no old distance.
  auto watch = std::make_shared<Watch>();
  Engine::Ref<UiGameViewInput> self(this);
  Rx::EveryUpdate()
      .Subscribe([self, watch](const int64_t&) {
        // The subscription holds a reference instead of `this`, so a tick after the frame is gone
        // ends here.
        if (!self) return;
        const int touches = Engine::Input::touchCount();
        // A wheel turn over the game view, with no widget above it, zooms
        // like a short pinch.
        if (!watch->pinching && Engine::MouseWheel::Pending()) {
          const auto hits = Widgets::UiCamera::RaycastAll(Engine::MouseWheel::Position());
          // The wheel turn is taken only when this frame is the front hit; over another widget it
          // is left pending.
          if (!hits.empty() && hits.front().sceneObject == self->sceneObject()) {
            auto r = std::make_shared<In::Pinch>();
            // Example: a turn of 3 notches gives a Delta of 1.5. Start, change and end follow in
            // the same tick, so consumers see a complete pinch and `pinching` stays false.
            r->Delta = Engine::MouseWheel::Take() * kGameViewWheelPinchPerNotch;
            Give(std::make_shared<In::PinchStart>());
            Give(r);
            Give(std::make_shared<In::PinchEnd>());
          }
        }
        if (!watch->pinching) {
          if (Widgets::UiCamera::hoveredObject() != self->sceneObject() || touches <= 1) return;
          watch->pinching = true;
          Give(std::make_shared<In::PinchStart>());
          // The first tick only stores the distance. Without it, fingers landing 200 pixels apart
          // would count as a spread of 200 on the next tick.
          watch->oldDistance =
              Distance(Engine::Input::GetTouch(0).position, Engine::Input::GetTouch(1).position);
          return;
        }
        // Once begun, the pinch no longer asks what is hovered, so the fingers may slide over
        // other widgets without ending it.
        if (touches > 1) {
          const float now = Distance(Engine::Input::GetTouch(0).position, Engine::Input::GetTouch(1).position);
          // Example: distances of 200, 230 and 210 give deltas of 30 and then -20.
          const float delta = now - watch->oldDistance;
          watch->oldDistance = now;
          if (delta != 0) {
            auto r = std::make_shared<In::Pinch>();
            r->Delta = delta;
            Give(r);
          }
          return;
        }
        watch->pinching = false;
        Give(std::make_shared<In::PinchEnd>());
      })
      .AddTo(*_inputDisposables);
}

}  // namespace Zov::Scene::Ui
