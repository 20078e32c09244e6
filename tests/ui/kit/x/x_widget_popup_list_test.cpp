// The drop-down's two routines: closing a frame after its selection object
// lost the toolkit's selection, and keeping the highlight's tween aimed at
// the highlighted choice until the tween stops.
#include "ui/kit/x/x_widget_popup_list.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;

class PopupListTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto root = Engine::SceneObject::Create("Drop");
    list = root->AddComponent<XWidgetPopupList>();
    list->mSelection = root;
    list->mChild = Widgets::WidgetTools::AddChild(root, "Choices");
    list->mHighlight = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(list->mChild);
    list->mHighlightedLabel = Widgets::WidgetTools::AddWidget<Widgets::Label>(list->mChild);
    list->mHighlightedLabel->transform()->localPosition({0, -40, 0});
  }
  void TearDown() override {
    Widgets::UiCamera::selectedObject({});
    LoopFixture::TearDown();
  }
  Ref<XWidgetPopupList> list;
};

TEST_F(PopupListTest, ClosesAFrameLaterOnlyWhenItsSelectionWasLost) {
  for (bool keepSelected : {true, false}) {
    SCOPED_TRACE(keepSelected);
    list->mChild->SetActive(true);
    Widgets::UiCamera::selectedObject(list->mSelection);
    list->StartCoroutine(list->CloseIfUnselected());
    if (!keepSelected) Widgets::UiCamera::selectedObject(Engine::SceneObject::Create("Elsewhere"));
    EXPECT_TRUE(list->mChild->activeSelf());  // not before the next frame
    StepFrame();
    EXPECT_EQ(list->mChild->activeSelf(), keepSelected);
  }
}

TEST_F(PopupListTest, TheHighlightFollowsTheHighlightedChoiceWhileItsTweenRuns) {
  auto tween = list->mHighlight->sceneObject()->AddComponent<Widgets::TweenPosition>();
  tween->duration = 1.0f;
  tween->PlayForward();
  list->mTweening = true;
  list->StartCoroutine(list->UpdateTweenPosition());
  EXPECT_FLOAT_EQ(tween->to.y, -40.f);
  list->mHighlightedLabel->transform()->localPosition({0, -80, 0});
  StepFrame();
  EXPECT_FLOAT_EQ(tween->to.y, -80.f);
  EXPECT_TRUE(list->mTweening);
  RunFor(1.1);  // the tween ran out and disabled itself
  EXPECT_FALSE(tween->enabled());
  EXPECT_FALSE(list->mTweening);

  // No highlight: the flag clears at once.
  list->mTweening = true;
  list->mHighlight = {};
  list->StartCoroutine(list->UpdateTweenPosition());
  EXPECT_FALSE(list->mTweening);
}

}  // namespace
