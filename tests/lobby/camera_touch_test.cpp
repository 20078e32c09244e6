// The home-base camera as the player's finger drives it: a touch on the game
// view reaches the rig through the UI camera; a tap closes the command ring
// and picks the module or roaming ship under the finger on the picking
// layers only; a drag slides the rig and glides on after the finger lets go
// until the glide comes to rest, a tap or a new drag stops it first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "data/store/local/local_seams.h"
#include "data/store/signal_targets.h"
#include "lobby/camera/se_camera_lobby_normal.h"
#include "lobby/roaming/roaming_path.h"
#include "lobby_fixture.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/layers.h"
#include "platform/engine/screen.h"
#include "platform/engine/shape_renderer.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/framework/ui_roots.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Zov::Scene::Display::Camera::SECameraLobby;
using Zov::Scene::Display::Camera::SECameraLobby_Normal;

class LobbyCameraTouchTest : public ZovLobbyTest::LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    Engine::Screen::SetResolution(720, 1280);
    Zov::Data::Local::LocalSeamsOf().IsGameModeField = [] { return false; };
    Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = [this](const std::string& target) {
      if (target != "none") selected_.push_back(target);
    };
    MakeGameView();
    // The rig 300 above the ground, looking down at 45 degrees towards +z,
    // its camera a child of it.
    auto rigObject = Engine::SceneObject::Create("LobbyCamera");
    rigObject->transform()->position(Vector3{0, 300, -300});
    rigObject->transform()->localEulerAngles(Vector3{45, 0, 0});
    rigObject->SetActive(false);
    auto cameraObject = Engine::SceneObject::Create("GameCamera");
    cameraObject->transform()->SetParent(rigObject->transform(), false);
    auto engineCamera = cameraObject->AddComponent<Engine::Camera>();
    engineCamera->fieldOfView = 30.0f;
    engineCamera->farClipPlane = 5000.0f;
    rig_ = rigObject->AddComponent<SECameraLobby_Normal>();
    rig_->game_camera = engineCamera;
    rig_->min_pos = Vector3{-500, 0, -500};
    rig_->max_pos = Vector3{500, 0, 500};
    rigObject->SetActive(true);
    closes_ = Zov::Data::MakeCallback<Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand>(
        [this](const auto&) { ++closeCount_; });
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand>(closes_);
    StepFrame();
  }
  void TearDown() override {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand>(closes_);
    Vantel::Framework::UI::UiFramePool::ClearTemplateList();
    LobbyFixture::TearDown();
  }

  // The main root on the UI layer with the touch frame behind its widgets,
  // as the home base's page holds it, and one control in the lower left.
  void MakeGameView() {
    Engine::TemplateBuilder frame("UiGameViewInput");
    frame.Active(false)
        .Add<Zov::Scene::Ui::UiGameViewInput>()
        .Add<Widgets::Widget>({{"width", 4000}, {"height", 4000}, {"depth", -100}})
        .Add<Widgets::BoxCollider>({{"size", Vector3(4000, 4000, 0)}});
    Vantel::Framework::UI::UiFramePool::ClearTemplateList();
    Vantel::Framework::UI::UiFramePool::Initialize(
        Vantel::Framework::UI::UiFrameTemplateList::FromTemplates({frame.Make()}));
    auto rootObject = Engine::SceneObject::Create("UiRoot");
    rootObject->layer(5);
    auto widgetsRoot = rootObject->AddComponent<Widgets::UiRoot>();
    widgetsRoot->manualHeight = Engine::Screen::height();
    auto camObject = Widgets::WidgetTools::AddChild(rootObject, "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    auto uiCamera = camObject->AddComponent<Engine::Camera>();
    uiCamera->cullingMask = 1 << 5;
    uiCamera->nearClipPlane = -1000;
    uiCamera->farClipPlane = 1000;
    uiCamera->depth = 10;
    camObject->AddComponent<Widgets::UiCamera>();
    widgetsRoot->UpdateScale();
    rootObject->AddComponent<Widgets::Panel>();
    main_ = rootObject->AddComponent<Zov::Scene::Ui::UiRoot>();
    main_->UiCamera = uiCamera;
    auto layerObject = Widgets::WidgetTools::AddChild(rootObject, "Controllable");
    layerObject->AddComponent<Widgets::Panel>();
    main_->ControllerbleLayer = layerObject->AddComponent<Zov::Scene::Ui::UiControllerbleLayer>();
    main_->ControllerbleLayer->OnOpen();
    main_->ControllerbleLayer->OnWakeUp();
    main_->OnOpen();
    main_->OnWakeUp();
    ASSERT_TRUE(main_->ControllerbleLayer->OpenUiFrame<Zov::Scene::Ui::UiGameViewInput>(false));
    control_ = Widgets::WidgetTools::AddChild(layerObject, "Control");
    control_->AddComponent<Widgets::Sprite>()->depth(50);
    control_->AddComponent<Widgets::BoxCollider>()->size = Vector3(200, 200, 0);
    control_->AddComponent<Widgets::Button>();
    control_->transform()->localPosition(Vector3(-250, -500, 0));
  }

  // A box of the given layer around `at`, under `owner`'s object.
  static void AddBox(const Engine::Ref<Engine::SceneObject>& owner, int layer) {
    auto box = Engine::SceneObject::Create("collider");
    box->layer(layer);
    box->transform()->SetParent(owner->transform(), false);
    box->AddComponent<Widgets::BoxCollider>()->size = Vector3(20, 20, 20);
  }
  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 s = rig_->game_camera->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
  }
  void Tap(Vector2 at) {
    Engine::Input::BeginTouch(0, at);
    StepFrame();
    Engine::Input::EndTouch(0, at);
    StepFrame();
  }
  // One finger from `from` by `by` in `steps` moves, a frame each.
  void Swipe(Vector2 from, Vector2 by, int steps) {
    Engine::Input::BeginTouch(0, from);
    StepFrame();
    for (int i = 1; i <= steps; ++i) {
      Engine::Input::MoveTouch(0, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      StepFrame();
    }
    Engine::Input::EndTouch(0, from + by);
    StepFrame();
  }
  Vector2 ControlOnScreen() const {
    const Vector3 p = main_->UiCamera->WorldToScreenPoint(control_->transform()->position());
    return Vector2(p.x, p.y);
  }

  Engine::Ref<SECameraLobby_Normal> rig_;
  Engine::Ref<Zov::Scene::Ui::UiRoot> main_;
  Engine::Ref<Engine::SceneObject> control_;
  Zov::Data::Callback<Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand> closes_;
  int closeCount_ = 0;
  std::vector<std::string> selected_;
};

TEST_F(LobbyCameraTouchTest, ATapPicksWhatLiesOnThePickingLayersUnderTheFinger) {
  struct Case {
    const char* layer;
    bool enabled;
    bool touched;
  };
  const std::vector<Case> cases = {
      {"ModuleCollider", true, true},
      {"Roamer", true, true},
      {"LensFlareCollider", true, true},
      {"Default", true, false},  // not a picking layer
      {"Module", true, false},   // the module's model, not its collider
      {"Roamer", false, false},  // a ship that takes no touch
  };
  float x = -50.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.layer) + (c.enabled ? "" : " (disabled)"));
    const int layer = Engine::LayerMask::NameToLayer(c.layer);
    ASSERT_GE(layer, 0);
    auto ship = Engine::SceneObject::Create("roamer");
    ship->transform()->position(Vector3{x, 0, 0});
    auto roamer = ship->AddComponent<Zov::Scene::Lobby::Roaming::Roamer>();
    int touches = 0;
    roamer->OnTouched.push_back([&touches] { ++touches; });
    roamer->enabled(c.enabled);
    AddBox(ship, layer);
    const int closesBefore = closeCount_;
    Tap(ScreenOf(ship->transform()->position()));
    EXPECT_EQ(touches, c.touched ? 1 : 0);
    EXPECT_EQ(closeCount_, closesBefore + 1) << "every tap on the game view closes the command ring";
    Engine::Destroy(ship);
    StepFrame();
    x += 20.0f;
  }
}

// The home base's stand-ins are drawn flat on their ground while their touch
// boxes rise above it: a box in front rises into the line of sight of the
// shape behind it, and a finger on that shape must still reach the shape's
// own object. What is not drawn flat (a ship's board) is met on its box.
TEST_F(LobbyCameraTouchTest, ATapReachesTheShapeDrawnUnderTheFingerThoughATallerBoxInFrontRisesIntoTheRay) {
  const int moduleLayer = Engine::LayerMask::NameToLayer("ModuleCollider");
  std::vector<int> touches(3, 0);
  // A touchable at the place, its box `height` tall over a 24 by 24 ground,
  // drawn as a flat 24 by 24 shape on that ground when `drawn`.
  const auto make = [&](const char* name, Vector3 at, float height, bool drawn, int index) {
    auto object = Engine::SceneObject::Create(name);
    object->transform()->position(at);
    object->AddComponent<Zov::Scene::Lobby::Roaming::Roamer>()->OnTouched.push_back(
        [&touches, index] { ++touches[static_cast<size_t>(index)]; });
    auto box = Engine::SceneObject::Create("collider");
    box->layer(moduleLayer);
    box->transform()->SetParent(object->transform(), false);
    auto collider = box->AddComponent<Widgets::BoxCollider>();
    collider->center = Vector3(0, height / 2, 0);
    collider->size = Vector3(24, height, 24);
    if (drawn) {
      auto model = Engine::SceneObject::Create("model");
      model->transform()->SetParent(object->transform(), false);
      model->AddComponent<Engine::ShapeRenderer>()->size = Vector2(24, 24);
    }
    return object;
  };
  auto front = make("front", Vector3{0, 0, -20}, 40, true, 0);
  auto back = make("back", Vector3{0, 0, 14}, 12, true, 1);
  struct Case {
    const char* what;
    Vector3 at;
    std::vector<int> touched;
  };
  const std::vector<Case> cases = {
      {"the shape behind the taller box", Vector3{0, 0, 14}, {0, 1, 0}},
      {"the shape in front", Vector3{0, 0, -20}, {1, 0, 0}},
      {"the top of the front box, where nothing is drawn but the shape behind", Vector3{0, 0, 24}, {0, 1, 0}},
      {"the ground beyond both, under the front box's rising top", Vector3{0, 0, 40}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::fill(touches.begin(), touches.end(), 0);
    Tap(ScreenOf(c.at));
    EXPECT_EQ(touches, c.touched);
  }
  // A ship drawn as a board, not flat on the ground, takes the touch by its
  // box in front of the shape it flies over.
  auto ship = make("ship", Vector3{0, 8, 0}, 8, false, 2);
  std::fill(touches.begin(), touches.end(), 0);
  Tap(ScreenOf(Vector3{0, 12, 0}));
  EXPECT_EQ(touches, (std::vector<int>{0, 0, 1}));
  for (auto& object : {front, back, ship}) Engine::Destroy(object);
  StepFrame();
}

TEST_F(LobbyCameraTouchTest, ATapOnAModulesColliderSelectsItAndFliesTheCameraThere) {
  AddModule<ZovLobbyTest::P::storage_module>("m-storage", "storage", 3);
  auto module = Bind("m-storage", "storage");
  module->transform()->position(Vector3{20, 0, 40});
  AddBox(module->sceneObject(), Engine::LayerMask::NameToLayer("ModuleCollider"));
  // A tap on the control over the game view is the control's, not the base's.
  Tap(ControlOnScreen());
  EXPECT_TRUE(selected_.empty());
  EXPECT_EQ(closeCount_, 0);

  Tap(ScreenOf(module->transform()->position()));
  EXPECT_EQ(selected_, std::vector<std::string>{"Module:storage"});
  EXPECT_EQ(rig_->cur_state(), SECameraLobby::EState::MoveTo);
  StepFrames(15, 0.02);
  EXPECT_NEAR(rig_->transform()->position().x, module->CameraClickPosition().x, 1e-3) << "the flight arrived";
}

TEST_F(LobbyCameraTouchTest, ADragSlidesTheRigAndGlidesOnUntilItRests) {
  const Vector3 start = rig_->transform()->position();
  const Vector2 centre(360, 640);
  Swipe(centre, Vector2(-120, 0), 4);  // a quick swipe to the left
  const Vector3 released = rig_->transform()->position();
  EXPECT_GT(released.x, start.x) << "the ground follows the finger: the rig moves the other way";
  EXPECT_NEAR(released.y, start.y, 1e-3) << "the rig keeps its height";
  ASSERT_TRUE(rig_->IsGliding());
  StepFrames(3);
  const Vector3 gliding = rig_->transform()->position();
  EXPECT_GT(gliding.x, released.x) << "the glide carries on the way of the drag";
  StepFrames(300);
  EXPECT_FALSE(rig_->IsGliding()) << "the glide comes to rest and forgets itself";
  const Vector3 rested = rig_->transform()->position();
  StepFrames(10);
  EXPECT_EQ(rig_->transform()->position(), rested);
}

TEST_F(LobbyCameraTouchTest, ATapOrANewDragStopsAGlideAndADisabledRigHearsNothing) {
  const Vector2 centre(360, 640);
  Swipe(centre, Vector2(-120, 0), 4);
  ASSERT_TRUE(rig_->IsGliding());
  Tap(centre + Vector2(0, 200));
  EXPECT_FALSE(rig_->IsGliding()) << "a tap stops the glide before its pick";
  const Vector3 afterTap = rig_->transform()->position();
  StepFrames(5);
  EXPECT_EQ(rig_->transform()->position(), afterTap);

  Swipe(centre, Vector2(-120, 0), 4);
  ASSERT_TRUE(rig_->IsGliding());
  Engine::Input::BeginTouch(0, centre);
  StepFrame();
  for (int i = 1; i <= 3; ++i) {
    Engine::Input::MoveTouch(0, centre + Vector2(0, 20.0f * static_cast<float>(i)));
    StepFrame();
  }
  EXPECT_FALSE(rig_->IsGliding()) << "a new drag stops the glide";
  Engine::Input::EndTouch(0, centre + Vector2(0, 60));
  StepFrames(300);

  // A drag that starts on a control leaves the base alone, and so does any
  // touch while the rig is disabled.
  const Vector3 still = rig_->transform()->position();
  Swipe(ControlOnScreen(), Vector2(200, 0), 4);
  EXPECT_EQ(rig_->transform()->position(), still);
  rig_->enabled(false);
  const int closes = closeCount_;
  Swipe(centre, Vector2(-120, 0), 4);
  Tap(centre);
  EXPECT_EQ(rig_->transform()->position(), still);
  EXPECT_FALSE(rig_->IsGliding());
  EXPECT_EQ(closeCount_, closes);
}

}  // namespace
