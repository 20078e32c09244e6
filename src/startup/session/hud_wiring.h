#pragma once
// What the HUD's frames ask of start-up: their lines in the running client's
// report.
namespace Zov::Startup {

void InstallHudServices();

}  // namespace Zov::Startup
