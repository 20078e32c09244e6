#include "platform/engine/mesh.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace Engine {

int PropertyToID(const std::string& name) {
  // Ids live for the process, as the shaders' property names do.
  static std::mutex lock;
  static std::unordered_map<std::string, int> ids;
  std::lock_guard<std::mutex> guard(lock);
  auto [it, added] = ids.emplace(name, static_cast<int>(ids.size()) + 1);
  return it->second;
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
  auto it = vectors_.find(id);
  return it == vectors_.end() ? Vector4{0, 0, 0, 0} : it->second;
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
  triangles.reset();
  boundsMin = boundsMax = Vector3{0, 0, 0};
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = Vector3{0, 0, 0};
    return;
  }
  boundsMin = boundsMax = vertices.front();
  for (const Vector3& v : vertices) {
    boundsMin = Vector3{std::min(boundsMin.x, v.x), std::min(boundsMin.y, v.y), std::min(boundsMin.z, v.z)};
    boundsMax = Vector3{std::max(boundsMax.x, v.x), std::max(boundsMax.y, v.y), std::max(boundsMax.z, v.z)};
  }
}

}  // namespace Engine
