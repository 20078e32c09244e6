#include "platform/draw/widget_drawing.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_layout.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"

namespace Widgets {

namespace {

using Engine::Ref;
using Engine::Vector3;
constexpr double kPi = std::numbers::pi;

struct Canvas {
  cairo_t* cr = nullptr;
  Ref<Engine::Transform> root;
  double scale = 1;
  double width = 0;  // units
  double height = 0;

  void ToPixel(Vector3 world, double& x, double& y) const {
    const Vector3 p = root ? root->InverseTransformPoint(world) : world;
    x = (p.x + width * 0.5) * scale;
    y = (height * 0.5 - p.y) * scale;
  }

  // Draws in the transform's local space (y up) from now on; false when the
  // transform squashes everything to nothing.
  bool UseLocal(const Ref<Engine::Transform>& t) const {
    double ox, oy, ax, ay, bx, by;
    ToPixel(t->TransformPoint({0, 0, 0}), ox, oy);
    ToPixel(t->TransformPoint({1, 0, 0}), ax, ay);
    ToPixel(t->TransformPoint({0, 1, 0}), bx, by);
    cairo_matrix_t m;
    cairo_matrix_init(&m, ax - ox, ay - oy, bx - ox, by - oy, ox, oy);
    const double det = m.xx * m.yy - m.yx * m.xy;
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return false;
    cairo_set_matrix(cr, &m);
    return true;
  }

  // The path of a rectangle's corners, in pixels.
  void CornersPath(const std::array<Vector3, 4>& corners) const {
    for (size_t i = 0; i < corners.size(); ++i) {
      double x, y;
      ToPixel(corners[i], x, y);
      if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
  }
};

void SetColor(cairo_t* cr, Engine::Color c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

Engine::Color Shade(Engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Black or white, whichever reads on `c`.
Engine::Color Contrast(Engine::Color c) {
  const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return luma > 0.55f ? Engine::Color{0.05f, 0.05f, 0.05f, 1} : Engine::Color{1, 1, 1, 1};
}

// Strokes the current path one pixel wide, whatever the local scale.
void StrokeHairline(cairo_t* cr) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A small centred caption inside the rectangle (local space, y up).
void Caption(cairo_t* cr, const std::string& text, Engine::Vector4 d, Engine::Color color, double alpha,
             bool backed = false) {
  const double w = d.z - d.x, h = d.w - d.y;
  if (text.empty() || w < 20 || h < 8) return;  // too small to read
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(kLabelFontFamily);
  pango_font_description_set_absolute_size(font, std::clamp(h * 0.35, 6.0, 14.0) * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.c_str(), -1);
  pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  int tw, th;
  pango_layout_get_pixel_size(layout, &tw, &th);
  cairo_save(cr);
  cairo_rectangle(cr, d.x, d.y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, d.x, (d.y + d.w) * 0.5 + th * 0.5);
  cairo_scale(cr, 1, -1);
  if (backed) {
    // A plate under the text where lines run behind it.
    cairo_rectangle(cr, (w - tw) * 0.5 - 3, 0, tw + 6, th);
    SetColor(cr, Contrast(color), alpha * 0.7);
    cairo_fill(cr);
  }
  SetColor(cr, color, alpha);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

// The shown part of a filled sprite, as a path in local space.
void FillPath(cairo_t* cr, const Sprite& s, Engine::Vector4 d) {
  const double l = d.x, b = d.y, r = d.z, t = d.w, w = r - l, h = t - b;
  const double f = s.fillAmount();
  const double far = std::hypot(w, h) * 2;  // a wedge's radius that covers the box
  auto wedge = [&](double cx, double cy, double from, double sweep) {
    // Angles counter-clockwise from +x in the y-up space; a negative sweep
    // turns clockwise.
    cairo_move_to(cr, cx, cy);
    if (sweep < 0) cairo_arc_negative(cr, cx, cy, far, from, from + sweep);
    else cairo_arc(cr, cx, cy, far, from, from + sweep);
    cairo_close_path(cr);
  };
  switch (s.fillDirection) {
    case Sprite::FillDirection::Horizontal:
      if (s.invert) cairo_rectangle(cr, r - w * f, b, w * f, h); else cairo_rectangle(cr, l, b, w * f, h);
      break;
    case Sprite::FillDirection::Vertical:
      if (s.invert) cairo_rectangle(cr, l, t - h * f, w, h * f); else cairo_rectangle(cr, l, b, w, h * f);
      break;
    case Sprite::FillDirection::Radial90:
      if (s.invert) wedge(l, b, 0, kPi / 2 * f); else wedge(l, b, kPi / 2, -kPi / 2 * f);
      break;
    case Sprite::FillDirection::Radial180:
      if (s.invert) wedge((l + r) / 2, b, 0, kPi * f); else wedge((l + r) / 2, b, kPi, -kPi * f);
      break;
    case Sprite::FillDirection::Radial360:
      if (s.invert) wedge((l + r) / 2, (b + t) / 2, kPi / 2, 2 * kPi * f);
      else wedge((l + r) / 2, (b + t) / 2, kPi / 2, -2 * kPi * f);
      break;
  }
}

// True when a direct child of the sprite shows a label with text.
Ref<Label> ShownLabelOn(const Ref<Engine::Transform>& t) {
  if (!t || !t->sceneObject() || !t->sceneObject()->activeInHierarchy()) return {};
  Ref<Label> label = t->GetComponent<Label>();
  return label && label->enabled() && !label->text().empty() ? label : Ref<Label>();
}

bool CarriesText(const Sprite& s) {
  const Ref<Engine::Transform> t = s.transform();
  if (!t) return false;
  for (int i = 0; i < t->childCount(); ++i) {
    if (ShownLabelOn(t->GetChild(i))) return true;
  }
  // A button often keeps its face and its caption side by side under one
  // object: a caption whose centre lies on the face makes it a backdrop too.
  const Ref<Engine::Transform> parent = t->parent();
  if (!parent) return false;
  const auto face = s.worldCorners();
  for (int i = 0; i < parent->childCount(); ++i) {
    const Ref<Engine::Transform> sibling = parent->GetChild(i);
    if (sibling == t) continue;
    const Ref<Label> label = ShownLabelOn(sibling);
    if (!label) continue;
    const auto corners = label->worldCorners();
    const float x = (corners[0].x + corners[2].x) * 0.5f, y = (corners[0].y + corners[2].y) * 0.5f;
    if (x >= std::min(face[0].x, face[2].x) && x <= std::max(face[0].x, face[2].x) &&
        y >= std::min(face[0].y, face[2].y) && y <= std::max(face[0].y, face[2].y)) {
      return true;
    }
  }
  return false;
}

// An atlas's page as a cairo image, made once per texture: the drawing of
// every frame reads it again. A page whose texture is gone is dropped at the
// next look-up, so a new texture at the same address is never mistaken for it.
class DrawingAtlasPages {
 public:
  ~DrawingAtlasPages() {
    for (auto& page : pages_) cairo_surface_destroy(page.surface);
  }
  cairo_surface_t* Find(const std::shared_ptr<Engine::Texture>& texture) {
    const auto* pixels = dynamic_cast<const Engine::Texture2D*>(texture.get());
    // A texture kept only on the graphics device (a downloaded picture) is
    // drawn all the same: only the CPU may not read it.
    if (!pixels || pixels->width() <= 0 || pixels->height() <= 0) return nullptr;
    for (auto it = pages_.begin(); it != pages_.end();) {
      if (it->texture.expired()) {
        cairo_surface_destroy(it->surface);
        it = pages_.erase(it);
      } else if (it->texture.lock() == texture) {
        return it->surface;
      } else {
        ++it;
      }
    }
    const int w = pixels->width(), h = pixels->height();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::vector<Engine::Color32>& source = pixels->DrawnPixels();
    for (int row = 0; row < h; ++row) {
      // The texture's rows run from the bottom; the image's from the top.
      const Engine::Color32* line = source.data() + static_cast<size_t>(h - 1 - row) * w;
      auto* out = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(row) * stride);
      for (int x = 0; x < w; ++x) {
        const Engine::Color32 c = line[x];
        auto pre = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
        out[x] = (static_cast<uint32_t>(c.a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
      }
    }
    cairo_surface_mark_dirty(surface);
    pages_.push_back({texture, surface});
    return surface;
  }

 private:
  struct Page {
    std::weak_ptr<Engine::Texture> texture;
    cairo_surface_t* surface;
  };
  std::vector<Page> pages_;
};

// A sprite whose atlas has a page draws its cell of the page, tinted by its
// colour; false when there is no page to draw from (it then draws as a box).
bool DrawSpriteCell(cairo_t* cr, const Sprite& s, Engine::Vector4 d, double alpha) {
  static DrawingAtlasPages pages;
  const SpriteData* cell = s.GetAtlasSprite();
  cairo_surface_t* page = cell ? pages.Find(s.atlas->texture) : nullptr;
  if (!page || cell->width <= 0 || cell->height <= 0 ||
      cell->x + cell->width > cairo_image_surface_get_width(page) ||
      cell->y + cell->height > cairo_image_surface_get_height(page)) {
    return false;
  }
  const double w = d.z - d.x, h = d.w - d.y;
  if (w <= 0 || h <= 0) return true;
  cairo_save(cr);
  cairo_rectangle(cr, d.x, d.y, w, h);
  cairo_clip(cr);
  if (s.type == Sprite::Type::Filled && s.fillAmount() < 1.0f) {
    if (s.fillAmount() <= 0.0f) {
      cairo_restore(cr);
      return true;
    }
    FillPath(cr, s, d);
    cairo_clip(cr);
  }
  // The cell's top row at the box's top: local space runs up, images down.
  cairo_translate(cr, d.x, d.w);
  cairo_scale(cr, w / cell->width, -h / cell->height);
  cairo_rectangle(cr, 0, 0, cell->width, cell->height);
  cairo_clip(cr);
  cairo_set_source_surface(cr, page, -cell->x, -cell->y);
  // Enlarged, its pixels stay sharp (a placeholder's lettering); made
  // smaller, they are averaged.
  const bool enlarged = w >= cell->width && h >= cell->height;
  cairo_pattern_set_filter(cairo_get_source(cr), enlarged ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  const Engine::Color c = s.color;
  if (c.r < 1.0f || c.g < 1.0f || c.b < 1.0f) {
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_paint(cr);
  }
  cairo_restore(cr);
  return true;
}

void DrawSprite(cairo_t* cr, const Sprite& s, double alpha) {
  // The page's picture carries its own caption.
  if (DrawSpriteCell(cr, s, s.drawingDimensions(), alpha)) return;
  const Engine::Vector4 d = s.drawingDimensions();
  const double w = d.z - d.x, h = d.w - d.y;
  const Engine::Color c = s.color;
  cairo_save(cr);
  cairo_rectangle(cr, d.x, d.y, w, h);
  cairo_clip(cr);
  if (s.type == Sprite::Type::Filled) {
    // The whole box faintly, so the fill reads against it.
    cairo_rectangle(cr, d.x, d.y, w, h);
    SetColor(cr, c, alpha * 0.2);
    cairo_fill(cr);
    if (s.fillAmount() >= 1.0f) cairo_rectangle(cr, d.x, d.y, w, h); else if (s.fillAmount() > 0.0f) FillPath(cr, s, d);
  } else {
    cairo_rectangle(cr, d.x, d.y, w, h);
  }
  SetColor(cr, c, alpha);
  cairo_fill(cr);

  const SpriteData* data = s.GetAtlasSprite();
  if (data && s.type == Sprite::Type::Sliced) {
    // The nine-slice borders as dashed lines.
    const double xs[] = {d.x + data->borderLeft, d.z - data->borderRight};
    const double ys[] = {d.y + data->borderBottom, d.w - data->borderTop};
    if (data->borderLeft > 0) { cairo_move_to(cr, xs[0], d.y); cairo_line_to(cr, xs[0], d.w); }
    if (data->borderRight > 0) { cairo_move_to(cr, xs[1], d.y); cairo_line_to(cr, xs[1], d.w); }
    if (data->borderBottom > 0) { cairo_move_to(cr, d.x, ys[0]); cairo_line_to(cr, d.z, ys[0]); }
    if (data->borderTop > 0) { cairo_move_to(cr, d.x, ys[1]); cairo_line_to(cr, d.z, ys[1]); }
    const double dash[] = {3.0, 3.0};
    cairo_set_dash(cr, dash, 2, 0);
    SetColor(cr, Shade(c, 0.55f), alpha);
    StrokeHairline(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  } else if (data && s.type == Sprite::Type::Tiled && data->width > 0 && data->height > 0) {
    for (double x = d.x + data->width; x < d.z; x += data->width) { cairo_move_to(cr, x, d.y); cairo_line_to(cr, x, d.w); }
    for (double y = d.y + data->height; y < d.w; y += data->height) { cairo_move_to(cr, d.x, y); cairo_line_to(cr, d.z, y); }
    SetColor(cr, Shade(c, 0.7f), alpha);
    StrokeHairline(cr);
  }
  cairo_restore(cr);

  cairo_rectangle(cr, d.x, d.y, w, h);
  SetColor(cr, Shade(c, 0.6f), alpha);
  StrokeHairline(cr);
  // A sprite that carries a text of its own (a button's face under its label)
  // is a backdrop: its name would be drawn over that text.
  if (!CarriesText(s)) Caption(cr, s.spriteName, d, Contrast(c), alpha);
}

// A texture widget shows the part of its texture that its uv rectangle
// names, tinted by its colour, also when the texture is not readable by the
// CPU; a texture with no pixels (a render texture nothing drew into, none at
// all) shows nothing, as on a device.
void DrawTexture(cairo_t* cr, const TextureWidget& t, double alpha) {
  static DrawingAtlasPages pictures;
  const std::shared_ptr<Engine::Texture> texture = t.mainTexture();
  cairo_surface_t* picture = texture ? pictures.Find(texture) : nullptr;
  if (!picture) return;
  const Engine::Vector4 d = t.drawingDimensions();
  const double w = d.z - d.x, h = d.w - d.y;
  const double pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
  const Engine::Rect uv = t.uvRect;
  // The uv rectangle runs from the texture's bottom left; the image's rows
  // from its top.
  const double cx = uv.x * pw, cw = uv.width * pw;
  const double cy = (1.0 - uv.y - uv.height) * ph, ch = uv.height * ph;
  if (w <= 0 || h <= 0 || !(cw > 0) || !(ch > 0)) return;
  cairo_save(cr);
  cairo_rectangle(cr, d.x, d.y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, d.x, d.w);
  cairo_scale(cr, w / cw, -h / ch);
  cairo_set_source_surface(cr, picture, -cx, -cy);
  // As a sprite's cell: enlarged its pixels stay sharp, made smaller they
  // are averaged; the edge's pixels are never mixed with the far side's.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cr), w >= cw && h >= ch ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  const Engine::Color c = t.color;
  if (c.r < 1.0f || c.g < 1.0f || c.b < 1.0f) {
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

void DrawLabel(cairo_t* cr, const Label& label, double alpha) {
  const LabelLayout l = LayOutLabel(label);
  if (!l.layout) return;
  cairo_save(cr);
  cairo_translate(cr, l.origin.x, l.origin.y);
  cairo_scale(cr, 1, -1);  // pango draws downwards
  cairo_push_group(cr);
  SetColor(cr, label.color, 1.0);
  pango_cairo_show_layout(cr, l.layout.get());
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// Geometry its owner wrote: every four vertices one quad, a rest of three or
// more one polygon.
void DrawVertices(cairo_t* cr, const Widget& w, double alpha) {
  const std::vector<Vector3>& v = w.vertices;
  for (size_t first = 0; first + 3 <= v.size(); first += 4) {
    const size_t end = std::min(first + 4, v.size());
    cairo_move_to(cr, v[first].x, v[first].y);
    for (size_t i = first + 1; i < end; ++i) cairo_line_to(cr, v[i].x, v[i].y);
    cairo_close_path(cr);
  }
  SetColor(cr, w.color, alpha);
  cairo_fill(cr);
}

// A look the toolkit cannot draw: a dashed outline captioned with its name.
void DrawPlaceholder(cairo_t* cr, const Widget& w, const std::string& name, double alpha) {
  const Engine::Vector4 d = w.drawingDimensions();
  cairo_rectangle(cr, d.x, d.y, d.z - d.x, d.w - d.y);
  SetColor(cr, w.color, alpha * 0.15);
  cairo_fill_preserve(cr);
  SetColor(cr, w.color, alpha);
  const double dash[] = {4.0, 3.0};
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
  Caption(cr, name, d, w.color, alpha, true);
}

// The panels whose clip regions cut `panel`'s content: its own and those of
// the panels above it, when they clip.
std::vector<Ref<Panel>> Clips(const Ref<Panel>& panel) {
  std::vector<Ref<Panel>> clips;
  for (Ref<Engine::Transform> t = panel->transform(); t; t = t->parent()) {
    Ref<Panel> p = t->GetComponent<Panel>();
    if (p && p->clipping == Clipping::SoftClip) clips.push_back(p);
  }
  return clips;
}

// A mask that fades over each clip region's softness, inside its pixel box:
// nested regions multiply.
cairo_surface_t* SoftMask(const Canvas& canvas, const std::vector<Ref<Panel>>& clips, int width, int height) {
  std::vector<float> alpha(static_cast<size_t>(width) * height, 1.0f);
  for (const Ref<Panel>& panel : clips) {
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (const Vector3& c : panel->worldCorners()) {
      double x, y;
      canvas.ToPixel(c, x, y);
      x0 = std::min(x0, x); y0 = std::min(y0, y); x1 = std::max(x1, x); y1 = std::max(y1, y);
    }
    const double sx = panel->clipSoftness.x * canvas.scale, sy = panel->clipSoftness.y * canvas.scale;
    auto ramp = [](double p, double lo, double hi, double soft) {
      if (p < lo || p > hi) return 0.0;
      return soft > 0 ? std::clamp(std::min(p - lo, hi - p) / soft, 0.0, 1.0) : 1.0;
    };
    for (int y = 0; y < height; ++y) {
      const double fy = ramp(y + 0.5, y0, y1, sy);
      for (int x = 0; x < width; ++x) {
        alpha[static_cast<size_t>(y) * width + x] *= static_cast<float>(fy * ramp(x + 0.5, x0, x1, sx));
      }
    }
  }
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      data[y * stride + x] = static_cast<unsigned char>(std::lround(alpha[static_cast<size_t>(y) * width + x] * 255));
    }
  }
  cairo_surface_mark_dirty(mask);
  return mask;
}

bool Under(const Ref<Engine::Transform>& t, const Ref<Engine::Transform>& root) {
  return t && (t.Get() == root.Get() || t->IsChildOf(root));
}

}  // namespace

Drawing Drawing::Draw(const Ref<Engine::SceneObject>& root, float scale) { return Make(root, scale, true); }

Drawing Drawing::DrawClear(const Ref<Engine::SceneObject>& root, float scale) { return Make(root, scale, false); }

Drawing Drawing::FromPixels(int width, int height, std::vector<uint32_t> pixels) {
  Drawing out;
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return out;
  }
  out.width_ = width;
  out.height_ = height;
  out.pixels_ = std::move(pixels);
  return out;
}

Drawing Drawing::Make(const Ref<Engine::SceneObject>& root, float scale, bool background) {
  Drawing out;
  Canvas canvas;
  canvas.root = root ? root->transform() : Ref<Engine::Transform>();
  canvas.scale = scale > 0 ? scale : 1.0f;
  Engine::Vector2 size{static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
  if (root) {
    if (auto ui = root->GetComponent<UiRoot>()) size = ui->activeSize();
  }
  canvas.width = size.x;
  canvas.height = size.y;
  out.scale_ = static_cast<float>(canvas.scale);
  out.width_ = std::max(1, static_cast<int>(std::ceil(size.x * canvas.scale)));
  out.height_ = std::max(1, static_cast<int>(std::ceil(size.y * canvas.scale)));

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width_, out.height_);
  cairo_t* cr = cairo_create(surface);
  canvas.cr = cr;
  if (background) {
    SetColor(cr, kBackground, 1.0);
    cairo_paint(cr);
  }

  for (const Ref<Panel>& panel : Panel::DrawOrder()) {
    if (!root || !Under(panel->transform(), canvas.root)) continue;
    const std::vector<Ref<Widget>> widgets = panel->WidgetsInDrawOrder();
    if (widgets.empty()) continue;
    cairo_save(cr);
    const std::vector<Ref<Panel>> clips = Clips(panel);
    for (const Ref<Panel>& clip : clips) {
      canvas.CornersPath(clip->worldCorners());
      cairo_clip(cr);
    }
    const bool soft = std::any_of(clips.begin(), clips.end(), [](const Ref<Panel>& p) {
      return p->clipSoftness.x > 0 || p->clipSoftness.y > 0;
    });
    if (soft) cairo_push_group(cr);
    for (const Ref<Widget>& w : widgets) {
      cairo_save(cr);
      if (canvas.UseLocal(w->transform())) {
        const double alpha = std::clamp(w->finalAlpha(), 0.0f, 1.0f);
        // Only the widget's draw region shows (a bar sliced to its right
        // quarter draws that quarter); the whole rectangle clips nothing.
        const Engine::Vector4& r = w->drawRegion;
        if (r.x != 0 || r.y != 0 || r.z != 1 || r.w != 1) {
          const Engine::Vector4 drawn = w->drawnDimensions();
          cairo_rectangle(cr, drawn.x, drawn.y, std::max(0.0f, drawn.z - drawn.x), std::max(0.0f, drawn.w - drawn.y));
          cairo_clip(cr);
        }
        const std::string placeholder = w->drawingName();
        if (!placeholder.empty()) DrawPlaceholder(cr, *w.Get(), placeholder, alpha);
        else if (w->customGeometry) DrawVertices(cr, *w.Get(), alpha);
        else if (auto* label = dynamic_cast<const Label*>(w.Get())) DrawLabel(cr, *label, alpha);
        else if (auto* sprite = dynamic_cast<const Sprite*>(w.Get())) DrawSprite(cr, *sprite, alpha);
        else if (auto* texture = dynamic_cast<const TextureWidget*>(w.Get())) DrawTexture(cr, *texture, alpha);
        // A plain widget is a rectangle that holds others: nothing to draw.
      }
      cairo_restore(cr);
    }
    if (soft) {
      cairo_pop_group_to_source(cr);
      cairo_surface_t* mask = SoftMask(canvas, clips, out.width_, out.height_);
      cairo_mask_surface(cr, mask, 0, 0);
      cairo_surface_destroy(mask);
    }
    cairo_restore(cr);
  }

  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  out.pixels_.resize(static_cast<size_t>(out.width_) * out.height_);
  for (int y = 0; y < out.height_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    std::copy(row, row + out.width_, out.pixels_.begin() + static_cast<ptrdiff_t>(y) * out.width_);
  }
  cairo_surface_destroy(surface);
  return out;
}

Engine::Color Drawing::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Engine::Color::clear();
  const uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
  const float a = static_cast<float>(p >> 24) / 255.0f;
  if (a <= 0) return Engine::Color::clear();
  auto channel = [&](int shift) { return std::min(1.0f, static_cast<float>((p >> shift) & 0xFF) / 255.0f / a); };
  return {channel(16), channel(8), channel(0), a};
}

Engine::Color Drawing::ColorAt(Engine::Vector2 rootPoint) const {
  const double units_w = width_ / scale_, units_h = height_ / scale_;
  const int x = static_cast<int>(std::floor((rootPoint.x + units_w * 0.5) * scale_));
  const int y = static_cast<int>(std::floor((units_h * 0.5 - rootPoint.y) * scale_));
  return PixelAt(x, y);
}

bool Drawing::WritePng(const std::string& path) const {
  if (pixels_.empty()) return false;
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels_.data())),
                                          CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace Widgets
