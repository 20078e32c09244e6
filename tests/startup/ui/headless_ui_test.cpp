// The headless client's answer policy over the real facade: a box that opens
// as a frame is answered by a tap on its button; one that cannot open, by
// its callback.
#include "startup/ui/headless_ui.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include "core/ui/template_file.h"
#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "data/store/local/toast_message.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "support/loop_fixture.h"
#include "platform/engine/routine.h"
#include "ui/content/intro/ui_popup_patch.h"
#include "ui/content/intro/ui_popup_terms.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/message_box.h"

namespace {

using Zov::Scene::Ui::Result;
using Zov::Scene::Ui::Content::Popup::MessageBox;

// The stream `out` receives what the policy under test prints. Each test gets a fresh one, so text
// read back comes from that test alone, while several policies in one test can share it and leave
// their lines in order.
class HeadlessUiTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    // Without ZOV_SOURCE_DIR the path becomes ./assets/resources, so the test must then run from
    // the top of the source tree.
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    out = std::tmpfile();
    ASSERT_NE(out, nullptr);
  }
  void TearDown() override {
    // Closing a stream made by tmpfile also deletes its file.
    std::fclose(out);
    Engine::Application::SetResourcesPath("");
    LoopFixture::TearDown();
  }
  // The roots, the popup page and the box, from the assets.
  static void InstallFrames() {
    std::vector<std::shared_ptr<Engine::Template>> templates;
    for (const char* name : {"ui_frame/UiRoot", "ui_frame/UiRootSystem", "ui_frame/UiPopupPage", "ui_frame/MessageBox",
                             "ui_frame/UiPopupTerms", "ui_frame/UiPopupPatch"}) {
      templates.push_back(Vantel::Framework::TemplateFile::LoadTemplate(name));
    }
    // ASSERT_TRUE compiles only in a function returning void, so a result could not be returned
    // from here beside it.
    ASSERT_TRUE(Zov::UI_::Initialize(Vantel::Framework::UI::UiFrameTemplateList::FromTemplates(templates), true));
  }
  // Reads from the start on every call, so it can be called repeatedly and returns all output
  // since SetUp. The rewind is also what C requires between writing a stream and reading it. Lines
  // longer than the buffer arrive in pieces and are joined again.
  std::string Printed() {
    std::rewind(out);
    std::string printed;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) printed += buffer;
    return printed;
  }
  std::FILE* out = nullptr;
};

TEST_F(HeadlessUiTest, ABoxFrameIsAnsweredByATapOnTheButtonThePolicyChooses) {
  InstallFrames();
  struct Case {
    Result policy;
    Result expected;
  } cases[] = {{Result::Yes, Result::Yes}, {Result::No, Result::No}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.policy));
    // Replaces the seam of the previous case. Both policies write to the same stream, which is why
    // the text compared at the end holds a line from each.
    Zov::UI::SetSeam(std::make_shared<Zov::Startup::HeadlessUi>(c.policy, out));
    std::vector<Result> answers;
    // Collecting answers in a vector, not a single variable, makes a repeated callback visible as
    // a second element.
    Zov::UI::OpenMessageBoxYesNo("", "Quit?", [&answers](Result r) { answers.push_back(r); });
    auto box = Zov::UI_::GetTopPopup<MessageBox>();
    ASSERT_TRUE(box) << "the box opened as a frame";
    StepFrames(4);
    EXPECT_EQ(answers, (std::vector<Result>{c.expected}));
    EXPECT_FALSE(box->IsOpened()) << "the tap closed it";
    // Further frames after the box has closed would expose a late second answer.
    StepFrames(2);
    EXPECT_EQ(answers.size(), 1u);
  }
  std::vector<Result> answers;
  // The policy still installed is the one from the last case, No. The box is expected to answer Ok
  // all the same, since the yes/no choice does not apply to its single button.
  Zov::UI::OpenMessageBoxOk("Read this", [&answers](Result r) { answers.push_back(r); });
  StepFrames(4);
  EXPECT_EQ(answers, (std::vector<Result>{Result::Ok}));
  // The whole text is compared, so an extra, missing or reordered line fails as well.
  EXPECT_EQ(Printed(),
            "zov-client: box yes/no (answered yes): Quit?\n"
            "zov-client: box yes/no (answered no): Quit?\n"
            "zov-client: box ok: Read this\n");
}

TEST_F(HeadlessUiTest, WithoutFramesTheCallbackAnswersOnce) {
  // InstallFrames is left out on purpose of the case: with no box template loaded here, the answer
  // has to come through the callback.
  Zov::UI::SetSeam(std::make_shared<Zov::Startup::HeadlessUi>(Result::Yes, out));
  std::vector<Result> answers;
  Zov::UI::OpenMessageboxUseGold("Spend 10?", 10, [&answers](Result r) { answers.push_back(r); });
  StepFrames(3);
  EXPECT_EQ(answers, (std::vector<Result>{Result::Yes}));
}

TEST_F(HeadlessUiTest, AToastIsPrintedAndQueuedForTheToastFrames) {
  using Zov::Data::Local::ToastMessage::ToastCategory;
  using Toasts = Zov::Data::Local::ToastMessage::ToastMessage;
  auto ui = std::make_shared<Zov::Startup::HeadlessUi>(Result::Yes, out);
  Zov::UI::SetSeam(ui);
  // The counts are taken first and compared as differences, so the checks hold whatever the queues
  // contained before.
  const int centre = Toasts::GetDataCount(ToastCategory::CenterScroll);
  const int bottom = Toasts::GetDataCount(ToastCategory::BottomScroll);
  Zov::UI::ShowToastMessage("The fleet is back.");
  // Called on the policy object itself, which is why `ui` is kept beside the seam. This toast must
  // land in the bottom queue, the one before it in the centre queue.
  ui->ShowToastMessageBottomShip(7, "The cruiser is repaired.");
  const std::string printed = Printed();
  EXPECT_NE(printed.find("The fleet is back."), std::string::npos) << printed;
  EXPECT_NE(printed.find("The cruiser is repaired."), std::string::npos) << printed;
  EXPECT_EQ(Toasts::GetDataCount(ToastCategory::CenterScroll), centre + 1);
  EXPECT_EQ(Toasts::GetDataCount(ToastCategory::BottomScroll), bottom + 1);
}

TEST_F(HeadlessUiTest, TheTermsFrameIsAnsweredByAllAgreeThenStartOnlyWhenThePolicyAgrees) {
  using Zov::Scene::Ui::Content::Intro::UiPopupTerms;
  InstallFrames();
  // The box policy is No in both passes, so only the third constructor argument can account for
  // the different outcomes.
  for (bool agree : {false, true}) {
    SCOPED_TRACE(agree);
    Zov::UI::SetSeam(std::make_shared<Zov::Startup::HeadlessUi>(Result::No, out, agree));
    std::vector<std::vector<bool>> answers;
    ASSERT_TRUE(Zov::UI::OpenPopup(UiPopupTerms::FullName, "Terms", nullptr));
    auto popup = Zov::UI_::GetPopUp<UiPopupTerms>();
    ASSERT_TRUE(popup) << "the popup opened as a frame";
    // The callback is attached before any frame is stepped, so an answer given during the
    // following eight frames is recorded.
    popup->SetContent([&answers](bool p, bool s, bool a) { answers.push_back({p, s, a}); });
    StepFrames(8);
    if (agree) {
      EXPECT_EQ(answers, (std::vector<std::vector<bool>>{{true, true, true}}));
      EXPECT_FALSE(popup->IsOpened());
    } else {
      EXPECT_TRUE(answers.empty());
      EXPECT_TRUE(popup->IsOpened()) << "left open: the run waits at the terms";
      // The open popup holds a callback that refers to this pass's `answers`. It is closed before
      // that vector goes away and before the next pass looks up its own popup.
      Zov::UI_::CloseAllPopUp();
      StepFrames(2);
    }
  }
  EXPECT_NE(Printed().find("popup terms (left open)"), std::string::npos);
  EXPECT_NE(Printed().find("popup terms (answered all agree)"), std::string::npos);
}

// A measuring that waits for the test to hand the size over.
Engine::Routine MeasuredLater(std::shared_ptr<std::function<void(int64_t)>> measured,
                              std::function<void(int64_t)> onSize) {
  *measured = std::move(onSize);
  // An empty slot is the signal that the size was handed over. The callback is stored before the
  // wait begins, otherwise the first check would already succeed. Capturing the shared pointer by
  // value keeps the slot alive while the routine waits.
  std::function<bool()> handedOver = [measured] { return !*measured; };
  co_await Engine::WaitUntil(std::move(handedOver));
}

// The patch question's OK shows once the size is measured, a few frames
// after the popup opened: the policy taps it then, as a player would.
TEST_F(HeadlessUiTest, ThePatchQuestionsOkIsTappedOnceItShowsTheSize) {
  using Zov::Scene::Ui::Content::Intro::UiPopupPatch;
  InstallFrames();
  Zov::UI::SetSeam(std::make_shared<Zov::Startup::HeadlessUi>(Result::No, out));
  auto measured = std::make_shared<std::function<void(int64_t)>>();
  Zov::Scene::Ui::Content::Intro::IntroPopupSeamsOf().MeasurePatchDownload =
      [measured](std::function<void(int64_t)> onSize) { return MeasuredLater(measured, std::move(onSize)); };
  std::vector<bool> answers;
  ASSERT_TRUE(Zov::UI::OpenPopup(UiPopupPatch::FullName, "", nullptr));
  auto popup = Zov::UI_::GetPopUp<UiPopupPatch>();
  ASSERT_TRUE(popup) << "the popup opened as a frame";
  popup->SetContent([&answers](bool confirmed) { answers.push_back(confirmed); });
  StepFrames(20);
  EXPECT_TRUE(answers.empty()) << "nothing to tap before the size";
  // A filled slot proves that the popup did ask for the size; calling an empty function in the
  // next step would throw.
  ASSERT_TRUE(*measured);
  // The exchange empties the slot and then calls the callback it held, which both delivers the
  // size and lets MeasuredLater finish. 5242880 is 5 * 1024 * 1024, hence the 5.00MB expected
  // below.
  std::exchange(*measured, nullptr)(5242880);
  StepFrames(8);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_NE(Printed().find("popup patch (answered ok)"), std::string::npos) << Printed();
  EXPECT_NE(Printed().find("5.00MB"), std::string::npos) << Printed();
  // This seam lives outside the fixture, so it is cleared here to keep the function from serving
  // later tests.
  Zov::Scene::Ui::Content::Intro::IntroPopupSeamsOf().MeasurePatchDownload = nullptr;
}

}  // namespace
