// The world-following HUD: the followed point projected through the game
// camera onto the 3D UI's camera, hidden off screen (edges included, behind a
// perspective camera, never for an orthographic one), the cameras taken when
// following starts, and the HUD that stops, hides and resumes.
#include "ui/widgets/world/ui_follow_target_in_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/rx/subject.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/widgets_fixture.h"
#include "ui/widgets/world/ui_hud.h"
#include "ui/widgets/world/world_seams.h"

namespace UiWidgetsTest {
namespace {

using Engine::Vector3;
using Zov::Scene::Ui::Content::GameModeView;
using Zov::Scene::Ui::Content::UiFollowTargetInGame;
using Zov::Scene::Ui::Content::UiSpeechBubble;
using Zov::Scene::Ui::Content::WorldSeamsOf;

class WorldHudTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    InstallFrames({"ui_frame/UiSpeechBubble"});
    // The 3D UI's camera: one UI unit a pixel, the view 720 by 1280 around (0, 0).
    auto root3d = RootObject("UiRoot3d", 5);
    auto root = root3d->AddComponent<Zov::Scene::Ui::UiRoot3d>();
    root->UiCamera = root3d->transform()->Find("Camera")->GetComponent<Engine::Camera>();
    uiCamera = root->UiCamera;
    uiCamera->orthographic = true;
    uiCamera->orthographicSize = 640;
    uiCamera->SetAspect(720.0f / 1280.0f);
    // The game camera at the origin looking along +z: a view 10 by 10 wide
    // when orthographic.
    gameCamera = Engine::SceneObject::Create("GameCamera")->AddComponent<Engine::Camera>();
    gameCamera->orthographicSize = 5;
    gameCamera->SetAspect(1);
    gameCamera->nearClipPlane = 0.1f;
    WorldSeamsOf().CurrentGameMode = [this]() -> std::optional<GameModeView> {
      if (!modeRuns) return std::nullopt;
      return GameModeView{gameCamera, cameraUpdated.AsObservable(), 2.0f};
    };
    thing = Engine::SceneObject::Create("Thing")->transform();
  }
  // The game camera moved: one follow step.
  void CameraUpdated() { cameraUpdated.OnNext(Rx::Unit{}); }
  // A follower on an element of its own, following `thing`.
  Ref<UiFollowTargetInGame> Follower(Vector3 offset = {}) {
    auto object = Engine::SceneObject::Create("Follower");
    object->SetActive(false);
    auto follower = object->AddComponent<UiFollowTargetInGame>();
    element = Engine::SceneObject::Create("Element")->transform();
    follower->Set(element, thing, offset);
    object->SetActive(true);
    return follower;
  }

  Ref<Engine::Camera> uiCamera;
  Ref<Engine::Camera> gameCamera;
  Rx::Subject<Rx::Unit> cameraUpdated;
  bool modeRuns = true;
  Ref<Engine::Transform> thing;
  Ref<Engine::Transform> element;
};

TEST_F(WorldHudTest, AnElementIsShownOnlyWhileItsPointIsStrictlyInsideTheView) {
  struct Case {
    const char* what;
    bool orthographic;
    bool followOnVisible;
    Vector3 point;
    bool shown;
  };
  const Case cases[] = {
      {"inside", true, true, {4.9f, -4.9f, 10}, true},
      {"on the left edge", true, true, {-5, 0, 10}, false},
      {"on the right edge", true, true, {5, 0, 10}, false},
      {"on the top edge", true, true, {0, 5, 10}, false},
      {"below the view", true, true, {0, -7, 10}, false},
      {"behind an orthographic camera", true, true, {0, 0, -10}, true},
      {"in front of a perspective camera", false, true, {1, 1, 10}, true},
      {"behind a perspective camera", false, true, {0, 0, -10}, false},
      {"outside, not only while visible", true, false, {20, 0, 10}, true},
      {"behind, not only while visible", false, false, {0, 0, -10}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gameCamera->orthographic = c.orthographic;
    auto follower = Follower();
    follower->FollowOnVisible = c.followOnVisible;
    thing->position(c.point);
    // The opposite state first, so the step has to change it; and a place
    // no step would put it, so a hidden element is seen not to move.
    element->sceneObject()->SetActive(!c.shown);
    const Vector3 untouched(7, 7, 7);
    element->position(untouched);
    CameraUpdated();
    EXPECT_EQ(element->sceneObject()->activeSelf(), c.shown);
    EXPECT_EQ(element->position() != untouched, c.shown) << "a shown element is placed, a hidden one stays";
    Engine::Destroy(follower->sceneObject());
  }
}

TEST_F(WorldHudTest, TheElementStandsAtTheSameViewportPointOfTheUiCameraWithTheModesDepth) {
  gameCamera->orthographic = true;
  auto follower = Follower({0, 0, 6});
  thing->position({2.5f, 0, 4});
  EXPECT_EQ(element->position(), Vector3(0, 0, 0)) << "nothing before the camera moves";
  CameraUpdated();
  // Viewport (0.75, 0.5) at depth 10; the UI camera stands at z = -100, and
  // the mode scales the depth by 2.
  EXPECT_EQ(element->position(), Vector3(180, 0, -80));
  thing->position({0, -2.5f, 4});
  CameraUpdated();
  EXPECT_EQ(element->position(), Vector3(0, -320, -80)) << "every camera update";
  EXPECT_EQ(follower->FollowTarget(), thing);

  // Without a followed transform (or an element) the step does nothing.
  follower->Set(element, {}, {});
  element->position({1, 1, 1});
  CameraUpdated();
  EXPECT_EQ(element->position(), Vector3(1, 1, 1));
}

TEST_F(WorldHudTest, TheCamerasAreTakenWhenFollowingStarts) {
  modeRuns = false;
  gameCamera->orthographic = true;
  auto follower = Follower();
  modeRuns = true;
  thing->position({2.5f, 0, 10});
  CameraUpdated();
  EXPECT_EQ(element->position(), Vector3(0, 0, 0)) << "enabled before a game mode: it follows nothing";
  follower->enabled(false);
  follower->enabled(true);
  CameraUpdated();
  EXPECT_EQ(element->position(), Vector3(180, 0, -80)) << "enabled again with a mode";

  follower->enabled(false);
  EXPECT_FALSE(follower->IsSubscribed());
  thing->position({0, 0, 10});
  CameraUpdated();
  EXPECT_EQ(element->position(), Vector3(180, 0, -80)) << "a disabled follower stays where it was";
}

TEST_F(WorldHudTest, ASpeechBubbleFollowsStopsAndHidesAndResumes) {
  gameCamera->orthographic = true;
  auto bubble = main->ControllerbleLayer->OpenUiFrame<UiSpeechBubble>(false);
  ASSERT_TRUE(bubble && bubble->Root && bubble->FollowTargetInGame && bubble->labelSpeech);
  bubble->SetContent("Docking <b>now</b> 100%");
  EXPECT_EQ(bubble->labelSpeech->text(), "Docking <b>now</b> 100%") << "the text as it stands";

  bubble->Set(thing, {0, 2.5f, 0});
  thing->position({0, 0, 10});
  CameraUpdated();
  EXPECT_EQ(bubble->Root->position(), Vector3(0, 320, -80)) << "the content follows, offset included";
  EXPECT_TRUE(bubble->Root->sceneObject()->activeSelf());

  bubble->Activate(false);
  EXPECT_FALSE(bubble->Root->sceneObject()->activeSelf());
  thing->position({2.5f, 0, 10});
  CameraUpdated();
  EXPECT_FALSE(bubble->Root->sceneObject()->activeSelf()) << "stopped: not shown again by an update";
  EXPECT_EQ(bubble->Root->position(), Vector3(0, 320, -80));

  bubble->Activate(true);
  EXPECT_EQ(bubble->Root->position(), Vector3(0, 320, -80)) << "resumes from the next camera update";
  CameraUpdated();
  EXPECT_EQ(bubble->Root->position(), Vector3(180, 320, -80));
}

// An element kept reachable keeps its touch boxes whole on the screen and
// clear of the touch boxes of a camera drawn above its own (a HUD tile),
// moving the least way; one kept to its point does neither.
TEST_F(WorldHudTest, AReachableElementKeepsItsButtonsOnTheScreenAndClearOfTheTilesAbove) {
  Engine::Screen::SetSafeArea({0, 0, 720, 1280});
  gameCamera->orthographic = true;
  // A HUD tile, 200 by 200 around the screen's middle, on a camera above.
  auto hud = RootObject("UiRootAbove", 7);
  hud->transform()->Find("Camera")->GetComponent<Engine::Camera>()->depth = uiCamera->depth + 1;
  auto tile = Widgets::WidgetTools::AddChild(hud, "tile");
  tile->AddComponent<Widgets::Widget>()->SetDimensions(200, 200);
  tile->AddComponent<Widgets::BoxCollider>()->size = {200, 200, 0};
  struct Case {
    const char* what;
    Vector3 point;
    bool reachable;
  };
  const Case cases[] = {
      {"near the left edge", {-4.9f, -3, 10}, true},
      {"near the top edge", {2, 4.95f, 10}, true},
      {"under the tile", {0.2f, 0, 10}, true},
      {"under the tile, kept to its point", {0.2f, 0, 10}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto follower = Follower();
    follower->KeepReachable = c.reachable;
    auto button = Widgets::WidgetTools::AddChild(element->sceneObject(), "button");
    button->layer(5);
    button->AddComponent<Widgets::Widget>()->SetDimensions(100, 100);
    button->AddComponent<Widgets::BoxCollider>()->size = {100, 100, 0};
    thing->position(c.point);
    CameraUpdated();
    const Vector3 at = uiCamera->WorldToScreenPoint(button->transform()->position());
    // Where its point puts it, and whether a finger reaches it there: whole
    // on the screen, and its middle part off the tile.
    const Vector3 viewport = gameCamera->WorldToViewportPoint(c.point);
    const Vector3 point(viewport.x * 720, viewport.y * 1280, 0);
    const bool onScreen = at.x >= 50 && at.x <= 670 && at.y >= 50 && at.y <= 1230;
    const bool clear = std::abs(at.x - 360) >= 125 || std::abs(at.y - 640) >= 125;
    EXPECT_EQ(onScreen && clear, c.reachable) << at.x << "," << at.y;
    if (c.reachable) {
      // The least way: no farther than what frees it and one step of the
      // search beyond.
      EXPECT_LE(std::hypot(at.x - point.x, at.y - point.y), 150 + 1280 / 40.0f) << at.x << "," << at.y;
    }
    Engine::Destroy(follower->sceneObject());
    Engine::Destroy(element->sceneObject());
  }
}

}  // namespace
}  // namespace UiWidgetsTest
