/*
 * Sets up the emitter pool and the parking object, and takes them down together with the template
 * cache. Both setup steps skip what already exists, so they can be called again at no cost.
 * Release has a fixed order: the exit subscription goes first, then the pool, the parking object
 * and the template cache, and the singleton slot last.
 */
#include "display/memory/object_pool_manager.h"

#include "display/fx/particle_emitter_template.h"
#include "display/memory/template_resource_manager.h"
#include "display/scene_exit_subscription.h"
#include "platform/engine/transform.h"

namespace Zov::Utility::Memory {

namespace {
using Emitter = Scene::Display::FX::ParticleEmitterTemplate;

// One generator for every pool the manager makes.
const SimpleObjectPool<Emitter>::Generator& EmitterGenerator() {
  static const SimpleObjectPool<Emitter>::Generator generator = [] { return std::make_shared<Emitter>(); };
  return generator;
}
}  // namespace

ObjectPoolManager::ObjectPoolManager() : _sceneExit(std::make_unique<Scene::Display::SceneExitSubscription>()) {}
ObjectPoolManager::ObjectPoolManager(const ObjectPoolManager& other)
    : XSingletonSceneObject(other), _sceneExit(std::make_unique<Scene::Display::SceneExitSubscription>()) {}
ObjectPoolManager::~ObjectPoolManager() = default;

void ObjectPoolManager::Init() {
  XSingletonSceneObject::Init();
  Initialize();
  Engine::Ref<ObjectPoolManager> self(this);
  // The callback carries a reference it can test, so a scene exit after the manager is destroyed
  // does nothing.
  _sceneExit->Subscribe([self] {
    if (self) self->Release();
  });
}

void ObjectPoolManager::Initialize() {
  if (!PoolSceneObject) {
    PoolSceneObject = Engine::SceneObject::Create("PoolSceneObject");
    PoolSceneObjectTransform = PoolSceneObject->transform();
    PoolSceneObjectTransform->position(Engine::Vector3{-1024, -1024, -1024});
    PoolSceneObjectTransform->SetParent(transform(), true);
  }
  InitializePool();
}

void ObjectPoolManager::InitializePool() {
  if (_emitterPoolTemplates) return;
  _emitterPoolTemplates = std::make_unique<SimpleObjectPool<Emitter>>(kEmitterPoolSize, EmitterGenerator());
}

SharedObject<Emitter> ObjectPoolManager::AllocateParticleEmitterTemplate() {
  // Rebuilds the pool if a release has dropped it, so the pointer below is never null.
  InitializePool();
  return _emitterPoolTemplates->Allocate();
}

void ObjectPoolManager::Release() {
  _sceneExit->Unsubscribe();
  if (_emitterPoolTemplates) _emitterPoolTemplates->Release();
  _emitterPoolTemplates.reset();
  if (PoolSceneObject) Engine::Destroy(PoolSceneObject);
  PoolSceneObject = {};
  PoolSceneObjectTransform = {};
  // Runs after the parking object is destroyed, so the cache drops entries whose instances went
  // with their parent.
  TemplateResourceManager::Release();
  XSingletonSceneObject::Release();
  // Clears the slot only when it names this object; releasing a copy leaves the current instance
  // in place.
  if (_instance.Get() == this) _instance = {};
}

void ObjectPoolManager::VisitReferences(Engine::ReferenceVisitor& v) {
  XSingletonSceneObject::VisitReferences(v);
  v(PoolSceneObject);
  v(PoolSceneObjectTransform);
}

}  // namespace Zov::Utility::Memory
