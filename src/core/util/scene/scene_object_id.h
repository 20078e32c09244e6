#pragma once
// The plain id marker: a component that names its object with an id text,
// findable under the find type "SceneObjects", and that reports its enabling
// and disabling to the trigger system.
#include <functional>
#include <string>

#include "core/util/scene/find_scene_object.h"

namespace Zov::Utility::SceneObjectID {

class ComponentSceneObjectID : public Engine::Component,
                               public Scene::FindSceneObject::IFindSceneObject<Scene::FindSceneObject::FindTypes::SceneObjects> {
 public:
  // Set when the scene is authored.
  std::string Id;

  // Its scene object when `id` is not empty, equals Id exactly and the object
  // is active in the hierarchy; else none.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;

  // Where the activation facts go: the trigger system installs a reporter
  // that posts one TriggerActivated fact with target
  // "ComponentSceneObjectID:" + Id and the activation flag. None: dropped.
  using TriggerReporter = std::function<void(const std::string& target, bool activation)>;
  static void SetTriggerReporter(TriggerReporter reporter);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class SceneObjectID {
 public:
  // The first active marker whose Id is not empty and equals `id`; none for an
  // empty id or no match.
  static Engine::Ref<ComponentSceneObjectID> GetComponentSceneObjectID(const std::string& id);
  static Engine::Ref<Engine::SceneObject> GetSceneObject(const std::string& id);
};

}  // namespace Zov::Utility::SceneObjectID
