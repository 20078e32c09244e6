#pragma once
// The pools of the effect services: the particle emitter records the
// particle manager borrows, and a hidden parking object far from the scene
// under which the template resource manager keeps its cached templates.
// Made on first use; a return to the intro or to patch and login tears it
// down (pool, parking object with every cached template, template cache),
// and the next use builds it again.
#include <memory>

#include "core/pool/x_singleton_scene_object.h"
#include "display/pool/simple_object_pool.h"

namespace Zov::Scene::Display {
class SceneExitSubscription;
}
namespace Zov::Scene::Display::FX {
class ParticleEmitterTemplate;
}

namespace Zov::Utility::Memory {

class ObjectPoolManager : public XSingletonSceneObject<ObjectPoolManager> {
 public:
  static constexpr const char* FullName = "Zov.Utility.Memory.ObjectPoolManager";
  static constexpr int kEmitterPoolSize = 5;
  ObjectPoolManager();
  ObjectPoolManager(const ObjectPoolManager& other);
  ~ObjectPoolManager() override;

  void Init() override;
  void Release() override;
  // Makes the parking object and the pool when missing.
  void Initialize();
  void InitializePool();
  SharedObject<Scene::Display::FX::ParticleEmitterTemplate> AllocateParticleEmitterTemplate();

  Engine::Ref<Engine::SceneObject> PoolSceneObject;
  Engine::Ref<Engine::Transform> PoolSceneObjectTransform;
  SimpleObjectPool<Scene::Display::FX::ParticleEmitterTemplate>* EmitterPool() const {
    return _emitterPoolTemplates.get();
  }

  void OnGoToIntroScene() { Release(); }
  void OnGoToPatchScene() { Release(); }

 protected:
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::unique_ptr<SimpleObjectPool<Scene::Display::FX::ParticleEmitterTemplate>> _emitterPoolTemplates;
  std::unique_ptr<Scene::Display::SceneExitSubscription> _sceneExit;
};

}  // namespace Zov::Utility::Memory
