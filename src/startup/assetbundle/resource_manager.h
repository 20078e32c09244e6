#pragma once
// The asset-bundle resource manager, as far as this client uses it so far:
// patch mode is off, so no bundle is ever loaded and every asset is read
// directly from the built-in templates; the bundle kind only has to lie in
// the bundle table.
#include <memory>
#include <optional>
#include <string>

#include "core/pool/x_singleton_scene_object.h"
#include "platform/engine/scene_object.h"
#include "startup/assetbundle/bundle_define.h"

namespace Zov::Assetbundle {

// One asset load: done at once here (synchronous reads).
class AssetBundleLoadOperation {
 public:
  AssetBundleLoadOperation(std::string bundleName, std::string assetName, Engine::Ref<Engine::SceneObject> asset)
      : _bundleName(std::move(bundleName)), _assetName(std::move(assetName)), _asset(std::move(asset)) {}

  const std::string& bundleName() const { return _bundleName; }
  const std::string& assetName() const { return _assetName; }
  bool IsDone() const { return true; }

  // The loaded asset as a T; none when it is missing or not a T.
  template <class T>
  Engine::Ref<T> GetAsset() const;

 private:
  std::string _bundleName;
  std::string _assetName;
  Engine::Ref<Engine::SceneObject> _asset;
};

template <>
inline Engine::Ref<Engine::SceneObject> AssetBundleLoadOperation::GetAsset<Engine::SceneObject>() const {
  return _asset;
}

class ResourceManager : public XSingletonSceneObject<ResourceManager> {
 public:
  static constexpr const char* FullName = "Zov.Assetbundle.ResourceManager";

  // Bundles are never patched in: assets come from the built-in templates.
  bool IsPatchMode() const { return false; }

  // The load of a scene-object asset of a bundle kind; none when the kind
  // lies beyond the bundle table. The flag asks for an asynchronous load,
  // which completes at once here.
  std::shared_ptr<AssetBundleLoadOperation> LoadAssets(BundleDefine::bundleKind kind, const std::string& assetName,
                                                       bool bAsync);

  // The text of a data asset of a bundle kind: the built-in text resource
  // "<bundle name>/<asset name>"; none when the kind lies beyond the bundle
  // table or the resource is missing.
  std::optional<std::string> LoadText(BundleDefine::bundleKind kind, const std::string& assetName) const;

  // Loads the static bundles. Without patch mode the table bundle is the
  // folder "tables" of the streaming assets (unless one is set already).
  void LoadStaticBundle();

  // Makes `language` (a three-letter code) the one language among the active
  // variants: every language of the alert table's supported list is taken
  // out, other variants ("sd") stay. Without such a list: an error line and
  // nothing changes.
  void ActivateLanguageVariants(const std::string& language);
  // Whether one active variant equals the text.
  bool IsActiveVariants(const std::string& variant) const;

  // Lets the storage pools' bundle loader and the field configuration's
  // asset loader reach this manager.
  void Init() override;
};

}  // namespace Zov::Assetbundle
