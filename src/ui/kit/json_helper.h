#pragma once
// Typed settings documents kept as JSON files and cached in memory by file
// path: a caller asks for the document of a record class and gets the cached
// object, the object read from its file, or a new object that is written to
// a new file first. Members missing from a file keep a new object's values.
//
// Engine values are written as objects of their named members through the
// value records below (a colour as r, g, b, a; a vector as x, y[, z[, w]]).
#include <memory>
#include <string>
#include <string_view>

#include "core/x/record.h"
#include "core/x/x_json_parser.h"
#include "platform/engine/bounds.h"
#include "platform/engine/math.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/rect_offset.h"

namespace Util_::JsonHelper_ {

struct JsonSerializerSettings;  // ui/kit/json_converter.h

// A document that completes itself before its first file is written.
class IOnBeforeJsonCreate {
 public:
  virtual ~IOnBeforeJsonCreate() = default;
  virtual void OnBeforeCreate() = 0;
};

struct JsonVector2 : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JsonVector2, Zov::X::XObject, "Util_.JsonHelper_.JsonVector2")
  ZOV_FIELDS((float, x)(float, y))
  static JsonVector2 From(Engine::Vector2 v);
  Engine::Vector2 ToEngine() const { return {x, y}; }
};
struct JsonVector3 : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JsonVector3, Zov::X::XObject, "Util_.JsonHelper_.JsonVector3")
  ZOV_FIELDS((float, x)(float, y)(float, z))
  static JsonVector3 From(Engine::Vector3 v);
  Engine::Vector3 ToEngine() const { return {x, y, z}; }
};
struct JsonVector4 : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JsonVector4, Zov::X::XObject, "Util_.JsonHelper_.JsonVector4")
  ZOV_FIELDS((float, x)(float, y)(float, z)(float, w))
  static JsonVector4 From(Engine::Vector4 v);
  Engine::Vector4 ToEngine() const;
};
struct JsonQuaternion : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JsonQuaternion, Zov::X::XObject, "Util_.JsonHelper_.JsonQuaternion")
  ZOV_FIELDS((float, x)(float, y)(float, z)(float, w, 1.0f))
  static JsonQuaternion From(Engine::Quaternion q);
  Engine::Quaternion ToEngine() const;
};
struct JsonColor : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JsonColor, Zov::X::XObject, "Util_.JsonHelper_.JsonColor")
  ZOV_FIELDS((float, r)(float, g)(float, b)(float, a, 1.0f))
  static JsonColor From(Engine::Color c);
  Engine::Color ToEngine() const { return {r, g, b, a}; }
};
struct JsonRect : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JsonRect, Zov::X::XObject, "Util_.JsonHelper_.JsonRect")
  ZOV_FIELDS((float, x)(float, y)(float, width)(float, height))
  static JsonRect From(Engine::Rect r);
  Engine::Rect ToEngine() const { return {x, y, width, height}; }
};
struct JsonRectOffset : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JsonRectOffset, Zov::X::XObject, "Util_.JsonHelper_.JsonRectOffset")
  ZOV_FIELDS((int32_t, left)(int32_t, right)(int32_t, top)(int32_t, bottom))
  static JsonRectOffset From(const Engine::RectOffset& o);
  Engine::RectOffset ToEngine() const { return {left, right, top, bottom}; }
};
struct JsonBounds : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JsonBounds, Zov::X::XObject, "Util_.JsonHelper_.JsonBounds")
  ZOV_FIELDS((JsonVector3, center)(JsonVector3, extents))
  static JsonBounds From(const Engine::Bounds& b);
  Engine::Bounds ToEngine() const { return {center.ToEngine(), extents.ToEngine()}; }
};
// m00 .. m33: "m", the row, the column.
struct JsonMatrix4x4 : Zov::X::XObject {
  ZOV_RECORD_DECLARE(JsonMatrix4x4, Zov::X::XObject, "Util_.JsonHelper_.JsonMatrix4x4")
  ZOV_FIELDS((float, m00)(float, m01)(float, m02)(float, m03)(float, m10)(float, m11)(float, m12)(float, m13)
             (float, m20)(float, m21)(float, m22)(float, m23)(float, m30)(float, m31)(float, m32)(float, m33))
  static JsonMatrix4x4 From(const Engine::Matrix4x4& m);
  Engine::Matrix4x4 ToEngine() const;
};

class JsonHelper {
 public:
  // The cached document of `path` (the class's default path when empty),
  // read from its file the first time or with `forcing_load`.
  template <class T>
  static std::shared_ptr<T> Get(bool forcing_load = false, std::string path = {}) {
    if (path.empty()) path = DefaultPath(T::FullName);
    std::shared_ptr<Zov::X::XObject>& data = Cached(path, []() -> std::shared_ptr<Zov::X::XObject> { return std::make_shared<T>(); });
    if (!IsLoaded(path) || forcing_load) {
      data = Load<T>(path);
      MarkLoaded(path);
    }
    return std::static_pointer_cast<T>(data);
  }
  // Caches the document and writes it (the loaded mark is left as it is).
  template <class T>
  static void Set(std::shared_ptr<T> data, std::string path = {}) {
    if (path.empty()) path = DefaultPath(T::FullName);
    Cached(path, []() -> std::shared_ptr<Zov::X::XObject> { return std::make_shared<T>(); }) = data;
    Save<T>(*data, path);
  }
  // The document of the file; a missing file is made from a new document
  // first. A text that does not parse is logged and gives none; a file that
  // cannot be read or written throws.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    if (!FileExists(path)) {
      auto fresh = std::make_shared<T>();
      if (auto* before = dynamic_cast<IOnBeforeJsonCreate*>(fresh.get())) before->OnBeforeCreate();
      Save<T>(*fresh, path);
    }
    std::shared_ptr<T> out;
    if (!Zov::X::XJsonParser::ToObject(out, ReadText(path))) ReportParseFailure(path, T::FullName);
    lastPath() = path;
    return out;
  }
  // Writes the document, indented, with a line end.
  template <class T>
  static void Save(const T& data, const std::string& path) {
    WriteText(path, Indented(Zov::X::XJsonParser::ToJson(data)) + "\n");
    lastPath() = path;
  }

  // The settings of every conversion: members missing from a file get
  // their default values, and every registered converter is installed.
  // Built on first use.
  static const JsonSerializerSettings& jsonSerializerSettings();

  // The path of the last read or write.
  static std::string& lastPath();
  // The streaming-assets folder, "/Data/Json/", the class's short name, ".json".
  static std::string DefaultPath(std::string_view fullName);
  // Compact JSON text laid out one member a line, indented by two spaces.
  static std::string Indented(std::string_view json);

 private:
  using Factory = std::shared_ptr<Zov::X::XObject> (*)();
  static std::shared_ptr<Zov::X::XObject>& Cached(const std::string& path, Factory make);
  static bool IsLoaded(const std::string& path);
  static void MarkLoaded(const std::string& path);
  static bool FileExists(const std::string& path);
  static std::string ReadText(const std::string& path);
  static void WriteText(const std::string& path, const std::string& text);
  static void ReportParseFailure(const std::string& path, std::string_view fullName);
};

}  // namespace Util_::JsonHelper_
