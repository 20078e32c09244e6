#pragma once
// Moves one camera to another camera's placement and projection over a
// duration, frame by frame on the main loop's update phase, then hands the
// moved camera to the receiver once.
//
// The values are interpolated from what both cameras hold when the transition
// starts; the last frame inside the duration writes the last values (there is
// no separate write of the end values), and at the end the moved camera takes
// the target's orthographic flag. When exactly one camera is orthographic the
// projection matrix itself is interpolated (the moved camera keeps that fixed
// matrix afterwards); otherwise the orthographic size or the field of view.
// A duration of 0 or less jumps to the end values on the first frame.
// A transition whose moved camera is gone (freed, or destroyed with its
// object) stops without calling the receiver.
#include <functional>
#include <memory>

#include "platform/engine/camera.h"
#include "platform/rx/observable.h"

namespace Vantel::Utility {

class CameraUtility {
 public:
  using OnComplete = std::function<void(const std::shared_ptr<Engine::Camera>&)>;

  // A cold stream: each subscription runs one transition of `org` toward
  // `target` and, when it ends, emits `org` once and completes. Disposing the
  // subscription stops the transition where it is. A camera already gone at
  // subscription, or `org` gone during the run, completes without a value.
  static Rx::Observable<std::shared_ptr<Engine::Camera>> TransitionObservable(
      const std::shared_ptr<Engine::Camera>& org, const std::shared_ptr<const Engine::Camera>& target,
      float durationInSec);

  // Starts a transition of `org` toward `target`; `onComplete` (may be empty)
  // receives `org` when it ends. Two transitions of one camera both write every frame.
  static void TransitionCamera(const std::shared_ptr<Engine::Camera>& org,
                               const std::shared_ptr<const Engine::Camera>& target, float duration,
                               OnComplete onComplete);
};

}  // namespace Vantel::Utility
