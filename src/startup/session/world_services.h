#pragma once
// The model view's and the world-following HUDs' seams: the home base's ship
// behaviour on a stage's ship model, and the current game mode's camera.

namespace Zov::Startup {

void InstallWorldServices();

}  // namespace Zov::Startup
