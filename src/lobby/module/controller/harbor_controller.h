#pragma once
// The harbour's berths: one group per ship kind shows as many ship models as
// ships of that kind stand by (one model per so many ships), all in the look
// of the highest-grade ship of the kind the player owns. The harbour module
// switches the display with its state. Models are kept for reuse, never
// destroyed while the harbour lives.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Widgets {
class Tweener;
}

namespace Zov::Scene::Lobby::Module::Controller {

class HarborController;

// One berth: the model stands under its "ship_tweenpos" child, which a tween
// moves while a model is there.
class HarborSlot : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.Controller.HarborSlot";
  static constexpr const char* _shipRootObjectName = "ship_tweenpos";
  HarborSlot();
  HarborSlot(const HarborSlot& other) : Engine::Component(other) {}

  // Holds the model (a model held before goes back to the harbour's pool).
  void SetShip(const Engine::Ref<Engine::SceneObject>& model);
  void RemoveShip();
  const Engine::Ref<Engine::SceneObject>& Ship() const { return _pooledShip; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  friend class HarborController;
  void ReturnToPool(const Engine::Ref<Engine::SceneObject>& model);
  Engine::Ref<Engine::Transform> _shipRoot;
  Engine::Ref<Widgets::Tweener> _shipTweener;
  Engine::Ref<Engine::SceneObject> _pooledShip;
  Engine::Ref<HarborController> _owner;
};

class HarborController : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.Controller.HarborController";
  struct SlotGroup {
    std::vector<Engine::Ref<HarborSlot>> slot_list;
    Engine::Ref<Engine::SceneObject> station_group_slot;
    // Empties every berth and hides the group.
    void Clear();
  };

  HarborController();
  HarborController(const HarborController& other);
  ~HarborController() override;

  // Entry k-1 serves ship kind k. Set on the template, as the groups' berths
  // (slot_list) and objects (station_group_slot).
  std::vector<SlotGroup> slot_group_list;

  bool IsShowSlots() const { return _isShowSlots; }
  void IsShowSlots(bool value);
  // Rebuilds the shown models from the player's ships.
  void Refresh();
  int32_t MaxShipCountPerSlotGroup() const { return _maxShipCountPerSlotGroup; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class HarborSlot;
  Engine::Ref<Engine::SceneObject> TakeModel(const std::string& prefab, const std::string& atlas);
  void Return(const Engine::Ref<Engine::SceneObject>& model);

  bool _isShowSlots = false;
  int32_t _maxShipCountPerSlotGroup = 0;
  struct Pooled {
    std::string prefab;
    Engine::Ref<Engine::SceneObject> model;
  };
  std::vector<Pooled> _pool;  // models not on a berth
  std::vector<Pooled> _lent;  // models on a berth
};

}  // namespace Zov::Scene::Lobby::Module::Controller
