// The intro's patch question opened as the intro opens it (through the UI
// seam, by class name): its texts and the measured size, its one answer
// through the OK button, a background tap that does not answer, the back key
// that quits only while the question stands, and the size's units.
#include "ui/content/intro/ui_popup_patch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/table_services.h"
#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/framework/ui_popup_page.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Intro::IntroPopupSeamsOf;
using Zov::Scene::Ui::Content::Intro::UiPopupPatch;

// The patching's answer, a frame later as a measuring over the network would;
// none while `hang` is set.
Engine::Routine Measured(int64_t bytes, std::function<void(int64_t)> onSize, std::shared_ptr<bool> hang) {
  co_await Engine::WaitForNextFrame();
  std::function<bool()> answered = [hang] { return !*hang; };
  Engine::WaitUntil untilAnswered(answered);
  co_await untilAnswered;
  onSize(bytes);
}

class UiPopupPatchTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    // Texts carry their ids.
    Zov::Table::TableServices().isLocalizing = [] { return true; };
    Zov::UI::SetSeam(std::make_shared<Zov::UiFacadeSeam>());
    IntroPopupSeamsOf().MeasurePatchDownload = [this](std::function<void(int64_t)> onSize) {
      return Measured(size, std::move(onSize), hang);
    };
    InstallFrames({"ui_frame/UiPopupPatch"});
  }
  void TearDown() override {
    IntroPopupSeamsOf().MeasurePatchDownload = nullptr;
    Zov::UI::SetSeam(nullptr);
    WidgetsFixture::TearDown();
  }
  // Opened as the intro opens it, the answers going to `answers`.
  Ref<UiPopupPatch> Ask() {
    EXPECT_TRUE(Zov::UI::OpenPopup(UiPopupPatch::FullName, "", nullptr));
    auto popup = Zov::UI_::GetPopUp<UiPopupPatch>();
    if (popup) popup->SetContent([this](bool confirmed) { answers.push_back(confirmed); });
    StepFrames(3);
    return popup;
  }
  static bool Has(const Ref<Widgets::Label>& label, const std::string& text) {
    return label && label->text().find(text) != std::string::npos;
  }
  int64_t size = 1536;
  std::shared_ptr<bool> hang = std::make_shared<bool>(false);
  std::vector<bool> answers;
};

TEST_F(UiPopupPatchTest, ItAsksTheMeasuredSizeAndOkAnswersOnce) {
  auto popup = Ask();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_TRUE(Has(popup->labelTitle, "<101671>"));
  EXPECT_TRUE(Has(popup->labelOk, "<101656>")) << popup->labelOk->text();
  EXPECT_TRUE(Has(popup->labelDesc, "<100515>"));
  EXPECT_EQ(popup->labelData->text(), "1.50KB");
  EXPECT_TRUE(answers.empty()) << "nothing is confirmed without the player";
  Tap(popup->buttonOk);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_FALSE(popup->_needQuit);
  popup->OnOK();  // a late second answer changes nothing
  EXPECT_EQ(answers, std::vector<bool>{true});
}

// Nothing to confirm (nothing listed, or the video's size request failed):
// the popup closes unasked and the intro goes on.
TEST_F(UiPopupPatchTest, ASizeOfZeroOrLessAsksNothing) {
  for (const int64_t bytes : {int64_t{0}, int64_t{-1}}) {
    SCOPED_TRACE(bytes);
    size = bytes;
    answers.clear();
    auto popup = Ask();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(answers, std::vector<bool>{true});
  }
}

TEST_F(UiPopupPatchTest, ABackgroundTapNeitherClosesNorAnswers) {
  auto popup = Ask();
  ASSERT_TRUE(popup && popup->IsOpened());
  TapBackground();
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(Engine::Application::isQuitRequested());
}

TEST_F(UiPopupPatchTest, TheBackKeyQuitsOnlyWhileTheQuestionStands) {
  auto popup = Ask();
  ASSERT_TRUE(popup && popup->IsOpened());
  BackKey();
  EXPECT_TRUE(Engine::Application::isQuitRequested()) << "the back key on the open question quits";
  EXPECT_TRUE(answers.empty());

  Engine::Application::Reset();
  popup->_needQuit = false;
  BackKey();
  EXPECT_FALSE(Engine::Application::isQuitRequested());
  EXPECT_TRUE(popup->IsOpened()) << "the key is swallowed";
}

// The measuring is the popup's: its destruction (a scene switch takes the
// page) stops it, and a new question starts it afresh.
TEST_F(UiPopupPatchTest, TheMeasuringEndsWithThePopup) {
  *hang = true;
  const size_t idle = Engine::Routines::Count();
  auto popup = Ask();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(Engine::Routines::Count(), idle + 1) << "measuring";
  popup->SetContent([this](bool confirmed) { answers.push_back(confirmed); });
  StepFrames(2);
  EXPECT_EQ(Engine::Routines::Count(), idle + 1) << "a new question measures once";
  Engine::Destroy(popup->sceneObject());
  StepFrames(2);
  EXPECT_EQ(Engine::Routines::Count(), idle);
  *hang = false;
  StepFrames(2);
  EXPECT_TRUE(answers.empty());
}

TEST_F(UiPopupPatchTest, SizesAreWrittenWithTheirUnit) {
  struct Case {
    int64_t bytes;
    int decimals;
    const char* text;
  };
  const std::vector<Case> cases = {
      {1024, 2, "1024Byte"},  {1025, 2, "1.00KB"},          {1536, 2, "1.50KB"}, {5242880, 2, "5.00MB"},
      {-1, 2, "-1Byte"},      {1536, 1, "1.5KB"},           {1536, 3, "1.500KB"}, {1536, 0, "2KB"},
      {int64_t{3} << 40, 2, "3.00TB"}, {int64_t{2} << 50, 2, "2.00Byte"},
  };
  for (const auto& c : cases) EXPECT_EQ(UiPopupPatch::getSize(c.bytes, c.decimals), c.text) << c.bytes;
  EXPECT_FALSE(UiPopupPatch::AsksFor(0));
  EXPECT_FALSE(UiPopupPatch::AsksFor(-1));
  EXPECT_TRUE(UiPopupPatch::AsksFor(1));
}

}  // namespace
}  // namespace UiWidgetsTest
