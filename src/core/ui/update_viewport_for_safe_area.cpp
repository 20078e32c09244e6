#include "core/ui/update_viewport_for_safe_area.h"

#include "platform/engine/camera.h"
#include "platform/engine/placement_epoch.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"

namespace Vantel::Framework::UI::Widget::Utility {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UpdateViewportForSafeArea>()
      .Field("IsUseCustomArea", &UpdateViewportForSafeArea::IsUseCustomArea)
      .Field("SafeArea", &UpdateViewportForSafeArea::SafeArea);
  return true;
}();
}  // namespace

void UpdateViewportForSafeArea::OnEnable() {
  _disposableUpdateScreen.Dispose();
  _disposableUpdateScreen = Rx::Disposable();
  if (!IsUseCustomArea) SafeArea = Engine::Screen::safeArea();
  const float w = static_cast<float>(Engine::Screen::width());
  const float h = static_cast<float>(Engine::Screen::height());
  if (SafeArea.width == w && SafeArea.height == h) return;
  if (w <= 0 || h <= 0) return;
  Engine::Ref<Engine::Camera> camera = GetComponent<Engine::Camera>();
  const float fx = 1.0f / w, fy = 1.0f / h;
  const Engine::Rect area = SafeArea;
  _disposableUpdateScreen = Rx::EveryUpdate().Subscribe([camera, area, fx, fy](const int64_t&) {
    if (!camera) return;
    const Engine::Rect viewport(area.x * fx, area.y * fy, area.width * fx, area.height * fy);
    if (camera->rect == viewport) return;
    camera->rect = viewport;
    // The UI under this camera is laid out over its viewport: what is
    // anchored to the root's edges moves with it.
    Engine::NotePlacementChange();
  });
}

void UpdateViewportForSafeArea::OnDisable() {
  _disposableUpdateScreen.Dispose();
  _disposableUpdateScreen = Rx::Disposable();
}

}  // namespace Vantel::Framework::UI::Widget::Utility
