/*
 * Exercises the battle tables' look-ups: a row chosen by battle point, limits by text key, a rate
 * by threshold, and command names turned into numbers. Each test loads JSON rows into the static
 * tables of the manager and then queries them. The command tests also install parser functions
 * through static pointers on the row type, and whether these are set before or after a row is
 * first read decides what the row keeps.
 */
#include "data/tables/battle_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Table::command_caseTableItem;
using TableMgr = Zov::Table::Manager;

class BattleTablesTest : public ZovTest::LoopFixture {
 protected:
  // The parser pointers are static and would outlive the test; the test that reads rows before any
  // parser is installed needs them null at its start.
  void TearDown() override {
    command_caseTableItem::CommandParser = nullptr;
    command_caseTableItem::TargetTypeParser = nullptr;
    ZovTest::LoopFixture::TearDown();
  }
};

TEST_F(BattleTablesTest, BattleExpectationByLevelKindAndPoint) {
  // The rows are out of point order on purpose. Keys 1 and 5 tie at 100 points, and key 4 differs
  // only in kind, so it would win for -10 if the kind were ignored.
  ASSERT_TRUE(TableMgr::battle_expect.LoadTable(R"([
    {"KEY":1,"ENEMY_LEVEL":5,"ENEMY_KIND":1,"BP":100},
    {"KEY":2,"ENEMY_LEVEL":5,"ENEMY_KIND":1,"BP":0},
    {"KEY":3,"ENEMY_LEVEL":5,"ENEMY_KIND":1,"BP":500},
    {"KEY":4,"ENEMY_LEVEL":5,"ENEMY_KIND":2,"BP":-100},
    {"KEY":5,"ENEMY_LEVEL":5,"ENEMY_KIND":1,"BP":100}])",
                                               false));
  struct Case {
    int32_t point;
    int32_t key;
  };
  // The row with the highest BP not above the point wins, and the first one on a tie: 250 passes 0
  // and 100 but not 500, so key 1 is returned. A point below every threshold, such as -10, falls
  // back to the lowest row, key 2.
  for (const Case& c : {Case{250, 1}, Case{500, 3}, Case{-10, 2}, Case{100, 1}, Case{99999, 3}}) {
    const auto* row = TableMgr::battle_expect.GetItemByTypeAndPoint(5, 1, c.point);
    ASSERT_NE(row, nullptr) << c.point;
    EXPECT_EQ(row->KEY, c.key) << c.point;
  }
  EXPECT_EQ(TableMgr::battle_expect.GetItemByTypeAndPoint(6, 1, 0), nullptr);
}

TEST_F(BattleTablesTest, BattleLimitLookUpsAndTheirNeutralValues) {
  ASSERT_TRUE(TableMgr::battle_limit.LoadTable(
      R"([{"KEY":"monster_1","AP":3,"NEED_ITEM":900,"NEED_NUM":2,"SPEED_ADJUST":80}])", false));
  EXPECT_EQ(TableMgr::battle_limit.GetAP("monster_1"), 3);
  EXPECT_EQ(TableMgr::battle_limit.GetAP("nothing"), 0);
  EXPECT_FLOAT_EQ(TableMgr::battle_limit.GetSpeedAdjust("monster_1"), 80.0f);
  // The neutral speed is 100, not 0, so a caller that has no limit row still gets a usable
  // percentage-like value.
  EXPECT_FLOAT_EQ(TableMgr::battle_limit.GetSpeedAdjust("nothing"), 100.0f);
  // Arbitrary marks that show a failed look-up leaves both outputs as they were.
  int32_t item = 7;
  int32_t num = 8;
  EXPECT_FALSE(TableMgr::battle_limit.GetNeedItem("nothing", item, num));
  EXPECT_EQ(item, 7);
  EXPECT_EQ(num, 8);
  EXPECT_TRUE(TableMgr::battle_limit.GetNeedItem("monster_1", item, num));
  EXPECT_EQ(item, 900);
  EXPECT_EQ(num, 2);
}

TEST_F(BattleTablesTest, ExploreRateWalksThresholdsInRowOrder) {
  // Must come before the load: an empty table gives 0, while the loaded one gives at least the
  // first row's rate.
  EXPECT_FLOAT_EQ(TableMgr::explore_rate.GetRateByBattlePoint(1), 0.0f);
  ASSERT_TRUE(TableMgr::explore_rate.LoadTable(
      R"([{"KEY":1,"BP":100,"ADD_RATE":1},{"KEY":2,"BP":200,"ADD_RATE":2},{"KEY":3,"BP":300,"ADD_RATE":3}])", false));
  struct Case {
    int32_t point;
    float rate;
  };
  // Here a point takes the next threshold up, unlike the battle expectation: 150 is past 100 and
  // gets the rate of the 200 row. Points beyond the last threshold keep the last rate, and -5 gets
  // the first.
  for (const Case& c : {Case{150, 2}, Case{300, 3}, Case{1000, 3}, Case{-5, 1}}) {
    EXPECT_FLOAT_EQ(TableMgr::explore_rate.GetRateByBattlePoint(c.point), c.rate) << c.point;
  }
}

// Counts calls to the command parser, so that tests can tell a kept result from a second parse;
// set it to 0 just before the reads to be counted.
int parses = 0;
bool ParseCommandName(std::string_view name, int32_t& value) {
  ++parses;
  if (name == "SCOUT_DEPART") {
    value = 701;
    return true;
  }
  return false;
}
// Matches lower case only, so finding "MONSTER" proves that the row lowers the key before it asks.
bool ParseTargetName(std::string_view name, int32_t& value) {
  if (name == "monster") {
    value = 3;
    return true;
  }
  return false;
}

TEST_F(BattleTablesTest, CommandCaseParsesOnceAndKeepsFailures) {
  command_caseTableItem::CommandParser = &ParseCommandName;
  command_caseTableItem::TargetTypeParser = &ParseTargetName;
  ASSERT_TRUE(TableMgr::command_case.LoadTable(R"([
    {"KEY":1,"START_COMMAND":"SCOUT_DEPART","ACTION_COMMAND":"NO_SUCH","BATTLE_LIMIT_KEY":"MONSTER","OWNER_TYPE":6},
    {"KEY":2,"START_COMMAND":"391","ACTION_COMMAND":"","BATTLE_LIMIT_KEY":"nowhere"}])",
                                              false));
  auto* row = TableMgr::command_case.GetItem(1);
  // Three reads follow but two parses are expected: one for SCOUT_DEPART and one for NO_SUCH,
  // whose second read uses the kept 0.
  parses = 0;
  EXPECT_EQ(row->StartCommand(), 701);
  EXPECT_EQ(row->ActionCommand(), 0);
  EXPECT_EQ(row->ActionCommand(), 0);
  EXPECT_EQ(parses, 2) << "a failed parse is kept, not retried";
  EXPECT_EQ(row->TargetType(), 3) << "the key is read in lower case";
  EXPECT_EQ(static_cast<int32_t>(row->OwnerType()), 6);

  auto* second = TableMgr::command_case.GetItem(2);
  EXPECT_EQ(second->StartCommand(), 391) << "a decimal number names its value";
  EXPECT_EQ(second->TargetType(), 0);
}

}  // namespace

namespace {

// A row read before start-up installs the parsers (a table loaded early) does
// not keep None: once the parsers are there, it reads its names.
TEST_F(BattleTablesTest, ARowReadBeforeTheParsersAreInstalledParsesLater) {
  // No parser is installed yet, so the names cannot be resolved on the first reads below.
  ASSERT_TRUE(TableMgr::command_case.LoadTable(
      R"([{"KEY":1,"START_COMMAND":"SCOUT_DEPART","ACTION_COMMAND":"SCOUT_DEPART","BATTLE_LIMIT_KEY":"MONSTER"},
          {"KEY":2,"START_COMMAND":"391","ACTION_COMMAND":"NO_SUCH","BATTLE_LIMIT_KEY":"nowhere"}])",
      false));
  auto* row = TableMgr::command_case.GetItem(1);
  auto* number = TableMgr::command_case.GetItem(2);
  EXPECT_EQ(row->StartCommand(), 0);
  EXPECT_EQ(row->ActionCommand(), 0);
  EXPECT_EQ(row->TargetType(), 0);
  EXPECT_EQ(number->StartCommand(), 391) << "a number needs no parser";

  // The same row objects are read again without a reload, so the earlier zeros must not have been
  // stored as results.
  command_caseTableItem::CommandParser = &ParseCommandName;
  command_caseTableItem::TargetTypeParser = &ParseTargetName;
  EXPECT_EQ(row->StartCommand(), 701);
  EXPECT_EQ(row->ActionCommand(), 701);
  EXPECT_EQ(row->TargetType(), 3);
  // This first read with a parser present fails and stores the failure; the counter is then
  // cleared to show that the next read does not parse.
  EXPECT_EQ(number->ActionCommand(), 0);
  parses = 0;
  EXPECT_EQ(number->ActionCommand(), 0);
  EXPECT_EQ(parses, 0) << "a failure with the parser installed is kept";
}

// A command written as a number reads as the tables read integers everywhere:
// white space around it and one sign allowed, nothing else.
TEST_F(BattleTablesTest, CommandNumbersReadWithTheInvariantIntegerRules) {
  command_caseTableItem::CommandParser = &ParseCommandName;
  ASSERT_TRUE(TableMgr::command_case.LoadTable(R"([
    {"KEY":1,"START_COMMAND":" 391 "},{"KEY":2,"START_COMMAND":"+391"},{"KEY":3,"START_COMMAND":"-7"},
    {"KEY":4,"START_COMMAND":"39 1"},{"KEY":5,"START_COMMAND":"3.5"},{"KEY":6,"START_COMMAND":"99999999999"}])",
                                              false));
  struct Case {
    int32_t key;
    int32_t command;
  };
  // The last value is above the 32-bit maximum of 2147483647 and gives 0 instead of a wrapped
  // number. The inner space and the decimal point also make a text no integer, and the parser does
  // not know it as a name either.
  for (const Case& c : {Case{1, 391}, Case{2, 391}, Case{3, -7}, Case{4, 0}, Case{5, 0}, Case{6, 0}}) {
    EXPECT_EQ(TableMgr::command_case.GetItem(c.key)->StartCommand(), c.command) << c.key;
  }
}

}  // namespace
