// LoadTable against the plain way of loading a table: the whole text parsed
// into a tree, then each row object made into a row and filled by the row's
// own filler (dynamaicParser), one by one. The rows, their columns, the
// language rows' kept members and the error lines must be the same both ways,
// for every table of the sample set and for texts made to stress the reading
// rules, whatever LoadTable does to go faster (column plans kept across
// loads, rows made in the table's memory, the index built after the rows).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "core/x/record.h"
#include "data/tables/manager_decl.h"
#include "data/tables/one_pass_loader.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_convert.h"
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
ZOV_TABLE(test_pathLabelTable, test_pathLabelTableItem, int32_t,
          (int32_t, KEY)(ColumnText, LABEL)(ColumnText, NOTE)(float, RATE))

ZOV_TABLE_ROW_DEFINE(test_pathRowTableItem)
ZOV_TABLE_ROW_DEFINE(test_pathTextTableItem)
void test_pathTextTable::ResetTable() { *this = test_pathTextTable(); }
ZOV_TABLE_ROW_DEFINE(test_pathLabelTableItem)
void test_pathLabelTable::ResetTable() { *this = test_pathLabelTable(); }

}  // namespace Zov::Table

namespace {

using Zov::Table::TableStore;
using Zov::Table::XJsonTableBase;

using Zov::X::JsonKind;
using Zov::X::JsonValue;
namespace Convert = Zov::Table::Convert;

// The row filler's rules written out plainly, independent of the filler's
// column plans: each column in declaration order takes the last member of its
// name (none or null: unchanged), converted by the column's type with the
// invariant rules; a value that does not convert logs the filler's line.
void FillPlainly(Zov::X::XObject& row, const JsonValue& object) {
  constexpr const char* kCast = "Object cannot be converted to a number.";
  const Zov::X::RecordInfo& info = row.GetRecordInfo();
  for (const Zov::X::FieldInfo& field : info.Fields()) {
    const std::optional<JsonValue> found = object.Find(field.Name());
    if (!found || found->IsNull()) continue;
    const JsonValue& v = *found;
    void* slot = field.Get(row);
    const char* message = nullptr;
    auto parsed = [&message](Convert::ParseResult result, const char* overflow) {
      if (result == Convert::ParseResult::Overflow) message = overflow;
      if (result == Convert::ParseResult::Format) message = Convert::kFormatMessage;
      return result == Convert::ParseResult::Ok;
    };
    switch (field.Type().kind) {
      case Zov::X::TypeKind::Int32: {
        int32_t n = 0;
        bool ok = false;
        switch (v.Kind()) {
          case JsonKind::Int64:
            ok = v.GetInt64() >= INT32_MIN && v.GetInt64() <= INT32_MAX;
            n = static_cast<int32_t>(v.GetInt64());
            if (!ok) message = Convert::kInt32OverflowMessage;
            break;
          case JsonKind::Double:
            ok = Convert::DoubleToInt32(v.GetDouble(), n);
            if (!ok) message = Convert::kInt32OverflowMessage;
            break;
          case JsonKind::String: ok = parsed(Convert::ParseInt32(v.GetString(), n), Convert::kInt32OverflowMessage); break;
          case JsonKind::Bool: ok = true, n = v.GetBool() ? 1 : 0; break;
          default: message = kCast; break;
        }
        if (ok) *static_cast<int32_t*>(slot) = n;
        break;
      }
      case Zov::X::TypeKind::Float: {
        float f = 0;
        bool ok = true;
        switch (v.Kind()) {
          case JsonKind::Int64: f = static_cast<float>(v.GetInt64()); break;
          case JsonKind::Double: f = static_cast<float>(v.GetDouble()); break;
          case JsonKind::Bool: f = v.GetBool() ? 1.0f : 0.0f; break;
          case JsonKind::String: ok = parsed(Convert::ParseFloat(v.GetString(), f, true), Convert::kFormatMessage); break;
          default: ok = false, message = kCast; break;
        }
        if (ok) *static_cast<float*>(slot) = f;
        break;
      }
      case Zov::X::TypeKind::Double: {
        double d = 0;
        bool ok = true;
        switch (v.Kind()) {
          case JsonKind::Int64:
          case JsonKind::Double: d = v.GetDouble(); break;
          case JsonKind::Bool: d = v.GetBool() ? 1.0 : 0.0; break;
          case JsonKind::String: ok = parsed(Convert::ParseDouble(v.GetString(), d, true), Convert::kFormatMessage); break;
          default: ok = false, message = kCast; break;
        }
        if (ok) *static_cast<double*>(slot) = d;
        break;
      }
      case Zov::X::TypeKind::String: *static_cast<std::string*>(slot) = Zov::Table::detail::ValueText(v); break;
      case Zov::X::TypeKind::Text: field.Type().text_assign(slot, Zov::Table::detail::ValueText(v)); break;
      default: break;  // the tables declare no other column type
    }
    if (message != nullptr) {
      std::string text = Zov::Table::detail::ValueText(v);
      if (text.size() > 200) text.resize(200);
      Debug::LogErrorFormat("jsonDynamicParser() Exception.   {0}.{1}({3})   {2}", info.FullName(), field.Name(), message,
                            text);
    }
  }
}

// A language row's kept members as the rules give them: every member of the
// row object as text, in member order, a repeated name at its first place
// with its last value.
std::string KeptMembers(const JsonValue& object) {
  std::string out;
  for (const Zov::X::JsonMember& member : object.Members()) {
    out += std::string(member.key) + "=" + Zov::Table::detail::ValueText(member.value) + ";";
  }
  return out;
}

// The plain load: the whole text parsed, checked to be an array of objects,
// the rows cleared, then each object made into a row by the row class's
// factory, filled plainly and stored under its key, a text-keyed row without
// its key skipped. Gives the kept members each language row must hold.
template <typename K>
struct TreeLoad : XJsonTableBase<K> {
  using Base = XJsonTableBase<K>;
  static bool Load(Base& table, std::string_view text, std::vector<std::string>& kept) {
    Zov::X::JsonDocument document;
    if (text.empty() || !document.Parse(text)) return false;
    const JsonValue root = document.Root();
    if (!root.IsArray()) return false;
    const std::vector<JsonValue> objects = root.Elements();
    for (const auto& object : objects) {
      if (!object.IsObject()) return false;
    }
    TableStore<K>& rows = RowsOf(table);
    rows.Clear();
    const char* key_column = (table.*(&TreeLoad::KeyColumn))();
    size_t skipped = 0;
    std::vector<std::pair<K, std::string>> kept_by_key;
    for (const auto& object : objects) {
      if constexpr (std::is_same_v<K, std::string>) {
        const auto key = object.Find(key_column);
        if (!key || key->IsNull()) {
          ++skipped;
          continue;
        }
      }
      auto row = (table.*(&TreeLoad::NewRow))(rows.Arena());
      FillPlainly(*row, object);
      K key = row->GetKey();
      if (dynamic_cast<const Zov::Table::LanguageTableItem*>(row.get()) != nullptr) {
        kept_by_key.emplace_back(key, KeptMembers(object));
      }
      rows.Set(std::move(key), std::move(row));
    }
    // A repeated key keeps its first place and its last row.
    kept.clear();
    for (const auto& entry : rows.Entries()) {
      for (auto it = kept_by_key.rbegin(); it != kept_by_key.rend(); ++it) {
        if (it->first == entry.key) {
          kept.push_back(it->second);
          break;
        }
      }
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

// The rows as JSON, then the language rows' kept members: read from the rows,
// or, for the plain load, as the rules give them (`kept`).
template <typename K>
std::string Snapshot(XJsonTableBase<K>& table, const std::vector<std::string>* kept = nullptr) {
  std::string out = table.ExportJson();
  if (kept != nullptr) {
    for (const std::string& members : *kept) out += "\n" + members;
    return out;
  }
  const TableStore<K>& rows = TreeLoad<K>::RowsOf(table);
  for (size_t i = 0; i < rows.Count(); ++i) {
    const auto* language = dynamic_cast<const Zov::Table::LanguageTableItem*>(rows.RowAt(i));
    if (language == nullptr) continue;
    out += "\n";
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

// The same text loaded into `table` both ways: by LoadTable, then by the
// plain load (the table cleared in between, as a load without is_add does).
template <typename K>
std::pair<Loaded, Loaded> LoadBothWays(XJsonTableBase<K>& table, Zov::Table::TableText given) {
  const std::string text(given.text);
  std::pair<Loaded, Loaded> out;
  {
    table.ResetTable();
    ZovTest::LogCapture log;
    out.first.ok = table.LoadTable(given, false);
    out.first.errors = Errors(log);
    out.first.rows = Snapshot(table);
  }
  {
    table.ResetTable();
    ZovTest::LogCapture log;
    std::vector<std::string> kept;
    out.second.ok = TreeLoad<K>::Load(table, text, kept);
    out.second.errors = Errors(log);
    out.second.rows = Snapshot(table, &kept);
  }
  return out;
}

// Each text loads the same rows and error lines both ways, or is refused by
// both, the one-pass load with one line and the rows as they were (none).
template <typename K>
void ExpectSameLoadsOrOneRefusal(XJsonTableBase<K>& table, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    const auto [one_pass, tree] = LoadBothWays(table, text);
    EXPECT_EQ(one_pass.ok, tree.ok) << text;
    if (!tree.ok) {
      EXPECT_EQ(one_pass.errors.size(), 1u) << text;
      EXPECT_EQ(one_pass.rows, "[]") << text;
      continue;
    }
    EXPECT_EQ(one_pass.rows, tree.rows) << text;
    EXPECT_EQ(one_pass.errors, tree.errors) << text;
  }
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

// Which reader took a text: the scanner, the on-demand reader after the
// scanner handed it on, or neither (the tree load decided).
enum class Way { Scanned, OnDemand, Tree };
std::ostream& operator<<(std::ostream& out, Way way) {
  return out << (way == Way::Scanned ? "scanned" : way == Way::OnDemand ? "read on demand" : "tree");
}
template <typename K>
Way WayOf(XJsonTableBase<K>& table, const std::string& text) {
  table.ResetTable();
  ZovTest::LogCapture log;
  const Zov::Table::OnePassLoadCounts before = Zov::Table::OnePassLoadCountsOfThread();
  table.LoadTable(text, false);
  const Zov::Table::OnePassLoadCounts& after = Zov::Table::OnePassLoadCountsOfThread();
  if (after.scanned != before.scanned) return Way::Scanned;
  if (after.read_on_demand != before.read_on_demand) return Way::OnDemand;
  return Way::Tree;
}

// `text` followed by room a load may read past its end.
struct Padded {
  std::string buffer;
  Zov::Table::TableText Prefix(size_t size) const {
    Zov::Table::TableText text(std::string_view(buffer.data(), size));
    text.room = buffer.size() - size;
    return text;
  }
};
Padded PadWith(const std::string& text, const std::string& room) {
  return {text + room + std::string(Zov::X::JsonDocument::kPadding, ' ')};
}

// The first `rows` rows of a flat table text, as a table text of their own.
std::string FirstRows(const std::string& text, size_t rows) {
  size_t at = 0;
  for (size_t i = 0; i < rows; ++i) {
    const size_t next = text.find("},", at);
    if (next == std::string::npos) return text;
    at = next + 1;
  }
  return text.substr(0, at) + "]";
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
  const Zov::Table::OnePassLoadCounts before = Zov::Table::OnePassLoadCountsOfThread();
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
  // Every table file is a flat table text: the scanner takes each whole.
  const Zov::Table::OnePassLoadCounts& after = Zov::Table::OnePassLoadCountsOfThread();
  EXPECT_EQ(after.scanned - before.scanned, compared);
  EXPECT_EQ(after.read_on_demand, before.read_on_demand);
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
      R"([{"KEY":22,"LEVEL":12abc}])",
      R"([{"KEY":23,"NAME":"a"b}])",
      "[{\"KEY\":28,\"NAME\":\"a\tb\nc\x01\"}]",
      R"([{"KEY":29,"NAME":"\x"}])",
      R"([{"KEY":24,"LEVEL":1-2}])",
      R"([{"KEY":25,"LEVEL":00}])",
      R"([{"KEY":26,"NAME":"a \"b\" c\\","SCORE":123456789012345678,"RATE":1234567890123456789,"LEVEL":-0}])",
      R"([{"KEY":-2147483648,"SCORE":-9223372036854775808,"NAME":-123456789012345678}, {"KEY":27 , "NAME" : "x" }])",
      nested(124),
      nested(125),
      nested(126),
      nested(127),
  };
  Zov::Table::test_pathRowTable rows;
  ExpectSameLoadsOrOneRefusal(rows, rows_texts);

  // Text columns of the table's own text type: numbers made text, strings
  // with and without escapes, blanks around a token, and tokens that only
  // look like numbers.
  const std::vector<std::string> label_texts = {
      R"([{"KEY":1,"LABEL":-123456789012345678,"NOTE":1234567890123456789,"RATE":7},{"KEY":2,"LABEL":"plain","NOTE":"a \"q\"","RATE":-0}])",
      R"([{"KEY":3,"LABEL":true,"NOTE":2.50,"RATE":16777217},{"KEY":4 , "LABEL" : "x" , "NOTE" : 0 , "RATE" : 1e2 }])",
      R"([{"KEY":5,"LABEL":[1, 2],"NOTE":{"a" : "b"},"RATE":"3"},{"KEY":6,"LABEL":"","NOTE":null,"RATE":null}])",
      R"([{"KEY":7,"LABEL":"caf\u00e9\\","NOTE":-0,"RATE":123456789012345678}])",
      // An escape at each place a scan of the text's bytes could miss it.
      R"([{"KEY":13,"LABEL":"abcdef\"","NOTE":"abcdefgh1\"x"},{"KEY":14,"LABEL":"0123456789abcdef","NOTE":"0123456789abcde\n"},)"
      R"({"KEY":15,"LABEL":"0123456789012345678901234567890123456789\\","NOTE":"\"0123456789012345678901234567890123456789"}])",
      R"([{"KEY":8,"LABEL":"a","LABEL":"b"}])",
      R"([{"KEY":9,"LABEL":12abc}])",
      R"([{"KEY":10,"LABEL":00}])",
      R"([{"KEY":11,"LABEL":-}])",
      R"([{"KEY":12,"LABEL":"a"b}])",
  };
  Zov::Table::test_pathLabelTable labels;
  ExpectSameLoadsOrOneRefusal(labels, label_texts);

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
      R"([{"KEY":2,"FRA":"f","JPN":-7,"KOR":"k","FRA":"f2","JPN":0.25,"X":{"a":null},"X":-0}])",
  };
  Zov::Table::stringTable language;
  for (const std::string& text : language_texts) {
    const auto [one_pass, tree] = LoadBothWays(language, text);
    ASSERT_TRUE(tree.ok) << text;
    EXPECT_EQ(one_pass, tree) << text;
  }
}

// The scanner reads flat texts whole, whatever their blanks, escapes and
// values; what it does not take (escaped names, nested values, other
// number shapes) the on-demand reader takes, and what neither takes the
// tree load decides. Every text loads the same as the plain load either way.
TEST_F(TableLoadPathsTest, TheScannerTakesFlatTextsAndHandsTheRestOnWithTheSameRows) {
  const std::vector<std::pair<std::string, Way>> cases = {
      {" \t\r\n[ \n{ \"KEY\" \t: 1 ,\r\n\"LEVEL\"\n:\n-7\t, \"NAME\" : \"a\" } , {\"KEY\":2} , { }\n] \n", Way::Scanned},
      // Names that only start like the name the last row had there, or run on past it.
      {R"([{"KEY":1,"NAME":"a","LEVEL":2},{"KEY":2,"NAM":"b","LEVELS":3},{"KEYS":9,"KEY":3,"NAMEX":"c","NAME":"d"},)"
       R"({"KEY":4,"NAME":"e","LEVEL":5},{"LEVEL":6,"KEY":5}])",
       Way::Scanned},
      {R"([{"KEY":1,"NAME":"a\n\"b\\ \/ \b\f\r\t \u00e9 \u20AC \ud83d\ude00 \u0041"},{"KEY":2,"NAME":"0123456789abcde\u00e9x"}])",
       Way::Scanned},
      {R"([{"KEY":1,"RATE":1.5,"SCORE":-0.25e-3,"LEVEL":2.5,"_DESC":-0.0,"NAME":1.25E+2},)"
       R"({"KEY":2,"SCORE":123456789012345678,"RATE":-123456789012345678,"NAME":-0,"LEVEL":2147483648,"_DESC":3.5},)"
       R"({"KEY":3,"SCORE":12345678,"RATE":123456789,"NAME":1234567890123456,"_DESC":-99999999,"LEVEL":10000000},)"
       R"({"KEY":4,"SCORE":12345678901234567,"NAME":-987654321,"LEVEL":-7}])",
       Way::Scanned},
      {R"([{"KEY":1,"LEVEL":true,"RATE":false,"SCORE":null,"NAME":true,"_DESC":null},{"KEY":2,"NAME":false,"X":null,"Y":true}])",
       Way::Scanned},
      {R"([{"KEY":1,"LEVEL":"7","RATE":"1,234.5","SCORE":"x","_DESC":"","NAME":0.1}])", Way::Scanned},
      {R"([{"KEY":1,"X":1,"X":"two"},{"KEY":1,"NAME":"again"}])", Way::Scanned},
      {"[{\"KEY\":1,\"NAME\":\"\xEB\x82\xB4\xea\xb5\xac\",\"\xEC\x9D\xB4\":\"x\"}]", Way::Scanned},
      {"[]", Way::Scanned},
      {" [ ] ", Way::Scanned},
      {R"([{"KEY":1,"NA\u004dE":"a"}])", Way::OnDemand},
      {R"([{"KEY":1,"NAME":[1,{"a":2.50}]}])", Way::OnDemand},
      {R"([{"KEY":1,"LEVEL":1e5}])", Way::OnDemand},
      {R"([{"KEY":1,"SCORE":1234567890123456789}])", Way::OnDemand},
      {R"([{"KEY":1,"LEVEL":1,"LEVEL":2}])", Way::Tree},
      {R"([{"KEY":1,"NAME":tru}])", Way::Tree},
      {R"([{"KEY":1,"NAME":nul}])", Way::Tree},
      {R"([{"KEY":1,"NAME":truex}])", Way::Tree},
      {R"([{"KEY":1}] x)", Way::Tree},
      {R"([{"KEY":1}]])", Way::Tree},
      {std::string("[{\"KEY\":1}]\0", 12), Way::Tree},
      {R"([{"KEY":1},2])", Way::Tree},
      {R"([[1]])", Way::Tree},
      {R"({"KEY":1})", Way::Tree},
      {"[{\"KEY\":1,\"NAME\":\"\xc3\x28\"}]", Way::Tree},
      {R"([{"KEY":1,"LEVEL":01}])", Way::Tree},
      {R"([{"KEY":1,"LEVEL":1.}])", Way::Tree},
      {R"([{"KEY":1,"LEVEL":-}])", Way::Tree},
      {R"([{"KEY":1,"LEVEL":1.5e}])", Way::Tree},
      {R"([{"KEY":1,"NAME":"\x"}])", Way::Tree},
      {R"([{"KEY" 1}])", Way::Tree},
      {R"([{"KEY":1,}])", Way::Tree},
      {R"([{"KEY":1},])", Way::Tree},
  };
  // Compared only: texts at the encoding's edges, whichever reader decides.
  std::vector<std::string> texts = {
      "[{\"KEY\":1,\"NAME\":\"a\x01b\"}]",
      "[{\"KEY\":1,\"A\tB\":1}]",
      R"([{"KEY":1,"NAME":"\ud800"}])",
      R"([{"KEY":1,"NAME":"\udc00\ud83d"}])",
      R"([{"KEY":1,"NAME":"\u00"}])",
      R"([{"KEY":1,"NAME":"\u0000"}])",
  };
  Zov::Table::test_pathRowTable rows;
  for (const auto& [text, way] : cases) {
    EXPECT_EQ(WayOf(rows, text), way) << text;
    texts.push_back(text);
  }
  ExpectSameLoadsOrOneRefusal(rows, texts);

  // A text-keyed table's rows without a key are skipped by the scanner too,
  // and a language row keeps every member it reads.
  Zov::Table::test_pathTextTable keyed;
  const std::string keyed_text = R"([{"KEY":"a","VALUE":"1"},{"VALUE":2},{"KEY":null,"VALUE":3},{"KEY":12,"VALUE":4.5}])";
  EXPECT_EQ(WayOf(keyed, keyed_text), Way::Scanned);
  const auto [keyed_one_pass, keyed_tree] = LoadBothWays(keyed, keyed_text);
  EXPECT_EQ(keyed_one_pass, keyed_tree);
  Zov::Table::stringTable language;
  const std::string language_text =
      R"([{"KEY":1,"KOR":"k","ENG":"e\n2","X":"f","NUM":1.5,"X":3,"FLAG":true,"NONE":null,"N":-7},{"KEY":2,"ENG":"x"}])";
  EXPECT_EQ(WayOf(language, language_text), Way::Scanned);
  const auto [language_one_pass, language_tree] = LoadBothWays(language, language_text);
  EXPECT_EQ(language_one_pass, language_tree);
}

// Every prefix of a few table texts, with quotes or the text's own rest
// past its end, after a 0 as a std::string has it (read in place) or
// straight after it (read from a copy): a load may look there, but never
// take it. Each loads the same rows as the plain load, or both refuse it.
TEST_F(TableLoadPathsTest, EveryPrefixOfATextLoadsTheSameBothWaysWhateverLiesPastItsEnd) {
  const char* dir = std::getenv("ZOV_SOURCE_DIR");
  Zov::Table::TableSource::SetBundleFolder(std::string(dir ? dir : ".") + "/assets/tables");
  auto check = [](auto& table, const std::string& text) {
    const std::string quotes(16, '"');
    const std::string zero(1, '\0');
    for (size_t size = 1; size <= text.size(); ++size) {
      const std::string prefix = text.substr(0, size);
      for (const Padded& padded : {PadWith(prefix, zero + quotes), PadWith(prefix, zero + text.substr(size)),
                                   PadWith(prefix, quotes), PadWith(prefix, text.substr(size))}) {
        const auto [one_pass, tree] = LoadBothWays(table, padded.Prefix(size));
        ASSERT_EQ(one_pass.ok, tree.ok) << prefix;
        if (!tree.ok) {
          ASSERT_EQ(one_pass.errors.size(), 1u) << prefix;
          ASSERT_EQ(one_pass.rows, "[]") << prefix;
          continue;
        }
        ASSERT_EQ(one_pass, tree) << prefix;
      }
    }
  };
  Zov::Table::test_pathRowTable rows;
  check(rows, R"([ {"KEY":1,"LEVEL":-12,"RATE":1.5,"SCORE":2.5e-3,"NAME":"a\"\u00e9b","_DESC":true} ,)"
              R"({"KEY":2,"NAME":null,"X":[1],"LEVEL":"3"}])");
  // The first rows of a number-keyed table, a text-keyed one and the language rows.
  bool plain = false;
  bool language = false;
  bool text_keyed = false;
  size_t checked = 0;
  for (const auto& entry : Zov::Table::Manager::Tables()) {
    auto* by_number = dynamic_cast<XJsonTableBase<int32_t>*>(entry.table);
    auto* by_text = dynamic_cast<XJsonTableBase<std::string>*>(entry.table);
    const bool is_language = dynamic_cast<Zov::Table::stringTable*>(entry.table) != nullptr;
    bool& done = is_language ? language : by_text != nullptr ? text_keyed : plain;
    if (done) continue;
    done = true;
    const std::string text = FirstRows(Zov::Table::TableSource::GetTable(entry.name), 3);
    if (by_number != nullptr) check(*by_number, text);
    if (by_text != nullptr) check(*by_text, text);
    ++checked;
  }
  Zov::Table::TableSource::Reset();
  EXPECT_GE(checked, 3u);
}

}  // namespace
