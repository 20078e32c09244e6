/*
 * Stores shader property values in one map per type and reads them back with a fallback for unset
 * names. The defaulted comparison looks at stored entries, so a material with a float set to 0
 * differs from one where it is unset, though both read 0.
 */
#include "platform/engine/material.h"

#include "platform/engine/shader.h"
#include "platform/engine/texture.h"

namespace Engine {

Material::Material(std::shared_ptr<const Shader> shaderOf) : shader(std::move(shaderOf)) {
  // Without a shader the name stays empty.
  if (shader) name = shader->name;
}

float Material::GetFloat(const std::string& property) const {
  auto it = floats.find(property);
  return it == floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors.find(property);
  return it == colors.end() ? Color::clear() : it->second;
}

Vector4 Material::GetVector(const std::string& property) const {
  auto it = vectors.find(property);
  return it == vectors.end() ? Vector4{} : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  auto it = textures.find(property);
  return it == textures.end() ? nullptr : it->second;
}

Matrix4x4 Material::GetMatrix(const std::string& property) const {
  auto it = matrices.find(property);
  return it == matrices.end() ? Matrix4x4::identity() : it->second;
}

void Material::SetOverrideTag(const std::string& tag, const std::string& value) {
  if (value.empty()) {
    // Erased rather than stored empty, so the material compares as if the tag had never been set.
    tags.erase(tag);
  } else {
    tags[tag] = value;
  }
}

std::string Material::GetTag(const std::string& tag) const {
  auto it = tags.find(tag);
  return it == tags.end() ? std::string() : it->second;
}

bool Material::HasProperty(const std::string& property) const {
  if (shader && shader->HasProperty(property)) return true;
  // A texture set to null counts here, although GetTexture returns null for it as for an unset
  // one. Tags and keywords do not count.
  return floats.count(property) > 0 || colors.count(property) > 0 || vectors.count(property) > 0 ||
         textures.count(property) > 0 || matrices.count(property) > 0;
}

}  // namespace Engine
