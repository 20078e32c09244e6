#pragma once
// The part adapter of a composed model: a hull template that carries it has
// its parts (turrets, modules, lights, effects) taken from the pooled asset
// manager, bound to their atlas material and attached to named nodes of the
// hull (MakeCombine), and taken off and given back to their pools again
// (ClearPart). The pooled asset manager calls both as it hands an instance
// out and takes it back; code that instantiates a model itself calls
// MakeCombine with the model's root.
//
// AutoCombineParts combines while its object is enabled; AutoBindMaterial
// binds its own object to an atlas material once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/atlas_define.h"
#include "display/display_seams.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace Zov::Scene::Display::Combination {

class AdapterComponent : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Combination.AdapterComponent";

  enum class AdapterType : int32_t {
    LobbyShip = 0,
    FieldShip = 1,
    FieldObjects = 2,
    Display = 3,  // still played; authors use Effect
    FieldObjectsStation = 4,
    Effect = 5,
    Max = 6,
  };

  // One authored part. In a template each entry of "_PartDatas" is written
  // "name,type,AttachName,AtlasName" (type as its number).
  struct PartData {
    std::string name;
    AdapterType _type = AdapterType::LobbyShip;
    std::string AttachName;
    std::string AtlasName;
  };

  // One attached pooled part: its kind and its object.
  struct Part {
    AdapterType Type = AdapterType::LobbyShip;
    Engine::Ref<Engine::SceneObject> SceneObject;
  };

  using Pooled = PooledEffect;

  AdapterComponent() = default;
  AdapterComponent(const AdapterComponent& other);
  ~AdapterComponent() override;

  // Takes earlier parts off, then attaches the parts under `root`.
  virtual void MakeCombine(const Engine::Ref<Engine::Transform>& root);
  // The same on the component's own node.
  virtual void MakeCombine();
  // Gives every pooled part back, stops the displays, forgets the parts.
  virtual void ClearPart();

  std::vector<PartData> _PartDatas;
  std::vector<Part> Parts;

  // What the last MakeCombine holds, for the caller to read.
  size_t PooledCount() const { return _pooledObjects ? _pooledObjects->size() : 0; }
  const std::vector<int32_t>* DisplayKeys() const { return _displayEffectPart.get(); }

  // The bundle kind and atlas set a pooled part type comes from; a kind
  // below 0 when the type is not a pooled part.
  static int32_t BundleKindOf(AdapterType type);
  static Utility::Atlas::AtlasDefine::TextureType TextureTypeOf(AdapterType type);

 protected:
  void OnDestroy() override;

 private:
  // Created on first use, as the lists of the last combination.
  std::shared_ptr<std::vector<std::shared_ptr<Pooled>>> _pooledObjects;
  std::shared_ptr<std::vector<int32_t>> _displayEffectPart;
};

// Combines its object's parts each time it is enabled and clears them each
// time it is disabled.
class AutoCombineParts : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Combination.AutoCombineParts";
  AutoCombineParts() = default;
  AutoCombineParts(const AutoCombineParts& other) : Engine::Component(other) {}

  Engine::Ref<AdapterComponent> _adapterComponent;
  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Binds its own object to the atlas material of `atlasStringKey` at the
// first enabling that succeeds; a failed binding is tried again at the next.
class AutoBindMaterial : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Combination.AutoBindMaterial";
  AutoBindMaterial() = default;
  AutoBindMaterial(const AutoBindMaterial& other) = default;

  std::string atlasStringKey;
  Utility::Atlas::AtlasDefine::TextureType atlasTextureType = Utility::Atlas::AtlasDefine::TextureType::Max;
  bool _isBinded = false;

 protected:
  void OnEnable() override;
};

}  // namespace Zov::Scene::Display::Combination
