#pragma once
// What client-state targets ask of the data store above them: a target that
// posts records of its own (the nuclear module's buff, for one) hands them to
// the store through this entry, which the store installs when it starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/source_data.h"

namespace Zov::Data {

struct StateSeams {
  // Zov.Data.Manager.UpdateSourceData.
  std::function<void(const std::vector<std::shared_ptr<ISourceData>>&)> UpdateSourceData;
  // The type of the module registered under an id (none when none is).
  std::function<EModuleType(const std::string&)> ModuleTypeOf;
  // Re-announces the work benches (sets the task category's Workbenchs to its
  // current value) after a slot's countdown ended.
  std::function<void()> AnnounceWorkbenchs;
};

StateSeams& StateSeamsOf();

// Posts the records through the installed entry; nothing before the store starts.
void PostToStore(const std::vector<std::shared_ptr<ISourceData>>& records);

}  // namespace Zov::Data
