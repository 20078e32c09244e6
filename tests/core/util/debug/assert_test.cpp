/*
 * Checks that the value correctors and null checks of the assert helpers report through the log
 * and let the caller go on, and which log calls still write without the development log levels. A
 * LogCapture is opened first in each test, the helpers run, and the captured texts are compared as
 * a whole list, so a missing, extra or reordered line fails.
 */
#include "core/util/debug/assert.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/util/debug/logs.h"
#include "support/log_capture.h"

namespace {

using Zov::Utility::Assert::Ex;
using Zov::Utility::Assert::Valid;

TEST(AssertTest, CorrectedValuesAndTheirErrorLines) {
  struct Case {
    int got;
    int expected;
    const char* line;  // null: no line
  };
  // Must stand before the table: its initializers already call the helpers, in order, so the error
  // lines are captured before the loop below starts.
  ZovTest::LogCapture log;
  const Case cases[] = {
      {Valid::ZeroOrMore(-3), 0, "Value is negative number."},
      {Valid::ZeroOrMore(0), 0, nullptr},
      {Valid::ZeroOrMore(4), 4, nullptr},
      {Valid::Clamp(5, 0, 10), 5, nullptr},
      {Valid::Clamp(12, 0, 10), 10, "Value is out of range."},
      {Valid::Clamp(-1, 0, 10), 0, "Value is out of range."},
      {Valid::Clamp(10, 0, 10), 10, nullptr},
  };
  std::vector<std::string> expectedLines;
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, c.expected);
    if (c.line) expectedLines.push_back(c.line);
  }
  EXPECT_EQ(Valid::ZeroOrPositive(-0.5f), 0.0f);
  EXPECT_EQ(Valid::ZeroOrPositive(0.5f), 0.5f);
  expectedLines.push_back("Value is negative number.");
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error), expectedLines);
}

TEST(AssertTest, NoEntryAndNotNull) {
  ZovTest::LogCapture log;
  Ex::NoEntry();
  int x = 1;
  const int* none = nullptr;
  std::shared_ptr<int> empty;
  // The temporary shared_ptr is the only owner, so the weak_ptr has expired once this statement
  // ends.
  std::weak_ptr<int> dead = std::make_shared<int>(1);
  Ex::NotNull(&x);
  Ex::NotNull(std::make_shared<int>(2));
  Ex::NotNull(none);
  Ex::NotNull(empty);
  Ex::NotNull(dead);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Ex.NoEntry()", "Target is null.", "Target is null.",
                                                   "Target is null."}));
}

TEST(LogsTest, ErrorsAlwaysOtherLevelsOnlyWithActiveLog) {
  ZovTest::LogCapture log;
  int evaluated = 0;
  // Counts how often the log argument is computed. With ZOV_ACTIVE_LOG off the count must stay 0,
  // so ZOV_LOGS may not evaluate its arguments then.
  [[maybe_unused]] auto arg = [&] { return ++evaluated; };
  Zov::Utility::Log::Logs::LogErrorFormat("e{0}", 1);
  Zov::Utility::Log::Logs::LogException(std::runtime_error("x"));
  Zov::Utility::Log::Logs::LogWarning("w");
  ZOV_LOGS("l{0}", arg());
  Zov::Utility::Log::Logs::LogAssertion("never");
#if ZOV_ACTIVE_LOG
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"e1", "x", "w", "l1"}));
  EXPECT_EQ(evaluated, 1);
#else
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"e1", "x"}));
  EXPECT_EQ(evaluated, 0);
#endif
}

}  // namespace
