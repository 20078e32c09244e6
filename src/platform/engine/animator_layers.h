#pragma once
// The layers of an animator's controller, as template data beside its
// states: a layer component names a layer and the states it holds. States
// that no layer lists belong to the base layer (0); an animator without
// layer components has one layer. The stand-in animator plays one state at
// a time, so a layer tells where a state is listed, not a second pose.
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace Engine {

class Animator;
class AnimationEventKey;

class AnimatorLayer : public Component {
 public:
  int index = 0;
  std::string layerName;
  std::vector<std::string> states;
};

class AnimatorLayers {
 public:
  // 1 + the highest layer index listed on the animator's object.
  static int layerCount(const Animator& animator);
  // The layer that lists the state; 0 when none does.
  static int LayerOf(const Animator& animator, const std::string& stateName);
  // Every state of the controller with its layer, in the controller's order.
  struct StateLayer {
    std::string stateName;
    int layer = 0;
  };
  static std::vector<StateLayer> States(const Animator& animator);
  // The animation events keyed on a state, in time order.
  static std::vector<const AnimationEventKey*> EventsOf(const Animator& animator, const std::string& stateName);
};

}  // namespace Engine
