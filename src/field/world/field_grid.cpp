/*
 * Draws a flat rectangle of map cells from four vertices by letting one texture repeat across it.
 * Init builds the mesh, finds or adds the filter and renderer on the object, and asks Material for
 * the grid's own copy of the shared material. That copy is cached with the Count and Color it was
 * made from, so a later change to either needs Recreate to show. SectorGrid takes the same path on
 * waking, after setting Count from the sector size.
 */
#include "field/world/field_grid.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/field/field_position.h"
#include "platform/engine/mesh.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/template.h"

namespace Zov::Scene::Field::Grid {

namespace {
const bool kTypes = [] {
  // The cell texture is an asset the creator hands over; templates carry
  // the cells and the tint.
  Engine::TemplateTypes::Register<Grid>(Grid::FullName)
      .Field("Count", &Grid::Count)
      .Field("Color", &Grid::Color);
  Engine::TemplateTypes::Register<SectorGrid>(SectorGrid::FullName);
  return true;
}();

// Corners run far left, far right, near left, near right, matching the vertex order in Init;
// reordering one list means reordering the other and _tri0.
constexpr std::array<Engine::Vector2, 4> _uv{Engine::Vector2{0, 1}, Engine::Vector2{1, 1}, Engine::Vector2{0, 0},
                                             Engine::Vector2{1, 0}};
constexpr std::array<int, 6> _tri0{0, 1, 3, 0, 3, 2};

struct Shared {
  std::optional<Engine::Material> _commonMaterial;
};
Shared& SharedState() {
  static Engine::ResettableStatic<Shared> state("Zov.Scene.Field.Grid.Grid");
  return *state;
}

// The cast to int64_t drops any fraction, so 40.0f gives "40" while 2.5f fails the comparison and
// gives "2.500000".
std::string CountText(float value) {
  // Whole counts read as integers ("40"), others as they are.
  if (value == static_cast<float>(static_cast<int64_t>(value))) return std::to_string(static_cast<int64_t>(value));
  return std::to_string(value);
}
}  // namespace

// _material is left out, so a clone makes its own from its Count and Color when Material is first
// called.
Grid::Grid(const Grid& other)
    : Engine::Component(other), Texture(other.Texture), Count(other.Count), Color(other.Color) {}

void Grid::Release() { SharedState()._commonMaterial.reset(); }

const Engine::Material& Grid::CommonMaterial() const {
  auto& shared = SharedState();
  if (!shared._commonMaterial) {
    auto shader = Engine::Shader::Find(kShaderName);
    if (!shader) throw std::invalid_argument(std::string("the grid shader \"") + kShaderName + "\" is missing");
    Engine::Material material(shader);
    material.mainTexture(Texture);
    shared._commonMaterial = std::move(material);
  }
  return *shared._commonMaterial;
}

const Engine::Material& Grid::Material() {
  if (!_material) {
    Engine::Material material = CommonMaterial();
    // The UVs run from 0 to 1, so a scale of (3, 2) repeats the texture three times along x and
    // twice along z; the zero offset starts a cell exactly at the object's origin.
    material.SetVector("_MainTex_ST", Engine::Vector4(Count.x, Count.y, 0.0f, 0.0f));
    material.SetColor("_Color", Color);
    _material = std::move(material);
  }
  return *_material;
}

void Grid::Init() {
  // With Count (3, 2) and a GridSize of 10 the plane would be 30 by 20 units.
  const float g = static_cast<float>(Zov::FieldPosition::GridSize());
  const float W = Count.x * g;
  const float H = Count.y * g;
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "Grid Plane " + CountText(Count.x) + "x" + CountText(Count.y);
  mesh->vertices = {Engine::Vector3(0, 0, H), Engine::Vector3(W, 0, H), Engine::Vector3(0, 0, 0),
                    Engine::Vector3(W, 0, 0)};
  mesh->uv.assign(_uv.begin(), _uv.end());
  mesh->triangles = std::make_shared<const std::vector<int>>(_tri0.begin(), _tri0.end());
  auto object = sceneObject();
  auto filter = object->GetComponent<Engine::MeshFilter>();
  if (!filter) filter = object->AddComponent<Engine::MeshFilter>();
  auto renderer = object->GetComponent<Engine::MeshRenderer>();
  if (!renderer) renderer = object->AddComponent<Engine::MeshRenderer>();
  filter->mesh = mesh;
  mesh->RecalculateBounds();
  renderer->material = Material();
  renderer->lightProbeUsage = Engine::LightProbeUsage::Off;
  renderer->reflectionProbeUsage = Engine::ReflectionProbeUsage::Off;
  renderer->motionVectorGenerationMode = Engine::MotionVectorGenerationMode::ForceNoMotion;
  renderer->shadowCastingMode = Engine::ShadowCastingMode::Off;
  renderer->receiveShadows = false;
}

void Grid::Recreate() {
  _material.reset();
  Init();
}

void SectorGrid::Awake() {
  auto grid = sceneObject()->GetComponent<Grid>();
  if (!grid) return;
  const float size = static_cast<float>(Zov::FieldPosition::SectorSize());
  grid->Count = Engine::Vector2(size, size);
  grid->Init();
}

}  // namespace Zov::Scene::Field::Grid
