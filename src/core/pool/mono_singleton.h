#pragma once
// Managers placed in a scene: found there by class and ended with their scene.
// A subclass that overrides Awake or OnDestroy calls the base's.
#include <exception>

#include "core/pool/imono_singlton.h"
#include "core/pool/singleton_support.h"
#include "core/util/debug/debug.h"
#include "platform/engine/scene_object.h"

template <class T>
class MonoSingleton : public Engine::Component, public IMonoSinglton {
 public:
  // The registered instance; else the first active T in the loaded scenes
  // (one error line when there are several), registered with its Init run;
  // else none, silently. Errors raised here, Init's included, are swallowed.
  static Engine::Ref<T> Instance() {
    RegisterReset();
    if (_instance) return _instance;
    try {
      std::vector<Engine::Ref<T>> all = Engine::FindObjectsOfType<T>();
      if (all.empty()) return {};
      if (all.size() > 1) Debug::LogError(Vantel::Framework::Singletons::kSeveralInstances);
      _instance = all.front();
      _instance->Init();
    } catch (...) {
    }
    return _instance;
  }

  static bool IsValid() { return static_cast<bool>(_instance); }

  void Init() override {}
  void Release() override {}

 protected:
  // A component created while none is registered registers itself.
  void Awake() override {
    RegisterReset();
    if (!_instance) {
      _instance = Engine::Ref<T>(static_cast<T*>(this));
      _instance->Init();
    }
  }

  // Destroying any component of this class releases the registered instance.
  void OnDestroy() override {
    if (_instance) {
      _instance->Release();
      _instance = {};
    }
  }

  void OnApplicationQuit() override { _instance = {}; }

  static inline Engine::Ref<T> _instance;

 private:
  static void RegisterReset() {
    static const Engine::ResetRegistration reset(Vantel::Framework::Singletons::ResetName<MonoSingleton, T>(),
                                                 [] { _instance = {}; });
  }
};
