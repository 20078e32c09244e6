#pragma once
// The display manager: the process-wide entry point for visual effects in the
// scenes. Process start-up makes it from the built-in resource
// "Scene/DisplayManager", whose rows (DisplayRow components below it) name
// the displays; it lives across scene loads.
// - Displays: a row by name starts its particle definition and shows its
//   screen effect; Play can hand back a stop key (counted from 1, wrapping
//   after 2,147,483,646 to 1), or -1 NOT_NEED_KEY (started, nothing to stop)
//   or -2 NOT_FILE (no such row).
// - Pooled effects: PlayEffect places an instance of an effect template of
//   the asset manager's pools and returns its handle; a lifetime gives it back.
// - Behaviour-driven effects: PlayEffectBehavior places the template by its
//   FxBehavior on the pivots of a target.
// A return to the intro or to patch and login releases what it started.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class Transform;
}
namespace Rx {
class CompositeDisposable;
}
namespace Vantel::Framework {
template <class T, class>
class PooledObject;
}

namespace Zov::Scene::Display {

class ScreenEffectManager;
class SceneExitSubscription;
namespace FX {
class IFxBehaviorTarget;
}

// One display row.
struct DisplayBase {
  std::string name;
  std::string ParticleID;
  std::string ScreenEffectName;
  DisplayBase Clone() const { return *this; }
};

// A display row as template data on the manager's object or below it;
// `battle` rows are searched after the others.
class DisplayRow : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.DisplayRow";
  DisplayRow();
  DisplayRow(const DisplayRow& other) = default;
  std::string name;
  std::string ParticleID;
  std::string ScreenEffectName;
  bool battle = false;
};

class DisplayManager : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.DisplayManager";
  // The built-in resource path of its object template.
  static constexpr const char* kResourcePath = "Scene/DisplayManager";
  static constexpr const char* kScreenEffectResource = "Scene/ScreenEffect";
  enum eERROR : int32_t { NOT_NEED_KEY = -1, NOT_FILE = -2 };

  using Pooled = Vantel::Framework::PooledObject<Engine::SceneObject, void>;
  using PooledPtr = std::shared_ptr<Pooled>;

  struct DisplayStop {
    std::string ID;
    int32_t DynamicParticleId = 0;
  };

  DisplayManager();
  DisplayManager(const DisplayManager& other);
  ~DisplayManager() override;

  // The live manager; none before start-up made one.
  static Engine::Ref<DisplayManager> Instance();
  static bool IsValid();

  // Registers the built-in object templates: "Scene/DisplayManager" with its
  // rows, "Scene/ScreenEffect" and "Scene/fx_screentouch", from the resource
  // files when they exist (else a manager without rows); registering again
  // replaces them with equal ones.
  static void RegisterBuiltInTemplate();

  virtual void Init();
  virtual void Release();

  // Rows.
  std::shared_ptr<DisplayBase> GetDisplayBase(const std::string& key);
  int32_t GetNewDisplayKey();
  void SortDisplay();
  std::vector<DisplayBase> _DisplayData;
  std::vector<DisplayBase> _BattleDisplayData;

  // Displays.
  int32_t Play(const std::string& strDisplayName, Engine::Vector3 pos, const Engine::Ref<Engine::Transform>& iTransform,
               bool useStop);
  void Stop(int32_t iDynamicDisplayID, bool bImmediateRemove);
  int32_t PlayScreen2D(const std::string& strDisplayName, const Engine::Ref<Engine::Transform>& parenTransform,
                       Engine::Vector3 worldpos, std::function<void()> endCallback);
  void StopScreen2D(int32_t iDynamicDisplayID);
  void PlayScreenTouch(Engine::Vector3 pos);
  void SetScreenEffectDeActiveAll();

  // Pooled effects.
  PooledPtr GetPooledEffect(const std::string& fxName);
  PooledPtr PlayPooledEffect(const PooledPtr& pooled, const Engine::Ref<Engine::Transform>& parent,
                             Engine::Vector3 localPosition, Engine::Quaternion localRotation, Engine::Vector3 localScale,
                             float lifeTime, bool isOneShot);
  PooledPtr PlayEffect(const std::string& fxName, const Engine::Ref<Engine::Transform>& parent,
                       Engine::Vector3 localPosition, Engine::Quaternion localRotation, Engine::Vector3 localScale,
                       float lifeTime, bool isOneShot = false);
  PooledPtr PlayEffect(const std::string& fxName, Engine::Vector3 position, Engine::Quaternion rotation,
                       Engine::Vector3 scale, float lifeTime);
  PooledPtr PlayEffect(const std::string& fxName, const Engine::Ref<Engine::Transform>& parent, float lifeTime);
  PooledPtr PlayEffect(const std::string& fxName, Engine::Vector3 position, float lifeTime);
  PooledPtr PlayEffect(const std::string& fxName, float lifeTime);

  // Behaviour-driven effects: lifeTime <= 0 takes the template's; a zero
  // forceForward is not forced; each placed handle joins `pooledEffects`.
  void PlayEffectBehavior(const std::string& strDisplayName, FX::IFxBehaviorTarget& fxBehaviorTarget, float lifeTime,
                          std::vector<PooledPtr>* pooledEffects, Engine::Vector3 forceForward);
  // The target's object's IFxBehaviorTarget, an FxBehaviorTarget added when it has none.
  void PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::SceneObject>& target,
                          float lifeTime = -1.0f, std::vector<PooledPtr>* pooledEffects = nullptr,
                          Engine::Vector3 forceForward = Engine::Vector3{0, 0, 0});
  void PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::SceneObject>& target,
                          Engine::Vector3 forceForward, std::vector<PooledPtr>* pooledEffects = nullptr);
  void PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::SceneObject>& target,
                          float lifeTime, Engine::Vector3 forceForward, std::vector<PooledPtr>* pooledEffects = nullptr);
  // The same with a component as the target: its object's behaviour target.
  void PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::Component>& target,
                          float lifeTime = -1.0f, std::vector<PooledPtr>* pooledEffects = nullptr,
                          Engine::Vector3 forceForward = Engine::Vector3{0, 0, 0});
  void PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::Component>& target,
                          Engine::Vector3 forceForward, std::vector<PooledPtr>* pooledEffects = nullptr);
  void PlayEffectBehavior(const std::string& strDisplayName, const Engine::Ref<Engine::Component>& target,
                          float lifeTime, Engine::Vector3 forceForward, std::vector<PooledPtr>* pooledEffects = nullptr);
  Rx::CompositeDisposable& CancelableEffectRestore();

  ScreenEffectManager* screenEffectManager() const { return _screenEffectManager.get(); }
  size_t StopKeyCount() const { return _DisplayForStop.size(); }
  void SetLastDisplayKey(int32_t key) { _lastNewDisplaykey = key; }

  void OnGoToIntroScene() { Release(); }
  void OnGoToPatchScene() { Release(); }

 protected:
  // The first manager keeps its object across scene loads; a second copy
  // removes itself, so there is only ever one.
  void Awake() override;
  void OnDestroy() override;

 private:
  static FX::IFxBehaviorTarget& BehaviorTargetOf(const Engine::Ref<Engine::SceneObject>& target);
  void PlaceOnPivot(const PooledPtr& pooled, const Engine::Ref<Engine::Transform>& pivot,
                    bool attach, bool noRotation, bool oneShot, Engine::Vector3 localPosition,
                    Engine::Vector3 localEuler, Engine::Vector3 localScale, float lifeTime,
                    std::vector<PooledPtr>* pooledEffects, Engine::Vector3 forceForward);

  std::map<std::string, std::shared_ptr<DisplayBase>> _CashDisplayData;
  std::map<int32_t, DisplayStop> _DisplayForStop;
  std::map<int32_t, DisplayStop> _DisplayScreen2DForStop;
  int32_t _lastNewDisplaykey = 0;
  std::unique_ptr<ScreenEffectManager> _screenEffectManager;
  std::unique_ptr<Rx::CompositeDisposable> _cancelableEffectRestore;
  std::vector<Engine::Ref<Engine::Transform>> _tempTransformBuffer;
  std::unique_ptr<SceneExitSubscription> _sceneExit;
  bool _initialized = false;
};

}  // namespace Zov::Scene::Display
