#pragma once
// Draws a mesh deformed by bones (the bones and their weights are the
// animation's; only the mesh and the shader values are kept here).
#include <memory>

#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

  std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace Engine
