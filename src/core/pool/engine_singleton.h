#pragma once
// Scene managers on the framework's component base: found by class on first
// use, initialised once, and forgotten when their object is destroyed (the
// destroy hook of the component base). A subclass that overrides OnDestroyRx
// calls the base's.
#include <vector>

#include "core/pool/singleton_support.h"
#include "core/ui/behaviour_vantel.h"
#include "core/util/debug/debug.h"

namespace Vantel::Framework {

template <class T>
class EngineSingleton : public BehaviourVantel {
 public:
  // Once initialised, the registration while it lives; else the first active
  // T (one error line when there are several), registered, initialised and
  // hooked; else none, silently. Errors raised here are swallowed.
  static Engine::Ref<T> Instance() {
    RegisterReset();
    if (_isInitialized) {
      if (_instance) return _instance;
      // Gone without its destroy notice (the component destroyed on its own,
      // or an OnInitialize that threw before the notice was installed): the
      // registration is stale, so search again rather than answer none for good.
      _instance = {};
      _isInitialized = false;
    }
    try {
      std::vector<Engine::Ref<T>> all = Engine::FindObjectsOfType<T>();
      if (all.empty()) return {};
      if (all.size() > 1) Debug::LogError(Singletons::kSeveralInstances);
      _instance = all.front();
      _isInitialized = true;
      EngineSingleton& base = *_instance.Get();
      base.OnInitialize();
      base.SetOnDestroyAsObservable();
    } catch (...) {
    }
    return _instance;
  }

  static bool IsValid() { return static_cast<bool>(_instance); }

  void OnDestroyRx() override {
    _instance = {};
    _isInitialized = false;
    BehaviourVantel::OnDestroyRx();
  }

 protected:
  virtual void OnInitialize() {}

  static inline bool _isInitialized = false;
  static inline Engine::Ref<T> _instance;

 private:
  static void RegisterReset() {
    static const Engine::ResetRegistration reset(Singletons::ResetName<EngineSingleton, T>(), [] {
      _instance = {};
      _isInitialized = false;
    });
  }
};

}  // namespace Vantel::Framework
