// The research tree (skill tree model over skill_lab / skill_lab_preview) and
// the research target: grades from the owned list, research marks, trigger
// facts, prerequisites, descriptions and bonus sums.
#include "data/state/base/technology_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/state/state_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "core/ui/ui_seam.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Data::Technology;
using Zov::Data::TechnologyGroup;
using Zov::Data::Target::TechnologyData;
namespace Ability = Zov::Data::Ability;

// One skill_lab row as JSON.
std::string Lab(int key, int group, int grade, int category, std::string extra = "") {
  // The extra argument is raw JSON appended after a comma, so it must hold whole name and value
  // pairs without a leading comma. Lab(602, 6, 2, 1, "\"PREVIOUS1\":601") gives
  // {"KEY":602,"GROUP":6,"GRADE":2,"CATEGORY":1,"PREVIOUS1":601}.
  return "{\"KEY\":" + std::to_string(key) + ",\"GROUP\":" + std::to_string(group) + ",\"GRADE\":" +
         std::to_string(grade) + ",\"CATEGORY\":" + std::to_string(category) + (extra.empty() ? "" : "," + extra) +
         "}";
}

// Runs the tree against loaded tables and records what it sends out: toasts in ui, trigger levels
// in facts and sound keys in sounds. A test calls Build first, then Own or another update, and
// reads the records.
class TechnologyDataTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui = std::make_shared<ZovTest::RecordingUi>();
    Zov::UI::SetSeam(ui);
    auto& seams = Zov::Data::StateSeamsOf();
    // Each fact is kept as target=level in call order, so tests can compare the whole list,
    // including the absence of further reports.
    seams.ReportTriggerLevel = [this](const std::string& target, int32_t level) {
      facts.push_back(target + "=" + std::to_string(level));
    };
    seams.PlaySoundUI = [this](int32_t key) { sounds.push_back(key); };
    // labLevel is read when the tree asks, so a test can change the level after Build without
    // installing the seam again. Module types other than the laboratory read as 0.
    seams.UniqueModuleLevel = [this](Zov::Data::EModuleType type) {
      return type == Zov::Data::EModuleType::laboratory ? labLevel : 0;
    };
  }
  // Undoes SetUp in reverse: the recording UI is taken out before the base fixture shuts down.
  void TearDown() override {
    Zov::UI::SetSeam(nullptr);
    LoopFixture::TearDown();
  }

  // Loads the rows (a JSON array body) and builds the tree.
  void Build(const std::vector<std::string>& rows, const std::string& preview = "[]") {
    // Only rows after the first get a comma in front, so an empty vector gives "[]", a valid table
    // without rows.
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
    text += "]";
    // ASSERT macros return from the enclosing function without a value, which is why Build has to
    // return void.
    ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(text, false));
    if (preview != "[]") {
      ASSERT_TRUE(Zov::Table::Manager::skill_lab_preview.LoadTable(preview, false));
    }
    // Both tables must be loaded by now, because the groups, links and view lines are built from
    // their rows.
    tech.Initialize();
  }
  // Each call sends a complete list of owned ids, not an addition to the previous one.
  void Own(std::vector<int32_t> ids) { tech.UpdateBy(std::make_shared<P::OwnedTechnologies>(ids)); }
  // G and T lend raw pointers to objects of the tree in tech. T gives null for an id that is not
  // in the tree.
  TechnologyGroup* G(int id) { return tech.Groups().Get(id).get(); }
  Technology* T(int id) { return tech.Skills().Get(id).get(); }

  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::vector<std::string> facts;
  std::vector<int32_t> sounds;
  int32_t labLevel = 0;
  // GoogleTest makes a new fixture object for each test, so no grade or research mark carries over
  // from another test.
  TechnologyData tech;
};

TEST_F(TechnologyDataTest, GroupsOrderTheirSkillsByGradeAndCategoriesSortById) {
  // Grades arrive as 3, 1, 2 and category 3 comes first, so the checks below pass only if the tree
  // sorts both itself.
  Build({Lab(703, 7, 3, 3), Lab(701, 7, 1, 3), Lab(702, 7, 2, 3), Lab(101, 1, 1, 1), Lab(201, 2, 1, 2),
         Lab(999, 0, 1, 1)});
  TechnologyGroup* group = G(7);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->MaxGrade(), 3);
  EXPECT_EQ(group->Technologies()[0]->Id(), 701);
  EXPECT_EQ(group->Technologies()[1]->Id(), 702);
  EXPECT_EQ(group->Technologies()[2]->Id(), 703);
  EXPECT_EQ(group->FirstTechnology()->Id(), 701);
  EXPECT_EQ(group->TableItem()->KEY, 701);
  // Grades outside the range are clamped to the ends: 0 gives the first skill, and 3 + 5 = 8 gives
  // the last one, 703.
  EXPECT_EQ(group->GetSkillByGrade(0)->Id(), 701);
  EXPECT_EQ(group->GetSkillByGrade(group->MaxGrade() + 5)->Id(), 703);
  EXPECT_EQ(T(702)->Group(), group);
  // A row of group 0 is no part of the tree.
  EXPECT_EQ(T(999), nullptr);
  // Six rows were loaded, and the one of group 0 is left out.
  EXPECT_EQ(tech.Skills().Count(), 5);

  std::vector<int> order;
  for (const auto& category : tech.Categories()) order.push_back(category->Id());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  // The category takes its row from 701, not from 703, which was loaded first.
  EXPECT_EQ(tech.Categories().Get(3)->TableItem()->KEY, 701);
}

TEST_F(TechnologyDataTest, RequirementsLinkGroupsOfOneCategoryOnly) {
  Build({Lab(101, 5, 1, 1), Lab(102, 5, 2, 1),
         // group 6 requires both grades of group 5, a skill of another category and an unknown id
         Lab(601, 6, 1, 1, "\"PREVIOUS1\":101,\"PREVIOUS2\":102,\"PREVIOUS3\":901,\"PREVIOUS4\":12345"),
         // a requirement on its own group makes no link
         Lab(602, 6, 2, 1, "\"PREVIOUS1\":601"), Lab(901, 9, 1, 2)});
  TechnologyGroup* five = G(5);
  TechnologyGroup* six = G(6);
  // Links are kept per requirement and not merged: skill 601 names both 101 and 102 of group 5, so
  // group 6 is listed twice here and group 5 twice in Prev.
  ASSERT_EQ(five->Next().size(), 2u);
  EXPECT_EQ(five->Next()[0], six);
  EXPECT_EQ(five->Next()[1], six);
  ASSERT_EQ(six->Prev().size(), 2u);
  EXPECT_EQ(six->Prev()[0], five);
  // Skill 901 is required by 601 but belongs to category 2, so no link crosses over.
  EXPECT_TRUE(G(9)->Next().empty());

  const auto& category = *tech.Categories().Get(1);
  // A root is a group without a previous group. Group 6 has group 5 before it, which leaves group
  // 5 alone.
  ASSERT_EQ(category.Roots().Count(), 1);
  EXPECT_EQ(category.Roots()[0].get(), five);
}

TEST_F(TechnologyDataTest, ViewRowsBecomeLinesWithEmptyPlaces) {
  // The row with ORDER 2 comes before the one with ORDER 1, so the lines must be sorted by ORDER
  // and not kept in table order.
  Build({Lab(1101, 11, 1, 1), Lab(1201, 12, 1, 1), Lab(3101, 31, 1, 2)},
        R"([{"KEY":2,"CATEGORY":1,"ORDER":2,"GROUP1":11,"GROUP2":-1,"GROUP3":12,"GROUP4":0,"GROUP5":0},
            {"KEY":1,"CATEGORY":1,"ORDER":1,"GROUP1":31,"GROUP2":77},
            {"KEY":3,"CATEGORY":2,"ORDER":1,"GROUP1":31}])");
  const auto& lines = tech.Categories().Get(1)->Lines();
  ASSERT_EQ(lines.size(), 2u);
  // By order: a group of another category and an unknown group are empty places.
  EXPECT_EQ(lines[0].Order, 1);
  // Group 31 belongs to category 2 and 77 has no skills, yet both keep their place. The fields
  // that the row leaves out add no places, so the line is two long.
  EXPECT_EQ(lines[0].Groups, (std::vector<Zov::Data::SkillTree::IGroup*>{nullptr, nullptr}));
  EXPECT_EQ(lines[1].Order, 2);
  // A group field of -1 is a deliberate gap and keeps its place, while 0 adds none: 11, -1, 12, 0,
  // 0 becomes three places.
  EXPECT_EQ(lines[1].Groups, (std::vector<Zov::Data::SkillTree::IGroup*>{G(11), nullptr, G(12)}));
  ASSERT_EQ(tech.Categories().Get(2)->Lines().size(), 1u);
}

TEST_F(TechnologyDataTest, TheOwnedListSetsGradesAndTheLastListedWins) {
  Build({Lab(1001, 10, 1, 1), Lab(1002, 10, 2, 1), Lab(1003, 10, 3, 1), Lab(2001, 20, 1, 1)});
  // Id 4242 has no row and is passed over. For group 10 the last listed id is 1002, so its grade
  // is 2 and the next target is 1003.
  Own({1001, 1002, 4242});
  EXPECT_EQ(G(10)->Grade(), 2);
  EXPECT_EQ(G(10)->ResearchTarget()->Id(), 1003);
  // A grade below the current one still counts as activated: 1001 does while the group stands at
  // grade 2.
  EXPECT_TRUE(T(1001)->IsActivate());
  EXPECT_FALSE(T(1003)->IsActivate());
  // The same ids in the other order lower the grade to 1, so the position in the list decides and
  // not the highest grade.
  Own({1002, 1001});
  EXPECT_EQ(G(10)->Grade(), 1);
  Own({1003});
  // Grade 3 is the last one, so there is nothing left to research and the target is null.
  EXPECT_EQ(G(10)->ResearchTarget(), nullptr);
  EXPECT_EQ(G(10)->state(), TechnologyGroup::State::Complete);
  // A missing list leaves what is owned.
  EXPECT_FALSE(tech.UpdateBy(std::shared_ptr<P::OwnedTechnologies>()));
  EXPECT_EQ(G(10)->Grade(), 3);

  // Category counts: group 10 at 3 of 3, group 20 at 0 of 1.
  const auto& category = *tech.Categories().Get(1);
  // The count adds up group grades, not listed ids: only 1003 was in the last list, yet group 10
  // counts 3. With group 20 at 0 that gives 3 of 4, or 0.75.
  EXPECT_EQ(category.ActivateSkillCount(), 3);
  EXPECT_EQ(category.TotalSkillCount(), 4);
  EXPECT_FLOAT_EQ(category.ActivatePercentage(), 0.75f);
}

TEST_F(TechnologyDataTest, LevelFactsForEveryGroupFirstThenOnlyForChangedGroups) {
  Build({Lab(1001, 10, 1, 1), Lab(1002, 10, 2, 1), Lab(2001, 20, 1, 1)});
  Own({1001});
  // The first list reports group 20 too, although its grade is 0 and none of its skills is owned.
  EXPECT_EQ(facts, (std::vector<std::string>{"Tech:10=1", "Tech:20=0"}));
  facts.clear();
  Own({1001});
  // The same list again moves no grade, so nothing is reported.
  EXPECT_TRUE(facts.empty());
  Own({1002, 2001});
  EXPECT_EQ(facts, (std::vector<std::string>{"Tech:10=2", "Tech:20=1"}));
}

TEST_F(TechnologyDataTest, ResearchStartCompleteAndCancel) {
  // The toast on completion takes its text from this table, so the row has to be there before the
  // Complete update.
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":105708,"ENG":"Research complete"}])", false));
  Build({Lab(1001, 10, 1, 1), Lab(1002, 10, 2, 1), Lab(2001, 20, 1, 1)});
  // This uses up the first report, which covers every group. After the clear, facts holds only
  // what the research itself causes.
  Own({1001});
  facts.clear();
  using S = P::UpdateResearch::State;
  auto update = [&](S state, int id) { return tech.UpdateBy(std::make_shared<P::UpdateResearch>(state, id)); };

  EXPECT_FALSE(update(S::Start, 777));
  // The update was refused because 777 is no skill, yet its state is recorded, so LastUpdateState
  // does not tell whether an update was applied.
  EXPECT_EQ(tech.LastUpdateState, S::Start);
  EXPECT_TRUE(update(S::Start, 1002));
  EXPECT_TRUE(T(1002)->IsResearching());
  // A running research is marked in two places, on the skill and in Researchings, and both must
  // change together.
  ASSERT_EQ(tech.Researchings.count(1002), 1u);
  EXPECT_EQ(G(10)->state(), TechnologyGroup::State::Researching);

  // A refresh of a running research changes nothing else.
  EXPECT_TRUE(update(S::Update, 1002));
  EXPECT_EQ(tech.LastUpdateState, S::Update);
  EXPECT_EQ(G(10)->Grade(), 1);
  EXPECT_FALSE(update(S::None, 1002));

  // Completion raises the grade by itself, without a new owned list, and clears both marks.
  EXPECT_TRUE(update(S::Complete, 1002));
  EXPECT_EQ(G(10)->Grade(), 2);
  EXPECT_FALSE(T(1002)->IsResearching());
  EXPECT_TRUE(tech.Researchings.empty());
  // Comparing the whole list also shows that the Start and Update steps before raised no toast.
  // The sounds and facts below are checked the same way.
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{"Research complete"}));
  EXPECT_EQ(sounds, (std::vector<int32_t>{406236}));
  EXPECT_EQ(facts, (std::vector<std::string>{"Tech:10=2"}));

  // A cancelled research: the task-ended notice clears the mark once.
  update(S::Start, 2001);
  auto task = std::make_shared<P::tech_researchTaskNet>();
  // The notice names no skill itself; the research key of its task leads to 2001.
  task->research_key = 2001;
  auto cancelled = std::make_shared<P::OnTaskDestroyNotify>(P::OnTaskDestroyNotify::Reason::Canceled, task);
  EXPECT_TRUE(tech.UpdateBy(cancelled));
  EXPECT_FALSE(T(2001)->IsResearching());
  EXPECT_TRUE(tech.Researchings.empty());
  // The mark is already gone, so a repeated notice finds nothing to clear and returns false.
  EXPECT_FALSE(tech.UpdateBy(cancelled));
  // Another kind of task, or none, is not ours.
  EXPECT_FALSE(tech.UpdateBy(std::make_shared<P::OnTaskDestroyNotify>(P::OnTaskDestroyNotify::Reason::Completed,
                                                                      std::make_shared<P::manufactureTaskNet>())));
  EXPECT_FALSE(tech.UpdateBy(std::make_shared<P::OnTaskDestroyNotify>()));
}

TEST_F(TechnologyDataTest, PrerequisitesLaboratoryLevelAndLabKey) {
  Build({Lab(500, 50, 1, 1), Lab(501, 51, 1, 1), Lab(502, 52, 1, 1),
         Lab(601, 60, 1, 1, "\"PREVIOUS1\":500,\"PREVIOUS2\":501,\"PREV_CONDITION\":0"),
         Lab(701, 70, 1, 1, "\"PREVIOUS1\":500,\"PREVIOUS2\":501,\"PREV_CONDITION\":1"),
         Lab(801, 80, 1, 1, "\"PREVIOUS1\":9000,\"PREVIOUS3\":9001"),
         Lab(901, 90, 1, 1, "\"LEVEL\":5,\"LAB_KEY\":502")});
  // Only one of the two required skills is owned, which is the case where PREV_CONDITION 0 and 1
  // give different answers.
  Own({500});
  EXPECT_TRUE(T(601)->IsSatisfyPrevTech());   // any one suffices
  EXPECT_FALSE(T(701)->IsSatisfyPrevTech());  // all are needed
  EXPECT_TRUE(T(801)->IsSatisfyPrevTech());   // ids of no technology are not counted
  // With 500 owned, index 0 gives the required id that is still missing. An index with nothing
  // behind it gives 0.
  EXPECT_EQ(T(601)->GetSelectiveResearchId(0), 501);
  EXPECT_EQ(T(601)->GetSelectiveResearchId(4), 0);
  // The group state follows the prerequisites of its next skill: 701 still needs 501, so group 70
  // is locked, while one owned skill is enough for group 60.
  EXPECT_EQ(G(70)->state(), TechnologyGroup::State::Lock);
  EXPECT_EQ(G(60)->state(), TechnologyGroup::State::Researchable);

  EXPECT_TRUE(T(901)->HasConditionModuleLevel());
  EXPECT_TRUE(T(901)->HasConditionLabKey());
  // The level condition is a minimum: with LEVEL 5 a laboratory of level 4 fails and one of level
  // 5 passes.
  labLevel = 4;
  EXPECT_FALSE(T(901)->IsSatisfyModuleLevel());
  labLevel = 5;
  EXPECT_TRUE(T(901)->IsSatisfyModuleLevel());
  EXPECT_FALSE(T(901)->IsSatisfyLabKey());
  // LAB_KEY names a skill that must be owned. Adding 502 meets the last open condition of 901,
  // which has no previous skills.
  Own({500, 502});
  EXPECT_TRUE(T(901)->IsResearchable());
  // No laboratory reads as level 0: only rows without a level condition pass.
  Zov::Data::StateSeamsOf().UniqueModuleLevel = nullptr;
  EXPECT_FALSE(T(901)->IsSatisfyModuleLevel());
  EXPECT_TRUE(T(500)->IsSatisfyModuleLevel());
}

TEST_F(TechnologyDataTest, DescriptionsAndResearchCost) {
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":11,"ENG":"Attack"},{"KEY":12,"ENG":" points"},{"KEY":13,"ENG":"Ion cannon"}])", false));
  Build({Lab(1001, 10, 1, 1, "\"_DESC1\":11,\"_DESC2\":12,\"VALUE\":1234,\"_NAME\":13,\"RESOURCES1\":100,"
                             "\"RESOURCES4\":400"),
         Lab(1002, 10, 2, 1, "\"_DESC1\":11,\"VALUE\":0"), Lab(2001, 20, 1, 1, "\"VALUE\":5")});
  // The text is the first description, a space, the value with thousands separators, then the
  // second description. The space before "points" comes from the table text itself.
  EXPECT_EQ(G(10)->GetDesc(1), "Attack 1,234 points");
  // A value of 0 is still written, and a missing second description adds nothing.
  EXPECT_EQ(G(10)->GetDesc(2), "Attack 0");
  // Grade 0 has no row, so it borrows the texts of the first grade and shows the value 0.
  EXPECT_EQ(G(10)->GetDesc(0), "Attack 0 points");
  // No list was sent, so the group stands at grade 0: the current text is that of grade 0 and the
  // next one that of grade 1.
  EXPECT_EQ(G(10)->CurrentDesc(), "Attack 0 points");
  EXPECT_EQ(G(10)->NextDesc(), "Attack 1,234 points");
  // Without description keys only the value remains, with no space in front.
  EXPECT_EQ(G(20)->GetDesc(1), "5");
  EXPECT_EQ(T(1001)->FullName(), "Lv.1 Ion cannon");

  // RESOURCES1 is read as mineral and RESOURCES4 as silver. Gold has no amount in this row and
  // gives 0.
  EXPECT_EQ(T(1001)->GetResearchResource(Zov::Data::EResourceType::mineral), 100);
  EXPECT_EQ(T(1001)->GetResearchResource(Zov::Data::EResourceType::silver), 400);
  EXPECT_EQ(T(1001)->GetResearchResource(Zov::Data::EResourceType::gold), 0);
  Zov::Data::StateSeamsOf().CalculateResearchResource = [](Zov::Data::EResourceType, int64_t amount) {
    return amount / 2;
  };
  // The seam receives the table amount of 100 and its result is returned, so the price can change
  // without rebuilding the tree.
  EXPECT_EQ(T(1001)->GetResearchResource(Zov::Data::EResourceType::mineral), 50);
  // This target name starts with Lab_, unlike the Tech: names that the level facts use.
  EXPECT_EQ(TechnologyData::GetTriggerLevelTarget(12), "Lab_12");
}

TEST_F(TechnologyDataTest, OnlyTheActivatedGradeAddsItsBonus) {
  // ABILITY_KEY in a skill row points to one of these rows, which supply the ability, type and
  // target that a sum is asked for.
  ASSERT_TRUE(Zov::Table::Manager::ability_base.LoadTable(
      R"([{"KEY":1,"ABILITY":"ship_atk","TYPE":"all","TARGET":"all"},
          {"KEY":2,"ABILITY":"ship_speed","TYPE":"all","TARGET":"all"}])", false));
  Build({Lab(1001, 10, 1, 1, "\"ABILITY_KEY\":1,\"VALUE\":1"), Lab(1002, 10, 2, 1, "\"ABILITY_KEY\":1,\"VALUE\":2"),
         Lab(1003, 10, 3, 1, "\"ABILITY_KEY\":1,\"VALUE\":5"), Lab(2001, 20, 1, 1, "\"ABILITY_KEY\":2,\"VALUE\":7"),
         Lab(3001, 30, 1, 1, "\"ABILITY_KEY\":99,\"VALUE\":9")});
  // Skill 3001 points to ability 99, which has no row, so its value of 9 appears in no sum below.
  Own({1001, 1002, 1003, 2001, 3001});
  // The value of a grade is its full bonus and not a step on top of lower grades: the answer is 5,
  // not 1 + 2 + 5 = 8.
  EXPECT_FLOAT_EQ(tech.GetAbilityValue(Ability::Key::ship_atk, Ability::Type::all, Ability::Target::all), 5.0f);
  EXPECT_FLOAT_EQ(tech.GetAbilityValue(Ability::Key::ship_speed, Ability::Type::all, Ability::Target::all), 7.0f);
  // Types must match exactly: a bonus of type all is not found when asking for hero.
  EXPECT_FLOAT_EQ(tech.GetAbilityValue(Ability::Key::ship_atk, Ability::Type::hero, Ability::Target::all), 0.0f);
}

TEST_F(TechnologyDataTest, GradesNearTheirLimitAreCountedWithoutWrapping) {
  // Two groups researched to grades a table may hold: their sum passes the
  // count's range and stays at its end, never negative.
  Build({Lab(1001, 10, 2'000'000'000, 1), Lab(2001, 20, 2'000'000'000, 1)});
  Own({1001, 2001});
  const auto& category = *tech.Categories().Get(1);
  // 2,000,000,000 twice is 4,000,000,000, above the int32_t maximum of 2,147,483,647, where the
  // count stops.
  EXPECT_EQ(category.ActivateSkillCount(), std::numeric_limits<int32_t>::max());
  // The share is not capped at 1, so a caller that draws it as a bar must expect larger values.
  EXPECT_GT(category.ActivatePercentage(), 1.0f);
}

TEST_F(TechnologyDataTest, ACategoryWithoutSkillsHasNoPercentage) {
  Build({});
  EXPECT_EQ(tech.Categories().Count(), 0);
  Zov::Data::TechnologyCategory empty;
  // Zero divided by zero is NaN in floating point. NaN equals nothing, itself included, so callers
  // must test for it with isnan as done here.
  EXPECT_TRUE(std::isnan(empty.ActivatePercentage()));
}

}  // namespace
