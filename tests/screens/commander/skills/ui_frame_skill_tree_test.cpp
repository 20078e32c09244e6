// The skill tree of one set and category: the icons' rows and columns from
// the preview table, one branch per prerequisite drawn in another group of
// the tree, the branch colours and grade labels by state, taps that open the
// learn popup only for the active set, and the guides' look-up by group.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "data/records/commander_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/skills/ui_frame_skill_tree.h"
#include "screens/commander/skills/ui_popup_commander_learn_skill.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderSkillTreeTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Commander;
using Engine::Ref;

// Each test starts with the tree frame open but not filled. The fixture loads small skill and
// preview tables, makes set "1" active with only skill 11 learned, and leaves the call to Set to
// the test, which picks the set and category.
class SkillTreeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // The seam is shared by every test in the process, so its former value is kept, even if it was
    // empty, and TearDown puts it back. The stub goes in only where nothing was installed.
    kept = local.ReportActivated;
    if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
    // Group 2 needs 1; group 4 names its own group; group 5 needs 1 and 2; group 3 needs a skill of another category.
    ASSERT_TRUE(T::Manager::skill_commander.LoadTable(
        R"([{"KEY":11,"GROUP":1,"GRADE":1,"CATEGORY":10,"_NAME":103213},
            {"KEY":21,"GROUP":2,"GRADE":1,"CATEGORY":10,"_NAME":103214,"PREVIOUS1":11},
            {"KEY":31,"GROUP":3,"GRADE":1,"CATEGORY":10,"_NAME":103214,"PREVIOUS1":91},
            {"KEY":41,"GROUP":4,"GRADE":1,"CATEGORY":10,"_NAME":103214,"PREVIOUS1":42},
            {"KEY":42,"GROUP":4,"GRADE":2,"CATEGORY":10,"_NAME":103214},
            {"KEY":51,"GROUP":5,"GRADE":1,"CATEGORY":10,"_NAME":103214,"PREVIOUS1":11,"PREVIOUS2":21},
            {"KEY":61,"GROUP":6,"GRADE":1,"CATEGORY":10,"_NAME":103214},
            {"KEY":91,"GROUP":9,"GRADE":1,"CATEGORY":11,"_NAME":103214}])",
        false));
    // Each row is one line of five cells and -1 leaves a cell empty. Category 10 fills cells 1, 3
    // and 5, then 2 and 4, then 1, so its three rows give six icons; category 11 has group 9
    // alone.
    ASSERT_TRUE(T::Manager::skill_lab_preview.LoadTable(
        R"([{"KEY":1,"CATEGORY":10,"GROUP1":1,"GROUP2":-1,"GROUP3":2,"GROUP4":-1,"GROUP5":3},
            {"KEY":2,"CATEGORY":10,"GROUP1":-1,"GROUP2":4,"GROUP3":-1,"GROUP4":5,"GROUP5":-1},
            {"KEY":3,"CATEGORY":10,"GROUP1":6,"GROUP2":-1,"GROUP3":-1,"GROUP4":-1,"GROUP5":-1},
            {"KEY":4,"CATEGORY":11,"GROUP1":9,"GROUP2":-1,"GROUP3":-1,"GROUP4":-1,"GROUP5":-1}])",
        false));
    // The level must match the commander's level below. A stack of 9 points with 1 used leaves 8.
    ASSERT_TRUE(T::Manager::commander_exp.LoadTable(R"([{"LEVEL":5,"EXP":10,"SP_STACK":9}])", false));
    Open({"UiFrameSkillTree", "UiPopupCommanderLearnSkill"});
    auto skills = std::make_shared<P::CommanderSkillInfo>();
    skills->selected_skill_set = "1";
    skills->skill_set_list["1"].skills = {11};
    skills->skill_set_list["1"].used_sp = 1;
    auto commander = std::make_shared<P::Commander>();
    commander->level = 5;
    commander->nickname = "Rook";
    commander->skill = skills;
    // The commander goes into the store before the frame opens, so the tree has a selected set and
    // learned skills to read from its first frame.
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
    tree = Zov::UI_::Controllable()->OpenUiFrame<C::UiFrameSkillTree>(false);
    StepFrames(3);
  }
  void TearDown() override {
    // The reference is dropped first, and the popups get two frames to close while the tables and
    // the store still hold their rows. Emptying those comes after.
    tree = {};
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Zov::Data::Local::LocalSeamsOf().ReportActivated = kept;
    T::Manager::skill_commander.dicData.Clear();
    T::Manager::skill_lab_preview.dicData.Clear();
    T::Manager::commander_exp.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Searches the icons shown now and returns an empty reference for a group that has none. Set
  // reuses icons for other groups, so look an icon up again after each Set instead of holding on
  // to it.
  Ref<C::UiFrameSkillTreeIcon> IconOf(int32_t group) {
    for (const auto& icon : tree->Icons()) {
      if (icon->GroupId() == group) return icon;
    }
    return {};
  }
  Ref<C::UiFrameSkillTree> tree;
  decltype(Zov::Data::Local::LocalSeams::ReportActivated) kept;
};

TEST_F(SkillTreeTest, IconsSitInTheirRowsAndColumns) {
  ASSERT_TRUE(tree);
  tree->Set("1", 10);
  ASSERT_EQ(tree->Icons().size(), 6u);
  struct Case {
    int32_t group;
    float x, y;
  };
  // The second row (two groups after three) lies 150 lower; the third 300 lower again.
  for (const auto& c : {Case{1, -259, -150}, Case{2, -1, -150}, Case{3, 257, -150}, Case{4, -130, -375},
                        Case{5, 128, -375}, Case{6, -259, -600}}) {
    SCOPED_TRACE(c.group);
    auto icon = IconOf(c.group);
    ASSERT_TRUE(icon);
    // Columns are 129 apart from -259 and rows 225 apart from -150. Group 5 is in the fourth cell
    // of the second row: x = -259 + 3 * 129 = 128, y = -150 - 225 = -375.
    EXPECT_EQ(icon->transform()->localPosition().x, c.x);
    EXPECT_EQ(icon->transform()->localPosition().y, c.y);
  }
  // The label reads learned grade / top grade. Red means not learned rather than locked: group 2
  // is unlocked by skill 11 and is still red, just like the locked group 5.
  EXPECT_EQ(IconOf(1)->labelSkillPoint->text(), "1 / [11ffe6]1[-]");
  EXPECT_EQ(IconOf(2)->labelSkillPoint->text(), "[ff0000]0 / 1[-]");
  EXPECT_EQ(IconOf(5)->labelSkillPoint->text(), "[ff0000]0 / 1[-]");
}

TEST_F(SkillTreeTest, AReusedIconOnACellWithoutASkillShowsNothingOfItsLastSkill) {
  ASSERT_TRUE(tree);
  // This first fill is what gives the later one used icons to take; without it the empty cell
  // could get a fresh icon and the test would prove nothing.
  tree->Set("1", 10);
  // Group 8 has no skill rows: its cell takes a pooled icon that showed a skill of category 10.
  ASSERT_TRUE(T::Manager::skill_lab_preview.LoadTable(
      R"([{"KEY":4,"CATEGORY":11,"GROUP1":9,"GROUP2":8,"GROUP3":-1,"GROUP4":-1,"GROUP5":-1}])", false));
  tree->Set("1", 11);
  ASSERT_EQ(tree->Icons().size(), 2u);
  // Icons follow the cell order, so index 0 is group 9 and index 1 is group 8.
  const auto empty = tree->Icons()[1];
  EXPECT_EQ(empty->labelSkillName->text(), "");
  EXPECT_EQ(empty->labelSkillPoint->text(), "");
  EXPECT_EQ(tree->Icons()[0]->labelSkillPoint->text(), "[ff0000]0 / 1[-]");
}

TEST_F(SkillTreeTest, BranchesLinkOnlyPrerequisitesOfOtherGroupsInTheTree) {
  ASSERT_TRUE(tree);
  tree->Set("1", 10);
  // 2 to 1, and 5 to 1 and 2; not 4 to itself, not 3 to a skill of another category.
  std::vector<int32_t> from;
  // NextIcon is the icon that requires the skill, not the required one, so group 5 appears once
  // for each of its two prerequisites.
  for (const auto& branch : tree->Branches()) from.push_back(branch->NextIcon()->GroupId());
  EXPECT_EQ(from, (std::vector<int32_t>{2, 5, 5}));
  for (const auto& branch : tree->Branches()) {
    const auto* widget = branch->sceneObject()->GetComponent<Widgets::Widget>().Get();
    ASSERT_TRUE(widget);
    // Both colours occur here: group 2 has its only prerequisite, 11, so its branch is white,
    // while group 5 still lacks 21 and both of its branches are grey, even the one to the learned
    // group 1.
    const bool unlocked = branch->NextIcon()->IsUnlock();
    EXPECT_EQ(widget->color, unlocked ? Engine::Color(1, 1, 1, 1)
                                      : Engine::Color(0.36862746f, 0.36862746f, 0.36862746f, 1));
    EXPECT_EQ(branch->transform()->GetSiblingIndex() < IconOf(1)->transform()->GetSiblingIndex(), true)
        << "drawn beneath the icons";
  }
  // The branch from 2 (at x -1) to 1 (at x -259) on one row: 258 long, less both rims.
  const auto& first = tree->Branches().front();
  // Each rim is 60 from its icon's centre. The branch starts at -1 - 60 = -61 and runs 138 to the
  // left, ending at -199, which is -259 + 60.
  EXPECT_EQ(first->sceneObject()->GetComponent<Widgets::Widget>()->height(), 258 - 120);
  EXPECT_FLOAT_EQ(first->transform()->localPosition().x, -1 - 60);
  EXPECT_TRUE(IconOf(2)->IsUnlock()) << "its prerequisite is learned";
  // Rebuilt, the tree reuses what it put aside.
  tree->Set("1", 10);
  // The counts must not grow on a second Set: the earlier icons and branches have to leave the
  // lists before the new ones are added.
  EXPECT_EQ(tree->Branches().size(), 3u);
  EXPECT_EQ(tree->Icons().size(), 6u);
}

// Each branch starts on the requiring icon's rim and its vertical axis points
// at the required icon, whose rim its far end reaches: diagonals included.
TEST_F(SkillTreeTest, BranchesPointFromTheRequiringIconToTheRequiredOnesRim) {
  ASSERT_TRUE(tree);
  tree->Set("1", 10);
  ASSERT_EQ(tree->Branches().size(), 3u);
  for (const auto& branch : tree->Branches()) {
    const auto next = branch->NextIcon();
    SCOPED_TRACE(next->GroupId());
    const Engine::Vector3 from = next->transform()->localPosition();
    const Engine::Vector3 at = branch->transform()->localPosition();
    // Rotating the unit vertical gives the branch's direction. From 5 at (128, -375) to 2 at (-1,
    // -150) it is about (-0.50, 0.87), so the branch starts near (98, -323).
    const Engine::Vector3 up = branch->transform()->localRotation() * Engine::Vector3(0, 1, 0);
    EXPECT_NEAR(at.x, from.x + up.x * 60, 0.01);
    EXPECT_NEAR(at.y, from.y + up.y * 60, 0.01);
    const int height = branch->sceneObject()->GetComponent<Widgets::Widget>()->height();
    // The height ends at the far rim, and 60 more reaches the required icon's centre. The height
    // is a whole number, hence the tolerance of 1 below.
    const Engine::Vector3 end = at + up * static_cast<float>(height + 60);
    bool reaches = false;
    for (const auto& icon : tree->Icons()) {
      const Engine::Vector3 p = icon->transform()->localPosition();
      // The requiring icon itself is excluded; the centre of any other icon in the tree counts as
      // reached.
      reaches = reaches || (icon != next && std::abs(p.x - end.x) < 1 && std::abs(p.y - end.y) < 1);
    }
    EXPECT_TRUE(reaches) << "the far end sits one rim short of a required icon";
  }
}

TEST_F(SkillTreeTest, OnlyTheActiveSetsIconsOpenTheLearnPopupAndGuidesFindIconsByGroup) {
  ASSERT_TRUE(tree);
  // Set "2" is shown while "1" stays the commander's selected set, so the same icon is tapped in
  // both states and only the set differs.
  tree->Set("2", 10);
  Tap(IconOf(2)->GetComponent<DevKit_::Button_::ElementButton>());
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<C::UiPopupCommanderLearnSkill>()) << "set 2 is not the active one";
  tree->Set("1", 10);
  Tap(IconOf(2)->GetComponent<DevKit_::Button_::ElementButton>());
  StepFrames(25);
  auto learn = Zov::UI_::GetTopPopup<C::UiPopupCommanderLearnSkill>();
  ASSERT_TRUE(learn);
  // Nothing of group 2 is learned, so the popup offers its first grade, key 21.
  EXPECT_EQ(learn->nextSkillKey(), 21);
  learn->Close();
  StepFrames(25);

  EXPECT_EQ(tree->FindSceneObject("SkillCommander", "5"), IconOf(5)->sceneObject());
  // A group without an icon and a text that is no number both give an empty result instead of an
  // error.
  EXPECT_FALSE(tree->FindSceneObject("SkillCommander", "8"));
  EXPECT_FALSE(tree->FindSceneObject("SkillCommander", "x"));
  // The global look-up takes the group first and the kind second, the reverse of the frame's own
  // method.
  EXPECT_EQ(Zov::Scene::FindSceneObject::FindSceneObject::Get("5", "SkillCommander"), IconOf(5)->sceneObject())
      << "registered for the guides";
}

}  // namespace
}  // namespace CommanderSkillTreeTest
