/*
 * Checks the lookups on event tables: typed reads of configuration texts, chains of missions,
 * filtered and sorted point lists, level bands, and rows read as missions through a common
 * interface. The tests load rows in an order that differs from the expected one, so that sorting
 * and tie-breaking show in the results. Lookups that find nothing give a null row, an empty list
 * or a zero value, depending on the return type. Number parsing for floats depends on the current
 * culture, so the test that changes it also restores it.
 */
#include "data/tables/event_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/string_tables.h"
#include "platform/engine/culture.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;

class EventTablesTest : public ZovTest::LoopFixture {};

// Reduces rows to their keys so that one comparison covers both which rows came back and their
// order. The pointers must not be null.
template <typename Row>
std::vector<int32_t> Keys(const std::vector<Row*>& rows) {
  std::vector<int32_t> keys;
  for (const Row* row : rows) keys.push_back(row->KEY);
  return keys;
}

TEST_F(EventTablesTest, ColumnsInDeclarationOrder) {
  const auto& fields = TableMgr::event_base.RowInfo().Fields();
  // A fatal check, because the lines below index up to position 23 and would read past a shorter
  // list.
  ASSERT_EQ(fields.size(), 24u);
  EXPECT_EQ(fields[3].Name(), "_NAME");
  EXPECT_EQ(fields[20].Name(), "ICON_MENU");
  EXPECT_EQ(fields[23].Name(), "CAL_ICON");
  EXPECT_EQ(TableMgr::event_personal.RowInfo().Fields().size(), 27u);
  EXPECT_EQ(TableMgr::event_ui_collection.RowInfo().Fields().size(), 27u);
  EXPECT_EQ(TableMgr::event_ui_rescueprisoner.RowInfo().Fields().size(), 19u);
  EXPECT_EQ(TableMgr::event_variation.RowInfo().Fields().size(), 19u);
  // A guide page's _DESC is a text (digits or an image name), not a text id.
  ASSERT_TRUE(TableMgr::event_guide_contents.LoadTable(R"([{"KEY":1,"TYPE":2,"_DESC":"guide_img_01"}])", false));
  EXPECT_EQ(TableMgr::event_guide_contents.GetItem(1)->DESC_, "guide_img_01");
}

TEST_F(EventTablesTest, ConfigGettersReadTheirTypeOrZero) {
  ASSERT_TRUE(TableMgr::event_config.LoadTable(R"([
    {"KEY":"I","VALUE":"42"},{"KEY":"BIG","VALUE":"5000000000"},{"KEY":"F","VALUE":"1.5"},
    {"KEY":"BAD","VALUE":"x1"},{"KEY":"EMPTY","VALUE":""},{"KEY":"FC","VALUE":"1,5"}])",
                                              false));
  struct Case {
    const char* key;
    int32_t asInt;
    int64_t asLong;
    const char* asString;
  };
  // A value that does not fit the requested type gives 0, never a part of it: 5000000000 is not
  // wrapped to 705032704 as an int, and "1.5" is not cut to 1. A missing key reads the same as an
  // empty value.
  for (const Case& c : {Case{"I", 42, 42, "42"}, Case{"BIG", 0, 5000000000LL, "5000000000"}, Case{"BAD", 0, 0, "x1"},
                        Case{"EMPTY", 0, 0, ""}, Case{"MISSING", 0, 0, ""}, Case{"F", 0, 0, "1.5"}}) {
    EXPECT_EQ(TableMgr::event_config.GetInt(c.key), c.asInt) << c.key;
    EXPECT_EQ(TableMgr::event_config.GetLong(c.key), c.asLong) << c.key;
    EXPECT_EQ(TableMgr::event_config.GetString(c.key), c.asString) << c.key;
  }
  EXPECT_FLOAT_EQ(TableMgr::event_config.GetFloat("BAD"), 0.0f);
  EXPECT_FLOAT_EQ(TableMgr::event_config.GetFloat("MISSING"), 0.0f);

  // The device's number format decides, group separators included: a decimal
  // point reads 1.5 as one and a half, a decimal comma reads its "." as a
  // thousands separator.
  struct CultureBack {
    // Runs when the test body ends, so the decimal comma set below does not carry over into later
    // tests that parse numbers.
    ~CultureBack() { Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::InvariantCulture()); }
  } cultureBack;
  Engine::CultureInfo comma;
  comma.name = "de-DE";
  comma.numberDecimalSeparator = ",";
  comma.numberGroupSeparator = ".";
  struct FloatCase {
    const char* key;
    float point;
    float comma;
  };
  // The rows are loaded once and read under both cultures, so the text must be parsed at each
  // call; a float stored at load time would fail half of these checks. Under the decimal comma
  // "1.5" loses its separator and becomes 15, and "1,5" does the same under the invariant culture.
  for (const FloatCase& c : {FloatCase{"F", 1.5f, 15.0f}, FloatCase{"FC", 15.0f, 1.5f}}) {
    Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::InvariantCulture());
    EXPECT_FLOAT_EQ(TableMgr::event_config.GetFloat(c.key), c.point) << c.key;
    Engine::CultureInfo::SetCurrentCulture(comma);
    EXPECT_FLOAT_EQ(TableMgr::event_config.GetFloat(c.key), c.comma) << c.key << " with a decimal comma";
  }
}

TEST_F(EventTablesTest, CollectLevelAndMissionChains) {
  ASSERT_TRUE(TableMgr::event_collect_level.LoadTable(R"([
    {"KEY":1,"SUB_KEY":7,"LEVEL":2},{"KEY":2,"SUB_KEY":7,"LEVEL":5},{"KEY":3,"SUB_KEY":7,"LEVEL":5},
    {"KEY":4,"SUB_KEY":8,"LEVEL":9}])",
                                                     false));
  // The argument is matched against SUB_KEY, not KEY. Rows 1 to 3 qualify with levels 2, 5 and 5.
  EXPECT_EQ(TableMgr::event_collect_level.GetMaxTableItem(7)->KEY, 2) << "equal levels: the first in table order";
  EXPECT_EQ(TableMgr::event_collect_level.GetMaxTableItem(9), nullptr);

  ASSERT_TRUE(TableMgr::event_collect_mission.LoadTable(R"([
    {"KEY":10,"STEP":1,"NEXT":11},{"KEY":11,"STEP":2,"NEXT":12},{"KEY":12,"STEP":3,"NEXT":0},
    {"KEY":20,"STEP":4,"NEXT":99},
    {"KEY":30,"STEP":1,"NEXT":31},{"KEY":31,"STEP":2,"NEXT":30}])",
                                                       false));
  struct Case {
    int32_t key;
    int32_t step;
  };
  // Following NEXT from 10 goes through 11 to 12, where 0 ends the chain at step 3; starting
  // midway gives the same end. Row 20 points to the absent row 99, so its own step 4 stands, and
  // an unknown start gives 0.
  for (const Case& c : {Case{10, 3}, Case{11, 3}, Case{12, 3}, Case{20, 4}, Case{5, 0}}) {
    EXPECT_EQ(TableMgr::event_collect_mission.GetMaxStep(c.key), c.step) << c.key;
  }
  ZovTest::LogCapture log;
  // From 30 the chain goes to 31, whose NEXT is 30 again. The walk must notice the visited row or
  // it would never return.
  EXPECT_EQ(TableMgr::event_collect_mission.GetMaxStep(30), 2) << "a cycle ends at the row before the repeat";
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(EventTablesTest, PointListsAreFilteredAndStablySorted) {
  ASSERT_TRUE(TableMgr::event_reward_point.LoadTable(R"([
    {"KEY":1,"EVENT_CODE":5,"CODE":1,"POINT1":30,"POINT2":1},{"KEY":2,"EVENT_CODE":5,"CODE":1,"POINT1":10,"POINT2":3},
    {"KEY":3,"EVENT_CODE":5,"CODE":2,"POINT1":20,"POINT2":2},{"KEY":4,"EVENT_CODE":5,"CODE":1,"POINT1":10,"POINT2":2},
    {"KEY":5,"EVENT_CODE":6,"CODE":1,"POINT1":1}])",
                                                    false));
  // Ordered by POINT1: rows 2 and 4 tie at 10 and keep their table order, then row 3 with 20 and
  // row 1 with 30. The second argument in the next check narrows this by CODE, which drops row 3.
  EXPECT_EQ(Keys(TableMgr::event_reward_point.GetPointList(5)), (std::vector<int32_t>{2, 4, 3, 1}));
  EXPECT_EQ(Keys(TableMgr::event_reward_point.GetPointList(5, 1)), (std::vector<int32_t>{2, 4, 1}));
  // The same rows ordered by POINT2 instead: 1, 2 and 3 belong to rows 1, 4 and 2.
  EXPECT_EQ(Keys(TableMgr::event_reward_point.GetPoint2List(5, 1)), (std::vector<int32_t>{1, 4, 2}));
  EXPECT_TRUE(TableMgr::event_reward_point.GetPointList(7).empty());

  ASSERT_TRUE(TableMgr::event_get_point.LoadTable(R"([
    {"KEY":9,"EVENT_CODE":1,"MISSION_CODE":2},{"KEY":3,"EVENT_CODE":1,"MISSION_CODE":2},
    {"KEY":5,"EVENT_CODE":1,"MISSION_CODE":3}])",
                                                 false));
  // This list is ordered by KEY, so row 3 comes ahead of row 9 although it was loaded after it.
  EXPECT_EQ(Keys(TableMgr::event_get_point.GetList(1, 2)), (std::vector<int32_t>{3, 9}));
  ASSERT_TRUE(TableMgr::event_mission_stage.LoadTable(R"([
    {"KEY":1,"EVENT_CODE":4,"STEP":3},{"KEY":2,"EVENT_CODE":4,"STEP":1},{"KEY":3,"EVENT_CODE":8,"STEP":2}])",
                                                     false));
  // Ordered by STEP: row 2 has step 1 and row 1 has step 3.
  EXPECT_EQ(Keys(TableMgr::event_mission_stage.GetPointList(4)), (std::vector<int32_t>{2, 1}));
}

TEST_F(EventTablesTest, PersonalEventBandsRewardsAndMissions) {
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":800,"ENG":"first"},{"KEY":801,"ENG":"second"}])", false));
  ASSERT_TRUE(TableMgr::event_personal.LoadTable(R"([
    {"KEY":3,"KIND":1,"LEVEL":20},{"KEY":1,"KIND":1,"LEVEL":1},{"KEY":2,"KIND":1,"LEVEL":10},{"KEY":9,"KIND":2,"LEVEL":5},
    {"KEY":4,"KIND":3,"MISSION_CODE1":0,"MISSION_CODE2":3005,"MISSION_CODE3":4001,"_DESC1":800,"_DESC2":801,
     "P_REWARD_GROUP1":11,"P_REWARD_GROUP2":12,"P_REWARD_GROUP3":13}])",
                                                false));
  struct Case {
    int32_t kind;
    int32_t level;
    int32_t key;
  };
  // The row with the highest LEVEL not above the given one wins: 19 falls in the band that starts
  // at 10, and 25 in the one that starts at 20. A level below all bands still gets a row, here key
  // 3 for level 0, so callers see null only for an unknown kind.
  for (const Case& c : {Case{1, 5, 1}, Case{1, 10, 2}, Case{1, 19, 2}, Case{1, 25, 3}, Case{1, 0, 3}, Case{2, 0, 9}}) {
    const auto* row = TableMgr::event_personal.GetPersonalEventItem(c.kind, c.level);
    ASSERT_NE(row, nullptr) << c.kind << "/" << c.level;
    EXPECT_EQ(row->KEY, c.key) << c.kind << "/" << c.level;
  }
  EXPECT_EQ(TableMgr::event_personal.GetPersonalEventItem(7, 5), nullptr);

  const auto* row = TableMgr::event_personal.GetItem(4);
  // Each code is paired with the description of the same number: code 1 is 0 and is skipped along
  // with "first", while 3005 takes _DESC2. Code 3, for which the row has no description, is not
  // listed.
  EXPECT_EQ(row->MissionList(), (std::map<int32_t, std::string>{{3005, "second"}}));
  EXPECT_TRUE(TableMgr::event_personal.GetItem(1)->MissionList().empty());
  // Groups are numbered from 1 to 3 like their columns; 0 and 4 fall outside and give 0.
  EXPECT_EQ(row->GetRewardGroup(1), 11);
  EXPECT_EQ(row->GetRewardGroup(3), 13);
  EXPECT_EQ(row->GetRewardGroup(0), 0);
  EXPECT_EQ(row->GetRewardGroup(4), 0);
}

TEST_F(EventTablesTest, EventRowsAsMissions) {
  ASSERT_TRUE(TableMgr::event_collect_mission.LoadTable(
      R"([{"KEY":1,"KIND":4,"MISSION_CODE":3001,"TARGET_STRING":205,"TARGET_INT":2,"VALUE":9,"_DESC1":77,
           "SHORT_CUT":15,"SHORT_CUT_TYPE":2}])",
      false));
  ASSERT_TRUE(TableMgr::event_get_point.LoadTable(
      R"([{"KEY":2,"MISSION_CODE":4001,"TARGET_STRING":"radar","VALUE":3,"_DESC2":88}])", false));
  const Zov::Table::IMissionItem& collect = *TableMgr::event_collect_mission.GetItem(1);
  EXPECT_EQ(collect.KIND_(), 4);
  EXPECT_EQ(collect.CODE_(), 3001);
  // The column is a number in this table but the interface returns text, so 205 comes back as
  // "205".
  EXPECT_EQ(collect.TARGET_STRING_(), "205");
  EXPECT_EQ(collect.DESC1(), 77);
  // This row fills just _DESC1, and both description getters return it.
  EXPECT_EQ(collect.DESC2(), 77);
  EXPECT_EQ(collect.SHORT_CUT1_(), 15);
  EXPECT_EQ(collect.SHORT_CUT_TYPE_(), 2);
  // The row sets no sort value; the result equals its KEY.
  EXPECT_EQ(collect.SORT_(), 1);
  const Zov::Table::IMissionItem& point = *TableMgr::event_get_point.GetItem(2);
  EXPECT_EQ(point.KIND_(), 0);
  EXPECT_EQ(point.TARGET_STRING_(), "radar");
  // Here the two descriptions are not shared: with only _DESC2 filled, the first stays 0. The kind
  // and shortcut, also absent from the row, read 0.
  EXPECT_EQ(point.DESC1(), 0);
  EXPECT_EQ(point.DESC2(), 88);
  EXPECT_EQ(point.SHORT_CUT1_(), 0);
}

}  // namespace
