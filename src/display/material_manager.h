#pragma once
// The material manager: gives ship and field-object models their atlas
// materials. It owns the three atlas sets, one shader per shader type and a
// cache of shared materials, one per atlas page and shader type. Binding a
// model moves its texture coordinates into its rectangle of the page, gives
// all its renderers the page's shared material and puts the model's own
// values (emission, specular intensity, power, colour) into a per-renderer
// property block, so that many models share one material. A return to the
// intro or to patch and login releases it all; the next use builds fresh
// sets (with new texture keys) and an empty cache.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/x_singleton_scene_object.h"
#include "display/atlas_define.h"
#include "platform/engine/math.h"

namespace Engine {
class Mesh;
class Renderer;
class Shader;
class Texture;
struct Material;
}  // namespace Engine

namespace Zov::Utility::Atlas {
class AtlasBase;
}

namespace Zov::Scene::Display {
class SceneExitSubscription;
}

namespace Zov::Utility {

// The material properties that carry a model's own values.
struct MaterialName {
  static constexpr const char* _Power = "_Power";
  static constexpr const char* _Emission = "_Emission";
  static constexpr const char* _SpecularIntensity = "_SpecularIntensity";
  static constexpr const char* _Color = "_Color";
};

}  // namespace Zov::Utility

namespace Zov::Utility::Matrial {

class MaterialManager : public XSingletonSceneObject<MaterialManager> {
 public:
  static constexpr const char* FullName = "Zov.Utility.Matrial.MaterialManager";
  static constexpr const char* kShipShader = "Shader/Map/Ship";
  static constexpr const char* kSelectShipShader = "Shader/Map/SelectShip";

  using TextureType = Atlas::AtlasDefine::TextureType;
  using ShaderType = Atlas::AtlasDefine::ShaderType;

  MaterialManager();
  MaterialManager(const MaterialManager& other);
  ~MaterialManager() override;

  void Init() override;
  void Release() override;
  void Initialize();

  // The shader registered under the path; the default shader when none is.
  std::shared_ptr<const Engine::Shader> LoadShader(const std::string& path) const;
  // The built-in texture at the path; when there is none, the default white
  // texture with `useDefault`, else null.
  std::shared_ptr<Engine::Texture> LoadTexture(const std::string& path, bool useDefault) const;
  std::shared_ptr<const Engine::Shader> GetShader(ShaderType shaderType) const;
  // The five channel textures of the page; null for an unknown set or key.
  std::vector<std::shared_ptr<Engine::Texture>> GetTextures(int32_t textureKey, TextureType textureType) const;
  // The shared material of the page and shader type, built on first use.
  std::shared_ptr<Engine::Material> GetMaterial(int32_t textureKey, ShaderType shaderType, TextureType textureType);
  std::shared_ptr<Engine::Material> MakeMaterial(int32_t textureKey, ShaderType shaderType,
                                                 TextureType textureType) const;

  // Binds the model `modelKey` of the texture type's atlas set to `object`'s
  // renderers; false (nothing changed) when the set or the key is unknown or
  // nothing renders.
  bool MakeMeshRender(TextureType textureType, const std::string& modelKey,
                      const Engine::Ref<Engine::SceneObject>& object, ShaderType shaderType = ShaderType::MAX);
  // Switches a field object between its normal and its selected material.
  void OnSelect(const Engine::Ref<Engine::SceneObject>& object, const std::string& modelKey, bool selected);

  static std::vector<Engine::Ref<Engine::Renderer>> GetRenderer(const Engine::Ref<Engine::SceneObject>& object);
  // The meshes to change, each a copy owned by its filter, so a shared
  // source mesh is never changed; empty when no filter has a mesh.
  static std::vector<std::shared_ptr<Engine::Mesh>> GetMesh(const Engine::Ref<Engine::SceneObject>& object);
  static void textureUV(Engine::Mesh& mesh, const Engine::Rect& rect);
  static void textureUV2(Engine::Mesh& mesh, const Engine::Rect& rect);
  static Engine::Vector2 ChangeUV(Engine::Vector2 uv, const Engine::Rect& rect);

  // The atlas set of the texture type; null when it has none.
  const Atlas::AtlasBase* AtlasOf(TextureType textureType) const;
  bool IsInitialized() const { return _defaultTexture != nullptr; }

 private:
  std::shared_ptr<const Engine::Shader> _defaultShader;
  std::shared_ptr<Engine::Texture> _defaultTexture;
  std::map<int32_t, std::map<int32_t, std::shared_ptr<Engine::Material>>> _materialList;
  std::map<int32_t, std::unique_ptr<Atlas::AtlasBase>> _atlasTextures;
  std::map<int32_t, std::shared_ptr<const Engine::Shader>> _shaderDatas;
  std::unique_ptr<Scene::Display::SceneExitSubscription> _sceneExit;
};

}  // namespace Zov::Utility::Matrial
