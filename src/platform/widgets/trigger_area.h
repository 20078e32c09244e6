#pragma once
// Trigger areas: a box that notices when a moving box passes over it. A
// TriggerBody marks a box that moves (a dragged copy); a TriggerArea on an
// object with a BoxCollider compares, once a frame after the updates, its
// box with every enabled body's box in world space (x and y; UI boxes are
// flat) and tells each body entering and leaving it, in that order. A body
// that goes away, or an area that is disabled, ends its overlaps with a leave.
#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace Widgets {

class TriggerBody : public Engine::Component {
 public:
  TriggerBody() = default;
  TriggerBody(const TriggerBody&) = default;

  // The enabled bodies, in the order they were enabled.
  static std::vector<Engine::Ref<TriggerBody>> Bodies();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class TriggerArea : public Engine::Component {
 public:
  using Handler = std::function<void(const Engine::Ref<Engine::SceneObject>& other)>;

  TriggerArea() = default;
  // A copy starts with no overlaps and no handlers of its own.
  TriggerArea(const TriggerArea& other) : Engine::Component(other) {}

  Handler onEnter;
  Handler onExit;

  // The bodies over the area now.
  const std::vector<Engine::Ref<Engine::SceneObject>>& Inside() const { return _inside; }
  // Compares the boxes now (the frame loop does it after every update).
  void Check();

 protected:
  void LateUpdate() override { Check(); }
  void OnDisable() override;

 private:
  std::vector<Engine::Ref<Engine::SceneObject>> _inside;
};

}  // namespace Widgets
