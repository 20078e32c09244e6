#include "startup/assetbundle/resource_manager.h"

#include "core/pool/storage.h"
#include "data/tables/table_source.h"
#include "platform/engine/application.h"
#include "platform/engine/template.h"

namespace Zov::Assetbundle {

std::shared_ptr<AssetBundleLoadOperation> ResourceManager::LoadAssets(BundleDefine::bundleKind kind,
                                                                      const std::string& assetName, bool bAsync) {
  (void)bAsync;
  const auto bundle = BundleDefine::BundleName(kind);
  if (!bundle) return nullptr;
  return std::make_shared<AssetBundleLoadOperation>(std::string(*bundle), assetName,
                                                    Engine::TemplateResources::Load(assetName));
}

void ResourceManager::Init() {
  Core_::Manager_::Storage_::Pool::SetBundleLoader([](int kind, const std::string& path) {
    auto op = ResourceManager::Instance()->LoadAssets(static_cast<BundleDefine::bundleKind>(kind), path, false);
    return op ? op->GetAsset<Engine::SceneObject>() : Engine::Ref<Engine::SceneObject>();
  });
}

}  // namespace Zov::Assetbundle

namespace Zov::Assetbundle {

void ResourceManager::LoadStaticBundle() {
  if (Zov::Table::TableSource::BundleFolder().empty()) {
    Zov::Table::TableSource::SetBundleFolder(Engine::Application::streamingAssetsPath() + "/tables");
  }
}

}  // namespace Zov::Assetbundle
