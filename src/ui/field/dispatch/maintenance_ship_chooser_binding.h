#pragma once
// The guild repair dock page's ship chooser is this library's formation
// widget; the dock page, a rung below, drives it through this binding.
#include <memory>

#include "platform/engine/object.h"

namespace Engine {
class Component;
}
namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {
class MaintenanceShipChooser;
}

namespace Zov::Scene::Ui::Content::Field::Depart {

// The chooser over `component` when it is a UiShipListSetting; none otherwise.
std::unique_ptr<Guild::GuildBuilding::MaintenanceShipChooser> MakeMaintenanceShipChooser(
    const Engine::Ref<Engine::Component>& component);

}  // namespace Zov::Scene::Ui::Content::Field::Depart
