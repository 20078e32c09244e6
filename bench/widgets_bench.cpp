// The widget toolkit's per-frame costs on roots of 2,000 widgets: a frame that
// applies every widget's anchors, renumbers the depths and finds what a touch
// hits; a drawing of the whole root to an image; a frame with a finger
// dragging over grids of buttons; and the hit test of one screen point.
#include <benchmark/benchmark.h>

#include "bench_errors.h"

#include "alloc_counter.h"
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame_extension.h"
#include "platform/draw/widget_drawing.h"
#include "platform/engine/camera.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Widgets::WidgetTools;

// A UI camera under `root` that sees layer 5, as the client's roots have.
Ref<Widgets::UiCamera> AddUiCamera(const Ref<SceneObject>& root) {
  auto camObject = WidgetTools::AddChild(root, "Camera");
  camObject->transform()->localPosition({0, 0, -100});
  auto camera = camObject->AddComponent<Engine::Camera>();
  camera->cullingMask = 1 << 5;
  camera->nearClipPlane = -1000;
  camera->farClipPlane = 1000;
  return camObject->AddComponent<Widgets::UiCamera>();
}

// 100 rows of a background, a label and 18 icons, each row anchored to the
// root's panel and its items placed in it: 2,000 widgets.
struct UiWorld {
  UiWorld() {
    Engine::StaticReset::ResetAll();
    clock = std::make_shared<Engine::FakeClock>();
    Engine::FrameLoop::Main().SetClock(clock);
    Engine::Screen::SetResolution(1280, 720, false);
    root = SceneObject::Create("UI Root");
    root->layer(5);
    root->AddComponent<Widgets::UiRoot>()->manualHeight = 720;
    panel = root->AddComponent<Widgets::Panel>();
    ui = AddUiCamera(root);
    root->GetComponent<Widgets::UiRoot>()->UpdateScale();

    auto atlas = std::make_shared<Widgets::Atlas>("Icons", std::vector<Widgets::SpriteData>{{"icon", 24, 24}});
    for (int row = 0; row < 100; ++row) {
      auto bg = WidgetTools::AddWidget<Widgets::Sprite>(root);
      bg->color = {0.2f, 0.3f, 0.5f, 1};
      const int top = -(row % 20) * 36;
      bg->leftAnchor.Set(root->transform(), 0, 10 + (row / 20) * 250);
      bg->rightAnchor.Set(root->transform(), 0, 250 + (row / 20) * 250);
      bg->topAnchor.Set(root->transform(), 1, top - 2);
      bg->bottomAnchor.Set(root->transform(), 1, top - 34);
      bg->sceneObject()->AddComponent<Widgets::BoxCollider>();
      bg->autoResizeBoxCollider = true;
      anchored.push_back(bg);
      auto label = WidgetTools::AddWidget<Widgets::Label>(bg->sceneObject());
      label->fontSize = 14;
      label->SetDimensions(100, 20);
      label->text("Row [FFCC00]" + std::to_string(row) + "[-]");
      label->transform()->localPosition({-60, 0, 0});
      for (int i = 0; i < 18; ++i) {
        auto icon = WidgetTools::AddWidget<Widgets::Sprite>(bg->sceneObject());
        icon->atlas = atlas;
        icon->spriteName = "icon";
        icon->SetDimensions(6, 24);
        icon->transform()->localPosition({10.0f + 6 * i, 0, 0});
      }
    }
  }
  ~UiWorld() { Engine::StaticReset::ResetAll(); }

  void Frame() {
    clock->Advance(1.0 / 60.0);
    Engine::FrameLoop::Main().Step();
    for (auto& w : anchored) w->UpdateAnchors();
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(root->transform());
    benchmark::DoNotOptimize(ui->Raycast({640, 360}));
  }

  std::shared_ptr<Engine::FakeClock> clock;
  Ref<SceneObject> root;
  Ref<Widgets::Panel> panel;
  Ref<Widgets::UiCamera> ui;
  std::vector<Ref<Widgets::Sprite>> anchored;
};

void BM_FrameOf2000Widgets(benchmark::State& state) {
  UiWorld world;
  for (auto _ : state) world.Frame();
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameOf2000Widgets)->Unit(benchmark::kMillisecond);

void BM_DrawingOf2000Widgets(benchmark::State& state) {
  UiWorld world;
  world.Frame();
  for (auto _ : state) benchmark::DoNotOptimize(Widgets::Drawing::Draw(world.root));
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_DrawingOf2000Widgets)->Unit(benchmark::kMillisecond);

// 20 panels of 100 buttons in a 10 by 10 grid, every cell anchored to a
// frame that follows its panel each frame.
struct Root {
  explicit Root(int panels, int perPanel) {
    Engine::StaticReset::ResetAll();
    clock = std::make_shared<Engine::FakeClock>();
    Engine::FrameLoop::Main().SetClock(clock);
    Engine::Screen::SetResolution(1920, 1080);
    auto root = Engine::SceneObject::Create("UI Root")->AddComponent<Widgets::UiRoot>();
    root->sceneObject()->layer(5);
    AddUiCamera(root->sceneObject());
    root->UpdateScale();
    for (int p = 0; p < panels; ++p) {
      auto panel = WidgetTools::AddChild(root->sceneObject(), "Panel")->AddComponent<Widgets::Panel>();
      panel->depth(p);
      auto frame = WidgetTools::AddWidget<Widgets::Widget>(panel->sceneObject(), 0);
      frame->SetDimensions(1000, 600);
      auto gridObject = WidgetTools::AddChild(panel->sceneObject(), "Grid");
      auto grid = gridObject->AddComponent<Widgets::Grid>();
      grid->maxPerLine = 10;
      grid->cellWidth = 100;
      grid->cellHeight = 60;
      grid->pivot = Widgets::Pivot::Center;
      grids.push_back(grid);
      for (int i = 0; i < perPanel - 1; ++i) {
        auto w = WidgetTools::AddWidget<Widgets::Widget>(gridObject, i + 1);
        w->SetDimensions(90, 50);
        w->sceneObject()->AddComponent<Widgets::BoxCollider>();
        w->ResizeCollider();
        w->sceneObject()->AddComponent<Widgets::Button>();
        w->updateAnchors = Widgets::UiRect::AnchorUpdate::OnUpdate;
        w->leftAnchor.Set(frame->transform(), 0.5f, -45);
        w->rightAnchor.Set(frame->transform(), 0.5f, 45);
      }
    }
    Frame();
  }
  ~Root() { Engine::StaticReset::ResetAll(); }
  void Frame() {
    clock->Advance(1.0 / 60.0);
    Engine::FrameLoop::Main().Step();
  }
  std::shared_ptr<Engine::FakeClock> clock;
  std::vector<Engine::Ref<Widgets::Grid>> grids;
};

// A finger pressed on the grids and dragged across their buttons: each
// frame the touch moves, is hit-tested against every collider and is handed
// to the buttons it leaves and enters; the buttons themselves stay put.
void BM_WidgetFrame(benchmark::State& state) {
  Root root(20, 100);
  Engine::Input::BeginTouch(0, {960, 540});
  root.Frame();
  float x = 960;
  for (auto _ : state) {
    x = x > 1400 ? 500 : x + 7;
    Engine::Input::MoveTouch(0, {x, 540});
    root.Frame();
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WidgetFrame)->Unit(benchmark::kMicrosecond);

// The same drag while every grid is laid out again each frame: all 2,000
// cells placed by their grid, then put back by their anchors, a whole
// relayout a frame (what a screen pays while its lists are rebuilt).
void BM_WidgetRelayoutFrame(benchmark::State& state) {
  Root root(20, 100);
  Engine::Input::BeginTouch(0, {960, 540});
  root.Frame();
  float x = 960;
  for (auto _ : state) {
    x = x > 1400 ? 500 : x + 7;
    Engine::Input::MoveTouch(0, {x, 540});
    for (auto& g : root.grids) g->Reposition();
    root.Frame();
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WidgetRelayoutFrame)->Unit(benchmark::kMicrosecond);

// A frame of the same root with nothing changing: no touch, nothing moved.
// Its cost should follow what changed (nothing), and it should allocate nothing.
void BM_WidgetStillFrame(benchmark::State& state) {
  Root root(20, 100);
  root.Frame();
  root.Frame();
  const uint64_t before = ZovBench::Allocations();
  for (auto _ : state) root.Frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(ZovBench::Allocations() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WidgetStillFrame)->Unit(benchmark::kMicrosecond);

void BM_WidgetHitTest(benchmark::State& state) {
  Root root(20, 100);
  for (auto _ : state) benchmark::DoNotOptimize(Widgets::UiCamera::RaycastAll({960, 540}));
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WidgetHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

ZOV_BENCH_MAIN();
