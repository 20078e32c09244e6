#include "core/x/x_json_parser.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/x/json_fill_errors.h"
#include "core/x/json_value.h"
#include "support/log_capture.h"

namespace XJsonParserTest {

using Zov::X::XJsonParser;

enum class Mode : uint8_t { Off = 0, On = 3 };

struct Leaf : Zov::X::XObject {
  ZOV_RECORD(Leaf, Zov::X::XObject, "Zov.Test.Parser.Leaf")
  int32_t id = 0;
  std::string name;
  static void DescribeFields(Zov::X::Fields<Leaf>& f) { f("id", &Leaf::id)("name", &Leaf::name); }
};

struct BigLeaf : Leaf {
  ZOV_RECORD(BigLeaf, Leaf, "Zov.Test.Parser.BigLeaf")
  double size = 0.0;
  static void DescribeFields(Zov::X::Fields<BigLeaf>& f) { f("size", &BigLeaf::size); }
};

struct Tree : Zov::X::XObject {
  ZOV_RECORD(Tree, Zov::X::XObject, "Zov.Test.Parser.Tree")
  bool flag = false;
  int64_t big = 0;
  float ratio = 0.0f;
  double exact = 0.0;
  std::string text;
  Mode mode = Mode::Off;
  std::optional<int32_t> maybe;
  Leaf leaf;
  std::shared_ptr<Leaf> ptr;
  std::vector<Leaf> leaves;
  std::vector<std::shared_ptr<Leaf>> ptrs;
  std::vector<std::vector<int64_t>> grid;
  std::map<std::string, Leaf> named;
  std::map<int32_t, int64_t> numbered;
  std::vector<std::string> unset;
  static void DescribeFields(Zov::X::Fields<Tree>& f) {
    f("flag", &Tree::flag)("big", &Tree::big)("ratio", &Tree::ratio)("exact", &Tree::exact)("text", &Tree::text)(
        "mode", &Tree::mode)("maybe", &Tree::maybe)("leaf", &Tree::leaf)("ptr", &Tree::ptr)("leaves", &Tree::leaves)(
        "ptrs", &Tree::ptrs)("grid", &Tree::grid)("named", &Tree::named)("numbered", &Tree::numbered)(
        "unset", &Tree::unset, Zov::X::kNullCollection);
  }
};

// Dictionaries as records declare them: insertion-ordered.
struct Bag : Zov::X::XObject {
  ZOV_RECORD(Bag, Zov::X::XObject, "Zov.Test.Parser.Bag")
  Zov::X::Dict<int32_t> counts;
  Zov::X::Dict<Leaf> leaves;
  Zov::X::LongDict<int32_t> by_id;
  static void DescribeFields(Zov::X::Fields<Bag>& f) {
    f("counts", &Bag::counts)("leaves", &Bag::leaves)("by_id", &Bag::by_id);
  }
};

TEST(XJsonParserTest, WritesFieldsInDeclaredOrderWithEscapes) {
  Tree tree;
  tree.flag = true;
  tree.big = -9000000000;
  tree.ratio = 0.1f;
  tree.exact = 2.5;
  tree.text = "a\"\\\n\t\xC3\xA9/\x7F";
  tree.mode = Mode::On;
  tree.leaf.id = 1;
  tree.ptr = std::make_shared<BigLeaf>();  // written as its own class
  tree.grid = {{1, 2}, {}};
  tree.numbered[-3] = 4;
  EXPECT_EQ(XJsonParser::ToJson(tree),
            R"({"flag":true,"big":-9000000000,"ratio":0.1,"exact":2.5,"text":"a\"\\\n\t\u00e9/\u007f","mode":3,)"
            R"("maybe":null,"leaf":{"id":1,"name":""},"ptr":{"id":0,"name":"","size":0.0},"leaves":[],"ptrs":[],)"
            R"("grid":[[1,2],[]],"named":{},"numbered":{"-3":4},"unset":null})");
  EXPECT_EQ(XJsonParser::ToJson(std::vector<int32_t>{1, 2}), "[1,2]");
  EXPECT_EQ(XJsonParser::ToJson(std::shared_ptr<Leaf>()), "null");
}

// A class that declares a wire name of its base again.
struct Shadow : Leaf {
  ZOV_RECORD(Shadow, Leaf, "Zov.Test.Parser.Shadow")
  int32_t other = 0;
  static void DescribeFields(Zov::X::Fields<Shadow>& f) { f("id", &Shadow::other); }
};

// A chain of records of any length.
struct Link : Zov::X::XObject {
  ZOV_RECORD(Link, Zov::X::XObject, "Zov.Test.Parser.Link")
  std::shared_ptr<Link> next;
  static void DescribeFields(Zov::X::Fields<Link>& f) { f("next", &Link::next); }
};

TEST(XJsonParserTest, WrittenNumbersAndTextsFollowTheTreeWritersForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case doubles[] = {{100.0, "100.0"}, {-0.0, "-0.0"}, {1e21, "1e+21"}, {1e-5, "1e-05"}, {0.001, "0.001"},
                          {123456789012345680.0, "1.2345678901234568e+17"}, {1.0 / 3.0, "0.3333333333333333"},
                          {std::nan(""), "null"}, {INFINITY, "null"}};
  for (const Case& c : doubles) {
    Tree tree;
    tree.exact = c.value;
    const std::string json = XJsonParser::ToJson(tree);
    EXPECT_NE(json.find(std::string("\"exact\":") + c.text + ","), std::string::npos) << c.text << " in " << json;
  }
  Tree tree;
  tree.ratio = 16777216.0f;
  tree.text = std::string("bad \xFF utf\x01", 10);
  tree.named["k\xC3\xA9y"];
  const std::string json = XJsonParser::ToJson(tree);
  EXPECT_NE(json.find(R"("ratio":16777216.0,)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("text":"bad \ufffd utf\u0001",)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("named":{"k\u00e9y":{"id":0,"name":""}},)"), std::string::npos) << json;

  // A repeated wire name is written once, where it first appears, with the last value.
  Shadow shadow;
  shadow.id = 1;
  shadow.other = 2;
  shadow.name = "n";
  EXPECT_EQ(XJsonParser::ToJson(shadow), R"({"id":2,"name":"n"})");

  // A chain deeper than the writer goes is cut with a null and one error line.
  auto head = std::make_shared<Link>();
  Link* at = head.get();
  for (int i = 0; i < 300; ++i) {
    at->next = std::make_shared<Link>();
    at = at->next.get();
  }
  ZovTest::LogCapture log;
  const std::string chain = XJsonParser::ToJson(*head);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  std::string expected;
  for (int i = 0; i < 256; ++i) expected += "{\"next\":";
  expected += "null" + std::string(256, '}');
  EXPECT_EQ(chain, expected);
  // The chain's destruction must not recurse 300 deep through the test either.
  while (head) head = std::move(head->next);
}

// Lists of every element width the writer reads straight from their storage,
// beside ones it writes element by element.
struct Widths : Zov::X::XObject {
  ZOV_RECORD(Widths, Zov::X::XObject, "Zov.Test.Parser.Widths")
  std::vector<int32_t> i32;
  std::vector<uint32_t> u32;
  std::vector<int64_t> i64;
  std::vector<uint64_t> u64;
  std::vector<float> f32;
  std::vector<double> f64;
  std::vector<std::string> texts;
  std::vector<int8_t> i8;
  std::vector<uint16_t> u16;
  std::vector<Mode> modes;
  std::vector<std::optional<int32_t>> maybes;
  static void DescribeFields(Zov::X::Fields<Widths>& f) {
    f("i32", &Widths::i32)("u32", &Widths::u32)("i64", &Widths::i64)("u64", &Widths::u64)("f32", &Widths::f32)(
        "f64", &Widths::f64)("texts", &Widths::texts)("i8", &Widths::i8)("u16", &Widths::u16)("modes", &Widths::modes)(
        "maybes", &Widths::maybes);
  }
};

TEST(XJsonParserTest, ListsOfEveryWidthAndTextsOfEverySizeAreWrittenWhole) {
  Widths w;
  w.i32 = {INT32_MIN, -1, 0, INT32_MAX};
  w.u32 = {0, UINT32_MAX};
  w.i64 = {INT64_MIN, 7, INT64_MAX};
  w.u64 = {UINT64_MAX};
  w.f32 = {0.1f, -2.25f, 16777216.0f};
  w.f64 = {1.0 / 3.0, -0.0, 1e21};
  w.texts = {"", "plain", "tab\there", "caf\xC3\xA9"};
  w.i8 = {-128, 127};
  w.u16 = {65535};
  w.modes = {Mode::On, Mode::Off};
  w.maybes = {std::nullopt, 5};
  EXPECT_EQ(XJsonParser::ToJson(w),
            R"({"i32":[-2147483648,-1,0,2147483647],"u32":[0,4294967295],)"
            R"("i64":[-9223372036854775808,7,9223372036854775807],"u64":[18446744073709551615],)"
            R"("f32":[0.1,-2.25,16777216.0],"f64":[0.3333333333333333,-0.0,1e+21],)"
            R"("texts":["","plain","tab\there","caf\u00e9"],"i8":[-128,127],"u16":[65535],"modes":[3,0],)"
            R"("maybes":[null,5]})");

  // Outputs from a few bytes to several megabytes (the writer's block grows,
  // and a big one is given back after the write), each exactly the tree
  // writer's text, and the next small write after a big one still whole.
  for (size_t count : {size_t{0}, size_t{1}, size_t{40}, size_t{3000}, size_t{300000}, size_t{2}}) {
    Widths big;
    nlohmann::ordered_json expected = nlohmann::ordered_json::array();
    for (size_t i = 0; i < count; ++i) {
      std::string text(i % 37, static_cast<char>('a' + i % 26));
      if (i % 1000 == 999) text += "\"\xE2\x82\xAC";
      big.texts.push_back(text);
      expected.push_back(text);
    }
    const std::string json = XJsonParser::ToJson(big);
    const std::string want = R"({"i32":[],"u32":[],"i64":[],"u64":[],"f32":[],"f64":[],"texts":)" +
                             expected.dump(-1, ' ', true) + R"(,"i8":[],"u16":[],"modes":[],"maybes":[]})";
    ASSERT_EQ(json.size(), want.size()) << count;
    EXPECT_EQ(json, want) << count;
  }
}

TEST(XJsonParserTest, WrittenRecordsReadBackTheSame) {
  Tree tree;
  tree.flag = true;
  tree.big = INT64_MIN;
  tree.ratio = 3.25f;
  tree.exact = 0.1;
  tree.text = "line\nnext \xE2\x82\xAC";
  tree.maybe = 7;
  tree.leaf.name = "leaf";
  tree.ptr = std::make_shared<Leaf>();
  tree.ptr->id = 5;
  tree.leaves.resize(2);
  tree.leaves[1].id = 9;
  tree.ptrs = {std::make_shared<Leaf>(), nullptr};
  tree.grid = {{1}, {2, 3}};
  tree.named["x"].id = 4;
  std::string text = XJsonParser::ToJson(tree);

  std::shared_ptr<Tree> back;
  ZovTest::LogCapture log;
  ASSERT_TRUE(XJsonParser::ToObject(back, text));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(XJsonParser::ToJson(*back), text);
  EXPECT_EQ(back->big, INT64_MIN);
  EXPECT_EQ(back->text, tree.text);
  EXPECT_EQ(back->ptrs[1], nullptr);
}

TEST(XJsonParserTest, OneObjectOrAOneElementArray) {
  struct Case {
    const char* json;
    bool ok;
  };
  const Case cases[] = {
      {R"({"id":3})", true}, {R"([{"id":3}])", true}, {R"([{"id":3},{"id":4}])", false},
      {"[]", false},         {"[5]", false},          {"5", false},
      {"", false},           {"{", false},            {R"({"id":3} x)", false},
      {"[[{\"id\":3}]]", false},
  };
  for (const auto& c : cases) {
    auto leaf = std::make_shared<Leaf>();
    EXPECT_EQ(XJsonParser::ToObject(leaf, c.json), c.ok) << c.json;
    EXPECT_EQ(leaf != nullptr, c.ok) << c.json;
    if (c.ok) {
      EXPECT_EQ(leaf->id, 3) << c.json;
    }
  }
}

TEST(XJsonParserTest, ListsOfObjects) {
  std::vector<Leaf> leaves(3);  // emptied first
  EXPECT_TRUE(XJsonParser::ToObject(leaves, ""));
  EXPECT_TRUE(leaves.empty());
  EXPECT_TRUE(XJsonParser::ToObject(leaves, R"([{"id":1},{"id":2}])"));
  ASSERT_EQ(leaves.size(), 2u);
  EXPECT_EQ(leaves[1].id, 2);
  EXPECT_TRUE(XJsonParser::ToObject(leaves, R"({"id":7})"));
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(leaves[0].id, 7);
  EXPECT_FALSE(XJsonParser::ToObject(leaves, R"([{"id":1},2,{"id":3}])"));
  EXPECT_EQ(leaves.size(), 1u);  // those before the first non-object stay
  EXPECT_FALSE(XJsonParser::ToObject(leaves, "5"));
  EXPECT_FALSE(XJsonParser::ToObject(leaves, "[1"));
  EXPECT_TRUE(leaves.empty());

  std::vector<std::shared_ptr<Leaf>> ptrs;
  EXPECT_TRUE(XJsonParser::ToObject(ptrs, R"([{"id":1},{}])"));
  ASSERT_EQ(ptrs.size(), 2u);
  EXPECT_EQ(ptrs[0]->id, 1);
  EXPECT_EQ(&ptrs[1]->GetRecordInfo(), &Leaf::StaticRecordInfo());
}

// A read fills at most kMaxListElements into its records' lists, all lists
// and nested lists together: at the bound the record is read whole; one
// element past it stops the fill of the record at the list that goes past
// (logged, counted as a stopped fill, so that an answer is a failed parse),
// that list and the fields after it left as they were. The bound is per read.
TEST(XJsonParserTest, AReadFillsAtMostTheBoundOfListElements) {
  constexpr size_t kMax = Zov::X::detail::kMaxListElements;
  auto objects = [](size_t n) {
    std::string text = "[";
    for (size_t i = 0; i < n; ++i) text += i ? ",{}" : "{}";
    return text + "]";
  };
  // `leaves` and `ptrs` share the bound with the grid's rows and their
  // elements (2 + 3), which are filled after them, and the dictionary's
  // entry (1).
  auto tree = [&](size_t ptrs) {
    return R"({"leaves":)" + objects(kMax / 2 - 7) + R"(,"grid":[[1,2],[3]],"ptrs":)" + objects(ptrs) +
           R"(,"named":{"a":{"id":1}}})";
  };
  ZovTest::LogCapture log;
  for (int read = 0; read < 2; ++read) {
    const uint64_t ended = Zov::X::detail::FillsEnded();
    std::shared_ptr<Tree> whole;
    ASSERT_TRUE(XJsonParser::ToObject(whole, tree(kMax / 2 + 1)));
    EXPECT_EQ(Zov::X::detail::FillsEnded(), ended) << "read " << read;
    EXPECT_EQ(whole->leaves.size() + whole->ptrs.size() + whole->grid.size() + 3 + whole->named.size(), kMax);
    EXPECT_EQ(whole->grid, (std::vector<std::vector<int64_t>>{{1, 2}, {3}}));
    EXPECT_EQ(whole->named.size(), 1u);
  }
  EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());

  const uint64_t ended = Zov::X::detail::FillsEnded();
  std::shared_ptr<Tree> past;
  ASSERT_TRUE(XJsonParser::ToObject(past, tree(kMax / 2 + 8)));
  EXPECT_EQ(Zov::X::detail::FillsEnded(), ended + 1);
  EXPECT_EQ(past->leaves.size(), kMax / 2 - 7);
  EXPECT_TRUE(past->ptrs.empty());
  EXPECT_TRUE(past->grid.empty() && past->named.empty()) << "the fields after it are not read";
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
            std::vector<std::string>{"XJsonUtil.Parse. Exception. Zov.Test.Parser.Tree. ptrs The lists of the read "
                                     "hold more than 100000 elements."});
}

// A dictionary's entries and the elements of a list at the top of the text
// count against the same bound as the lists inside records: a read with one
// element too many fails, nothing of the container past the bound filled.
TEST(XJsonParserTest, DictionariesAndTopLevelListsCountAgainstTheBound) {
  constexpr size_t kMax = Zov::X::detail::kMaxListElements;
  auto repeat = [](size_t n, auto&& element) {
    std::string text;
    for (size_t i = 0; i < n; ++i) text += (i ? "," : "") + element(i);
    return text;
  };
  auto entry = [](size_t i) { return "\"k" + std::to_string(i) + "\":{}"; };
  auto object = [](size_t) { return std::string("{}"); };
  ZovTest::LogCapture log;

  // Two list elements before the dictionary share the bound with its entries.
  auto tree = [&](size_t entries) {
    return R"({"leaves":[{},{}],"named":{)" + repeat(entries, entry) + "}}";
  };
  uint64_t ended = Zov::X::detail::FillsEnded();
  std::shared_ptr<Tree> whole;
  ASSERT_TRUE(XJsonParser::ToObject(whole, tree(kMax - 2)));
  EXPECT_EQ(Zov::X::detail::FillsEnded(), ended);
  EXPECT_EQ(whole->named.size(), kMax - 2);
  std::shared_ptr<Tree> past;
  ASSERT_TRUE(XJsonParser::ToObject(past, tree(kMax - 1)));
  EXPECT_EQ(Zov::X::detail::FillsEnded(), ended + 1) << "the answer reading it is a failed parse";
  EXPECT_EQ(past->leaves.size(), 2u);
  EXPECT_TRUE(past->named.empty());

  // A list at the top: its own elements, and with the lists in them.
  std::vector<Leaf> leaves;
  EXPECT_TRUE(XJsonParser::ToObject(leaves, "[" + repeat(kMax, object) + "]"));
  EXPECT_EQ(leaves.size(), kMax);
  EXPECT_FALSE(XJsonParser::ToObject(leaves, "[" + repeat(kMax + 1, object) + "]"));
  EXPECT_TRUE(leaves.empty());
  std::vector<std::shared_ptr<Tree>> trees;
  const std::string inner = R"({"leaves":[)" + repeat(kMax - 2, object) + "]}";
  EXPECT_TRUE(XJsonParser::ToObject(trees, "[" + inner + ",{}]"));
  ASSERT_EQ(trees.size(), 2u);
  EXPECT_EQ(trees[0]->leaves.size(), kMax - 2);
  EXPECT_FALSE(XJsonParser::ToObject(trees, "[" + inner + ",{},{}]"));
  EXPECT_TRUE(trees.empty()) << "a list whose element stopped at the bound is no list";
  EXPECT_FALSE(XJsonParser::ToObject(trees, R"({"leaves":[)" + repeat(kMax, object) + "]}"));
  EXPECT_TRUE(trees.empty()) << "an object read as the only element counts as one";
}

TEST(XJsonParserTest, NullCollectionsAreNeverFilled) {
  std::shared_ptr<Tree> tree;
  // Read more than once: an object of the keys of the one before is read by
  // the order kept for its class.
  for (int read = 0; read < 3; ++read) {
    ASSERT_TRUE(XJsonParser::ToObject(tree, R"({"unset":["a"],"grid":[[1]]})"));
    EXPECT_TRUE(tree->unset.empty()) << read;
    EXPECT_EQ(tree->grid.size(), 1u) << read;
  }
  tree->unset.push_back("b");
  EXPECT_NE(XJsonParser::ToJson(*tree).find(R"("unset":["b"])"), std::string::npos);
}

TEST(JsonValueTest, TreeKeepsDocumentOrderAndTheReadingRules) {
  Zov::X::JsonDocument doc;
  ASSERT_TRUE(doc.Parse(R"({"b":1,"a":2.0,"b":3,"s":"x","e":1e2,"f":1.5e2,"n":null,"t":true,"l":[1,"2"],
                           "huge":-99999999999999999999,"str":"1e5 stays"})"));
  auto root = doc.Root();
  ASSERT_EQ(root.Kind(), Zov::X::JsonKind::Object);
  auto members = root.Members();
  std::vector<std::string> keys;
  for (const auto& m : members) keys.emplace_back(m.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "s", "e", "f", "n", "t", "l", "huge", "str"}));
  EXPECT_EQ(members[0].value.GetInt64(), 3);  // first position, last value
  EXPECT_EQ(root.Size(), 10u);
  EXPECT_EQ(root.Find("a")->Kind(), Zov::X::JsonKind::Double);
  EXPECT_EQ(root.Find("e")->Kind(), Zov::X::JsonKind::Int64);  // no decimal point: an integer, invalid: 0
  EXPECT_EQ(root.Find("e")->GetInt64(), 0);
  EXPECT_EQ(root.Find("f")->GetDouble(), 150.0);
  EXPECT_EQ(root.Find("huge")->GetInt64(), 0);
  EXPECT_EQ(root.Find("str")->GetString(), "1e5 stays");
  EXPECT_TRUE(root.Find("n")->IsNull());
  EXPECT_TRUE(root.Find("t")->GetBool());
  EXPECT_FALSE(root.Find("missing").has_value());
  EXPECT_EQ(root.Find("b")->GetInt64(), 3);  // a repeated key: its last value
  EXPECT_EQ(root.Find("s")->GetString(), "x");  // not the longer key that starts alike
  EXPECT_FALSE(root.Find("st").has_value());
  auto list = root.Find("l")->Elements();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].GetString(), "2");
  EXPECT_EQ(root.Find("l")->ToJsonText(), R"([1,"2"])");
  EXPECT_TRUE(Zov::X::JsonValue().IsNull());

  // VisitMembers sees every member as written, a repeated key each time.
  std::vector<std::string> visited;
  root.VisitMembers(
      [](void* context, std::string_view key, const Zov::X::JsonValue& value) {
        static_cast<std::vector<std::string>*>(context)->push_back(std::string(key) + "=" + value.ToJsonText());
      },
      &visited);
  ASSERT_EQ(visited.size(), 11u);
  EXPECT_EQ(visited[0], "b=1");
  EXPECT_EQ(visited[2], "b=3");
  EXPECT_EQ(visited[4], "e=0");
  Zov::X::JsonValue().VisitMembers([](void*, std::string_view, const Zov::X::JsonValue&) { FAIL(); }, nullptr);
}

// ReadMembers hands out what the getters give, member by member, in the order
// VisitMembers sees them (a repeated key each time), for every kind of value
// and the reading rules' corner cases.
TEST(JsonValueTest, ReadMembersGivesWhatTheGettersGive) {
  Zov::X::JsonDocument doc;
  ASSERT_TRUE(doc.Parse(R"({"i":-7,"big":9223372036854775807,"u":18446744073709551615,"e":2e3,"d":-0.5,)"
                        R"("s":"t\"x","empty":"","t":true,"f":false,"n":null,"l":[1,{"a":2}],"o":{"k":[]},"i":8})"));
  const Zov::X::JsonValue root = doc.Root();
  std::vector<std::pair<std::string, Zov::X::JsonValue>> visited;
  root.VisitMembers(
      [](void* context, std::string_view key, const Zov::X::JsonValue& value) {
        static_cast<std::vector<std::pair<std::string, Zov::X::JsonValue>>*>(context)->emplace_back(key, value);
      },
      &visited);
  std::vector<Zov::X::JsonReadMember> read = {Zov::X::JsonReadMember{}};  // not empty: cleared first
  root.ReadMembers(read);
  ASSERT_EQ(read.size(), visited.size());
  ASSERT_EQ(read.size(), 13u);
  for (size_t i = 0; i < read.size(); ++i) {
    const Zov::X::JsonValue& v = visited[i].second;
    SCOPED_TRACE(visited[i].first);
    EXPECT_EQ(read[i].key, visited[i].first);
    EXPECT_EQ(read[i].kind, v.Kind());
    EXPECT_EQ(read[i].boolean, v.GetBool());
    EXPECT_EQ(read[i].integer, v.GetInt64());
    EXPECT_EQ(read[i].number, v.GetDouble());
    EXPECT_EQ(read[i].text, v.GetString());
    EXPECT_EQ(read[i].value.ToJsonText(), v.ToJsonText());
  }
  // The corner cases, spelled out.
  EXPECT_EQ(read[1].integer, INT64_MAX);
  EXPECT_EQ(read[2].kind, Zov::X::JsonKind::Int64);
  EXPECT_EQ(read[2].integer, 0) << "beyond the signed range reads as 0";
  EXPECT_EQ(read[3].integer, 0) << "an exponent without a decimal point reads as 0";
  EXPECT_EQ(read[5].text, "t\"x");
  EXPECT_EQ(read[12].integer, 8);

  for (const char* text : {"[1,2]", "3", "\"s\"", "null", "{}"}) {
    ASSERT_TRUE(doc.Parse(text));
    doc.Root().ReadMembers(read);
    EXPECT_TRUE(read.empty()) << text;
  }
  Zov::X::JsonValue().ReadMembers(read);
  EXPECT_TRUE(read.empty());
}

// The search for an exponent goes in blocks: one found at any offset, across a
// block's edge, in upper or lower case, still reads as 0, also when it is the
// text's only digit before an 'e' (nothing else sends the text to the exact scan).
TEST(JsonValueTest, AnExponentReadsAsZeroWhereverItStands) {
  for (size_t pad = 0; pad < 140; ++pad) {
    for (const char* number : {"1e2", "7E+3"}) {
      for (const char* tail : {",2.5e1]", ",2.5]"}) {
        const std::string text = "[\"" + std::string(pad, 'e') + "\"," + number + tail;
        Zov::X::JsonDocument doc;
        ASSERT_TRUE(doc.Parse(text)) << text;
        const auto elements = doc.Root().Elements();
        ASSERT_EQ(elements.size(), 3u);
        EXPECT_EQ(elements[1].Kind(), Zov::X::JsonKind::Int64) << text;
        EXPECT_EQ(elements[1].GetInt64(), 0) << text;
        EXPECT_EQ(elements[2].GetDouble(), tail[4] == 'e' ? 25.0 : 2.5) << text;
      }
    }
  }
}

// A text followed by the parser's look-ahead room is read where it is, any
// other is copied first: both read the same, good or bad, and the numbers the
// rules read as 0 are rewritten in a copy, never in the caller's text.
TEST(JsonValueTest, ATextWithOrWithoutRoomReadsTheSameAndIsNeverWritten) {
  constexpr size_t kPadding = Zov::X::JsonDocument::kPadding;
  // Without room: the text ends where a page the process may not read begins,
  // so a parse that read past its end would fault (the parser's own code is
  // not under AddressSanitizer's eye).
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* pages = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  ASSERT_EQ(mprotect(static_cast<char*>(pages) + page, page, PROT_NONE), 0);
  for (const char* text : {R"({"a":[1,2.5,"x"],"b":null,"c":{"d":true}})", R"([1e2,7E+3,"1e5",2.5e1])",
                           "[18446744073709551615,-99999999999999999999,3]", "17", "\"text\"", "[1,", R"({"a" 1})",
                           "[1e5e5]"}) {
    SCOPED_TRACE(text);
    const size_t n = std::strlen(text);
    char* at_edge = static_cast<char*>(pages) + page - n;
    std::memcpy(at_edge, text, n);
    Zov::X::JsonDocument copied;
    const bool copied_ok = copied.Parse(std::string_view(at_edge, n), kPadding - 1);
    // With room.
    std::string owned(text);
    owned.reserve(n + kPadding);
    Zov::X::JsonDocument in_place;
    const bool in_place_ok = in_place.Parse(owned, owned.capacity() - owned.size());
    EXPECT_EQ(in_place_ok, copied_ok);
    EXPECT_EQ(in_place.Error(), copied.Error());
    EXPECT_EQ(in_place.Root().ToJsonText(), copied.Root().ToJsonText());
    EXPECT_EQ(owned, text);
    EXPECT_EQ(std::string_view(at_edge, n), text);
  }
  munmap(pages, 2 * page);
}

TEST(JsonValueTest, BadOrUnboundedInputIsRefused) {
  Zov::X::JsonDocument doc;
  auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(doc.Parse(nested(Zov::X::JsonDocument::kMaxDepth)));
  EXPECT_FALSE(doc.Parse(nested(Zov::X::JsonDocument::kMaxDepth + 1)));
  EXPECT_FALSE(doc.Error().empty());
  EXPECT_TRUE(doc.Root().IsNull());
  for (const char* bad : {"", "{", "[1,]", "1e5e5", "-", "01", "\"\\\"", "tru", "[1 2]", "{\"a\" 1}"}) {
    EXPECT_FALSE(doc.Parse(bad)) << bad;
  }
  std::string big(Zov::X::JsonDocument::kMaxBytes + 1, ' ');
  big[0] = '1';
  EXPECT_FALSE(doc.Parse(big));
}

TEST(XJsonParserTest, DictionariesKeepTheDocumentsOrderBothWays) {
  struct Case {
    const char* json;
    std::vector<std::pair<std::string, int32_t>> counts;
    const char* written;
  };
  const Case cases[] = {
      {R"({"counts":{"mineral":5,"1001":2}})", {{"mineral", 5}, {"1001", 2}}, R"({"mineral":5,"1001":2})"},
      {R"({"counts":{"silver":1,"gas":2,"metal":3,"mineral":4}})",
       {{"silver", 1}, {"gas", 2}, {"metal", 3}, {"mineral", 4}}, R"({"silver":1,"gas":2,"metal":3,"mineral":4})"},
      // A repeated member counts once, at its first place, with its last value.
      {R"({"counts":{"b":1,"a":2,"b":3}})", {{"b", 3}, {"a", 2}}, R"({"b":3,"a":2})"},
      // Beyond the size where lookups use an index the order holds the same.
      {R"({"counts":{"k9":9,"k8":8,"k7":7,"k6":6,"k5":5,"k4":4,"k3":3,"k2":2,"k1":1,"k0":0}})",
       {{"k9", 9}, {"k8", 8}, {"k7", 7}, {"k6", 6}, {"k5", 5}, {"k4", 4}, {"k3", 3}, {"k2", 2}, {"k1", 1}, {"k0", 0}},
       R"({"k9":9,"k8":8,"k7":7,"k6":6,"k5":5,"k4":4,"k3":3,"k2":2,"k1":1,"k0":0})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::shared_ptr<Bag> bag;
    ASSERT_TRUE(XJsonParser::ToObject(bag, c.json));
    std::vector<std::pair<std::string, int32_t>> read(bag->counts.begin(), bag->counts.end());
    EXPECT_EQ(read, c.counts);
    Zov::X::JsonDocument written;
    ASSERT_TRUE(written.Parse(XJsonParser::ToJson(*bag)));
    EXPECT_EQ(written.Root().Find("counts")->ToJsonText(), c.written);
  }

  std::shared_ptr<Bag> bag;
  ASSERT_TRUE(XJsonParser::ToObject(bag, R"({"leaves":{"z":{"id":1},"a":{"id":2}}})"));
  std::vector<std::string> keys;
  for (const auto& [key, leaf] : bag->leaves) keys.push_back(key + "=" + std::to_string(leaf.id));
  EXPECT_EQ(keys, (std::vector<std::string>{"z=1", "a=2"}));
  bag->by_id[30] = 1;
  bag->by_id[-2] = 2;
  bag->by_id[30] = 3;  // assigning keeps the key's place
  EXPECT_EQ(XJsonParser::ToJson(*bag),
            R"({"counts":{},"leaves":{"z":{"id":1,"name":""},"a":{"id":2,"name":""}},"by_id":{"30":3,"-2":2}})");
}


// An answer's record fields made ahead of the read (so that handlers need no
// null check), and what the read marks when the answer leaves them out.
struct Gauge : Zov::X::XObject {
  ZOV_RECORD(Gauge, Zov::X::XObject, "Zov.Test.Parser.Gauge")
  int32_t count = 0;
  std::shared_ptr<Leaf> part = std::make_shared<Leaf>();
  static void DescribeFields(Zov::X::Fields<Gauge>& f) { f("count", &Gauge::count)("part", &Gauge::part); }
};

struct Reply : Zov::X::XObject {
  ZOV_RECORD(Reply, Zov::X::XObject, "Zov.Test.Parser.Reply")
  int32_t small = 0;
  std::shared_ptr<Gauge> a = std::make_shared<Gauge>();
  std::shared_ptr<Gauge> b = std::make_shared<Gauge>();
  std::shared_ptr<Leaf> c = std::make_shared<Leaf>();
  std::shared_ptr<Leaf> none;
  std::vector<Gauge> list;
  Gauge inline_gauge;
  static void DescribeFields(Zov::X::Fields<Reply>& f) {
    f("small", &Reply::small)("a", &Reply::a)("b", &Reply::b)("c", &Reply::c)("none", &Reply::none)(
        "list", &Reply::list)("inline_gauge", &Reply::inline_gauge);
  }
};

TEST(XJsonParserTest, TheReadMarksTheRecordsAnAnswerLeavesOut) {
  // Names: "a" Reply::a, "a.part" its part, and so on.
  auto named = [](const Reply& r) {
    return std::vector<std::pair<std::string, const void*>>{
        {"a", r.a.get()}, {"a.part", r.a ? r.a->part.get() : nullptr},
        {"b", r.b.get()}, {"b.part", r.b ? r.b->part.get() : nullptr},
        {"c", r.c.get()}, {"none", r.none.get()},
        {"inline_gauge.part", r.inline_gauge.part.get()},
    };
  };
  struct Case {
    const char* json;
    std::vector<std::string> marked;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {"{}", {"a", "a.part", "b", "b.part", "c"}, {}},
      {R"({"a":{"count":1}})", {"a.part", "b", "b.part", "c"}, {"a"}},
      // Carried, even empty; a null takes the record away; a value that is no
      // object leaves the record and counts as carried.
      {R"({"b":null,"a":{"part":{}},"c":[1]})", {}, {"b", "a", "c"}},
      // Records inside lists and records held by value are not the answer's
      // own blocks; a record the answer creates is not marked.
      {R"([{"a":{"part":{}},"b":{"part":{}},"c":{},"list":[{"count":2}],"inline_gauge":{},"none":{}}])",
       {},
       {"a", "b", "c", "list", "inline_gauge", "none"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Zov::X::AbsentRecords absent;
    absent.records.push_back(nullptr);  // emptied by the read
    std::shared_ptr<Reply> reply;
    ASSERT_TRUE(XJsonParser::ToObject(reply, c.json, nullptr, &absent));
    EXPECT_TRUE(absent.read);
    EXPECT_EQ(absent.keys, c.keys);
    std::vector<std::string> marked;
    for (const auto& [name, record] : named(*reply)) {
      if (record && std::count(absent.records.begin(), absent.records.end(), record) == 1) marked.push_back(name);
    }
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(absent.records.size(), c.marked.size());
  }

  // A fill that stops at an error still marks what the answer leaves out in
  // the fields it did not reach.
  {
    ZovTest::LogCapture logs;
    Zov::X::AbsentRecords absent;
    std::shared_ptr<Reply> reply;
    ASSERT_TRUE(XJsonParser::ToObject(reply, R"({"small":3000000000,"a":{"count":1}})", nullptr, &absent));
    EXPECT_TRUE(logs.Contains("XJsonUtil.Parse. Exception. Zov.Test.Parser.Reply. small"));
    EXPECT_EQ(reply->a->count, 0) << "the fill stopped before a";
    std::vector<const void*> expected = {reply->a->part.get(), reply->b.get(), reply->b->part.get(), reply->c.get()};
    std::vector<const void*> got = absent.records;
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
  }

  // No object: nothing read, nothing marked.
  for (const char* json : {"5", "[]", "", "{"}) {
    Zov::X::AbsentRecords absent;
    absent.keys.push_back("old");
    std::shared_ptr<Reply> reply;
    EXPECT_FALSE(XJsonParser::ToObject(reply, json, nullptr, &absent)) << json;
    EXPECT_FALSE(absent.read) << json;
    EXPECT_TRUE(absent.keys.empty() && absent.records.empty()) << json;
  }
}

}  // namespace XJsonParserTest
