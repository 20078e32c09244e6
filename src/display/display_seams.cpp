/*
 * Keeps the one table of functions through which the display code reaches the layer above, and
 * lists its entries for the seam registry.
 */
#include "display/display_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Display {

DisplaySeams& DisplaySeamsOf() {
  static Engine::ResettableStatic<DisplaySeams> seams("Zov.Scene.Display.Seams");
  return *seams;
}

namespace {
void ListDisplaySeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = DisplaySeamsOf();
  // Each member is listed by hand, so a new one in DisplaySeams needs its own line here.
  ZOV_SEAM_MEMBER(visitor, seams, LoadText);
  ZOV_SEAM_MEMBER(visitor, seams, GetPooledEffect);
  ZOV_SEAM_MEMBER(visitor, seams, GetPooledObject);
  ZOV_SEAM_MEMBER(visitor, seams, CompleteRestoreToPool);
  ZOV_SEAM_MEMBER(visitor, seams, SetIconItem);
  ZOV_SEAM_MEMBER(visitor, seams, SetIconResource);
  ZOV_SEAM_MEMBER(visitor, seams, GameModeCameraPosition);
}
// The struct's size goes along with the list.
const Engine::SeamGroup kDisplaySeamsGroup("Zov::Scene::Display::DisplaySeamsOf()", &ListDisplaySeams,
                                           sizeof(DisplaySeams), 0);
}  // namespace

}  // namespace Zov::Scene::Display
