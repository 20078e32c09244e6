// The intro scene's connection check and the intro popups' rules, on the
// loop's fake clock with the recording UI.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/util/debug/debug_option.h"
#include "data/tables/table_services.h"
#include "platform/engine/web_view.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/scene_object.h"
#include "startup/intro/intro_popups.h"
#include "ui/content/intro/ui_popup_webview.h"
#include "startup/intro/scene_intro.h"
#include "startup/intro/intro_ui.h"
#include "startup/client/run_report.h"
#include "support/http_pump.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Scene::Intro::SceneIntro;
using Step = SceneIntro::GatewayStep;
using Zov::Scene::Ui::Result;

// Time moves only when a test steps frames or runs the clock, and a message box stays unanswered
// until the test closes it, so each test decides both when a retry is tapped and how long the
// scene then waits.
class SceneIntroTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    // The variable is tested before use because building a std::string from a null pointer is
    // undefined. Without it the path is relative, so the tests must then run from the source root.
    Engine::Application::SetResourcesPath(std::string(std::getenv("ZOV_SOURCE_DIR") ? std::getenv("ZOV_SOURCE_DIR") : ".") +
                                          "/assets/resources");
    Zov::Table::TableServices().isLocalizing = [] { return true; };
  }
  // Steps one frame so the component has started before the caller looks at it. Reachability has
  // to be set before this call, since the first check may already have run when it returns.
  Engine::Ref<SceneIntro> Open() {
    auto intro = Engine::SceneObject::Create("SceneIntro")->AddComponent<SceneIntro>();
    StepFrame();
    return intro;
  }
  // Looks for the id inside angle brackets, so "1000005" can't match part of a longer number. The
  // empty test comes first because back() on an empty vector is undefined.
  bool LastBoxHas(const std::string& id) const {
    return !ui_->boxes.empty() && ui_->boxes.back().message.find("<" + id + ">") != std::string::npos;
  }
  std::shared_ptr<ZovTest::RecordingUi> ui_;
};

TEST_F(SceneIntroTest, OfflineAtStartOnlineAtTheFirstRetryStartsTheSteps) {
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  auto intro = Open();
  ASSERT_TRUE(LastBoxHas("1000005"));
  EXPECT_NE(ui_->boxes.back().ok.find("<1000002>"), std::string::npos);
  ui_->CloseLast(Result::Ok);
  // Checked before any time passes: the alert text changes on the tap itself, not when the recheck
  // comes.
  EXPECT_EQ(intro->alert.labelDesc().find("<1000006>") != std::string::npos, true);
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The two runs bracket the delay: still NONE 1.9 seconds after the tap, CHECK_VERSION by 2.05,
  // so the recheck falls in between, at about two seconds.
  RunFor(1.9);
  EXPECT_EQ(intro->now_step, Step::NONE);
  RunFor(0.15);
  EXPECT_EQ(intro->now_step, Step::CHECK_VERSION);
  // The tap is counted even though its check succeeded; reaching the first step doesn't reset the
  // count.
  EXPECT_EQ(intro->retryCount, 1);
}

TEST_F(SceneIntroTest, TheVersionLineHasNoTrailingBlankWhileThePageLabelKeepsIt) {
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  Open();
  const auto& lines = Zov::Startup::RunReport::Lines();
  // std::find compares whole strings, so a report line with a blank at its end would not match.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "intro version dev_1.0.0"), lines.end());
  EXPECT_EQ(Zov::Scene::Ui::Content::Intro::UiIntro::VersionText(), "dev_1.0.0 ");
}

TEST_F(SceneIntroTest, TheThirdRetryWhileOfflineShowsTheQuitAlertWithoutAnotherCheck) {
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  auto intro = Open();
  // Each pass waits just past the recheck, which fails offline and brings the same box back. The
  // assertion stops the test here, as the next CloseLast would otherwise answer the wrong box.
  for (int tap = 1; tap <= 2; ++tap) {
    ui_->CloseLast(Result::Ok);
    RunFor(2.1);
    ASSERT_TRUE(LastBoxHas("1000005")) << "after tap " << tap;
  }
  // Closed boxes stay in the list, so a new one shows as a larger count. No time runs between this
  // tap and the check, so the quit alert must open from the tap itself, without the two-second
  // wait.
  const size_t boxes = ui_->boxes.size();
  ui_->CloseLast(Result::Ok);
  ASSERT_EQ(ui_->boxes.size(), boxes + 1);
  EXPECT_TRUE(LastBoxHas("1000007"));
  EXPECT_NE(ui_->boxes.back().ok.find("<1000003>"), std::string::npos);
  // Showing the alert does not quit; the request comes with its OK.
  EXPECT_FALSE(Engine::Application::isQuitRequested());
  ui_->CloseLast(Result::Ok);
  EXPECT_TRUE(Engine::Application::isQuitRequested());
  EXPECT_EQ(intro->retryCount, 3);
}

TEST(UiPopupPatchTest, SizesAreWrittenWithTheirUnit) {
  using Zov::Scene::Ui::Content::Intro::UiPopupPatch;
  struct Case {
    int64_t bytes;
    int decimals;
    const char* text;
  };
  // A unit is left only when the value exceeds 1024: 1024 stays in bytes, while 1025 / 1024 prints
  // as 1.00KB. 5242880 is 5 * 1024 * 1024, hence 5.00MB. Decimals round rather than cut, so 1.5
  // with none becomes 2KB, and a negative size is printed as it is.
  const std::vector<Case> cases = {
      {1024, 2, "1024Byte"},  {1025, 2, "1.00KB"},          {1536, 2, "1.50KB"}, {5242880, 2, "5.00MB"},
      {-1, 2, "-1Byte"},      {1536, 1, "1.5KB"},           {1536, 3, "1.500KB"}, {1536, 0, "2KB"},
      {int64_t{3} << 40, 2, "3.00TB"}, {int64_t{2} << 50, 2, "2.00Byte"},
  };
  for (const auto& c : cases) EXPECT_EQ(UiPopupPatch::getSize(c.bytes, c.decimals), c.text) << c.bytes;
}

// The patch popup asks only for a size above 0: a missing video whose size
// request fails (-1) closes it without a question and goes on (true); a size
// opens it, and OK answers true once.
TEST_F(SceneIntroTest, ThePatchPopupAsksOnlyForASizeAboveZeroAndAnswersOnce) {
  using Zov::Scene::Ui::Content::Intro::UiPopupPatch;
  const std::string folder = ::testing::TempDir() + "intro-patch-popup";
  std::filesystem::create_directories(folder);
  Engine::Application::SetPersistentDataPath(folder);
  std::vector<bool> answers;
  auto popup = UiPopupPatch::Open([&answers](bool confirmed) { answers.push_back(confirmed); });
  // The popup's own size request must end before sizes are fed in by hand, or its late answer
  // would mix with theirs.
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&popup] { return !popup->open; }));
  EXPECT_FALSE(popup->_needQuit);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(ui_->popups.empty());
  // Nothing to download, or a size that could not be asked: no question.
  for (const int64_t none : {int64_t{0}, int64_t{-1}}) {
    answers.clear();
    // The same popup is used again; reopening it and emptying the answers makes each pass start
    // from an unanswered question.
    popup->open = true;
    popup->UpdateDataSize(none);
    EXPECT_FALSE(popup->open) << none;
    EXPECT_EQ(answers, std::vector<bool>{true}) << none;
    EXPECT_TRUE(ui_->popups.empty()) << none;
  }

  answers.clear();
  popup->open = true;
  popup->UpdateDataSize(1536);
  ASSERT_EQ(ui_->popups.size(), 1u);
  EXPECT_EQ(ui_->popups[0].popupClass, UiPopupPatch::FullName);
  EXPECT_NE(ui_->popups[0].content.find("1.50KB"), std::string::npos) << ui_->popups[0].content;
  EXPECT_TRUE(popup->buttonOk);
  ui_->ClosePopup(0, Result::Ok);
  // A second OK after the popup was closed with Ok. Both together must leave a single true in the
  // list.
  popup->OnOK();
  EXPECT_EQ(answers, std::vector<bool>{true});
  std::filesystem::remove_all(folder);
}

// Where the popup cannot open, the question comes as a Yes/No box rather
// than never: Yes confirms the download, No refuses it (the intro quits on
// a refusal); either answers once.
TEST_F(SceneIntroTest, APatchPopupThatCannotOpenAsksInABoxInstead) {
  using Zov::Scene::Ui::Content::Intro::UiPopupPatch;
  const std::string folder = ::testing::TempDir() + "intro-patch-box";
  std::filesystem::create_directories(folder);
  Engine::Application::SetPersistentDataPath(folder);
  ui_->failOpen = true;
  for (const Result answer : {Result::Yes, Result::No}) {
    SCOPED_TRACE(static_cast<int>(answer));
    std::vector<bool> answers;
    auto popup = UiPopupPatch::Open([&answers](bool confirmed) { answers.push_back(confirmed); });
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&popup] { return !popup->open; }));
    answers.clear();
    popup->open = true;
    // The box list keeps growing over both passes, so the new box is found by comparing counts,
    // not by an absolute number.
    const size_t boxes = ui_->boxes.size();
    popup->UpdateDataSize(5242880);
    ASSERT_EQ(ui_->boxes.size(), boxes + 1);
    EXPECT_TRUE(ui_->boxes.back().yesNo);
    EXPECT_NE(ui_->boxes.back().message.find("5.00MB"), std::string::npos) << ui_->boxes.back().message;
    ui_->CloseLast(answer);
    popup->OnOK();  // a late second answer changes nothing
    // The No pass is the telling one: if the late OnOK got through, the list would be false, true
    // instead of the single false expected here.
    EXPECT_EQ(answers, std::vector<bool>{answer == Result::Yes});
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

using Zov::Scene::Ui::Content::Intro::UiPopupWebview;

class UiPopupWebviewTest : public ZovTest::LoopFixture {};

TEST_F(UiPopupWebviewTest, TheViewCoversItsAreaAndShowsOnlyWebAddresses) {
  // A 200 x 100 area centred on a 1000 x 500 screen, native screen twice as large.
  const Engine::Rect area(-100, -50, 200, 100);
  // Left is (500 - 100) / 1000 * 2000 = 800 and bottom is (250 - 50) / 500 * 1000 = 400. The area
  // is centred, so the opposite margins are equal.
  const auto plain = UiPopupWebview::MarginsFor(area, 1.0f, false, Engine::Rect(), 1000, 500, 2000, 1000);
  EXPECT_EQ(plain, (Engine::WebViewObject::Margins{800, 400, 800, 400}));
  // A safe area 100 pixels in on the left: horizontal terms move by it.
  const auto safe =
      UiPopupWebview::MarginsFor(area, 1.0f, true, Engine::Rect(100, 0, 900, 500), 1000, 500, 1000, 500);
  // Half the width less the area's 100, plus the safe area's 100: 500 - 100 + 100. Without the
  // shift it would be 400.
  EXPECT_EQ(safe.left, 500);
  // Vertical terms scale by the width ratio 0.9: (0 + 0.9 * -50 + 250) / 500 * 500.
  EXPECT_EQ(safe.bottom, 205);
  EXPECT_EQ(safe.top, 205);

  struct Case {
    const char* address;
    bool shown;
  };
  // The last address has an allowed scheme but nothing after it, so the scheme alone is not
  // enough.
  for (const Case& c : {Case{"https://example.org/help", true}, Case{"http://example.org", true},
                        Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false}, Case{"https://", false}}) {
    auto popup = Engine::SceneObject::Create("UiPopupWebview")->AddComponent<UiPopupWebview>();
    popup->SetContent(c.address, "Help");
    StepFrames(2);
    ASSERT_TRUE(popup->webView()) << c.address;
    // A refused address still gets its view, as asserted above; the view just stays hidden.
    EXPECT_EQ(popup->webView()->visible(), c.shown) << c.address;
    EXPECT_EQ(popup->webView()->sceneObject()->name(), "WebView");
    // Taken before the popup is destroyed, since the view can't be reached through it afterwards.
    // The reference turns false once the object is gone, which the frame below allows for.
    auto view = popup->webView()->sceneObject();
    Engine::Destroy(popup->sceneObject());
    StepFrame();
    EXPECT_FALSE(view) << "the view goes with the popup";
  }
}

TEST_F(UiPopupWebviewTest, TheDeveloperSwitchOpensThePopupWithoutAView) {
  // The switch is global: it must be on before the popup starts and off again at the end, or later
  // tests in this process would get no view either.
  Zov::Debug_::DisableWebView.SetIsDebugging(true);
  auto popup = Engine::SceneObject::Create("UiPopupWebview")->AddComponent<UiPopupWebview>();
  popup->SetContent("https://example.org", "");
  StepFrames(2);
  EXPECT_FALSE(popup->webView());
  Engine::Destroy(popup->sceneObject());
  Zov::Debug_::DisableWebView.SetIsDebugging(false);
}

}  // namespace
