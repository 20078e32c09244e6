/*
 * Keeps two kinds of shared data: a registry of immutable shaders by name, and global property
 * values in one map per value type. Setters write straight into the matching map, and getters go
 * through a lookup that supplies a default. The registry lasts as long as the process, while the
 * global values sit in a ResettableStatic.
 */
#include "platform/engine/shader.h"

#include <algorithm>
#include <map>

#include "platform/engine/resettable_static.h"
#include "platform/engine/texture.h"

namespace Engine {

namespace {

// Shaders are the project's assets: they live as long as the process, so
// the registry is not part of the state StaticReset brings back.
std::map<std::string, std::shared_ptr<const Shader>>& ShaderRegistry() {
  // Allocated with new and not deleted, so it stays usable while other static objects are
  // destroyed at exit.
  static auto* shaders = new std::map<std::string, std::shared_ptr<const Shader>>();
  return *shaders;
}

// The maps are independent: one property name can hold a float and a colour at once.
struct ShaderGlobals {
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, Vector4> vectors;
  std::map<std::string, std::shared_ptr<Texture>> textures;
};

ShaderGlobals& Globals() {
  static ResettableStatic<ShaderGlobals> globals("Engine.Shader.Globals");
  return *globals;
}

template <typename Map>
typename Map::mapped_type ShaderGlobalOr(const Map& map, const std::string& key, typename Map::mapped_type fallback) {
  // Uses find rather than operator[], so that reading an unset property does not insert an entry.
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
  auto it = ShaderRegistry().find(name);
  return it == ShaderRegistry().end() ? nullptr : it->second;
}

void Shader::Add(const std::string& name, std::vector<std::string> properties) {
  // Builds a new object instead of changing the old one, so whoever still holds the earlier
  // pointer keeps the earlier property list.
  ShaderRegistry()[name] = std::make_shared<const Shader>(name, std::move(properties));
}

bool Shader::HasProperty(const std::string& property) const {
  return std::find(properties.begin(), properties.end(), property) != properties.end();
}

void Shader::Remove(const std::string& name) { ShaderRegistry().erase(name); }

void Shader::SetGlobalFloat(const std::string& property, float value) { Globals().floats[property] = value; }
void Shader::SetGlobalColor(const std::string& property, Color value) { Globals().colors[property] = value; }
void Shader::SetGlobalVector(const std::string& property, Vector4 value) { Globals().vectors[property] = value; }
void Shader::SetGlobalTexture(const std::string& property, std::shared_ptr<Texture> value) {
  Globals().textures[property] = std::move(value);
}
float Shader::GetGlobalFloat(const std::string& property) { return ShaderGlobalOr(Globals().floats, property, 0.0f); }
Color Shader::GetGlobalColor(const std::string& property) {
  return ShaderGlobalOr(Globals().colors, property, Color::clear());
}
Vector4 Shader::GetGlobalVector(const std::string& property) {
  return ShaderGlobalOr(Globals().vectors, property, Vector4{});
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& property) {
  return ShaderGlobalOr(Globals().textures, property, std::shared_ptr<Texture>());
}

}  // namespace Engine
