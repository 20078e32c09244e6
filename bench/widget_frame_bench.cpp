// The widget toolkit's per-frame costs for a root of 2,000 widgets: a frame
// with a finger dragging over it (anchors, grids, touch dispatch) and the hit
// test of one screen point.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"

namespace {

using namespace Widgets;

// 20 panels of 100 buttons in a 10 by 10 grid, every cell anchored to a
// frame that follows its panel each frame.
struct Root {
  // `perPanel` counts the panel's frame as well as its buttons: 20 panels of 100 give 20 frames
  // and 1,980 buttons, 2,000 widgets in all.
  explicit Root(int panels, int perPanel) {
    Engine::StaticReset::ResetAll();
    clock = std::make_shared<Engine::FakeClock>();
    Engine::FrameLoop::Main().SetClock(clock);
    Engine::Screen::SetResolution(1920, 1080);
    auto root = Engine::SceneObject::Create("UI Root")->AddComponent<UiRoot>();
    root->sceneObject()->layer(5);
    auto camObject = WidgetTools::AddChild(root->sceneObject(), "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    auto camera = camObject->AddComponent<Engine::Camera>();
    // The mask is a bit per layer, so bit 5 has to match the layer 5 set on the root above.
    camera->cullingMask = 1 << 5;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    camObject->AddComponent<UiCamera>();
    root->UpdateScale();
    for (int p = 0; p < panels; ++p) {
      auto panel = WidgetTools::AddChild(root->sceneObject(), "Panel")->AddComponent<Panel>();
      panel->depth(p);
      auto frame = WidgetTools::AddWidget<Widget>(panel->sceneObject(), 0);
      frame->SetDimensions(1000, 600);
      auto gridObject = WidgetTools::AddChild(panel->sceneObject(), "Grid");
      auto grid = gridObject->AddComponent<Grid>();
      grid->maxPerLine = 10;
      grid->cellWidth = 100;
      grid->cellHeight = 60;
      grid->pivot = Pivot::Center;
      grids.push_back(grid);
      for (int i = 0; i < perPanel - 1; ++i) {
        auto w = WidgetTools::AddWidget<Widget>(gridObject, i + 1);
        w->SetDimensions(90, 50);
        w->sceneObject()->AddComponent<BoxCollider>();
        // Called once the widget has both its size and its collider, since it fits the one to the
        // other.
        w->ResizeCollider();
        w->sceneObject()->AddComponent<Button>();
        w->updateAnchors = UiRect::AnchorUpdate::OnUpdate;
        // Left and right edges are tied 45 units either side of the frame's middle, which agrees
        // with the width of 90 set above.
        w->leftAnchor.Set(frame->transform(), 0.5f, -45);
        w->rightAnchor.Set(frame->transform(), 0.5f, 45);
      }
    }
    // One frame is run here so that first-frame work stays out of the timed loops.
    Frame();
  }
  // The engine's state is static and outlives this object, so it is cleared for the next
  // benchmark.
  ~Root() { Engine::StaticReset::ResetAll(); }
  void Frame() {
    // The clock moves first, so the step sees a sixtieth of a second gone by.
    clock->Advance(1.0 / 60.0);
    Engine::FrameLoop::Main().Step();
  }
  std::shared_ptr<Engine::FakeClock> clock;
  std::vector<Engine::Ref<Grid>> grids;
};

void BM_WidgetFrame(benchmark::State& state) {
  Root root(20, 100);
  Engine::Input::BeginTouch(0, {960, 540});
  root.Frame();
  float x = 960;
  for (auto _ : state) {
    // The finger goes right 7 pixels a frame: 960, 967 and on to 1401, which is past 1400, so the
    // next frame jumps back to 500.
    x = x > 1400 ? 500 : x + 7;
    Engine::Input::MoveTouch(0, {x, 540});
    for (auto& g : root.grids) g->Reposition();
    root.Frame();
  }
  // Must equal panels times `perPanel` as passed to `Root`, or the per-widget rate is wrong.
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WidgetFrame)->Unit(benchmark::kMicrosecond);

void BM_WidgetHitTest(benchmark::State& state) {
  Root root(20, 100);
  // No frame is stepped in the loop, so only the hit test is timed.
  for (auto _ : state) benchmark::DoNotOptimize(UiCamera::RaycastAll({960, 540}));
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WidgetHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
