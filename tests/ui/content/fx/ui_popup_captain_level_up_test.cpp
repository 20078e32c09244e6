// The captain level-up celebration as the player sees it: the values before
// and after the rise, a tap ignored while the opening part plays, the back
// key consumed then, and a tap closing it once the loop shows.
#include "ui/content/fx/ui_popup_captain_level_up.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/state/state_seams.h"
#include "data/tables/captain_tables.h"
#include "display/effect/effect_frame.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Fx::CaptainLevelUp::UiPopupCaptainLevelUp;
using UiPopupCaptainLevelUpState = UiPopupCaptainLevelUp::State;

// Drives the popup through a fixture that fills the captain tables from the real asset files, so
// the expected values are read from the same rows the popup uses. SetData takes a captain key with
// the level before and after the rise, then the tests move the clock on and send taps or back keys
// while checking the effect state, which goes from Play to EnableSkip. A replaced trigger callback
// writes its reports to a shared list, where each opening must leave one "on" and one "off". Table
// files are found under ZOV_SOURCE_DIR, or the working directory when that is unset.
void LoadCaptainTable(const char* name, auto& table) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream file(std::string(source ? source : ".") + "/assets/tables/" + name + ".txt");
  std::stringstream text;
  text << file.rdbuf();
  table.LoadTable(text.str(), false);
}

class UiPopupCaptainLevelUpTest : public WidgetsFixture {
 protected:
  // The base fixture comes up first because the tables and frames are installed into what it
  // prepares. The trigger callback is saved before it is replaced, so TearDown can put the earlier
  // one back.
  void SetUp() override {
    WidgetsFixture::SetUp();
    LoadCaptainTable("hero_base", Zov::Table::Manager::hero_base);
    LoadCaptainTable("hero_status", Zov::Table::Manager::hero_status);
    InstallFrames({"ui_frame/UiPopupCaptainLevelUp"});
    saved_ = Zov::Data::StateSeamsOf().ReportTriggerActivated;
    // The callback captures this fixture, so it must not outlive the test; TearDown restores the
    // old one before anything else.
    Zov::Data::StateSeamsOf().ReportTriggerActivated = [this](const std::string& target, bool on) {
      facts.push_back(target + (on ? " on" : " off"));
    };
  }
  void TearDown() override {
    Zov::Data::StateSeamsOf().ReportTriggerActivated = saved_;
    WidgetsFixture::TearDown();
  }
  Ref<UiPopupCaptainLevelUp> Open() { return OpenPopup<UiPopupCaptainLevelUp>(false, false); }
  static std::string Text(const Ref<Widgets::Label>& label) { return label ? label->text() : "<none>"; }

  std::vector<std::string> facts;

 private:
  std::function<void(const std::string&, bool)> saved_;
};

TEST_F(UiPopupCaptainLevelUpTest, ShowsTheRiseAndClosesOnATapOnceTheOpeningIsOver) {
  // The captain's row supplies two things: LIST_KEY, which together with a level finds the status
  // rows, and STAR, which picks the value inside such a row.
  const auto* hero = Zov::Table::Manager::hero_base.GetItem("1001_2");
  ASSERT_TRUE(hero);
  const auto* before = Zov::Table::Manager::hero_status.GetItemByListKeyAndLevel(hero->LIST_KEY, 1);
  const auto* after = Zov::Table::Manager::hero_status.GetItemByListKeyAndLevel(hero->LIST_KEY, 2);
  ASSERT_TRUE(before && after);

  auto popup = Open();
  ASSERT_TRUE(popup && popup->IsOpened());
  popup->SetData("1001_2", 1, 2);
  // Exactly one report so far: the "off" may come only with the close.
  EXPECT_EQ(facts, (std::vector<std::string>{"FullSceneEffect on"}));
  EXPECT_EQ(Text(popup->labelLevel), "Lv.2");
  // Each value is read for the captain's own star grade.
  using Zov::Scene::Ui::Extension::ToNumberWithComma;
  EXPECT_EQ(Text(popup->labelAtkBefore), ToNumberWithComma(before->GetIntATK(hero->STAR)));
  EXPECT_EQ(Text(popup->labelAtkAfter), ToNumberWithComma(after->GetIntATK(hero->STAR)));
  EXPECT_EQ(Text(popup->labelCmdAfter), ToNumberWithComma(after->GetIntCMD(hero->STAR)));
  EXPECT_EQ(Text(popup->labelSpdBefore), ToNumberWithComma(before->GetIntSPD(hero->STAR)));
  EXPECT_EQ(Text(popup->labelDefAfter), ToNumberWithComma(after->GetIntDEF(hero->STAR)));
  // Guards the checks above: if both levels had the same attack, a popup that showed one row twice
  // would still pass them.
  EXPECT_NE(Text(popup->labelAtkBefore), Text(popup->labelAtkAfter));
  EXPECT_NE(Text(popup->labelTouchText), "102368") << "the hint is a text, not its id";
  EXPECT_TRUE(popup->effectanimationRoot->IsCurrentStateName(UiPopupCaptainLevelUp::kStateOpen) ||
              popup->effectanimationRoot->IsPlaying());

  // The opening part: taps and the back key change nothing.
  StepFrames(3);
  // Three frames are short enough to stay inside the opening, so both inputs below arrive while
  // the state is still Play.
  EXPECT_EQ(popup->EffectState(), UiPopupCaptainLevelUpState::Play);
  Tap(popup->buttonSkip);
  BackKey();
  EXPECT_TRUE(popup->IsOpened()) << "nothing skips the opening part";

  // The loop shows: it waits for the player however long that takes.
  RunFor(1.5);
  EXPECT_EQ(popup->EffectState(), UiPopupCaptainLevelUpState::EnableSkip);
  RunFor(5.0);
  EXPECT_TRUE(popup->IsOpened()) << "it never closes by itself";
  Tap(popup->buttonSkip);
  EXPECT_FALSE(popup->IsOpened());
  // The whole list is compared, so a second "off", or one sent during the ignored tap, would fail
  // too.
  EXPECT_EQ(facts, (std::vector<std::string>{"FullSceneEffect on", "FullSceneEffect off"}));
}

TEST_F(UiPopupCaptainLevelUpTest, TheBackKeyClosesItOnceTheLoopShows) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData("1001_1", 1, 2);
  // Long enough for the opening to end; the assertion after it makes sure the back key is tried in
  // the state that accepts it.
  RunFor(1.5);
  ASSERT_EQ(popup->EffectState(), UiPopupCaptainLevelUpState::EnableSkip);
  BackKey();
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupCaptainLevelUpTest, MissingRowsLogAndClose) {
  struct Case {
    const char* hero;
    int before, current;
  };
  // Each case lacks a row in a different place: an empty key, an unknown key, the level after the
  // rise (999) and the level before it (0).
  for (const Case& c : {Case{"", 1, 2}, Case{"no_such_captain", 1, 2}, Case{"1001_1", 1, 999}, Case{"1001_1", 0, 2}}) {
    SCOPED_TRACE(std::string(c.hero) + " " + std::to_string(c.before) + "->" + std::to_string(c.current));
    // The list belongs to the fixture and lasts for all the cases, so it is emptied to keep one
    // case's reports out of the next. The log capture is made anew for the same reason.
    facts.clear();
    ZovTest::LogCapture logs;
    auto popup = Open();
    ASSERT_TRUE(popup);
    popup->SetData(c.hero, c.before, c.current);
    StepFrames(2);
    EXPECT_FALSE(popup->IsOpened());
    // The reference still reaches the closed popup, and its state shows it went straight to the
    // end without playing.
    EXPECT_EQ(popup->EffectState(), UiPopupCaptainLevelUpState::CompleteAnimation);
    EXPECT_TRUE(logs.Contains("UiPopupCaptainLevelUp: no hero_base or hero_status row"));
    EXPECT_EQ(facts, (std::vector<std::string>{"FullSceneEffect on", "FullSceneEffect off"}))
        << "the report it opened with is taken back";
  }
}

}  // namespace
}  // namespace UiWidgetsTest
