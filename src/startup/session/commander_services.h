#pragma once
// The commander screens' part of the client's start-up wiring.
namespace Zov::Startup {

void InstallCommanderServices();

}  // namespace Zov::Startup
