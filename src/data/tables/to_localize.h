#pragma once
// The shared entry point of the rest of the client to the texts: a text id in
// the player's language, from the `string` table.
#include <cstdint>
#include <string>
#include <string_view>

namespace Zov::Extension {

// The `string` table's text of `id` in the player's language (id 0: the empty text).
std::string ToLocalize(int32_t id);
// The same in the given language.
std::string ToLocalize(int32_t id, std::string_view language);
// The text wrapped in the colour of a `color_hex` row, "[" + HEX_COLOR + "]" +
// text + "[-]", or the plain text when the table has no row for `colorKey`.
std::string ToLocalize(int32_t id, int32_t colorKey);

}  // namespace Zov::Extension
