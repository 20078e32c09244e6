#pragma once
// The field camera's return to the player's station, shared by every screen
// that sends the camera home (the dispatch page after a fleet leaves, the
// field HUD's home navigation).

namespace Zov::Scene::Mode {

// On the galaxy map only: closes any open command menu, resets the camera's
// input (a drag or a glide under way would carry the camera off its way) and
// moves it to the station over one second without selecting it. Nothing
// without the field mode or its camera.
void MoveFieldCameraToStation();

}  // namespace Zov::Scene::Mode
