#pragma once
// A text widget. Text is laid out with the real font (DejaVu Sans) at
// `fontSize` units, centred in the widget; the drawing uses the same layout,
// so the printed size is what shows. With `supportEncoding` the text's
// markup applies (colours, underlines, links: see label_markup.h).
//
// Overflow: a shrinking label lowers the font size until the text fits its
// box; a clamping one cuts what does not fit; a freely resizing one takes the
// text's size; a height-resizing one keeps its width and takes the height.
// Text cut by the box or by `maxLineCount` ends in "…" with
// `overflowEllipsis`. A one-line label (`multiLine` false) shows one line.
#include <optional>
#include <string>

#include "platform/widgets/widget.h"

namespace Widgets {

class Label : public Widget {
 public:
  enum class Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
  // Where lines sit across the widget; Automatic centres them (as labels
  // always did), Justified spreads wrapped lines to both sides.
  enum class Alignment { Automatic = 0, Left = 1, Center = 2, Right = 3, Justified = 4 };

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
  bool supportEncoding = true;
  bool multiLine = true;
  int maxLineCount = 0;  // 0: any number
  bool overflowEllipsis = false;
  Alignment alignment = Alignment::Automatic;
  // The colour of the text's shadow or outline effect (kept for renderers
  // that draw one; the drawing here shows no effect).
  Engine::Color effectColor = Engine::Color::black();

  // The size the shown text takes.
  Engine::Vector2 printedSize() const;
  // The text as shown: markup taken out, cut and ellipsised by the overflow.
  std::string processedText() const;
  // The font size the text is shown at (lower than `fontSize` when shrunk).
  int finalFontSize() const;
  // The target of the link under a world point; none off every link.
  std::optional<std::string> GetUrlAtPosition(Engine::Vector3 worldPoint) const;
  // Resizing labels take their text's size (a resize-height label its height).
  void MakePixelPerfect() override;

 private:
  void FitToText();
  std::string text_;
  Overflow overflow_ = Overflow::ShrinkContent;
};

}  // namespace Widgets
