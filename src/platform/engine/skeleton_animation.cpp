/*
 * Registers the timeScale template field during static initialisation; the constructor refers to
 * that registration so that it is linked with the class.
 */
#include "platform/engine/skeleton_animation.h"

#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kSkeletonAnimationFields = [] {
  TemplateTypes::Register<SkeletonAnimation>("Engine.SkeletonAnimation").Field("timeScale", &SkeletonAnimation::timeScale);
  return true;
}();
}  // namespace

SkeletonAnimation::SkeletonAnimation() { (void)kSkeletonAnimationFields; }
SkeletonAnimation::~SkeletonAnimation() = default;

}  // namespace Engine
