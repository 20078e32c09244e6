#pragma once
// What client-state targets ask of the data store above them: a target that
// posts records of its own (the nuclear module's buff, for one) hands them to
// the store through this entry, which the store installs when it starts.
#include <cstdint>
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

  // The level of the unique module of a type (0 when none is registered).
  std::function<int32_t(EModuleType)> UniqueModuleLevel;
  // `Zov.Data.Formula.Laboratory.CalculateResearchResource`: a research cost
  // after the cost bonuses. Unset: the amount unchanged.
  std::function<int64_t(EResourceType, int64_t amount)> CalculateResearchResource;
  // `Zov.Sound.SoundHelper.PlaySoundUI`.
  std::function<void(int32_t soundKey)> PlaySoundUI;
  // Reports one `TriggerLevel` fact (target text and level) to the trigger hub.
  std::function<void(const std::string& target, int32_t level)> ReportTriggerLevel;
};

StateSeams& StateSeamsOf();

// Posts the records through the installed entry; nothing before the store starts.
void PostToStore(const std::vector<std::shared_ptr<ISourceData>>& records);

// Through the installed entries; nothing (or the neutral answer) without them.
int32_t UniqueModuleLevel(EModuleType type);
void PlaySoundUI(int32_t soundKey);
void ReportTriggerLevel(const std::string& target, int32_t level);

}  // namespace Zov::Data
