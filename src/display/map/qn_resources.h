#pragma once
// What the map graphics find by name: shaders (a missing one is an
// invalid-argument error that ends the set-up of the component that needed
// it) and built-in textures.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/math.h"

#include "platform/engine/material.h"

namespace Engine {
class Shader;
class Texture2D;
}  // namespace Engine

namespace QNGraphic {

// The shader of that name; throws std::invalid_argument with `missing` as
// the message when there is none.
std::shared_ptr<const Engine::Shader> FindShaderOrThrow(const std::string& name, const std::string& missing);
// The built-in texture resource (a PNG file of the resources folder); null
// when there is none or it is no image.
std::shared_ptr<Engine::Texture2D> LoadTextureResource(const std::string& path);
// Whether a built-in resource of that path exists as a PNG file, whatever its
// bytes decode to.
bool HasPngResource(const std::string& path);
// A material resource: "<path>.json" of the resources folder, an object
// with "shader" (found by name), optional "renderQueue", and "floats",
// "colors" ([r, g, b, a]) and "textures" (texture resource paths) by
// property name. None when the file is missing, does not read as such an
// object, or names a shader that is not registered.
std::optional<Engine::Material> LoadMaterialResource(const std::string& path);
// The scale a material gives a texture property ("<name>_ST" x and y; 1 and
// 1 when unset), and the setter of it.
Engine::Vector2 TextureScaleOf(const Engine::Material& material, const std::string& property);
void SetTextureScale(Engine::Material& material, const std::string& property, Engine::Vector2 scale);

}  // namespace QNGraphic
