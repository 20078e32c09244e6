#include "platform/widgets/label_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/widgets/label.h"

// fontconfig keeps the font set it reads for the whole process and frees it
// only at a shutdown nobody calls; leak checking builds must not count it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOV_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZOV_LEAK_CHECKED)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
// pango reads the font set on a thread of its own, inside fontconfig, which
// is not built for the race checker: it cannot see how fontconfig orders
// that work, so what it reports there says nothing about our code.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZOV_RACE_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_THREAD__) || defined(ZOV_RACE_CHECKED)
extern "C" const char* __tsan_default_suppressions() { return "race:libfontconfig.so\n"; }
#endif

namespace Widgets {

void PangoLayoutUnref::operator()(_PangoLayout* layout) const { g_object_unref(layout); }

namespace {

// One context per thread (the font map is per thread). Metric hinting is off,
// so sizes do not depend on where or how large the text is later drawn.
PangoContext* Context() {
  thread_local PangoContext* context = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(c, 72.0);
    return c;
  }();
  return context;
}

guint16 Channel(float v) { return static_cast<guint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }

struct Settings {
  int fontSize;
  int spacingX;
  int spacingY;
  int width;  // -1: unbounded
  bool wrap;
  Label::Alignment alignment;
};

PangoLayoutPtr Build(const MarkedText& text, const Settings& s) {
  PangoLayoutPtr layout(pango_layout_new(Context()));
  PangoFontDescription* font = pango_font_description_from_string(kLabelFontFamily);
  pango_font_description_set_absolute_size(font, std::max(s.fontSize, 1) * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  pango_layout_set_text(layout.get(), text.plain.data(), static_cast<int>(text.plain.size()));
  pango_layout_set_spacing(layout.get(), s.spacingY * PANGO_SCALE);
  switch (s.alignment) {
    case Label::Alignment::Left: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT); break;
    case Label::Alignment::Right: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT); break;
    case Label::Alignment::Justified:
      pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
      pango_layout_set_justify(layout.get(), TRUE);
      break;
    case Label::Alignment::Automatic:
    case Label::Alignment::Center: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER); break;
  }
  if (s.width >= 0) {
    pango_layout_set_width(layout.get(), s.width * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  if (!s.wrap && s.width >= 0) pango_layout_set_width(layout.get(), -1);

  PangoAttrList* attrs = pango_attr_list_new();
  if (s.spacingX != 0) pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(s.spacingX * PANGO_SCALE));
  for (const TextRun& r : text.runs) {
    auto add = [&](PangoAttribute* a) {
      a->start_index = static_cast<guint>(r.begin);
      a->end_index = static_cast<guint>(r.end);
      pango_attr_list_insert(attrs, a);
    };
    if (r.color) add(pango_attr_foreground_new(Channel(r.color->r), Channel(r.color->g), Channel(r.color->b)));
    if (r.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  }
  pango_layout_set_attributes(layout.get(), attrs);
  pango_attr_list_unref(attrs);
  return layout;
}

Engine::Vector2 Extent(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  return {static_cast<float>(logical.width), static_cast<float>(logical.height)};
}

// The text cut to its first `bytes` bytes (on a character boundary), its runs
// cut with it, and an ellipsis after it when asked.
MarkedText Cut(const MarkedText& text, size_t bytes, bool ellipsis) {
  MarkedText out;
  out.plain = text.plain.substr(0, bytes);
  for (TextRun r : text.runs) {
    if (r.begin >= bytes) break;
    r.end = std::min(r.end, bytes);
    out.runs.push_back(r);
  }
  if (ellipsis) out.plain += "\xE2\x80\xA6";
  return out;
}

// The byte offsets where characters start, and the text's end.
std::vector<size_t> Boundaries(const std::string& s) {
  std::vector<size_t> b;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) b.push_back(i);
  }
  b.push_back(s.size());
  return b;
}

}  // namespace

LabelLayout LayOutLabel(const Label& label) {
  LabelLayout out;
  out.text = ParseMarkup(label.text(), label.supportEncoding);
  out.fontSize = std::max(label.fontSize, 1);
  if (out.text.plain.empty()) return out;

  const Label::Overflow overflow = label.overflowMethod();
  const bool freely = overflow == Label::Overflow::ResizeFreely;
  const int maxLines = label.multiLine ? label.maxLineCount : 1;  // 0: any number
  const float boxHeight = static_cast<float>(label.height());
  Settings s{out.fontSize, label.spacingX, label.spacingY, freely ? -1 : label.width(), label.multiLine,
             label.alignment};

  // Whether a layout keeps within the lines and, where bounded, the box.
  auto fits = [&](PangoLayout* l, bool checkHeight) {
    if (maxLines > 0 && pango_layout_get_line_count(l) > maxLines) return false;
    const Engine::Vector2 e = Extent(l);
    if (checkHeight && e.y > boxHeight) return false;
    if (!s.wrap && s.width >= 0 && e.x > static_cast<float>(s.width)) return false;
    return true;
  };

  PangoLayoutPtr layout = Build(out.text, s);
  if (overflow == Label::Overflow::ShrinkContent) {
    // The largest whole font size at which the text fits the box.
    while (s.fontSize > 1 && !fits(layout.get(), true)) {
      --s.fontSize;
      layout = Build(out.text, s);
    }
  }
  const bool checkHeight = overflow == Label::Overflow::ClampContent;
  if (!fits(layout.get(), checkHeight)) {
    // The longest start of the text that fits, with the ellipsis when asked.
    const std::vector<size_t> cuts = Boundaries(out.text.plain);
    size_t lo = 0, hi = cuts.size() - 1;  // cuts[lo] fits (or is nothing), cuts[hi] does not
    while (hi - lo > 1) {
      const size_t mid = (lo + hi) / 2;
      PangoLayoutPtr trial = Build(Cut(out.text, cuts[mid], label.overflowEllipsis), s);
      if (fits(trial.get(), checkHeight)) lo = mid; else hi = mid;
    }
    out.text = Cut(out.text, cuts[lo], label.overflowEllipsis && lo > 0);
    layout = Build(out.text, s);
  }
  out.fontSize = s.fontSize;
  out.size = Extent(layout.get());

  // The layout's box, placed in the widget by the alignment (a freely sized
  // label is its box); pango aligns the lines inside it.
  const Engine::Vector4 d = label.drawingDimensions();
  const float boxWidth = s.width >= 0 && s.wrap ? static_cast<float>(s.width) : out.size.x;
  float left = (d.x + d.z) * 0.5f - boxWidth * 0.5f;
  if (s.alignment == Label::Alignment::Left || s.alignment == Label::Alignment::Justified) left = d.x;
  if (s.alignment == Label::Alignment::Right) left = d.z - boxWidth;
  out.origin = {left, (d.y + d.w) * 0.5f + out.size.y * 0.5f};
  out.layout = std::move(layout);
  return out;
}

std::string UrlAt(const LabelLayout& l, Engine::Vector2 local) {
  if (!l.layout) return {};
  const int x = static_cast<int>(std::lround((local.x - l.origin.x) * PANGO_SCALE));
  const int y = static_cast<int>(std::lround((l.origin.y - local.y) * PANGO_SCALE));
  PangoRectangle logical;
  pango_layout_get_extents(l.layout.get(), nullptr, &logical);
  if (y < logical.y || y >= logical.y + logical.height) return {};
  int index = 0, trailing = 0;
  // Off the end of a line pango still names the nearest character: not a hit.
  if (!pango_layout_xy_to_index(l.layout.get(), x, y, &index, &trailing)) return {};
  for (const TextRun& r : l.text.runs) {
    if (!r.url.empty() && static_cast<size_t>(index) >= r.begin && static_cast<size_t>(index) < r.end) return r.url;
  }
  return {};
}

}  // namespace Widgets
