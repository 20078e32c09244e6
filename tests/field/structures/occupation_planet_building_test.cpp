// The building platforms of an occupation planet: the ring by relation,
// state and guild rank, the war-time refusal, the name card, the durability
// that rises with the construction timer, and the collect question that
// sends the retrieval.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/object_pool.h"
#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/records/term.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "field/structures/occupation_planet_building.h"
#include "data/records/guild_records.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/content/guild/guild_building/ui_guild_building_fleet_info.h"
#include "ui/kit/x/xui_table_view.h"
#include "platform/widgets/player_text.h"
#include "ui/content/occupation_planet/ui_popup_planet_building.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_button.h"
#include "platform/engine/date_time.h"
#include "platform/engine/template.h"
#include "structures_fixture.h"
#include "support/recording_ui.h"

namespace StructuresTest {
namespace {

using Building = Object::OccupationPlanetBuilding;
using Zov::Extension::ToLocalize;

class PlanetBuildingTest : public StructuresFixture {
 protected:
  std::vector<std::string> ExtraFrames() const override {
    return {"UiPopupPlanetBuildingInfo", "UiPopupPlanetBuildingStatus"};
  }
  void SetUp() override {
    StructuresFixture::SetUp();
    Vantel::Utility::Timer::Sync(1000 * Engine::TimeSpan::TicksPerSecond);
    ASSERT_TRUE(Zov::Table::Manager::planet_building.LoadTable(
        R"([{"KEY":1,"_NAME":100001,"HP":1000},{"KEY":2,"_NAME":100001,"HP":1000}])", false));
  }
  void TearDown() override {
    Zov::Table::Manager::planet_building.dicData.Clear();
    StructuresFixture::TearDown();
  }
  static int64_t Now() { return 1000; }
  // A platform of guild `ownerGuild` in `sector`; key 0 is an empty platform.
  static std::shared_ptr<P::occupation_planet_building_MapEntity> Platform(const std::string& id, int32_t sector,
                                                                          int32_t ownerGuild, int32_t flags,
                                                                          int32_t key) {
    auto e = Entity<P::occupation_planet_building_MapEntity>("occupation_planet_building", id, sector, 30, 30);
    e->owner = Person("o", "O", ownerGuild);
    e->flags = flags;
    e->planet_building_info = std::make_shared<P::PlanetBuildingInfo>();
    e->planet_building_info->platform = 1;
    e->planet_building_info->bare_info = key == 0;
    e->planet_building_info->occupation_planet_building_key = key;
    e->planet_building_info->current_hp = 200;
    e->complete_construct = flags == 16;
    return e;
  }
  static std::shared_ptr<P::Term> Term(int64_t start, int64_t end) {
    auto term = std::make_shared<P::Term>();
    term->start_time = start;
    term->end_time = end;
    return term;
  }
  std::vector<Kind> RingOf(const std::shared_ptr<P::MapEntity>& e) {
    auto building = Show<Building>(e);
    building->Selected(true);
    StepFrames(2);
    auto kinds = Ring();
    building->Selected(false);
    StepFrames(2);
    return kinds;
  }
};

TEST_F(PlanetBuildingTest, TheRingByRelationStateAndRank) {
  using K = Kind;
  const std::vector<K> build4{K::planet_building_mineral, K::planet_building_metal, K::planet_building_gas,
                              K::planet_building_silver};
  struct Case {
    const char* name;
    int32_t rank;
    int32_t sector;
    int32_t ownerGuild;
    int32_t flags;
    int32_t key;
    std::vector<K> buttons;
  };
  const std::vector<Case> cases{
      {"own empty platform, officer", 4, 1, 7, 0, 0, build4},
      {"own empty platform, leader", 5, 1, 7, 0, 0, build4},
      {"own empty platform, member", 3, 1, 7, 0, 0, {}},
      {"own empty platform in another sector, officer", 4, 2, 7, 0, 0, build4},
      {"own building under construction", 3, 1, 7, 1, 1, {K::view, K::status, K::build}},
      {"own finished building, officer", 4, 1, 7, 16, 1, {K::view, K::planet_building_collect}},
      {"own finished building, member", 3, 1, 7, 16, 1, {K::view}},
      {"another guild's building", 5, 1, 9, 16, 1, {K::view}},
      {"another guild's empty platform", 5, 1, 9, 0, 0, {}},
      {"own building in another sector", 5, 2, 7, 16, 1, {K::view}},
      // The state decides, as it does for the card and the HUD, whatever
      // the information's bare mark says.
      {"own platform empty by its state, information not bare", 4, 1, 7, 0, 1, build4},
      {"own building under construction, information bare", 3, 1, 7, 1, 0, {K::view, K::status, K::build}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Me("me", 1, 7, c.rank);
    EXPECT_EQ(RingOf(Platform(std::string("pb-") + c.name, c.sector, c.ownerGuild, c.flags, c.key)), c.buttons);
  }
}

TEST_F(PlanetBuildingTest, DuringThePlanetsWarAnOfficerGetsAToastAndNoRing) {
  Me("me", 1, 7, 4);
  auto e = Platform("pb-war", 1, 7, 0, 0);
  e->war_term = Term(Now() - 10, Now() + 600);
  EXPECT_TRUE(RingOf(e).empty());
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(Building::kTextWarRunning)});
}

TEST_F(PlanetBuildingTest, BuildSendsTheDispatchPageOffWithTheBuildingAction) {
  Me("me", 1, 7, 3);
  auto building = Show<Building>(Platform("pb-build", 1, 7, 1, 1));
  building->Selected(true);
  StepFrames(2);
  TapButton(Kind::build);
  EXPECT_EQ(opened, std::vector<std::string>{"depart 100102 pb-build action 9 limit 0"});
}

TEST_F(PlanetBuildingTest, TheNameCardColoursTheBuildingButNotAnEmptyPlatform) {
  Me("me", 1, 7, 4);
  auto platform = Show<Building>(Platform("pb-empty", 1, 7, 0, 0));
  EXPECT_EQ(platform->NameCard(), ToLocalize(Building::kTextPlatform));
  auto building = Show<Building>(Platform("pb-built", 1, 7, 1, 1));
  EXPECT_EQ(building->NameCard(),
            std::string("[89D8FF]") + ToLocalize(100001) + " [" + ToLocalize(Building::kTextUnderConstruction) + "]");
  auto theirs = Show<Building>(Platform("pb-theirs", 1, 9, 16, 1));
  EXPECT_EQ(theirs->NameCard(), std::string("[FFFFFF]") + ToLocalize(100001));
  Me("me", 1, 7, 3);
  auto forMember = Show<Building>(Platform("pb-member", 1, 7, 0, 0));
  EXPECT_EQ(forMember->NameCard(), "") << "a member sees no platform name";
}

TEST_F(PlanetBuildingTest, TheDurabilityRisesWithTheConstructionTimer) {
  Me("me", 1, 7, 4);
  auto e = Platform("pb-rise", 1, 7, 1, 1);
  e->conquer_term = Term(Now() - 50, Now() + 50);
  auto building = Show<Building>(e);
  ASSERT_TRUE(building->RemainTimer());
  EXPECT_EQ(building->HP, 200);
  StepFrames(60);  // the timer's next seconds
  // Half-way: 1000 - (1000 - 200) * 0.5, a little later as the seconds pass.
  EXPECT_GE(building->HP, 600);
  EXPECT_LT(building->HP, 700);
  // The term's end brings the durability to the full maximum.
  RunFor(55.0, 0.3);
  EXPECT_EQ(building->HP, 1000);
}

// The row's maximum and the record's durability at the end of their range
// stay there; a single-precision product must not wrap to the range's start.
TEST_F(PlanetBuildingTest, ADurabilityAtTheEndOfItsRangeStaysThereWhileItRises) {
  ASSERT_TRUE(Zov::Table::Manager::planet_building.LoadTable(R"([{"KEY":1,"_NAME":100001,"HP":2147483647}])", false));
  Me("me", 1, 7, 4);
  auto e = Platform("pb-full", 1, 7, 1, 1);
  e->planet_building_info->current_hp = std::numeric_limits<int32_t>::max();
  e->conquer_term = Term(Now() - 50, Now() + 50);
  auto building = Show<Building>(e);
  StepFrames(60);
  EXPECT_EQ(building->HP, std::numeric_limits<int32_t>::max());
}

// A platform that leaves the map destroyed explodes where its model stood,
// as a guild building does.
TEST_F(PlanetBuildingTest, ADestroyedPlatformExplodesWhereItStood) {
  RecordPlayedEffects();

  Me("me", 1, 7, 4);
  auto building = Show<Building>(Platform("pb-gone", 1, 9, 16, 1));
  building->Destroy(building->EntityData());
  EXPECT_EQ(played, std::vector<std::string>{"fx_field_battle_explosion_e01"});
}

// A building finished moments ago shows through its completion effect: the
// model hides while the effect plays and comes back after two seconds (no
// effect settings on the model); one finished long ago just stands there.
TEST_F(PlanetBuildingTest, AFreshlyFinishedBuildingShowsThroughItsCompletionEffect) {
  RecordPlayedEffects();
  Me("me", 1, 7, 4);
  auto fresh = Platform("pb-done", 1, 7, 16, 1);
  fresh->complete_time = Now();
  auto building = Show<Building>(fresh);
  EXPECT_EQ(played, std::vector<std::string>{"fx_field_planet_building_resource_complete_mineral_e01"});
  EXPECT_FALSE(building->IsRenderingObjectShown());
  RunFor(2.5, 0.1);
  EXPECT_TRUE(building->IsRenderingObjectShown());

  played.clear();
  auto old = Platform("pb-old", 1, 7, 16, 1);
  old->complete_time = Now() - 60;
  EXPECT_TRUE(Show<Building>(old)->IsRenderingObjectShown());
  EXPECT_TRUE(played.empty());
}

TEST_F(PlanetBuildingTest, CollectAsksAndSendsTheRetrievalOnYes) {
  Me("me", 1, 7, 4);
  auto building = Show<Building>(Platform("pb-collect", 1, 7, 16, 1));
  building->Selected(true);
  StepFrames(2);
  TakeCalls();
  TapButton(Kind::planet_building_collect);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_TRUE(Ring().empty()) << "the click closed the ring";
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());

  building->Selected(true);
  StepFrames(2);
  TapButton(Kind::planet_building_collect);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/planet/building/retrieve"});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"pb-collect")"), std::string::npos) << LastBody();
}

// The information popup: the view of a building informs only; a site's
// building button offers the placement, refused below the building's guild
// points and sent at exactly them.
TEST_F(PlanetBuildingTest, TheInformationPopupInformsOrPlacesForTheGuildsPoints) {
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupPlanetBuildingInfo;
  ASSERT_TRUE(Zov::Table::Manager::planet_building.LoadTable(
      R"([{"KEY":1,"_NAME":100001,"HP":1000,"GP3":500,"ICON":"icon_mineral"}])", false));
  Me("me", 1, 7, 4);
  auto built = Show<Building>(Platform("pb-info", 1, 7, 16, 1));
  built->Selected(true);
  StepFrames(2);
  TapButton(Kind::view);
  auto popup = Zov::UI_::GetTopPopup<UiPopupPlanetBuildingInfo>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(UiPopupPlanetBuildingInfo::kTextInfoTitle));
  EXPECT_FALSE(popup->widgetBottom->sceneObject()->activeSelf()) << "no placement from the view";
  EXPECT_EQ(popup->labelName->text(), ToLocalize(100001));
  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());

  const auto guildWith = [](int64_t points) {
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->point = points;
    Zov::Data::Manager::UpdateSourceData({guild});
  };
  auto site = Show<Building>(Platform("pb-site", 1, 7, 0, 0));
  for (const int64_t points : {499, 500}) {
    SCOPED_TRACE(points);
    guildWith(points);
    ui->toasts.clear();
    TakeCalls();
    site->Selected(true);
    StepFrames(2);
    TapButton(Kind::planet_building_mineral);
    popup = Zov::UI_::GetTopPopup<UiPopupPlanetBuildingInfo>();
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->labelTitle->text(), ToLocalize(UiPopupPlanetBuildingInfo::kTextPlace));
    Tap(popup->buttonPlace);
    Settle();
    if (points < 500) {
      EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(UiPopupPlanetBuildingInfo::kTextNoPoints)});
      EXPECT_TRUE(TakeCalls().empty());
      EXPECT_TRUE(popup->IsOpened());
      Tap(popup->buttonClose);
    } else {
      EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/planet/building/arrange"});
      EXPECT_NE(LastBody().find(R"("building_key":"1")"), std::string::npos) << LastBody();
      EXPECT_NE(LastBody().find(R"("target_entity_id":"pb-site")"), std::string::npos) << LastBody();
      EXPECT_FALSE(popup->IsOpened());
    }
  }
}

// The status popup of a building under construction: its durability and
// cell, the totals of the fleets the server tells, the countdown that
// rewrites the durability and closes the popup at the end, and Confirm,
// which sends a fleet to build.
TEST_F(PlanetBuildingTest, TheStatusPopupFollowsTheConstructionAndSendsAFleetToBuild) {
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupPlanetBuildingStatus;
  Me("me", 1, 7, 0);
  auto e = Platform("pb-status", 1, 7, 1, 1);
  e->conquer_term = Term(Now() - 100, Now() + 100);
  answers["/api/planet/building/fleets"] =
      R"({"status":0,"max_fleet_count":5,"max_ship_count":1000,"fleet_list":[)"
      R"({"fleet_id":"a","departure_ships":{"1101":120}},{"fleet_id":"b","departure_ships":{"1101":200,"1102":100}},)"
      R"({"fleet_id":"c","departure_ships":{"1103":80}}]})";
  auto building = Show<Building>(e);
  building->Selected(true);
  StepFrames(2);
  TakeCalls();
  TapButton(Kind::status);
  Settle();
  auto popup = Zov::UI_::GetTopPopup<UiPopupPlanetBuildingStatus>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/planet/building/fleets"});
  EXPECT_EQ(popup->labelCoordinates->text(), "X 30:Y 30");
  EXPECT_EQ(popup->labelStatus->text(), ToLocalize(Building::kTextUnderConstruction));
  EXPECT_FALSE(popup->buttonRetrieve->sceneObject()->activeSelf()) << "a player without guild rank cannot retrieve";
  EXPECT_EQ(popup->labelExtra1->text(), "3");
  EXPECT_EQ(popup->labelExtra2->text(), "500/1,000");
  EXPECT_FALSE(popup->labelEmpty->sceneObject()->activeSelf());
  ASSERT_TRUE(popup->widgetCompletion->sceneObject()->activeSelf());
  // About half the term left: the durability has risen about halfway from 200 to 1,000.
  RunFor(1.0, 0.25);
  EXPECT_GT(building->HP, 560);
  EXPECT_LT(building->HP, 640);
  EXPECT_EQ(popup->labelDurability->text(), "[00ff00]" + std::to_string(building->HP) + "[-]/1,000");
  EXPECT_TRUE(popup->buttonConfirm->sceneObject()->activeSelf()) << "no fleet of the player's there yet";
  EXPECT_FALSE(popup->buttonReturn->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(popup->buttonConfirm->transform()->localPosition().x, 0.0f) << "alone in the middle of the grid";
  Tap(popup->buttonConfirm);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(opened, std::vector<std::string>{"depart 100102 pb-status action 9 limit 0"});

  // Open again: the end of the construction closes it.
  building->Selected(true);
  StepFrames(2);
  TapButton(Kind::status);
  popup = Zov::UI_::GetTopPopup<UiPopupPlanetBuildingStatus>();
  ASSERT_TRUE(popup && popup->IsOpened());
  RunFor(100.0, 0.5);
  EXPECT_FALSE(popup->IsOpened());
}

// With the player's own fleet at the building, Return takes Confirm's place
// in the middle of the button grid and calls that fleet back alone (no
// member named); an officer may also retrieve the building after a question.
TEST_F(PlanetBuildingTest, TheOwnFleetThereShowsReturnInPlaceOfConfirmAndCallsItBack) {
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupPlanetBuildingStatus;
  Me("me", 1, 7, 4);
  P::FleetInfo fleet;
  fleet.fleet_id = "f-own";
  fleet.entity_id = "pb-own";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{fleet})});
  auto e = Platform("pb-own", 1, 7, 1, 1);
  e->conquer_term = Term(Now() - 100, Now() + 100);
  auto building = Show<Building>(e);
  building->Selected(true);
  StepFrames(2);
  TapButton(Kind::status);
  Settle();
  auto popup = Zov::UI_::GetTopPopup<UiPopupPlanetBuildingStatus>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_TRUE(popup->buttonRetrieve->sceneObject()->activeSelf()) << "an officer may retrieve";
  EXPECT_FALSE(popup->buttonConfirm->sceneObject()->activeSelf());
  ASSERT_TRUE(popup->buttonReturn->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(popup->buttonReturn->transform()->localPosition().x, 0.0f) << "alone in the middle of the grid";

  TakeCalls();
  Tap(popup->buttonRetrieve);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "No retrieves nothing";
  EXPECT_TRUE(popup->IsOpened());

  Tap(popup->buttonReturn);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/defence_support_return"});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"pb-own")"), std::string::npos) << LastBody();
  const bool namesNoMember = LastBody().find("target_account_id") == std::string::npos ||
                             LastBody().find(R"("target_account_id":"")") != std::string::npos;
  EXPECT_TRUE(namesNoMember) << "the own fleet names no member: " << LastBody();

  // Yes retrieves the building and closes the popup; opened again for a
  // building without its table row, no retrieve of the last one is offered.
  building->Selected(true);
  StepFrames(2);
  TapButton(Kind::status);
  Settle();
  popup = Zov::UI_::GetTopPopup<UiPopupPlanetBuildingStatus>();
  ASSERT_TRUE(popup && popup->IsOpened());
  TakeCalls();
  Tap(popup->buttonRetrieve);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/planet/building/retrieve"});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"pb-own")"), std::string::npos) << LastBody();
  popup = Zov::UI_::OpenPopUp<UiPopupPlanetBuildingStatus>(true, true);
  ASSERT_TRUE(popup);
  popup->SetContents(999, "x", 10, Engine::Vector2Int(1, 1), "pb-keyless", nullptr);
  Settle();
  EXPECT_FALSE(popup->buttonRetrieve->sceneObject()->activeSelf()) << "a building without its row offers no retrieve";
}

// The stationed fleets as rows: one per fleet in the server's order, and the
// guild master of the building's own side sends a member's fleet home after
// a question naming it; the popup opened again for another building keeps
// none of the first one's rows.
TEST_F(PlanetBuildingTest, TheStatusPopupListsTheFleetsAndSendsAMembersFleetHome) {
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupPlanetBuildingStatus;
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingFleetInfo;
  Me("me", 1, 7, 5);
  auto e = Platform("pb-fleets", 1, 7, 1, 1);
  e->conquer_term = Term(Now() - 100, Now() + 100);
  answers["/api/planet/building/fleets"] =
      R"({"status":0,"max_fleet_count":5,"max_ship_count":1000,"fleet_list":[)"
      R"({"fleet_id":"b","account_id":"m2","name":"[FF0000]Bob","guild_id":7,"event_owner_account_id":"me","departure_ships":{"1101":30}},)"
      R"({"fleet_id":"a","account_id":"me","name":"Mine","guild_id":7,"event_owner_account_id":"me","departure_ships":{"1101":120}}]})";
  auto building = Show<Building>(e);
  building->Selected(true);
  StepFrames(2);
  TapButton(Kind::status);
  Settle();
  auto popup = Zov::UI_::GetTopPopup<UiPopupPlanetBuildingStatus>();
  ASSERT_TRUE(popup && popup->IsOpened() && popup->tableFleet);
  std::vector<Ref<UiGuildBuildingFleetInfo>> rows;
  for (const auto& item : popup->tableFleet->ItemList()) rows.push_back(item.As<UiGuildBuildingFleetInfo>());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[1]->ButtonMinus->sceneObject()->activeSelf()) << "the player's own fleet";
  ASSERT_TRUE(rows[0]->ButtonMinus->sceneObject()->activeSelf());
  TakeCalls();
  Tap(rows[0]->ButtonMinus);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_NE(ui->boxes.back().message.find(Widgets::EscapeMarkup("[FF0000]Bob")), std::string::npos)
      << ui->boxes.back().message;
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/defence_support_return"});
  EXPECT_NE(LastBody().find(R"("target_account_id":"m2")"), std::string::npos) << LastBody();
  EXPECT_NE(LastBody().find(R"("target_entity_id":"pb-fleets")"), std::string::npos) << LastBody();
  EXPECT_TRUE(popup->IsOpened()) << "sending a member home leaves the popup open";

  // Opened again for another building, whose fleets the server does not list.
  popup->SetContents(1, "x", 10, Engine::Vector2Int(1, 1), "pb-other", nullptr);
  answers["/api/planet/building/fleets"] = R"({"status":0,"max_fleet_count":5,"max_ship_count":1000,"fleet_list":[]})";
  Settle();
  EXPECT_TRUE(popup->tableFleet->ItemList().empty()) << "the other building's rows are gone";
}

}  // namespace
}  // namespace StructuresTest
