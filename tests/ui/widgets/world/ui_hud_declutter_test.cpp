// The world HUDs of one page kept apart and on the screen: at the end of a
// frame a HUD behind another makes way the least distance (a row up or down,
// sideways only where no row is free), the nearest keeps its place, a HUD cut
// by the screen's edge comes whole inside, and what is hidden or draws
// nothing takes no room.
#include "ui/widgets/world/ui_hud_declutter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/rx/subject.h"
#include "platform/widgets/sprite.h"
#include "support/allocation_count.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/widgets_fixture.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"
#include "ui/widgets/world/ui_hud.h"
#include "ui/widgets/world/world_seams.h"

namespace UiWidgetsTest {
namespace {

using Engine::Vector3;
using Zov::Scene::Ui::Content::GameModeView;
using Zov::Scene::Ui::Content::UiFollowTargetInGame;
using Zov::Scene::Ui::Content::UiHud;
using Zov::Scene::Ui::Content::UiHudDeclutter;
using Zov::Scene::Ui::Content::WorldSeamsOf;

// One HUD of a case: where its thing puts it (UI units from the view's
// centre, one a pixel), the size of its plate, how far its thing lies from
// the game camera, and whether it shows a plate at all.
struct DeclutterPlateCase {
  float x, y;
  int width, height;
  float depth;
  bool shown = true;
  bool draws = true;
};

class HudDeclutterTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    InstallFrames({});
    // The 3D UI's camera: one UI unit a pixel, the view 720 by 1280 around (0, 0).
    auto root3d = RootObject("UiRoot3d", 5);
    auto root = root3d->AddComponent<Zov::Scene::Ui::UiRoot3d>();
    root->UiCamera = root3d->transform()->Find("Camera")->GetComponent<Engine::Camera>();
    uiCamera = root->UiCamera;
    uiCamera->orthographic = true;
    uiCamera->orthographicSize = 640;
    uiCamera->SetAspect(720.0f / 1280.0f);
    // An orthographic game camera whose view is 10 by 10 world units.
    gameCamera = Engine::SceneObject::Create("GameCamera")->AddComponent<Engine::Camera>();
    gameCamera->orthographic = true;
    gameCamera->orthographicSize = 5;
    gameCamera->SetAspect(1);
    gameCamera->nearClipPlane = 0.1f;
    WorldSeamsOf().CurrentGameMode = [this]() -> std::optional<GameModeView> {
      return GameModeView{gameCamera, cameraUpdated.AsObservable(), 1.0f};
    };
    page = Engine::SceneObject::Create("Page");
    page->AddComponent<UiHudDeclutter>();
  }

  // A HUD on the page over a thing of the world placed so that the follower
  // puts the HUD at (x, y) of the UI.
  Ref<UiHud> Hud(const DeclutterPlateCase& c) {
    auto object = Engine::SceneObject::Create("Hud");
    object->SetActive(false);
    object->transform()->SetParent(page->transform(), false);
    auto hud = object->AddComponent<UiHud>();
    hud->FollowTargetInGame = object->AddComponent<UiFollowTargetInGame>();
    auto root = Engine::SceneObject::Create("Root");
    root->transform()->SetParent(object->transform(), false);
    hud->Root = root->transform();
    auto plate = Engine::SceneObject::Create("Plate");
    plate->transform()->SetParent(root->transform(), false);
    Ref<Widgets::Widget> widget;
    if (c.draws) widget = plate->AddComponent<Widgets::Sprite>(); else widget = plate->AddComponent<Widgets::Widget>();
    widget->width(c.width);
    widget->height(c.height);
    auto thing = Engine::SceneObject::Create("Thing")->transform();
    thing->position({c.x / 72.0f, c.y / 128.0f, c.depth});
    hud->Set(thing, {});
    object->SetActive(true);
    return hud;
  }

  // Where the HUD's content stands, in UI units.
  static Engine::Vector2 At(const Ref<UiHud>& hud) {
    const Vector3 p = hud->Root->position();
    return {p.x, p.y};
  }

  Ref<Engine::Camera> uiCamera;
  Ref<Engine::Camera> gameCamera;
  Rx::Subject<Rx::Unit> cameraUpdated;
  Ref<Engine::SceneObject> page;
};

TEST_F(HudDeclutterTest, AHudBehindMakesWayTheLeastDistanceAndEveryHudEndsWholeOnTheScreen) {
  struct Case {
    const char* what;
    std::vector<DeclutterPlateCase> huds;
    std::vector<Engine::Vector2> expected;
  };
  const Case cases[] = {
      {"behind another: a row up, the nearer stays",
       {{0, 0, 200, 40, 1}, {50, 10, 200, 40, 2}},
       {{0, 0}, {50, 42}}},
      {"the nearer keeps its place whichever comes first: a row down",
       {{0, 0, 200, 40, 2}, {50, 10, 200, 40, 1}},
       {{0, -32}, {50, 10}}},
      {"the row above taken: down",
       {{0, 0, 200, 40, 1}, {0, 44, 200, 40, 2}, {0, 10, 200, 40, 3}},
       {{0, 0}, {0, 44}, {0, -42}}},
      {"over its thing but cut by an edge: whole inside",
       {{-300, 0, 200, 40, 1}, {0, 630, 200, 40, 2}, {340, -630, 100, 40, 3}},
       {{-260, 0}, {0, 620}, {310, -620}}},
      {"no row free: sideways",
       {{0, 0, 100, 1280, 1}, {30, 0, 100, 40, 2}},
       {{0, 0}, {102, 0}}},
      {"a hidden HUD and one that draws nothing take no room",
       {{0, 0, 200, 40, 1, false}, {0, 0, 200, 40, 2, true, false}, {50, 10, 200, 40, 3}},
       {{0, 0}, {0, 0}, {50, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Ref<UiHud>> huds;
    for (const auto& h : c.huds) huds.push_back(Hud(h));
    cameraUpdated.OnNext(Rx::Unit{});
    for (size_t i = 0; i < huds.size(); ++i) {
      if (!c.huds[i].shown) huds[i]->Root->sceneObject()->SetActive(false);
    }
    StepFrame();
    for (size_t i = 0; i < huds.size(); ++i) {
      SCOPED_TRACE("HUD " + std::to_string(i));
      EXPECT_NEAR(At(huds[i]).x, c.expected[i].x, 0.05f);
      EXPECT_NEAR(At(huds[i]).y, c.expected[i].y, 0.05f);
    }
    for (auto& hud : huds) Engine::Destroy(hud->sceneObject());
    StepFrame();
  }
}

TEST_F(HudDeclutterTest, AHudThatMadeWayIsBackOverItsThingOnceTheCrowdClears) {
  auto front = Hud({0, 0, 200, 40, 1});
  auto behind = Hud({50, 10, 200, 40, 2});
  cameraUpdated.OnNext(Rx::Unit{});
  StepFrame();
  ASSERT_NEAR(At(behind).y, 42, 0.05f);
  // The front HUD's thing goes off to the side; the next follow and layout
  // leave the other where its own thing puts it.
  front->FollowTargetInGame->FollowTarget()->position({-300 / 72.0f, 0, 1});
  cameraUpdated.OnNext(Rx::Unit{});
  StepFrame();
  EXPECT_NEAR(At(behind).x, 50, 0.05f);
  EXPECT_NEAR(At(behind).y, 10, 0.05f);

  // Disabled, the page lays nothing out.
  page->GetComponent<UiHudDeclutter>()->enabled(false);
  front->FollowTargetInGame->FollowTarget()->position({0, 0, 1});
  cameraUpdated.OnNext(Rx::Unit{});
  StepFrame();
  EXPECT_NEAR(At(behind).y, 10, 0.05f);
}

// The home base lays its plates out every frame: once its lists have grown
// to the crowd, laying the same crowd out again (a HUD making way included)
// asks the heap for nothing.
TEST_F(HudDeclutterTest, LayingOutTheSameCrowdAgainAllocatesNothing) {
  if (!ZovTest::AllocationCount::Available()) GTEST_SKIP() << "no allocation hooks in this build";
  auto front = Hud({0, 0, 200, 40, 1});
  auto behind = Hud({50, 10, 200, 40, 2});
  auto third = Hud({0, 10, 200, 40, 3});
  cameraUpdated.OnNext(Rx::Unit{});
  StepFrame();
  ASSERT_NEAR(At(behind).y, 42, 0.05f);
  auto declutter = page->GetComponent<UiHudDeclutter>();
  ASSERT_TRUE(declutter);
  uint64_t made = 0;
  for (int i = 0; i < 3; ++i) {
    // The followers put every HUD back over its thing; the layout moves them again.
    cameraUpdated.OnNext(Rx::Unit{});
    ZovTest::AllocationCount count;
    declutter->Declutter();
    made += count.Count();
  }
  EXPECT_EQ(made, 0u);
  EXPECT_NEAR(At(behind).y, 42, 0.05f);
  EXPECT_NEAR(At(third).y, -42, 0.05f);
}

// The screen's own HUD (the 2D UI's tiles, through its camera) is kept clear
// of: a HUD over a tile makes way the least distance as it does for a nearer
// HUD, while a backdrop that fills the screen and a hidden tile take no room.
TEST_F(HudDeclutterTest, AHudOverATileOfTheScreensHudMakesWayAndABackdropTakesNoRoom) {
  auto root2dObject = RootObject("UiRoot", 6);
  auto root2d = root2dObject->AddComponent<Zov::Scene::Ui::UiRoot>();
  root2d->UiCamera = root2dObject->transform()->Find("Camera")->GetComponent<Engine::Camera>();
  root2d->UiCamera->orthographic = true;
  root2d->UiCamera->orthographicSize = 640;
  root2d->UiCamera->SetAspect(720.0f / 1280.0f);
  auto frame = Engine::SceneObject::Create("HudFrame");
  frame->transform()->SetParent(root2dObject->transform(), false);
  const auto tile = [&](const char* name, float x, float y, int width, int height) {
    auto object = Engine::SceneObject::Create(name);
    object->transform()->SetParent(frame->transform(), false);
    object->transform()->localPosition({x, y, 0});
    auto sprite = object->AddComponent<Widgets::Sprite>();
    sprite->width(width);
    sprite->height(height);
    return object;
  };
  tile("Backdrop", 0, 0, 720, 1280);
  tile("Menu", 0, 20, 300, 100);
  tile("Hidden", 0, -60, 300, 60)->SetActive(false);
  page->GetComponent<UiHudDeclutter>()->KeepClearOf = [&](std::vector<Ref<Engine::Transform>>& roots) {
    roots.push_back(frame->transform());
  };
  // Over the menu (y -30 to 70): down to just under it, the shorter way.
  auto hud = Hud({0, 0, 200, 40, 1});
  cameraUpdated.OnNext(Rx::Unit{});
  StepFrame();
  EXPECT_NEAR(At(hud).x, 0, 0.05f);
  EXPECT_NEAR(At(hud).y, -52, 0.05f);
  // Beside the menu it stays over its thing.
  hud->FollowTargetInGame->FollowTarget()->position({255 / 72.0f, 0, 1});
  cameraUpdated.OnNext(Rx::Unit{});
  StepFrame();
  EXPECT_NEAR(At(hud).x, 255, 0.05f);
  EXPECT_NEAR(At(hud).y, 0, 0.05f);
  // Laid out again over the menu, the tiles' list asks the heap for nothing.
  if (!ZovTest::AllocationCount::Available()) return;
  hud->FollowTargetInGame->FollowTarget()->position({0, 0, 1});
  cameraUpdated.OnNext(Rx::Unit{});
  StepFrame();
  auto declutter = page->GetComponent<UiHudDeclutter>();
  cameraUpdated.OnNext(Rx::Unit{});
  ZovTest::AllocationCount count;
  declutter->Declutter();
  EXPECT_EQ(count.Count(), 0u);
  EXPECT_NEAR(At(hud).y, -52, 0.05f);
}

}  // namespace
}  // namespace UiWidgetsTest
