#include "platform/draw/scene_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/camera.h"
#include "platform/engine/debug_draw.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shape_renderer.h"
#include "platform/engine/transform.h"

namespace Widgets {

namespace {

// Grids denser than this many lines across the drawing are drawn at a
// coarser pitch (every other line, and so on) so they stay readable.
constexpr int kMaxGridLines = 200;

// Where the shapes land: on the map from above, or on the screen through a
// camera. A point the view cannot show (behind the camera) has no place.
class SceneDrawingView {
 public:
  // A null camera selects the view from above. The pointer is only borrowed, so the camera must
  // outlive the view.
  explicit SceneDrawingView(const Engine::Camera* camera) : camera_(camera) {}
  std::optional<Engine::Vector2> At(Engine::Vector3 world) const {
    if (!camera_) return Engine::Vector2{world.x, world.z};
    const Engine::Vector3 viewport = camera_->WorldToViewportPoint(world);
    // Written as a negation so that a depth that is not a number is refused as well as zero and
    // negative ones.
    if (!(viewport.z > 0.0f)) return std::nullopt;
    const Engine::Vector3 screen = camera_->ViewportToScreenPoint(viewport);
    return Engine::Vector2{screen.x, screen.y};
  }
  // A world length at a point, in the drawing's units.
  float Length(Engine::Vector3 at, float length) const {
    // From above, a drawing unit is a world unit, so the length passes through unchanged.
    if (!camera_) return length;
    const auto a = At(at);
    // Measures the length by projecting a second point offset along the camera's right, which
    // keeps both at the same depth. The result therefore shrinks with distance under a perspective
    // camera, and is 0 when the point has no place in the view.
    const auto b = At(at + camera_->transform()->right() * length);
    if (!a || !b) return 0.0f;
    return std::hypot(b->x - a->x, b->y - a->y);
  }
  bool Shows(const Engine::SceneObject& object) const {
    // Bit n of the mask stands for layer n: a mask of 32 shows layer 5 and nothing else. From
    // above, layers are not filtered.
    return !camera_ || ((camera_->cullingMask >> object.layer()) & 1) != 0;
  }
  bool fromAbove() const { return camera_ == nullptr; }

 private:
  const Engine::Camera* camera_;
};

// The renderer's own property block wins over its material, and the fallback comes last. A
// material colour with zero alpha is passed over so the object still shows, whereas the block's
// colour is taken as it is.
Engine::Color TintOf(const Engine::Renderer& renderer, const Engine::MaterialPropertyBlock* block,
                     Engine::Color fallback) {
  if (block != nullptr && block->HasColor("_Color")) return block->GetColor("_Color");
  if (renderer.material && renderer.material->HasProperty("_Color")) {
    const Engine::Color c = renderer.material->GetColor("_Color");
    if (c.a > 0) return c;
  }
  return fallback;
}

// Recognises a mesh made of boards: each group of four vertices shares one position, so the
// positions alone have no extent. An empty mesh is not a board set, and DrawBoards may count on
// complete groups of four.
bool IsBoardSet(const Engine::Mesh& mesh) {
  if (mesh.vertices.empty() || mesh.vertices.size() % 4 != 0) return false;
  for (size_t i = 0; i < mesh.vertices.size(); i += 4) {
    for (size_t k = 1; k < 4; ++k) {
      if (!(mesh.vertices[i] == mesh.vertices[i + k])) return false;
    }
  }
  return true;
}

void DrawBoards(MapDrawing& drawing, const SceneDrawingView& view, const Engine::Mesh& mesh,
                const Engine::Transform& transform, Engine::Color tint) {
  for (size_t i = 0; i < mesh.vertices.size(); i += 4) {
    float side = 1.0f;
    if (mesh.uv2.size() >= i + 4) {
      // The corner offsets are in uv2, so the side is the spread between the smallest and largest
      // of them: offsets from -0.5 to 0.5 give 1. The floor of 0.1 keeps a board with equal
      // offsets from vanishing, and without uv2 the side stays 1.
      float low = mesh.uv2[i].x;
      float high = low;
      for (size_t k = 0; k < 4; ++k) {
        low = std::min({low, mesh.uv2[i + k].x, mesh.uv2[i + k].y});
        high = std::max({high, mesh.uv2[i + k].x, mesh.uv2[i + k].y});
      }
      side = std::max(high - low, 0.1f);
    }
    // The first corner's colour stands for the whole board.
    Engine::Color c = mesh.colors.size() > i ? mesh.colors[i] * tint : tint;
    const Engine::Vector3 world = transform.TransformPoint(mesh.vertices[i]);
    if (const auto at = view.At(world)) drawing.Square(*at, view.Length(world, side), c);
  }
}

void DrawGrid(MapDrawing& drawing, Engine::Vector2 low, Engine::Vector2 high, Engine::Vector2 repeats,
              Engine::Color tint) {
  const Engine::Rect area = drawing.area();
  // Only the part of the grid inside the drawing is drawn, so a huge ground quad costs no more
  // than what is seen.
  const float x0 = std::max(low.x, area.xMin());
  const float x1 = std::min(high.x, area.xMax());
  const float z0 = std::max(low.y, area.yMin());
  const float z1 = std::min(high.y, area.yMax());
  // Also guards the doubling loops below: past this point high exceeds low on both axes, so the
  // pitch is positive. A pitch of zero would never grow and the loops would not end.
  if (x0 >= x1 || z0 >= z1) return;
  // A repeat count below 1 is treated as one cell. A quad 1000 wide with 500 repeats has a pitch
  // of 2; if all of it is in view, that doubles to 4 and then 8, leaving 125 cells.
  float pitchX = (high.x - low.x) / std::max(repeats.x, 1.0f);
  float pitchZ = (high.y - low.y) / std::max(repeats.y, 1.0f);
  while ((x1 - x0) / pitchX > kMaxGridLines) pitchX *= 2;
  while ((z1 - z0) / pitchZ > kMaxGridLines) pitchZ *= 2;
  // Starts at the first grid line inside the area, counted from the quad's own edge, so clipping
  // does not shift the grid. With low.x = 0, x0 = 25 and a pitch of 10 it starts at 30.
  for (float x = low.x + std::ceil((x0 - low.x) / pitchX) * pitchX; x <= x1; x += pitchX) {
    drawing.Line({x, z0}, {x, z1}, 1.0f, tint);
  }
  for (float z = low.y + std::ceil((z0 - low.y) / pitchZ) * pitchZ; z <= z1; z += pitchZ) {
    drawing.Line({x0, z}, {x1, z}, 1.0f, tint);
  }
}

// A grid through a camera: its lines over the whole quad (at the quad's
// height), each drawn where both its ends are in front of the camera.
void DrawGridThroughCamera(MapDrawing& drawing, const SceneDrawingView& view, Engine::Vector2 low,
                           Engine::Vector2 high, float height, Engine::Vector2 repeats, Engine::Color tint) {
  // Keeps the pitch positive, which the doubling loops need in order to end.
  if (low.x >= high.x || low.y >= high.y) return;
  float pitchX = (high.x - low.x) / std::max(repeats.x, 1.0f);
  float pitchZ = (high.y - low.y) / std::max(repeats.y, 1.0f);
  while ((high.x - low.x) / pitchX > kMaxGridLines) pitchX *= 2;
  while ((high.y - low.y) / pitchZ > kMaxGridLines) pitchZ *= 2;
  auto line = [&](Engine::Vector3 a, Engine::Vector3 b) {
    const auto from = view.At(a);
    const auto to = view.At(b);
    if (from && to) drawing.Line(*from, *to, 1.0f, tint);
  };
  // Runs over the whole quad without clipping, because the drawing's area is in screen units here
  // and cannot be compared with world positions.
  for (float x = low.x; x <= high.x; x += pitchX) line({x, height, low.y}, {x, height, high.y});
  for (float z = low.y; z <= high.y; z += pitchZ) line({low.x, height, z}, {high.x, height, z});
}

void DrawMesh(MapDrawing& drawing, const SceneDrawingView& view, const Engine::MeshRenderer& renderer,
              const Engine::Mesh& mesh, const Engine::Transform& transform) {
  // The first vertex's colour is used when neither the property block nor the material supplies
  // one.
  const Engine::Color vertexTint = mesh.colors.empty() ? Engine::Color::white() : mesh.colors.front();
  const Engine::Color tint = TintOf(renderer, &renderer.propertyBlock(), vertexTint);
  // Must come before the test for four vertices: a single board also has four, and would be taken
  // for a ground quad of no size.
  if (IsBoardSet(mesh)) {
    DrawBoards(drawing, view, mesh, transform, tint);
    return;
  }
  std::vector<Engine::Vector3> world;
  for (const auto& v : mesh.vertices) world.push_back(transform.TransformPoint(v));
  if (world.empty()) return;
  // Four vertices with a tiling property are taken as a ground quad with a repeating texture, and
  // shown as a grid with one cell per repeat. The grid follows the world axes and fills the quad's
  // bounding box, so a rotated quad is not drawn rotated.
  if (world.size() == 4 && renderer.material && renderer.material->HasProperty("_MainTex_ST")) {
    Engine::Vector2 low{world[0].x, world[0].z};
    Engine::Vector2 high = low;
    float height = 0.0f;
    for (const auto& p : world) {
      low = {std::min(low.x, p.x), std::min(low.y, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.z)};
      // A quarter of each corner sums to the mean height: corners at 1, 1, 3 and 3 give 2.
      height += p.y * 0.25f;
    }
    const Engine::Vector4 st = renderer.material->GetVector("_MainTex_ST");
    if (view.fromAbove()) {
      DrawGrid(drawing, low, high, {st.x, st.y}, tint);
    } else {
      DrawGridThroughCamera(drawing, view, low, high, height, {st.x, st.y}, tint);
    }
    return;
  }
  if (!mesh.triangles) return;
  // Hidden vertices keep an empty entry so that the triangle indices still match their points.
  std::vector<std::optional<Engine::Vector2>> points;
  for (const auto& p : world) points.push_back(view.At(p));
  const auto& t = *mesh.triangles;
  // Other meshes are drawn as wireframes. An incomplete triple at the end of the index list is
  // ignored, and an edge shared by two triangles is drawn twice.
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    for (size_t k = 0; k < 3; ++k) {
      const int a = t[i + k];
      // Wraps from the last corner to the first, giving the edges 0-1, 1-2 and 2-0.
      const int b = t[i + (k + 1) % 3];
      // A bad index drops only the edges that use it, not the rest of the mesh.
      if (a < 0 || b < 0 || static_cast<size_t>(a) >= points.size() || static_cast<size_t>(b) >= points.size()) {
        continue;
      }
      const auto& from = points[static_cast<size_t>(a)];
      const auto& to = points[static_cast<size_t>(b)];
      if (from && to) drawing.Line(*from, *to, 1.0f, tint);
    }
  }
}

void DrawLine(MapDrawing& drawing, const SceneDrawingView& view, const Engine::LineRenderer& line,
              const Engine::Transform& transform) {
  const auto& positions = line.positions();
  if (positions.size() < 2) return;
  const Engine::Color tint = TintOf(line, &line.propertyBlock(), line.startColor);
  auto world = [&](size_t i) { return line.useWorldSpace ? positions[i] : transform.TransformPoint(positions[i]); };
  // MapDrawing::Line takes pixels, hence the scale. The width is measured at the first point and
  // used for the whole line, so it does not taper with distance. From above, 0.5 units at scale 10
  // give 5 pixels, and thinner lines are kept at 1.
  const float width = std::max(1.0f, view.Length(world(0), line.widthMultiplier) * drawing.scale());
  auto segment = [&](size_t a, size_t b) {
    const auto from = view.At(world(a));
    const auto to = view.At(world(b));
    if (from && to) drawing.Line(*from, *to, width, tint);
  };
  for (size_t i = 0; i + 1 < positions.size(); ++i) segment(i, i + 1);
  // Joins the last point to the first; with two points this retraces the one segment.
  if (line.loop) segment(positions.size() - 1, 0);
}

// A stand-in shape: filled in its colour on its object's ground plane, its
// edge and its label over it. Seen through a camera, a shape partly behind
// the camera is left out whole.
void DrawShape(MapDrawing& drawing, const SceneDrawingView& view, const Engine::ShapeRenderer& shape,
               const Engine::Transform& transform) {
  std::vector<Engine::Vector2> points;
  Engine::Vector3 middle{0, 0, 0};
  const std::vector<Engine::Vector3> outline = shape.LocalOutline();
  for (const Engine::Vector3& local : outline) {
    const Engine::Vector3 world = transform.TransformPoint(local);
    // Adds each corner's share, so middle ends as the mean of the corners, where the label goes.
    middle = middle + world * (1.0f / static_cast<float>(outline.size()));
    const auto at = view.At(world);
    if (!at) return;
    points.push_back(*at);
  }
  drawing.Polygon(points, shape.color, shape.outline, 2.0f);
  if (shape.label.empty()) return;
  if (const auto at = view.At(middle)) {
    // Dark on a light shape, light on a dark one.
    const float light = 0.3f * shape.color.r + 0.59f * shape.color.g + 0.11f * shape.color.b;
    // Weighted by how bright each channel looks: pure green gives 0.59 and gets dark ink, pure red
    // gives 0.3 and gets white.
    const Engine::Color ink = light > 0.55f ? Engine::Color{0.08f, 0.08f, 0.1f, 1} : Engine::Color{1, 1, 1, 1};
    // A fixed size on screen; from above, a size in world units that stays
    // readable at the drawing's scale.
    const float size = view.fromAbove() ? 12.0f : 14.0f;
    drawing.CentredText(*at, shape.label, size, ink);
  }
}

void DrawObject(MapDrawing& drawing, const SceneDrawingView& view, const Engine::Ref<Engine::SceneObject>& object) {
  // An inactive object hides its whole subtree, since the walk stops before its children.
  if (!object || !object->activeSelf()) return;
  auto transform = object->transform();
  // The layer test covers only this object's own renderers. Children are visited regardless, as
  // they may be on a layer the camera does show.
  if (view.Shows(*object.Get())) {
    if (auto renderer = object->GetComponent<Engine::MeshRenderer>(); renderer && renderer->enabled()) {
      if (auto filter = object->GetComponent<Engine::MeshFilter>(); filter && filter->mesh) {
        DrawMesh(drawing, view, *renderer.Get(), *filter->mesh, *transform.Get());
      }
    }
    if (auto line = object->GetComponent<Engine::LineRenderer>(); line && line->enabled()) {
      DrawLine(drawing, view, *line.Get(), *transform.Get());
    }
    if (auto shape = object->GetComponent<Engine::ShapeRenderer>(); shape && shape->enabled()) {
      DrawShape(drawing, view, *shape.Get(), *transform.Get());
    }
  }
  // Children come after their parent and so are painted over it.
  for (int i = 0; i < transform->childCount(); ++i) {
    if (auto child = transform->GetChild(i)) DrawObject(drawing, view, child->sceneObject());
  }
}

}  // namespace

void DrawSceneFromAbove(MapDrawing& drawing, const std::vector<Engine::Ref<Engine::SceneObject>>& roots) {
  const SceneDrawingView view(nullptr);
  for (const auto& root : roots) DrawObject(drawing, view, root);
}

void DrawSceneThroughCamera(MapDrawing& screen, const Engine::Camera& camera,
                            const std::vector<Engine::Ref<Engine::SceneObject>>& roots) {
  const SceneDrawingView view(&camera);
  for (const auto& root : roots) DrawObject(screen, view, root);
}

// These lines belong to no scene object, so the camera's culling mask does not apply to them. Call
// it after DrawSceneThroughCamera to have them on top.
void DrawDebugLinesThroughCamera(MapDrawing& screen, const Engine::Camera& camera) {
  const SceneDrawingView view(&camera);
  for (const Engine::DebugLine& line : Engine::LiveDebugLines()) {
    const auto from = view.At(line.start);
    const auto to = view.At(line.end);
    // Two pixels: one on a boundary between pixels would show as a faint pair.
    if (from && to) screen.Line(*from, *to, 2.0f, line.color);
  }
}

}  // namespace Widgets
