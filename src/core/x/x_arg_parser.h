#pragma once
// Parameter texts of key=value pairs separated by semicolons, as the animation
// viewer writes event parameters: "speed=2.5;loop=true;hit". A piece without a
// key is stored under its piece number ("2" -> "hit").
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/enum_names.h"
#include "platform/engine/math.h"

class XArgParser {
 public:
  std::map<std::string, std::string> dict;

  // Replaces the contents with the pairs of `str`. A key given twice throws
  // std::invalid_argument; the pairs before it stay stored.
  void DoParse(std::string_view str);
  void Clear() { dict.clear(); }

  // `def` when the key is missing. A stored text that does not parse (current
  // culture) gives 0, 0 or false, not `def`.
  bool GetBool(const std::string& key, bool def) const;
  int32_t GetInt(const std::string& key, int32_t def) const;
  float GetFloat(const std::string& key, float def) const;
  std::string GetString(const std::string& key, const std::string& def) const;
  // From "(x,y,z)" or "[x,y,z]": the first and last characters are dropped and
  // the first three comma-separated parts are parsed (0 for a part that does
  // not parse). Fewer than three parts, or a text shorter than two characters,
  // throws std::out_of_range.
  Engine::Vector3 GetVector3(const std::string& key, Engine::Vector3 def) const;

  // `def` when T is not an enumeration or the key is missing; otherwise the
  // enumerator with exactly the stored name (an unknown name throws
  // std::invalid_argument).
  template <typename T>
  T GetEnum(const std::string& key, T def) const {
    if constexpr (!std::is_enum_v<T>) {
      (void)key;
      return def;
    } else {
      static_assert(Engine::NamedEnum<T>, "the enumeration needs Engine::EnumNames");
      const auto it = dict.find(key);
      if (it == dict.end()) return def;
      if (auto v = Engine::EnumFromName<T>(it->second)) return *v;
      throw std::invalid_argument("requested value '" + it->second + "' was not found");
    }
  }
};
