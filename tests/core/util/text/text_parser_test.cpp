/*
 * Expands tagged texts such as {@string/5} with TextParser::ParseParam and compares both the
 * resulting text and the success flag. The fixture first replaces the core service hooks with
 * small tables, so the expected results rest on those lambdas and the strings map rather than on
 * game data. Parsing runs in passes: a replacement may bring new tags for a later pass, and limits
 * on passes and on text length end what would never settle. The parse mode decides which tags
 * expand and how the remaining ones are written back.
 */
#include "core/util/text/text_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/util/game/core_services.h"
#include "platform/engine/date_time.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Utility::TextParser::ParseMode;
using Zov::Utility::TextParser::Params;
using Zov::Utility::TextParser::TextParser;

// Closing markup that location and webview tags give when the part after the slash is empty; it
// ends the link, the underline and the colour opened by the non-empty form.
constexpr const char* kClose = "[/url][/u][-]";

// Tables as the data tables hooks answer them.
class TextParserTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto& s = Zov::GetCoreServices();
    s.systemLanguage = [] { return std::string("ENG"); };
    // The return value and the text answer separate questions: true means the row exists, and text
    // is filled only if the row has the language. Row 6 returns true with no text, so its tag
    // vanishes, while key 12 returns false and the parser goes on to stringToolText, giving
    // "tool12".
    s.stringRowText = [this](int32_t key, const std::string& language, std::optional<std::string>& text) {
      auto row = strings.find(key);
      if (row == strings.end()) return false;
      auto col = row->second.find(language);
      if (col != row->second.end()) text = col->second;
      return true;
    };
    s.stringToolText = [](int32_t key) { return "tool" + std::to_string(key); };
    s.eventStringText = [](int32_t key) { return "event" + std::to_string(key); };
    // Three answers are possible: a colour, a row whose colour is empty (6), and no row at all.
    // The last two both end up with row 1's colour, so key 1 must stay in this table for the
    // fallback cases to hold.
    s.colorHex = [](int32_t key) -> std::optional<std::string> {
      if (key == 1) return std::string("FFFFFF");
      if (key == 5) return std::string("FF0000");
      if (key == 6) return std::string();
      return std::nullopt;
    };
    // Position 3 is the one with a name id; localize then turns 5000 into "loc5000". Any other
    // position has no id, and its tag is left in place as a failure.
    s.councilJobNameId = [](int32_t key) -> std::optional<int32_t> {
      if (key == 3) return 5000;
      return std::nullopt;
    };
    s.localize = [](int32_t id) { return "loc" + std::to_string(id); };
    s.commanderNickname = [] { return std::string("Captain"); };
    s.commanderLevel = [] { return 42; };
    // Pins the clock, so nothing that reads it depends on when the tests run.
    Engine::WallClock::SetFake(Engine::DateTime(2024, 1, 1), Engine::TimeSpan::Zero());
  }

  // Keyed by row, then by language. Row 8 brings in a param tag that needs a further pass, and row
  // 9 brings back its own tag, which keeps the parser busy until the pass limit.
  std::map<int32_t, std::map<std::string, std::string>> strings = {
      {5, {{"ENG", "Five"}, {"KOR", "k5"}}},
      {6, {{"KOR", "k6"}}},  // no English column
      {8, {{"ENG", "Hello {@param/who}"}}},
      {9, {{"ENG", "loop {@string/9}"}}},
  };
};

// An unset params is passed as a null pointer, which the parser treats differently from an empty
// Params in some kinds, so the two must not be merged.
struct Case {
  const char* text;
  std::optional<Params> params;
  const char* expected;
  bool success;
};

// A registered kind that fails leaves its tag in the text and clears the success flag, whereas an
// unknown kind such as nosuch also stays but counts as success. Time values read as UTC seconds:
// 1700000000 falls at 22:13:20, hence 10:13 PM, and zero is refused as a time.
TEST_F(TextParserTest, ExpandsEachKindAsRegistered) {
  const Params bob = {{"k", "Bob"}};
  const Case cases[] = {
      {"{@param/k}", bob, "Bob", true},
      {"Hi {@param/k}, {@param/k}!", bob, "Hi Bob, Bob!", true},  // both occurrences in one pass
      {"{@param/k}", std::nullopt, "{@param/k}", false},
      {"{@param/k}", Params{}, "{@param/k}", false},
      {"{@param/missing}", bob, "{@param/missing}", false},
      {"{@param/k/ignored}", bob, "Bob", true},  // only the part between the slashes counts
      {"{@nosuch/1} stays", std::nullopt, "{@nosuch/1} stays", true},
      {"{@color/0}", std::nullopt, "[-]", true},
      {"{@color/5}x", std::nullopt, "[FF0000]x", true},
      {"{@color/77}", std::nullopt, "[FFFFFF]", true},  // no row: row 1's colour
      {"{@color/6}", std::nullopt, "[FFFFFF]", true},   // row without a colour too
      {"{@color/red}", std::nullopt, "{@color/red}", false},
      {"{@string/5}", std::nullopt, "Five", true},
      {"{@format/5}", std::nullopt, "Five", true},
      {"a{@string/6}b", std::nullopt, "ab", true},  // a row without the language removes the tag
      {"{@string/12}", std::nullopt, "tool12", true},
      {"{@string/x}", std::nullopt, "{@string/x}", false},
      {"{@string/8}", Params{{"who", "Ann"}}, "Hello Ann", true},  // tags brought by a replacement
      {"{@event_string/ 4 }", std::nullopt, "event4", true},
      {"{@event_string/4x}", std::nullopt, "{@event_string/4x}", false},
      {"{@location/}", std::nullopt, kClose, true},
      {"{@location/12,34}", std::nullopt, "[70A1FFFF][u][url=location|12,34]", true},
      {"{@webview/}", Params{{"a", "b"}}, kClose, true},
      {"{@webview/}", std::nullopt, "{@webview/}", false},
      {"{@webviewpop/u}", Params{{"u", "http://x"}}, "[70A1FFFF][u][url=webviewpop|http://x]", true},
      {"{@webview/u}", Params{{"a", "b"}}, "{@webview/u}", false},
      {"[{@guild_abbreviation/g}]Bob", Params{{"g", "ABC"}}, "[ABC]Bob", true},
      {"[{@guild_abbreviation/g}]Bob", Params{{"g", ""}}, "Bob", true},
      {"[{@guild_abbreviation/g}]Bob", Params{{"x", "y"}}, "Bob", true},
      {"[{@guild_abbreviation/g}]Bob", std::nullopt, "[{@guild_abbreviation/g}]Bob", false},
      // Empty (not null) parameters: the failure replaces the bracketed form.
      {"[{@guild_abbreviation/g}]Bob", Params{}, "{@guild_abbreviation/g}Bob", false},
      {"{@number_comma/n}", Params{{"n", "1234567"}}, "1,234,567", true},
      {"{@number_comma/n}", Params{{"n", "-1234"}}, "-1,234", true},
      {"{@number_comma/n}", Params{{"n", "0"}}, "0", true},
      {"{@number_comma/n}", Params{{"n", "1,234"}}, "{@number_comma/n}", false},
      {"{@time/t}", Params{{"t", "86400"}}, "1970/01/02 12:00 AM", true},
      {"{@time/t}", Params{{"t", "1700000000"}}, "2023/11/14 10:13 PM", true},
      {"{@time/t}", Params{{"t", "0"}}, "{@time/t}", false},
      {"{@time/t}", Params{{"t", "soon"}}, "{@time/t}", false},
      {"{@council_position/c}", Params{{"c", "3"}}, "loc5000", true},
      {"{@council_position/c}", Params{{"c", "4"}}, "{@council_position/c}", false},
      {"{@mine/nickname} Lv.{@mine/level}", std::nullopt, "Captain Lv.42", true},
      {"{@mine/gold}", std::nullopt, "{@mine/gold}", false},
      {"line\\nbreak", std::nullopt, "line\nbreak", true},
      {"<@ no end", std::nullopt, "<@ no end", true},
      {"{@param}", bob, "{@param}", false},  // no parameter: reads as the empty one
      {"", std::nullopt, "", true},
  };
  for (const Case& c : cases) {
    // The pointer refers into the case itself, which outlives the call. The last argument keeps
    // the expected failures out of the error log.
    const auto result = TextParser::ParseParam(c.text, c.params ? &*c.params : nullptr, false);
    EXPECT_EQ(result.Text, c.expected) << c.text;
    EXPECT_EQ(result.IsSuccess, c.success) << c.text;
  }
}

TEST_F(TextParserTest, FailuresAreLoggedOnlyWhenAsked) {
  // The capture has to exist before the parse, and it accumulates: the count of 1 after the second
  // call also shows that the first added nothing.
  ZovTest::LogCapture log;
  TextParser::ParseParam("{@param/k}", nullptr, false);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  TextParser::ParseParam("{@param/k}", nullptr, true);
  ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  // Finding the text at position 0 makes this a prefix check, because the stack trace that follows
  // varies.
  EXPECT_EQ(log.Texts()[0].rfind("The parameters are null or empty.\nStackTrace : ", 0), 0u);
}

TEST_F(TextParserTest, TextsThatNeverSettleEndAfterAHundredPasses) {
  ZovTest::LogCapture log;
  // The first "{@" has no "}" after it.
  auto open = TextParser::ParseParam("broken {@param/k", nullptr, false);
  // A tag that is never closed gives the passes nothing to replace, so the text comes out as it
  // went in.
  EXPECT_EQ(open.Text, "broken {@param/k");
  // A text that refers to itself.
  auto loop = TextParser::ParseParam("{@string/9}", Params{{"a", "b"}}, false);
  // Each pass turns the tag into "loop " plus the same tag, so the text grows by five characters a
  // pass and still ends in an unexpanded tag when the limit is reached.
  EXPECT_EQ(loop.Text.rfind("loop loop loop", 0), 0u);
  EXPECT_NE(loop.Text.find("{@string/9}"), std::string::npos);
  const auto errors = log.Texts(Engine::LogLevel::Error);
  // Both errors appear although logging of failures was switched off: running out of passes is
  // reported regardless. The second message also lists the parameters, as {a:b}.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("\"broken {@param/k\" could not be parsed within 100 passes.", 0), 0u);
  EXPECT_NE(errors[1].find("\n{a:b}\nStackTrace : "), std::string::npos);
}

// Regression: a parameter whose value repeats its own tag doubled the text on
// every pass (2^100 bytes); growth now stops at a bound with one error line.
TEST_F(TextParserTest, ATextThatKeepsGrowingStopsAtTheBound) {
  ZovTest::LogCapture log;
  // Both occurrences are replaced in one pass, so ten characters become 20, then 40, then 80. The
  // length bound therefore has to act long before the hundredth pass.
  const Params doubling = {{"k", "{@param/k}{@param/k}"}};
  auto result = TextParser::ParseParam("{@param/k}", doubling, false);
  EXPECT_LE(result.Text.size(), TextParser::kMaxTextLength);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(TextParserTest, PlayerTextExpandsOnlyStringTags) {
  const Params params = {{"u", "http://evil"}, {"k", "v"}};
  const char* text = "{@string/5} {@location/1,2} {@webview/u} {@color/5} {@param/k}";
  // Tags that this mode leaves alone do not count as failures, so success stays true even though
  // four of the five remain. The same text parsed in the default mode below shows that all five
  // could expand.
  auto player = TextParser::ParseParam(text, params, false, ParseMode::PlayerText);
  EXPECT_EQ(player.Text, "Five {@location/1,2} {@webview/u} {@color/5} {@param/k}");
  EXPECT_TRUE(player.IsSuccess);
  auto full = TextParser::ParseParam(text, params, false);
  EXPECT_EQ(full.Text,
            "Five [70A1FFFF][u][url=location|1,2] [70A1FFFF][u][url=webview|http://evil] [FF0000] v");
}

// A player's "<@" is not a tag the parse escaped: it comes back as typed,
// not in braces (which a second parse would expand), and the reading for a
// label escapes the player's markup too.
TEST_F(TextParserTest, PlayerTextKeepsWhatThePlayerTypedAsTyped) {
  const char* typed = "<@location/7:8> {@location/7:8} <@ a> [FF0000]red[-] {@string/5}";
  auto player = TextParser::ParseParam(typed, nullptr, false, ParseMode::PlayerText);
  EXPECT_EQ(player.Text, "<@location/7:8> {@location/7:8} <@ a> [FF0000]red[-] Five");
  // A second read must change nothing, since text that has been through the parser once may be
  // parsed again.
  EXPECT_EQ(TextParser::ParseParam(player.Text, nullptr, false, ParseMode::PlayerText).Text, player.Text)
      << "read again, nothing changes";
  // For a label, every "[" typed by the player becomes "[[]", so [-] turns into [[]-] and shows as
  // typed instead of ending a colour.
  EXPECT_EQ(TextParser::ReadPlayerText(typed), "<@location/7:8> {@location/7:8} <@ a> [[]FF0000]red[[]-] Five");
  // The control character \x1E is dropped from the input. If it were kept, the parser could take
  // it for its own marker and write back a bracket the player never typed.
  EXPECT_EQ(TextParser::ParseParam(std::string("a\x1E@b>"), nullptr, false, ParseMode::PlayerText).Text, "a@b>")
      << "the parse's own stand-in never comes from the source";
}

// The mail text's mode expands as Full does but leaves what it cannot
// expand in angle brackets.
TEST_F(TextParserTest, TheMailTextModeLeavesUnexpandedTagsInAngleBrackets) {
  const char* text = "{@string/5} {@short_cut/501} {@color/x}";
  // The same text in the default mode gives the baseline: the unexpanded tags are identical there
  // except for their braces, including {@color/x}, which fails because x is not a number.
  EXPECT_EQ(TextParser::ParseParam(text, nullptr, false).Text, "Five {@short_cut/501} {@color/x}");
  EXPECT_EQ(TextParser::ParseParam(text, nullptr, false, ParseMode::FullTagsLeftInAngleBrackets).Text,
            "Five <@short_cut/501> <@color/x>");
}

TEST_F(TextParserTest, RegistryHasOneParserPerKindName) {
  const auto& methods = TextParser::parseMethods();
  // Adding or removing a tag kind changes this count. The string and format kinds give the same
  // text for row 5 but must still be separate parser objects.
  EXPECT_EQ(methods.size(), 16u);
  EXPECT_NE(methods.at("string").get(), methods.at("format").get());
  EXPECT_EQ(methods.count("guild_building_name"), 1u);
  EXPECT_EQ(methods.count("webviewui"), 1u);
}

}  // namespace
