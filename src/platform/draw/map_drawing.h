#pragma once
// A drawing of a map seen from above, for looking at what a scene placed
// where nothing else draws: shapes on the map plane (x to the right, z up),
// each tinted with its colour, in the order they were added. The image
// covers `area` (world units) at `scale` pixels per unit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace Widgets {

class MapDrawing {
 public:
  MapDrawing(Engine::Rect area, float scale);

  // A filled disc of a radius in world units.
  void Dot(Engine::Vector2 at, float radius, Engine::Color color);
  // A filled square centred on a point, its side in world units.
  void Square(Engine::Vector2 at, float side, Engine::Color color);
  // A line of a width in pixels.
  void Line(Engine::Vector2 from, Engine::Vector2 to, float width, Engine::Color color);
  // A rectangle's outline (width in pixels), or filled.
  void Frame(Engine::Rect rect, float width, Engine::Color color);
  void Fill(Engine::Rect rect, Engine::Color color);
  // A filled polygon through the points, its edge `width` pixels wide in
  // `edge` (none when the edge colour is transparent).
  void Polygon(const std::vector<Engine::Vector2>& points, Engine::Color fill, Engine::Color edge, float width);
  // A short text at a point, in pixels of `size`.
  void Text(Engine::Vector2 at, const std::string& text, float size, Engine::Color color);
  // The same text centred on the point.
  void CentredText(Engine::Vector2 at, const std::string& text, float size, Engine::Color color);

  int width() const { return width_; }
  // The world rectangle the image covers, and its pixels per world unit.
  Engine::Rect area() const { return area_; }
  float scale() const { return scale_; }
  int height() const { return height_; }
  // The colour of the image at a world point (transparent outside it).
  Engine::Color ColorAt(Engine::Vector2 world) const;
  // Renders the shapes and writes a PNG; false when it could not be written.
  bool WritePng(const std::string& path) const;

  // How many shapes were added.
  size_t shapeCount() const { return shapes_.size(); }
  // The rendered image: premultiplied ARGB, rows from the top.
  std::vector<uint32_t> Pixels() const { return Render(); }

  static constexpr Engine::Color kBackground{0.05f, 0.06f, 0.10f, 1.0f};

 private:
  struct Shape {
    enum Kind { DotShape, SquareShape, LineShape, FrameShape, FillShape, TextShape, CentredTextShape, PolygonShape } kind;
    Engine::Vector2 a, b;
    float size = 0;
    Engine::Color color;
    std::string text;
    // A polygon's points, and its edge's colour.
    std::vector<Engine::Vector2> points = {};
    Engine::Color edge = {};
  };
  std::vector<uint32_t> Render() const;

  Engine::Rect area_;
  float scale_;
  int width_;
  int height_;
  std::vector<Shape> shapes_;
};

}  // namespace Widgets
