/*
 * Parses semicolon-separated key=value texts with XArgParser and checks both the map left in dict
 * and the values the typed getters read from it. Getters work on the entries of the latest
 * DoParse, so each test parses first. Number reading also depends on the current culture, which
 * the last test replaces before it reads.
 */
#include "core/x/x_arg_parser.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/x/x_string.h"
#include "platform/engine/culture.h"
#include "support/loop_fixture.h"

namespace {

using ArgEntries = std::map<std::string, std::string>;

TEST(XArgParserTest, PiecesKeysAndNumbering) {
  struct Case {
    const char* text;
    ArgEntries expected;
  };
  // A piece without a key gets its zero-based position among the non-empty pieces, keyed ones
  // included: "hit" comes third in the first row, so its key is "2".
  const Case cases[] = {
      {"speed=2.5;loop=true;hit", {{"speed", "2.5"}, {"loop", "true"}, {"2", "hit"}}},
      {"a=1;;b", {{"a", "1"}, {"1", "b"}}},  // the empty piece is dropped before numbering
      {"a=1=2", {}},                         // three parts: ignored
      {"=x", {{"0", "x"}}},                  // nothing before "=": numbered
      {"x=", {{"0", "x"}}},
      {"a==1", {{"a", "1"}}},  // empty parts dropped
      {";;;", {}},
      {"=", {}},
      {"", {}},
      {"k = v ", {{"k ", " v "}}},  // blanks are kept
  };
  // One parser serves every row, so the exact match also proves that DoParse drops the entries of
  // the parse before.
  XArgParser p;
  for (const auto& c : cases) {
    p.DoParse(c.text);
    EXPECT_EQ(p.dict, c.expected) << c.text;
  }
}

TEST(XArgParserTest, DuplicateKeyEndsTheParseKeepingEarlierPairs) {
  XArgParser p;
  p.DoParse("old=1");
  // The third piece repeats "a" and throws: the first value stays, "c=4" is not reached, and "old"
  // is already gone.
  EXPECT_THROW(p.DoParse("a=1;b=2;a=3;c=4"), std::invalid_argument);
  EXPECT_EQ(p.dict, (ArgEntries{{"a", "1"}, {"b", "2"}}));
  // A numbered piece can clash with a key written as a number.
  EXPECT_THROW(p.DoParse("1=x;y"), std::invalid_argument);
  p.Clear();
  EXPECT_TRUE(p.dict.empty());
}

TEST(XArgParserTest, TypedGettersFallBackOnlyForMissingKeys) {
  XArgParser p;
  p.DoParse("n=42;f=2.5;b=TRUE;bad=abc;s=text;v=(1,2,3);w=[4,5,6];u=(1, x ,3);kind=NUM_ENG");
  EXPECT_EQ(p.GetInt("n", 5), 42);
  EXPECT_EQ(p.GetInt("missing", 5), 5);
  EXPECT_EQ(p.GetInt("bad", 5), 0);  // present but not a number: 0, not the default
  // "2.5" is no integer text, so the result is 0 and not a truncated 2.
  EXPECT_EQ(p.GetInt("f", 5), 0);
  EXPECT_EQ(p.GetFloat("f", 1.0f), 2.5f);
  EXPECT_EQ(p.GetFloat("bad", 1.0f), 0.0f);
  EXPECT_EQ(p.GetFloat("missing", 1.0f), 1.0f);
  EXPECT_TRUE(p.GetBool("b", false));
  EXPECT_FALSE(p.GetBool("bad", true));
  EXPECT_TRUE(p.GetBool("missing", true));
  EXPECT_EQ(p.GetString("s", "d"), "text");
  EXPECT_EQ(p.GetString("S", "d"), "d");  // keys match exactly
  EXPECT_TRUE(p.GetVector3("v", {}) == Engine::Vector3(1, 2, 3));
  EXPECT_TRUE(p.GetVector3("w", {}) == Engine::Vector3(4, 5, 6));
  EXPECT_TRUE(p.GetVector3("u", {}) == Engine::Vector3(1, 0, 3));
  EXPECT_TRUE(p.GetVector3("missing", {7, 8, 9}) == Engine::Vector3(7, 8, 9));

  using T = XString::RegexMatchType;
  EXPECT_EQ(p.GetEnum<T>("kind", T::NUM), T::NUM_ENG);
  EXPECT_EQ(p.GetEnum<T>("missing", T::HANJA), T::HANJA);
  // The key is present but "text" names no enumerator, so this throws instead of returning the
  // default.
  EXPECT_THROW(p.GetEnum<T>("s", T::NUM), std::invalid_argument);
  EXPECT_EQ(p.GetEnum<int>("kind", 3), 3);  // not an enumeration
}

TEST(XArgParserTest, ShortVectorTextsThrow) {
  // A present value needs three components; "(1,2)" yields two and throws, where a missing key
  // would give the default.
  XArgParser p;
  p.DoParse("a=(1,2);b=x;c=()");
  EXPECT_THROW(p.GetVector3("a", {}), std::out_of_range);
  EXPECT_THROW(p.GetVector3("b", {}), std::out_of_range);
  EXPECT_THROW(p.GetVector3("c", {}), std::out_of_range);
}

class XArgParserCultureTest : public ZovTest::LoopFixture {};

TEST_F(XArgParserCultureTest, NumbersReadTheCurrentCulture) {
  Engine::CultureInfo de;
  de.numberDecimalSeparator = ",";
  de.numberGroupSeparator = ".";
  Engine::CultureInfo::SetCurrentCulture(de);
  XArgParser p;
  p.DoParse("f=2,5;g=2.5");
  EXPECT_EQ(p.GetFloat("f", 0), 2.5f);
  EXPECT_EQ(p.GetFloat("g", 0), 25.0f);  // the point groups digits there
}

}  // namespace
