#pragma once
// Merges the visible meshes of an object and those below it into one new
// object with one mesh, one sub-mesh per distinct material, so the group
// draws with one renderer. The source renderers are off while the combined
// object exists; releasing the combination switches them on again and
// removes it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace Engine {
struct Material;
class MeshFilter;
class SceneObject;
}  // namespace Engine

namespace Zov::Utility::Matrial {

class MeshCombine : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Utility.Matrial.MeshCombine";
  // The most vertices a mesh may have for lightmap UVs to be made for it.
  static constexpr int kLightmapVertexLimit = 65536;

  MeshCombine();
  MeshCombine(const MeshCombine& other);

  bool _canGenerateLightmapUV = false;
  Engine::Ref<Engine::SceneObject> combined;
  std::vector<Engine::Ref<Engine::SceneObject>> combinedSceneOjects;
  // Authored settings the combination does not read.
  Engine::Ref<Engine::SceneObject> copyTarget;
  bool destroyOldColliders = false;
  bool generateLightmapUV = false;
  bool keepStructure = true;
  std::string meshName = "Combined_Meshes";
  int32_t vCount = 0;

  void CombineMeshes();
  // Switches the source renderers, stopping at the first missing entry.
  void EnableRenderers(bool enable);
  // Filters on the object and its active descendants whose renderer is on.
  std::vector<Engine::Ref<Engine::MeshFilter>> FindEnabledMeshes() const;
  static int Contains(const std::vector<Engine::Material>& list, const Engine::Material& material);
  // Switches the sources back on and removes the combined object.
  void Release();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;
};

// A companion with one setting and no behaviour of its own.
class MeshCombineMaster : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Utility.Matrial.MeshCombineMaster";
  MeshCombineMaster() = default;
  MeshCombineMaster(const MeshCombineMaster&) = default;
  bool generateLightmapUV = false;
};

namespace Sample {

// Combines its object's meshes a moment after it starts and releases them
// a little later.
class RunTimeCombineAndRelease : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Utility.Matrial.Sample.RunTimeCombineAndRelease";
  RunTimeCombineAndRelease() = default;
  RunTimeCombineAndRelease(const RunTimeCombineAndRelease& other)
      : Engine::Component(other), combineTime(other.combineTime), releaseTime(other.releaseTime) {}

  Engine::Ref<MeshCombine> _MeshCombine;
  float combineTime = 0.5f;
  float releaseTime = 2.0f;

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine After(float seconds, bool combine);
};

}  // namespace Sample

}  // namespace Zov::Utility::Matrial
