// The ships of a travelling fleet: the template chosen by command, the
// relation flags and arrival decision, the departure and moving states, the
// chase that reaches the stop point ahead of the last pass time, and one
// scene object per fleet id handed from a path to its battle and back,
// released after its delay when no stage takes it over.
#include "field/objects/field_fleet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/field/field_position.h"
#include "core/time/timer.h"
#include "core/util/game/option_extension.h"
#include "data/records/path_records.h"
#include "data/tables/battle_tables.h"
#include "data/tables/manager.h"
#include "data/records/guild_records.h"
#include "data/store/manager.h"
#include "field/objects/assemble_path.h"
#include "field/objects/field_fleet_manager.h"
#include "field/objects/path.h"
#include "field/world/cull_entities.h"
#include "display/map/qn_line.h"
#include "field/world/world_markers.h"
#include "field_fixture.h"
#include "pooled_effects.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using ObjectMgr = Zov::Scene::Field::Object::Manager;
using Zov::Scene::Field::Object::Path;
using Zov::Scene::Field::Object::Fleet::FieldFleet;
using Zov::Scene::Field::Object::Fleet::FieldFleetManager;
using Zov::Scene::Field::Object::Fleet::FleetTypeExtension;
using Zov::Scene::Field::Object::Fleet::path_MapEntityExtension;
using Command = P::FleetCarrierEntityCommand;
using Action = FieldFleet::OnArrivalActionType;

constexpr int64_t kT0 = 1'700'000'000;

class FieldFleetTest : public ZovTest::FieldFixture {
 protected:
  void TearDown() override {
    Zov::Table::Manager::command_case.dicData.Clear();
    FieldFixture::TearDown();
  }
  static void ClockAt(double seconds) {
    Vantel::Utility::Timer::Sync(static_cast<int64_t>(seconds * Engine::TimeSpan::TicksPerSecond));
  }
  static void CommandCases(const std::string& rows) {
    ASSERT_TRUE(Zov::Table::Manager::command_case.LoadTable(rows, false));
  }
  // A fleet `fleetId` of account "me" under `command`, from cell (10, 10) at
  // kT0 to (50, 10) at kT0 + 20, aimed at the cell (50, 10) of size 2.
  static std::shared_ptr<P::path_MapEntity> Trip(const std::string& id, const std::string& fleetId, Command command) {
    auto path = Fleet(id, 10, 10, kT0, 50, 10, kT0 + 20);
    path->event_command = static_cast<int32_t>(command);
    path->target_location = {50, 10};
    path->target_entity_size = 2;
    path->owner = std::make_shared<P::Person>();
    path->owner->account_id = "me";
    P::FleetSummary summary;
    summary.fleet_id = fleetId;
    summary.account_id = "me";
    summary.departure_command = static_cast<int32_t>(command);
    path->fleet_summaries = {summary};
    return path;
  }
  static std::shared_ptr<P::battle_in_MapEntity> Battle(const std::string& id, const std::string& fleetId) {
    auto battle = std::make_shared<P::battle_in_MapEntity>();
    battle->id = id;
    battle->type = "battle_in";
    battle->server_id = 1;
    battle->location = {50, 10};
    battle->entity_size = 2;
    battle->event_command = static_cast<int32_t>(Command::STATION_BATTLE_IN);
    P::FleetSummary summary;
    summary.fleet_id = fleetId;
    summary.departure_command = static_cast<int32_t>(Command::STATION_BATTLE_DEPART);
    battle->fleet_summaries = {summary};
    return battle;
  }
  // Loads the path's field object at once and answers its fleet. The test
  // holds the record, as the store would.
  Engine::Ref<FieldFleet> Show(const std::shared_ptr<P::path_MapEntity>& path) {
    records_.push_back(path);
    ObjectMgr::AddFieldObjects({path}, false);
    auto object = ObjectMgr::Find(path->id).As<Path>();
    return object ? object->GetFleet() : Engine::Ref<FieldFleet>();
  }
  std::vector<std::shared_ptr<P::MapEntity>> records_;
  static std::string StateOf(const Engine::Ref<FieldFleet>& fleet) {
    return fleet && fleet->Animator() ? fleet->Animator()->CurrentState() : std::string("(none)");
  }
};

// ---- the template ----

TEST_F(FieldFleetTest, TheTemplateFollowsTheCommandTheRallyAndTheCommandCaseRows) {
  struct Case {
    Command command;
    bool assemble;
    const char* name;
  };
  const Case cases[] = {
      {Command::MONSTER_BATTLE_DEPART, false, "field_battle_monster"},
      {Command::STATION_BATTLE_DEPART, false, "field_battle_enemy01"},
      {Command::STATION_BATTLE_DEPART, true, "field_battle_enemy02"},
      {Command::STATION_BATTLE_IN, true, "field_battle_enemy02"},
      {Command::GUILD_BUILDING_RESOURCE_DEPART, false, "field_battle_enemy01"},
      {Command::HARVEST_RETURN_MOVE, false, "field_battle_gathering"},
      {Command::SCOUT_DEPART, true, "field_battle_scout"},
      {Command::VISIT_RETURN_MOVE, false, "field_battle_scout"},
      {Command::REVOLUTION_BATTLE_IN, false, "field_battle_rebels"},
      {Command::OCCUPATION_PLANET_BATTLE_DEPART, false, ""},
      {Command::COME_BACK_HOME, false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FleetTypeExtension::TemplateName(c.command, c.assemble), c.name) << static_cast<int>(c.command);
  }
  // A command case row names the ship of its start command first.
  CommandCases(R"([{"KEY":1,"START_COMMAND":"999","SHIP":"field_battle_scout","OWNER_TYPE":0,"OCCUPANT_TYPE":0}])");
  EXPECT_EQ(FleetTypeExtension::TemplateName(Command::COME_BACK_HOME, false), "field_battle_scout");

  // A record's template comes from its first fleet's departure command.
  auto rally = Trip("p", "f", Command::STATION_BATTLE_DEPART);
  rally->fleet_summaries.push_back(rally->fleet_summaries.front());
  EXPECT_EQ(FleetTypeExtension::FleetTemplateName(*rally), "field_battle_enemy02");
  rally->fleet_summaries.front().departure_command = static_cast<int32_t>(Command::COME_BACK_HOME);
  EXPECT_EQ(FleetTypeExtension::FleetTemplateName(*rally), "field_battle_scout");
}

// ---- arrival decisions ----

TEST_F(FieldFleetTest, RelationFlagsAndTheArrivalActionFollowTheTargetsOwnerAndTheCommandCases) {
  auto path = Trip("p", "f", Command::STATION_BATTLE_DEPART);
  path->owner->guild_id = 7;
  struct Flag {
    const char* account;
    int32_t guild;
    int32_t flag;
  };
  const Flag flags[] = {
      {"me", 7, 2 | 16},      // own station, own guild
      {"", 0, 1},             // nobody's planet
      {"other", 9, 32 | 64},  // an enemy in another guild
      {"mate", 7, 16},        // a guild mate: the guild bit alone
      {"other", 0, 32},
  };
  for (const auto& f : flags) {
    EXPECT_EQ(path_MapEntityExtension::MakeFlag(0, *path, f.account, f.guild), f.flag) << f.account << " " << f.guild;
  }

  // A station's owner is the account of its id.
  auto enemy = Station("other", 50, 10, "enemy");
  auto mine = Station("me", 50, 10, "me");
  // Attack an enemy's station (flag 32): attack; on one's own (2): nothing matches.
  CommandCases(R"([{"KEY":1,"START_COMMAND":"301","OWNER_TYPE":32,"OCCUPANT_TYPE":127,"ACTION_COMMAND":"301"},
                   {"KEY":2,"START_COMMAND":"303","OWNER_TYPE":127,"OCCUPANT_TYPE":127,"ACTION_COMMAND":"303"}])");
  struct Case {
    Command command;
    const P::MapEntity* target;
    Action action;
  };
  const Case cases[] = {
      {Command::STATION_BATTLE_DEPART, enemy.get(), Action::Attack},
      {Command::STATION_BATTLE_DEPART, mine.get(), Action::Return},
      {Command::STATION_TRANSPORT_DEPART, mine.get(), Action::Arrival},
      {Command::RETURN_FLEET_MOVE, nullptr, Action::Arrival},
      {Command::FIELD_OCCUPATION_DEPART, nullptr, Action::Arrival},
      {Command::STATION_BATTLE_DEPART, nullptr, Action::Return},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(path_MapEntityExtension::OnArrivalActionType(*path, c.command, c.target), c.action)
        << static_cast<int>(c.command);
  }
}

// ---- departure, chase and arrival ----

// A tap on a travelling fleet's ships picks its path, and the fleet passes
// its identity, account and selection through to it.
TEST_F(FieldFleetTest, ATravellingFleetIsPickedAndSelectedAsItsPath) {
  ClockAt(kT0 + 5);
  auto fleet = Show(Trip("p1", "f1", Command::SCOUT_DEPART));
  ASSERT_TRUE(fleet);
  auto path = ObjectMgr::Find("p1").As<Path>();
  ASSERT_TRUE(path);
  // What a ship's collider would find (the templates' ships are children).
  auto ship = fleet->transform()->childCount() > 0 ? fleet->transform()->GetChild(0)->sceneObject() : fleet->sceneObject();
  auto picker = ship->GetComponentInParent<Zov::Scene::Field::Object::IFieldObjectPicker>();
  ASSERT_TRUE(picker) << "a tap on a ship finds the fleet's picker";
  EXPECT_TRUE(picker->Picked() == path) << "and picks the path it travels with";

  const Zov::Scene::Field::Object::IFieldObjectIdentifier& identifier = *fleet.Get();
  EXPECT_EQ(identifier.Id, "f1");
  EXPECT_TRUE(identifier.IdentifierTransform() == fleet->transform());
  const Zov::Scene::Field::Object::IFieldObjectHasAccountId& owner = *fleet.Get();
  EXPECT_EQ(owner.AccountId(), "me") << "the path's account";
  Zov::Scene::Field::Object::IFieldObjectSelectable& selectable = *fleet.Get();
  EXPECT_FALSE(selectable.IsSelectableOnEffect());
  EXPECT_EQ(selectable.Radius(), 1);

  // Let go of its path, the fleet stands for itself.
  fleet->OnRemoveObject();
  EXPECT_TRUE(picker->Picked() == fleet);
  EXPECT_EQ(identifier.Id, "");
  EXPECT_EQ(owner.AccountId(), "");
}

// A path's fleet starts from the path's template root, and the path stands
// where its fleet flies.
TEST_F(FieldFleetTest, APathsFleetAnchorsToTheTemplateRootAndThePathStandsWhereItsFleetIs) {
  ClockAt(kT0 + 5);
  auto path = Engine::SceneObject::Create("path")->AddComponent<Path>();
  auto root = Engine::SceneObject::Create("root");
  root->transform()->SetParent(path->transform(), false);
  path->TemplateRoot = root->transform();
  auto trip = Trip("p2", "f2", Command::SCOUT_DEPART);
  records_.push_back(trip);
  path->SetEntity(trip, true);
  auto fleet = path->GetFleet();
  ASSERT_TRUE(fleet);
  EXPECT_TRUE(fleet->Anchor == root->transform()) << "the template root, not the path's own transform";
  fleet->transform()->position(Engine::Vector3(123.0f, 0.0f, 456.0f));
  EXPECT_EQ(path->FieldPosition(), fleet->FieldPosition()) << "the fleet's position first";
  EXPECT_EQ(path->FieldPosition(), Zov::FieldPosition(Engine::Vector3(123.0f, 0.0f, 456.0f)));
}

TEST_F(FieldFleetTest, AFleetJustDepartedPlaysItsDepartureBeforeItMoves) {
  ClockAt(kT0 + 0.4);
  auto fleet = Show(Trip("p1", "f1", Command::STATION_BATTLE_DEPART));
  ASSERT_TRUE(fleet);
  EXPECT_EQ(StateOf(fleet), "field_battle_enemy01_start");
  const Engine::Vector3 start = fleet->transform()->position();
  FixedSteps(20);
  EXPECT_EQ(fleet->transform()->position().x, start.x) << "no movement during the departure";
  FixedSteps(40);
  EXPECT_EQ(StateOf(fleet), "field_battle_enemy01_move");
  EXPECT_GT(fleet->transform()->position().x, start.x);

  ClockAt(kT0 + 1.5);
  auto later = Show(Trip("p2", "f2", Command::STATION_BATTLE_DEPART));
  ASSERT_TRUE(later);
  EXPECT_EQ(StateOf(later), "field_battle_enemy01_move");

  ClockAt(kT0 + 0.1);
  auto returning = Show(Trip("p3", "f3", Command::RETURN_FLEET_MOVE));
  EXPECT_EQ(StateOf(returning), "field_battle_enemy01_move") << "a fleet on its way back has no departure";
}

TEST_F(FieldFleetTest, AnAttackingFleetReachesItsStopPointAheadOfTheLastPassTimeAndAttacks) {
  CommandCases(R"([{"KEY":1,"START_COMMAND":"301","SHIP":"field_battle_enemy01","OWNER_TYPE":32,
                    "OCCUPANT_TYPE":127,"ACTION_COMMAND":"301"}])");
  auto enemy = Station("other", 50, 10, "enemy");
  Zov::Scene::Field::CullEntities::Add(enemy);
  ClockAt(kT0 + 2);
  auto fleet = Show(Trip("p1", "f1", Command::STATION_BATTLE_DEPART));
  ASSERT_TRUE(fleet);
  // Half the target (2 cells) plus the attack distance, in world units.
  const float remain = 2 * 0.5f * static_cast<float>(Zov::FieldPosition::GridSize()) + 10.0f;
  EXPECT_FLOAT_EQ(fleet->GetArrivalRemainDistance(Command::STATION_BATTLE_DEPART), remain);

  // Stop point 1 second (the attack state's lead) before the last pass time.
  RunFor(16.5);
  EXPECT_GT(fleet->DistanceToTarget(), remain);
  EXPECT_FALSE(fleet->IsAttackState());
  RunFor(1.0);
  EXPECT_LT(std::fabs(fleet->DistanceToTarget() - remain), 0.5f) << fleet->DistanceToTarget();
  EXPECT_TRUE(fleet->IsAttackState());
  RunFor(0.1);
  EXPECT_EQ(StateOf(fleet), "field_battle_enemy01_attak_idle");
  const float held = fleet->DistanceToTarget();
  RunFor(2.0);
  EXPECT_FLOAT_EQ(fleet->DistanceToTarget(), held) << "an arrived fleet stands";
}

TEST_F(FieldFleetTest, AMovingFleetWaitsForItsAnchorBeforeItMovesOn) {
  ClockAt(kT0 + 2);
  auto fleet = Show(Trip("p1", "f1", Command::STATION_BATTLE_DEPART));
  ASSERT_TRUE(fleet);
  FixedSteps(5);
  ASSERT_TRUE(fleet->IsApplyAnchorPosition);
  const auto anchor = fleet->Anchor;
  fleet->Anchor = {};
  fleet->WaitAnchor();
  const Engine::Vector3 held = fleet->transform()->position();
  FixedSteps(10);
  EXPECT_TRUE(fleet->IsWaitingAnchor());
  EXPECT_FALSE(fleet->IsApplyAnchorPosition);
  EXPECT_EQ(fleet->transform()->position(), held) << "no anchor, no movement";
  fleet->Anchor = anchor;
  FixedSteps(3);
  EXPECT_FALSE(fleet->IsWaitingAnchor()) << "the wait forgets itself once done";
  EXPECT_TRUE(fleet->IsApplyAnchorPosition);
  EXPECT_GT(fleet->transform()->position().x, held.x);
}

TEST_F(FieldFleetTest, AFleetWithoutAMatchingCaseStopsWhereItArrives) {
  ClockAt(kT0 + 2);
  auto fleet = Show(Trip("p1", "f1", Command::STATION_BATTLE_DEPART));
  ASSERT_TRUE(fleet);
  RunFor(19.0);
  EXPECT_FALSE(fleet->IsAttackState());
  EXPECT_FALSE(fleet->IsArrivedState());
  EXPECT_FALSE(fleet->IsApplyAnchorPosition);
  EXPECT_EQ(StateOf(fleet), "field_battle_enemy01_move");
}

// ---- one fleet per id across the stages ----

TEST_F(FieldFleetTest, TheSameShipsGoFromThePathToItsBattleAndBackWithinTheReleaseDelay) {
  ClockAt(kT0 + 2);
  auto fleet = Show(Trip("p1", "f1", Command::STATION_BATTLE_DEPART));
  ASSERT_TRUE(fleet);
  EXPECT_EQ(pool_.made["field_battle_enemy01"], 1);

  // The path leaves use: its fleet waits a second for the next stage.
  ObjectMgr::RemoveFieldObject("p1");
  EXPECT_TRUE(FieldFleetManager::IsReleasePending("f1"));
  EXPECT_FALSE(fleet->Anchor);
  RunFor(0.5);
  auto battle = FieldFleetManager::Get(*Battle("b1", "f1"));
  EXPECT_EQ(battle, fleet) << "the same scene object";
  EXPECT_FALSE(FieldFleetManager::IsReleasePending("f1"));
  EXPECT_EQ(fleet->BelongEntityId(), "b1");
  RunFor(1.0);
  EXPECT_TRUE(FieldFleetManager::Find("f1")) << "the release was cancelled";
  EXPECT_EQ(pool_.restored["field_battle_enemy01"], 0);

  // A fleet first seen in battle goes straight into its attack.
  auto fresh = FieldFleetManager::Get(*Battle("b2", "f2"));
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->IsAttackState());
  EXPECT_EQ(StateOf(fresh), "field_battle_enemy01_attak_idle");

  // Its return path turns it back: the attack ends once it has an anchor.
  auto back = Show(Trip("p2", "f2", Command::RETURN_FLEET_MOVE));
  EXPECT_EQ(back, fresh);
  EXPECT_TRUE(fresh->IsReturnState());
  RunFor(0.1);
  EXPECT_TRUE(fresh->IsEndAttackState());
  EXPECT_EQ(StateOf(fresh), "field_battle_enemy01_attack_end");
  RunFor(0.6);
  EXPECT_EQ(StateOf(fresh), "field_battle_enemy01_return_move");
  EXPECT_TRUE(fresh->IsApplyAnchorPosition);
  const Engine::Vector3 facing = fresh->transform()->forward();
  EXPECT_EQ(fresh->ForwardToMoveXZ(), Engine::Vector2(-facing.x, -facing.z)) << "flying back, it moves tail first";
  EXPECT_EQ(pool_.made["field_battle_enemy01"], 2);
}

TEST_F(FieldFleetTest, AReturnPathTurnsBackTheFleetOfABattleThatLeftFirst) {
  ClockAt(kT0 + 2);
  auto fleet = FieldFleetManager::Get(*Battle("b1", "f1"));
  ASSERT_TRUE(fleet);
  ASSERT_TRUE(fleet->IsAttackState());
  // The battle leaves use before its return path arrives.
  FieldFleetManager::Release(fleet, 1.0f);
  EXPECT_FALSE(fleet->BelongFieldObject());
  EXPECT_EQ(fleet->BelongEntityId(), "b1") << "the owner's id stays while the release waits";
  RunFor(0.5);
  auto back = Show(Trip("p2", "f1", Command::RETURN_FLEET_MOVE));
  EXPECT_EQ(back, fleet);
  EXPECT_TRUE(fleet->IsReturnState());
  RunFor(0.1);
  EXPECT_TRUE(fleet->IsEndAttackState());
}

TEST_F(FieldFleetTest, AStageThatLeavesAfterTheNextOneTookItsFleetLeavesTheFleetAlone) {
  ClockAt(kT0 + 2);
  auto fleet = Show(Trip("p1", "f1", Command::STATION_BATTLE_DEPART));
  ASSERT_TRUE(fleet);
  // The next stage arrives before the old one is removed.
  auto back = Show(Trip("p2", "f1", Command::RETURN_FLEET_MOVE));
  ASSERT_EQ(back, fleet);
  ASSERT_EQ(fleet->BelongEntityId(), "p2");
  ObjectMgr::RemoveFieldObject("p1");
  EXPECT_FALSE(FieldFleetManager::IsReleasePending("f1"));
  RunFor(1.5);
  EXPECT_EQ(FieldFleetManager::Find("f1"), fleet) << "still shown for the return path";
  EXPECT_EQ(fleet->BelongEntityId(), "p2");
  EXPECT_TRUE(fleet->Anchor);
  EXPECT_EQ(pool_.restored["field_battle_enemy01"], 0);
}

TEST_F(FieldFleetTest, AReleasedFleetNobodyTakesGoesBackToItsPool) {
  ClockAt(kT0 + 2);
  auto fleet = Show(Trip("p1", "f1", Command::SCOUT_DEPART));
  ASSERT_TRUE(fleet);
  ObjectMgr::RemoveFieldObject("p1");
  RunFor(0.9);
  EXPECT_TRUE(FieldFleetManager::Find("f1"));
  RunFor(0.2);
  EXPECT_FALSE(FieldFleetManager::Find("f1"));
  EXPECT_EQ(pool_.restored["field_battle_scout"], 1);
  EXPECT_TRUE(fleet->FleetId.empty()) << "unbound";

  // No delay (or a negative one) releases at once; an unknown id is ignored.
  for (float delay : {0.0f, -1.0f}) {
    auto again = Show(Trip("p" + std::to_string(delay), "f1", Command::SCOUT_DEPART));
    ASSERT_TRUE(again);
    FieldFleetManager::ReleaseFleetAfter("f1", delay);
    EXPECT_FALSE(FieldFleetManager::Find("f1")) << delay;
  }
  FieldFleetManager::ReleaseFleet("nobody");

  // A fleet shown when the field is left goes back at once.
  ASSERT_TRUE(Show(Trip("p9", "f9", Command::SCOUT_DEPART)));
  const int before = pool_.restored["field_battle_scout"];
  FieldFleetManager::OnLeave();
  EXPECT_EQ(pool_.restored["field_battle_scout"], before + 1);
  EXPECT_TRUE(FieldFleetManager::ActivatedFleets().empty());
  FieldFleetManager::OnEnter();
}

TEST_F(FieldFleetTest, ACommandWithoutTemplateShowsNoShips) {
  ClockAt(kT0 + 2);
  auto path = Trip("p1", "f1", Command::COME_BACK_HOME);
  EXPECT_FALSE(Show(path));
  EXPECT_TRUE(ObjectMgr::Find("p1")) << "the path itself still travels";
  EXPECT_TRUE(FieldFleetManager::ActivatedFleets().empty());
}

}  // namespace

namespace {

// The route line of a travelling fleet: from start to end in the colour of
// who owns it, one line per fleet, a rebels' fleet shown only while the
// option is on or it targets the player's guild, and the line freed when the
// fleet leaves use.
// A speed-up: the record that replaced a slower one carries the boost flag,
// and the path plays its burst once for it, however often that very record
// is applied again; the next speed-up plays it again.
class PathBoostTest : public FieldFleetTest {
 protected:
  void SetUp() override {
    FieldFleetTest::SetUp();
    ZovTest::InstallPooledEffects(played_, pools_, 8);
  }
  void TearDown() override {
    pools_.clear();
    FieldFleetTest::TearDown();
  }
  long Bursts() const { return std::count(played_.begin(), played_.end(), std::string(Path::kBoostEffect)); }
  std::vector<std::string> played_;
  ZovTest::PooledEffectPools pools_;
};

TEST_F(PathBoostTest, ASpeedUpPlaysItsBurstOnceForItsRecord) {
  ClockAt(kT0 + 5);
  auto plain = Trip("p", "f", Command::STATION_BATTLE_DEPART);
  Show(plain);
  auto path = ObjectMgr::Find("p").As<Path>();
  ASSERT_TRUE(path);
  EXPECT_EQ(Bursts(), 0) << "no speed-up, no burst";

  auto sooner = Trip("p", "f", Command::STATION_BATTLE_DEPART);
  sooner->IsBoosted = true;
  records_.push_back(sooner);
  path->SetEntity(sooner, false);
  EXPECT_EQ(Bursts(), 1);
  EXPECT_FALSE(sooner->IsBoosted) << "the flag is spent";
  path->SetEntity(sooner, false);
  EXPECT_EQ(Bursts(), 1) << "the same record again does not replay it";

  auto sooner2 = Trip("p", "f", Command::STATION_BATTLE_DEPART);
  sooner2->IsBoosted = true;
  records_.push_back(sooner2);
  path->SetEntity(sooner2, false);
  EXPECT_EQ(Bursts(), 2) << "the next speed-up plays again";
}

class RouteLineTest : public FieldFleetTest {
 protected:
  void SetUp() override {
    FieldFleetTest::SetUp();
    P::RecordContext::Providers context;
    context.MyAccountId = [] { return std::string("me"); };
    previous_ = P::RecordContext::Install(context);
  }
  void TearDown() override {
    P::RecordContext::Install(previous_);
    FieldFleetTest::TearDown();
  }
  P::RecordContext::Providers previous_;
};

TEST_F(RouteLineTest, AFleetDrawsOneLineFromStartToEndInItsOwnersColour) {
  auto mine = Trip("p1", "f1", Command::STATION_BATTLE_DEPART);
  Show(mine);
  auto path = ObjectMgr::Find("p1").As<Path>();
  ASSERT_TRUE(path && path->LinePath());
  auto line = path->LinePath();
  EXPECT_EQ(line->id(), "p1");
  EXPECT_EQ(line->arrowLineRenderer->positions(),
            (std::vector<Engine::Vector3>{mine->StartPostion(), mine->EndPosition()}));
  EXPECT_EQ(line->arrowLineRenderer->startColor, Engine::Color(0, 1, 0.25f, 1)) << "mine: green";
  ObjectMgr::AddFieldObjects({mine}, false);
  EXPECT_EQ(paths_->path_list.size(), 1u) << "the same record again keeps its one line";

  auto other = Trip("p2", "f2", Command::STATION_BATTLE_DEPART);
  other->owner->account_id = "someone";
  other->fleet_summaries.front().account_id = "someone";
  Show(other);
  EXPECT_EQ(ObjectMgr::Find("p2").As<Path>()->LinePath()->arrowLineRenderer->startColor, Engine::Color(1, 1, 1, 1));

  auto back = Trip("p3", "f3", Command::RETURN_FLEET_MOVE);
  Show(back);
  EXPECT_EQ(paths_->return_path_list.size(), 1u) << "a return fleet's line is of the return kind";

  ObjectMgr::RemoveFieldObject("p1");
  EXPECT_FALSE(line->sceneObject()->activeSelf()) << "freed when the fleet leaves use";
  EXPECT_FALSE(paths_->FindLine("p1", false));
}

TEST_F(RouteLineTest, ARebelsFleetShowsItsLineOnlyForTheTargetGuildWhileTheOptionIsOff) {
  Zov::OptionExtension::Set(Zov::Data::SystemOptionType::ui_rebelspath, false);
  auto rebels = Trip("r1", "f1", Command::REVOLUTION_DEPART);
  rebels->target_guild_id = 5;
  Show(rebels);
  auto path = ObjectMgr::Find("r1").As<Path>();
  EXPECT_FALSE(path->LinePath()) << "another guild's rebels, option off";
  Zov::OptionExtension::Set(Zov::Data::SystemOptionType::ui_rebelspath, true);
  path->UpdatePath();
  EXPECT_TRUE(path->LinePath()) << "option on";
  Zov::OptionExtension::Set(Zov::Data::SystemOptionType::ui_rebelspath, false);
  path->UpdatePath();
  EXPECT_FALSE(path->LinePath()) << "option off again";
  auto ours = Trip("r2", "f2", Command::REVOLUTION_DEPART);
  ours->target_guild_id = 0;
  Show(ours);
  EXPECT_TRUE(ObjectMgr::Find("r2").As<Path>()->LinePath()) << "the player's own guild (none) is the target";
}

// A rally's route shows as a yellow line to the rallying guild's members
// only, and goes when the rally leaves use.
TEST_F(RouteLineTest, ARallysRouteIsAYellowLineForItsGuildOnly) {
  using Zov::Scene::Field::Object::AssemblePath;
  pool_.known.push_back("assemble_path");
  pool_.kinds["assemble_path"] = [](Engine::SceneObject& object) { object.AddComponent<AssemblePath>(); };
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1)});
  const auto rally = [](const std::string& id, int32_t guild) {
    auto r = std::make_shared<P::assemble_path_MapEntity>();
    r->id = id;
    r->type = "assemble_path";
    r->server_id = 1;
    r->location = {10, 10};
    r->owner = std::make_shared<P::Person>();
    r->owner->guild_id = guild;
    P::PathLocation a, b;
    a.location = {10, 10};
    a.pass_time = 1000;
    b.location = {30, 20};
    b.pass_time = 1100;
    r->way_points = {a, b};
    return r;
  };
  auto ours = rally("a1", 7);
  auto theirs = rally("a2", 8);
  records_.push_back(ours);
  records_.push_back(theirs);
  ObjectMgr::AddFieldObjects({ours, theirs}, false);
  auto route = ObjectMgr::Find("a1").As<AssemblePath>();
  ASSERT_TRUE(route && route->LinePath());
  EXPECT_EQ(route->LinePath()->arrowLineRenderer->startColor, Engine::Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1));
  EXPECT_EQ(route->LinePath()->arrowLineRenderer->positions(),
            (std::vector<Engine::Vector3>{ours->StartPostion(), ours->EndPosition()}));
  ASSERT_TRUE(ObjectMgr::Find("a2").As<AssemblePath>());
  EXPECT_FALSE(ObjectMgr::Find("a2").As<AssemblePath>()->LinePath()) << "another guild's rally";
  auto line = route->LinePath();
  ObjectMgr::RemoveFieldObject("a1");
  EXPECT_FALSE(line->sceneObject()->activeSelf());
  EXPECT_FALSE(paths_->FindLine("a1", false));
}

}  // namespace
