#pragma once
// The Module category: one container per module of the player's station,
// keyed by the module id and holding a target of the class of the module's
// type; the command-centre level-up reward state and the nuclear favourites.
// The account snapshot arranges the whole set; mine-platform unlocks add
// mines; records then update each module's own container.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/module_type.h"
#include "data/store/manager.h"

namespace Zov::Data::Source::Packet {
struct ModuleBase;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Data::Target {
class ModuleData;
class MineData;
class CommandCenterLevelUpReward;
class NuclearFavorites;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Module : public Manager::IDataCategory {
 public:
  using ModuleCallback = Callback<Target::ModuleData>;

  Module() { Init(); }
  // The four module notices, then the level-up reward and nuclear favourites.
  void Init() override;
  // Forgets every module registration and wrapped callback, then Init.
  void Reset() override;

  // A container for the module (its type's target class, keyed by module id,
  // fed by the module's own records); nothing for a type outside 1 to 35. A
  // module id already registered is registered again in its place, with a new
  // empty target. The record itself is not applied.
  static void Resister(const std::shared_ptr<Source::Packet::ModuleBase>& module);
  // Removes the id from the store's registry and from the category. The
  // container keeps following its records until the next store reset.
  static void Unresister(const std::string& moduleId);
  // Unregisters the ids none of the modules has, then registers every module.
  static void Arrange(const std::vector<std::shared_ptr<Source::Packet::ModuleBase>>& modules);

  // The module target registered under the id, or null.
  static std::shared_ptr<Target::ModuleData> Get(const std::string& moduleId);
  // The targets of the registered modules, in registration order: of a type,
  // mines of a resource, all, or of one target class (a leaf class).
  static std::vector<std::shared_ptr<Target::ModuleData>> GetAll(EModuleType type);
  static std::vector<std::shared_ptr<Target::MineData>> GetAll(EResourceType type);
  static std::vector<std::shared_ptr<Target::ModuleData>> GetAll();
  template <class TModuleData>
  static std::vector<std::shared_ptr<TModuleData>> GetAll() {
    std::vector<std::shared_ptr<TModuleData>> found;
    for (const auto& data : GetManagedModuleDatas<TModuleData>()) found.push_back(data->Value());
    return found;
  }
  // The first of the matching GetAll, or null.
  static std::shared_ptr<Target::ModuleData> GetUnique(EModuleType type);
  static std::shared_ptr<Target::ModuleData> GetUnique(EResourceType type);
  template <class TModuleData>
  static std::shared_ptr<TModuleData> GetUnique() {
    auto all = GetAll<TModuleData>();
    return all.empty() ? nullptr : all.front();
  }

  // The registered containers whose target is of that type, mine resource or class.
  static std::vector<IManagedDataPtr> GetManagedModuleDatas(EModuleType type);
  static std::vector<IManagedDataPtr> GetManagedModuleDatas(EResourceType type);
  template <class TModuleData>
  static std::vector<std::shared_ptr<IManagedData<TModuleData>>> GetManagedModuleDatas() {
    std::vector<std::shared_ptr<IManagedData<TModuleData>>> found;
    for (const auto& [id, data] : Registered()) {
      if (auto typed = std::dynamic_pointer_cast<IManagedData<TModuleData>>(data)) found.push_back(typed);
    }
    return found;
  }

  // Follows one module (by id) or every module of a type registered now.
  // One wrapper serves a callback on every module it was added to and is
  // forgotten at its first removal.
  static void AddOnChangeCallback(const std::string& moduleId, const ModuleCallback& callback);
  static void RemoveOnChangeCallback(const std::string& moduleId, const ModuleCallback& callback);
  static void AddOnChangeCallbackAll(EModuleType type, const ModuleCallback& callback);
  static void RemoveOnChangeCallbackAll(EModuleType type, const ModuleCallback& callback);

  static std::shared_ptr<Target::CommandCenterLevelUpReward> CommandCenterLevelUpReward();
  static std::shared_ptr<Target::NuclearFavorites> NuclearFavorites();

  // _resisteredModules: module id and container, in registration order.
  static const std::vector<std::pair<std::string, IManagedDataPtr>>& Registered();
};

}  // namespace Zov::Data
