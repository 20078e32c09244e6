/*
 * Checks how the environment manager publishes a chosen set's sky, ambient light and fresnel
 * colour, together with fog, lights and flares, to the render settings and shader globals. The
 * first fixture builds the manager in code with two sets and two lights; tests change its flags or
 * indices, call OnEnter or OnLeave and read the global state back. Those globals are shared with
 * whatever else draws, so one test overwrites them between leaving and entering to prove that they
 * are applied again. The last test reaches the same state from an authored template.
 */
#include "display/environment_manager.h"

#include <gtest/gtest.h>

#include "core/ui/template_file.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::EnvironmentInfo;
using Zov::Scene::EnvironmentManager;
using Zov::Scene::GraphicEnvironmentManager;

// Both sets take their colours from the index, so a value read back tells which set was applied:
// ambient red is 0.1 for set 0 and 0.2 for set 1, fresnel green 0.2 and 0.4.
class EnvironmentManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    root = Engine::SceneObject::Create("root_field_graphic");
    manager = root->AddComponent<EnvironmentManager>();
    auto graphic = Engine::SceneObject::Create("graphic");
    manager->graphic_env_manager = graphic->AddComponent<GraphicEnvironmentManager>();
    for (int i = 0; i < 2; ++i) {
      auto env = Engine::SceneObject::Create("env" + std::to_string(i));
      auto info = env->AddComponent<EnvironmentInfo>();
      info->ambient_color = {0.1f * (i + 1), 0, 0, 1};
      info->fresnel_color = {0, 0.2f * (i + 1), 0, 1};
      info->skybox = Engine::Material("sky" + std::to_string(i));
      info->flare_on = i == 0;
      manager->lobby_env_list.push_back(info);
      manager->lobby_light_list.push_back(Engine::SceneObject::Create("light" + std::to_string(i)));
    }
    flare = Engine::SceneObject::Create("flare");
    manager->flare_list.push_back(flare);
    // A single entry, so 0 is the one valid fog index. Its last number, 400, is the end distance.
    manager->fog_info_list.push_back({{0.5f, 0.5f, 1, 1}, 10, 400});
  }
  Engine::Ref<Engine::SceneObject> root, flare;
  Engine::Ref<EnvironmentManager> manager;
};

TEST_F(EnvironmentManagerTest, EnteringAppliesTheSetTheLightTheFogAndTheFlares) {
  // The set index moves to 1 while the light index is left alone; light 0 being on at the end
  // shows that sets and lights are chosen separately.
  manager->lobby_env_index = 1;
  manager->flare_use = false;
  manager->OnEnter();
  EXPECT_EQ(manager->cur_env, manager->lobby_env_list[1]);
  const auto& settings = Engine::RenderSettings::Current();
  EXPECT_EQ(settings.skybox->name, "sky1");
  EXPECT_EQ(settings.ambientLight, (Engine::Color{0.2f, 0, 0, 1}));
  EXPECT_EQ(settings.ambientMode, Engine::AmbientMode::Flat);
  // Unlike the ambient light, the fresnel colour travels through a shader global. Set 1 gives
  // green 0.2 * (1 + 1) = 0.4.
  EXPECT_EQ(Engine::Shader::GetGlobalColor("_FresnelColor"), (Engine::Color{0, 0.4f, 0, 1}));
  EXPECT_TRUE(settings.fog);
  EXPECT_EQ(settings.fogMode, Engine::FogMode::Linear);
  EXPECT_EQ(settings.fogEndDistance, 400.0f);
  EXPECT_FALSE(flare->activeSelf()) << "the manager's own flare state comes last";
  EXPECT_TRUE(manager->lobby_light_list[0]->activeSelf());
}

TEST_F(EnvironmentManagerTest, WithoutTheSetFlagTheIndexedSetIsStillSelectedAfterAllAreOff) {
  // Clearing the flag does not leave the manager without a set: cur_env is still filled from the
  // index, here 0, and set 1 stays off.
  manager->env_use = false;
  manager->OnEnter();
  EXPECT_EQ(manager->cur_env, manager->lobby_env_list[0]);
  EXPECT_TRUE(manager->lobby_env_list[0]->sceneObject()->activeSelf());
  EXPECT_FALSE(manager->lobby_env_list[1]->sceneObject()->activeSelf());
}

TEST_F(EnvironmentManagerTest, LeavingTurnsTheLightsOffAndTheCurrentOneOnAgain) {
  manager->OnEnter();
  // Fog and flares end up off, but the scene is not left dark: the light in use, number 0, is lit
  // again after the sweep.
  manager->OnLeave();
  EXPECT_TRUE(manager->lobby_light_list[0]->activeSelf());
  EXPECT_FALSE(manager->lobby_light_list[1]->activeSelf());
  EXPECT_FALSE(Engine::RenderSettings::Current().fog);
  EXPECT_FALSE(flare->activeSelf());
}

// The home base and the galaxy map each keep their manager: a mode left and
// entered again shows its own set, not the look the other mode left behind.
TEST_F(EnvironmentManagerTest, AModeEnteredAgainAfterLeavingShowsItsCurrentSetAgain) {
  manager->OnEnter();
  manager->OnLeave();
  auto& settings = Engine::RenderSettings::Current();
  // These two writes play the other mode. The second OnEnter has to overwrite both even though set
  // 0 is already cur_env; a manager that returned early for an unchanged set would keep the
  // foreign sky and the blue light.
  settings.skybox = Engine::Material("other_mode_sky");
  settings.ambientLight = {0, 0, 1, 1};
  manager->OnEnter();
  EXPECT_EQ(manager->cur_env, manager->lobby_env_list[0]);
  EXPECT_TRUE(manager->lobby_env_list[0]->sceneObject()->activeSelf());
  EXPECT_FALSE(manager->lobby_env_list[1]->sceneObject()->activeSelf());
  // The skybox may be empty, so its presence is asserted before its name is read.
  ASSERT_TRUE(settings.skybox);
  EXPECT_EQ(settings.skybox->name, "sky0");
  EXPECT_EQ(settings.ambientLight, (Engine::Color{0.1f, 0, 0, 1}));
  EXPECT_EQ(manager->prev_env, Engine::Ref<EnvironmentInfo>()) << "the same set, not a switch";
}

TEST_F(EnvironmentManagerTest, FogOffOrOutOfRangeTurnsTheFogOffAndKeepsTheIndex) {
  // In the first case the index is valid and the flag alone stops the fog; in the other two the
  // flag is on, but 5 and -1 fall outside a list of one entry.
  struct Case {
    bool use;
    int index;
  } cases[] = {{false, 0}, {true, 5}, {true, -1}};
  for (const auto& c : cases) {
    // Switched on again before each case, since the false left by the previous case would let the
    // next one pass without OnEnter doing anything.
    Engine::RenderSettings::Current().fog = true;
    manager->fog_use = c.use;
    manager->fog_index = c.index;
    manager->OnEnter();
    EXPECT_FALSE(Engine::RenderSettings::Current().fog) << c.use << " " << c.index;
    EXPECT_EQ(manager->fog_index, c.index);
  }
}

TEST_F(EnvironmentManagerTest, DisablingTheGraphicManagerPutsBlackBackAndEnablingPublishesAgain) {
  manager->OnEnter();
  auto graphic = manager->graphic_env_manager->sceneObject();
  // Disabling blackens the published values but not the ones the graphic manager holds, so
  // enabling it can publish set 0's red of 0.1 again without another OnEnter.
  graphic->SetActive(false);
  EXPECT_EQ(Engine::Shader::GetGlobalColor("_FresnelColor"), Engine::Color::black());
  EXPECT_EQ(Engine::RenderSettings::Current().ambientLight, Engine::Color::black());
  graphic->SetActive(true);
  EXPECT_EQ(Engine::RenderSettings::Current().ambientLight, (Engine::Color{0.1f, 0, 0, 1}));
}

// A graphics root as the scene bundle brings it: the manager's sets, lights,
// flares and fog settings are authored on the template.
class EnvironmentTemplateTest : public ZovTest::LoopFixture {};

TEST_F(EnvironmentTemplateTest, AnAuthoredGraphicsRootEntersWithItsOwnSetLightAndFog) {
  // Set, light and fog index are all 1, so an index that was not read and stayed at 0 would show
  // in the checks. A fog string holds the four colour numbers first and the end distance last: "1
  // 1 1 1 0 50" ends at 50.
  auto node = Vantel::Framework::TemplateFile::Read(R"({"name": "root_lobby_graphic", "components": [
      {"type": "Zov.Scene.EnvironmentManager", "fields": {
        "graphic_env_manager": {"ref": "graphic", "type": "GraphicEnvironmentManager"},
        "flare_list": {"refs": [{"ref": "flare"}]}, "flare_use": false,
        "fog_info_list": {"strings": ["0.5 0.5 1 1 10 400", "1 1 1 1 0 50"]}, "fog_index": 1,
        "lobby_env_list": {"refs": [{"ref": "env0", "type": "Zov.Scene.EnvironmentInfo"},
                                    {"ref": "env1", "type": "Zov.Scene.EnvironmentInfo"}]},
        "lobby_env_index": 1,
        "lobby_light_list": {"refs": [{"ref": "light0"}, {"ref": "light1"}]}, "lobby_light_index": 1}}],
      "children": [
        {"name": "graphic", "components": [{"type": "GraphicEnvironmentManager", "fields": {"dimLevel": 0.25}}]},
        {"name": "flare"},
        {"name": "env0", "components": [{"type": "Zov.Scene.EnvironmentInfo", "fields": {"skybox": "sky_day"}}]},
        {"name": "env1", "components": [{"type": "Zov.Scene.EnvironmentInfo", "fields": {
          "skybox": "sky_night", "ambient_color": {"color": [0.2, 0, 0, 1]}, "apply_flare": false}}]},
        {"name": "light0"}, {"name": "light1"}]})",
                                                    "root");
  ASSERT_TRUE(node);
  // The template takes the node's contents over by move, so node must not be read after this.
  Engine::Template root(std::move(*node));
  auto object = Engine::Instantiate(root.Prototype(), nullptr, false);
  auto manager = object->GetComponent<EnvironmentManager>();
  ASSERT_TRUE(manager && manager->graphic_env_manager);
  // OnEnter uses index 1 of both lists, so a list that lost an entry while being read must stop
  // the test here.
  ASSERT_EQ(manager->lobby_env_list.size(), 2u);
  ASSERT_EQ(manager->fog_info_list.size(), 2u);
  manager->OnEnter();
  const auto& settings = Engine::RenderSettings::Current();
  ASSERT_TRUE(settings.skybox);
  EXPECT_EQ(settings.skybox->name, "sky_night");
  EXPECT_EQ(settings.ambientLight, (Engine::Color{0.2f, 0, 0, 1}));
  // The dim level is authored on the graphic child, not on a set, and reaches the shaders as a
  // global of its own.
  EXPECT_EQ(Engine::Shader::GetGlobalFloat("_DimLevel"), 0.25f);
  EXPECT_TRUE(settings.fog);
  EXPECT_EQ(settings.fogEndDistance, 50.0f);
  EXPECT_EQ(manager->cur_env, manager->lobby_env_list[1]);
  // The light is looked up under the instance, so a reference still pointing at the prototype's
  // child would fail.
  EXPECT_EQ(manager->cur_light, object->transform()->Find("light1")->sceneObject());
  EXPECT_FALSE(object->transform()->Find("flare")->sceneObject()->activeSelf());
}

}  // namespace
