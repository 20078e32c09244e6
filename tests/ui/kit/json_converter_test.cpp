// The file store's converters write each engine value type as an object of
// its named members, in their listed order, and read it back; a member list
// the type cannot satisfy fails every conversion of that type.
#include "ui/kit/json_converter.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/x/json_value.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/kit/json_helper.h"

namespace {

using namespace Util_::JsonHelper_;

// Two classes the store collects but cannot install: one whose
// construction throws, one that is no converter.
struct NotAConverter : IGetConverter {};
// Registered while the program's static objects are initialised, before any test runs. Registering
// does not call the factory; the exception comes when the store tries to make the converter, and
// its text ends up in the logged error that the last test compares.
const RegisterGetConverter kBroken("ZovTest.BrokenConverter", []() -> std::unique_ptr<IGetConverter> {
  throw std::runtime_error("no parameterless constructor");
});
// Here the factory succeeds, but the object has no converter interface. The store drops it without
// logging, unlike the one above.
const RegisterGetConverter kNotAConverter("ZovTest.NotAConverter", [] { return std::make_unique<NotAConverter>(); });

// Converters with member lists their types cannot satisfy.
struct NamesConverter : BaseJsonConverter<Engine::Rect> {
  // Takes the member list from the test, so that one class can stand for a good, an empty or an
  // unsatisfiable list.
  explicit NamesConverter(std::vector<std::string> n) : names(std::move(n)) {}
  std::vector<std::string> GetPropertyNames() const override { return names; }
  std::vector<std::string> names;
};

class JsonConverterTest : public ZovTest::LoopFixture {
 protected:
  // Built on first use and kept for the rest of the test; the reference stays valid as long as the
  // fixture does. The capture is there to keep the error about the broken converter, which
  // building the settings can log, out of the test output.
  const JsonSerializer& Serializer() {
    if (!serializer) {
      ZovTest::LogCapture quiet;
      serializer.emplace(JsonHelper::jsonSerializerSettings());
    }
    return *serializer;
  }
  std::optional<JsonSerializer> serializer;
};

TEST_F(JsonConverterTest, EveryEngineValueTypeWritesItsNamedMembersInOrderAndReadsBack) {
  Engine::Matrix4x4 matrix;
  for (int row = 0; row < 4; ++row) {
    // Gives 16 different values, so swapped rows and columns would show: row 1, column 2 holds 1 *
    // 4 + 2 + 1 = 7, which must appear as m12.
    for (int column = 0; column < 4; ++column) matrix(row, column) = static_cast<float>(row * 4 + column + 1);
  }
  struct Case {
    std::type_index type;
    std::any value;
    std::string json;
  };
  // Two rows are used again by position after the loop, 6 for the offset and 8 for the matrix, so
  // new rows belong at the end. The texts also fix the number format: single-precision members
  // keep a decimal point even when whole and use short digits (0.1), while the offset's integers
  // have no point.
  const Case cases[] = {
      {typeid(Engine::Vector2), Engine::Vector2{1, -2.5f}, R"({"x":1.0,"y":-2.5})"},
      {typeid(Engine::Vector3), Engine::Vector3{1, 2, 3}, R"({"x":1.0,"y":2.0,"z":3.0})"},
      {typeid(Engine::Vector4), Engine::Vector4{1, 2, 3, 0.1f}, R"({"x":1.0,"y":2.0,"z":3.0,"w":0.1})"},
      {typeid(Engine::Quaternion), Engine::Quaternion{0, 0.7071068f, 0, 0.7071068f},
       R"({"x":0.0,"y":0.7071068,"z":0.0,"w":0.7071068})"},
      {typeid(Engine::Color), Engine::Color{0.25f, 0.5f, 0.75f, 0.2f}, R"({"r":0.25,"g":0.5,"b":0.75,"a":0.2})"},
      {typeid(Engine::Rect), Engine::Rect{10, 20, 300, 40.5f}, R"({"x":10.0,"y":20.0,"width":300.0,"height":40.5})"},
      {typeid(std::shared_ptr<Engine::RectOffset>), std::make_shared<Engine::RectOffset>(1, 2, 3, 4),
       R"({"left":1,"right":2,"top":3,"bottom":4})"},
      {typeid(Engine::Bounds), Engine::Bounds{{1, 2, 3}, {0.5f, 0.5f, 2}},
       R"({"center":{"x":1.0,"y":2.0,"z":3.0},"extents":{"x":0.5,"y":0.5,"z":2.0}})"},
      {typeid(Engine::Matrix4x4), matrix,
       R"({"m00":1.0,"m01":2.0,"m02":3.0,"m03":4.0,"m10":5.0,"m11":6.0,"m12":7.0,"m13":8.0,)"
       R"("m20":9.0,"m21":10.0,"m22":11.0,"m23":12.0,"m30":13.0,"m31":14.0,"m32":15.0,"m33":16.0})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const std::string written = Serializer().Serialize(c.value, c.type);
    EXPECT_EQ(written, c.json);
    const std::any read = Serializer().Deserialize(written, c.type);
    // Checked before going on, because std::any keeps its exact type and a value of another type
    // could not be cast back.
    ASSERT_EQ(std::type_index(read.type()), c.type);
    // std::any has no comparison of its own, so equality is tested by writing the value again and
    // comparing texts.
    EXPECT_EQ(Serializer().Serialize(read, c.type), c.json) << "read back equal, member by member";
  }
  // The matrix's rows are the engine's rows, and a read offset is a new object.
  const auto m = std::any_cast<Engine::Matrix4x4>(Serializer().Deserialize(cases[8].json, typeid(Engine::Matrix4x4)));
  EXPECT_EQ(m(1, 2), 7.0f);
  const auto offset = std::any_cast<std::shared_ptr<Engine::RectOffset>>(
      Serializer().Deserialize(cases[6].json, typeid(std::shared_ptr<Engine::RectOffset>)));
  EXPECT_EQ(offset->bottom, 4);
}

TEST_F(JsonConverterTest, NullReadsAsNullAndAMissingOrWrongEntryFails) {
  // Null becomes an empty std::any, not a colour with default members, and an empty one is written
  // as null again. Callers have to test has_value() before casting.
  EXPECT_FALSE(Serializer().Deserialize("null", typeid(Engine::Color)).has_value());
  EXPECT_EQ(Serializer().Serialize(std::any(), typeid(Engine::Color)), "null");
  // Each row breaks one rule: a member is absent, a member is null, a text stands where a number
  // belongs, a fraction is given for an integer, an array replaces the object, or a nested vector
  // lacks its z. The last one shows that a failure inside a member fails the outer value too.
  const std::pair<std::type_index, const char*> bad[] = {
      {typeid(Engine::Color), R"({"r":1,"g":1,"b":1})"},            // no "a"
      {typeid(Engine::Color), R"({"r":1,"g":1,"b":1,"a":null})"},
      {typeid(Engine::Vector2), R"({"x":"left","y":0})"},
      {typeid(std::shared_ptr<Engine::RectOffset>), R"({"left":1.5,"right":0,"top":0,"bottom":0})"},
      {typeid(Engine::Vector3), "[1,2,3]"},
      {typeid(Engine::Bounds), R"({"center":{"x":0,"y":0},"extents":{"x":0,"y":0,"z":0}})"},
  };
  for (const auto& [type, json] : bad) {
    SCOPED_TRACE(json);
    EXPECT_THROW(Serializer().Deserialize(json, type), JsonConvertError);
  }
  // Whole numbers read into single-precision members; the non-finite ones travel as texts.
  const auto v = std::any_cast<Engine::Vector2>(Serializer().Deserialize(R"({"x":3,"y":"-Infinity"})", typeid(Engine::Vector2)));
  EXPECT_EQ(v.x, 3.0f);
  EXPECT_TRUE(std::isinf(v.y) && v.y < 0);
  // JSON has no number for NaN, so it is written as a quoted text, next to an ordinary number in
  // the same object.
  EXPECT_EQ(Serializer().Serialize(std::any(Engine::Vector2{std::nanf(""), 1}), typeid(Engine::Vector2)), R"({"x":"NaN","y":1.0})");
}

TEST_F(JsonConverterTest, AMemberListTheTypeCannotSatisfyFailsEveryConversionUntilAGoodOneBuilds) {
  const JsonSerializerSettings none;
  // A serializer with no converters installed. The tests below call the converter directly and
  // pass this one only because the signature asks for it.
  const JsonSerializer plain(none);
  // Rect does have x, so the list fails at its second name. One good name is not enough for a
  // partial result.
  NamesConverter wrong({"x", "top"});
  // The second round uses the same converter object and must fail in the same way. A list stored
  // half-built by the first attempt would let it through.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      JsonWriter writer;
      wrong.WriteJson(writer, Engine::Rect{}, plain);
      // Reached only if no exception came; without this line a silent success would pass the test.
      ADD_FAILURE() << "a missing member must fail";
    } catch (const JsonArgumentError& e) {
      EXPECT_EQ(std::string(e.what()), "Public instance field or property Engine.Rect.top is not found.");
      EXPECT_EQ(e.paramName, "name");
    }
  }
  // Faults of the list itself, found before a name is looked up in the type. They are caught as
  // std::logic_error, and the message tells the two apart.
  const std::pair<std::vector<std::string>, const char*> invalid[] = {
      {{}, "GetPropertyNames() cannot return empty."},
      {{"x", ""}, "GetPropertyNames() cannot contain empty value."},
  };
  for (const auto& [names, message] : invalid) {
    NamesConverter converter(names);
    try {
      (void)converter.GetProperties();
      ADD_FAILURE() << message;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  // A null never reaches the member list.
  Zov::X::JsonDocument nullText;
  ASSERT_TRUE(nullText.Parse("null"));
  // The same converter that threw above returns an empty value here, so a document holding null
  // does not reveal a bad list.
  EXPECT_FALSE(wrong.ReadJson(nullText.Root(), typeid(Engine::Rect), {}, plain).has_value());

  // Nothing was kept, so a good list builds; repeated names count once.
  NamesConverter repeated({"width", "x", "width"});
  JsonWriter writer;
  // Members come out in the order of the list, not of the type: width 3 before x 1. Members not
  // listed, y and height, are left out.
  repeated.WriteJson(writer, Engine::Rect{1, 2, 3, 4}, plain);
  EXPECT_EQ(writer.Text(), R"({"width":3.0,"x":1.0})");
}

TEST_F(JsonConverterTest, TheStoreInstallsOneConverterPerEngineTypeAndLogsOneThatCannotBeMade) {
  // Opened before the settings are asked for, since the error arises while they are being built.
  ZovTest::LogCapture logs;
  const JsonSerializerSettings& settings = JsonHelper::jsonSerializerSettings();
  EXPECT_EQ(&JsonHelper::jsonSerializerSettings(), &settings) << "built once";
  EXPECT_EQ(settings.defaultValueHandling, DefaultValueHandling::Populate);
  // Comparing the whole list proves two things at once: the throwing factory is reported a single
  // time, and the class that is no converter causes no error.
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error),
            std::vector<std::string>{"Can't create JsonConverter ZovTest.BrokenConverter:\nno parameterless constructor"});
  // A rectangle offset is listed as a shared pointer because that is the type its converter
  // accepts; the others are plain values.
  const std::type_index types[] = {typeid(Engine::Bounds), typeid(Engine::Color), typeid(Engine::Matrix4x4),
                                   typeid(Engine::Quaternion), typeid(Engine::Rect),
                                   typeid(std::shared_ptr<Engine::RectOffset>), typeid(Engine::Vector2),
                                   typeid(Engine::Vector3), typeid(Engine::Vector4)};
  ASSERT_EQ(settings.Converters.size(), std::size(types)) << "the one that is no converter is skipped";
  for (const std::type_index& type : types) {
    int taking = 0;
    // Counts the converters that claim the type. Two would make the result depend on their order,
    // and none would leave the type without its member list.
    for (const auto& converter : settings.Converters) taking += converter->CanConvert(type) ? 1 : 0;
    EXPECT_EQ(taking, 1) << JsonConverterCore::TypeName(type);
  }
  EXPECT_FALSE(settings.Converters.front()->CanConvert(typeid(float)));
}

}  // namespace
