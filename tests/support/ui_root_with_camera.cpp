/*
 * Builds a UI root and a child camera that share one layer, with the camera's mask limited to that
 * layer.
 */
#include "support/ui_root_with_camera.h"

#include "platform/engine/camera.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget_tools.h"

namespace ZovTest {

Engine::Ref<Widgets::UiRoot> UiRootWithCamera(const std::string& name, int layer,
                                              Engine::Ref<Widgets::UiCamera>* camera) {
  auto root = Engine::SceneObject::Create(name)->AddComponent<Widgets::UiRoot>();
  root->sceneObject()->layer(layer);
  auto camObject = Widgets::WidgetTools::AddChild(root->sceneObject(), "Camera");
  camObject->transform()->localPosition({0, 0, -100});
  auto cam = camObject->AddComponent<Engine::Camera>();
  // The mask has one bit for each layer, so layer 5 gives 32.
  cam->cullingMask = 1 << layer;
  // A negative near plane makes the range cover both sides of the camera.
  cam->nearClipPlane = -1000;
  cam->farClipPlane = 1000;
  auto uiCamera = camObject->AddComponent<Widgets::UiCamera>();
  // The out parameter is optional and is skipped when null.
  if (camera) *camera = uiCamera;
  root->UpdateScale();
  return root;
}

}  // namespace ZovTest
