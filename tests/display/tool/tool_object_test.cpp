// The object viewer's model loader and orbit camera: templates listed from
// the project's bundle folders and loaded with shared private materials,
// animations played through their layers, and the camera driven by the
// mouse and keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/pool/storage.h"
#include "display/fx/display_fixture.h"
#include "display/tool/tool_object.h"
#include "display/tool/view_camera.h"
#include "platform/engine/animator.h"
#include "platform/engine/animator_layers.h"
#include "platform/engine/camera.h"
#include "platform/engine/desktop_input.h"
#include "platform/engine/input.h"
#include "platform/engine/layers.h"
#include "platform/engine/mesh.h"
#include "platform/engine/project_data.h"
#include "platform/engine/screen.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"

namespace {

using Zov::Utility::Tool::ToolObject;
using Zov::Utility::Tool::ViewCamera;

class ToolObjectTest : public ZovTest::DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("zov_tool_object_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    Engine::ProjectData::SetDataPath(folder.string());
    ToolObject::ClearMaterialCache();
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    ToolObject::ClearMaterialCache();
    DisplayFixture::TearDown();
  }
  void File(const std::string& relative) {
    const auto path = folder / ("AssetData/ResourcesBundle/BundleData/" + relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "{}";
  }
  // A model whose one part renders with the shared asset material, as the
  // bundle gives it.
  void Model(const std::string& name) {
    auto model = Engine::SceneObject::Create(name);
    model->SetActive(false);
    auto part = Engine::SceneObject::Create("hull");
    part->transform()->SetParent(model->transform(), false);
    part->AddComponent<Engine::MeshRenderer>()->material = assetMaterial;
    models[name] = model;
  }
  void UseModels() {
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int kind, const std::string& path) {
      bundleLoads.push_back(std::to_string(kind) + "/" + path);
      auto it = models.find(path);
      return it == models.end() ? Engine::Ref<Engine::SceneObject>() : it->second;
    });
  }
  std::map<std::string, Engine::Ref<Engine::SceneObject>> models;
  std::filesystem::path folder;
  Engine::Material assetMaterial{"module_hull"};
};

TEST_F(ToolObjectTest, ListsTheBundleFoldersTemplatesAndLoadsTheFirstWithSharedMaterialCopies) {
  File("lobbymodule/module_b.json");
  File("lobbymodule/module_a.json");
  File("lobbymodule/module_a.json.meta");
  File("lobbymodule/notes.txt");
  File("sketches/draft.json");
  Model("module_a");
  Model("module_b");
  UseModels();

  ToolObject tool;
  tool.Initialize();
  EXPECT_EQ(tool.folders, (std::vector<std::string>{"lobbymodule", "sketches"}));
  EXPECT_EQ(tool.templates, (std::vector<std::string>{"module_a", "module_b"}));
  ASSERT_TRUE(tool.templateObject) << "the first template is loaded";
  EXPECT_EQ(tool.templateObject->name(), "module_a");
  EXPECT_EQ(bundleLoads, std::vector<std::string>{"6/module_a"}) << "from the bundle kind the folder names";

  auto first = tool.templateObject;
  tool.templateIndex = 1;
  ASSERT_TRUE(tool.LoadTemplate());
  EXPECT_FALSE(first) << "the earlier model is destroyed";
  EXPECT_EQ(tool.templateObject->name(), "module_b");
  EXPECT_EQ(ToolObject::MaterialCacheCount(), 1u) << "both models share one private copy";
  auto copied = tool.templateObject->transform()->GetChild(0)->GetComponent<Engine::MeshRenderer>();
  ASSERT_TRUE(copied && copied->material);
  copied->material->SetFloat("_Glow", 1.0f);
  auto asset = models["module_b"]->transform()->GetChild(0)->GetComponent<Engine::MeshRenderer>();
  EXPECT_FLOAT_EQ(asset->material->GetFloat("_Glow"), 0.0f) << "the asset's material is never changed";

  tool.folderIndex = 1;
  tool.templateIndex = 0;
  const auto kept = tool.templateObject;
  tool.templates = {"draft"};
  EXPECT_FALSE(tool.LoadTemplate()) << "a folder that names no bundle kind";
  EXPECT_TRUE(kept);
}

TEST_F(ToolObjectTest, AnAnimatorWithTwoLayersPlaysNoneBeforeTheSelectedState) {
  for (int layers : {1, 2, 3}) {
    SCOPED_TRACE(std::to_string(layers) + " layers");
    ToolObject tool;
    tool.templateObject = Engine::SceneObject::Create("model");
    auto animator = tool.templateObject->AddComponent<Engine::Animator>();
    for (const char* name : {"idle", "attack"}) {
      auto state = tool.templateObject->AddComponent<Engine::AnimatorState>();
      state->stateName = name;
      state->length = 2.0f;
    }
    if (layers > 1) {
      auto layer = tool.templateObject->AddComponent<Engine::AnimatorLayer>();
      layer->index = layers - 1;
      layer->states = {"attack"};
    }
    std::vector<int32_t> entered;
    animator->AddStateListener([&](int32_t hash) { entered.push_back(hash); });
    tool.animations = {"idle", "attack"};
    tool._animations = {{"idle", 0}, {"attack", layers - 1}};
    tool.animationIndex = 1;
    tool.PlayAnimation();
    EXPECT_EQ(animator->CurrentState(), "attack");
    const bool playedNone = std::find(entered.begin(), entered.end(), Engine::Animator::StringToHash("None")) != entered.end();
    EXPECT_EQ(playedNone, layers == 2);
    EXPECT_EQ(tool.animationLayer, layers - 1);
    EXPECT_FLOAT_EQ(tool.animationlength, 2.0f);
  }
}

class ViewCameraTest : public ZovTest::DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    auto object = Engine::SceneObject::Create("MainCamera");
    camera = object->AddComponent<Engine::Camera>();
    view = Engine::SceneObject::Create("view")->AddComponent<ViewCamera>();
    StepFrame();
  }
  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<ViewCamera> view;
};

TEST_F(ViewCameraTest, TheMouseTurnsAndZoomsTheOrbitAndTheKeysPanItsPoint) {
  // The camera sits on the orbit and looks at the point.
  const auto expected = view->getCartesianCoord();
  EXPECT_NEAR(camera->transform()->position().x, expected.x, 1e-4);
  EXPECT_NEAR(camera->transform()->position().y, expected.y, 1e-4);

  // A turn past 360 comes back once; the polar angle stays within 1 to 179.
  view->cam_long = 359.0f;
  view->_PowerRotation = 5.0f / (0.02f * 10 * Engine::Mouse::kAxisPerPixel);  // +5 degrees for 10 pixels
  Engine::Mouse::PressButton(1);
  Engine::Mouse::MoveTo(Engine::Vector2{10, 1000});
  StepFrame();
  EXPECT_NEAR(view->cam_long, 4.0f, 1e-3);
  EXPECT_FLOAT_EQ(view->cam_lat, 179.0f);
  Engine::Mouse::ReleaseButton(1);
  StepFrame();

  // The wheel: 1 + 0.02 * 1.5 * 3 = 1.09 per frame, either way.
  const float radius = view->cam_rad;
  Engine::Mouse::Scroll(1);
  StepFrame();
  EXPECT_NEAR(view->cam_rad, radius * 1.09f, 1e-4);
  Engine::Mouse::Scroll(-1);
  StepFrame();
  EXPECT_NEAR(view->cam_rad, radius, 1e-4);

  // W pans the point along the flattened forward, once a frame.
  view->cam_lat = 90.0f;
  view->cam_long = 180.0f;  // the camera on -z of the point, looking along +z
  StepFrame();
  const auto before = view->lookAtPos;
  Engine::Input::PressKey(Engine::KeyCodes::W);
  StepFrames(3);
  Engine::Input::ReleaseKey(Engine::KeyCodes::W);
  StepFrame();
  EXPECT_NEAR(view->lookAtPos.z - before.z, 0.3f, 2e-3);
  EXPECT_NEAR(view->lookAtPos.y, before.y, 1e-5) << "panning stays on the ground";
}

// The tool's 3D controls are found through the camera that draws them: while
// the moving pointer lies over two of them the frame's input is left alone;
// over one, over none, or once the pointer rests, the wheel zooms.
TEST_F(ViewCameraTest, InputIsLeftAloneWhileTheMovingPointerLiesOverTheToolsControls) {
  auto ui = Engine::SceneObject::Create("UIcamera");
  ui->transform()->position({1000, 0, 0});  // far from the orbit, no event raycaster of its own
  view->UIcamera = ui->AddComponent<Engine::Camera>();
  const int layer = Engine::LayerMask::NameToLayer("UI_3D");
  std::vector<Engine::Ref<Engine::SceneObject>> controls;
  for (float z : {10.0f, 20.0f, 30.0f}) {
    auto control = Engine::SceneObject::Create("control");
    control->layer(z < 30.0f ? layer : 0);  // the farthest is not one of the tool's
    control->transform()->position({1000, 0, z});
    control->AddComponent<Widgets::BoxCollider>()->size = {2, 2, 0};
    controls.push_back(control);
  }
  const Engine::Vector2 centre{Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f};
  struct Case {
    const char* what;
    Engine::Vector2 pointer;
    bool nearest;  // the nearest control takes rays
    bool zooms;
  } cases[] = {
      {"moving over two controls", centre, true, false},
      {"resting over them", centre, true, true},
      {"moving over one", centre + Engine::Vector2{0, 1}, false, true},
      {"moving beside them", centre + Engine::Vector2{300, 0}, true, true},
  };
  for (const auto& c : cases) {
    controls[0]->SetActive(c.nearest);
    const float radius = view->cam_rad;
    Engine::Mouse::MoveTo(c.pointer);
    Engine::Mouse::Scroll(1);
    StepFrame();
    EXPECT_NEAR(view->cam_rad, c.zooms ? radius * 1.09f : radius, 1e-4) << c.what;
  }
}

}  // namespace
