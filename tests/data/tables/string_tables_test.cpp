#include "data/tables/string_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/helper.h"
#include "data/tables/kept_members.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"
#include "platform/engine/application.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;
using Zov::Table::TableServices;

std::string StringTablesSourceDir() {
  const char* dir = std::getenv("ZOV_SOURCE_DIR");
  return dir ? dir : ".";
}

class StringTablesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    TableServices().systemLanguage = [this] { return language_; };
    ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([
      {"KEY":0,"KOR":"영","ENG":"zero"},
      {"KEY":5,"KOR":"예","ENG":"Yes"},
      {"KEY":7,"KOR":"가"},
      {"KEY":8,"KOR":"나","ENG":null},
      {"KEY":9,"ENG":"only english"},
      {"KEY":10,"KOR":"레벨{@string/12}","ENG":"Lv.{@string/12} up and {@string/12}","JPN":"れべる"},
      {"KEY":11,"ENG":"[{@string/0}|{@string/404}|{@string/99999999999}|{@string/x}|{@string/}]"},
      {"KEY":12,"KOR":"최대","ENG":"Max"},
      {"KEY":20,"ENG":"loop {@string/20}"},
      {"KEY":21,"ENG":"a{@string/22}"},
      {"KEY":22,"ENG":"b{@string/21}"},
      {"KEY":30,"ENG":"{@string/31}{@string/31}{@string/31}{@string/31}"},
      {"KEY":31,"ENG":"{@string/30}"}
    ])",
                                             false));
  }

  std::string language_ = "ENG";
};

TEST_F(StringTablesTest, LanguageFallbackAndMissingTexts) {
  struct Case {
    int32_t key;
    const char* language;
    std::string text;
  };
  const Case cases[] = {
      {0, "ENG", ""},            // id 0 is the empty text even with a row 0
      {5, "ENG", "Yes"},         {5, "KOR", "예"},
      {7, "ENG", "가"},          // no ENG member: the Korean text
      {8, "ENG", ""},            // an ENG member holding null is an empty text
      {9, "RUS", ""},            // neither the language nor Korean
      {404, "ENG", "NeedData"},  // no row
      {10, "JPN", "れべる"},     // a language without a column, from the row's members
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TableMgr::str_table.GetText(c.key, c.language), c.text) << c.key << " " << c.language;
  }
  EXPECT_EQ(TableMgr::str_table.GetText(5), "Yes") << "the player's language";
  language_ = "KOR";
  EXPECT_EQ(Zov::Extension::ToLocalize(5), "예");
  EXPECT_EQ(Zov::Extension::ToLocalize(5, "ENG"), "Yes");
}

TEST_F(StringTablesTest, NestedReferencesTakeTheStringTableInThePlayersLanguage) {
  EXPECT_EQ(TableMgr::str_table.GetText(10, "ENG"), "Lv.Max up and Max");
  EXPECT_EQ(TableMgr::str_table.GetText(11, "ENG"),
            "[|NeedData|{@string/99999999999}|{@string/x}|{@string/}]");
  language_ = "KOR";
  EXPECT_EQ(TableMgr::str_table.GetText(10, "ENG"), "Lv.최대 up and 최대") << "nested ids use the player's language";

  Zov::Table::event_stringTable events;
  ASSERT_TRUE(events.LoadTable(R"([{"KEY":12,"ENG":"event"},{"KEY":1,"ENG":"Reward {@string/12}"}])", false));
  language_ = "ENG";
  EXPECT_EQ(events.GetText(1), "Reward Max") << "from the string table, not from event_string";
}

TEST_F(StringTablesTest, TextsThatReferToThemselvesStop) {
  EXPECT_EQ(TableMgr::str_table.GetText(20, "ENG").rfind("loop loop loop", 0), 0u);
  const std::string cycle = TableMgr::str_table.GetText(21, "ENG");
  EXPECT_EQ(cycle.rfind("abababab", 0), 0u) << cycle;
  EXPECT_NE(cycle.find("{@string/"), std::string::npos) << "the reference left at the depth limit stays";
  // Four references per level would make 4^depth look-ups without the budget.
  const std::string wide = TableMgr::str_table.GetText(30, "ENG");
  EXPECT_LT(wide.size(), 100000u);
  EXPECT_EQ(TableMgr::str_table.GetText(12, "ENG"), "Max") << "a later look-up starts afresh";
}

TEST_F(StringTablesTest, TemplateParserShutdownAndDeveloperOption) {
  TableServices().parseParam = [](const std::string& text) { return "<<" + text + ">>"; };
  EXPECT_EQ(TableMgr::str_table.GetText(10, "ENG"), "<<Lv.<<Max>> up and <<Max>>>>");
  TableServices().parseParam = nullptr;

  bool localizing = true;
  TableServices().isLocalizing = [&] { return localizing; };
  EXPECT_EQ(TableMgr::str_table.GetText(5, "ENG"), "Yes<5>");
  EXPECT_EQ(TableMgr::str_table.GetText(10, "ENG"), "Lv.Max<12> up and Max<12><10>");
  EXPECT_EQ(TableMgr::str_table.GetText(0, "ENG"), "");
  localizing = false;

  TableServices().isConnectionServiceAlive = [] { return false; };
  EXPECT_EQ(TableMgr::str_table.GetText(5, "ENG"), "");
  EXPECT_EQ(TableMgr::str_table.GetText(404, "ENG"), "");
}

TEST_F(StringTablesTest, SupportedLanguagesComeFromTheFirstRow) {
  EXPECT_EQ(TableMgr::str_table.SupportedLanguages(), (std::vector<std::string>{"KOR", "ENG"}));
  EXPECT_TRUE(TableMgr::str_table.HasSupportedLanguage("ENG"));
  EXPECT_FALSE(TableMgr::str_table.HasSupportedLanguage("eng"));
  EXPECT_FALSE(TableMgr::str_table.HasSupportedLanguage("JPN"));
  Zov::Table::string_toolTable empty;
  EXPECT_FALSE(empty.SupportedLanguages().has_value());
}

// Every member kept as text in member order, a repeated name at its first
// place with its last text: read in one pass, or by the tree load when a
// column repeats (ENG here), and with more names than the packer tells apart
// without comparing them.
TEST_F(StringTablesTest, LanguageRowsKeepEveryMemberAsTextOnBothLoads) {
  using Members = std::vector<std::pair<std::string, std::string>>;
  const Members every_kind = {{"KEY", "40"},  {"KOR", "k"},   {"JPN", "j2"}, {"NUM", "-9223372036854775808"},
                              {"FRA", "f"},   {"D", "1.5"},   {"E", "0"},     {"B", "False"},
                              {"N", ""},      {"L", "[1,{\"a\":\"b\"}]"}};
  std::string many_text = R"({"KEY":41)";
  Members many = {{"KEY", "41"}};
  for (int i = 0; i < 80; ++i) {
    many_text += ",\"L" + std::to_string(i) + "\":" + std::to_string(i * 7 - 100);
    many.emplace_back("L" + std::to_string(i), std::to_string(i * 7 - 100));
  }
  many_text += R"(,"L3":"again"})";
  many[4].second = "again";
  struct Case {
    std::string text;
    Members kept;
  };
  const std::string kinds = R"("KOR":"k","JPN":"j1","NUM":-9223372036854775808,"FRA":"f","JPN":"j2","D":1.5,"E":1e20,"B":false,"N":null,"L":[1,{"a":"b"}])";
  Members tree_kinds = every_kind;
  tree_kinds.insert(tree_kinds.begin() + 1, {"ENG", "e2"});
  const Case cases[] = {
      {"[{\"KEY\":40," + kinds + "}]", every_kind},
      {"[{\"KEY\":40,\"ENG\":\"e1\"," + kinds + ",\"ENG\":\"e2\"}]", tree_kinds},
      {"[" + many_text + "]", many},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(TableMgr::str_table.LoadTable(c.text, false)) << c.text;
    const auto* row = TableMgr::str_table.GetItem(std::stoi(c.kept[0].second));
    ASSERT_NE(row, nullptr) << c.text;
    Members kept;
    for (const auto& [name, text] : row->RawJsonData()) kept.emplace_back(name, text);
    EXPECT_EQ(kept, c.kept) << c.text;
    EXPECT_EQ(row->GetText(c.kept[2].first), c.kept[2].second) << c.text;
  }
}

// A row copied out of the table keeps its members after the table's memory
// is used again by later loads of other texts.
TEST_F(StringTablesTest, ACopiedLanguageRowOutlivesTheReloads) {
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":1,"KOR":"first","JPN":"kept","NUM":12345}])", false));
  const Zov::Table::stringTableItem copy = *TableMgr::str_table.GetItem(1);
  for (const char* text : {R"([{"KEY":2,"KOR":"xxxxx","JPN":"yyyy","NUM":99999}])",
                           R"([{"KEY":3,"KOR":"zzzzz","JPN":"wwww","NUM":88888}])"}) {
    ASSERT_TRUE(TableMgr::str_table.LoadTable(text, false));
  }
  TableMgr::str_table.ResetTable();
  EXPECT_EQ(copy.GetText("KOR"), "first");
  EXPECT_EQ(copy.GetText("JPN"), "kept");
  EXPECT_EQ(copy.GetText("NUM"), "12345");
  EXPECT_EQ(copy.SupportedLanguages(), (std::vector<std::string>{"KOR", "JPN", "NUM"}));
}

// The text columns of a loaded language row share the texts of its kept
// members in the table's block: each still reads as its member's text, ends
// in a NUL, and stays right when a row's members outgrow the room left in a
// block, when a number or a nested value fills a column, and on the tree
// load (a repeated column sends the text there).
TEST_F(StringTablesTest, LanguageColumnsReadTheirMembersTextsOnBothLoads) {
  const std::string long_text(3000, 'x');
  struct Case {
    std::string text;
    const char* kor;
    const char* eng;
    const char* rus;
  };
  const Case cases[] = {
      {R"([{"KEY":1,"KOR":"k1","ENG":"e1","RUS":"r1"},{"KEY":2,"NUM":7,"KOR":"k2","X":[1,2],"ENG":"e2"}])", "k2", "e2", ""},
      {R"([{"KEY":2,"KOR":17,"ENG":[1,{"a":null}],"RUS":true,"Z":-5}])", "17", "[1,{\"a\":null}]", "True"},
      {R"([{"KEY":2,"KOR":"k","ENG":"e","KOR":"k2","N":123,"RUS":456}])", "k2", "e", "456"},
      {"[{\"KEY\":1,\"KOR\":\"" + long_text + "\"},{\"KEY\":2,\"KOR\":\"" + long_text + "1\",\"ENG\":\"" + long_text +
           "2\",\"RUS\":\"" + long_text + "3\"}]",
       nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    for (int load = 0; load < 2; ++load) {  // a fresh load, then a reload into the other room
      ASSERT_TRUE(TableMgr::str_table.LoadTable(c.text, false)) << c.text;
      const auto* row = TableMgr::str_table.GetItem(2);
      ASSERT_NE(row, nullptr) << c.text;
      const std::string kor = c.kor ? c.kor : long_text + "1";
      const std::string eng = c.eng ? c.eng : long_text + "2";
      const std::string rus = c.rus ? c.rus : long_text + "3";
      for (const auto& [column, expected, name] : {std::tuple{&row->KOR, kor, "KOR"}, std::tuple{&row->ENG, eng, "ENG"},
                                                   std::tuple{&row->RUS, rus, "RUS"}}) {
        EXPECT_EQ(column->View(), expected) << name << " of " << c.text;
        EXPECT_EQ(column->c_str()[column->size()], '\0') << name << " of " << c.text;
        if (!expected.empty()) {
          EXPECT_EQ(row->GetText(name), expected) << c.text;
        }
      }
    }
  }
}

// Integers kept as text are written as std::to_string writes them.
TEST(KeptMembersTest, IntegersAreWrittenAsTheInvariantDigits) {
  for (int64_t value : {int64_t{0}, int64_t{7}, int64_t{10}, int64_t{99}, int64_t{100}, int64_t{101}, int64_t{1000009},
                        int64_t{-1}, int64_t{-10}, int64_t{-100}, int64_t{-123456789}, INT64_MAX, INT64_MIN}) {
    char digits[Zov::Table::KeptMembers::kMaxDigits];
    EXPECT_EQ(Zov::Table::KeptMembers::IntegerText(value, digits), std::to_string(value));
  }
}

TEST_F(StringTablesTest, StringAlertLoadsOnceFromTheBuiltInResources) {
  TableServices().systemLanguage = nullptr;
  Engine::Application::SetResourcesPath(StringTablesSourceDir() + "/assets/resources");
  Zov::Table::string_alertTable& alert = Zov::Table::Helper::stringAlert();
  ASSERT_GT(alert.RowCount(), 0u);
  EXPECT_EQ(&Zov::Table::Helper::stringAlert(), &alert);
  EXPECT_EQ(alert.SearchLanguage("rus"), "RUS");
  EXPECT_EQ(alert.SearchLanguage("Kor"), "KOR");
  EXPECT_EQ(alert.SearchLanguage("fra"), "");

  // The device language when string_alert has its column, else ENG.
  TableServices().deviceIsoLanguage = [] { return std::string("kor"); };
  EXPECT_EQ(alert.GetText(5), "확인");
  TableServices().deviceIsoLanguage = [] { return std::string("fra"); };
  EXPECT_EQ(alert.GetText(5), "OK");
  TableServices().deviceLanguage = [] { return std::string("RUS"); };
  EXPECT_EQ(alert.GetText(5), "ОК");

  // The player's language follows the same rule against the string table.
  TableServices().deviceIsoLanguage = [] { return std::string("kor"); };
  EXPECT_EQ(TableMgr::str_table.GetText(5), "예");
  Engine::Application::SetResourcesPath("");
}

TEST_F(StringTablesTest, AMissingResourceLeavesStringAlertEmpty) {
  Engine::Application::SetResourcesPath("");
  EXPECT_EQ(Zov::Table::Helper::stringAlert().RowCount(), 0u);
  EXPECT_EQ(Zov::Table::Helper::stringAlert().GetText(1), "NeedData");
  EXPECT_EQ(Zov::Table::Helper::stringAlert().SearchLanguage("eng"), "");
}

TEST_F(StringTablesTest, TipsAndQuizDrawARowAndLocaliseTheirTexts) {
  ASSERT_TRUE(TableMgr::string_help.LoadTable(R"([{"KEY":1,"_DESC1":5},{"KEY":2,"_DESC1":12}])", false));
  ASSERT_TRUE(TableMgr::string_quiz.LoadTable(R"([{"KEY":1,"_DESC1":5,"_DESC2":12,"_DESC3":404,"ANSWER":2}])", false));
  TableServices().randomRange = [](int min, int max) { return max - 1 + min * 0; };
  ASSERT_NE(TableMgr::string_help.GetRadomItem(), nullptr);
  EXPECT_EQ(TableMgr::string_help.GetRadomItem()->KEY, 2);
  EXPECT_EQ(TableMgr::string_help.GetRadomItem()->DESC1(), "Max");
  const auto* quiz = TableMgr::string_quiz.GetRadomItem();
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->DESC1() + "/" + quiz->DESC2() + "/" + quiz->DESC3(), "Yes/Max/NeedData");
  Zov::Table::string_helpTable empty;
  EXPECT_EQ(empty.GetRadomItem(), nullptr);
}

// A look-up whose template parse throws is still over when the exception
// leaves it: the look-ups after it are outermost again, each with its whole
// budget of nested look-ups.
TEST_F(StringTablesTest, ALookUpThatThrowsLeavesTheLaterLookUpsWhole) {
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":40,"ENG":"x{@string/41}"},{"KEY":41,"ENG":"boom"}])", true));
  TableServices().parseParam = [](const std::string& text) {
    if (text == "boom") throw std::runtime_error("the parser failed");
    return text;
  };
  EXPECT_THROW(TableMgr::str_table.GetText(40, "ENG"), std::runtime_error);
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(TableMgr::str_table.GetText(10, "ENG"), "Lv.Max up and Max") << "look-up " << i;
  }
}

}  // namespace
