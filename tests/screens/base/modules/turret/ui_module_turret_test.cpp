// The turret page opened from its template on the turret module of the
// client state: the buff and cool figures with and without ability bonuses,
// the three states against the game clock (the cool countdown running into
// the ready view), the costs greying the use button until they are covered,
// a use sent by its name and answered into the active view, and the swipe
// buttons moving one page at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/ui_module_upgrade_condition.h"
#include "screens/base/modules/turret/ui_module_turret.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace UiModuleTurretPageTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Module::Turret::UiModuleTurret;

constexpr const char* kUsePath = "/api/user/station/turret/use";
// The game clock is set to this second in SetUp and the skill times are offsets from it, so the
// expected countdowns do not depend on the day the tests run.
constexpr int64_t kTurretNow = 1'900'000'000;

// Skill i: its use from start to end and its cooling until cool (seconds from now).
struct TurretSkill {
  // Counted from zero, while the name in the records counts from one: skill 0 is TURRET_ABILITY_1.
  int i;
  // Negative offsets lie in the past. Start -100, end -10 and cool 50 describe a skill used 100
  // seconds ago, over for 10 seconds and cooling for 50 more.
  int64_t start, end, cool;
};

class UiModuleTurretPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // Sets the clock, the tables and enough resources for a use. A test then adds its skills with
  // Turret and opens the page with OpenPage, in that order, because the page is filled from the
  // module in the client state.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleTurret", "UiTopResource"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kTurretNow));
    ASSERT_TRUE(T::Manager::module_base.LoadTable(R"([{"KEY":"turret","UPGRADE":1}])", false));
    // The row for level 3, the level Turret gives the module. USE1 to USE4 are the four costs, the
    // last one in silver; TURRET1 to TURRET3 name the skill rows 11 to 13; EFFECT_TIME 20
    // lengthens the active time by 20 %.
    ASSERT_TRUE(T::Manager::module_turret.LoadTable(
        R"([{"KEY":"turret_03","USE1":100,"USE2":200,"USE3":300,"USE4":400,"EFFECT_TIME":20,
             "TURRET1":11,"TURRET2":12,"TURRET3":13}])",
        false));
    // The three skills have different names, so the name label tells which one the page shows.
    ASSERT_TRUE(T::Manager::skill_turret.LoadTable(
        R"([{"KEY":11,"_NAME":100194,"ABILITY_KEY":1,"VALUE":5,"_DESC1":100195,"_DESC2":100196},
            {"KEY":12,"_NAME":100195,"ABILITY_KEY":1,"VALUE":7,"_DESC1":100195,"_DESC2":100196},
            {"KEY":13,"_NAME":100196,"ABILITY_KEY":1,"VALUE":9,"_DESC1":100195,"_DESC2":100196}])",
        false));
    // Ability 1 is the skills' own effect; 19 and 20 are the bonuses to active time and cooling
    // that the buff test switches on one at a time.
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(
        R"([{"KEY":1,"TYPE":"all","ABILITY":"ship_atk","TARGET":"none"},
            {"KEY":19,"TYPE":"all","ABILITY":"turret_active_time","TARGET":"none"},
            {"KEY":20,"TYPE":"all","ABILITY":"turret_cool","TARGET":"none"}])",
        false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"TURRET_BUFF_ACTIVE_TIME","VALUE":"3600"},{"KEY":"TURRET_BUFF_COOL_TIME","VALUE":"7200"}])", false));
    // Covers the silver cost of 400, so the use button is grey for a shortage only in a test that
    // lowers the silver.
    Resources(1000);
  }
  void TearDown() override {
    T::Manager::module_base.dicData.Clear();
    T::Manager::module_turret.dicData.Clear();
    T::Manager::skill_turret.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    // Drops the module, the resources and the buffs from the client state, which the next test
    // would otherwise start with.
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The first three amounts stay above their costs of 100, 200 and 300, so a test can make the
  // silver alone fall short. Calling it with a page open also sends the page the change.
  static void Resources(int64_t silver) {
    auto r = std::make_shared<P::Resource>();
    r->mineral.normal = 1000;
    r->metal.normal = 1000;
    r->gas.normal = 1000;
    r->silver.normal = silver;
    Zov::Data::Manager::UpdateSourceData({r});
  }
  // Writes a skill as a server answer does, with the same name and times that Turret puts into a
  // record. The two must stay alike for an answer to update what Turret set up.
  static std::string SkillJson(const TurretSkill& s) {
    return R"({"turret_name":"TURRET_ABILITY_)" + std::to_string(s.i + 1) + R"(","start_time":)" +
           std::to_string(kTurretNow + s.start) + R"(,"end_time":)" + std::to_string(kTurretNow + s.end) +
           R"(,"cool_end_time":)" + std::to_string(kTurretNow + s.cool) + "}";
  }
  static std::string ModuleJson(const std::vector<TurretSkill>& skills) {
    std::string list;
    // A comma goes before each entry but the first, so an empty list still gives a valid empty
    // array.
    for (const auto& s : skills) list += (list.empty() ? "" : ",") + SkillJson(s);
    return R"({"module_id":"tur","module_type":"turret","level":3,"turret_abilities":[)" + list + "]}";
  }
  // Puts the turret module into the client state under the id tur, the one OpenPage asks for and
  // ModuleJson repeats.
  static void Turret(const std::vector<TurretSkill>& skills) {
    auto record = std::make_shared<P::turret_module>();
    record->module_id = "tur";
    record->module_type = "turret";
    record->level = 3;
    for (const auto& s : skills) {
      P::turretData d;
      d.turret_name = "TURRET_ABILITY_" + std::to_string(s.i + 1);
      d.start_time = kTurretNow + s.start;
      d.end_time = kTurretNow + s.end;
      d.cool_end_time = kTurretNow + s.cool;
      record->turret_abilities.push_back(d);
    }
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  // Sends a set holding this one buff. It began 10 seconds ago and lasts 100,000 more, so it
  // cannot run out during a test.
  static void Buff(int32_t abilityKey, float value) {
    P::StationBuff buff;
    buff.id = "b" + std::to_string(abilityKey);
    buff.ability_key = abilityKey;
    buff.ability_value = value;
    buff.start_time = kTurretNow - 10;
    buff.end_time = kTurretNow + 100000;
    std::vector<P::StationBuff> buffs;
    buffs.push_back(buff);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::move(buffs))});
  }
  // select is the index of the skill, from zero. The three frames at the end also run the
  // countdowns, which is why a cooling of 50 seconds already reads 49 when a test first looks.
  Ref<UiModuleTurret> OpenPage(int32_t select) {
    auto module = Zov::Data::Manager::Module::Get("tur");
    auto page = Zov::UI_::OpenContent<UiModuleTurret>(module);
    if (page) page->SetContent(module, select);
    StepFrames(3);
    return page;
  }
  // Takes the parents into account, so a widget inside a hidden view counts as hidden; a null one
  // does too.
  static bool Shown(const Ref<Widgets::Widget>& w) { return w && w->sceneObject()->activeInHierarchy(); }
  static bool Grey(const Ref<DevKit_::Button_::ElementButton>& b) { return b->grayScaler && b->grayScaler->isGray(); }
};

// Skills 0 and 2 ready, skill 1 active for 100 seconds more.
const std::vector<TurretSkill> kTurretReady = {{0, -7200, -3600, -10}, {1, -10, 100, 200}, {2, -7200, -3600, -10}};

TEST_F(UiModuleTurretPageTest, TheBuffAndCoolTimesFollowTheSettingAndTheAbilityBonuses) {
  struct Case {
    // Key 0 stands for the case without a buff.
    int32_t key;
    float bonus;
    const char* buffValue;
    // The last case's 10675199d 02:48:05 is the longest span that a signed 64-bit count of 100 ns
    // ticks can hold, in whole seconds.
    const char* buffTime;
    const char* coolTime;
  };
  // 3600 x (100 + 20) %, then 10 more points; 7200 x (100 - 25) %.
  const Case cases[] = {{0, 0, "5", "01:12:00", "02:00:00"},
                        {19, 10, "5", "01:18:00", "02:00:00"},
                        {20, 25, "5", "01:12:00", "01:30:00"},
                        {1, 2.5f, "7.5", "01:12:00", "02:00:00"},
                        // A huge bonus is the longest span, not a wrapped one.
                        {19, 1e30f, "5", "10675199d 02:48:05", "02:00:00"}};
  Turret(kTurretReady);
  for (const auto& c : cases) {
    if (c.key) Buff(c.key, c.bonus);
    auto page = OpenPage(0);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->labelTurretName->text(), ToLocalize(100194));
    // Only the buff on ability 1 changes the value: 5 + 2.5 shows as 7.5, and a whole number shows
    // without decimals.
    EXPECT_EQ(page->labelBuffValue->text(), std::string(c.buffValue) + " " + ToLocalize(100196)) << c.key;
    EXPECT_EQ(page->labelBuffTime->text(), ToLocalize(UiModuleTurret::kTextBuffTime));
    // 3600 s at 120 % is 4320 s, or 01:12:00. With 10 points from ability 19 it is 130 %, 4680 s,
    // or 01:18:00.
    EXPECT_EQ(page->labelBuffTimeValue->text(), c.buffTime) << c.key;
    // Only ability 20 shortens the cooling: 7200 s less 25 % is 5400 s, or 01:30:00.
    EXPECT_EQ(page->labelBuffCoolTimeValue->text(), c.coolTime) << c.key;
    page->Close();
    StepFrames(2);
    // The empty set takes the buff away. Otherwise the 10 points of ability 19 would still count
    // in the next case, which expects 01:12:00.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>()});
  }
}

TEST_F(UiModuleTurretPageTest, ACoolingSkillCountsDownIntoTheReadyView) {
  // Used until 10 seconds ago, cooling for 50 seconds more.
  Turret({{0, -100, -10, 50}, {1, -7200, -3600, -10}, {2, -7200, -3600, -10}});
  auto page = OpenPage(0);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->widgetMaintenance));
  EXPECT_TRUE(Shown(page->widgetDeactive));
  EXPECT_FALSE(Shown(page->widgetWait));
  EXPECT_FALSE(Shown(page->widgetOperation));
  // The silver covers the cost, so it is the cooling that greys the button.
  EXPECT_TRUE(Grey(page->buttonTurretUse));
  // Three frames after the open: 49.94 seconds left.
  EXPECT_EQ(page->labelMaintenanceTime->text(), "00:00:49");
  for (int i = 0; i < 20; ++i) StepFrame(1.0);
  // 49.94 less 20 is 29.94, and the label drops the fraction.
  EXPECT_EQ(page->labelMaintenanceTime->text(), "00:00:29");
  // The 32 seconds run about two past the end of the cooling, enough for the redraw that follows a
  // second after it.
  for (int i = 0; i < 32; ++i) StepFrame(1.0);
  StepFrames(2);
  EXPECT_TRUE(Shown(page->widgetWait)) << "one second after the end the skill is ready";
  EXPECT_TRUE(Shown(page->widgetWaiting));
  EXPECT_FALSE(Shown(page->widgetMaintenance));
  EXPECT_FALSE(Grey(page->buttonTurretUse));
}

TEST_F(UiModuleTurretPageTest, AShortCostGreysTheUseButtonAndACoveredOneSendsTheSkillByName) {
  // One silver less than the cost of 400.
  Resources(399);
  Turret(kTurretReady);
  auto page = OpenPage(0);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->widgetWait));
  EXPECT_TRUE(Grey(page->buttonTurretUse)) << "silver 399 of 400";
  EXPECT_TRUE(page->uiframeConditionR1->IsOk());
  EXPECT_TRUE(page->uiframeConditionR3->IsOk());
  EXPECT_FALSE(page->uiframeConditionR4->IsOk()) << "only the silver is short";
  TakeCalls();
  // The tap is made on purpose: the empty call list shows that grey is more than a look.
  Tap(page->buttonTurretUse);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a grey button takes no touch";

  // Exactly the cost, so an equal amount has to be enough. The page stays open, and the change
  // must reach it without a new SetContent.
  Resources(400);
  StepFrames(2);
  EXPECT_FALSE(Grey(page->buttonTurretUse)) << "the resources' change redraws the skill";
  // The answer carries the module with its three skills, not just the used one. Skill 0 now runs
  // for 4320 s, which is 3600 s at 120 %, and the other two are repeated unchanged.
  answers[kUsePath] = R"({"status":0,"module":)" +
                      ModuleJson({{0, 0, 4320, 9000}, kTurretReady[1], kTurretReady[2]}) + "}";
  Tap(page->buttonTurretUse);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kUsePath});
  EXPECT_NE(bodies.back().find(R"("module_id":"tur")"), std::string::npos) << bodies.back();
  // Index 0 on the page has to leave as name number 1.
  EXPECT_NE(bodies.back().find(R"("turret_type":"TURRET_ABILITY_1")"), std::string::npos) << bodies.back();
  EXPECT_TRUE(Shown(page->widgetOperation)) << "the module's answer shows the skill active";
  EXPECT_TRUE(Shown(page->widgetActive));
  // The silver still covers the cost, so this time the active skill greys the button.
  EXPECT_TRUE(Grey(page->buttonTurretUse));
  // The bar is scaled in clock time: its maximum is the second at which the use ends, not the
  // length of 4320.
  EXPECT_EQ(page->progressbarOperation->max(), kTurretNow + 4320);
}

TEST_F(UiModuleTurretPageTest, TheSwipeButtonsMoveOnePageAtATimeAndGreyAtTheEnds) {
  Turret(kTurretReady);
  auto page = OpenPage(0);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Grey(page->buttonLeft));
  EXPECT_FALSE(Grey(page->buttonRight));
  // Two presses in one frame: the second finds the glide under way.
  Tap(page->buttonRight);
  // If this tap counted as well, the index below would be 2.
  Tap(page->buttonRight);
  // Enough frames for the glide to finish before the index and the labels are read.
  StepFrames(150);
  EXPECT_EQ(page->_currentIndex, 1);
  EXPECT_EQ(page->labelTurretName->text(), ToLocalize(100195));
  EXPECT_TRUE(Shown(page->widgetOperation)) << "skill 1 is active";
  EXPECT_TRUE(Grey(page->buttonTurretUse));
  TakeCalls();
  Tap(page->buttonTurretUse);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "the active skill's grey button sends nothing";
  // With the glide over, a press counts again and leads to the last skill.
  Tap(page->buttonRight);
  StepFrames(150);
  EXPECT_EQ(page->_currentIndex, 2);
  EXPECT_TRUE(Grey(page->buttonRight));
  EXPECT_FALSE(Grey(page->buttonLeft));
}

// A countdown that ends shows its skill again a second later; a page turned
// within that second stays on the page the player turned to.
TEST_F(UiModuleTurretPageTest, TheRedrawAfterACountdownEndsGoesWithTheSkillThePlayerTurnedFrom) {
  // Skill 0 cools for two seconds more; skills 1 and 2 are ready.
  Turret({{0, -100, -10, 2}, {1, -7200, -3600, -10}, {2, -7200, -3600, -10}});
  auto page = OpenPage(0);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Shown(page->widgetMaintenance));
  // The open has already used a little of the two seconds, so two whole steps carry the clock just
  // past the end of the cooling.
  StepFrame(1.0);
  StepFrame(1.0);  // the cooling has ended; its redraw is due a second later
  // This turn falls between the end of the cooling and the redraw a second later, the very gap the
  // test is about.
  Tap(page->buttonRight);
  StepFrames(2);
  ASSERT_EQ(page->_currentIndex, 1);
  // Three seconds carry the clock well past the moment the redraw was due. Had it selected skill 0
  // again, the index would be back at 0 and the left button grey.
  for (int i = 0; i < 3; ++i) StepFrame(1.0);
  StepFrames(150);
  EXPECT_EQ(page->_currentIndex, 1);
  EXPECT_EQ(page->labelTurretName->text(), ToLocalize(100195));
  EXPECT_FALSE(Grey(page->buttonLeft));
}

TEST_F(UiModuleTurretPageTest, ASelectionOutsideTheSkillsFillsNothingAndTheLastGreysRight) {
  Turret(kTurretReady);
  // Opened with no module, as a caller that sets its own does.
  auto page = Zov::UI_::OpenContent<UiModuleTurret>();
  ASSERT_TRUE(page);
  // With three skills the last index is 2, so 5 matches none and the name stays unfilled.
  page->SetContent(Zov::Data::Manager::Module::Get("tur"), 5);
  StepFrames(2);
  EXPECT_TRUE(page->labelTurretName->text().empty());
  // The same page accepts a valid selection afterwards, so the bad one has left nothing behind
  // that blocks it.
  page->SetContent(Zov::Data::Manager::Module::Get("tur"), 2);
  StepFrames(2);
  EXPECT_EQ(page->labelTurretName->text(), ToLocalize(100196));
  EXPECT_TRUE(Grey(page->buttonRight));
}

TEST_F(UiModuleTurretPageTest, OpeningForTheModuleAloneShowsTheFirstSkillAsTheCommandRingDoes) {
  Turret(kTurretReady);
  // SetContent is not called here, so the opening alone has to choose skill 0.
  auto page = Zov::UI_::OpenContent<UiModuleTurret>(Zov::Data::Manager::Module::Get("tur"));
  StepFrames(3);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_currentIndex, 0);
  EXPECT_EQ(page->labelTurretName->text(), ToLocalize(100194));
}

}  // namespace
}  // namespace UiModuleTurretPageTest
