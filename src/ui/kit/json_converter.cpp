/*
 * Turns engine values into JSON text and back through record types such as JsonColor, whose
 * reflected fields supply the member names. JsonSerializer picks a converter by type, the
 * converter takes its member list from JsonConverterCore, and each member's value goes through the
 * serializer again. A Bounds therefore passes through BoundsConverter, then Vector3Converter, then
 * the plain float code. The converters register themselves during static initialisation, and
 * JsonHelper::jsonSerializerSettings() gathers them on first use. The member cache and the
 * settings are filled on demand and shared by later calls.
 */
#include "ui/kit/json_converter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "platform/engine/resettable_static.h"
#include "ui/kit/json_helper.h"

namespace Util_::JsonHelper_ {
namespace {

// The public members of each engine value type, as their JSON forms (the
// value records of json_helper.h) name them: the one list of each type's
// member names, shared by the documents that hold those records and by the
// converters here.
struct TypeMembers {
  std::string name;
  std::vector<JsonMember> members;
};

// Tells ToForm and FromForm whether the std::any holds the engine value itself or a
// std::shared_ptr to it.
template <class T>
constexpr bool kByReference = false;
template <class V>
constexpr bool kByReference<std::shared_ptr<V>> = true;

// Copies the engine value into its record form. The std::any must hold exactly T, otherwise
// any_cast throws std::bad_any_cast; a held pointer must not be null, since it is dereferenced.
template <class T, class Form>
Form ToForm(const std::any& target) {
  if constexpr (kByReference<T>) {
    return Form::From(*std::any_cast<const T&>(target));
  } else {
    return Form::From(std::any_cast<const T&>(target));
  }
}
// Writes the form back into the target. A value type replaces the contents of the std::any, while
// a shared one is assigned through the pointer, so other holders of that object see the change
// too.
template <class T, class Form>
void FromForm(const Form& form, std::any& target) {
  if constexpr (kByReference<T>) {
    *std::any_cast<T&>(target) = form.ToEngine();
  } else {
    target = form.ToEngine();
  }
}

// Fills in the accessors of one member. Value is the type the serializer sees and Stored the type
// the record keeps; they differ for a vector inside a bounds, which is kept as JsonVector3 but
// handed out as Engine::Vector3.
template <class T, class Form, class Value, class Stored>
void Bind(JsonMember& m, const Zov::X::FieldInfo* field) {
  m.valueType = typeid(Value);
  // The lambda keeps only the pointer to the field's descriptor, so the record's descriptors must
  // live as long as the member table.
  m.get = [field](const std::any& target) -> std::any {
    Form form = ToForm<T, Form>(target);
    const Stored& stored = *field->As<Stored>(form);
    // Handing out the engine type lets the serializer find Vector3Converter by typeid; no
    // converter is registered for JsonVector3.
    if constexpr (std::is_same_v<Stored, JsonVector3>) {
      return std::any(stored.ToEngine());
    } else {
      return std::any(static_cast<Value>(stored));
    }
  };
  m.set = [field](std::any& target, const std::any& value) {
    // Setting one member is a round trip: the whole value becomes a form, one field changes, and
    // the form is converted back. The other members survive because the form carries them along.
    Form form = ToForm<T, Form>(target);
    Stored& stored = *field->As<Stored>(form);
    if constexpr (std::is_same_v<Stored, JsonVector3>) {
      stored = JsonVector3::From(std::any_cast<Engine::Vector3>(value));
    } else {
      stored = static_cast<Stored>(std::any_cast<Value>(value));
    }
    FromForm<T, Form>(form, target);
  };
}

// Builds the member list of one engine type from the fields of its record. `properties` marks the
// whole list as properties or as fields, which decides the pass of GetMember that finds them.
template <class T, class Form>
TypeMembers MembersOf(std::string name, bool properties) {
  TypeMembers out{std::move(name), {}};
  for (const Zov::X::FieldInfo& field : Form::StaticRecordInfo().Fields()) {
    JsonMember m;
    m.name = std::string(field.Name());
    m.isProperty = properties;
    // Three kinds are told apart: Int32 becomes int, a record is taken to be a JsonVector3, and
    // anything else is taken to be a float. A record with a field of another kind needs its own
    // branch here.
    if (field.Type().kind == Zov::X::TypeKind::Int32)
      Bind<T, Form, int, int32_t>(m, &field);
    else if (field.Type().kind == Zov::X::TypeKind::Record)
      Bind<T, Form, Engine::Vector3, JsonVector3>(m, &field);
    else
      Bind<T, Form, float, float>(m, &field);
    out.members.push_back(std::move(m));
  }
  return out;
}

// The table is built once and not changed afterwards, so GetMember can hold a pointer into it
// while it searches.
const std::map<std::type_index, TypeMembers>& AllMembers() {
  static const std::map<std::type_index, TypeMembers> all = [] {
    std::map<std::type_index, TypeMembers> m;
    m.emplace(typeid(Engine::Bounds), MembersOf<Engine::Bounds, JsonBounds>("Engine.Bounds", true));
    m.emplace(typeid(Engine::Color), MembersOf<Engine::Color, JsonColor>("Engine.Color", false));
    m.emplace(typeid(Engine::Matrix4x4), MembersOf<Engine::Matrix4x4, JsonMatrix4x4>("Engine.Matrix4x4", false));
    m.emplace(typeid(Engine::Quaternion), MembersOf<Engine::Quaternion, JsonQuaternion>("Engine.Quaternion", false));
    m.emplace(typeid(Engine::Rect), MembersOf<Engine::Rect, JsonRect>("Engine.Rect", true));
    // The key is the shared_ptr type, not RectOffset itself, because lookups use the typeid of the
    // converter's T.
    m.emplace(typeid(std::shared_ptr<Engine::RectOffset>),
              MembersOf<std::shared_ptr<Engine::RectOffset>, JsonRectOffset>("Engine.RectOffset", true));
    m.emplace(typeid(Engine::Vector2), MembersOf<Engine::Vector2, JsonVector2>("Engine.Vector2", false));
    m.emplace(typeid(Engine::Vector3), MembersOf<Engine::Vector3, JsonVector3>("Engine.Vector3", false));
    m.emplace(typeid(Engine::Vector4), MembersOf<Engine::Vector4, JsonVector4>("Engine.Vector4", false));
    return m;
  }();
  return all;
}

// Built member lists by type; a failed build stores nothing.
std::map<std::type_index, JsonProperties>& Cache() {
  // References to entries are held across nested conversions: writing a Bounds walks its own list
  // while its first Vector3 may add another entry. std::map leaves existing entries in place when
  // it grows, so the outer list stays valid.
  static Engine::ResettableStatic<std::map<std::type_index, JsonProperties>> cache("Util_.JsonHelper_.BaseJsonConverter._properties");
  return *cache;
}

// A single-precision number as the shortest text that reads back to it,
// with ".0" on whole numbers; the non-finite ones as texts.
std::string FloatText(float f) {
  // JSON has no number form for NaN or the infinities, so they are written as quoted texts, which
  // ReadFloat accepts again.
  if (std::isnan(f)) return "\"NaN\"";
  if (std::isinf(f)) return f > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
  std::string text(buffer, end);
  // A text with a point or an exponent is left alone: 1 becomes "1.0", while "0.5" and "1e+20"
  // stay as they are.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// Puts a backslash before quotes and backslashes, so a"b becomes "a\"b" with its outer quotes.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Takes a number token, narrowed to single precision, or one of the three texts FloatText writes.
// Other texts are refused, even one that spells a number such as "1.5".
float ReadFloat(const Zov::X::JsonValue& token) {
  if (token.IsNumber()) return static_cast<float>(token.GetDouble());
  if (token.IsString()) {
    const std::string_view s = token.GetString();
    if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<float>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  throw JsonConvertError("Error converting value " + token.ToJsonText() + " to type 'Single'.");
}

int ReadInt(const Zov::X::JsonValue& token) {
  if (token.Kind() == Zov::X::JsonKind::Int64) {
    // The range is checked in 64 bits before the cast, so 2147483647 is taken and 2147483648
    // throws instead of wrapping.
    const int64_t v = token.GetInt64();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
  }
  throw JsonConvertError("Error converting value " + token.ToJsonText() + " to type 'Int32'.");
}

}  // namespace

// A function-local static exists from its first use, so registrations can run during static
// initialisation in whatever order the source files are initialised.
std::vector<GetConverterType>& GetConverterTypes() {
  static std::vector<GetConverterType> types;
  return types;
}

// Appends without looking for duplicates. The order of registration becomes the order of the
// settings' converters, where the first match wins.
RegisterGetConverter::RegisterGetConverter(std::string name, std::function<std::unique_ptr<IGetConverter>()> create) {
  GetConverterTypes().push_back({std::move(name), std::move(create)});
}

bool JsonConverterCore::IsNull(const Zov::X::JsonValue& token) { return token.IsNull(); }

// A type outside the table falls back to type.name(), whose text depends on the compiler; it is
// fit for messages, not for stored data.
std::string JsonConverterCore::TypeName(std::type_index type) {
  const auto& all = AllMembers();
  const auto it = all.find(type);
  return it != all.end() ? it->second.name : std::string(type.name());
}

JsonMember JsonConverterCore::GetMember(std::type_index type, const std::string& name) {
  const std::string full = TypeName(type) + "." + name;
  const auto& all = AllMembers();
  const auto it = all.find(type);
  const JsonMember* found = nullptr;
  if (it != all.end()) {
    // Two passes over the list, so a field wins over a property of the same name wherever each of
    // them stands.
    for (bool wantProperty : {false, true}) {
      for (const JsonMember& m : it->second.members) {
        if (m.name == name && m.isProperty == wantProperty) {
          found = &m;
          break;
        }
      }
      if (found) break;
    }
  }
  if (!found) throw JsonArgumentError("Public instance field or property " + full + " is not found.", "name");
  if (found->isProperty) {
    if (!found->canRead) throw JsonArgumentError("Property " + full + " is not readable.", "name");
    if (!found->canWrite) throw JsonArgumentError("Property " + full + " is not writable.", "name");
    if (found->indexCount > 0) throw JsonArgumentError("Not support property " + full + " with indexes.", "name");
  }
  // Returns a copy, so the caller's member does not depend on the table.
  return *found;
}

// The cache is keyed by type alone: once a type's list is built, `names` is ignored and not even
// checked. The checks and lookups come before the insertion, so an exception from them leaves the
// cache without an entry and the next call tries again.
const JsonProperties& JsonConverterCore::GetProperties(std::type_index type, const std::vector<std::string>& names) {
  auto& cache = Cache();
  if (const auto it = cache.find(type); it != cache.end()) return it->second;
  if (names.empty()) throw std::logic_error("GetPropertyNames() cannot return empty.");
  for (const std::string& name : names) {
    if (name.empty()) throw std::logic_error("GetPropertyNames() cannot contain empty value.");
  }
  JsonProperties built;
  for (const std::string& name : names) {
    bool seen = false;
    // A repeated name keeps its first position: x, y, x gives x, y.
    for (const auto& [have, member] : built) seen = seen || have == name;
    if (!seen) built.emplace_back(name, GetMember(type, name));
  }
  return cache.emplace(type, std::move(built)).first->second;
}

// Builds the object in a local string and hands it over whole, so a member that throws leaves
// nothing half written in the writer. A Vector2 of 1 and 0.5 gives {"x":1.0,"y":0.5}.
void JsonConverterCore::WriteJson(const JsonProperties& properties, JsonWriter& writer, const std::any& value,
                                  const JsonSerializer& serializer) {
  std::string object = "{";
  for (const auto& [name, member] : properties) {
    // A size above 1 means a member already follows the opening brace, so the comma goes between
    // members only.
    if (object.size() > 1) object += ',';
    object += Quoted(name) + ":" + serializer.Serialize(member.get(value), member.valueType);
  }
  writer.WriteRawValue(object + "}");
}

// Walks the member list rather than the JSON object, so the order of entries does not matter and
// entries with unlisted names are ignored. `created` is taken by value and handed back once its
// members are set.
std::any JsonConverterCore::ReadJson(const JsonProperties& properties, std::any created,
                                     const Zov::X::JsonValue& reader, const JsonSerializer& serializer) {
  if (reader.IsNull()) return {};
  if (!reader.IsObject()) throw JsonConvertError("Expected a JSON object, got " + reader.ToJsonText() + ".");
  for (const auto& [name, member] : properties) {
    const std::optional<Zov::X::JsonValue> entry = reader.Find(name);
    // A missing entry converts as null, which no member takes.
    member.set(created, serializer.Deserialize(entry ? *entry : Zov::X::JsonValue(), member.valueType));
  }
  return created;
}

// The pointer belongs to the settings, which the serializer holds by reference, so the settings
// must outlive both. Empty entries in the list are skipped.
const JsonConverter* JsonSerializer::FindConverter(std::type_index type) const {
  for (const auto& converter : settings_.Converters) {
    if (converter && converter->CanConvert(type)) return converter.get();
  }
  return nullptr;
}

// The empty value is tested first, so converters are not asked to write null. Converters come
// before the built-in float and int, so one registered for float would take over. `type` must
// match what the std::any holds, or the casts throw std::bad_any_cast.
void JsonSerializer::Serialize(JsonWriter& writer, const std::any& value, std::type_index type) const {
  if (!value.has_value()) {
    writer.WriteRawValue("null");
  } else if (const JsonConverter* converter = FindConverter(type)) {
    converter->WriteJson(writer, value, *this);
  } else if (type == typeid(float)) {
    writer.WriteRawValue(FloatText(std::any_cast<float>(value)));
  } else if (type == typeid(int)) {
    writer.WriteRawValue(std::to_string(std::any_cast<int>(value)));
  } else {
    throw JsonConvertError("No JSON converter for " + JsonConverterCore::TypeName(type) + ".");
  }
}

std::string JsonSerializer::Serialize(const std::any& value, std::type_index type) const {
  JsonWriter writer;
  Serialize(writer, value, type);
  return writer.Text();
}

std::any JsonSerializer::Deserialize(const Zov::X::JsonValue& token, std::type_index type) const {
  // The converter is asked before the built-in types and also receives null tokens, which
  // BaseJsonConverter turns into an empty std::any. No existing value is passed in.
  if (const JsonConverter* converter = FindConverter(type)) return converter->ReadJson(token, type, {}, *this);
  if (type == typeid(float)) return ReadFloat(token);
  if (type == typeid(int)) return ReadInt(token);
  throw JsonConvertError("No JSON converter for " + JsonConverterCore::TypeName(type) + ".");
}

std::any JsonSerializer::Deserialize(std::string_view json, std::type_index type) const {
  // The document stays alive until the conversion below has returned its result.
  Zov::X::JsonDocument document;
  if (!document.Parse(json)) throw JsonConvertError("Not JSON: " + document.Error());
  return Deserialize(document.Root(), type);
}

// Member names in JSON order.
std::vector<std::string> BoundsConverter::GetPropertyNames() const { return {"center", "extents"}; }
std::any BoundsConverter::CreateInstance() const { return Engine::Bounds{}; }
std::vector<std::string> ColorConverter::GetPropertyNames() const { return {"r", "g", "b", "a"}; }
std::any ColorConverter::CreateInstance() const { return Engine::Color{}; }
// Gives the 16 names m00, m01 up to m33, row digit first. They must match the field names of
// JsonMatrix4x4, because GetMember looks them up there.
std::vector<std::string> Matrix4x4Converter::GetPropertyNames() const {
  std::vector<std::string> names;
  for (char row = '0'; row <= '3'; ++row) {
    for (char column = '0'; column <= '3'; ++column) names.push_back(std::string("m") + row + column);
  }
  return names;
}
std::any Matrix4x4Converter::CreateInstance() const { return Engine::Matrix4x4{}; }
std::vector<std::string> QuaternionConverter::GetPropertyNames() const { return {"x", "y", "z", "w"}; }
std::any QuaternionConverter::CreateInstance() const { return Engine::Quaternion{}; }
std::vector<std::string> RectConverter::GetPropertyNames() const { return {"x", "y", "width", "height"}; }
std::any RectConverter::CreateInstance() const { return Engine::Rect{}; }
std::vector<std::string> RectOffsetConverter::GetPropertyNames() const { return {"left", "right", "top", "bottom"}; }
// The default T{} would be a null pointer, and the member setters dereference it, so a real object
// is made here.
std::any RectOffsetConverter::CreateInstance() const { return std::make_shared<Engine::RectOffset>(); }
std::vector<std::string> Vector2Converter::GetPropertyNames() const { return {"x", "y"}; }
std::any Vector2Converter::CreateInstance() const { return Engine::Vector2{}; }
std::vector<std::string> Vector3Converter::GetPropertyNames() const { return {"x", "y", "z"}; }
std::any Vector3Converter::CreateInstance() const { return Engine::Vector3{}; }
std::vector<std::string> Vector4Converter::GetPropertyNames() const { return {"x", "y", "z", "w"}; }
std::any Vector4Converter::CreateInstance() const { return Engine::Vector4{}; }

namespace {
// Building the returned object is what registers the converter; the factory runs later, in
// BuildSettings.
template <class C>
RegisterGetConverter Installed(const char* name) {
  return RegisterGetConverter(name, [] { return std::make_unique<C>(); });
}
const RegisterGetConverter kConverters[] = {
    Installed<BoundsConverter>("Util_.JsonHelper_.BoundsConverter"),
    Installed<ColorConverter>("Util_.JsonHelper_.ColorConverter"),
    Installed<Matrix4x4Converter>("Util_.JsonHelper_.Matrix4x4Converter"),
    Installed<QuaternionConverter>("Util_.JsonHelper_.QuaternionConverter"),
    Installed<RectConverter>("Util_.JsonHelper_.RectConverter"),
    Installed<RectOffsetConverter>("Util_.JsonHelper_.RectOffsetConverter"),
    Installed<Vector2Converter>("Util_.JsonHelper_.Vector2Converter"),
    Installed<Vector3Converter>("Util_.JsonHelper_.Vector3Converter"),
    Installed<Vector4Converter>("Util_.JsonHelper_.Vector4Converter"),
};

// Makes one converter from each registered factory, in order of registration. A factory that
// throws a std::exception is logged and skipped, so the remaining types can still be converted.
JsonSerializerSettings BuildSettings() {
  JsonSerializerSettings settings;
  settings.defaultValueHandling = DefaultValueHandling::Populate;
  for (const GetConverterType& type : GetConverterTypes()) {
    std::unique_ptr<IGetConverter> made;
    try {
      made = type.create();
    } catch (const std::exception& e) {
      ::Debug::LogErrorFormat("Can't create JsonConverter {0}:\n{1}", type.name, std::string(e.what()));
      continue;
    }
    // IGetConverter and JsonConverter are unrelated bases, so only a dynamic_cast can cross from
    // one to the other. It gives null for a null pointer or for an object that is no
    // JsonConverter, which `made` then deletes.
    auto* converter = dynamic_cast<JsonConverter*>(made.get());
    if (!converter) continue;
    // Ownership leaves the unique_ptr only after the cast has succeeded; the shared_ptr below
    // takes it over, and the two never own the object together.
    made.release();
    settings.Converters.push_back(std::shared_ptr<JsonConverter>(converter));
  }
  return settings;
}

// Empty until the first request, which lets jsonSerializerSettings() tell "not built yet" from
// "built without converters".
std::optional<JsonSerializerSettings>& Settings() {
  static Engine::ResettableStatic<std::optional<JsonSerializerSettings>> settings("Util_.JsonHelper_.JsonHelper.jsonSerializerSettings");
  return *settings;
}
}  // namespace

const JsonSerializerSettings& JsonHelper::jsonSerializerSettings() {
  auto& settings = Settings();
  // Building on demand lets the static registrations finish first. A converter registered after
  // this point is not picked up while these settings stand.
  if (!settings) settings = BuildSettings();
  return *settings;
}

}  // namespace Util_::JsonHelper_
