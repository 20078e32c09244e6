#pragma once
// The fleet screens' hooks into the field mode: after a dispatch the field
// camera returns to the player's station.
namespace Zov::Startup {

void InstallDispatchServices();

}  // namespace Zov::Startup
