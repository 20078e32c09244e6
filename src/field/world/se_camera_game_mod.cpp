#include "field/world/se_camera_game_mod.h"

#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/subject.h"

namespace Zov::Scene::Display::Camera {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<SECameraGameMod>(SECameraGameMod::FullName).Field("Distance", &SECameraGameMod::Distance);
  return true;
}();
}  // namespace

SECameraGameMod::~SECameraGameMod() = default;

void SECameraGameMod::ResetCamera() {
  (void)kTypes;
  _followTarget.reset();
}

void SECameraGameMod::PlaceBefore(Engine::Vector3 point) {
  auto t = transform();
  if (!t) return;
  const auto forward = t->forward();
  t->position(Engine::Vector3(point.x - forward.x * Distance, point.y - forward.y * Distance,
                              point.z - forward.z * Distance));
}

void SECameraGameMod::MoveToTarget(Engine::Vector3 point, bool follow) {
  if (!follow) _followTarget.reset();
  PlaceBefore(point);
}

Engine::Ref<Engine::Camera> SECameraGameMod::GameCamera() const {
  auto object = sceneObject();
  return object ? object->GetComponent<Engine::Camera>() : Engine::Ref<Engine::Camera>();
}

Engine::Vector3 SECameraGameMod::GetLookPosition() const {
  auto t = transform();
  if (!t) return {};
  const auto p = t->position();
  const auto f = t->forward();
  return Engine::Vector3(p.x + f.x * Distance, p.y + f.y * Distance, p.z + f.z * Distance);
}

void SECameraGameMod::SetFollowTarget(std::shared_ptr<IFollowable> target) { _followTarget = std::move(target); }

void SECameraGameMod::LateUpdate() {
  if (_followTarget) {
    if (auto pivot = _followTarget->FollowPivot()) PlaceBefore(pivot->position());
  }
  if (_cameraUpdated) static_cast<Rx::Subject<Rx::Unit>*>(_cameraUpdated.get())->OnNext(Rx::Unit());
}

Rx::Observable<Rx::Unit> SECameraGameMod::OnCameraUpdated() {
  if (!_cameraUpdated) _cameraUpdated = std::make_shared<Rx::Subject<Rx::Unit>>();
  return *static_cast<Rx::Subject<Rx::Unit>*>(_cameraUpdated.get());
}

Rx::Observable<Rx::Unit> SECameraGameMod::SmoothMoveToTargetObservable(Engine::Vector3 point, float duration) {
  return Glide([point] { return point; }, duration);
}

Rx::Observable<Rx::Unit> SECameraGameMod::SmoothMoveToTargetObservable(Engine::Ref<Engine::Transform> target,
                                                                      float duration) {
  // A target gone mid-glide leaves the camera heading for where it was last.
  auto last = std::make_shared<Engine::Vector3>(target ? target->position() : GetLookPosition());
  return Glide(
      [target, last] {
        if (target) *last = target->position();
        return *last;
      },
      duration);
}

Rx::Observable<Rx::Unit> SECameraGameMod::Glide(std::function<Engine::Vector3()> target, float duration) {
  Engine::Ref<SECameraGameMod> self(this);
  return Rx::Create<Rx::Unit>([self, target, duration](const Rx::ObserverPtr<Rx::Unit>& down) {
    if (!self) {
      down->OnCompleted();
      return Rx::Disposable::Empty();
    }
    struct Run {
      Engine::Vector3 from;
      double elapsed = 0;
    };
    auto run = std::make_shared<Run>();
    run->from = self->GetLookPosition();
    return Rx::EveryUpdate().Subscribe([self, target, duration, run, down](const int64_t&) {
      if (!self) {
        down->OnCompleted();
        return;
      }
      run->elapsed += Engine::FrameLoop::Main().Time().deltaTime;
      const float rate = duration > 0 ? static_cast<float>(run->elapsed / duration) : 1.0f;
      const auto to = target();
      if (rate >= 1.0f) {
        self->PlaceBefore(to);
        down->OnNext(Rx::Unit{});
        down->OnCompleted();
        return;
      }
      self->PlaceBefore(Engine::Vector3(run->from.x + (to.x - run->from.x) * rate,
                                        run->from.y + (to.y - run->from.y) * rate,
                                        run->from.z + (to.z - run->from.z) * rate));
      down->OnNext(Rx::Unit{});
    });
  });
}

}  // namespace Zov::Scene::Display::Camera
