#include "display/map/qn_planet.h"

#include <gtest/gtest.h>

#include "platform/engine/line_renderer.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

class QNPlanetTest : public ZovTest::LoopFixture {
 protected:
  Engine::Ref<QNPlanet> Planet() {
    auto object = Engine::SceneObject::Create("planet");
    object->transform()->position({100, 0, 50});
    object->AddComponent<Engine::MeshRenderer>();
    object->AddComponent<Engine::LineRenderer>();
    auto planet = object->AddComponent<QNPlanet>();
    planet->lightVector = {0, 90, 0};  // light toward +x
    planet->lightColor = {1, 0.5f, 0.25f, 1};
    planet->lightColorIntensity = 2;
    return planet;
  }
};

TEST_F(QNPlanetTest, TheShadowPointsAwayFromTheLightAndTheShaderGetsTheLight) {
  auto planet = Planet();
  planet->useThunder = false;
  StepFrame();
  auto line = planet->GetComponent<Engine::LineRenderer>();
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(0), (Engine::Vector3{100, 0, 50}));
  // The shadow step comes first, with the direction stored before the light
  // was set; the next update uses the light's.
  EXPECT_EQ(line->GetPosition(1), (Engine::Vector3{100, 0, -650}));
  planet->PlanetUpdate();
  EXPECT_NEAR(line->GetPosition(1).x, -600.0f, 1e-2);
  EXPECT_NEAR(line->GetPosition(1).z, 50.0f, 1e-2);
  EXPECT_EQ(line->startWidth, 220.0f);
  EXPECT_TRUE(line->enabled());
  const auto& block = planet->GetComponent<Engine::MeshRenderer>()->propertyBlock();
  EXPECT_EQ(block.GetColor("_PlanetLightColor"), (Engine::Color{2, 1, 0.5f, 2}));
  EXPECT_NEAR(block.GetVector("_PlanetLightVector").x, 1.0f, 1e-5);
  EXPECT_FALSE(block.HasVector("_ThunderData"));

  planet->usePlanetShadow = false;
  planet->PlanetUpdate();
  EXPECT_FALSE(line->enabled());
}

TEST_F(QNPlanetTest, AFlashCountsDownRestsHalfASecondAndStartsAgain) {
  auto planet = Planet();
  StepFrame(0.02);
  const auto& block = planet->GetComponent<Engine::MeshRenderer>()->propertyBlock();
  EXPECT_EQ(block.GetVector("_ThunderData").w, 0.0f) << "the first flash waits half a second";
  RunFor(0.5);
  const float remaining = block.GetVector("_ThunderData").w;
  EXPECT_GE(remaining, 0.9f);
  EXPECT_LE(remaining, 3.0f);
  const Engine::Vector4 data = block.GetVector("_ThunderData");
  EXPECT_GE(data.z, 0.5f);
  EXPECT_LE(data.z, 2.0f);
  EXPECT_LE(std::fabs(data.x), 0.25f);
}

TEST_F(QNPlanetTest, TheFlowPhasesRunHalfACycleApart) {
  auto planet = Planet();
  planet->useTimer = true;
  planet->useThunder = false;
  RunFor(0.5);  // a quarter cycle at 0.5 cycles a second
  const Engine::Vector4 flow = planet->GetComponent<Engine::MeshRenderer>()->propertyBlock().GetVector("_Flow");
  EXPECT_NEAR(flow.x, 0.25f, 0.02f);
  EXPECT_NEAR(flow.y, 0.75f, 0.02f);
  EXPECT_NEAR(flow.z, 0.5f, 0.04f);
}

}  // namespace

#include <filesystem>
#include <fstream>

#include "display/display_shaders.h"
#include "display/map/qn_resources.h"
#include "platform/engine/application.h"
#include "platform/engine/shader.h"

namespace {

TEST_F(QNPlanetTest, TheShadowLineDrawsWithTheCachedShadowMaterial) {
  Zov::Scene::Display::RegisterBuiltInShaders();
  Engine::Application::SetResourcesPath("assets/resources");
  auto planet = Planet();
  StepFrame();
  const auto line = planet->GetComponent<Engine::LineRenderer>();
  ASSERT_TRUE(line->material);
  ASSERT_TRUE(line->material->shader);
  EXPECT_EQ(line->material->shader->name, "QN Shader/Effects/Planet Shadow");
  EXPECT_EQ(line->material->GetColor("_Color").a, 0.6f);
  EXPECT_TRUE(line->material->GetTexture("_MainTex"));
}

TEST_F(QNPlanetTest, AMaterialResourceThatDoesNotReadGivesNone) {
  Zov::Scene::Display::RegisterBuiltInShaders();
  const auto dir = std::filesystem::temp_directory_path() / "zov_material_resources";
  std::filesystem::create_directories(dir / "Cached");
  const std::pair<const char*, const char*> files[] = {
      {"Array", "[1, 2]"},
      {"Broken", "{\"shader\": "},
      {"NoShader", "{\"floats\": {\"_A\": 1}}"},
      {"Unknown", "{\"shader\": \"No Such Shader\"}"},
  };
  for (const auto& [name, text] : files) std::ofstream(dir / "Cached" / (std::string(name) + ".json")) << text;
  Engine::Application::SetResourcesPath(dir.string());
  for (const auto& [name, text] : files) EXPECT_FALSE(QNGraphic::LoadMaterialResource(std::string("Cached/") + name)) << name;
  EXPECT_FALSE(QNGraphic::LoadMaterialResource("Cached/Missing"));
  std::filesystem::remove_all(dir);
}

}  // namespace
