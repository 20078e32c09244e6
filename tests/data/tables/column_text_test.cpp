#include "data/tables/column_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/util/text/string_format.h"
#include "core/x/json_value.h"
#include "core/x/x_json_parser.h"
#include "data/tables/row_columns.h"
#include "data/tables/table_columns.h"
#include "support/allocation_count.h"

namespace Zov::Table {

struct test_ctextTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(test_ctextTableItem, int32_t, (int32_t, KEY)(ColumnText, NAME)(ColumnText, NOTE))
};
class test_ctextTable : public XJsonTable<int32_t, test_ctextTableItem> {
 public:
  void ResetTable() override { *this = test_ctextTable(); }
};

struct test_ctextKeyedTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(test_ctextKeyedTableItem, std::string, (ColumnText, KEY)(int32_t, VALUE))
};
class test_ctextKeyedTable : public XJsonTable<std::string, test_ctextKeyedTableItem> {
 public:
  void ResetTable() override { *this = test_ctextKeyedTable(); }
};

ZOV_TABLE_ROW_DEFINE(test_ctextTableItem)
ZOV_TABLE_ROW_DEFINE(test_ctextKeyedTableItem)

namespace {

// Texts too long for a std::string to keep inline.
std::string LongText(int i) { return "a text longer than any short string holds, row " + std::to_string(i); }

std::string Rows(int count, int first = 0) {
  std::string json = "[";
  for (int i = first; i < first + count; ++i) {
    if (i > first) json += ",";
    json += "{\"KEY\":" + std::to_string(i) + ",\"NAME\":\"" + LongText(i) + "\",\"NOTE\":\"n" + std::to_string(i) +
            "\"}";
  }
  return json + "]";
}

void TakesString(const std::string& text, std::string& out) { out = text; }
void TakesView(std::string_view text, std::string& out) { out = std::string(text); }

TEST(ColumnTextTest, ReadsAndComparesAsEveryKindOfText) {
  ColumnText text;
  EXPECT_TRUE(text.empty());
  EXPECT_STREQ(text.c_str(), "") << "an empty column is a valid C text";
  text = std::string("alpha_beta");
  const std::string s = "alpha_beta";
  const std::string_view v = "alpha_beta";
  const char* c = "alpha_beta";
  EXPECT_TRUE(text == s && s == text && text == v && v == text && text == c && c == text);
  EXPECT_FALSE(text != s || text != v || text != c);
  EXPECT_TRUE(text != "alpha" && std::string("alpha") != text);
  EXPECT_TRUE(text < "alpha_c" && text > std::string("alpha_a") && std::string_view("b") > text);
  EXPECT_EQ(ColumnText("x"), ColumnText("x"));
  EXPECT_LT(ColumnText("x"), ColumnText("y"));

  EXPECT_EQ(text.size(), 10u);
  EXPECT_EQ(text.length(), 10u);
  EXPECT_EQ(text[5], '_');
  EXPECT_EQ(text.front(), 'a');
  EXPECT_EQ(text.back(), 'a');
  EXPECT_EQ(std::string(text.begin(), text.end()), s);
  EXPECT_EQ(text.find("beta"), 6u);
  EXPECT_EQ(text.find('_'), 5u);
  EXPECT_EQ(text.rfind('a'), 9u);
  EXPECT_EQ(text.find("gamma"), ColumnText::npos);
  EXPECT_EQ(text.substr(6), "beta");
  EXPECT_EQ(text.substr(0, 5), "alpha");
  EXPECT_TRUE(text.starts_with("alpha") && text.ends_with("beta") && !text.starts_with('b'));
  EXPECT_EQ(text.compare("alpha_beta"), 0);
  EXPECT_LT(text.compare("b"), 0);

  // Joined, streamed, formatted, converted and hashed as a std::string would be.
  EXPECT_EQ(text + "!", "alpha_beta!");
  EXPECT_EQ("<" + text, "<alpha_beta");
  EXPECT_EQ(std::string("<") + text + std::string(">"), "<alpha_beta>");
  EXPECT_EQ(text + v, "alpha_betaalpha_beta");
  EXPECT_EQ(text + '.', "alpha_beta.");
  EXPECT_EQ(text + text, "alpha_betaalpha_beta");
  std::ostringstream out;
  out << text;
  EXPECT_EQ(out.str(), s);
  EXPECT_EQ(Zov::Text::Format("[{0}]", text), "[alpha_beta]");
  std::string copied = text;
  std::string_view viewed = text;
  EXPECT_EQ(copied, s);
  EXPECT_EQ(viewed.data(), text.data());
  std::string passed;
  TakesString(text, passed);
  EXPECT_EQ(passed, s);
  TakesView(text, passed);
  EXPECT_EQ(passed, s);
  std::string appended = "x";
  appended += text;
  EXPECT_EQ(appended, "xalpha_beta");
  EXPECT_EQ(std::hash<ColumnText>{}(text), std::hash<std::string_view>{}(v));
  std::unordered_set<ColumnText> set;
  set.insert(text);
  EXPECT_EQ(set.count(ColumnText(v)), 1u);
}

TEST(ColumnTextTest, AssignmentsOwnTheirTextEvenFromItself) {
  ColumnText text;
  std::string source = "first text, too long to be kept inline by a string";
  text = source;
  source.assign(source.size(), '#');  // the column keeps its own copy
  EXPECT_EQ(text, "first text, too long to be kept inline by a string");
  EXPECT_FALSE(text.IsBorrowed());
  text = std::string_view(text).substr(6);  // a part of its own text
  EXPECT_EQ(text, "text, too long to be kept inline by a string");
  const auto& same = text;  // through a reference: clang warns on a plain `text = text`
  text = same;  // assignment to itself keeps the text
  EXPECT_EQ(text.size(), 44u);
  text = static_cast<const char*>(nullptr);
  EXPECT_TRUE(text.empty());
  ColumnText moved("owned");
  ColumnText to(std::move(moved));
  EXPECT_EQ(to, "owned");
  ColumnText assigned;
  assigned = std::move(to);
  EXPECT_EQ(assigned, "owned");
}

// A load puts the rows' texts in the table's own block: the rows' columns
// borrow them, and a reload into the kept memory asks the heap for nothing per row.
TEST(ColumnTextTest, ALoadedRowsTextsLiveInTheTablesBlock) {
  test_ctextTable table;
  TableLoadScope scope;  // the parser's buffers and the load's lists are kept across the loads, as the manager's are
  const std::string small = Rows(10);
  const std::string large = Rows(500);
  ASSERT_TRUE(table.LoadTable(large, false));
  const test_ctextTableItem* row = table.GetItem(321);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->NAME, LongText(321));
  EXPECT_EQ(row->NOTE, "n321");
  EXPECT_TRUE(row->NAME.IsBorrowed() && row->NOTE.IsBorrowed());
  EXPECT_EQ(row->NAME.c_str()[row->NAME.size()], '\0') << "each text is a C text in the block";
  if (!ZovTest::AllocationCount::Available()) GTEST_SKIP() << "allocations are counted only under a sanitizer";
  uint64_t counts[2] = {};
  for (int pass = 0; pass < 2; ++pass) {
    // The small load first, so the block the large one needs is kept from the run before.
    ASSERT_TRUE(table.LoadTable(small, false));
    ASSERT_TRUE(table.LoadTable(large, false));
    ZovTest::AllocationCount small_count;
    ASSERT_TRUE(table.LoadTable(small, false));
    const uint64_t small_allocations = small_count.Count();
    ZovTest::AllocationCount large_count;
    ASSERT_TRUE(table.LoadTable(large, false));
    counts[pass] = large_count.Count();
    EXPECT_LE(counts[pass], small_allocations + 2) << "500 rows of long texts cost no more than 10";
  }
  EXPECT_LT(counts[1], 50u) << "no allocation per row (500 rows, 1,000 texts)";
}

// The known fault class: something kept from a row must not point into the
// table's memory once the table is reloaded or reset (AddressSanitizer reads
// any text that does).
TEST(ColumnTextTest, CopiesTakenFromARowOutliveItsReloadAndReset) {
  test_ctextTable table;
  ASSERT_TRUE(table.LoadTable(Rows(50), false));
  test_ctextTableItem* row = table.GetItem(7);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->NAME.IsBorrowed());
  ColumnText copy = row->NAME;
  ColumnText moved = std::move(row->NOTE);
  test_ctextTableItem whole_row = *row;
  auto heap_row = std::make_unique<test_ctextTableItem>(*row);
  std::string as_string = row->NAME;
  EXPECT_FALSE(copy.IsBorrowed() || moved.IsBorrowed() || whole_row.NAME.IsBorrowed());
  EXPECT_NE(copy.data(), row->NAME.data());

  ASSERT_TRUE(table.LoadTable(Rows(50, 1000), false));  // the block is rewound and written over
  EXPECT_EQ(table.GetItem(7), nullptr);
  table.ResetTable();  // and given back
  EXPECT_EQ(copy, LongText(7));
  EXPECT_EQ(moved, "n7");
  EXPECT_EQ(whole_row.NAME, LongText(7));
  EXPECT_EQ(whole_row.NOTE, "n7") << "a move of a borrowed text copies it";
  EXPECT_EQ(heap_row->NAME, LongText(7));
  EXPECT_EQ(as_string, LongText(7));
}

TEST(ColumnTextTest, OnlyATableLoadBorrows) {
  // A text assigned into a loaded row is the row's own, and the row keeps it until the reload.
  test_ctextTable table;
  ASSERT_TRUE(table.LoadTable(Rows(3), false));
  test_ctextTableItem* row = table.GetItem(1);
  ASSERT_NE(row, nullptr);
  row->NAME = std::string("replaced by a tool, a text that is long enough for the heap");
  EXPECT_FALSE(row->NAME.IsBorrowed());
  ASSERT_TRUE(table.LoadTable(Rows(2, 10), true));  // an added load keeps the row and its text
  EXPECT_EQ(table.GetItem(1)->NAME, "replaced by a tool, a text that is long enough for the heap");
  ASSERT_TRUE(table.LoadTable(Rows(3), false));  // a reload destroys it (LeakSanitizer sees a text not freed)
  EXPECT_EQ(table.GetItem(1)->NAME, LongText(1));

  // A row filled outside a load owns its texts; so do rows handed to a table.
  const std::string object = "{\"KEY\":5,\"NAME\":\"" + LongText(5) + "\",\"NOTE\":12}";
  X::JsonDocument document;
  ASSERT_TRUE(document.Parse(object));
  auto made = std::make_unique<test_ctextTableItem>(document.Root());
  EXPECT_EQ(made->NAME, LongText(5));
  EXPECT_EQ(made->NOTE, "12") << "a number in a text column is its text";
  EXPECT_FALSE(made->NAME.IsBorrowed());
  std::vector<std::unique_ptr<test_ctextTableItem>> list;
  list.push_back(std::move(made));
  ASSERT_TRUE(table.LoadTable(std::move(list), false));
  EXPECT_FALSE(table.GetItem(5)->NAME.IsBorrowed());
  EXPECT_EQ(table.GetItem(5)->NAME, LongText(5));
}

// The record system reads the column as a text: export, the JSON writer, the
// reading of a column by name, and a text key.
TEST(ColumnTextTest, RecordsReadAndWriteTheColumnAsText) {
  test_ctextTable table;
  ASSERT_TRUE(table.LoadTable(R"([{"KEY":1,"NAME":"say \"hi\"\n","NOTE":""}])", false));
  const test_ctextTableItem& row = *table.GetItem(1);
  const auto exported = row.ExportTable();
  ASSERT_EQ(exported.size(), 3u);
  EXPECT_EQ(exported[1], (std::pair<std::string, std::string>("NAME", "say \"hi\"\n")));
  EXPECT_EQ(row.ExportJson(), R"({"KEY":1,"NAME":"say \"hi\"\n","NOTE":""})");
  EXPECT_EQ(table.ExportJson(), R"([{"KEY":1,"NAME":"say \"hi\"\n","NOTE":""}])");
  const ColumnText* found = RowColumns::FindText(row, "NAME");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, &row.NAME);
  EXPECT_EQ(RowColumns::FindText(row, "KEY"), nullptr);
  EXPECT_EQ(RowColumns::Text(row, "NOTE"), "");

  // The JSON mapper fills the column with its own copy.
  std::shared_ptr<test_ctextTableItem> mapped;
  ASSERT_TRUE(X::XJsonParser::ToObject(mapped, R"({"KEY":2,"NAME":"mapped into the row by the record mapper","NOTE":null})"));
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(mapped->NAME, "mapped into the row by the record mapper");
  EXPECT_FALSE(mapped->NAME.IsBorrowed());
  EXPECT_EQ(mapped->NOTE, "");

  test_ctextKeyedTable keyed;
  ASSERT_TRUE(keyed.LoadTable(R"([{"KEY":"first key of the table, long enough","VALUE":3},{"KEY":"b","VALUE":4}])",
                              false));
  ASSERT_NE(keyed.GetItem("first key of the table, long enough"), nullptr);
  EXPECT_EQ(keyed.GetItem("first key of the table, long enough")->VALUE, 3);
  EXPECT_EQ(keyed.GetItem("b")->GetKey(), "b");
}

}  // namespace
}  // namespace Zov::Table
