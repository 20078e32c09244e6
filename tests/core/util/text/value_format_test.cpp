#include "core/util/text/value_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A data text used as a format: a hole's format part formats a number as the
// number formatter does; one it does not know, or a text argument, leaves the
// plain text; holes and braces otherwise read as in Zov::Text::Format.
TEST(ValueFormatTest, FormatPartsApplyToNumbers) {
  const struct {
    std::string got;
    const char* want;
  } cases[] = {
      {Zov::Text::FormatValues("{0:N1}%", 1234.56f), "1,234.6%"},
      {Zov::Text::FormatValues("{0:0.#}", 2.25), "2.3"},
      {Zov::Text::FormatValues("{0:N0}", int64_t{-1234567}), "-1,234,567"},
      {Zov::Text::FormatValues("{0,5:D3}", 7u), "007"},
      {Zov::Text::FormatValues("{0:0%}", 5), "5"},
      {Zov::Text::FormatValues("{0}", 0.1f * 9.0f), "0.9"},
      {Zov::Text::FormatValues("{0} {1:N1}", "text", 2), "text 2.0"},
      {Zov::Text::FormatValues("{0:N1}", "text"), "text"},
      {Zov::Text::FormatValues("{{0}} {1} {99999999999999999999}", 1), "{0} {1} {99999999999999999999}"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
