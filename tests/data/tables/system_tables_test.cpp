/*
 * Checks the look-ups of the word filter, colour, advertising and guidance tables against a few
 * JSON rows loaded into the Manager's static tables. Every load here replaces the rows of its
 * table, so the answers depend on the latest text alone. Coloured localisation joins two tables
 * and a service: the text comes from str_table in the language that systemLanguage gives, and its
 * colour tag from color_hex.
 */
#include "data/tables/system_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;

class SystemTablesTest : public ZovTest::LoopFixture {};

TEST_F(SystemTablesTest, ProhibitedWordsMatchTheLoweredTextByType) {
  auto& words = TableMgr::prohibit_word;
  ASSERT_TRUE(words.LoadTable(R"([{"KEY":"badword","TYPE":2},{"KEY":"spam","TYPE":1},{"KEY":"Caps","TYPE":1},
                                  {"KEY":"злой","TYPE":2},{"KEY":"","TYPE":1},{"KEY":"ham","TYPE":1}])",
                              false));
  // The text is lowered and then searched for each key as a substring: "mybadwordguild" contains
  // "badword".
  EXPECT_TRUE(words.HasProhibitWordGuild("MyBadWordGuild"));
  EXPECT_TRUE(words.HasProhibitWordCommanderNickName("xSPAMx"));
  EXPECT_TRUE(words.HasProhibitWordCommanderTextProfile("ЗЛОЙ капитан")) << "Cyrillic is lowered too";
  // Only the text is lowered, to "caps", while the key stays "Caps"; keys must therefore be stored
  // in lower case to have an effect.
  EXPECT_FALSE(words.HasProhibitWordGuild("Caps")) << "a key with a capital never matches";
  // An empty key is a substring of every text, so without special handling that one row would
  // refuse all names.
  EXPECT_FALSE(words.HasProhibitWordGuild("friendly")) << "an empty word refuses nothing";
  EXPECT_FALSE(words.HasProhibitWordGuild(""));
  const int32_t only_three[] = {3};
  EXPECT_FALSE(words.HasProhibitWord("badword", only_three));
  // The list names the types to search, so an empty list searches no row.
  EXPECT_FALSE(words.HasProhibitWord("badword", {}));
  // Chat filters are the TYPE 1 keys in row order, passed on unchanged, with the empty and the
  // capitalised key included.
  EXPECT_EQ(words.ChatFilters(), (std::vector<std::string>{"spam", "Caps", "", "ham"}));

  ASSERT_TRUE(words.LoadTable(R"([{"KEY":"badword","TYPE":3}])", false));
  // TYPE 3 counts for neither the guild check nor the chat filters, so the same word is now
  // accepted.
  EXPECT_FALSE(words.HasProhibitWordGuild("MyBadWordGuild"));
  EXPECT_TRUE(words.ChatFilters().empty());
}

TEST_F(SystemTablesTest, ColoursReadAsHtmlColours) {
  auto& colours = TableMgr::color_hex;
  ASSERT_TRUE(colours.LoadTable(R"([{"KEY":1,"HEX_COLOR":"ff0000"},{"KEY":2,"HEX_COLOR":"ff000080"},
                                    {"KEY":3,"HEX_COLOR":"0f0"},{"KEY":4,"HEX_COLOR":"red"},{"KEY":5}])",
                                false));
  EXPECT_EQ(colours.GetColor(1), Engine::Color(1, 0, 0, 1));
  // Eight digits carry alpha last: hex 80 is 128, and 128 / 255 is about 0.5. Six digits leave
  // alpha at 1.
  EXPECT_EQ(colours.GetColor(2), Engine::Color(1, 0, 0, 128 / 255.0f));
  // In the three-digit form each digit stands for a doubled one, so 0f0 reads as 00ff00.
  EXPECT_EQ(colours.GetColor(3), Engine::Color(0, 1, 0, 1));
  EXPECT_EQ(colours.GetColor(4), Engine::Color::white()) << "a colour that does not read";
  EXPECT_EQ(colours.GetColor(5), Engine::Color::white());
  EXPECT_EQ(colours.GetColor(99), Engine::Color::clear()) << "no row";

  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":7,"KOR":"희귀","ENG":"Rare"}])", false));
  Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
  EXPECT_EQ(Zov::Extension::ToLocalize(7, 1), "[ff0000]Rare[-]");
  // Colour key 99 has no row, so the text comes back without tags.
  EXPECT_EQ(Zov::Extension::ToLocalize(7, 99), "Rare");
}

TEST_F(SystemTablesTest, AdvertisingRowsByKind) {
  auto& ads = TableMgr::ad_ui;
  ASSERT_TRUE(ads.LoadTable(R"([{"KEY":"SHORTEN_TIME_AD","USE":1,"DAILY_LIMIT":5},{"KEY":"BROADCAST_CENTER_ON","USE":0}])",
                            false));
  ASSERT_NE(ads.GetShortenAD(), nullptr);
  EXPECT_EQ(ads.GetShortenAD()->DAILY_LIMIT, 5);
  // The row is returned even with USE 0, so a caller has to test USE itself.
  EXPECT_EQ(ads.GetBroadcastCenterAD()->USE, 0);
  EXPECT_EQ(ads.GetGachaAD(), nullptr) << "a kind without a row is not offered";
}

TEST_F(SystemTablesTest, GuidanceRowsKeepTheirLinks) {
  ASSERT_TRUE(TableMgr::shortcut_acquire.LoadTable(
      R"([{"KEY":1,"ITEM":10},{"KEY":2,"ITEM":20},{"KEY":3,"ITEM":10},{"KEY":4,"ITEM":10}])", false));
  std::vector<int32_t> keys;
  for (const auto* row : TableMgr::shortcut_acquire.GetShortcutKeys(10)) keys.push_back(row->KEY);
  EXPECT_EQ(keys, (std::vector<int32_t>{1, 3, 4}));
  EXPECT_TRUE(TableMgr::shortcut_acquire.GetShortcutKeys(30).empty());

  ASSERT_TRUE(TableMgr::trigger_base.LoadTable(
      R"([{"PARAMETER5":"e","PARAMETER2":"b","KEY":1,"PARAMETER1":"a","PARAMETER4":"d","PARAMETER3":"c"}])", false));
  // The members are given out of order on purpose: the list follows the column numbers, not the
  // order in the text.
  EXPECT_EQ(TableMgr::trigger_base.GetItem(1)->Parameters(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  ASSERT_TRUE(TableMgr::shortcut_base.LoadTable(R"([{"KEY":1,"PARAMETER6":"f","PARAMETER1":"a"}])", false));
  // Unset parameters stay in the list as empty texts, so "f" keeps index 5 and positions never
  // shift.
  EXPECT_EQ(TableMgr::shortcut_base.GetItem(1)->Parameters(), (std::vector<std::string>{"a", "", "", "", "", "f"}));
}

}  // namespace
