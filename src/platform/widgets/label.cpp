/*
 * Answers questions about a label's text by laying it out afresh from the current fields on each
 * call, so a changed font size or width shows in the next measure without any notice. Sizes, caret
 * moves, link hits and overlays all come from that one layout routine and so agree with each
 * other. Setting the text or the overflow method also refits the widget's box when the label is a
 * resizing one; plain fields such as the font size do not.
 */
#include "platform/widgets/label.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/input.h"
#include "platform/engine/template.h"
#include "platform/widgets/label_layout.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<Label>()
      .Inherits<Widget>()
      .Field("fontSize", &Label::fontSize)
      .Field("spacingX", &Label::spacingX)
      .Field("spacingY", &Label::spacingY)
      .Field("supportEncoding", &Label::supportEncoding)
      .Field("multiLine", &Label::multiLine)
      .Field("maxLineCount", &Label::maxLineCount)
      .Field("overflowEllipsis", &Label::overflowEllipsis)
      .Field("alignment", &Label::alignment)
      .Field("effectStyle", &Label::effectStyle)
      .Field("effectColor", &Label::effectColor)
      .Property("text", static_cast<void (Label::*)(const std::string&)>(&Label::text))
      .Property("overflowMethod", static_cast<void (Label::*)(Label::Overflow)>(&Label::overflowMethod));
  return true;
}();

}  // namespace

void Label::text(const std::string& value) {
  // An equal text stops here and refits nothing. After changing fontSize on a resizing label, call
  // MakePixelPerfect rather than setting the same text again.
  if (value == text_) return;
  text_ = value;
  Invalidate(false);
  FitToText();
}

void Label::overflowMethod(Overflow value) {
  if (value == overflow_) return;
  overflow_ = value;
  FitToText();
}

namespace {

// The measures that keep nothing of the layout lay it out in one kept by the
// thread (its text buffers reused), and let the pango layout go at once.
template <typename Read>
auto MeasureLabel(const Label& label, Read read) {
  thread_local LabelLayout kept;
  LayOutLabelInto(label, kept);
  // `read` must return a plain value, not a pointer into `kept`: the pango layout goes on the next
  // line and the next measure on this thread overwrites the rest.
  auto value = read(kept);
  kept.layout.reset();
  return value;
}

}  // namespace

Engine::Vector2 Label::printedSize() const {
  return MeasureLabel(*this, [](const LabelLayout& l) { return l.size; });
}

std::string Label::processedText() const { return LayOutLabel(*this).text.plain; }

int Label::finalFontSize() const {
  return MeasureLabel(*this, [](const LabelLayout& l) { return l.fontSize; });
}

int Label::lineCount() const {
  return MeasureLabel(*this, [](const LabelLayout& l) { return LineCount(l); });
}

std::optional<std::string> Label::GetUrlAtPosition(Engine::Vector3 worldPoint) const {
  Engine::Ref<Engine::Transform> t = transform();
  // The layout works in local space; a label without a transform takes the point as local already.
  const Engine::Vector3 local = t ? t->InverseTransformPoint(worldPoint) : worldPoint;
  std::string url = UrlAt(LayOutLabel(*this), {local.x, local.y});
  if (url.empty()) return std::nullopt;
  return url;
}

int Label::GetCharacterIndexAtPosition(Engine::Vector3 worldPoint, bool precise) const {
  Engine::Ref<Engine::Transform> t = transform();
  const Engine::Vector3 local = t ? t->InverseTransformPoint(worldPoint) : worldPoint;
  return CharacterIndexAt(LayOutLabel(*this), {local.x, local.y}, precise);
}

int Label::GetCharacterIndex(int currentIndex, Engine::KeyCode key) const {
  CaretMove move;
  switch (key) {
    case Engine::KeyCode::UpArrow: move = CaretMove::LineUp; break;
    case Engine::KeyCode::DownArrow: move = CaretMove::LineDown; break;
    case Engine::KeyCode::Home: move = CaretMove::LineStart; break;
    case Engine::KeyCode::End: move = CaretMove::LineEnd; break;
    // Returned as it came, neither laid out nor clamped; the four keys above clamp the index to
    // the text.
    default: return currentIndex;
  }
  return MoveCaret(LayOutLabel(*this), currentIndex, move);
}

int Label::CalculateOffsetToFit(const std::string& value) const { return OffsetToFit(*this, value); }

bool Label::HasGlyph(char32_t character) const { return FontHasGlyph(character); }

LabelOverlay Label::PrintOverlay(int start, int end) const { return OverlayOf(*this, LayOutLabel(*this), start, end); }

std::vector<Engine::Vector3> LabelOverlay::Quads(const std::vector<Engine::Rect>& boxes) {
  std::vector<Engine::Vector3> out;
  // Four corners a box, in the order the boxes came: x 0 to 10 and y 0 to 4 gives (0,0), (0,4),
  // (10,4), (10,0).
  out.reserve(boxes.size() * 4);
  for (const Engine::Rect& r : boxes) {
    out.push_back({r.xMin(), r.yMin(), 0});
    out.push_back({r.xMin(), r.yMax(), 0});
    out.push_back({r.xMax(), r.yMax(), 0});
    out.push_back({r.xMax(), r.yMin(), 0});
  }
  return out;
}

void Label::FitToText() {
  if (overflow_ == Overflow::ResizeFreely || overflow_ == Overflow::ResizeHeight) MakePixelPerfect();
}

void Label::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  // Measured after the base call, because a height-resizing label wraps at the width the widget
  // has by then. An empty text measures 0 by 0, and that is what gets passed on.
  const Engine::Vector2 size = printedSize();
  if (overflow_ == Overflow::ResizeFreely) {
    SetDimensions(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
  } else if (overflow_ == Overflow::ResizeHeight) {
    height(static_cast<int>(std::ceil(size.y)));
  }
}

}  // namespace Widgets
