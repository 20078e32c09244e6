#pragma once
// The object viewer's model loader: browses the bundle source folders below
// the project data folder (one folder per bundle kind, one template file per
// model), loads the selected template through the bundles with private
// copies of its materials, and plays the selected animation state.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/object.h"

namespace Engine {
class Animator;
class Renderer;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zov::Utility::Tool {

class ToolObject {
 public:
  static constexpr const char* FullName = "Zov.Utility.Tool.ToolObject";
  static constexpr const char* _resourcePath = "/AssetData/ResourcesBundle/BundleData/";
  // The template files of a folder, and the side files beside them.
  static constexpr const char* kTemplateExtension = ".json";
  static constexpr const char* kMetadataExtension = ".meta";

  ToolObject();
  ~ToolObject();
  ToolObject(const ToolObject&) = delete;
  ToolObject& operator=(const ToolObject&) = delete;

  std::map<std::string, int> _animations;
  Engine::Ref<Engine::Animator> _Animator;
  int animationIndex = 0;
  int animationLayer = 0;
  float animationlength = 0.0f;
  std::vector<std::string> animations;
  int folderIndex = 0;
  std::vector<std::string> folders;
  int templateIndex = 0;
  std::vector<std::string> templates;
  Engine::Ref<Engine::SceneObject> templateObject;

  std::string CurrentFolder() const;
  std::string CurrentTemplate() const;
  std::string CurrentAnimation() const;

  void Initialize();
  void RefreshTemplateList();
  // The template names of the files directly in the folder, in name order.
  static std::vector<std::string> GetTemplatePaths(const std::string& folderPath);
  // False (nothing changed) when the current folder names no bundle kind.
  bool LoadTemplate();
  static void MakeAtlasMaterial(int bundleKind, const std::string& assetName, const Engine::Ref<Engine::SceneObject>& object);
  static Engine::Ref<Engine::SceneObject> Instantiate_ChangeMaterial(const Engine::Ref<Engine::SceneObject>& asset);
  static void ChangeMaterial_Recursively(const Engine::Ref<Engine::Transform>& node);
  static Engine::Ref<Engine::Renderer> GetRenderer(const Engine::Ref<Engine::Transform>& node);
  // The animator (found in the model on first use) plays its current state,
  // "None" first when it has two layers, then the selected state; the
  // selected state's layer and length are kept.
  void PlayAnimation();
  float AniNormalizedTime() const;
  bool isLoopAni() const;

  // The private material copies, by the asset material they stand for.
  static size_t MaterialCacheCount();
  static void ClearMaterialCache();

 private:
  void FillAnimations();
};

}  // namespace Zov::Utility::Tool
