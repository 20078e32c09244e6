#pragma once
// A flat shape lying on its object's ground plane (local x and z): the
// stand-in look of a model that has no art of its own here. It is data, as
// every renderer is; the scene drawing paints it filled in its colour, its
// edge in the outline colour, with its short label across its middle. Its
// size is in the object's local units, so the shape covers the ground the
// object's collider covers when both are given the same size.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/renderer.h"

namespace Engine {

struct Ray;

class ShapeRenderer : public Renderer {
 public:
  static constexpr const char* FullName = "Engine.ShapeRenderer";
  enum class Kind { Box, Disc, Diamond, Triangle };

  ShapeRenderer() = default;
  ShapeRenderer(const ShapeRenderer&) = default;
  // Out of line: its type information, and with it the template
  // registration beside it, is linked wherever the class is named.
  ~ShapeRenderer() override;

  Kind shape = Kind::Box;
  // Width along local x, depth along local z.
  Vector2 size{1, 1};
  // Shifts the shape on its plane (local x and z).
  Vector2 offset{0, 0};
  Color color = Color::white();
  // Transparent: no edge.
  Color outline{0, 0, 0, 0};
  std::string label;

  // Makes sure the template type "Engine.ShapeRenderer" is registered in a
  // program that names it nowhere else (a static build links only what is
  // named): the families whose templates carry shapes call it.
  static void Link();

  // The corners of the shape in the object's local space, in order round
  // its edge (a disc as a polygon of many sides).
  std::vector<Vector3> LocalOutline() const;

  // How far along the ray (world units) it meets the drawn shape, or none:
  // where the ray crosses the object's ground plane in front of its origin,
  // inside the outline.
  std::optional<float> RaycastDrawn(const Ray& ray) const;
};

}  // namespace Engine
