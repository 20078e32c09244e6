// The event and guide pictures when the content network has none: each
// widget shows its stand-in from the UI textures ("default_<part>" for an
// event picture, "img_commandbook_default" for a guide picture), and keeps
// what it shows when the bundle lacks the stand-in too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture2d.h"
#include "platform/widgets/texture_widget.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"
#include "ui/content/event/ui_web_image.h"
#include "ui/content/guide/ui_guide_web_image.h"
#include "ui/framework/ui_framework_seams.h"

namespace WebImageFallbackTest {
namespace {

using Zov::Scene::Ui::Content::Event::UiWebImage;
using Zov::Scene::Ui::Content::Guide::UiGuideWebImage;
using ZovTest::LoopbackReply;

class WebImageFallbackTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The pid keeps processes running side by side out of each other's directory, and clearing it
    // before use means that nothing is left from an earlier run under the same name.
    dir_ = std::filesystem::temp_directory_path() /
           ("zov_web_fallback_" + std::to_string(::getpid()) + "_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Engine::Application::SetPersistentDataPath(dir_.string());
    auto banner = std::make_shared<Zov::Data::Target::BannerInfo>();
    banner->bannerInfo = std::make_shared<Zov::Data::Source::Packet::BannerInfo>();
    banner->bannerInfo->banner_event_url = server_.BaseUrl() + "/banner/event";
    banner->bannerInfo->banner_event_filename = "event_images.json";
    banner->bannerInfo->banner_guide_url = server_.BaseUrl() + "/banner/guide";
    banner->bannerInfo->banner_guide_filename = "guide_images.json";
    Zov::Data::Manager::Common::SetBannerInfo(banner);
    const std::string lang = Zov::Data::SystemData::SystemLanguage();
    // Both lists name one picture, which none of the widgets below asks for.
    server_.Handle("/banner/event/event_images.json",
                   LoopbackReply::Json(R"({"images":[{"lang":")" + lang +
                                       R"(","time":5,"data":[{"file":"101_list.png","crc":1}]}]})"));
    server_.Handle("/banner/guide/guide_images.json",
                   LoopbackReply::Json(R"({"images":[{"lang":")" + lang +
                                       R"(","time":9,"data":[{"file":"book_1.png","crc":1}]}]})"));
    Zov::Scene::Ui::FrameworkSeamsOf().LoadUiTexture = [this](const std::string& name) -> std::shared_ptr<Engine::Texture> {
      asked_.push_back(name);
      auto it = bundle_.find(name);
      return it == bundle_.end() ? nullptr : it->second;
    };
  }
  void TearDown() override {
    // The lambda captures this, and gtest destroys the fixture after the test, so it must not stay
    // behind in the shared seams.
    Zov::Scene::Ui::FrameworkSeamsOf().LoadUiTexture = nullptr;
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::shared_ptr<Engine::Texture> InBundle(const std::string& name) {
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    texture->name = name;
    bundle_[name] = texture;
    return texture;
  }
  template <class TImage>
  std::pair<Engine::Ref<Widgets::TextureWidget>, Engine::Ref<TImage>> Picture(const std::string& part) {
    auto object = Engine::SceneObject::Create("picture");
    auto widget = object->AddComponent<Widgets::TextureWidget>();
    // own_ goes in before the image component is added, so finding it later means the first
    // texture was kept or put back.
    widget->mainTexture(own_);
    auto image = object->AddComponent<TImage>();
    if constexpr (std::is_same_v<TImage, UiWebImage>) image->Part(part);
    return {widget, image};
  }
  // Steps the loop until the fallback was asked for `count` times (or ten
  // seconds passed): the loopback answer's arrival depends on the machine's
  // load, not on a number of frames.
  void StepUntilAsked(size_t count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (asked_.size() < count && std::chrono::steady_clock::now() < until) {
      StepFrames(1);
      usleep(1000);
    }
    // asked_ grows inside the seam call, before the caller has its answer; the extra frames leave
    // time for the texture to be set.
    StepFrames(2);
  }

  std::filesystem::path dir_;
  ZovTest::LoopbackHttpServer server_;
  std::map<std::string, std::shared_ptr<Engine::Texture>> bundle_;
  std::vector<std::string> asked_;
  std::shared_ptr<Engine::Texture> own_ = std::make_shared<Engine::Texture2D>(1, 1);
};

TEST_F(WebImageFallbackTest, AnEventWithoutAPictureShowsTheStandInOfItsPartOrKeepsItsTextureWithoutOne) {
  const auto page = InBundle("default_page");
  auto [pageWidget, pageImage] = Picture<UiWebImage>("page");
  auto [hudWidget, hudImage] = Picture<UiWebImage>("hud");
  pageImage->MainName("118");
  hudImage->MainName("118");
  StepUntilAsked(2);
  EXPECT_EQ(asked_, (std::vector<std::string>{"default_page", "default_hud"}));
  EXPECT_EQ(pageWidget->mainTexture(), page) << "the part's stand-in";
  EXPECT_EQ(hudWidget->mainTexture(), own_) << "no stand-in in the bundle: the widget keeps its texture";
}

TEST_F(WebImageFallbackTest, AGuidePictureTheListLacksShowsTheGuidesStandIn) {
  const auto standIn = InBundle("img_commandbook_default");
  auto [widget, image] = Picture<UiGuideWebImage>("");
  // The guide list names only book_1.png, so there is nothing to load for book_9.
  image->MainName("book_9");
  StepUntilAsked(1);
  EXPECT_EQ(asked_, (std::vector<std::string>{"img_commandbook_default"}));
  EXPECT_EQ(widget->mainTexture(), standIn);
}

// A pooled guide page given another book: the last book's picture goes at
// once, whether the new one has no picture or the name is empty.
TEST_F(WebImageFallbackTest, AGuidePictureGivenAnotherNameShowsNothingOfTheLastBook) {
  Engine::Texture2D png(2, 2);
  png.SetPixels32(std::vector<Engine::Color32>(4, Engine::Color32{200, 10, 20, 255}));
  // The path is made of the guide address, the language, the list's time 9 and the file name, so a
  // change to that time in SetUp must be made here too.
  server_.Handle("/banner/guide/" + Zov::Data::SystemData::SystemLanguage() + "/9/book_1.png",
                 LoopbackReply::Text(png.EncodeToPNG()));
  auto [widget, image] = Picture<UiGuideWebImage>("");
  image->MainName("book_1");
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (widget->mainTexture() == own_ && std::chrono::steady_clock::now() < until) {
    StepFrames(1);
    usleep(1000);
  }
  // Without this the checks below would also pass on a widget that never showed book_1.
  ASSERT_NE(widget->mainTexture(), own_) << "the first book's picture came";
  image->MainName("book_9");
  // Read with no frame stepped since MainName, so the old picture has to go within that call.
  EXPECT_EQ(widget->mainTexture(), own_) << "not the last book's picture while the new one loads";
  // book_1 caused no ask, so the first one is book_9's; bundle_ is empty in this test, so it gets
  // null.
  StepUntilAsked(1);
  EXPECT_EQ(widget->mainTexture(), own_) << "nor after the new one failed without a stand-in";
  image->MainName("");
  EXPECT_EQ(widget->mainTexture(), own_);
}

}  // namespace
}  // namespace WebImageFallbackTest
