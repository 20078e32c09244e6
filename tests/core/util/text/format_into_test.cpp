#include "core/util/text/format_into.h"

#include <gtest/gtest.h>

#include <string>

#include "core/util/text/string_format.h"

namespace {

// A text made again and again into one kept buffer reads as Format's each
// time, whatever the buffer held before: braces, a hole with a format part,
// holes without an argument and an unclosed one kept as written.
TEST(FormatIntoTest, AKeptTextReadsAsFormatEachTime) {
  const char* formats[] = {"Ends in {0}", "{0}", "", "no hole", "{{0}} is {0}", "{0:N1} left", "{1} {0} {2",
                           "a{0}b{0}c", "}} {"};
  const char* args[] = {"05:00:00", "", "1d 00:59:59 and a text longer than any small-string buffer"};
  std::string kept = "what the buffer held before, longer than every text below it";
  for (const char* format : formats) {
    for (const char* arg : args) {
      Zov::Text::FormatInto(kept, format, arg);
      EXPECT_EQ(kept, Zov::Text::Format(format, std::string(arg))) << format << " / " << arg;
    }
  }
}

}  // namespace
