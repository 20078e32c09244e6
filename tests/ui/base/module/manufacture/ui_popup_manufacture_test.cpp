// The manufacture's finish-with-gold offer and research check as the page
// opens them: the answer of each button, and the offer going away by itself
// when the production's time runs out.
#include <gtest/gtest.h>

#include <vector>

#include "core/time/timer.h"
#include "platform/widgets/button.h"
#include "ui/base/module/manufacture/popup/ui_popup_manufacture.h"
#include "ui/base/module/module_page_seams.h"
#include "ui/widgets/common/common_fixture.h"

namespace ManufacturePopupTest {
namespace {

namespace MPopup = Zov::Scene::Ui::Content::Module::Manufacture::Popup;
using Zov::Scene::Ui::Result;

// Runs the two popups against a fixed clock and collects the results they hand back.
class ManufacturePopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupManufactureUseGold", "UiPopupManufactureResearchCheck"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
  }
  void TearDown() override {
    // The advert hook is reached through a shared accessor and not held by the fixture, so a
    // lambda left in it would answer for later tests too.
    Zov::Scene::Ui::Content::Module::ModulePageSeams().WatchAd = nullptr;
    CommonFixture::TearDown();
  }
  // Results in the order the callbacks gave them. The tests clear it before each popup and compare
  // the whole list, so an answer given twice fails as well as a wrong one.
  std::vector<Result> answers;
};

// A watched advertisement finishes the production; one that failed to load or
// show does too (here with no advert-end popup to wait for); any other answer
// leaves the offer open.
TEST_F(ManufacturePopupTest, AnAdvertFinishesTheProductionEvenWhenItFailed) {
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  const int64_t second = Vantel::Utility::Timer::SecondsToTick(int64_t{1});
  // Each pair is the code the advert reports and whether the production should then finish: 0, 1
  // and 2 finish it, 3 does not.
  const std::pair<int32_t, bool> cases[] = {{0, true}, {1, true}, {2, true}, {3, false}};
  for (const auto& [result, finished] : cases) {
    SCOPED_TRACE(result);
    // Answers at once, inside OnClickAD, with no real advert. The code is copied into r because a
    // structured binding cannot be captured by name before C++20.
    Zov::Scene::Ui::Content::Module::ModulePageSeams().WatchAd = [r = result](std::function<void(int32_t)> done) {
      done(r);
    };
    auto popup = OpenPopup<MPopup::UiPopupManufactureUseGold>();
    ASSERT_TRUE(popup);
    // The production began 10 seconds ago and has 600 left, so the time cannot run out within a
    // case and close the popup for another reason.
    popup->SetContents("Finish now?", "Finish", 100, 0, now - 10 * second, now + 600 * second, nullptr);
    TakeCalls();
    popup->OnClickAD();
    Settle();
    EXPECT_EQ(TakeCalls(), finished ? std::vector<std::string>{"/api/common/advertising/get"} : std::vector<std::string>{});
    EXPECT_EQ(popup->IsOpened(), !finished);
    // Code 3 leaves the popup open, so it is closed by hand and given frames to go before the next
    // case opens its own.
    if (popup->IsOpened()) popup->Close();
    StepFrames(25);
  }
}

// Both buttons close the offer, each with its own result; the last part presses nothing and lets
// the clock end it.
TEST_F(ManufacturePopupTest, TheGoldOfferAnswersByItsButtonsAndGoesWhenTheTimeIsUp) {
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  const int64_t second = Vantel::Utility::Timer::SecondsToTick(int64_t{1});
  struct Case {
    const char* name;
    bool gold;  // else cancel
    Result answer;
  };
  const Case cases[] = {{"gold", true, Result::Yes}, {"cancel", false, Result::No}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    auto popup = OpenPopup<MPopup::UiPopupManufactureUseGold>();
    ASSERT_TRUE(popup);
    popup->SetContents("Finish now?", "Finish", 100, 0, now - 10 * second, now + 600 * second,
                       [this](Result r) { answers.push_back(r); });
    Tap(c.gold ? popup->buttonUseGold : popup->buttonCancel);
    EXPECT_EQ(answers, std::vector<Result>{c.answer});
    EXPECT_FALSE(popup->IsOpened());
    StepFrames(2);
  }
  // Two seconds left: the offer closes by itself, unanswered.
  answers.clear();
  auto popup = OpenPopup<MPopup::UiPopupManufactureUseGold>();
  ASSERT_TRUE(popup);
  popup->SetContents("Finish now?", "Finish", 100, 0, now - 10 * second, now + 2 * second,
                     [this](Result r) { answers.push_back(r); });
  // Four frames of one second each carry the clock past the two seconds left.
  for (int i = 0; i < 4; ++i) StepFrame(1.0);
  EXPECT_FALSE(popup->IsOpened());
  // The callback still runs once when the time is up, with Closed, so a caller can tell this from
  // the No of the cancel button.
  EXPECT_EQ(answers, std::vector<Result>{Result::Closed});
}

// The OK button only dismisses the message and answers Closed, so a caller must not take it for
// agreement to move.
TEST_F(ManufacturePopupTest, TheResearchCheckSaysYesOnlyByItsMoveButton) {
  struct Case {
    const char* name;
    bool move;
    Result answer;
  };
  const Case cases[] = {{"move", true, Result::Yes}, {"ok", false, Result::Closed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    auto popup = OpenPopup<MPopup::UiPopupManufactureResearchCheck>();
    ASSERT_TRUE(popup);
    popup->SetContents("A research is needed", "OK", "Go", "Parts", [this](Result r) { answers.push_back(r); });
    Tap(c.move ? popup->ButtonMove : popup->ButtonOk);
    StepFrames(2);
    EXPECT_EQ(answers, std::vector<Result>{c.answer});
  }
}

}  // namespace
}  // namespace ManufacturePopupTest
