#pragma once
// The X framework's small scene components: the routine runner that outlives
// scene changes, the screen information singleton and the empty pool
// component. Pools themselves live in core/pool (ObjectPool and friends).
#include <string>
#include <typeinfo>

#include "core/pool/mono_singleton.h"
#include "core/pool/x_singleton_scene_object.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/routine.h"
#include "platform/engine/screen.h"

// Runs routines on the process-wide handler object, so a routine lives as
// long as that object (across scene loads), not as long as its starter.
class XRoutineHandler : public XSingletonSceneObject<XRoutineHandler> {
 public:
  static constexpr const char* FullName = "XRoutineHandler";
  bool do_not_destroy = true;  // kept for the settings; nothing reads it

  static Engine::RoutineHandle BeginRoutine(Engine::Routine routine) {
    const Engine::Ref<XRoutineHandler> handler = Instance();
    if (!handler) return {};
    return handler->StartCoroutine(std::move(routine));
  }
};

// Screen sizes against a 1280 x 720 base, one set of values per T.
template <class T>
class XInfo : public MonoSingleton<T> {
 public:
  static inline float baseScreenX = 1280.0f;
  static inline float baseScreenY = 720.0f;
  static inline float screenWidth = 0.0f;
  static inline float screenHeight = 0.0f;
  static inline float screenRateX = 1.0f;
  static inline float screenRateY = 1.0f;
  static inline float deltaTime = 0.0f;

  static void InitInfo() {
    RegisterInfoReset();
    InitScreen();
  }
  static void InitScreen() {
    RegisterInfoReset();
    screenWidth = static_cast<float>(Engine::Screen::width());
    screenHeight = static_cast<float>(Engine::Screen::height());
    screenRateX = screenWidth / baseScreenX;
    screenRateY = screenHeight / baseScreenY;
  }
  // The engine keeps no smoothed frame time; the frame's scaled time stands in.
  static void Tick() {
    RegisterInfoReset();
    deltaTime = static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  }

 private:
  static void RegisterInfoReset() {
    static const Engine::ResetRegistration reset(std::string("XInfo<") + typeid(T).name() + ">", [] {
      baseScreenX = 1280.0f;
      baseScreenY = 720.0f;
      screenWidth = screenHeight = 0.0f;
      screenRateX = screenRateY = 1.0f;
      deltaTime = 0.0f;
    });
  }
};

// A scene component without behaviour.
class XObjectPool : public Engine::Component {
 protected:
  void Start() override {}
  void Update() override {}
};
