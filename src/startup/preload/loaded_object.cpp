/*
 * Keeps built scene objects in one map under text keys, so that a later request finds the object
 * instead of loading its asset again. The Get forms all lead to the one that takes both a key and
 * a parent, which looks the key up and on a miss calls Load and then Add. The module functions
 * turn a type, a number or a resource into an asset name and use that name as the key. Init
 * subscribes the registry to two scene notices that make it Release itself, and OnBeginDestroy
 * withdraws them. A component that registers its own object and a picker of loading tips complete
 * the code.
 */
#include "startup/preload/loaded_object.h"

#include "data/records/resource_type.h"
#include "lobby/lobby_module_manager.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"
#include "startup/assetbundle/resource_manager.h"

namespace Zov::Scene::PreLoad {

namespace {
using IntroNotice = Zov::Data::Target::OnGoToIntroScene;
using PatchNotice = Zov::Data::Target::OnGoToPatchScene;

// Scenes and templates set the registering component's values.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<AddToLoadedObject>(AddToLoadedObject::FullName)
      .Field("bundleKind", &AddToLoadedObject::bundleKind)
      .Field("assetName", &AddToLoadedObject::assetName);
  // The returned value only initialises the constant; the point is that the registration runs
  // during static initialisation.
  return true;
}();
}  // namespace

void LoadedObject::Init() {
  // Each end of the session empties the registry. The store's reset drops
  // these subscriptions too: Release ends the registry's object, so the next
  // use makes a new registry that subscribes again.
  Engine::Ref<LoadedObject> self(this);
  // The callbacks hold a Ref and test it, so a notice that comes after the object was destroyed
  // does nothing.
  auto intro = Zov::Data::MakeCallback<IntroNotice>([self](const std::shared_ptr<IntroNotice>&) {
    if (self) self->Release();
  });
  auto patch = Zov::Data::MakeCallback<PatchNotice>([self](const std::shared_ptr<PatchNotice>&) {
    if (self) self->Release();
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<IntroNotice>(intro);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<PatchNotice>(patch);
  // Kept because removal needs the same callbacks that were added. The fields are pointers to
  // void, so the header need not know the notice types.
  onIntro_ = intro;
  onPatch_ = patch;
}

void LoadedObject::OnBeginDestroy() {
  if (onIntro_) {
    // The cast is unchecked: onIntro_ may only ever hold an IntroNotice callback, and onPatch_
    // only a PatchNotice one.
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<IntroNotice>(
        std::static_pointer_cast<const Zov::Data::OnChange<IntroNotice>>(onIntro_));
  }
  if (onPatch_) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<PatchNotice>(
        std::static_pointer_cast<const Zov::Data::OnChange<PatchNotice>>(onPatch_));
  }
  // With both handles empty, a second call finds nothing to remove.
  onIntro_.reset();
  onPatch_.reset();
}

void LoadedObject::Release() {
  // The entries move to a local map first, so nothing that Engine::Destroy sets off can alter the
  // map being walked.
  auto objects = std::move(_loadedObjects);
  // A moved-from map is valid but its content is unspecified; clear makes it surely empty.
  _loadedObjects.clear();
  for (auto& [key, object] : objects) {
    if (object) Engine::Destroy(object);
  }
  // The shared pointer is cleared before the object is destroyed, so that no later use picks up a
  // registry on its way out. An object that is not the current instance only gives up its entries.
  if (_instance.Get() == this) {
    _instance = {};
    Engine::Destroy(sceneObject());
  }
}

// Looks at the key alone: an entry whose object was destroyed still counts, and keeps Add from
// using the key until Remove or Release drops it.
bool LoadedObject::Contains(const std::string& key) {
  auto registry = Instance();
  return registry && registry->_loadedObjects.count(key) > 0;
}

void LoadedObject::Add(const std::string& key, const Engine::Ref<Engine::SceneObject>& object,
                       const Engine::Ref<Engine::Transform>& parent) {
  auto registry = Instance();
  // Tested before the re-parenting, so a refused object stays where it was in the scene.
  if (!registry || !object || registry->_loadedObjects.count(key) > 0) return;
  object->transform()->SetParent(parent ? parent : registry->transform());
  registry->_loadedObjects[key] = object;
}

void LoadedObject::Add(const std::string& key, const Engine::Ref<Engine::SceneObject>& object) {
  auto registry = Instance();
  if (registry) Add(key, object, registry->transform());
}

bool LoadedObject::Remove(const std::string& key) {
  // Reads _instance directly, since a removal has no reason to create a registry.
  if (!_instance) return false;
  auto it = _instance->_loadedObjects.find(key);
  if (it == _instance->_loadedObjects.end()) return false;
  // An entry whose object is already gone is still erased and still answers true.
  if (it->second) Engine::Destroy(it->second);
  _instance->_loadedObjects.erase(it);
  return true;
}

Engine::Ref<Engine::SceneObject> LoadedObject::Get(Kind kind, const std::string& key, const std::string& assetName,
                                                   const Engine::Ref<Engine::Transform>& parent) {
  auto registry = Instance();
  if (!registry) return {};
  // On a hit the kind, asset name and parent are ignored. An entry with a destroyed object returns
  // none and is not loaded again while the key stays.
  if (auto it = registry->_loadedObjects.find(key); it != registry->_loadedObjects.end()) return it->second;
  Engine::Ref<Engine::SceneObject> loaded = Load(kind, assetName);
  // A failed load leaves no entry, so the next request for the key tries again.
  if (loaded) Add(key, loaded, parent);
  return loaded;
}

Engine::Ref<Engine::SceneObject> LoadedObject::Get(Kind kind, const std::string& key, const std::string& assetName) {
  auto registry = Instance();
  return registry ? Get(kind, key, assetName, registry->transform()) : Engine::Ref<Engine::SceneObject>();
}

Engine::Ref<Engine::SceneObject> LoadedObject::Get(Kind kind, const std::string& assetName) {
  return Get(kind, assetName, assetName);
}

Engine::Ref<Engine::SceneObject> LoadedObject::Get(Kind kind, const std::string& assetName,
                                                   const Engine::Ref<Engine::Transform>& parent) {
  return Get(kind, assetName, assetName, parent);
}

Engine::Ref<Engine::SceneObject> LoadedObject::Load(Kind kind, const std::string& assetName) {
  auto resources = Zov::Assetbundle::ResourceManager::Instance();
  if (!resources) return {};
  auto operation = resources->LoadAssets(kind, assetName, false);
  Engine::Ref<Engine::SceneObject> prototype =
      operation ? operation->GetAsset<Engine::SceneObject>() : Engine::Ref<Engine::SceneObject>();
  // The asset serves as a template, so each call makes a separate copy. Load registers nothing
  // itself; Get does that.
  return prototype ? Engine::Instantiate(prototype) : Engine::Ref<Engine::SceneObject>();
}

namespace {
using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using Zov::Data::EnumExtension;

// Without a module manager this is none, and Add then hangs the object under the registry instead.
Engine::Ref<Engine::Transform> ModuleParent() {
  auto manager = Zov::Scene::Lobby::Module::Manager::Instance();
  return manager ? manager->transform() : Engine::Ref<Engine::Transform>();
}

std::string MinePlatformName(int32_t number) {
  return EnumExtension::ModuleAssetName(EModuleType::mineplatform, number);
}
std::string MineName(EResourceType resource) { return EnumExtension::ModuleAssetName(EModuleType::mine, resource); }

void AddModuleObject(const std::string& key, const Engine::Ref<Engine::SceneObject>& object) {
  if (!object || LoadedObject::Contains(key)) return;
  LoadedObject::Add(key, object, ModuleParent());
}
}  // namespace

bool LoadedObject::Module::Contains(EModuleType type) {
  return LoadedObject::Contains(EnumExtension::ModuleAssetName(type));
}
// Scoped enums do not convert to integers, so a plain number picks this overload and is read as a
// platform number, never as a module type.
bool LoadedObject::Module::Contains(int32_t minePlatformNumber) {
  return LoadedObject::Contains(MinePlatformName(minePlatformNumber));
}
bool LoadedObject::Module::Contains(EResourceType mineResource) {
  return LoadedObject::Contains(MineName(mineResource));
}
void LoadedObject::Module::AddModule(const std::string& assetName, const Engine::Ref<Engine::SceneObject>& object) {
  AddModuleObject(assetName, object);
}
void LoadedObject::Module::AddModule(EModuleType type, const Engine::Ref<Engine::SceneObject>& object) {
  AddModuleObject(EnumExtension::ModuleAssetName(type), object);
}
void LoadedObject::Module::AddModule(int32_t minePlatformNumber, const Engine::Ref<Engine::SceneObject>& object) {
  AddModuleObject(MinePlatformName(minePlatformNumber), object);
}
void LoadedObject::Module::AddModule(EResourceType mineResource, const Engine::Ref<Engine::SceneObject>& object) {
  AddModuleObject(MineName(mineResource), object);
}
Engine::Ref<Engine::SceneObject> LoadedObject::Module::GetModule(const std::string& assetName) {
  return LoadedObject::Get(Kind::lobbymodule, assetName, ModuleParent());
}
Engine::Ref<Engine::SceneObject> LoadedObject::Module::GetModule(EModuleType type) {
  return GetModule(EnumExtension::ModuleAssetName(type));
}
Engine::Ref<Engine::SceneObject> LoadedObject::Module::GetModule(int32_t minePlatformNumber) {
  return GetModule(MinePlatformName(minePlatformNumber));
}
Engine::Ref<Engine::SceneObject> LoadedObject::Module::GetModule(EResourceType mineResource) {
  return GetModule(MineName(mineResource));
}

// Uses the Add without a parent, so the object moves under the registry. With an empty assetName,
// an object named "Hangar" is stored under "Hangar"; if that key is taken, the object stays where
// it is, unregistered.
void AddToLoadedObject::Awake() {
  (void)kTypes;
  const std::string key = assetName.empty() ? sceneObject()->name() : assetName;
  LoadedObject::Add(key, sceneObject());
}

}  // namespace Zov::Scene::PreLoad

namespace Zov::Scene::Ui::Content::Intro {

std::string TipStrings::GetTip() {
  const int count = static_cast<int>(std::size(kTips));
  // The upper bound is exclusive, so each of the ten is drawn.
  const int index = Zov::Table::Service::RandomRange(0, count);
  // An index outside the table falls back to the first tip: -1 or 10 would both give 104244.
  return Zov::Extension::ToLocalize(kTips[index < 0 || index >= count ? 0 : index]);
}

}  // namespace Zov::Scene::Ui::Content::Intro
