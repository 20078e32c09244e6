#include "core/util/text/string_utility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "core/util/scene/extension.h"
#include "core/util/text/iso_codes.h"
#include "platform/engine/application.h"
#include "platform/engine/culture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Vantel::Utility::Timer;
using Zov::Utility::String::Format;
using Zov::Utility::String::StringBuilderPool;
using Zov::Utility::String::StringExtentions;
using T = Zov::Utility::String::Format::Time;

// Ticks are 100 nanoseconds long, so ten million make a second.
constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kServerNow = 1'700'000'000 * kSecond;

class StringUtilityTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Synchronized for each test, so that times built from Timer::Now() can be compared exactly.
    Timer::Sync(kServerNow);
    // A single id resolves to "D", the day sign in the expected texts; a request for another id
    // would show up as "?".
    Zov::GetCoreServices().localize = [](int32_t id) { return id == 104830 ? std::string("D") : std::string("?"); };
  }
};

// 93784 seconds are 86400 + 2*3600 + 3*60 + 4, hence "1D 02:03:04"; the HMS layout folds the day
// into the hours, 24 + 2 = 26. Auto switches to the day form at exactly 86400, and negative input
// counts as zero. The cast value 9 matches no layout and falls back to the day form, even with 0
// days.
TEST_F(StringUtilityTest, TimeTextLayouts) {
  struct Case {
    int64_t seconds;
    T format;
    const char* expected;
  } cases[] = {
      {3600, T::Auto, "01:00:00"},     {93784, T::Auto, "1D 02:03:04"}, {93784, T::HMS, "26:03:04"},
      {90, T::M, "1.5"},               {120, T::M, "2"},                {-5, T::Auto, "00:00:00"},
      {0, T::DHMS, "0D 00:00:00"},     {86399, T::Auto, "23:59:59"},    {86400, T::Auto, "1D 00:00:00"},
      {400 * 3600, T::HMS, "400:00:00"}, {61, static_cast<T>(9), "0D 00:01:01"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format::ToTimeText(c.seconds, c.format), c.expected) << c.seconds;
  }
  // Fractions of a second are cut off, not rounded, so 59.9 does not become a minute.
  EXPECT_EQ(Format::ToTimeText(59.9), "00:00:59");
  EXPECT_EQ(Format::ToTimeText(3600), "01:00:00");
  // Multiplying this many seconds into ticks would overflow; the hours are right only if the
  // seconds are divided directly: INT64_MAX / 3600 begins with 2562.
  EXPECT_EQ(Format::ToTimeText(int64_t{INT64_MAX}, T::HMS).substr(0, 4), "2562");  // no overflow
}

TEST_F(StringUtilityTest, LeftAndPassedTimesAgainstTheGameClock) {
  const DateTime past = Timer::Now() - TimeSpan::FromSecondsWhole(30);
  const DateTime ahead = Timer::Now() + TimeSpan::FromSecondsWhole(90);
  EXPECT_LT(Zov::Extension::LeftSeconds(past), 0.0);
  // The seconds left may be negative, but the text stops at zero.
  EXPECT_EQ(Format::ToLeftTimeText(past), "00:00:00");
  EXPECT_EQ(Format::ToLeftTimeText(ahead), "00:01:30");
  EXPECT_EQ(Format::ToPassedTimeText(past), "00:00:30");
  // The comparison is strict: the present moment has not passed, while one tick earlier has.
  EXPECT_FALSE(Zov::Extension::IsPassed(Timer::Now()));
  EXPECT_TRUE(Zov::Extension::IsPassed(Timer::Now() - TimeSpan::FromTicks(1)));
  EXPECT_EQ(Zov::Extension::PassedTime(past), TimeSpan::FromSecondsWhole(30));
  EXPECT_EQ(Zov::Extension::LeftTime(ahead), TimeSpan::FromSecondsWhole(90));
  // This overload takes a TimeSpan whose ticks stand for a point in time, not for a duration.
  EXPECT_EQ(Zov::Extension::LeftTime(TimeSpan::FromTicks(ahead.Ticks())), TimeSpan::FromSecondsWhole(90));
}

TEST_F(StringUtilityTest, CountsInTheCurrentCulture) {
  EXPECT_EQ(Format::ToFormattedNumber(int64_t{-1234567}), "-1,234,567");
  // Digits after the first decimal are cut off: 1250 gives 1.2K, and 999999 stays 999.9K where
  // rounding would show 1000K. A zero decimal is dropped, as in 1M.
  EXPECT_EQ(Format::ToShortCurrency(1250), "1.2K");
  EXPECT_EQ(Format::ToShortCurrency(999999), "999.9K");
  EXPECT_EQ(Format::ToShortCurrency(1000000), "1M");
  // Negative amounts are written in full, without a unit or separators.
  EXPECT_EQ(Format::ToShortCurrency(-5000), "-5000");
  EXPECT_EQ(Format::ToShortResourceText(1000), "1K");
  Engine::CultureInfo german;
  german.name = "de-DE";
  german.numberGroupSeparator = ".";
  german.numberDecimalSeparator = ",";
  // The separators are read from the current culture at each call, so the change applies to the
  // very next number.
  Engine::CultureInfo::SetCurrentCulture(german);
  EXPECT_EQ(Format::ToFormattedNumber(1234567), "1.234.567");
}

TEST_F(StringUtilityTest, BuildersAreRecycledOnce) {
  auto builder = StringBuilderPool::Begin("abc");
  builder->append("def");
  // End hands out the text and puts the builder back into the pool, so the caller must not go on
  // using it.
  EXPECT_EQ(StringBuilderPool::End(builder), "abcdef");
  StringBuilderPool::Return(builder);  // given back twice: one entry
  EXPECT_EQ(StringBuilderPool::IdleCount(), 1u);
  auto again = StringBuilderPool::Issue();
  // The same builder is reused, so it has to come back empty or the old text would leak into the
  // next one.
  EXPECT_EQ(again, builder);
  EXPECT_TRUE(again->empty());
  EXPECT_EQ(StringBuilderPool::End(nullptr), "");
  StringBuilderPool::Return(nullptr);
  // The single builder is out on loan again, and returning null adds no entry.
  EXPECT_EQ(StringBuilderPool::IdleCount(), 0u);
}

TEST_F(StringUtilityTest, TextChecksAndMarkerSearch) {
  const std::string none = "none";
  const std::string None = "None";
  // Only the lower-case spelling marks missing table data; "None" counts as a real value.
  EXPECT_FALSE(StringExtentions::IsExistTableData(&none));
  EXPECT_FALSE(StringExtentions::IsExistTableData(std::string_view()));
  EXPECT_FALSE(StringExtentions::IsExistTableData(nullptr));
  EXPECT_TRUE(StringExtentions::IsExistTableData(&None));
  // The second argument names a further text that counts as empty. Null still means empty, but
  // without a second text "None" is an ordinary value, and "x" is empty only because it is
  // compared with "x".
  EXPECT_TRUE(StringExtentions::IsNullOrEmpty(nullptr, &none));
  EXPECT_FALSE(StringExtentions::IsNullOrEmpty(&None, nullptr));
  EXPECT_TRUE(StringExtentions::IsNullOrEmpty("x", "x"));

  EXPECT_EQ(StringExtentions::SubstringBetween("a{@param/k}b", "{@", "}"), "param/k");
  // Without the closing marker the rest of the text is returned; without the opening one the
  // result is empty.
  EXPECT_EQ(StringExtentions::SubstringBetween("a{@param/k", "{@", "}"), "param/k");
  EXPECT_EQ(StringExtentions::SubstringBetween("a{@}b", "{@", "}"), "");
  EXPECT_EQ(StringExtentions::SubstringBetween("no tags", "{@", "}"), "");
  EXPECT_EQ(StringExtentions::SubstringBetween("", "{@", "}"), "");
  EXPECT_EQ(StringExtentions::SubstringBetween("x(y)z", '(', ')'), "y");
}

class TransformExtensionTest : public ZovTest::LoopFixture {};

TEST_F(TransformExtensionTest, ResetAndFindByPath) {
  auto root = Engine::SceneObject::Create("root");
  auto child = Engine::SceneObject::Create("a");
  auto grandchild = Engine::SceneObject::Create("b");
  child->transform()->SetParent(root->transform(), false);
  // Placed away from the defaults first, so that the checks below can tell a reset from an
  // untouched transform.
  grandchild->transform()->localPosition(Engine::Vector3{3, 4, 5});
  grandchild->transform()->localScale(Engine::Vector3{2, 2, 2});
  Zov::Extension::SetParentWithReset(grandchild->transform(), child->transform());
  EXPECT_EQ(grandchild->transform()->parent(), child->transform());
  EXPECT_EQ(grandchild->transform()->localPosition().x, 0.0f);
  EXPECT_EQ(grandchild->transform()->localScale().y, 1.0f);

  EXPECT_EQ(Zov::Extension::Find<Engine::Transform>(root, "a/b"), grandchild->transform());
  EXPECT_EQ(Zov::Extension::Find<Engine::Transform>(root->transform(), "a"), child->transform());
  // An empty path means the object itself.
  EXPECT_EQ(Zov::Extension::Find<Engine::Transform>(root, ""), root->transform());
  EXPECT_FALSE(Zov::Extension::Find<Engine::Transform>(root, "a/missing"));
  Zov::Extension::Reset(Engine::Ref<Engine::Transform>());  // nothing to reset: no crash
}

class IsoCodesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    // Without the environment variable the path starts at the working directory, so the tests then
    // have to run from the source root.
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  }
};

TEST_F(IsoCodesTest, LanguageCodesIgnoreLetterCase) {
  using Zov::Utility::ISO::ISOLanguage;
  EXPECT_EQ(ISOLanguage::GetISOAlpha2TOAlpha3("KO"), "kor");
  EXPECT_EQ(ISOLanguage::GetISOAlpha3TOAlpha2("KOR"), "ko");
  // Some languages have two three-letter codes; "ger" and "deu" both lead to the same two-letter
  // one.
  EXPECT_EQ(ISOLanguage::GetISOAlpha3TOAlpha2("ger"), "de");  // bibliographic code
  EXPECT_EQ(ISOLanguage::GetISOAlpha3TOAlpha2("deu"), "de");
  // Two- and three-letter codes can be mixed in one comparison, and so can the two kinds of
  // three-letter code.
  EXPECT_TRUE(ISOLanguage::IsEqualLanguage("ENG", "en"));
  EXPECT_TRUE(ISOLanguage::IsEqualLanguage("fre", "FRA"));
  EXPECT_FALSE(ISOLanguage::IsEqualLanguage("eng", "kor"));
  EXPECT_TRUE(ISOLanguage::HasAlpha3("RUS"));
  EXPECT_FALSE(ISOLanguage::HasAlpha3("xx"));
  EXPECT_FALSE(ISOLanguage::HasAlpha3(""));
  EXPECT_EQ(ISOLanguage::GetISOAlpha2TOAlpha3(""), "");  // languages without a 639-1 code never match
  EXPECT_EQ(ISOLanguage::GetNativeNameByAlpha3("kor"), "한국어");
  EXPECT_EQ(ISOLanguage::GetNativeNameByAlpha2("ru"), "русский");
  EXPECT_EQ(ISOLanguage::GetNativeNameByAlpha2("zz"), "");
}

TEST_F(IsoCodesTest, CountryCodesAreUpperCase) {
  using Zov::Utility::ISO::ISOCountry;
  EXPECT_EQ(ISOCountry::ISOList().size(), 249u);
  EXPECT_EQ(ISOCountry::ISOList().front().name, "Afghanistan");
  EXPECT_EQ(ISOCountry::ISOList().back().name, "Zimbabwe");
  EXPECT_EQ(ISOCountry::GetISOAlpha2TOAlpha3("KR"), "KOR");
  // Unlike the language lookup, this one is case-sensitive, and a lower-case code finds nothing.
  EXPECT_EQ(ISOCountry::GetISOAlpha2TOAlpha3("kr"), "");
}

TEST_F(IsoCodesTest, WithoutTheResourceLanguagesFindNothing) {
  // Replaces the path set by the fixture before this test makes its first lookup. A missing
  // resource gives an empty dictionary and empty results rather than an error.
  Engine::Application::SetResourcesPath("/nonexistent");
  EXPECT_TRUE(Zov::Utility::ISO::ISOLanguage::ISODictionary().empty());
  EXPECT_EQ(Zov::Utility::ISO::ISOLanguage::GetISOAlpha2TOAlpha3("en"), "");
}

}  // namespace
