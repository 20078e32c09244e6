#pragma once
// Timed smooth moves of a camera toward a point on the map, or toward a
// transform that may move meanwhile. Each is a deferred stream: it starts
// when subscribed, emits once per frame and completes after the duration
// with the camera exactly at its end; disposing it stops the camera where it is.
#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Display::Camera::CameraExtension {

// Maps the move's progress (0 to 1) to the part of the way covered; none is linear.
using Curve = std::function<float(float)>;

Rx::Observable<Rx::Unit> SmoothMoveTo(Engine::Ref<Engine::Camera> camera, Engine::Vector3 position, float distance,
                                      float duration, Curve curve = {});
// The end follows the transform every frame; a transform gone mid-move
// leaves the end where it last was.
Rx::Observable<Rx::Unit> SmoothMoveTo(Engine::Ref<Engine::Camera> camera, Engine::Ref<Engine::Transform> target,
                                      float distance, float duration, Curve curve = {});

}  // namespace Zov::Scene::Display::Camera::CameraExtension
