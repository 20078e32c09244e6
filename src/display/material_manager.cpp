/*
 * Turns a model key into a bound model: the atlas set of the texture type yields a pack, the
 * pack's texture key and the shader type yield a cached material, and the pack's rectangle and
 * values go to the meshes and the property block. Initialize has to run before binding, since the
 * sets, shaders and fallbacks that those lookups read are made there. Release empties the same
 * state, and the missing default texture then lets Initialize build it again.
 */
#include "display/material_manager.h"

#include "display/atlas/atlas_base.h"
#include "display/map/qn_resources.h"
#include "display/scene_exit_subscription.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/shader.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/texture2d.h"

namespace Zov::Utility::Matrial {

namespace {

// The engine's plain white texture.
std::shared_ptr<Engine::Texture> WhiteTexture() {
  // The pixel list needs one entry per texel, 4 x 4 = 16.
  auto white = std::make_shared<Engine::Texture2D>(4, 4);
  white->SetPixels32(std::vector<Engine::Color32>(16, Engine::Color32{255, 255, 255, 255}));
  white->name = "white";
  return white;
}

}  // namespace

MaterialManager::MaterialManager() : _sceneExit(std::make_unique<Scene::Display::SceneExitSubscription>()) {}

// Caches and atlas sets are not copied, and the subscription, held by a unique pointer, is made
// new for this object.
MaterialManager::MaterialManager(const MaterialManager& other)
    : XSingletonSceneObject(other), _sceneExit(std::make_unique<Scene::Display::SceneExitSubscription>()) {}

// Defined here because the unique pointers need the complete atlas and subscription types, which
// the header only declares.
MaterialManager::~MaterialManager() = default;

void MaterialManager::Init() {
  _materialList.clear();
  _atlasTextures.clear();
  _shaderDatas.clear();
  Initialize();
  // The callback holds a plain pointer to this object, so it must not be called after the object
  // is gone; Release unsubscribes first.
  _sceneExit->Subscribe([this] { Release(); });
}

void MaterialManager::Release() {
  _sceneExit->Unsubscribe();
  _shaderDatas.clear();
  _defaultShader.reset();
  _defaultTexture.reset();
  // Each set is released while the map still owns it; clearing the map then destroys it.
  for (auto& [type, set] : _atlasTextures) set->Release();
  _atlasTextures.clear();
  _materialList.clear();
  XSingletonSceneObject::Release();
  _instance = {};
}

void MaterialManager::Initialize() {
  // The default texture doubles as the mark of a finished setup, so a repeated call does nothing.
  if (_defaultTexture) return;
  _defaultTexture = WhiteTexture();
  // Has to be found before the loop below, because LoadShader falls back to it when a path has no
  // shader.
  _defaultShader = Engine::Shader::Find(kShipShader);
  _atlasTextures.clear();
  _atlasTextures[static_cast<int32_t>(TextureType::ShipLobbyTexture)] = std::make_unique<Atlas::AtlasShipLobby>();
  _atlasTextures[static_cast<int32_t>(TextureType::FieldObjectsTexture)] = std::make_unique<Atlas::AtlasFieldObjects>();
  _atlasTextures[static_cast<int32_t>(TextureType::FieldObjectsStationTexture)] =
      std::make_unique<Atlas::AtlasFieldObjectsStation>();
  _shaderDatas.clear();
  // The loop includes FIELD_SHIP_SELECT, the one type given the selection shader. Types above it
  // get no entry, so GetShader returns null for them and MakeMaterial takes the default shader.
  for (int type = 0; type <= static_cast<int>(ShaderType::FIELD_SHIP_SELECT); ++type) {
    const bool select = type == static_cast<int>(ShaderType::FIELD_SHIP_SELECT);
    _shaderDatas[type] = LoadShader(select ? kSelectShipShader : kShipShader);
  }
}

std::shared_ptr<const Engine::Shader> MaterialManager::LoadShader(const std::string& path) const {
  auto shader = Engine::Shader::Find(path);
  return shader ? shader : _defaultShader;
}

std::shared_ptr<Engine::Texture> MaterialManager::LoadTexture(const std::string& path, bool useDefault) const {
  if (auto texture = QNGraphic::LoadTextureResource(path)) return texture;
  return useDefault ? _defaultTexture : nullptr;
}

std::shared_ptr<const Engine::Shader> MaterialManager::GetShader(ShaderType shaderType) const {
  auto it = _shaderDatas.find(static_cast<int32_t>(shaderType));
  return it == _shaderDatas.end() ? nullptr : it->second;
}

const Atlas::AtlasBase* MaterialManager::AtlasOf(TextureType textureType) const {
  auto it = _atlasTextures.find(static_cast<int32_t>(textureType));
  return it == _atlasTextures.end() ? nullptr : it->second.get();
}

std::vector<std::shared_ptr<Engine::Texture>> MaterialManager::GetTextures(int32_t textureKey,
                                                                           TextureType textureType) const {
  const Atlas::AtlasBase* set = AtlasOf(textureType);
  const auto* page = set ? set->GetTextures(textureKey) : nullptr;
  if (page == nullptr) return {};
  return {page->textures.begin(), page->textures.end()};
}

std::shared_ptr<Engine::Material> MaterialManager::GetMaterial(int32_t textureKey, ShaderType shaderType,
                                                               TextureType textureType) {
  // The texture type is not part of the cache key: texture keys must differ between atlas sets, or
  // the first material built for a key would also serve the other set. The inner map is created on
  // the first request.
  auto& byShader = _materialList[textureKey];
  auto it = byShader.find(static_cast<int32_t>(shaderType));
  if (it != byShader.end()) return it->second;
  auto material = MakeMaterial(textureKey, shaderType, textureType);
  byShader[static_cast<int32_t>(shaderType)] = material;
  return material;
}

std::shared_ptr<Engine::Material> MaterialManager::MakeMaterial(int32_t textureKey, ShaderType shaderType,
                                                                TextureType textureType) const {
  auto shader = GetShader(shaderType);
  if (!shader) shader = _defaultShader;
  auto material = std::make_shared<Engine::Material>(shader);
  std::vector<std::shared_ptr<Engine::Texture>> textures = GetTextures(textureKey, textureType);
  // An unknown set or page still gives a usable material, with the white texture in the first slot
  // and the other slots left unset.
  if (textures.empty()) textures = {_defaultTexture};
  // Textures and property names are paired by index, so their order must agree; the shorter list
  // ends the loop.
  for (size_t i = 0; i < textures.size() && i < Atlas::AtlasDefine::_Texturename.size(); ++i) {
    material->SetTexture(Atlas::AtlasDefine::_Texturename[i], textures[i]);
  }
  material->shader = shader;
  return material;
}

// Treats the input as a fraction of the rectangle. With x from 0.5 to 1, a u of 0.5 becomes 0.5 +
// 0.5 * 0.5 = 0.75. The mapping is not repeatable: a second pass turns 0.75 into 0.875, so a mesh
// must go through it once per rectangle.
Engine::Vector2 MaterialManager::ChangeUV(Engine::Vector2 uv, const Engine::Rect& rect) {
  return {rect.xMin() + (rect.xMax() - rect.xMin()) * uv.x, rect.yMin() + (rect.yMax() - rect.yMin()) * uv.y};
}

void MaterialManager::textureUV(Engine::Mesh& mesh, const Engine::Rect& rect) {
  for (auto& uv : mesh.uv) uv = ChangeUV(uv, rect);
}

void MaterialManager::textureUV2(Engine::Mesh& mesh, const Engine::Rect& rect) {
  for (auto& uv : mesh.uv2) uv = ChangeUV(uv, rect);
}

// Tries four sources in order and stops at the first that yields something: the object's own mesh
// renderer, its own skinned renderer, mesh renderers below it, then skinned ones. A model mixing
// both kinds among its children therefore returns only the mesh renderers.
std::vector<Engine::Ref<Engine::Renderer>> MaterialManager::GetRenderer(const Engine::Ref<Engine::SceneObject>& object) {
  std::vector<Engine::Ref<Engine::Renderer>> renderers;
  if (!object) return renderers;
  if (auto own = object->GetComponent<Engine::MeshRenderer>()) {
    renderers.emplace_back(own);
    return renderers;
  }
  if (auto own = object->GetComponent<Engine::SkinnedMeshRenderer>()) {
    renderers.emplace_back(own);
    return renderers;
  }
  for (auto& renderer : object->GetComponentsInChildren<Engine::MeshRenderer>(true)) renderers.emplace_back(renderer);
  if (!renderers.empty()) return renderers;
  for (auto& renderer : object->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
    renderers.emplace_back(renderer);
  }
  return renderers;
}

std::vector<std::shared_ptr<Engine::Mesh>> MaterialManager::GetMesh(const Engine::Ref<Engine::SceneObject>& object) {
  std::vector<std::shared_ptr<Engine::Mesh>> meshes;
  if (!object) return meshes;
  auto copyOf = [](const Engine::Ref<Engine::MeshFilter>& filter) -> std::shared_ptr<Engine::Mesh> {
    if (!filter->mesh) return nullptr;
    // A copy of its own: the shared source mesh is never changed.
    filter->mesh = std::make_shared<Engine::Mesh>(*filter->mesh);
    return filter->mesh;
  };
  // The object's own filter: its private copy, made once.
  if (auto own = object->GetComponent<Engine::MeshFilter>()) {
    meshes.push_back(own->InstanceMesh());
    return meshes;
  }
  bool any = false;
  const auto filters = object->GetComponentsInChildren<Engine::MeshFilter>(true);
  for (auto& filter : filters) {
    // A filter without a mesh leaves a null entry, which callers must skip. The list is emptied
    // only when no filter had a mesh.
    meshes.push_back(copyOf(filter));
    any = any || meshes.back() != nullptr;
  }
  // Finding filters settles the search even when all are empty, so skinned renderers are looked at
  // only when there is no filter.
  if (!filters.empty()) {
    if (!any) meshes.clear();
    return meshes;
  }
  // Models drawn by bones: each renderer's own copy of its mesh.
  for (auto& skinned : object->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
    if (!skinned->sharedMesh) {
      meshes.push_back(nullptr);
      continue;
    }
    skinned->sharedMesh = std::make_shared<Engine::Mesh>(*skinned->sharedMesh);
    meshes.push_back(skinned->sharedMesh);
    any = true;
  }
  if (!any) meshes.clear();
  return meshes;
}

bool MaterialManager::MakeMeshRender(TextureType textureType, const std::string& modelKey,
                                     const Engine::Ref<Engine::SceneObject>& object, ShaderType shaderType) {
  const Atlas::AtlasBase* set = AtlasOf(textureType);
  if (set == nullptr) return false;
  auto pack = set->GetPackData(modelKey);
  if (!pack) return false;
  // Renderers are checked before GetMesh is called, because GetMesh already replaces the meshes
  // with copies and a later failure would leave the model half changed.
  auto renderers = GetRenderer(object);
  if (renderers.empty()) return false;
  // For these two types the second coordinate set also points into the atlas page; for other types
  // it is left as it is.
  const bool remapSecond =
      textureType == TextureType::ShipLobbyTexture || textureType == TextureType::FieldObjectsTexture;
  for (auto& mesh : GetMesh(object)) {
    if (!mesh) continue;
    textureUV(*mesh, pack->_rect);
    if (remapSecond) textureUV2(*mesh, pack->_rect);
  }
  Engine::MaterialPropertyBlock block;
  // MAX stands for no explicit choice and picks the shader type with the same number as the
  // texture type, so the two enumerations must stay aligned for the types used here.
  if (shaderType == ShaderType::MAX) shaderType = static_cast<ShaderType>(static_cast<int32_t>(textureType));
  for (auto& renderer : renderers) {
    renderer->lightProbeUsage = Engine::LightProbeUsage::Off;
    renderer->reflectionProbeUsage = Engine::ReflectionProbeUsage::Off;
    // The arguments are the same on each pass, so the first pass may build the material and the
    // rest find it in the cache.
    auto material = GetMaterial(pack->_textureKey, shaderType, textureType);
    renderer->material.Share(material);
    // A value enters the block only when the shader has that property. One block serves the whole
    // loop, which works because all renderers get the same material and pack.
    if (material->HasProperty(MaterialName::_Emission)) {
      block.SetFloat(Engine::PropertyToID(MaterialName::_Emission), pack->_Emission);
    }
    if (material->HasProperty(MaterialName::_SpecularIntensity)) {
      block.SetFloat(Engine::PropertyToID(MaterialName::_SpecularIntensity), pack->_SpecularIntensity);
    }
    if (material->HasProperty(MaterialName::_Power)) {
      block.SetFloat(Engine::PropertyToID(MaterialName::_Power), pack->_Power);
    }
    if (material->HasProperty(MaterialName::_Color)) {
      block.SetColor(Engine::PropertyToID(MaterialName::_Color), pack->_Color);
    }
    if (auto meshRenderer = renderer.As<Engine::MeshRenderer>()) meshRenderer->SetPropertyBlock(block);
    if (auto skinned = renderer.As<Engine::SkinnedMeshRenderer>()) skinned->SetPropertyBlock(block);
  }
  return true;
}

// Swaps materials only. Both variants are built from the same texture key, so texture coordinates
// already moved into the page still fit, and the property block set by MakeMeshRender is not
// touched.
void MaterialManager::OnSelect(const Engine::Ref<Engine::SceneObject>& object, const std::string& modelKey,
                               bool selected) {
  const Atlas::AtlasBase* set = AtlasOf(TextureType::FieldObjectsTexture);
  if (set == nullptr) return;
  auto pack = set->GetPackData(modelKey);
  if (!pack) return;
  for (auto& renderer : GetRenderer(object)) {
    renderer->lightProbeUsage = Engine::LightProbeUsage::Off;
    renderer->reflectionProbeUsage = Engine::ReflectionProbeUsage::Off;
    renderer->material.Share(GetMaterial(pack->_textureKey,
                                         selected ? ShaderType::FIELD_SHIP_SELECT : ShaderType::FIELD_SHIP,
                                         TextureType::FieldObjectsTexture));
  }
}

}  // namespace Zov::Utility::Matrial
