#pragma once
// Finding the scene object that data names by a find type name and an id
// ("ModuleState", "commandcenter"): every live, active component of a class
// that declared itself findable under that type is asked in turn.
//
// A findable component implements IFindSceneObject<FindTypes::X> once per
// find type it serves and is registered once at start-up:
//   class UiFleetSlot : public Engine::Component,
//                       public IFindSceneObject<FindTypes::FleetSlot> { ... };
//   FindSceneObject::RegisterServingClass<UiFleetSlot>();
// Registration order stands for the program's declaration order.
#include <bitset>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/scene_object.h"

namespace Zov::Scene::FindSceneObject {

// The marker of find types: classes without members named only by their short name.
class IBaseFindSceneObjectType {
 public:
  virtual ~IBaseFindSceneObjectType() = default;
};

namespace FindTypes {
class ButtonModuleUpgrade : public IBaseFindSceneObjectType {};
class ButtonModuleUpgradeCondition : public IBaseFindSceneObjectType {};
class Chapter : public IBaseFindSceneObjectType {};
class Event : public IBaseFindSceneObjectType {};
class FleetSlot : public IBaseFindSceneObjectType {};
class SceneObjects : public IBaseFindSceneObjectType {};
class HudModuleState : public IBaseFindSceneObjectType {};
class HudSelectMine : public IBaseFindSceneObjectType {};
class IconCaptain : public IBaseFindSceneObjectType {};
class IconCaptainDuty : public IBaseFindSceneObjectType {};
class IconTechCategory : public IBaseFindSceneObjectType {};
class Item : public IBaseFindSceneObjectType {};
class MenuEventCategory : public IBaseFindSceneObjectType {};
class MenuMailCategory : public IBaseFindSceneObjectType {};
class MenuRingCommand : public IBaseFindSceneObjectType {};
class MinePlatform : public IBaseFindSceneObjectType {};
class Mission : public IBaseFindSceneObjectType {};
class MissionChapter : public IBaseFindSceneObjectType {};
class ModuleObject : public IBaseFindSceneObjectType {};
class ModuleState : public IBaseFindSceneObjectType {};
class SelectShipTier : public IBaseFindSceneObjectType {};
class SkillCommander : public IBaseFindSceneObjectType {};
class SkillTech : public IBaseFindSceneObjectType {};
class StationBuff : public IBaseFindSceneObjectType {};
class VIPGrade : public IBaseFindSceneObjectType {};
}  // namespace FindTypes

// Every find type of the program.
using AllFindTypes =
    std::tuple<FindTypes::ButtonModuleUpgrade, FindTypes::ButtonModuleUpgradeCondition, FindTypes::Chapter,
               FindTypes::Event, FindTypes::FleetSlot, FindTypes::SceneObjects, FindTypes::HudModuleState,
               FindTypes::HudSelectMine, FindTypes::IconCaptain, FindTypes::IconCaptainDuty,
               FindTypes::IconTechCategory, FindTypes::Item, FindTypes::MenuEventCategory,
               FindTypes::MenuMailCategory, FindTypes::MenuRingCommand, FindTypes::MinePlatform, FindTypes::Mission,
               FindTypes::MissionChapter, FindTypes::ModuleObject, FindTypes::ModuleState,
               FindTypes::SelectShipTier, FindTypes::SkillCommander, FindTypes::SkillTech, FindTypes::StationBuff,
               FindTypes::VIPGrade>;
inline constexpr size_t kFindTypeCount = std::tuple_size_v<AllFindTypes>;

// The short class name of a find type ("ModuleState").
std::string FindTypeName(const std::type_info& type);

class IBaseFindSceneObeject {
 public:
  virtual ~IBaseFindSceneObeject() = default;
  // The matching scene object, or none when the id does not match or it is not showing.
  virtual Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) = 0;
};

template <class T>
  requires std::is_base_of_v<IBaseFindSceneObjectType, T>
class IFindSceneObject : public virtual IBaseFindSceneObeject {};

class FindSceneObject : public Engine::Component {
 public:
  // A serving class, with the find types it implements.
  struct ServingClass {
    const Engine::ComponentType* type;
    std::bitset<kFindTypeCount> serves;
    IBaseFindSceneObeject* (*cast)(Engine::Component*);
  };

  // The single lookup component, made on first use under "Singleton - [FindSceneObject]"
  // and kept across scene loads.
  static Engine::Ref<FindSceneObject> instance();

  // The first scene object a serving component returns; none when nothing
  // answers (silently) or the request is bad (one error line).
  static Engine::Ref<Engine::SceneObject> Get(const std::string& id, const std::string& findSceneObjectTypeName);
  template <class T>
  static Engine::Ref<Engine::SceneObject> Get(const std::string& id) {
    return Get(id, FindTypeName(typeid(T)));
  }

  // Builds the find type registry now (otherwise it is built on first need).
  static void GenerateFindSceneObjectTypes();
  // The serving classes of a find type, in registration order; none for an
  // empty or unknown name.
  static const std::vector<ServingClass>* GetFindSceneObjectTypes(const std::string& name);
  // Find type name to its index in AllFindTypes.
  static const std::map<std::string, size_t>& findingsObjectTypes();
  static const std::map<std::string, std::vector<ServingClass>>& findSceneObjectTypes();

  template <class C>
  static void RegisterServingClass() {
    static_assert(std::is_base_of_v<Engine::Component, C>, "a findable class is a component");
    ServingClass s{&Engine::ComponentType::Of<C>(), ServedBy<C>(std::make_index_sequence<kFindTypeCount>()),
                   [](Engine::Component* c) -> IBaseFindSceneObeject* { return dynamic_cast<C*>(c); }};
    Register(s);
  }

 private:
  template <class C, size_t... I>
  static std::bitset<kFindTypeCount> ServedBy(std::index_sequence<I...>) {
    std::bitset<kFindTypeCount> bits;
    ((bits[I] = std::is_base_of_v<IFindSceneObject<std::tuple_element_t<I, AllFindTypes>>, C>), ...);
    return bits;
  }
  static void Register(const ServingClass& serving);
};

}  // namespace Zov::Scene::FindSceneObject
