#pragma once
// The reward centre's tab icon of a reward event code.
#include <cstdint>
#include <string>

namespace Zov::Scene::Ui::Extension {

// "icon_lobbymenu_" and the code's icon part; "" for a code without one.
std::string RewardCenterIconName(int32_t eventCode);

}  // namespace Zov::Scene::Ui::Extension
