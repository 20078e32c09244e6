#include "display/map/qn_resources.h"

#include <stdexcept>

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
  texture->name = path.substr(path.find_last_of('/') + 1);
  return texture;
}

Engine::Vector2 TextureScaleOf(const Engine::Material& material, const std::string& property) {
  const std::string st = property + "_ST";
  if (!material.HasProperty(st)) return {1, 1};
  const Engine::Vector4 v = material.GetVector(st);
  return {v.x, v.y};
}

void SetTextureScale(Engine::Material& material, const std::string& property, Engine::Vector2 scale) {
  const std::string st = property + "_ST";
  const Engine::Vector4 v = material.GetVector(st);
  material.SetVector(st, {scale.x, scale.y, v.z, v.w});
}

}  // namespace QNGraphic
