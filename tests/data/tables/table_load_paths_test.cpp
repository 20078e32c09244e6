// LoadTable against the plain way of loading a table: the whole text parsed
// into a tree, then each row object made into a row and filled by the row's
// own filler (dynamaicParser), one by one. The rows, their columns, the
// language rows' kept members and the error lines must be the same both ways,
// for every table of the sample set and for texts made to stress the reading
// rules, whatever LoadTable does to go faster (column plans kept across
// loads, rows made in the table's memory, the index built after the rows).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_source.h"
#include "data/tables/x_json_table.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace Zov::Table {

struct test_pathRowTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(test_pathRowTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, LEVEL)
    (float, RATE)
    (double, SCORE)
    (std::string, NAME)
    (int32_t, DESC_, "_DESC"))
};
class test_pathRowTable : public XJsonTable<int32_t, test_pathRowTableItem> {
 public:
  void ResetTable() override { *this = test_pathRowTable(); }
};
ZOV_TABLE(test_pathTextTable, test_pathTextTableItem, std::string, (std::string, KEY)(int32_t, VALUE)(std::string, NOTE))

ZOV_TABLE_ROW_DEFINE(test_pathRowTableItem)
ZOV_TABLE_ROW_DEFINE(test_pathTextTableItem)
void test_pathTextTable::ResetTable() { *this = test_pathTextTable(); }

}  // namespace Zov::Table

namespace {

using Zov::Table::TableStore;
using Zov::Table::XJsonTableBase;

// The load from the whole tree, as the tables loaded before: the text parsed,
// checked to be an array of objects, the rows cleared, then each object made
// into a row by the row class's factory and filled by its dynamaicParser
// (the language rows' own), a text-keyed row without its key skipped.
template <typename K>
struct TreeLoad : XJsonTableBase<K> {
  using Base = XJsonTableBase<K>;
  static bool Load(Base& table, std::string_view text) {
    Zov::X::JsonDocument document;
    if (text.empty() || !document.Parse(text)) return false;
    const Zov::X::JsonValue root = document.Root();
    if (!root.IsArray()) return false;
    const std::vector<Zov::X::JsonValue> objects = root.Elements();
    for (const auto& object : objects) {
      if (!object.IsObject()) return false;
    }
    TableStore<K>& rows = RowsOf(table);
    rows.Clear();
    const char* key_column = (table.*(&TreeLoad::KeyColumn))();
    size_t skipped = 0;
    for (const auto& object : objects) {
      if constexpr (std::is_same_v<K, std::string>) {
        const auto key = object.Find(key_column);
        if (!key || key->IsNull()) {
          ++skipped;
          continue;
        }
      }
      auto row = (table.*(&TreeLoad::NewRow))(rows.Arena());
      row->dynamaicParser(object, false);
      K key = row->GetKey();
      rows.Set(std::move(key), std::move(row));
    }
    if (skipped > 0) {
      std::string name(table.RowInfo().FullName());
      name.resize(name.size() - std::string_view("Item").size());
      Debug::LogErrorFormat("XJsonTable.LoadTable() {0}: {1} rows without {2} were skipped.", name, skipped, key_column);
    }
    return true;
  }
  static TableStore<K>& RowsOf(Base& table) {
    return (table.*static_cast<TableStore<K>& (Base::*)()>(&TreeLoad::Rows))();
  }
};

// What a load leaves: every row's columns in row order, the language rows'
// kept members, and the error lines of the load.
struct Loaded {
  bool ok = false;
  std::string rows;
  std::vector<std::string> errors;
  bool operator==(const Loaded&) const = default;
  friend void PrintTo(const Loaded& loaded, std::ostream* out) {
    *out << (loaded.ok ? "loaded " : "refused ") << loaded.rows;
    for (const auto& line : loaded.errors) *out << "\n  " << line;
  }
};

template <typename K>
std::string Snapshot(XJsonTableBase<K>& table) {
  std::string out = table.ExportJson();
  const TableStore<K>& rows = TreeLoad<K>::RowsOf(table);
  for (size_t i = 0; i < rows.Count(); ++i) {
    const auto* language = dynamic_cast<const Zov::Table::LanguageTableItem*>(rows.RowAt(i));
    if (language == nullptr) continue;
    out += "\n" + std::to_string(i) + ":";
    for (const auto& [name, text] : language->RawJsonData()) out += std::string(name) + "=" + std::string(text) + ";";
  }
  return out;
}

std::vector<std::string> Errors(const ZovTest::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.Lines()) {
    if (line.level == Engine::LogLevel::Error) out.push_back(line.text);
  }
  return out;
}

// The same text loaded into `table` both ways: by LoadTable, then again by
// the tree (the table cleared in between, as a load without is_add does).
template <typename K>
std::pair<Loaded, Loaded> LoadBothWays(XJsonTableBase<K>& table, const std::string& text) {
  std::pair<Loaded, Loaded> out;
  {
    table.ResetTable();
    ZovTest::LogCapture log;
    out.first.ok = table.LoadTable(text, false);
    out.first.errors = Errors(log);
    out.first.rows = Snapshot(table);
  }
  {
    table.ResetTable();
    ZovTest::LogCapture log;
    out.second.ok = TreeLoad<K>::Load(table, text);
    out.second.errors = Errors(log);
    out.second.rows = Snapshot(table);
  }
  return out;
}

template <typename K>
bool CompareTable(Zov::Table::ITable* table, const std::string& name, const std::string& text) {
  auto* typed = dynamic_cast<XJsonTableBase<K>*>(table);
  if (typed == nullptr) return false;
  const auto [one_pass, tree] = LoadBothWays(*typed, text);
  EXPECT_TRUE(one_pass.ok) << name;
  EXPECT_TRUE(tree.ok) << name;
  EXPECT_EQ(one_pass.rows, tree.rows) << name;
  EXPECT_EQ(one_pass.errors, tree.errors) << name;
  EXPECT_GT(table->RowCount(), 0u) << name;
  return true;
}

class TableLoadPathsTest : public ZovTest::LoopFixture {
 protected:
  void TearDown() override {
    Zov::Table::Manager::Reset();
    LoopFixture::TearDown();
  }
};

TEST_F(TableLoadPathsTest, EverySampleTableLoadsTheSameRowsBothWays) {
  const char* dir = std::getenv("ZOV_SOURCE_DIR");
  const std::string folder = std::string(dir ? dir : ".") + "/assets/tables";
  Zov::Table::TableSource::SetBundleFolder(folder);
  size_t compared = 0;
  for (const auto& entry : Zov::Table::Manager::Tables()) {
    const std::string text = Zov::Table::TableSource::GetTable(entry.name);
    ASSERT_FALSE(text.empty()) << entry.name;
    const bool typed = CompareTable<int32_t>(entry.table, entry.name, text) ||
                       CompareTable<std::string>(entry.table, entry.name, text);
    EXPECT_TRUE(typed) << entry.name;
    ++compared;
  }
  Zov::Table::TableSource::Reset();
  EXPECT_EQ(compared, Zov::Table::Manager::Tables().size());
}

// Texts at the edges of the reading rules, for an int-keyed table of every
// column type, a text-keyed table and a language table: numbers the rule
// reads as 0, values that do not convert, escapes, repeated members, arrays
// and objects, nesting near the depth bound, and texts that are no table.
TEST_F(TableLoadPathsTest, TextsAtTheEdgesOfTheReadingRulesLoadTheSameBothWays) {
  auto nested = [](int depth) {
    return "[{\"KEY\":1,\"NAME\":" + std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']') +
           "}]";
  };
  const std::vector<std::string> rows_texts = {
      R"([{"KEY":1,"LEVEL":1e5,"RATE":1.5e3,"SCORE":-0,"NAME":12,"_DESC":2.5}])",
      R"([{"KEY":9223372036854775807},{"KEY":2,"LEVEL":9223372036854775808,"RATE":-9223372036854775809}])",
      R"([{"KEY":3,"LEVEL":123456789012345678901234,"SCORE":1E-2,"RATE":2147483648,"NAME":-1.25}])",
      R"([{"KEY":4,"LEVEL":"7","RATE":"1,234.5","SCORE":" 3 ","NAME":true,"_DESC":"x"}])",
      R"([{"KEY":5,"LEVEL":7.5,"RATE":false,"SCORE":null,"NAME":null,"_DESC":6.5}])",
      R"([{"KEY":6,"NAME":"caf\u00e9 \"q\" \n\t\\","NA\u004dE2":1,"\u004cEVEL":4}])",
      R"([{"KEY":7,"LEVEL":"x","LEVEL":3,"NAME":"a","NAME":"b"},{"KEY":7,"LEVEL":[1,1e5],"NAME":{"a":[1.5e3,null,true]}}])",
      R"([{"KEY":8,"RATE":[],"SCORE":{},"NAME":[ 1 , 2 ],"UNKNOWN":{"deep":[[[1e400]]]}}])",
      "[{\"KEY\":9,\"LEVEL\":2147483648,\"_DESC\":-2147483649,\"SCORE\":1.7976931348623157e308}] \n",
      " [ { } , {\"KEY\":10} , {\"LEVEL\":\"3\"} ] ",
      "[]",
      R"([{"KEY":11,"NAME":"x"},)",
      R"([{"KEY":12,"NAME":tru}])",
      R"([{"KEY":13,"X":[nul]}])",
      R"([{"KEY":14,"X":[1,]}])",
      R"([{"KEY":15,"LEVEL":01}])",
      R"([{"KEY":16,"LEVEL":1.}])",
      R"([{"KEY":17,"LEVEL":-}])",
      R"([{"KEY":18}] x)",
      R"([{"KEY":19},2])",
      R"({"KEY":20})",
      "[{\"KEY\":21,\"NAME\":\"\xff\"}]",
      nested(124),
      nested(125),
      nested(126),
      nested(127),
  };
  Zov::Table::test_pathRowTable rows;
  for (const std::string& text : rows_texts) {
    const auto [one_pass, tree] = LoadBothWays(rows, text);
    EXPECT_EQ(one_pass.ok, tree.ok) << text;
    if (!tree.ok) {
      // The text is refused with one line, the rows as they were (none here).
      EXPECT_EQ(one_pass.errors.size(), 1u) << text;
      EXPECT_EQ(one_pass.rows, "[]") << text;
      continue;
    }
    EXPECT_EQ(one_pass.rows, tree.rows) << text;
    EXPECT_EQ(one_pass.errors, tree.errors) << text;
  }

  const std::vector<std::string> keyed_texts = {
      R"([{"KEY":"a","VALUE":"1"},{"VALUE":2},{"KEY":null,"VALUE":3},{"KEY":12,"VALUE":4},{"KEY":"b","KEY":null}])",
      R"([{"KEY":null,"KEY":"c","VALUE":1.5,"NOTE":[1,{"x":1e5}]},{"KEY":"c","VALUE":"nope"}])",
  };
  Zov::Table::test_pathTextTable keyed;
  for (const std::string& text : keyed_texts) {
    const auto [one_pass, tree] = LoadBothWays(keyed, text);
    ASSERT_TRUE(tree.ok) << text;
    EXPECT_EQ(one_pass, tree) << text;
  }

  const std::vector<std::string> language_texts = {
      R"([{"KEY":1,"KOR":"k","ENG":"e","FRA":"f","ENG":"e2","NUM":1.5,"BIG":1e5,"FLAG":true,"NONE":null,"LIST":[1,"a"]}])",
      R"([{"ENG":"no key"},{"KEY":"x","RUS":"r"}])",
  };
  Zov::Table::stringTable language;
  for (const std::string& text : language_texts) {
    const auto [one_pass, tree] = LoadBothWays(language, text);
    ASSERT_TRUE(tree.ok) << text;
    EXPECT_EQ(one_pass, tree) << text;
  }
}

}  // namespace
