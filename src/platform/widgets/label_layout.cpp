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
  LayOutLabelInto(label, out);
  return out;
}

void LayOutLabelInto(const Label& label, LabelLayout& out) {
  out.layout.reset();
  out.size = {};
  out.origin = {};
  ParseMarkupInto(label.text(), label.supportEncoding, out.text);
  out.fontSize = std::max(label.fontSize, 1);
  if (out.text.plain.empty()) return;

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
}

int LineCount(const LabelLayout& l) { return l.layout ? pango_layout_get_line_count(l.layout.get()) : 0; }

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

namespace {

// Code point index to byte offset in the shown text, and back.
size_t ByteOf(const std::string& text, int index) {
  if (index <= 0) return 0;
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen == index) return i;
    ++seen;
  }
  return text.size();
}

int IndexOf(const std::string& text, size_t byte) {
  int n = 0;
  for (size_t i = 0; i < text.size() && i < byte; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
  }
  return n;
}

int Length(const std::string& text) { return IndexOf(text, text.size()); }

// The start of the character before byte `b`.
size_t PreviousStart(const std::string& text, size_t b) {
  if (b == 0) return 0;
  size_t i = b - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  return i;
}

struct Line {
  size_t start;  // bytes
  size_t end;
  int top;  // pango units, downwards
  int bottom;
};

std::vector<Line> Lines(PangoLayout* layout) {
  std::vector<Line> lines;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
    int y0 = 0, y1 = 0;
    pango_layout_iter_get_line_yrange(it, &y0, &y1);
    lines.push_back({static_cast<size_t>(line->start_index), static_cast<size_t>(line->start_index + line->length), y0, y1});
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  return lines;
}

size_t LineOf(const std::vector<Line>& lines, size_t byte) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (byte < lines[i].end || i + 1 == lines.size()) return i;
    if (byte == lines[i].end && lines[i + 1].start > byte) return i;  // the end of a line before a break
  }
  return 0;
}

// Local space (y up) from pango units in the layout's box.
Engine::Vector2 ToLocal(const LabelLayout& l, int x, int y) {
  return {l.origin.x + static_cast<float>(x) / PANGO_SCALE, l.origin.y - static_cast<float>(y) / PANGO_SCALE};
}

Engine::Rect Box(const LabelLayout& l, int x0, int y0, int x1, int y1) {
  const Engine::Vector2 a = ToLocal(l, x0, y1);  // bottom left
  const Engine::Vector2 b = ToLocal(l, x1, y0);  // top right
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

}  // namespace

int CharacterIndexAt(const LabelLayout& l, Engine::Vector2 local, bool precise) {
  if (!l.layout) return precise ? -1 : 0;
  const std::string& text = l.text.plain;
  int x = static_cast<int>(std::lround((local.x - l.origin.x) * PANGO_SCALE));
  int y = static_cast<int>(std::lround((l.origin.y - local.y) * PANGO_SCALE));
  PangoRectangle logical;
  pango_layout_get_extents(l.layout.get(), nullptr, &logical);
  const bool inside_y = y >= logical.y && y < logical.y + logical.height;
  if (precise && !inside_y) return -1;
  y = std::clamp(y, logical.y, logical.y + logical.height - 1);
  int index = 0, trailing = 0;
  const bool on = pango_layout_xy_to_index(l.layout.get(), x, y, &index, &trailing);
  if (precise) return on ? IndexOf(text, static_cast<size_t>(index)) : -1;
  return std::min(IndexOf(text, static_cast<size_t>(index)) + trailing, Length(text));
}

int MoveCaret(const LabelLayout& l, int index, CaretMove move) {
  if (!l.layout) return 0;
  const std::string& text = l.text.plain;
  const int length = Length(text);
  index = std::clamp(index, 0, length);
  const size_t byte = ByteOf(text, index);
  const std::vector<Line> lines = Lines(l.layout.get());
  const size_t at = LineOf(lines, byte);
  switch (move) {
    case CaretMove::LineStart: return IndexOf(text, lines[at].start);
    case CaretMove::LineEnd: return IndexOf(text, lines[at].end);
    case CaretMove::LineUp:
    case CaretMove::LineDown: {
      const bool up = move == CaretMove::LineUp;
      if (up && at == 0) return 0;
      if (!up && at + 1 >= lines.size()) return length;
      const Line& to = lines[up ? at - 1 : at + 1];
      PangoRectangle strong;
      pango_layout_get_cursor_pos(l.layout.get(), static_cast<int>(byte), &strong, nullptr);
      int found = 0, trailing = 0;
      pango_layout_xy_to_index(l.layout.get(), strong.x, (to.top + to.bottom) / 2, &found, &trailing);
      const size_t b = std::min(static_cast<size_t>(found), to.end);
      return std::min(IndexOf(text, b) + (b < to.end ? trailing : 0), IndexOf(text, to.end));
    }
  }
  return index;
}

bool FontHasGlyph(char32_t character) {
  PangoFontDescription* description = pango_font_description_from_string(kLabelFontFamily);
  PangoFont* font = pango_context_load_font(Context(), description);
  pango_font_description_free(description);
  if (!font) return false;
  const bool has = pango_font_has_char(font, static_cast<gunichar>(character)) != 0;
  g_object_unref(font);
  return has;
}

int OffsetToFit(const Label& label, const std::string& text) {
  const MarkedText plain = ParseMarkup(text, false);
  if (plain.plain.empty()) return 0;
  const Settings s{std::max(label.fontSize, 1), label.spacingX, label.spacingY, -1, false, label.alignment};
  const float width = static_cast<float>(label.width());
  auto fitsFrom = [&](size_t byte) {
    MarkedText rest;
    rest.plain = plain.plain.substr(byte);
    return Extent(Build(rest, s).get()).x <= width;
  };
  if (fitsFrom(0)) return 0;
  // The fewest leading characters to drop: the rest narrows as more go.
  const std::vector<size_t> cuts = Boundaries(plain.plain);
  size_t lo = 0, hi = cuts.size() - 1;  // dropping cuts[lo] does not fit, cuts[hi] (all) does
  while (hi - lo > 1) {
    const size_t mid = (lo + hi) / 2;
    if (fitsFrom(cuts[mid])) hi = mid; else lo = mid;
  }
  return static_cast<int>(hi);
}

LabelOverlay OverlayOf(const Label& label, const LabelLayout& l, int start, int end) {
  LabelOverlay out;
  if (!l.layout) {
    // An empty text: the caret where its first character would go, a line high.
    MarkedText none;
    const Settings s{l.fontSize, label.spacingX, label.spacingY, -1, false, label.alignment};
    const float h = Extent(Build(none, s).get()).y;
    const Engine::Vector4 d = label.drawingDimensions();
    float x = (d.x + d.z) * 0.5f;
    if (label.alignment == Label::Alignment::Left || label.alignment == Label::Alignment::Justified) x = d.x;
    if (label.alignment == Label::Alignment::Right) x = d.z;
    out.caret = {x - 0.5f, (d.y + d.w) * 0.5f - h * 0.5f, 1, h};
    return out;
  }
  const std::string& text = l.text.plain;
  const int length = Length(text);
  start = std::clamp(start, 0, length);
  end = std::clamp(end, 0, length);
  PangoRectangle strong;
  pango_layout_get_cursor_pos(l.layout.get(), static_cast<int>(ByteOf(text, end)), &strong, nullptr);
  out.caret = Box(l, strong.x - PANGO_SCALE / 2, strong.y, strong.x + PANGO_SCALE / 2, strong.y + strong.height);
  const size_t a = ByteOf(text, std::min(start, end)), b = ByteOf(text, std::max(start, end));
  if (a == b) return out;
  for (const Line& line : Lines(l.layout.get())) {
    const size_t from = std::max(a, line.start), to = std::min(b, line.end);
    if (from >= to) continue;
    PangoRectangle first, last;
    pango_layout_index_to_pos(l.layout.get(), static_cast<int>(from), &first);
    pango_layout_index_to_pos(l.layout.get(), static_cast<int>(PreviousStart(text, to)), &last);
    const int x0 = std::min(first.x, last.x), x1 = std::max(first.x + first.width, last.x + last.width);
    out.selection.push_back(Box(l, x0, line.top, x1, line.bottom));
  }
  return out;
}

}  // namespace Widgets
