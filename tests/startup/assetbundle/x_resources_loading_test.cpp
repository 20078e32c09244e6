// The loading side of the X framework's bundle manager: which variant a name
// maps to, requests waiting for their bundles and dependencies, unloading.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/zip_archive.h"
#include "startup/assetbundle/x_resources.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Assetbundle::AssetType;
// The X layer's bundle record (its neighbours in a unity batch name the
// asset-bundle one BundleInfo).
using XBundleInfo = Zov::X::BundleInfo;
using Zov::X::XResources;

class XResourcesLoadingTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("zov_xload_" + std::to_string(::getpid()) + "_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Engine::Application::SetPersistentDataPath(dir_.string());
    res_ = Engine::SceneObject::Create("XResources")->AddComponent<XResources>();
    res_->IsPatchMode = true;
    res_->_bundleManifest = std::make_shared<Engine::AssetBundleManifest>();
  }
  void TearDown() override {
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  // A catalogue entry; with `text` its bundle file holds "texts/hello" and is
  // marked cached, without it the file is missing.
  std::shared_ptr<XBundleInfo> Add(const std::string& name, const std::string& variant = "",
                                  std::vector<std::string> deps = {}, const char* text = nullptr) {
    auto info = std::make_shared<XBundleInfo>();
    info->bundle_name = name;
    info->hash = *Engine::Hash128::Parse("0123456789abcdef0123456789abcdef");
    info->dependencies = deps;
    info->loadBundlePath = (dir_ / name).string();
    if (text) {
      auto writer = Engine::ZipWriter::Create(*info->loadBundlePath, 6, "", nullptr);
      writer->AddFile("texts/hello.txt", text);
      EXPECT_TRUE(writer->Close());
      std::ofstream(dir_ / (name + ".info")) << "{\"hash\":\"" << info->hash.ToString() << "\"}";
    }
    res_->_bundleInfoList.push_back(info);
    res_->_bundleManifest->Add(Engine::AssetBundleManifest::Entry{name, info->hash, 0, variant, deps});
    return info;
  }

  std::filesystem::path dir_;
  Engine::Ref<XResources> res_;
};

TEST_F(XResourcesLoadingTest, ANameMapsToTheMostPreferredActiveVariantElseTheFirstInManifestOrder) {
  Add("ui");
  Add("ui.sd", "sd");
  Add("ui.hd", "hd");
  Add("map.sd", "sd");
  const struct {
    std::vector<std::string> active;
    const char* asked;
    const char* mapped;
  } cases[] = {
      {{"hd", "sd"}, "ui", "ui.hd"},
      {{"sd", "hd"}, "ui", "ui.sd"},
      {{}, "ui", "ui.sd"},          // nothing active: the first variant bundle
      {{"xx"}, "ui.hd", "ui.sd"},   // an inactive variant ranks below, the earliest wins the tie
      {{"hd"}, "map", "map.sd"},
      {{"hd"}, "other", "other"},
  };
  for (const auto& c : cases) {
    res_->_activeVariants = c.active;
    EXPECT_EQ(res_->RemapVariantName(c.asked), c.mapped) << c.asked;
  }
  res_->IsPatchMode = false;
  EXPECT_EQ(res_->RemapVariantName("ui"), "ui");
}

TEST_F(XResourcesLoadingTest, TwoRequestsForOneBundleShareItsLoadAndBothGetTheirAsset) {
  Add("ui", "", {}, "hello");
  auto first = res_->LoadAssetAsync("ui", "texts/hello", AssetType::TextAsset);
  auto second = res_->LoadAssetAsync("ui", "texts/hello", AssetType::TextAsset);
  EXPECT_FALSE(first->IsDone());
  EXPECT_EQ(res_->_assetBundleLoadOperationWaitList.size(), 2u);
  StepFrames(3);
  ASSERT_TRUE(first->IsDone());
  ASSERT_TRUE(second->IsDone());
  EXPECT_TRUE(res_->_assetBundleLoadOperationWaitList.empty());
  ASSERT_TRUE(first->GetAsset<Engine::TextAsset>());
  EXPECT_EQ(first->GetAsset<Engine::TextAsset>()->text, "hello");
  EXPECT_EQ(second->GetAsset<Engine::TextAsset>()->text, "hello");
  EXPECT_TRUE(res_->isCached("ui"));
  auto sync = res_->LoadAssetSync("ui", "texts/hello", AssetType::TextAsset);
  EXPECT_EQ(sync->GetAsset<Engine::TextAsset>()->text, "hello");
  EXPECT_FALSE(res_->LoadAssetSync("ui", "texts/missing", AssetType::TextAsset)->GetAsset<Engine::TextAsset>());
}

TEST_F(XResourcesLoadingTest, ARequestWhoseDependencyFailsEndsWithTheDependencysError) {
  auto base = Add("base", "", {}, nullptr);  // no file: it cannot load
  base->is_cached = true;
  std::ofstream(dir_ / "base.info") << "{\"hash\":\"" << base->hash.ToString() << "\"}";
  Add("ui", "", {"base"}, "hello");
  ZovTest::LogCapture log;
  auto op = res_->LoadAssetAsync("ui", "texts/hello", AssetType::TextAsset);
  StepFrames(4);
  ASSERT_TRUE(op->IsDone());
  EXPECT_FALSE(op->GetAsset<Engine::TextAsset>());
  auto* async = dynamic_cast<Zov::X::XAssetBundleLoadAssetAsync*>(op.get());
  ASSERT_TRUE(async);
  EXPECT_EQ(async->error, "LoadBundleInternal Failed!!!   base");
  EXPECT_TRUE(res_->_assetBundleLoadOperationWaitList.empty());

  auto unknown = res_->LoadAssetAsync("nowhere", "x", AssetType::TextAsset);
  StepFrame();
  EXPECT_TRUE(unknown->IsDone());
  EXPECT_TRUE(log.Has("XResources.LoadBundle Error. Not Exist BundleName = nowhere"));
  EXPECT_TRUE(log.Has("XResources.GetLoadedAssetBundle Error. Not Exist BundleName = nowhere"));
}

// One pass over the wait list takes out every finished request: removing
// one does not skip the one after it.
TEST_F(XResourcesLoadingTest, OneFrameTakesEveryFinishedRequestOutOfTheWaitList) {
  Add("ui", "", {}, "hello");
  for (int i = 0; i < 3; ++i) res_->LoadAssetSync("ui", "texts/hello", AssetType::TextAsset);
  ASSERT_EQ(res_->_assetBundleLoadOperationWaitList.size(), 3u);
  StepFrame();
  EXPECT_TRUE(res_->_assetBundleLoadOperationWaitList.empty());
}

// A caller keeps its request after it left the wait list and may ask it for
// its asset at any time, also once the manager is gone: it then gives none.
TEST_F(XResourcesLoadingTest, ARequestAskedAfterItsManagerWentGivesNoAsset) {
  Add("ui", "", {}, "hello");
  auto sync = res_->LoadAssetSync("ui", "texts/hello", AssetType::TextAsset);
  ASSERT_TRUE(sync->GetAsset<Engine::TextAsset>());
  Engine::ObjectOps::Destroy(Engine::Ref<Engine::Object>(res_->sceneObject()));
  StepFrame();
  ASSERT_FALSE(res_);
  EXPECT_FALSE(sync->GetAsset<Engine::TextAsset>());
  EXPECT_TRUE(sync->IsDone());
}

TEST_F(XResourcesLoadingTest, UnloadingWithDependenciesReachesThemEvenWhenTheBundleWasNotLoaded) {
  auto a = Add("a", "", {"b"}, "A");
  auto b = Add("b", "", {"a"}, "B");  // a cycle: the walk still ends
  ASSERT_TRUE(res_->LoadBundleSync("b"));
  EXPECT_TRUE(b->bundle);
  EXPECT_TRUE(a->bundle);  // loaded as b's dependency
  a->Unload(true);
  res_->UnloadBundle("a", true, true);
  EXPECT_FALSE(a->bundle);
  EXPECT_FALSE(b->bundle);

  // Outside patch mode nothing loads and every request is done at once, empty.
  res_->IsPatchMode = false;
  EXPECT_FALSE(res_->LoadBundleSync("a"));
  auto op = res_->LoadAssetAsync("a", "texts/hello", AssetType::TextAsset);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->GetAsset<Engine::TextAsset>());
  EXPECT_TRUE(res_->_assetBundleLoadOperationWaitList.empty());
}

}  // namespace
