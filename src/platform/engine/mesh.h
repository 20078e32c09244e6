#pragma once
// Meshes drawn by a renderer of their own, as data: vertex lists, a shared
// index array and bounds; the renderer keeps the per-object shader values
// (a property block, material_property_block.h) it was last given.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/renderer.h"

namespace Engine {

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Vector2> uv2;
  std::vector<Color> colors;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  // Shared between meshes of one index count.
  std::shared_ptr<const std::vector<int>> triangles;
  Vector3 boundsMin{0, 0, 0};
  Vector3 boundsMax{0, 0, 0};
  // The index ranges of `triangles` drawn each with its own material; none
  // listed: one sub-mesh of all of them.
  struct SubMesh {
    int indexStart = 0;
    int indexCount = 0;
  };
  std::vector<SubMesh> subMeshes;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  // The indices of one sub-mesh; empty for an index out of range.
  std::vector<int> GetTriangles(int subMesh) const;
  void Clear();
  void RecalculateBounds();
};

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  // A clone holds the same mesh and makes its own copy on its first use.
  MeshFilter(const MeshFilter& other) : Component(other), mesh(other.mesh) {}
  std::shared_ptr<Mesh> mesh;

  // The filter's private copy of its mesh, made on first use and kept while
  // `mesh` stays that copy: it can be changed without touching the mesh the
  // filter was given, which other filters may hold.
  std::shared_ptr<Mesh> InstanceMesh() {
    if (!mesh) return nullptr;
    if (mesh != _instance) {
      _instance = std::make_shared<Mesh>(*mesh);
      mesh = _instance;
    }
    return mesh;
  }

 private:
  std::shared_ptr<Mesh> _instance;
};

enum class ShadowCastingMode : int { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;

  // One material per sub-mesh. A renderer given a single `material` has
  // that one; SetMaterials keeps `material` as the first.
  std::vector<Material> sharedMaterials() const;
  void SetMaterials(std::vector<Material> materials);

 private:
  std::vector<Material> moreMaterials_;  // the materials after the first
};

}  // namespace Engine
