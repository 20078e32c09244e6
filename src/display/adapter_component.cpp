/*
 * Turns lists of part descriptions into the visible pieces of a model and takes them away again.
 * Template loading parses the description texts into `_PartDatas`; `MakeCombine` walks them,
 * hanging pooled objects and effects on attach points and starting displays on the root. What it
 * obtains is remembered as pool handles and display keys, which `ClearPart` uses to return or stop
 * everything, so the two calls form a pair. `AutoCombineParts` drives that pair from enabling and
 * disabling, while `AutoBindMaterial` separately binds a material to its own object.
 */
#include "display/adapter_component.h"

#include <charconv>

#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "core/util/scene/find.h"
#include "display/display_manager.h"
#include "display/material_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Display::Combination {

namespace {

using TextureType = Utility::Atlas::AtlasDefine::TextureType;

// The bundle kinds the pooled parts come from.
constexpr int32_t kFieldObjects = static_cast<int32_t>(BundleDefine::bundleKind::fieldobjects);
constexpr int32_t kFieldObjectsStation = static_cast<int32_t>(BundleDefine::bundleKind::fieldobjects_station);
constexpr int32_t kLobbyShip = static_cast<int32_t>(BundleDefine::bundleKind::lobbyship);

// "name,type,AttachName,AtlasName"; a missing tail reads as empty, a type
// that is not a number as Max (skipped).
AdapterComponent::PartData ParsePartData(const std::string& text) {
  // Even an empty text gives one cell, because the piece after the last comma is pushed before the
  // loop ends.
  std::vector<std::string> cells;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    cells.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Makes the four indexed reads below valid: "a,1" becomes "a", "1", "", "", and a fifth cell or
  // later is dropped.
  cells.resize(4);
  AdapterComponent::PartData data;
  data.name = cells[0];
  int type = static_cast<int>(AdapterComponent::AdapterType::Max);
  const auto& t = cells[1];
  // An empty cell or one starting with a space fails to parse, while "2x" reads as 2. A number
  // matching no handled type is kept here and ignored by the switch in `MakeCombine`.
  if (std::from_chars(t.data(), t.data() + t.size(), type).ec != std::errc()) {
    type = static_cast<int>(AdapterComponent::AdapterType::Max);
  }
  data._type = static_cast<AdapterComponent::AdapterType>(type);
  data.AttachName = cells[2];
  data.AtlasName = cells[3];
  return data;
}

// The lambda runs during static initialisation, so its result matters less than its side effect of
// registering the three component types.
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<AdapterComponent>(AdapterComponent::FullName)
      .Custom("_PartDatas", [](AdapterComponent& c, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        // Applying the field replaces the earlier list instead of appending to it.
        c._PartDatas.clear();
        for (const auto& entry : Engine::TemplateValueAs<std::vector<std::string>>(v, r)) {
          c._PartDatas.push_back(ParsePartData(entry));
        }
      });
  Engine::TemplateTypes::Register<AutoCombineParts>(AutoCombineParts::FullName);
  Engine::TemplateTypes::Register<AutoBindMaterial>(AutoBindMaterial::FullName)
      .Field("atlasStringKey", &AutoBindMaterial::atlasStringKey)
      .Field("atlasTextureType", &AutoBindMaterial::atlasTextureType);
  return true;
}();

}  // namespace

// A copy is a new model: it holds no parts of the original's.
AdapterComponent::AdapterComponent(const AdapterComponent& other)
    : Engine::Component(other), _PartDatas(other._PartDatas) {
  (void)kRegistered;
}

AdapterComponent::~AdapterComponent() = default;

// -1 marks a type that has no pool; `MakeCombine` asks only for the four pooled types.
int32_t AdapterComponent::BundleKindOf(AdapterType type) {
  switch (type) {
    case AdapterType::LobbyShip: return kLobbyShip;
    case AdapterType::FieldShip:
    case AdapterType::FieldObjects: return kFieldObjects;
    case AdapterType::FieldObjectsStation: return kFieldObjectsStation;
    default: return -1;
  }
}

// Groups the types as `BundleKindOf` does, so a new pooled type needs a case in both, and in the
// switch of `MakeCombine`.
TextureType AdapterComponent::TextureTypeOf(AdapterType type) {
  switch (type) {
    case AdapterType::LobbyShip: return TextureType::ShipLobbyTexture;
    // There is no field-ship atlas set: field ships share the field objects'.
    case AdapterType::FieldShip:
    case AdapterType::FieldObjects: return TextureType::FieldObjectsTexture;
    case AdapterType::FieldObjectsStation: return TextureType::FieldObjectsStationTexture;
    default: return TextureType::Max;
  }
}

void AdapterComponent::MakeCombine(const Engine::Ref<Engine::Transform>& root) {
  (void)kRegistered;
  // A model is never combined twice: the parts of the last time go back first.
  ClearPart();
  if (!_pooledObjects) _pooledObjects = std::make_shared<std::vector<std::shared_ptr<Pooled>>>();
  if (!_displayEffectPart) _displayEffectPart = std::make_shared<std::vector<int32_t>>();
  // The list may change under a callback that combines a nested part.
  const std::vector<PartData> datas = _PartDatas;
  for (const PartData& data : datas) {
    switch (data._type) {
      case AdapterType::LobbyShip:
      case AdapterType::FieldShip:
      case AdapterType::FieldObjects:
      case AdapterType::FieldObjectsStation: {
        const TextureType textureType = TextureTypeOf(data._type);
        // Captured by value below, so the callback does not depend on this loop's data.
        const std::string atlasKey = data.AtlasName;
        // Only an instance the pool makes is bound; a reused one keeps its binding.
        DisplaySeams::LoadCallback bind = [textureType, atlasKey](const Engine::Ref<Engine::SceneObject>& made) {
          Utility::Matrial::MaterialManager::Instance()->MakeMeshRender(textureType, atlasKey, made);
        };
        std::shared_ptr<Pooled> handle =
            ZOV_CALL_SEAM(DisplaySeamsOf().GetPooledObject, BundleKindOf(data._type), data.name, bind);
        // Leaves the switch, not the loop: a part that cannot be had is skipped and the following
        // ones are still built.
        if (!handle) break;
        const Engine::Ref<Engine::SceneObject> object = handle->Target();
        if (!object) break;
        const auto attach = Utility::Find::FindChildRecursively(root, data.AttachName);
        object->transform()->SetParent(attach, true);
        // Written after parenting because these values are relative to the parent: a reused object
        // drops the pose of its last use and sits exactly on its attach point.
        object->transform()->localPosition(Engine::Vector3{0, 0, 0});
        object->transform()->localScale(Engine::Vector3{1, 1, 1});
        object->transform()->localEulerAngles(Engine::Vector3{0, 0, 0});
        object->SetActive(true);
        // Lists pooled objects only; displays and effects are tracked just by their key or handle.
        Parts.push_back(Part{data._type, object});
        _pooledObjects->push_back(handle);
        break;
      }
      case AdapterType::Display: {
        const auto manager = DisplayManager::Instance();
        if (!manager) {
          Debug::LogError("AdapterComponent: no display manager for display " + data.name);
          break;
        }
        // Plays on the root, ignoring `AttachName`; the returned key is what `ClearPart` needs to
        // stop it.
        _displayEffectPart->push_back(manager->Play(data.name, Engine::Vector3{0, 0, 0}, root, true));
        break;
      }
      case AdapterType::Effect: {
        const auto manager = DisplayManager::Instance();
        if (!manager) {
          Debug::LogError("AdapterComponent: no display manager for effect " + data.name);
          break;
        }
        const auto attach = Utility::Find::FindChildRecursively(root, data.AttachName);
        // Lifetime 0: the effect stays until the adapter gives it back.
        if (auto handle = manager->PlayEffect(data.name, attach, 0.0f)) _pooledObjects->push_back(handle);
        break;
      }
      default:
        break;
    }
  }
}

void AdapterComponent::MakeCombine() { MakeCombine(transform()); }

// May be called repeatedly or before any combine: missing lists are skipped and emptied ones have
// nothing to return.
void AdapterComponent::ClearPart() {
  if (_pooledObjects) {
    // Taken out first: giving a part back may clear a nested adapter.
    auto handles = std::move(*_pooledObjects);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _pooledObjects->clear();
    for (const auto& handle : handles) {
      if (handle) ZOV_CALL_SEAM(DisplaySeamsOf().CompleteRestoreToPool, handle);
    }
  }
  if (_displayEffectPart) {
    auto keys = std::move(*_displayEffectPart);
    _displayEffectPart->clear();
    // Without a valid manager the keys are simply forgotten, as they have already left the list.
    if (DisplayManager::IsValid()) {
      if (const auto manager = DisplayManager::Instance()) {
        for (const int32_t key : keys) manager->Stop(key, true);
      }
    }
  }
  Parts.clear();
}

// The destructor returns nothing to the pool, so the release happens here.
void AdapterComponent::OnDestroy() { ClearPart(); }

// Looked up once; without an adapter on the object, enabling and disabling do nothing.
void AutoCombineParts::Awake() { _adapterComponent = GetComponent<AdapterComponent>(); }

void AutoCombineParts::OnEnable() {
  if (_adapterComponent) _adapterComponent->MakeCombine();
}

void AutoCombineParts::OnDisable() {
  if (_adapterComponent) _adapterComponent->ClearPart();
}

void AutoCombineParts::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_adapterComponent); }

// Disabling does not undo the binding. The flag takes the call's result, so a failed attempt is
// repeated at the next enable and a successful one is not.
void AutoBindMaterial::OnEnable() {
  if (_isBinded) return;
  _isBinded = Utility::Matrial::MaterialManager::Instance()->MakeMeshRender(atlasTextureType, atlasStringKey,
                                                                            sceneObject());
}

}  // namespace Zov::Scene::Display::Combination
