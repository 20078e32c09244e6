// The fleet dispatch page opened from its asset template against the client
// state and driven by taps: the travel time and action points it shows, the
// request each action sends with its exact fields, the refusals before a
// request, one request per dispatch, presets applied and saved, and the
// formation's limit held while the player drags a count.
#include "dispatch_fixture.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/guild_war_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/tables/enemy_tables.h"
#include "field/structures/structures.h"
#include "ui/content/module/mother_tower/ui_captain_select.h"
#include "screens/field/dispatch/ui_depart_setting_panels.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace DispatchTest {
namespace {

TEST_F(DepartSettingTest, TravelTimeAndActionPointsAsComputedByHand) {
  struct Case {
    const char* name;
    Action action;
    EntityType type;
    Engine::Vector2Int cell;
    std::map<int32_t, int32_t> formation;
    int64_t seconds;
    int32_t actionPoints;
  };
  // From the station's cell (0, 0) + 1 to the target's cell + 0.5 (size 1):
  // (1, 1) to (4.5, 5.5) is 5.7009 cells.
  const Case cases[] = {
      // Speed 10: 10 s a cell: 57 + 5.
      {"one type at speed 10", Action::normal, EntityType::monster, {4, 5}, {{101, 10}}, 62, 10},
      // Average (10 x 10 + 30 x 30) / 40 = 25: 10 / 1.3 = 7.6923 s a cell, x 5.7009 = 43 + 5.
      {"the average of two types", Action::normal, EntityType::monster, {4, 5}, {{101, 10}, {102, 30}}, 48, 10},
      // SPEED_ADJUST 50: 5 s a cell, 28 + 5.
      {"a station halves the seconds per cell", Action::normal, EntityType::station, {4, 5}, {{101, 10}}, 33, 0},
      // Defence support costs no action points even where the key has some.
      {"defence support is free", Action::defence_join, EntityType::monster, {4, 5}, {{101, 10}}, 62, 0},
      {"occupying a cell costs its key's points", Action::occupation_emptyfield, EntityType::field_occupation, {4, 5},
       {{101, 10}}, 62, 5},
      // The farthest corner of a sector: (1, 1) to (1199.5, 1199.5) is 1694.94 cells at 10 s.
      {"the largest distance", Action::normal, EntityType::monster, {1199, 1199}, {{101, 10}}, 16954, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto page = OpenOn(c.action, c.type, c.cell);
    ASSERT_TRUE(page && page->IsOpened());
    Formation(page, c.formation);
    EXPECT_EQ(page->CalcMoveTime(), c.seconds);
    EXPECT_EQ(page->GetNeedActionPoint(), c.actionPoints);
    EXPECT_EQ(page->LabelDepartTime->label->text(),
              Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(c.seconds)));
    page->Close();
    StepFrames(2);
  }
}

// The expectation table reads the fleet's lead as a 32-bit number: a lead
// or a deficit past that range is held at its end, so an overwhelming
// enemy never reads as a win (or a weak one as a loss) by wrapping.
TEST(DepartSettingEstimates, TheBattleLeadBeyondThirtyTwoBitsIsHeldAtItsEnd) {
  struct Case {
    int64_t fleet, enemy;
    int32_t difference;
  };
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  const Case cases[] = {
      {1200, 1700, -500},
      {kMax, 0, static_cast<int32_t>(kMax)},
      {kMax + 1, 0, static_cast<int32_t>(kMax)},
      {0, 5'000'000'000, static_cast<int32_t>(kMin)},
      {6'000'000'000, 1'000'000'000, static_cast<int32_t>(kMax)},
      {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), static_cast<int32_t>(kMin)},
      {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), static_cast<int32_t>(kMax)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UiDepartSetting::BattleExpectDifference(c.fleet, c.enemy), c.difference) << c.fleet << " - " << c.enemy;
  }
}

TEST_F(DepartSettingTest, EachActionSendsItsOneRequestWithItsFields) {
  struct Case {
    const char* name;
    Action action;
    EntityType type;
    std::string path;
    std::string body;  // the call's own fields, in the order sent
  };
  const std::string fleet = R"("hero_id":[],"giantWarship":"")";
  const std::string ships = R"("departureShips":{"101":3})";
  const Case cases[] = {
      {"attack", Action::normal, EntityType::monster, "/api/user/account/battle/depart_team",
       fleet + R"(,"destination":[4,5],"target_type":"monster","target_entity_id":"t-1",)" + ships},
      {"build", Action::building, EntityType::guild_building, "/api/user/account/battle/depart_team",
       fleet + R"(,"destination":[4,5],"target_type":"guild_building","target_entity_id":"t-1",)" + ships},
      {"defence support", Action::defence_join, EntityType::station, "/api/user/account/battle/defence_support",
       fleet + R"(,"destination":[4,5],"target_type":"station","target_entity_id":"t-1",)" + ships},
      {"empty cell", Action::occupation_emptyfield, EntityType::field_occupation,
       "/api/user/account/battle/depart_team",
       fleet + R"(,"destination":[4,5],"target_type":null,"target_entity_id":null,)" + ships},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each answer brings the player's ships anew (here none): the hangar is refilled.
    Ships({{101, 40}, {102, 40}});
    auto page = OpenOn(c.action, c.type, {4, 5});
    ASSERT_TRUE(page && page->IsOpened());
    // A row left at 0 is not sent.
    Formation(page, {{101, 3}, {102, 0}});
    TakeCalls();
    Tap(page->ButtonDepart->button);
    Settle();
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{c.path}) << ::testing::PrintToString(ui->toasts) << ui->OpenBoxCount();
    EXPECT_NE(LastBody().find(c.body), std::string::npos) << LastBody();
    // The answer, success or failure, closes the page.
    EXPECT_FALSE(page->IsOpened());
    StepFrames(2);
  }
}

TEST_F(DepartSettingTest, RefusalsComeBeforeAnyRequestInTheirOrder) {
  // No ship chosen: the toast, and the page stays.
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page);
  Formation(page, {});
  TakeCalls();
  Tap(page->ButtonDepart->button);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(UiDepartSetting::kTextNoShip)});
  EXPECT_TRUE(page->IsOpened());

  // Fewer action points than the attack costs: no request either.
  ActionPoints(3);
  Formation(page, {{101, 2}});
  Tap(page->ButtonDepart->button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(page->IsOpened());
  page->Close();
  StepFrames(2);

  // Every fleet slot in use: the page closes itself at set-up.
  std::vector<P::FleetInfo> out(3);
  for (size_t i = 0; i < out.size(); ++i) out[i].fleet_id = "f" + std::to_string(i);
  Post({std::make_shared<P::FieldOperationSlotInfo>(std::move(out))});
  auto full = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(full);
  EXPECT_FALSE(full->IsOpened());
}

// The caller's ship limit counts only when it is above 0 and below the
// fleet's (100 here).
TEST_F(DepartSettingTest, TheCallersShipLimitCountsOnlyBelowTheFleets) {
  for (const auto& [limit, expected] : std::vector<std::pair<int32_t, int32_t>>{
           {50, 50}, {0, 100}, {-3, 100}, {100, 100}, {150, 100}}) {
    SCOPED_TRACE(limit);
    auto page = OpenOn(Action::normal, EntityType::monster, {4, 5}, limit);
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_EQ(page->MaxShipCount(), expected);
    EXPECT_EQ(page->ui_ship_list->LimitTotal, expected);
    page->Close();
    StepFrames(2);
  }
}

// Another player's station under its shield cannot be attacked: the page
// says so and closes; the same station without a shield is set up.
TEST_F(DepartSettingTest, AProtectedStationIsRefusedWithItsToastAndThePageCloses) {
  const int64_t now = 1'000'000;
  for (const bool shielded : {true, false}) {
    SCOPED_TRACE(shielded ? "shielded" : "open");
    auto station = std::make_shared<P::station_MapEntity>();
    station->id = "st-2";
    station->type = "station";
    station->location = {8, 9};
    station->server_id = 1;
    station->shield_term = std::make_shared<P::Term>();
    station->shield_term->start_time = now - 10;
    station->shield_term->end_time = shielded ? now + 600 : now - 5;
    auto field = Engine::SceneObject::Create("station")->AddComponent<Zov::Scene::Field::Object::FieldObject>();
    field->SetEntity(station, true);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    ui->toasts.clear();
    page->SetTarget(field);
    StepFrames(2);
    EXPECT_EQ(ui->toasts, shielded ? std::vector<std::string>{ToLocalize(UiDepartSetting::kTextProtected)}
                                   : std::vector<std::string>{});
    EXPECT_EQ(page->IsOpened(), !shielded);
    if (page->IsOpened()) page->Close();
    StepFrames(2);
  }
}

TEST_F(DepartSettingTest, TwoQuickPressesSendOneRequest) {
  // The first dispatch is still on its way when the button is pressed again.
  unanswered.insert("/api/user/account/battle/depart_team");
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page);
  Formation(page, {{101, 3}});
  TakeCalls();
  Tap(page->ButtonDepart->button);
  Tap(page->ButtonDepart->button);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/depart_team"});
  EXPECT_TRUE(page->IsOpened());
}

TEST_F(DepartSettingTest, APresetIsAppliedByItsButtonAndSavedWithTheFormation) {
  P::FleetPreset preset;
  preset.preset_number = 1;
  preset.fleet_name = "Raid";
  preset.departure_ships["102"] = 7;
  preset.departure_ships["999"] = 4;  // no such ship row: skipped
  Post({std::make_shared<P::FleetPresetList>(std::vector<P::FleetPreset>{preset}, 1)});
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page && page->TogglegroupPreset);
  const auto& toggles = page->TogglegroupPreset->Toggles();
  ASSERT_EQ(toggles.size(), 7u);
  // Three usable presets: the fourth toggle is hidden; none is picked and
  // there is nothing to save into yet.
  EXPECT_TRUE(toggles[2]->sceneObject()->activeSelf());
  EXPECT_FALSE(toggles[3]->sceneObject()->activeSelf());
  EXPECT_EQ(page->TogglegroupPreset->SelectToggleData(), nullptr);
  EXPECT_EQ(page->LabelPresetName->label->text(), ToLocalize(UiDepartSetting::kTextPresetNone));
  ASSERT_TRUE(page->ButtonFleetSave->grayscaler);
  EXPECT_TRUE(page->ButtonFleetSave->grayscaler->isGray());
  TakeCalls();
  Tap(page->ButtonFleetSave->button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());

  Tap(toggles[1]->button);
  EXPECT_EQ(page->ui_ship_list->dic_formation, (std::map<int32_t, int32_t>{{102, 7}}));
  EXPECT_EQ(page->LabelPresetName->label->text(), "Raid");
  EXPECT_FALSE(page->ButtonFleetSave->grayscaler->isGray());
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(ToLocalize(UiDepartSetting::kTextPresetLoaded), "Raid"));
  // The picked toggle again: already on, nothing is applied anew.
  Formation(page, {{101, 5}});
  Tap(toggles[1]->button);
  EXPECT_EQ(page->ui_ship_list->dic_formation, (std::map<int32_t, int32_t>{{101, 5}}));

  // A slot without a preset: its toast, and the default formation.
  ui->toasts.clear();
  Tap(toggles[0]->button);
  EXPECT_TRUE(toggles[0]->IsToggle());
  EXPECT_FALSE(toggles[1]->IsToggle());
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(UiDepartSetting::kTextNoPreset)});
  EXPECT_EQ(page->ui_ship_list->TotalCount(), 80);

  // Saved into the slot picked last, with the formation as it stands.
  Formation(page, {{101, 5}});
  TakeCalls();
  Tap(page->ButtonFleetSave->button);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/set_fleet_preset"});
  EXPECT_NE(LastBody().find(R"("fleet_number":0)"), std::string::npos) << LastBody();
  EXPECT_NE(LastBody().find(R"("departureShips":{"101":5})"), std::string::npos) << LastBody();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(UiDepartSetting::kTextPresetSaved));
  EXPECT_TRUE(page->IsOpened());

  // The next opening starts with no preset picked.
  page->Close();
  StepFrames(2);
  auto again = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(again && again->TogglegroupPreset);
  EXPECT_EQ(again->TogglegroupPreset->SelectToggleData(), nullptr);
  EXPECT_TRUE(again->ButtonFleetSave->grayscaler->isGray());
}

TEST_F(DepartSettingTest, DraggingACountStopsAtTheFleetLimit) {
  // The caller's limit below the fleet size limit holds.
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5}, 50);
  ASSERT_TRUE(page);
  const auto rows = page->ui_ship_list->Rows();
  ASSERT_EQ(rows.size(), 2u);
  Formation(page, {{rows[0]->ShipKey(), 30}});
  // Drag the second row's bar from its left end to its right end.
  auto bar = rows[1]->slider->Progress();
  ASSERT_TRUE(bar);
  const auto camera = Zov::UI_::Root()->UiCamera;
  const Engine::Vector3 mid = camera->WorldToScreenPoint(bar->transform()->position());
  // Half the bar (200 wide in the row template), a little inside its ends.
  const float half = 95.0f * Zov::UI_::Root()->transform()->lossyScale().x / 1.0f;
  const Engine::Vector3 left = camera->WorldToScreenPoint(bar->transform()->position() - Engine::Vector3(half, 0, 0));
  const Engine::Vector3 right = camera->WorldToScreenPoint(bar->transform()->position() + Engine::Vector3(half, 0, 0));
  Engine::Input::BeginTouch(0, Engine::Vector2(left.x, mid.y));
  StepFrame(0.05);
  for (int i = 1; i <= 8; ++i) {
    Engine::Input::MoveTouch(0, Engine::Vector2(left.x + (right.x - left.x) * i / 8.0f, mid.y));
    StepFrame(0.05);
  }
  Engine::Input::EndTouch(0, Engine::Vector2(right.x, mid.y));
  StepFrames(3);
  EXPECT_EQ(page->ui_ship_list->TotalCount(), 50);
  EXPECT_EQ(rows[1]->CurrentCount(), 20);
  EXPECT_EQ(page->LabelShipCount->label->text(), "50 / 50");
}

// The preset bonus is a float from the server: one past the int's range
// offers every preset toggle, one far below none.
TEST_F(DepartSettingTest, APresetBonusPastTheIntsRangeOffersEveryPresetOrNone) {
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(
      R"([{"KEY":9120,"ABILITY":"team_preset_max","TYPE":"all","TARGET":"none"}])", true));
  for (const auto& [bonus, usable] : std::vector<std::pair<float, size_t>>{{1e20f, 7u}, {-1e20f, 0u}}) {
    SCOPED_TRACE(bonus);
    std::vector<P::StationBuff> buffs(1);
    buffs[0].id = "presets " + std::to_string(bonus);
    buffs[0].ability_key = 9120;
    buffs[0].ability_value = bonus;
    buffs[0].end_time = 4'000'000'000;
    Post({std::make_shared<P::StationBuffs>(std::move(buffs))});
    auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
    ASSERT_TRUE(page && page->TogglegroupPreset);
    const auto& toggles = page->TogglegroupPreset->Toggles();
    ASSERT_EQ(toggles.size(), 7u);
    size_t shown = 0;
    for (const auto& toggle : toggles) shown += toggle->sceneObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, usable);
    page->Close();
    StepFrames(10);
  }
}

TEST_F(DepartSettingTest, TheYesNoChainAsksInItsOrderAndNoKeepsThePage) {
  using Zov::Scene::Ui::Result;
  ShieldUp();
  struct Case {
    const char* name;
    Action action;
    EntityType type;
    int32_t box;  // 0: no question
  };
  const Case cases[] = {
      // A station costs no action points: the shield would drop.
      {"free attack under a shield", Action::normal, EntityType::station, UiDepartSetting::kTextShield},
      // A dispatch that costs action points never warns.
      {"a paid attack", Action::normal, EntityType::monster, 0},
      // Defence support keeps the shield.
      {"defence support", Action::defence_join, EntityType::station, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ships({{101, 40}, {102, 40}});
    auto page = OpenOn(c.action, c.type, {4, 5});
    ASSERT_TRUE(page && page->IsOpened());
    Formation(page, {{101, 3}});
    TakeCalls();
    ui->boxes.clear();
    Tap(page->ButtonDepart->button);
    Settle();
    if (c.box == 0) {
      EXPECT_EQ(ui->OpenBoxCount(), 0u);
      EXPECT_EQ(TakeCalls().size(), 1u);
      StepFrames(2);
      continue;
    }
    ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(c.box)});
    ui->CloseLast(Result::No);
    Settle();
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(page->IsOpened());
    // Asked again, and Yes sends.
    Tap(page->ButtonDepart->button);
    ui->CloseLast(Result::Yes);
    Settle();
    EXPECT_EQ(TakeCalls().size(), 1u);
    EXPECT_FALSE(page->IsOpened());
    StepFrames(2);
  }
}

TEST_F(DepartSettingTest, ARallyJoinAsksOnlyWhenItsFleetArrivesAfterTheGathering) {
  using Zov::Scene::Ui::Result;
  // From (0, 0) + 1 to the leader's cell (4, 5) + 0.5 at 5 s a cell ("STATION"
  // halves it): 33 s.
  const int64_t now = 1'000'000;
  for (const auto& [endsIn, asks] : std::vector<std::pair<int64_t, bool>>{{20, true}, {100, false}}) {
    SCOPED_TRACE(endsIn);
    Ships({{101, 40}});
    P::AssembleInfo rally;
    rally.id = "rally-1";
    rally.time_complete = now + endsIn;
    rally.target_info = std::make_shared<P::AssembleInfo::TargetInfo>();
    rally.target_info->target_type = "monster";
    rally.target_info->target_entity_id = "m-7";
    rally.attacker_info = std::make_shared<P::AssembleInfo::AttackerInfo>();
    rally.attacker_info->start_location = {4, 5};
    auto page = OpenPage();
    ASSERT_TRUE(page);
    page->SetAssembleJoinTarget(rally, 0);
    StepFrames(2);
    ASSERT_TRUE(page->IsOpened());
    Formation(page, {{101, 10}});
    EXPECT_EQ(page->CalcMoveTime(), 33);
    TakeCalls();
    ui->boxes.clear();
    Tap(page->ButtonDepart->button);
    Settle();
    if (asks) {
      ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(UiDepartSetting::kTextRallyLate)});
      ui->CloseLast(Result::Yes);
      Settle();
    }
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/assemble_join"});
    EXPECT_NE(LastBody().find(R"("target_event_id":"rally-1")"), std::string::npos) << LastBody();
    StepFrames(2);
  }
}

TEST_F(DepartSettingTest, TheShipsItsOwnRefreshBringsAreTakenAndTheChoiceKept) {
  answers["/api/user/account/refresh/flag"] =
      R"({"status":0,"refresh_flag":8,"refresh_info":{"ships":[{"ship_id":101,"anchor":40},{"ship_id":102,"anchor":5}]}})";
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page);
  Settle();
  // The answer changed the hangar: the rows follow it.
  ASSERT_EQ(page->ui_ship_list->Rows().size(), 2u);
  EXPECT_EQ(page->ui_ship_list->ship_list, (std::vector<std::pair<int32_t, int32_t>>{{101, 40}, {102, 5}}));
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(UiDepartSetting::kTextShipsChanged));
  // From then on a change keeps the chosen counts within what is left.
  Formation(page, {{101, 7}, {102, 4}});
  Ships({{101, 40}, {102, 2}});
  EXPECT_EQ(page->ui_ship_list->dic_formation, (std::map<int32_t, int32_t>{{101, 7}, {102, 2}}));
}

// The hangar changed between the page's open and its set-up (its rows built
// from the new one); the refresh's answer then brings the hangar the page
// opened on: the rows follow the answer, not the hangar they were built from.
TEST_F(DepartSettingTest, TheRefreshIsComparedWithTheHangarTheRowsWereBuiltFrom) {
  answers["/api/user/account/refresh/flag"] =
      R"({"status":0,"refresh_flag":8,"refresh_info":{"ships":[{"ship_id":101,"anchor":40},{"ship_id":102,"anchor":40}]}})";
  auto page = Zov::UI_::OpenContent<UiDepartSetting>(std::string("Dispatch"));
  ASSERT_TRUE(page);
  Ships({{103, 3}});
  page->SetTarget(Action::normal, "t-1", "Target", {4, 5}, EntityType::monster, 0);
  ASSERT_EQ(page->ui_ship_list->ship_list, (std::vector<std::pair<int32_t, int32_t>>{{103, 3}}));
  Settle();
  EXPECT_EQ(page->ui_ship_list->ship_list, (std::vector<std::pair<int32_t, int32_t>>{{101, 40}, {102, 40}}));
  EXPECT_EQ(page->ui_ship_list->Rows().size(), 2u);
}

// A monster's and a camp's record carry no level and no name: both come
// from the map object, which takes them from its enemy group's row.
TEST_F(DepartSettingTest, AMonsterOrCampTargetIsNamedByTheMapObjectsNameAndLevel) {
  ASSERT_TRUE(T::Manager::enemy_group.LoadTable(
      R"([{"KEY":"grp_07","LEVEL":7,"_NAME":101661},{"KEY":"grp_03","LEVEL":3,"_NAME":101662}])", false));
  struct Case {
    const char* name;
    std::function<Ref<Zov::Scene::Field::Object::FieldObject>(std::shared_ptr<P::MapEntity>&)> make;
    std::string expected;
  };
  const Case cases[] = {
      {"monster",
       [](std::shared_ptr<P::MapEntity>& keep) {
         auto monster = std::make_shared<P::monster_MapEntity>();
         monster->id = "m-1";
         monster->type = "monster";
         monster->enemy_group = "grp_07";
         monster->location = {5, 6};
         monster->server_id = 1;
         keep = monster;
         auto field = Engine::SceneObject::Create("monster")->AddComponent<Zov::Scene::Field::Object::Monster>();
         field->SetEntity(monster, true);
         return field.As<Zov::Scene::Field::Object::FieldObject>();
       },
       Zov::Scene::Ui::Extension::ToLevel(7) + " " + Zov::Extension::ToLocalize(101661)},
      {"free camp",
       [](std::shared_ptr<P::MapEntity>& keep) {
         auto camp = std::make_shared<P::free_camp_MapEntity>();
         camp->id = "c-1";
         camp->type = "free_camp";
         camp->enemy_group = "grp_03";
         camp->location = {7, 8};
         camp->server_id = 1;
         keep = camp;
         auto field = Engine::SceneObject::Create("camp")->AddComponent<Zov::Scene::Field::Object::FreeCamp>();
         field->SetEntity(camp, true);
         return field.As<Zov::Scene::Field::Object::FieldObject>();
       },
       Zov::Scene::Ui::Extension::ToLevel(3) + " " + Zov::Extension::ToLocalize(101662)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<P::MapEntity> record;  // the object holds its record weakly
    auto field = c.make(record);
    ASSERT_TRUE(field && field->EntityData());
    auto page = OpenPage();
    ASSERT_TRUE(page);
    page->SetTarget(field);
    StepFrames(2);
    ASSERT_TRUE(page->target());
    EXPECT_EQ(page->target()->name, c.expected);
    page->Close();
    StepFrames(2);
  }
  T::Manager::enemy_group.dicData.Clear();
}

// A rally's ship limit adds the rally ability, the server's value, to the
// control centre's: a sum past the 32-bit range holds at its end, so the
// fleet's own limit applies.
TEST_F(DepartSettingTest, ARallysShipLimitPastThe32BitRangeLeavesTheFleetsLimit) {
  ASSERT_TRUE(T::Manager::module_controlcenter.LoadTable(R"([{"KEY":"controlcenter_01","MAX_SHIP":1500}])", false));
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(
      R"([{"KEY":900,"ABILITY":"team_max_ship","TYPE":"all","TARGET":"none"},
          {"KEY":902,"ABILITY":"mass_team_max_ship","TYPE":"all","TARGET":"none"}])",
      false));
  auto center = std::make_shared<P::controlcenter_module>();
  center->module_id = "cc";
  center->module_type = "controlcenter";
  center->level = 1;
  Zov::Data::Manager::Module::Resister(center);
  std::vector<P::StationBuff> buffs(2);
  buffs[0].id = "limit";
  buffs[0].ability_key = 900;
  buffs[0].ability_value = 100;
  buffs[1].id = "rally";
  buffs[1].ability_key = 902;
  buffs[1].ability_value = 2147483520.0f;
  for (auto& buff : buffs) buff.end_time = 4'000'000'000;
  Post({center, std::make_shared<P::StationBuffs>(std::move(buffs))});
  auto monster = std::make_shared<P::monster_MapEntity>();
  monster->id = "m-rally";
  monster->type = "monster";
  monster->name = "Raider nest";
  monster->location = {4, 5};
  monster->server_id = 1;
  auto field = Engine::SceneObject::Create("monster")->AddComponent<Zov::Scene::Field::Object::FieldObject>();
  field->SetEntity(monster, true);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  page->SetAssembleCreateTarget(field, 300);
  StepFrames(2);
  ASSERT_TRUE(page->ui_ship_list);
  EXPECT_EQ(page->ui_ship_list->LimitTotal, 100);
  T::Manager::module_controlcenter.dicData.Clear();
}

TEST_F(DepartSettingTest, AMapObjectTargetIsNamedByItsLevelAndAPlanetIsHarvested) {
  ASSERT_TRUE(T::Manager::resource_planet.LoadTable(R"([{"KEY":"metal_03","LOD":2,"SPD":1.5}])", false));
  auto planet = std::make_shared<P::resource_planet_MapEntity>();
  planet->id = "rp-1";
  planet->type = "resource_planet";
  planet->name = "Ore field";
  planet->level = 3;
  planet->resource_type = "metal";
  planet->amount = 1000;
  planet->server_id = 1;
  planet->location = {30, 40};
  planet->entity_size = 2;
  auto object = Engine::SceneObject::Create("planet");
  auto field = object->AddComponent<Zov::Scene::Field::Object::FieldObject>();
  field->SetEntity(planet, true);

  std::vector<std::string> facts;
  const auto kept = Zov::Data::StateSeamsOf().ReportTriggerActivated;
  Zov::Data::StateSeamsOf().ReportTriggerActivated = [&facts](const std::string& target, bool on) {
    facts.push_back(target + "=" + (on ? "1" : "0"));
  };
  auto page = OpenPage();
  ASSERT_TRUE(page);
  page->SetTarget(field);
  StepFrames(2);
  ASSERT_TRUE(page->IsOpened());
  const auto& target = *page->target();
  EXPECT_EQ(target.name, Zov::Scene::Ui::Extension::ToLevel(3) + " Ore field");
  EXPECT_EQ(target.position, (Engine::Vector2Int{30, 40}));
  EXPECT_EQ(target.battleLimitKey, "RESOURCE_PLANET");
  EXPECT_EQ(target.ResourceType(), Zov::Data::EResourceType::metal);
  EXPECT_EQ(target.CurrentAmount(), 1000);
  EXPECT_FLOAT_EQ(target.LOD(), 2.0f);
  EXPECT_EQ(target.EntitySize(), 2);
  // A resource target is harvested: the harvest mode, and its amount shown.
  EXPECT_EQ(page->sort_type, Zov::Scene::Ui::Content::Field::Depart::SortType::Loadge);
  EXPECT_EQ(page->LabelBattlepowerOther->label->text(), "1,000");
  // Cargo of 10 ships of load 100 over LOD 2.
  Formation(page, {{101, 10}});
  EXPECT_EQ(page->Loadage(), 500);

  // Guides hear of the target's kind and of ships to set.
  EXPECT_EQ(facts, (std::vector<std::string>{"DepartSetting:resource_planet=1", "CanSettingShip=1"}));

  // Attacking it sends its type and id with the planet's cell.
  TakeCalls();
  Tap(page->ButtonDepart->button);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/depart_team"});
  EXPECT_NE(LastBody().find(R"("destination":[30,40],"target_type":"resource_planet","target_entity_id":"rp-1")"),
            std::string::npos)
      << LastBody();
  EXPECT_EQ(facts.back(), "CanSettingShip=0") << "closing takes the guide's fact back";
  Zov::Data::StateSeamsOf().ReportTriggerActivated = kept;
  T::Manager::resource_planet.dicData.Clear();
}

// The mining time digs the smaller of the fleet's cargo and the planet's
// stock at the planet's rate; a rate so slow that the time leaves the clock's
// range shows the longest time rather than a wrapped one.
TEST_F(DepartSettingTest, TheMiningTimeDigsTheSmallerOfCargoAndStockAtThePlanetsRate) {
  struct Case {
    const char* name;
    const char* spd;
    int64_t amount;
    std::optional<int64_t> seconds;  // none: no mining time
  };
  // Ten ships of load 100 over LOD 2: a cargo of 500.
  const Case cases[] = {
      {"the cargo is less than the stock", "1.5", 1000, 333},
      {"the stock is less than the cargo", "1.5", 200, 133},
      {"an empty planet", "1.5", 0, std::nullopt},
      {"a rate too slow for the clock", "0.0000000001", 1000, std::numeric_limits<int64_t>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(T::Manager::resource_planet.LoadTable(
        std::string(R"([{"KEY":"metal_03","LOD":2,"SPD":)") + c.spd + "}]", false));
    auto planet = std::make_shared<P::resource_planet_MapEntity>();
    planet->id = "rp-1";
    planet->type = "resource_planet";
    planet->level = 3;
    planet->resource_type = "metal";
    planet->amount = c.amount;
    planet->server_id = 1;
    planet->location = {30, 40};
    auto object = Engine::SceneObject::Create("planet");
    auto field = object->AddComponent<Zov::Scene::Field::Object::FieldObject>();
    field->SetEntity(planet, true);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    page->SetTarget(field);
    StepFrames(2);
    Formation(page, {{101, 10}});
    ASSERT_EQ(page->Loadage(), 500);
    std::string expected;
    if (c.seconds) {
      const auto span = *c.seconds == std::numeric_limits<int64_t>::max()
                            ? Engine::TimeSpan(std::numeric_limits<int64_t>::max())
                            : Engine::TimeSpan::FromSecondsWhole(*c.seconds);
      expected = Zov::Extension::ToLocalize(105970) + " " + Zov::Scene::Ui::Extension::ToDHMS(span);
    }
    EXPECT_EQ(page->LabelResourceMiningTime->label->text(), expected);
    page->Close();
    StepFrames(2);
  }
  T::Manager::resource_planet.dicData.Clear();
}

// A pirate base is the dispatch's target by its card: free, its level and
// name; held by another guild, behind that guild's tag in red.
TEST_F(DepartSettingTest, APirateBaseIsNamedByItsTargetCard) {
  ASSERT_TRUE(T::Manager::pirate_resource_planet.LoadTable(
      R"([{"KEY":"pirate_resource_planet_Lv2_R2","LEVEL":2,"R2":900}])", false));
  for (const int32_t guild : {0, 9}) {
    SCOPED_TRACE(guild);
    auto base = std::make_shared<P::pirate_resource_base_MapEntity>();
    base->id = "prb-2";
    base->type = "pirate_resource_base";
    base->level = 2;
    base->resource_type = "metal";
    base->location = {8, 9};
    base->server_id = 1;
    if (guild) {
      base->occupant = std::make_shared<P::Person>();
      base->occupant->account_id = "x";
      base->occupant->guild_id = guild;
      base->occupant->guild_short_name = "RV";
    }
    auto field = Engine::SceneObject::Create("base")->AddComponent<Zov::Scene::Field::Object::PirateResourceBase>();
    field->SetEntity(base, true);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    page->SetTarget(field, Action::attack_resouce, 0);
    StepFrames(2);
    ASSERT_TRUE(page->target());
    EXPECT_EQ(page->target()->name, base->TargetNameCard());
    EXPECT_EQ(page->target()->name.rfind(guild ? "[ff0000]" : "Lv.2 ", 0), 0u) << page->target()->name;
    page->Close();
    StepFrames(2);
  }
  T::Manager::pirate_resource_planet.dicData.Clear();
}

// The facts a map object gives its target by kind: a pirate resource base is
// harvested with its own row's cargo factor unless it is attacked, and a
// guild building tells its kind; each keeps the battle limits of its object.
TEST_F(DepartSettingTest, APirateBaseOrAGuildBuildingGivesTheFactsOfItsKind) {
  ASSERT_TRUE(T::Manager::pirate_resource_planet.LoadTable(
      R"([{"KEY":"pirate_resource_planet_Lv2_R2","LEVEL":2,"R2":900,"LOD":3,"SPD":2}])", false));
  // A guild mine's resource follows its building row; its load comes from
  // that resource's first planet row, its speed from the mine's setting.
  ASSERT_TRUE(T::Manager::guild_building.LoadTable(
      R"([{"KEY":1001,"KIND":1,"HP":5000},{"KEY":4002,"KIND":4,"HP":3000},{"KEY":4003,"KIND":4,"HP":3000}])", false));
  ASSERT_TRUE(T::Manager::resource_planet.LoadTable(R"([{"KEY":"metal_01","LOD":4,"SPD":9}])", false));
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"GUILD_MINE_METAL_SPD","VALUE":"2.5"}])", true));
  struct Case {
    const char* name;
    Action action;
    const char* building;  // nullptr: a pirate base; else the guild building's row
    bool built;
    Zov::Data::EResourceType resource;
    int64_t amount;
    float lod;
    float spd;
    int32_t kind;
  };
  const Case cases[] = {
      {"a base harvested", Action::normal, nullptr, true, Zov::Data::EResourceType::metal, 700, 3.0f, 2.0f, 0},
      {"a base attacked", Action::attack_resouce, nullptr, true, Zov::Data::EResourceType::none, 0, 1.0f, 1.0f, 0},
      {"a guild fortress", Action::normal, "1001", true, Zov::Data::EResourceType::none, 0, 1.0f, 1.0f, 1},
      {"a built metal mine", Action::normal, "4002", true, Zov::Data::EResourceType::metal, 650, 4.0f, 2.5f, 4},
      {"a mine still being built", Action::normal, "4002", false, Zov::Data::EResourceType::none, 0, 1.0f, 1.0f, 4},
      // No planet row and no setting: both are left out and read as 1.
      {"a gas mine without rows", Action::normal, "4003", true, Zov::Data::EResourceType::gas, 650, 1.0f, 1.0f, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Zov::Scene::Field::Object::FieldObject> field;
    std::shared_ptr<P::MapEntity> entity;  // the object holds its record weakly
    if (c.building) {
      auto building = std::make_shared<P::guild_building_MapEntity>();
      building->id = "gb-1";
      building->type = "guild_building";
      building->location = {8, 9};
      building->server_id = 1;
      building->complete_construct = c.built;
      building->guild_building_info = std::make_shared<P::GuildBuildingEntityInfo>();
      building->guild_building_info->kind = c.kind;
      building->guild_building_info->guild_building_key = c.building;
      building->guild_building_info->amount = 650;
      field = Engine::SceneObject::Create("building")->AddComponent<Zov::Scene::Field::Object::GuildBuilding>();
      entity = building;
      field->SetEntity(building, true);
    } else {
      auto base = std::make_shared<P::pirate_resource_base_MapEntity>();
      base->id = "prb-1";
      base->type = "pirate_resource_base";
      base->level = 2;
      base->resource_type = "metal";
      base->amount = 700;
      base->location = {8, 9};
      base->server_id = 1;
      field = Engine::SceneObject::Create("base")->AddComponent<Zov::Scene::Field::Object::PirateResourceBase>();
      entity = base;
      field->SetEntity(base, true);
    }
    auto page = OpenPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(field->EntityData()) << "entity";
    page->SetTarget(field, c.action, 0);
    StepFrames(2);
    ASSERT_TRUE(page->target()) << ::testing::PrintToString(ui->toasts);
    const auto& target = *page->target();
    EXPECT_EQ(target.ResourceType(), c.resource);
    EXPECT_EQ(target.CurrentAmount(), c.amount);
    EXPECT_FLOAT_EQ(target.LOD(), c.lod);
    EXPECT_FLOAT_EQ(target.SPD(), c.spd);
    EXPECT_EQ(target.GuildBuildingKind(), c.kind);
    const auto fixed = field.As<Zov::Scene::Field::Object::FixedFieldObjectBase>();
    ASSERT_TRUE(fixed);
    EXPECT_EQ(target.battleLimitKey, fixed->BattleLimitTableKey());
    page->Close();
    StepFrames(2);
  }
  T::Manager::pirate_resource_planet.dicData.Clear();
  T::Manager::guild_building.dicData.Clear();
  T::Manager::resource_planet.dicData.Clear();
}

TEST_F(DepartSettingTest, TheDarkZoneIsConfirmedWithItsOwnCallsEvenWithEverySlotInUse) {
  std::vector<P::FleetInfo> out(3);
  for (size_t i = 0; i < out.size(); ++i) out[i].fleet_id = "f" + std::to_string(i);
  Post({std::make_shared<P::FieldOperationSlotInfo>(std::move(out))});
  struct Case {
    const char* name;
    std::function<void(const Ref<UiDepartSetting>&)> setUp;
    std::string path;
    std::string body;
    bool toast;
  };
  const Case cases[] = {
      {"challenge", [](const Ref<UiDepartSetting>& p) { p->SetDarkZoneBattle("acc-9", "Foe", 0); },
       "/api/user/period_event/dark_zone/battle", R"("target_account_id":"acc-9","captains":[],"ships":{"101":3})",
       false},
      {"deep defence", [](const Ref<UiDepartSetting>& p) { p->SetDarkZoneFleet(1); },
       "/api/user/period_event/dark_zone_deep/defence_fleet/set", R"("captains":[],"ships":{"101":3})", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ships({{101, 40}});
    auto page = OpenPage();
    ASSERT_TRUE(page);
    c.setUp(page);
    StepFrames(2);
    ASSERT_TRUE(page->IsOpened());
    EXPECT_FALSE(page->ButtonDepart->sceneObject()->activeSelf());
    Formation(page, {{101, 3}});
    TakeCalls();
    ui->toasts.clear();
    Tap(page->ButtonConfirm->button);
    Settle();
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{c.path});
    EXPECT_NE(LastBody().find(c.body), std::string::npos) << LastBody();
    EXPECT_EQ(ui->toasts, c.toast ? std::vector<std::string>{ToLocalize(UiDepartSetting::kTextDarkZoneDefenceSet)}
                                  : std::vector<std::string>{});
    EXPECT_FALSE(page->IsOpened());
    StepFrames(2);
  }
}

// ---- answers that come after the page has moved on ----

class DepartLateAnswersTest : public DepartSettingTest {
 protected:
  // Answers the last request sent to `path`, which the test held open.
  void AnswerHeld(const std::string& path, const std::string& body = R"({"status":0})") {
    const auto& started = http->Requests();
    for (size_t i = started.size(); i-- > 0;) {
      if (started[i].open && started[i].request.url.find(path) != std::string::npos) {
        http->Respond(i, ZovTest::FakeHttpClient::Ok(body));
        Settle();
        return;
      }
    }
    ADD_FAILURE() << "no open request to " << path;
  }
  static constexpr const char* kRefresh = "/api/user/account/refresh/flag";
  static constexpr const char* kDepart = "/api/user/account/battle/depart_team";
};

// The player sent the fleet before the page's own refresh had answered: the
// dispatch stopped the page following the hangar, and the late refresh does
// not start it again, so the ships the dispatch itself takes neither rebuild
// the rows nor tell the player that the ships changed.
TEST_F(DepartLateAnswersTest, ARefreshAnsweredAfterTheDispatchFollowsNothing) {
  unanswered = {kRefresh, kDepart};
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page && page->IsOpened());
  Formation(page, {{101, 3}});
  Tap(page->ButtonDepart->button);
  Settle();
  ASSERT_TRUE(page->IsOpened()) << "the dispatch is on its way";
  AnswerHeld(kRefresh,
             R"({"status":0,"refresh_flag":8,"refresh_info":{"ships":[{"ship_id":101,"anchor":37},{"ship_id":102,"anchor":40}]}})");
  ui->toasts.clear();
  Ships({{101, 30}, {102, 40}});
  EXPECT_EQ(ui->toasts, std::vector<std::string>{});
  EXPECT_EQ(page->ui_ship_list->dic_formation, (std::map<int32_t, int32_t>{{101, 3}}));
  // The dispatch's own answer still closes the page.
  AnswerHeld(kDepart);
  EXPECT_FALSE(page->IsOpened());
}

// A question of the dispatch belongs to the opening that asked it: answered
// after the page was closed and opened again on another target, Yes sends
// nothing for the new target.
TEST_F(DepartLateAnswersTest, AQuestionAnsweredOnALaterOpeningSendsNothing) {
  using Zov::Scene::Ui::Result;
  ShieldUp();
  auto page = OpenOn(Action::normal, EntityType::station, {4, 5});
  ASSERT_TRUE(page && page->IsOpened());
  Formation(page, {{101, 3}});
  ui->boxes.clear();
  Tap(page->ButtonDepart->button);
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(UiDepartSetting::kTextShield)});
  page->Close();
  StepFrames(2);
  auto again = OpenOn(Action::defence_join, EntityType::station, {9, 9});
  ASSERT_TRUE(again && again->IsOpened());
  Formation(again, {{102, 2}});
  TakeCalls();
  ui->Close(0, Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
  EXPECT_TRUE(again->IsOpened());
}

// What the server did for the player is told even when the page went before
// its answer: the dark-zone defence fleet set and the preset saved.
TEST_F(DepartLateAnswersTest, TheFleetSetAndThePresetSavedAreToldAfterThePageWent) {
  const std::string fleetSet = "/api/user/period_event/dark_zone/defence_fleet/set";
  const std::string presetSave = "/api/commander/set_fleet_preset";
  unanswered = {fleetSet, presetSave};
  struct Case {
    const char* name;
    std::string path;
    std::function<void(const Ref<UiDepartSetting>&)> send;
    int32_t toast;
  };
  const Case cases[] = {
      {"defence fleet", fleetSet,
       [this](const Ref<UiDepartSetting>& page) {
         page->SetDarkZoneFleet(0);
         StepFrames(2);
         Formation(page, {{101, 3}});
         Tap(page->ButtonConfirm->button);
       },
       UiDepartSetting::kTextDarkZoneDefenceSet},
      {"preset", presetSave,
       [this](const Ref<UiDepartSetting>& page) {
         page->SetTarget(Action::normal, "t-1", "Target", {4, 5}, EntityType::monster, 0);
         StepFrames(2);
         Tap(page->TogglegroupPreset->Toggles()[0]->button);
         Tap(page->ButtonFleetSave->button);
       },
       UiDepartSetting::kTextPresetSaved},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    TakeCalls();
    c.send(page);
    Settle();
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{c.path});
    page->Close();
    StepFrames(2);
    ui->toasts.clear();
    AnswerHeld(c.path);
    EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(c.toast)});
  }
}

// A set-up on a target without a type (the dark zone's) leaves no trigger
// key of the target before it: putting the page to sleep reports none.
TEST_F(DepartLateAnswersTest, ASetUpWithoutATypeKeepsNoTriggerOfTheTargetBefore) {
  std::vector<std::string> facts;
  const auto kept = Zov::Data::StateSeamsOf().ReportTriggerActivated;
  Zov::Data::StateSeamsOf().ReportTriggerActivated = [&facts](const std::string& target, bool on) {
    facts.push_back(target + "=" + (on ? "1" : "0"));
  };
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page && page->IsOpened());
  // The captain picker over the page puts it to sleep; cancelling it wakes the page.
  auto sleepAndWake = [&] {
    facts.clear();
    Tap(page->captainSlot);
    auto picker = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainSelect>();
    EXPECT_TRUE(picker);
    if (picker) Tap(picker->buttonCancel);
    return facts;
  };
  EXPECT_EQ(sleepAndWake(), (std::vector<std::string>{"DepartSetting:monster=0", "DepartSetting:monster=1"}));
  page->SetDarkZoneFleet(0);
  StepFrames(2);
  ASSERT_TRUE(page->IsOpened());
  const auto dark = sleepAndWake();
  Zov::Data::StateSeamsOf().ReportTriggerActivated = kept;
  for (const auto& fact : dark) EXPECT_EQ(fact.rfind("DepartSetting:", 0), std::string::npos) << fact;
}

}  // namespace
}  // namespace DispatchTest
