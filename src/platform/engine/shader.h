#pragma once
// Shaders found by name, and the values every shader reads (global shader
// properties). A shader is data here: its name. The project's shaders are
// registered by name where the client starts (and by tests); `Find` gives
// none for a name that was never registered, which is how a missing shader
// shows.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace Engine {

class Texture;  // platform/engine/texture.h

class Shader {
 public:
  Shader(std::string shaderName, std::vector<std::string> propertyNames)
      : name(std::move(shaderName)), properties(std::move(propertyNames)) {}
  const std::string name;
  // The properties the shader reads (what a material of it "has").
  const std::vector<std::string> properties;
  bool HasProperty(const std::string& property) const;

  // The registered shader of that exact name; none when there is none.
  static std::shared_ptr<const Shader> Find(const std::string& name);
  // Registers a shader with the properties it reads; registering a name
  // again replaces it for later finds. Remove forgets it.
  static void Add(const std::string& name, std::vector<std::string> properties = {});
  static void Remove(const std::string& name);

  // Global values; unset ones read as 0, black, zero and none. StaticReset
  // clears them.
  static void SetGlobalFloat(const std::string& property, float value);
  static void SetGlobalColor(const std::string& property, Color value);
  static void SetGlobalVector(const std::string& property, Vector4 value);
  static void SetGlobalTexture(const std::string& property, std::shared_ptr<Texture> value);
  static float GetGlobalFloat(const std::string& property);
  static Color GetGlobalColor(const std::string& property);
  static Vector4 GetGlobalVector(const std::string& property);
  static std::shared_ptr<Texture> GetGlobalTexture(const std::string& property);
};

}  // namespace Engine
