/*
 * Decodes UTF-8 one code point at a time and tests each against a character set. IsRegexMatch
 * picks the set and stops at the first character outside it, malformed bytes included.
 * Is_Invalid_Hangul uses the same decoder to search for particular syllables, but passes over
 * malformed bytes.
 */
#include "core/x/x_string.h"

#include "core/util/text/string_utility.h"

namespace {

// Lies above 0x10FFFF, the last code point, so no decoded character can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Next code point of UTF-8 text; kInvalid for a malformed, overlong or
// surrogate sequence (one byte is then consumed).
char32_t NextCodePoint(std::string_view s, size_t& i) {
  // The caller must make sure that i is below the size. Each path moves i forward, so the loops
  // come to an end.
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
    // The smallest code point that needs this many bytes; anything lower is an overlong form. C0
    // 80 decodes to 0 and is refused for that reason.
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    ++i;
    return kInvalid;
  }
  // i + extra is the index of the last byte needed, so a sequence cut off by the end of the text
  // is refused before it is read.
  if (i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return kInvalid;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kInvalid;
    }
    // Each continuation byte adds six bits: EA B0 80 goes from 0xA to 0x2B0 to 0xAC00.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kInvalid;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLatin(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Covers the composed syllables only; a single letter such as U+3131 does not pass.
bool IsHangulSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
bool IsHanja(char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }
// Starts after the space (0x20), which the MARK type admits through IsWhiteSpace instead.
bool IsPrintableAscii(char32_t c) { return c >= 0x21 && c <= 0x7E; }

// White space as regular expressions' \s knows it.
bool IsWhiteSpace(char32_t c) { return Zov::Utility::String::StringExtentions::IsWhiteSpace(c); }

// Gives true for empty text, which is why IsRegexMatch refuses that first.
template <typename Allowed>
bool All(std::string_view text, Allowed allowed) {
  size_t i = 0;
  while (i < text.size()) {
    const char32_t c = NextCodePoint(text, i);
    if (c == kInvalid || !allowed(c)) return false;
  }
  return true;
}

}  // namespace

bool XString::IsRegexMatch(RegexMatchType type, std::string_view plain_text) {
  if (plain_text.empty()) return false;
  switch (type) {
    case RegexMatchType::NUM:
      return All(plain_text, IsDigit);
    case RegexMatchType::ENG:
      return All(plain_text, IsLatin);
    case RegexMatchType::HANGUL:
      return All(plain_text, IsHangulSyllable);
    case RegexMatchType::HANJA:
      return false;
    case RegexMatchType::NUM_ENG:
      return All(plain_text, [](char32_t c) { return IsDigit(c) || IsLatin(c); });
    case RegexMatchType::NUM_ENG_HANGUL:
      return All(plain_text, [](char32_t c) { return IsDigit(c) || IsLatin(c) || IsHangulSyllable(c); });
    case RegexMatchType::NUM_ENG_HANGUL_HANJA:
      return All(plain_text,
                 [](char32_t c) { return IsDigit(c) || IsLatin(c) || IsHangulSyllable(c) || IsHanja(c); });
    case RegexMatchType::NUM_ENG_HANGUL_MARK:
      return All(plain_text, [](char32_t c) {
        return IsDigit(c) || IsLatin(c) || IsHangulSyllable(c) || IsPrintableAscii(c) || IsWhiteSpace(c);
      });
  }
  // Reached only by values outside the enumeration.
  return false;
}

bool XString::Is_Invalid_Hangul(std::string_view plain_text) {
  size_t i = 0;
  while (i < plain_text.size()) {
    // A malformed byte comes back as kInvalid and lands in the default case, so the search goes on
    // behind it.
    switch (NextCodePoint(plain_text, i)) {
      case 0xB6AB:
      case 0xB7EF:
      case 0xB8F7:
      case 0xB9BB:
      case 0xD567:
        return true;
      default:
        break;
    }
  }
  return false;
}
