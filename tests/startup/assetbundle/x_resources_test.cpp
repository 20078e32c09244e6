// The framework's bundle manager against a loopback patch server: the
// catalogue, the header decisions with packaged copies, downloads that are
// checked before they count as cached, the stall restart on the loop's clock,
// and the patch front end.
#include "startup/assetbundle/x_resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bundletool/bundle_builder.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "startup/assetbundle/x_patch_manager.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"

namespace {

namespace fs = std::filesystem;
using Zov::X::XResources;
using ZovTest::LoopbackReply;

// Reads in binary mode so that bundle bytes compare unchanged. A file that cannot be opened gives
// an empty string rather than an error, so a comparison of two files means something only while
// one of them is known to exist.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Creates the parent folders first, so a test can name a deep path directly, and replaces what the
// file held. The stream is a temporary that closes at the end of its statement, so the bytes are
// on disk when the function returns.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Gives each test its own temporary root: small assets are built into a patch set, the loopback
// server offers that set, and "data" and "streaming" under the root stand for the device's storage
// and its packaged files. A test changes the device side or the server's replies and then runs the
// manager's coroutines on the loop.
class XResourcesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // mkdtemp writes the generated name over the X characters, so it needs a writable buffer and
    // not a literal.
    std::string tmpl = (fs::path(::testing::TempDir()) / "xres-XXXXXX").string();
    root_ = mkdtemp(tmpl.data());
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "streaming");
    Engine::Application::SetPersistentDataPath((root_ / "data").string());
    Engine::Application::SetStreamingAssetsPath((root_ / "streaming").string());
    WriteFile(root_ / "assets" / "a" / "one.json", "{\"one\":1}");
    WriteFile(root_ / "assets" / "b" / "two.txt", std::string(5000, 'b'));
    WriteFile(root_ / "assets" / "c" / "three.txt", "three");
    Zov::BundleTool::BuildOptions options;
    options.assetsDir = (root_ / "assets").string();
    options.outDir = (root_ / "patch").string();
    options.buildVersion = "1.0.0";
    options.videoBytes = 10;
    // The order here is the catalogue order the tests index by: alpha is 0, beta 1, gamma 2. Alpha
    // and beta are sent automatically and gamma is not; beta depends on alpha. Reordering or
    // adding entries breaks the index-based and list comparisons below.
    const auto result = Zov::BundleTool::BuildPatchFiles(
        options, {{"alpha", "a", true, {}}, {"beta", "b", true, {"alpha"}}, {"gamma", "c", false, {}}});
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown.
    ASSERT_TRUE(result.ok) << result.error;
    set_ = root_ / "patch" / result.setFolder;
    // The replies are copies taken now, so later changes to the set on disk do not reach the
    // server. The "dev" and "AssetBundle" parts of the path are added by the manager: the tests
    // pass it just the base ending in "/x/" and "Android".
    for (const auto& entry : fs::directory_iterator(set_)) {
      server_.Handle("/x/dev/Android/AssetBundle/" + entry.path().filename().string(),
                     LoopbackReply::Text(ReadFile(entry.path())));
    }
    object_ = Engine::SceneObject::Create("patch");
    resources_ = object_->AddComponent<XResources>();
  }
  void TearDown() override {
    server_.Stop();
    fs::remove_all(root_);
    LoopFixture::TearDown();
  }
  // Drives one coroutine to its end by pumping the loop. The assertion leaves this helper alone,
  // not the calling test: after a timeout the test is marked failed but its next lines still run.
  void Run(Engine::Routine routine) {
    auto handle = resources_->StartCoroutine(std::move(routine));
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return !Engine::Routines::IsRunning(handle); }, 20.0, 0.05));
  }
  // Keeps the order of the download list, so the expected vectors in the tests check order as well
  // as content.
  std::vector<std::string> NeedDownload() const {
    std::vector<std::string> names;
    for (const auto& info : resources_->GetDownloadList()) names.push_back(info->bundle_name);
    return names;
  }

  fs::path root_;
  fs::path set_;
  ZovTest::LoopbackHttpServer server_;
  // Some tests replace both references to play a client that starts again over the same storage.
  // Run and NeedDownload read resources_ when called and so follow the new component.
  Engine::Ref<Engine::SceneObject> object_;
  Engine::Ref<XResources> resources_;
};

TEST_F(XResourcesTest, AFreshDeviceDownloadsTheAutomaticBundlesAndKeepsThemCached) {
  resources_->InitRes();
  Run(resources_->InitAssetBundle(server_.BaseUrl() + "/x/", "Android"));
  ASSERT_EQ(resources_->_bundleInfoList.size(), 3u);
  EXPECT_EQ(resources_->_bundleInfoList[1]->url, server_.BaseUrl() + "/x/dev/Android/AssetBundle/beta");
  EXPECT_EQ(resources_->_bundleInfoList[1]->dependencies, (std::vector<std::string>{"alpha"}));
  // Gamma is in the catalogue but not in this list, since it is not an automatic bundle.
  EXPECT_EQ(NeedDownload(), (std::vector<std::string>{"alpha", "beta"}));
  EXPECT_TRUE(fs::exists(root_ / "data" / "AssetBundleInfos.json"));
  for (const auto& info : resources_->GetDownloadList()) Run(resources_->DownloadFile(info));
  EXPECT_TRUE(NeedDownload().empty());
  EXPECT_EQ(ReadFile(root_ / "data" / "beta"), ReadFile(set_ / "beta"));
  // The record beside a stored bundle is compared as exact text, so a change of spacing or key
  // order in what the manager writes fails here.
  EXPECT_EQ(ReadFile(root_ / "data" / "beta.info"),
            "{\"hash\":\"" + resources_->_bundleInfoList[1]->hash.ToString() + "\"}");
  EXPECT_TRUE(resources_->isCached(*resources_->_bundleInfoList[1]));

  // The manifest stays loaded: a second preparation does nothing.
  const size_t requests = server_.RequestCount();
  Run(resources_->InitAssetBundle(server_.BaseUrl() + "/x/", "Android"));
  EXPECT_EQ(server_.RequestCount(), requests);
}

// The header's sizes are the server's: their sum holds at the end of the
// range instead of wrapping to a size that seems to fit the device.
TEST_F(XResourcesTest, TheDownloadSizeOfHugeHeaderSizesIsHeldAtTheEndOfItsRange) {
  resources_->InitRes();
  Run(resources_->InitAssetBundle(server_.BaseUrl() + "/x/", "Android"));
  ASSERT_EQ(NeedDownload(), (std::vector<std::string>{"alpha", "beta"}));
  // The list holds shared records, so the new sizes reach the manager. Added plainly, two values
  // of INT64_MAX would wrap to -2.
  for (const auto& info : resources_->GetDownloadList()) info->filesize = INT64_MAX;
  EXPECT_EQ(resources_->GetNeedDownloadSize(), INT64_MAX);
}

TEST_F(XResourcesTest, BytesThatAreNotTheManifestsBundleAreNeverMarkedCached) {
  Run(resources_->InitAssetBundle(server_.BaseUrl() + "/x/", "Android"));
  std::string wrong = ReadFile(set_ / "beta");
  // XOR with a nonzero value is certain to change the byte, and the length stays the same, so a
  // size check alone would let this body through.
  wrong[wrong.size() / 2] ^= 0x55;  // same size, other bytes
  // The reply is swapped after the preparation, so the manifest already in memory still describes
  // the original bytes.
  server_.Handle("/x/dev/Android/AssetBundle/beta", LoopbackReply::Text(wrong));
  ZovTest::LogCapture log;
  auto beta = resources_->_bundleInfoList[1];
  Run(resources_->DownloadFile(beta));
  EXPECT_FALSE(beta->is_cached);
  // The bundle stays marked for download, so a failed check leaves it in line for another try.
  EXPECT_TRUE(beta->needDownload);
  EXPECT_FALSE(fs::exists(root_ / "data" / "beta"));
  EXPECT_FALSE(fs::exists(root_ / "data" / "beta.info"));
  EXPECT_TRUE(log.Contains("AssetBundle is error !!!   beta    error = the bytes do not match the manifest"));
}

TEST_F(XResourcesTest, ADownloadWithoutProgressFor120SecondsStartsAgain) {
  Run(resources_->InitAssetBundle(server_.BaseUrl() + "/x/", "Android"));
  std::atomic<int> asked{0};
  const std::string bytes = ReadFile(set_ / "alpha");
  server_.Handle("/x/dev/Android/AssetBundle/alpha", [&](const ZovTest::RecordedRequest&) {
    // The first request gets no answer and the second gets the real bundle, so the count of two
    // below proves exactly one restart.
    return ++asked == 1 ? LoopbackReply::Silent() : LoopbackReply::Text(bytes);
  });
  auto alpha = resources_->_bundleInfoList[0];
  auto handle = resources_->StartCoroutine(resources_->DownloadFile(alpha));
  const double start = Clock().Seconds();
  // Pumps directly instead of through Run to pass 1.0 where Run passes 0.05. The wait is then
  // measured on the loop's clock, which must have moved at least 120 seconds.
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return !Engine::Routines::IsRunning(handle); }, 20.0, 1.0));
  EXPECT_EQ(asked.load(), 2);
  EXPECT_GE(Clock().Seconds() - start, 120.0);
  EXPECT_TRUE(alpha->is_cached);
}

TEST_F(XResourcesTest, APackagedCopyWithTheSameHashIsReadInPlace) {
  // The device holds the header already; alpha is packaged, beta's hash changed.
  auto header = ReadFile(set_ / "AssetBundleInfos.json");
  WriteFile(root_ / "data" / "AssetBundleInfos.json", header);
  WriteFile(root_ / "streaming" / "AssetBundle" / "alpha", ReadFile(set_ / "alpha"));
  auto local = Zov::Utility::Asset::DeserializeJson(header);
  // Makes the local header differ from the server's in two ways: beta is listed with another hash
  // and must be fetched, and "gone" is listed locally but not by the server, so its file and
  // record must be removed.
  local[1].hash = "OLD";
  local.push_back({});
  local.back().name = "gone";
  Zov::Utility::Asset::Serialize((root_ / "data" / "AssetBundleInfos.json").string(), local);
  WriteFile(root_ / "data" / "gone", "old");
  WriteFile(root_ / "data" / "gone.info", "{}");
  Run(resources_->InitAssetBundle(server_.BaseUrl() + "/x/", "Android"));
  EXPECT_EQ(resources_->_bundleInfoList[0]->loadBundlePath, (root_ / "streaming" / "alpha").string());
  EXPECT_EQ(NeedDownload(), (std::vector<std::string>{"beta"}));
  EXPECT_FALSE(fs::exists(root_ / "data" / "gone"));
  EXPECT_FALSE(fs::exists(root_ / "data" / "gone.info"));
  // With alpha packaged and gamma not automatic, the total is beta's size alone.
  EXPECT_EQ(resources_->GetNeedDownloadSize(), resources_->_bundleInfoList[1]->filesize);
}

// A bundle the server does not send automatically is fetched again only
// when the device holds an older copy of it; a variant bundle waits for its
// variant to be active; the size asked twice is the same, the cache records
// of the listed bundles gone at the first asking.
TEST_F(XResourcesTest, ChangedBundlesThatAreNotAutomaticAndVariantBundles) {
  const std::string header = ReadFile(set_ / "AssetBundleInfos.json");
  auto local = Zov::Utility::Asset::DeserializeJson(header);
  ASSERT_EQ(local.size(), 3u);
  local[2].hash = "OLD";  // gamma, not automatic
  for (const bool stored : {true, false}) {
    // Written again in each round because a preparation stores a header of its own, which would
    // hide gamma's old hash from the second round. The hash is outdated both times; what differs
    // is whether a file is stored.
    Zov::Utility::Asset::Serialize((root_ / "data" / "AssetBundleInfos.json").string(), local);
    fs::remove(root_ / "data" / "gamma");
    if (stored) WriteFile(root_ / "data" / "gamma", "older gamma");
    object_ = Engine::SceneObject::Create("patch");
    resources_ = object_->AddComponent<XResources>();
    Run(resources_->InitAssetBundle(server_.BaseUrl() + "/x/", "Android"));
    const auto gamma = resources_->Find("gamma");
    ASSERT_TRUE(gamma);
    if (stored) {
      EXPECT_EQ(gamma->loadBundlePath, (root_ / "data" / "gamma").string());
      EXPECT_TRUE(gamma->needDownload);
    } else {
      EXPECT_FALSE(gamma->loadBundlePath) << "nothing stored: fetched on demand only";
      EXPECT_FALSE(gamma->needDownload);
    }
  }

  ASSERT_EQ(NeedDownload(), (std::vector<std::string>{"alpha", "beta"}));
  // A leftover record with another hash shows that asking for the size has a side effect: it
  // deletes the cache records of the bundles about to be fetched. The second call finds no record
  // and must still give the same sum.
  WriteFile(root_ / "data" / "alpha.info", "{\"hash\":\"stale\"}");
  const int64_t size = resources_->GetNeedDownloadSize();
  EXPECT_EQ(size, resources_->Find("alpha")->filesize + resources_->Find("beta")->filesize);
  EXPECT_FALSE(fs::exists(root_ / "data" / "alpha.info"));
  EXPECT_EQ(resources_->GetNeedDownloadSize(), size);

  auto variant = std::make_shared<Zov::X::BundleInfo>();
  variant->bundle_name = "ui.hd";
  resources_->_bundleInfoList.push_back(variant);
  // The last argument asks for a download, yet the flag stays off until the "hd" in the bundle's
  // name is among the active variants. It is enough to be in the list: below, "hd" comes second
  // after "sd".
  resources_->SetBundleLoadPath("ui.hd", (root_ / "data" / "ui.hd").string(), true);
  EXPECT_FALSE(variant->needDownload) << "no variant is active";
  resources_->ActiveVariants({"sd", "hd"});
  resources_->SetBundleLoadPath("ui.hd", (root_ / "data" / "ui.hd").string(), true);
  EXPECT_TRUE(variant->needDownload);
}

// Needs no server, as the records are put in by hand. Each size lies one below the limit, so the
// first addition fits and the second would pass the end: the result must be the limit itself, not
// max - 1 and not a negative number.
TEST_F(XResourcesTest, SizesListedAtTheEndOfTheirRangeAddUpToTheLargestSize) {
  for (const char* name : {"alpha", "beta"}) {
    auto info = std::make_shared<Zov::X::BundleInfo>();
    info->bundle_name = name;
    info->filesize = std::numeric_limits<int64_t>::max() - 1;
    info->needDownload = true;
    resources_->_bundleInfoList.push_back(info);
  }
  EXPECT_EQ(resources_->GetNeedDownloadSize(), std::numeric_limits<int64_t>::max());
}

// A server header that cannot be fetched or read is no header at all: it
// never makes the clean-up delete what the local header lists, and it is
// never kept as the local header.
TEST_F(XResourcesTest, AFailedOrUnreadableServerHeaderLeavesTheStoredBundlesAlone) {
  // Three ways to fail: an error status, valid JSON of the wrong shape, and text that is not JSON.
  const std::vector<LoopbackReply> replies = {LoopbackReply::Text("", 500), LoopbackReply::Json("{\"not\":\"a header\"}"),
                                              LoopbackReply::Text("not json")};
  for (size_t i = 0; i < replies.size(); ++i) {
    WriteFile(root_ / "data" / "AssetBundleInfos.json", ReadFile(set_ / "AssetBundleInfos.json"));
    WriteFile(root_ / "data" / "alpha", ReadFile(set_ / "alpha"));
    WriteFile(root_ / "data" / "alpha.info", "{}");
    server_.Handle("/x/dev/Android/AssetBundle/AssetBundleInfos.json", replies[i]);
    // A new component is needed for each preparation, because one whose manifest is loaded does
    // nothing when asked again.
    object_ = Engine::SceneObject::Create("patch");
    resources_ = object_->AddComponent<XResources>();
    Run(resources_->InitAssetBundle(server_.BaseUrl() + "/x/", "Android"));
    EXPECT_TRUE(fs::exists(root_ / "data" / "alpha")) << i;
    EXPECT_TRUE(fs::exists(root_ / "data" / "alpha.info")) << i;
    // Without a usable server header nothing is offered for download either, even though a local
    // header is present.
    EXPECT_TRUE(NeedDownload().empty()) << i;

    // A fresh device: the unreadable body is not stored as the local header.
    fs::remove(root_ / "data" / "AssetBundleInfos.json");
    object_ = Engine::SceneObject::Create("patch");
    resources_ = object_->AddComponent<XResources>();
    Run(resources_->InitAssetBundle(server_.BaseUrl() + "/x/", "Android"));
    EXPECT_FALSE(fs::exists(root_ / "data" / "AssetBundleInfos.json")) << i;
  }
}

TEST_F(XResourcesTest, ThePatchFrontEndFinishesAtOnceWithOneReport) {
  std::vector<std::string> reports;
  int called = 0;
  // The loop is not pumped before the checks, so both callbacks must run before BeginPatch
  // returns.
  Zov::X::XPatchManager::Instance()->BeginPatch(
      [&] { ++called; },
      [&](Zov::X::XPatchManager::EProgress state, int total, int index, const std::string& name) {
        // Flattens a report to "state total index [name]", so "2 0 0 []" means state value 2, a
        // total and index of zero, and an empty name.
        reports.push_back(std::to_string(static_cast<int>(state)) + " " + std::to_string(total) + " " +
                          std::to_string(index) + " [" + name + "]");
      });
  EXPECT_EQ(called, 1);
  EXPECT_EQ(reports, (std::vector<std::string>{"2 0 0 []"}));
}

TEST(XAssetBundleUtilTest, TagsAndPlatformFolders) {
  using Zov::X::XAssetBundleUtil;
  // The tag ends at the first dash, so "a-b-c" gives "a" and not "a-b"; a name without a dash has
  // an empty tag.
  EXPECT_EQ(XAssetBundleUtil::GetBundleTag("a-b-c"), "a");
  EXPECT_EQ(XAssetBundleUtil::GetBundleTag("abc"), "");
  // An empty tag adds no dash, so a name without a tag comes back unchanged.
  EXPECT_EQ(XAssetBundleUtil::MakeBundleName("", "name"), "name");
  EXPECT_EQ(XAssetBundleUtil::MakeBundleName("t", "name"), "t-name");
  EXPECT_EQ(XAssetBundleUtil::GetPlatformForAssetBundles(Engine::RuntimePlatform::Android), "Android");
  EXPECT_EQ(XAssetBundleUtil::GetPlatformForAssetBundles(Engine::RuntimePlatform::WindowsPlayer), "Windows");
  // A platform without a bundle folder gives an empty result, which callers must test before
  // building a path from it.
  EXPECT_FALSE(XAssetBundleUtil::GetPlatformForAssetBundles(Engine::RuntimePlatform::LinuxEditor));
}

}  // namespace
