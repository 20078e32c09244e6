#pragma once
// What the module pages ask of the home-base popups built beside them: the
// speed-up popup for a running task. The popup installs its opener at
// start-up; until then asking for it logs one error naming it.
#include <functional>
#include <memory>

namespace Zov::Data::Target {
class DataTaskBase;
}

namespace Zov::Scene::Ui::Content::Module {

struct ModulePageSeamsT {
  // Opens the speed-up popup for the task; false when the popup closed
  // itself because the task cannot be shortened.
  std::function<bool(const std::shared_ptr<Data::Target::DataTaskBase>& task)> OpenShortenTime;
};
ModulePageSeamsT& ModulePageSeams();

// The installed opener, or an error line and false.
bool OpenShortenTime(const std::shared_ptr<Data::Target::DataTaskBase>& task);

}  // namespace Zov::Scene::Ui::Content::Module
