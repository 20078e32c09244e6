// The object under a screen point for one UI camera, by its event type: what
// a UI camera accepts of the first hit, and what a world camera gives.
#include "ui/framework/ui_camera_extension.h"

#include <gtest/gtest.h>

#include <atomic>
#include <utility>


#include "platform/engine/camera.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using UiCameraEventType = Widgets::UiCamera::EventType;
using Zov::Scene::Ui::UICameraExtension::Raycast;

// A UI root 720 units high on a 1920 x 1080 screen with a 200 x 80 widget
// that takes touches at the centre.
class CameraRaycastTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    auto uiRoot = SceneObject::Create("UI Root")->AddComponent<Widgets::UiRoot>();
    uiRoot->sceneObject()->layer(5);
    auto camObject = Widgets::WidgetTools::AddChild(uiRoot->sceneObject(), "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    camera = camObject->AddComponent<Engine::Camera>();
    camera->cullingMask = 1 << 5;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    uiCamera = camObject->AddComponent<Widgets::UiCamera>();
    uiRoot->UpdateScale();
    panel = Widgets::WidgetTools::AddChild(uiRoot->sceneObject(), "Panel")->AddComponent<Widgets::Panel>();
    widget = Widgets::WidgetTools::AddWidget<Widgets::Widget>(panel->sceneObject(), 1);
    widget->SetDimensions(200, 80);
    widget->sceneObject()->AddComponent<Widgets::BoxCollider>();
    widget->ResizeCollider();
  }
  Ref<SceneObject> Hit(Engine::Vector2 at = {960, 540}) const { return Raycast(uiCamera, at); }

  Ref<Engine::Camera> camera;
  Ref<Widgets::UiCamera> uiCamera;
  Ref<Widgets::Panel> panel;
  Ref<Widgets::Widget> widget;
};

TEST_F(CameraRaycastTest, AUiCameraGivesTheFirstHitWhenItMayTakeTheTouch) {
  EXPECT_EQ(Hit(), widget->sceneObject());
  EXPECT_FALSE(Hit({-10, 540}));   // off the screen
  EXPECT_FALSE(Hit({960, 5000}));
  EXPECT_FALSE(Hit({100, 100}));   // nothing there

  widget->hitCheck = [](Engine::Vector3 point) { return point.x > 0; };
  EXPECT_FALSE(Hit({955, 540}));   // left of the centre: refused
  EXPECT_EQ(Hit({970, 540}), widget->sceneObject());
  widget->hitCheck = nullptr;

  widget->alpha(0);  // not visible
  EXPECT_FALSE(Hit());
  widget->alpha(1);

  // A collider without a widget counts unless the rectangle above it is see-through.
  auto box = Widgets::WidgetTools::AddChild(panel->sceneObject(), "box");
  box->AddComponent<Widgets::BoxCollider>()->size = {100, 100, 0};
  widget->sceneObject()->SetActive(false);
  EXPECT_EQ(Hit(), box);
  panel->alpha(0);
  EXPECT_FALSE(Hit());
}

TEST_F(CameraRaycastTest, NothingIsHitThroughAnUnusableCameraOrA2DEventType) {
  uiCamera->enabled(false);
  EXPECT_FALSE(Hit());
  uiCamera->enabled(true);
  camera->targetDisplay = 1;
  EXPECT_FALSE(Hit());
  camera->targetDisplay = 0;
  uiCamera->eventReceiverMask = 1 << 6;
  EXPECT_FALSE(Hit());
  uiCamera->eventReceiverMask = -1;
  for (auto type : {UiCameraEventType::World_2D, UiCameraEventType::UI_2D}) {
    uiCamera->eventType = type;
    EXPECT_FALSE(Hit());
  }
}

TEST_F(CameraRaycastTest, AWorldCameraGivesTheBodyAboveTheHitUnlessEventsGoToColliders) {
  uiCamera->eventType = UiCameraEventType::World_3D;
  EXPECT_FALSE(Hit());  // no body above the collider
  auto body = panel->sceneObject()->AddComponent<Engine::Rigidbody>();
  EXPECT_EQ(Hit(), panel->sceneObject());
  uiCamera->eventsGoToColliders = true;
  EXPECT_FALSE(Hit());
  uiCamera->eventsGoToColliders = false;
  widget->GetComponent<Widgets::BoxCollider>()->isTrigger = true;  // a world ray passes triggers
  EXPECT_FALSE(Hit());
}

// Frames as the pool keeps them: made once, put away (inactive) between
// openings and shown again. A put-away frame's collider is never hit, however
// it was put away, and one shown again is hit in its old place in the order:
// of two frames on one spot, the older one is hit whenever it is shown.
TEST_F(CameraRaycastTest, APutAwayFrameIsNeverHitAndAFrameShownAgainIsHitInItsOrder) {
  const Engine::Vector2 spot{600, 300};
  auto pool = Widgets::WidgetTools::AddChild(panel->sceneObject(), "pool");
  const auto makeFrame = [&](const char* name) {
    auto frame = Widgets::WidgetTools::AddChild(pool, name);
    frame->transform()->localPosition({-240, -160, 0});
    auto face = Widgets::WidgetTools::AddWidget<Widgets::Widget>(frame, 2);
    face->SetDimensions(100, 100);
    face->sceneObject()->AddComponent<Widgets::BoxCollider>();
    face->ResizeCollider();
    return std::pair{frame, face->sceneObject()};
  };
  const auto [older, olderFace] = makeFrame("older");
  pool->SetActive(false);
  const auto [newer, newerFace] = makeFrame("newer");  // made while the pool is put away: never woken yet
  ASSERT_FALSE(Hit(spot));
  pool->SetActive(true);
  EXPECT_EQ(Hit(spot), olderFace);
  EXPECT_EQ(Hit(), widget->sceneObject());  // the rest of the screen as it was

  struct Case {
    const char* what;
    bool olderShown, newerShown;
    Ref<SceneObject> hit;
  };
  const Case cases[] = {
      {"the older put away", false, true, newerFace},
      {"both put away", false, false, {}},
      {"the newer shown alone", false, true, newerFace},
      {"the older shown again", true, true, olderFace},
      {"the newer put away", true, false, olderFace},
  };
  for (const auto& c : cases) {
    older->SetActive(c.olderShown);
    newer->SetActive(c.newerShown);
    EXPECT_EQ(Hit(spot), c.hit) << c.what;
  }
  // Put away with the pool, the frames' own flags on, or by their collider.
  older->SetActive(true);
  newer->SetActive(true);
  pool->SetActive(false);
  EXPECT_FALSE(Hit(spot));
  pool->SetActive(true);
  olderFace->GetComponent<Widgets::BoxCollider>()->enabled(false);
  EXPECT_EQ(Hit(spot), newerFace);
  olderFace->GetComponent<Widgets::BoxCollider>()->enabled(true);
  EXPECT_EQ(Hit(spot), olderFace);
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime calls these on every allocation it makes.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));

// Heap allocations of this thread while counting is on, seen through the
// sanitizer's allocator (which every operator new and malloc goes through).
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
void CountAllocation(const volatile void*, size_t) {
  if (g_counting.load()) g_allocations.fetch_add(1);
}
void IgnoreFree(const volatile void*) {}
#endif

// Touches are tested against the colliders many times a frame: once warmed
// up, a raycast takes nothing from the heap, however many colliders there are.
TEST_F(CameraRaycastTest, ARaycastAllocatesNothing) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "allocations are counted through the address sanitizer's allocator";
#else
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
  ASSERT_TRUE(installed);
  for (int i = 0; i < 60; ++i) {
    auto cell = Widgets::WidgetTools::AddWidget<Widgets::Widget>(panel->sceneObject(), 1);
    cell->SetDimensions(20, 20);
    cell->sceneObject()->transform()->localPosition({static_cast<float>(-300 + 10 * i), 200, 0});
    cell->sceneObject()->AddComponent<Widgets::BoxCollider>();
    cell->ResizeCollider();
  }
  panel->sceneObject()->AddComponent<Engine::Rigidbody>();
  for (auto type : {UiCameraEventType::UI_3D, UiCameraEventType::World_3D}) {
    uiCamera->eventType = type;
    const auto expected = type == UiCameraEventType::UI_3D ? widget->sceneObject() : panel->sceneObject();
    ASSERT_EQ(Hit(), expected);  // warms up
    g_allocations = 0;
    g_counting = true;
    int hits = 0;
    for (int i = 0; i < 100; ++i) hits += Hit() == expected ? 1 : 0;
    g_counting = false;
    EXPECT_EQ(hits, 100);
    EXPECT_EQ(g_allocations.load(), 0) << static_cast<int>(type);
  }
#endif
}

}  // namespace
