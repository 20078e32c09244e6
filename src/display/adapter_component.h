#pragma once
// The part adapter of a composed model: a hull template that carries it has
// its parts (turrets, modules, lights, effects) attached when an instance is
// handed out (MakeCombine) and taken off again when the instance goes back
// (ClearPart). The authored part list arrives with the model data of the
// graphics services; until then an adapter has no parts to attach, and the
// pooled asset manager already calls both at the right moments.
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace Zov::Scene::Display::Combination {

class AdapterComponent : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Combination.AdapterComponent";

  // One attached part: its kind and its object.
  struct Part {
    int32_t Type = 0;
    Engine::Ref<Engine::SceneObject> SceneObject;
  };

  // Takes earlier parts off, then attaches the parts under `root` (the
  // component's own node without one).
  virtual void MakeCombine(const Engine::Ref<Engine::Transform>& root);
  virtual void MakeCombine();
  // Takes every part off and forgets it.
  virtual void ClearPart();

  const std::vector<Part>& Parts() const { return _parts; }

 protected:
  std::vector<Part> _parts;
};

}  // namespace Zov::Scene::Display::Combination
