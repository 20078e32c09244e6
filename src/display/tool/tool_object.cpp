/*
 * Puts one bundle model on the viewer's stand and drives its animator. Initialize lists the
 * folders and picks one, RefreshTemplateList lists that folder's templates, and LoadTemplate
 * replaces the model and refills the animation list, so each selection step feeds the next. The
 * selections are plain indices into those lists, read through bounds-checked getters. Material
 * copies live in a static cache outside the object, so they outlast a single model and are shared
 * between ToolObject instances.
 */
#include "display/tool/tool_object.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "core/pool/storage.h"
#include "core/util/game/bundle_define.h"
#include "display/adapter_component.h"
#include "display/atlas_define.h"
#include "display/material_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/animator_layers.h"
#include "platform/engine/mesh.h"
#include "platform/engine/project_data.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/transform.h"

namespace Zov::Utility::Tool {

namespace {
using ToolObjectMaterialCache = std::vector<std::pair<Engine::Material, Engine::Material>>;
ToolObjectMaterialCache& ToolObjectMaterials() {
  // `_MaterialCache`: one private copy per asset material, shared by every
  // model loaded later.
  static Engine::ResettableStatic<ToolObjectMaterialCache> cache("Zov.Utility.Tool.ToolObject._MaterialCache");
  return *cache;
}

std::string ToolObjectLower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The bundle kind a folder names; Max when none.
BundleDefine::bundleKind ToolObjectKindOf(const std::string& folder) {
  // Only the folder's name is lowered, so a bundle name matches only if it is lower-case itself; a
  // folder "LobbyShip" is compared as "lobbyship".
  const std::string name = ToolObjectLower(folder);
  for (int i = 0; i < static_cast<int>(BundleDefine::bundleKind::Max); ++i) {
    const auto kind = static_cast<BundleDefine::bundleKind>(i);
    if (auto bundle = BundleDefine::BundleName(kind); bundle && *bundle == name) return kind;
  }
  return BundleDefine::bundleKind::Max;
}

template <class T>
const T& ToolObjectAt(const std::vector<T>& list, int index) {
  // An index out of range, including index 0 of an empty list, yields this empty value. It is
  // static because the function returns a reference, which must outlive the call.
  static const T none{};
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : none;
}
}  // namespace

ToolObject::ToolObject() = default;
ToolObject::~ToolObject() = default;

std::string ToolObject::CurrentFolder() const { return ToolObjectAt(folders, folderIndex); }
std::string ToolObject::CurrentTemplate() const { return ToolObjectAt(templates, templateIndex); }
std::string ToolObject::CurrentAnimation() const { return ToolObjectAt(animations, animationIndex); }

void ToolObject::Initialize() {
  const std::filesystem::path directory = Engine::ProjectData::dataPath() + _resourcePath;
  folders.clear();
  // With an error code, a directory that is missing or cannot be opened gives an empty loop
  // instead of an exception, and the folder list stays empty.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (entry.is_directory(error)) folders.push_back(entry.path().filename().string());
  }
  // The file system gives no order; the tool lists the folders by name.
  std::sort(folders.begin(), folders.end());
  // The first folder that is a bundle's source (the others, such as the
  // effects' definitions, hold no templates to load).
  folderIndex = 0;
  for (size_t i = 0; i < folders.size(); ++i) {
    if (ToolObjectKindOf(folders[i]) != BundleDefine::bundleKind::Max) {
      folderIndex = static_cast<int>(i);
      break;
    }
  }
  RefreshTemplateList();
}

void ToolObject::RefreshTemplateList() {
  const std::string directory = Engine::ProjectData::dataPath() + _resourcePath;
  templates = GetTemplatePaths(directory + CurrentFolder() + "/");
  templateIndex = 0;
  // An empty folder leaves the previous model and its animations as they were.
  if (!templates.empty()) LoadTemplate();
}

std::vector<std::string> ToolObject::GetTemplatePaths(const std::string& folderPath) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folderPath, error)) {
    if (!entry.is_regular_file(error)) continue;
    const auto& path = entry.path();
    // extension() gives only the last part, so "ship.json.meta" counts as ".meta" and is skipped,
    // while "ship.json" is listed as "ship".
    if (path.extension() == kMetadataExtension || path.extension() != kTemplateExtension) continue;
    names.push_back(path.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool ToolObject::LoadTemplate() {
  const BundleDefine::bundleKind kind = ToolObjectKindOf(CurrentFolder());
  // The kind is checked before the old model is destroyed, so a refused folder leaves the stand
  // unchanged.
  if (kind == BundleDefine::bundleKind::Max) return false;
  if (templateObject) Engine::Destroy(templateObject);
  templateObject = {};
  // The animator belonged to the old model; clearing it makes PlayAnimation look in the new one.
  _Animator = {};
  const std::string name = CurrentTemplate();
  Engine::Ref<Engine::SceneObject> asset =
      Core_::Manager_::Storage_::Pool::LoadBundleAsset(static_cast<int>(kind), name);
  if (asset) {
    // These three kinds get their materials through MakeAtlasMaterial; the other kinds get copies
    // from the material cache, so their renderers do not keep the asset's own material.
    if (kind == BundleDefine::bundleKind::fieldobjects || kind == BundleDefine::bundleKind::fieldobjects_station ||
        kind == BundleDefine::bundleKind::lobbyship) {
      templateObject = Engine::Instantiate(asset);
      if (templateObject) MakeAtlasMaterial(static_cast<int>(kind), name, templateObject);
    } else {
      templateObject = Instantiate_ChangeMaterial(asset);
    }
  }
  if (templateObject) {
    // Bundle templates are kept inactive; the model on the stand shows.
    templateObject->SetActive(true);
    templateObject->name(name);
    templateObject->transform()->localPosition(Engine::Vector3{0, 0, 0});
    templateObject->transform()->localRotation(Engine::Quaternion::identity());
  }
  // Runs without a model too, which empties the lists of the previous one. animationIndex is kept;
  // if it lies past the new list, CurrentAnimation returns an empty name.
  FillAnimations();
  return true;
}

void ToolObject::FillAnimations() {
  // The scene gives the tool its list: the states of the model's animator.
  animations.clear();
  _animations.clear();
  if (!templateObject) return;
  auto animator = templateObject->GetComponentInChildren<Engine::Animator>(true);
  if (!animator) return;
  for (const auto& state : Engine::AnimatorLayers::States(*animator.Get())) {
    animations.push_back(state.stateName);
    // A name found in two layers appears twice in animations, but the map keeps the layer seen
    // last: "Idle" in layer 0 and then in layer 1 maps to 1.
    _animations[state.stateName] = state.layer;
  }
}

void ToolObject::MakeAtlasMaterial(int bundleKind, const std::string& assetName,
                                   const Engine::Ref<Engine::SceneObject>& object) {
  if (!object) return;
  if (auto adapter = object->GetComponent<Zov::Scene::Display::Combination::AdapterComponent>()) {
    adapter->MakeCombine(object->transform());
    return;
  }
  using TextureType = Zov::Utility::Atlas::AtlasDefine::TextureType;
  TextureType type = TextureType::Max;
  switch (static_cast<BundleDefine::bundleKind>(bundleKind)) {
    case BundleDefine::bundleKind::fieldobjects: type = TextureType::FieldObjectsTexture; break;
    case BundleDefine::bundleKind::fieldobjects_station: type = TextureType::FieldObjectsStationTexture; break;
    case BundleDefine::bundleKind::lobbyship: type = TextureType::ShipLobbyTexture; break;
    default: break;
  }
  if (auto materials = Zov::Utility::Matrial::MaterialManager::Instance()) materials->MakeMeshRender(type, assetName, object);
}

Engine::Ref<Engine::SceneObject> ToolObject::Instantiate_ChangeMaterial(const Engine::Ref<Engine::SceneObject>& asset) {
  if (!asset) return {};
  Engine::Ref<Engine::SceneObject> instance = Engine::Instantiate(asset);
  if (instance) ChangeMaterial_Recursively(instance->transform());
  return instance;
}

void ToolObject::ChangeMaterial_Recursively(const Engine::Ref<Engine::Transform>& node) {
  if (!node) return;
  // Children are visited before the early return below, so a node without a renderer does not cut
  // off its subtree.
  for (int i = 0; i < node->childCount(); ++i) ChangeMaterial_Recursively(node->GetChild(i));
  Engine::Ref<Engine::Renderer> renderer = GetRenderer(node);
  if (!renderer || !renderer->material) return;
  auto& cache = ToolObjectMaterials();
  // The search key is the asset material the renderer still has at this point. Three nodes using
  // one new material add a single entry at the first node and reuse it at the other two.
  auto it = std::find_if(cache.begin(), cache.end(), [&](const auto& entry) { return entry.first == *renderer->material; });
  if (it == cache.end()) {
    cache.emplace_back(*renderer->material, Engine::Material(*renderer->material));
    // emplace_back may move the vector's storage, which invalidates the old iterator, so it is
    // taken again from the new last entry.
    it = std::prev(cache.end());
  }
  renderer->material = it->second;
}

Engine::Ref<Engine::Renderer> ToolObject::GetRenderer(const Engine::Ref<Engine::Transform>& node) {
  if (!node) return {};
  if (auto mesh = node->GetComponent<Engine::MeshRenderer>()) return mesh;
  if (auto skinned = node->GetComponent<Engine::SkinnedMeshRenderer>()) return skinned;
  return {};
}

void ToolObject::PlayAnimation() {
  if (!templateObject) return;
  if (!_Animator) _Animator = templateObject->GetComponentInChildren<Engine::Animator>(true);
  if (!_Animator) return;
  // Hash 0: the state it plays now.
  _Animator->Play(_Animator->CurrentState());
  if (Engine::AnimatorLayers::layerCount(*_Animator.Get()) == 2) _Animator->Play("None");
  const std::string state = CurrentAnimation();
  _Animator->Play(state);
  // A state missing from the map leaves animationLayer at its earlier value. The layer has to be
  // set before the length is read, because the length is asked per layer.
  if (auto it = _animations.find(state); it != _animations.end()) animationLayer = it->second;
  animationlength = _Animator->GetCurrentAnimationLength(animationLayer);
}

// Reads the layer chosen by the last PlayAnimation, so that call comes first; without an animator
// the result is 0.
float ToolObject::AniNormalizedTime() const {
  return _Animator ? _Animator->GetCurrentAnimatorStateInfo(animationLayer).normalizedTime : 0.0f;
}

bool ToolObject::isLoopAni() const {
  return _Animator && _Animator->GetCurrentAnimatorStateInfo(animationLayer).loop;
}

size_t ToolObject::MaterialCacheCount() { return ToolObjectMaterials().size(); }
void ToolObject::ClearMaterialCache() { ToolObjectMaterials().clear(); }

}  // namespace Zov::Utility::Tool
