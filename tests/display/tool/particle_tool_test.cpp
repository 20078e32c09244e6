// The particle editing tool: definitions saved to and loaded from the
// project data folder, an applied definition used by the next start of its
// key, and the bake of a scaled copy of an effect object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "display/fx/particle_base.h"
#include "display/fx/particle_manager.h"
#include "display/tool/particle_tool.h"
#include "display/fx/display_fixture.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/project_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace {

using Zov::Scene::Display::FX::ParticleManager;
using Zov::Scene::Display::FX::ParticleTool;

// Gives each test an empty project data folder and a tool on its own scene object. Tests edit the
// tool's _ParticleBases in place, call one of its operations, then look at the written file, the
// definition left in the tool or the objects placed by the particle manager. The data path must be
// set before a save, because the saved path is built from it.
class ParticleToolTest : public ZovTest::DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    // The test's name is part of the folder, so tests run side by side do not delete each other's
    // files.
    folder = std::filesystem::temp_directory_path() /
             ("zov_particle_tool_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that stopped before TearDown may have left files here, and the check for an empty
    // folder would then fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::ProjectData::SetDataPath(folder.string());
    tool = Engine::SceneObject::Create("particle_tool")->AddComponent<ParticleTool>();
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    DisplayFixture::TearDown();
  }
  // Returns the whole file as text. A file that cannot be opened gives an empty string and no
  // error, so callers must check the content.
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path folder;
  Engine::Ref<ParticleTool> tool;
};

TEST_F(ParticleToolTest, SavingNeedsAnIdAndATemplateAndWritesUnderTheProjectFolder) {
  struct Case {
    const char* id;
    const char* prefab;
    bool saved;
    const char* reason;
  };
  // The first row leaves both fields empty and expects the ID message, so the ID is checked before
  // the PrefabName. The last row has a valid PrefabName, which leaves the path in the ID as the
  // reason for refusal.
  const Case cases[] = {
      {"", "", false, "The particle ID is empty."},
      {"fx_test", "", false, "The PrefabName is empty."},
      {"../fx_test", "fx_lobby_module_build_complete_e01", false, "The particle ID is not a file name: ../fx_test"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    tool->_ParticleBases->ID = c.id;
    tool->_ParticleBases->PrefabName = c.prefab;
    std::string reason;
    EXPECT_EQ(tool->SaveParticle(reason), c.saved);
    EXPECT_EQ(reason, c.reason);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "nothing written for a refused save";

  tool->_ParticleBases->ID = "fx_test";
  tool->_ParticleBases->PrefabName = "fx_lobby_module_build_complete_e01";
  tool->_ParticleBases->StartColorMin.r = 0.25f;
  std::string reason;
  ASSERT_TRUE(tool->SaveParticle(reason));
  // SetUp creates only the root folder, so the save has to create the folders below it. On success
  // the reason carries this path instead of a message.
  const auto expected = folder.string() + "/AssetData/ResourcesBundle/BundleData/Effects/Json/fx_test.txt";
  EXPECT_EQ(reason, expected);
  auto back = Zov::Scene::Display::FX::ParticleBase::Parse(Read(expected));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->PrefabName, "fx_lobby_module_build_complete_e01");
  EXPECT_FLOAT_EQ(back->StartColorMin.r, 0.25f);
  // A find result of 0 means the text starts with these keys, so writing them in another order
  // fails here even though the file would still parse.
  EXPECT_EQ(Read(expected).find("{\"ID\":\"fx_test\",\"PrefabName\""), 0u) << "keys in the file's order";
}

TEST_F(ParticleToolTest, ANewFileNamesTheDefinitionAndACachedKeyWinsOverTheFile) {
  const auto path = (folder / "fx_made.txt").string();
  tool->_ParticleBases->PrefabName = "fx_lobby_module_build_complete_e01";
  ASSERT_TRUE(tool->MakeNewParticle(path));
  EXPECT_EQ(tool->_ParticleBases->ID, "fx_made");

  // Loaded once, edited in the file: the cached definition still wins.
  ASSERT_TRUE(tool->LoadParticle(path));
  // The temporary stream closes at the end of this statement, so the new text is on disk before
  // the next load.
  std::ofstream(path) << R"({"ID":"fx_made","PrefabName":"changed_on_disk"})";
  ASSERT_TRUE(tool->LoadParticle(path));
  EXPECT_EQ(tool->_ParticleBases->PrefabName, "fx_lobby_module_build_complete_e01");

  EXPECT_FALSE(tool->LoadParticle((folder / "missing.txt").string()));
  EXPECT_TRUE(log->Contains("the particle definition file cannot be read"));
  EXPECT_FALSE(tool->LoadParticle((folder / ".txt").string())) << "no key";
  EXPECT_EQ(tool->_ParticleBases->ID, "fx_made") << "a failed load keeps the edited definition";

  auto unnamed = Engine::SceneObject::Create("")->AddComponent<ParticleTool>();
  EXPECT_FALSE(unnamed->MakeNewParticle((folder / "fx_other.txt").string()));
  EXPECT_FALSE(std::filesystem::exists(folder / "fx_other.txt"));
}

// An applied definition is what the next start of its key places.
TEST_F(ParticleToolTest, AnAppliedDefinitionIsUsedByTheNextStartOfItsKey) {
  // Play places its effect through the particle manager, which has to be running first.
  ASSERT_TRUE(StartDisplayManager());
  tool->_ParticleBases->ID = "";
  EXPECT_FALSE(tool->ApplyParticle());
  tool->_ParticleBases->ID = "fx_tool_edit";
  EXPECT_EQ(tool->Play(Engine::Vector3{}, {}), ParticleManager::NOT_FILE) << "not applied yet";
  tool->_ParticleBases->PrefabName = "fx_lobby_module_build_complete_e01";
  tool->_ParticleBases->EffectAddPOS.y = 3.0f;
  ASSERT_TRUE(tool->ApplyParticle());
  // Applying must take a copy: y is 3 when applied and 9 afterwards, and the placed effect below
  // stands at 0 + 3 = 3. A shared definition would put it at 9.
  tool->_ParticleBases->EffectAddPOS.y = 9.0f;  // edits after applying stay in the tool
  const int32_t key = tool->Play(Engine::Vector3{1, 0, 0}, {});
  ASSERT_GT(key, 0);
  auto root = ParticleManager::Instance()->RootTransform();
  ASSERT_TRUE(root);
  ASSERT_EQ(root->childCount(), 1);
  EXPECT_FLOAT_EQ(root->GetChild(0)->position().y, 3.0f);
  EXPECT_EQ(tool->Play2D("no_such_display", Engine::Vector3{}, {}), -2);
}

TEST_F(ParticleToolTest, ExportBakesTheScaleIntoEveryParticleSystemOfACopy) {
  // A played effect, as the editor bakes it: a copy of its template.
  auto effect = Engine::SceneObject::Create("fx_bake(Clone)");
  auto own = effect->AddComponent<Engine::ParticleSystem>();
  // This system uses the single start size, while the child below uses a size per axis, so both
  // ways of scaling are covered.
  own->startSize = 2.0f;
  own->startSpeed = 3.0f;
  own->shapeRadius = 0.5f;
  auto child = Engine::SceneObject::Create("sparks");
  child->transform()->SetParent(effect->transform(), false);
  auto sparks = child->AddComponent<Engine::ParticleSystem>();
  sparks->startSize3D = true;
  sparks->startSizeX = 1.0f;
  sparks->startSizeY = 2.0f;
  sparks->shapeScale = Engine::Vector3{1, 2, 3};
  sparks->shapeRadius = 4.0f;

  tool->Export(effect->transform(), 2.0f, Engine::Vector3{5, 0, 0});
  auto copy = tool->ExportedObject();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.InstanceId(), effect.InstanceId());
  EXPECT_EQ(copy->name(), "fx_bake") << "named after the template, not a copy of a copy";
  EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 5.0f);
  // The factor 2 goes into the particle values, not the transform; doing both would scale the
  // effect twice.
  EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 1.0f) << "the object's own scale is kept";
  auto baked = copy->GetComponent<Engine::ParticleSystem>();
  // The single size comes back as a range whose two ends are equal, 2 * 2 = 4, so the particles
  // still share one size.
  EXPECT_TRUE(baked->startSizeRandomBetweenConstants);
  EXPECT_FLOAT_EQ(baked->startSizeConstantMin, 4.0f);
  EXPECT_FLOAT_EQ(baked->startSizeConstantMax, 4.0f);
  EXPECT_FLOAT_EQ(baked->startSpeed, 6.0f);
  EXPECT_FLOAT_EQ(baked->shapeRadius, 1.0f);
  // Reached through the copy, because sparks still refers to the child of the original.
  auto bakedSparks = copy->transform()->GetChild(0)->sceneObject()->GetComponent<Engine::ParticleSystem>();
  EXPECT_FLOAT_EQ(bakedSparks->startSizeX, 2.0f);
  EXPECT_FLOAT_EQ(bakedSparks->startSizeY, 4.0f);
  // Radius and shape scale are each multiplied: 4 * 2 = 8 here, and 3 * 2 = 6 for z below.
  EXPECT_FLOAT_EQ(bakedSparks->shapeRadius, 8.0f);
  EXPECT_FLOAT_EQ(bakedSparks->shapeScale.z, 6.0f);
  EXPECT_FLOAT_EQ(own->shapeRadius, 0.5f) << "the original is untouched";
}

}  // namespace
