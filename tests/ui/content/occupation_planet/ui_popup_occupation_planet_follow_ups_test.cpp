// The planet information popup's two follow-ups, opened by taps: the
// occupation score (the occupant above the other guilds, longest held
// first) and the planet list by grade (only the grades whose achievement the
// sector's list holds, each listing every planet of its grade).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/records/map_entity_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/store/manager.h"
#include "core/time/timer.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/net/http.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "ui/content/module/control_center/ui_assemble_rows.h"
#include "ui/content/occupation_planet/ui_occupation_planet_info_item.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_info.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_status.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_item.h"

namespace PlanetFollowUpsTest {
namespace {

namespace O = Zov::Scene::Ui::Content::OccupationPlanet;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;

// The guild name is the short name with a G in front, so "B" gives "GB" and the expected label
// texts can be read off the call. Both names are pasted in unescaped and must not contain quotes.
std::string Score(int id, const std::string& shortName, int64_t time) {
  return R"({"guild_id":)" + std::to_string(id) + R"(,"guild_short_name":")" + shortName +
         R"(","guild_name":"G)" + shortName + R"(","guild_emblem":"2","occupied_time":)" + std::to_string(time) + "}";
}

// The three popups share one planet table and canned server answers. Tests that load further
// tables mostly clear them at their own end, since TearDown covers only the two named there and
// the data store.
class PlanetFollowUpsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupOccupationPlanetInfo", "UiPopupOccupationPlanetStatus", "UiPopupOccupationPlanetList"});
    std::string rows;
    int n = 0;
    // The keys run from pl1 to pl7 in this order: one planet of grade 1, pl2 to pl5 of grade 2,
    // then one each of grades 3 and 4. Grade 5 has none. The group counts of the planet list test
    // follow from this.
    for (int grade : {1, 2, 2, 2, 2, 3, 4}) {
      rows += std::string(rows.empty() ? "" : ",") + R"({"KEY":"pl)" + std::to_string(++n) + R"(","_NAME":101661,)" +
              R"("GRADE":)" + std::to_string(grade) + "}";
    }
    ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable("[" + rows + "]", false));
  }
  void TearDown() override {
    Zov::Table::Manager::planet_etc.dicData.Clear();
    Zov::Table::Manager::mission_sector_achievement.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The information popup of a planet of the player's sector, answered with
  // an occupant of guild `occupant` (none for 0).
  Ref<O::UiPopupOccupationPlanetInfo> OpenInfo(int occupant) {
    // With 0 the occupant object is left out of the answer altogether, instead of being sent with
    // a guild id of 0.
    answers["/api/planet/info"] =
        R"({"status":0,"planet":{"id":"pe-1","planet_key":"pl1","flags":4096)" +
        (occupant ? R"(,"occupant":{"guild_id":)" + std::to_string(occupant) + "}" : std::string()) + "}}";
    return OpenPlanet("pe-1", "pl1", O::UiPopupOccupationPlanetInfo::EState::occupation_war);
  }
  // The information popup opened on the map entity `id` of table row `key`.
  Ref<O::UiPopupOccupationPlanetInfo> OpenPlanet(const std::string& id, const std::string& key,
                                                 O::UiPopupOccupationPlanetInfo::EState state) {
    // A popup that did not open is handed back as null, so that the caller's ASSERT_TRUE reports
    // it before anything is dereferenced.
    auto popup = OpenPopup<O::UiPopupOccupationPlanetInfo>();
    if (!popup) return popup;
    P::occupation_planet_MapEntity planet;
    planet.id = id;
    // Filling the popup starts its information call, and Settle lets the answer arrive. Under a
    // responder that holds the call back, the popup is returned with the call still out.
    popup->SetContents(planet, key, state);
    Settle();
    return popup;
  }
  // A null reference counts as not shown, and a widget under an inactive parent does as well.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

// Guild 2 has the longest time, 7200, and would head the list if it were not the occupant. Its
// absence from the rows therefore shows that it was taken out, and A with 3600 must stand above C
// with 1800.
TEST_F(PlanetFollowUpsTest, TheScoreShowsTheOccupantApartAndTheOthersLongestHeldFirst) {
  auto info = OpenInfo(2);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->OccupantGuildId(), 2);
  answers["/api/planet/score"] =
      R"({"status":0,"planet_score":[)" + Score(1, "A", 3600) + "," + Score(2, "B", 7200) + "," + Score(3, "C", 1800) + "]}";
  TakeCalls();
  Tap(info->buttonStatus);
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), V{"/api/planet/score"});
  // The score is asked for by the map entity's id, which the information popup was opened with,
  // and not by the planet's table key.
  EXPECT_NE(bodies.back().find(R"("target_entity_id":"pe-1")"), std::string::npos) << bodies.back();
  auto score = Zov::UI_::GetPopUp<O::UiPopupOccupationPlanetStatus>();
  ASSERT_TRUE(score);
  // "[[]" is the escape for an opening bracket in a label's markup, so the player reads [B] GB.
  EXPECT_EQ(score->labelOccupantName->text(), "[[]B] GB");
  EXPECT_TRUE(Shown(score->widgetOccupant));
  EXPECT_FALSE(Shown(score->labelEmpty));
  V rows;
  for (const auto& row : score->Rows()) rows.push_back(row->labelGuildName->text());
  EXPECT_EQ(rows, (V{"[[]A] GA", "[[]C] GC"}));
  EXPECT_NE(score->Rows()[0]->labelTime->text(), score->Rows()[1]->labelTime->text());

  // Without an occupant every guild gets a row and the empty line shows.
  P::OccupationPlanetScore a, b;
  // These scores are handed straight to the popup that is still open, without a server call, so
  // each refill below also has to replace what the one before it left.
  a.guild_id = 1, a.guild_short_name = "A", a.occupied_time = 10;
  b.guild_id = 2, b.guild_short_name = "B", b.occupied_time = 20;
  O::UiPopupOccupationPlanetStatus::ScoreList scores{a, b};
  // An occupant id of 0 means that nobody holds the planet. Both guilds become rows, and the count
  // of 2 shows that the earlier rows for A and C were replaced and not added to.
  score->SetContents(scores, 0);
  EXPECT_EQ(score->Rows().size(), 2u);
  EXPECT_TRUE(Shown(score->labelEmpty));
  EXPECT_EQ(score->labelEmpty->text(), ToLocalize(103930));
  EXPECT_FALSE(Shown(score->widgetOccupant));
  EXPECT_FALSE(Shown(score->widgetTime));

  // An occupant the list does not name: the occupant part shows nothing of
  // the guild it showed before.
  score->SetContents(scores, 5);
  EXPECT_TRUE(Shown(score->widgetOccupant));
  EXPECT_EQ(score->labelOccupantName->text(), "");
  EXPECT_EQ(score->labelTime->text(), "");
  EXPECT_EQ(score->Rows().size(), 2u);
}

// The answer names its achievements out of order and leaves out 121004. The groups must still run
// from grade 1 upwards and stop at that gap, although 121005 is in the answer.
TEST_F(PlanetFollowUpsTest, ThePlanetListFillsTheReachedGradesInOrderEachWithEveryPlanetOfItsGrade) {
  auto info = OpenInfo(0);
  ASSERT_TRUE(info);
  answers["/api/planet/achievement"] =
      R"({"status":0,"server_achievement_list":{"121003":{"achievement_key":"121003","value":1},)"
      R"("121001":{"achievement_key":"121001","value":1},"121002":{"achievement_key":"121002","value":1},)"
      R"("121005":{"achievement_key":"121005","value":1}}})";
  TakeCalls();
  Tap(info->buttonInfo);
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), V{"/api/planet/achievement"});
  auto list = Zov::UI_::GetPopUp<O::UiPopupOccupationPlanetList>();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->groups.size(), 5u);
  std::vector<size_t> counts;
  for (const auto& group : list->groups) counts.push_back(group->Items().size());
  // Planet pl7 is of grade 4, so the zero in fourth place comes from the missing achievement and
  // not from an empty table.
  EXPECT_EQ(counts, (std::vector<size_t>{1, 4, 1, 0, 0}))
      << "grade 4 is not reached, so neither it nor grade 5 is filled";
  EXPECT_FALSE(Shown(list->groups[3])) << "a grade not reached is not listed";
  EXPECT_FALSE(Shown(list->groups[4]));
  EXPECT_EQ(list->groups[1]->labelTitle->text(), ToLocalize(103932));
  // The background's height follows the number of planets even while the group is closed: 4 times
  // 150 is 600.
  EXPECT_EQ(list->groups[1]->spriteDetailBg->height(), 600) << "150 for each of its four planets";
  EXPECT_FALSE(list->groups[1]->IsOpen());
  EXPECT_FALSE(list->groups[1]->Items()[0]->buttonDiscard) << "the list's rows give nothing up";
  // The group starts closed, as checked above, so a single tap on its header must open the detail
  // part.
  Tap(list->groups[1]->buttonHeader);
  EXPECT_TRUE(Shown(list->groups[1]->widgetDetail));
}

// A grade's achievement frame stays hidden in its group; filled, it shows
// the mission's progress in whole steps and at most five reward items, and a
// refill with fewer rewards keeps none of the earlier ones.
TEST_F(PlanetFollowUpsTest, TheAchievementFrameShowsItsProgressAndAtMostFiveRewards) {
  using Zov::Table::Manager;
  // The rewards are reached through three tables: achievement 121001 names reward group 40, whose
  // GROUP1 is 70, and six item rows carry CODE 70. In the same way 121002 leads through 41 and 71
  // to two items.
  std::string items;
  for (int i = 1; i <= 6; ++i) {
    items += std::string(items.empty() ? "" : ",") + R"({"KEY":)" + std::to_string(7000 + i) + R"(,"CODE":70,"ITEM":)" +
             std::to_string(100 + i) + R"(,"NUM":)" + std::to_string(i) + "}";
  }
  items += R"(,{"KEY":7101,"CODE":71,"ITEM":201,"NUM":9},{"KEY":7102,"CODE":71,"ITEM":202,"NUM":8})";
  ASSERT_TRUE(Manager::item_group.LoadTable("[" + items + "]", false));
  ASSERT_TRUE(Manager::item_group_reward.LoadTable(R"([{"KEY":40,"GROUP1":70},{"KEY":41,"GROUP1":71}])", false));
  ASSERT_TRUE(Manager::server_achievement.LoadTable(
      R"([{"KEY":"121001","CODE":5000,"VALUE":5000,"REWARD_GROUP":40},{"KEY":"121002","CODE":5000,"VALUE":0,"REWARD_GROUP":41}])",
      false));
  auto list = OpenPopup<O::UiPopupOccupationPlanetList>();
  ASSERT_TRUE(list);
  P::OccupationPlanetAchievement grade1;
  grade1.achievement_key = "121001";
  grade1.value = 1200;
  // With only the first grade in the list, the first group is filled, and its achievement frame
  // can then be driven directly.
  list->SetContens({grade1});
  auto frame = list->groups[0]->widgetAchievement;
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->sceneObject()->activeSelf()) << "the group keeps its achievement hidden";

  frame->SetContents("121001", 1200, false);
  EXPECT_EQ(frame->labelTitle->text(), "Sector achievement");
  EXPECT_EQ(frame->labelProgress->text(), "1,200 / 5,000");
  // 1200 of 5000 would be 0.24 as a fraction; divided as whole numbers it is 0, so the bar stays
  // empty until the target is met.
  EXPECT_FLOAT_EQ(frame->progressBar->value(), 0.0f) << "whole steps: not reached yet";
  ASSERT_EQ(frame->Items().size(), 5u) << "six rewards, five slots";
  for (const auto& item : frame->Items()) EXPECT_TRUE(item->sceneObject()->activeSelf());

  // The third argument chooses the title, while the bar is worked out from the value: 5000 of 5000
  // gives 1.
  frame->SetContents("121001", 5000, true);
  EXPECT_EQ(frame->labelTitle->text(), "Sector achievement reached");
  EXPECT_FLOAT_EQ(frame->progressBar->value(), 1.0f);

  // The five item references are copied before the refill, because afterwards Items() lists only
  // the new ones and the slots given back could no longer be checked.
  const auto firstItems = frame->Items();
  // Achievement 121002 has a target of 0 and two rewards, so one call covers both the division by
  // zero and the shrinking from five items to two.
  frame->SetContents("121002", 7, false);
  EXPECT_EQ(frame->Items().size(), 2u);
  EXPECT_FLOAT_EQ(frame->progressBar->value(), 0.0f) << "a row without a target divides by nothing";
  // Only the five earlier slots are counted. Two of them are active because the new rewards took
  // them over again; the other three must be hidden.
  size_t shown = 0;
  for (const auto& item : firstItems) shown += item->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2u) << "the slots of the earlier rewards went back to the pool";

  // Key 999999 has no row in the achievement table. The progress text is kept for comparison,
  // since the frame leaves it as it was.
  const std::string before = frame->labelProgress->text();
  frame->SetContents("999999", 1, true);
  EXPECT_EQ(frame->labelProgress->text(), before) << "no row: only the title changes";
  // TearDown does not touch these three tables, so their rows would otherwise stay for the tests
  // that follow.
  Manager::item_group.dicData.Clear();
  Manager::item_group_reward.dicData.Clear();
  Manager::server_achievement.dicData.Clear();
}

// An occupation whose start or held time lies at the ends of the range (a bad
// record) still shows the popup: the end is held there, nothing overflows.
TEST_F(PlanetFollowUpsTest, AnOccupationAtTheEndsOfTheRangeStillShows) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"PLANET_OCCUPY_NEED_TIME","VALUE":"3600","TYPE":"long"}])", false));
  // Each case pushes a different calculation out of range. INT64_MAX plus the 3600 seconds needed
  // does not fit in 64 bits, and neither does the present time less INT64_MIN; the third case puts
  // the held time itself at the top.
  const struct {
    int64_t start, held;
  } cases[] = {{INT64_MAX, 0}, {INT64_MIN, 0}, {0, INT64_MAX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.held);
    answers["/api/planet/info"] =
        R"({"status":0,"planet":{"id":"pe-1","planet_key":"pl1","flags":4096,"occupied":false,)"
        R"("occupy_start_time":)" + std::to_string(c.start) + R"(,"occupied_time":)" + std::to_string(c.held) +
        R"(,"occupant":{"guild_id":2,"guild_short_name":"B","guild_name":"Bee"}}})";
    auto popup = OpenPlanet("pe-1", "pl1", O::UiPopupOccupationPlanetInfo::EState::occupation_war);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Shown(popup->widgetOccupationStatus));
    // The popup is closed and given its frames before the next case, so each pair of values is met
    // by a fresh opening.
    popup->Close();
    StepFrames(25);
  }
}

// The information answer of a planet at war whose occupation began 300
// seconds ago with 600 seconds held before, of 3600 needed: a quarter done,
// 2700 seconds left; the occupied notice waits for the battle to end.
TEST_F(PlanetFollowUpsTest, AWarPlanetShowsItsOccupantAndTheOccupationProgress) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"PLANET_OCCUPY_NEED_TIME","VALUE":"3600","TYPE":"long"}])", false));
  // The clock is read once before the popup opens and may move on before the labels are filled.
  // That is why the bar is compared with a tolerance, 0.01 being 36 of the 3600 seconds, and why
  // two neighbouring times are accepted below.
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  answers["/api/planet/info"] =
      R"({"status":0,"planet":{"id":"pe-1","planet_key":"pl1","flags":4096,"occupied":false,)"
      R"("occupy_start_time":)" + std::to_string(now - 300) +
      R"(,"occupied_time":600,"occupant":{"guild_id":2,"guild_short_name":"[ff0000]B","guild_name":"Bee"}}})";
  auto popup = OpenPlanet("pe-1", "pl1", O::UiPopupOccupationPlanetInfo::EState::occupation_war);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelStatus->text(), ToLocalize(103051)) << "at war and in battle";
  EXPECT_TRUE(Shown(popup->widgetBattle));
  EXPECT_FALSE(Shown(popup->widgetNormal));
  EXPECT_TRUE(Shown(popup->widgetBattleInfo));
  EXPECT_FALSE(Shown(popup->widgetBattleEmpty));
  EXPECT_TRUE(Shown(popup->widgetOccupationStatus));
  EXPECT_FALSE(Shown(popup->labelOccupiedNotice));
  // The short name carries a colour tag on purpose. Passed through EscapedTag it is shown as plain
  // text, so a guild's name cannot colour the label.
  EXPECT_EQ(popup->labelOccupantName->text(), Widgets::EscapedTag("[ff0000]B") + " Bee");
  ASSERT_TRUE(popup->progressOccupation);
  EXPECT_NEAR(popup->progressOccupation->value(), 0.25, 0.01);
  const std::string left = popup->labelOccupationTime->text();
  EXPECT_TRUE(left == "00:45:00" || left == "00:44:59") << left;
  // This answer has no npc_fleet_info, which gives the empty defence line and a battle point of 0.
  EXPECT_TRUE(Shown(popup->widgetDefenceEmpty)) << "no defending fleet";
  EXPECT_EQ(popup->labelDefenceEmpty->text(), ToLocalize(105310));
  EXPECT_EQ(popup->labelBattlePoint->text(), "0");

  // The same popup for a defended planet: its captain and one row per ship
  // kind; the sub-captain row stays hidden.
  answers["/api/planet/info"] =
      R"({"status":0,"planet":{"id":"pe-2","planet_key":"pl1","flags":8192},)"
      R"("npc_fleet_info":{"captain":{"hero_id":"1001","level":2},"departure_ships":{"1101":5,"1102":3}}})";
  P::occupation_planet_MapEntity defended;
  defended.id = "pe-2";
  // The popup is filled again without being closed, so the parts of the war state must be hidden
  // by the new answer itself and not by a reopening.
  popup->SetContents(defended, "pl1", O::UiPopupOccupationPlanetInfo::EState::peace);
  Settle();
  EXPECT_TRUE(Shown(popup->widgetPeace));
  EXPECT_FALSE(Shown(popup->widgetBattle));
  EXPECT_FALSE(Shown(popup->widgetDefenceEmpty));
  EXPECT_TRUE(Shown(popup->widgetBattlePoint));
  EXPECT_TRUE(Shown(popup->captainRow));
  // The fleet of this answer names a captain only.
  EXPECT_FALSE(Shown(popup->subCaptainRow));
  int ships = 0;
  // The grid may hold inactive children or children of another type, so only active ones with a
  // ship row component count. Five ships of 1101 and three of 1102 make two rows, not eight.
  for (int i = 0; i < popup->gridDefence->transform()->childCount(); ++i) {
    auto child = popup->gridDefence->transform()->GetChild(i)->sceneObject();
    if (child->activeSelf() &&
        child->GetComponent<Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleShipInfo>()) {
      ++ships;
    }
  }
  EXPECT_EQ(ships, 2);
  // The occupation time is removed here because TearDown leaves game_config alone.
  Zov::Table::Manager::game_config.dicData.Clear();
}

// Two keys of the answer naming one ship kind, each at the count's end: the
// defence's battle point counts that kind once at the count's end, as a
// single key at the end does, not a wrapped sum.
TEST_F(PlanetFollowUpsTest, ADefenceWhoseKeysNameOneShipTwiceCountsItHeldToTheCountsRange) {
  // The helper opens the popup for one set of ships and returns its battle point as text. If the
  // popup or its battle point part is missing it returns a marker that is no number, instead of
  // reading through a null reference.
  const auto battlePointOf = [this](const std::string& id, const std::string& ships) {
    answers["/api/planet/info"] = R"({"status":0,"planet":{"id":")" + id +
                                  R"(","planet_key":"pl1","flags":8192},"npc_fleet_info":{"departure_ships":)" +
                                  ships + "}}";
    auto popup = OpenPlanet(id, "pl1", O::UiPopupOccupationPlanetInfo::EState::peace);
    return popup && Shown(popup->widgetBattlePoint) ? popup->labelBattlePoint->text() : std::string("(not shown)");
  };
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY":1101,"INF":0.001}])", false));
  const std::string once = battlePointOf("pe-2", R"({"1101":2147483647})");
  // A battle point of 0 in both openings would make the comparison below hold without proving
  // anything, so the first is checked to be something else.
  EXPECT_NE(once, "0");
  // "1101" and "01101" are different JSON keys but the same number. Added up, their counts make
  // 4294967294, which wraps to -2 in 32 bits; held at 2147483647 they equal the single key's
  // count.
  EXPECT_EQ(battlePointOf("pe-3", R"({"1101":2147483647,"01101":2147483647})"), once);
  Zov::Table::Manager::unit_ship.dicData.Clear();
}

// The popup reopened on another planet while the first planet's answer was
// still out: that late answer is not shown over the planet now open, whose
// own answer then fills it.
TEST_F(PlanetFollowUpsTest, AnEarlierPlanetsLateAnswerIsNotShownAfterTheReopening) {
  // The owner's tag marks which answer reached the popup: "NEW" gives the short name NEW and the
  // guild name GNEW.
  const auto answerOf = [](const std::string& id, const std::string& tag) {
    return R"({"status":0,"planet":{"id":")" + id + R"(","planet_key":"pl1","flags":8192,)" +
           R"("owner":{"guild_id":9,"guild_short_name":")" + tag + R"(","guild_name":"G)" + tag + R"("}}})";
  };
  // The planets' answers are held back until the test gives them.
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    calls.push_back(r.url);
    // Returning nothing leaves the request open until answerHeld replies to it. Calls to other
    // addresses are answered at once, so they cannot hold up the popup.
    if (r.url.find("/api/planet/info") != std::string::npos) return std::nullopt;
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  // The call is found by the planet's id in its request body. The id is searched for with its
  // quotes, so pe-1 would not match pe-10, and answered requests are skipped. False means that no
  // such call is out.
  const auto answerHeld = [this](const std::string& id, const std::string& body) {
    for (size_t i = 0; i < http->Requests().size(); ++i) {
      const auto& started = http->Requests()[i];
      if (started.open && ZovTest::WebCallData(started.request.body).find('"' + id + '"') != std::string::npos) {
        http->Respond(i, ZovTest::FakeHttpClient::Ok(body));
        return true;
      }
    }
    return false;
  };
  auto popup = OpenPlanet("pe-1", "pl1", O::UiPopupOccupationPlanetInfo::EState::peace);
  ASSERT_TRUE(popup);
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());

  // Both planets have the table key pl1, so the entity id is all that tells the late answer from
  // the right one.
  auto reopened = OpenPlanet("pe-2", "pl1", O::UiPopupOccupationPlanetInfo::EState::peace);
  ASSERT_TRUE(reopened);
  // The older call is answered first, while the newer is still out. If the popup took whichever
  // answer came next, it would show OLD here.
  ASSERT_TRUE(answerHeld("pe-1", answerOf("pe-1", "OLD"))) << "the first planet's call is still out";
  Settle();
  EXPECT_FALSE(Shown(reopened->widgetOwner)) << "the late answer is for another planet";
  EXPECT_NE(reopened->labelOwnerGuildName->text(), "[OLD] GOLD");

  // Passing over the late answer must not end the wait for the right one: the second call still
  // has to fill the popup.
  ASSERT_TRUE(answerHeld("pe-2", answerOf("pe-2", "NEW")));
  Settle();
  EXPECT_TRUE(Shown(reopened->widgetOwner));
  EXPECT_EQ(reopened->labelOwnerGuildName->text(), "[[]NEW] GNEW");
}

// The popup reopened on a planet whose information call fails: it shows the
// new planet's name and buffs and nothing of the planet shown before, not
// its state, occupant, owner or defending fleet.
TEST_F(PlanetFollowUpsTest, AReopenedPopupKeepsNothingOfThePreviousPlanetWhenItsAnswerFails) {
  using Zov::Table::Manager;
  // Planet pl1 trades and has two buffs; pl2 does not trade and has one. Whatever is carried over
  // from pl1 to pl2 therefore shows up as a trade mark or a second buff line.
  ASSERT_TRUE(Manager::planet_etc.LoadTable(
      R"([{"KEY":"pl1","_NAME":101661,"GRADE":1,"IS_TRADE":1,"ABILITY1":1,"ABILITY2":2},)"
      R"({"KEY":"pl2","_NAME":100335,"GRADE":2,"ABILITY1":3}])",
      false));
  ASSERT_TRUE(Manager::skill_planet.LoadTable(
      R"([{"KEY":1,"VALUE":5,"_DESC1":101552,"_DESC2":103927},{"KEY":2,"VALUE":2.5,"_DESC1":103924,"_DESC2":103927},)"
      R"({"KEY":3,"VALUE":7,"_DESC1":105305,"_DESC2":103923}])",
      false));
  // The first answer fills as many parts as it can, with occupant, owner, captain and a ship, so
  // that each of them has something to leave behind.
  answers["/api/planet/info"] =
      R"({"status":0,"planet":{"id":"pe-1","planet_key":"pl1","flags":4096,"occupied":false,"occupied_time":-1,)"
      R"("occupant":{"guild_id":2,"guild_short_name":"OLD","guild_name":"GOLD"},)"
      R"("owner":{"guild_id":3,"guild_short_name":"OWN","guild_name":"GOWN"}},)"
      R"("npc_fleet_info":{"captain":{"hero_id":"1001","level":2},"departure_ships":{"1101":5}}})";
  auto popup = OpenPlanet("pe-1", "pl1", O::UiPopupOccupationPlanetInfo::EState::occupation_war);
  ASSERT_TRUE(popup);
  // These checks prove that the parts really were filled. Without them, the empty labels and
  // hidden widgets further down could just as well mean that nothing was ever shown.
  ASSERT_TRUE(Shown(popup->widgetBattle));
  ASSERT_EQ(popup->labelOccupantName->text(), "[[]OLD] GOLD");
  ASSERT_TRUE(Shown(popup->widgetBattlePoint));
  ASSERT_EQ(popup->labelBuffDesc2->text(), ToLocalize(103924));
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());

  // A status other than 0 brings no planet, so nothing from the server can overwrite the old
  // contents; the popup has to clear them itself.
  answers["/api/planet/info"] = R"({"status":1})";
  auto reopened = OpenPlanet("pe-2", "pl2", O::UiPopupOccupationPlanetInfo::EState::normal);
  ASSERT_TRUE(reopened);
  // Since the same object comes back, its widgets still hold the state of the last showing, which
  // is what makes the clearing necessary.
  ASSERT_EQ(reopened.Get(), popup.Get()) << "the popup object is reused";
  StepFrames(25);
  // Title and buffs come from the tables by the key pl2, so they are right even without an answer.
  EXPECT_EQ(reopened->labelTitle->text(), ToLocalize(100335));
  EXPECT_FALSE(Shown(reopened->widgetTrade));
  EXPECT_EQ(reopened->labelBuffDesc1->text(), ToLocalize(105305));
  // The value and the text of its unit are joined with no space between them, and the whole number
  // 7 gets no decimals.
  EXPECT_EQ(reopened->labelBuffValue1->text(), "7" + ToLocalize(103923));
  EXPECT_EQ(reopened->labelBuffDesc2->text(), "") << "the planet has no second buff";
  EXPECT_EQ(reopened->labelBuffValue2->text(), "");
  EXPECT_EQ(reopened->labelStatus->text(), "");
  EXPECT_FALSE(Shown(reopened->widgetTime));
  EXPECT_FALSE(Shown(reopened->widgetOwner));
  EXPECT_FALSE(Shown(reopened->widgetNormal));
  EXPECT_FALSE(Shown(reopened->widgetBattle)) << "no occupant is shown for a planet whose information never came";
  EXPECT_FALSE(Shown(reopened->widgetPeace));
  EXPECT_FALSE(Shown(reopened->widgetBattlePoint));
  EXPECT_FALSE(Shown(reopened->widgetDefenceEmpty));
  EXPECT_EQ(reopened->labelBattlePoint->text(), "0");
  EXPECT_FALSE(Shown(reopened->captainRow));
  // TearDown clears planet_etc but not this table.
  Manager::skill_planet.dicData.Clear();
}

// The sector achievement of a planet in its normal state, asked after the
// information answer: shown when it comes while the popup is open, left
// alone when the popup was closed before it came.
TEST_F(PlanetFollowUpsTest, TheSectorAchievementsAnswerAfterTheCloseChangesNothing) {
  ASSERT_TRUE(Zov::Table::Manager::mission_sector_achievement.LoadTable(
      R"([{"KEY":121001,"VALUE":5000,"CODE":0}])", false));
  // The responder holds both variables by reference, so changing them later alters the answers of
  // the second opening without installing a new responder.
  int64_t progress = 1200;
  bool holdAchievement = false;
  http->SetResponder([this, &progress, &holdAchievement](
                         const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    calls.push_back(r.url);
    if (r.url.find("/api/planet/info") != std::string::npos) {
      return ZovTest::FakeHttpClient::Ok(
          R"({"status":0,"planet":{"id":"pe-1","planet_key":"pl1","flags":0},)"
          R"("server_achievement":{"achievement_key":"121001","value":)" + std::to_string(progress) + "}}");
    }
    // Only the achievement call is held back, and only once the flag is set. The information
    // answer still arrives, which is what makes the popup send the achievement call at all.
    if (holdAchievement && r.url.find("/api/planet/achievement") != std::string::npos) return std::nullopt;
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  auto popup = OpenPlanet("pe-1", "pl1", O::UiPopupOccupationPlanetInfo::EState::normal);
  ASSERT_TRUE(popup);
  // The achievement call goes out only after the information answer has come in, so this second
  // Settle gives its reply time to arrive too.
  Settle();
  EXPECT_EQ(popup->labelStatus->text(), ToLocalize(100917));
  // The 1,200 comes from the information answer and the 5,000 from the table row; the achievement
  // reply carries nothing but its status.
  EXPECT_EQ(popup->labelGauge->text(), "1,200 / 5,000");
  Tap(popup->buttonClose);
  StepFrames(25);

  progress = 2500;
  holdAchievement = true;
  popup = OpenPlanet("pe-1", "pl1", O::UiPopupOccupationPlanetInfo::EState::normal);
  ASSERT_TRUE(popup);
  // The size of the list stands for "not found", which the assertion below relies on. The first
  // opening's achievement call was answered and is no longer open, so the search can end only on
  // the second one.
  size_t held = http->Requests().size();
  for (size_t i = 0; i < http->Requests().size(); ++i) {
    const auto& started = http->Requests()[i];
    if (started.open && started.request.url.find("/api/planet/achievement") != std::string::npos) held = i;
  }
  ASSERT_LT(held, http->Requests().size()) << "the achievement call is out";
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());
  // The gauge text is taken after the closing and before the reply. It must not be the new
  // progress yet, or the comparison at the end could not tell whether the late reply had written
  // it.
  const std::string closed = popup->labelGauge->text();
  EXPECT_NE(closed, "2,500 / 5,000");
  // In the first opening a reply like this one was followed by a filled gauge; here it reaches a
  // popup that is already closed.
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  Settle();
  EXPECT_EQ(popup->labelGauge->text(), closed) << "a closed popup is not filled";
}

}  // namespace
}  // namespace PlanetFollowUpsTest
