#pragma once
// The converters of the JSON file store: each writes one engine value type
// (a vector, a colour, a matrix, ...) as a JSON object of its named members
// and reads it back. A converter lists the member names; the members
// themselves are looked up on the value type, so a name the type lacks fails
// the type's first conversion (and every later one: nothing is cached then).
//
// Values travel as std::any holding the engine type itself (a rectangle
// offset as std::shared_ptr<Engine::RectOffset>, being held by reference); an
// empty std::any is JSON null.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/math.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/rect_offset.h"

namespace Zov::X {
class JsonValue;
}

namespace Util_::JsonHelper_ {

class JsonSerializer;

// The writing end: JSON text appended value by value.
class JsonWriter {
 public:
  void WriteRawValue(std::string_view json) { text_ += json; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A failed conversion: a member the type lacks, an entry missing from the
// object, a value of the wrong kind.
struct JsonConvertError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A member list a converter cannot use: `paramName` is the argument at fault.
struct JsonArgumentError : std::invalid_argument {
  JsonArgumentError(const std::string& message, std::string param) : std::invalid_argument(message), paramName(std::move(param)) {}
  std::string paramName;
};

// What the serializer asks of a converter.
class JsonConverter {
 public:
  virtual ~JsonConverter() = default;
  virtual bool CanConvert(std::type_index objectType) const = 0;
  virtual void WriteJson(JsonWriter& writer, const std::any& value, const JsonSerializer& serializer) const = 0;
  virtual std::any ReadJson(const Zov::X::JsonValue& reader, std::type_index objectType, const std::any& existingValue,
                            const JsonSerializer& serializer) const = 0;
};

enum class DefaultValueHandling { Include = 0, Ignore = 1, Populate = 2, IgnoreAndPopulate = 3 };

struct JsonSerializerSettings {
  DefaultValueHandling defaultValueHandling = DefaultValueHandling::Include;
  std::vector<std::shared_ptr<JsonConverter>> Converters;
};

// Values to JSON tokens and back: through the first converter of the
// settings that takes the type, else as a number, a bool or a text.
class JsonSerializer {
 public:
  explicit JsonSerializer(const JsonSerializerSettings& settings) : settings_(settings) {}
  const JsonSerializerSettings& Settings() const { return settings_; }
  const JsonConverter* FindConverter(std::type_index type) const;

  // `type` names the value's type; an empty value writes null.
  std::string Serialize(const std::any& value, std::type_index type) const;
  void Serialize(JsonWriter& writer, const std::any& value, std::type_index type) const;
  // Throws JsonConvertError when the text or the token is not a `type`.
  std::any Deserialize(std::string_view json, std::type_index type) const;
  std::any Deserialize(const Zov::X::JsonValue& token, std::type_index type) const;

 private:
  const JsonSerializerSettings& settings_;
};

// Marks a converter that the file store installs.
class IGetConverter {
 public:
  virtual ~IGetConverter() = default;
};

// The converters the file store collects: each class's name and how to
// make one. A factory may throw; the store logs it and goes on.
struct GetConverterType {
  std::string name;
  std::function<std::unique_ptr<IGetConverter>()> create;
};
std::vector<GetConverterType>& GetConverterTypes();
struct RegisterGetConverter {
  RegisterGetConverter(std::string name, std::function<std::unique_ptr<IGetConverter>()> create);
};

// A public instance member of a value type: a field, or a property that
// may lack a getter or a setter or take indexes.
struct JsonMember {
  std::string name;
  bool isProperty = false;
  bool canRead = true;
  bool canWrite = true;
  int indexCount = 0;
  std::type_index valueType = typeid(void);
  std::function<std::any(const std::any& target)> get;
  std::function<void(std::any& target, const std::any& value)> set;
};
// Members by name, in the order the converter listed them.
using JsonProperties = std::vector<std::pair<std::string, JsonMember>>;

// The work of every converter, on the type's index; BaseJsonConverter only
// names the type.
class JsonConverterCore {
 public:
  // The members of `type`, built from `names` on first use and kept once they built.
  static const JsonProperties& GetProperties(std::type_index type, const std::vector<std::string>& names);
  // The field `name`, else the property, which must be readable, writable
  // and without indexes; else an argument error naming type.name.
  static JsonMember GetMember(std::type_index type, const std::string& name);
  static void WriteJson(const JsonProperties& properties, JsonWriter& writer, const std::any& value,
                        const JsonSerializer& serializer);
  static std::any ReadJson(const JsonProperties& properties, std::any created, const Zov::X::JsonValue& reader,
                           const JsonSerializer& serializer);
  static bool IsNull(const Zov::X::JsonValue& token);
  // "Engine.Color" and the like.
  static std::string TypeName(std::type_index type);
};

template <class T>
class BaseJsonConverter : public JsonConverter {
 public:
  bool CanConvert(std::type_index objectType) const override { return objectType == std::type_index(typeid(T)); }
  void WriteJson(JsonWriter& writer, const std::any& value, const JsonSerializer& serializer) const override {
    JsonConverterCore::WriteJson(GetProperties(), writer, value, serializer);
  }
  std::any ReadJson(const Zov::X::JsonValue& reader, std::type_index, const std::any&,
                    const JsonSerializer& serializer) const override {
    // Null first: a null reads as null even through a member list that fails.
    if (JsonConverterCore::IsNull(reader)) return {};
    return JsonConverterCore::ReadJson(GetProperties(), CreateInstance(), reader, serializer);
  }

  // The member names of T in JSON order.
  virtual std::vector<std::string> GetPropertyNames() const = 0;
  // A default T.
  virtual std::any CreateInstance() const { return std::any(T{}); }

  static JsonMember GetMember(const std::string& name) { return JsonConverterCore::GetMember(typeid(T), name); }
  static std::any GetValue(const JsonMember& member, const std::any& target) { return member.get(target); }
  static void SetValue(const JsonMember& member, std::any& target, const std::any& value) { member.set(target, value); }
  static std::type_index GetValueType(const JsonMember& member) { return member.valueType; }
  const JsonProperties& GetProperties() const { return JsonConverterCore::GetProperties(typeid(T), GetPropertyNames()); }
};

}  // namespace Util_::JsonHelper_

namespace Util_::JsonHelper_ {

class BoundsConverter : public BaseJsonConverter<Engine::Bounds>, public IGetConverter {
 public:
  std::vector<std::string> GetPropertyNames() const override;
  std::any CreateInstance() const override;
};
class ColorConverter : public BaseJsonConverter<Engine::Color>, public IGetConverter {
 public:
  std::vector<std::string> GetPropertyNames() const override;
  std::any CreateInstance() const override;
};
class Matrix4x4Converter : public BaseJsonConverter<Engine::Matrix4x4>, public IGetConverter {
 public:
  std::vector<std::string> GetPropertyNames() const override;
  std::any CreateInstance() const override;
};
class QuaternionConverter : public BaseJsonConverter<Engine::Quaternion>, public IGetConverter {
 public:
  std::vector<std::string> GetPropertyNames() const override;
  std::any CreateInstance() const override;
};
class RectConverter : public BaseJsonConverter<Engine::Rect>, public IGetConverter {
 public:
  std::vector<std::string> GetPropertyNames() const override;
  std::any CreateInstance() const override;
};
// Held by reference: reads give std::shared_ptr<Engine::RectOffset>.
class RectOffsetConverter : public BaseJsonConverter<std::shared_ptr<Engine::RectOffset>>, public IGetConverter {
 public:
  std::vector<std::string> GetPropertyNames() const override;
  std::any CreateInstance() const override;
};
class Vector2Converter : public BaseJsonConverter<Engine::Vector2>, public IGetConverter {
 public:
  std::vector<std::string> GetPropertyNames() const override;
  std::any CreateInstance() const override;
};
class Vector3Converter : public BaseJsonConverter<Engine::Vector3>, public IGetConverter {
 public:
  std::vector<std::string> GetPropertyNames() const override;
  std::any CreateInstance() const override;
};
class Vector4Converter : public BaseJsonConverter<Engine::Vector4>, public IGetConverter {
 public:
  std::vector<std::string> GetPropertyNames() const override;
  std::any CreateInstance() const override;
};

}  // namespace Util_::JsonHelper_
