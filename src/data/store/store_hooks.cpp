#include "data/store/store_hooks.h"

#include <memory>

#include "data/store/categories/meta.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "net/net_seams.h"

namespace Zov::Data::detail {

void InstallStoreHooks() {
  Net::Seams().UpdateSourceData = [](const Net::NetSeams::Records& records) {
    SourceDatas sources;
    sources.reserve(records.size());
    for (const auto& record : records) sources.push_back(std::dynamic_pointer_cast<ISourceData>(record));
    Manager::UpdateSourceData(sources);
  };

  auto& tables = Table::Manager::Hooks();
  tables.initializeServerMeta = [](const Table::Manager::OnError& onError, const Table::Manager::OnProgress& onProgress) {
    return Manager::Meta::InitializeServerMeta(onError, onProgress);
  };
  tables.getTable = [](const std::string& name) { return Manager::Meta::GetTable(name); };
}

}  // namespace Zov::Data::detail
