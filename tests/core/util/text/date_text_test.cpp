// Dates as display texts: the pattern's fields, the 12-hour clock's ends and
// the device's zone.
#include "core/util/text/date_text.h"

#include <gtest/gtest.h>

#include "support/loop_fixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Zov::Utility::String::FormatDateTime;

TEST(DateTextTest, PatternsWriteEachFieldAndKeepOtherCharacters) {
  const struct {
    DateTime date;
    const char* pattern;
    const char* text;
  } cases[] = {
      {DateTime(2026, 3, 4, 0, 7, 9), "yyyy/MM/dd tt hh:mm:ss", "2026/03/04 AM 12:07:09"},  // midnight is 12 AM
      {DateTime(2026, 3, 4, 12, 0, 0), "yyyy/MM/dd tt hh:mm:ss", "2026/03/04 PM 12:00:00"},  // noon is 12 PM
      {DateTime(2026, 12, 31, 23, 59, 59), "yyyy/MM/dd HH:mm:ss", "2026/12/31 23:59:59"},
      {DateTime(2026, 12, 31, 13, 5, 0), "hh:mm tt", "01:05 PM"},
      {DateTime(5, 1, 2, 3, 4, 5), "yyyy-MM-dd", "0005-01-02"},
      {DateTime(2026, 1, 1), "[y] at HH", "[y] at 00"},  // a lone letter is no field
      // The short fields drop the leading zero (the patterns of a culture's general form).
      {DateTime(2026, 1, 2, 0, 4, 5), "M/d/yyyy h:mm:ss tt", "1/2/2026 12:04:05 AM"},
      {DateTime(2026, 11, 12, 15, 4, 5), "d.M.yyyy H:mm", "12.11.2026 15:04"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.date, c.pattern), c.text) << c.pattern;
}

class LocalDateTextTest : public ZovTest::LoopFixture {};

TEST_F(LocalDateTextTest, LocalTextsMoveTheUniversalDateIntoTheDevicesZone) {
  Engine::WallClock::SetFake(DateTime(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), TimeSpan::FromHoursWhole(-5));
  const DateTime utc(2026, 1, 1, 3, 30, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(Zov::Scene::Ui::Extension::ToTimeText(utc), "2026/01/01 AM 03:30:00");
  EXPECT_EQ(Zov::Scene::Ui::Extension::ToLocalTimeText(utc), "2025/12/31 PM 10:30:00");
  // At the calendar's first moment the zone cannot move it back: no throw.
  EXPECT_EQ(Zov::Scene::Ui::Extension::ToLocalTimeText(DateTime::MinValue()), "0001/01/01 AM 12:00:00");
}

}  // namespace
