#pragma once
// Text a player typed (a name, a guild name, a chat line, a mail), or that the
// server relays from a player, made safe to put into a label that reads
// markup (label_markup.h): every "[" becomes "[[]", which the markup reads as
// a literal "[", so the label shows the text exactly as it was typed and no
// tag in it colours, underlines or links anything. Every place that shows
// such text goes through this one function.
#include <string>
#include <string_view>

namespace Widgets {

std::string EscapeMarkup(std::string_view text);
// The same written over `out`, into the storage it already has: a list row
// that shows a new player's text as it scrolls into view allocates nothing.
void EscapeMarkupInto(std::string& out, std::string_view text);
// The escaped text added at the end of `out`.
void AppendEscapedMarkup(std::string& out, std::string_view text);
// A guild's short name in the brackets it is shown in ("[tag]"), escaped
// whole: the brackets are the screen's, but a tag that is itself a markup
// word ("u", "-", "ff0000", "url=...") would otherwise turn them into markup
// that underlines, colours or links the rest of the line.
std::string EscapedTag(std::string_view tag);

}  // namespace Widgets
