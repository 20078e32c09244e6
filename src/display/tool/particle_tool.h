#pragma once
// The particle editing tool's component: it holds one particle definition
// that the developer edits, loads and saves definition files under the
// project data folder, pushes the edited definition into the particle
// manager's cache so that the next start of its key uses it, plays it or a
// display's 2D screen effect, and bakes a scaled copy of an effect object
// (sizes, speeds and emission shapes scaled, the object's own scale kept).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Display::FX {

struct ParticleBase;

class ParticleTool : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.FX.ParticleTool";
  ParticleTool();
  ParticleTool(const ParticleTool& other);
  ~ParticleTool() override;

  // The definition being edited; never null.
  std::shared_ptr<ParticleBase> _ParticleBases;
  Engine::Vector3 _ParticlePos{0, 0, 0};
  Engine::Ref<Engine::Transform> _ParticleRoot;
  std::string display2d;
  Engine::Vector3 display2dPos{0, 0, 0};
  Engine::Ref<Engine::Transform> display2dRoot;
  Engine::Ref<Engine::Transform> _ParticleScaleTransform;
  Engine::Vector3 _ParticleScalePos{0, 0, 0};
  float _ParticleScale = 1.0f;

  // Writes the definition to <project data>/<effects json folder>/<ID>.txt;
  // false with the reason when its ID or template name is missing (or the
  // ID is no plain file name), else true with the written path as reason.
  bool SaveParticle(std::string& strResason);
  // The definition's ID becomes the file's name (no extension) and it is
  // written there; false when this tool's object has no name.
  bool MakeNewParticle(const std::string& fullpath);
  // Edits a copy of the definition of the file's key: the cached one when
  // there is one, else the file's; false for an empty key or no definition.
  bool LoadParticle(const std::string& fullpath);
  // Puts the edited definition in the manager's cache; false without ID.
  bool ApplyParticle();
  int32_t Play(Engine::Vector3 pos, const Engine::Ref<Engine::Transform>& iTransform);
  int32_t Play2D(const std::string& displayname, Engine::Vector3 pos, const Engine::Ref<Engine::Transform>& iTransform);
  // A copy of the target's object, its particles scaled by `fScale`, placed
  // at `pos`.
  void Export(const Engine::Ref<Engine::Transform>& TargetTransform, float fScale, Engine::Vector3 pos);
  void ScaleParticle(const Engine::Ref<Engine::Transform>& iTransform, float fscale);
  // Runs the release of the particle, object pool and display managers.
  void Release();

  const Engine::Ref<Engine::SceneObject>& ExportedObject() const { return gobj; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnApplicationQuit() override;

 private:
  void CollectParticles(const Engine::Ref<Engine::Transform>& node);

  std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
  std::vector<int32_t> _tempList;
  Engine::Ref<Engine::SceneObject> gobj;
};

}  // namespace Zov::Scene::Display::FX
