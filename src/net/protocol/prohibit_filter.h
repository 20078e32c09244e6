#pragma once
// Masking of prohibited words in a text the player wrote (what the UI's text
// extension gives as ToProhibitFilterText; the vote title needs it here).
#include <string>
#include <string_view>

namespace Zov::Net::Web::Protocol {

// Every word of type 1 of the "prohibit_word" table, in the table's order, is
// replaced wherever it occurs (case-sensitive) by one "*" per character; a
// later word sees the text as the earlier ones masked it.
std::string ToProhibitFilterText(std::string_view text);

}  // namespace Zov::Net::Web::Protocol
