#pragma once
// Hides its object when the component is created.
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

class DeactiveOnAwake : public Engine::Component {
 public:
  DeactiveOnAwake() = default;
  DeactiveOnAwake(const DeactiveOnAwake&) = default;

 protected:
  void Awake() override { sceneObject()->SetActive(false); }
};
