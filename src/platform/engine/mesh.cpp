/*
 * Implements the property ids, the property block's lookups, and the mesh and material-list
 * operations. Names become ids through one process-wide table guarded by a lock, and blocks store
 * their values under those ids. Mesh data and the renderer's materials have no lock of their own.
 * Bounds are stored, not derived on reading, so RecalculateBounds has to follow a change to the
 * vertices.
 */
#include "platform/engine/mesh.h"

#include "platform/engine/texture.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <unordered_map>

namespace Engine {

int PropertyToID(const std::string& name) {
  // Ids live for the process, as the shaders' property names do.
  static std::mutex lock;
  static std::unordered_map<std::string, int> ids;
  // Held over both the lookup and the insert, so two threads asking for a new name cannot give it
  // two ids.
  std::lock_guard<std::mutex> guard(lock);
  // Looked up first: emplace makes its node before it finds the name there,
  // and every shader property set each frame would allocate.
  if (auto found = ids.find(name); found != ids.end()) return found->second;
  // Names are never removed, so the size plus one is unused: the first name gets 1, the second 2,
  // and 0 is not handed out. Ids depend on the order of first use, so they should not be stored
  // between runs.
  const int id = static_cast<int>(ids.size()) + 1;
  ids.emplace(name, id);
  return id;
}

void MaterialPropertyBlock::Clear() {
  floats_.clear();
  colors_.clear();
  vectors_.clear();
  matrices_.clear();
  textures_.clear();
}

bool MaterialPropertyBlock::isEmpty() const {
  // Counts entries, not values: a float set to 0 or a texture set to null makes the block
  // non-empty.
  return floats_.empty() && colors_.empty() && vectors_.empty() && matrices_.empty() && textures_.empty();
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
  // Uses find because operator[] would insert an entry, which a const read must not do.
  auto it = vectors_.find(id);
  return it == vectors_.end() ? Vector4{0, 0, 0, 0} : it->second;
}

float MaterialPropertyBlock::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

Color MaterialPropertyBlock::GetColor(int id) const {
  auto it = colors_.find(id);
  // Named explicitly, since a default Color is opaque.
  return it == colors_.end() ? Color::clear() : it->second;
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(int id) const {
  auto it = textures_.find(id);
  // Null means either unset or set to null.
  return it == textures_.end() ? nullptr : it->second;
}

Matrix4x4 MaterialPropertyBlock::GetMatrix(int id) const {
  auto it = matrices_.find(id);
  return it == matrices_.end() ? Matrix4x4::identity() : it->second;
}

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  uv2.clear();
  colors.clear();
  normals.clear();
  tangents.clear();
  // Releases this mesh's hold on the index array; other meshes sharing it keep theirs. The name is
  // left as it was.
  triangles.reset();
  subMeshes.clear();
  boundsMin = boundsMax = Vector3{0, 0, 0};
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
  if (!triangles) return {};
  if (subMeshes.empty()) return subMesh == 0 ? *triangles : std::vector<int>();
  if (subMesh < 0 || subMesh >= static_cast<int>(subMeshes.size())) return {};
  const SubMesh& range = subMeshes[static_cast<size_t>(subMesh)];
  const int total = static_cast<int>(triangles->size());
  // Clamping keeps a range that outruns the array from reading past its end: start 9 and count 6
  // of 12 indices yields the last 3. Using `start` as the lower bound of `end` turns a negative
  // count into an empty result.
  const int start = std::clamp(range.indexStart, 0, total);
  const int end = std::clamp(range.indexStart + range.indexCount, start, total);
  return std::vector<int>(triangles->begin() + start, triangles->begin() + end);
}

std::vector<Material> MeshRenderer::sharedMaterials() const {
  std::vector<Material> all;
  // Without a first material the list is empty, whatever moreMaterials_ holds.
  if (!material) return all;
  all.push_back(*material);
  all.insert(all.end(), moreMaterials_.begin(), moreMaterials_.end());
  return all;
}

void MeshRenderer::SetMaterials(std::vector<Material> materials) {
  moreMaterials_.clear();
  // Tested before front(), which is undefined on an empty vector.
  if (materials.empty()) {
    material.reset();
    return;
  }
  material = std::move(materials.front());
  moreMaterials_.assign(std::make_move_iterator(materials.begin() + 1), std::make_move_iterator(materials.end()));
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = Vector3{0, 0, 0};
    return;
  }
  // Starts from a real vertex rather than zero, which would stretch the box to the origin: x
  // values 5 to 7 must give a minimum of 5.
  boundsMin = boundsMax = vertices.front();
  for (const Vector3& v : vertices) {
    boundsMin = Vector3{std::min(boundsMin.x, v.x), std::min(boundsMin.y, v.y), std::min(boundsMin.z, v.z)};
    boundsMax = Vector3{std::max(boundsMax.x, v.x), std::max(boundsMax.y, v.y), std::max(boundsMax.z, v.z)};
  }
}

}  // namespace Engine
