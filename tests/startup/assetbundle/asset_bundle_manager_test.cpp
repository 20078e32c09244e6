// The framework's reactive bundle manager over a fake transport: one download
// for concurrent requests, reference counts, cancellation, the manifest and
// CRC list, dependencies, and variant choice.
#include "startup/assetbundle/asset_bundle_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/util/files/bundle_manifest_file.h"
#include "core/util/device/target_platform.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/log.h"
#include "platform/engine/sprite_asset.h"
#include "platform/engine/zip_archive.h"
#include "platform/engine/scene_manager.h"
#include "platform/net/http.h"
#include "support/fake_http_client.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"

namespace {

using Manager = Vantel::AssetBundles::AssetBundleManager;
using Bundle = Manager::Bundle;

// Gives the bytes of a zip archive holding the files. The writer works on a path, so the archive
// goes through a temporary file, which is removed before returning. The process id in the name
// keeps test processes running side by side from overwriting each other's file.
std::string Zip(const std::map<std::string, std::string>& files) {
  const auto path = std::filesystem::temp_directory_path() / ("zov_abm_" + std::to_string(::getpid()) + ".zip");
  auto writer = Engine::ZipWriter::Create(path.string(), 6, "", nullptr);
  for (const auto& [name, bytes] : files) writer->AddFile(name, bytes);
  // The archive must be closed before it is read back, because a zip's directory is written at its
  // end.
  EXPECT_TRUE(writer->Close());
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  in.close();
  std::filesystem::remove(path);
  return ss.str();
}

// A CRC list whose one record names no served bundle.
constexpr const char* kNoRecords = R"([{"AssetBundleName":"none","AssetBundleCRC":7}])";

// The CRC is taken over the whole archive as served, not over the files inside it. That is the
// value the manager compares with the list: the dependency test loads a bundle listed with this
// CRC and sees one with another number refused.
uint32_t Crc(const std::string& bytes) {
  return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

class AssetBundleManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    fake_ = ZovTest::FakeHttpClient::Install();
    Manager::CurrentLogMode() = Manager::LogMode::Error;
    Manager::SetSourceAssetBundleURL("http://cdn/bundles/");
    // Repeats the address the manager asks for: the source URL, then the platform's name, then the
    // bundle's name. If the two differ, the requests end in the responder's 404.
    base_ = "http://cdn/bundles/" + Vantel::Utility::TargetPlatform::GetString() + "/";
  }
  // Serves a manifest of `entries`, a CRC list, and the bundles in `served_`.
  void ServeSet(const std::vector<Engine::AssetBundleManifest::Entry>& entries, const std::string& crcList) {
    Engine::AssetBundleManifest manifest;
    for (const auto& e : entries) manifest.Add(e);
    // The manifest is itself a bundle named after the platform, so that name stands twice in its
    // address, once as folder and once as bundle.
    served_[base_ + Vantel::Utility::TargetPlatform::GetString()] =
        Zip({{"AssetBundleManifest.json", Zov::Utility::BundleManifestFile::Write(manifest)}});
    // The CRC list is a bundle as well, and its JSON file must carry the asset name that the
    // manager looks for.
    served_[base_ + "assetbundleinfo"] = Zip({{Manager::AssetBundleInfo::AssetBundleInfoAssetName() + ".json", crcList}});
    // The responder looks at hold_ and served_ when a request comes, not now. Tests can therefore
    // hold a bundle, release it or change its bytes after the set is served and the manager is
    // initialized.
    fake_->SetResponder([this](const Engine::Net::HttpRequest& request) -> std::optional<Engine::Net::HttpResponse> {
      if (hold_ && request.url == *hold_) return std::nullopt;  // answered by the test
      auto it = served_.find(request.url);
      // An address nobody serves fails as an HTTP error, so a test need not prepare for requests
      // it does not expect to succeed.
      if (it == served_.end()) return ZovTest::FakeHttpClient::HttpError(404, "HTTP/1.1 404 Not Found");
      return ZovTest::FakeHttpClient::Ok(it->second);
    });
  }
  // Call ServeSet first, since the manifest and the CRC list are fetched here. The optional tells
  // an initialization that has not answered from one that failed, and an ASSERT that fails here
  // ends only this helper, not the test calling it.
  void Initialize() {
    std::optional<bool> ready;
    Manager::Initialize().Subscribe([&](bool ok) { ready = ok; }, [&](std::exception_ptr) { ready = false; });
    StepFrames(4);
    ASSERT_EQ(ready, true);
    ASSERT_TRUE(Manager::IsInitialized());
  }
  // A manifest of the one bundle "ui", whose download the test answers; its bytes.
  std::string InitializeWithHeldBundle() {
    ServeSet({{"ui", {}, 0, "", {}}}, kNoRecords);
    Initialize();
    hold_ = base_ + "ui";
    return Zip({{"texts/hello.txt", "hello"}});
  }
  // Counts the requests ever made for a bundle, aborted ones included, so a cancelled download
  // followed by a new one gives 2.
  size_t Requests(const std::string& name) const {
    size_t n = 0;
    for (const auto& r : fake_->Requests()) n += r.request.url == base_ + name;
    return n;
  }

  std::shared_ptr<ZovTest::FakeHttpClient> fake_;
  // Response bodies by full URL.
  std::map<std::string, std::string> served_;
  // The URL whose requests stay open until the test answers or aborts them; empty when none is
  // held.
  std::optional<std::string> hold_;
  std::string base_;
};

TEST_F(AssetBundleManagerTest, ConcurrentLoadsShareOneDownloadAndUnloadingKeepsABundleUntilItsLastReference) {
  const std::string ui = Zip({{"texts/hello.txt", "hello"}});
  served_[base_ + "ui"] = ui;
  ServeSet({{"ui", {}, 0, "", {}}}, kNoRecords);
  Initialize();
  hold_ = base_ + "ui";
  std::vector<Bundle> got;
  Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle& b) { got.push_back(b); });
  Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle& b) { got.push_back(b); });
  StepFrame();
  auto manager = Manager::Instance();
  ASSERT_TRUE(manager->GetDownloading("ui"));
  // The second load joined the first one's download, so a single transfer carries two references,
  // one for each waiting request.
  EXPECT_EQ(manager->GetDownloading("ui")->ReferencedCount, 2);
  EXPECT_EQ(Requests("ui"), 1u);
  // The held request is the newest one, so its index is the count less one.
  fake_->Respond(fake_->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(ui));
  StepFrame();
  ASSERT_EQ(got.size(), 2u);
  // Both subscribers get the same bundle object, not two copies read from the same bytes.
  EXPECT_TRUE(got[0] && got[0] == got[1]);
  EXPECT_FALSE(manager->IsDownloading("ui"));
  ASSERT_TRUE(manager->IsLoaded("ui"));
  // Each of the two holds it.
  EXPECT_EQ(manager->GetAssetBundle("ui")->ReferencedCount, 2);

  // A third load of the loaded bundle adds a reference; unloading removes
  // one, and the bundle stays until its last holder unloads it.
  Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle& b) { got.push_back(b); });
  // Checked without stepping a frame: a load of a bundle that is already there completes inside
  // Subscribe.
  EXPECT_EQ(manager->GetAssetBundle("ui")->ReferencedCount, 3);
  Manager::UnloadAssetBundle("ui", true);
  Manager::UnloadAssetBundle("ui", true);
  ASSERT_TRUE(manager->IsLoaded("ui"));
  EXPECT_EQ(manager->GetAssetBundle("ui")->ReferencedCount, 1);
  Manager::UnloadAssetBundle("ui", true);
  EXPECT_FALSE(manager->IsLoaded("ui"));

  // Assets come out of a loaded bundle, or not at all.
  hold_.reset();
  // The bundle was fully unloaded above, so this load downloads it again, now answered by the
  // responder. The asset is found by its path without the extension.
  std::optional<std::string> text;
  Manager::LoadTextAsset("ui", "texts/hello").Subscribe([&](const Zov::Assetbundle::LoadedAsset& a) {
    text = a.text ? a.text->text : "<none>";
  });
  StepFrames(2);
  EXPECT_EQ(text, "hello");
  const auto immediate = Manager::LoadAssetImmediately("ui", "", "texts/hello", Zov::Assetbundle::AssetType::TextAsset);
  ASSERT_TRUE(immediate.text);
  EXPECT_EQ(immediate.text->text, "hello");
  // The capture must exist before the failing load, whose error and log line come at once because
  // the bundle is loaded.
  ZovTest::LogCapture log;
  std::optional<std::string> missing;
  Manager::LoadTextAsset("ui", "nothing")
      .Subscribe([](const Zov::Assetbundle::LoadedAsset&) {}, [&](std::exception_ptr e) {
        try {
          std::rethrow_exception(e);
        } catch (const std::exception& ex) {
          missing = ex.what();
        }
      });
  EXPECT_EQ(missing, "<nothing> is not in [ui].");
  EXPECT_TRUE(log.Has("[AssetBundleManager]Fail to load <nothing> from <ui>."));
}

// A request that leaves gives its reference back: the download goes on for
// those still waiting and ends only when the last of them leaves.
TEST_F(AssetBundleManagerTest, ADownloadEndsOnlyWhenTheLastRequestWaitingForItLeaves) {
  const std::string ui = InitializeWithHeldBundle();
  auto manager = Manager::Instance();
  std::vector<std::string> errors;
  // Shared by the subscriptions here, so that an error meant for one request but delivered to
  // another would show as well.
  auto record = [&](std::exception_ptr e) { errors.push_back(Engine::ErrorText(e)); };
  int got = 0;
  auto first = Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle&) { ++got; }, record);
  auto second = Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle& b) { got += b != nullptr; }, record);
  StepFrame();
  first.Dispose();  // the request that started the download leaves
  ASSERT_TRUE(manager->GetDownloading("ui"));
  // The download does not belong to the request that started it. When that one leaves, the count
  // goes from 2 to 1 and the transfer runs on for the other.
  EXPECT_EQ(manager->GetDownloading("ui")->EndReason, Manager::DownloadEndReason::NotYet);
  EXPECT_EQ(manager->GetDownloading("ui")->ReferencedCount, 1);
  EXPECT_FALSE(fake_->Requests().back().aborted);
  fake_->Respond(fake_->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(ui));
  StepFrame();
  // Only the request still waiting is served; the disposed one adds nothing to the counter.
  EXPECT_EQ(got, 1);
  EXPECT_TRUE(errors.empty());
  ASSERT_TRUE(manager->GetAssetBundle("ui"));
  // The loaded bundle starts with the references left on its download. Had the disposed request
  // been counted, the single unload below would not be enough to remove it.
  EXPECT_EQ(manager->GetAssetBundle("ui")->ReferencedCount, 1);
  Manager::UnloadAssetBundle("ui", true);
  EXPECT_FALSE(manager->IsLoaded("ui"));

  // Both leave: the transfer is aborted and nothing is loaded.
  auto third = Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle&) { ++got; }, record);
  auto fourth = Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle&) { ++got; }, record);
  StepFrame();
  // This time the request that joined leaves first and the one that started the download last, so
  // the order of leaving makes no difference.
  fourth.Dispose();
  EXPECT_FALSE(fake_->Requests().back().aborted);
  third.Dispose();
  // The transfer is aborted inside the last Dispose; the download entry itself is looked for only
  // after the next frame.
  EXPECT_TRUE(fake_->Requests().back().aborted);
  StepFrame();
  EXPECT_FALSE(manager->IsDownloading("ui"));
  EXPECT_FALSE(manager->IsLoaded("ui"));
  EXPECT_EQ(got, 1);
}

// A cancelled download's entry leaves a frame later; a load asked for before
// then downloads anew instead of waiting on the download that ended.
TEST_F(AssetBundleManagerTest, ALoadAskedRightAfterACancelDownloadsAgain) {
  const std::string ui = InitializeWithHeldBundle();
  auto manager = Manager::Instance();
  Manager::LoadAssetBundle("ui").Subscribe([](const Bundle&) {}, [](std::exception_ptr) {});
  StepFrame();
  // No frame is stepped between this cancel and the new load, so the cancelled entry is still in
  // the dictionary when the load arrives.
  manager->CancelDownload("ui");
  hold_.reset();
  served_[base_ + "ui"] = ui;
  std::optional<Bundle> got;
  std::vector<std::string> errors;
  Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle& b) { got = b; },
                                           [&](std::exception_ptr e) { errors.push_back(Engine::ErrorText(e)); });
  StepFrames(3);
  EXPECT_TRUE(errors.empty());
  ASSERT_TRUE(got && *got);
  // One request is the cancelled one and the other the new download. The single reference below
  // shows that the cancelled request left nothing behind in the count.
  EXPECT_EQ(Requests("ui"), 2u);
  EXPECT_EQ(manager->GetAssetBundle("ui")->ReferencedCount, 1);
}

// An exception_ptr gives its message only when rethrown. Something thrown that is not a
// std::exception passes on to the caller.
std::string ErrorOf(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  }
}

// A finished download adds its bundle before its download entry leaves, so
// whoever hears the entry leave finds the bundle loaded and a load asked for
// then joins it instead of downloading it again.
TEST_F(AssetBundleManagerTest, AFinishedDownloadIsLoadedBeforeItsDownloadEntryLeaves) {
  served_[base_ + "ui"] = Zip({{"texts/hello.txt", "hello"}});
  ServeSet({{"ui", {}, 0, "", {}}}, kNoRecords);
  Initialize();
  auto manager = Manager::Instance();
  std::vector<bool> loadedWhenLeft;
  int joined = 0;
  // The callback runs while the entry is being removed, so it sees the state at that very moment,
  // and the load it asks for enters the manager from inside the removal.
  auto watch = manager->_downloadingAssetBundles.ObserveRemove().Subscribe(
      [&](const Rx::DictionaryRemoveEvent<std::string, Manager::DownLoading>& e) {
        if (e.Key != "ui") return;
        loadedWhenLeft.push_back(manager->IsLoaded("ui"));
        Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle& b) { joined += b != nullptr; });
      });
  std::optional<Bundle> got;
  Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle& b) { got = b; });
  StepFrames(3);
  // The watcher refers to this test's local variables, so it is taken off before they go.
  watch.Dispose();
  ASSERT_TRUE(got && *got);
  // A single true in the list proves two things: the entry left exactly once, and the bundle was
  // loaded by then.
  EXPECT_EQ(loadedWhenLeft, std::vector<bool>{true});
  EXPECT_EQ(joined, 1);
  EXPECT_EQ(Requests("ui"), 1u);
  // One reference is the original request's and one belongs to the load made inside the callback.
  EXPECT_EQ(manager->GetAssetBundle("ui")->ReferencedCount, 2);
}

// A wait looks at the bundle when it is subscribed, not when it was made: one
// made while the bundle downloads and subscribed after it loaded gets it.
TEST_F(AssetBundleManagerTest, AWaitSubscribedAfterTheLoadGetsTheBundleAtOnce) {
  served_[base_ + "ui"] = Zip({{"a.txt", "a"}});
  ServeSet({{"ui", {}, 0, "", {}}}, kNoRecords);
  Initialize();
  auto manager = Manager::Instance();
  Manager::LoadAssetBundle("ui").Subscribe([](const Bundle&) {});
  // True before any frame is stepped: subscribing to the load enters the download at once.
  ASSERT_TRUE(manager->IsDownloading("ui"));
  // Only made here, while the bundle is still downloading; the subscription follows once the
  // download entry is gone.
  auto wait = manager->WaitAssetBundleLoadCompleteAsObservable("ui");
  StepFrames(3);
  ASSERT_TRUE(manager->IsLoaded("ui"));
  std::optional<Bundle> got;
  // No frame follows, so the bundle has to be delivered inside Subscribe. A wait that had settled
  // on watching the download when it was made would never hear of it again.
  wait.Subscribe([&](const Bundle& b) { got = b; });
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, manager->GetAssetBundle("ui")->AssetBundle);
}

// A bundle's dependencies are asked for one after another: the second only
// once the first has come.
TEST_F(AssetBundleManagerTest, DependenciesAreRequestedOneAfterAnother) {
  served_[base_ + "a"] = Zip({{"a.txt", "a"}});
  served_[base_ + "b"] = Zip({{"b.txt", "b"}});
  served_[base_ + "ui"] = Zip({{"u.txt", "u"}});
  ServeSet({{"a", {}, 0, "", {}}, {"b", {}, 0, "", {}}, {"ui", {}, 0, "", {"a", "b"}}}, kNoRecords);
  Initialize();
  // With the first dependency held, a request for the second could only mean that they are asked
  // for side by side.
  hold_ = base_ + "a";
  std::optional<Bundle> got;
  Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle& b) { got = b; });
  StepFrames(3);
  EXPECT_EQ(Requests("a"), 1u);
  EXPECT_EQ(Requests("b"), 0u) << "not before the first dependency came";
  EXPECT_FALSE(got.has_value());
  size_t held = 0;
  // The held request is found by its URL, because other requests may have been made after it and
  // the last index need not be its own.
  for (size_t i = 0; i < fake_->Requests().size(); ++i) {
    if (fake_->Requests()[i].request.url == base_ + "a") held = i;
  }
  fake_->Respond(held, ZovTest::FakeHttpClient::Ok(served_[base_ + "a"]));
  StepFrames(3);
  EXPECT_EQ(Requests("b"), 1u);
  ASSERT_TRUE(got && *got);
  auto manager = Manager::Instance();
  EXPECT_TRUE(manager->IsLoaded("a"));
  EXPECT_TRUE(manager->IsLoaded("b"));
}

// A CRC the list gives outside 32 bits is held at the end of the range, never
// wrapped into another CRC; a value that is no whole number is no record.
TEST(AssetBundleCrcListTest, CrcsOutsideTheirRangeAreHeldAndOthersAreNoRecord) {
  // The CRC list is static and this test has no fixture, so it is cleared before the test and
  // again at the end. Otherwise records would leak from one test into another.
  Engine::StaticReset::ResetAll();
  Manager::AssetBundleInfo::LoadAssetBundleInfo(std::string(R"([
    {"AssetBundleName":"wraps","AssetBundleCRC":4294967301},
    {"AssetBundleName":"negative","AssetBundleCRC":-5},
    {"AssetBundleName":"fraction","AssetBundleCRC":12.5},
    {"AssetBundleName":"plain","AssetBundleCRC":77}])"));
  // 4294967301 is 2^32 + 5, so wrapping would give 5; it is held at 2^32 - 1 instead. In the same
  // way -5 becomes 0 and not 4294967291.
  EXPECT_EQ(Manager::AssetBundleInfo::GetAssetBundleCRC("wraps"), 4294967295u);
  EXPECT_EQ(Manager::AssetBundleInfo::GetAssetBundleCRC("negative"), 0u);
  EXPECT_EQ(Manager::AssetBundleInfo::GetAssetBundleCRC("fraction"), 1u) << "as for a bundle without a record";
  EXPECT_EQ(Manager::AssetBundleInfo::GetAssetBundleCRC("plain"), 77u);
  Engine::StaticReset::ResetAll();
}

// Images come out as sprites of the image's size and sound files as clips of
// their bytes; an asset the bundle lacks fails the load with its log line.
TEST_F(AssetBundleManagerTest, SpritesAndAudioClipsLoadFromABundleOrFailByName) {
  const std::string png = Engine::Texture2D(48, 20).EncodeToPNG();
  // The header holds zero bytes, so its length of 16 is passed; built from the bare literal, the
  // string would end at the first of them. With the 20 bytes after it the file is 36 bytes long,
  // and the clip must carry all of them unchanged.
  const std::string wav = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(20, '\x01');
  served_[base_ + "media"] = Zip({{"icons/coin.png", png}, {"sounds/click.wav", wav}, {"texts/readme.txt", "hi"}});
  ServeSet({{"media", {}, 0, "", {}}}, kNoRecords);
  Initialize();

  std::optional<Zov::Assetbundle::LoadedAsset> sprite, clip, notAnImage;
  Manager::LoadSprite("media", "icons/coin").Subscribe([&](const Zov::Assetbundle::LoadedAsset& a) { sprite = a; });
  Manager::LoadAudioClip("media", "sounds/click").Subscribe([&](const Zov::Assetbundle::LoadedAsset& a) { clip = a; });
  StepFrames(2);
  ASSERT_TRUE(sprite && sprite->sprite && sprite->sprite->texture);
  // The asset keeps the name it was asked for by, without the file's extension.
  EXPECT_EQ(sprite->sprite->name, "icons/coin");
  EXPECT_EQ(sprite->sprite->texture->width(), 48);
  EXPECT_EQ(sprite->sprite->texture->height(), 20);
  EXPECT_FALSE(sprite->text);
  ASSERT_TRUE(clip && clip->audioClip);
  EXPECT_EQ(clip->audioClip->name, "sounds/click");
  EXPECT_EQ(clip->audioClip->data, wav);
  EXPECT_FALSE(clip->sprite);
  // A text asked for as a sprite is there but is no sprite.
  Manager::LoadSprite("media", "texts/readme").Subscribe([&](const Zov::Assetbundle::LoadedAsset& a) { notAnImage = a; });
  // No frame is needed since the bundle is loaded by now. The load succeeds with an empty sprite,
  // unlike a name the bundle lacks, which goes to the error callback.
  ASSERT_TRUE(notAnImage);
  EXPECT_FALSE(notAnImage->sprite);
  const auto immediate = Manager::LoadAssetImmediately("media", "", "icons/coin", Zov::Assetbundle::AssetType::Sprite);
  ASSERT_TRUE(immediate.sprite);
  EXPECT_EQ(immediate.sprite->rect.width, 48.0f);

  ZovTest::LogCapture log;
  std::vector<std::string> errors;
  auto onError = [&](std::exception_ptr e) { errors.push_back(ErrorOf(e)); };
  Manager::LoadSprite("media", "icons/none").Subscribe([](const Zov::Assetbundle::LoadedAsset&) {}, onError);
  Manager::LoadAudioClip("media", "sounds/none").Subscribe([](const Zov::Assetbundle::LoadedAsset&) {}, onError);
  EXPECT_EQ(errors, (std::vector<std::string>{"<icons/none> is not in [media].", "<sounds/none> is not in [media]."}));
  EXPECT_TRUE(log.Has("[AssetBundleManager]Fail to load <icons/none> from <media>."));
  EXPECT_TRUE(log.Has("[AssetBundleManager]Fail to load <sounds/none> from <media>."));
}

// An asset missing from its bundle is looked for in the alternative bundle;
// disposing the request while that one downloads cancels its download too.
TEST_F(AssetBundleManagerTest, DisposingAnAssetRequestCancelsItsAlternativeBundlesDownload) {
  served_[base_ + "ui"] = Zip({{"a.txt", "a"}});
  served_[base_ + "alt"] = Zip({{"texts/hello.txt", "hello"}});
  ServeSet({{"ui", {}, 0, "", {}}, {"alt", {}, 0, "", {}}}, kNoRecords);
  Initialize();
  auto manager = Manager::Instance();
  std::optional<std::string> text;
  // Gives back the subscription so that the second call can be disposed. The first call drops it,
  // and its request runs on all the same.
  auto load = [&] {
    return Manager::LoadAsset("ui", "alt", "texts/hello", Zov::Assetbundle::AssetType::TextAsset)
        .Subscribe([&](const Zov::Assetbundle::LoadedAsset& a) { text = a.text ? a.text->text : "<none>"; });
  };
  load();
  StepFrames(3);
  EXPECT_EQ(text, "hello");  // found in the alternative bundle
  // Takes the alternative bundle out again so that the next load has to download it. The first
  // bundle stays loaded, so the second request reaches the alternative without fetching anything
  // before it.
  Manager::UnloadAssetBundle("alt", true);

  hold_ = base_ + "alt";
  text.reset();
  auto request = load();
  StepFrames(3);
  ASSERT_TRUE(manager->IsDownloading("alt"));
  request.Dispose();
  bool canceled = false;
  // The answer comes inside Subscribe, while the cancelled entry is still there to be asked about;
  // after a frame it would be gone.
  manager->CheckIsDownloadCanceled("alt").Subscribe([&](bool c) { canceled = c; });
  EXPECT_TRUE(canceled);
  // The reply comes after the cancel and must neither load the bundle nor bring the text to the
  // disposed request.
  fake_->Respond(fake_->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(served_[base_ + "alt"]));
  StepFrames(2);
  EXPECT_FALSE(text.has_value());
  EXPECT_FALSE(manager->IsLoaded("alt"));
}

TEST_F(AssetBundleManagerTest, CancellingADownloadFailsItsWaitersAndDropsWhatArrivesLater) {
  const std::string ui = Zip({{"a.txt", "a"}});
  ServeSet({{"ui", {}, 0, "", {}}}, kNoRecords);
  Initialize();
  hold_ = base_ + "ui";
  std::vector<std::string> errors;
  auto record = [&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      errors.push_back(ex.what());
    }
  };
  Manager::LoadAssetBundle("ui").Subscribe([](const Bundle&) {}, record);
  auto manager = Manager::Instance();
  // The first subscriber asked for the load, this one merely waits for it. The cancel has to fail
  // both, which gives the same message twice.
  manager->WaitAssetBundleLoadCompleteAsObservable("ui").Subscribe([](const Bundle&) {}, record);
  StepFrame();
  manager->CancelDownload("ui");
  EXPECT_EQ(errors, (std::vector<std::string>{"ui is error or canceled.", "ui is error or canceled."}));
  bool canceled = false;
  manager->CheckIsDownloadCanceled("ui").Subscribe([&](bool c) { canceled = c; });
  EXPECT_TRUE(canceled);
  // A wait that begins after the cancel, while the ended entry is still listed, fails at once and
  // does not hang on a download that will never finish.
  manager->WaitAssetBundleLoadCompleteAsObservable("ui").Subscribe([](const Bundle&) {}, record);
  EXPECT_EQ(errors.size(), 3u);

  EXPECT_TRUE(fake_->Requests().back().aborted);  // the transfer itself ends

  fake_->Respond(fake_->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(ui));
  StepFrame();
  EXPECT_FALSE(manager->IsLoaded("ui"));
  EXPECT_FALSE(manager->IsDownloading("ui"));
  // A cancel is not kept as an error. A kept error would refuse later loads, as a bad CRC does,
  // while a cancelled bundle may be asked for again.
  EXPECT_FALSE(manager->IsError("ui"));

  // The cancelled entry is gone, so a later load downloads again rather than
  // joining a download that will never end.
  hold_.reset();
  served_[base_ + "ui"] = ui;
  std::optional<Bundle> got;
  Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle& b) { got = b; }, record);
  StepFrames(2);
  EXPECT_TRUE(got && *got);
  EXPECT_EQ(Requests("ui"), 2u);
}

TEST_F(AssetBundleManagerTest, DependenciesComeFirstAndABadCrcIsAnErrorThatStays) {
  const std::string base = Zip({{"b.txt", "b"}});
  const std::string ui = Zip({{"u.txt", "u"}});
  served_[base_ + "base"] = base;
  served_[base_ + "ui"] = ui;
  served_[base_ + "plain"] = Zip({{"p.txt", "p"}});
  // Three cases in one list: ui has its true CRC, plain a wrong one, and base no record at all.
  ServeSet({{"base", {}, 0, "", {}}, {"ui", {}, 0, "", {"base"}}, {"plain", {}, 0, "", {}}},
           "[{\"AssetBundleName\":\"ui\",\"AssetBundleCRC\":" + std::to_string(Crc(ui)) +
               "},{\"AssetBundleName\":\"plain\",\"AssetBundleCRC\":12345}]");
  Initialize();
  EXPECT_EQ(Manager::AssetBundleInfo::GetAssetBundleCRC("ui"), Crc(ui));
  // Without a record the lookup gives 1, which is not compared with the bundle: base loads below
  // although its CRC is not listed.
  EXPECT_EQ(Manager::AssetBundleInfo::GetAssetBundleCRC("base"), 1u);  // no record

  std::optional<Bundle> got;
  Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle& b) { got = b; });
  StepFrames(3);
  ASSERT_TRUE(got && *got);
  auto manager = Manager::Instance();
  EXPECT_TRUE(manager->IsLoaded("base"));  // the dependency came with it
  // The manager records which dependencies a bundle was loaded with. Unloading the bundle goes
  // through that record and gives them back too, which is why base leaves together with ui.
  EXPECT_EQ(manager->_assetBundleDependencies.at("ui"), std::vector<std::string>{"base"});
  Manager::UnloadAssetBundle("ui", true);
  EXPECT_FALSE(manager->IsLoaded("ui"));
  EXPECT_FALSE(manager->IsLoaded("base"));

  ZovTest::LogCapture log;
  int failures = 0;
  Manager::LoadAssetBundle("plain").Subscribe([](const Bundle&) {}, [&](std::exception_ptr) { ++failures; });
  StepFrames(2);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(manager->IsError("plain"));
  EXPECT_TRUE(log.Has("[AssetBundleManager]Assetbundle Download Error : <plain> CRC mismatch for plain"));
  // Counted before the second try, so the check afterwards shows that the kept error answered it
  // and nothing was fetched again.
  const size_t requests = Requests("plain");
  Manager::LoadAssetBundle("plain").Subscribe([](const Bundle&) {}, [&](std::exception_ptr) { ++failures; });
  EXPECT_EQ(failures, 2);  // at once, without a new download
  EXPECT_EQ(Requests("plain"), requests);
}

TEST_F(AssetBundleManagerTest, AVariantIsChosenOnlyAmongTheFirstActiveVariant) {
  ServeSet({{"ui.sd", {}, 0, "sd", {}}, {"ui.hd", {}, 0, "hd", {}}}, kNoRecords);
  // The set is served but not yet read, so there are no variants to choose from and the name comes
  // back unchanged.
  EXPECT_EQ(Manager::RemapVariantName("ui"), "ui");  // no manifest yet
  Initialize();
  // With hd and sd active, the first one, hd, decides. With none active the choice is ui.sd,
  // listed first in this manifest. With only xx active no variant fits and the name stays ui.
  const struct {
    std::vector<std::string> active;
    const char* mapped;
  } cases[] = {{{"hd", "sd"}, "ui.hd"}, {{"sd"}, "ui.sd"}, {{}, "ui.sd"}, {{"xx"}, "ui"}};
  for (const auto& c : cases) {
    Manager::ActiveVariants() = c.active;
    EXPECT_EQ(Manager::RemapVariantName("ui"), c.mapped);
  }
  // A name that has no variants in the manifest is left alone whatever is active, here still xx
  // from the last case.
  EXPECT_EQ(Manager::RemapVariantName("other"), "other");
}

// Scenes are not shipped in bundles here; a bundle that names a level lets
// it load, and a bundle without it fails the load before any scene changes.
TEST_F(AssetBundleManagerTest, ALevelLoadsOnlyFromABundleThatHoldsIt) {
  // The scene file is empty: its name in the bundle is what permits the load, while the scene's
  // content comes from the functions registered below.
  served_[base_ + "levels"] = Zip({{"Arena.scene", ""}});
  served_[base_ + "ui"] = Zip({{"a.txt", "a"}});
  ServeSet({{"levels", {}, 0, "", {}}, {"ui", {}, 0, "", {}}}, kNoRecords);
  Engine::SceneManager::RegisterSceneContent("start", [](Engine::Scene) {});
  Engine::SceneManager::RegisterSceneContent("Arena", [](Engine::Scene) {});
  // Starts from a known scene, so that the change to Arena can be seen.
  Engine::SceneManager::LoadScene("start");
  Initialize();

  int completions = 0;
  std::vector<float> progress;
  auto load = Manager::LoadLevelAsync("levels", "Arena", false, [&] { ++completions; },
                                      [&](float p) { progress.push_back(p); });
  StepFrames(6);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Arena");
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.0f);

  // A held activation waits at 0.9 until the caller lets it go.
  std::shared_ptr<Engine::AsyncOperation> held;
  bool ended = false;
  // The operation is handed out before it is done, since the caller needs it to allow the
  // activation. Completion comes only after the activation, so the operation is there while ended
  // is still false.
  Manager::LoadLevelAsyncOperation("levels", "Arena", true, false)
      .Subscribe([&](const std::shared_ptr<Engine::AsyncOperation>& op) { held = op; },
                 [](std::exception_ptr) {}, [&] { ended = true; });
  StepFrames(4);
  ASSERT_TRUE(held);
  EXPECT_FALSE(held->isDone);
  EXPECT_FALSE(ended);
  held->allowSceneActivation = true;
  StepFrames(3);
  EXPECT_TRUE(ended);

  std::vector<std::string> errors;
  auto record = [&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      errors.push_back(ex.what());
    }
  };
  ZovTest::LogCapture log;
  // Back to the first scene, because Arena is already active and a load that wrongly went through
  // would not show.
  Engine::SceneManager::LoadScene("start");
  completions = 0;
  // This form has no error callback: its failure shows only in the log and in the completion that
  // never runs. The three calls after it report theirs, which makes three errors.
  Manager::LoadLevelAsync("ui", "Arena", false, [&] { ++completions; });
  Manager::LoadLevelAsyncObservable("ui", "Arena", false).Subscribe([](bool) {}, record);
  Manager::LoadLevel("ui", "Arena", true).Subscribe([](bool) {}, record);
  // A bundle the manifest does not know fails as well. Its error is counted but its text is not
  // compared, unlike the two for the missing scene.
  Manager::LoadLevel("nothing", "Arena", true).Subscribe([](bool) {}, record);
  StepFrames(6);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "start");
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "<Arena> is not in [ui].");
  EXPECT_EQ(errors[1], "<Arena> is not in [ui].");
  EXPECT_TRUE(log.Has("[AssetBundleManager]Fail to load <Arena> from <ui>."));
  EXPECT_TRUE(log.Has("[AssetBundleManager]Fail to load <Arena> from <nothing>."));

  // The synchronous form loads at once.
  std::optional<bool> loaded;
  // One frame is enough here, against the six given to the asynchronous load above.
  Manager::LoadLevel("levels", "Arena", false).Subscribe([&](bool ok) { loaded = ok; }, record);
  StepFrame();
  EXPECT_EQ(loaded, true);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Arena");
}

// Cancelling over real sockets, while the bundle's bytes are arriving: the
// transfer is aborted, the entry leaves once, the request fails once as
// cancelled, and what the server still sends reaches nothing.
class AssetBundleManagerOverSockets : public ZovTest::LoopFixture {};

TEST_F(AssetBundleManagerOverSockets, CancellingMidDownloadAbortsTheTransfer) {
  {
    // The inner block ends the server's life before the fixture is torn down.
    ZovTest::LoopbackHttpServer server;
    Manager::CurrentLogMode() = Manager::LogMode::Error;
    Manager::SetSourceAssetBundleURL(server.BaseUrl() + "/bundles/");
    const std::string platform = Vantel::Utility::TargetPlatform::GetString();
    const std::string base = "/bundles/" + platform + "/";
    Engine::AssetBundleManifest manifest;
    manifest.Add({"ui", {}, 0, "", {}});
    server.Handle(base + platform,
                  ZovTest::LoopbackReply::Text(
                      Zip({{"AssetBundleManifest.json", Zov::Utility::BundleManifestFile::Write(manifest)}})));
    server.Handle(base + "assetbundleinfo",
                  ZovTest::LoopbackReply::Text(Zip({{Manager::AssetBundleInfo::AssetBundleInfoAssetName() + ".json", kNoRecords}})));
    std::string payload(4000, 'x');
    // Steps of 7 through the alphabet give a, h, o, v, c and so on, which packs less tightly than
    // the single repeated letter it replaces.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>('a' + (i * 7) % 26);
    // The reply goes out in pieces, and only as the test releases them, so the download can be
    // caught halfway.
    server.Handle(base + "ui", ZovTest::LoopbackReply::Trickle(Zip({{"big.txt", payload}}), 100));

    std::optional<bool> ready;
    Manager::Initialize().Subscribe([&](bool ok) { ready = ok; }, [&](std::exception_ptr) { ready = false; });
    // Sockets answer in their own time, so the test pumps until a condition holds instead of
    // counting frames.
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return ready.has_value(); }));
    ASSERT_EQ(ready, true);
    auto manager = Manager::Instance();
    // Counted from the dictionaries' own events, so that an entry removed twice, or a bundle added
    // and quickly dropped, would be noticed where a look at the final state would miss it.
    int removed = 0, added = 0, loaded = 0;
    manager->_downloadingAssetBundles.ObserveRemove().Subscribe(
        [&](const Rx::DictionaryRemoveEvent<std::string, Manager::DownLoading>& e) { removed += e.Key == "ui"; });
    manager->_loadedAssetBundles.ObserveAdd().Subscribe(
        [&](const Rx::DictionaryAddEvent<std::string, Manager::LoadedAssetBundle>&) { ++added; });
    std::vector<std::string> errors;
    Manager::LoadAssetBundle("ui").Subscribe([&](const Bundle&) { ++loaded; },
                                             [&](std::exception_ptr e) {
                                               try {
                                                 std::rethrow_exception(e);
                                               } catch (const std::exception& ex) {
                                                 errors.push_back(ex.what());
                                               }
                                             });
    const size_t before = server.RequestCount();
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return server.RequestCount() == before + 1; }));
    server.ReleaseSilent();  // the first piece goes out
    // The condition never holds, so this pumps for the full 0.2 s to let the piece arrive. The
    // checks after it make sure that the transfer is under way; otherwise the cancel would prove
    // nothing about one in progress.
    ZovTest::PumpUntil(Clock(), [] { return false; }, 0.2);
    ASSERT_TRUE(manager->IsDownloading("ui"));
    ASSERT_EQ(Engine::Net::Http::ActiveCount(), 1u);

    manager->CancelDownload("ui");
    // Checked with no pumping after the cancel: the transfer ends and the request fails inside the
    // call.
    EXPECT_EQ(Engine::Net::Http::ActiveCount(), 0u);
    EXPECT_EQ(errors, std::vector<std::string>{"ui is error or canceled."});
    // Lets the server go on sending after the cancel and then gives it time to do so. The counters
    // below must not move because of it.
    for (int piece = 0; piece < 60; ++piece) server.ReleaseSilent();
    ZovTest::PumpUntil(Clock(), [] { return false; }, 0.3);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(manager->IsDownloading("ui"));
    EXPECT_FALSE(manager->IsLoaded("ui"));
    EXPECT_FALSE(manager->IsError("ui"));
    // With the entry gone a second cancel does nothing; in particular it raises no second removal
    // event.
    manager->CancelDownload("ui");  // nothing left to cancel
    EXPECT_EQ(removed, 1);
  }
}

TEST(AssetBundleManagerBeforeInit, LoadsFailUntilTheManifestIsRead) {
  int failures = 0;
  // No frame can be stepped without the loop fixture, so the failure has to come inside Subscribe,
  // before any download is tried.
  Manager::LoadAssetBundle("ui").Subscribe([](const Bundle&) {}, [&](std::exception_ptr) { ++failures; });
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(Manager::IsInitialized());
}

}  // namespace
