/*
 * Registers the renderer's sorting fields for templates and decides when a material is cloned and
 * when it stays shared.
 */
#include "platform/engine/renderer.h"

#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kFields = [] {
  TemplateTypes::Register<Renderer>()
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("sortingLayerName", &Renderer::sortingLayerName);
  return true;
}();
}  // namespace

RendererMaterial::RendererMaterial(const RendererMaterial& other) : _shared(other._shared) {
  if (other._shared) {
    _material = other._material;
  } else if (other._material) {
    _material = std::make_shared<Material>(*other._material);
  }
}

RendererMaterial& RendererMaterial::operator=(const RendererMaterial& other) {
  if (this != &other) *this = RendererMaterial(other);
  return *this;
}

void RendererMaterial::Share(std::shared_ptr<Material> shared) {
  // Tested before the next line's move empties `shared`.
  _shared = shared != nullptr;
  _material = std::move(shared);
}

std::optional<Material> RendererMaterial::Value() const {
  if (!_material) return std::nullopt;
  return *_material;
}

Material* RendererMaterial::Own() {
  // Reached from the non-const `*` and `->`, so the constness of the access, not an actual change,
  // ends the sharing.
  if (_material && _shared) {
    _material = std::make_shared<Material>(*_material);
    _shared = false;
  }
  return _material.get();
}

}  // namespace Engine
