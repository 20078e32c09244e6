// The guide book's pictures against a loopback server: the guide list's
// address and folder, a picture kept readable and read from memory by the
// next widget, and a late answer for an earlier name never landing over the
// picture a widget shows now.
#include "ui/content/guide/guide_web_image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture2d.h"
#include "platform/widgets/texture_widget.h"
#include "support/http_pump.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"
#include "ui/content/guide/ui_guide_web_image.h"

namespace GuideWebImageTest {
namespace {

using Zov::Scene::Ui::Content::Guide::GuideWebImage;
using Zov::Scene::Ui::Content::Guide::UiGuideWebImage;
using ZovTest::LoopbackReply;

// A 2 by 2 picture of one colour. The red value tells the pictures apart, and PNG is lossless, so
// the same value comes back after decoding.
std::string GuidePng(uint8_t red) {
  Engine::Texture2D texture(2, 2);
  std::vector<Engine::Color32> pixels(4, Engine::Color32{red, 1, 2, 255});
  texture.SetPixels32(pixels);
  return texture.EncodeToPNG();
}

// Gives -1 for no texture, for one that is not a Texture2D and for one without pixels. No red
// value is negative, so a missing picture cannot pass for an expected one.
int GuideRed(const std::shared_ptr<Engine::Texture>& texture) {
  auto t2d = std::dynamic_pointer_cast<Engine::Texture2D>(texture);
  return t2d && !t2d->DrawnPixels().empty() ? t2d->DrawnPixels().front().r : -1;
}

// Every test gets an emptied folder for the stored pictures and its own loopback server, whose
// guide list names two pictures in the current language. The picture replies are left to the
// tests, which choose their colour and delay.
class GuideWebImageTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The process id keeps runs going on at the same time apart. Tests of one process can still
    // get the same name, so the folder is emptied first, or a picture stored by an earlier test
    // could be found in it.
    dir_ = std::filesystem::temp_directory_path() /
           ("zov_guide_image_" + std::to_string(::getpid()) + "_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Engine::Application::SetPersistentDataPath(dir_.string());
    auto banner = std::make_shared<Zov::Data::Target::BannerInfo>();
    banner->bannerInfo = std::make_shared<Zov::Data::Source::Packet::BannerInfo>();
    // The event list's address is one the server does not answer: the guide
    // store must read its own.
    banner->bannerInfo->banner_event_url = server_.BaseUrl() + "/banner/event";
    banner->bannerInfo->banner_event_filename = "event_images.json";
    banner->bannerInfo->banner_guide_url = server_.BaseUrl() + "/banner/guide";
    banner->bannerInfo->banner_guide_filename = "guide_images.json";
    Zov::Data::Manager::Common::SetBannerInfo(banner);
    // Read rather than fixed, so the list below names whatever language is set at the moment.
    lang_ = Zov::Data::SystemData::SystemLanguage();
    server_.Handle("/banner/guide/guide_images.json",
                   LoopbackReply::Json(R"({"images":[{"lang":")" + lang_ +
                                       R"(","time":9,"data":[{"file":"book_1.png","crc":11},{"file":"book_2.png","crc":12}]}]})"));
  }
  // The folder goes last, after the base fixture has shut down.
  void TearDown() override {
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  // Follows the list's entry: its language, then its time 9, then the file, so with the language
  // ENG book_1.png is at /banner/guide/ENG/9/book_1.png.
  std::string PicturePath(const std::string& file) const { return "/banner/guide/" + lang_ + "/9/" + file; }
  // Each comparison adds 1 when the path is the same and 0 when it is not.
  size_t Requests(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : server_.Requests()) n += r.path == path;
    return n;
  }
  // The texture widget is added first, so it is already there for the picture component, whose
  // Texture() gives it back.
  Engine::Ref<UiGuideWebImage> Widget() {
    auto object = Engine::SceneObject::Create("guide picture");
    object->AddComponent<Widgets::TextureWidget>();
    return object->AddComponent<UiGuideWebImage>();
  }

  std::filesystem::path dir_;
  std::string lang_;
  ZovTest::LoopbackHttpServer server_;
};

TEST_F(GuideWebImageTest, APictureComesFromTheGuideListAndStaysInMemoryReadable) {
  server_.Handle(PicturePath("book_1.png"), LoopbackReply::Text(GuidePng(150)));
  auto first = Widget();
  // The widget takes the name without its extension; the file fetched is book_1.png.
  first->MainName("book_1");
  // The list has to arrive before the picture's address is known, so this wait covers two answers.
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return first->Texture()->mainTexture() != nullptr; }));
  EXPECT_EQ(GuideRed(first->Texture()->mainTexture()), 150);
  auto picture = std::dynamic_pointer_cast<Engine::Texture2D>(first->Texture()->mainTexture());
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->isReadable) << "guide pictures stay readable";
  // On the device the folder has the language but not the list's time 9, which appears in the
  // address alone.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "GAME_GUIDE" / lang_ / "book_1.png"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "GAME_GUIDE" / "guide_images.json"));
  EXPECT_EQ(Requests("/banner/event/event_images.json"), 0u);
  EXPECT_EQ(GuideWebImage::_languageKeyPath(), lang_ + "/");

  // A second widget of the name is drawn from memory, at once.
  auto second = Widget();
  second->MainName("book_1");
  // No frame is stepped after the name is set, so the picture must be there already. The pointers
  // are compared: it is the same texture, not an equal copy.
  EXPECT_EQ(second->Texture()->mainTexture(), first->Texture()->mainTexture());
  EXPECT_EQ(Requests(PicturePath("book_1.png")), 1u);
}

TEST_F(GuideWebImageTest, ALateAnswerForAnEarlierNameDoesNotReplaceTheNewerPicture) {
  server_.Handle(PicturePath("book_1.png"), LoopbackReply::Text(GuidePng(150)));
  server_.Handle(PicturePath("book_2.png"), LoopbackReply::Slow(LoopbackReply::Text(GuidePng(40)), 0.2));
  bool got = false;
  // Loads book_1 into memory without a widget, so that it can be shown at once further down. Get
  // takes the file name with its extension, unlike MainName.
  GuideWebImage::Get("book_1.png").Subscribe([&](const std::shared_ptr<Engine::Texture>&) { got = true; });
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return got; }));

  auto image = Widget();
  // The order makes the case: the slow name is asked for first, so its answer comes after the
  // widget has been given the other one.
  image->MainName("book_2");  // slow, still on its way
  image->MainName("book_1");  // in memory: shown at once
  EXPECT_EQ(GuideRed(image->Texture()->mainTexture()), 150);
  // The slow picture arrives for another waiter; the widget has moved on.
  bool late = false;
  // Set for a real texture and not for an empty answer, so a failed download cannot end the wait
  // as if the picture had come.
  GuideWebImage::Get("book_2.png").Subscribe([&](const std::shared_ptr<Engine::Texture>& t) { late = t != nullptr; });
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return late; }));
  // Some more frames, in case the widget's own answer is delivered after this waiter's.
  StepFrames(3);
  // A red of 40 here would mean that the late picture had replaced the newer one.
  EXPECT_EQ(GuideRed(image->Texture()->mainTexture()), 150);
}

}  // namespace
}  // namespace GuideWebImageTest
