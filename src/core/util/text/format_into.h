#pragma once
// Format with one argument, written into a kept text: for a text made again
// and again (a countdown once a second), whose buffer keeps its storage, so
// making it allocates nothing. The output is Format's.
#include <string>
#include <string_view>

namespace Zov::Text {

void FormatInto(std::string& out, std::string_view format, std::string_view arg0);

}  // namespace Zov::Text
