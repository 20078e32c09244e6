/*
 * Keeps an ordered list of one container per station module and carries change callbacks across
 * re-registration. Records enter through Arrange or Resister, CreateFor picks the target and
 * record classes from the module type, and the container lands in the list that the GetAll,
 * GetUnique and GetManagedModuleDatas lookups walk. Callbacks take a second path: WrapperOf adapts
 * the caller's callback, and ModuleAttach notes which module id it was added to, so that Resister
 * can move it to a new container. Both paths share the state behind ModuleStore(). A module has to
 * be registered before a callback can be attached to it.
 */
#include "data/store/categories/module.h"

#include <algorithm>
#include <unordered_map>

#include "data/state/base/module_data.h"
#include "data/state/base/module_targets.h"
#include "data/store/categories/attached_callbacks.h"
#include "data/store/managed_data.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;

namespace {

// The three collections depend on one another: the list says which ids exist, the wrapper map
// finds a caller's wrapper again, and the attached record says which ids the wrappers were added
// to. Code that drops a module or resets the category has to keep them in step.
struct ModuleState {
  // _resisteredModules, in registration order.
  std::vector<std::pair<std::string, IManagedDataPtr>> _resisteredModules;
  // _moduleDataCallbacks: the caller's callback (by identity) and its wrapper.
  std::unordered_map<const void*, Callback<ITargetData<>>> _moduleDataCallbacks;
  // The wrappers added to each module id's container, in order: a module
  // registered again hands them to its new container, so its subscribers
  // follow the new target once the old container is disposed.
  AttachedCallbacks _moduleAttached;
  // These two are not tied to a module id. They are null until Init has run, which is why their
  // accessors test them first, and a later Init replaces them.
  std::shared_ptr<IManagedData<T::CommandCenterLevelUpReward>> _commandCenterLevelUpReward;
  std::shared_ptr<IManagedData<T::NuclearFavorites>> _nuclearFavorites;
};

// The static is local to the function, so it is constructed at the first call and not during
// static initialisation, where the order between source files is not fixed.
ModuleState& ModuleStore() {
  static Engine::ResettableStatic<ModuleState> state("Zov.Data.Manager.Module");
  return *state;
}

// Pairs a target class with the record class of the same module type and keys the container by the
// module id. The target is a fresh, default-constructed one. The module is dereferenced without a
// test, so the caller must pass a non-null one, as Resister does.
template <class TTarget, class TRecord>
IManagedDataPtr MakeContainer(const std::shared_ptr<P::ModuleBase>& module) {
  return ManagedData<TTarget, TRecord>::Create(module->module_id, *module, std::make_shared<TTarget>());
}

// The container of a module of a registered type; null for none, max and unknown types.
IManagedDataPtr CreateFor(const std::shared_ptr<P::ModuleBase>& module) {
  // A new module type needs its own case here and also has to fall inside the range that Resister
  // accepts; with one of the two missing, the module is not registered.
  switch (module->ModuleType()) {
    case EModuleType::commandcenter: return MakeContainer<T::CommandCenterData, P::commandcenter_module>(module);
    case EModuleType::exchange: return MakeContainer<T::ExchangeData, P::exchange_module>(module);
    case EModuleType::shipresearch: return MakeContainer<T::ShipResearchData, P::shipresearch_module>(module);
    case EModuleType::market: return MakeContainer<T::MarketData, P::market_module>(module);
    case EModuleType::maintenance: return MakeContainer<T::MaintenanceData, P::maintenance_module>(module);
    case EModuleType::storage: return MakeContainer<T::StorageData, P::storage_module>(module);
    case EModuleType::crafting: return MakeContainer<T::CraftingData, P::crafting_module>(module);
    case EModuleType::radar: return MakeContainer<T::RadarData, P::radar_module>(module);
    case EModuleType::turret: return MakeContainer<T::TurretData, P::turret_module>(module);
    case EModuleType::mothertower: return MakeContainer<T::MotherTowerData, P::mothertower_module>(module);
    case EModuleType::embassy: return MakeContainer<T::EmbassyData, P::embassy_module>(module);
    case EModuleType::manufacture: return MakeContainer<T::ManufactureData, P::manufacture_module>(module);
    case EModuleType::laboratory: return MakeContainer<T::LaboratoryData, P::laboratory_module>(module);
    case EModuleType::quiz: return MakeContainer<T::QuizData, P::quiz_module>(module);
    case EModuleType::shipmanagement: return MakeContainer<T::ShipManagementData, P::shipmanagement_module>(module);
    case EModuleType::controlcenter: return MakeContainer<T::ControlCenterData, P::controlcenter_module>(module);
    case EModuleType::shelter: return MakeContainer<T::ShelterData, P::shelter_module>(module);
    case EModuleType::harbor: return MakeContainer<T::HarborData, P::harbor_module>(module);
    case EModuleType::supplyship: return MakeContainer<T::SupplyShipData, P::supplyship_module>(module);
    case EModuleType::shipfactory_1: return MakeContainer<T::ShipFactory1Data, P::shipfactory_1_module>(module);
    case EModuleType::shipfactory_2: return MakeContainer<T::ShipFactory2Data, P::shipfactory_2_module>(module);
    case EModuleType::shipfactory_3: return MakeContainer<T::ShipFactory3Data, P::shipfactory_3_module>(module);
    case EModuleType::shipfactory_4: return MakeContainer<T::ShipFactory4Data, P::shipfactory_4_module>(module);
    case EModuleType::blackmarket: return MakeContainer<T::blackmarketData, P::blackmarket_module>(module);
    case EModuleType::nuclear: return MakeContainer<T::nuclearData, P::nuclear_module>(module);
    case EModuleType::adventuregate: return MakeContainer<T::adventuregateData, P::adventuregate_module>(module);
    case EModuleType::dragontower: return MakeContainer<T::dragontowerData, P::dragontower_module>(module);
    case EModuleType::mineplatform: return MakeContainer<T::mineplatformData, P::mineplatform_module>(module);
    case EModuleType::mine: return MakeContainer<T::MineData, P::mine_module>(module);
    case EModuleType::fundcenter: return MakeContainer<T::fundcenterData, P::fundcenter_module>(module);
    case EModuleType::eventcenter: return MakeContainer<T::eventcenterData, P::eventcenter_module>(module);
    case EModuleType::rewardcenter: return MakeContainer<T::rewardcenterData, P::rewardcenter_module>(module);
    case EModuleType::rank: return MakeContainer<T::rankData, P::rank_module>(module);
    case EModuleType::sectorarchive: return MakeContainer<T::sectorachieveData, P::sectorarchive_module>(module);
    case EModuleType::broadcenter: return MakeContainer<T::broadcenterData, P::broadcenter_module>(module);
    default: return nullptr;
  }
}

// Gives null both for a null container and for a target that is not a ModuleData, so callers can
// filter with one test.
std::shared_ptr<T::ModuleData> ModuleOf(const IManagedDataPtr& data) {
  return data ? std::dynamic_pointer_cast<T::ModuleData>(data->Data()) : nullptr;
}

// Containers report a plain ITargetData, while callers want a ModuleData, so the wrapper does the
// cast. Wrappers are found by the address of the callback: adding the same callback to two modules
// yields one wrapper, and a later removal can name exactly the object that was attached. The
// callback must not be null. If a target is not a ModuleData, the callback receives null.
Callback<ITargetData<>> WrapperOf(const Manager::Module::ModuleCallback& callback) {
  auto& wrappers = ModuleStore()._moduleDataCallbacks;
  auto found = wrappers.find(callback.get());
  if (found != wrappers.end()) return found->second;
  // The lambda captures the callback handle by value, so the wrapper does not depend on the
  // caller's variable, which may be gone when a change arrives.
  auto wrapper = MakeCallback<ITargetData<>>([callback](const ITargetDataPtr& target) {
    (*callback)(std::dynamic_pointer_cast<T::ModuleData>(target));
  });
  wrappers.emplace(callback.get(), wrapper);
  return wrapper;
}

// Attaching goes through the shared record and not straight to the container; a wrapper missing
// from that record would not be handed over when the module is registered again.
void ModuleAttach(const IManagedDataPtr& data, const Callback<ITargetData<>>& wrapper) {
  AttachCallback(ModuleStore()._moduleAttached, data, wrapper);
}

void ModuleDetach(const IManagedDataPtr& data, const Callback<ITargetData<>>& wrapper) {
  DetachCallback(ModuleStore()._moduleAttached, data, wrapper);
}

}  // namespace

// The handles of the four notices are not kept in this category, while the last two are stored
// because accessors below return their values.
void Manager::Module::Init() {
  ManagedData<T::CommandCenterHpUpdate, P::commandcenter_hp_update>::Create(std::make_shared<T::CommandCenterHpUpdate>());
  ManagedData<T::AddMine, P::OnAddMine>::Create(std::make_shared<T::AddMine>());
  ManagedData<T::DestroyMine, P::OnDestroyMine>::Create(std::make_shared<T::DestroyMine>());
  ManagedData<T::MineGatherNotify, P::OnMineGatherNotify>::Create(std::make_shared<T::MineGatherNotify>());
  ModuleStore()._commandCenterLevelUpReward = ManagedData<T::CommandCenterLevelUpReward>::Create();
  ModuleStore()._nuclearFavorites = ManagedData<T::NuclearFavorites>::Create();
}

// The three collections are emptied before Init so that no wrapper or attachment outlives the list
// it belongs to. Callers have to register modules and add their callbacks again afterwards.
void Manager::Module::Reset() {
  ModuleStore()._resisteredModules.clear();
  ModuleStore()._moduleDataCallbacks.clear();
  ModuleStore()._moduleAttached.clear();
  Init();
}

// Returns the live list by reference and not a copy. Registering or unregistering a module while
// looping over it would invalidate the loop's iterators.
const std::vector<std::pair<std::string, IManagedDataPtr>>& Manager::Module::Registered() {
  Manager::EnsureCreated();
  return ModuleStore()._resisteredModules;
}

void Manager::Module::Resister(const std::shared_ptr<P::ModuleBase>& module) {
  Manager::EnsureCreated();
  if (!module) return;
  const int32_t type = static_cast<int32_t>(module->ModuleType());
  // Tested before anything is changed: a record of type 0 or 36 returns here, and a module already
  // registered under the same id keeps its container.
  if (type < 1 || type > 35) return;
  auto& modules = ModuleStore()._resisteredModules;
  auto place = std::find_if(modules.begin(), modules.end(), [&](const auto& e) { return e.first == module->module_id; });
  const bool known = place != modules.end();
  // The position is worked out before the erase, which invalidates the iterator. With a, b, c
  // registered, registering b again gives index 1, the erase leaves a, c, and the new container
  // goes back in between them. An unknown id gets index 3 and is appended.
  const size_t index = known ? static_cast<size_t>(place - modules.begin()) : modules.size();
  // The old container is disposed once the new one holds its subscribers:
  // a screen that follows the module follows its new target.
  const IManagedDataPtr old = known ? place->second : nullptr;
  // The id is released in both the list and the manager's registry before the new container is
  // created under the same id. The copy in old keeps the previous container alive meanwhile.
  if (known) {
    modules.erase(place);
    Manager::UnresisterManagedData(module->module_id);
  }
  IManagedDataPtr container = CreateFor(module);
  if (old) {
    if (container) {
      for (const auto& wrapper : ModuleStore()._moduleAttached[module->module_id]) container->AddCallback(wrapper);
    } else {
      // With no new container there is nobody to hand the wrappers to, so the attachments of this
      // id are dropped along with the old container.
      ModuleStore()._moduleAttached.erase(module->module_id);
    }
    old->Dispose();
  }
  // Null containers are not stored, and lookups such as GetAll by resource rely on that when they
  // dereference an entry without a test. If the id was known, its old entry is already gone at
  // this point.
  if (!container) return;
  // The clamp keeps the insert position inside the list should it have become shorter since the
  // index was taken.
  modules.insert(modules.begin() + static_cast<std::ptrdiff_t>(std::min(index, modules.size())),
                 {module->module_id, container});
}

void Manager::Module::Unresister(const std::string& moduleId) {
  Manager::EnsureCreated();
  // The container is disposed, not only forgotten: left subscribed, its
  // update event would keep the old target alive and every later record of
  // the module would run once more per registration.
  std::vector<IManagedDataPtr> gone;
  // The handles are copied out first, so the containers stay alive after their entries are erased
  // and can be disposed once the list no longer shows them.
  for (const auto& [id, container] : ModuleStore()._resisteredModules) {
    if (id == moduleId && container) gone.push_back(container);
  }
  std::erase_if(ModuleStore()._resisteredModules, [&](const auto& e) { return e.first == moduleId; });
  ModuleStore()._moduleAttached.erase(moduleId);
  // When the list held no container for the id, there is nothing to dispose and just the manager's
  // registry is told to drop it.
  if (gone.empty()) Manager::UnresisterManagedData(moduleId);
  for (const IManagedDataPtr& container : gone) container->Dispose();
}

// Brings the list in line with the given set. With a, b registered and b, c given, a is
// unregistered, b is registered again in its place with a new target, and c is appended. Null
// entries in the input are tolerated, and an empty input unregisters everything.
void Manager::Module::Arrange(const std::vector<std::shared_ptr<P::ModuleBase>>& modules) {
  Manager::EnsureCreated();
  // Ids are collected as copies because Unresister erases from the list being walked, and a
  // reference to an id inside that list would dangle during the call.
  std::vector<std::string> gone;
  for (const auto& entry : ModuleStore()._resisteredModules) {
    const std::string& id = entry.first;
    const bool kept = std::any_of(modules.begin(), modules.end(), [&](const auto& m) { return m && m->module_id == id; });
    if (!kept) gone.push_back(id);
  }
  for (const std::string& id : gone) Unresister(id);
  for (const auto& module : modules) Resister(module);
}

// Asks the manager's registry by id instead of walking the ordered list.
std::shared_ptr<T::ModuleData> Manager::Module::Get(const std::string& moduleId) {
  return Manager::GetTargetData<T::ModuleData>(moduleId);
}

// Filters on the type reported by the target, and the result follows list order, which survives
// re-registration. GetUnique depends on that order.
std::vector<std::shared_ptr<T::ModuleData>> Manager::Module::GetAll(EModuleType type) {
  std::vector<std::shared_ptr<T::ModuleData>> found;
  for (const auto& [id, data] : Registered()) {
    if (auto module = ModuleOf(data); module && module->ModuleType() == type) found.push_back(module);
  }
  return found;
}

// Targets that are not MineData are passed over by the cast, so the resource comparison is made on
// mines alone.
std::vector<std::shared_ptr<T::MineData>> Manager::Module::GetAll(EResourceType type) {
  std::vector<std::shared_ptr<T::MineData>> found;
  for (const auto& [id, data] : Registered()) {
    auto mine = std::dynamic_pointer_cast<T::MineData>(data->Data());
    if (mine && mine->ResourceType == type) found.push_back(mine);
  }
  return found;
}

// Applies no filter: the result has one entry per registration, in the same positions as the list.
std::vector<std::shared_ptr<T::ModuleData>> Manager::Module::GetAll() {
  std::vector<std::shared_ptr<T::ModuleData>> found;
  for (const auto& [id, data] : Registered()) found.push_back(ModuleOf(data));
  return found;
}

// With several modules of the type, the one registered first wins. Because re-registering keeps a
// module's place, the answer does not shift when that module is refreshed.
std::shared_ptr<T::ModuleData> Manager::Module::GetUnique(EModuleType type) {
  auto all = GetAll(type);
  return all.empty() ? nullptr : all.front();
}

std::shared_ptr<T::ModuleData> Manager::Module::GetUnique(EResourceType type) {
  auto all = GetAll(type);
  return all.empty() ? nullptr : std::static_pointer_cast<T::ModuleData>(all.front());
}

// Returns copies of the handles, so a caller can loop over the result even if the registered list
// changes meanwhile.
std::vector<IManagedDataPtr> Manager::Module::GetManagedModuleDatas(EModuleType type) {
  std::vector<IManagedDataPtr> found;
  for (const auto& [id, data] : Registered()) {
    if (auto module = ModuleOf(data); module && module->ModuleType() == type) found.push_back(data);
  }
  return found;
}

std::vector<IManagedDataPtr> Manager::Module::GetManagedModuleDatas(EResourceType type) {
  std::vector<IManagedDataPtr> found;
  for (const auto& [id, data] : Registered()) {
    auto mine = std::dynamic_pointer_cast<T::MineData>(data->Data());
    if (mine && mine->ResourceType == type) found.push_back(data);
  }
  return found;
}

// The container is looked up at the time of the call, so an id without one gets nothing attached,
// and registering it later does not make up for that.
void Manager::Module::AddOnChangeCallback(const std::string& moduleId, const ModuleCallback& callback) {
  Manager::EnsureCreated();
  if (!callback) return;
  auto wrapper = WrapperOf(callback);
  if (IManagedDataPtr data = Manager::GetManagedData(moduleId)) ModuleAttach(data, wrapper);
}

// A callback that was never added, or was already removed, has no wrapper and is ignored.
void Manager::Module::RemoveOnChangeCallback(const std::string& moduleId, const ModuleCallback& callback) {
  Manager::EnsureCreated();
  if (!callback) return;
  auto& wrappers = ModuleStore()._moduleDataCallbacks;
  auto found = wrappers.find(callback.get());
  if (found == wrappers.end()) return;
  if (IManagedDataPtr data = Manager::GetManagedData(moduleId)) ModuleDetach(data, found->second);
  // Erased last, since found->second is still used by the detach above and would dangle
  // afterwards.
  wrappers.erase(found);
}

// Covers the modules of the type present now. One that arrives later under a new id is not
// followed, but one registered again under a known id keeps its wrapper through the attached
// record.
void Manager::Module::AddOnChangeCallbackAll(EModuleType type, const ModuleCallback& callback) {
  Manager::EnsureCreated();
  if (!callback) return;
  auto wrapper = WrapperOf(callback);
  for (const IManagedDataPtr& data : GetManagedModuleDatas(type)) ModuleAttach(data, wrapper);
}

// Walks the modules that have the type at this moment and detaches the shared wrapper from them
// before forgetting it.
void Manager::Module::RemoveOnChangeCallbackAll(EModuleType type, const ModuleCallback& callback) {
  Manager::EnsureCreated();
  if (!callback) return;
  auto& wrappers = ModuleStore()._moduleDataCallbacks;
  auto found = wrappers.find(callback.get());
  if (found == wrappers.end()) return;
  for (const IManagedDataPtr& data : GetManagedModuleDatas(type)) ModuleDetach(data, found->second);
  wrappers.erase(found);
}

// Hands out the container's current value, or null if Init has not stored a container yet.
std::shared_ptr<T::CommandCenterLevelUpReward> Manager::Module::CommandCenterLevelUpReward() {
  Manager::EnsureCreated();
  return ModuleStore()._commandCenterLevelUpReward ? ModuleStore()._commandCenterLevelUpReward->Value() : nullptr;
}

std::shared_ptr<T::NuclearFavorites> Manager::Module::NuclearFavorites() {
  Manager::EnsureCreated();
  return ModuleStore()._nuclearFavorites ? ModuleStore()._nuclearFavorites->Value() : nullptr;
}

}  // namespace Zov::Data
