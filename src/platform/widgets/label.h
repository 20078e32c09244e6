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
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/widget.h"

namespace Engine {
enum class KeyCode;  // platform/engine/input.h
}

namespace Widgets {

// The caret and selection boxes over a label's text, in the label's local
// space (y up): what a text field draws over the label.
struct LabelOverlay {
  Engine::Rect caret;                   // one unit wide, a line high
  std::vector<Engine::Rect> selection;  // one box a line of the range; none for an empty range
  // The boxes as quads for a widget's own geometry (corners bottom left, top
  // left, top right, bottom right).
  static std::vector<Engine::Vector3> Quads(const std::vector<Engine::Rect>& boxes);
};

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
  // Room for a text of `length` bytes: a later text no longer than that is
  // kept without asking the heap (a row that shows one line after another
  // takes the room of its longest once). A longer text still shows whole.
  void ReserveText(size_t length) { text_.reserve(length); }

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
  // The text's shadow or outline effect and its colour (kept for renderers
  // that draw one; the drawing here shows no effect).
  enum class Effect { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };
  Effect effectStyle = Effect::None;
  Engine::Color effectColor = Engine::Color::black();

  // The size the shown text takes.
  Engine::Vector2 printedSize() const;
  // The text as shown: markup taken out, cut and ellipsised by the overflow.
  std::string processedText() const;
  // The font size the text is shown at (lower than `fontSize` when shrunk).
  int finalFontSize() const;
  // The lines the shown text takes, its own breaks and word wrapping alike
  // (0 for an empty text).
  int lineCount() const;
  // The target of the link under a world point; none off every link.
  std::optional<std::string> GetUrlAtPosition(Engine::Vector3 worldPoint) const;
  // Caret and selection geometry, from the layout the text is drawn with.
  // Character indices count the characters (code points) of the shown text
  // (`processedText`); a caret index runs from 0 to its length.
  //
  // The caret index nearest a world point (a point above or below the text
  // counts on its first or last line); with `precise` the index of the
  // character under the point, -1 off every character.
  int GetCharacterIndexAtPosition(Engine::Vector3 worldPoint, bool precise = false) const;
  // Where a key moves the caret from `currentIndex`: up and down to the
  // nearest place on the line above or below (0 above the first line, the
  // length below the last), Home and End to the start and end of its line;
  // any other key leaves it.
  int GetCharacterIndex(int currentIndex, Engine::KeyCode key) const;
  // How many leading characters of `text` (taken as plain text) must go so
  // that the rest fits the label's width on one line at its font size; 0
  // when it fits.
  int CalculateOffsetToFit(const std::string& text) const;
  // Whether the label's font draws `character` itself (no fallback font).
  bool HasGlyph(char32_t character) const;
  // The caret at `end` and the selection from `start` to `end` (either way
  // round), both clamped to the text.
  LabelOverlay PrintOverlay(int start, int end) const;
  // Resizing labels take their text's size (a resize-height label its height).
  void MakePixelPerfect() override;

 private:
  void FitToText();
  std::string text_;
  Overflow overflow_ = Overflow::ShrinkContent;
};

}  // namespace Widgets
