#pragma once
// The drawing of a scene's map geometry seen from above, beside the drawing
// of the UI: what mesh and line renderers under the given roots place on
// the map plane (x to the right, z up), as tinted shapes. A mesh whose
// vertices come in coincident fours is a set of camera-facing boards, drawn
// as squares of their corner offsets' size; a quad whose "_MainTex" repeats
// is a grid, drawn as its lines at the repeat pitch; any other mesh as the
// edges of its triangles; a line renderer as its polyline (closed when it
// loops); a stand-in shape (`Engine::ShapeRenderer`) filled in its colour
// with its edge and label. The tint is the property block's "_Color", else the material's,
// else the vertex colour, else white.
#include <vector>

#include "platform/draw/map_drawing.h"
#include "platform/engine/object.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Widgets {

// Draws the active renderers under each root (inactive objects are left out).
void DrawSceneFromAbove(MapDrawing& drawing, const std::vector<Engine::Ref<Engine::SceneObject>>& roots);

// The same shapes as the camera sees them, on a drawing of the screen (area
// 0, 0 to the screen's size at one pixel a unit, y up): only renderers on
// the layers the camera draws, and only what lies in front of it; a board's
// side is its world size seen at its distance.
void DrawSceneThroughCamera(MapDrawing& screen, const Engine::Camera& camera,
                            const std::vector<Engine::Ref<Engine::SceneObject>>& roots);

// The engine's live debug lines as the camera sees them, two pixels wide in
// their colours, over whatever the drawing holds. A drawing has no depth, so
// a line asking for the depth test is drawn whole all the same.
void DrawDebugLinesThroughCamera(MapDrawing& screen, const Engine::Camera& camera);

}  // namespace Widgets
