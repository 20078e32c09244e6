#pragma once
// The cell grid of the galaxy map: a flat plane over a sector or a zone whose
// texture repeats once per cell, so the texture's edges draw the cell lines,
// tinted with a colour. Every grid draws with one shared shader material
// (the texture of the first grid that asks for it); each grid keeps its own
// copy with its repetition and tint.
#include <memory>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"

namespace Engine {
class Texture;
}

namespace Zov::Scene::Field::Grid {

class Grid : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Grid.Grid";
  static constexpr const char* kShaderName = "Hidden/QN Shader/Map Grid";

  Grid() = default;
  Grid(const Grid& other);

  // The cell texture (one cell per repetition).
  std::shared_ptr<Engine::Texture> Texture;
  // Cells along x and along z.
  Engine::Vector2 Count{1.0f, 1.0f};
  Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};

  // Forgets the shared material; the next grid that needs it makes it anew.
  static void Release();
  // The shared material, made on first use with this grid's texture; an
  // std::invalid_argument when the grid shader is not registered.
  const Engine::Material& CommonMaterial() const;
  // This grid's copy: the repetition of "_MainTex" is Count, "_Color" is Color.
  const Engine::Material& Material();
  // Builds the plane: Count x GridSize wide along x and z from the object's origin.
  void Init();
  // Forgets the own material and builds again, so a new Count or Color shows.
  void Recreate();

 private:
  std::optional<Engine::Material> _material;
};

// Sizes the grid on its object to one whole sector when it wakes.
class SectorGrid : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Grid.SectorGrid";
  SectorGrid() = default;
  SectorGrid(const SectorGrid& other) : Engine::Component(other) {}

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Field::Grid
