/*
 * Runs a camera transition as a cold stream. On subscription Record takes a snapshot of both
 * cameras, and a callback on the update phase then calls Apply with the elapsed share of the
 * duration. The cameras are held weakly throughout, so each frame locks the moved camera before
 * writing to it. As the end values are fixed at the start, moving the target later does not bend
 * the path; only its orthographic flag is read again at the end.
 */
#include "core/util/scene/camera_utility.h"

#include "core/util/math/mathm.h"
#include "platform/engine/frame_loop.h"
#include "platform/rx/scheduler.h"

namespace Vantel::Utility {

namespace {

using Engine::Camera;
using Engine::Mathf;

// Selects which projection value Apply writes; Record chooses it once per transition.
enum class ProjectionKind { Matrix, OrthographicSize, FieldOfView };

// What one transition records when it starts and holds until it ends.
struct Transition {
  std::weak_ptr<Camera> org;
  std::weak_ptr<const Camera> target;
  // Used at the end if the target has been freed by then.
  bool target_orthographic = false;
  double begin_time = 0.0;
  float duration = 0.0f;

  Engine::Vector3 begin_position, end_position;
  Engine::Quaternion begin_rotation, end_rotation;
  Engine::Color begin_background, end_background;
  float begin_far = 0, end_far = 0, begin_near = 0, end_near = 0, begin_aspect = 0, end_aspect = 0;
  Engine::Rect begin_rect, end_rect;
  ProjectionKind projection = ProjectionKind::FieldOfView;
  Engine::Matrix4x4 begin_matrix, end_matrix;
  float begin_size = 0, end_size = 0;  // orthographic size or field of view

  // Besides taking the snapshot, this writes to org_cam when the two projection modes differ.
  void Record(const std::shared_ptr<Camera>& org_cam, const std::shared_ptr<const Camera>& target_cam, float dur) {
    org = org_cam;
    target = target_cam;
    target_orthographic = target_cam->orthographic;
    begin_time = Engine::FrameLoop::Main().Time().time;
    duration = dur;
    begin_position = org_cam->Position();
    end_position = target_cam->Position();
    begin_rotation = org_cam->Rotation();
    end_rotation = target_cam->Rotation();
    begin_background = org_cam->backgroundColor;
    end_background = target_cam->backgroundColor;
    begin_far = org_cam->farClipPlane;
    end_far = target_cam->farClipPlane;
    begin_near = org_cam->nearClipPlane;
    end_near = target_cam->nearClipPlane;
    begin_aspect = org_cam->aspect();
    end_aspect = target_cam->aspect();
    begin_rect = org_cam->rect;
    end_rect = target_cam->rect;
    if (org_cam->orthographic != target_cam->orthographic) {
      projection = ProjectionKind::Matrix;
      begin_matrix = org_cam->projectionMatrix();
      end_matrix = target_cam->projectionMatrix();
      // In Matrix mode Apply writes only the matrix, so the size or field of view belonging to the
      // target's mode is copied over here, at the start.
      if (target_cam->orthographic) {
        org_cam->orthographicSize = target_cam->orthographicSize;
      } else {
        org_cam->fieldOfView = target_cam->fieldOfView;
      }
    } else if (org_cam->orthographic) {
      projection = ProjectionKind::OrthographicSize;
      begin_size = org_cam->orthographicSize;
      end_size = target_cam->orthographicSize;
    } else {
      projection = ProjectionKind::FieldOfView;
      begin_size = org_cam->fieldOfView;
      end_size = target_cam->fieldOfView;
    }
  }

  // Interpolates between the recorded ends and not from the camera's present values, so frames do
  // not build on each other and a change made elsewhere to these properties is overwritten on the
  // next frame.
  void Apply(Camera& cam, float t) const {
    t = Mathf::Clamp01(t);
    cam.SetPosition(Engine::Vector3::Lerp(begin_position, end_position, t));
    cam.SetRotation(Engine::Quaternion::Lerp(begin_rotation, end_rotation, t));
    cam.backgroundColor = Engine::Color::Lerp(begin_background, end_background, t);
    cam.farClipPlane = Mathf::Lerp(begin_far, end_far, t);
    cam.nearClipPlane = Mathf::Lerp(begin_near, end_near, t);
    cam.SetAspect(Mathf::Lerp(begin_aspect, end_aspect, t));
    // The viewport's corner and size are interpolated separately: x 0 to 0.5 and width 1 to 0.5
    // give x 0.25 and width 0.75 at t 0.5.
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

Rx::Observable<std::shared_ptr<Camera>> CameraUtility::TransitionObservable(
    const std::shared_ptr<Camera>& org, const std::shared_ptr<const Camera>& target, float durationInSec) {
  using Out = std::shared_ptr<Camera>;
  // The stream may be kept long before anyone subscribes; weak references stop it from keeping the
  // cameras alive meanwhile.
  std::weak_ptr<Camera> weak_org = org;
  std::weak_ptr<const Camera> weak_target = target;
  return Rx::Create<Out>([weak_org, weak_target, durationInSec](const Rx::ObserverPtr<Out>& down) {
    const std::shared_ptr<Camera> org_now = weak_org.lock();
    const std::shared_ptr<const Camera> target_now = weak_target.lock();
    if (!org_now || !org_now->IsAlive() || !target_now) {
      down->OnCompleted();
      return Rx::Disposable();
    }
    // Created per subscription, so a second subscription records the cameras afresh and has its
    // own start time.
    auto tr = std::make_shared<Transition>();
    tr->Record(org_now, target_now, durationInSec);
    auto link = std::make_shared<Rx::detail::LoopLink>();
    std::weak_ptr<Rx::detail::LoopLink> weak_link = link;
    // The loop's callback owns the state and the link; the returned handle
    // holds the link weakly, so a finished transition frees everything.
    link->Start(Engine::Phase::Update, [tr, link, down] {
      auto& main = Engine::FrameLoop::Main();
      // The transition runs on the camera's object: a camera destroyed with
      // its object, though still held, is gone too.
      const std::shared_ptr<Camera> cam = tr->org.lock();
      if (!cam || !cam->IsAlive()) {
        link->Stop();
        down->OnCompleted();
        return;
      }
      const double elapsed = main.Time().time - tr->begin_time;
      // Taken before the division below, so a zero duration never divides; the code then goes on
      // to finish in the same frame.
      if (tr->duration <= 0.0f) {
        tr->Apply(*cam, 1.0f);
      } else if (elapsed < tr->duration) {
        // With a start at 10 and a duration of 2, time 10.5 gives t 0.25. A frame at 12.1 skips
        // this branch and only finishes, leaving the values of the frame before.
        tr->Apply(*cam, static_cast<float>(elapsed / tr->duration));
        return;
      }
      const auto keep_link = link;  // Stop drops this callback (and its captures)
      const auto keep_tr = tr;
      const auto keep_down = down;
      keep_link->Stop();
      const auto target_end = keep_tr->target.lock();
      // The flag changes only now, so during a Matrix transition the camera stays in its old mode.
      // It is set before OnNext so that the receiver sees the final mode.
      cam->orthographic = target_end ? target_end->orthographic : keep_tr->target_orthographic;
      keep_down->OnNext(cam);
      keep_down->OnCompleted();
    });
    // Disposing stops the frames without sending a value or a completion; after the link has been
    // freed it does nothing.
    return Rx::Disposable::Create([weak_link] {
      if (const auto l = weak_link.lock()) l->Stop();
    });
  });
}

void CameraUtility::TransitionCamera(const std::shared_ptr<Camera>& org, const std::shared_ptr<const Camera>& target,
                                     float duration, OnComplete onComplete) {
  // With either camera null nothing starts and onComplete is not called.
  if (!org || !target) return;
  // Copies of the subscriber lambda share this one function object. The subscription is not handed
  // back, so callers who need to cancel should use TransitionObservable.
  auto receiver = std::make_shared<OnComplete>(std::move(onComplete));
  TransitionObservable(org, target, duration).Subscribe([receiver](const std::shared_ptr<Camera>& cam) {
    if (*receiver) (*receiver)(cam);
  });
}

}  // namespace Vantel::Utility
