// The object viewer's screen driven by taps through its UI camera: the model
// of the project's first bundle folder on the stand, its animation picked
// from the list with its event markers, the stand turned by holding a
// button, the module states listed on request, and a particle effect of the
// project's definitions started on the model from the effect list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/pool/storage.h"
#include "display/display_seams.h"
#include "display/fx/particle_emitter_template.h"
#include "display/fx/particle_manager.h"
#include "lobby/tool/object_viewer_scene.h"
#include "lobby/tool/object_viewer_tool.h"
#include "platform/engine/animator.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/project_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Utility::Tool::ObjectViewer_ToolUI;
using Zov::Utility::Tool::ObjectViewerScene;

// Each test gets the whole viewer scene built over a temporary project folder. SetUp puts the
// folder, the loaders and the model in place before ObjectViewerScene::Build runs, and the tests
// then reach the controls through ScreenPointOf and Tap, as a finger would.
class ObjectViewerSceneTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    log = std::make_unique<ZovTest::LogCapture>();
    Engine::Application::SetResourcesPath("assets/resources");
    // The process id keeps test processes running side by side out of each other's folder.
    // Leftovers under a reused id are removed before anything is written, since an extra file
    // would change the lists the tests compare.
    folder = std::filesystem::temp_directory_path() / ("zov_object_viewer_scene_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto models = folder / "AssetData/ResourcesBundle/BundleData/lobbymodule";
    std::filesystem::create_directories(models);
    std::ofstream(models / "radar.json") << "{}";
    // Two saved particle definitions, both attached to the model's pivot.
    effects = folder / "AssetData/ResourcesBundle/BundleData/Effects/Json";
    std::filesystem::create_directories(effects);
    for (const char* id : {"ps_scan_glow", "ps_scan_ring"}) {
      std::ofstream(effects / (std::string(id) + ".txt"))
          << R"({"ID": ")" << id << R"(", "PrefabName": "fx_scan", "EffectAttach": true, "EffectAttachName": "fx_pivot"})";
    }
    Engine::ProjectData::SetDataPath(folder.string());
    {
      Engine::TemplateBuilder t("fx_scan");
      // The effect loops, so it is still alive however many frames a test steps before it asks; a
      // single run would end after its 1 s.
      t.Active(false).Add<Engine::ParticleSystem>({{"duration", 1.0}, {"loop", true}});
      Engine::TemplateResources::Register("ObjectViewerSceneTest/fx_scan", t.Make());
    }
    // Definitions as the tools program reads them: the project's saved files.
    auto& seams = Zov::Scene::Display::DisplaySeamsOf();
    // The folder is read from the fixture at each call, and a name with no file gives nullopt
    // rather than an empty text.
    seams.LoadText = [this](int, const std::string& name) -> std::optional<std::string> {
      std::ifstream in(effects / (name + ".txt"));
      if (!in) return std::nullopt;
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    seams.GameModeCameraPosition = [] { return std::optional<Engine::Vector3>(); };
    // The radar model: one animation with an event at its middle.
    model = Engine::SceneObject::Create("radar");
    model->SetActive(false);
    model->AddComponent<Engine::Animator>();
    auto state = model->AddComponent<Engine::AnimatorState>();
    state->stateName = "scan";
    // Two seconds long with its event at 1 s, so the event falls at 1 / 2 = 0.5 of the bar, where
    // x is 0.
    state->length = 2.0f;
    state->loop = true;
    auto key = model->AddComponent<Engine::AnimationEventKey>();
    key->stateName = "scan";
    key->time = 1.0f;
    key->functionName = "Event_PlaySound";
    key->stringParameter = "sfx_scan";
    // The name has to match EffectAttachName in the two saved definitions; the effect test looks
    // for the running effect under this node.
    auto pivot = Engine::SceneObject::Create("fx_pivot");
    pivot->transform()->SetParent(model->transform(), false);
    // Two sorts of request end here. Effect prefabs are looked up among the registered templates
    // under this test's prefix, so fx_scan becomes ObjectViewerSceneTest/fx_scan. Of all other
    // names only radar is known, and the rest get an empty reference.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int kind, const std::string& name) {
      if (kind == Zov::Scene::Display::FX::ParticleManager::kEffectsPrefabsBundleKind)
        return Engine::TemplateResources::Load("ObjectViewerSceneTest/" + name);
      return name == "radar" ? model : Engine::Ref<Engine::SceneObject>();
    });
    scene = ObjectViewerScene::Build();
    // A fatal failure here leaves SetUp at once, and gtest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(scene.screen);
    StepFrame();
    scene.FillAnimationList();
    StepFrame();
  }
  void TearDown() override {
    // The loader holds a pointer to this fixture, so it is taken out before the fixture is
    // destroyed.
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Engine::Application::SetResourcesPath("");
    std::filesystem::remove_all(folder);
    log.reset();
    LoopFixture::TearDown();
  }
  // Goes through the same camera the UI is drawn with and drops the depth. The node is used
  // unchecked, so it has to exist; Tap checks that first.
  Engine::Vector2 ScreenPointOf(const Engine::Ref<Engine::Transform>& node) {
    const Engine::Vector3 p = scene.uiCamera->WorldToScreenPoint(node->position());
    return {p.x, p.y};
  }
  // Presses and releases at one point with a frame between, so the press is handled before the
  // release arrives, then gives the result two frames. A missing node fails the test, but
  // ASSERT_TRUE returns only from Tap, so the calling test runs on.
  void Tap(const Engine::Ref<Engine::Transform>& node) {
    ASSERT_TRUE(node);
    const auto p = ScreenPointOf(node);
    Engine::Input::BeginTouch(0, p);
    StepFrame();
    Engine::Input::EndTouch(0, p);
    StepFrames(2);
  }
  Engine::Ref<Engine::Transform> Node(const std::string& path) { return scene.screen->transform()->Find(path); }

  std::unique_ptr<ZovTest::LogCapture> log;
  std::filesystem::path folder;
  std::filesystem::path effects;
  Engine::Ref<Engine::SceneObject> model;
  ObjectViewerScene scene;
};

TEST_F(ObjectViewerSceneTest, APickedAnimationPlaysWithItsMarkersAndTheStandTurnsWhileHeld) {
  auto& tool = *scene.tool.Get();
  ASSERT_TRUE(tool.tool->templateObject) << "the first template of the first folder is on the stand";
  EXPECT_EQ(tool.tool->templateObject->name(), "radar");
  EXPECT_NEAR(tool.tool->templateObject->transform()->eulerAngles().y, 130.0f, 1e-3);
  ASSERT_EQ(ObjectViewer_ToolUI::ItemNames(scene.ui->_listParent), std::vector<std::string>{"scan"});

  Tap(scene.ui->_listParent->GetChild(0));
  auto animator = tool.tool->templateObject->GetComponent<Engine::Animator>();
  EXPECT_EQ(animator->CurrentState(), "scan");
  EXPECT_EQ(scene.ui->_scrollViewLabel->text(), "scan");
  // Fatal, because the next check reads child 0.
  ASSERT_EQ(scene.ui->_PreogressScroll->childCount(), 1);
  EXPECT_FLOAT_EQ(scene.ui->_PreogressScroll->GetChild(0)->localPosition().x, 0.0f) << "the event at the middle";
  StepFrames(25);
  EXPECT_GT(scene.ui->getProgress(), 0.0f) << "the bar follows the animation";

  const auto button = Node("RButton");
  const auto p = ScreenPointOf(button);
  Engine::Input::BeginTouch(0, p);
  // 50 steps of 0.02 s. At 60 degrees a second a step is 1.2 degrees, so 130 becomes about 190 and
  // the tolerance of 2 leaves room for one step more or less.
  RunFor(1.0, 0.02);
  Engine::Input::EndTouch(0, p);
  StepFrames(2);
  EXPECT_NEAR(tool.tool->templateObject->transform()->eulerAngles().y, 190.0f, 2.0f);
  StepFrames(5);
  EXPECT_NEAR(tool.tool->templateObject->transform()->eulerAngles().y, 190.0f, 2.0f) << "released: stopped";

  EXPECT_FALSE(scene.ui->_StateTabSceneObject->activeSelf());
  Tap(Node("buttonStates"));
  EXPECT_TRUE(scene.ui->_StateTabSceneObject->activeSelf());
  EXPECT_EQ(scene.ui->StateitemCount(), 22);
  // Each captured error becomes a failure of its own with its text, so a run that passes every
  // check above still fails if something logged an error.
  for (const auto& line : log->Texts(Engine::LogLevel::Error)) ADD_FAILURE() << line;
}

// A designer picks a saved definition from the effect list: it plays on the
// model's pivot under its own emitter key; picking the next one stops the
// first, so one effect at a time runs on the stand.
TEST_F(ObjectViewerSceneTest, APickedEffectPlaysOnTheModelAndTheNextPickReplacesIt) {
  using Zov::Scene::Display::FX::ParticleManager;
  auto& tool = *scene.tool.Get();
  ASSERT_TRUE(tool.tool->templateObject);
  ASSERT_EQ(ObjectViewer_ToolUI::ItemNames(scene.ui->_EffectlistParent),
            (std::vector<std::string>{"ps_scan_glow", "ps_scan_ring"}));
  auto particles = ParticleManager::Instance();
  ASSERT_TRUE(particles);
  const auto pivot = tool.tool->templateObject->transform()->Find("fx_pivot");
  ASSERT_TRUE(pivot);
  // The running effects as the particle manager holds them: key, definition, node.
  auto running = [&] {
    std::vector<std::string> out;
    // Keys are handed out upwards from 1 and this test starts two effects, so looking at 1 to 8
    // covers them. An emitter under a higher key would not be listed here.
    for (int32_t key = 1; key <= 8; ++key) {
      auto emitter = particles->FindTemplates(key);
      // A key with no emitter, or whose emitter has no spawned object, does not count as running.
      if (!emitter || !emitter->_template) continue;
      const auto parent = emitter->_template->transform()->parent();
      out.push_back(std::to_string(key) + " " + emitter->_particleID + " on " + (parent ? parent->name() : "none"));
    }
    return out;
  };

  Tap(scene.ui->_EffectlistParent->GetChild(0));
  EXPECT_EQ(running(), std::vector<std::string>{"1 ps_scan_glow on fx_pivot"});
  ASSERT_EQ(pivot->childCount(), 1);
  auto system = pivot->GetChild(0)->sceneObject()->GetComponent<Engine::ParticleSystem>();
  ASSERT_TRUE(system);
  StepFrames(5);
  EXPECT_TRUE(system->IsAlive(true)) << "the effect plays on the stand";

  Tap(scene.ui->_EffectlistParent->GetChild(1));
  // Key 2 shows that the second pick got an emitter of its own instead of reusing the first one.
  EXPECT_EQ(running(), std::vector<std::string>{"2 ps_scan_ring on fx_pivot"}) << "the first pick was stopped";
  // Also catches what running() passes over: an emitter left registered without its object, or one
  // under a key above 8.
  EXPECT_EQ(particles->RegisteredCount(), 1u);
  for (const auto& line : log->Texts(Engine::LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace
