#include "data/tables/core_text_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/text/string_utility.h"
#include "core/util/text/text_parser.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;
using Zov::Utility::String::Format;
using Zov::Utility::TextParser::Params;
using Zov::Utility::TextParser::TextParser;

// The real tables, filled from table text, behind the core's text helpers.
class CoreTextServicesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([
      {"KEY":1,"KOR":"k1","ENG":"Fleet {@string/2} ready\\n{@color/5}now{@color/0}"},
      {"KEY":2,"KOR":"k2","ENG":"Alpha"},
      {"KEY":3,"KOR":"only korean"},
      {"KEY":4,"KOR":"k4","ENG":"Hello {@param/who}"},
      {"KEY":104830,"KOR":"일","ENG":"d"},
      {"KEY":5000,"KOR":"k","ENG":"Chancellor"}])",
                                             false));
    ASSERT_TRUE(TableMgr::string_tool.LoadTable(R"([{"KEY":99,"KOR":"k","ENG":"Tool text"}])", false));
    ASSERT_TRUE(TableMgr::event_string.LoadTable(R"([{"KEY":7,"KOR":"k","ENG":"Event {@string/2}"}])", false));
    ASSERT_TRUE(TableMgr::color_hex.LoadTable(R"([{"KEY":1,"HEX_COLOR":"FFFFFF"},{"KEY":5,"HEX_COLOR":"FF0000"}])",
                                             false));
    ASSERT_TRUE(TableMgr::council_job.LoadTable(R"([{"KEY":3,"_NAME":5000}])", false));
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    Zov::Table::InstallCoreTextServices();
  }
};

TEST_F(CoreTextServicesTest, TableTextsPassThroughTheTemplateParser) {
  EXPECT_EQ(Zov::Extension::ToLocalize(0), "");
  EXPECT_EQ(Zov::Extension::ToLocalize(123456), "NeedData");
  EXPECT_EQ(Zov::Extension::ToLocalize(1), "Fleet Alpha ready\n[FF0000]now[-]");
  EXPECT_EQ(Zov::Extension::ToLocalize(3), "only korean");
  EXPECT_EQ(Zov::Extension::ToLocalize(2, 5), "[FF0000]Alpha[-]");
  EXPECT_EQ(Zov::Extension::ToLocalize(2, 77), "Alpha");
  // A table text parsed without parameters keeps its parameter tags.
  EXPECT_EQ(Zov::Extension::ToLocalize(4), "Hello {@param/who}");
}

TEST_F(CoreTextServicesTest, StringTagsReadTheTablesDirectly) {
  const Params who = {{"who", "Ann"}, {"job", "3"}};
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"{@string/2}", "Alpha"},
      {"[{@string/3}]", "[]"},  // no English column: the tag goes
      {"{@string/99}", "Tool text"},  // not in `string`: string_tool
      {"{@string/4}", "Hello Ann"},
      {"{@event_string/7}", "Event Alpha"},
      {"{@council_position/job}", "Chancellor"},
      {"{@color/9}x", "[FFFFFF]x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextParser::ParseParam(c.text, who, false).Text, c.expected) << c.text;
  }
}

TEST_F(CoreTextServicesTest, TimeTextsUseTheDayText) {
  EXPECT_EQ(Format::ToTimeText(int64_t{93784}), "1d 02:03:04");
  EXPECT_EQ(Format::ToTimeText(int64_t{3600}), "01:00:00");
}

// A text that reaches itself through its template tags (an event text naming
// its own id, a tool text naming its own id through a "string"-kind tag, two
// texts naming each other, a text naming ten texts that each name it again)
// comes back within the nesting limits, instead of nesting until the stack
// runs out; the look-up after it starts afresh.
TEST_F(CoreTextServicesTest, TextsThatReachThemselvesThroughTheirTagsStop) {
  std::string wide = "W";
  for (int key = 21; key <= 30; ++key) wide += "{@event_string/" + std::to_string(key) + "}";
  std::string events = R"([{"KEY":7,"KOR":"k","ENG":"Event {@string/2}"},{"KEY":8,"ENG":"E{@event_string/8}"},
                            {"KEY":9,"ENG":"a{@event_string/10}"},{"KEY":10,"ENG":"b{@event_string/9}"})";
  for (int key = 20; key <= 30; ++key) events += ",{\"KEY\":" + std::to_string(key) + ",\"ENG\":\"" + wide + "\"}";
  ASSERT_TRUE(TableMgr::event_string.LoadTable(events + "]", false));
  ASSERT_TRUE(TableMgr::string_tool.LoadTable(R"([{"KEY":98,"ENG":"T{@format/98}"}])", false));

  struct Case {
    int32_t key;
    bool tool;
    const char* start;
    int32_t left_out;  // the text the line names
  } cases[] = {{8, false, "EEEEEEEEE", 8}, {9, false, "abababab", 10}, {20, false, "WWW", 21}, {98, true, "TTTTTTTTT", 98}};
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    const std::string text = c.tool ? TableMgr::string_tool.GetText(c.key) : TableMgr::event_string.GetText(c.key);
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << c.key << ": " << text.substr(0, 80);
    EXPECT_EQ(text.find("{@"), std::string::npos) << c.key << ": a text left out takes its tag with it";
    EXPECT_LT(text.size(), 300000u) << c.key;
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"GetText(" + std::to_string(c.key) + "): text " +
                                                    std::to_string(c.left_out) +
                                                    " is nested more than 8 deep or beyond 256 look-ups, so it "
                                                    "is left out."})
        << "one line for the whole look-up";
  }
  EXPECT_EQ(TableMgr::event_string.GetText(7), "Event Alpha") << "a later look-up starts afresh";
}

}  // namespace
