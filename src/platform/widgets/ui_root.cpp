#include "platform/widgets/ui_root.h"

#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/widgets/anchor_below.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/ui_camera.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UiRoot>()
      .Field("manualHeight", &UiRoot::manualHeight)
      .Field("minimumWidth", &UiRoot::minimumWidth);
  return true;
}();
}  // namespace

namespace {
// What the root's camera shows, in screen pixels: its viewport, or the whole
// screen for a root without a camera.
Engine::Rect ViewOf(const UiRoot& root) {
  if (Engine::Ref<UiCamera> ui = root.uiCamera()) {
    if (Engine::Ref<Engine::Camera> cam = ui->camera()) {
      const Engine::Rect view = cam->pixelRect();
      if (view.width > 0 && view.height > 0) return view;
    }
  }
  return Engine::Rect(0, 0, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
}
}  // namespace

int UiRoot::activeHeight() const { return static_cast<int>(std::lround(activeSize().y)); }

Engine::Vector2 UiRoot::activeSize() const {
  const Engine::Rect view = ViewOf(*this);
  float h = manualHeight > 0 ? static_cast<float>(manualHeight) : view.height;
  const float aspect = view.height > 0 ? view.width / view.height : 1.0f;
  if (manualHeight > 0 && minimumWidth > 0 && aspect > 0 && h * aspect < static_cast<float>(minimumWidth))
    h = static_cast<float>(minimumWidth) / aspect;
  return {h * aspect, h};
}

float UiRoot::pixelSizeAdjustment() const {
  const int height = Engine::Screen::height();
  return height > 0 ? activeSize().y / static_cast<float>(height) : 1.0f;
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
  const Engine::Vector2 size = activeSize();
  cam->orthographicSize = size.y * 0.5f;
  // A panel on the root that keeps a region (a page's, which constrains what
  // it holds) spans what the root lays out, so the pages and frames anchored
  // down from it take the viewport's area, not a made-up box; what is
  // anchored below follows when the viewport changes. Every frame: no list
  // is made of the panels.
  const Engine::Vector4 region{0, 0, std::round(size.x), std::round(size.y)};
  ForEachComponent<Panel>([&region](const Engine::Ref<Panel>& panel) {
    if (panel->clipping == Clipping::None || panel->isAnchored()) return;
    const Engine::Vector4 was = panel->baseClipRegion();
    if (was.x == region.x && was.y == region.y && was.z == region.z && was.w == region.w) return;
    panel->clipOffset({0, 0});
    panel->baseClipRegion(region);
    AnchorBelow(*panel.Get());
  });
}

std::vector<Engine::Ref<UiRoot>> UiRoot::list() { return Engine::FindObjectsOfType<UiRoot>(); }

}  // namespace Widgets
