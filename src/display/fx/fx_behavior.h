#pragma once
// Components that effect templates and scene objects carry so the effect
// managers can place, end and tune effects: the placement settings of a
// template (FxBehavior), the pivots of a target (IFxBehaviorTarget and its
// general FxBehaviorTarget), and a self-ending effect (AutoDestructEffect),
// which the managers never register under a key.
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class Transform;
class ParticleSystem;
}  // namespace Engine

namespace Zov::Scene::Display::FX {

class FxBehavior : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.FX.FxBehavior";
  FxBehavior();
  FxBehavior(const FxBehavior& other) = default;

  std::string Pivot;
  Engine::Vector3 LocalPosition{0, 0, 0};
  Engine::Vector3 LocalRotation{0, 0, 0};  // Euler angles, degrees
  Engine::Vector3 LocalScale{1, 1, 1};
  float LifeTime = -1.0f;
  bool IsOneShot = false;
  bool IsMultiplePivot = false;
  bool IsAttachToPivot = true;
  bool NoRotationByPivot = false;
};

class IFxBehaviorTarget {
 public:
  virtual ~IFxBehaviorTarget();
  virtual Engine::Ref<Engine::Transform> transform() const = 0;
  virtual Engine::Ref<Engine::Transform> GetPivot(const std::string& pivotName) = 0;
  // Appends to `result`; true when it then holds any node.
  virtual bool GetAllPivots(const std::string& pivotName, std::vector<Engine::Ref<Engine::Transform>>& result) = 0;
};

// Pivots by name below the target, the first found cached for good (a
// missing one falls back to the target itself, cached too).
class FxBehaviorTarget : public Engine::Component, public IFxBehaviorTarget {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.FX.FxBehaviorTarget";
  FxBehaviorTarget();
  FxBehaviorTarget(const FxBehaviorTarget& other) : Engine::Component(other), IFxBehaviorTarget() {}

  Engine::Ref<Engine::Transform> transform() const override { return Engine::Component::transform(); }
  Engine::Ref<Engine::Transform> GetPivot(const std::string& pivotName) override;
  bool GetAllPivots(const std::string& pivotName, std::vector<Engine::Ref<Engine::Transform>>& result) override;
  std::map<std::string, Engine::Ref<Engine::Transform>>& CachedPivots() { return _cachedPivots; }

 protected:
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::map<std::string, Engine::Ref<Engine::Transform>> _cachedPivots;
};

// Ends its own object `_LifeTime` seconds after it started or was enabled
// (strictly later): destroyed, or deactivated and its tweeners reset with
// `_Disable`. With `_AllParticleFinish` it stops its particle system at the
// end of the lifetime and ends once the particles are gone.
class AutoDestructEffect : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.FX.AutoDestructEffect";
  AutoDestructEffect();
  AutoDestructEffect(const AutoDestructEffect& other)
      : Engine::Component(other),
        _LifeTime(other._LifeTime),
        _AllParticleFinish(other._AllParticleFinish),
        _Disable(other._Disable) {}

  float _LifeTime = 1.0f;
  bool _AllParticleFinish = false;
  bool _Disable = false;

  // Called once when the lifetime is over.
  void SetEndCallBack(std::function<void()> callback) { _EndCallback = std::move(callback); }
  void bDestructWhenAllFinished(bool value) { _bDestruct_WhenAllFinished = value; }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void End();

  float _fStartTime = 0.0f;
  bool _bDestruct_WhenAllFinished = false;
  Engine::Ref<Engine::ParticleSystem> _cmParticleSystem;
  std::function<void()> _EndCallback;
};

}  // namespace Zov::Scene::Display::FX
