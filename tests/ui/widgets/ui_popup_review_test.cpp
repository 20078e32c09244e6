// The review request popup: its three ways out, and the review page opened
// from the build's setting only after the device remembers the visit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/store/settings/system_data.h"
#include "platform/engine/application.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/ui_popup_review.h"
#include "widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Popup::UiPopupReview;

// Drives the review popup through real taps and the back key, then checks what was left behind:
// the stored visit flag, the list of opened URLs and whether the popup is still open. Each test
// gets its own resources folder holding a small BuildedOption.json, so a test can change the
// build's review URL by rewriting that file before it opens the popup.
class UiPopupReviewTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    InstallFrames({"ui_frame/UiPopupReview"});
    // The build's own settings, in a resources folder of the test's; the
    // templates are read already.
    folder = std::filesystem::temp_directory_path() / ("review_test_" + std::to_string(::getpid()));
    // The process id in the name keeps test processes running at once apart. Tests within one
    // process reuse the same path, so TearDown has to remove it.
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything can read it.
    std::ofstream(folder / "BuildedOption.json")
        << R"({"patch_type":"dev","store_type":"Google","build_aab":false,"review_url":"market://details?id=test.game"})";
    Engine::Application::SetResourcesPath(folder.string());
  }
  void TearDown() override {
    // The base teardown points the resources path away from the folder first; only then is the
    // folder deleted.
    WidgetsFixture::TearDown();
    std::filesystem::remove_all(folder);
  }
  Ref<UiPopupReview> Open() { return OpenPopup<UiPopupReview>(false, false); }

  std::filesystem::path folder;
};

TEST_F(UiPopupReviewTest, ShowsItsTextsAndOnlyTheMoveButtonStoresTheVisitAndOpensThePage) {
  struct Case {
    const char* name;
    // Takes the popup as an argument because every case opens its own.
    std::function<void(const Ref<UiPopupReview>&)> leave;
    int stored;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"later", [this](const Ref<UiPopupReview>& p) { Tap(p->buttonLater); }, 0, {}},
      {"close", [this](const Ref<UiPopupReview>& p) { Tap(p->buttonClose); }, 0, {}},
      {"back key", [this](const Ref<UiPopupReview>&) { BackKey(); }, 0, {}},
      {"move", [this](const Ref<UiPopupReview>& p) { Tap(p->buttonMove); }, 1, {"market://details?id=test.game"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag outlives a popup, so it is cleared per case; otherwise a 1 left by an earlier visit
    // would fail the cases expecting 0.
    Zov::Data::SystemData::SetReviewAccess(0);
    const size_t before = Engine::Application::openedURLs().size();
    auto popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->labelTitle->text(), "Enjoying the game?");
    EXPECT_EQ(popup->labelMove->text(), "Rate now");
    EXPECT_EQ(popup->labelLater->text(), "Later");
    c.leave(popup);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(Zov::Data::SystemData::ReviewAccess(), c.stored);
    const auto& urls = Engine::Application::openedURLs();
    // The URL list is only compared from the count taken before opening: with two entries already
    // there, the slice starts at index 2 and holds just this case's URLs.
    EXPECT_EQ(std::vector<std::string>(urls.begin() + static_cast<std::ptrdiff_t>(before), urls.end()), c.opened);
  }
}

TEST_F(UiPopupReviewTest, TheVisitIsStoredBeforeThePageOpensAndWithoutAPageToOpen) {
  // A build without a review page: nothing to open, the visit still counts.
  std::ofstream(folder / "BuildedOption.json") << R"({"patch_type":"dev","store_type":"None","build_aab":false})";
  Zov::Data::SystemData::SetReviewAccess(0);
  const size_t before = Engine::Application::openedURLs().size();
  auto popup = Open();
  ASSERT_TRUE(popup);
  Tap(popup->buttonMove);
  EXPECT_EQ(Zov::Data::SystemData::ReviewAccess(), 1);
  EXPECT_EQ(Engine::Application::openedURLs().size(), before);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupReviewTest, TheQueueOpensItWithTheBackgroundShownAndATapBesideItAnswersNothing) {
  // Declared before the seam because the callback holds it by reference.
  int ended = 0;
  Zov::UiFacadeSeam seam;
  ASSERT_TRUE(seam.OpenPopup(UiPopupReview::FullName, "", [&](Zov::Scene::Ui::Result) { ++ended; }));
  auto popup = PopupPage()->GetOpened<UiPopupReview>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(PopupPage()->panelBackground->sceneObject()->activeSelf()) << "the background stays visible";
  TapBackground();
  EXPECT_TRUE(popup->IsOpened());
  // The callback must not have run yet, so the 1 checked below can only come from the Later
  // button.
  EXPECT_EQ(ended, 0);
  Tap(popup->buttonLater);
  EXPECT_EQ(ended, 1) << "its close ends the queue's step";
  EXPECT_EQ(Zov::Data::SystemData::ReviewAccess(), 0);
}

}  // namespace
}  // namespace UiWidgetsTest
