// The radar page and its detail pages opened from their templates as the
// player reaches them: the list filled from the server's situations, rows
// leaving at arrival (or staying while the radar hides the time), ignore-all,
// a row tap opening the page of its type, and the level gates applied to the
// fleets shown there.
#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "platform/engine/date_time.h"
#include "core/x/x_date_time.h"
#include "data/records/module_records.h"
#include "data/state/base/radar_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/base/modules/controlcenter/ui_assemble_info.h"
#include "screens/base/modules/radar/ui_module_radar.h"
#include "screens/base/modules/radar/ui_module_radar_detail.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/kit/x/xui_progress.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace RadarPageTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace R = Zov::Scene::Ui::Content::Module::Radar;
using Engine::Ref;
using Type = R::Type;

// Both paths are keys into the fixture's canned answers and the exact entries expected in its call
// log, so each has to match the request letter for letter.
constexpr const char* kSituationPath = "/api/user/account/battle/get_situation";
constexpr const char* kDetailPath = "/api/user/account/battle/get_detail_situation";
// The game clock's present in epoch seconds, set by each test's clock.
int64_t kNow = 0;

// A test sets the radar level, then the server's answer, and only then opens the page, because the
// page asks for its situations while it opens. RadarDetailTest builds on the same set-up but hands
// its pages their records directly.
class RadarTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // A detail page opened by a row tap is built from its template just like the list, so the
    // detail and icon templates are named here beside the radar's own.
    Open({"UiModuleRadar", "UiModuleRadarDetailAttack", "UiModuleRadarDetailSupport", "UiIconProfile", "UiIconShip",
          "UiIconCaptain"});
    // The arrival bars follow the wall clock, which the tests move.
    Engine::WallClock::SetFake(Engine::DateTime(2030, 1, 1, 12, 0, 0));
    // Read after the fake clock is set, so situations built from it agree with what the bars
    // measure. It is read once per test and does not move when a test advances the clock.
    kNow = XDateTime::DateTimeToEpoch(XDateTime::Now());
  }
  void TearDown() override {
    // The log is printed for a failed test only, and before the base class tears down the fixture
    // it belongs to.
    if (HasFailure()) {
      for (const auto& line : log_->Texts()) std::cerr << line << "\n";
    }
    // The guild record is shared by all tests. One of them joins guild 7, and without this reset a
    // later test that counts on having no guild would find one.
    Zov::Data::Manager::Guild::MyGuild()->guild_id = 0;
    // The fake clock is global as well; left in place, tests outside this fixture would go on
    // running in 2030.
    Engine::WallClock::UseSystem();
    CommonFixture::TearDown();
  }
  // Puts a radar of the given level into the store. The module id is the same on each call, so a
  // later call overrules the earlier one, which the tests looping over several levels rely on.
  static void RadarLevel(int32_t level) {
    auto record = std::make_shared<P::radar_module>();
    record->module_id = "radar";
    record->module_type = "radar";
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  // One situation in the answer's wire form.
  static std::string Situation(const std::string& id, int32_t command, int32_t troops, int64_t end,
                               const std::string& name = "Raider", int32_t guild = 0) {
    // Id and name are pasted in unescaped, so neither may hold a quote or a backslash. The start
    // lies ten seconds back and both end fields carry the same value: with an end of kNow + 600
    // the flight has done 10 of its 610 seconds. The guild tag is sent even for guild 0.
    return R"({"event_id":")" + id + R"(","event_command":)" + std::to_string(command) +
           R"(,"start_point":[11,22],"destination":[33,44],"time_started":)" + std::to_string(kNow - 10) +
           R"(,"time_complete":)" + std::to_string(end) + R"(,"event_end_time":)" + std::to_string(end) +
           R"(,"total_ship":12500,"total_troops":)" + std::to_string(troops) + R"(,"commander_lv":30,"name":")" + name +
           R"(","guild_id":)" + std::to_string(guild) + R"(,"guild_short_name":"ABC","profile_image":"p1"})";
  }
  // Sets the answer for the requests that follow and leaves a page already open as it is. A comma
  // goes before every entry but the first, so two entries give [a,b] and an empty list gives a
  // valid [].
  void AnswerSituations(const std::vector<std::string>& list) {
    std::string body = R"({"status":0,"situation_list":[)";
    for (size_t i = 0; i < list.size(); ++i) body += (i ? "," : "") + list[i];
    answers[kSituationPath] = body + "]}";
  }
  // Settling lets the request sent on opening be answered, so the rows are in place when the page
  // is returned.
  Ref<R::UiModuleRadar> OpenRadar() {
    auto page = Zov::UI_::OpenContent<R::UiModuleRadar>(R::UiModuleRadar::PageTitle());
    Settle();
    return page;
  }
  // The result is a snapshot in list order. It does not follow the list, so a test calls this
  // again after rows have left or the page was reopened.
  static std::vector<Ref<R::UiModuleRadarSimpleInfo>> Rows(const Ref<R::UiModuleRadar>& page) {
    std::vector<Ref<R::UiModuleRadarSimpleInfo>> rows;
    for (const auto& item : page->ListView->ItemList()) rows.push_back(item.As<R::UiModuleRadarSimpleInfo>());
    return rows;
  }
  // Counts one path and leaves the log as it is, whereas TakeCalls hands the log over and starts
  // it afresh.
  size_t Count(const std::string& path) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), path)); }
};

// The texts come from static functions that look up the radar's level when called, so no page has
// to be open here.
TEST_F(RadarTest, TheLevelGatesOpenStepByStepForHostileTypesOnly) {
  struct Case {
    int32_t level;
    R::Type type;
    int32_t ships;
    std::string fleetShips, commander, start;
    bool time;
  };
  // The rough wording for small fleets: 500 ships read as 1000 followed by the localized text.
  const std::string rough = "1000 " + Zov::Extension::ToLocalize(100937);
  const std::string tenK = Zov::Extension::ToLocalize(100891);
  // The rows stand on both sides of the gates: the start shows from level 3, rough ship count and
  // commander level from 9, the exact count from 13. The rough count is one more than the whole
  // ten-thousands, not a plain rounding up: 25000 gives 2 + 1 = 3, and 10000 gives 1 + 1 = 2. The
  // last two rows show everything at level 0, since their types are not gated.
  const Case cases[] = {
      {0, Type::attack, 500, "???", "Lv.??", "X ??? , Y ???", false},
      {2, Type::scout, 500, "???", "Lv.??", "X ??? , Y ???", false},
      {3, Type::attack, 500, "???", "Lv.??", "X 11 , Y 22", false},
      {5, Type::attack, 500, "???", "Lv.??", "X 11 , Y 22", true},
      {8, Type::attack, 500, "???", "Lv.??", "X 11 , Y 22", true},
      {9, Type::attack, 500, rough, "Lv.30", "X 11 , Y 22", true},
      {10, Type::attack_assemble, 25000, "3 " + tenK, "Lv.30", "X 11 , Y 22", true},
      {12, Type::attack, 10000, "2 " + tenK, "Lv.30", "X 11 , Y 22", true},
      {13, Type::attack, 10000, "10,000", "Lv.30", "X 11 , Y 22", true},
      {0, Type::monster_attack, 10000, "10,000", "Lv.30", "X 11 , Y 22", true},
      {0, Type::defense_support, 10000, "10,000", "Lv.30", "X 11 , Y 22", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::string(R::NameOf(c.type)));
    RadarLevel(c.level);
    EXPECT_EQ(R::UiModuleRadar::TextFleetShipCount(c.type, c.ships), c.fleetShips);
    EXPECT_EQ(R::UiModuleRadar::TextCommanderLevel(c.type, 30), c.commander);
    EXPECT_EQ(R::UiModuleRadar::TextStartPosition(c.type, {11, 22}), c.start);
    EXPECT_EQ(R::UiModuleRadar::IsTimeShow(c.type), c.time);
  }
  // The own guild's rally is a defence, any other guild's an attack, whatever the troop count.
  EXPECT_EQ(R::UiModuleRadar::GetSituationType(P::FleetCarrierEntityCommand(611), false, true), Type::defense_assemble);
  // Only the last flag differs from the call above, so it alone turns the rally from defence to
  // attack.
  EXPECT_EQ(R::UiModuleRadar::GetSituationType(P::FleetCarrierEntityCommand(611), false, false), Type::attack_assemble);
  // Command 999 ends as a plain attack even with the first flag set; that flag does not make a
  // rally of it.
  EXPECT_EQ(R::UiModuleRadar::GetSituationType(P::FleetCarrierEntityCommand(999), true, false), Type::attack);
}

TEST_F(RadarTest, TheListShowsTheServersSituationsAndAnEmptyAnswerOnlyTheNotice) {
  RadarLevel(5);
  // Command 301 gives the hostile row and 302 the friendly one. Only the second has a guild id,
  // and only its name is expected with the guild tag.
  AnswerSituations({Situation("a", 301, 1, kNow + 600), Situation("b", 302, 1, kNow + 600, "Friend", 7)});
  auto page = OpenRadar();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(Count(kSituationPath), 1u);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0]->WidgetTypeEnemy->sceneObject()->activeSelf());
  EXPECT_FALSE(rows[0]->WidgetTypeFriendly->sceneObject()->activeSelf());
  EXPECT_EQ(rows[0]->ImgBackground->spriteName, "personal_16002");
  EXPECT_EQ(rows[0]->LabelName->text(), "Raider");
  // The list parts the coordinates with a colon, while the detail page writes the same point as "X
  // 11 , Y 22".
  EXPECT_EQ(rows[0]->LabelCoord->text(), "X 11 : Y 22");
  EXPECT_EQ(rows[0]->LabelTargetCoord->text(), "X 33 : Y 44");
  EXPECT_EQ(rows[1]->ImgBackground->spriteName, "personal_13056");
  // The label reads square brackets as markup. The first code opens the colour, "[[]" draws a
  // literal bracket, and "[-]" ends the colour, so the player sees [ABC] coloured and Friend on
  // the next line in the normal colour.
  EXPECT_EQ(rows[1]->LabelName->text(), "[FF7200][[]ABC][-]\nFriend");
  EXPECT_TRUE(rows[1]->WidgetTypeFriendly->sceneObject()->activeSelf());
  EXPECT_FALSE(page->LabelEmptyNotice->sceneObject()->activeInHierarchy());

  // A player's name is text: it cannot open a colour of its own.
  AnswerSituations({Situation("c", 301, 1, kNow + 600, "[FF0000]Evil")});
  // The list is asked for on opening, so a new answer needs a fresh opening; the two frames let
  // the closing finish first.
  page->Close();
  StepFrames(2);
  page = OpenRadar();
  ASSERT_EQ(Rows(page).size(), 1u);
  // Requires only that the name does not reach the label unchanged, and leaves open how it is
  // escaped.
  EXPECT_NE(Rows(page)[0]->LabelName->text(), "[FF0000]Evil");

  AnswerSituations({});
  page->Close();
  StepFrames(2);
  page = OpenRadar();
  EXPECT_TRUE(Rows(page).empty());
  EXPECT_TRUE(page->LabelEmptyNotice->sceneObject()->activeInHierarchy());
  // The earlier openings did hold approaches, so the button hides only if the empty answer also
  // cleared those from the store.
  EXPECT_FALSE(page->ButtonIgnore->sceneObject()->activeSelf()) << "no approach held";
}

// A monster row names the monster by the text id the server sends (an id
// with anything after it names nothing); the arrival bars take the layout's
// colours, the enemy's for a hostile row.
TEST_F(RadarTest, AMonsterIsNamedByItsTextIdAndTheBarsTakeTheLayoutsColours) {
  RadarLevel(5);
  // For a monster the name field carries the text id. "100017x" begins with a valid id but is not
  // a number as a whole, so the row keeps its level line and leaves the name empty.
  AnswerSituations({Situation("m", 842, 1, kNow + 600, "100017"), Situation("x", 842, 1, kNow + 600, "100017x"),
                    Situation("f", 302, 1, kNow + 600, "Friend", 7)});
  auto page = OpenRadar();
  ASSERT_TRUE(page && page->IsOpened());
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->LabelName->text(), "Lv.30\n" + Zov::Extension::ToLocalize(100017));
  EXPECT_EQ(rows[1]->LabelName->text(), "Lv.30\n");
  // If both colours were equal, the two checks below could not tell a hostile bar from a friendly
  // one.
  EXPECT_NE(rows[0]->GaugeEnemyColor, rows[0]->GaugeFriendlyColor) << "two colours from the layout";
  EXPECT_EQ(rows[0]->ProgressArriveTime->progress->foregroundWidget->color, rows[0]->GaugeEnemyColor);
  EXPECT_EQ(rows[2]->ProgressArriveTime->progress->foregroundWidget->color, rows[2]->GaugeFriendlyColor);
}

// The arrival label's format by type and command.
TEST_F(RadarTest, TheArrivalFormatFollowsTheTypeAndTheCommand) {
  struct Case {
    R::Type type;
    int32_t command;
    int32_t text;  // 0: no text
  };
  // The type alone does not settle the text: defense_assemble takes 102561 with command 601 but
  // 102559 with 611, and attack_assemble takes 102550 or 102556. The value 99 is outside the enum
  // and has to give an empty string.
  const Case cases[] = {
      {R::Type::defense_assemble, 601, 102561},        {R::Type::defense_assemble, 611, 102559},
      {R::Type::attack_assemble, 611, 102556},         {R::Type::attack_assemble, 601, 102550},
      {R::Type::monster_attack_assemble, 611, 102556}, {R::Type::monster_attack, 842, 102550},
      {R::Type::scout, 701, 102564},                   {R::Type::defense_assemble_join, 601, 102561},
      {R::Type::resource_support, 303, 103255},        {static_cast<R::Type>(99), 301, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.command));
    // Both sides go through the same lookup, so the check holds whatever wording the text table
    // has.
    EXPECT_EQ(R::UiModuleRadar::TextFormSituationArrive(c.type, P::FleetCarrierEntityCommand(c.command)),
              c.text ? Zov::Extension::ToLocalize(c.text) : std::string());
  }
}

// A tap on a row's start coordinates jumps the galaxy map there: the field
// jump's node gets x, y and no entity id, each in its own slot.
TEST_F(RadarTest, ATapOnARowsCoordinatesJumpsToThatCellOfTheMap) {
  std::vector<std::pair<std::string, std::vector<std::string>>> runs;
  auto& local = Zov::Data::Local::LocalSeamsOf();
  // Stands in for the shortcut runner and records the node name with its values, so the jump is
  // checked without a galaxy map.
  local.RunShortcutNodeSetValues = [&runs](const std::string& node, const std::vector<std::string>& values) {
    runs.emplace_back(node, values);
  };
  RadarLevel(5);
  AnswerSituations({Situation("a", 301, 1, kNow + 600)});
  auto page = OpenRadar();
  ASSERT_EQ(Rows(page).size(), 1u);
  Tap(Rows(page)[0]->LabelCoord);
  Settle();
  // The lambda refers to the local list, so it is taken out of the shared seam once the tap has
  // been handled.
  local.RunShortcutNodeSetValues = nullptr;
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].first, "Zov.Shortcut.Node.SelectFieldPosition");
  EXPECT_EQ(runs[0].second, (std::vector<std::string>{"11", "22", ""}));
}

TEST_F(RadarTest, ARowLeavesAtArrivalOnlyWhileTheRadarShowsTheTime) {
  // Level 5 shows the arrival time and level 4 hides it. Since kNow stays put, the second pass
  // opens with its arrival already at least seven seconds gone (10 advanced, 3 allowed), and its
  // row still has to be listed.
  for (const int32_t level : {5, 4}) {
    SCOPED_TRACE(level);
    RadarLevel(level);
    AnswerSituations({Situation("a", 301, 1, kNow + 3)});
    auto page = OpenRadar();
    ASSERT_EQ(Rows(page).size(), 1u);
    auto row = Rows(page)[0];
    if (level == 4) {
      // The hidden time sits inside the localized arrival text, so the mask is searched for rather
      // than compared with the whole label.
      EXPECT_NE(row->ProgressArriveTime->label->label->text().find("??:??:??"), std::string::npos)
          << row->ProgressArriveTime->label->label->text();
    }
    // The wall clock and the frame time are moved separately: the clock decides when the bar ends,
    // the frames let the page notice it. Arrival falls on the third of ten steps, and the others
    // leave time for the row to go.
    for (int i = 0; i < 10; ++i) {
      Engine::WallClock::AdvanceFake(Engine::TimeSpan::FromSecondsWhole(1));
      StepFrame(0.5);
    }
    EXPECT_EQ(Rows(page).size(), level == 5 ? 0u : 1u);
    page->Close();
    StepFrames(2);
  }
}

TEST_F(RadarTest, IgnoreAllMarksEveryListedSituationAndAsksOnceMore) {
  RadarLevel(5);
  // An attack, a scout and an attack of three troops, so that ignoring is shown not to depend on
  // type or size.
  AnswerSituations({Situation("a", 301, 1, kNow + 600), Situation("b", 701, 1, kNow + 600),
                    Situation("c", 301, 3, kNow + 600)});
  auto page = OpenRadar();
  ASSERT_EQ(Rows(page).size(), 3u);
  auto approach = Zov::Data::Manager::Common::ApproachInfo();
  ASSERT_EQ(approach->TotalCount(), 3);
  ASSERT_TRUE(page->ButtonIgnore->sceneObject()->activeSelf());
  // Drops the request made on opening, so the check at the end sees only what the tap caused.
  TakeCalls();
  Tap(page->ButtonIgnore);
  Settle();
  for (const char* id : {"a", "b", "c"}) EXPECT_TRUE(approach->IsIgnore(id)) << id;
  // The whole log is compared: the ignoring itself sends nothing to the server, and the list is
  // asked for exactly once.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kSituationPath});
}

TEST_F(RadarTest, ATappedRowOpensTheDetailPageOfItsType) {
  // Level 13 gives exact ship counts; at 11 or 12 the 12,500 expected below would be a rough
  // figure.
  RadarLevel(13);
  AnswerSituations({Situation("atk", 301, 1, kNow + 600), Situation("sup", 302, 1, kNow + 600)});
  answers[kDetailPath] =
      R"({"status":0,"fleet_list":[{"name":"Raider","guild_short_name":"ABC","commander_level":30,
          "departure_ships":{"101":12500},"captain":{"hero_id":"h1","level":7}}]})";
  auto page = OpenRadar();
  ASSERT_EQ(Rows(page).size(), 2u);
  TakeCalls();
  Tap(Rows(page)[0]);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kDetailPath});
  // The page must ask about the tapped row; the id in the body tells the two situations apart.
  EXPECT_NE(bodies.back().find(R"("event_id":"atk")"), std::string::npos) << bodies.back();
  auto attack = Zov::UI_::GetTopContent<R::UiModuleRadarDetailAttack>();
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->LabelName->label->text(), "Raider");
  EXPECT_EQ(attack->LabelFrom->label->text(), "X 11 , Y 22");
  EXPECT_TRUE(attack->FleetInfo->sceneObject()->activeSelf());
  ASSERT_FALSE(attack->FleetInfo->ship_list.empty());
  EXPECT_EQ(attack->FleetInfo->ship_list[0]->label_count->label->text(), "12,500");
  attack->Close();
  StepFrames(3);

  // With the detail page closed the radar is on top again, and its rows are read anew before the
  // second tap.
  auto radar = Zov::UI_::GetTopContent<R::UiModuleRadar>();
  ASSERT_TRUE(radar);
  Tap(Rows(radar)[1]);
  Settle();
  // The fleet answer is the same as for the first row, so the choice of page comes from the
  // situation's own type.
  EXPECT_TRUE(Zov::UI_::GetTopContent<R::UiModuleRadarDetailSupport>());
}

// Opens detail pages without going through the list, so the radar's store holds no situation
// unless a test loads one itself.
class RadarDetailTest : public RadarTest {
 protected:
  // Guild 9 is neither the empty guild 0 nor the 7 a test joins, so by default the situation
  // belongs to strangers. The id is fixed at "e1", which the ignore test uses to match a held
  // situation.
  static P::Situation Make(int32_t command, int32_t troops, int32_t guild = 9) {
    P::Situation s;
    s.event_id = "e1";
    s.event_command = command;
    s.start_point = {11, 22};
    s.destination = {33, 44};
    s.time_started = kNow - 10;
    s.time_complete = kNow + 600;
    s.total_ship = 7000;
    s.total_troops = troops;
    s.commander_lv = 30;
    s.name = "Raider";
    s.guild_id = guild;
    return s;
  }
  static std::vector<P::FleetInfo> Fleets(int n) {
    std::vector<P::FleetInfo> fleets(static_cast<size_t>(n));
    for (auto& f : fleets) {
      f.name = "Pilot";
      f.guild_short_name = "ABC";
      f.commander_level = 20;
      f.departure_ships.insert_or_assign("101", 500);
      // Each fleet gets a captain object of its own, so changing one in a test would not change
      // the others.
      f.captain = std::make_shared<P::hero>();
      f.captain->hero_id = "h1";
      f.captain->level = 3;
    }
    return fleets;
  }
  template <class T>
  Ref<T> OpenDetail(const P::Situation& situation, const std::vector<P::FleetInfo>& fleets) {
    auto page = Zov::UI_::OpenContent<T>(R::UiModuleRadar::PageTitle());
    // The content is given after opening. A page that failed to open is returned as null, for the
    // caller's assertion to report.
    if (page) page->SetContent(situation, fleets);
    StepFrames(3);
    return page;
  }
  // Hidden rows stay in the page's list for reuse, so its size can exceed the number of fleets
  // shown; only active rows count.
  static int ActiveRows(const Ref<R::UiModuleRadarDetailBase>& page) {
    int n = 0;
    for (const auto& row : page->assemble_fleet_list) n += row->sceneObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(RadarDetailTest, AnAttackShowsItsFleetFromLevelElevenWithCoveredCaptains) {
  // One level on each side of the two gates: 10 hides the fleet, 11 shows it with the captain
  // covered and the ships rough, 13 shows both openly.
  for (const int32_t level : {10, 11, 13}) {
    SCOPED_TRACE(level);
    RadarLevel(level);
    auto page = OpenDetail<R::UiModuleRadarDetailAttack>(Make(301, 1), Fleets(1));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->TroopInfo->sceneObject()->activeSelf());
    EXPECT_EQ(page->FleetInfo->sceneObject()->activeSelf(), level >= 11);
    if (level >= 11) {
      ASSERT_EQ(page->FleetInfo->captain_list.size(), 1u);
      EXPECT_EQ(page->FleetInfo->captain_list[0]->hide_override->sceneObject()->activeSelf(), level <= 12);
      EXPECT_EQ(page->FleetInfo->ship_list[0]->label_count->label->text(),
                level <= 12 ? "1000 " + Zov::Extension::ToLocalize(100937) : "500");
    }
    page->Close();
    StepFrames(3);
  }
}

TEST_F(RadarDetailTest, AssembleRowsAreReusedAcrossOpeningsAndUnfoldOnlyFromLevelEleven) {
  RadarLevel(10);
  auto page = OpenDetail<R::UiModuleRadarDetailAttack>(Make(301, 3), Fleets(3));
  ASSERT_TRUE(page);
  EXPECT_EQ(ActiveRows(page), 3);
  EXPECT_EQ(page->LabelTroop->label->text(), "3");
  EXPECT_TRUE(page->TotalTroop->sceneObject()->activeSelf());
  auto first = page->assemble_fleet_list[0];
  Tap(first);
  // The arrow still turns on a tap at level 10; only the fleet details are withheld.
  EXPECT_TRUE(first->ToggleArrow->value());
  EXPECT_FALSE(first->FleetInfo) << "the radar hides fleet details at level 10";
  page->Close();
  StepFrames(3);

  RadarLevel(11);
  page = OpenDetail<R::UiModuleRadarDetailAttack>(Make(301, 2), Fleets(2));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->assemble_fleet_list.size(), 3u) << "two of the three hidden rows are taken again";
  EXPECT_EQ(ActiveRows(page), 2);
  EXPECT_EQ(page->LabelTroop->label->text(), "2");
  first = page->assemble_fleet_list[0];
  // A row of the first opening was left with its arrow turned. A single tap must unfold here, so a
  // reused row has to start folded.
  Tap(first);
  ASSERT_TRUE(first->FleetInfo);
  EXPECT_TRUE(first->FleetInfo->sceneObject()->activeSelf());
  ASSERT_EQ(first->FleetInfo->captain_list.size(), 1u);
  EXPECT_TRUE(first->FleetInfo->captain_list[0]->hide_override->sceneObject()->activeSelf());
}

TEST_F(RadarDetailTest, AnAssembleRowsShipCountPastTheThirtyTwoBitRangeShowsItsEnd) {
  RadarLevel(13);
  auto fleets = Fleets(2);
  fleets[0].departure_ships.insert_or_assign("101", std::numeric_limits<int32_t>::max());
  // Each count fits 32 bits by itself; only the sum of two kinds passes the range. 2 x
  // 2,147,483,647 = 4,294,967,294 is shown as the largest 32-bit value, where a wrapped sum would
  // read -2.
  fleets[0].departure_ships.insert_or_assign("102", std::numeric_limits<int32_t>::max());
  auto page = OpenDetail<R::UiModuleRadarDetailAttack>(Make(301, 2), fleets);
  ASSERT_TRUE(page);
  ASSERT_EQ(ActiveRows(page), 2);
  EXPECT_EQ(page->assemble_fleet_list[0]->LabelShipCount->label->text(), "2,147,483,647");
  EXPECT_EQ(page->assemble_fleet_list[1]->LabelShipCount->label->text(), "500");
}

TEST_F(RadarDetailTest, AScoutShowsNoTroopsAndAMonsterRallyItsMonstersName) {
  RadarLevel(13);
  // A fleet is handed over all the same, so it is the scout type that hides both blocks, not a
  // lack of data.
  auto page = OpenDetail<R::UiModuleRadarDetailAttack>(Make(701, 1), Fleets(1));
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->TroopInfo->sceneObject()->activeSelf());
  EXPECT_FALSE(page->FleetInfo->sceneObject()->activeSelf());
  page->Close();
  StepFrames(3);

  auto monster = Make(842, 2, 0);
  monster.name = "100017";
  auto fleets = Fleets(2);
  for (auto& f : fleets) {
    f.name = "100017";
    f.profile_image = "monster_face";
  }
  page = OpenDetail<R::UiModuleRadarDetailAttack>(monster, fleets);
  ASSERT_TRUE(page);
  // The detail page puts level and name on one line, where the list breaks between them. The fleet
  // rows below show the name without a level.
  EXPECT_EQ(page->LabelName->label->text(), "Lv.30 " + Zov::Extension::ToLocalize(100017));
  ASSERT_EQ(ActiveRows(page), 2);
  EXPECT_EQ(page->assemble_fleet_list[0]->LabelName->label->text(), Zov::Extension::ToLocalize(100017));
  EXPECT_EQ(page->assemble_fleet_list[0]->SpriteProfile->spriteName, "monster_face");
}

// The rally rows are handed out again for the next page's fleets: a row that
// showed a monster's face shows nothing of it for a player's fleet, and its
// tap unfolds the fleet it shows now.
TEST_F(RadarDetailTest, ARallyRowHandedOutForAPlayersFleetKeepsNothingOfTheMonsterItShowed) {
  RadarLevel(13);
  auto monsters = Fleets(2);
  for (auto& f : monsters) {
    f.name = "100017";
    f.profile_image = "monster_face";
  }
  auto page = OpenDetail<R::UiModuleRadarDetailAttack>(Make(842, 2, 0), monsters);
  ASSERT_TRUE(page && page->SampleAssemble && page->SampleAssemble->SpriteProfile);
  // The template row's own sprite is what a reused row has to fall back to when its fleet brings
  // no image.
  const std::string made = page->SampleAssemble->SpriteProfile->spriteName;
  // Were the template to carry the monster's face itself, the later check for a leftover would
  // prove nothing.
  ASSERT_NE(made, "monster_face");
  ASSERT_EQ(ActiveRows(page), 2);
  // A copy of the handles, kept so that the next opening can be shown to use the very same rows in
  // the same order.
  const auto rows = page->assemble_fleet_list;
  for (const auto& row : rows) ASSERT_EQ(row->SpriteProfile->spriteName, "monster_face");
  page->Close();
  StepFrames(3);

  auto players = Fleets(2);
  players[1].name = "Second";
  page = OpenDetail<R::UiModuleRadarDetailAttack>(Make(301, 2), players);
  ASSERT_TRUE(page);
  ASSERT_EQ(ActiveRows(page), 2);
  ASSERT_EQ(page->assemble_fleet_list, rows) << "the rows are handed out again";
  for (const auto& row : rows) {
    EXPECT_EQ(row->SpriteProfile->spriteName, made) << "the monster's face stays";
  }
  // Searched for rather than compared, as the label may hold more than the name.
  EXPECT_NE(rows[1]->LabelName->label->text().find("Second"), std::string::npos);

  Tap(rows[1]);
  ASSERT_TRUE(rows[1]->FleetInfo);
  ASSERT_EQ(rows[1]->FleetInfo->captain_list.size(), 1u);
}

// A defence assembly lists one row per fleet and their plain number, in full
// at any radar level.
TEST_F(RadarDetailTest, ADefenceAssemblyListsEveryFleetAtAnyRadarLevel) {
  RadarLevel(1);
  auto page = OpenDetail<R::UiModuleRadarDetailSupport>(Make(906, 3), Fleets(3));
  ASSERT_TRUE(page);
  // Guild 9 is not the player's, yet the type is a defence: command 906 settles it, unlike 611,
  // which depends on whose guild it is.
  EXPECT_EQ(R::SituationExtension::SituationType(Make(906, 3)), Type::defense_assemble);
  EXPECT_EQ(ActiveRows(page), 3);
  EXPECT_TRUE(page->TotalTroop->sceneObject()->activeSelf());
  EXPECT_EQ(page->LabelTroop->label->text(), "3");
  // The total comes from the situation's 7000, not from the fleets, whose ships add up to 3 x 500
  // = 1500.
  EXPECT_EQ(page->LabelTotalship->label->text(), "7,000");
  EXPECT_EQ(page->LabelLevel->label->text(), "Lv.30");
}

TEST_F(RadarDetailTest, ATransportShowsItsFourAmountsCutToWholeUnits) {

  RadarLevel(1);
  auto fleets = Fleets(1);
  // Amounts arrive as fractions and are cut, not rounded: 2.9 shows as 2. Gas is left out of the
  // map and has to read 0, not stay blank.
  fleets[0].transport_resources.insert_or_assign("mineral", 2.9);
  fleets[0].transport_resources.insert_or_assign("metal", 1234567.0);
  fleets[0].transport_resources.insert_or_assign("silver", 5.0);
  auto page = OpenDetail<R::UiModuleRadarDetailSupport>(Make(303, 1), fleets);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->LabelTroopTitle->label->text(), Zov::Extension::ToLocalize(100905));
  EXPECT_FALSE(page->TotalBattleship->sceneObject()->activeSelf());
  ASSERT_TRUE(page->ResourceInfo->sceneObject()->activeSelf());
  EXPECT_EQ(page->ResourceInfo->LabelMineral->label->text(), "2");
  EXPECT_EQ(page->ResourceInfo->LabelMetal->label->text(), "1,234,567");
  EXPECT_EQ(page->ResourceInfo->LabelGas->label->text(), "0");
  EXPECT_EQ(page->ResourceInfo->LabelSilver->label->text(), "5");
}

TEST_F(RadarDetailTest, TheHelpRequestNeedsAGuildAndTheIgnoreButtonGreysAnUnheldSituation) {
  RadarLevel(13);
  auto page = OpenDetail<R::UiModuleRadarDetailAttack>(Make(301, 1), Fleets(1));
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->BtnRequest->sceneObject()->activeSelf()) << "no guild";
  EXPECT_TRUE(page->BtnIgnore->button->sceneObject()->activeSelf());
  // The page was opened without the list, so the store does not know "e1".
  EXPECT_TRUE(page->BtnIgnore->grayscaler && page->BtnIgnore->grayscaler->isGray())
      << "a situation the radar does not hold counts as ignored";
  // Grey as the player sees it: the face greys, the caption stays readable,
  // and a tap reaches nothing.
  EXPECT_EQ(page->BtnIgnore->GetComponent<Widgets::Sprite>()->color, Engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(page->BtnIgnore->main_label->label->color, Engine::Color::white());
  int heard = 0;
  // A listener of the test's own shows whether the tap gets through, apart from anything the page
  // does with it.
  page->BtnIgnore->AddEvent([&heard] { ++heard; });
  Tap(page->BtnIgnore);
  EXPECT_EQ(heard, 0) << "a grey ignore button takes no tap";
  page->Close();
  StepFrames(3);

  // The player's guild differs from the situation's guild 9, so the page stays that of a
  // stranger's attack while the request button appears.
  Zov::Data::Manager::Guild::MyGuild()->guild_id = 7;
  page = OpenDetail<R::UiModuleRadarDetailAttack>(Make(301, 1), Fleets(1));
  ASSERT_TRUE(page->BtnRequest->sceneObject()->activeSelf());
  EXPECT_FALSE(page->BtnRequest->grayscaler && page->BtnRequest->grayscaler->isGray());
  Tap(page->BtnRequest);
  // The whole list is compared, so one tap gives exactly one message.
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Extension::ToLocalize(106472)});
  EXPECT_TRUE(page->BtnRequest->grayscaler && page->BtnRequest->grayscaler->isGray()) << "asked once";
}

// The attack page closes when its arrival bar ends; below radar level 5 the
// time is hidden, the bar never ends and the page stays open.
TEST_F(RadarDetailTest, AnAttackPageClosesOnArrivalOnlyWhenItShowsTheTime) {
  for (const int32_t level : {5, 4}) {
    SCOPED_TRACE(level);
    RadarLevel(level);
    auto situation = Make(301, 1);
    // Arrival is three seconds after kNow, inside the ten seconds the loop advances.
    situation.time_complete = kNow + 3;
    auto page = OpenDetail<R::UiModuleRadarDetailAttack>(situation, Fleets(1));
    ASSERT_TRUE(page && page->IsOpened());
    for (int i = 0; i < 10; ++i) {
      Engine::WallClock::AdvanceFake(Engine::TimeSpan::FromSecondsWhole(1));
      StepFrame(0.5);
    }
    StepFrames(3);
    EXPECT_EQ(page->IsOpened(), level == 4);
    // Only the level 4 page is still open here; it is closed so that nothing stays on top for what
    // follows.
    if (page->IsOpened()) page->Close();
    StepFrames(3);
  }
}

// The ignore button of a situation the radar holds marks it ignored and
// greys; the radar's list then counts it as ignored too.
TEST_F(RadarDetailTest, TheIgnoreButtonMarksAHeldSituationIgnoredAndGreys) {
  RadarLevel(13);
  // The id is the one Make gives its situation. That match is what makes the page opened below
  // count as held by the radar, so its button starts out lit.
  AnswerSituations({Situation("e1", 301, 1, kNow + 600)});
  auto radar = OpenRadar();
  auto approach = Zov::Data::Manager::Common::ApproachInfo();
  ASSERT_TRUE(approach && approach->TotalCount() == 1);
  ASSERT_FALSE(approach->IsIgnore("e1"));
  auto page = OpenDetail<R::UiModuleRadarDetailAttack>(Make(301, 1), Fleets(1));
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->BtnIgnore->main_label);
  EXPECT_EQ(page->BtnIgnore->main_label->label->text(), Zov::Extension::ToLocalize(102554));
  auto gray = [&] { return page->BtnIgnore->grayscaler && page->BtnIgnore->grayscaler->isGray(); };
  EXPECT_FALSE(gray());
  // Kept from before the tap, since the check is for a change of colour and not for a particular
  // grey.
  const Engine::Color face = page->BtnIgnore->GetComponent<Widgets::Sprite>()->color;
  Tap(page->BtnIgnore->button);
  EXPECT_TRUE(approach->IsIgnore("e1"));
  EXPECT_TRUE(gray());
  EXPECT_NE(page->BtnIgnore->GetComponent<Widgets::Sprite>()->color, face) << "the ignored button looks grey";
}

}  // namespace
}  // namespace RadarPageTest
