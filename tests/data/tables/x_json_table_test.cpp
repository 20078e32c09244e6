#include "data/tables/x_json_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/x/json_value.h"
#include "data/tables/table_columns.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace Zov::Table {

// A row with one column of every column type.
struct test_rowTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(test_rowTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, LEVEL)
    (float, RATE)
    (double, SCORE)
    (std::string, NAME)
    (int32_t, DESC_, "_DESC"))
  int32_t cache = -1;  // not a column: never filled
};
class test_rowTable : public XJsonTable<int32_t, test_rowTableItem> {
 public:
  void ResetTable() override { *this = test_rowTable(); }
};

ZOV_TABLE(test_textTable, test_textTableItem, std::string, (std::string, KEY)(int32_t, VALUE))

// A row that counts the rows alive, to see each row destroyed exactly once.
struct test_countedTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(test_countedTableItem, int32_t, (int32_t, KEY)(std::string, TEXT))
  test_countedTableItem(const test_countedTableItem&) = delete;
  test_countedTableItem& operator=(const test_countedTableItem&) = delete;
  ~test_countedTableItem() override { --alive; }
  static inline int alive = 0;

 private:
  struct Count {
    Count() { ++alive; }
  } count_;
};
class test_countedTable : public XJsonTable<int32_t, test_countedTableItem> {
 public:
  void ResetTable() override { *this = test_countedTable(); }
};

// A row with memory of its own beside its columns: a reload, a reset and
// the table's end must run its destructor, or the sanitizer reports a leak.
struct test_ownerTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(test_ownerTableItem, int32_t, (int32_t, KEY)(ColumnText, NAME)(ColumnText, NOTE))
  std::vector<std::string> cache;  // not a column
};
class test_ownerTable : public XJsonTable<int32_t, test_ownerTableItem> {
 public:
  void ResetTable() override { *this = test_ownerTable(); }
};

ZOV_TABLE_ROW_DEFINE(test_rowTableItem)
ZOV_TABLE_ROW_DEFINE(test_textTableItem)
ZOV_TABLE_ROW_DEFINE(test_countedTableItem)
ZOV_TABLE_ROW_DEFINE(test_ownerTableItem)
void test_textTable::ResetTable() { *this = test_textTable(); }

}  // namespace Zov::Table

namespace {

using Zov::Table::test_rowTable;
using Zov::Table::test_rowTableItem;
using Zov::Table::test_ownerTable;
using Zov::Table::test_ownerTableItem;
using Zov::Table::test_textTable;

class XJsonTableTest : public ZovTest::LoopFixture {
 protected:
  // Loads one row with `member` (a JSON member text) and returns it.
  const test_rowTableItem& One(const std::string& member) {
    table_ = test_rowTable();
    EXPECT_TRUE(table_.LoadTable("[{\"KEY\":1," + member + "}]", false)) << member;
    const test_rowTableItem* row = table_.GetItem(1);
    EXPECT_NE(row, nullptr);
    static const test_rowTableItem empty;
    return row ? *row : empty;
  }

  std::vector<int32_t> Keys() const {
    std::vector<int32_t> keys;
    for (const auto& entry : table_.dicData) keys.push_back(entry.key);
    return keys;
  }

  test_rowTable table_;
};

TEST_F(XJsonTableTest, IntColumnsConvertWithTheInvariantRules) {
  struct Case {
    const char* member;
    int32_t level;
  };
  const Case cases[] = {
      {"\"LEVEL\":\"7\"", 7},      {"\"LEVEL\":7.5", 8},        {"\"LEVEL\":6.5", 6},
      {"\"LEVEL\":-2.5", -2},      {"\"LEVEL\":\" +12 \"", 12}, {"\"LEVEL\":true", 1},
      {"\"LEVEL\":false", 0},      {"\"LEVEL\":null", 0},       {"\"LEVEL\":1e5", 0},
      {"\"LEVEL\":-2147483648", std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    EXPECT_EQ(One(c.member).LEVEL, c.level) << c.member;
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << c.member;
  }
}

TEST_F(XJsonTableTest, AValueThatDoesNotConvertLogsOneLineAndLeavesTheColumn) {
  struct Case {
    const char* member;
    const char* line;
  };
  const Case cases[] = {
      {"\"LEVEL\":\"x\"",
       "jsonDynamicParser() Exception.   Zov.Table.test_rowTableItem.LEVEL(x)   Input string was not in a correct format."},
      {"\"LEVEL\":\"1.5\"",
       "jsonDynamicParser() Exception.   Zov.Table.test_rowTableItem.LEVEL(1.5)   Input string was not in a correct "
       "format."},
      {"\"LEVEL\":3000000000",
       "jsonDynamicParser() Exception.   Zov.Table.test_rowTableItem.LEVEL(3000000000)   Value was either too large "
       "or too small for an Int32."},
      {"\"LEVEL\":[1,2]",
       "jsonDynamicParser() Exception.   Zov.Table.test_rowTableItem.LEVEL([1,2])   Object cannot be converted to a "
       "number."},
      {"\"RATE\":\"fast\"",
       "jsonDynamicParser() Exception.   Zov.Table.test_rowTableItem.RATE(fast)   Input string was not in a correct "
       "format."},
      {"\"_DESC\":{\"a\":1}",
       "jsonDynamicParser() Exception.   Zov.Table.test_rowTableItem._DESC({\"a\":1})   Object cannot be converted to a "
       "number."},
  };
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    const test_rowTableItem& row = One(std::string(c.member) + ",\"NAME\":\"kept\"");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line}) << c.member;
    EXPECT_EQ(row.LEVEL, 0);
    EXPECT_EQ(row.RATE, 0.0f);
    EXPECT_EQ(row.DESC_, 0);
    EXPECT_EQ(row.NAME, "kept") << "the other columns are still filled";
  }
}

TEST_F(XJsonTableTest, FloatTextAndUnderscoreColumns) {
  EXPECT_EQ(One("\"RATE\":3000000000").RATE, 3e9f);
  EXPECT_EQ(One("\"RATE\":\"1,500.5\"").RATE, 1500.5f);
  EXPECT_EQ(One("\"RATE\":2").RATE, 2.0f);
  EXPECT_EQ(One("\"SCORE\":0.1").SCORE, 0.1);
  EXPECT_EQ(One("\"SCORE\":\"2.5e1\"").SCORE, 25.0);
  EXPECT_EQ(One("\"NAME\":12").NAME, "12");
  EXPECT_EQ(One("\"NAME\":1.5").NAME, "1.5");
  EXPECT_EQ(One("\"NAME\":true").NAME, "True");
  EXPECT_EQ(One("\"NAME\":null").NAME, "");
  EXPECT_EQ(One("\"NAME\":\"\\u00e9t\\u00e9\"").NAME, "\xc3\xa9t\xc3\xa9");
  EXPECT_EQ(One("\"_DESC\":100021").DESC_, 100021);
  EXPECT_EQ(One("\"DESC_\":5").DESC_, 0) << "the wire name is _DESC";
  EXPECT_EQ(One("\"level\":5").LEVEL, 0) << "column names match case-sensitively";
  EXPECT_EQ(One("\"LEVEL\":1,\"LEVEL\":2").LEVEL, 2) << "a repeated member keeps its last value";
  EXPECT_EQ(One("\"cache\":5").cache, -1) << "only declared columns are filled";
  EXPECT_EQ(One("\"OTHER\":[1,{}]").LEVEL, 0);
}

// Members are matched to columns by name whatever their order: rows of one
// table in the columns' order, reversed, shuffled, with members between them
// that are no column (or a letter off one), each fill exactly their columns,
// also when a table of another row class is loaded in between.
TEST_F(XJsonTableTest, MembersFillTheirColumnsInAnyOrder) {
  const char* rows[] = {
      R"({"KEY":1,"LEVEL":2,"RATE":0.5,"SCORE":1.5,"NAME":"n","_DESC":3})",
      R"({"_DESC":3,"NAME":"n","SCORE":1.5,"RATE":0.5,"LEVEL":2,"KEY":2})",
      R"({"KEY":3,"LEVE":9,"LEVEL":2,"LEVELS":9,"X":[1],"RATE":0.5,"_DESC":3,"SCORE":1.5,"DESC_":9,"NAME":"n"})",
      R"({"RATE":0.5,"KEY":4,"NAME":"n","LEVEL":2,"_DESC":3,"SCORE":1.5})",
  };
  std::string text = "[";
  for (const char* row : rows) text += std::string(text.size() > 1 ? "," : "") + row;
  text += "]";
  test_textTable other;
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(table_.LoadTable(text, false));
    ASSERT_TRUE(other.LoadTable(R"([{"VALUE":5,"KEY":"a"},{"KEY":"b","VALUE":6}])", false));
    ASSERT_EQ(Keys(), (std::vector<int32_t>{1, 2, 3, 4}));
    for (int32_t key = 1; key <= 4; ++key) {
      const std::vector<std::pair<std::string, std::string>> expected = {
          {"KEY", std::to_string(key)}, {"LEVEL", "2"}, {"RATE", "0.5"}, {"SCORE", "1.5"}, {"NAME", "n"}, {"_DESC", "3"}};
      EXPECT_EQ(table_.GetItem(key)->ExportTable(), expected) << "row " << key << ", pass " << pass;
    }
    EXPECT_EQ(other.GetItem("a")->VALUE, 5);
    EXPECT_EQ(other.GetItem("b")->VALUE, 6);
  }
}

// The rows of one file whose member lists change from row to row: members
// left out, a shorter list, a member repeated (its last value counts, a last
// null leaves the column alone), a value that does not convert. Each row gets
// exactly its own members; a bad value logs its one line and the rest of its
// row and of the file still load.
TEST_F(XJsonTableTest, RowsWhoseMembersChangeFromRowToRowFillOnlyTheirOwnMembers) {
  struct Case {
    const char* row;
    int32_t level;
    float rate;
    const char* name;
  };
  const Case cases[] = {
      {R"({"KEY":1,"LEVEL":2,"NAME":"a","RATE":0.5})", 2, 0.5f, "a"},
      {R"({"KEY":2,"NAME":"b"})", 0, 0.0f, "b"},
      {R"({"KEY":3,"LEVEL":4})", 4, 0.0f, ""},
      {R"({"KEY":4,"LEVEL":1,"NAME":"d","RATE":0.25,"LEVEL":6})", 6, 0.25f, "d"},
      {R"({"KEY":5,"LEVEL":1,"NAME":"e","RATE":0.25,"LEVEL":null})", 0, 0.25f, "e"},
      {R"({"KEY":6,"LEVEL":"x","NAME":"f","RATE":0.75})", 0, 0.75f, "f"},
      {R"({"KEY":7,"LEVEL":7,"NAME":"g","RATE":1})", 7, 1.0f, "g"},
      {R"({"RATE":2,"NAME":"h","KEY":8})", 0, 2.0f, "h"},
      {R"({"KEY":9,"LEVEL":9,"NAME":"i","RATE":1})", 9, 1.0f, "i"},
      {R"({"KEY":10,"LEVEL":10})", 10, 0.0f, ""},
  };
  std::string text = "[";
  for (const Case& c : cases) text += std::string(text.size() > 1 ? "," : "") + c.row;
  text += "]";
  for (int pass = 0; pass < 2; ++pass) {
    ZovTest::LogCapture log;
    ASSERT_TRUE(table_.LoadTable(text, false));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"jsonDynamicParser() Exception.   Zov.Table.test_rowTableItem.LEVEL(x)"
                                                    "   Input string was not in a correct format."});
    ASSERT_EQ(Keys(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (size_t i = 0; i < std::size(cases); ++i) {
      const test_rowTableItem* row = table_.GetItem(static_cast<int32_t>(i + 1));
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->LEVEL, cases[i].level) << cases[i].row << ", pass " << pass;
      EXPECT_EQ(row->RATE, cases[i].rate) << cases[i].row << ", pass " << pass;
      EXPECT_EQ(row->NAME, cases[i].name) << cases[i].row << ", pass " << pass;
      EXPECT_EQ(row->SCORE, 0.0) << cases[i].row;
    }
  }
}

// A row object of hundreds of members, most of them no column: the columns
// among them are filled wherever they stand, a repeated one from its last
// member, and the rows after it are filled as usual.
TEST_F(XJsonTableTest, ARowOfHundredsOfMembersFillsItsColumnsFromWhereverTheyStand) {
  auto wide = [](int32_t key, int32_t first, int32_t last) {
    std::string row = "{\"LEVEL\":" + std::to_string(first);
    for (int i = 0; i < 600; ++i) {
      row += ",\"U" + std::to_string(i) + "\":" + std::to_string(i);
      if (i == 300) row += ",\"NAME\":\"mid\"";
      if (i == 590) row += ",\"KEY\":" + std::to_string(key) + ",\"LEVEL\":" + std::to_string(last);
    }
    return row + "}";
  };
  const std::string text = "[" + wide(1, 5, 9) + "," + wide(2, 6, 8) + R"(,{"KEY":3,"LEVEL":3,"RATE":0.5}])";
  ZovTest::LogCapture log;
  ASSERT_TRUE(table_.LoadTable(text, false));
  EXPECT_TRUE(log.Texts().empty());
  ASSERT_EQ(Keys(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(table_.GetItem(1)->LEVEL, 9);
  EXPECT_EQ(table_.GetItem(1)->NAME, "mid");
  EXPECT_EQ(table_.GetItem(2)->LEVEL, 8);
  EXPECT_EQ(table_.GetItem(3)->LEVEL, 3);
  EXPECT_EQ(table_.GetItem(3)->RATE, 0.5f);
  EXPECT_EQ(table_.GetItem(3)->NAME, "");
}

TEST_F(XJsonTableTest, RowsKeepFileOrderAndARepeatedKeyReplacesInPlace) {
  ASSERT_TRUE(table_.LoadTable(R"([{"KEY":5,"NAME":"a"},{"KEY":3},{"KEY":5,"NAME":"b"},{"NAME":"x"},{"NAME":"y"}])",
                               false));
  EXPECT_EQ(Keys(), (std::vector<int32_t>{5, 3, 0}));
  EXPECT_EQ(table_.GetItem(5)->NAME, "b");
  EXPECT_EQ(table_[0]->NAME, "y") << "rows without KEY land on 0, the last one wins";
  EXPECT_TRUE(table_.IsExist(3));
  EXPECT_FALSE(table_.IsExist(4));
  EXPECT_EQ(table_.GetItem(4), nullptr);

  // is_add keeps the rows, adds new keys at the end and replaces equal keys in place.
  ASSERT_TRUE(table_.LoadTable(R"([{"KEY":7},{"KEY":3,"NAME":"c"}])", true));
  EXPECT_EQ(Keys(), (std::vector<int32_t>{5, 3, 0, 7}));
  EXPECT_EQ(table_.GetItem(3)->NAME, "c");

  // Without is_add the rows are replaced.
  ASSERT_TRUE(table_.LoadTable(R"([{"KEY":9}])", false));
  EXPECT_EQ(Keys(), (std::vector<int32_t>{9}));
}

// Enough rows for the key index to grow many times, keys scattered and some
// repeated far apart: every row is found by its key afterwards, each key at its
// first position with its last row, before and after an added load.
TEST_F(XJsonTableTest, EveryRowOfABigTableIsFoundByItsKeyAtItsFirstPositionWithItsLastRow) {
  std::string text = "[";
  std::vector<int32_t> order;          // keys by first position
  std::map<int32_t, std::string> last;  // the name each key ends with
  for (int i = 0; i < 6000; ++i) {
    // Every seventh row repeats the key of a row far before it.
    const int32_t key = i % 7 == 6 ? (i / 2 * 7919) % 1000003 - 500000 : (i * 7919) % 1000003 - 500000;
    const std::string name = "row " + std::to_string(i);
    if (!last.count(key)) order.push_back(key);
    last[key] = name;
    if (i) text += ',';
    text += "{\"KEY\":" + std::to_string(key) + ",\"NAME\":\"" + name + "\"}";
  }
  text += ']';
  ASSERT_TRUE(table_.LoadTable(text, false));
  ASSERT_LT(order.size(), 6000u) << "the fixture repeats keys";
  EXPECT_EQ(Keys(), order);
  for (const auto& [key, name] : last) {
    const test_rowTableItem* row = table_.GetItem(key);
    ASSERT_NE(row, nullptr) << key;
    EXPECT_EQ(row->NAME, name) << key;
  }
  EXPECT_EQ(table_.GetItem(500001), nullptr);

  // Added rows: an old key replaced in place, new keys at the end in their order.
  ASSERT_TRUE(table_.LoadTable(R"([{"KEY":600001,"NAME":"n1"},{"KEY":)" + std::to_string(order[10]) +
                                   R"(,"NAME":"again"},{"KEY":600000,"NAME":"n0"}])",
                               true));
  order.push_back(600001);
  order.push_back(600000);
  EXPECT_EQ(Keys(), order);
  EXPECT_EQ(table_.GetItem(order[10])->NAME, "again");
  EXPECT_EQ(table_.GetItem(600000)->NAME, "n0");
  EXPECT_EQ(table_.GetItem(order[11])->NAME, last[order[11]]);
}

// The same for text keys, whose index compares a part of the hash before the key.
TEST_F(XJsonTableTest, EveryRowOfABigTextKeyedTableIsFoundByItsKeyAtItsFirstPositionWithItsLastRow) {
  std::string text = "[";
  std::vector<std::string> order;
  std::map<std::string, int32_t> last;
  for (int i = 0; i < 5000; ++i) {
    // Keys of every length around the short-text size; every fifth repeats one far before.
    const int n = i % 5 == 4 ? i / 3 : i;
    const std::string key = std::string(static_cast<size_t>(n % 23), 'k') + std::to_string(n);
    if (!last.count(key)) order.push_back(key);
    last[key] = i;
    if (i) text += ',';
    text += "{\"KEY\":\"" + key + "\",\"VALUE\":" + std::to_string(i) + "}";
  }
  text += ']';
  test_textTable table;
  for (int load = 0; load < 2; ++load) {  // into an empty table, then over its rows
    ASSERT_TRUE(table.LoadTable(text, false));
    std::vector<std::string> keys;
    for (const auto& entry : table.dicData) keys.push_back(entry.key);
    ASSERT_EQ(keys, order) << load;
    for (const auto& [key, value] : last) {
      const auto* row = table.GetItem(key);
      ASSERT_NE(row, nullptr) << key;
      EXPECT_EQ(row->VALUE, value) << key;
    }
    EXPECT_EQ(table.GetItem("k"), nullptr);
    EXPECT_EQ(table.GetItem(order[7] + "x"), nullptr);
  }
  ASSERT_TRUE(table.LoadTable(R"([{"KEY":"new","VALUE":-1},{"KEY":")" + order[3] + R"(","VALUE":-2}])", true));
  EXPECT_EQ(table.RowCount(), order.size() + 1);
  EXPECT_EQ(table.dicData.At(3)->VALUE, -2);
  EXPECT_EQ(table.dicData.At(order.size())->VALUE, -1);
}

TEST_F(XJsonTableTest, EmptyTextKeepsTheRowsAndAnEmptyArrayClearsThem) {
  ASSERT_TRUE(table_.LoadTable(R"([{"KEY":1},{"KEY":2}])", false));
  EXPECT_FALSE(table_.LoadTable("", false));
  EXPECT_EQ(table_.RowCount(), 2u);
  EXPECT_TRUE(table_.LoadTable("[]", true));
  EXPECT_EQ(table_.RowCount(), 2u);
  EXPECT_TRUE(table_.LoadTable(" [ ] ", false));
  EXPECT_EQ(table_.RowCount(), 0u);
}

TEST_F(XJsonTableTest, ATextThatIsNotAnArrayOfObjectsLeavesTheTableAsItWas) {
  const char* texts[] = {"{\"KEY\":1}", "[{\"KEY\":1},", "[{\"KEY\":1},2]", "[[]]", "null", "\"[]\"", "[{\"KEY\":1}] x",
                         "\xff\xfe[]"};
  for (const char* text : texts) {
    ASSERT_TRUE(table_.LoadTable(R"([{"KEY":1,"NAME":"old"}])", false));
    ZovTest::LogCapture log;
    EXPECT_FALSE(table_.LoadTable(text, false)) << text;
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u) << text;
    EXPECT_TRUE(log.Contains("XJsonTable.LoadTable() Zov.Table.test_rowTable: ")) << log.Texts()[0];
    ASSERT_EQ(table_.RowCount(), 1u) << text;
    EXPECT_EQ(table_.GetItem(1)->NAME, "old") << text;
  }
}

TEST_F(XJsonTableTest, TextKeyedRowsWithoutAKeyAreSkippedWithOneLine) {
  test_textTable table;
  ZovTest::LogCapture log;
  ASSERT_TRUE(table.LoadTable(R"([{"KEY":"a","VALUE":1},{"VALUE":2},{"KEY":null},{"KEY":12,"VALUE":3}])", false));
  EXPECT_EQ(table.RowCount(), 2u);
  EXPECT_EQ(table.GetItem("12")->VALUE, 3) << "a number key reads as its text";
  EXPECT_EQ(table.GetItem("A"), nullptr) << "text keys compare exactly";
  EXPECT_EQ(log.Texts(), std::vector<std::string>{
                             "XJsonTable.LoadTable() Zov.Table.test_textTable: 2 rows without KEY were skipped."});
}

TEST_F(XJsonTableTest, ListsOfRowsRefuseARepeatedKey) {
  auto make = [](int32_t key) {
    auto row = std::make_unique<test_rowTableItem>();
    row->KEY = key;
    return row;
  };
  std::vector<std::unique_ptr<test_rowTableItem>> rows;
  rows.push_back(make(2));
  rows.push_back(make(1));
  ASSERT_TRUE(table_.LoadTable(std::move(rows), false));
  EXPECT_EQ(Keys(), (std::vector<int32_t>{2, 1}));

  std::vector<std::unique_ptr<test_rowTableItem>> repeated;
  repeated.push_back(make(3));
  repeated.push_back(make(3));
  ZovTest::LogCapture log;
  EXPECT_FALSE(table_.LoadTable(std::move(repeated), false));
  EXPECT_TRUE(log.Has("XJsonTable.LoadTable() Zov.Table.test_rowTable: the rows repeat the key 3; the table keeps "
                      "its rows."));
  std::vector<std::unique_ptr<test_rowTableItem>> clash;
  clash.push_back(make(1));
  EXPECT_FALSE(table_.LoadTable(std::move(clash), true));
  EXPECT_EQ(Keys(), (std::vector<int32_t>{2, 1}));
}

TEST_F(XJsonTableTest, ExportedRowsLoadBackToTheSameColumns) {
  ASSERT_TRUE(table_.LoadTable(
      R"([{"KEY":4,"LEVEL":2,"RATE":0.25,"SCORE":-1.5,"NAME":"q\"uote","_DESC":9},{"KEY":1,"NAME":"b"}])", false));
  const std::string json = table_.ExportJson();
  test_rowTable copy;
  ASSERT_TRUE(copy.LoadTable(json, false)) << json;
  ASSERT_EQ(copy.RowCount(), 2u);
  EXPECT_EQ(copy.GetItem(4)->ExportTable(), table_.GetItem(4)->ExportTable());
  EXPECT_EQ(copy.dicData.At(1)->KEY, 1);
  const auto columns = table_.GetItem(4)->ExportTable();
  ASSERT_EQ(columns.size(), 6u);
  EXPECT_EQ(columns[2], (std::pair<std::string, std::string>{"RATE", "0.25"}));
  EXPECT_EQ(columns[5], (std::pair<std::string, std::string>{"_DESC", "9"}));
}

// A text with room for the parser's look-ahead (a std::string's spare capacity,
// as the table files are read) is loaded where it is; a view or a text without
// room is copied first. The rows come out the same, and the text stays as it was
// even where a number is rewritten to be read as 0.
TEST_F(XJsonTableTest, ATextWithOrWithoutRoomLoadsTheSameRowsAndStaysAsItWas) {
  const std::string text = R"([{"KEY":1,"LEVEL":1e3,"NAME":"a"},{"KEY":2,"SCORE":99999999999999999999,"RATE":"1.5"}])";
  std::string owned = text;
  owned.reserve(text.size() + Zov::X::JsonDocument::kPadding);
  const std::string tight = text.substr(0, text.size());  // a copy of exactly its size
  ASSERT_GE(Zov::Table::TableText(owned).room, Zov::X::JsonDocument::kPadding);
  ASSERT_LT(Zov::Table::TableText(tight).room, Zov::X::JsonDocument::kPadding);
  EXPECT_EQ(Zov::Table::TableText(std::string_view(owned)).room, 0u);

  test_rowTable from_view;
  ASSERT_TRUE(from_view.LoadTable(std::string_view(text), false));
  ASSERT_TRUE(table_.LoadTable(owned, false));
  EXPECT_EQ(table_.ExportJson(), from_view.ExportJson());
  EXPECT_EQ(table_.GetItem(1)->LEVEL, 0);
  EXPECT_FLOAT_EQ(table_.GetItem(2)->RATE, 1.5f);
  EXPECT_EQ(owned, text);
  ASSERT_TRUE(table_.LoadTable(tight, false));
  EXPECT_EQ(table_.ExportJson(), from_view.ExportJson());
  EXPECT_EQ(tight, text);
}

}  // namespace

namespace {

TEST_F(XJsonTableTest, ARowMadeFromARowObjectIsFilledAtOnce) {
  Zov::X::JsonDocument doc;
  ASSERT_TRUE(doc.Parse(R"({"KEY":4,"LEVEL":6.5,"NAME":"radar","UNKNOWN":1})"));
  const test_rowTableItem row(doc.Root());
  EXPECT_EQ(row.GetKey(), 4);
  EXPECT_EQ(row.LEVEL, 6);  // half to even, as in a table load
  EXPECT_EQ(row.NAME, "radar");
  EXPECT_EQ(row.cache, -1);
}

TEST_F(XJsonTableTest, TheTextAssetFormLoadsTheAssetsTextAndRefusesNoAsset) {
  const Engine::TextAsset asset{"test_row", R"([{"KEY":1},{"KEY":2}])"};
  EXPECT_TRUE(table_.LoadTable(&asset, false));
  EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(table_.LoadTable(static_cast<const Engine::TextAsset*>(nullptr), false));
  EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2}));
  const Engine::TextAsset more{"test_row", R"([{"KEY":3}])"};
  EXPECT_TRUE(table_.LoadTable(&more, true));
  EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2, 3}));
}

}  // namespace

namespace {

using Zov::Table::test_countedTable;
using Zov::Table::test_countedTableItem;

// A text long enough to live on the heap, so a row never destroyed leaks it.
const std::string kLongText = "a text of more than fifteen bytes";

std::string CountedRows(std::initializer_list<int> keys) {
  std::string out = "[";
  for (int key : keys) {
    if (out.size() > 1) out += ",";
    out += "{\"KEY\":" + std::to_string(key) + ",\"TEXT\":\"" + kLongText + "\"}";
  }
  return out + "]";
}

// Rows made by a text load live in the table's own memory; rows handed over as
// a list are the table's too. Each is destroyed once: when replaced, when the
// table is reloaded, reset, moved over or destroyed; and a moved table's rows
// stay where they were.
TEST_F(XJsonTableTest, EveryRowIsDestroyedOnceWhereverItsMemoryCameFrom) {
  test_countedTableItem::alive = 0;
  {
    test_countedTable table;
    ASSERT_TRUE(table.LoadTable(CountedRows({1, 2, 3, 2}), false));
    EXPECT_EQ(test_countedTableItem::alive, 3) << "the replaced row 2 is gone";
    EXPECT_EQ(table.GetItem(2)->TEXT, kLongText);

    std::vector<std::unique_ptr<test_countedTableItem>> list;
    list.push_back(std::make_unique<test_countedTableItem>());
    list.back()->KEY = 7;
    ASSERT_TRUE(table.LoadTable(std::move(list), true));
    EXPECT_EQ(test_countedTableItem::alive, 4);
    // A text row replaces the list row and a list row a text row.
    ASSERT_TRUE(table.LoadTable(CountedRows({7, 8}), true));
    EXPECT_EQ(test_countedTableItem::alive, 5);
    EXPECT_EQ(table.GetItem(7)->TEXT, kLongText);

    test_countedTableItem* row = table.GetItem(8);
    test_countedTable moved(std::move(table));
    EXPECT_EQ(moved.GetItem(8), row) << "moving the table moves no row";
    EXPECT_EQ(moved.GetItem(8)->TEXT, kLongText);
    EXPECT_EQ(test_countedTableItem::alive, 5);

    table = std::move(moved);
    EXPECT_EQ(table.GetItem(8), row);
    ASSERT_TRUE(moved.LoadTable(CountedRows({4}), false));
    EXPECT_EQ(test_countedTableItem::alive, 6);
    moved = std::move(table);  // moved's own row goes, table's rows move over
    EXPECT_EQ(test_countedTableItem::alive, 5);
    EXPECT_EQ(moved.GetItem(8), row);
    EXPECT_EQ(moved.GetItem(4), nullptr);

    ASSERT_TRUE(moved.LoadTable(CountedRows({9, 10}), false));
    EXPECT_EQ(test_countedTableItem::alive, 2) << "a reload destroys the old rows";
    moved.ResetTable();
    EXPECT_EQ(test_countedTableItem::alive, 0);
    ASSERT_TRUE(moved.LoadTable(CountedRows({11}), false));
    ASSERT_TRUE(table.LoadTable(CountedRows({12}), false));
  }
  EXPECT_EQ(test_countedTableItem::alive, 0) << "destroying the tables destroys their rows";
}

TEST(RowArenaTest, HandsOutAlignedRoomThatDoesNotOverlapAndGivesItBack) {
  Zov::Table::RowArena arena;
  EXPECT_EQ(arena.Reserved(), 0u);
  struct Case {
    size_t size;
    size_t align;
  };
  // Odd sizes between aligned ones, one larger than any block, then small ones again.
  const std::vector<Case> cases = {{1, 1}, {24, 8}, {3, 1}, {40, 16}, {8, 8}, {5000, 16}, {3u << 20, 8}, {16, 16}, {7, 4}};
  std::vector<std::pair<char*, size_t>> given;
  for (const Case& c : cases) {
    char* p = static_cast<char*>(arena.Allocate(c.size, c.align));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % c.align, 0u) << c.size;
    std::memset(p, 0x5a, c.size);  // the whole room is writable (ASan checks)
    for (const auto& [q, n] : given) EXPECT_TRUE(p + c.size <= q || q + n <= p) << "room overlaps";
    given.emplace_back(p, c.size);
  }
  EXPECT_GE(arena.Reserved(), size_t{3u << 20});
  Zov::Table::RowArena other(std::move(arena));
  EXPECT_EQ(arena.Reserved(), 0u);
  EXPECT_EQ(given[1].first[0], 0x5a) << "moving the arena keeps its room";
  other.Release();
  EXPECT_EQ(other.Reserved(), 0u);
  EXPECT_NE(other.Allocate(8, 8), nullptr) << "a released arena serves again";
}

}  // namespace


namespace {

// A reload makes about as many rows as it destroyed: the room they lived in is
// kept as one block, so the same rows again ask the heap for nothing.
TEST(RowArenaTest, RewindKeepsTheRoomAsOneBlockForAsManyRowsAgain) {
  Zov::Table::RowArena arena;
  arena.Rewind();  // nothing held: nothing to keep
  EXPECT_EQ(arena.Reserved(), 0u);
  std::vector<size_t> sizes;
  for (size_t i = 0; i < 400; ++i) sizes.push_back(24 + (i * 37) % 200);  // several blocks' worth
  auto fill = [&] {
    std::vector<std::pair<char*, size_t>> given;
    for (size_t size : sizes) {
      char* p = static_cast<char*>(arena.Allocate(size, 8));
      std::memset(p, 0x5a, size);
      given.emplace_back(p, size);
    }
    return given;
  };
  fill();
  const size_t reserved = arena.Reserved();
  arena.Rewind();
  EXPECT_EQ(arena.Reserved(), reserved);
  const auto again = fill();
  EXPECT_EQ(arena.Reserved(), reserved) << "the same rows fit in the kept room";
  for (size_t i = 1; i < again.size(); ++i) {
    EXPECT_LE(again[i - 1].first + again[i - 1].second, again[i].first) << "one block, handed out in order";
  }
  arena.Rewind();
  EXPECT_EQ(fill().front().first, again.front().first);
  arena.Release();
  EXPECT_EQ(arena.Reserved(), 0u);
}

// A loaded row's texts borrow from the table's memory and need no freeing,
// but a row may own memory once code edits it: a text assigned after the load,
// or a member that is no column. Every way a table lets go of such rows runs
// their destructors (the sanitizer reports a leak otherwise), and the texts
// the next load stores read right.
TEST_F(XJsonTableTest, RowsThatCameToOwnMemoryAfterTheirLoadFreeItWhenTheTableLetsThemGo) {
  const std::string owned(40, 'o');
  auto edit = [&owned](test_ownerTable& table, int32_t key) {
    test_ownerTableItem* row = table.GetItem(key);
    ASSERT_NE(row, nullptr) << key;
    EXPECT_TRUE(row->NAME.IsBorrowed());
    row->NOTE = owned + std::to_string(key);
    row->cache.assign(3, owned);
    EXPECT_FALSE(row->NOTE.IsBorrowed());
  };
  const std::string rows = R"([{"KEY":1,"NAME":"one of the first rows"},{"KEY":2,"NAME":"two"},{"KEY":1,"NAME":"again"}])";
  test_ownerTable table;
  {
    test_ownerTable gone;
    ASSERT_TRUE(gone.LoadTable(rows, false));
    edit(gone, 2);
  }  // the table's end
  for (int load = 0; load < 4; ++load) {  // a reload over edited rows, with the rooms taking turns
    ASSERT_TRUE(table.LoadTable(rows, false)) << load;
    EXPECT_EQ(table.GetItem(1)->NAME, "again") << load;
    EXPECT_EQ(table.GetItem(2)->NAME, "two") << load;
    EXPECT_EQ(table.GetItem(2)->NOTE, "") << load;
    edit(table, 1);
    edit(table, 2);
  }
  ASSERT_TRUE(table.LoadTable(R"([{"KEY":1,"NAME":"added"}])", true));  // an edited row replaced by an added one
  EXPECT_EQ(table.GetItem(1)->NOTE, "");
  edit(table, 1);
  ASSERT_FALSE(table.LoadTable(R"([{"KEY":3}] x)", false));  // a refused text leaves the edits in place
  EXPECT_EQ(table.GetItem(2)->NOTE, owned + "2");
  table.ResetTable();
  EXPECT_EQ(table.RowCount(), 0u);
  ASSERT_TRUE(table.LoadTable(rows, false));
  edit(table, 2);
  test_ownerTable moved;
  ASSERT_TRUE(moved.LoadTable(rows, false));
  edit(moved, 1);
  moved = std::move(table);  // moved's own edited rows go
  EXPECT_EQ(moved.GetItem(2)->NOTE, owned + "2");
}

// Reloads into the kept memory: every row made once and destroyed once, and a
// load that adds rows after it.
TEST_F(XJsonTableTest, ReloadsIntoTheKeptMemoryHoldEveryRowOnce) {
  test_countedTableItem::alive = 0;
  std::vector<int> keys;
  for (int key = 1; key <= 300; ++key) keys.push_back(key);
  std::string text = "[";
  for (int key : keys) text += (key > 1 ? "," : "") + std::string("{\"KEY\":") + std::to_string(key) + "}";
  text += "]";
  test_countedTable table;
  for (int load = 0; load < 3; ++load) ASSERT_TRUE(table.LoadTable(text, false));
  EXPECT_EQ(table.RowCount(), 300u);
  EXPECT_EQ(table.GetItem(300)->KEY, 300);
  EXPECT_EQ(test_countedTableItem::alive, 300);
  ASSERT_TRUE(table.LoadTable(CountedRows({5}), true)) << "a load that adds rows after the kept room";
  EXPECT_EQ(test_countedTableItem::alive, 300);
  EXPECT_EQ(table.GetItem(5)->TEXT, kLongText);
  ASSERT_TRUE(table.LoadTable(CountedRows({1, 2}), false)) << "fewer rows than the kept room holds";
  EXPECT_EQ(test_countedTableItem::alive, 2);
  table.ResetTable();
  EXPECT_EQ(test_countedTableItem::alive, 0);
}

// The reader meets a fault only where it stands: rows read before it,
// and the conversion lines they would log, must leave no trace.
TEST_F(XJsonTableTest, AFaultAfterManyRowsLeavesTheTableAsItWasWithOnlyTheRefusal) {
  std::string good;
  for (int key = 1; key <= 200; ++key) {
    good += (key > 1 ? "," : "") + std::string("{\"KEY\":") + std::to_string(key) + ",\"TEXT\":\"" + kLongText + "\"}";
  }
  const std::string bad_endings[] = {",{\"KEY\":201,\"TEXT\":tru}]", ",{\"KEY\":201}] x", ",{\"KEY\":201,\"TEXT\":[1,]}]", ",7]"};
  test_countedTableItem::alive = 0;
  test_countedTable table;
  for (bool is_add : {false, true}) {
    for (const std::string& ending : bad_endings) {
      ASSERT_TRUE(table.LoadTable(R"([{"KEY":1,"TEXT":"old"},{"KEY":500,"TEXT":"kept"}])", false));
      ZovTest::LogCapture log;
      EXPECT_FALSE(table.LoadTable("[" + good + ending, is_add)) << ending;
      ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u) << ending << " " << log.Texts()[0];
      EXPECT_TRUE(log.Contains("XJsonTable.LoadTable() Zov.Table.test_countedTable: ")) << log.Texts()[0];
      ASSERT_EQ(table.RowCount(), 2u) << ending;
      EXPECT_EQ(table.GetItem(1)->TEXT, "old") << ending;
      EXPECT_EQ(table.GetItem(500)->TEXT, "kept") << ending;
      EXPECT_EQ(test_countedTableItem::alive, 2) << "the rows read before the fault are gone: " << ending;
    }
  }
  // A conversion failure is logged only for a text that loads.
  ZovTest::LogCapture log;
  EXPECT_FALSE(table.LoadTable(R"([{"KEY":"x"},{"KEY":2}] x)", false));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(XJsonTableTest, ReloadsTakeTheirRowsFromTheRoomOfTheLoadBeforeTheLast) {
  std::string text = "[";
  for (int key = 1; key <= 500; ++key) text += (key > 1 ? "," : "") + std::string("{\"KEY\":") + std::to_string(key) + "}";
  text += "]";
  test_countedTable table;
  std::vector<const void*> first_rows;
  std::vector<size_t> reserved;
  for (int load = 0; load < 7; ++load) {
    ASSERT_TRUE(table.LoadTable(text, false));
    first_rows.push_back(table.GetItem(1));
    reserved.push_back(table.dicData.Arena().Reserved() + table.dicData.SpareArena().Reserved());
  }
  // The old rows stay until the new ones are read, so two rooms take turns
  // (each made one block when it is first handed out again); from then on
  // neither grows nor moves.
  for (int load = 4; load < 7; ++load) {
    EXPECT_EQ(first_rows[static_cast<size_t>(load)], first_rows[static_cast<size_t>(load - 2)]) << load;
    EXPECT_NE(first_rows[static_cast<size_t>(load)], first_rows[static_cast<size_t>(load - 1)]) << load;
    EXPECT_EQ(reserved[static_cast<size_t>(load)], reserved[3]) << load;
  }
  EXPECT_EQ(table.RowCount(), 500u);
  EXPECT_EQ(table.GetItem(500)->KEY, 500);
}

}  // namespace
