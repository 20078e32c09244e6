#include "platform/widgets/label.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/template.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<Label>()
      .Inherits<Widget>()
      .Field("fontSize", &Label::fontSize)
      .Field("spacingX", &Label::spacingX)
      .Field("spacingY", &Label::spacingY)
      .Property("text", static_cast<void (Label::*)(const std::string&)>(&Label::text))
      .Property("overflowMethod", static_cast<void (Label::*)(Label::Overflow)>(&Label::overflowMethod));
  return true;
}();

// The next code point of UTF-8 text; a broken sequence counts as one byte.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  if (i + extra >= s.size()) extra = 0;  // cut off: one byte
  uint32_t cp = extra == 0 ? b : (b & (0x3Fu >> extra));
  for (size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
  i += extra + 1;
  return cp;
}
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

Engine::Vector2 Label::printedSize() const {
  if (text_.empty()) return {0, 0};
  const float half = static_cast<float>(fontSize) * 0.5f;
  float widest = 0, line = 0;
  int glyphs = 0, lines = 1;
  for (size_t i = 0; i < text_.size();) {
    const uint32_t cp = NextCodePoint(text_, i);
    if (cp == '\n') {
      widest = std::max(widest, line);
      line = 0;
      glyphs = 0;
      ++lines;
      continue;
    }
    if (glyphs > 0) line += static_cast<float>(spacingX);
    line += cp >= 0x1100 ? 2 * half : half;
    ++glyphs;
  }
  widest = std::max(widest, line);
  const float height = static_cast<float>(lines * fontSize + (lines - 1) * spacingY);
  return {widest, height};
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
