// Learning a commander skill: the grade against the maximum, the next grade,
// one grade or as many as the points allow in one request, no request
// without points, a locked skill's prerequisites, the maximum grade's
// block, and the background that follows the shown blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/skills/ui_popup_commander_learn_skill.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderLearnSkillTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Popup = Zov::Scene::Ui::Content::Commander::UiPopupCommanderLearnSkill;
using Engine::Ref;
using Zov::Extension::ToLocalize;

// Serves both as the key under which a test sets the server's answer and as the entry expected in
// the recorded calls.
constexpr const char* kLearn = "/api/commander/skill/learn";

// Tests choose the learned skills and the points with Skills, open the popup on a group with
// OpenFor, then check the shown blocks and the request bodies. The commander's data is not set in
// SetUp, so Skills has to come before OpenFor.
class LearnSkillTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    auto& local = Zov::Data::Local::LocalSeamsOf();
    kept = local.ReportActivated;
    if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
    // Group 1 has grades 1 to 5; group 2 needs grade 5 of group 1; group 3 needs nothing.
    std::string rows = "[";
    for (int g = 1; g <= 5; ++g) {
      // Keys run from 101 to 105, and odd and even grades get different descriptions. A popup that
      // showed the current grade's text in place of the next one's would therefore fail.
      rows += R"({"KEY":)" + std::to_string(100 + g) + R"(,"GROUP":1,"GRADE":)" + std::to_string(g) +
              R"(,"_NAME":103213,"TYPE":1,"_DESC1":)" + std::to_string(g % 2 ? 103214 : 101964) + "},";
    }
    // The loop leaves a comma after its last row, so these rows must follow it to keep the array
    // valid.
    rows += R"({"KEY":201,"GROUP":2,"GRADE":1,"_NAME":103214,"TYPE":1,"_DESC1":101964,"PREVIOUS1":105},)"
            R"({"KEY":301,"GROUP":3,"GRADE":1,"_NAME":101964,"TYPE":1,"_DESC1":103213}])";
    ASSERT_TRUE(T::Manager::skill_commander.LoadTable(rows, false));
    Open({"UiPopupCommanderLearnSkill"});
  }
  void TearDown() override {
    // Popups close and get two frames before the tables are emptied, since an open popup still
    // draws on them.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Zov::Data::Local::LocalSeamsOf().ReportActivated = kept;
    T::Manager::skill_commander.dicData.Clear();
    T::Manager::commander_exp.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Set "1" active with these skills and this many points left.
  void Skills(std::vector<int32_t> learned, int32_t used, int32_t remaining) {
    // Points left are the level's stack minus the used ones, so the stack is built backwards: 3
    // used and 5 remaining give SP_STACK 8. The row's level has to equal the commander's level set
    // below.
    ASSERT_TRUE(T::Manager::commander_exp.LoadTable(
        R"([{"LEVEL":5,"EXP":10,"SP_STACK":)" + std::to_string(used + remaining) + "}]", false));
    auto skills = std::make_shared<P::CommanderSkillInfo>();
    skills->selected_skill_set = "1";
    // One key stands for the grade reached: {103} alone shows as grade 3, without 101 and 102 in
    // the list.
    skills->skill_set_list["1"].skills = std::move(learned);
    skills->skill_set_list["1"].used_sp = used;
    auto commander = std::make_shared<P::Commander>();
    commander->level = 5;
    commander->nickname = "Rook";
    commander->skill = skills;
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  Ref<Popup> OpenFor(int32_t group) {
    auto popup = OpenPopup<Popup>();
    if (popup) popup->SetContent(group);
    StepFrames(2);
    // Calls recorded up to here are thrown away, so a test counts only the requests its own taps
    // cause.
    TakeCalls();
    return popup;
  }
  // Reads the object's own switch, not whether its parents are shown.
  static bool Shown(const Ref<Widgets::Widget>& w) { return w->sceneObject()->activeSelf(); }
  // Names the visible blocks in a fixed order, each followed by a space. Comparing the whole
  // string also proves that the blocks not named are hidden.
  static std::string Blocks(const Ref<Popup>& p) {
    std::string s;
    if (Shown(p->widgetSkillLearn)) s += "learn ";
    if (Shown(p->widgetSkillMax)) s += "max ";
    if (p->uiframePreviousSkillList->sceneObject()->activeSelf()) s += "previous ";
    if (Shown(p->widgetBottomLearn)) s += "buttons ";
    if (Shown(p->widgetBottomMaxLevel)) s += "max-note ";
    if (Shown(p->widgetBottomConfirm)) s += "confirm ";
    return s;
  }
  decltype(Zov::Data::Local::LocalSeams::ReportActivated) kept;
};

TEST_F(LearnSkillTest, TheMaximumButtonSendsTheGradesUpToTheTopOnly) {
  Skills({103}, 3, 5);
  auto popup = OpenFor(1);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelSkillPoint->text(), "3 / [11ffe6]5[-]");
  EXPECT_EQ(popup->labelCurrentLevel->text(), "LEVEL 3");
  EXPECT_EQ(popup->labelNextLevel->text(), "LEVEL 4");
  // 101964 is the text of grade 4, an even grade; grade 3 has 103214.
  EXPECT_EQ(popup->labelNextDescription->text(), "[FF9900FF]" + ToLocalize(101964) + "[-]");
  EXPECT_EQ(Blocks(popup), "learn buttons ");
  Tap(popup->buttonAchieveMax);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kLearn}));
  // Five points are left but only two grades remain above 103, so the request stops at 105.
  EXPECT_NE(bodies.back().find(R"("skill_list":[104,105])"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(105864)}));
  // The answer to the first request brought no skills, so the popup still stands at grade 3 and
  // the single step asks for 104 again.
  Tap(popup->buttonLearn);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kLearn}));
  EXPECT_NE(bodies.back().find(R"("skill_list":[104])"), std::string::npos) << bodies.back();
}

TEST_F(LearnSkillTest, PointsLimitTheGradesAndNoPointSendsNothing) {
  // The opposite limit to the test above: two grades remain, but one point pays for only one of
  // them.
  Skills({103}, 3, 1);
  auto popup = OpenFor(1);
  ASSERT_TRUE(popup);
  Tap(popup->buttonAchieveMax);
  Settle();
  EXPECT_NE(bodies.back().find(R"("skill_list":[104])"), std::string::npos) << "one point: one grade";
  TakeCalls();
  // The stack drops to the 3 points already used while the popup stays open, so both buttons must
  // go by the current points and not by those at opening.
  Skills({103}, 3, 0);
  Tap(popup->buttonAchieveMax);
  Tap(popup->buttonLearn);
  Settle();
  // The recorded calls are checked here because the last body would still be that of the earlier
  // request.
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103608));
}

TEST_F(LearnSkillTest, LockedUnlockedAndTopGradeSkillsShowTheirBlocks) {
  // Grade 3 of group 1 is short of the required key 105, so group 2 stays locked in spite of the
  // five points left.
  Skills({103}, 3, 5);
  auto popup = OpenFor(2);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelSkillPoint->text(), "0 / [11ffe6]1[-]");
  EXPECT_EQ(popup->labelCurrentLevel->text(), "LEVEL 0");
  // Grade 0 has no table row, so a fixed text takes the place of a description.
  EXPECT_EQ(popup->labelCurrentDescription->text(), ToLocalize(101158));
  EXPECT_EQ(popup->labelNextLevel->text(), "LEVEL 1");
  EXPECT_EQ(Blocks(popup), "learn previous confirm ");
  ASSERT_EQ(popup->uiframePreviousSkillList->Rows().size(), 1u);
  EXPECT_EQ(popup->uiframePreviousSkillList->Rows()[0]->KEY, 105);
  // The background is the summed height of the shown blocks.
  int total = 0;
  const auto content = popup->widgetContent->transform();
  for (int i = 0; i < content->childCount(); ++i) {
    auto child = content->GetChild(i);
    // Hidden blocks add nothing, so the background's height changes with the skill's state.
    if (child->sceneObject()->activeSelf()) total += child->sceneObject()->GetComponent<Widgets::Widget>()->height();
  }
  EXPECT_EQ(popup->spriteBg->height(), total);
  // Stacked downwards from half the total, so the blocks are centred on the content's origin.
  int y = total / 2;
  for (int i = 0; i < content->childCount(); ++i) {
    auto child = content->GetChild(i);
    // A hidden block is skipped before y moves, so it leaves no gap. Shown blocks of 300 and 100,
    // for example, would sit at y 200 and -100.
    if (!child->sceneObject()->activeSelf()) continue;
    EXPECT_EQ(child->localPosition(), Engine::Vector3(0, static_cast<float>(y), 0)) << child->sceneObject()->name();
    y -= child->sceneObject()->GetComponent<Widgets::Widget>()->height();
  }

  popup = OpenFor(3);
  ASSERT_TRUE(popup);
  EXPECT_EQ(Blocks(popup), "learn buttons ") << "unlocked but not learned";

  // Three points are left on purpose: at the top grade the learn buttons stay hidden whatever the
  // points.
  Skills({105}, 5, 3);
  popup = OpenFor(1);
  ASSERT_TRUE(popup);
  EXPECT_EQ(Blocks(popup), "max max-note ");
  EXPECT_EQ(popup->labelMaxLevel->text(), "LEVEL 5");
}

// A learn the server refuses changes nothing shown, even when the refusal
// carries the set's skills; the popup stays open and the player can try
// again. The same answer with status 0 moves the popup to the top grade.
TEST_F(LearnSkillTest, ARefusedLearnKeepsTheGradeShownAndThePopupOpen) {
  Skills({103}, 3, 5);
  auto popup = OpenFor(1);
  ASSERT_TRUE(popup);
  // The refusal carries the very skills a success would bring, so only the status can keep the
  // popup from moving to grade 5.
  const std::string learned = R"("skill_set":{"skills":[105],"used_sp":5})";
  for (const char* status : {"1", "3001"}) {
    SCOPED_TRACE(status);
    answers[kLearn] = R"({"status":)" + std::string(status) + "," + learned + "}";
    Tap(popup->buttonAchieveMax);
    Settle();
    // Gives a closing popup time to finish, so that the check for an open one means something.
    StepFrames(25);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kLearn}));
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->labelSkillPoint->text(), "3 / [11ffe6]5[-]");
    EXPECT_EQ(popup->labelCurrentLevel->text(), "LEVEL 3");
    EXPECT_EQ(popup->labelNextLevel->text(), "LEVEL 4");
    EXPECT_EQ(Blocks(popup), "learn buttons ");
    // The list keeps the toasts of both passes, so a count of zero covers each refusal so far.
    EXPECT_EQ(std::count(ui->toasts.begin(), ui->toasts.end(), ToLocalize(105864)), 0);
  }
  // Still the same request: the refused grades were not counted as learned.
  Tap(popup->buttonAchieveMax);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kLearn}));
  EXPECT_NE(bodies.back().find(R"("skill_list":[104,105])"), std::string::npos) << bodies.back();

  // Only the status differs from the refused answers, so the move to the top grade comes from that
  // alone.
  answers[kLearn] = R"({"status":0,)" + learned + "}";
  Tap(popup->buttonAchieveMax);
  Settle();
  StepFrames(25);
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_EQ(Blocks(popup), "max max-note ");
  EXPECT_EQ(popup->labelMaxLevel->text(), "LEVEL 5");
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(105864));
}

}  // namespace
}  // namespace CommanderLearnSkillTest
