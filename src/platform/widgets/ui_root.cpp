#include "platform/widgets/ui_root.h"

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/widgets/ui_camera.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UiRoot>().Field("manualHeight", &UiRoot::manualHeight);
  return true;
}();
}  // namespace

int UiRoot::activeHeight() const { return manualHeight > 0 ? manualHeight : Engine::Screen::height(); }

Engine::Vector2 UiRoot::activeSize() const {
  const float h = static_cast<float>(activeHeight());
  const float sh = static_cast<float>(Engine::Screen::height());
  const float aspect = sh > 0 ? static_cast<float>(Engine::Screen::width()) / sh : 1.0f;
  return {h * aspect, h};
}

Engine::Ref<UiCamera> UiRoot::uiCamera() const {
  Engine::Ref<Engine::SceneObject> o = sceneObject();
  return o ? o->GetComponentInChildren<UiCamera>(true) : Engine::Ref<UiCamera>();
}

void UiRoot::UpdateScale() {
  Engine::Ref<UiCamera> ui = uiCamera();
  if (!ui) return;
  Engine::Ref<Engine::Camera> cam = ui->camera();
  if (!cam) return;
  cam->orthographic = true;
  cam->orthographicSize = static_cast<float>(activeHeight()) * 0.5f;
}

std::vector<Engine::Ref<UiRoot>> UiRoot::list() { return Engine::FindObjectsOfType<UiRoot>(); }

}  // namespace Widgets
