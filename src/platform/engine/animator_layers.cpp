/*
 * Answers which layer a state is listed on, and which event keys belong to it, by reading
 * components afresh on each call. Nothing is cached, so changes to the layer components show in
 * the next answer.
 */
#include "platform/engine/animator_layers.h"

#include <algorithm>

#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kAnimatorLayerFields = [] {
  TemplateTypes::Register<AnimatorLayer>()
      .Field("index", &AnimatorLayer::index)
      .Field("layerName", &AnimatorLayer::layerName)
      .Field("states", &AnimatorLayer::states);
  return true;
}();
}  // namespace

// Gaps count as layers: indexes 0 and 3 alone give 4. Negative indexes are ignored, and the result
// is at least 1, even without an object.
int AnimatorLayers::layerCount(const Animator& animator) {
  (void)kAnimatorLayerFields;
  int count = 1;
  auto object = animator.sceneObject();
  if (!object) return count;
  for (const auto& layer : object->GetComponents<AnimatorLayer>()) {
    if (layer && layer->index >= 0) count = std::max(count, layer->index + 1);
  }
  return count;
}

// If several layers list the state, the first component found decides, not the lowest index.
int AnimatorLayers::LayerOf(const Animator& animator, const std::string& stateName) {
  auto object = animator.sceneObject();
  if (!object) return 0;
  for (const auto& layer : object->GetComponents<AnimatorLayer>()) {
    if (layer && std::find(layer->states.begin(), layer->states.end(), stateName) != layer->states.end())
      return layer->index;
  }
  return 0;
}

std::vector<AnimatorLayers::StateLayer> AnimatorLayers::States(const Animator& animator) {
  std::vector<StateLayer> states;
  for (const AnimatorState* state : animator.AnimationClips()) {
    if (state) states.push_back(StateLayer{state->stateName, LayerOf(animator, state->stateName)});
  }
  return states;
}

// Keys with equal times keep their component order. The pointers refer to the components
// themselves and do not keep them alive.
std::vector<const AnimationEventKey*> AnimatorLayers::EventsOf(const Animator& animator, const std::string& stateName) {
  std::vector<const AnimationEventKey*> events;
  auto object = animator.sceneObject();
  if (!object) return events;
  for (const auto& key : object->GetComponents<AnimationEventKey>()) {
    if (key && key->stateName == stateName) events.push_back(key.Get());
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEventKey* a, const AnimationEventKey* b) { return a->time < b->time; });
  return events;
}

}  // namespace Engine
