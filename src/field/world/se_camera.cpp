/*
 * Turns the engine's frame events into a camera step and a late signal. OnEnable subscribes to
 * both: OnUpdate runs on the update event, and listeners of OnCameraUpdated are told on the late
 * update event. OnDisable drops these subscriptions but keeps the streams for the next enabling,
 * while OnDestroy disposes them. Start runs InitCamera before ResetCamera, so a derived camera can
 * rely on that order.
 */
#include "field/world/se_camera.h"

#include "display/display_manager.h"
#include "display/map/qn_post_process_effect.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/subject.h"
#include "platform/widgets/ui_camera.h"

namespace Zov::Scene::Display::Camera {

namespace {
constexpr int kUiLayer = 5;
// The cast holds only because EnsureStreams puts nothing but an Rx::Subject<Rx::Unit> behind this
// pointer.
Rx::Subject<Rx::Unit>& SubjectOf(const std::shared_ptr<void>& p) { return *static_cast<Rx::Subject<Rx::Unit>*>(p.get()); }
}  // namespace

SECamera::~SECamera() = default;

void SECamera::VisitReferences(Engine::ReferenceVisitor& v) {
  v(game_camera);
  v(effect);
}

void SECamera::EnsureStreams() {
  // Each stream is made only when absent, so OnCameraUpdated can be called before Awake and its
  // listeners stay on the same subject afterwards.
  if (!_cameraUpdated) _cameraUpdated = std::make_shared<Rx::Subject<Rx::Unit>>();
  if (!_updateDisposables) _updateDisposables = std::make_shared<Rx::CompositeDisposable>();
  if (!_observableUpdate) _observableUpdate = std::make_shared<Rx::Observable<int64_t>>(Rx::EveryUpdate());
  if (!_observableLateUpdate) _observableLateUpdate = std::make_shared<Rx::Observable<int64_t>>(Rx::EveryLateUpdate());
}

void SECamera::Awake() {
  if (!game_camera) game_camera = GetComponent<Engine::Camera>();
  if (!effect && game_camera) effect = game_camera->GetComponent<::QNPostProcessEffect>();
  _gameCameraTransform = game_camera ? game_camera->transform() : transform();
  EnsureStreams();
}

void SECamera::OnEnable() {
  EnsureStreams();
  // Clear leaves the container usable, unlike Dispose, and keeps a repeated enabling from running
  // OnUpdate twice per frame.
  _updateDisposables->Clear();
  Engine::Ref<SECamera> self(this);
  _updateDisposables->Add(_observableUpdate->Subscribe([self](const int64_t&) {
    if (self) self->OnUpdate();
  }));
  // The lambda shares ownership of the subject, so it can raise the signal without going through
  // the component.
  auto moved = _cameraUpdated;
  _updateDisposables->Add(_observableLateUpdate->Subscribe([moved](const int64_t&) { SubjectOf(moved).OnNext(Rx::Unit()); }));
}

void SECamera::Start() {
  InitCamera();
  ResetCamera();
}

void SECamera::OnDisable() {
  if (_updateDisposables) _updateDisposables->Clear();
}

void SECamera::OnDestroy() {
  if (_updateDisposables) _updateDisposables->Dispose();
  if (_cameraUpdated) SubjectOf(_cameraUpdated).Dispose();
}

Rx::Observable<Rx::Unit> SECamera::OnCameraUpdated() {
  EnsureStreams();
  return SubjectOf(_cameraUpdated);
}

void SECamera::PlayScreenTouchEffect(Engine::Vector2 screenPosition) {
  if (!game_camera) return;
  auto ui = Widgets::UiCamera::FindCameraForLayer(kUiLayer);
  if (!ui) return;
  const auto world = ui->ScreenToWorldPoint(Engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
  if (auto display = DisplayManager::Instance()) {
    display->PlayScreenTouch(world);
  }
}

}  // namespace Zov::Scene::Display::Camera
