#pragma once
// The UI object under a screen point for one UI camera, as its event type
// sees it: the game view lets taps through to the 3D UI layer with it.
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
}
namespace Widgets {
class UiCamera;
}

namespace Zov::Scene::Ui::UICameraExtension {

// None for a disabled or inactive UI camera, a camera on another display, a
// point off the screen, a 2D event type, or nothing hit that may take the
// touch. One shared buffer of hits serves every call.
Engine::Ref<Engine::SceneObject> Raycast(const Engine::Ref<Widgets::UiCamera>& camera, Engine::Vector2 screenPoint);

}  // namespace Zov::Scene::Ui::UICameraExtension
