#pragma once
// The one walker of composite formats, shared by Zov::Text::FormatList and
// Zov::Text::FormatValueList (which differ only in how a hole is written).
#include <cstddef>
#include <string>
#include <string_view>

namespace Zov::Text {

namespace detail {
// Walks the holes of a composite format: "{{" and "}}" are braces, "{N}" and
// "{N,width:part}" are holes. Literal text is appended to `out`; a hole whose
// index is below `count` is written by `hole` (`part`: what follows the colon,
// empty when none); any other hole, and an unclosed one, stays as written.
using HoleWriter = void (*)(const void* context, size_t index, std::string_view part, std::string& out);
std::string FormatHoles(std::string_view format, size_t count, HoleWriter hole, const void* context);
// The same walk written into `out` (cleared first), whose room is reused: a
// text formatted again and again into a kept `out` asks nothing of the heap.
void FormatHolesInto(std::string& out, std::string_view format, size_t count, HoleWriter hole, const void* context);
}  // namespace detail

}  // namespace Zov::Text
