#pragma once
// The home-base scene's wiring: the module objects the store refreshes, and
// the module templates the manager binds, from the loaded-object registry.
namespace Zov::Startup {

void InstallHomeBaseServices();
// One run line per module object of the entered home base: its id, type and
// state, in the manager's order.
void ReportHomeBaseModules();
// One run line per roaming ship flying over the entered home base.
void ReportRoamingShips();

}  // namespace Zov::Startup
