#include "platform/widgets/label.h"

#include <algorithm>
#include <cmath>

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
      .Property("text", static_cast<void (Label::*)(const std::string&)>(&Label::text))
      .Property("overflowMethod", static_cast<void (Label::*)(Label::Overflow)>(&Label::overflowMethod));
  return true;
}();

}  // namespace

void Label::text(const std::string& value) {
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

Engine::Vector2 Label::printedSize() const { return LayOutLabel(*this).size; }

std::string Label::processedText() const { return LayOutLabel(*this).text.plain; }

int Label::finalFontSize() const { return LayOutLabel(*this).fontSize; }

std::optional<std::string> Label::GetUrlAtPosition(Engine::Vector3 worldPoint) const {
  const LabelLayout l = LayOutLabel(*this);
  if (!l.layout) return std::nullopt;
  Engine::Ref<Engine::Transform> t = transform();
  const Engine::Vector3 local = t ? t->InverseTransformPoint(worldPoint) : worldPoint;
  const int x = static_cast<int>(std::lround((local.x - l.origin.x) * PANGO_SCALE));
  const int y = static_cast<int>(std::lround((l.origin.y - local.y) * PANGO_SCALE));
  PangoRectangle logical;
  pango_layout_get_extents(l.layout.get(), nullptr, &logical);
  if (y < logical.y || y >= logical.y + logical.height) return std::nullopt;
  int index = 0, trailing = 0;
  // Off the end of a line pango still names the nearest character: not a hit.
  if (!pango_layout_xy_to_index(l.layout.get(), x, y, &index, &trailing)) return std::nullopt;
  for (const TextRun& r : l.text.runs) {
    if (!r.url.empty() && static_cast<size_t>(index) >= r.begin && static_cast<size_t>(index) < r.end) return r.url;
  }
  return std::nullopt;
}

void Label::FitToText() {
  if (overflow_ == Overflow::ResizeFreely || overflow_ == Overflow::ResizeHeight) MakePixelPerfect();
}

void Label::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  const Engine::Vector2 size = printedSize();
  if (overflow_ == Overflow::ResizeFreely) {
    SetDimensions(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
  } else if (overflow_ == Overflow::ResizeHeight) {
    height(static_cast<int>(std::ceil(size.y)));
  }
}

}  // namespace Widgets
