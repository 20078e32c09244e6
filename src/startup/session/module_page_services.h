#pragma once
namespace Zov::Startup {

// The home base's module pages: their frame classes linked, and the speed-up
// popup they open for a running task.
void InstallModulePageServices();

}  // namespace Zov::Startup
