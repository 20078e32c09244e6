#pragma once
// A 2D skeletal animation as template data: no bones are posed here, only the
// playback speed that callers set (0 holds the first pose).
#include "platform/engine/component.h"

namespace Engine {

class SkeletonAnimation : public Component {
 public:
  SkeletonAnimation();
  SkeletonAnimation(const SkeletonAnimation& other) = default;
  ~SkeletonAnimation() override;

  // Playback speed; 1 is normal, 0 freezes the pose.
  float timeScale = 1.0f;
};

}  // namespace Engine
