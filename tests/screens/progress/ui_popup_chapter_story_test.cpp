// The chapter's story popups: the scenario's lines in their order, a tap for
// each next line and the close after the last, an empty scene closing at
// once; the intro's chapter number and title, and the chapter fact it
// reports with the full-scene effect on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/mission_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/chapter.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/manager.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/string_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/progress/chapter/ui_popup_chapter_story.h"
#include "ui/widgets/common/common_fixture.h"

namespace ChapterStoryTest {
namespace {

using Engine::Ref;
namespace C = Zov::Scene::Ui::Content::Chapter;
using V = std::vector<std::string>;

// Each test starts from the same strings and scenario rows. The tables, the seams and the data
// manager are static and outlive a test, so what a test puts there has to be undone in TearDown,
// or the next test would see it.
class ChapterStoryFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  // The base fixture is set up first and torn down last, so the popups have its support
  // throughout. A failed ASSERT here skips the test body, but TearDown still runs.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupChapterIntro", "UiPopupChapterScenario"});
    // The last argument decides what happens to rows already held: true adds to them, false
    // replaces the whole table. The mid-story test relies on false to make a line disappear.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":999201,"ENG":"First"},{"KEY":999202,"ENG":"Second"},{"KEY":999203,"ENG":"Third"},)"
        R"({"KEY":999204,"ENG":"The long night"}])",
        true));
    // Scene 7's lines stand out of order in the table.
    ASSERT_TRUE(Zov::Table::Manager::tutorial_scene.LoadTable(
        R"([{"KEY":1,"GROUP":7,"ORDER":3,"CHAR_RES":"char_c","STRING_SUB":999203},)"
        R"({"KEY":2,"GROUP":7,"ORDER":1,"CHAR_RES":"char_a","STRING_SUB":999201},)"
        R"({"KEY":3,"GROUP":8,"ORDER":1,"CHAR_RES":"char_x","STRING_SUB":999204},)"
        R"({"KEY":4,"GROUP":7,"ORDER":2,"CHAR_RES":"char_b","STRING_SUB":999202}])",
        false));
  }
  // The seam may hold a lambda that refers to a vector local to a finished test. It is cleared
  // before the data reset and the base teardown, so nothing they set off can call into that dead
  // vector.
  void TearDown() override {
    Zov::Table::Manager::tutorial_scene.ResetTable();
    Zov::Table::Manager::chapter_base.ResetTable();
    Zov::Data::StateSeamsOf().ReportTriggerActivated = nullptr;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

TEST_F(ChapterStoryFixture, TheScenarioShowsItsLinesInOrderATapAtATimeAndClosesAfterTheLast) {
  auto popup = OpenPopup<C::UiPopupChapterScenario>();
  ASSERT_TRUE(popup);
  popup->Set(7);
  // Set shows the first line without a tap, so it is recorded before the loop. Text and image are
  // joined in one string to prove that both come from the same row.
  V seen{popup->labelScenario->text() + "@" + popup->spriteBg->spriteName};
  // Three lines need two taps: ORDER 1 is already on screen, and the taps bring ORDER 2 (KEY 4)
  // and ORDER 3 (KEY 1).
  for (int i = 0; i < 2; ++i) {
    Tap(popup->buttonTouch);
    seen.push_back(popup->labelScenario->text() + "@" + popup->spriteBg->spriteName);
  }
  EXPECT_EQ(seen, (V{"First@char_a", "Second@char_b", "Third@char_c"}));
  EXPECT_TRUE(popup->IsOpened());
  Tap(popup->buttonTouch);
  EXPECT_FALSE(popup->IsOpened()) << "the tap after the last line closes";

  auto empty = OpenPopup<C::UiPopupChapterScenario>();
  ASSERT_TRUE(empty);
  // No row has GROUP 99, so Set itself closes the popup and no tap is needed.
  empty->Set(99);
  EXPECT_FALSE(empty->IsOpened()) << "a scene without lines closes at once";
}

// The tables are loaded again at each session start: a line the new tables
// no longer hold is passed over, the story goes on with the lines still there.
TEST_F(ChapterStoryFixture, ALineThatLeftTheTablesMidStoryIsPassedOver) {
  auto popup = OpenPopup<C::UiPopupChapterScenario>();
  ASSERT_TRUE(popup);
  popup->Set(7);
  ASSERT_EQ(popup->labelScenario->text(), "First");
  // KEY 4, the ORDER 2 line, is dropped while "First" is on screen. The next tap must therefore go
  // from ORDER 1 straight to ORDER 3.
  ASSERT_TRUE(Zov::Table::Manager::tutorial_scene.LoadTable(
      R"([{"KEY":1,"GROUP":7,"ORDER":3,"CHAR_RES":"char_c","STRING_SUB":999203},)"
      R"({"KEY":2,"GROUP":7,"ORDER":1,"CHAR_RES":"char_a","STRING_SUB":999201}])",
      false));
  Tap(popup->buttonTouch);
  EXPECT_EQ(popup->labelScenario->text() + "@" + popup->spriteBg->spriteName, "Third@char_c");
  EXPECT_TRUE(popup->IsOpened());
  Tap(popup->buttonTouch);
  EXPECT_FALSE(popup->IsOpened()) << "the tap after the last line still held closes";
}

TEST_F(ChapterStoryFixture, TheIntroShowsTheCurrentChapterAndReportsIt) {
  std::vector<std::string> facts;
  // The seam is set before the popup opens because opening alone sends the fact; the check on it
  // comes before Set.
  Zov::Data::StateSeamsOf().ReportTriggerActivated = [&facts](const std::string& target, bool on) {
    facts.push_back(target + (on ? ":on" : ":off"));
  };
  ASSERT_TRUE(Zov::Table::Manager::chapter_base.LoadTable(
      R"([{"KEY":10003,"CHAPTER_NO":3,"CHAPTER_STRING":"III","TITLE":999204,"INTRO_IMAGE":"intro_03"}])", false));
  // The chapter is found by CHAPTER_NO 3, not by the row's KEY 10003. Set takes no argument, so
  // this stored info is what tells the popup which chapter to show.
  auto info = std::make_shared<Zov::Data::Source::Packet::ChapterInfo>();
  info->chapter_number = 3;
  Zov::Data::Manager::UpdateSourceData({info});
  auto popup = OpenPopup<C::UiPopupChapterIntro>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(facts, V{"Chapter:on"});
  EXPECT_TRUE(Zov::Data::Manager::FullSceneEffect::IsActivated());
  popup->Set();
  // The number shown is the row's CHAPTER_STRING, "III", not the numeric 3. TITLE is a string key,
  // and 999204 resolves to "The long night".
  EXPECT_EQ(popup->labelNumber->text(), "Chapter III");
  EXPECT_EQ(popup->labelTitle->text(), "The long night");
  EXPECT_EQ(popup->spriteBg->spriteName, "intro_03");
}

}  // namespace
}  // namespace ChapterStoryTest
