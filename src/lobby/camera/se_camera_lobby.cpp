#include "lobby/camera/se_camera_lobby.h"

#include <utility>

#include "lobby/module/lobby_module.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Display::Camera {

SECameraLobby::~SECameraLobby() = default;

Engine::Ref<SECameraLobby> SECameraLobby::Instance() { return Engine::FindObjectOfType<SECameraLobby>(); }

void SECameraLobby::MoveTo(const Engine::Ref<Lobby::Module::LobbyModule>& module, std::function<void()> onEnd) {
  _target = module;
  if (module) transform()->position(module->transform()->position());
  if (onEnd) onEnd();
}

}  // namespace Zov::Scene::Display::Camera
