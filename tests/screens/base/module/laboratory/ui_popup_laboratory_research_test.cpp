// The research popup opened from its template on a group of the technology
// tree: the condition rows it lists, met and unmet, the costs (metal before
// gas, none for the others), and a research started by a tap; a running
// research and lacking resources are refused before any request, and the gold
// order waits for the box.
#include <gtest/gtest.h>

#include <memory>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_research.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_tech_list.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"
#include "support/work_bench_records.h"

namespace ResearchTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Module::Laboratory::Popup::UiPopupLaboratoryResearch;
using Engine::Ref;

// Seconds on the game clock. SetUp syncs the timer to it and task times are written as offsets
// from it, so the time left in a test doesn't depend on the real date.
constexpr int64_t kNow = 1'000'000;
// Tests compare the whole list of recorded calls with this one path, so a second or different
// request fails them as well.
constexpr const char* kStartPath = "/api/user/account/tech_laboratory/start_research";

// The technology tree, the tables, the store and the core services are global, so the fixture
// fills them before each test and clears the tables and the hook after it. A test starts with a
// level 2 laboratory, 1000 each of metal, gas and gold, and nothing researched; for group 10 that
// leaves only the condition on group 20 unmet.
class ResearchTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // The message box and the level list are named too, because taps inside the research popup
    // bring them up.
    Open({"UiPopupLaboratoryResearch", "MessageBox", "UiPopupLaboratoryTechList"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // Group 10's first grade needs a level-2 laboratory and group 20's first
    // grade, and costs 100 metal, 200 gas and a minute.
    ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(
        R"([{"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1,"LEVEL":2,"PREVIOUS1":2001,"RESOURCES2":100,"RESOURCES3":200,
             "TIME":60},
            {"KEY":1002,"GROUP":10,"GRADE":2,"CATEGORY":1},
            {"KEY":2001,"GROUP":20,"GRADE":1,"CATEGORY":1}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"}])", false));
    // The tree is built from skill_lab, so this has to follow LoadTable. A test that loads the
    // table again must call it again, or the popup would work from the old groups.
    Zov::Data::Manager::Common::Technology()->Initialize();
    Lab(2);
    Stock(1000, 1000, 1000);
  }
  // The tables and the systemIsOn hook outlive the fixture object. Left in place, the rows or the
  // hook of one test would reach the next one.
  void TearDown() override {
    Zov::GetCoreServices().systemIsOn = nullptr;
    Zov::Table::Manager::skill_lab.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  // Registers and posts the module under the fixed id "lab", so a second call changes the level of
  // the same laboratory. Task records name this id as their owner, and the start request is
  // expected to carry it.
  static void Lab(int32_t level) {
    auto lab = std::make_shared<P::laboratory_module>();
    lab->module_id = "lab";
    lab->module_type = "laboratory";
    lab->level = level;
    Zov::Data::Manager::Module::Resister(lab);
    Post({lab});
  }
  // Sets amounts and does not add to them: after SetUp's 1000 metal, Stock(99, ...) leaves 99, one
  // short of the 100 that group 10 costs.
  static void Stock(int64_t metal, int64_t gas, int64_t gold) {
    auto r = std::make_shared<P::Resource>();
    r->metal.resource_type = "metal";
    r->metal.normal = metal;
    r->gas.resource_type = "gas";
    r->gas.normal = gas;
    r->gold = gold;
    Post({r});
  }
  // Opens the popup first and gives it the group afterwards, then steps two frames before a test
  // reads it. The group is passed as a raw pointer that the technology tree owns, so the number
  // must be one the loaded table contains. If the popup does not open, the empty reference is
  // returned for the caller to assert on.
  Ref<UiPopupLaboratoryResearch> OpenOnGroup(int32_t group) {
    auto popup = OpenPopup<UiPopupLaboratoryResearch>();
    if (!popup) return popup;
    popup->Set(Zov::Data::Manager::Common::Technology()->Groups().Get(group).get());
    StepFrames(2);
    return popup;
  }
  // Turns each condition row into text such as "module met", in the order of the rows, so
  // comparing the list checks the order too. The kind comes from the icon that is switched on; a
  // row with neither the resource nor the module icon counts as "technology".
  static std::vector<std::string> RowStates(const Ref<UiPopupLaboratoryResearch>& popup) {
    std::vector<std::string> out;
    for (const auto& row : popup->Rows()) {
      std::string kind = row->SpriteIconResource->sceneObject()->activeSelf() ? "resource"
                         : row->SpriteIconModule->sceneObject()->activeSelf() ? "module"
                                                                              : "technology";
      out.push_back(kind + (row->IsFulfilled() ? " met" : " unmet"));
    }
    return out;
  }
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
};

TEST_F(ResearchTest, TheConditionsAndCostsOfTheNextGrade) {
  struct Case {
    const char* name;
    int32_t labLevel;
    int64_t metal;
    std::vector<std::string> rows;
  };
  // The two cases sit on either side of both limits: level 2 against level 1 where 2 is needed,
  // and 100 metal against 99 where 100 is needed. Gas stays at 1000 against a cost of 200, and
  // group 20 is never researched, so those two rows read the same in both.
  const Case cases[] = {
      {"laboratory high enough, metal exactly enough", 2, 100,
       {"module met", "technology unmet", "resource met", "resource met"}},
      {"laboratory too low, metal short", 1, 99, {"module unmet", "technology unmet", "resource unmet", "resource met"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Level and stock are posted before the popup opens, so its rows are built from this case's
    // values.
    Lab(c.labLevel);
    Stock(c.metal, 1000, 1000);
    auto popup = OpenOnGroup(10);
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(RowStates(popup), c.rows);
    // Stops the test here if the count is wrong, as the two lines below index into the list.
    ASSERT_EQ(popup->NeedResources().size(), 2u);
    EXPECT_EQ(popup->NeedResources()[0].first, Zov::Data::EResourceType::metal);
    EXPECT_EQ(popup->NeedResources()[1].first, Zov::Data::EResourceType::gas);
    // A minute at 0.1 gold a second; the resources held cost nothing more.
    EXPECT_EQ(popup->NeedCredit(), 6);
    EXPECT_EQ(popup->LabelResearchTime->text(), Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(60)));
    // Closed at the end of each pass, so that the next case opens the popup anew.
    popup->Close();
    StepFrames(2);
  }
}

TEST_F(ResearchTest, TheLevelDetailButtonOpensTheLevelListWhichClosesWithThePopup) {
  auto popup = OpenOnGroup(10);
  ASSERT_TRUE(popup);
  Tap(popup->ButtonLevelDetail);
  StepFrames(25);
  auto list = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Module::Laboratory::Popup::UiPopupLaboratoryTechList>();
  ASSERT_TRUE(list && list->IsOpened()) << "the level list";
  EXPECT_FALSE(list->Rows().empty()) << "one row per grade of the group";
  // Only the research popup is closed here; the list has to follow by itself. The reference taken
  // above is kept to ask the list for its state afterwards.
  popup->Close();
  StepFrames(25);
  EXPECT_FALSE(list->IsOpened());
}

TEST_F(ResearchTest, AResearchIsStartedByATap) {
  auto popup = OpenOnGroup(10);
  ASSERT_TRUE(popup);
  // Empties the record of calls, so the list read after the tap holds only what the tap sent.
  TakeCalls();
  Tap(popup->ButtonResearch);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kStartPath});
  // The key sent is that of the grade to research, 1001 for group 10's first grade, and not the
  // group number.
  EXPECT_NE(bodies.back().find(R"("research_key":1001)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("is_use_gold":false)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("module_id":"lab")"), std::string::npos) << bodies.back();
}

// The store's tree is built again from the tables (a session start, a store
// reset), freeing the old one: an open popup researches the same technology
// of the new tree.
TEST_F(ResearchTest, AnOpenPopupResearchesFromTheTreeBuiltAgain) {
  auto popup = OpenOnGroup(10);
  ASSERT_TRUE(popup);
  // The popup was given a raw pointer into the tree that this call replaces. The tap below
  // therefore only works if the popup finds group 10 again in the new tree.
  Zov::Data::Manager::Common::Technology()->Initialize();
  StepFrames(2);
  TakeCalls();
  Tap(popup->ButtonResearch);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kStartPath});
  EXPECT_NE(bodies.back().find(R"("research_key":1001)"), std::string::npos) << bodies.back();
}

TEST_F(ResearchTest, ARunningResearchAndLackingResourcesAreRefusedFirst) {
  // Metal and gas are short, 10 against 100 and 10 against 200, and there is no gold to make up
  // for it.
  Stock(10, 10, 0);
  auto popup = OpenOnGroup(10);
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->ButtonResearch);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  ASSERT_TRUE(TopBox()) << "the lack-of-resource box";
  TopBox()->Close();
  StepFrames(25);

  // A research of another group runs: the one-research box, whatever the stock.
  auto record = std::make_shared<P::tech_researchTaskNet>();
  record->task_id = "t";
  record->task_type = "tech_research";
  record->owner_module_id = "lab";
  record->time_start = kNow - 10;
  record->time_end = kNow + 600;
  record->origin_end_time = kNow + 600;
  // Key 2001 belongs to group 20 while the popup shows group 10, so the refusal has to come from
  // the laboratory being busy and not from the shown technology itself.
  record->research_key = 2001;
  Zov::Data::Manager::Task::Register(record);
  Post({record});
  // With metal and gas ample again, lacking resources can no longer be the cause of the refusal
  // below.
  Stock(1000, 1000, 0);
  popup = OpenOnGroup(10);
  ASSERT_TRUE(popup);
  // front() on an empty list is undefined, hence the assert before it.
  ASSERT_FALSE(RowStates(popup).empty());
  EXPECT_EQ(RowStates(popup).front(), "technology unmet") << "the running research comes first";
  // Both buttons take the grey look, and still take taps.
  for (const auto& button : {popup->ButtonResearch, popup->ButtonImmediate}) {
    auto grey = button->sceneObject()->GetComponent<XUIGrayScaler>();
    EXPECT_TRUE(grey && grey->isGray()) << button->sceneObject()->name();
  }
  Tap(popup->ButtonResearch);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(ui->BoxMessages().back(), UiPopupLaboratoryResearch::kOneResearchText);
}

// The open popup given another group, one researched to its end, as the
// laboratory gives it one: nothing of the last group's name, effects or
// levels stays.
TEST_F(ResearchTest, TheOpenPopupGivenAGroupWithoutATargetShowsNothingOfTheLastGroup) {
  ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(
      R"([{"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1,"_NAME":101668,"RESOURCES2":100,"TIME":60},
          {"KEY":1002,"GROUP":10,"GRADE":2,"CATEGORY":1},
          {"KEY":3001,"GROUP":30,"GRADE":1,"CATEGORY":1}])",
      false));
  Zov::Data::Manager::Common::Technology()->Initialize();
  const std::vector<int32_t> owned{3001};
  // The record is built from the address of the local vector, which therefore has to live at least
  // as long as the record is in use. Owning 3001, the only grade of group 30, leaves that group
  // without a next grade.
  Post({std::make_shared<P::OwnedTechnologies>(&owned)});
  auto popup = OpenOnGroup(10);
  ASSERT_TRUE(popup);
  const std::string name = popup->LabelSkillName->text();
  // An empty name here would make the later comparison prove little, so the test first makes sure
  // there is something to leave behind.
  ASSERT_FALSE(name.empty());
  ASSERT_EQ(popup->LabelNextLevelValue->text(), "1");
  auto* other = Zov::Data::Manager::Common::Technology()->Groups().Get(30).get();
  ASSERT_TRUE(other);
  ASSERT_EQ(other->ResearchTarget(), nullptr) << "group 30 is researched to its end";
  // The same popup must come back. A new one would start blank and could not show whether Set
  // clears the old texts.
  auto same = Zov::UI_::GetOrOpenPopUp<UiPopupLaboratoryResearch>();
  ASSERT_EQ(same, popup);
  same->Set(other);
  StepFrames(2);
  EXPECT_NE(popup->LabelSkillName->text(), name);
  EXPECT_NE(popup->LabelNextLevelValue->text(), "1");
}

TEST_F(ResearchTest, TheGoldOrderWaitsForTheBox) {
  // Answers yes for whatever option is asked about; TearDown takes the hook away again.
  Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
  auto popup = OpenOnGroup(10);
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->ButtonImmediate);
  Settle();
  // The first tap may only bring up the box. The request is expected after the tap on the box's
  // own gold button, on the same path as an ordinary start but with is_use_gold true.
  EXPECT_TRUE(TakeCalls().empty());
  auto box = TopBox();
  ASSERT_TRUE(box);
  Tap(box->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kStartPath});
  EXPECT_NE(bodies.back().find(R"("is_use_gold":true)"), std::string::npos) << bodies.back();
}

}  // namespace
}  // namespace ResearchTest

namespace ResearchTest {
namespace {

// While the laboratory is being upgraded, its row comes before the level row
// with the time left, ticks each second, offers only the guide box, and goes
// when the upgrade ends.
TEST_F(ResearchTest, TheLaboratoryUpgradeRowTicksAndGoesWithTheUpgrade) {
  // The upgrade has three seconds left, long enough to see the row tick and short enough to see it
  // go.
  auto benches = ZovTest::BenchWithRunningTask({.task_id = "task-up", .task_type = "upgrade", .owner_module_id = "lab",
                                                .related_module_id = "lab", .workbench_type = 0,
                                                .time_start = kNow - 60, .time_end = kNow + 3});
  benches->MU2.workbench_type = 1;
  Post({benches});
  auto popup = OpenOnGroup(10);
  ASSERT_TRUE(popup);
  // Five rows: the four conditions of group 10 and the upgrade row in front of them.
  ASSERT_EQ(RowStates(popup).size(), 5u);
  EXPECT_EQ(RowStates(popup)[0], "module unmet") << "the upgrade row first";
  auto row = popup->Rows()[0];
  const std::string before = row->LabelTitle->text();
  EXPECT_NE(before.find("Lv.2"), std::string::npos) << before;
  // 25 frames of 0.05 seconds make 1.25 seconds: past one tick of the clock, but within the three
  // seconds left, so the row is still there to read and tap.
  StepFrames(25, 0.05);
  EXPECT_NE(row->LabelTitle->text(), before) << "the remaining time ticks";
  Tap(row->ButtonShortCut);
  EXPECT_EQ(ui->BoxMessages().back(), UiPopupLaboratoryResearch::kGuideUnavailableText);
  if (auto box = TopBox()) box->Close();
  // Another 3 seconds bring the total to 4.25, beyond the end of the upgrade.
  StepFrames(60, 0.05);
  EXPECT_EQ(RowStates(popup), (std::vector<std::string>{"module met", "technology unmet", "resource met",
                                                        "resource met"}))
      << "the upgrade's end rebuilt the rows without it";
}

}  // namespace
}  // namespace ResearchTest

namespace ResearchTest {
namespace {

// An unmet technology condition leads to that technology: its go-to button
// shows the needed group's own popup.
TEST_F(ResearchTest, TheGoToButtonOfANeededTechnologyOpensItsResearch) {
  auto popup = OpenOnGroup(10);
  ASSERT_TRUE(popup);
  Engine::Ref<Zov::Scene::Ui::Content::Module::Laboratory::Popup::UiLaboratoryConditionItem> needed;
  // Picks the row by its icon and state instead of its position. Group 10 has one technology
  // condition, so one row at most can match.
  for (const auto& row : popup->Rows()) {
    if (row->SpriteIconSkill->sceneObject()->activeSelf() && !row->IsFulfilled()) needed = row;
  }
  ASSERT_TRUE(needed) << "group 20's first grade is needed";
  ASSERT_TRUE(needed->ButtonShortCut->sceneObject()->activeInHierarchy());
  Tap(needed->ButtonShortCut);
  StepFrames(25);
  // Looked up again after the tap, since the needed technology is shown by the same type of popup.
  auto shown = Zov::UI_::GetPopUp<UiPopupLaboratoryResearch>();
  ASSERT_TRUE(shown && shown->IsOpened());
  // Compares group pointers, which holds because the tree is not rebuilt between opening and this
  // check.
  EXPECT_EQ(shown->TechGroup, Zov::Data::Manager::Common::Technology()->Groups().Get(20).get());
}

}  // namespace
}  // namespace ResearchTest
