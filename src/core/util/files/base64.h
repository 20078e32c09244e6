#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding). Encoding never fails;
// decoding accepts only canonical text: a length that is a multiple of four,
// alphabet characters only (no whitespace), padding only at the end.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zov::Utility::Base64 {

// Raised by DecodeOrThrow for text that is not base64.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

std::string Encode(std::string_view bytes);
std::string Encode(const std::vector<uint8_t>& bytes);

// The decoded bytes, or nothing for text that is not base64.
std::optional<std::string> Decode(std::string_view text);
std::optional<std::vector<uint8_t>> DecodeBytes(std::string_view text);
// The decoded bytes; FormatError for text that is not base64.
std::string DecodeOrThrow(std::string_view text);

}  // namespace Zov::Utility::Base64
