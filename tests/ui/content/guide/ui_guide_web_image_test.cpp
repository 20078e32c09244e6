// The guide book's pictures against a loopback content server: their own
// list and folder, apart from the event pictures, one download shared by the
// widgets that ask before the list is in, the picture kept on the device and
// in memory, and a picture the list does not name leaving the widget as it is.
#include "ui/content/guide/ui_guide_web_image.h"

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
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"
#include "ui/content/guide/guide_web_image.h"

namespace GuideWebImageWidgetTest {
namespace {

using Zov::Scene::Ui::Content::Guide::GuideWebImage;
using Zov::Scene::Ui::Content::Guide::UiGuideWebImage;
using ZovTest::LoopbackReply;

// The pixel list has to fill the picture: 3 by 2 makes 6.
std::string GuidePng(uint8_t red) {
  Engine::Texture2D texture(3, 2);
  std::vector<Engine::Color32> pixels(6, Engine::Color32{red, 10, 20, 255});
  texture.SetPixels32(pixels);
  return texture.EncodeToPNG();
}

// The server knows one guide picture, in one language, and the tests count the requests it
// receives to see what was shared and what was never asked for. The widgets are read through their
// TextureWidget, as the player would see them.
class GuideWebImageWidget : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("zov_guide_image_" + std::to_string(::getpid()) + "_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The name can repeat within a process, and a picture left from an earlier test would spare
    // the download that is counted here.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Engine::Application::SetPersistentDataPath(dir_.string());
    // Fixes the language, because the list below has an entry for ENG alone and the picture's
    // address contains it.
    Engine::PlayerPrefs::SetString(std::string(Zov::Data::SystemData::_prefText) + "SystemLanguage", "ENG");
    auto banner = std::make_shared<Zov::Data::Target::BannerInfo>();
    banner->bannerInfo = std::make_shared<Zov::Data::Source::Packet::BannerInfo>();
    banner->bannerInfo->banner_guide_url = server_.BaseUrl() + "/cdn/guide";
    banner->bannerInfo->banner_guide_filename = "guide_images.json";
    // The event list gets a real but different address, so a mix-up of the two lists would show as
    // a request under /cdn/event.
    banner->bannerInfo->banner_event_url = server_.BaseUrl() + "/cdn/event";
    banner->bannerInfo->banner_event_filename = "event_images.json";
    Zov::Data::Manager::Common::SetBannerInfo(banner);
    server_.Handle("/cdn/guide/guide_images.json",
                   LoopbackReply::Json(R"({"images":[{"lang":"ENG","time":5,"data":[{"file":"book_1.png","crc":31}]}]})"));
    // Made of the guide address, the language, the list's time 5 and the file name.
    server_.Handle("/cdn/guide/ENG/5/book_1.png", LoopbackReply::Text(GuidePng(120)));
  }
  void TearDown() override {
    // Clears the language set in SetUp, which would otherwise carry over into later tests.
    Engine::PlayerPrefs::DeleteAll();
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  size_t Requests(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : server_.Requests()) n += r.path == path;
    return n;
  }
  static Engine::Ref<UiGuideWebImage> MakeImage() {
    auto object = Engine::SceneObject::Create("guide picture");
    object->AddComponent<Widgets::TextureWidget>();
    return object->AddComponent<UiGuideWebImage>();
  }
  // Null as long as no picture has been put on the widget.
  static std::shared_ptr<Engine::Texture> Shown(const Engine::Ref<UiGuideWebImage>& image) {
    return image->GetComponent<Widgets::TextureWidget>()->mainTexture();
  }

  std::filesystem::path dir_;
  ZovTest::LoopbackHttpServer server_;
};

TEST_F(GuideWebImageWidget, ThePictureComesFromTheGuideListIntoItsOwnFolderOnceForAllWidgets) {
  auto first = MakeImage();
  auto second = MakeImage();
  // Both names are set before a frame is stepped, so the list is not in yet and both widgets have
  // to wait for the same answer.
  first->MainName("book_1");
  second->MainName("book_1");
  EXPECT_EQ(first->ImageFileName(), "book_1.png");
  // Waits for both, since one shared download has to reach each of the widgets that asked.
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return Shown(first) && Shown(second); }));
  EXPECT_EQ(Requests("/cdn/guide/guide_images.json"), 1u);
  EXPECT_EQ(Requests("/cdn/guide/ENG/5/book_1.png"), 1u) << "the two widgets share one download";
  EXPECT_EQ(Requests("/cdn/event/event_images.json"), 0u) << "the event pictures' list is not the guide's";
  EXPECT_TRUE(std::filesystem::exists(dir_ / "GAME_GUIDE" / "ENG" / "book_1.png"));
  auto t2d = std::dynamic_pointer_cast<Engine::Texture2D>(Shown(first));
  ASSERT_TRUE(t2d);
  EXPECT_TRUE(t2d->isReadable) << "a guide picture stays readable";

  // Memory serves a third widget at once.
  auto third = MakeImage();
  third->MainName("book_1");
  // Checked without stepping a frame, and by pointer: the third widget shows the very texture the
  // first one holds.
  EXPECT_EQ(Shown(third), Shown(first));
}

TEST_F(GuideWebImageWidget, APictureTheListDoesNotNameLeavesTheWidgetAsItIs) {
  auto image = MakeImage();
  // A texture of the widget's own, recognised by its pointer at the end. An empty widget could not
  // show whether the picture had been cleared.
  auto own = std::make_shared<Engine::Texture2D>(2, 2);
  image->GetComponent<Widgets::TextureWidget>()->mainTexture(own);
  image->MainName("book_9");
  // Until the list is in, an unchanged widget proves nothing: the name might still be waiting to
  // be looked up.
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return GuideWebImage::IsInitialized(); }));
  // One second of frames, 20 times 0.05, gives a wrong request or a cleared picture time to show.
  for (int i = 0; i < 20; ++i) StepFrame(0.05);
  EXPECT_EQ(Shown(image), own);
  // This is the address the picture would have had if the list named it.
  EXPECT_EQ(Requests("/cdn/guide/ENG/5/book_9.png"), 0u);
}

}  // namespace
}  // namespace GuideWebImageWidgetTest
