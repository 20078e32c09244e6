#pragma once
// The home base as the player's finger reaches it in a screen test: the game
// view behind the screens takes the touch, and the home-base camera picks the
// module's collider under it. The rig hangs 300 above the ground looking
// down at 45 degrees; a module given to it gets a collider on the picking
// layer and a camera offset that brings the rig back over its start, so the
// module stays in view after the camera's flight to it.
#include <string>

#include "data/store/local/local_seams.h"
#include "lobby/camera/se_camera_lobby_normal.h"
#include "lobby/module/lobby_module.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/framework/ui_roots.h"

namespace LobbyCameraTapTest {

class LobbyCameraTap {
 public:
  // Needs the "UiGameViewInput" frame among the fixture's templates.
  bool Install() {
    Zov::Data::Local::LocalSeamsOf().IsGameModeField = [] { return false; };
    if (!Zov::UI_::Root()->ControllerbleLayer->OpenUiFrame<Zov::Scene::Ui::UiGameViewInput>(false)) return false;
    auto rigObject = Engine::SceneObject::Create("LobbyCamera");
    rigObject->SetActive(false);
    rigObject->transform()->position(Engine::Vector3{0, 300, -300});
    rigObject->transform()->localEulerAngles(Engine::Vector3{45, 0, 0});
    auto cameraObject = Engine::SceneObject::Create("GameCamera");
    cameraObject->transform()->SetParent(rigObject->transform(), false);
    camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = 30.0f;
    camera->farClipPlane = 5000.0f;
    rig = rigObject->AddComponent<Zov::Scene::Display::Camera::SECameraLobby_Normal>();
    rig->game_camera = camera;
    rig->min_pos = Engine::Vector3{-500, 0, -500};
    rig->max_pos = Engine::Vector3{500, 0, 500};
    rigObject->SetActive(true);
    return true;
  }
  void Uninstall() { Zov::Data::Local::LocalSeamsOf().IsGameModeField = nullptr; }

  // A collider the camera picks, on the module's object at the origin.
  static void Pickable(const Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule>& module) {
    module->transform()->position(Engine::Vector3{0, 0, 0});
    module->camera_offset = Engine::Vector3{0, 0, -300};
    auto box = Engine::SceneObject::Create("collider");
    box->layer(Engine::LayerMask::NameToLayer("ModuleCollider"));
    box->transform()->SetParent(module->transform(), false);
    box->AddComponent<Widgets::BoxCollider>()->size = Engine::Vector3(20, 20, 20);
  }
  // A finger down and up over the module; `step(dt)` runs a frame.
  template <class Step>
  void Tap(const Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule>& module, Step step) {
    const Engine::Vector3 at = camera->WorldToScreenPoint(module->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(at.x, at.y));
    step(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(at.x, at.y));
    for (int i = 0; i < 3; ++i) step(0.02);
  }

  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<Zov::Scene::Display::Camera::SECameraLobby_Normal> rig;
};

}  // namespace LobbyCameraTapTest
