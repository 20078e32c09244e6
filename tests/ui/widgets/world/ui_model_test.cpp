// The model view: stages shared by use counts, their row above the interface
// closing up as stages go, the set-up of each kind of stage, models loaded
// late or never, and the manager made afresh after it was disabled.
#include "ui/widgets/world/ui_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/pool/object_pool.h"
#include "data/store/manager.h"
#include "display/adapter_component.h"
#include "display/display_seams.h"
#include "platform/engine/transform.h"
#include "data/tables/commander_tables.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/camera.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/world/ui_model_item.h"
#include "ui/widgets/world/world_seams.h"
#include "ui/widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Engine::Vector3;
using Zov::Scene::Ui::Content::UiModel;
using Zov::Scene::Ui::Content::UIModelItem;
using Zov::Scene::Ui::Content::UIModelItemILust;
using Zov::Scene::Ui::Content::UIModelItemModule;
using Zov::Scene::Ui::Content::UIModelItemShip;
using Zov::Scene::Ui::Content::WorldSeamsOf;

class ModelViewTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    Zov::Data::Manager::Reset();
    InstallFrames({});
    ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(
        R"([{"KEY":301,"PREFAB":"ship_a"},{"KEY":302,"PREFAB":"ship_b"},{"KEY":303,"PREFAB":"ship_gone"}])", false));
    ASSERT_TRUE(Zov::Table::Manager::commander_list.LoadTable(R"([{"KEY":"cmd_1"}])", false));
    // The bundles: two ships and a module exist; "ship_gone" and other names do not.
    for (const char* name : {"ship_a", "ship_b", "module_dock"}) {
      auto model = Engine::SceneObject::Create(name);
      model->SetActive(false);
      Engine::SceneObject::Create("hull")->transform()->SetParent(model->transform());
      assets[name] = model;
    }
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      loads.push_back(std::to_string(static_cast<int>(kind)) + " " + name);
      auto found = assets.find(name);
      return found == assets.end() ? Ref<Engine::SceneObject>() : found->second;
    };
    WorldSeamsOf().AddLobbyShipBehaviour = [this](const Ref<Engine::SceneObject>& instance, int32_t key) {
      behaviours.push_back(instance->name() + " " + std::to_string(key));
    };
    // The portrait models arrive when the test hands them over.
    Zov::Scene::Ui::FrameworkSeamsOf().LoadTemplateAsync =
        [this](int32_t, const std::string& name, std::function<void(const Ref<Engine::SceneObject>&)> done) {
          pending[name] = std::move(done);
        };
  }
  // A portrait's load answers (none: the model is missing), then the frame
  // in which the loader hands it on.
  void Arrive(const std::string& key, bool present = true) {
    Ref<Engine::SceneObject> model;
    if (present) {
      model = Engine::SceneObject::Create("portrait_" + key);
      model->SetActive(false);
    }
    pending.at(key)(model);
    StepFrames(2);
  }
  static std::vector<float> RowX(const std::vector<Ref<UIModelItem>>& items) {
    std::vector<float> xs;
    for (const auto& item : items) {
      EXPECT_FLOAT_EQ(item->transform()->localPosition().y, 10000.0f);
      xs.push_back(item->transform()->localPosition().x);
    }
    return xs;
  }
  std::map<std::string, Ref<Engine::SceneObject>> assets;
  std::map<std::string, std::function<void(const Ref<Engine::SceneObject>&)>> pending;
  std::vector<std::string> loads;
  std::vector<std::string> behaviours;
};

TEST_F(ModelViewTest, ScreensShareAStageUntilTheLastReleaseAndTheRowClosesUp) {
  auto ship = UiModel::GetShipTexture(301);
  auto other = UiModel::GetShipTexture(302);
  auto again = UiModel::GetShipTexture(301);
  auto dock = UiModel::GetLobbyModuleTexture("module_dock");
  ASSERT_TRUE(ship && other && dock);
  EXPECT_EQ(again, ship) << "the same key gives the same stage";
  EXPECT_EQ(ship->ReferenceCount(), 2);
  EXPECT_EQ(ship->TargetTexture(), again->TargetTexture());
  EXPECT_EQ((std::vector<int32_t>{ship->ModelId(), other->ModelId(), dock->ModelId()}), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(RowX({ship, other, dock}), (std::vector<float>{0, 780, 1560}));
  EXPECT_EQ(loads, (std::vector<std::string>{"7 ship_a", "7 ship_b", "6 module_dock"})) << "one load per new stage";

  UiModel::ReleaseTexture(ship);
  StepFrame();
  ASSERT_TRUE(ship) << "one screen still shows it";
  EXPECT_EQ(RowX({ship, other, dock}), (std::vector<float>{0, 780, 1560}));

  UiModel::ReleaseTexture(ship->ModelId());
  StepFrame();
  EXPECT_FALSE(ship) << "the last release destroys the stage";
  EXPECT_EQ(RowX({other, dock}), (std::vector<float>{0, 780})) << "the stages after it move one place left";
  UiModel::ReleaseTexture(1);
  UiModel::ReleaseTexture(99);
  EXPECT_EQ(UiModel::Instance().Models().size(), 2u) << "a released or unknown id changes nothing";
  EXPECT_EQ(other->ReferenceCount(), 1);

  // The key is free again: a new stage with the next id, at the row's end.
  auto fresh = UiModel::GetShipTexture(301);
  EXPECT_EQ(fresh->ModelId(), 4);
  EXPECT_EQ(RowX({other, dock, fresh}), (std::vector<float>{0, 780, 1560}));

  // Releasing from the middle closes the gap there too.
  UiModel::ReleaseTexture(dock);
  StepFrame();
  EXPECT_EQ(RowX({other, fresh}), (std::vector<float>{0, 780}));
}

// The home base's ship behaviour switches shadow and effect off over the
// whole model, so it is set up once the model's parts are combined.
TEST_F(ModelViewTest, TheShipBehaviourIsSetUpOnTheCombinedParts) {
  using Zov::Scene::Display::Combination::AdapterComponent;
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY":304,"PREFAB":"ship_parts"}])", false));
  auto model = Engine::SceneObject::Create("ship_parts");
  model->SetActive(false);
  Engine::SceneObject::Create("hull")->transform()->SetParent(model->transform());
  model->AddComponent<AdapterComponent>()->_PartDatas = {{"gun", AdapterComponent::AdapterType::LobbyShip, "hull", ""}};
  assets["ship_parts"] = model;
  auto gun = Engine::SceneObject::Create("gun");
  gun->SetActive(false);
  std::shared_ptr<Vantel::Framework::ObjectPool<Engine::SceneObject>> pool;
  auto& display = Zov::Scene::Display::DisplaySeamsOf();
  const auto kept = display.GetPooledObject;
  display.GetPooledObject = [&](int, const std::string&, const Zov::Scene::Display::DisplaySeams::LoadCallback& onLoad)
      -> std::shared_ptr<Zov::Scene::Display::PooledEffect> {
    if (!pool) pool = std::make_shared<Vantel::Framework::ObjectPool<Engine::SceneObject>>(gun, 2);
    return pool->GetPooledObject([onLoad](const Ref<Engine::SceneObject>& made) { if (onLoad) onLoad(made); }, nullptr,
                                 nullptr);
  };
  std::vector<int> partsSeen;
  WorldSeamsOf().AddLobbyShipBehaviour = [&partsSeen](const Ref<Engine::SceneObject>& instance, int32_t) {
    auto hull = instance->transform()->Find("hull");
    partsSeen.push_back(hull ? hull->childCount() : -1);
  };
  EXPECT_TRUE(UiModel::GetShipTexture(304));
  EXPECT_EQ(partsSeen, std::vector<int>{1}) << "the part hangs under the hull when the behaviour comes";
  display.GetPooledObject = kept;
}

// A stage destroyed without a release (its screen's scene went) leaves the
// row: the stages after it close up, and its key gets a new stage.
TEST_F(ModelViewTest, AStageDestroyedWithoutAReleaseLeavesTheRow) {
  auto gone = UiModel::GetShipTexture(301);
  auto other = UiModel::GetShipTexture(302);
  ASSERT_TRUE(gone && other);
  Engine::Destroy(gone->sceneObject());
  StepFrame();
  auto again = UiModel::GetShipTexture(301);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ReferenceCount(), 1) << "a new stage, not the dead one";
  EXPECT_EQ(RowX({other, again}), (std::vector<float>{0, 780}));
  EXPECT_EQ(UiModel::Instance().Models().size(), 2u);
}

TEST_F(ModelViewTest, AShipOrModuleModelIsACopyOnTheStagesLayerAtTheStagesScale) {
  const int ui = Engine::LayerMask::NameToLayer("UI");
  auto ship = UiModel::GetShipTexture(301);
  auto dock = UiModel::GetLobbyModuleTexture("module_dock");
  for (const auto& [item, name] : {std::pair{ship, std::string("301")}, std::pair{dock, std::string("module_dock")}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(item->sceneObject()->name(), name);
    EXPECT_EQ(item->transform()->parent(), UiModel::Instance().transform()) << "the stage hangs under the manager";
    auto model = item->Model();
    ASSERT_TRUE(model);
    EXPECT_NE(model, assets[name == "301" ? "ship_a" : name]) << "a copy, the template stays";
    EXPECT_EQ(model->name(), name == "301" ? name : name + "(Clone)") << "a ship is named by its key";
    EXPECT_EQ(model->transform()->parent(), item->ModelPivot());
    EXPECT_EQ(model->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(model->transform()->localScale(), Vector3(50, 50, 50));
    EXPECT_EQ(model->layer(), ui);
    EXPECT_EQ(model->transform()->GetChild(0)->sceneObject()->layer(), ui) << "the whole model";
  }
  EXPECT_EQ(behaviours, (std::vector<std::string>{"ship_a(Clone) 301"})) << "the home base's ship behaviour, ship only";

  // A screen's own view of the model and the camera.
  ship->SetModelTransform({1, 2, 3}, {0, 90, 0}, {2, 2, 2});
  ship->SetCameraTransform({4, 5, 6}, {10, 0, 0}, {1, 1, 1});
  EXPECT_EQ(ship->Model()->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(ship->Model()->transform()->localRotation(), Engine::Quaternion::Euler({0, 90, 0}));
  EXPECT_EQ(ship->Model()->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(ship->RenderCamera()->transform()->localPosition(), Vector3(4, 5, 6));
  EXPECT_EQ(ship->RenderCamera()->transform()->localRotation(), Engine::Quaternion::Euler({10, 0, 0}));
}

TEST_F(ModelViewTest, EachKindOfStageSetsItsCameraUp) {
  const int ui = Engine::LayerMask::NameToLayer("UI");
  struct Case {
    const char* kind;
    std::function<Ref<UIModelItem>()> get;
    bool orthographic;
    float nearPlane, farPlane;
    Vector3 cameraPosition, cameraAngles;
    Vector3 pivotWithModel, rootAngles;
  };
  const Case cases[] = {
      {"illustration", [this] { auto item = UiModel::GetCaptainTexture("cap_1"); Arrive("cap_1"); return item; },
       true, -10, 10, {0, 0, 0}, {0, 0, 0}, {0, -300, 0}, {0, 0, 0}},
      {"ship", [] { return UiModel::GetShipTexture(301); },
       false, 0.01f, 100, {-215, 450, 950}, {40, 165, 0}, {0, 0, 0}, {0, -135, 0}},
      {"module", [] { return UiModel::GetLobbyModuleTexture("module_dock"); },
       false, 0.01f, 100, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto item = c.get();
    ASSERT_TRUE(item && item->Model());
    auto camera = item->RenderCamera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->orthographic, c.orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, c.nearPlane);
    EXPECT_FLOAT_EQ(camera->farClipPlane, c.farPlane);
    EXPECT_EQ(camera->transform()->localPosition(), c.cameraPosition);
    EXPECT_EQ(camera->transform()->localRotation(), Engine::Quaternion::Euler(c.cameraAngles));
    EXPECT_EQ(item->ModelPivot()->localPosition(), c.pivotWithModel);
    EXPECT_EQ(item->Root()->localRotation(), Engine::Quaternion::Euler(c.rootAngles));

    // What every stage shares: its tree on the "UI" layer, a camera that sees
    // only that layer and clears to transparent, and its own texture.
    EXPECT_EQ(item->Root()->parent(), item->transform());
    EXPECT_EQ(item->ModelPivot()->parent(), item->Root());
    EXPECT_EQ(camera->transform()->parent(), item->Root());
    EXPECT_EQ(item->Root()->sceneObject()->name() + "/" + item->ModelPivot()->sceneObject()->name() + "/" +
                  camera->sceneObject()->name(),
              "root/pivot/RenderCamera");
    for (const auto& object : {item->sceneObject(), item->Root()->sceneObject(), item->ModelPivot()->sceneObject(),
                               camera->sceneObject()}) {
      EXPECT_EQ(object->layer(), ui) << object->name();
    }
    EXPECT_EQ(camera->cullingMask, 1 << ui);
    EXPECT_EQ(camera->clearFlags, Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor, Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(camera->rect.width * camera->rect.height, 1.0f);
    EXPECT_FALSE(camera->allowHDR || camera->allowMSAA || camera->useOcclusionCulling || camera->allowDynamicResolution);
    const auto texture = item->TargetTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(camera->targetTexture, texture);
    EXPECT_EQ((std::vector<int>{texture->width(), texture->height(), texture->depth}), (std::vector<int>{720, 1280, 24}));
    EXPECT_EQ(texture->format, Engine::RenderTextureFormat::ARGB32);
    EXPECT_TRUE(texture->IsCreated());
    EXPECT_FALSE(texture->useMipMap || texture->autoGenerateMips);

    // Its last release takes the texture off the camera and frees it.
    UiModel::ReleaseTexture(item);
    StepFrame();
    EXPECT_FALSE(texture->IsCreated());
  }
}

TEST_F(ModelViewTest, PortraitsArriveLateAndAMissingOneLeavesAnEmptyStage) {
  const int ui = Engine::LayerMask::NameToLayer("UI");
  auto captain = UiModel::GetCaptainTexture("cap_1");
  ASSERT_TRUE(captain);
  EXPECT_FALSE(captain->Model());
  EXPECT_TRUE(captain->IsLoading());
  Arrive("cap_1");
  ASSERT_TRUE(captain->Model());
  EXPECT_FALSE(captain->IsLoading());
  EXPECT_EQ(captain->Model()->transform()->parent(), captain->ModelPivot());
  EXPECT_NE(captain->Model()->layer(), ui) << "a portrait keeps its template's layer";
  captain.As<UIModelItemILust>()->SetCameraOrthographicSize(2.5f);
  EXPECT_FLOAT_EQ(captain->RenderCamera()->orthographicSize, 2.5f);

  // A second screen of the same captain shares the stage; the cached model is
  // not copied again.
  EXPECT_EQ(UiModel::GetCaptainTexture("cap_1"), captain);

  // A commander needs its table row; without one nothing is made and no id is used.
  const int32_t next = UiModel::Instance().NextModelId();
  EXPECT_FALSE(UiModel::GetCommanderTexture("cmd_unknown"));
  EXPECT_EQ(UiModel::Instance().NextModelId(), next);
  EXPECT_EQ(pending.count("cmd_unknown"), 0u) << "no load for it";
  auto commander = UiModel::GetCommanderTexture("cmd_1");
  ASSERT_TRUE(commander);
  EXPECT_EQ(commander->ModelId(), next);
  {
    ZovTest::LogCapture logs;
    Arrive("cmd_1", false);
    EXPECT_TRUE(logs.Contains("CommanderModel.Load Fail [cmd_1]"));
  }
  EXPECT_FALSE(commander->Model()) << "the stage stays, empty";
  EXPECT_EQ(UiModel::Instance().Models().count(commander->ModelId()), 1u);
  EXPECT_EQ(commander->sceneObject()->name(), "cmd_1");

  // Ships and modules that cannot be made give none and use no id.
  EXPECT_FALSE(UiModel::GetShipTexture(999)) << "no row";
  EXPECT_FALSE(UiModel::GetShipTexture(303)) << "no model in the bundle";
  EXPECT_FALSE(UiModel::GetLobbyModuleTexture("module_gone"));
  EXPECT_EQ(UiModel::Instance().NextModelId(), next + 1);
  EXPECT_TRUE(behaviours.empty());
}

TEST_F(ModelViewTest, AModelThatArrivesAfterItsStageWentIsNotPlaced) {
  auto early = UiModel::GetCaptainTexture("cap_late");
  UiModel::ReleaseTexture(early);
  StepFrame();
  ASSERT_FALSE(early);
  Arrive("cap_late");
  EXPECT_FALSE(Engine::SceneObject::Find("portrait_cap_late(Clone)")) << "no copy of a model nobody shows";

  // A stage given another model drops the load of the first.
  auto item = UiModel::GetCaptainTexture("cap_a");
  item->SetModelAsync(item->ModelId(), std::nullopt, UiModel::Instance().transform());
  EXPECT_FALSE(item->IsLoading());
  Arrive("cap_a");
  EXPECT_FALSE(item->Model()) << "the dropped load places nothing";
}

TEST_F(ModelViewTest, TheManagerHangsUnderTheInterfaceAndStartsAfreshAfterItWasDisabled) {
  EXPECT_TRUE(UiModel::IsDestroyed()) << "before the first manager";
  auto& first = UiModel::Instance();
  EXPECT_FALSE(UiModel::IsDestroyed());
  EXPECT_EQ(first.sceneObject()->name(), "UIModel");
  EXPECT_EQ(first.transform()->parent(), main->ControllerbleLayer->transform());
  EXPECT_EQ(first.transform()->localPosition(), Vector3(0, 0, 0));
  auto ship = UiModel::GetShipTexture(301);
  UiModel::GetShipTexture(302);
  EXPECT_EQ(first.NextModelId(), 3);

  first.sceneObject()->SetActive(false);
  EXPECT_TRUE(UiModel::IsDestroyed());
  const int32_t uses = ship->ReferenceCount();
  UiModel::ReleaseTexture(ship);
  EXPECT_EQ(ship->ReferenceCount(), uses) << "releasing after the manager was disabled does nothing";

  auto& second = UiModel::Instance();
  EXPECT_NE(&second, &first);
  EXPECT_TRUE(second.Models().empty());
  auto fresh = UiModel::GetShipTexture(301);
  EXPECT_NE(fresh, ship) << "fresh maps";
  EXPECT_EQ(fresh->ModelId(), 1) << "ids from 1 again";

  // The old stage still carries id 1: a screen that lets it go late must not
  // take the use of the screen that shows the new stage of that id.
  ASSERT_TRUE(ship);
  UiModel::ReleaseTexture(ship);
  StepFrame();
  ASSERT_TRUE(fresh) << "the new stage is not destroyed by the old one's release";
  EXPECT_EQ(fresh->ReferenceCount(), 1);
  EXPECT_EQ(second.Models().size(), 1u);
  UiModel::ReleaseTexture(fresh);
  StepFrame();
  EXPECT_FALSE(fresh) << "its own release still works";
}

}  // namespace
}  // namespace UiWidgetsTest
