// The development server's patch files against the real registry: a fresh
// data folder learns what to download, the bundles download as the header
// says, and a second start downloads nothing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/util/files/base64.h"
#include "devserver/dev_server.h"
#include "devserver/web_api.h"
#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "platform/net/http.h"
#include "startup/assetbundle/resources.h"
#include "support/http_pump.h"
#include "support/loop_fixture.h"

namespace {

namespace fs = std::filesystem;
using Zov::Assetbundle::Resources;

// Falls back to the current directory when ZOV_SOURCE_DIR is not set, so a run without the
// variable has to start in the folder that holds assets/.
std::string SourceDir() {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  return source ? source : ".";
}

// Prepare and Send turn callback calls into plain ones: each starts the work, then pumps the
// fixture's clock until the callback has filled a local optional. The server is a member, so every
// test gets its own, with its own client data folder.
class DevPatchTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // mkdtemp writes the folder's final name over the X characters, so it needs a writable string
    // that lives through the call.
    std::string tmpl = (fs::path(::testing::TempDir()) / "devpatch-XXXXXX").string();
    data_ = mkdtemp(tmpl.data());
    Engine::Application::SetPersistentDataPath(data_.string());
    Engine::Application::SetResourcesPath(SourceDir() + "/assets/resources");
    Zov::DevServer::Options options;
    options.dataDir = SourceDir() + "/assets/devserver";
    // A fatal failure here skips the test body but not TearDown, so Stop is also called on a
    // server that did not start.
    ASSERT_TRUE(server_.Start(options)) << server_.Error();
  }
  void TearDown() override {
    server_.Stop();
    // Only the client's folder is deleted; the files the server hands out belong to the source
    // tree and must stay.
    fs::remove_all(data_);
    LoopFixture::TearDown();
  }
  // An empty result means that the callback never came. Callers compare with true, which fails for
  // an empty result as well as for a reported false.
  std::optional<bool> Prepare() {
    std::optional<bool> result;
    Engine::Routines::Start(Resources::Instance().InitAssetBundle(server_.PatchUrl(), server_.PatchUrl(), "Android",
                                                                  [&](bool ok) { result = ok; }));
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and compiles only in
    // a void function.
    EXPECT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return result.has_value(); }));
    return result;
  }
  // With a file path the answer goes to that file; without one the bytes are read from the
  // response's body.
  Engine::Net::HttpResponse Send(Engine::Net::HttpMethod method, const std::string& url, const std::string& file = {},
                                 std::vector<Engine::Net::HttpHeader> headers = {}) {
    Engine::Net::HttpRequest request;
    request.method = method;
    request.url = url;
    request.downloadPath = file;
    request.headers = std::move(headers);
    std::optional<Engine::Net::HttpResponse> answer;
    Engine::Net::Http::Send(request, [&](const Engine::Net::HttpResponse& response) { answer = response; });
    EXPECT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return answer.has_value(); }));
    return answer.value_or(Engine::Net::HttpResponse{});
  }
  fs::path data_;
  Zov::DevServer::DevServer server_;
};

TEST_F(DevPatchTest, TheSampleBundlesPatchOnTheFirstStartAndNothingOnTheSecond) {
  // The server status points the client at this server's patch files.
  const auto status = server_.Api().Answer("/gateway/status", Zov::Utility::Base64::Encode("{}"));
  // This looks for raw JSON text, so a space after the colon or another key spelling fails it even
  // if the value is right.
  EXPECT_NE(status.body.find("\"patch_url\":\"" + server_.PatchUrl() + "\""), std::string::npos) << status.body;
  EXPECT_NE(status.body.find("\"movies_url\":\"" + server_.WebUrl() + "/movies\""), std::string::npos);

  ASSERT_EQ(Prepare(), true);
  auto& registry = Resources::Instance();
  std::vector<std::string> names;
  for (const auto& info : registry.GetDownloadList()) names.push_back(info->bundle_name);
  // Vectors compare in order: a bundle added to the sample data has to be entered here at its
  // place in the download list.
  EXPECT_EQ(names, (std::vector<std::string>{"scene_config", "table", "scene_gamemodelobby", "scene_gamemodefield", "lobby",
                                             "lobbymodule", "lobbyship", "timeline", "worldobject", "fieldobjects",
                                             "fieldmapobject_config", "fieldmapobject_occupation_planet_field",
                                             "atlas_lobbyship", "atlas_fieldobjects", "atlas_fieldobjects_station",
                                             "sound", "sound_voice", "ui_atlas_icon_item", "ui_atlas_icon_module",
                                             "ui_atlas_icon_ship", "ui_atlas_icon_commander", "fieldobjects_station",
                                             "effects_prefabs", "ui_skin",
                                             "ui_skin_skin_base", "ui_skin_skin_nametag", "ui_skin_skin_profile",
                                             "ui_skin_skin_chat"}));
  for (const auto& info : registry.GetDownloadList()) {
    // HEAD tells the size the header promises; GET delivers those bytes.
    const auto head = Send(Engine::Net::HttpMethod::Head, info->url);
    ASSERT_TRUE(head.isSuccess()) << head.error;
    EXPECT_EQ(head.contentLength, info->filesize);
    // The file goes to the path the registry names, which is where the bundle is opened just
    // below.
    const auto get = Send(Engine::Net::HttpMethod::Get, info->url, info->loadBundlePath);
    ASSERT_TRUE(get.isSuccess()) << get.error;
    EXPECT_EQ(static_cast<int64_t>(fs::file_size(info->loadBundlePath)), info->filesize);
    auto bundle = Engine::AssetBundle::LoadFromFile(info->loadBundlePath);
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->GetAllAssetNames().empty());
    // Name and hash are recorded only after the file has opened as a bundle. The second start at
    // the end expects every bundle to count as present.
    registry.SaveCacheFile(info->bundle_name, info->hash.ToString(), nullptr);
    // A download cut short resumes with a range.
    const auto rest = Send(Engine::Net::HttpMethod::Get, info->url, {}, {{"Range", "bytes=10-"}});
    // The range starts at offset 10 and has no end, so a bundle of 1000 bytes answers 206 with
    // 990. No file is named, which leaves the finished download untouched.
    EXPECT_EQ(rest.responseCode, 206);
    EXPECT_EQ(static_cast<int64_t>(rest.body.size()), info->filesize - 10);
  }
  // Opened by a literal path, this also checks that the bundle lies directly in the data folder
  // under its bare name.
  auto config = Engine::AssetBundle::LoadFromFile((data_ / "scene_config").string());
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->LoadAsset("FieldConfig"));

  const auto video = Send(Engine::Net::HttpMethod::Head, server_.WebUrl() + "/movies/tutorial_video.mp4");
  ASSERT_TRUE(video.isSuccess());
  EXPECT_GT(video.contentLength, 0);

  // The second start runs in the same process, on the same registry object and data folder, so the
  // list of 28 from the first start must be gone too.
  ASSERT_EQ(Prepare(), true);
  EXPECT_TRUE(registry.GetDownloadList().empty());
  EXPECT_EQ(registry.GetNeedDownloadSize(), 0);
}

}  // namespace
