#pragma once
// A count of every change to where something is or how large it is: any
// transform's placement and any rectangle's geometry. A pass that derives
// geometry from other geometry (the rectangles' anchors) skips itself while
// the count has not moved since it last ran, so a frame in which nothing
// moved costs no layout.
#include <cstdint>

namespace Engine {

uint64_t PlacementEpoch();
void NotePlacementChange();

// A count of every change to what takes part: any object's own active flag
// and any component's enabled flag. With the placement count and the scene's
// structure (SceneObject::structureVersion) it tells whether a measurement
// over a subtree (a scroll view's content box) still holds.
uint64_t ActivityEpoch();

}  // namespace Engine
