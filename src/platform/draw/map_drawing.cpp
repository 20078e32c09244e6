/*
 * Collects shapes given in world units and paints them into an image with cairo. The adding
 * methods only append to one list; nothing is drawn until Render walks that list in order, so a
 * later shape covers an earlier one. Render keeps no image between calls: Pixels, ColorAt and
 * WritePng each paint the whole list again and see what was added up to then. Positions are
 * converted to pixels inside Render, while line widths and text sizes are pixels from the start.
 */
#include "platform/draw/map_drawing.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Widgets {

namespace {
// Images are capped so that a wrong scale cannot ask for gigabytes.
constexpr int kMaxSide = 4096;

void SetColor(cairo_t* cr, const Engine::Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
}  // namespace

// The cap changes the image's size but not scale_, so an area too large for it is cut at its right
// and top edges instead of being shrunk. An area 10.2 wide at scale 10 gives 102 pixels; an empty
// area still gives one.
MapDrawing::MapDrawing(Engine::Rect area, float scale) : area_(area), scale_(scale) {
  width_ = std::clamp(static_cast<int>(std::ceil(area.width * scale)), 1, kMaxSide);
  height_ = std::clamp(static_cast<int>(std::ceil(area.height * scale)), 1, kMaxSide);
}

void MapDrawing::Dot(Engine::Vector2 at, float radius, Engine::Color color) {
  shapes_.push_back({Shape::DotShape, at, {}, radius, color, {}});
}
void MapDrawing::Square(Engine::Vector2 at, float side, Engine::Color color) {
  shapes_.push_back({Shape::SquareShape, at, {}, side, color, {}});
}
void MapDrawing::Line(Engine::Vector2 from, Engine::Vector2 to, float width, Engine::Color color) {
  shapes_.push_back({Shape::LineShape, from, to, width, color, {}});
}
// Keeps the low corner in a and the high corner in b; Render relies on that order for a positive
// width and height.
void MapDrawing::Frame(Engine::Rect rect, float width, Engine::Color color) {
  shapes_.push_back({Shape::FrameShape, {rect.x, rect.y}, {rect.xMax(), rect.yMax()}, width, color, {}});
}
void MapDrawing::Fill(Engine::Rect rect, Engine::Color color) {
  shapes_.push_back({Shape::FillShape, {rect.x, rect.y}, {rect.xMax(), rect.yMax()}, 0, color, {}});
}
void MapDrawing::Text(Engine::Vector2 at, const std::string& text, float size, Engine::Color color) {
  shapes_.push_back({Shape::TextShape, at, {}, size, color, text});
}

void MapDrawing::CentredText(Engine::Vector2 at, const std::string& text, float size, Engine::Color color) {
  shapes_.push_back({Shape::CentredTextShape, at, {}, size, color, text});
}
void MapDrawing::Polygon(const std::vector<Engine::Vector2>& points, Engine::Color fill, Engine::Color edge,
                         float width) {
  // Render reads points[0] unchecked, so an outline without an area must never enter the list. A
  // dropped polygon is not counted by shapeCount either.
  if (points.size() < 3) return;
  shapes_.push_back({Shape::PolygonShape, {}, {}, width, fill, {}, points, edge});
}

std::vector<uint32_t> MapDrawing::Render() const {
  std::vector<uint32_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  // Cairo paints straight into the vector's memory and does not own it. The row length is width_ *
  // 4 bytes because the rows are packed without padding.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
  cairo_t* cr = cairo_create(surface);
  SetColor(cr, kBackground);
  cairo_paint(cr);
  // World to image: x to the right, z up (the image's rows go down).
  auto px = [this](float x) { return (x - area_.x) * scale_; };
  // With a height of 100, a scale of 10 and area_.y at 0, z = 2 lands at 100 - 20 = 80 from the
  // top.
  auto py = [this](float z) { return static_cast<float>(height_) - (z - area_.y) * scale_; };
  for (const auto& s : shapes_) {
    SetColor(cr, s.color);
    switch (s.kind) {
      case Shape::DotShape:
        // At least one pixel of radius, so that small dots stay visible on a drawing of a large
        // area.
        cairo_arc(cr, px(s.a.x), py(s.a.y), std::max(1.0f, s.size * scale_), 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        break;
      case Shape::SquareShape: {
        const float h = std::max(1.0f, s.size * scale_) * 0.5f;
        cairo_rectangle(cr, px(s.a.x) - h, py(s.a.y) - h, 2 * h, 2 * h);
        cairo_fill(cr);
        break;
      }
      case Shape::LineShape:
        cairo_set_line_width(cr, s.size);
        cairo_move_to(cr, px(s.a.x), py(s.a.y));
        cairo_line_to(cr, px(s.b.x), py(s.b.y));
        cairo_stroke(cr);
        break;
      case Shape::FrameShape:
      case Shape::FillShape:
        // The image's upper edge is the higher z, hence b.y with a.x. A rectangle from z 2 to 5 in
        // a 100 pixel image at scale 10 starts at 50 and is 30 high, ending at 80.
        cairo_rectangle(cr, px(s.a.x), py(s.b.y), (s.b.x - s.a.x) * scale_, (s.b.y - s.a.y) * scale_);
        if (s.kind == Shape::FillShape) {
          cairo_fill(cr);
        } else {
          cairo_set_line_width(cr, s.size);
          cairo_stroke(cr);
        }
        break;
      case Shape::TextShape:
      case Shape::CentredTextShape: {
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, s.size);
        double x = px(s.a.x), y = py(s.a.y);
        if (s.kind == Shape::CentredTextShape) {
          cairo_text_extents_t e;
          cairo_text_extents(cr, s.text.c_str(), &e);
          // Cairo places text by the left end of its baseline. Half the advance centres it
          // sideways, and 0.35 of the size lowers the baseline so the letters sit around the
          // point: 4.9 pixels for size 14.
          x -= e.x_advance * 0.5;
          y += s.size * 0.35;
        }
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, s.text.c_str());
        break;
      }
      case Shape::PolygonShape:
        cairo_move_to(cr, px(s.points[0].x), py(s.points[0].y));
        for (size_t i = 1; i < s.points.size(); ++i) cairo_line_to(cr, px(s.points[i].x), py(s.points[i].y));
        cairo_close_path(cr);
        if (s.edge.a > 0) {
          // Keeps the path for the stroke below; a plain fill would clear it and leave no edge to
          // draw.
          cairo_fill_preserve(cr);
          SetColor(cr, s.edge);
          cairo_set_line_width(cr, std::max(1.0f, s.size));
          cairo_stroke(cr);
        } else {
          cairo_fill(cr);
        }
        break;
    }
  }
  cairo_destroy(cr);
  // Pending drawing must reach the vector before it is returned, and the surface must be gone
  // before its memory passes to the caller.
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return pixels;
}

// Paints the whole image for a single pixel, so for many points it is cheaper to take Pixels once.
Engine::Color MapDrawing::ColorAt(Engine::Vector2 world) const {
  const int x = static_cast<int>((world.x - area_.x) * scale_);
  // The extra 1 turns a distance from the bottom into a row index: the lowest row of a 100 pixel
  // image is 99.
  const int y = height_ - 1 - static_cast<int>((world.y - area_.y) * scale_);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Engine::Color(0, 0, 0, 0);
  const auto pixels = Render();
  const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  const float a = static_cast<float>((p >> 24) & 0xFF) / 255.0f;
  if (a <= 0) return Engine::Color(0, 0, 0, 0);
  // Undoes the premultiplication: a byte of 64 under an alpha of 128 gives about 0.5. The mask
  // drops the higher channels left by the shift.
  auto channel = [a](uint32_t v) { return static_cast<float>(v & 0xFF) / 255.0f / a; };
  return Engine::Color(channel(p >> 16), channel(p >> 8), channel(p), a);
}

bool MapDrawing::WritePng(const std::string& path) const {
  auto pixels = Render();
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace Widgets
