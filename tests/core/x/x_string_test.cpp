#include "core/x/x_string.h"

#include <gtest/gtest.h>

namespace {

using MatchType = XString::RegexMatchType;

TEST(XStringTest, CharacterSetsPerType) {
  const char* kHangul = "\xEA\xB0\x80\xED\x9E\xA3";  // U+AC00 U+D7A3, both ends of the syllables
  const char* kHanja = "\xE4\xB8\x80";               // U+4E00
  const char* kJamo = "\xE3\x84\xB1";                // U+3131, a letter but not a syllable
  struct Case {
    MatchType type;
    std::string text;
    bool expected;
  };
  const Case cases[] = {
      {MatchType::NUM, "0123456789", true},
      {MatchType::NUM, "", false},
      {MatchType::NUM, "12a", false},
      {MatchType::NUM, "123\n", false},
      {MatchType::NUM, "\xD9\xA3", false},  // an Arabic-Indic digit is not an ASCII digit
      {MatchType::ENG, "Abc", true},
      {MatchType::ENG, "Ab c", false},
      {MatchType::HANGUL, kHangul, true},
      {MatchType::HANGUL, kJamo, false},
      {MatchType::HANJA, kHanja, false},
      {MatchType::HANJA, "a", false},
      {MatchType::NUM_ENG, "a1B2", true},
      {MatchType::NUM_ENG, "a_1", false},
      {MatchType::NUM_ENG_HANGUL, std::string("a1") + kHangul, true},
      {MatchType::NUM_ENG_HANGUL, std::string("a1") + kHanja, false},
      {MatchType::NUM_ENG_HANGUL_HANJA, std::string("a1") + kHangul + kHanja, true},
      {MatchType::NUM_ENG_HANGUL_HANJA, "\xE9\xBE\xA6", false},  // U+9FA6, just past the range
      {MatchType::NUM_ENG_HANGUL_MARK, std::string("Hi! ~[x]\t") + kHangul, true},
      {MatchType::NUM_ENG_HANGUL_MARK, "\xE3\x80\x80", true},  // ideographic space is white space
      {MatchType::NUM_ENG_HANGUL_MARK, kHanja, false},
      {MatchType::NUM_ENG_HANGUL_MARK, "\x7F", false},
      {MatchType::NUM_ENG, "\xFF\xFE", false},    // not UTF-8
      {MatchType::NUM_ENG_HANGUL, "\xEA\xB0", false},  // a cut sequence
      {static_cast<MatchType>(99), "123", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XString::IsRegexMatch(c.type, c.text), c.expected)
        << static_cast<int>(c.type) << " [" << c.text << "]";
  }
}

TEST(XStringTest, RefusedHangulSyllables) {
  EXPECT_FALSE(XString::Is_Invalid_Hangul(""));
  EXPECT_FALSE(XString::Is_Invalid_Hangul("\xEA\xB0\x80\xEA\xB0\x81"));
  for (const char* refused : {"\xEB\x9A\xAB", "\xEB\x9F\xAF", "\xEB\xA3\xB7", "\xEB\xA6\xBB", "\xED\x95\xA7"}) {
    EXPECT_TRUE(XString::Is_Invalid_Hangul(std::string("ab") + refused + "cd"));
  }
  EXPECT_FALSE(XString::Is_Invalid_Hangul("\xEB\x9A"));  // a cut sequence is no syllable
}

}  // namespace
