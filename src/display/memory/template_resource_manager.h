#pragma once
// Object templates of the bundles turned into scene objects without loading
// the asset again for every copy: the first request of a name loads it once,
// makes one instance and parks it, inactive, under the object pool manager's
// parking object; every request returns a fresh, active copy of it, with no
// parent, named as the cached instance. An expiry step drops the entries not
// asked for in ten minutes of game time (measured at the previous step).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/atlas_define.h"
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
}

namespace Zov::Utility::Memory {

class TemplateResourceManager {
 public:
  static constexpr const char* FullName = "Zov.Utility.Memory.TemplateResourceManager";
  static constexpr float LIFE_TIME = 600.0f;

  struct TemplateObject {
    TemplateObject(Engine::Ref<Engine::SceneObject> instance, float loadTime);
    void Clear();
    Engine::Ref<Engine::SceneObject> _cTemplate;
    float fLivingTime = 0.0f;
    float fUsedStartTime = 0.0f;
  };

  static std::shared_ptr<TemplateResourceManager> Instance();
  static void Release();
  // A copy of `asset` with its root's layer set; none without an asset.
  static Engine::Ref<Engine::SceneObject> Instantiate_ChangeMaterial(const Engine::Ref<Engine::SceneObject>& asset,
                                                                     int layer);
  // An active copy of the named template of the bundle kind; none (with
  // "File not found : <name>") when it does not load.
  Engine::Ref<Engine::SceneObject> CreateTemplate(int bundleKind, const std::string& name, int layer);
  // The same, with the model's meshes prepared on the cached instance before
  // any copy is made: combined by its adapter when it has one, else bound to
  // the atlas of `type` (none for Max).
  Engine::Ref<Engine::SceneObject> Create(int bundleKind, const std::string& name,
                                          Zov::Utility::Atlas::AtlasDefine::TextureType type, int layer);
  void OnUpdate(float elapsedTime);
  void RemoveInList();

  size_t CachedCount() const { return _cTemplateList.size(); }
  bool IsCached(const std::string& name) const { return _cTemplateList.count(name) != 0; }

 private:
  using Prepare = void (*)(const Engine::Ref<Engine::SceneObject>& instance, const std::string& name,
                           Zov::Utility::Atlas::AtlasDefine::TextureType type);
  Engine::Ref<Engine::SceneObject> CreateCopy(int bundleKind, const std::string& name, int layer,
                                              Zov::Utility::Atlas::AtlasDefine::TextureType type, Prepare prepare);

  std::map<std::string, TemplateObject> _cTemplateList;
  std::vector<std::string> _cWillRemoveList;
};

}  // namespace Zov::Utility::Memory
