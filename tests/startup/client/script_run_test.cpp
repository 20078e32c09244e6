// The scripted run's file format: the steps a script reads as, and the
// mistakes that stop it before the client starts, each named with its line.
#include "startup/client/script_run.h"

#include <gtest/gtest.h>

namespace {

using Zov::Startup::ParseScript;
using ScriptStepKind = Zov::Startup::ScriptStep::Kind;

TEST(ScriptRunTest, ReadsEachStepWithItsLineAndSkipsCommentsAndBlanks) {
  std::string error;
  const auto steps = ParseScript(
      "# a comment\n"
      "\n"
      "timeout 12.5\r\n"
      "  tap   UiPopupShortenTime(Clone)/buttonConfirm  \n"
      "wait-for find:MenuRingCommand:BuildAcc\n"
      "wait-gone storage(Clone)\n"
      "expect web InventoryAccWorkbench Responsed\n"
      "wait 0\n"
      "say done",
      &error);
  // A refused script gives a false result, so the test must stop here, before the steps are
  // dereferenced, and shows the parser's reason.
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 7u);
  const auto& s = *steps;
  EXPECT_EQ(s[0].kind, ScriptStepKind::Timeout);
  EXPECT_DOUBLE_EQ(s[0].seconds, 12.5);
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[1].kind, ScriptStepKind::Tap);
  EXPECT_EQ(s[1].text, "UiPopupShortenTime(Clone)/buttonConfirm");
  EXPECT_EQ(s[2].kind, ScriptStepKind::WaitFor);
  EXPECT_EQ(s[3].kind, ScriptStepKind::WaitGone);
  EXPECT_EQ(s[4].kind, ScriptStepKind::Expect);
  EXPECT_EQ(s[4].text, "web InventoryAccWorkbench Responsed") << "the text keeps its inner blanks";
  EXPECT_EQ(s[5].kind, ScriptStepKind::Wait);
  EXPECT_EQ(s[6].kind, ScriptStepKind::Say);
  // Nine source lines give seven steps; a parser that numbered only the steps would say 7 here.
  EXPECT_EQ(s[6].line, 9);
}

// The first blank after the path ends it, so a path cannot hold one. The blanks between path and
// text are dropped, as is the one at the line's end, but the two inside "hello  [b]" must survive,
// since they belong to the typed text.
TEST(ScriptRunTest, ATypeStepNamesItsFieldAndKeepsTheWholeText) {
  std::string error;
  const auto steps = ParseScript("type UiChatting(Clone)/root/inputZone/inputChat   hello  [b]sector[/b] ", &error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 1u);
  EXPECT_EQ((*steps)[0].kind, ScriptStepKind::Type);
  EXPECT_EQ((*steps)[0].text, "UiChatting(Clone)/root/inputZone/inputChat");
  EXPECT_EQ((*steps)[0].typed, "hello  [b]sector[/b]");
}

// A label's text is waited for by its path and the rest of the line; a map
// object is named by its entity id.
TEST(ScriptRunTest, AWaitTextStepNamesItsLabelAndKeepsTheWholeTextAndAMapObjectItsEntity) {
  std::string error;
  const auto steps = ParseScript(
      "wait-text UiGuildBuildingStorage(Clone)/ResourceBottomList/LabelMineral  0 + \n"
      "tap field:guild_building_7_2\n",
      &error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 2u);
  EXPECT_EQ((*steps)[0].kind, ScriptStepKind::WaitText);
  EXPECT_EQ((*steps)[0].text, "UiGuildBuildingStorage(Clone)/ResourceBottomList/LabelMineral");
  // The two blanks before the 0 and the one after the plus go; the one between them stays.
  EXPECT_EQ((*steps)[0].typed, "0 +") << "the text is trimmed like every line";
  EXPECT_EQ((*steps)[1].kind, ScriptStepKind::Tap);
  EXPECT_EQ((*steps)[1].text, "field:guild_building_7_2");
}

TEST(ScriptRunTest, AMistakeStopsTheScriptWithItsLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // A missing argument and one of blanks only fail alike. Zero seconds is a valid wait in the
  // first test, while -1 is refused.
  const Case cases[] = {
      {"tap a\npress b", "line 2: unknown command 'press'"},
      {"tap", "line 1: tap needs an argument"},
      {"type field", "line 1: type needs a path and a text"},
      {"wait-text label", "line 1: wait-text needs a path and a text"},
      {"wait-text", "line 1: wait-text needs a path and a text"},
      {"expect   ", "line 1: expect needs an argument"},
      {"wait soon", "line 1: wait takes a number of seconds, not 'soon'"},
      {"wait -1", "line 1: wait takes a number of seconds, not '-1'"},
      {"timeout 1e9", "line 1: timeout takes a number of seconds, not '1e9'"},
      {"wait nan", "line 1: wait takes a number of seconds, not 'nan'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, &error));
    EXPECT_EQ(error, c.error);
  }
}

// With no line to blame, the message starts with the path instead.
TEST(ScriptRunTest, AFileThatCannotBeReadIsNamed) {
  std::string error;
  EXPECT_FALSE(Zov::Startup::LoadScriptFile("/nonexistent/script.txt", &error));
  EXPECT_EQ(error, "/nonexistent/script.txt: cannot be read");
}

}  // namespace
