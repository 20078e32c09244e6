#include "data/store/store_hooks.h"

#include <memory>

#include "data/store/manager.h"
#include "net/net_seams.h"

namespace Zov::Data::detail {

void InstallStoreHooks() {
  Net::Seams().UpdateSourceData = [](const Net::NetSeams::Records& records) {
    SourceDatas sources;
    sources.reserve(records.size());
    for (const auto& record : records) sources.push_back(std::dynamic_pointer_cast<ISourceData>(record));
    Manager::UpdateSourceData(sources);
  };
}

}  // namespace Zov::Data::detail
