// The bundle registry: its preparation against a loopback patch server (the
// files the bundle tool builds, served with fault switches) and the decisions
// it takes from the headers, the cache markers and the variants.
#include "startup/assetbundle/resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bundletool/bundle_builder.h"
#include "core/util/files/asset.h"
#include "core/x/x_file_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "platform/engine/zip_archive.h"
#include "startup/assetbundle/resource_manager.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"

namespace {

namespace fs = std::filesystem;
using Zov::Assetbundle::BundleInfo;
using Zov::Assetbundle::Resources;
using Zov::BundleTool::BundleSource;
using ZovTest::LoopbackReply;

// A file that is missing or cannot be opened reads as empty text, so a comparison with real
// content fails in the test instead of in the helper.
std::string ReadResourceFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// One temporary root holds four folders: res is the app's own resources, data the device's
// storage, assets the input of the bundle tool and patch its output. The server answers with what
// Build read out of patch, so a test can alter an answer with Handle, or the device with
// WriteFile, independently of each other.
class PatchPreparationTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // mkdtemp writes the random letters over the XXXXXX in the buffer it is given, so it needs a
    // writable string and not a constant.
    std::string tmpl = (fs::path(::testing::TempDir()) / "patch-XXXXXX").string();
    root_ = mkdtemp(tmpl.data());
    // This build version must equal the one Build hands to the tool, because the preparation looks
    // its bundle sets up under it.
    WriteFile(root_ / "res" / "BuildVersion.json", R"({"build_version":"1.0.0","build_version_code":1})");
    Engine::Application::SetResourcesPath((root_ / "res").string());
    fs::create_directories(root_ / "data");
    Engine::Application::SetPersistentDataPath((root_ / "data").string());
    WriteFile(root_ / "assets" / "ui" / "frame.json", "{\"frame\":1}");
    WriteFile(root_ / "assets" / "ui" / "sub" / "atlas.png", std::string(3000, 'p'));
    WriteFile(root_ / "assets" / "fx" / "glow.json", "{\"glow\":true}");
    WriteFile(root_ / "assets" / "voice_en" / "hello.txt", "hello");
    WriteFile(root_ / "assets" / "extra" / "x.txt", "on demand");
    // ui_frame brings a dependency, sound_voice.ENG has a variant that no test of this fixture
    // activates, and ui_texture is the one not marked for automatic download. So two of the four,
    // ui_frame and effects_prefabs, are expected in the download list.
    sources_ = {{"ui_frame", "ui", true, {"effects_prefabs"}},
                {"effects_prefabs", "fx", true, {}},
                {"sound_voice.ENG", "voice_en", true, {}},
                {"ui_texture", "extra", false, {}}};
    Build("1");
  }
  void TearDown() override {
    server_.Stop();
    fs::remove_all(root_);
    LoopFixture::TearDown();
  }

  // Builds the set and serves every file of the patch folder under /p/.
  void Build(const std::string& set, const std::vector<std::string>& sets = {}) {
    // Without sets the tool's own bundle list is served. Earlier handlers stay in place, so after
    // Build("2") the files of set 1 are still answered.
    Zov::BundleTool::BuildOptions options;
    options.assetsDir = (root_ / "assets").string();
    options.outDir = (root_ / "patch").string();
    options.buildVersion = "1.0.0";
    options.setVersion = set;
    options.videoBytes = 100;
    const auto result = Zov::BundleTool::BuildPatchFiles(options, sources_);
    ASSERT_TRUE(result.ok) << result.error;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "patch")) {
      if (!entry.is_regular_file()) continue;
      // patch/dev/Android/1.0.0/1/ui_frame is served as /p/dev/Android/1.0.0/1/ui_frame;
      // generic_string gives forward slashes, as an address needs.
      const std::string path = "/p/" + entry.path().lexically_relative(root_ / "patch").generic_string();
      server_.Handle(path, LoopbackReply::Text(ReadResourceFile(entry.path())));
    }
    // This has to follow the loop, which has just registered the tool's own list at the same
    // address. For the sets 1 and 2 the text becomes {"1.0.0":["1","2"]}: a comma goes before each
    // entry but the first.
    if (!sets.empty()) {
      std::string list = "{\"1.0.0\":[";
      for (size_t i = 0; i < sets.size(); ++i) list += (i ? ",\"" : "\"") + sets[i] + "\"";
      server_.Handle("/p/dev/Android/bundle_info.json", LoopbackReply::Json(list + "]}"));
    }
  }
  std::string SetUrl(const std::string& set) const { return "/p/dev/Android/1.0.0/" + set + "/"; }

  // Runs a preparation to its end; the result the callback heard.
  std::optional<bool> Prepare() {
    std::optional<bool> result;
    Engine::Routines::Start(Resources::Instance().InitAssetBundle(server_.BaseUrl() + "/p/", server_.BaseUrl() + "/p/",
                                                                  "Android", [&](bool ok) { result = ok; }));
    // If the wait runs out the result stays empty, which equals neither true nor false, so the
    // caller's own check fails too.
    EXPECT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return result.has_value(); }, 20.0, 0.05));
    return result;
  }
  // Lists the requests since the server started, so a test with two preparations has to skip those
  // counted before the second.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& request : server_.Requests()) paths.push_back(request.path);
    return paths;
  }
  std::vector<std::string> DownloadNames() const {
    std::vector<std::string> names;
    for (const auto& info : Resources::Instance().GetDownloadList()) names.push_back(info->bundle_name);
    return names;
  }
  // What a finished download leaves: the file and its marker.
  void StoreAsDownloaded(const std::string& name) {
    // Takes the file from set 1 whatever the test built last, and needs a finished preparation,
    // since the hash for the marker comes from the registry.
    fs::copy_file(root_ / "patch" / "dev/Android/1.0.0/1" / name, root_ / "data" / name,
                  fs::copy_options::overwrite_existing);
    const auto info = Resources::Instance()._serverBundleInfoList.Find(name);
    ASSERT_TRUE(info);
    Resources::Instance().SaveCacheFile(name, info->hash.ToString(), nullptr);
  }

  fs::path root_;
  std::vector<BundleSource> sources_;
  ZovTest::LoopbackHttpServer server_;
};

// zov-bundle-tool's output folder that cannot be written: the failure names
// the folder and the system's reason, never a read.
TEST_F(PatchPreparationTest, AnOutputFolderThatCannotBeWrittenIsNamedAsNotWritten) {
  // A regular file in the middle of the output path makes creating the folder fail for any user,
  // also one whom permissions would not stop.
  WriteFile(root_ / "out-file", "a file where the folder would go");
  Zov::BundleTool::BuildOptions options;
  options.assetsDir = (root_ / "assets").string();
  options.outDir = (root_ / "out-file" / "patch").string();
  options.buildVersion = "1.0.0";
  const auto result = Zov::BundleTool::BuildPatchFiles(options, sources_);
  EXPECT_FALSE(result.ok);
  // ui_frame is the first source, so the failure carries its name. setVersion is left unset and
  // the path still ends in 1, its default.
  EXPECT_EQ(result.error, "bundle ui_frame: the folder " + (root_ / "out-file" / "patch" / "dev" / "Android" / "1.0.0" / "1").string() +
                              " cannot be made (Not a directory)");
  EXPECT_EQ(result.error.find("Read error"), std::string::npos);
}

// The two header requests are for the first set, the base of the comparison, and for the current
// one. With a single set both have the same address, so it shows up twice.
TEST_F(PatchPreparationTest, AFreshFolderFetchesTheListTheManifestAndBothHeadersThenNothingOnTheSecondStart) {
  ASSERT_EQ(Prepare(), true);
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/p/dev/Android/bundle_info.json", SetUrl("1") + "Android",
                                               SetUrl("1") + "AssetBundleInfos.json",
                                               SetUrl("1") + "AssetBundleInfos.json"}));
  auto& registry = Resources::Instance();
  EXPECT_EQ(registry._baseURL, server_.BaseUrl() + SetUrl("1"));
  ASSERT_EQ(registry._serverBundleInfoList.size(), 4u);
  const auto frame = registry._serverBundleInfoList.Find("ui_frame");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->url, registry._baseURL + "ui_frame");
  EXPECT_EQ(frame->dependencies, (std::vector<std::string>{"effects_prefabs"}));
  EXPECT_EQ(frame->loadBundlePath, (root_ / "data" / "ui_frame").string());
  EXPECT_TRUE(frame->autoDownload);
  // The variant bundle's variant is not active; the on-demand bundle is not fetched ahead.
  EXPECT_EQ(DownloadNames(), (std::vector<std::string>{"ui_frame", "effects_prefabs"}));
  int64_t size = 0;
  for (const auto& info : registry.GetDownloadList()) size += info->filesize;
  EXPECT_EQ(registry.GetNeedDownloadSize(), size);
  EXPECT_EQ(registry.GetPatchFileCount(), 2);
  EXPECT_EQ(ReadResourceFile(root_ / "data" / "PYMVersion.dat"), "1.0.0");
  EXPECT_TRUE(fs::exists(root_ / "data" / "bundle_info.json"));

  StoreAsDownloaded("ui_frame");
  StoreAsDownloaded("effects_prefabs");
  const size_t before = server_.RequestCount();
  ASSERT_EQ(Prepare(), true);
  // Same build, header kept: no initial header; every bundle is cached.
  const auto paths = Paths();
  EXPECT_EQ(std::vector<std::string>(paths.begin() + static_cast<long>(before), paths.end()),
            (std::vector<std::string>{"/p/dev/Android/bundle_info.json", SetUrl("1") + "Android",
                                      SetUrl("1") + "AssetBundleInfos.json"}));
  EXPECT_TRUE(DownloadNames().empty());
  EXPECT_TRUE(registry.isCached("ui_frame"));
}

// The marker says a download finished; only the bytes say the file is the
// bundle. A stored file damaged after its marker was written is fetched again.
TEST_F(PatchPreparationTest, AStoredFileWhoseSha1DiffersIsFetchedAgainEvenWithAMatchingMarker) {
  ASSERT_EQ(Prepare(), true);
  StoreAsDownloaded("ui_frame");
  StoreAsDownloaded("effects_prefabs");
  // Written after StoreAsDownloaded, so the marker still holds the right hash and the bytes alone
  // are wrong.
  WriteFile(root_ / "data" / "ui_frame", "damaged");
  ASSERT_EQ(Prepare(), true);
  EXPECT_EQ(DownloadNames(), (std::vector<std::string>{"ui_frame"}));
  EXPECT_FALSE(Resources::Instance().isCached("ui_frame"));
  EXPECT_FALSE(fs::exists(root_ / "data" / "ui_frame.info"));
  EXPECT_TRUE(fs::exists(root_ / "data" / "effects_prefabs.info"));
}

TEST_F(PatchPreparationTest, ANewSetIsComparedWithTheFirstSetsHeaderAndChangedFilesAreFetchedAgain) {
  // Set 2 is built from unchanged assets; it is there to give the registry two sets, the first for
  // comparison and the last as the current one.
  Build("2", {"1", "2"});
  ASSERT_EQ(Prepare(), true);
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/p/dev/Android/bundle_info.json", SetUrl("2") + "Android",
                                               SetUrl("1") + "AssetBundleInfos.json",
                                               SetUrl("2") + "AssetBundleInfos.json"}));
  // Same bytes in both sets: a stored copy whose SHA-1 matches counts, one that does not is fetched.
  EXPECT_EQ(DownloadNames(), (std::vector<std::string>{"ui_frame", "effects_prefabs"}));
  // No overwrite option is needed: nothing has been downloaded in this test, so the data folder
  // does not hold ui_frame yet.
  fs::copy_file(root_ / "patch" / "dev/Android/1.0.0/2/ui_frame", root_ / "data" / "ui_frame");
  WriteFile(root_ / "data" / "effects_prefabs", "damaged");
  auto& registry = Resources::Instance();
  registry.SaveCacheFile("ui_frame", registry._serverBundleInfoList.Find("ui_frame")->hash.ToString(), nullptr);
  // A marker of another hash does not count, and goes when the bundle is marked again.
  registry.SaveCacheFile("effects_prefabs", "0123456789abcdef0123456789abcdef", nullptr);
  ASSERT_EQ(Prepare(), true);
  EXPECT_EQ(DownloadNames(), (std::vector<std::string>{"effects_prefabs"}));
  EXPECT_FALSE(fs::exists(root_ / "data" / "effects_prefabs.info"));

  // A bundle that leaves the header loses its file and marker.
  sources_.erase(sources_.begin());
  // ui_frame was the first source and is now gone, so set 3 lacks it while the header of set 1
  // still lists it. Its stored file was intact, which shows that the removal does not depend on
  // damage.
  Build("3", {"1", "3"});
  ASSERT_EQ(Prepare(), true);
  EXPECT_FALSE(fs::exists(root_ / "data" / "ui_frame"));
  EXPECT_FALSE(fs::exists(root_ / "data" / "ui_frame.info"));
}

TEST_F(PatchPreparationTest, AFailingBundleListBacksOffFiveTimesThenReportsFailure) {
  server_.Handle("/p/dev/Android/bundle_info.json", LoopbackReply::Json("{}", 500));
  ZovTest::LogCapture log;
  std::optional<bool> result;
  std::vector<double> arrivals;
  Engine::Routines::Start(Resources::Instance().InitAssetBundle(server_.BaseUrl() + "/p/", server_.BaseUrl() + "/p/",
                                                                "Android", [&](bool ok) { result = ok; }));
  size_t seen = 0;
  ASSERT_TRUE(ZovTest::PumpUntil(
      Clock(),
      [&] {
        if (server_.RequestCount() > seen) {
          seen = server_.RequestCount();
          arrivals.push_back(Clock().Seconds());
        }
        return result.has_value();
      },
      // Small steps: the loop's clock runs on while a request is in flight,
      // so each step adds its share of a busy machine's round trip to the
      // measured wait.
      20.0, 0.01));
  EXPECT_EQ(result, false);
  ASSERT_EQ(arrivals.size(), 5u);
  // The waits double from one second (the request's own frames aside).
  for (size_t i = 1; i < arrivals.size(); ++i) {
    // Five requests leave four waits of 1, 2, 4 and 8 s; for i = 3 the shift is 1 << 2, which
    // gives 4. Together they take 15 s, which the 20 s given to PumpUntil leave room for. The half
    // second above each wait is room for the request itself.
    const double wait = arrivals[i] - arrivals[i - 1];
    EXPECT_GE(wait, double(1 << (i - 1))) << i;
    EXPECT_LT(wait, double(1 << (i - 1)) + 0.5) << i;
  }
  EXPECT_TRUE(log.Contains("bundle list request failed (5/5): HTTP 500"));
  EXPECT_TRUE(log.Contains("asset bundle preparation failed: no bundle list"));
}

TEST_F(PatchPreparationTest, ABuildWithoutABundleSetOrAnUnreadableHeaderReportsFailure) {
  struct Case {
    std::string list;
    std::string line;
  };
  // Four lists that arrive but cannot be used: the build is missing, it has no set, the set's name
  // would climb out of its folder as a path, and the text is not JSON.
  const std::vector<Case> cases = {
      {R"({"0.9.0":["1"]})", "not match server patch bunle info version : 1.0.0 patch version : {0.9.0: [1]}"},
      {R"({"1.0.0":[]})", "build_version count zero : 1.0.0 patch version : {1.0.0: []}"},
      {R"({"1.0.0":["../../x"]})", "bundle version refused: ../../x"},
      {R"(not json)", "the bundle list cannot be read"},
  };
  for (const auto& c : cases) {
    server_.Handle("/p/dev/Android/bundle_info.json", LoopbackReply::Json(c.list));
    ZovTest::LogCapture log;
    const size_t before = server_.RequestCount();
    EXPECT_EQ(Prepare(), false) << c.list;
    EXPECT_EQ(server_.RequestCount(), before + 1) << c.list;  // no retry of a list that answered
    EXPECT_TRUE(log.Contains(c.line)) << c.list;
  }
  // Puts back a good list after the loop left the unreadable one. It has to come before the next
  // line, since Build would register the real header over the broken one.
  Build("1");
  server_.Handle(SetUrl("1") + "AssetBundleInfos.json", LoopbackReply::Json("{\"not\":\"a header\"}"));
  ZovTest::LogCapture log;
  EXPECT_EQ(Prepare(), false);
  EXPECT_TRUE(log.Contains("the initial bundle header cannot be read"));
  EXPECT_FALSE(fs::exists(root_ / "data" / "AssetBundleInfos.json"));  // never kept, so the next start asks again
}

TEST_F(PatchPreparationTest, ServerNamesThatWouldLeaveTheDataFolderAreRefused) {
  const std::string hash = "00112233445566778899aabbccddeeff";
  // A manifest bundle naming "../x", and a header naming it and "/etc/y".
  std::string error;
  {
    // The manifest is served as a zip holding AssetBundleManifest.json. Close comes before the
    // file is read back, as a zip's directory is written at its end.
    auto writer = Engine::ZipWriter::Create((root_ / "manifest.zip").string(), 6, "", &error);
    ASSERT_TRUE(writer);
    writer->AddFile("AssetBundleManifest.json", "[{\"name\":\"../x\",\"variant\":\"./x\",\"hash\":\"" + hash + "\"},{\"name\":\"ok\",\"hash\":\"" +
                                                    hash + "\"}]");
    ASSERT_TRUE(writer->Close());
  }
  server_.Handle(SetUrl("1") + "Android", LoopbackReply::Text(ReadResourceFile(root_ / "manifest.zip")));
  // The header repeats the bad name of the manifest and brings one of its own, an absolute path,
  // so both sources of names are tried.
  const std::string header = R"([{"name":"../x","hash":"A","filesize":1,"auto_download":true},)"
                             R"({"name":"/etc/y","hash":"A","filesize":1,"auto_download":true},)"
                             R"({"name":"ok","hash":"A","filesize":5,"auto_download":true}])";
  server_.Handle(SetUrl("1") + "AssetBundleInfos.json", LoopbackReply::Json(header));
  ZovTest::LogCapture log;
  // Refusing a name does not fail the preparation: the entry is left out and the good bundle next
  // to it is still offered.
  ASSERT_EQ(Prepare(), true);
  EXPECT_TRUE(log.Contains("bundle name refused: ../x"));
  EXPECT_TRUE(log.Contains("bundle name refused: /etc/y"));
  EXPECT_EQ(Resources::Instance()._serverBundleInfoList.size(), 1u);
  EXPECT_EQ(DownloadNames(), (std::vector<std::string>{"ok"}));
  // A bundle is stored under its name in the data folder, beside the registry's own files. A
  // bundle called ok.info would land on the marker of ok, and one called PYMVersion.dat on the
  // stored build version, so such names are refused along with paths and control characters.
  for (const char* name : {"", ".", "..", "a/b", "a\\b", "..x", "x..", "/abs", "tab\tname", "AssetBundleInfos.json",
                           "PYMVersion.dat", "bundle_info.json", "background_downloads.txt", "ok.info", "ok.download"}) {
    EXPECT_FALSE(Resources::IsSafeBundleName(name)) << name;
  }
  for (const char* name : {"ui_frame", "sound_voice.ENG", "kind-tag.sd"}) EXPECT_TRUE(Resources::IsSafeBundleName(name));
}

TEST_F(PatchPreparationTest, AnAppUpdateDiscardsTheOldBuildsBundlesAndADamagedHeaderIsFetchedAgain) {
  // The device holds bundles of another build, listed in its header.
  WriteFile(root_ / "data" / "PYMVersion.dat", "0.9.0");
  // The old header lists old_bundle, which the new set does not know; its file and its marker are
  // expected to go.
  WriteFile(root_ / "data" / "AssetBundleInfos.json", R"([{"name":"old_bundle","hash":"A","filesize":1}])");
  WriteFile(root_ / "data" / "old_bundle", "old");
  WriteFile(root_ / "data" / "old_bundle.info", "{}");
  ASSERT_EQ(Prepare(), true);
  EXPECT_FALSE(fs::exists(root_ / "data" / "old_bundle"));
  EXPECT_FALSE(fs::exists(root_ / "data" / "old_bundle.info"));
  EXPECT_EQ(ReadResourceFile(root_ / "data" / "PYMVersion.dat"), "1.0.0");
  EXPECT_EQ(ReadResourceFile(root_ / "data" / "AssetBundleInfos.json"),
            ReadResourceFile(root_ / "patch" / "dev/Android/1.0.0/1/AssetBundleInfos.json"));

  // Same build, but the kept header no longer reads: it is fetched again.
  WriteFile(root_ / "data" / "AssetBundleInfos.json", "[{\"name\":");
  const size_t before = server_.RequestCount();
  ASSERT_EQ(Prepare(), true);
  EXPECT_EQ(server_.RequestCount(), before + 4);  // list, manifest, first header, current header

  // After a patch the current set's header becomes the local one.
  Build("2", {"1", "2"});
  ASSERT_EQ(Prepare(), true);
  // Overwritten after the preparation, so the 1.0.0 read at the end has to come from
  // SaveHeaderInternal.
  WriteFile(root_ / "data" / "PYMVersion.dat", "stale");
  auto ok = std::make_shared<bool>(false);
  // The flag is shared with the routine, which sets it when the header is stored; until then it
  // stays false and the wait goes on.
  Engine::Routines::Start(Resources::Instance().SaveHeaderInternal(ok));
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return *ok; }, 10.0, 0.05));
  EXPECT_EQ(server_.Requests().back().path, SetUrl("2") + "AssetBundleInfos.json");
  EXPECT_EQ(ReadResourceFile(root_ / "data" / "PYMVersion.dat"), "1.0.0");
}

// A header that could not be fetched or written is reported as not saved, so
// the patch scene does not claim it and the next start compares against the
// header the device still holds.
TEST_F(PatchPreparationTest, AHeaderThatCannotBeFetchedOrWrittenIsReportedAsNotSaved) {
  Build("2", {"1", "2"});
  ASSERT_EQ(Prepare(), true);
  // The preparation reads this same header, so the answers are broken after it has ended.
  const std::string header = SetUrl("2") + "AssetBundleInfos.json";
  const std::string good = ReadResourceFile(root_ / "patch" / "dev/Android/1.0.0/2/AssetBundleInfos.json");
  struct Case {
    const char* name;
    std::function<void()> breakIt;
  };
  // The cases run in order on one registry. The last one serves the good header again, and the
  // save after the loop relies on that.
  const std::vector<Case> cases = {
      {"fetch fails", [&] { server_.Handle(header, LoopbackReply::Text("", 500)); }},
      {"not a header", [&] { server_.Handle(header, LoopbackReply::Json("{}")); }},
      {"write fails", [&] {
         server_.Handle(header, LoopbackReply::Json(good));
         // A folder in the header's place makes the write fail while the fetch succeeds. The file
         // goes first, because a folder cannot be made over it.
         fs::remove(root_ / "data" / "AssetBundleInfos.json");
         fs::create_directories(root_ / "data" / "AssetBundleInfos.json");
       }},
  };
  auto manager = Zov::Assetbundle::ResourceManager::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.breakIt();
    // The optional tells a save still running (empty) from one that failed (false), which a plain
    // bool could not.
    auto saved = std::make_shared<std::optional<bool>>();
    Engine::Routines::Start(manager->SaveHeader(saved));
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return saved->has_value(); }, 40.0, 0.05));
    EXPECT_EQ(*saved, false);
  }
  fs::remove_all(root_ / "data" / "AssetBundleInfos.json");
  auto saved = std::make_shared<std::optional<bool>>();
  Engine::Routines::Start(manager->SaveHeader(saved));
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return saved->has_value(); }, 10.0, 0.05));
  EXPECT_EQ(*saved, true);
  EXPECT_EQ(ReadResourceFile(root_ / "data" / "AssetBundleInfos.json"), good);
}

// No server here: the tests fill the registry by hand with Add and call its decisions directly,
// starting from an empty data folder.
class RegistryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    std::string tmpl = (fs::path(::testing::TempDir()) / "registry-XXXXXX").string();
    root_ = mkdtemp(tmpl.data());
    Engine::Application::SetPersistentDataPath(root_.string());
  }
  void TearDown() override {
    fs::remove_all(root_);
    LoopFixture::TearDown();
  }
  // The object is shared with the registry's list, so a field set through the returned pointer,
  // such as needDownload, is seen by the registry.
  std::shared_ptr<BundleInfo> Add(const std::string& name) {
    auto info = std::make_shared<BundleInfo>();
    info->bundle_name = name;
    info->hash.bytes[0] = 0xab;
    Resources::Instance()._serverBundleInfoList.Add(info);
    return info;
  }
  fs::path root_;
};

TEST_F(RegistryTest, VariantsDecideWhichBundleANameMeansAndWhetherItIsFetched) {
  auto& registry = Resources::Instance();
  auto manifest = std::make_shared<Engine::AssetBundleManifest>();
  for (const char* name : {"voice.ko", "voice.en", "plain"}) {
    const std::string text = name;
    const size_t dot = text.find('.');
    manifest->Add({text, {}, 0, dot == std::string::npos ? "" : text.substr(dot + 1), {}});
  }
  registry._bundleManifest = manifest;
  EXPECT_EQ(registry.RemapVariantName("voice"), "voice");  // outside patch mode
  registry.InitRes();
  struct Case {
    std::vector<std::string> active;
    std::string name;
    std::string remapped;
  };
  // The order of the active list decides, not the variant in the name asked for: with ko before
  // en, voice.en becomes voice.ko. If no active variant exists, as with fr, voice.ko is taken, the
  // first one added to this manifest. Names without a variant or outside the manifest come back
  // unchanged.
  for (const auto& c : std::vector<Case>{{{"en", "ko"}, "voice", "voice.en"},
                                         {{"ko", "en"}, "voice.en", "voice.ko"},
                                         {{"fr"}, "voice", "voice.ko"},
                                         {{"en"}, "plain", "plain"},
                                         {{"en"}, "other.x", "other.x"}}) {
    registry.ActiveVariants(c.active);
    EXPECT_EQ(registry.RemapVariantName(c.name), c.remapped) << c.name;
  }
  registry.ActiveVariants({"sd", "ENG"});
  // The part after the first dot is compared: voice.ENG.x has ENG there and counts, voice.x.ENG
  // has x and does not. A name without a dot is active.
  for (const auto& [name, active] : std::vector<std::pair<std::string, bool>>{
           {"plain", true}, {"voice.sd", true}, {"voice.ENG.x", true}, {"voice.KOR", false}, {"voice.x.ENG", false}}) {
    EXPECT_EQ(registry.IsActiveVariantsName(name), active) << name;
  }
  // An inactive variant is never marked for download, an active one is.
  Add("voice.KOR");
  Add("voice.ENG");
  // The third argument wishes for a download; the fourth says that the bundle is packaged.
  registry.SetBundleLoadPath("voice.KOR", "p", true, false);
  registry.SetBundleLoadPath("voice.ENG", "p", true, false);
  registry.SetBundleLoadPath("unknown", "p", true, false);  // changes nothing
  EXPECT_FALSE(registry._serverBundleInfoList.Find("voice.KOR")->needDownload);
  EXPECT_TRUE(registry._serverBundleInfoList.Find("voice.ENG")->needDownload);
}

TEST_F(RegistryTest, TheCacheMarkerDecidesUnlessTheBundleIsPackaged) {
  auto& registry = Resources::Instance();
  auto info = Add("lobby");
  EXPECT_FALSE(registry.IsEqualCache(*info));  // no marker
  WriteFile(root_ / "lobby.info", "not json");
  EXPECT_FALSE(registry.IsEqualCache(*info));
  bool saved = false;
  registry.SaveCacheFile("lobby", info->hash.ToString(), [&](bool ok) { saved = ok; });
  EXPECT_TRUE(saved);
  EXPECT_EQ(ReadResourceFile(root_ / "lobby.info"), "{\"hash\":\"" + info->hash.ToString() + "\"}");
  // No file called lobby exists here, so this check rests on the marker alone; the comparison with
  // the file's bytes belongs to the preparation.
  EXPECT_TRUE(registry.IsEqualCache(*info));
  registry.SetBundleLoadPath("lobby", (root_ / "lobby").string(), true, false);
  EXPECT_FALSE(info->needDownload);  // the cache check wins over the wish to fetch

  auto packaged = Add("packed");
  // The packaged bundle has no marker, yet it counts as cached; the fourth argument alone brings
  // this about.
  registry.SetBundleLoadPath("packed", "", false, true);
  EXPECT_TRUE(registry.IsEqualCache(*packaged));
  EXPECT_TRUE(packaged->isStoreAssetDelivery);

  ZovTest::LogCapture log;
  // saved is still true from the call further up, so the false has to come from this callback.
  registry.SaveCacheFile("../evil", "h", [&](bool ok) { saved = ok; });
  EXPECT_FALSE(saved);
  EXPECT_TRUE(log.Contains("AssetBundle Cache Save failed. ../evil   hash=h   path="));
  // The name ../evil would put its marker one folder above the data folder.
  EXPECT_FALSE(fs::exists(root_.parent_path() / "evil.info"));
}

// Two bundles that depend on each other: the synchronous walk ends, tries each
// once, and a lookup of either names the other's failure before its own.
TEST_F(RegistryTest, ADependencyCycleEndsTheSynchronousLoadAndALookupNamesTheDependencysError) {
  auto& registry = Resources::Instance();
  registry.InitRes();
  // Each of the two needs the other, so a walk that did not remember where it has been would never
  // return.
  Add("a")->dependencies = {"b"};
  Add("b")->dependencies = {"a"};
  EXPECT_FALSE(registry.LoadBundleSync("a"));  // neither has a file
  EXPECT_EQ(registry._serverBundleInfoList.Find("a")->error, "LoadBundleInternal Failed!!!   a");
  EXPECT_EQ(registry._serverBundleInfoList.Find("b")->error, "LoadBundleInternal Failed!!!   b");
  std::string error;
  EXPECT_FALSE(registry.GetLoadedAssetBundle("a", error));
  // The bundle asked for has an error of its own, but the lookup goes through the dependencies
  // first and answers with theirs.
  EXPECT_EQ(error, "LoadBundleInternal Failed!!!   b");
  ZovTest::LogCapture log;
  EXPECT_FALSE(registry.GetLoadedAssetBundle("nowhere", error));
  EXPECT_EQ(error, "resources.GetLoadedAssetBundle Error. Not Exist BundleName = nowhere");
  EXPECT_TRUE(log.Has(error));
}

// Sizes come from the server's header: their sum is held at the end of the
// range, so a damaged header cannot wrap the download size to nothing (or to
// less than the device has free).
TEST_F(RegistryTest, TheDownloadSizeOfHugeHeaderSizesIsHeldAtTheEndOfItsRange) {
  auto& registry = Resources::Instance();
  for (const char* name : {"a", "b"}) {
    Add(name)->needDownload = true;
    Zov::Utility::Asset::AssetInfos entry;
    entry.name = name;
    entry.filesize = INT64_MAX;
    registry.UpdateBundleInfo({entry});
  }
  // Two times INT64_MAX in plain 64-bit arithmetic would wrap to -2.
  EXPECT_EQ(registry.GetNeedDownloadSize(), INT64_MAX);
}

TEST_F(RegistryTest, TheRemainingListLeavesOutWhatIsCachedAndHeaderEntriesOutsideTheManifestAreLogged) {
  auto& registry = Resources::Instance();
  // The first bundle is wanted, the second is wanted but cached, the third is not wanted.
  // GetDownloadList counts the first two, GetRemainDownloadList the first alone.
  Add("a")->needDownload = true;
  auto b = Add("b");
  b->needDownload = true;
  b->is_cached = true;
  Add("c");
  ZovTest::LogCapture log;
  Zov::Utility::Asset::AssetInfos entry;
  entry.name = "a";
  entry.filesize = 7;
  entry.auto_download = true;
  Zov::Utility::Asset::AssetInfos stranger;
  stranger.name = "zzz";
  // zzz is not in the registry, which is logged, while the known bundle in the same call still
  // gets its size and flag.
  registry.UpdateBundleInfo({entry, stranger});
  EXPECT_TRUE(log.Contains("bundle information not equal"));
  EXPECT_EQ(registry._serverBundleInfoList.Find("a")->filesize, 7);
  EXPECT_TRUE(registry._serverBundleInfoList.Find("a")->autoDownload);
  ASSERT_EQ(registry.GetRemainDownloadList().size(), 1u);
  EXPECT_EQ(registry.GetRemainDownloadList()[0]->bundle_name, "a");
  EXPECT_EQ(registry.GetDownloadList().size(), 2u);
}

}  // namespace
