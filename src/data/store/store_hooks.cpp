#include "data/store/store_hooks.h"

#include <memory>

#include "data/records/record_context.h"
#include "data/state/state_seams.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/meta.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/state/base/module_data.h"
#include "core/time/timer.h"
#include "data/store/manager.h"
#include "data/store/settings/settings_hooks.h"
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

  StateSeamsOf().UpdateSourceData = [](const std::vector<std::shared_ptr<ISourceData>>& records) {
    Manager::UpdateSourceData(records);
  };

  StateSeamsOf().ModuleTypeOf = [](const std::string& moduleId) {
    const auto module = Manager::Module::Get(moduleId);
    return module ? module->ModuleType() : EModuleType::none;
  };
  StateSeamsOf().AnnounceWorkbenchs = [] { Manager::Task::SetWorkbenchs(Manager::Task::Workbenchs()); };

  Net::Seams().AccountUserId = [] {
    const auto account = Manager::Common::Account();
    return account ? account->user_id : std::string();
  };

  Source::Packet::RecordContext::Providers context = Source::Packet::RecordContext::Current();
  context.SynchronizedSecond = [] { return Vantel::Utility::Timer::SynchronizedSecond(); };
  context.MyAccountId = [] {
    const auto account = Manager::Common::Account();
    return account ? account->account_id : std::string();
  };
  context.MyServerId = [] {
    const auto account = Manager::Common::Account();
    return account ? account->server_id : int64_t{0};
  };
  Source::Packet::RecordContext::Install(std::move(context));

  auto& tables = Table::Manager::Hooks();
  tables.initializeServerMeta = [](const Table::Manager::OnError& onError, const Table::Manager::OnProgress& onProgress) {
    return Manager::Meta::InitializeServerMeta(onError, onProgress);
  };
  tables.getTable = [](const std::string& name) { return Manager::Meta::GetTable(name); };

  InstallSettingsHooks();
}

}  // namespace Zov::Data::detail
