#pragma once
// The inline markup of label texts: "[RRGGBB]" starts a colour and "[-]"
// returns to the one before, "[u]" … "[/u]" underlines, "[url=target]" …
// "[/url]" makes a link. Anything else in brackets is shown as it stands.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace Widgets {

// A piece of the shown text with one style; byte offsets into `plain`.
struct TextRun {
  size_t begin = 0;
  size_t end = 0;
  std::optional<Engine::Color> color;
  bool underline = false;
  std::string url;  // empty: no link
};

struct MarkedText {
  std::string plain;
  std::vector<TextRun> runs;  // in order; only styled pieces are listed
};

// With `parse` false the text is shown as it stands.
MarkedText ParseMarkup(const std::string& text, bool parse);
// The same into `out`, whose buffers it reuses (nothing of what `out` held
// before stays).
void ParseMarkupInto(const std::string& text, bool parse, MarkedText& out);

}  // namespace Widgets
