/*
 * Turns a find type name and an id into a scene object by asking live components. Registration
 * fills a list of serving classes; from it, a list per find type is filtered on first request and
 * kept. Get resolves the name to that list, then asks the components of each class until one
 * answers. All of this shares one state record, reached through State(), whose derived parts can
 * be dropped and rebuilt while the registrations stay.
 */
#include "core/util/scene/find_scene_object.h"

#include "core/util/debug/debug.h"
#include "core/util/scene/scene_object_id.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Scene::FindSceneObject {

namespace {

template <size_t... I>
std::vector<std::string> AllNames(std::index_sequence<I...>) {
  return {FindTypeName(typeid(std::tuple_element_t<I, AllFindTypes>))...};
}

struct Registries {
  // Serving classes in registration order; kept across resets (they are the program's).
  std::vector<FindSceneObject::ServingClass> classes;
  bool built_in_registered = false;
  // Built on first need; reset with the engine.
  bool generated = false;
  std::map<std::string, size_t> _findingsObjectTypes;
  std::map<std::string, std::vector<FindSceneObject::ServingClass>> _findSceneObjectTypes;
  Engine::Ref<FindSceneObject> instance;
};

Registries& State() {
  // Keeps `classes` and `built_in_registered` together: registration happens once at start-up, so
  // a cleared list would not be filled again. The rest is rebuilt on demand.
  constexpr auto forgetDerived = [](Registries& s) {
    s.generated = false;
    s._findingsObjectTypes.clear();
    s._findSceneObjectTypes.clear();
    s.instance = {};
  };
  static Engine::ResettableStatic<Registries, Engine::StaticLifetime::NeverEnds> r("Zov.Scene.FindSceneObject",
                                                                                   forgetDerived);
  if (!r->built_in_registered) {
    // Set before registering, because Register calls State() again and would otherwise recurse
    // without end. The built-in marker thus comes first in `classes`, ahead of the class whose
    // registration first led here.
    r->built_in_registered = true;
    FindSceneObject::RegisterServingClass<Utility::SceneObjectID::ComponentSceneObjectID>();
  }
  return *r;
}

}  // namespace

std::string FindTypeName(const std::type_info& type) {
  std::string name = Engine::TypeName(type);
  // Cuts after the last "::", so "A::B::ModuleState" gives "ModuleState"; a name without a
  // qualifier is returned whole.
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void FindSceneObject::Register(const ServingClass& serving) {
  auto& s = State();
  for (const auto& c : s.classes) {
    // A class registered twice keeps its first place and is not asked twice.
    if (*c.type == *serving.type) return;
  }
  s.classes.push_back(serving);
  s._findSceneObjectTypes.clear();  // lists made before this class was known are stale
}

// Adopts a component already in the scene before making a new one; either way it is marked to
// outlive scene loads.
Engine::Ref<FindSceneObject> FindSceneObject::instance() {
  auto& s = State();
  if (s.instance) return s.instance;
  s.instance = Engine::FindObjectOfType<FindSceneObject>();
  if (!s.instance) {
    s.instance = Engine::SceneObject::Create("Singleton - [FindSceneObject]")->AddComponent<FindSceneObject>();
  }
  Engine::DontDestroyOnLoad(s.instance);
  return s.instance;
}

void FindSceneObject::GenerateFindSceneObjectTypes() {
  auto& s = State();
  if (s.generated) return;
  s.generated = true;
  const auto names = AllNames(std::make_index_sequence<kFindTypeCount>());
  // The index is the type's position in AllFindTypes and also its bit in ServingClass::serves.
  // "Chapter", for example, is third, so it maps to 2 and is tested as serves[2].
  for (size_t i = 0; i < names.size(); ++i) s._findingsObjectTypes.emplace(names[i], i);
}

const std::map<std::string, size_t>& FindSceneObject::findingsObjectTypes() {
  GenerateFindSceneObjectTypes();
  return State()._findingsObjectTypes;
}

// Builds nothing: it holds just the find types already requested since the last registration or
// reset.
const std::map<std::string, std::vector<FindSceneObject::ServingClass>>& FindSceneObject::findSceneObjectTypes() {
  return State()._findSceneObjectTypes;
}

// Null means an empty or unknown name. A known find type that no class serves gives an empty list
// instead, which Get passes through without an error line.
const std::vector<FindSceneObject::ServingClass>* FindSceneObject::GetFindSceneObjectTypes(const std::string& name) {
  if (name.empty()) return nullptr;
  GenerateFindSceneObjectTypes();
  auto& s = State();
  auto type = s._findingsObjectTypes.find(name);
  if (type == s._findingsObjectTypes.end()) return nullptr;
  auto it = s._findSceneObjectTypes.find(name);
  if (it == s._findSceneObjectTypes.end()) {
    std::vector<ServingClass> list;
    for (const auto& c : s.classes) {
      if (c.serves[type->second]) list.push_back(c);
    }
    it = s._findSceneObjectTypes.emplace(name, std::move(list)).first;
  }
  // The pointer survives later insertions, as map nodes do not move, but a new registration or a
  // reset clears the map and invalidates it.
  return &it->second;
}

Engine::Ref<Engine::SceneObject> FindSceneObject::Get(const std::string& id, const std::string& findSceneObjectTypeName) {
  instance();
  if (id.empty()) {
    Debug::LogError("FindSceneObject.Get: the id is empty or null.");
    return {};
  }
  if (findSceneObjectTypeName.empty()) {
    Debug::LogError("FindSceneObject.Get: the find type name is empty or null.");
    return {};
  }
  GenerateFindSceneObjectTypes();
  const std::vector<ServingClass>* classes = GetFindSceneObjectTypes(findSceneObjectTypeName);
  if (classes == nullptr) {
    Debug::LogError(findSceneObjectTypeName +
                    " is not served by any findable class: check the find type name of the request.");
    return {};
  }
  for (const ServingClass& c : *classes) {
    for (const auto& component : Engine::ObjectOps::FindObjectsOfType(*c.type)) {
      Engine::Component* p = component.Get();
      if (p == nullptr) continue;
      // Goes through the concrete class, since Engine::Component itself does not lead to the
      // finder interface.
      IBaseFindSceneObeject* finder = c.cast(p);
      if (finder == nullptr) continue;
      Engine::Ref<Engine::SceneObject> found = finder->FindSceneObject(findSceneObjectTypeName, id);
      // The first answer wins, so with the same id in two classes the one registered earlier
      // decides.
      if (found) return found;
    }
  }
  return {};
}

}  // namespace Zov::Scene::FindSceneObject
