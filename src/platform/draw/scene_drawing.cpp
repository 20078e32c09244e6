#include "platform/draw/scene_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/line_renderer.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Widgets {

namespace {

// Grids denser than this many lines across the drawing are drawn at a
// coarser pitch (every other line, and so on) so they stay readable.
constexpr int kMaxGridLines = 200;

Engine::Vector2 OnMap(Engine::Vector3 world) { return {world.x, world.z}; }

Engine::Color TintOf(const Engine::Renderer& renderer, const Engine::MaterialPropertyBlock* block,
                     Engine::Color fallback) {
  if (block != nullptr && block->HasColor("_Color")) return block->GetColor("_Color");
  if (renderer.material && renderer.material->HasProperty("_Color")) {
    const Engine::Color c = renderer.material->GetColor("_Color");
    if (c.a > 0) return c;
  }
  return fallback;
}

bool IsBoardSet(const Engine::Mesh& mesh) {
  if (mesh.vertices.empty() || mesh.vertices.size() % 4 != 0) return false;
  for (size_t i = 0; i < mesh.vertices.size(); i += 4) {
    for (size_t k = 1; k < 4; ++k) {
      if (!(mesh.vertices[i] == mesh.vertices[i + k])) return false;
    }
  }
  return true;
}

void DrawBoards(MapDrawing& drawing, const Engine::Mesh& mesh, const Engine::Transform& transform,
                Engine::Color tint) {
  for (size_t i = 0; i < mesh.vertices.size(); i += 4) {
    float side = 1.0f;
    if (mesh.uv2.size() >= i + 4) {
      float low = mesh.uv2[i].x;
      float high = low;
      for (size_t k = 0; k < 4; ++k) {
        low = std::min({low, mesh.uv2[i + k].x, mesh.uv2[i + k].y});
        high = std::max({high, mesh.uv2[i + k].x, mesh.uv2[i + k].y});
      }
      side = std::max(high - low, 0.1f);
    }
    Engine::Color c = mesh.colors.size() > i ? mesh.colors[i] * tint : tint;
    drawing.Square(OnMap(transform.TransformPoint(mesh.vertices[i])), side, c);
  }
}

void DrawGrid(MapDrawing& drawing, Engine::Vector2 low, Engine::Vector2 high, Engine::Vector2 repeats,
              Engine::Color tint) {
  const Engine::Rect area = drawing.area();
  const float x0 = std::max(low.x, area.xMin());
  const float x1 = std::min(high.x, area.xMax());
  const float z0 = std::max(low.y, area.yMin());
  const float z1 = std::min(high.y, area.yMax());
  if (x0 >= x1 || z0 >= z1) return;
  float pitchX = (high.x - low.x) / std::max(repeats.x, 1.0f);
  float pitchZ = (high.y - low.y) / std::max(repeats.y, 1.0f);
  while ((x1 - x0) / pitchX > kMaxGridLines) pitchX *= 2;
  while ((z1 - z0) / pitchZ > kMaxGridLines) pitchZ *= 2;
  for (float x = low.x + std::ceil((x0 - low.x) / pitchX) * pitchX; x <= x1; x += pitchX) {
    drawing.Line({x, z0}, {x, z1}, 1.0f, tint);
  }
  for (float z = low.y + std::ceil((z0 - low.y) / pitchZ) * pitchZ; z <= z1; z += pitchZ) {
    drawing.Line({x0, z}, {x1, z}, 1.0f, tint);
  }
}

void DrawMesh(MapDrawing& drawing, const Engine::MeshRenderer& renderer, const Engine::Mesh& mesh,
              const Engine::Transform& transform) {
  const Engine::Color vertexTint = mesh.colors.empty() ? Engine::Color::white() : mesh.colors.front();
  const Engine::Color tint = TintOf(renderer, &renderer.propertyBlock(), vertexTint);
  if (IsBoardSet(mesh)) {
    DrawBoards(drawing, mesh, transform, tint);
    return;
  }
  std::vector<Engine::Vector2> points;
  for (const auto& v : mesh.vertices) points.push_back(OnMap(transform.TransformPoint(v)));
  if (points.empty()) return;
  if (points.size() == 4 && renderer.material && renderer.material->HasProperty("_MainTex_ST")) {
    Engine::Vector2 low = points[0];
    Engine::Vector2 high = points[0];
    for (const auto& p : points) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Engine::Vector4 st = renderer.material->GetVector("_MainTex_ST");
    DrawGrid(drawing, low, high, {st.x, st.y}, tint);
    return;
  }
  if (!mesh.triangles) return;
  const auto& t = *mesh.triangles;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    for (size_t k = 0; k < 3; ++k) {
      const int a = t[i + k];
      const int b = t[i + (k + 1) % 3];
      if (a < 0 || b < 0 || static_cast<size_t>(a) >= points.size() || static_cast<size_t>(b) >= points.size()) {
        continue;
      }
      drawing.Line(points[static_cast<size_t>(a)], points[static_cast<size_t>(b)], 1.0f, tint);
    }
  }
}

void DrawLine(MapDrawing& drawing, const Engine::LineRenderer& line, const Engine::Transform& transform) {
  const auto& positions = line.positions();
  if (positions.size() < 2) return;
  const Engine::Color tint = TintOf(line, &line.propertyBlock(), line.startColor);
  const float width = std::max(1.0f, line.widthMultiplier * drawing.scale());
  auto at = [&](size_t i) {
    return OnMap(line.useWorldSpace ? positions[i] : transform.TransformPoint(positions[i]));
  };
  for (size_t i = 0; i + 1 < positions.size(); ++i) drawing.Line(at(i), at(i + 1), width, tint);
  if (line.loop) drawing.Line(at(positions.size() - 1), at(0), width, tint);
}

void DrawObject(MapDrawing& drawing, const Engine::Ref<Engine::SceneObject>& object) {
  if (!object || !object->activeSelf()) return;
  auto transform = object->transform();
  if (auto renderer = object->GetComponent<Engine::MeshRenderer>(); renderer && renderer->enabled()) {
    if (auto filter = object->GetComponent<Engine::MeshFilter>(); filter && filter->mesh) {
      DrawMesh(drawing, *renderer.Get(), *filter->mesh, *transform.Get());
    }
  }
  if (auto line = object->GetComponent<Engine::LineRenderer>(); line && line->enabled()) {
    DrawLine(drawing, *line.Get(), *transform.Get());
  }
  for (int i = 0; i < transform->childCount(); ++i) {
    if (auto child = transform->GetChild(i)) DrawObject(drawing, child->sceneObject());
  }
}

}  // namespace

void DrawSceneFromAbove(MapDrawing& drawing, const std::vector<Engine::Ref<Engine::SceneObject>>& roots) {
  for (const auto& root : roots) DrawObject(drawing, root);
}

}  // namespace Widgets
