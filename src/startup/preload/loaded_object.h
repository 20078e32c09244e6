#pragma once
// Scene objects that are expensive to build, kept under a text key so that a
// mode entered again finds them instead of loading them anew. The registry
// empties itself when the session ends (back to the intro or to the patch
// scene). An entry does not keep its object alive: an object destroyed with
// its parent leaves an entry that reads as none.
#include <map>
#include <memory>
#include <string>

#include "core/pool/x_singleton_scene_object.h"
#include "core/util/game/bundle_define.h"

namespace Zov::Data {
enum class EModuleType : int32_t;
enum class EResourceType : int32_t;
}  // namespace Zov::Data

namespace Zov::Scene::PreLoad {

class LoadedObject : public XSingletonSceneObject<LoadedObject> {
 public:
  static constexpr const char* FullName = "Zov.Scene.PreLoad.LoadedObject";
  using Kind = ::BundleDefine::bundleKind;

  static bool Contains(const std::string& key);
  // Registers the object under the key, re-parented under `parent` (the
  // registry's own object when none); an existing entry is never replaced.
  static void Add(const std::string& key, const Engine::Ref<Engine::SceneObject>& object,
                  const Engine::Ref<Engine::Transform>& parent);
  static void Add(const std::string& key, const Engine::Ref<Engine::SceneObject>& object);
  // Destroys the object (when it still exists) and forgets the key; false
  // when there is no registry or no such key.
  static bool Remove(const std::string& key);
  // The key's object (none once destroyed); an unknown key loads the asset,
  // registers the new instance and returns it (none when it cannot be loaded).
  static Engine::Ref<Engine::SceneObject> Get(Kind kind, const std::string& key, const std::string& assetName,
                                              const Engine::Ref<Engine::Transform>& parent);
  static Engine::Ref<Engine::SceneObject> Get(Kind kind, const std::string& key, const std::string& assetName);
  static Engine::Ref<Engine::SceneObject> Get(Kind kind, const std::string& assetName);
  static Engine::Ref<Engine::SceneObject> Get(Kind kind, const std::string& assetName,
                                              const Engine::Ref<Engine::Transform>& parent);
  // A new instance of the asset's template, or none when it is missing.
  static Engine::Ref<Engine::SceneObject> Load(Kind kind, const std::string& assetName);

  // Module objects, keyed by their module asset name and hung under the home
  // base's module manager.
  class Module {
   public:
    static bool Contains(Zov::Data::EModuleType type);
    static bool Contains(int32_t minePlatformNumber);
    static bool Contains(Zov::Data::EResourceType mineResource);
    // Registers the object (when it exists and the key is new).
    static void AddModule(const std::string& assetName, const Engine::Ref<Engine::SceneObject>& object);
    static void AddModule(Zov::Data::EModuleType type, const Engine::Ref<Engine::SceneObject>& object);
    static void AddModule(int32_t minePlatformNumber, const Engine::Ref<Engine::SceneObject>& object);
    static void AddModule(Zov::Data::EResourceType mineResource, const Engine::Ref<Engine::SceneObject>& object);
    // The registered object, else a new one of the `lobbymodule` bundle.
    static Engine::Ref<Engine::SceneObject> GetModule(const std::string& assetName);
    static Engine::Ref<Engine::SceneObject> GetModule(Zov::Data::EModuleType type);
    static Engine::Ref<Engine::SceneObject> GetModule(int32_t minePlatformNumber);
    static Engine::Ref<Engine::SceneObject> GetModule(Zov::Data::EResourceType mineResource);
  };

  // Destroys every registered object that still exists and forgets them all.
  void Release() override;
  void Init() override;

 protected:
  void OnBeginDestroy() override;

 private:
  std::map<std::string, Engine::Ref<Engine::SceneObject>> _loadedObjects;
  std::shared_ptr<const void> onIntro_;
  std::shared_ptr<const void> onPatch_;
};

// Registers its own scene object under its asset name (else the object's
// name) when it is created.
class AddToLoadedObject : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.PreLoad.AddToLoadedObject";
  ::BundleDefine::bundleKind bundleKind = ::BundleDefine::bundleKind::lobby;
  std::string assetName;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::PreLoad

namespace Zov::Scene::Ui::Content::Intro {

// The loading tips of the patch and login progress screens.
class TipStrings {
 public:
  static constexpr int32_t kTips[] = {104244, 104245, 104246, 104247, 104248,
                                      104249, 104250, 104251, 104252, 104253};
  // One of the ten, each as likely, as localised text.
  static std::string GetTip();
};

}  // namespace Zov::Scene::Ui::Content::Intro
