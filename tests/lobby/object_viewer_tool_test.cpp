// The object viewer scene as its controls drive it: the effect list from the
// project's definitions folder, the stand's rotation, the markers of an
// animation's events with their checks, the speed slider and the overlay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "display/fx/particle_base.h"
#include "lobby/camera/se_camera_lobby_normal.h"
#include "lobby/module/lobby_module.h"
#include "lobby/tool/object_viewer_tool.h"
#include "platform/engine/animator.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/project_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Utility::Tool::ObjectViewer_Tool;
using Zov::Utility::Tool::ObjectViewer_ToolUI;

// Records the animation events its object's animator calls.
class ObjectViewerHeardEvents : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  // Function names in the order the animator calls them; times and parameters are not kept.
  std::vector<std::string> names;
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override {
    names.push_back(animationEvent.functionName);
  }
};

// Wires the viewer by hand instead of building its full scene. The UI component first gets its
// lists, bar and labels, then the tool is added beside it and one frame runs. The tests call the
// tool's methods directly and read the result from the UI's fields.
class ObjectViewerToolTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    log = std::make_unique<ZovTest::LogCapture>();
    folder = std::filesystem::temp_directory_path() / ("zov_object_viewer_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto effects = folder / "AssetData/ResourcesBundle/BundleData/Effects/Json";
    std::filesystem::create_directories(effects);
    // Three cases for the effect list: a plain .txt, an upper-case extension that must count as
    // well, and a .json that must be left out. A.TXT is written second but listed first, so the
    // order is not that of creation.
    for (const char* name : {"b.txt", "A.TXT", "c.json"}) std::ofstream(effects / name) << "{}";
    Engine::ProjectData::SetDataPath(folder.string());

    scene = Engine::SceneObject::Create("object_viewer");
    ui = scene->AddComponent<ObjectViewer_ToolUI>();
    // The loop variable is a copy, but its members refer to the UI's own fields, so setting
    // list.parent here is what fills _EffectlistParent and its like.
    for (ObjectViewer_ToolUI::List list : {ui->AnimationList(), ui->EffectList(), ui->StateList()}) {
      list.parent = Child("list")->transform();
      list.itemOrigin = Labelled("item");
      list.tab = Child("tab");
    }
    ui->_PreogressScroll = Child("markers")->transform();
    ui->_progressBarCheckSpriteObj = Labelled("marker");
    // The detail label is moved under the marker, which gives each marker copied from it two
    // labels: its own for the letter and this one for the text.
    auto detail = Labelled("detail");
    detail->transform()->SetParent(ui->_progressBarCheckSpriteObj->transform(), false);
    ui->_PreogressBar = Child("progress");
    ui->_PreogressBar->AddComponent<Widgets::Slider>();
    ui->_AniSpeed = Labelled("speed");
    ui->_scrollViewLabel = Labelled("info")->GetComponent<Widgets::Label>();
    // Added last, once the project path and the UI's fields are set, because after the single
    // frame below the effect list is already expected to be filled.
    viewer = scene->AddComponent<ObjectViewer_Tool>();
    StepFrame();
  }
  void TearDown() override {
    // The time scale belongs to the main frame loop, not to the fixture, so a speed set by one
    // test would otherwise carry over into the next.
    Engine::FrameLoop::Main().MutableTime().timeScale = 1.0;
    std::filesystem::remove_all(folder);
    log.reset();
    LoopFixture::TearDown();
  }
  // Parents to the scene object once that exists; before that the new object stays at the root.
  Engine::Ref<Engine::SceneObject> Child(const std::string& name) {
    auto o = Engine::SceneObject::Create(name);
    o->transform()->SetParent(scene ? scene->transform() : Engine::Ref<Engine::Transform>(), false);
    return o;
  }
  Engine::Ref<Engine::SceneObject> Labelled(const std::string& name) {
    auto o = Child(name);
    o->AddComponent<Widgets::Label>();
    return o;
  }
  // A model on the stand with one animation keyed with events.
  Engine::Ref<Engine::Animator> StandModel() {
    auto model = Engine::SceneObject::Create("model");
    auto animator = model->AddComponent<Engine::Animator>();
    auto state = model->AddComponent<Engine::AnimatorState>();
    state->stateName = "attack";
    state->length = 2.0f;
    struct Key {
      float time;
      const char* function;
      const char* parameter;
    };
    // The keys are added out of time order (1, 0, 2, 0.5 s) so that the marker test can tell
    // sorting by time from keeping the order of the components.
    for (const Key& k : {Key{1.0f, "Event_PlayDisplay", "ds_missing"}, Key{0.0f, "Event_OnEffectStart", "fx_missing"},
                         Key{2.0f, "Event_PlaySound", "sfx"}, Key{0.5f, "OnFootstep", ""}}) {
      auto key = model->AddComponent<Engine::AnimationEventKey>();
      key->stateName = "attack";
      key->time = k.time;
      key->functionName = k.function;
      key->stringParameter = k.parameter;
    }
    // Puts the model on the stand without a bundle loader. The name list and the index map have to
    // agree: attack is item 0, which is why the tests pick it with ClickItem("0").
    viewer->tool->templateObject = model;
    viewer->tool->animations = {"attack"};
    viewer->tool->_animations = {{"attack", 0}};
    return animator;
  }

  std::unique_ptr<ZovTest::LogCapture> log;
  std::filesystem::path folder;
  Engine::Ref<Engine::SceneObject> scene;
  Engine::Ref<ObjectViewer_ToolUI> ui;
  Engine::Ref<ObjectViewer_Tool> viewer;
};

TEST_F(ObjectViewerToolTest, TheEffectListHoldsTheDefinitionFilesInOrdinalOrder) {
  EXPECT_EQ(ObjectViewer_ToolUI::ItemNames(ui->_EffectlistParent), (std::vector<std::string>{"A", "b"}));
  // The item's object is named by its index, while its label shows the file name without the
  // extension.
  EXPECT_EQ(ui->_EffectlistParent->GetChild(0)->sceneObject()->name(), "0");
  EXPECT_FALSE(ui->_StateTabSceneObject->activeSelf()) << "the state tab starts hidden";
  viewer->MakeStateList();
  EXPECT_TRUE(ui->_StateTabSceneObject->activeSelf());
  const auto states = ObjectViewer_ToolUI::ItemNames(ui->_statelistParent);
  // Fatal, because front and back need a list that is not empty.
  ASSERT_EQ(states.size(), 22u);
  EXPECT_EQ(states.front(), "None");
  EXPECT_EQ(states.back(), "WreckRemove");
  // A second request has to leave the items alone; adding them again would give 44.
  viewer->MakeStateList();
  EXPECT_EQ(ui->StateitemCount(), 22) << "made once";
}

// A particle definition is saved as one file of the definitions folder, named
// by its ID; an ID that would name a file elsewhere is refused with why.
TEST_F(ObjectViewerToolTest, AParticleIsSavedOnlyAsAFileOfTheDefinitionsFolder) {
  const auto effects = folder / "AssetData/ResourcesBundle/BundleData/Effects/Json";
  struct Case {
    const char* id;
    const char* prefab;
    bool saved;
    const char* reason;  // the start of the reason given
  } cases[] = {
      {"", "fx_spark", false, "The particle ID is empty."},
      {"ps_spark", "", false, "The PrefabName is empty."},
      {"../ps_spark", "fx_spark", false, "The particle ID is not a file name: ../ps_spark"},
      {"sub/ps_spark", "fx_spark", false, "The particle ID is not a file name: sub/ps_spark"},
      {"..", "fx_spark", false, "The particle ID is not a file name: .."},
      {"ps_spark", "fx_spark", true, ""},
  };
  for (const auto& c : cases) {
    // A fresh definition for each case, so no field of the case before can decide the result.
    viewer->_ParticleBases = std::make_shared<Zov::Scene::Display::FX::ParticleBase>();
    viewer->_ParticleBases->ID = c.id;
    viewer->_ParticleBases->PrefabName = c.prefab;
    std::string reason;
    // The reason is filled either way: with the path of the written file on success, with the
    // explanation on refusal.
    EXPECT_EQ(viewer->SaveParticle(reason), c.saved) << c.id;
    if (c.saved) {
      // Both paths are normalised because the same file can be spelled with different separators
      // or extra dots.
      EXPECT_EQ(std::filesystem::path(reason).lexically_normal(), (effects / "ps_spark.txt").lexically_normal())
          << "the saved file's path";
    } else {
      EXPECT_EQ(reason, c.reason);
    }
  }
  // This is where ../ps_spark would have landed, one folder above the definitions.
  EXPECT_FALSE(std::filesystem::exists(effects.parent_path() / "ps_spark.txt")) << "nothing climbed out";
  EXPECT_TRUE(std::filesystem::exists(effects / "ps_spark.txt"));
}

TEST_F(ObjectViewerToolTest, TheStandTurnsWhileAButtonIsHeldAndInitFacesItBack) {
  StandModel();
  auto node = viewer->tool->templateObject->transform();
  // Moved off the centre so that the last check can see InitButton bring the position back as well
  // as the angle.
  node->position(Engine::Vector3{3, 0, 0});
  viewer->RotionPress("RButton");
  // 50 steps of 1.2 degrees make 60. The tolerance of 0.5 is less than half a step, so one step
  // too many or too few fails.
  RunFor(1.0, 0.02);
  viewer->RotionRelease();
  EXPECT_NEAR(node->eulerAngles().y, 60.0f, 0.5f);
  viewer->RotionPress("Nothing");
  StepFrame();
  EXPECT_NEAR(node->eulerAngles().y, 60.0f, 0.5f) << "an unknown button changes nothing";
  // The button sets a fixed angle instead of adding to the present one: 60 becomes 130, not 190.
  viewer->RotionPress("InitButton");
  StepFrame();
  EXPECT_NEAR(node->eulerAngles().y, 130.0f, 1e-3);
  EXPECT_FLOAT_EQ(node->position().x, 0.0f);
}

TEST_F(ObjectViewerToolTest, AnAnimationMarksItsEventsOnTheBarAndLogsTheUnresolvedOnes) {
  StandModel();
  viewer->ClickItem("0");
  ASSERT_EQ(ui->_PreogressScroll->childCount(), 4);
  struct Marker {
    float x;
    const char* letter;
    const char* detail;
  };
  // The bar runs from -400 to 400, so x = (time / length - 0.5) * 800. For the event at 0.5 s of 2
  // s that is (0.25 - 0.5) * 800 = -200. An event without a parameter keeps its trailing comma.
  const Marker expected[] = {{-400, "E", "0.00sec,Event_OnEffectStart,fx_missing"},
                             {-200, "V", "0.50sec,OnFootstep,"},
                             {0, "D", "1.00sec,Event_PlayDisplay,ds_missing"},
                             {400, "S", "2.00sec,Event_PlaySound,sfx"}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto marker = ui->_PreogressScroll->GetChild(i);
    // Names follow the time order and count from 1, so child 0 is Arrow_1.
    EXPECT_EQ(marker->sceneObject()->name(), "Arrow_" + std::to_string(i + 1));
    EXPECT_FLOAT_EQ(marker->localPosition().x, expected[i].x);
    // The argument includes inactive objects; the detail label is hidden, so without it only the
    // letter would be found. The marker's own label comes before its child's.
    auto labels = marker->sceneObject()->GetComponentsInChildren<Widgets::Label>(true);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text(), expected[i].letter);
    EXPECT_EQ(labels[1]->text(), expected[i].detail);
    EXPECT_FALSE(labels[1]->sceneObject()->activeSelf());
  }
  EXPECT_TRUE(log->Contains("Event_OnEffectStart fx_missing"));
  EXPECT_TRUE(log->Contains("Event_PlayDisplay ds_missing"));
  EXPECT_EQ(ui->_scrollViewLabel->text(), "attack");

  // The third marker by time is the event at 1 s, although its key was the first one added.
  viewer->OnSelect("Arrow_3");
  EXPECT_EQ(ui->_scrollViewLabel->text(), "1.00sec,Event_PlayDisplay,ds_missing");
  // No frame runs before the count, so the old markers have to leave the bar at once; if they
  // stayed until the frame's end there would be 8.
  viewer->ClickItem("0");
  EXPECT_EQ(ui->_PreogressScroll->childCount(), 4) << "the markers of the last pick only";
}

TEST_F(ObjectViewerToolTest, TheSpeedSliderScalesTimeAndScrubbingMovesOnlyAPausedAnimation) {
  auto animator = StandModel();
  viewer->ClickItem("0");
  // The slider's middle is normal speed and the scale is twice its value: 0.75 gives 1.5, shown as
  // 150%, and the 0.5 set below gives 1 again.
  viewer->ChangeAniSpeed(0.75f);
  EXPECT_DOUBLE_EQ(Engine::FrameLoop::Main().Time().timeScale, 1.5);
  EXPECT_EQ(ui->_AniSpeed->GetComponent<Widgets::Label>()->text(), "SPEED: 150%");
  viewer->ChangeAniSpeed(0.5f);

  auto heard = animator->sceneObject()->AddComponent<ObjectViewerHeardEvents>();
  viewer->ClickPause();
  // Taken after the pick, whose own play would otherwise be counted against the scrub.
  const auto plays = animator->PlayCount();
  // A scrub from the start to 0.6 of 2 s ends at 1.2 s. It passes the events at 0.5 and 1 s, does
  // not reach the one at 2 s, and does not fire the one at 0 s, where it began.
  viewer->ChangeAniprogressBarSpeed(0.6f);
  EXPECT_NEAR(animator->NormalizedTime(), 0.6f, 1e-3);
  EXPECT_FALSE(animator->enabled()) << "still paused";
  EXPECT_EQ(animator->PlayCount(), plays) << "the state is advanced, not replayed";
  EXPECT_EQ(heard->names, (std::vector<std::string>{"OnFootstep", "Event_PlayDisplay"}))
      << "a scrub forward passes the events between the two times";
  // 0.605 is only 0.005 away from the present 0.6.
  viewer->ChangeAniprogressBarSpeed(0.605f);
  EXPECT_NEAR(animator->NormalizedTime(), 0.6f, 1e-3) << "within 0.01 the pose stays";
  viewer->ChangeAniprogressBarSpeed(0.1f);
  EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-3);
  EXPECT_EQ(heard->names.size(), 2u) << "a scrub back fires nothing";
  viewer->ClickPlay();
  viewer->ChangeAniprogressBarSpeed(0.9f);
  // No frame runs after ClickPlay, so the time still reads 0.1 unless the slider moved it.
  EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-3) << "a playing animation is only shown";
}

TEST_F(ObjectViewerToolTest, TheOverlayTurnsRedAboveTwoThousandFiveHundredPolygons) {
  viewer->logDiggingInfo = "hull";
  // The two sides of the limit: exactly 2500 keeps the default colour, one more turns the line
  // red.
  for (int count : {2500, 2501}) {
    viewer->_PolygonCount = count;
    const auto line = viewer->Overlay();
    EXPECT_EQ(line.color, count > 2500 ? Engine::Color(1, 0, 0, 1) : viewer->_DefaultOverlayColor) << count;
    EXPECT_FLOAT_EQ(line.rect.y, 20.0f);
    EXPECT_FLOAT_EQ(line.rect.width, 800.0f);
  }
}

TEST_F(ObjectViewerToolTest, TheModuleInfoSwitchesToTheHomeBaseCameraAndStepsThroughTheZoomTargets) {
  auto rig = Engine::SceneObject::Create("main_camera");
  auto controller = rig->AddComponent<Zov::Scene::Display::Camera::SECameraLobby_Normal>();
  // Starts switched off, so the check after the loop proves that showing the module's info turned
  // it on.
  rig->SetActive(false);
  viewer->lobbyCamera = rig->transform();
  auto object = Engine::SceneObject::Create("lab");
  // Kept inactive until the module has both zoom targets, so it never comes alive with a
  // half-filled list.
  object->SetActive(false);
  auto module = object->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
  for (int i = 0; i < 2; ++i) {
    auto pivot = Engine::SceneObject::Create("lab_zoom" + std::to_string(i));
    pivot->transform()->SetParent(object->transform(), false);
    Zov::Scene::Lobby::Module::CameraZoomInfo info;
    info.camera_zoom_pivot = pivot->transform();
    module->zoom_info_list.push_back(info);
  }
  object->SetActive(true);

  // The index runs one past the last target (which falls back to the first)
  // before it wraps; a call landing on the target already shown changes nothing.
  const std::vector<int> targets = {0, 1, 0, 0, 1};
  for (size_t call = 0; call < targets.size(); ++call) {
    viewer->ShowCameraObjectInfo(module);
    // Compares addresses, not contents: the controller has to point at the module's own entry. The
    // list must therefore not grow between the calls, since that could move its entries.
    EXPECT_EQ(controller->state_info().zoom_info, &module->zoom_info_list[static_cast<size_t>(targets[call])])
        << "call " << call;
  }
  EXPECT_TRUE(rig->activeSelf()) << "the home-base camera is the one in use";
  EXPECT_TRUE(controller->IsSelectModule(module->ModuleId()));
}

}  // namespace
