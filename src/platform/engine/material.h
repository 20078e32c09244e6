#pragma once
// A material as a value: what a renderer draws with, named, the shader found
// by name that shades it, the render queue that places it in the draw order,
// and the values its shader properties and keywords were given. Nothing is
// shaded here; tests and the map drawing read the values back. Two materials
// are the same when all of that is (textures by identity).
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/matrix4x4.h"

namespace Engine {

class Shader;   // platform/engine/shader.h
class Texture;  // platform/engine/texture.h

struct Material {
  // The queue of transparent geometry, where the UI draws.
  static constexpr int kTransparentQueue = 3000;

  Material() = default;
  explicit Material(std::string materialName, int queue = kTransparentQueue)
      : name(std::move(materialName)), renderQueue(queue) {}
  // A material of the shader, named after it, in the shader's queue.
  explicit Material(std::shared_ptr<const Shader> shaderOf);

  std::string name;
  int renderQueue = kTransparentQueue;
  // None: a material of no shader (the UI's and the tests' plain materials).
  std::shared_ptr<const Shader> shader;

  bool operator==(const Material&) const = default;

  void SetFloat(const std::string& property, float value) { floats[property] = value; }
  void SetColor(const std::string& property, Color value) { colors[property] = value; }
  void SetVector(const std::string& property, Vector4 value) { vectors[property] = value; }
  void SetTexture(const std::string& property, std::shared_ptr<Texture> value) { textures[property] = std::move(value); }
  void SetMatrix(const std::string& property, const Matrix4x4& value) { matrices[property] = value; }
  // Unset properties read as the shader's neutral values: 0, black, zero, none.
  float GetFloat(const std::string& property) const;
  Color GetColor(const std::string& property) const;
  Vector4 GetVector(const std::string& property) const;
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;
  // Unset: the identity.
  Matrix4x4 GetMatrix(const std::string& property) const;
  // Whether the shader reads the property or it was given a value.
  bool HasProperty(const std::string& property) const;
  // The texture of "_MainTex".
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void mainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }

  // A tag the material gives its shader's passes (such as "RenderType"); an
  // empty value takes the override off again.
  void SetOverrideTag(const std::string& tag, const std::string& value);
  // The override, else empty.
  std::string GetTag(const std::string& tag) const;

  void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords.count(keyword) > 0; }

 private:
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, Vector4> vectors;
  std::map<std::string, std::shared_ptr<Texture>> textures;
  std::map<std::string, Matrix4x4> matrices;
  std::map<std::string, std::string> tags;
  std::set<std::string> keywords;
};

}  // namespace Engine
