#pragma once
// Process-wide managers: created on demand when none exists, each on its own
// scene object under one container object ("XSingletonContainer") that
// survives scene loads.
//
// T derives from XSingletonSceneObject<T> and names itself for the created
// object with its dotted full name:
//   class AssetManager : public XSingletonSceneObject<AssetManager> {
//    public:
//     static constexpr const char* FullName = "Zov.Assetbundle.AssetManager";
//   };
// A subclass that overrides Awake or OnDestroy calls the base's.
#include <concepts>
#include <string>

#include "core/pool/imono_singlton.h"
#include "core/pool/singleton_support.h"
#include "platform/engine/scene_object.h"

template <class T>
class XSingletonSceneObject : public Engine::Component, public IMonoSinglton {
 public:
  static constexpr const char* kContainerName = "XSingletonContainer";

  // The registered instance; else the first active T in the loaded scenes;
  // else a new object "XSingletonSceneObject_<full name of T>" with a T. Init
  // runs once for each new registration.
  static Engine::Ref<T> Instance() {
    static_assert(requires { { T::FullName } -> std::convertible_to<const char*>; },
                  "T needs static constexpr const char* FullName (its dotted full name)");
    RegisterReset();
    if (_instance) return _instance;
    _instance = Engine::FindObjectOfType<T>();
    if (_instance) _instance->Init();
    if (!_instance) {
      // Appended, not a sum of temporaries: g++ 12 at -O2 misreads the inlined
      // sum as a copy past a string's small buffer and warns.
      std::string name = "XSingletonSceneObject_";
      name += T::FullName;
      Engine::Ref<Engine::SceneObject> o = Engine::SceneObject::Create(name);
      _instance = o->template AddComponent<T>();
      if (_instance) _instance->Init();
    }
    return _instance;
  }

  static bool IsValid() { return static_cast<bool>(_instance); }

  void Init() override {}
  void Release() override {}
  // Runs first when a component of this class is destroyed.
  virtual void OnBeginDestroy() {}

 protected:
  // Moves the object under the container (made when there is none).
  void Awake() override {
    RegisterReset();
    // Appended in place: a joined temporary draws g++ 12's false -Warray-bounds at -O2.
    std::string path("/");
    path += kContainerName;
    Engine::Ref<Engine::SceneObject> container = Engine::SceneObject::Find(path);
    if (!container) {
      container = Engine::SceneObject::Create(kContainerName);
      Engine::DontDestroyOnLoad(container);
    }
    Engine::Component::transform()->SetParent(container->transform());
  }

  // Destroying any component of this class releases the registered instance.
  void OnDestroy() override {
    OnBeginDestroy();
    if (_instance) {
      _instance->Release();
      _instance = {};
    }
  }

  void OnApplicationQuit() override { _instance = {}; }

  static inline Engine::Ref<T> _instance;

 private:
  static void RegisterReset() {
    static const Engine::ResetRegistration reset(Vantel::Framework::Singletons::ResetName<XSingletonSceneObject, T>(),
                                                 [] { _instance = {}; });
  }
};
