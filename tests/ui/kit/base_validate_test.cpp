// The validators as one table per rule: the text given, the limit, the text
// the field keeps.
#include "ui/kit/base_validate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DevKit_::Input_::BaseValidate;
using DevKit_::Input_::ValidationType;

struct Case {
  ValidationType type;
  std::string text;
  std::string expected;
  int32_t max = 0;
};

TEST(BaseValidateTest, EveryRuleAsOneTable) {
  const std::vector<Case> cases = {
      {ValidationType::None, "a b!\t\xEA\xB9\x80", "a b!\t\xEA\xB9\x80"},
      {ValidationType::Integer, "-12-3", "-123"},
      {ValidationType::Integer, "1a\xD9\xA3", "1\xD9\xA3"},  // Arabic-Indic three is a digit
      {ValidationType::Float, "1.5.2", "1.52"},
      {ValidationType::Float, "-.5-", "-.5"},
      {ValidationType::Alphanumeric, "ab\xC3\xA9\xEA\xB9\x80" "1\xD9\xA3", "ab1\xD9\xA3"},  // é and Hangul dropped
      {ValidationType::Username, "AbC9!", "abc9"},
      {ValidationType::Username, "\xC3\x89x", "x"},
      {ValidationType::Username, "A\xD9\xA3\xE0\xA5\xAA\xC2\xB2", "a\xD9\xA3\xE0\xA5\xAA"},  // Arabic-Indic, Devanagari; not a superscript
      {ValidationType::Name, "ab!c", "abc"},
      {ValidationType::Name, "abc!", "abc!"},
      {ValidationType::Name, "a b", "a b"},
      {ValidationType::Name, "ab ", "ab"},
      {ValidationType::Name, "\xEA\xB9\x80 \xD0\x96", "\xEA\xB9\x80 \xD0\x96"},  // Hangul and Cyrillic letters
      // Letters and digits of every script count, and a maths sign among letters does not.
      {ValidationType::Name, "\xE1\x88\x80\xE1\x9E\x80!", "\xE1\x88\x80\xE1\x9E\x80!"},  // Ethiopic, Khmer
      {ValidationType::NickName, "\xE1\x88\x80\xE1\x9E\x80\xDB\xBA\xE0\xA5\xB2", "\xE1\x88\x80\xE1\x9E\x80\xDB\xBA\xE0\xA5\xB2"},  // and Arabic, Devanagari
      {ValidationType::NickName, "\xCE\xB1\xCF\xB6\xCE\xB2", "\xCE\xB1\xCE\xB2"},  // U+03F6 dropped
      {ValidationType::Integer, "\xE1\x9F\xA3\xF0\x91\x81\xA9x\xC2\xB2", "\xE1\x9F\xA3\xF0\x91\x81\xA9"},  // Khmer, Brahmi; not a superscript
      {ValidationType::Filename, "a:b/c.txt", "abc.txt"},
      {ValidationType::Filename, "my file.v2", "my file.v2"},
      {ValidationType::Filename, "<a|b>^*;\"`\\\t\nc", "abc"},
      {ValidationType::NickName, " a  b ", "a b "},
      {ValidationType::NickName, "a\tb", "ab"},
      {ValidationType::NickName, "\xEC\x95\x84\xEC\x9D\xB4", "\xEC\x95\x84\xEC\x9D\xB4"},
      // The limit counts characters and never splits one.
      {ValidationType::None, "abcdef", "abc", 3},
      {ValidationType::None, "abcdef", "abcdef", 0},
      {ValidationType::None, "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4", "\xEA\xB0\x80\xEB\x82\x98", 2},
      {ValidationType::Username, "A!B!C!D", "abc", 3},
      // Bytes that are no UTF-8 never read past the text.
      {ValidationType::Username, "a\xE2\x98", "a"},
      {static_cast<ValidationType>(42), "x y", "x y"},
  };
  for (const auto& c : cases) {
    auto v = BaseValidate::Create(c.type);
    v->MaxCharacterCount = c.max;
    EXPECT_EQ(v->ChaeckAndParse(c.text), c.expected)
        << "type " << static_cast<int>(c.type) << " on \"" << c.text << "\" limit " << c.max;
  }
}

TEST(BaseValidateTest, OneValidatorServesCheckAfterCheck) {
  auto v = BaseValidate::Create(ValidationType::Float);
  EXPECT_EQ(v->ChaeckAndParse("1.5"), "1.5");
  EXPECT_EQ(v->ChaeckAndParse("2.5"), "2.5") << "the point of the last check is forgotten";
  EXPECT_EQ(v->ChaeckAndParse(""), "");
}

// Replace texts go before the rule; a rule sees the whole text given.
class KeepIfSmile : public DevKit_::Input_::ValidateNone {
 protected:
  std::string OnReplace(std::string_view) override { return "#"; }
  char32_t OnCheckAndParse(char32_t c) override { return Contains(":)") || c != '#' ? c : 0; }
};

TEST(BaseValidateTest, ReplaceTextsComeFirst) {
  auto plain = BaseValidate::Create(ValidationType::None);
  plain->SetReplaceText({"<b>", "</b>"});
  EXPECT_EQ(plain->ChaeckAndParse("<b>hi</b>"), "hi");

  KeepIfSmile smile;
  smile.SetReplaceText({"!"});
  EXPECT_EQ(smile.ChaeckAndParse("a!b"), "ab");
  EXPECT_EQ(smile.ChaeckAndParse("a!b:)"), "a#b:)");
}

}  // namespace
