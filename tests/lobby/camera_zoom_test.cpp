// The home-base camera's zoom onto a module: the camera blends to one of the
// module's zoom pivots in half a second while the module asks for it, blends
// back to the rig's own view afterwards, and the vignette follows the pivot's
// look. The module kinds read the zoom to pick their zoomed looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_shaders.h"
#include "display/fx/pivot_structure_effect.h"
#include "display/map/qn_post_process_effect.h"
#include "data/state/signal_records.h"
#include "data/store/categories/tutorial.h"
#include "lobby/camera/se_camera_lobby_normal.h"
#include "lobby/camera/se_camera_lobby_zoom.h"
#include "lobby/lobby_fixture.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_fix.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "lobby/module/module_kinds.h"
#include "support/log_capture.h"
#include "platform/engine/template.h"

namespace {

namespace ZoomTestModules = Zov::Scene::Lobby::Module;
using Zov::Scene::Display::Camera::SECameraLobby;
using Zov::Scene::Display::Camera::SECameraLobby_Normal;
using Zov::Scene::Display::Camera::SECameraLobby_Zoom;
namespace ZoomTestInput = Zov::Data::Source::GameViewInput;
using ZoomTestState = Zov::Scene::Lobby::Module::ModuleState;

// Compares axis by axis with a tolerance of 0.01 world units, so a failure shows which coordinate
// is off while `what` says which pose was being checked. The tolerance absorbs the float error of
// blends and parented transforms; an exact comparison would be brittle here.
void ZoomTestExpectNear(const Engine::Vector3& at, const Engine::Vector3& expected, const char* what) {
  EXPECT_NEAR(at.x, expected.x, 1e-2) << what;
  EXPECT_NEAR(at.y, expected.y, 1e-2) << what;
  EXPECT_NEAR(at.z, expected.z, 1e-2) << what;
}

// Builds one rig at height 50 with its camera, vignette and resting pivot, which the zoom and
// pinch tests share. Tests call the rig directly or post input records, then advance time with
// StepFrames, because the blends progress only as frames pass.
class LobbyCameraZoomTest : public ZovLobbyTest::LobbyFixture {
 protected:
  // The base fixture comes first, since the scene objects are made in the world it prepares. The
  // resolution is fixed at 720 by 1280 so that rates depending on the screen size start from the
  // same value in each test.
  void SetUp() override {
    LobbyFixture::SetUp();
    Zov::Scene::Display::RegisterBuiltInShaders();
    Engine::Screen::SetResolution(720, 1280);
    auto object = Engine::SceneObject::Create("LobbyCamera");
    object->transform()->position(Engine::Vector3{0, 50, 0});
    // The object stays inactive until its references and limits are set, so the rig component
    // wakes fully wired. Activating it before `game_camera`, `effect` and `pivot_camera` are
    // assigned would let it wake with those fields empty.
    object->SetActive(false);
    auto cameraObject = Engine::SceneObject::Create("main_camera");
    cameraObject->transform()->SetParent(object->transform(), false);
    camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = 30.0f;
    vignette = cameraObject->AddComponent<QNPostProcessEffect>();
    // The pose the camera returns to after a zoom. It is a child of the rig, 10 units behind it,
    // so it travels along when a zoom moves the rig: "home" is relative to the rig and not a fixed
    // world point.
    auto home = Engine::SceneObject::Create("pivot_camera");
    home->transform()->SetParent(object->transform(), false);
    home->transform()->localPosition(Engine::Vector3{0, 0, -10});
    rig = object->AddComponent<SECameraLobby_Normal>();
    rig->game_camera = camera;
    rig->effect = vignette;
    rig->pivot_camera = home->transform();
    // The rig positions expected in these tests lie within 500 units in x and z, so the limits do
    // not shape the results. Both y values are 0 although the rig is expected at heights such as
    // 50 and 80: the range is meant for the ground plane, not for the height.
    rig->min_pos = Engine::Vector3{-500, 0, -500};
    rig->max_pos = Engine::Vector3{500, 0, 500};
    object->SetActive(true);
  }

  // The materials are dropped through a static call, so they are not tied to this test's vignette
  // object and could otherwise outlive it. This happens before the base fixture takes the world
  // down.
  void TearDown() override {
    QNPostProcessEffect::CleanMaterials();
    LobbyFixture::TearDown();
  }

  // A module object whose template has zoom pivots at the given points, the
  // first with a vignette look.
  Engine::Ref<ZoomTestModules::LobbyModule> MakeZoomedModule(const std::string& name, const Engine::Vector3& at,
                                               const std::vector<Engine::Vector3>& pivots) {
    auto object = Engine::SceneObject::Create(name);
    object->transform()->position(at);
    // Kept inactive while the list is filled, because the module collects the looks of its pivots
    // when it wakes. Entries pushed after activation would miss that step and their `_effect`
    // would stay empty.
    object->SetActive(false);
    auto module = object->AddComponent<ZoomTestModules::LobbyModule>();
    for (size_t i = 0; i < pivots.size(); ++i) {
      auto pivot = Engine::SceneObject::Create(name + "_zoom" + std::to_string(i));
      pivot->transform()->SetParent(object->transform(), false);
      pivot->transform()->localPosition(pivots[i]);
      // Only the first pivot carries a look. Its power of 1 and area of 3 are the values the
      // vignette must reach at the end of a zoom to index 0.
      if (i == 0) {
        auto look = pivot->AddComponent<Zov::Scene::Display::FX::PivotStructureEffect>();
        look->_Effect.vignette = true;
        look->_Effect.vignettePower = 1.0f;
        look->_Effect.vignetteArea = 3.0f;
        look->_Effect.vignetteColor = Engine::Color{1, 0, 0, 1};
      }
      ZoomTestModules::CameraZoomInfo info;
      // Each index gets its own field of view, 40 for the first and 50 for the second, so a test
      // can tell from the angle alone which entry was chosen.
      info.camera_zoom_fov = 40.0f + 10.0f * static_cast<float>(i);
      info.camera_zoom_pivot = pivot->transform();
      module->zoom_info_list.push_back(info);
    }
    object->SetActive(true);
    return module;
  }

  Engine::Ref<SECameraLobby_Normal> rig;
  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<QNPostProcessEffect> vignette;
};

// Covers the lookup rule of GetZoomInfo: it gives a usable target for any index tried here, never
// null. Callers can therefore pass an index that does not fit the module's list.
TEST_F(LobbyCameraZoomTest, ZoomTargetsByIndexFallBackToTheFirstOrTheModuleItself) {
  auto two = MakeZoomedModule("two", {0, 0, 0}, {{0, 5, 0}, {0, 9, 0}});
  auto none = MakeZoomedModule("none", {0, 0, 0}, {});
  struct Case {
    Engine::Ref<ZoomTestModules::LobbyModule> module;
    int32_t index;
    float fov;
  };
  // With two entries, index 5 and index -1 both give the first entry's 40. With no entries, index
  // 3 gives a default target with a field of view of 60.
  const std::vector<Case> cases = {{two, 0, 40.0f}, {two, 1, 50.0f}, {two, 5, 40.0f}, {two, -1, 40.0f}, {none, 3, 60.0f}};
  for (const auto& c : cases) {
    const auto* info = c.module->GetZoomInfo(c.index);
    ASSERT_NE(info, nullptr);
    EXPECT_FLOAT_EQ(info->camera_zoom_fov, c.fov) << c.module->sceneObject()->name() << " " << c.index;
  }
  EXPECT_EQ(none->GetZoomInfo(0)->camera_zoom_pivot, none->transform()) << "no list: the module's own transform";
  EXPECT_FALSE(none->GetZoomInfo(0)->_effect);
  EXPECT_TRUE(two->GetZoomInfo(0)->_effect) << "a pivot's look is taken on wake";
}

// A module template names its zoom targets: each a pivot of the template and
// a field of view; an entry that names no pivot or no usable field of view
// is reported and the module keeps its default target.
TEST_F(LobbyCameraZoomTest, AModuleTemplateNamesItsZoomTargetsByPivotAndFieldOfView) {
  Zov::Scene::Lobby::Module::RegisterModuleKinds();
  // Makes a template with two child pivots, of which only `zoom_far` has a look. Each entry is a
  // pivot name, a space and a field of view, and the name is resolved among the children of the
  // instantiated copy, so two copies never share a pivot.
  auto make = [](const std::vector<std::string>& entries) {
    return Engine::TemplateBuilder("storage")
        .Add<Zov::Scene::Lobby::Module::ModuleStorage>({{"zoom_info_list", entries}})
        .Child(Engine::TemplateBuilder("zoom_near").Add("Engine.Transform", {{"localPosition", Engine::Vector3(0, 10, -20)}}))
        .Child(Engine::TemplateBuilder("zoom_far")
                   .Add("Engine.Transform", {{"localPosition", Engine::Vector3(0, 30, -60)}})
                   .Add<Zov::Scene::Display::FX::PivotStructureEffect>())
        .Make();
  };
  auto made = make({"zoom_near 40", "zoom_far 52.5"})->Instantiate();
  auto module = made->GetComponent<Zov::Scene::Lobby::Module::ModuleStorage>();
  ASSERT_TRUE(module);
  ASSERT_EQ(module->zoom_info_list.size(), 2u);
  EXPECT_EQ(module->GetZoomInfo(0)->camera_zoom_pivot, made->transform()->Find("zoom_near")) << "the copy's own pivot";
  EXPECT_FLOAT_EQ(module->GetZoomInfo(0)->camera_zoom_fov, 40.0f);
  EXPECT_FALSE(module->GetZoomInfo(0)->_effect);
  EXPECT_EQ(module->GetZoomInfo(1)->camera_zoom_pivot, made->transform()->Find("zoom_far"));
  EXPECT_FLOAT_EQ(module->GetZoomInfo(1)->camera_zoom_fov, 52.5f);
  EXPECT_TRUE(module->GetZoomInfo(1)->_effect) << "the pivot's look";

  // In order: an unknown pivot, a field of view that is no number, a missing one, zero, and a
  // number with trailing characters. The last shows that the whole word must parse, so "40x" is
  // not read as 40.
  const std::vector<std::string> bad = {"nowhere 40", "zoom_near wide", "zoom_near", "zoom_near 0", "zoom_near 40x"};
  for (const auto& entry : bad) {
    SCOPED_TRACE(entry);
    // The capture must exist before Instantiate, as the report is written while the copy is being
    // made. A fresh one per entry keeps an earlier message from satisfying a later check.
    ZovTest::LogCapture log;
    // A valid entry precedes the bad one, so the empty list checked below proves that good entries
    // are dropped along with it.
    auto object = make({"zoom_far 50", entry})->Instantiate();
    auto broken = object->GetComponent<Zov::Scene::Lobby::Module::ModuleStorage>();
    ASSERT_TRUE(broken);
    EXPECT_TRUE(log.Contains("zoom target '" + entry + "'"));
    EXPECT_TRUE(broken->zoom_info_list.empty()) << "a bad list is skipped whole";
    EXPECT_EQ(broken->GetZoomInfo(0)->camera_zoom_pivot, broken->transform());
  }
}

TEST_F(LobbyCameraZoomTest, AZoomBlendsToThePivotInHalfASecondAndBackOnceTheModuleLetsGo) {
  // No record bound: the module asks to stay zoomed.
  auto module = MakeZoomedModule("lab", {40, 0, -100}, {{0, 20, 30}, {0, 9, 0}});
  // The pivot's world point is the module's position plus the local offset: (40, 0, -100) + (0,
  // 20, 30) = (40, 20, -70).
  const Engine::Vector3 pivot = module->zoom_info_list[0].camera_zoom_pivot->position();
  rig->ZoomTo(module, "lab", 0);
  EXPECT_EQ(rig->cur_state(), SECameraLobby::EState::Zoom);
  // The rig moves within the ZoomTo call, before any frame is stepped, while the camera blends
  // over time. It keeps its height of 50 and ends 7 units past the module in z: -100 + 7 = -93.
  ZoomTestExpectNear(rig->transform()->position(), {40, 50, -93}, "the rig jumps over the module");
  EXPECT_TRUE(rig->IsModuleZoomState("lab"));

  StepFrames(12, 0.02);  // 0.24 s: not there yet
  // After 0.24 s of a 0.5 s blend the linear share is 0.48; the wide bounds leave room for a frame
  // more or less.
  EXPECT_GT(rig->state_info().move_rate, 0.4f);
  EXPECT_LT(rig->state_info().move_rate, 0.6f);
  EXPECT_GT(camera->fieldOfView, 30.0f);
  EXPECT_LT(camera->fieldOfView, 40.0f);
  // Brings the total to 0.64 s, past the half second, so the rate must also stop at 1 and not run
  // on to 1.28.
  StepFrames(20, 0.02);
  EXPECT_FLOAT_EQ(rig->state_info().move_rate, 1.0f);
  ZoomTestExpectNear(camera->transform()->position(), pivot, "at the pivot");
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  EXPECT_TRUE(vignette->vignette);
  EXPECT_NEAR(vignette->vignettePower, 1.0f, 1e-3) << "the vignette reaches the pivot's look";
  EXPECT_NEAR(vignette->vignetteArea, 3.0f, 1e-3);

  // A record bound: without the upgrade page the module no longer asks.
  AddModule("lab", "laboratory", 3);
  // Binding the record changes the module's answer, and the rig notices on the next frame. The
  // selected id outlives the zoom state, so IsSelectModule and IsModuleZoomState must not be used
  // in place of each other.
  module->SetModuleData(Zov::Data::Manager::Module::Get("lab"));
  StepFrame();
  EXPECT_FALSE(rig->IsModuleZoomState("lab"));
  EXPECT_TRUE(rig->IsSelectModule("lab")) << "the id stays after the zoom-out";
  StepFrames(30, 0.02);
  EXPECT_EQ(rig->cur_state(), SECameraLobby::EState::Normal);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
  // The pivot's position is read now, after the rig has moved, so the camera is expected behind
  // the rig's new place and not where it was before the zoom.
  ZoomTestExpectNear(camera->transform()->position(), rig->pivot_camera->position(), "back at the rig's own view");
  ZoomTestExpectNear(rig->transform()->position(), {40, 50, -93}, "the rig stays where the zoom left it");
  EXPECT_FALSE(vignette->vignette);
  EXPECT_NEAR(vignette->vignettePower, 0.22f, 1e-3) << "the camera's own vignette is restored";
  EXPECT_TRUE(rig->IsSelectModule("lab"));
}

TEST_F(LobbyCameraZoomTest, TheSameZoomAgainChangesNothingAndAnotherModuleBlendsFromWhereTheCameraIs) {
  auto first = MakeZoomedModule("first", {0, 0, 0}, {{0, 20, 30}});
  auto second = MakeZoomedModule("second", {100, 0, 0}, {{0, 10, 10}});
  rig->ZoomTo(first, "first", 0);
  StepFrames(10, 0.02);
  // Taken after 0.2 s, in the middle of the blend. If a repeated request restarted the blend, the
  // rate would drop to 0, which the check after the two repeats would catch.
  const float rate = rig->state_info().move_rate;
  const Engine::Vector3 midway = camera->transform()->position();
  rig->ZoomTo(first, "first", 0);
  rig->ZoomTo(first, "first", 7);  // falls back to the same entry
  EXPECT_FLOAT_EQ(rig->state_info().move_rate, rate);

  // A different module restarts the rate at 0 but takes the camera's present pose as the start, so
  // the picture does not jump. Both are checked before a frame is stepped, since a step would
  // already move them on.
  rig->ZoomTo(second, "second", 0);
  EXPECT_FLOAT_EQ(rig->state_info().move_rate, 0.0f);
  ZoomTestExpectNear(rig->state_info().start_pos, midway, "blends on from the current pose");
  EXPECT_TRUE(rig->IsSelectModule("second"));
  EXPECT_FALSE(rig->IsSelectModule("first"));
  StepFrames(30, 0.02);
  ZoomTestExpectNear(camera->transform()->position(), second->zoom_info_list[0].camera_zoom_pivot->position(),
                   "at the second pivot");
  ZoomTestExpectNear(rig->transform()->position(), {100, 50, 7}, "the rig slid over the second module");
}

TEST_F(LobbyCameraZoomTest, AModuleDestroyedMidZoomReturnsTheCameraToItsOwnView) {
  auto module = MakeZoomedModule("gone", {0, 0, 0}, {{0, 20, 30}});
  rig->ZoomTo(module, "gone", 0);
  StepFrames(10, 0.02);
  // Destroyed at once and not at the end of the frame, so the rig's next update already meets a
  // module that is gone.
  Engine::DestroyImmediate(module->sceneObject());
  // Two frames are only 0.04 s, far less than the half-second blend: the rig drops straight back
  // to its normal view here and does not blend out.
  StepFrames(2, 0.02);
  EXPECT_EQ(rig->cur_state(), SECameraLobby::EState::Normal);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
}

// GetStateByCameraFocus maps a plain state and the zoom flag to the look to show. The result
// depends on the kind of module, and also on the look the module is showing at the time.
TEST_F(LobbyCameraZoomTest, TheZoomedLooksOfAModuleByKindAndFocus) {
  AddModule<ZovLobbyTest::P::shipfactory_1_module>("sf", "shipfactory_1", 2);
  AddModule("lab", "laboratory", 2);
  auto factory = Engine::SceneObject::Create("factory")->AddComponent<ZoomTestModules::ModuleFix>();
  factory->SetModuleData(Zov::Data::Manager::Module::Get("sf"));
  auto lab = Engine::SceneObject::Create("lab")->AddComponent<ZoomTestModules::ModuleFix>();
  lab->SetModuleData(Zov::Data::Manager::Module::Get("lab"));
  struct Case {
    Engine::Ref<ZoomTestModules::ModuleFix> module;
    ZoomTestState state;
    bool zoomed;
    ZoomTestState expected;
  };
  // The normal state has a zoomed look for the factory but not for the laboratory. The laboratory
  // does change for its two unopened states, while an upgrade in progress keeps its look even when
  // zoomed.
  const std::vector<Case> cases = {
      {factory, ZoomTestState::Normal, true, ZoomTestState::NormalZoomIn},
      {factory, ZoomTestState::Normal, false, ZoomTestState::Normal},
      {lab, ZoomTestState::Normal, true, ZoomTestState::Normal},
      {lab, ZoomTestState::AbleOpen, true, ZoomTestState::AbleOpenZoomIn},
      {lab, ZoomTestState::AbleOpen, false, ZoomTestState::AbleOpen},
      {lab, ZoomTestState::NotOpen, true, ZoomTestState::NotOpenZoomIn},
      {lab, ZoomTestState::Upgradeing, true, ZoomTestState::Upgradeing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.module->GetStateByCameraFocus(c.state, c.zoomed), c.expected)
        << c.module->sceneObject()->name() << " " << static_cast<int>(c.state) << (c.zoomed ? " zoomed" : "");
  }
  // A factory that was zoomed in plays its zoom-out look once.
  factory->SetState(ZoomTestState::NormalZoomIn, true, false);
  EXPECT_EQ(factory->GetStateByCameraFocus(ZoomTestState::Normal, false), ZoomTestState::NormalZoomOut);
}

// Adds the pinch component to the rig's object and gives it a target under the rig. Pinches move
// that target along its local z, so its depth can be checked without looking at the camera.
class LobbyCameraPinchTest : public LobbyCameraZoomTest {
 protected:
  void SetUp() override {
    // The rig must exist before the target can be parented to it. The pinch component is linked
    // through `rig->zoom` last, which lets ResetCamera set the initial zoom.
    LobbyCameraZoomTest::SetUp();
    auto object = Engine::SceneObject::Create("zoom_target");
    object->transform()->SetParent(rig->transform(), false);
    pinch = rig->sceneObject()->AddComponent<SECameraLobby_Zoom>();
    pinch->target = object->transform();
    rig->zoom = pinch;
  }
  // The delta is a change added to the current zoom, not a new zoom value. Tests post PinchStart
  // before the first one.
  void Pinch(float delta) {
    auto step = std::make_shared<ZoomTestInput::Pinch>();
    step->Delta = delta;
    Post({step});
  }
  float Depth() const { return pinch->target->localPosition().z; }

  Engine::Ref<SECameraLobby_Zoom> pinch;
};

TEST_F(LobbyCameraPinchTest, APinchZoomsBetweenTheLimitsFromTheInitialZoom) {
  rig->ResetCamera();
  EXPECT_FLOAT_EQ(pinch->CurrentZoom(), 0.2f);
  EXPECT_NEAR(Depth(), -56.0f, 1e-3) << "70 x (0.2 - 1) behind the scene depth";
  Post({std::make_shared<ZoomTestInput::PinchStart>()});
  struct Step {
    float delta;
    float zoom;
    float depth;
  };
  // The zoom is held between 0.2 and 1.3, and the depth is 70 x (zoom - 1). So 0.2 + 0.5 = 0.7
  // gives -21, and 0.7 + 5 is cut to 1.3 and gives 21. Overshoot is not remembered: each step
  // starts from the limited value left by the previous one.
  const std::vector<Step> steps = {
      {0.5f, 0.7f, -21.0f}, {5.0f, 1.3f, 21.0f}, {1.0f, 1.3f, 21.0f}, {-10.0f, 0.2f, -56.0f}};
  for (const auto& step : steps) {
    Pinch(step.delta);
    EXPECT_NEAR(pinch->CurrentZoom(), step.zoom, 1e-4) << step.delta;
    EXPECT_NEAR(Depth(), step.depth, 1e-3) << step.delta;
  }
  Post({std::make_shared<ZoomTestInput::PinchEnd>()});
  EXPECT_FALSE(pinch->IsActive);
  // A later restore starts one initial zoom further back.
  rig->ResetCamera();
  // Twice the -56 of the first reset, although the last pinch had already brought the target back
  // to -56. The depth after a reset thus depends on what came before it.
  EXPECT_NEAR(Depth(), -112.0f, 1e-3);
}

TEST_F(LobbyCameraPinchTest, AWideScreenHalvesTheDragAndQuartersThePinch) {
  // Set before ResetCamera, after which the rates are read. The width is twice the fixture's 720.
  Engine::Screen::SetResolution(1440, 2560);
  rig->ResetCamera();
  EXPECT_FLOAT_EQ(rig->touch_move_rate.x, 0.5f);
  EXPECT_FLOAT_EQ(rig->touch_move_rate.y, 0.5f);
  Post({std::make_shared<ZoomTestInput::PinchStart>()});
  Pinch(1.0f);
  // Both 0.45 and the unscaled 1.2 lie below the upper limit of 1.3, so the limit cannot hide a
  // wrong factor.
  EXPECT_NEAR(pinch->CurrentZoom(), 0.45f, 1e-4) << "0.2 + 1 x 0.25";
}

TEST_F(LobbyCameraPinchTest, TheCinematicsLastPoseIsTakenOnceAtReset) {
  // Read before the pose is posted, as the second reset must lead back here.
  const Engine::Vector3 home = rig->transform()->position();
  auto pose = std::make_shared<Zov::Data::Source::InitCamera>();
  pose->WorldPosition = Engine::Vector3{300, 80, -40};
  pose->WorldRotation = Engine::Quaternion::AngleAxis(30.0f, Engine::Vector3{0, 1, 0});
  pose->ZoomPivotValue = -30.0f;
  Post({pose});
  rig->ResetCamera();
  ZoomTestExpectNear(rig->transform()->position(), pose->WorldPosition, "the cinematic's pose");
  EXPECT_NEAR(Depth(), -30.0f, 1e-3) << "the zoom target at the cinematic's depth";
  // The depth rule turned round: zoom = 1 + depth / 70, so a depth of -30 gives about 0.571.
  // Setting the depth alone would let the next pinch start from a zoom that does not match it.
  EXPECT_NEAR(pinch->CurrentZoom(), 1.0f - 30.0f / 70.0f, 1e-4);

  // The flag is written straight into the stored record. Once it is false, ResetCamera passes over
  // the cinematic's pose and uses the rig's own.
  Zov::Data::Manager::Tutorial::InitCamera()->IsUnused = false;  // the home base has begun
  rig->ResetCamera();
  ZoomTestExpectNear(rig->transform()->position(), home, "back at the rig's own pose");
}

}  // namespace
