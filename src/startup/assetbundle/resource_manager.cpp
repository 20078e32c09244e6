#include "startup/assetbundle/resource_manager.h"

#include <algorithm>
#include <vector>

#include "core/field/field_config.h"
#include "core/field/field_position.h"
#include "core/pool/storage.h"
#include "core/util/debug/debug.h"
#include "data/tables/helper.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_source.h"
#include "platform/engine/application.h"
#include "platform/engine/template.h"
#include "startup/assetbundle/field_config_asset.h"
#include "startup/assetbundle/resources.h"

namespace Zov::Assetbundle {

std::shared_ptr<AssetBundleLoadOperation> ResourceManager::LoadAssets(BundleDefine::bundleKind kind,
                                                                      const std::string& assetName, bool bAsync) {
  (void)bAsync;
  const auto bundle = BundleDefine::BundleName(kind);
  if (!bundle) return nullptr;
  return std::make_shared<AssetBundleLoadOperation>(std::string(*bundle), assetName,
                                                    Engine::TemplateResources::Load(assetName));
}

std::optional<std::string> ResourceManager::LoadText(BundleDefine::bundleKind kind, const std::string& assetName) const {
  const auto bundle = BundleDefine::BundleName(kind);
  if (!bundle) return std::nullopt;
  return Engine::Resources::LoadText(std::string(*bundle) + "/" + assetName);
}

void ResourceManager::Init() {
  Zov::FieldConfig::SetAssetLoader(&LoadFieldConfig);
  // Positions built until now used the default sizes: from here on they use
  // the configuration asset's.
  Zov::FieldPosition::SetFieldConfig(Zov::FieldConfig::Instance());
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

namespace Zov::Assetbundle {

void ResourceManager::ActivateLanguageVariants(const std::string& language) {
  const auto supported = Zov::Table::Helper::stringAlert().SupportedLanguages();
  if (!supported) {
    Debug::LogError("invalid supported language");
    return;
  }
  std::vector<std::string> variants = Resources::Instance().ActiveVariants();
  variants.erase(std::remove_if(variants.begin(), variants.end(),
                                [&](const std::string& variant) {
                                  return std::find(supported->begin(), supported->end(), variant) != supported->end();
                                }),
                 variants.end());
  variants.push_back(language);
  Resources::Instance().ActiveVariants(std::move(variants));
}

bool ResourceManager::IsActiveVariants(const std::string& variant) const {
  const auto& variants = Resources::Instance().ActiveVariants();
  return std::find(variants.begin(), variants.end(), variant) != variants.end();
}

}  // namespace Zov::Assetbundle
