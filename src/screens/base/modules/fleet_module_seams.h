#pragma once
// What the fleet and support module pages ask of the layers above them: the
// social share of a share row, which the platform layer holds. Start-up
// installs it; until then asking for it logs one error naming it.
#include <functional>
#include <string>

namespace Zov::Scene::Ui::Content::Module {

struct FleetModuleSeamsT {
  // Shares the `event_sns_share` row of that key.
  std::function<void(const std::string& shareKey)> Share;
};
FleetModuleSeamsT& FleetModuleSeams();

void ShareByKey(const std::string& shareKey);

}  // namespace Zov::Scene::Ui::Content::Module
