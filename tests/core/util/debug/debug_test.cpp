/*
 * Pins which Debug calls reach the log sink, at which level and with what text, and the rules by
 * which Zov::Text turns values and format strings into text. The number of captured lines depends
 * on ZOV_ACTIVE_LOG: two errors remain without it, all four lines with it.
 */
#include "core/util/debug/debug.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

TEST(DebugTest, LevelsReachTheSinkWithTheirText) {
  ZovTest::LogCapture log;
  Debug::LogError("an error");
  Debug::LogErrorFormat("{0} of {1}", 3, "five");
  Debug::Log("a line");
  Debug::LogWarningFormat("warn {0}", 1.5);
  auto lines = log.Lines();
#if !ZOV_ACTIVE_LOG
  // Without the development log levels only the errors are written.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "3 of five");
  // Entries 2 and 3 do not exist in this build, so the checks below must not be reached.
  return;
#endif
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
  EXPECT_EQ(lines[1].text, "3 of five");
  EXPECT_EQ(lines[2].level, Engine::LogLevel::Log);
  EXPECT_EQ(lines[3].text, "warn 1.5");
}

TEST(DebugTest, AssertionsWriteNothingInAnyBuild) {
  ZovTest::LogCapture log;
  Debug::Assert(false, "a failed assert");
  Debug::AssertFormat(false, "{0} failed", 1);
  Debug::LogAssertion("an assertion");
  Debug::LogAssertionFormat("assertion {0}", 2);
  // A line that is written in both builds shows that the capture works, so finding it alone proves
  // the four calls above silent.
  Debug::LogError("the one line");
  auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "the one line");
}

TEST(StringFormatTest, HolesBracesAndMissingArguments) {
  struct Case {
    const char* format;
    std::string expected;
  };
  // The arguments are "a" and 2 throughout. Doubled braces become single ones, while a hole
  // without an argument, such as {2}, and an unclosed brace stay as they are.
  const Case cases[] = {
      {"{0}-{1}-{0}", "a-2-a"},
      {"{{0}} {0}", "{0} a"},
      {"{2} stays", "{2} stays"},
      {"{0:N0} drops the format", "a drops the format"},
      {"open {", "open {"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Zov::Text::Format(c.format, "a", 2), c.expected) << c.format;
  }
  EXPECT_EQ(Zov::Text::ToText(0.1), "0.1");
  EXPECT_EQ(Zov::Text::ToText(3.0), "3");
  EXPECT_EQ(Zov::Text::ToText(80.0), "80");
  EXPECT_EQ(Zov::Text::ToText(-1200.0f), "-1200");
  // A float reads as written, not as the double it widens to.
  EXPECT_EQ(Zov::Text::ToText(24.6f), "24.6");
  EXPECT_EQ(Zov::Text::ToText(12.34f), "12.34");
  EXPECT_EQ(Zov::Text::Format("({0}%)", 0.1f), "(0.1%)");
  EXPECT_EQ(Zov::Text::ToText(1.5e10f), "15000000000");
  // Small values keep plain decimals here, and 1.5e10 keeps its digits, whereas 1e20 changes to
  // exponent form.
  EXPECT_EQ(Zov::Text::ToText(-2.5e-5f), "-0.000025");
  EXPECT_EQ(Zov::Text::ToText(1e20f), "1e+20");
  EXPECT_EQ(Zov::Text::ToText(1.5e10), "15000000000");
  EXPECT_EQ(Zov::Text::ToText(1e20), "1e+20");
  EXPECT_EQ(Zov::Text::ToText(true), "True");
}

}  // namespace
