/*
 * Holds the shared state and the file work of the JSON store, along with the conversions between
 * engine values and their JSON records. Documents are kept by path: Cached() supplies the object,
 * while IsLoaded() and MarkLoaded() track separately whether its file has been read. ReadText()
 * and WriteText() move whole files and throw on failure, and Indented() lays compact JSON out for
 * reading. The From() and ToEngine() functions copy member by member and are what the converters'
 * accessors run on.
 */
#include "ui/kit/json_helper.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/util/debug/debug.h"
#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"

namespace Util_::JsonHelper_ {
namespace {

// The two maps share the path as key. An object can exist before its file is loaded, so its
// presence alone does not mean loaded.
struct Documents {
  std::map<std::string, std::shared_ptr<Zov::X::XObject>> _data;
  std::map<std::string, bool> _isDataLoad;
  std::string lastPath;
};
Documents& D() {
  static Engine::ResettableStatic<Documents> documents("Util_.JsonHelper_.JsonHelper");
  return *documents;
}

// A bare file name has an empty parent path and needs no folder. Missing parents are created along
// the way, and an existing folder is no error.
void MakeFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
}

}  // namespace

JsonVector2 JsonVector2::From(Engine::Vector2 v) {
  JsonVector2 out;
  out.x = v.x;
  out.y = v.y;
  return out;
}

JsonVector3 JsonVector3::From(Engine::Vector3 v) {
  JsonVector3 out;
  out.x = v.x;
  out.y = v.y;
  out.z = v.z;
  return out;
}

JsonVector4 JsonVector4::From(Engine::Vector4 v) {
  JsonVector4 out;
  out.x = v.x;
  out.y = v.y;
  out.z = v.z;
  out.w = v.w;
  return out;
}
Engine::Vector4 JsonVector4::ToEngine() const { return {x, y, z, w}; }

JsonQuaternion JsonQuaternion::From(Engine::Quaternion q) {
  JsonQuaternion out;
  out.x = q.x;
  out.y = q.y;
  out.z = q.z;
  out.w = q.w;
  return out;
}
Engine::Quaternion JsonQuaternion::ToEngine() const { return {x, y, z, w}; }

JsonColor JsonColor::From(Engine::Color c) {
  JsonColor out;
  out.r = c.r;
  out.g = c.g;
  out.b = c.b;
  out.a = c.a;
  return out;
}

JsonRect JsonRect::From(Engine::Rect r) {
  JsonRect out;
  out.x = r.x;
  out.y = r.y;
  out.width = r.width;
  out.height = r.height;
  return out;
}

JsonRectOffset JsonRectOffset::From(const Engine::RectOffset& o) {
  JsonRectOffset out;
  out.left = o.left;
  out.right = o.right;
  out.top = o.top;
  out.bottom = o.bottom;
  return out;
}

// The nested vectors are converted to records too, because the fields of JsonBounds are
// JsonVector3.
JsonBounds JsonBounds::From(const Engine::Bounds& b) {
  JsonBounds out;
  out.center = JsonVector3::From(b.center);
  out.extents = JsonVector3::From(b.extents);
  return out;
}

// The fields run row by row (m00, m01, ...); the engine keeps columns.
JsonMatrix4x4 JsonMatrix4x4::From(const Engine::Matrix4x4& m) {
  JsonMatrix4x4 out;
  float* cells[16] = {&out.m00, &out.m01, &out.m02, &out.m03, &out.m10, &out.m11, &out.m12, &out.m13,
                      &out.m20, &out.m21, &out.m22, &out.m23, &out.m30, &out.m31, &out.m32, &out.m33};
  // Index i maps to row i / 4 and column i % 4: i = 6 gives row 1, column 2, which is m12. The
  // order of `cells` must follow the same rule.
  for (int i = 0; i < 16; ++i) *cells[i] = m(i / 4, i % 4);
  return out;
}
// The inverse of From(): both arrays must list the cells in the same order, or a matrix would come
// back rearranged.
Engine::Matrix4x4 JsonMatrix4x4::ToEngine() const {
  const float cells[16] = {m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33};
  Engine::Matrix4x4 out;
  for (int i = 0; i < 16; ++i) out(i / 4, i % 4) = cells[i];
  return out;
}

// Returns the stored string itself, so callers can assign to it.
std::string& JsonHelper::lastPath() { return D().lastPath; }

// Keeps only what follows the last dot: "A.B.Shop" gives Shop.json, and a name without a dot is
// used whole. Two types with the same last part get the same path.
std::string JsonHelper::DefaultPath(std::string_view fullName) {
  const size_t dot = fullName.rfind('.');
  const std::string_view shortName = dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
  return Engine::Application::streamingAssetsPath() + "/Data/Json/" + std::string(shortName) + ".json";
}

std::shared_ptr<Zov::X::XObject>& JsonHelper::Cached(const std::string& path, Factory make) {
  // try_emplace leaves an existing flag alone, so asking for the object again does not mark a
  // loaded path as unloaded.
  D()._isDataLoad.try_emplace(path, false);
  auto [it, added] = D()._data.try_emplace(path);
  // The factory runs only when the path is new. The result is a reference to the map's own slot,
  // so assigning to it replaces the cached document, and adding other paths does not move it.
  if (added) it->second = make();
  return it->second;
}

// Asking about an unknown path adds it with false, the same state Cached() gives it.
bool JsonHelper::IsLoaded(const std::string& path) { return D()._isDataLoad[path]; }
void JsonHelper::MarkLoaded(const std::string& path) { D()._isDataLoad[path] = true; }

// A folder at this path counts as no file.
bool JsonHelper::FileExists(const std::string& path) { return std::filesystem::is_regular_file(path); }

std::string JsonHelper::ReadText(const std::string& path) {
  // Binary mode keeps line endings as they are in the file. An empty file gives an empty string,
  // not an error.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("JsonHelper: cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void JsonHelper::WriteText(const std::string& path, const std::string& text) {
  // Opening an output stream does not create folders, so this has to come first.
  MakeFolderOf(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The explicit flush brings out errors in buffered data while they can still be thrown; the
  // stream's destructor would swallow them.
  if (!out || !(out << text) || !out.flush()) throw std::runtime_error("JsonHelper: cannot write " + path);
}

void JsonHelper::ReportParseFailure(const std::string& path, std::string_view fullName) {
  ::Debug::LogError("JsonHelper.Load() " + path + " does not hold a " + std::string(fullName));
}

// Expects well-formed compact JSON, since whitespace outside strings is copied as it stands. For
// example {"a":[1,2]} puts "a": [ at two spaces, and 1 and 2 on their own lines at four.
std::string JsonHelper::Indented(std::string_view json) {
  std::string out;
  out.reserve(json.size() * 2);
  int depth = 0;
  bool inString = false;
  auto newline = [&] {
    out += '\n';
    // The depth must not be negative here, as the cast would turn it into a huge count; balanced
    // brackets guarantee that.
    out.append(static_cast<size_t>(depth) * 2, ' ');
  };
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      out += c;
      // The character after a backslash is copied at once, so an escaped quote does not end the
      // string, and brackets or commas inside strings stay untouched.
      if (c == '\\' && i + 1 < json.size()) out += json[++i];
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        out += c;
        break;
      case '{':
      case '[':
        out += c;
        // An empty object or list stays on its line.
        if (i + 1 < json.size() && (json[i + 1] == '}' || json[i + 1] == ']')) {
          out += json[++i];
        } else {
          ++depth;
          newline();
        }
        break;
      case '}':
      case ']':
        // The depth drops before the line break, so the closing bracket lines up with the line
        // that opened it.
        --depth;
        newline();
        out += c;
        break;
      case ',':
        out += c;
        newline();
        break;
      case ':':
        out += ": ";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace Util_::JsonHelper_

// These lines stand outside the namespace, so each record is named in full.
ZOV_RECORD_DEFINE(Util_::JsonHelper_::JsonVector2)
ZOV_RECORD_DEFINE(Util_::JsonHelper_::JsonVector3)
ZOV_RECORD_DEFINE(Util_::JsonHelper_::JsonVector4)
ZOV_RECORD_DEFINE(Util_::JsonHelper_::JsonQuaternion)
ZOV_RECORD_DEFINE(Util_::JsonHelper_::JsonColor)
ZOV_RECORD_DEFINE(Util_::JsonHelper_::JsonRect)
ZOV_RECORD_DEFINE(Util_::JsonHelper_::JsonRectOffset)
ZOV_RECORD_DEFINE(Util_::JsonHelper_::JsonBounds)
ZOV_RECORD_DEFINE(Util_::JsonHelper_::JsonMatrix4x4)
