// The mapper's rules, read through the public facade.
#include "core/x/x_json_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "core/x/json_fill_errors.h"
#include "core/x/x_json_parser.h"
#include "support/log_capture.h"

namespace XJsonUtilTest {

using Zov::X::XJsonParser;

enum class Colour : int32_t { Red = 1, Blue = 2 };

struct Item : Zov::X::XObject {
  ZOV_RECORD(Item, Zov::X::XObject, "Zov.Test.Json.Item")
  int32_t id = 0;
  std::string name;
  static void DescribeFields(Zov::X::Fields<Item>& f) { f("id", &Item::id)("name", &Item::name); }
};

struct Sample : Zov::X::XObject {
  ZOV_RECORD(Sample, Zov::X::XObject, "Zov.Test.Json.Sample")
  float f = 0.5f;
  double d = 1.5;
  int32_t i = -1;
  int64_t l = -1;
  bool b = false;
  uint16_t u16 = 1;
  std::string text = "keep";
  uint8_t byte_ = 9;
  int16_t i16 = 9;
  Colour colour = Colour::Red;
  std::optional<int32_t> maybe;
  int32_t after = 0;
  std::vector<uint8_t> bytes;
  std::vector<int32_t> ints;
  std::vector<std::string> texts;
  std::vector<std::vector<int32_t>> grid;
  std::vector<Colour> colours;
  std::map<std::string, int32_t> counts;
  std::map<int32_t, int32_t> by_id;
  int32_t tail = 0;
  static void DescribeFields(Zov::X::Fields<Sample>& f) {
    f("f", &Sample::f)("d", &Sample::d)("i", &Sample::i)("l", &Sample::l)("b", &Sample::b)("u16", &Sample::u16)(
        "text", &Sample::text)("byte", &Sample::byte_)("i16", &Sample::i16)("colour", &Sample::colour)(
        "maybe", &Sample::maybe)("after", &Sample::after)("bytes", &Sample::bytes)("ints", &Sample::ints)(
        "texts", &Sample::texts)("grid", &Sample::grid)("colours", &Sample::colours)("counts", &Sample::counts)(
        "by_id", &Sample::by_id)("tail", &Sample::tail);
  }
};

std::shared_ptr<Sample> Read(const std::string& json) {
  std::shared_ptr<Sample> s;
  EXPECT_TRUE(XJsonParser::ToObject(s, json)) << json;
  return s ? s : std::make_shared<Sample>();
}

TEST(XJsonUtilTest, PlainFieldsConvertByTheirType) {
  struct Case {
    const char* json;
    std::function<bool(const Sample&)> check;
  };
  const Case cases[] = {
      {R"({"f":3})", [](const Sample& s) { return s.f == 3.0f; }},
      {R"({"d":3})", [](const Sample& s) { return s.d == 3.0; }},
      {R"({"i":2.5})", [](const Sample& s) { return s.i == 2; }},
      {R"({"i":3.5})", [](const Sample& s) { return s.i == 4; }},
      {R"({"i":-2.5})", [](const Sample& s) { return s.i == -2; }},
      {R"({"i":"7"})", [](const Sample& s) { return s.i == 7; }},
      {R"({"i":" -7 "})", [](const Sample& s) { return s.i == -7; }},
      {R"({"i":true})", [](const Sample& s) { return s.i == 1; }},
      {R"({"l":"9000000000"})", [](const Sample& s) { return s.l == 9000000000; }},
      {R"({"l":1e5})", [](const Sample& s) { return s.l == 0; }},  // no decimal point: an integer, not valid
      {R"({"l":12345678901234567890})", [](const Sample& s) { return s.l == 0; }},
      {R"({"l":123456789012345678901,"i":4})", [](const Sample& s) { return s.l == 0 && s.i == 4; }},
      {R"({"l":-9223372036854775808,"text":"7e1"})",
       [](const Sample& s) { return s.l == INT64_MIN && s.text == "7e1"; }},
      {R"({"d":-0})", [](const Sample& s) { return s.d == 0.0 && !std::signbit(s.d); }},
      {R"({"d":1.5e3})", [](const Sample& s) { return s.d == 1500.0; }},
      {R"({"d":"1,234.5"})", [](const Sample& s) { return s.d == 1234.5; }},
      {R"({"f":"2.25"})", [](const Sample& s) { return s.f == 2.25f; }},
      {R"({"b":2})", [](const Sample& s) { return s.b; }},
      {R"({"b":" TRUE "})", [](const Sample& s) { return s.b; }},
      {R"({"u16":65535})", [](const Sample& s) { return s.u16 == 65535; }},
      {R"({"text":5})", [](const Sample& s) { return s.text == "keep"; }},  // a number: unchanged
      {R"({"text":{"a":1}})", [](const Sample& s) { return s.text == "keep"; }},
      {R"({"text":"x"})", [](const Sample& s) { return s.text == "x"; }},
      {R"({"text":null})", [](const Sample& s) { return s.text.empty(); }},
      {R"({"i":null})", [](const Sample& s) { return s.i == 0; }},
      {R"({"i":{"a":1}})", [](const Sample& s) { return s.i == -1; }},
      // Bytes, other widths and enumerations are not read from JSON, only zeroed by null.
      {R"({"byte":5,"i16":5,"colour":2})",
       [](const Sample& s) { return s.byte_ == 9 && s.i16 == 9 && s.colour == Colour::Red; }},
      {R"({"colour":null})", [](const Sample& s) { return static_cast<int32_t>(s.colour) == 0; }},
      {R"({"maybe":5})", [](const Sample& s) { return s.maybe == 5; }},
      {R"({"maybe":"6"})", [](const Sample& s) { return s.maybe == 6; }},
      {R"({"maybe":5,"maybe":null})", [](const Sample& s) { return !s.maybe; }},  // the last value counts
      {R"({"I":5,"unknown":5})", [](const Sample& s) { return s.i == -1; }},      // names are exact
  };
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    auto s = Read(c.json);
    EXPECT_TRUE(c.check(*s)) << c.json;
    EXPECT_TRUE(log.Lines().empty()) << c.json << ": " << (log.Lines().empty() ? "" : log.Texts()[0]);
  }
}

TEST(XJsonUtilTest, AFailedConversionEndsOnlyThatObject) {
  struct Case {
    const char* json;
    const char* line;
  };
  const Case cases[] = {
      {R"({"f":1,"i":2147483648,"tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Sample. i Value was either too large or too small for an Int32."},
      {R"({"f":1,"i":2147483647.5,"tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Sample. i Value was either too large or too small for an Int32."},
      {R"({"f":1,"i":"x","tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Sample. i Input string was not in a correct format."},
      {R"({"f":1,"i":"1.5","tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Sample. i Input string was not in a correct format."},
      {R"({"f":1,"i":[1],"tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Sample. i Unable to cast a JSON array to Int32."},
      {R"({"f":1,"b":"yes","tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Sample. b String was not recognized as a valid Boolean."},
      {R"({"f":1,"u16":-1,"tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Sample. u16 Value was either too large or too small for a UInt16."},
      {R"({"f":1,"ints":[1,9999999999],"tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Sample. ints Value was either too large or too small for an Int32."},
  };
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    auto s = Read(c.json);  // still true
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{c.line}) << c.json;
    EXPECT_EQ(s->f, 1.0f) << c.json;   // fields before the failure are kept
    EXPECT_EQ(s->tail, 0) << c.json;   // the rest are not read
    EXPECT_EQ(s->i, -1) << c.json;     // the failing field is untouched
  }
  // The elements read before a failing one stay.
  ZovTest::LogCapture log;
  EXPECT_EQ(Read(R"({"ints":[1,2,"z",4]})")->ints, (std::vector<int32_t>{1, 2}));
}

TEST(XJsonUtilTest, ListsAppendAndConvertTheirElements) {
  auto s = Read(R"({"bytes":[1,null,3],"ints":[1,null,2.5,"4",true],"texts":[1,null,true,"a",1.5,[1,{"b":2}]],
                    "grid":[[1],[2,3],5,{"x":1}],"colours":[1,null]})");
  EXPECT_EQ(s->bytes, (std::vector<uint8_t>{1, 0, 3}));
  EXPECT_EQ(s->ints, (std::vector<int32_t>{1, 0, 2, 4, 1}));
  EXPECT_EQ(s->texts, (std::vector<std::string>{"1", "", "True", "a", "1.5", "[1,{\"b\":2}]"}));
  EXPECT_EQ(s->grid, (std::vector<std::vector<int32_t>>{{1}, {2, 3}, {}, {}}));
  EXPECT_TRUE(s->colours.empty());  // enumeration elements are skipped

  // An object's values stand for an array; null empties; other values change nothing.
  EXPECT_EQ(Read(R"({"ints":{"a":1,"b":2,"a":3}})")->ints, (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(Read(R"({"ints":[1],"ints":5})")->ints, (std::vector<int32_t>{}));

  // Appended, never replaced: the same text twice doubles the list; null clears it.
  auto twice = std::make_shared<Sample>();
  Zov::X::JsonDocument doc;
  ASSERT_TRUE(doc.Parse(R"({"ints":[1,2]})"));
  Zov::X::XJsonUtil::Parse(*twice, doc.Root(), nullptr);
  Zov::X::XJsonUtil::Parse(*twice, doc.Root(), nullptr);
  EXPECT_EQ(twice->ints, (std::vector<int32_t>{1, 2, 1, 2}));
  ASSERT_TRUE(doc.Parse(R"({"ints":null})"));
  Zov::X::XJsonUtil::Parse(*twice, doc.Root(), nullptr);
  EXPECT_TRUE(twice->ints.empty());
}

struct Widths : Zov::X::XObject {
  ZOV_RECORD(Widths, Zov::X::XObject, "Zov.Test.Json.Widths")
  std::vector<int64_t> longs;
  std::vector<double> doubles;
  std::vector<float> floats;
  int32_t tail = 0;
  static void DescribeFields(Zov::X::Fields<Widths>& f) {
    f("longs", &Widths::longs)("doubles", &Widths::doubles)("floats", &Widths::floats)("tail", &Widths::tail);
  }
};

TEST(XJsonUtilTest, ListsOfEveryNumberWidthConvertTheirElementsAlike) {
  {
    ZovTest::LogCapture log;
    std::shared_ptr<Widths> w;
    ASSERT_TRUE(XJsonParser::ToObject(w, R"({"longs":[1,null,2.5,"9000000000",true,12345678901234567890,
                                             -9223372036854775808],
                                             "doubles":[1,null,2.5,"1,234.5",true],
                                             "floats":[1,0.5,null,"2.25",1.0e39],"tail":1})"));
    EXPECT_EQ(w->longs, (std::vector<int64_t>{1, 0, 2, 9000000000, 1, 0, INT64_MIN}));
    EXPECT_EQ(w->doubles, (std::vector<double>{1.0, 0.0, 2.5, 1234.5, 1.0}));
    EXPECT_EQ(w->floats, (std::vector<float>{1.0f, 0.5f, 0.0f, 2.25f, HUGE_VALF}));
    EXPECT_EQ(w->tail, 1);
    EXPECT_TRUE(log.Lines().empty());
  }
  // A failing element ends the record; the elements before it stay.
  struct Case {
    const char* json;
    const char* line;
    size_t longs, floats;
  };
  const Case cases[] = {
      {R"({"longs":[3,"x",4],"tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Widths. longs Input string was not in a correct format.", 1, 0},
      {R"({"floats":[1.5,"3.5e39",2],"tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Widths. floats Value was either too large or too small for a Single.",
       0, 1},
  };
  for (const Case& c : cases) {
    ZovTest::LogCapture log;
    std::shared_ptr<Widths> w;
    ASSERT_TRUE(XJsonParser::ToObject(w, c.json));
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{c.line}) << c.json;
    EXPECT_EQ(w->longs.size(), c.longs) << c.json;
    EXPECT_EQ(w->floats.size(), c.floats) << c.json;
    EXPECT_EQ(w->tail, 0) << c.json;
  }
}

TEST(XJsonUtilTest, DictionariesTakeTextKeysOnly) {
  {
    ZovTest::LogCapture log;
    auto s = Read(R"({"counts":{"a":1,"b":"2","c":null,"a":4},"by_id":{"1":2},"tail":1})");
    EXPECT_EQ(s->counts, (std::map<std::string, int32_t>{{"a", 4}, {"b", 2}, {"c", 0}}));
    EXPECT_TRUE(s->by_id.empty());
    EXPECT_EQ(s->tail, 1);
    EXPECT_TRUE(log.Lines().empty());
  }
  {
    ZovTest::LogCapture log;
    auto s = Read(R"({"counts":[],"by_id":[],"tail":1})");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(s->tail, 1);
  }
  {
    ZovTest::LogCapture log;
    auto s = Read(R"({"counts":[1],"by_id":"x","tail":1})");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Parse Type Error!. json counts is not dic",
                                                     "Parse Type Error!. json by_id is not dic"}));
    EXPECT_EQ(s->tail, 1);  // the object goes on
  }
  {
    // A key the dictionary already holds ends the object.
    ZovTest::LogCapture log;
    auto s = std::make_shared<Sample>();
    s->counts["b"] = 7;
    s->by_id[1] = 1;
    Zov::X::JsonDocument doc;
    ASSERT_TRUE(doc.Parse(R"({"counts":{"a":1,"b":2,"c":3},"by_id":null,"tail":1})"));
    Zov::X::XJsonUtil::Parse(*s, doc.Root(), nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"XJsonUtil.Parse. Exception. Zov.Test.Json.Sample. counts An "
                                                    "item with the same key has already been added."});
    EXPECT_EQ(s->counts, (std::map<std::string, int32_t>{{"a", 1}, {"b", 7}}));
    EXPECT_EQ(s->by_id.size(), 1u);
    EXPECT_EQ(s->tail, 0);
    // A dictionary that is not read is not emptied by a null either.
    ASSERT_TRUE(doc.Parse(R"({"by_id":null})"));
    Zov::X::XJsonUtil::Parse(*s, doc.Root(), nullptr);
    EXPECT_EQ(s->by_id, (std::map<int32_t, int32_t>{{1, 1}}));
  }
}

// A family whose class the activator picks from "kind".
struct Animal : Zov::X::XObject {
  ZOV_RECORD(Animal, Zov::X::XObject, "Zov.Test.Json.Animal")
  std::string kind;
  int32_t legs = 0;
  std::shared_ptr<Animal> child;  // nested through a plain field: the activator applies again
  static void DescribeFields(Zov::X::Fields<Animal>& f) {
    f("kind", &Animal::kind)("legs", &Animal::legs)("child", &Animal::child);
  }
};
struct Dog : Animal {
  ZOV_RECORD(Dog, Animal, "Zov.Test.Json.Dog")
  int32_t bark = 0;
  std::vector<std::shared_ptr<Animal>> pack;  // a list inside an element: no activator there
  static void DescribeFields(Zov::X::Fields<Dog>& f) { f("bark", &Dog::bark)("pack", &Dog::pack); }
};

struct Zoo : Zov::X::XObject {
  ZOV_RECORD(Zoo, Zov::X::XObject, "Zov.Test.Json.Zoo")
  std::shared_ptr<Animal> star;
  std::vector<std::shared_ptr<Animal>> animals;
  std::map<std::string, std::shared_ptr<Animal>> keepers;
  std::vector<Item> items;
  int32_t tail = 0;
  static void DescribeFields(Zov::X::Fields<Zoo>& f) {
    f("star", &Zoo::star)("animals", &Zoo::animals)("keepers", &Zoo::keepers)("items", &Zoo::items)("tail",
                                                                                                    &Zoo::tail);
  }
};

class KindActivator : public Zov::X::XJsonActivator {
 public:
  // The classes it picks by name must be known before any JSON arrives.
  KindActivator() { Zov::X::RegisterRecord<Dog>(); }
  std::vector<std::string> asked;
  std::shared_ptr<Zov::X::XObject> CreateInstance(const Zov::X::RecordInfo& type,
                                                  const Zov::X::JsonValue& json) override {
    asked.emplace_back(type.ShortName());
    return Pick(type, json);
  }
  std::shared_ptr<Zov::X::XObject> CreateInstance(const Zov::X::RecordInfo& type, const std::string& key,
                                                  const Zov::X::JsonValue& json) override {
    asked.push_back(std::string(type.ShortName()) + "@" + key);
    return Pick(type, json);
  }

 private:
  std::shared_ptr<Zov::X::XObject> Pick(const Zov::X::RecordInfo& type, const Zov::X::JsonValue& json) {
    if (!type.IsA(Animal::StaticRecordInfo())) return XJsonActivator::CreateInstance(type, json);
    auto kind = json.Find("kind");
    if (!kind || !kind->IsString()) throw std::runtime_error("no kind");
    if (kind->GetString() == "none") return nullptr;
    if (kind->GetString() == "item") return std::make_shared<Item>();
    const auto* info = Zov::X::FindRecord("Zov.Test.Json." + std::string(kind->GetString()));
    return info && info->IsA(Animal::StaticRecordInfo()) ? info->Create() : Animal::StaticRecordInfo().Create();
  }
};

TEST(XJsonUtilTest, TheActivatorChoosesDerivedClasses) {
  KindActivator activator;
  std::shared_ptr<Zoo> zoo;
  ASSERT_TRUE(XJsonParser::ToObject(zoo, R"({
      "star": {"kind":"Dog","bark":3,"child":{"kind":"Dog","bark":4}},
      "animals": [{"kind":"Dog","bark":5,"pack":[{"kind":"Dog","bark":6}]}, {"kind":"Cat"}, 7],
      "keepers": {"k1": {"kind":"Dog","bark":8}, "k2": 1},
      "items": [{"id":1}]})",
                                    &activator));
  auto* star = dynamic_cast<Dog*>(zoo->star.get());
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->bark, 3);
  ASSERT_NE(dynamic_cast<Dog*>(star->child.get()), nullptr);  // plain fields at every depth
  EXPECT_EQ(static_cast<Dog*>(star->child.get())->bark, 4);

  ASSERT_EQ(zoo->animals.size(), 3u);
  auto* first = dynamic_cast<Dog*>(zoo->animals[0].get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->bark, 5);
  ASSERT_EQ(first->pack.size(), 1u);
  EXPECT_EQ(&first->pack[0]->GetRecordInfo(), &Animal::StaticRecordInfo());  // filled without the activator
  EXPECT_EQ(&zoo->animals[1]->GetRecordInfo(), &Animal::StaticRecordInfo());  // unknown kind: the base
  EXPECT_EQ(zoo->animals[2], nullptr);                                        // not an object: null
  ASSERT_NE(dynamic_cast<Dog*>(zoo->keepers["k1"].get()), nullptr);
  EXPECT_EQ(zoo->keepers["k2"], nullptr);
  EXPECT_EQ(zoo->items.size(), 1u);
  EXPECT_EQ(activator.asked, (std::vector<std::string>{"Animal", "Animal", "Animal", "Animal", "Animal@k1"}));
}

TEST(XJsonUtilTest, ActivatorFailuresEndTheHolder) {
  struct Case {
    const char* json;
    const char* line;  // nullptr: no line
    bool star;
  };
  const Case cases[] = {
      {R"({"star":{"legs":4},"tail":1})", "XJsonUtil.Parse. Exception. Zov.Test.Json.Zoo. star no kind", false},
      {R"({"animals":[{"kind":"Dog"},{"legs":1}],"tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Zoo. animals no kind", false},
      {R"({"star":{"kind":"item"},"tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Zoo. star Object of type 'Zov.Test.Json.Item' cannot be "
       "converted to type 'Zov.Test.Json.Animal'.",
       false},
      {R"({"star":{"kind":"none"},"tail":1})", nullptr, false},
      // Inside the star, a failing child ends the star only.
      {R"({"star":{"kind":"Dog","child":{"legs":1},"legs":4},"tail":1})",
       "XJsonUtil.Parse. Exception. Zov.Test.Json.Dog. child no kind", true},
  };
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    KindActivator activator;
    std::shared_ptr<Zoo> zoo;
    const uint64_t ended = Zov::X::detail::FillsEnded();
    ASSERT_TRUE(XJsonParser::ToObject(zoo, c.json, &activator));
    EXPECT_EQ(log.Texts(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{}) << c.json;
    // A read that is not whole says so, whatever its holder went on with.
    EXPECT_EQ(Zov::X::detail::FillsEnded() - ended, c.line ? 1u : 0u) << c.json;
    EXPECT_EQ(zoo->star != nullptr, c.star) << c.json;
    EXPECT_EQ(zoo->tail, c.line && !c.star ? 0 : 1) << c.json;
  }
  // The list keeps the element made before the failure.
  KindActivator activator;
  ZovTest::LogCapture log;
  std::shared_ptr<Zoo> zoo;
  XJsonParser::ToObject(zoo, R"({"animals":[{"kind":"Dog"},{"legs":1}]})", &activator);
  EXPECT_EQ(zoo->animals.size(), 1u);
}

// An activator that reads JSON of its own while the mapper is under way.
class ReentrantActivator : public Zov::X::XJsonActivator {
 public:
  std::shared_ptr<Zov::X::XObject> CreateInstance(const Zov::X::RecordInfo& type,
                                                  const Zov::X::JsonValue& json) override {
    std::shared_ptr<Item> inner;
    EXPECT_TRUE(XJsonParser::ToObject(inner, R"({"id":99,"name":"inner"})"));
    EXPECT_EQ(inner->id, 99);
    return XJsonActivator::CreateInstance(type, json);
  }
};

TEST(XJsonUtilTest, AnActivatorMayReadJsonItself) {
  ReentrantActivator activator;
  std::shared_ptr<Zoo> zoo;
  ASSERT_TRUE(XJsonParser::ToObject(zoo, R"({"star":{"kind":"Dog","legs":4},"tail":2})", &activator));
  ASSERT_NE(zoo->star, nullptr);
  EXPECT_EQ(zoo->star->legs, 4);
  EXPECT_EQ(zoo->tail, 2);
}

// KindActivator that also offers its "kind" choice, so the mapper picks the
// classes of a list's objects itself; its own answers stay those of the base
// test activator (the reference the choice must agree with).
class ChoosingActivator : public KindActivator {
 public:
  static inline int picks = 0;        // texts the choice was asked for
  static inline bool lasting = true;  // what the choice says of its answers
  const Zov::X::ClassByText* ClassByTextOf(const Zov::X::RecordInfo& type) override {
    static const Zov::X::ClassByText kind{"kind", &PickKind};
    return &type == &Animal::StaticRecordInfo() ? &kind : nullptr;
  }

 private:
  static const Zov::X::RecordInfo* PickKind(std::string_view text, bool* keep) {
    ++picks;
    *keep = lasting;
    if (text == "none") return nullptr;
    // A class of another family, against the choice's promise: the mapper's
    // check reports it as it reports the activator's answer.
    if (text == "item") return &Item::StaticRecordInfo();
    const auto* info = Zov::X::FindRecord("Zov.Test.Json." + std::string(text));
    return info && info->IsA(Animal::StaticRecordInfo()) ? info : &Animal::StaticRecordInfo();
  }
};

// What a list of animals became: each element's class and fields, the error lines.
template <typename Activator>
std::string ZooList(const std::string& animals) {
  ZovTest::LogCapture log;
  Activator activator;
  std::shared_ptr<Zoo> zoo;
  if (!XJsonParser::ToObject(zoo, R"({"animals":)" + animals + R"(,"tail":1})", &activator)) return "unread";
  std::string out;
  for (const auto& a : zoo->animals) {
    if (!a) {
      out += "null;";
      continue;
    }
    out += std::string(a->GetRecordInfo().ShortName()) + ":" + a->kind + ":" + std::to_string(a->legs);
    if (const auto* dog = dynamic_cast<const Dog*>(a.get())) out += ":" + std::to_string(dog->bark);
    out += ";";
  }
  for (const auto& line : log.Texts()) out += " | " + line;
  return out + " tail " + std::to_string(zoo->tail);
}

TEST(XJsonUtilTest, AListPickingItsClassesByTextMakesWhatTheActivatorWould) {
  // The class is named by the last "kind" member, wherever the first stands.
  const char* const lists[] = {
      R"([{"kind":"Dog","bark":5},{"legs":2,"kind":"Dog","bark":1},{"kind":"Cat","legs":4}])",
      R"([{"kind":"Cat","bark":2,"kind":"Dog"}])",               // a later member names another class
      R"([{"kind":"Dog","bark":2,"kind":"Animal","legs":3}])",   // ... and one without the Dog's fields
      R"([{"kind":"Dog","kind":"Dog","bark":6}])",
      R"([{"kind":7,"legs":1,"kind":"Dog","bark":3}])",          // the first is no text, the last is
      R"([{"kind":"Dog","bark":1},{"kind":"Dog","kind":7}])",    // the last is no text: the activator's error
      R"([{"kind":"Dog"},{"legs":1},{"kind":"Dog"}])",           // no kind: the activator's error
      R"([{"kind":"none"},{"kind":"Dog","kind":"none"},{"kind":"none","kind":"Dog"}])",
      R"([{"kind":"item"}])",                                    // a class of another family
      R"([{"kind":"Dog","kind":"item"},{"kind":"Dog"}])",
      R"([[1],7,{"kind":"Dog","bark":1}])",
  };
  for (const char* list : lists) {
    EXPECT_EQ(ZooList<ChoosingActivator>(list), ZooList<KindActivator>(list)) << list;
  }
  EXPECT_EQ(ZooList<ChoosingActivator>(R"([{"kind":"Cat","kind":"Dog","bark":2}])"), "Dog:Dog:0:2; tail 1");

  // A class that does not derive from the list's is refused by either way of
  // picking it, and never stored: the list keeps the elements before it.
  const std::string refused =
      "Dog:Dog:0:0; | XJsonUtil.Parse. Exception. Zov.Test.Json.Zoo. animals Object of type "
      "'Zov.Test.Json.Item' cannot be converted to type 'Zov.Test.Json.Animal'. tail 0";
  for (const char* list : {R"([{"kind":"Dog"},{"kind":"item"},{"kind":"Dog"}])",
                           R"([{"kind":"Dog"},{"kind":"Dog","kind":"item"},{"kind":"Dog"}])"}) {
    EXPECT_EQ(ZooList<ChoosingActivator>(list), refused) << list;
    EXPECT_EQ(ZooList<KindActivator>(list), refused) << list;
  }

  // Elements whose kind is a text do not ask the activator, and an array
  // element, which has no kind to ask by, is a new element of the list's own
  // class (an activator that needs the kind would otherwise end the holder).
  ChoosingActivator activator;
  std::shared_ptr<Zoo> zoo;
  ASSERT_TRUE(XJsonParser::ToObject(zoo, R"({"animals":[{"kind":"Dog"},{"kind":"Cat","kind":"Dog"},[2]],"tail":3})",
                                    &activator));
  EXPECT_TRUE(activator.asked.empty());
  ASSERT_EQ(zoo->animals.size(), 3u);
  ASSERT_NE(zoo->animals[2], nullptr);
  EXPECT_EQ(&zoo->animals[2]->GetRecordInfo(), &Animal::StaticRecordInfo());
  EXPECT_EQ(zoo->tail, 3);
  EXPECT_EQ(ZooList<KindActivator>(R"([[1],{"kind":"Dog","bark":1}])"), "Animal::0;Dog:Dog:0:1; tail 1");
}

TEST(XJsonUtilTest, AChoicesLastingAnswersArePickedOncePerThreadTheOthersEachTime) {
  // Texts no earlier test used, so nothing is kept for them yet.
  ChoosingActivator::picks = 0;
  ChoosingActivator::lasting = false;
  const std::string unkept = R"([{"kind":"Horse"},{"kind":"Horse"},{"kind":"Horse"}])";
  EXPECT_EQ(ZooList<ChoosingActivator>(unkept), "Animal:Horse:0;Animal:Horse:0;Animal:Horse:0; tail 1");
  EXPECT_EQ(ChoosingActivator::picks, 3);
  ChoosingActivator::lasting = true;
  ChoosingActivator::picks = 0;
  const std::string kept = R"([{"kind":"Pony"},{"kind":"Pony"}])";
  EXPECT_EQ(ZooList<ChoosingActivator>(kept), "Animal:Pony:0;Animal:Pony:0; tail 1");
  EXPECT_EQ(ZooList<ChoosingActivator>(kept), "Animal:Pony:0;Animal:Pony:0; tail 1");
  EXPECT_EQ(ChoosingActivator::picks, 1);
}

// A record whose base's fields come first, as a message's do, so that its
// objects' keys are seldom in field order.
struct KeyedBase : Zov::X::XObject {
  ZOV_RECORD(KeyedBase, Zov::X::XObject, "Zov.Test.Json.KeyedBase")
  std::string id;
  int32_t server = -1;
  static void DescribeFields(Zov::X::Fields<KeyedBase>& f) { f("id", &KeyedBase::id)("server", &KeyedBase::server); }
};

struct Keyed : KeyedBase {
  ZOV_RECORD(Keyed, KeyedBase, "Zov.Test.Json.Keyed")
  std::string type = "none";
  std::vector<int32_t> at;
  int32_t size = 1;
  static void DescribeFields(Zov::X::Fields<Keyed>& f) {
    f("type", &Keyed::type)("at", &Keyed::at)("size", &Keyed::size);
  }
};

std::string Mapped(const std::string& json) {
  std::shared_ptr<Keyed> k;
  if (!XJsonParser::ToObject(k, json)) return "unread";
  std::string at;
  for (int32_t v : k->at) at += std::to_string(v) + ";";
  return k->id + "|" + std::to_string(k->server) + "|" + k->type + "|" + at + "|" + std::to_string(k->size);
}

TEST(XJsonUtilTest, AnObjectMapsTheSameWhateverTheKeyOrderOfTheObjectBefore) {
  // Each text read after each other (and after itself): the fields it gives
  // never depend on the order, keys or length of the object read before.
  struct Case {
    const char* json;
    const char* mapped;
  };
  const Case cases[] = {
      {R"({"type":"station","id":"e1","server":17,"at":[1,2],"size":3})", "e1|17|station|1;2;|3"},
      {R"({"id":"e2","server":18,"type":"monster","at":[3,4],"size":2})", "e2|18|monster|3;4;|2"},
      {R"({"size":4,"at":[5],"type":"camp","server":19,"id":"e3"})", "e3|19|camp|5;|4"},
      {R"({"type":"station","server":20,"at":[6],"size":5})", "|20|station|6;|5"},         // no id
      {R"({"type":"station","id":"e5","extra":9,"server":21,"at":[],"size":6})", "e5|21|station||6"},
      {R"({"type":"station","id":"e6","server":"22","at":[7],"size":7})", "e6|22|station|7;|7"},  // a text number
      {R"({"type":"station","type":"monster","id":"e7","size":8})", "e7|-1|monster||8"},          // the last counts
      {R"({"type":"station"})", "|-1|station||1"},
      {R"({"extra":1,"type":"planet","id":"e9","server":23,"at":[8],"size":9,"more":2})", "e9|23|planet|8;|9"},
      {R"({})", "|-1|none||1"},
  };
  for (const auto& before : cases) {
    for (const auto& c : cases) {
      Mapped(before.json);
      Mapped(before.json);
      EXPECT_EQ(Mapped(c.json), c.mapped) << c.json << " after " << before.json;
    }
  }
}

TEST(XJsonUtilTest, AFailureAfterAnotherKeyOrderStopsAtTheSameField) {
  // The fields are filled in their declared order whatever the members'
  // order, so a conversion error leaves the same fields filled: after an
  // object of another order, and after objects of the very same keys in the
  // same order (which the mapper reads by the order it kept).
  const char* const befores[] = {
      R"({"size":1,"at":[1],"type":"t","server":1,"id":"a"})",
      R"({"type":"t","id":"a","server":1,"at":[1],"size":1})",
  };
  for (const char* before : befores) {
    std::shared_ptr<Keyed> k;
    ASSERT_TRUE(XJsonParser::ToObject(k, before));
    ASSERT_TRUE(XJsonParser::ToObject(k, before));
    ZovTest::LogCapture log;
    ASSERT_TRUE(XJsonParser::ToObject(k, R"({"type":"station","id":"e1","server":"x","at":[1],"size":3})"));
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{
                  "XJsonUtil.Parse. Exception. Zov.Test.Json.Keyed. server Input string was not in a correct format."})
        << before;
    EXPECT_EQ(k->id, "e1") << before;
    EXPECT_EQ(k->type, "none") << before;
    EXPECT_TRUE(k->at.empty()) << before;
    EXPECT_EQ(k->size, 1) << before;
  }
}

TEST(XJsonUtilTest, IsJsonLooksAtTheFirstCharacterOnly) {
  EXPECT_FALSE(Zov::X::XJsonUtil::IsJson(""));
  EXPECT_FALSE(Zov::X::XJsonUtil::IsJson(" {"));
  EXPECT_FALSE(Zov::X::XJsonUtil::IsJson("x{"));
  EXPECT_TRUE(Zov::X::XJsonUtil::IsJson("{"));
  EXPECT_TRUE(Zov::X::XJsonUtil::IsJson("[1"));
}

}  // namespace XJsonUtilTest
