#pragma once
// What the module pages ask of the home-base popups built beside them: the
// speed-up popup for a running task. The popup installs its opener at
// start-up; until then asking for it logs one error naming it.
#include <functional>
#include <cstdint>
#include <memory>
#include <string>

namespace Zov::Data::Target {
class DataTaskBase;
}

namespace Zov::Scene::Ui::Content::Module {

struct ModulePageSeamsT {
  // Opens the speed-up popup for the task; false when the popup closed
  // itself because the task cannot be shortened.
  std::function<bool(const std::shared_ptr<Data::Target::DataTaskBase>& task)> OpenShortenTime;
  // Shows a rewarded advertisement; the result is 0 success, 1 load failed,
  // 2 show failed, 3 closed without a reward.
  std::function<void(std::function<void(int32_t result)> onResult)> WatchAd;
  // Reports a `TriggerSelect` pulse: the choice, then "none".
  std::function<void(const std::string& what)> ReportTriggerSelect;
};
ModulePageSeamsT& ModulePageSeams();

// The installed opener, or an error line and false.
bool OpenShortenTime(const std::shared_ptr<Data::Target::DataTaskBase>& task);
// The installed advertisement, or an error line and no result.
void WatchAd(std::function<void(int32_t result)> onResult);
// The installed report, or an error line.
void ReportTriggerSelect(const std::string& what);

}  // namespace Zov::Scene::Ui::Content::Module
