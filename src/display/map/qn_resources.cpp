/*
 * Turns resource paths and shader names into engine objects for the map graphics. Textures are
 * decoded from PNG bytes, and materials are assembled from a JSON description whose texture
 * entries go through the same texture loader. Nothing is cached here, so each load reads and
 * builds a new object. Failure is reported in two ways: FindShaderOrThrow throws, while the
 * loaders return an empty result.
 */
#include "display/map/qn_resources.h"

#include <stdexcept>

#include "core/x/json_value.h"
#include "platform/engine/application.h"
#include "platform/engine/material.h"
#include "platform/engine/shader.h"
#include "platform/engine/texture2d.h"

namespace QNGraphic {

std::shared_ptr<const Engine::Shader> FindShaderOrThrow(const std::string& name, const std::string& missing) {
  auto shader = Engine::Shader::Find(name);
  if (!shader) throw std::invalid_argument(missing);
  return shader;
}

std::shared_ptr<Engine::Texture2D> LoadTextureResource(const std::string& path) {
  const auto bytes = Engine::Resources::LoadText(path + ".png");
  if (!bytes) return nullptr;
  auto texture = std::make_shared<Engine::Texture2D>(0, 0);
  if (!texture->LoadImage(*bytes)) return nullptr;
  // The name is the part after the last slash: "Shader/Images/QNPlanetRamp" gives "QNPlanetRamp".
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
  texture->name = path.substr(path.find_last_of('/') + 1);
  return texture;
}

// Loads the whole file just to test for it, so avoid calling this every frame.
bool HasPngResource(const std::string& path) { return Engine::Resources::LoadText(path + ".png").has_value(); }

std::optional<Engine::Material> LoadMaterialResource(const std::string& path) {
  const auto text = Engine::Resources::LoadText(path + ".json");
  if (!text) return std::nullopt;
  Zov::X::JsonDocument doc;
  if (!doc.Parse(*text)) return std::nullopt;
  const auto root = doc.Root();
  if (!root.IsObject()) return std::nullopt;
  const auto shaderName = root.Find("shader");
  if (!shaderName || !shaderName->IsString()) return std::nullopt;
  // Uses the plain lookup rather than FindShaderOrThrow, so an unknown shader gives an empty
  // result and no exception.
  auto shader = Engine::Shader::Find(std::string(shaderName->GetString()));
  if (!shader) return std::nullopt;
  Engine::Material material(shader);
  material.name = path.substr(path.find_last_of('/') + 1);
  if (const auto queue = root.Find("renderQueue"); queue && queue->IsNumber()) {
    material.renderQueue = static_cast<int>(queue->GetInt64());
  }
  if (const auto floats = root.Find("floats"); floats && floats->IsObject()) {
    for (const auto& m : floats->Members()) {
      // From here on a malformed entry is skipped on its own and the rest of the material still
      // loads.
      if (m.value.IsNumber()) material.SetFloat(std::string(m.key), static_cast<float>(m.value.GetDouble()));
    }
  }
  if (const auto colors = root.Find("colors"); colors && colors->IsObject()) {
    for (const auto& m : colors->Members()) {
      if (!m.value.IsArray() || m.value.Size() != 4) continue;
      float c[4] = {};
      bool ok = true;
      const auto parts = m.value.Elements();
      for (size_t i = 0; i < 4; ++i) {
        // Once a component is not a number, ok stays false, so [1, 0, "x", 1] sets no colour at
        // all rather than a partial one.
        ok = ok && parts[i].IsNumber();
        if (ok) c[i] = static_cast<float>(parts[i].GetDouble());
      }
      if (ok) material.SetColor(std::string(m.key), Engine::Color{c[0], c[1], c[2], c[3]});
    }
  }
  if (const auto textures = root.Find("textures"); textures && textures->IsObject()) {
    for (const auto& m : textures->Members()) {
      // A texture that fails to load is still passed on, as null, under its property name.
      if (m.value.IsString()) material.SetTexture(std::string(m.key), LoadTextureResource(std::string(m.value.GetString())));
    }
  }
  return material;
}

Engine::Vector2 TextureScaleOf(const Engine::Material& material, const std::string& property) {
  const std::string st = property + "_ST";
  if (!material.HasProperty(st)) return {1, 1};
  const Engine::Vector4 v = material.GetVector(st);
  return {v.x, v.y};
}

void SetTextureScale(Engine::Material& material, const std::string& property, Engine::Vector2 scale) {
  const std::string st = property + "_ST";
  // Read first so that the offset in z and w survives a change of scale.
  const Engine::Vector4 v = material.GetVector(st);
  material.SetVector(st, {scale.x, scale.y, v.z, v.w});
}

}  // namespace QNGraphic
