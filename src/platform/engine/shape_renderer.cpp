/*
 * Registers the shape's template fields, builds its outline as a polygon in local space and tests
 * rays against that polygon. Drawing data and hit testing share LocalOutline, so a change to a
 * shape's corners also changes where it can be hit. The ray test works in local space and converts
 * the hit back to world space to measure the distance.
 */
#include "platform/engine/shape_renderer.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/engine/ray.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Engine {

namespace {
ShapeRenderer::Kind ShapeKindOf(const std::string& name) {
  if (name == "box") return ShapeRenderer::Kind::Box;
  if (name == "disc") return ShapeRenderer::Kind::Disc;
  if (name == "diamond") return ShapeRenderer::Kind::Diamond;
  if (name == "triangle") return ShapeRenderer::Kind::Triangle;
  // While a template is realised, this is caught for the one field and logged; the component keeps
  // the shape it had.
  throw TemplateError("unknown shape '" + name + "' (box, disc, diamond or triangle)");
}

const bool kShapeRendererRegistered = [] {
  TemplateTypes::Register<ShapeRenderer>()
      .Custom("shape",
              [](ShapeRenderer& s, const TemplateValue& v, const TemplateResolver& r) {
                s.shape = ShapeKindOf(TemplateValueAs<std::string>(v, r));
              })
      .Field("size", &ShapeRenderer::size)
      .Field("offset", &ShapeRenderer::offset)
      .Field("color", &ShapeRenderer::color)
      .Field("outline", &ShapeRenderer::outline)
      .Field("label", &ShapeRenderer::label);
  return true;
}();
}  // namespace

ShapeRenderer::~ShapeRenderer() = default;

void ShapeRenderer::Link() { (void)kShapeRendererRegistered; }

std::vector<Vector3> ShapeRenderer::LocalOutline() const {
  (void)kShapeRendererRegistered;
  // Size is the full extent: size (4, 2) with offset (1, 0) gives a box from x -1 to 3 and z -1 to
  // 1.
  const float hx = size.x * 0.5f, hz = size.y * 0.5f;
  const float x = offset.x, z = offset.y;
  switch (shape) {
    case Kind::Box:
      return {{x - hx, 0, z - hz}, {x + hx, 0, z - hz}, {x + hx, 0, z + hz}, {x - hx, 0, z + hz}};
    case Kind::Diamond:
      return {{x, 0, z - hz}, {x + hx, 0, z}, {x, 0, z + hz}, {x - hx, 0, z}};
    case Kind::Triangle:
      // Pointing along local z: a ship's nose.
      return {{x - hx, 0, z - hz}, {x + hx, 0, z - hz}, {x, 0, z + hz}};
    case Kind::Disc: {
      constexpr int kSides = 24;
      std::vector<Vector3> points;
      points.reserve(kSides);
      for (int i = 0; i < kSides; ++i) {
        // Steps of 15 degrees; i stops at 23, so the first point is not repeated. Unequal half
        // sizes give an ellipse.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        points.push_back({x + hx * std::cos(a), 0, z + hz * std::sin(a)});
      }
      return points;
    }
  }
  return {};
}

std::optional<float> ShapeRenderer::RaycastDrawn(const Ray& ray) const {
  auto t = transform();
  if (!t) return std::nullopt;
  const Vector3 o = t->InverseTransformPoint(ray.origin);
  // Subtracting two transformed points cancels the translation and leaves the direction in local
  // space, scale included.
  const Vector3 d = t->InverseTransformPoint(ray.origin + ray.direction) - o;
  if (std::fabs(d.y) < 1e-12f) return std::nullopt;
  // Solves o.y + d.y * along = 0: a height of 10 and a d.y of -2 give 5. A negative result lies
  // behind the ray's origin.
  const float along = -o.y / d.y;
  if (along < 0.0f) return std::nullopt;
  const float px = o.x + d.x * along, pz = o.z + d.z * along;
  // Even-odd crossings of the outline's edges on the ground plane.
  const std::vector<Vector3> outline = LocalOutline();
  if (outline.size() < 3) return std::nullopt;
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vector3& a = outline[i];
    const Vector3& b = outline[j];
    // The first test passes only for edges whose ends lie on different sides of pz, so the
    // division is never by zero.
    if ((a.z > pz) != (b.z > pz) && px < (b.x - a.x) * (pz - a.z) / (b.z - a.z) + a.x) inside = !inside;
  }
  if (!inside) return std::nullopt;
  return (t->TransformPoint(Vector3(px, 0, pz)) - ray.origin).magnitude();
}

}  // namespace Engine
