// The package pictures against a loopback content server: many widgets that
// ask before the list is in share its one download, a picture already in
// memory is shown without a stream, another interface language is its own
// cache and folder, and the name rules (same name, empty name, a disabled
// widget, a newer name over a pending load) leave the widget as they should.
#include "screens/store/image/web_image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture2d.h"
#include "platform/widgets/texture_widget.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"
#include "screens/store/image/ui_package_web_image.h"

namespace PackageWebImageTest {
namespace {

using Zov::Scene::Ui::Content::StoreBM::UiPackageWebImage;
using Zov::Scene::Ui::Content::StoreBM::WebImage;
using ZovTest::LoopbackReply;

std::string PackagePng(uint8_t red) {
  Engine::Texture2D texture(3, 2);
  std::vector<Engine::Color32> pixels(6, Engine::Color32{red, 10, 20, 255});
  texture.SetPixels32(pixels);
  return texture.EncodeToPNG();
}

int PackageRed(const std::shared_ptr<Engine::Texture>& texture) {
  auto t2d = std::dynamic_pointer_cast<Engine::Texture2D>(texture);
  return t2d && !t2d->DrawnPixels().empty() ? t2d->DrawnPixels().front().r : -1;
}

class PackageWebImageTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("zov_package_image_" + std::to_string(::getpid()) + "_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Engine::Application::SetPersistentDataPath(dir_.string());
    Language("ENG");
    auto banner = std::make_shared<Zov::Data::Target::BannerInfo>();
    banner->bannerInfo = std::make_shared<Zov::Data::Source::Packet::BannerInfo>();
    banner->bannerInfo->banner_package_url = server_.BaseUrl() + "/cdn/package";
    banner->bannerInfo->banner_package_filename = "package_images.json";
    Zov::Data::Manager::Common::SetBannerInfo(banner);
    // Two languages, each with its own version stamp and pictures.
    server_.Handle("/cdn/package/package_images.json",
                   LoopbackReply::Json(R"({"images":[)"
                                       R"({"lang":"ENG","time":3,"data":[{"file":"pkg_a.png","crc":11},{"file":"pkg_b.png","crc":12}]},)"
                                       R"({"lang":"KOR","time":8,"data":[{"file":"pkg_a.png","crc":21}]}]})"));
    server_.Handle("/cdn/package/ENG/3/pkg_a.png", LoopbackReply::Text(PackagePng(200)));
    server_.Handle("/cdn/package/ENG/3/pkg_b.png", LoopbackReply::Text(PackagePng(150)));
    server_.Handle("/cdn/package/KOR/8/pkg_a.png", LoopbackReply::Text(PackagePng(70)));
  }
  void TearDown() override {
    Engine::PlayerPrefs::DeleteAll();
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  // The interface language as the options page leaves it stored.
  static void Language(const std::string& code) {
    Engine::PlayerPrefs::SetString(std::string(Zov::Data::SystemData::_prefText) + "SystemLanguage", code);
  }
  size_t Requests(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : server_.Requests()) n += r.path == path;
    return n;
  }
  // A texture widget carrying the component, with a texture of its own.
  Engine::Ref<UiPackageWebImage> MakeImage(const std::shared_ptr<Engine::Texture>& own = nullptr) {
    auto object = Engine::SceneObject::Create("package picture");
    auto widget = object->AddComponent<Widgets::TextureWidget>();
    if (own) widget->mainTexture(own);
    return object->AddComponent<UiPackageWebImage>();
  }
  static std::shared_ptr<Engine::Texture> Shown(const Engine::Ref<UiPackageWebImage>& image) {
    return image->UiTexture()->mainTexture();
  }

  std::filesystem::path dir_;
  ZovTest::LoopbackHttpServer server_;
};

TEST_F(PackageWebImageTest, WidgetsWaitingForTheListShareOneDownloadAndACachedPictureShowsAtOnce) {
  std::vector<Engine::Ref<UiPackageWebImage>> images;
  for (const char* name : {"pkg_a", "pkg_a", "pkg_b"}) {
    images.push_back(MakeImage());
    images.back()->MainName(name);
  }
  EXPECT_FALSE(WebImage::IsInitialized());
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] {
    for (const auto& image : images) {
      if (!Shown(image)) return false;
    }
    return true;
  }));
  EXPECT_EQ(Requests("/cdn/package/package_images.json"), 1u);
  EXPECT_EQ(PackageRed(Shown(images[0])), 200);
  EXPECT_EQ(PackageRed(Shown(images[1])), 200);
  EXPECT_EQ(PackageRed(Shown(images[2])), 150);
  EXPECT_TRUE(std::filesystem::exists(dir_ / WebImage::kDirectory / "ENG" / "pkg_a.png"));
  // Two widgets that asked for one file before it was cached: the cache keeps
  // one texture, which the next widget shows in the same call, with no request.
  auto cached = WebImage::GetTexture("pkg_a.png");
  ASSERT_TRUE(cached);
  const size_t before = server_.Requests().size();
  auto late = MakeImage();
  late->MainName("pkg_a");
  EXPECT_EQ(Shown(late), cached) << "a picture in memory is shown at once";
  StepFrames(3);
  EXPECT_EQ(server_.Requests().size(), before);
}

TEST_F(PackageWebImageTest, AnotherLanguageIsItsOwnCacheAndFolder) {
  auto image = MakeImage();
  image->MainName("pkg_a");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return Shown(image) != nullptr; }));
  EXPECT_EQ(PackageRed(Shown(image)), 200);

  Language("KOR");
  EXPECT_FALSE(WebImage::GetTexture("pkg_a.png")) << "the English picture is not the Korean one";
  auto korean = MakeImage();
  korean->MainName("pkg_a");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return Shown(korean) != nullptr; }));
  EXPECT_EQ(PackageRed(Shown(korean)), 70);
  EXPECT_EQ(Requests("/cdn/package/KOR/8/pkg_a.png"), 1u);
  EXPECT_EQ(Requests("/cdn/package/package_images.json"), 1u) << "the list is fetched once a process";
  EXPECT_TRUE(std::filesystem::exists(dir_ / WebImage::kDirectory / "KOR" / "pkg_a.png"));
  EXPECT_EQ(PackageRed(WebImage::GetTexture("pkg_a.png")), 70);
}

TEST_F(PackageWebImageTest, TheNameRulesLeaveTheWidgetAsItWas) {
  auto own = std::make_shared<Engine::Texture2D>(1, 1);
  auto image = MakeImage(own);
  ZovTest::LogCapture log;

  // A picture the list does not name: no bytes, the widget keeps its own.
  image->MainName("pkg_missing");
  StepFrames(1);
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] {
    return log.Has("Invalid CDN File : " + server_.BaseUrl() + "/cdn/package/ENG/3/pkg_missing.png");
  }));
  StepFrames(2);
  EXPECT_EQ(Shown(image), own);
  const int loads = image->LoadCount();
  image->MainName("pkg_missing");
  EXPECT_EQ(image->LoadCount(), loads) << "the same name starts no load, even after a failed one";

  // A disabled widget only keeps the name; enabling it loads.
  image->enabled(false);
  image->MainName("pkg_a");
  EXPECT_EQ(image->LoadCount(), loads);
  image->enabled(true);
  EXPECT_EQ(image->LoadedFileName(), "pkg_a.png");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return Shown(image) != own; }));
  EXPECT_EQ(PackageRed(Shown(image)), 200);
}

// A pooled slot or popup given another package: the last package's picture
// goes at once, whether the new name has no picture, has none yet, or is
// empty; the widget shows its own until the new picture is in.
TEST_F(PackageWebImageTest, AnotherNameShowsNothingOfTheLastPicture) {
  auto own = std::make_shared<Engine::Texture2D>(1, 1);
  auto image = MakeImage(own);
  image->MainName("pkg_a");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return Shown(image) != own; }));
  ASSERT_EQ(PackageRed(Shown(image)), 200);

  ZovTest::LogCapture log;
  image->MainName("pkg_missing");
  EXPECT_EQ(Shown(image), own) << "not the last package's picture while the new one loads";
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] {
    return log.Has("Invalid CDN File : " + server_.BaseUrl() + "/cdn/package/ENG/3/pkg_missing.png");
  }));
  StepFrames(2);
  EXPECT_EQ(Shown(image), own) << "nor after the new one failed";

  image->MainName("pkg_b");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return Shown(image) != own; }));
  EXPECT_EQ(PackageRed(Shown(image)), 150);
  image->MainName("");
  StepFrames(2);
  EXPECT_EQ(Shown(image), own) << "an empty name shows no package's picture";
}

TEST_F(PackageWebImageTest, ANewerNameWinsOverALoadStillOnTheWay) {
  auto image = MakeImage();
  image->MainName("pkg_a");
  image->MainName("pkg_b");  // before the list is in
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return Shown(image) != nullptr; }));
  StepFrames(5);
  EXPECT_EQ(PackageRed(Shown(image)), 150);
  EXPECT_EQ(Requests("/cdn/package/ENG/3/pkg_a.png"), 0u) << "the cancelled load fetched nothing";
}

}  // namespace
}  // namespace PackageWebImageTest
