#pragma once
// The full-screen effect objects: named screen effects shown and hidden as
// one shared object each under the "Effects" node of "Scene/ScreenEffect",
// 2D copies of a screen effect placed on a node and stopped by key, and the
// three touch effects that play where the player taps (the one started
// longest ago is taken over when all are busy). Owned by the display manager.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Display {

class ScreenEffectManager {
 public:
  static constexpr int MAX_TOUCH_EFFECT = 3;
  static constexpr const char* TOUCH_EFFECT_NAME = "fx_screentouch";
  static constexpr const char* kTouchEffectResource = "Scene/fx_screentouch";

  struct TouchEffectInfo {
    Engine::Ref<Engine::SceneObject> _sceneObject;
    double _PlayTime = 0.0;  // real time since start-up when last handed out
  };
  struct Effect2DTemplate {
    std::string filename;
    Engine::Ref<Engine::SceneObject> _template;
  };

  void Initialize(const Engine::Ref<Engine::SceneObject>& screenEffect);
  void PlayTouchEffect(Engine::Vector3 pos);
  Engine::Ref<Engine::SceneObject> GetTouchEffect();
  Engine::Ref<Engine::SceneObject> ShowScreenEffect(const std::string& strScreenEffectName);
  Engine::Ref<Engine::SceneObject> GetOrLoadScreenEffect(const std::string& strScreenEffect);
  Engine::Ref<Engine::SceneObject> GetScreenEffect(const std::string& strScreenEffect) const;
  void HideScreenEffect(const std::string& strScreenEffectName);
  void HideAllScreenEffect();
  // A 2D key, or -1 (no template, or a copy that ends by itself and then
  // calls endCallback).
  int32_t PlayNewScreenEffect(const std::string& strScreenEffectName, const Engine::Ref<Engine::Transform>& parenTransform,
                              Engine::Vector3 worldpos, std::function<void()> endCallback);
  void StopNewScreenEffect(int32_t key);
  int32_t GetNewKey();

  const std::vector<TouchEffectInfo>& TouchEffects() const { return _poolTouchEffect; }
  size_t RunningCopies() const { return _visibleScreenEffects.size(); }
  void SetLastKey(int32_t key) { _lastNewkey = key; }

 private:
  std::vector<TouchEffectInfo> _poolTouchEffect;
  int _touchEffectCount = 0;
  std::map<int32_t, Effect2DTemplate> _visibleScreenEffects;
  int32_t _lastNewkey = 0;
  Engine::Ref<Engine::Transform> _parentTransform;
  Engine::Ref<Engine::Transform> _screenEffectTransform;
};

}  // namespace Zov::Scene::Display
