#pragma once
// The record of one running particle effect, lent by the object pool
// manager's pool and filled by the particle manager each time it takes one.
#include <cstdint>
#include <limits>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Display::FX {

class ParticleEmitterTemplate {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.FX.ParticleEmitterTemplate";
  std::string _fileName;
  int32_t _idKey = 0;
  Engine::Vector3 _pos{0, 0, 0};
  Engine::Quaternion _rotation = Engine::Quaternion::identity();
  Engine::Ref<Engine::SceneObject> _template;
  Engine::Ref<Engine::Transform> _parent;
  bool _releasing = false;
  float _vanishDistanceSqrt = std::numeric_limits<float>::max();
  std::string _particleID;
  float _fScale = 1.0f;
  bool _stateVanish = false;
};

}  // namespace Zov::Scene::Display::FX
