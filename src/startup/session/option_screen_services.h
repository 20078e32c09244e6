#pragma once
// The option screens' part of the client's start-up wiring: the platform's
// customer contact, legal addresses and push registration.
namespace Zov::Startup {

void InstallOptionScreenServices();

}  // namespace Zov::Startup
