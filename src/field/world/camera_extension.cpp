/*
 * Moves a camera over time so that it ends a given distance behind a point, seen along its own
 * facing. Both SmoothMoveTo overloads only differ in how they work out the end; they hand it as a
 * function to Move, which calls it every frame and blends from the start position. Nothing is read
 * for the start until subscription.
 */
#include "field/world/camera_extension.h"

#include <algorithm>
#include <memory>

#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Display::Camera::CameraExtension {

namespace {

Engine::Vector3 Forward(const Engine::Camera& camera) { return camera.Rotation() * Engine::Vector3(0, 0, 1); }

// Time and start position are taken at subscription. Started at 10 with a duration of 2, the frame
// at 10.5 gives t = 0.25, and without a curve the camera is a quarter of the way.
Rx::Observable<Rx::Unit> Move(Engine::Ref<Engine::Camera> camera, std::function<Engine::Vector3()> end,
                              float duration, Curve curve) {
  return Rx::Create<Rx::Unit>([camera, end, duration, curve](const Rx::ObserverPtr<Rx::Unit>& down) {
    if (!camera) {
      down->OnCompleted();
      return Rx::Disposable::Empty();
    }
    const double startTime = Engine::FrameLoop::Main().Time().time;
    const Engine::Vector3 start = camera->Position();
    return Rx::EveryUpdate().Subscribe([camera, end, duration, curve, down, startTime, start](const int64_t&) {
      if (!camera) {
        down->OnCompleted();
        return;
      }
      const double now = Engine::FrameLoop::Main().Time().time;
      // A zero or negative duration counts as finished, so the first frame jumps to the end.
      const float t = duration > 0 ? static_cast<float>((now - startTime) / duration) : 1.0f;
      const Engine::Vector3 to = end();
      if (t >= 1.0f) {
        camera->SetPosition(to);
        down->OnNext(Rx::Unit{});
        down->OnCompleted();
        return;
      }
      const float k = std::clamp(curve ? curve(t) : t, 0.0f, 1.0f);
      camera->SetPosition(start + (to - start) * k);
      down->OnNext(Rx::Unit{});
    });
  });
}

}  // namespace

Rx::Observable<Rx::Unit> SmoothMoveTo(Engine::Ref<Engine::Camera> camera, Engine::Vector3 position, float distance,
                                      float duration, Curve curve) {
  // The camera keeps its facing while it moves, so the end stays put.
  return Move(
      camera, [camera, position, distance] { return camera ? position - Forward(*camera.Get()) * distance : position; },
      duration, std::move(curve));
}

Rx::Observable<Rx::Unit> SmoothMoveTo(Engine::Ref<Engine::Camera> camera, Engine::Ref<Engine::Transform> target,
                                      float distance, float duration, Curve curve) {
  // Shared by the copies of the end function, so the last known point outlives the transform. With
  // no target from the outset, it is the point the camera already looks at, which makes the end
  // its present position.
  auto last = std::make_shared<Engine::Vector3>(target ? target->position() : Engine::Vector3());
  if (!target && camera) *last = camera->Position() + Forward(*camera.Get()) * distance;
  return Move(
      camera,
      [camera, target, last, distance] {
        if (target) *last = target->position();
        return camera ? *last - Forward(*camera.Get()) * distance : *last;
      },
      duration, std::move(curve));
}

}  // namespace Zov::Scene::Display::Camera::CameraExtension
