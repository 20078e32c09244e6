#pragma once
// Shows one random member of a group when created: every listed object is
// hidden, then one drawn uniformly is shown.
#include <vector>

#include "platform/engine/scene_object.h"

namespace Zov::Scene {

class RandomSceneObjectActivator : public Engine::Component {
 public:
  // Set when the scene is authored.
  std::vector<Engine::Ref<Engine::SceneObject>> SceneobjectList;

  void VisitReferences(Engine::ReferenceVisitor& visit) override { visit(SceneobjectList); }

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene
