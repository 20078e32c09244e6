#include "core/util/camera_utility.h"

#include "core/util/mathm.h"
#include "platform/engine/frame_loop.h"

namespace Vantel::Utility {

namespace {

using Engine::Camera;
using Engine::Mathf;

enum class ProjectionKind { Matrix, OrthographicSize, FieldOfView };

// What one transition records when it starts and holds until it ends.
struct Transition {
  std::weak_ptr<Camera> org;
  std::weak_ptr<const Camera> target;
  bool target_orthographic = false;
  double begin_time = 0.0;
  float duration = 0.0f;
  CameraUtility::OnComplete on_complete;
  Engine::FrameLoop::Handle handle = 0;

  Engine::Vector3 begin_position, end_position;
  Engine::Quaternion begin_rotation, end_rotation;
  Engine::Color begin_background, end_background;
  float begin_far = 0, end_far = 0, begin_near = 0, end_near = 0, begin_aspect = 0, end_aspect = 0;
  Engine::Rect begin_rect, end_rect;
  ProjectionKind projection = ProjectionKind::FieldOfView;
  Engine::Matrix4x4 begin_matrix, end_matrix;
  float begin_size = 0, end_size = 0;  // orthographic size or field of view

  void Apply(Camera& cam, float t) const {
    t = Mathf::Clamp01(t);
    cam.SetPosition(Engine::Vector3::Lerp(begin_position, end_position, t));
    cam.SetRotation(Engine::Quaternion::Lerp(begin_rotation, end_rotation, t));
    cam.backgroundColor = Engine::Color::Lerp(begin_background, end_background, t);
    cam.farClipPlane = Mathf::Lerp(begin_far, end_far, t);
    cam.nearClipPlane = Mathf::Lerp(begin_near, end_near, t);
    cam.SetAspect(Mathf::Lerp(begin_aspect, end_aspect, t));
    const Engine::Vector2 pos = Engine::Vector2::Lerp({begin_rect.x, begin_rect.y}, {end_rect.x, end_rect.y}, t);
    const Engine::Vector2 size =
        Engine::Vector2::Lerp({begin_rect.width, begin_rect.height}, {end_rect.width, end_rect.height}, t);
    cam.rect = Engine::Rect(pos.x, pos.y, size.x, size.y);
    switch (projection) {
      case ProjectionKind::Matrix: {
        Engine::Matrix4x4 m;
        Mathm::Matrix4x4Lerp(m, begin_matrix, end_matrix, t);
        cam.SetProjectionMatrix(m);
        break;
      }
      case ProjectionKind::OrthographicSize:
        cam.orthographicSize = Mathf::Lerp(begin_size, end_size, t);
        break;
      case ProjectionKind::FieldOfView:
        cam.fieldOfView = Mathf::Lerp(begin_size, end_size, t);
        break;
    }
  }
};

}  // namespace

void CameraUtility::TransitionCamera(const std::shared_ptr<Camera>& org, const std::shared_ptr<const Camera>& target,
                                     float duration, OnComplete onComplete) {
  if (!org || !target) return;
  auto& loop = Engine::FrameLoop::Main();
  auto tr = std::make_shared<Transition>();
  tr->org = org;
  tr->target = target;
  tr->target_orthographic = target->orthographic;
  tr->begin_time = loop.Time().time;
  tr->duration = duration;
  tr->on_complete = std::move(onComplete);

  tr->begin_position = org->Position();
  tr->end_position = target->Position();
  tr->begin_rotation = org->Rotation();
  tr->end_rotation = target->Rotation();
  tr->begin_background = org->backgroundColor;
  tr->end_background = target->backgroundColor;
  tr->begin_far = org->farClipPlane;
  tr->end_far = target->farClipPlane;
  tr->begin_near = org->nearClipPlane;
  tr->end_near = target->nearClipPlane;
  tr->begin_aspect = org->aspect();
  tr->end_aspect = target->aspect();
  tr->begin_rect = org->rect;
  tr->end_rect = target->rect;

  if (org->orthographic != target->orthographic) {
    tr->projection = ProjectionKind::Matrix;
    tr->begin_matrix = org->projectionMatrix();
    tr->end_matrix = target->projectionMatrix();
    if (target->orthographic) {
      org->orthographicSize = target->orthographicSize;
    } else {
      org->fieldOfView = target->fieldOfView;
    }
  } else if (org->orthographic) {
    tr->projection = ProjectionKind::OrthographicSize;
    tr->begin_size = org->orthographicSize;
    tr->end_size = target->orthographicSize;
  } else {
    tr->projection = ProjectionKind::FieldOfView;
    tr->begin_size = org->fieldOfView;
    tr->end_size = target->fieldOfView;
  }

  tr->handle = loop.Subscribe(Engine::Phase::Update, [tr] {
    auto& main = Engine::FrameLoop::Main();
    const std::shared_ptr<Camera> cam = tr->org.lock();
    if (!cam) {
      main.Unsubscribe(tr->handle);
      return;
    }
    const double elapsed = main.Time().time - tr->begin_time;
    if (tr->duration <= 0.0f) {
      tr->Apply(*cam, 1.0f);
    } else if (elapsed < tr->duration) {
      tr->Apply(*cam, static_cast<float>(elapsed / tr->duration));
      return;
    }
    main.Unsubscribe(tr->handle);
    const auto target_now = tr->target.lock();
    cam->orthographic = target_now ? target_now->orthographic : tr->target_orthographic;
    if (tr->on_complete) tr->on_complete(cam);
  });
}

}  // namespace Vantel::Utility
