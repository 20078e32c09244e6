#pragma once
// Plays particle effects described by particle definitions: instantiates the
// definition's template through the template resource manager, places it in
// world space or on a node of a model, applies its colours and scale, and
// keeps the running effect under an emitter key so it can be stopped later.
// Keys count from 1 and wrap after 2,147,483,646 to 1. An effect whose root
// carries an AutoDestructEffect ends by itself and is never registered.
// Effects not attached to a model live under "Particle_Root".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/x_singleton_scene_object.h"
#include "display/pool/simple_object_pool.h"
#include "platform/engine/math.h"

namespace Engine {
class Transform;
class ParticleSystem;
class ParticleSystemRenderer;
}  // namespace Engine
namespace Zov::Scene::Display {
class SceneExitSubscription;
}

namespace Zov::Scene::Display::FX {

struct ParticleBase;
class ParticleEmitterTemplate;

class ParticleManager : public XSingletonSceneObject<ParticleManager> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.FX.ParticleManager";
  static constexpr const char* _CoreColor = "_CoreColor";
  static constexpr const char* _TintColor = "_TintColor";
  static constexpr const char* JSON_EFFECT = "/AssetData/ResourcesBundle/BundleData/Effects/Json/";
  static constexpr int kEffectsJsonBundleKind = 19;
  static constexpr int kEffectsPrefabsBundleKind = 20;
  enum eERROR : int32_t { NOT_NEED_KEY = -1, NOT_FILE = -2 };

  struct DelEffect {
    int32_t _ParticleLoopID = 0;
    float _RemainTime = 0.0f;
  };

  ParticleManager();
  ParticleManager(const ParticleManager& other);
  ~ParticleManager() override;

  void Init() override;
  void Release() override;
  void Initialize();
  Engine::Ref<Engine::Transform> RootTransform() const { return _rootTransform; }

  // A key above 0; -1 when the template ends by itself (placed, running, not
  // registered); -2 when the definition, its ID or its template is missing.
  int32_t OnEffectStart(const std::string& sName, Engine::Vector3 pos, const Engine::Ref<Engine::Transform>& iTransform);
  // At once with `bremove`; else the first particle system among the
  // effect's direct children stops and the effect goes after its duration.
  void OnEffectStop(int32_t key, bool bremove);
  std::shared_ptr<ParticleBase> GetParticleBase(const std::string& key);
  // The definition of the text asset `assetName` of `effects_json`; none
  // when there is none or its text is not a definition (logged).
  static std::shared_ptr<ParticleBase> LoadJson(const std::string& assetName);
  int32_t AddParticle(Engine::Vector3 pos, Engine::Quaternion rot, const std::string& particleID, float fScale,
                      const Engine::Ref<Engine::Transform>& parent, float vanishDistanceSqrt);
  bool LoadTemplates(ParticleEmitterTemplate& emitter);
  void MakeParticle(ParticleEmitterTemplate& emitter);
  void ScaleParticle(ParticleEmitterTemplate& emitter);
  std::shared_ptr<ParticleEmitterTemplate> FindTemplates(int32_t key) const;
  void DelTemplates(int32_t key);
  Engine::Ref<Engine::ParticleSystem> particleStop(int32_t iParticleLoopID);
  void UpdateRemoveList(float elapsedTime);
  void OnUpdate(float elapsedTime);
  int32_t GetNewEmitterKey();

  // Development tools: the definition cached under `key`, else the one read
  // from `fullpath` (cached under the key when it reads).
  std::shared_ptr<ParticleBase> GetParticleBaseTool(const std::string& key, const std::string& fullpath);
  // The definition in a text file; none (logged) when it cannot be read or
  // is no definition.
  static std::shared_ptr<ParticleBase> LoadJsonTool(const std::string& FilePath);
  // A copy of the definition cached under its ID, in place of any earlier
  // one: the next start of that key uses it.
  void ModifyParticleBase(const ParticleBase& iParticleBase);
  // Writes the definition as JSON text, replacing the file; false (logged)
  // when the file cannot be written.
  static bool SaveJsonTool(const std::string& FilePath, const ParticleBase& iParticleBase);

  // Test and tool access.
  void SetLastEmitterKey(int32_t key) { _lastNewEmitterkey = key; }
  size_t RegisteredCount() const { return _emitterTemplates.size(); }
  size_t PendingRemovals() const { return _removeList.size(); }
  // The game mode camera's position as of the last frame.
  Engine::Vector3 CameraPos() const { return _CameraPos; }

  void OnGoToIntroScene() { Release(); }
  void OnGoToPatchScene() { Release(); }

 protected:
  void Update() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct Registered {
    Zov::Utility::Memory::SharedObject<ParticleEmitterTemplate> lent;
    std::shared_ptr<ParticleEmitterTemplate> record;
  };
  void GiveBack(Zov::Utility::Memory::SharedObject<ParticleEmitterTemplate>& lent);

  std::map<int32_t, Registered> _emitterTemplates;
  Engine::Vector3 _CameraPos{0, 0, 0};
  int32_t _lastNewEmitterkey = 0;
  std::map<std::string, std::shared_ptr<ParticleBase>> _particleBasesList;
  std::vector<DelEffect> _removeList;
  // Scratch list of the renderers an override reaches.
  std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> _cRendererLists;
  Engine::Ref<Engine::SceneObject> _rootObject;
  Engine::Ref<Engine::Transform> _rootTransform;
  std::unique_ptr<SceneExitSubscription> _sceneExit;
};

// The next key after `last`: from 1 to 2,147,483,646, then 1 again.
int32_t NextEffectKey(int32_t last);

}  // namespace Zov::Scene::Display::FX
