#pragma once
// Character-set checks of texts (UTF-8), for names typed by the player.
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/engine/enum_names.h"

class XString {
 public:
  enum class RegexMatchType : int32_t {
    NUM = 0,
    ENG = 1,
    HANGUL = 2,
    HANJA = 3,
    NUM_ENG = 4,
    NUM_ENG_HANGUL = 5,
    NUM_ENG_HANGUL_HANJA = 6,
    NUM_ENG_HANGUL_MARK = 7,
  };

  // True when the whole, non-empty text consists only of the characters the
  // type allows. HANJA, and any value outside the enumeration, never match.
  // Bytes that are not valid UTF-8 match no type.
  static bool IsRegexMatch(RegexMatchType type, std::string_view plain_text);

  // True when the text holds one of the five Hangul syllables that the name
  // rules refuse.
  static bool Is_Invalid_Hangul(std::string_view plain_text);
};

template <>
struct Engine::EnumNames<XString::RegexMatchType> {
  using T = XString::RegexMatchType;
  static constexpr std::pair<T, std::string_view> entries[] = {
      {T::NUM, "NUM"},
      {T::ENG, "ENG"},
      {T::HANGUL, "HANGUL"},
      {T::HANJA, "HANJA"},
      {T::NUM_ENG, "NUM_ENG"},
      {T::NUM_ENG_HANGUL, "NUM_ENG_HANGUL"},
      {T::NUM_ENG_HANGUL_HANJA, "NUM_ENG_HANGUL_HANJA"},
      {T::NUM_ENG_HANGUL_MARK, "NUM_ENG_HANGUL_MARK"}};
};
