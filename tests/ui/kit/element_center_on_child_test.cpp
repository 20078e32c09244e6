#include "ui/kit/element_center_on_child.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using DevKit_::ScrollView_::ElementCenterOnChild;
using Engine::Input;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// A horizontal strip showing one card of 300 at a time; six cards side by
// side, each handing its touches to the scroll view. 1.5 screen pixels a unit.
class ElementCenterOnChildTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    auto root = SceneObject::Create("UI Root")->AddComponent<Widgets::UiRoot>();
    root->sceneObject()->layer(5);
    auto camObject = Widgets::WidgetTools::AddChild(root->sceneObject(), "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    auto camera = camObject->AddComponent<Engine::Camera>();
    camera->cullingMask = 1 << 5;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    camera_ = camera;
    camObject->AddComponent<Widgets::UiCamera>();
    root->UpdateScale();
    view = Widgets::WidgetTools::AddChild(root->sceneObject(), "View");
    panel = view->AddComponent<Widgets::Panel>();
    panel->clipping = Widgets::Clipping::SoftClip;
    panel->baseClipRegion({0, 0, 300, 300});
    scroll = view->AddComponent<Widgets::ScrollView>();
    scroll->movement = Widgets::ScrollView::Movement::Horizontal;
    scroll->momentumAmount = 0;  // slow drags: the release leaves no glide
    cards = Widgets::WidgetTools::AddChild(view, "Cards");
    for (int i = 0; i < 6; ++i) {
      auto w = Widgets::WidgetTools::AddWidget<Widgets::Widget>(cards, 1);
      w->sceneObject()->name("Card" + std::to_string(i));
      w->SetDimensions(300, 300);
      w->transform()->localPosition({300.0f * i, 0, 0});
      w->sceneObject()->AddComponent<Widgets::BoxCollider>();
      w->ResizeCollider();
      w->sceneObject()->AddComponent<Widgets::DragScrollView>();
    }
    center = cards->AddComponent<ElementCenterOnChild>();
    center->onCenter.AddListener([this](Ref<SceneObject> o) { centred.push_back(o ? o->name() : "none"); });
  }
  Ref<Engine::Transform> Card(int i) const { return cards->transform()->GetChild(i); }
  // The card whose centre stands in the view's centre, or "".
  std::string Shown() const {
    const Vector3 c = (panel->worldCorners()[0] + panel->worldCorners()[2]) * 0.5f;
    for (int i = 0; i < cards->transform()->childCount(); ++i) {
      if ((Card(i)->position() - c).magnitude() < 0.5f) return Card(i)->sceneObject()->name();
    }
    return "";
  }
  static Vector2 At(float x) { return {960 + x * 1.5f, 540}; }
  // A finger drag along x by these units, one move a frame, then the release.
  void DragX(const std::vector<float>& units) {
    Vector2 at = At(0);
    Input::BeginTouch(0, at);
    StepFrame();
    for (float dx : units) {
      at.x += dx * 1.5f;
      Input::MoveTouch(0, at);
      StepFrame();
    }
    Input::EndTouch(0, at);
    StepFrame();
    RunFor(2.0);
  }

  Ref<Engine::Camera> camera_;
  Ref<SceneObject> view;
  Ref<SceneObject> cards;
  Ref<Widgets::Panel> panel;
  Ref<Widgets::ScrollView> scroll;
  Ref<ElementCenterOnChild> center;
  std::vector<std::string> centred;
};

TEST_F(ElementCenterOnChildTest, AReleasePastTheThresholdFlipsOnePageFromTheCentredCard) {
  center->nextPageThreshold = 50;
  center->CenterOn(Card(3));
  RunFor(2.0);
  ASSERT_EQ(Shown(), "Card3");
  centred.clear();
  struct Case {
    std::vector<float> drag;
    const char* shows;
  };
  // Card 3 stays the nearest after each drag; the finger's travel decides.
  for (const Case& c : {Case{{50, 50}, "Card2"}, {{-50, -50}, "Card3"}, {{-50, -50}, "Card4"},
                        {{10, 10}, "Card4"}, {{-60, -60}, "Card5"}, {{-60, -60}, "Card5"}}) {
    DragX(c.drag);
    EXPECT_EQ(Shown(), c.shows) << "after a drag of " << c.drag[0] * 2;
    EXPECT_EQ(centred.size(), 1u) << "one centring per release";
    centred.clear();
  }
  // Without a threshold the nearest card wins, however far the finger went.
  center->nextPageThreshold = 0;
  DragX({60, 60});
  EXPECT_EQ(Shown(), "Card5");
}

// The end of a drag on the strip's scroll bar recentres, as the end of a drag
// on the strip does; a tap on the bar that does not drag leaves it alone.
TEST_F(ElementCenterOnChildTest, TheEndOfAScrollBarDragRecentres) {
  auto bar = Widgets::WidgetTools::AddWidget<Widgets::Widget>(view->transform()->parent()->sceneObject(), 1);
  bar->sceneObject()->name("Bar");
  bar->SetDimensions(300, 20);
  bar->transform()->localPosition({0, -250, 0});
  bar->sceneObject()->AddComponent<Widgets::BoxCollider>();
  bar->ResizeCollider();
  scroll->horizontalScrollBar = bar->sceneObject()->AddComponent<Widgets::ScrollBar>();
  scroll->MoveRelative({-600, 0, 0});
  center->Recenter();
  RunFor(2.0);
  ASSERT_EQ(Shown(), "Card2");
  scroll->MoveRelative({-100, 0, 0});  // off centre, Card2 still the nearest
  centred.clear();

  const Vector3 on = camera_->WorldToScreenPoint(bar->transform()->position());
  Vector2 at{on.x, on.y};
  Input::BeginTouch(0, at);
  StepFrame();
  Input::EndTouch(0, at);
  StepFrame();
  RunFor(2.0);
  EXPECT_TRUE(centred.empty()) << "a tap is no drag";

  Input::BeginTouch(0, at);
  StepFrame();
  for (int i = 0; i < 3; ++i) {
    at.x += 30;
    Input::MoveTouch(0, at);
    StepFrame();
  }
  Input::EndTouch(0, at);
  StepFrame();
  RunFor(2.0);
  EXPECT_EQ(centred, (std::vector<std::string>{"Card2"}));
  EXPECT_EQ(Shown(), "Card2");
}

TEST_F(ElementCenterOnChildTest, TheNearestActiveChildIsCentredAndTiesGoToTheEarlierOne) {
  scroll->MoveRelative({-700, 0, 0});  // the view's centre lies on card 2 (+100)
  center->Recenter();
  RunFor(2.0);
  EXPECT_EQ(Shown(), "Card2");
  EXPECT_EQ(center->centeredObject()->name(), "Card2");

  scroll->MoveRelative({-150, 0, 0});  // half way between cards 2 and 3
  center->Recenter();
  RunFor(2.0);
  EXPECT_EQ(Shown(), "Card2") << "a later card replaces only when strictly nearer";

  Card(2)->sceneObject()->SetActive(false);
  center->Recenter();
  RunFor(2.0);
  EXPECT_EQ(Shown(), "Card1");  // cards 1 and 3 are as near: the earlier one

  for (int i = 0; i < 6; ++i) Card(i)->sceneObject()->SetActive(false);
  centred.clear();
  center->Recenter();
  EXPECT_EQ(centred, (std::vector<std::string>{"none"}));
  EXPECT_FALSE(center->centeredObject());
}

TEST_F(ElementCenterOnChildTest, AHorizontalStripNeverMovesVertically) {
  Card(4)->localPosition({1200, 80, 0});
  center->CenterOn(Card(4));
  RunFor(2.0);
  EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 0.0f);
  EXPECT_NEAR(Card(4)->position().x, ((panel->worldCorners()[0] + panel->worldCorners()[2]) * 0.5f).x, 0.01f);
}

TEST_F(ElementCenterOnChildTest, WithoutAScrollViewItDisablesItselfAndCentresNothing) {
  auto alone = SceneObject::Create("Alone");
  Widgets::WidgetTools::AddChild(alone, "Child");
  auto c = alone->AddComponent<ElementCenterOnChild>();
  std::vector<std::string> got;
  c->onCenter.AddListener([&](Ref<SceneObject>) { got.push_back("centred"); });
  c->Recenter();
  EXPECT_FALSE(c->enabled());
  EXPECT_TRUE(got.empty());

  // A negative threshold from scene data is kept as its size.
  const auto* entry = Engine::TemplateTypes::Find(std::type_index(typeid(ElementCenterOnChild)));
  ASSERT_NE(entry, nullptr);
  const auto* field = Engine::TemplateTypes::FindField(*entry, "nextPageThreshold");
  ASSERT_NE(field, nullptr);
  struct NoRefs : Engine::TemplateResolver {
    Ref<Engine::Object> Resolve(const Engine::TemplateRef&) const override { return {}; }
  };
  (*field)(*c.Get(), Engine::TemplateValue(-40.0), NoRefs{});
  EXPECT_FLOAT_EQ(c->nextPageThreshold, 40.0f);
}

}  // namespace
