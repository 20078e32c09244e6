#pragma once
// The laying out of a label's text with the font's real metrics (DejaVu Sans
// through pango). Labels measure with it and the drawing draws what it gives,
// so a printed size always matches the text drawn. pango itself stays in the
// sources: the layout is only named here.
#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/widgets/label_markup.h"

struct _PangoLayout;  // pango's PangoLayout

namespace Widgets {

class Label;

struct PangoLayoutUnref {
  void operator()(_PangoLayout* layout) const;
};
using PangoLayoutPtr = std::unique_ptr<_PangoLayout, PangoLayoutUnref>;

struct LabelLayout {
  PangoLayoutPtr layout;  // null for an empty text
  MarkedText text;        // what is shown (cut and ellipsised), with its runs
  int fontSize = 0;       // after shrinking
  Engine::Vector2 size;   // the printed size in units
  // The top left of the layout's box in the label's local space (y up).
  Engine::Vector2 origin;
};

// Lays the label's text out in its current size and settings.
LabelLayout LayOutLabel(const Label& label);
// The same into `out`, reusing its text's buffers: a label measured again and
// again (a list's rows filled as they come into view) asks the heap for no
// new text each time.
void LayOutLabelInto(const Label& label, LabelLayout& out);
// The lines of the layout (0 without one).
int LineCount(const LabelLayout& layout);
// The link under a point of the label's local space; empty when none.
std::string UrlAt(const LabelLayout& layout, Engine::Vector2 local);

// Caret queries on a laid-out label (character indices count code points of
// the shown text; see Label).
int CharacterIndexAt(const LabelLayout& layout, Engine::Vector2 local, bool precise);
enum class CaretMove { LineUp, LineDown, LineStart, LineEnd };
int MoveCaret(const LabelLayout& layout, int index, CaretMove move);
int OffsetToFit(const Label& label, const std::string& text);
// Whether the labels' font itself has a glyph for the character.
bool FontHasGlyph(char32_t character);
struct LabelOverlay;
LabelOverlay OverlayOf(const Label& label, const LabelLayout& layout, int start, int end);

// The font family every label uses.
inline constexpr const char* kLabelFontFamily = "DejaVu Sans";

}  // namespace Widgets
