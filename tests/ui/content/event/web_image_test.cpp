// The event pictures of the content network against a loopback server: the
// list fetched once however many widgets wait for it, a picture downloaded
// once and read from the data folder on the next start, a changed checksum
// fetched again, a picture the list does not name left to the widget's own
// texture with the loader's error line, and each language with its own set,
// folder and place in memory.
#include "ui/content/event/web_image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture2d.h"
#include "platform/widgets/texture_widget.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"
#include "ui/content/event/ui_web_image.h"

namespace WebImageTest {
namespace {

using Zov::Scene::Ui::Content::Event::UiWebImage;
using Zov::Scene::Ui::Content::Event::WebImage;
using ZovTest::LoopbackReply;

std::string Png(uint8_t red) {
  Engine::Texture2D texture(3, 2);
  std::vector<Engine::Color32> pixels(6, Engine::Color32{red, 10, 20, 255});
  texture.SetPixels32(pixels);
  return texture.EncodeToPNG();
}

class WebImageTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("zov_web_image_" + std::to_string(::getpid()) + "_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Start();
    lang_ = Zov::Data::SystemData::SystemLanguage();
    resources_ = Engine::Application::resourcesPath();
  }
  void TearDown() override {
    if (Zov::Data::SystemData::SystemLanguage() != lang_) Zov::Data::SystemData::SetSystemLanguage(lang_);
    Engine::Application::SetResourcesPath(resources_);
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  // What a start of the client gives the loader: the data folder and the
  // gateway's banner record.
  void Start() {
    Engine::Application::SetPersistentDataPath(dir_.string());
    auto banner = std::make_shared<Zov::Data::Target::BannerInfo>();
    banner->bannerInfo = std::make_shared<Zov::Data::Source::Packet::BannerInfo>();
    banner->bannerInfo->banner_event_url = server_.BaseUrl() + "/banner/event";
    banner->bannerInfo->banner_event_filename = "event_images.json";
    Zov::Data::Manager::Common::SetBannerInfo(banner);
  }
  void ServeList(int64_t crc) {
    server_.Handle("/banner/event/event_images.json",
                   LoopbackReply::Json(R"({"images":[{"lang":")" + lang_ + R"(","time":5,"data":[{"file":"101_list.png","crc":)" +
                                       std::to_string(crc) + "}]}]}"));
  }
  std::string PicturePath() const { return "/banner/event/" + lang_ + "/5/101_list.png"; }
  size_t Requests(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : server_.Requests()) n += r.path == path;
    return n;
  }
  std::shared_ptr<Engine::Texture> Fetch(const std::string& file) {
    bool got = false;
    std::shared_ptr<Engine::Texture> texture;
    WebImage::Get(file).Subscribe([&](const std::shared_ptr<Engine::Texture>& t) {
      got = true;
      texture = t;
    });
    EXPECT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return got; })) << file;
    return texture;
  }
  static int Red(const std::shared_ptr<Engine::Texture>& texture) {
    auto t2d = std::dynamic_pointer_cast<Engine::Texture2D>(texture);
    return t2d && !t2d->DrawnPixels().empty() ? t2d->DrawnPixels().front().r : -1;
  }

  std::filesystem::path dir_;
  std::string lang_;
  std::string resources_;
  ZovTest::LoopbackHttpServer server_;
};

TEST_F(WebImageTest, APictureIsDownloadedOnceAndReadFromTheDataFolderOnTheNextStart) {
  ServeList(7);
  server_.Handle(PicturePath(), LoopbackReply::Text(Png(200)));
  // Two widgets wait for the list at once: one download serves both.
  auto root = Engine::SceneObject::Create("pictures");
  Engine::Ref<UiWebImage> images[2];
  for (auto& image : images) {
    auto object = Engine::SceneObject::Create("picture");
    object->transform()->SetParent(root->transform(), false);
    object->AddComponent<Widgets::TextureWidget>();
    image = object->AddComponent<UiWebImage>();
    image->Part("list");
    image->MainName("101");
  }
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] {
    return images[0]->Texture()->mainTexture() && images[1]->Texture()->mainTexture();
  }));
  EXPECT_EQ(Requests("/banner/event/event_images.json"), 1u);
  EXPECT_EQ(Requests(PicturePath()), 1u) << "the second request joined the first or read the folder";
  EXPECT_EQ(Red(images[0]->Texture()->mainTexture()), 200);
  EXPECT_EQ(images[0]->Texture()->mainTexture(), WebImage::GetTexture("101_list.png"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / WebImage::kDirectory / lang_ / "101_list.png"));

  // The next start: the list comes again, the picture from the folder.
  Engine::StaticReset::ResetAll();
  Start();
  ServeList(7);
  EXPECT_FALSE(WebImage::GetTexture("101_list.png")) << "a new process decodes anew";
  EXPECT_EQ(Red(Fetch("101_list.png")), 200);
  EXPECT_EQ(Requests(PicturePath()), 1u);

  // A changed checksum on the server: fetched again and kept.
  Engine::StaticReset::ResetAll();
  Start();
  ServeList(4294967303);
  server_.Handle(PicturePath(), LoopbackReply::Text(Png(90)));
  EXPECT_EQ(Red(Fetch("101_list.png")), 90);
  EXPECT_EQ(Requests(PicturePath()), 2u);
}

// A carousel card culled from view, or a HUD hidden, while its picture is on
// the way: the queue still fetches it, and those bytes must be kept, or the
// card's next turn fetches the same picture again.
TEST_F(WebImageTest, APictureHiddenWhileItDownloadsIsKeptAndNotFetchedAgainWhenShown) {
  ServeList(7);
  server_.Handle(PicturePath(), LoopbackReply::Slow(LoopbackReply::Text(Png(200)), 0.3));
  auto object = Engine::SceneObject::Create("picture");
  object->AddComponent<Widgets::TextureWidget>();
  auto image = object->AddComponent<UiWebImage>();
  image->Part("list");
  image->MainName("101");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return Requests(PicturePath()) == 1; }));
  image->enabled(false);
  const auto saved = dir_ / WebImage::kDirectory / lang_ / "101_list.png";
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return std::filesystem::exists(saved); }))
      << "the bytes that came for a hidden picture were thrown away";
  StepFrames(3);
  EXPECT_EQ(image->Texture()->mainTexture(), nullptr) << "a hidden picture's answer lands on nothing";

  image->enabled(true);
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return image->Texture()->mainTexture() != nullptr; }));
  EXPECT_EQ(Red(image->Texture()->mainTexture()), 200);
  EXPECT_EQ(Requests(PicturePath()), 1u) << "shown again, the picture came from the folder";
}

TEST_F(WebImageTest, APictureTheListDoesNotNameLeavesTheWidgetAsItWas) {
  ServeList(7);
  auto object = Engine::SceneObject::Create("picture");
  auto widget = object->AddComponent<Widgets::TextureWidget>();
  auto own = std::make_shared<Engine::Texture2D>(1, 1);
  widget->mainTexture(own);
  ZovTest::LogCapture log;
  auto image = object->AddComponent<UiWebImage>();
  image->Part("page");
  image->MainName("999");
  EXPECT_EQ(Fetch("999_page.png"), nullptr);
  StepFrames(2);
  EXPECT_EQ(widget->mainTexture(), own);
  EXPECT_TRUE(log.Has("Invalid CDN File : " + server_.BaseUrl() + "/banner/event/" + lang_ + "/5/999_page.png"));
  // The same name again starts no load; a disabled widget loads when enabled.
  const int loads = image->LoadCount();
  image->MainName("999");
  EXPECT_EQ(image->LoadCount(), loads);
  image->enabled(false);
  image->MainName("101");
  EXPECT_EQ(image->LoadCount(), loads);
  image->enabled(true);
  EXPECT_EQ(image->LoadCount(), loads + 1);
  EXPECT_EQ(image->LoadedFileName(), "101_page.png");
}

// A pooled card given another event: the last event's picture goes at once,
// whether the new name has no picture, has none yet, or is empty.
TEST_F(WebImageTest, AnotherNameShowsNothingOfTheLastPicture) {
  ServeList(7);
  server_.Handle(PicturePath(), LoopbackReply::Text(Png(200)));
  auto object = Engine::SceneObject::Create("picture");
  auto widget = object->AddComponent<Widgets::TextureWidget>();
  auto own = std::make_shared<Engine::Texture2D>(1, 1);
  widget->mainTexture(own);
  auto image = object->AddComponent<UiWebImage>();
  image->Part("list");
  image->MainName("101");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return widget->mainTexture() != own; }));
  ASSERT_EQ(Red(widget->mainTexture()), 200);

  image->MainName("999");
  EXPECT_EQ(widget->mainTexture(), own) << "not the last event's picture while the new one loads";
  EXPECT_EQ(Fetch("999_list.png"), nullptr);
  StepFrames(2);
  EXPECT_EQ(widget->mainTexture(), own) << "nor after the new one failed";

  image->MainName("101");
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return widget->mainTexture() != own; }));
  image->MainName("");
  EXPECT_EQ(widget->mainTexture(), own) << "an empty name shows no event's picture";
}

// Each language has its own set on the server, its own folder and its own
// place in memory: after a change of language the next picture is fetched
// from that language's set, and the other language's picture, still held,
// is not shown for it.
TEST_F(WebImageTest, ALanguageChangeFetchesThatLanguagesPictureAndShowsNoneOfTheOther) {
  // The language codes are checked against the client's own list of them.
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  const std::string other = lang_ == "KOR" ? "ENG" : "KOR";
  server_.Handle("/banner/event/event_images.json",
                 LoopbackReply::Json(R"({"images":[{"lang":")" + lang_ + R"(","time":5,"data":[{"file":"101_list.png","crc":7}]},)" +
                                     R"({"lang":")" + other + R"(","time":6,"data":[{"file":"101_list.png","crc":8}]}]})"));
  server_.Handle(PicturePath(), LoopbackReply::Text(Png(200)));
  const std::string otherPath = "/banner/event/" + other + "/6/101_list.png";
  server_.Handle(otherPath, LoopbackReply::Text(Png(90)));
  ASSERT_EQ(Red(Fetch("101_list.png")), 200);
  const auto first = WebImage::GetTexture("101_list.png");
  ASSERT_TRUE(first);

  Zov::Data::SystemData::SetSystemLanguage(other);
  ASSERT_EQ(Zov::Data::SystemData::SystemLanguage(), other);
  EXPECT_FALSE(WebImage::GetTexture("101_list.png")) << "the other language's picture is not this one's";
  EXPECT_EQ(Red(Fetch("101_list.png")), 90);
  EXPECT_EQ(Requests(otherPath), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir_ / WebImage::kDirectory / other / "101_list.png"));

  Zov::Data::SystemData::SetSystemLanguage(lang_);
  EXPECT_EQ(WebImage::GetTexture("101_list.png"), first) << "held in memory for its own language";
  EXPECT_EQ(Requests(PicturePath()), 1u);
}

// A list without an element for the interface language gains an empty one
// (no files, stamp 0) as soon as the language's files are asked for.
TEST_F(WebImageTest, AListWithoutTheLanguageGainsAnEmptyElementForIt) {
  WebImage::CrcData list;
  list.images.emplace_back();
  list.images.back().lang = lang_ == "KOR" ? "ENG" : "KOR";
  list.images.back().time = 9;
  EXPECT_FALSE(list.HasFileData("101_list.png"));
  ASSERT_EQ(list.images.size(), 2u);
  EXPECT_EQ(list.images.back().lang, lang_);
  EXPECT_TRUE(list.images.back().data.empty());
  EXPECT_EQ(list.GetTime(), std::optional<std::string>("0"));
  EXPECT_EQ(list.images.size(), 2u) << "added once";
}

}  // namespace
}  // namespace WebImageTest
