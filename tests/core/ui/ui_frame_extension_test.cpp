#include "core/ui/ui_frame_extension.h"

#include <gtest/gtest.h>

#include "core/ui/update_viewport_for_safe_area.h"
#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Vantel::Framework::UI::Widget::UiFrameExtension;
using Vantel::Framework::UI::Widget::Utility::UpdateViewportForSafeArea;
using Widgets::Panel;
using Widgets::Widget;
using Widgets::WidgetTools;

class DepthTest : public ZovTest::LoopFixture {
 protected:
  template <class T>
  Ref<T> Add(const Ref<SceneObject>& parent, const std::string& name, int depth = 0) {
    auto o = parent ? WidgetTools::AddChild(parent, name) : SceneObject::Create(name);
    auto c = o->AddComponent<T>();
    c->depth(depth);
    return c;
  }
};

TEST_F(DepthTest, WidgetsCountOnFromTheRootAndNestedPanelsKeepTheirOwn) {
  auto root = Add<Widget>({}, "Root", 10);
  auto a = Add<Widget>(root->sceneObject(), "A", 50);
  auto hidden = Add<Widget>(root->sceneObject(), "Hidden", 0);
  hidden->sceneObject()->SetActive(false);  // numbered too
  auto nested = Add<Panel>(root->sceneObject(), "Nested");
  auto nestedRoot = nested->sceneObject()->AddComponent<Widget>();
  nestedRoot->depth(3);
  auto inNested = Add<Widget>(nested->sceneObject(), "InNested", 0);
  auto c = Add<Widget>(root->sceneObject(), "C", 0);
  EXPECT_EQ(UiFrameExtension::AdjustUIWidgetDepth(root->transform()), 13);
  EXPECT_EQ(root->depth(), 10);
  EXPECT_EQ(a->depth(), 11);
  EXPECT_EQ(hidden->depth(), 12);
  EXPECT_EQ(c->depth(), 13);
  EXPECT_EQ(nestedRoot->depth(), 3);
  EXPECT_EQ(inNested->depth(), 4);
  // Without a root widget the first widget found gets 1.
  auto bare = SceneObject::Create("Bare");
  auto first = Add<Widget>(bare, "First", 7);
  EXPECT_EQ(UiFrameExtension::AdjustUIWidgetDepth(bare->transform()), 1);
  EXPECT_EQ(first->depth(), 1);
}

TEST_F(DepthTest, PanelsAreNumberedInTreeOrderAndTheDelayedPassMergesRequests) {
  auto root = Add<Panel>({}, "Root", 5);
  auto a = Add<Panel>(root->sceneObject(), "A");
  auto off = WidgetTools::AddChild(root->sceneObject(), "Off");
  auto inOff = Add<Panel>(off, "InOff", 40);
  off->SetActive(false);
  auto b = Add<Panel>(root->sceneObject(), "B");
  auto inB = Add<Panel>(b->sceneObject(), "InB");

  UiFrameExtension::AdjustUIPanelDepth(root->transform());
  EXPECT_EQ(root->depth(), 5);
  EXPECT_EQ(a->depth(), 6);
  EXPECT_EQ(inOff->depth(), 40);  // the inactive subtree is passed by
  EXPECT_EQ(b->depth(), 7);
  EXPECT_EQ(inB->depth(), 8);

  // A second request for the same transform in this frame asks for inactive
  // objects: the delayed pass numbers once, with them.
  UiFrameExtension::AdjustUIPanelDepth(root->transform(), true);
  EXPECT_EQ(inOff->depth(), 7);  // the immediate part of the second request
  inOff->depth(40);
  a->depth(0);
  StepFrame();
  EXPECT_EQ(a->depth(), 6);
  EXPECT_EQ(inOff->depth(), 7);
  EXPECT_EQ(inB->depth(), 9);

  // A transform destroyed before the pass is dropped without error.
  auto doomed = Add<Panel>({}, "Doomed");
  UiFrameExtension::AdjustUIPanelDepth(doomed->transform());
  Engine::Destroy(doomed->sceneObject());
  a->depth(0);
  StepFrames(2);
  EXPECT_EQ(a->depth(), 0);  // nothing else was asked for
}

TEST_F(DepthTest, TheSafeAreaViewportIsWrittenOnlyWhenTheAreaIsSmallerThanTheScreen) {
  Engine::Screen::SetResolution(1080, 2400);
  auto o = SceneObject::Create("Camera");
  auto cam = o->AddComponent<Engine::Camera>();
  o->AddComponent<UpdateViewportForSafeArea>();
  StepFrame();
  EXPECT_EQ(cam->rect, (Engine::Rect{0, 0, 1, 1}));

  o->SetActive(false);
  Engine::Screen::SetSafeArea({0, 0, 1080, 2300});  // a 100-pixel inset at the top
  cam->rect = {0, 0, 1, 1};
  o->SetActive(true);
  EXPECT_EQ(cam->rect, (Engine::Rect{0, 0, 1, 1}));  // written from the next frame
  StepFrame();
  EXPECT_FLOAT_EQ(cam->rect.height, 2300.0f / 2400.0f);
  EXPECT_FLOAT_EQ(cam->rect.width, 1.0f);
  // Disabled: no longer written.
  o->SetActive(false);
  cam->rect = {0, 0, 1, 1};
  StepFrame();
  EXPECT_EQ(cam->rect, (Engine::Rect{0, 0, 1, 1}));
}

}  // namespace
