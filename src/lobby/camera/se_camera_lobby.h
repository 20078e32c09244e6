#pragma once
// The camera of the home base. The screens and shortcuts that point at a
// module of the station move it there and go on when it has arrived.
#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Zov::Scene::Lobby::Module {
class LobbyModule;
}

namespace Zov::Scene::Display::Camera {

class SECameraLobby : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Camera.SECameraLobby";
  SECameraLobby() = default;
  // A clone looks at nothing.
  SECameraLobby(const SECameraLobby& other) : Engine::Component(other) {}
  ~SECameraLobby() override;

  // The home base's camera in the loaded scenes; none outside the home base.
  static Engine::Ref<SECameraLobby> Instance();

  // Puts the camera over the module; `onEnd` (may be empty) runs once it has
  // arrived. The camera does not glide yet, so it arrives at once.
  virtual void MoveTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, std::function<void()> onEnd);
  // Moves the rig by a drag offset (screen pixels); a rig that slides
  // overrides it.
  virtual void OnCameraMove(const Engine::Vector3& delta) { (void)delta; }
  // The module the camera was last moved to.
  const Engine::Ref<Lobby::Module::LobbyModule>& target() const { return _target; }

 private:
  Engine::Ref<Lobby::Module::LobbyModule> _target;
};

}  // namespace Zov::Scene::Display::Camera
