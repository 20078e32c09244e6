/*
 * Checks that a Term turns its two epoch seconds into a span and two dates, and that values at the
 * ends of int64_t give a held span or a logged fallback date.
 */
#include "data/records/term.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/engine/date_time.h"
#include "record_test_support.h"
#include "support/log_capture.h"

namespace {

using Zov::Data::Source::Packet::Term;

TEST(TermTest, SpanAndDatesComeFromTheTwoEpochSeconds) {
  auto term = ZovTest::Read<Term>(R"({"start_time": 100, "end_time": 160})");
  EXPECT_EQ(term->TotalSeconds(), 60);
  const int64_t epoch = Engine::DateTime::UnixEpochTicks;
  EXPECT_EQ(term->StartTime().Ticks(), epoch + 100 * Engine::TimeSpan::TicksPerSecond);
  EXPECT_EQ(term->EndTime().Ticks(), epoch + 160 * Engine::TimeSpan::TicksPerSecond);
}

TEST(TermTest, ASpanBetweenTheEndsOfTheRangeIsHeldThereNotWrapped) {
  Term term;
  // 10 - INT64_MIN is 10 + 2^63, past INT64_MAX, so the span stops at the top. The swapped ends
  // below pass the bottom in the same way.
  term.start_time = INT64_MIN;
  term.end_time = 10;
  EXPECT_EQ(term.TotalSeconds(), INT64_MAX);
  term.start_time = 10;
  term.end_time = INT64_MIN;
  EXPECT_EQ(term.TotalSeconds(), INT64_MIN);
}

TEST(TermTest, ASecondCountBeyondTheDatesGivesTheEpochAndOneErrorLine) {
  Term term;
  // EndTime() alone is called, so the one error line belongs to this single conversion.
  term.end_time = INT64_MAX;
  ZovTest::LogCapture log;
  EXPECT_EQ(term.EndTime().Ticks(), Engine::DateTime::UnixEpochTicks);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

}  // namespace
