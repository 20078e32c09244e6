// The message box as the client opens it: from its asset template, on the
// popup page, answered by taps on its buttons.
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_button.h"
#include "ui/kit/ui_sound_event.h"
#include "ui/widgets/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Popup::MessageBox;

// Opens the message box from the pool, sets up its buttons, hands it texts and an answer callback
// through Complete, then taps a control and reads the trace to see what ran and in which order.
// Callbacks made by Record write the numeric Result and whether the box was still open at that
// moment. Take returns the trace and empties it, so tests also call it just before a tap to drop
// what the opening wrote. Setters come after Open, because Open runs Init, which resets the box.
class MessageBoxTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    // The store is static, so it is reset for tests that change it, as the gold test does.
    Zov::Data::Manager::Reset();
    InstallFrames({"ui_frame/MessageBox"});
  }
  Ref<MessageBox> Open() {
    auto box = OpenPopup<MessageBox>();
    if (box) box->Init();
    return box;
  }
  // The callback looks at the member box when the answer arrives, not when Record is called, so a
  // test must assign box before the tap. A line such as "answer 1 closed" means Result 1 arrived
  // after the box had closed. The name is captured by copy because the callback outlives this
  // call.
  Zov::Scene::Ui::ResultCallback Record(const std::string& who) {
    return [this, who](Result r) {
      Trace(who + " " + std::to_string(static_cast<int>(r)) + (box && box->IsOpened() ? " open" : " closed"));
    };
  }
  Ref<MessageBox> box;
};

TEST_F(MessageBoxTest, EachControlGivesItsOneAnswerAfterTheBoxHasClosed) {
  struct Case {
    const char* name;
    bool yes;  // SetYes and SetCancel, else SetOk alone
    std::function<Ref<Widgets::Button>(MessageBox&)> control;  // none: the back key
    Result answer;
  };
  // buttonOk answers Ok or Yes depending on which setter showed it. The close button and the back
  // key both give Closed, even where a cancel button could have given No.
  const Case cases[] = {
      {"ok", false, [](MessageBox& b) { return b.buttonOk; }, Result::Ok},
      {"close on ok box", false, [](MessageBox& b) { return b.buttonClose; }, Result::Closed},
      {"yes", true, [](MessageBox& b) { return b.buttonOk; }, Result::Yes},
      {"cancel", true, [](MessageBox& b) { return b.buttonCancel; }, Result::No},
      {"back key", true, nullptr, Result::Closed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box = Open();
    ASSERT_TRUE(box);
    if (c.yes) {
      box->SetYes("Yes")->SetCancel("No");
    } else {
      box->SetOk("Fine");
    }
    box->Complete("Title", "Message", Record("answer"));
    Take();
    if (c.control) {
      Tap(c.control(*box.Get()));
    } else {
      BackKey();
    }
    V answers;
    for (const auto& line : Take()) {
      if (line.rfind("answer", 0) == 0) answers.push_back(line);
    }
    // Comparing the whole list, not just searching it, also proves that no second answer followed.
    EXPECT_EQ(answers, (V{"answer " + std::to_string(static_cast<int>(c.answer)) + " closed"}));
    EXPECT_FALSE(PopupPage());  // its last popup gone, the page closed too
  }
}

TEST_F(MessageBoxTest, TheCheckBoxReportsEveryFlipAndItsStateWithTheAnswerBeforeTheCaller) {
  box = Open();
  box->SetYes()->SetCancel()->SetCheckBox(
      false, "Not again", [](bool on) { Trace(std::string("toggle ") + (on ? "on" : "off")); },
      [](bool on, Result r) { Trace(std::string("check ") + (on ? "on " : "off ") + std::to_string(static_cast<int>(r))); });
  box->Complete("T", "M", Record("answer"));
  EXPECT_EQ(box->labelNotShowToday->text(), "Not again");
  Take();
  Tap(box->toggleNotShowToday);
  Tap(box->toggleNotShowToday);
  Tap(box->toggleNotShowToday);
  Tap(box->buttonOk);
  V lines;
  for (const auto& line : Take()) {
    // Sound and trigger lines are dropped, leaving the order of the three callbacks.
    if (line.rfind("sound", 0) != 0 && line.rfind("trigger", 0) != 0) lines.push_back(line);
  }
  // Three flips from off end at on, so the check callback gets on together with 2, the value of
  // Yes, and runs before the caller's answer.
  EXPECT_EQ(lines, (V{"toggle on", "toggle off", "toggle on", "check on 2", "answer 2 closed"}));
}

TEST_F(MessageBoxTest, TheGoldCostShowsInTheNotEnoughColourOnlyWhenThePlayerIsShort) {
  auto cash = Zov::Data::Manager::Common::Cash();
  ASSERT_TRUE(cash);
  // 300 is short of 500 and gets the colour tags; 800 does not, and neither does exactly 500,
  // since having just enough is not a shortage.
  for (const auto& [owned, shown] : {std::pair<int64_t, std::string>{300, "[FF0000]500[-]"}, {800, "500"},
                                     {500, "500"}}) {
    // Set before SetUseGold, which compares the cost with the gold owned as it writes the label.
    cash->gold = owned;
    box = Open();
    box->SetUseGold(500, "Spend")->SetCancel();
    EXPECT_EQ(box->labelGoldCount->text(), shown) << owned;
    EXPECT_EQ(box->labelUseGold->text(), "Spend");
    box->Complete("T", "M", Record("answer"));
    Take();
    // The tap is answered with 2, like Yes, even in the pass with 300 gold: the box only colours
    // the cost, so refusing the purchase is left to the caller.
    Tap(box->buttonGold);
    EXPECT_EQ(Take().back(), "answer 2 closed");
  }
  cash->gold = 0;
  box = Open();
  // An amount over a thousand is grouped with commas inside the colour tags, and the last
  // argument, false, hides the use label.
  box->SetUseGold(1234567, "", false);
  EXPECT_EQ(box->labelGoldCount->text(), "[FF0000]1,234,567[-]");
  EXPECT_FALSE(box->IsShowUseLabelInGoldButton());
}

TEST_F(MessageBoxTest, APooledBoxShowsNothingOfItsLastOpeningButItsTitle) {
  box = Open();
  auto icon = Engine::SceneObject::Create("Icon");
  // A scale other than 1 shows that AddContent resets it when it moves the object under
  // widgetContent.
  icon->transform()->localScale({3, 3, 3});
  // Turns on nearly every optional part, so that finding them hidden after the next opening proves
  // a reset.
  box->SetOk()->SetCancel()->SetUseItem("item_7", "Use", 3)->SetOpenPackage()->SetCheckBox(true, "x", nullptr, nullptr);
  box->AddContent(icon)->AddContent({});  // none is ignored
  EXPECT_EQ(icon->transform()->parent(), box->widgetContent->transform());
  EXPECT_EQ(icon->transform()->localScale().x, 1.0f);
  EXPECT_EQ(box->labelItemCount->text(), "3");
  box->Complete("First title", "M", Record("first"));
  Tap(box->buttonCancel);

  auto again = Open();
  ASSERT_EQ(again, box);  // the same instance from the pool
  for (const auto& shown : {box->buttonOk->sceneObject(), box->buttonCancel->sceneObject(),
                            box->buttonUseItem->sceneObject(), box->buttonShortcutPackage->sceneObject(),
                            box->widgetContent->sceneObject(), box->widgetNotShowToday->sceneObject(),
                            box->widgetGridButtons[0]->sceneObject(), box->widgetGridButtons[1]->sceneObject()}) {
    EXPECT_FALSE(shown->activeSelf()) << shown->name();
  }
  // The title is the one thing left over; it stays until Complete writes a new one.
  EXPECT_EQ(box->labelTitle->text(), "First title");
  box->SetOk();
  // Two calls without a tap between them: the second replaces both the texts and the waiting
  // callback.
  box->Complete("First caller", "M", Record("dropped"));
  box->Complete("Second", "M", Record("second"));  // the first caller gets no answer
  EXPECT_EQ(box->labelTitle->text(), "Second");
  Take();
  Tap(box->buttonOk);
  V answers;
  for (const auto& line : Take()) {
    // Both recorders write " closed", so an answer to the first caller would show up here too.
    if (line.find(" closed") != std::string::npos) answers.push_back(line);
  }
  EXPECT_EQ(answers, (V{"second 1 closed"}));
}

// An answer may ask the next question in the same box: that question's wait
// stands, so a later question in its place still leaves it unanswered.
TEST_F(MessageBoxTest, AQuestionAskedFromTheLastAnswerWaitsLikeAnyOther) {
  box = Open();
  box->SetOk();
  // The box has already closed when this answer runs, so Open inside it gets the same instance
  // back while the first question is still being finished.
  box->Complete("First", "M", [this](Result) {
    Trace("first answered");
    auto next = Open();
    // A failed ASSERT here leaves only the lambda, not the test.
    ASSERT_EQ(next, box) << "the same pooled box";
    next->SetOk();
    next->Complete("Second", "M", Record("second"));
  });
  Tap(box->buttonOk);
  // Gives whatever remains of the first question time to run; it must neither close the second one
  // nor drop its wait.
  StepFrames(25);
  ASSERT_TRUE(box->IsOpened());
  EXPECT_EQ(box->labelTitle->text(), "Second");
  box->Complete("Third", "M", Record("third"));  // the second caller gets no answer
  Take();
  Tap(box->buttonOk);
  V answers;
  for (const auto& line : Take()) {
    if (line.find(" closed") != std::string::npos) answers.push_back(line);
  }
  // Only the third caller is answered: the second question's callback was still waiting and was
  // replaced, not run.
  EXPECT_EQ(answers, (V{"third 1 closed"}));
}

// Each button's sound event plays its click: a setter's key, and after Init
// key 0, which the sound system plays as the button's own click sound. The box
// plays no sound of its own beside it.
TEST_F(MessageBoxTest, TheSetterSoundPlaysOnTheClickAndInitGivesTheButtonItsOwnBack) {
  // The hook is static and stands in for the player, so each click leaves its key in the trace. It
  // is taken out again at the end of the test.
  DevKit_::UI_::UISound_::UISoundEvent::SetFunctionPlayAudio(
      [](DevKit_::UI_::UISound_::UISoundEvent&, int key) { Trace("click sound " + std::to_string(key)); });
  struct Case {
    const char* name;
    std::function<void(MessageBox&)> set;
    std::function<Ref<Widgets::Button>(MessageBox&)> control;
    const char* sound;
  };
  // The order matters: the first two cases leave keys 301099 and 301098 on the pooled box, so the
  // 0 in the later ones shows that Init cleared them.
  const Case cases[] = {
      {"yes with its key", [](MessageBox& b) { b.SetYes("", 301099)->SetCancel("", 301098); },
       [](MessageBox& b) { return b.buttonOk; }, "click sound 301099"},
      {"cancel with its key", [](MessageBox& b) { b.SetYes("", 301099)->SetCancel("", 301098); },
       [](MessageBox& b) { return b.buttonCancel; }, "click sound 301098"},
      {"ok after init: its own", [](MessageBox& b) { b.SetOk(); }, [](MessageBox& b) { return b.buttonOk; },
       "click sound 0"},
      {"cancel after init: its own", [](MessageBox& b) { b.SetYes()->SetCancel(); },
       [](MessageBox& b) { return b.buttonCancel; }, "click sound 0"},
      {"close: its own", [](MessageBox& b) { b.SetOk(); }, [](MessageBox& b) { return b.buttonClose; },
       "click sound 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box = Open();  // Init: every key back to 0 first
    c.set(*box.Get());
    box->Complete("T", "M", Record("answer"));
    Take();
    Tap(c.control(*box.Get()));
    V sounds;
    for (const auto& line : Take()) {
      // The two prefixes keep apart sounds played through the button's event and sounds asked for
      // directly.
      if (line.rfind("click sound", 0) == 0 || line.rfind("sound", 0) == 0) sounds.push_back(line);
    }
    // Beside the popup's own closing sound, one click sound, and none of key 0
    // asked for directly (which would play nothing).
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), c.sound), 1) << ::testing::PrintToString(sounds);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound 0"), 0) << ::testing::PrintToString(sounds);
    StepFrames(2);
  }
  DevKit_::UI_::UISound_::UISoundEvent::SetFunctionPlayAudio(nullptr);
}

// Grey OK, gold and use-item buttons look grey and take no tap until the
// grey is lifted.
TEST_F(MessageBoxTest, TheGreyButtonsTakeNoTapUntilTheGreyIsLifted) {
  box = Open();
  box->SetOk()->Complete("T", "M", Record("answer"));
  auto sprite = box->buttonOk->GetComponent<Widgets::Sprite>();
  ASSERT_TRUE(sprite);
  // Taken before the grey goes on, so that lifting it can be compared with the exact colour.
  const Engine::Color normal = sprite->color;
  box->SetOkUseGraysacle(true);
  EXPECT_NE(sprite->color, normal);
  Take();
  // A real touch at the button's place on screen, pressed and released in different frames, goes
  // through input handling as a player's would.
  const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(box->buttonOk->transform()->position());
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  StepFrame();
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
  StepFrames(2);
  EXPECT_TRUE(Take().empty()) << "a grey button answers nothing";
  box->SetOkUseGraysacle(false);
  EXPECT_EQ(sprite->color, normal);
  // The ignored touch used nothing up: the same question is still waiting and now gets its answer.
  Tap(box->buttonOk);
  const V lines = Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "answer 1 closed"), lines.end());
}

}  // namespace
}  // namespace UiWidgetsTest
