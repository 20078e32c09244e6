// The display texts of the pages and the core's formats they build on, as one
// table: each case is the text a page would show for one value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/util/text/date_text.h"
#include "core/util/text/iso_codes.h"
#include "core/util/text/string_utility.h"
#include "core/x/x_util.h"
#include "data/records/fleet_command.h"
#include "data/records/fleet_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/tables/mission_tables.h"
#include "data/tables/core_text_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/captain_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/trigger_skill_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/culture.h"
#include "support/loop_fixture.h"
#include "ui/framework/ui_extension_text.h"

namespace {

namespace Ext = Zov::Scene::Ui::Extension;
using Engine::DateTime;
using Engine::TimeSpan;
using Cmd = Zov::Data::Source::Packet::FleetCarrierEntityCommand;

// Scales to ticks before the cast, so a fraction of a second survives in the span. The 59.9 and
// -5.5 cases rely on this: the cut to "59s ago" and "-5s ago" is then the work of ToAgo, not of
// this helper. The cast itself drops only what is smaller than one tick.
TimeSpan Seconds(double s) { return TimeSpan::FromTicks(static_cast<int64_t>(s * TimeSpan::TicksPerSecond)); }

// Gives every test below a string table, a fixed language and the core's text services. Tests that
// need other texts load str_table again in their own body, after this SetUp has run.
class UiExtensionTextTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // A fatal failure here ends SetUp, and gtest then skips the test body, so no format is checked
    // against a table that failed to load.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":104830,"ENG":"d"},{"KEY":101186,"ENG":"{0}s ago"},{"KEY":100799,"ENG":"{0}m ago"},
            {"KEY":100854,"ENG":"{0}h ago"},{"KEY":100856,"ENG":"{0}d ago"},{"KEY":101301,"ENG":"long ago"},
            {"KEY":101661,"ENG":"Attacking"},{"KEY":104350,"ENG":"In battle"},{"KEY":101643,"ENG":"Returning"},
            {"KEY":100380,"ENG":"Idle"},{"KEY":100257,"ENG":"Gathering"},{"KEY":100200,"ENG":"Fighter"},
            {"KEY":100905,"ENG":"Special"},{"KEY":101500,"ENG":"Grade 6"},{"KEY":102431,"ENG":"Support"}])",
        false));
    // The expected texts are the ENG columns of the rows, so the language is pinned here instead
    // of being left to the machine that runs the tests.
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    // The core's formats read the texts through the services start-up installs.
    Zov::Table::InstallCoreTextServices();
  }
};

// One row of the format table. The call is stored, not its result, so building the table runs no
// format; each one runs in the loop, beside its own expectation. The lambdas must be copyable,
// because a vector built from a braced list copies its elements.
struct Case {
  const char* what;
  std::function<std::string()> text;
  std::string expected;
};

// Spans and numbers are cut, not rounded. 1999 is 1.999 thousand and shows as "1.9K"; 1049 would
// be 1.0 and drops the zero to give "1K". Billions are the last unit, so 1500000000000 becomes
// 1500 of them, grouped as "1,500B". A negative amount gets neither unit nor separators: -5000
// stays "-5000", while ToNumberWithComma does group -1234. For spans, 93784 s is 86400 + 7200 +
// 180 + 4, hence "1d 02:03:04".
TEST_F(UiExtensionTextTest, EveryFormatAsOneTable) {
  // An afternoon hour and a small day make both uses visible. ToDHMS takes the day of the month as
  // the day count and gives "5d 14:07:09", with month and year left out; ToTimeText turns hour 14
  // into "PM 02".
  const DateTime date(2024, 3, 5, 14, 7, 9);
  // Many rows sit in pairs on both sides of a limit, so a changed comparison shows up. ToAgo moves
  // from seconds to minutes at exactly 60 s, and from days to "long ago" at exactly 99 days, with
  // 98 d 23 h still "98d ago". ToHMS has its own limits: 30 days gives "30day over...", 31 days
  // gives "-". Unlisted ship and enemy kinds give an empty text, but an unknown command falls back
  // to "Idle".
  const std::vector<Case> cases = {
      // numbers with group separators
      {"comma 0", [] { return Ext::ToNumberWithComma(int64_t{0}); }, "0"},
      {"comma", [] { return Ext::ToNumberWithComma(1234567); }, "1,234,567"},
      {"comma negative", [] { return Ext::ToNumberWithComma(-1234); }, "-1,234"},
      {"count N0 of 0", [] { return Ext::ToCount(0, 1); }, "0"},
      {"count N0", [] { return Ext::ToCount(int64_t{9876543}, 1); }, "9,876,543"},
      {"count plain", [] { return Ext::ToCount(1234, 0); }, "1234"},
      {"count KMB", [] { return Ext::ToCount(1234, 2); }, "1.2K"},
      // K/M/B: a cut to one decimal, never a round-up
      {"kmb 999", [] { return Ext::ToResourceText(int64_t{999}); }, "999"},
      {"kmb 1000", [] { return Ext::ToResourceText(int64_t{1000}); }, "1K"},
      {"kmb 1049", [] { return Ext::ToResourceText(int64_t{1049}); }, "1K"},
      {"kmb 1999", [] { return Ext::ToResourceText(int64_t{1999}); }, "1.9K"},
      {"kmb 999999", [] { return Ext::ToResourceText(int64_t{999999}); }, "999.9K"},
      {"kmb 1M", [] { return Ext::ToResourceText(int64_t{1000000}); }, "1M"},
      {"kmb 12.3M", [] { return Ext::ToResourceText(int64_t{12345678}); }, "12.3M"},
      {"kmb int max", [] { return Ext::ToResourceText(int64_t{2147483647}); }, "2.1B"},
      {"kmb grouped B", [] { return Ext::ToResourceText(int64_t{1500000000000}); }, "1,500B"},
      {"kmb negative", [] { return Ext::ToResourceText(int64_t{-5000}); }, "-5000"},
      {"core kmb is the same", [] { return Zov::Utility::String::Format::ToShortCurrency(int64_t{1999}); }, "1.9K"},
      {"level", [] { return Ext::ToLevel(12); }, "Lv.12"},
      {"grade", [] { return Ext::ToShipGradeFormat(3); }, "T3"},
      {"full name", [] { return Ext::ToFullName("ABC", "kim"); }, "[ABC]kim"},
      {"full name alone", [] { return Ext::ToFullName("", "kim"); }, "kim"},
      // money
      {"price USD", [] { return XUtil::PaymentPriceText(XBuildOption::ECashType::USD, 4.99f); }, "$ 4.99"},
      {"price won", [] { return XUtil::PaymentPriceText(XBuildOption::ECashType::KRW, 12000.7f); },
       "\xEF\xBF\xA6 12,000"},
      // spans
      {"dhms zero", [] { return Ext::ToDHMS(TimeSpan::Zero()); }, "00:00:00"},
      {"dhms negative", [] { return Ext::ToDHMS(Seconds(-3)); }, "00:00:00"},
      {"dhms 59s", [] { return Ext::ToDHMS(Seconds(59)); }, "00:00:59"},
      {"dhms 23:59:59", [] { return Ext::ToDHMS(Seconds(86399)); }, "23:59:59"},
      {"dhms a day", [] { return Ext::ToDHMS(Seconds(86400 + 2 * 3600 + 3 * 60 + 4)); }, "1d 02:03:04"},
      {"core dhms is the same", [] { return Zov::Utility::String::Format::ToDHMSFormat(Seconds(93784)); },
       "1d 02:03:04"},
      {"dhms of a date", [date] { return Ext::ToDHMS(date); }, "5d 14:07:09"},
      {"short dhms 25h", [] { return Ext::ToShortDHMS(Seconds(25 * 3600)); }, "1d"},
      {"short dhms", [] { return Ext::ToShortDHMS(Seconds(3 * 3600 + 5)); }, "03:00:05"},
      {"ago 59.9s", [] { return Ext::ToAgo(Seconds(59.9)); }, "59s ago"},
      {"ago 60s", [] { return Ext::ToAgo(Seconds(60)); }, "1m ago"},
      {"ago 98d 23h", [] { return Ext::ToAgo(Seconds(98 * 86400 + 23 * 3600)); }, "98d ago"},
      {"ago 99d", [] { return Ext::ToAgo(Seconds(99 * 86400)); }, "long ago"},
      {"ago -5.5s", [] { return Ext::ToAgo(Seconds(-5.5)); }, "-5s ago"},
      {"hms 0", [] { return Ext::ToHMS(TimeSpan::Zero()); }, "0s"},
      {"hms 30 days", [] { return Ext::ToHMS(Seconds(30 * 86400)); }, "30day over..."},
      {"hms 31 days", [] { return Ext::ToHMS(Seconds(31 * 86400)); }, "-"},
      {"hms 3661", [] { return Ext::ToHMS(Seconds(3661)); }, "1h 1m 1s"},
      {"hms 61", [] { return Ext::ToHMS(Seconds(61)); }, "1m 1s"},
      {"hms 5", [] { return Ext::ToHMS(Seconds(5)); }, "5s"},
      // dates (the core's)
      {"time text", [date] { return Ext::ToTimeText(date); }, "2024/03/05 PM 02:07:09"},
      // enumerated values
      {"ship kind", [] { return Ext::ToShipKindText(1); }, "Fighter"},
      {"ship kind unlisted", [] { return Ext::ToShipKindText(9); }, ""},
      {"resource 99", [] { return Ext::ToResourceText(99); }, "Special"},
      {"grade 6", [] { return Ext::ToGradeText(6); }, "Grade 6"},
      {"hero kind 8", [] { return Ext::ToHeroKindText(8); }, "Support"},
      {"enemy kind placeholder", [] { return Ext::ToEnemyGroupKindText(12); }, "TODO: prison camp"},
      {"enemy kind unlisted", [] { return Ext::ToEnemyGroupKindText(13); }, ""},
      {"command attack", [] { return Ext::ToText(Cmd::STATION_BATTLE_DEPART); }, "Attacking"},
      {"command guild support", [] { return Ext::ToText(Cmd::GUILD_BUILDING_SUPPORT_DEPART); }, "Attacking"},
      {"command battle", [] { return Ext::ToText(static_cast<Cmd>(170)); }, "In battle"},
      {"command return", [] { return Ext::ToText(static_cast<Cmd>(191)); }, "Returning"},
      {"command gather", [] { return Ext::ToText(Cmd::PIRATE_RESOURCE_BASE_GATHER_DEPART); }, "Gathering"},
      {"command home", [] { return Ext::ToText(Cmd::COME_BACK_HOME); }, "Idle"},
      {"command unknown", [] { return Ext::ToText(static_cast<Cmd>(12345)); }, "Idle"},
      {"coord link", [] { return Ext::UnderlineCoord("12:34"); }, "[70A1FFFF][u][url=12:34]12:34[/url][/u][-]"},
  };
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports all the
  // wrong rows, each named by its label.
  for (const auto& c : cases) EXPECT_EQ(c.text(), c.expected) << c.what;
}

TEST_F(UiExtensionTextTest, NumbersFollowTheDeviceCulture) {
  Engine::CultureInfo de;
  de.name = "de-DE";
  // Decimal and group separators are the reverse of the ones in the big table, so a format that
  // hard-codes either of them fails here.
  de.numberDecimalSeparator = ",";
  de.numberGroupSeparator = ".";
  // The formats take no culture argument and pick up the current one, so this has to come before
  // the calls.
  Engine::CultureInfo::SetCurrentCulture(de);
  EXPECT_EQ(Ext::ToNumberWithComma(1234567), "1.234.567");
  // 1100 is used because a decimal must appear for its separator to be seen; 1000 would show as
  // "1K" and prove nothing.
  EXPECT_EQ(Ext::ToResourceText(int64_t{1100}), "1,1K");
}

// Runs four separate checks over the same names. They overlap but none stands in for another:
// "a|b" is caught only by the alphabet check, and "kim/lee" passes the guild check yet fails the
// general one.
TEST_F(UiExtensionTextTest, TypedNameChecks) {
  struct Name {
    const char* text;
    // True means the check finds something to object to. The alphabet check objects to everything
    // here but "kim", including a single space and Hangul. The blanks check objects to a space at
    // the start, at the end or doubled, but accepts the single one in "kim lee". The guild check
    // objects to a leading space and not to a trailing one.
    bool except, guild, alphabet, blanks;
  };
  // Non-ASCII names are written as UTF-8 bytes. The last one is the star's three-byte sequence
  // without its final byte: the general and guild checks must let it pass instead of reading
  // beyond the end of the text or taking it for a symbol.
  const Name names[] = {
      {"kim", false, false, false, false},
      {"kim lee", true, false, true, false},
      {"kim/lee", true, false, true, false},
      {" kim", true, true, true, true},
      {"kim ", true, false, true, true},
      {"kim  lee", true, false, true, true},
      {"a|b", false, false, true, false},
      {"a#b", true, true, true, false},
      {"\xEA\xB9\x80\xEC\xB2\xA0", false, false, true, false},  // Hangul syllables pass
      {"a\xE2\x98\x85", true, true, true, false},                // U+2605 black star
      {"a\xEF\xBF\xA6", true, true, true, false},                // U+FFE6 fullwidth won
      {"a\xE2\x98", false, false, true, false},                  // a cut sequence is no symbol
  };
  for (const auto& n : names) {
    // The four expectations are independent, so a name that fails one check is still put through
    // the others, and the name is printed with each failure.
    EXPECT_EQ(Ext::HasExceptCharacter(n.text), n.except) << n.text;
    EXPECT_EQ(Ext::HasExceptGuildNameCharacter(n.text), n.guild) << n.text;
    EXPECT_EQ(Ext::HasExceptAlphabetCharacter(n.text), n.alphabet) << n.text;
    EXPECT_EQ(Ext::HasExceptEmptySpaceGuildNameCharacter(n.text), n.blanks) << n.text;
  }
}

// The row order decides the result. "bad" comes first and also matches inside "xbad", leaving
// "x***"; when the second row is tried, "xbad" no longer occurs. With the rows swapped, the whole
// of "xbad" would be masked and the x would be lost.
TEST_F(UiExtensionTextTest, ProhibitedWordsAreMaskedInOrder) {
  ASSERT_TRUE(Zov::Table::Manager::prohibit_word.LoadTable(
      R"([{"KEY":"bad","TYPE":1},{"KEY":"xbad","TYPE":2}])", false));
  EXPECT_EQ(Ext::ToProhibitFilterText("bad and xbad"), "*** and x***");
  // An empty array is a valid load and replaces the earlier words, so the filter must return its
  // input unchanged.
  ASSERT_TRUE(Zov::Table::Manager::prohibit_word.LoadTable("[]", false));
  EXPECT_EQ(Ext::ToProhibitFilterText("bad"), "bad");
}

TEST_F(UiExtensionTextTest, TextsOfTableRows) {
  // The other tables hold keys into this one: _NAME 500 on a ship row is what becomes "Frigate".
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":500,"ENG":"Frigate"},{"KEY":501,"ENG":"Armour"},{"KEY":502,"ENG":"% faster"},
          {"KEY":503,"ENG":"Free chest"},{"KEY":101586,"ENG":"English","KOR":"영어"},
          {"KEY":101591,"ENG":"Korean","KOR":"한국어"}])",
      false));
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY":7,"_NAME":500}])", false));
  ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(R"([{"KEY":3,"_NAME":501,"GRADE":4}])", false));
  // The three rows cover the ways a bonus is shown: a value followed by its text, a value alone
  // when _DESC2 is 0, and a fixed text when VALUE_DESC is set.
  ASSERT_TRUE(Zov::Table::Manager::skill_vip.LoadTable(
      R"([{"KEY":1,"VALUE":2.5,"_DESC2":502,"VALUE_DESC":0},{"KEY":2,"VALUE":0.1,"_DESC2":0,"VALUE_DESC":0},
          {"KEY":3,"VALUE":9,"_DESC2":502,"VALUE_DESC":503}])",
      false));
  EXPECT_EQ(Ext::ToShipText(7), std::optional<std::string>("Frigate"));
  // A missing ship gives no value at all, so a caller can tell it from a ship whose name is empty.
  // ToResearchText makes no such difference and returns an empty string.
  EXPECT_EQ(Ext::ToShipText(8), std::nullopt);
  // The "Lv." number is the row's GRADE, 4, and not the key 3 that was passed in.
  EXPECT_EQ(Ext::ToResearchText(3), "Lv.4 Armour");
  EXPECT_EQ(Ext::ToResearchText(4), "");
  const auto& vip = Zov::Table::Manager::skill_vip;
  EXPECT_EQ(Ext::ToSkillVIPValue(vip.GetItem(1)), "2.5% faster");
  // The value must print as its short decimal form, without the extra digits a binary fraction
  // such as 0.1 can bring.
  EXPECT_EQ(Ext::ToSkillVIPValue(vip.GetItem(2)), "0.1");
  // VALUE_DESC wins over both VALUE and _DESC2: neither the 9 nor "% faster" appears.
  EXPECT_EQ(Ext::ToSkillVIPValue(vip.GetItem(3)), "Free chest");
  EXPECT_EQ(Ext::ToSkillVIPValue(nullptr), "");
  // Each language is named in itself, whatever the player's language.
  EXPECT_EQ(Ext::ToLanguageLabelText("KOR"), "한국어");
  // The code picks the row and also the column. For KOR it is row 101591 read in its KOR column,
  // although systemLanguage still answers ENG.
  EXPECT_EQ(Ext::ToLanguageLabelText("ENG"), "English");
  // Any other code: the ISO list's native name.
  EXPECT_EQ(Ext::ToLanguageLabelText("DEU"), Zov::Utility::ISO::ISOLanguage::GetNativeNameByAlpha3("DEU"));
}

TEST_F(UiExtensionTextTest, FleetStatusAndMissionValues) {
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":106716,"ENG":"Salvaging"},{"KEY":102975,"ENG":"Harvesting"}])", false));
  auto info = std::make_shared<Zov::Data::Source::Packet::FleetInfo>();
  info->event_command = 511;
  info->resource_type = "wrecked_ship";
  // The fleet shares the record instead of copying it: resource_type is changed through info
  // further down, and the same fleet object then reports the new status.
  Zov::Data::Target::Fleet fleet(info);
  EXPECT_EQ(Ext::StatusText(fleet), "Salvaging");
  // The command stays 511, so the change of text comes from the resource type alone.
  info->resource_type = "metal";
  EXPECT_EQ(Ext::StatusText(fleet), "Harvesting");

  Zov::Table::mission_sector_achievementTableItem row;
  row.CODE = 11002;
  row.VALUE = 40;
  // For group 11 the goal is a single success, so the 40 in VALUE is ignored. The group is the
  // argument here, not derived from CODE: the same row with group 12 gives 40.
  EXPECT_EQ(Ext::MissionValue(row, 11), 1) << "whatever VALUE holds";
  EXPECT_EQ(Ext::MissionValue(row, 12), 40);
  row.CODE = 13077;
  // 119 / 60 is cut to 1, not rounded to 2.
  EXPECT_EQ(Ext::MissionDisplayValue(row, 119), 1) << "seconds shown as whole minutes";
  // CODE is still 13077, but the given group 12 takes the place of the one from CODE, so the
  // seconds are not divided.
  EXPECT_EQ(Ext::MissionDisplayValue(row, 12, 119), 119);
  row.CODE = 13001;
  // Within group 13 the division hangs on the code: 13001 keeps its 119.
  EXPECT_EQ(Ext::MissionDisplayValue(row, 119), 119);
}

TEST_F(UiExtensionTextTest, CaptainSkillDescriptions) {
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":600,"ENG":"Attack +"},{"KEY":601,"ENG":"%"},
          {"KEY":602,"ENG":"Deals {@param/EFF1_VALUE} for {@param/EFF1_TURN} turns at {@param/PERCENT}%"}])",
      false));
  // TYPE chooses how a text is built: 0 computes a number between _DESC1 and _DESC2, 1 fills the
  // placeholders of _DESC1 from the trigger row named by ABILITY_KEY, and 2 gives no text even
  // though _DESC1 is set.
  ASSERT_TRUE(Zov::Table::Manager::skill_hero.LoadTable(
      R"([{"KEY":"plain","TYPE":0,"VALUE":1.5,"FACTOR":0.1,"_DESC1":600,"_DESC2":601},
          {"KEY":"trigger","TYPE":1,"ABILITY_KEY":9,"_DESC1":602},
          {"KEY":"lost","TYPE":1,"ABILITY_KEY":10,"_DESC1":602},
          {"KEY":"other","TYPE":2,"_DESC1":600}])",
      false));
  // EFF1_VALUE holds one number per level, split by "|", while EFF1_TURN and PERCENT are plain
  // numbers here.
  ASSERT_TRUE(Zov::Table::Manager::skill_hero_trigger.LoadTable(
      R"([{"KEY":9,"EFF1_VALUE":"100|1500|2500","EFF1_TURN":3,"PERCENT":12.5}])", false));
  const auto& skills = Zov::Table::Manager::skill_hero;
  // The value grows from level 1 on: 1.5 + 0.1 * (3 - 1) = 1.7.
  EXPECT_EQ(Ext::ToSkillHeroDescription(skills.GetItem("plain"), 3), "Attack + 1.7%");
  // Level 2 takes the second entry of "100|1500|2500", counted from 1, and shows it with a group
  // separator.
  EXPECT_EQ(Ext::ToSkillHeroDescription(skills.GetItem("trigger"), 2), "Deals 1,500 for 3 turns at 12.5%");
  // ABILITY_KEY 10 has no trigger row. Only a non-empty result is required, so the exact wording
  // for this case is left open.
  EXPECT_NE(Ext::ToSkillHeroDescription(skills.GetItem("lost"), 2), "") << "without a trigger row the text is still parsed";
  EXPECT_EQ(Ext::ToSkillHeroDescription(skills.GetItem("other"), 1), "");
  EXPECT_EQ(Ext::ToSkillHeroDescription(nullptr, 1), "");
}

// The group decides which inputs fill the sentence. Group 11 uses only the target; 12 adds the
// value as {1}; 13 uses only the value; 14 builds its word from targetInt; 16 fills level, name
// and value in that order.
TEST_F(UiExtensionTextTest, MissionGoalsAsSentences) {
  namespace T = Zov::Table;
  ASSERT_TRUE(T::Manager::str_table.LoadTable(
      R"([{"KEY":900,"ENG":"Do {0}"},{"KEY":901,"ENG":"{0} x{1}"},{"KEY":902,"ENG":"Wait {0}"},
          {"KEY":903,"ENG":"Plain {0}"},{"KEY":904,"ENG":"Lv{0} {1}: {2}"},{"KEY":905,"ENG":"Research {0} {1}"},
          {"KEY":500,"ENG":"Frigate"},{"KEY":501,"ENG":"Shields"},{"KEY":502,"ENG":"Nova"},{"KEY":503,"ENG":"Depot"},
          {"KEY":504,"ENG":"Ore"},{"KEY":505,"ENG":"Raiders"},{"KEY":506,"ENG":"Archive"},
          {"KEY":100194,"ENG":"Mineral"},{"KEY":100905,"ENG":"Special"},{"KEY":102331,"ENG":"Carrier"},
          {"KEY":101498,"ENG":"Grade 4"},{"KEY":100200,"ENG":"Fighter"},{"KEY":106009,"ENG":"Rank 4"},
          {"KEY":103933,"ENG":"Planet 4"},{"KEY":100513,"ENG":"Pirates"}])",
      false));
  ASSERT_TRUE(T::Manager::unit_ship.LoadTable(R"([{"KEY":7,"_NAME":500}])", false));
  ASSERT_TRUE(T::Manager::skill_lab.LoadTable(R"([{"KEY":3,"_NAME":501,"GRADE":4}])", false));
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"h_nova","_NAME":502}])", false));
  ASSERT_TRUE(T::Manager::module_base.LoadTable(R"([{"KEY":"depot","_NAME":503}])", false));
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":44,"_NAME":504}])", false));
  // Both groups have level 5, and the name key of g1 has no text. Looking up by level alone could
  // pick g1, so "Raiders" proves that kind and level are both compared.
  ASSERT_TRUE(T::Manager::enemy_group.LoadTable(
      R"([{"KEY":"g1","KIND":2,"LEVEL":5,"_NAME":599},{"KEY":"g2","KIND":3,"LEVEL":5,"_NAME":505}])", false));
  // Row 62 has no name on purpose: it exists, but must give an empty word just as an unknown
  // target does.
  ASSERT_TRUE(T::Manager::mission_sector_achievement.LoadTable(R"([{"KEY":61,"_NAME":506},{"KEY":62}])", false));

  // The fields after the label follow the parameter order of Description. Most are plain int32_t,
  // so two swapped numbers in a row would still compile.
  struct Goal {
    const char* what;
    int32_t value, code;
    std::string target;
    // desc is the str_table key of the sentence. The group is passed apart from the code, though
    // in these rows it equals code / 1000.
    int32_t desc, targetInt, group;
    std::string expected;
  };
  // What a failed lookup does depends on the group. A missing ship in group 12 leaves an empty
  // word, " x3", but a missing enemy group in 16 drops the whole sentence. Code 13077 divides by
  // 60, so 7200 shows as 120, while 13001 shows "7,200". In 16002 the target "3" is the enemy kind
  // and targetInt 5 its level. Group 15 returns the sentence with {0} unfilled.
  for (const Goal& g : std::vector<Goal>{
           {"research by lab key: name and grade", 0, 11001, "3", 905, 0, 11, "Research Shields 4"},
           {"11001 without a number: an empty word", 0, 11001, "x", 900, 0, 11, "Do "},
           {"captain by key", 0, 11002, "h_nova", 900, 0, 11, "Do Nova"},
           {"the target text itself", 0, 11003, "anything", 900, 0, 11, "Do anything"},
           {"sector archive by number", 0, 11004, "61", 900, 0, 11, "Do Archive"},
           {"sector archive row without a name", 0, 11004, "62", 900, 0, 11, "Do "},
           {"sector archive: not a number", 0, 11004, "abc", 900, 0, 11, "Do "},
           {"module by key", 0, 11005, "depot", 900, 0, 11, "Do Depot"},
           {"other code of group 11: the target text", 0, 11099, "free", 900, 0, 11, "Do free"},
           {"ship by number, value with commas", 12000, 12002, "7", 901, 0, 12, "Frigate x12,000"},
           {"ship missing: empty word", 3, 12004, "8", 901, 0, 12, " x3"},
           {"item by number", 2, 12009, "44", 901, 0, 12, "Ore x2"},
           {"code outside the list: the target text", 2, 12010, "free", 901, 0, 12, "free x2"},
           {"time in seconds as minutes", 7200, 13077, "", 902, 0, 13, "Wait 120"},
           {"other group 13 codes: the value", 7200, 13001, "", 902, 0, 13, "Wait 7,200"},
           {"resource word", 5, 14002, "", 901, 1, 14, "Mineral x5"},
           {"14003 for 99", 5, 14003, "", 901, 99, 14, "Special x5"},
           {"14012 for 99", 5, 14012, "", 901, 99, 14, "Carrier x5"},
           {"grade", 5, 14004, "", 901, 4, 14, "Grade 4 x5"},
           {"ship kind", 5, 14014, "", 901, 1, 14, "Fighter x5"},
           {"enemy group kind", 5, 14013, "", 901, 1, 14, "Pirates x5"},
           {"common grade", 5, 14035, "", 901, 4, 14, "Rank 4 x5"},
           {"planet grade", 5, 14032, "", 901, 4, 14, "Planet 4 x5"},
           {"other group 14 codes: the digits", 5, 14099, "", 901, 31, 14, "31 x5"},
           {"group 15: the format alone", 5, 15001, "", 903, 0, 15, "Plain {0}"},
           {"module level", 3, 16001, "depot", 904, 9, 16, "Lv9 Depot: 3"},
           {"enemy group by kind and level", 3, 16002, "3", 904, 5, 16, "Lv5 Raiders: 3"},
           {"enemy group missing", 3, 16002, "4", 904, 5, 16, ""},
           {"other group 16 code", 3, 16003, "3", 904, 5, 16, ""},
           {"group without a sentence", 3, 17001, "3", 900, 5, 17, ""}}) {
    EXPECT_EQ(Ext::Description(g.value, g.code, g.target, g.desc, g.targetInt, g.group), g.expected) << g.what;
  }

  // The row forms read VALUE, CODE, TARGET_STRING, DESC2 and TARGET_INT.
  T::mission_sector_achievementTableItem row;
  row.CODE = 12002;
  row.TARGET_STRING = 7;
  row.VALUE = 4;
  row.DESC2_ = 901;
  // 12002 / 1000 = 12, so the target is looked up as ship 7 and VALUE becomes {1}.
  EXPECT_EQ(Ext::Description(row), "Frigate x4") << "group from CODE / 1000";
  row.DESC2_ = 902;
  // Under group 12 the {0} would have been the ship's name; group 13 puts the value there. It
  // stays 4 because only code 13077 is turned into minutes.
  EXPECT_EQ(Ext::Description(row, 13), "Wait 4") << "the given group wins";
}

}  // namespace
