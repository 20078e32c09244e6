#pragma once
// A text widget. With nothing drawn, text is measured by a fixed rule: a
// character is half the font size wide (a full font size from U+1100 up,
// the wide scripts), a line is one font size high, plus the spacings.
#include <string>

#include "platform/widgets/widget.h"

namespace Widgets {

class Label : public Widget {
 public:
  enum class Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };

  Label() = default;
  Label(const Label&) = default;

  const std::string& text() const { return text_; }
  // Resizing labels take the new text's size at once.
  void text(const std::string& value);

  Overflow overflowMethod() const { return overflow_; }
  void overflowMethod(Overflow value);

  int fontSize = 16;
  int spacingX = 0;
  int spacingY = 0;

  // The size the text takes, by the rule above.
  Engine::Vector2 printedSize() const;
  // Resizing labels take their text's size (a resize-height label its height).
  void MakePixelPerfect() override;

 private:
  void FitToText();
  std::string text_;
  Overflow overflow_ = Overflow::ShrinkContent;
};

}  // namespace Widgets
