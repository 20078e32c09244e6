// The runner's printed lines: the text ids the headless texts carry stand
// apart from the texts, so a reader (and a script's `expect`) reads the text
// as a player does and the id after it.
#include "startup/client/run_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/engine/frame_loop.h"

namespace {

using Zov::Startup::RunReport;

TEST(RunReportTest, TextIdsStandApartFromTheTexts) {
  struct Case {
    const char* line;
    const char* printed;
  };
  for (const Case& c : {
           Case{"toast: Slots completed.<100461>", "toast: Slots completed. (text 100461)"},
           Case{"HUD UiMainFrameFundBanner: shows icon_fund_beginner 2d<104830> 23:59:49 (2 of 2), new",
                "HUD UiMainFrameFundBanner: shows icon_fund_beginner 2d 23:59:49 (2 of 2), new (text 104830)"},
           Case{"box ok: Notice<101671>: Your first supplies have arrived.<106669>",
                "box ok: Notice: Your first supplies have arrived. (texts 101671, 106669)"},
           // One id twice is named once.
           Case{"a<5> b<5>", "a b (text 5)"},
           // What is no mark stays: no digits, a letter inside, eleven digits, no closing bracket.
           Case{"a <> b <1x> c <12345678901> d <12", "a <> b <1x> c <12345678901> d <12"},
           Case{"<<7>>", "<> (text 7)"},
           Case{"web GatewayServerStatus Responsed", "web GatewayServerStatus Responsed"},
       }) {
    EXPECT_EQ(RunReport::TextIdsApart(c.line), c.printed) << c.line;
  }
}

TEST(RunReportTest, AStepIsPrintedAndKeptWithItsTextIdsApart) {
  Engine::StaticReset::ResetAll();
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  RunReport::SetOutput(out);
  RunReport::Step("intro progress 33% Preparing resources...<1000008>");
  RunReport::SetOutput(stdout);
  std::rewind(out);
  char buffer[256] = {};
  ASSERT_NE(std::fgets(buffer, sizeof buffer, out), nullptr);
  std::fclose(out);
  EXPECT_STREQ(buffer, "zov-client: intro progress 33% Preparing resources... (text 1000008)\n");
  EXPECT_EQ(RunReport::LastStep(), "intro progress 33% Preparing resources... (text 1000008)");
  EXPECT_EQ(RunReport::Lines().back(), RunReport::LastStep());
  Engine::StaticReset::ResetAll();
}

}  // namespace
