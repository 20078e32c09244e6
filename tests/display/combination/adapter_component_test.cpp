// Composed models: parts taken from the asset manager's pools and attached to
// named nodes of the hull, displays and effects started on it, and all of it
// given back when the model is cleared or combined again.
#include "display/adapter_component.h"

#include <gtest/gtest.h>

#include "display/fx/display_fixture.h"
#include "display/memory/template_resource_manager.h"
#include "platform/engine/transform.h"

namespace {

using Zov::Scene::Display::Combination::AdapterComponent;
using Zov::Scene::Display::Combination::AutoBindMaterial;
using Zov::Scene::Display::Combination::AutoCombineParts;
using AdapterType = AdapterComponent::AdapterType;

class AdapterComponentTest : public ZovTest::DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    auto& seams = Zov::Scene::Display::DisplaySeamsOf();
    seams.GetPooledObject = [this](int kind, const std::string& name,
                                   const Zov::Scene::Display::DisplaySeams::LoadCallback& onLoad)
        -> std::shared_ptr<Zov::Scene::Display::PooledEffect> {
      requests.push_back(std::to_string(kind) + "/" + name);
      auto& pool = partPools[name];
      if (!pool) {
        auto prefab = Engine::TemplateResources::Load("DisplayTest/" + name);
        if (!prefab) return nullptr;
        pool = std::make_shared<Vantel::Framework::ObjectPool<Engine::SceneObject>>(prefab, 16);
      }
      return pool->GetPooledObject(
          [this, onLoad](const Engine::Ref<Engine::SceneObject>& made) {
            ++made_;
            if (onLoad) onLoad(made);
          },
          nullptr, nullptr);
    };
    seams.CompleteRestoreToPool = [this](const std::shared_ptr<Zov::Scene::Display::PooledEffect>& handle) {
      ++restored;
      handle->RestoreToPool();
    };
    for (const char* part : {"turret_a", "engine_b"}) {
      Engine::TemplateResources::Register(std::string("DisplayTest/") + part, Engine::TemplateBuilder(part).Make());
    }
  }
  void TearDown() override {
    partPools.clear();
    DisplayFixture::TearDown();
  }

  // A hull with the nodes "Body" and, below it, "Mount".
  Engine::Ref<AdapterComponent> Hull(std::vector<AdapterComponent::PartData> parts) {
    auto hull = Engine::SceneObject::Create("Hull");
    auto body = Engine::SceneObject::Create("Body");
    auto mount = Engine::SceneObject::Create("Mount");
    body->transform()->SetParent(hull->transform());
    mount->transform()->SetParent(body->transform());
    auto adapter = hull->AddComponent<AdapterComponent>();
    adapter->_PartDatas = std::move(parts);
    return adapter;
  }

  std::vector<std::string> requests;
  int made_ = 0;
  int restored = 0;
  std::map<std::string, std::shared_ptr<Vantel::Framework::ObjectPool<Engine::SceneObject>>> partPools;
};

TEST_F(AdapterComponentTest, AttachesEachPooledPartAtItsNodeFromItsKindsBundle) {
  auto adapter = Hull({{"turret_a", AdapterType::LobbyShip, "Mount", "turret_a"},
                       {"engine_b", AdapterType::FieldShip, "Hull", ""},
                       {"turret_a", AdapterType::FieldObjectsStation, "NoSuchNode", ""},
                       {"missing_part", AdapterType::FieldObjects, "Mount", ""},
                       {"ignored", AdapterType::Max, "Mount", ""}});
  adapter->MakeCombine();

  // Field ships come from the field objects' bundle; Max is never asked for.
  EXPECT_EQ(requests, (std::vector<std::string>{"7/turret_a", "3/engine_b", "4/turret_a", "3/missing_part"}));
  ASSERT_EQ(adapter->Parts.size(), 3u);
  EXPECT_EQ(adapter->PooledCount(), 3u);
  const auto& turret = adapter->Parts[0].SceneObject;
  EXPECT_EQ(adapter->Parts[0].Type, AdapterType::LobbyShip);
  EXPECT_EQ(turret->transform()->parent()->sceneObject()->name(), "Mount");
  EXPECT_TRUE(turret->activeSelf());
  // A name equal to the combining node's own attaches right under it.
  EXPECT_EQ(adapter->Parts[1].SceneObject->transform()->parent(), adapter->transform());
  // No node of that name: the part goes to the top of the scene.
  EXPECT_FALSE(adapter->Parts[2].SceneObject->transform()->parent());
}

TEST_F(AdapterComponentTest, PartsSitAtTheNodesOriginWhateverTheirPoolLeftThemAt) {
  auto adapter = Hull({{"turret_a", AdapterType::LobbyShip, "Mount", ""}});
  adapter->transform()->position(Engine::Vector3{10, 0, 5});
  adapter->MakeCombine();
  auto part = adapter->Parts.at(0).SceneObject;
  part->transform()->localPosition(Engine::Vector3{3, 3, 3});
  part->transform()->localScale(Engine::Vector3{2, 2, 2});
  part->transform()->localEulerAngles(Engine::Vector3{0, 90, 0});
  adapter->ClearPart();

  adapter->MakeCombine();
  part = adapter->Parts.at(0).SceneObject;
  EXPECT_EQ(part->transform()->localPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(part->transform()->localScale(), (Engine::Vector3{1, 1, 1}));
  EXPECT_EQ(part->transform()->position(), (Engine::Vector3{10, 0, 5}));
}

TEST_F(AdapterComponentTest, CombiningAgainGivesTheFirstSetBackBeforeTakingTheSecond) {
  auto adapter = Hull({{"turret_a", AdapterType::LobbyShip, "Mount", ""},
                       {"engine_b", AdapterType::LobbyShip, "Body", ""}});
  adapter->MakeCombine();
  const auto first = adapter->Parts[0].SceneObject;
  adapter->MakeCombine();

  EXPECT_EQ(restored, 2);
  // The pools hand the same instances out again instead of making more.
  EXPECT_EQ(made_, 2);
  EXPECT_EQ(adapter->Parts.size(), 2u);
  EXPECT_EQ(adapter->Parts[0].SceneObject, first);

  adapter->ClearPart();
  EXPECT_EQ(restored, 4);
  EXPECT_TRUE(adapter->Parts.empty());
  EXPECT_EQ(adapter->PooledCount(), 0u);
  // Cleared again: nothing more to give back.
  adapter->ClearPart();
  EXPECT_EQ(restored, 4);
}

TEST_F(AdapterComponentTest, AnEmptyPartListTakesNothing) {
  auto adapter = Hull({});
  adapter->MakeCombine();
  adapter->ClearPart();
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(restored, 0);
  EXPECT_TRUE(adapter->Parts.empty());
}

TEST_F(AdapterComponentTest, DestroyingTheModelGivesItsPartsBack) {
  auto adapter = Hull({{"turret_a", AdapterType::LobbyShip, "Mount", ""}});
  adapter->MakeCombine();
  Engine::DestroyImmediate(adapter->sceneObject());
  EXPECT_EQ(restored, 1);
}

TEST_F(AdapterComponentTest, DisplayKeysAreStoppedWhileTheManagerLivesAndDroppedAfter) {
  StartDisplayManager();
  auto adapter = Hull({{"no_such_display", AdapterType::Display, "", ""}});
  adapter->MakeCombine();
  ASSERT_NE(adapter->DisplayKeys(), nullptr);
  ASSERT_EQ(adapter->DisplayKeys()->size(), 1u);
  // An unknown display gives the negative key, kept to be stopped later.
  EXPECT_LT(adapter->DisplayKeys()->front(), 0);
  adapter->ClearPart();
  EXPECT_TRUE(adapter->DisplayKeys()->empty());

  adapter->MakeCombine();
  Engine::DestroyImmediate(Zov::Scene::Display::DisplayManager::Instance()->sceneObject());
  adapter->ClearPart();
  EXPECT_TRUE(adapter->DisplayKeys()->empty());
}

TEST_F(AdapterComponentTest, TemplatesListTheirPartsAsText) {
  Engine::TemplateResources::Register(
      "DisplayTest/hull_t",
      Engine::TemplateBuilder("hull_t")
          .Add<AdapterComponent>({{"_PartDatas", std::vector<std::string>{"turret_a,0,Mount,turret_a", "fx_x,5,Body",
                                                                           "bad,notanumber"}}})
          .Make());
  auto hull = Engine::Instantiate(Engine::TemplateResources::Load("DisplayTest/hull_t"));
  const auto& parts = hull->GetComponent<AdapterComponent>()->_PartDatas;
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].name, "turret_a");
  EXPECT_EQ(parts[0]._type, AdapterType::LobbyShip);
  EXPECT_EQ(parts[0].AtlasName, "turret_a");
  EXPECT_EQ(parts[1]._type, AdapterType::Effect);
  EXPECT_EQ(parts[1].AttachName, "Body");
  EXPECT_EQ(parts[1].AtlasName, "");
  // A type that does not read is skipped when combining.
  EXPECT_EQ(parts[2]._type, AdapterType::Max);
}

TEST_F(AdapterComponentTest, AutoCombineFollowsEnablingAndAutoBindRetriesUntilItBinds) {
  auto adapter = Hull({{"turret_a", AdapterType::LobbyShip, "Mount", ""}});
  auto autoCombine = adapter->sceneObject()->AddComponent<AutoCombineParts>();
  EXPECT_EQ(adapter->Parts.size(), 1u);
  autoCombine->enabled(false);
  EXPECT_TRUE(adapter->Parts.empty());
  EXPECT_EQ(restored, 1);
  autoCombine->enabled(true);
  EXPECT_EQ(adapter->Parts.size(), 1u);

  // The default (no key, no atlas set) binds nothing, so it stays unbound.
  auto bind = adapter->sceneObject()->AddComponent<AutoBindMaterial>();
  EXPECT_FALSE(bind->_isBinded);
  bind->enabled(false);
  bind->enabled(true);
  EXPECT_FALSE(bind->_isBinded);
}

}  // namespace

namespace {

// A model template made through the template cache: its parts are combined
// once, on the cached instance, and every copy carries them; a template
// missing from its bundle is logged and tried again next time.
TEST_F(AdapterComponentTest, TheTemplateCacheCombinesAModelOnceAndCopiesTheCombinedModel) {
  using Zov::Utility::Memory::TemplateResourceManager;
  using TextureType = Zov::Utility::Atlas::AtlasDefine::TextureType;
  Engine::TemplateResources::Register(
      "DisplayTest/hull_c",
      Engine::TemplateBuilder("hull_c")
          .Add<AdapterComponent>({{"_PartDatas", std::vector<std::string>{"turret_a,0,Mount,turret_a"}}})
          .Child(Engine::TemplateBuilder("Mount"))
          .Make());
  auto cache = TemplateResourceManager::Instance();
  auto first = cache->Create(7, "hull_c", TextureType::ShipLobbyTexture, 0);
  auto second = cache->Create(7, "hull_c", TextureType::Max, 0);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(bundleLoads, std::vector<std::string>{"7/hull_c"});
  EXPECT_EQ(requests, std::vector<std::string>{"7/turret_a"}) << "combined once, on the cached instance";
  for (const auto& copy : {first, second}) {
    auto mount = copy->transform()->Find("Mount");
    ASSERT_TRUE(mount);
    ASSERT_EQ(mount->childCount(), 1);
    EXPECT_EQ(mount->GetChild(0)->sceneObject()->name().rfind("turret_a", 0), 0u);
    EXPECT_TRUE(copy->activeSelf());
  }

  EXPECT_FALSE(cache->Create(7, "no_such_hull", TextureType::Max, 0));
  EXPECT_TRUE(log->Has("File not found : no_such_hull"));
  EXPECT_FALSE(cache->Create(7, "no_such_hull", TextureType::Max, 0));
  EXPECT_EQ(bundleLoads.size(), 3u) << "a failed load is tried again";
}

}  // namespace

#include "display/atlas/atlas_packer.h"
#include "display/display_shaders.h"
#include "display/material_manager.h"
#include "platform/engine/mesh.h"
#include "platform/engine/texture2d.h"

namespace {

// A binding that fails is tried again at the next enabling; one that
// succeeded is never made again.
TEST_F(AdapterComponentTest, AutoBindMaterialRetriesAFailedBindingAndNeverRepeatsASuccessfulOne) {
  using Zov::Utility::Matrial::MaterialManager;
  using TextureType = Zov::Utility::Atlas::AtlasDefine::TextureType;
  Zov::Scene::Display::RegisterBuiltInShaders();
  auto model = Engine::SceneObject::Create("hull");
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
  mesh->uv = {{0, 0}, {1, 1}};
  model->AddComponent<Engine::MeshFilter>()->mesh = mesh;
  model->AddComponent<Engine::MeshRenderer>();
  model->SetActive(false);
  auto bind = model->AddComponent<AutoBindMaterial>();
  bind->atlasTextureType = TextureType::ShipLobbyTexture;
  bind->atlasStringKey = "hull";

  // No packed-atlas file yet: the set is empty and the binding fails.
  model->SetActive(true);
  EXPECT_FALSE(bind->_isBinded);
  EXPECT_TRUE(log->Has("Atlas_LobbyShip atlasPacker null"));

  // The set holds the model now: the next enabling binds it.
  MaterialManager::Instance()->Release();
  Zov::Utility::Atlas::AtlasPacker tree{{"Atlas_LobbyShip", 1}, {{{"hull", 0.5f, 0, 0.5f, 0.5f, 1, 1, 1, 0, 0, 0, 1}}}};
  texts["Atlas_LobbyShip"] = Zov::Utility::Atlas::AtlasPacker::Serialize(tree);
  Engine::Texture2D page(4, 4);
  texts["Atlas_LobbyShip_ALBEDO_0.png"] = page.EncodeToPNG();
  model->SetActive(false);
  model->SetActive(true);
  ASSERT_TRUE(bind->_isBinded);
  const auto bound = model->GetComponent<Engine::MeshFilter>()->mesh;
  EXPECT_EQ(bound->uv[1], (Engine::Vector2{1.0f, 0.5f}));

  // Bound once: later enablings leave the model alone, whatever the sets hold.
  MaterialManager::Instance()->Release();
  texts.clear();
  log->Clear();
  model->SetActive(false);
  model->SetActive(true);
  EXPECT_EQ(model->GetComponent<Engine::MeshFilter>()->mesh, bound);
  EXPECT_FALSE(log->Has("Atlas_LobbyShip atlasPacker null")) << "no binding was tried";
  MaterialManager::Instance()->Release();
}

}  // namespace
