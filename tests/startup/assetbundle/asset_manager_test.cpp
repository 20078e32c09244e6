// The pooled asset manager over built-in templates: one pool source per key,
// reuse after a return, the load callback for new instances only, pools gone
// with the scene, part adapters combined per hand-out and cleared on return.
#include "startup/assetbundle/asset_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/adapter_component.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::AssetManager;
using Kind = BundleDefine::bundleKind;
using Result = AssetManager::PoolingResult;

// Counts what the manager asks of a model's part adapter.
struct Calls {
  int combine = 0;
  int clear = 0;
};
Calls g_calls;

class CountingAdapter : public Zov::Scene::Display::Combination::AdapterComponent {
 public:
  void MakeCombine() override {
    ++g_calls.combine;
    AdapterComponent::MakeCombine();
  }
  void ClearPart() override {
    ++g_calls.clear;
    AdapterComponent::ClearPart();
  }
};

class AssetManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_calls = {};
    Engine::TemplateTypes::Register<CountingAdapter>("Test.CountingAdapter");
    Engine::SceneManager::RegisterSceneContent("a", [](Engine::Scene) {});
    Engine::SceneManager::RegisterSceneContent("b", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("a");
    StepFrame();
  }
};

TEST_F(AssetManagerTest, AReturnedInstanceIsReusedAndOnlyNewInstancesSeeTheLoadCallback) {
  Engine::TemplateResources::Register("Rock", Engine::TemplateBuilder("Rock").Make());
  auto manager = AssetManager::Instance();
  int loads = 0;
  auto onLoad = [&](const Engine::Ref<Engine::SceneObject>& o) {
    ++loads;
    EXPECT_EQ(o->name().rfind("Rock", 0), 0u);
  };
  auto first = manager->GetPooledObjectWithResult(Kind::fieldobjects, "Rock", onLoad);
  ASSERT_TRUE(first && first->first && first->first->Target());
  EXPECT_EQ(first->second, Result::Instantiated);
  EXPECT_EQ(AssetManager::PoolKey(Kind::fieldobjects, "Rock"), "fieldobjects/Rock");
  EXPECT_TRUE(manager->SceneObjectPool().IsContainsSource("fieldobjects/Rock"));

  // While the first is out, a second instance is made; the source stays one.
  auto second = manager->GetPooledObjectWithResult(Kind::fieldobjects, "Rock", onLoad);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->second, Result::Instantiated);
  EXPECT_EQ(manager->SceneObjectPool().SourceCount(), 1);
  EXPECT_NE(first->first->Target(), second->first->Target());

  // A returned instance goes under the manager and comes back as it was.
  const auto object = first->first->Target();
  first->first->CompleteRestoreToPool();
  EXPECT_FALSE(first->first->Target());
  EXPECT_EQ(object->transform()->parent(), manager->transform());
  auto third = manager->GetPooledObjectWithResult(Kind::fieldobjects, "Rock", onLoad);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->second, Result::Reused);
  EXPECT_EQ(third->first->Target(), object);
  EXPECT_EQ(loads, 2);
  // The short form hands out the same pool's instances.
  EXPECT_TRUE(manager->GetPooledObject(Kind::fieldobjects, "Rock"));
  EXPECT_EQ(loads, 2);
}

TEST_F(AssetManagerTest, AfterASceneChangeTheTemplateIsLoadedAgain) {
  Engine::TemplateResources::Register("Rock", Engine::TemplateBuilder("Rock").Make());
  auto manager = AssetManager::Instance();
  auto first = manager->GetPooledObject(Kind::fieldobjects, "Rock");
  ASSERT_TRUE(first);
  first->CompleteRestoreToPool();

  // The scene goes, and with it every pool; the next request reads the
  // template anew (here a changed one) and makes a new instance.
  Engine::TemplateResources::Register("Rock", Engine::TemplateBuilder("Boulder").Make());
  Engine::SceneManager::LoadScene("b");
  StepFrame();
  EXPECT_EQ(manager->SceneObjectPool().SourceCount(), 0);
  auto again = manager->GetPooledObjectWithResult(Kind::fieldobjects, "Rock");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->second, Result::Instantiated);
  EXPECT_EQ(again->first->Target()->name().rfind("Boulder", 0), 0u);
}

TEST_F(AssetManagerTest, AMissingTemplateGivesNothingAndRegistersNothing) {
  ZovTest::LogCapture log;
  auto manager = AssetManager::Instance();
  EXPECT_FALSE(manager->GetPooledObjectWithResult(Kind::fieldobjects, "Nothing"));
  EXPECT_FALSE(manager->SceneObjectPool().IsContainsSource("fieldobjects/Nothing"));
  // A kind beyond the table gives the registry no request at all.
  EXPECT_FALSE(manager->GetPooledObject(Kind::Max, "Rock"));
  EXPECT_TRUE(log.Has("assetbundle[Max] doesn't have asset[Rock]"));

  // Once the template exists, the next call loads it.
  Engine::TemplateResources::Register("Nothing", Engine::TemplateBuilder("Nothing").Make());
  EXPECT_TRUE(manager->GetPooledObject(Kind::fieldobjects, "Nothing"));
}

TEST_F(AssetManagerTest, AModelsPartsAreCombinedAtEveryHandOutAndClearedOnReturn) {
  Engine::TemplateResources::Register("Hull", Engine::TemplateBuilder("Hull").Add<CountingAdapter>().Make());
  auto manager = AssetManager::Instance();
  int loads = 0;
  auto taken = manager->GetPooledObject(Kind::lobbyship, "Hull", AssetManager::TextureType::ShipLobbyTexture,
                                        [&](const Engine::Ref<Engine::SceneObject>&) { ++loads; });
  ASSERT_TRUE(taken);
  EXPECT_EQ(g_calls.combine, 1);
  EXPECT_EQ(g_calls.clear, 1);  // MakeCombine takes earlier parts off first
  taken->CompleteRestoreToPool();
  EXPECT_EQ(g_calls.clear, 2);
  auto reused = manager->GetPooledObjectWithResult(Kind::lobbyship, "Hull", AssetManager::TextureType::ShipLobbyTexture);
  ASSERT_TRUE(reused);
  EXPECT_EQ(reused->second, Result::Reused);
  EXPECT_EQ(g_calls.combine, 2);
  EXPECT_EQ(loads, 1);
  // A dead instance is passed over: nothing of it runs.
  // (Destroying the model clears its parts itself, once.)
  const int cleared = g_calls.clear;
  Engine::DestroyImmediate(reused->first->Target());
  EXPECT_EQ(g_calls.clear, cleared + 1);
  reused->first->CompleteRestoreToPool();
  EXPECT_EQ(g_calls.clear, cleared + 1);
}

}  // namespace
