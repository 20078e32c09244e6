/*
 * Builds one mesh from the enabled renderers at and below a component's object, grouped by
 * material, and undoes it again. CombineMeshes gathers the filters, sorts their sub-meshes into
 * material groups, lets Append write world-space vertices and shifted indices, and then turns the
 * sources off. The members combined and combinedSceneOjects carry the result to Release, which
 * turns the sources on and destroys the new object. Release belongs before another CombineMeshes,
 * because the combined object is then a child with an enabled renderer and would itself be
 * gathered as a source.
 */
#include "display/atlas/mesh_combine.h"

#include <memory>

#include "platform/engine/material.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Utility::Matrial {

namespace {

// Runs during static initialisation. Each string is the name a member is registered under, so
// string and member pointer have to be kept in step.
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<MeshCombine>(MeshCombine::FullName)
      .Field("destroyOldColliders", &MeshCombine::destroyOldColliders)
      .Field("generateLightmapUV", &MeshCombine::generateLightmapUV)
      .Field("keepStructure", &MeshCombine::keepStructure)
      .Field("meshName", &MeshCombine::meshName);
  Engine::TemplateTypes::Register<MeshCombineMaster>(MeshCombineMaster::FullName)
      .Field("generateLightmapUV", &MeshCombineMaster::generateLightmapUV);
  Engine::TemplateTypes::Register<Sample::RunTimeCombineAndRelease>(Sample::RunTimeCombineAndRelease::FullName)
      .Field("combineTime", &Sample::RunTimeCombineAndRelease::combineTime)
      .Field("releaseTime", &Sample::RunTimeCombineAndRelease::releaseTime);
  return true;
}();

// One sub-mesh of a source, placed in the world.
struct CombineInstance {
  std::shared_ptr<Engine::Mesh> mesh;
  int subMeshIndex = 0;
  Engine::Matrix4x4 transform = Engine::Matrix4x4::identity();
};

// Appends the instance's vertices (moved by its matrix) and the indices of
// its sub-mesh to `into`.
void Append(Engine::Mesh& into, std::vector<int>& indices, const CombineInstance& instance) {
  const Engine::Mesh& source = *instance.mesh;
  // Taken before the vertices are added: with 100 vertices already present, source index 7 becomes
  // 107.
  const int base = into.vertexCount();
  const size_t n = source.vertices.size();
  // Missing attributes get a filler value, so every array keeps one entry per vertex. The whole
  // vertex list is appended for each instance: a source of 100 vertices with two sub-meshes, both
  // having a material, adds 200.
  for (size_t v = 0; v < n; ++v) {
    into.vertices.push_back(instance.transform.MultiplyPoint3x4(source.vertices[v]));
    into.uv.push_back(v < source.uv.size() ? source.uv[v] : Engine::Vector2{0, 0});
    into.uv2.push_back(v < source.uv2.size() ? source.uv2[v] : Engine::Vector2{0, 0});
    into.colors.push_back(v < source.colors.size() ? source.colors[v] : Engine::Color::white());
    Engine::Vector3 normal = v < source.normals.size() ? source.normals[v] : Engine::Vector3{0, 0, 0};
    into.normals.push_back(instance.transform.MultiplyVector(normal).normalized());
  }
  for (int i : source.GetTriangles(instance.subMeshIndex)) {
    if (i >= 0 && static_cast<size_t>(i) < n) indices.push_back(base + i);
  }
}

}  // namespace

MeshCombine::MeshCombine() { (void)kRegistered; }

// The combined object, the source list and the two results are left at their defaults, so
// releasing a copy cannot destroy the object made by the original.
MeshCombine::MeshCombine(const MeshCombine& other)
    : Engine::Component(other),
      copyTarget(other.copyTarget),
      destroyOldColliders(other.destroyOldColliders),
      generateLightmapUV(other.generateLightmapUV),
      keepStructure(other.keepStructure),
      meshName(other.meshName) {}

std::vector<Engine::Ref<Engine::MeshFilter>> MeshCombine::FindEnabledMeshes() const {
  std::vector<Engine::Ref<Engine::MeshFilter>> found;
  for (const auto& filter : sceneObject()->GetComponentsInChildren<Engine::MeshFilter>(false)) {
    const auto renderer = filter->GetComponent<Engine::MeshRenderer>();
    if (renderer && renderer->enabled()) found.push_back(filter);
  }
  return found;
}

// Gives the index of the first equal material, or -1; CombineMeshes uses that index for its groups
// as well.
int MeshCombine::Contains(const std::vector<Engine::Material>& list, const Engine::Material& material) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == material) return static_cast<int>(i);
  }
  return -1;
}

void MeshCombine::EnableRenderers(bool enable) {
  for (const auto& object : combinedSceneOjects) {
    if (!object) break;
    if (const auto renderer = object->GetComponent<Engine::MeshRenderer>()) renderer->enabled(enable);
  }
}

void MeshCombine::CombineMeshes() {
  // The target stays outside this object's hierarchy until the end, so the search for sources
  // below does not find it.
  auto target = Engine::SceneObject::Create("_Combined Mesh [" + sceneObject()->name() + "]");
  target->AddComponent<Engine::MeshFilter>();
  auto targetRenderer = target->AddComponent<Engine::MeshRenderer>();

  const auto filters = FindEnabledMeshes();
  std::vector<Engine::Material> materials;
  std::vector<std::vector<CombineInstance>> groups;
  combinedSceneOjects.assign(filters.size(), {});
  // Each filter adds its own mesh once, also when it lies below another
  // filter of the list: nested meshes are not doubled.
  for (size_t i = 0; i < filters.size(); ++i) {
    const auto& filter = filters[i];
    // Stored before the check that may skip the filter, so the list has no empty slot at which
    // EnableRenderers would stop early.
    combinedSceneOjects[i] = filter->sceneObject();
    const auto renderer = filter->GetComponent<Engine::MeshRenderer>();
    if (!filter->mesh || !renderer) continue;
    const std::vector<Engine::Material> own = renderer->sharedMaterials();
    const int subMeshes = filter->mesh->subMeshCount();
    // A source with fewer materials than sub-meshes gives only those that have one.
    for (int o = 0; o < subMeshes && o < static_cast<int>(own.size()); ++o) {
      // Materials and groups grow together, so index k means the same material in both. Sources
      // with materials A, B and B, C give the materials A, B, C and groups of one, two and one
      // instances.
      int k = Contains(materials, own[static_cast<size_t>(o)]);
      if (k < 0) {
        materials.push_back(own[static_cast<size_t>(o)]);
        groups.emplace_back();
        k = static_cast<int>(materials.size()) - 1;
      }
      groups[static_cast<size_t>(k)].push_back(
          CombineInstance{filter->mesh, o, renderer->transform()->localToWorldMatrix()});
    }
  }

  // One sub-mesh per material, in material order, in world coordinates.
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "_Combined Mesh [" + sceneObject()->name() + "]";
  std::vector<int> indices;
  for (const auto& group : groups) {
    // Groups of 36 and 12 indices become the sub-meshes {0, 36} and {36, 12}.
    const int start = static_cast<int>(indices.size());
    for (const auto& instance : group) Append(*mesh, indices, instance);
    mesh->subMeshes.push_back(Engine::Mesh::SubMesh{start, static_cast<int>(indices.size()) - start});
  }
  mesh->triangles = std::make_shared<const std::vector<int>>(std::move(indices));
  mesh->RecalculateBounds();
  target->GetComponent<Engine::MeshFilter>()->mesh = mesh;

  if (!targetRenderer) targetRenderer = sceneObject()->GetOrAddComponent<Engine::MeshRenderer>();
  // Sub-mesh k is drawn with material k, so this order must stay that of the groups.
  targetRenderer->SetMaterials(materials);

  combined = target;
  EnableRenderers(false);
  // Made at the origin, so the world-space vertices stay where the sources were.
  target->transform()->SetParent(transform(), true);

  vCount = mesh->vertexCount();
  // A mesh of exactly 65536 vertices still qualifies.
  _canGenerateLightmapUV = vCount <= kLightmapVertexLimit;
}

// Without an earlier combination the list is empty and nothing happens. The handle is cleared so
// that a repeated call does not destroy the object twice.
void MeshCombine::Release() {
  EnableRenderers(true);
  if (combined) {
    Engine::Destroy(combined);
    combined = {};
  }
}

void MeshCombine::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(combined);
  visitor(combinedSceneOjects);
  visitor(copyTarget);
}

namespace Sample {

void RunTimeCombineAndRelease::Awake() { _MeshCombine = GetComponent<MeshCombine>(); }

// Both delays count from here, not one after the other: with the defaults the combination lasts
// from 0.5 to 2 seconds. With a release time below the combine time, the release finds nothing and
// the combination stays.
void RunTimeCombineAndRelease::Start() {
  if (!_MeshCombine) return;
  StartCoroutine(After(combineTime, true));
  StartCoroutine(After(releaseTime, false));
}

Engine::Routine RunTimeCombineAndRelease::After(float seconds, bool combine) {
  co_await Engine::WaitForSeconds(seconds);
  // Checked again because the component may have gone during the wait.
  if (!_MeshCombine) co_return;
  if (combine) {
    _MeshCombine->CombineMeshes();
  } else {
    _MeshCombine->Release();
  }
}

void RunTimeCombineAndRelease::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_MeshCombine); }

}  // namespace Sample

}  // namespace Zov::Utility::Matrial
