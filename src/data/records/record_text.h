#pragma once
// Small text helpers the records share: reading decimal integers the way the
// server's texts are read (surrounding blanks allowed, an optional sign, digits
// only, within range) and the "{0:00}" style of at least two digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zov::Data::Source::Packet {

std::optional<int32_t> TryParseInt32(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
// The number with at least two digits ("3" -> "03", "-3" -> "-03", "123" -> "123").
std::string TwoDigits(int64_t value);
// "[" + text + "]", or the empty text when `text` is empty.
std::string Bracketed(const std::string& text);

}  // namespace Zov::Data::Source::Packet
