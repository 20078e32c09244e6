/*
 * Drives the main and system UI roots through the fixture: their layer bits, which colliders count
 * as UI under a screen point, the strips drawn outside the safe area, and the closing of frames on
 * release. The status bar template is installed before the roots are made, and
 * SetStatusBarBackground opens its frame from it. Hit tests hang a collider under one root and ask
 * about the screen's centre.
 */
#include "ui/framework/ui_roots.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/widgets/widget.h"

namespace UiFrameworkTest {
namespace {

using Zov::Scene::Ui::UiStatusBarBackground;

class RootsTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    // The sprite fields refer to the template's children by name, which lets a test read the
    // strips' anchors from the opened bar.
    Install({Engine::TemplateBuilder("UiStatusBarBackground")
                 .Active(false)
                 .Add<UiStatusBarBackground>({{"spriteTop", Engine::RefTo<Widgets::Sprite>("Top")},
                                              {"spriteBottom", Engine::RefTo<Widgets::Sprite>("Bottom")}})
                 .Child(Engine::TemplateBuilder("Top").Add<Widgets::Sprite>())
                 .Child(Engine::TemplateBuilder("Bottom").Add<Widgets::Sprite>())
                 .Make()});
    MakeRoots();
  }
  // A 200 by 200 collider at the screen's centre, on the main root's layer.
  Ref<SceneObject> Collider(const Ref<SceneObject>& parent) {
    auto o = Widgets::WidgetTools::AddChild(parent, "Hit");
    auto box = o->AddComponent<Widgets::BoxCollider>();
    box->size = {200, 200, 0};
    return o;
  }
  static Engine::Vector3 Centre() { return {360, 640, 0}; }
};

TEST_F(RootsTest, EachRootTakesTheBitOfItsOwnLayer) {
  EXPECT_EQ(main->LayerFlag(), 1 << 5);
  EXPECT_EQ(system->LayerFlag(), 1 << 9);
  EXPECT_EQ(Zov::Scene::Ui::UiRoot::Instance().InstanceId(), main.InstanceId());
  EXPECT_EQ(Zov::Scene::Ui::UiRootSystem::Instance().InstanceId(), system.InstanceId());
}

// A collider counts when the widget on it is visible, or, without a widget,
// when the nearest rectangle above it is not transparent.
TEST_F(RootsTest, TheHitTestCountsOnlyVisibleUi) {
  struct Case {
    const char* what;
    bool withWidget;
    float alpha;
    bool over;
  };
  const Case cases[] = {
      {"rect below the visible alpha", false, 0.0005f, false},
      {"rect at the visible alpha", false, 0.001f, true},
      {"visible widget", true, 1.0f, true},
      {"transparent widget", true, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto holder = Widgets::WidgetTools::AddChild(main->ControllerbleLayer->sceneObject(), "Holder");
    auto panel = holder->AddComponent<Widgets::Panel>();
    auto hit = Collider(holder);
    if (c.withWidget) {
      auto w = hit->AddComponent<Widgets::Widget>();
      w->SetDimensions(200, 200);
      w->alpha(c.alpha);
    } else {
      // Without a widget the panel is the nearest rectangle above the collider, so its alpha
      // decides: 0.001 already counts as visible, 0.0005 does not.
      panel->alpha(c.alpha);
    }
    EXPECT_EQ(main->IsOverUI(Centre()), c.over);
    EXPECT_FALSE(main->IsOverUI({10, 10, 0}));  // nothing there
    // Destroyed at once, since no frame is stepped between cases and a leftover collider would
    // still be hit at the centre.
    Engine::ObjectOps::DestroyImmediate(holder);
  }
}

TEST_F(RootsTest, TheSystemRootCountsAnyColliderOfItsLayer) {
  auto hit = Collider(system->sceneObject());
  EXPECT_TRUE(system->IsOverUI(Centre()));
  EXPECT_FALSE(main->IsOverUI(Centre()));  // another layer
  // Layer 5 is the main root's, so the same collider drops out of the system root's test.
  hit->layer(5);
  EXPECT_FALSE(system->IsOverUI(Centre()));
}

TEST_F(RootsTest, TheStatusBarOpensOnlyWithANotchAndCoversTheStripsOutsideTheSafeArea) {
  Engine::Screen::SetResolution(1200, 2400);
  system->ContentRoot()->sceneObject()->AddComponent<Widgets::Widget>()->SetDimensions(800, 1600);
  struct Case {
    Engine::Rect safe;
    bool opens;
    int top, bottom;
  };
  // Pixel heights become units of the 1600-high content, rounded up. In the last row the safe area
  // runs from 50 to 2300: the 50 pixels below it give 50 / 2400 * 1600 = 33.3, so 34, and the 100
  // above it give 66.7, so 67.
  const Case cases[] = {
      {{0, 0, 1200, 2390}, false, 0, 0},  // 10 pixels shorter: no notch
      {{0, 0, 1200, 2389}, true, 8, 0},   // 11 pixels: ceiling(11 / 2400 * 1600)
      {{0, 0, 1200, 2300}, true, 67, 0},
      {{0, 50, 1200, 2250}, true, 67, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.safe.height);
    // A bar left open by the previous case would be found by GetOpened even if this case opened
    // none.
    system->CloseAllUiFrame();
    Engine::Screen::SetSafeArea(c.safe);
    system->SetStatusBarBackground();
    auto bar = system->GetOpened<UiStatusBarBackground>();
    ASSERT_EQ(static_cast<bool>(bar), c.opens);
    if (!bar) continue;
    // The top strip reaches down from the top edge, hence the negative offset; the bottom strip
    // reaches up.
    EXPECT_EQ(bar->spriteTop->bottomAnchor.absolute, -c.top);
    EXPECT_EQ(bar->spriteBottom->topAnchor.absolute, c.bottom);
    system->SetStatusBarBackground();  // the same frame again
    EXPECT_EQ(system->GetOpened<UiStatusBarBackground>().InstanceId(), bar.InstanceId());
    EXPECT_EQ(system->OpenedUiFrames().Count(), 1u);
  }
}

TEST_F(RootsTest, ReleasingTheMainRootClosesTheFramesOfBothLayers) {
  main->ControllerbleLayer->OpenUiFrame<PlainFrame>(false);
  main->UncontrollerbleLayer->OpenUiFrame<PlainFrame>(false);
  main->OnRelease();
  EXPECT_EQ(main->ControllerbleLayer->OpenedUiFrames().Count(), 0u);
  EXPECT_EQ(main->UncontrollerbleLayer->OpenedUiFrames().Count(), 0u);
}

}  // namespace
}  // namespace UiFrameworkTest
