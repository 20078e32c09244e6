// A fleet fighting at its target: where it stands (in front of the target,
// from the attacker's side, left alone when it already stands there), what
// its HUD shows, the fan-out turn around the target, its firing, and its
// ships handed back after the release delay.
#include "field/objects/battle_in.h"

#include <gtest/gtest.h>

#include "core/field/field_position.h"
#include "data/records/path_records.h"
#include "data/records/record_context.h"
#include "field/objects/field_fleet.h"
#include "field/objects/field_fleet_manager.h"
#include "field/world/cull_entities.h"
#include "field_fixture.h"
#include "platform/engine/transform.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Field::Object::BattleIn;
using ObjectMgr = Zov::Scene::Field::Object::Manager;
using Zov::Scene::Field::Object::Fleet::FieldFleetManager;

// Each test builds a battle record with Battle, loads it through the object manager with Show and
// then reads the resulting object and its fleet. The fixture makes "me" the player's account, so
// the owner passed to Battle decides whether the fleet is the player's own or a stranger's. Time
// passes only where a test steps frames, so checks made straight after a call see the state before
// any delay has run.
class BattleInTest : public ZovTest::FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    // The same name as the record's type in Battle; the base SetUp has to run before the pool is
    // added to.
    pool_.known.push_back("battle_in");
    P::RecordContext::Providers context;
    context.MyAccountId = [] { return std::string("me"); };
    // Install hands back the providers it replaces, and TearDown needs them to undo this.
    previous_ = P::RecordContext::Install(context);
  }
  void TearDown() override {
    // Put back so that the account "me" does not reach tests that run later in the process.
    P::RecordContext::Install(previous_);
    FieldFixture::TearDown();
  }
  // A rally of `owner` (fleet "f1" first) at the 2-cell target at (50, 50),
  // attacked from (30, 50.5): from lower x, level with the target's centre.
  std::shared_ptr<P::battle_in_MapEntity> Battle(const std::string& owner) {
    auto battle = std::make_shared<P::battle_in_MapEntity>();
    battle->id = "b1";
    battle->type = "battle_in";
    battle->server_id = 1;
    battle->location = {50, 50};
    battle->entity_size = 2;
    // Half a cell is added to reach a cell's centre, so z is 50.5 + 0.5 = 51, the same as the
    // target's centre at 50 + 2 / 2 = 51. That makes the direction exactly +x.
    battle->attacker_location = {30, 50.5f};
    battle->event_command = static_cast<int32_t>(P::FleetCarrierEntityCommand::STATION_BATTLE_IN);
    battle->owner = std::make_shared<P::Person>();
    battle->owner->account_id = owner;
    // Both summaries carry the id "f1", and together they hold 30 + 20 = 50 of 100 ships. The HUD
    // checks for a rate of 0.5 and the number "50" rest on these sums.
    for (auto [current, total] : {std::pair{30, 50}, std::pair{20, 50}}) {
      P::FleetSummary summary;
      summary.fleet_id = "f1";
      summary.departure_command = static_cast<int32_t>(P::FleetCarrierEntityCommand::STATION_BATTLE_DEPART);
      summary.ship_current = current;
      summary.ship_total = total;
      battle->fleet_summaries.push_back(summary);
    }
    // Keeps the record alive until the fixture goes, whatever the test does with its own pointer.
    records_.push_back(battle);
    return battle;
  }
  Engine::Ref<BattleIn> Show(const std::shared_ptr<P::battle_in_MapEntity>& battle) {
    ObjectMgr::AddFieldObjects({battle}, false);
    // Callers test the returned reference before they use it.
    return ObjectMgr::Find(battle->id).As<BattleIn>();
  }
  static float Grid() { return static_cast<float>(Zov::FieldPosition::GridSize()); }

  P::RecordContext::Providers previous_;
  std::vector<std::shared_ptr<P::MapEntity>> records_;
};

TEST_F(BattleInTest, TheFleetStandsBeforeTheTargetFromTheAttackersSideAndItsHudCountsTheShipsLeft) {
  auto battle = Show(Battle("other"));
  ASSERT_TRUE(battle);
  auto fleet = battle->GetFleet();
  ASSERT_TRUE(fleet);
  // From the attacker's cell centre towards the target's centre: along +x.
  const Engine::Vector3 dir = battle->ToTargetDirection();
  EXPECT_NEAR(dir.x, 1.0f, 1e-5);
  EXPECT_NEAR(dir.z, 0.0f, 1e-5);
  const Engine::Vector3 center = battle->TargetCenter();
  // Half the width of the 2-cell target, which is one cell, plus a gap of 10 units.
  const float distance = 2 * 0.5f * Grid() + 10.0f;
  EXPECT_NEAR(fleet->transform()->position().x, center.x - distance, 1e-3);
  EXPECT_NEAR(fleet->transform()->position().z, center.z, 1e-3);
  EXPECT_GT(Engine::Vector3::Dot(fleet->transform()->forward(), dir), 0.99f) << "turned to face the target";
  EXPECT_TRUE(fleet->IsAttackState()) << "a fleet first seen in battle attacks at once";
  EXPECT_FLOAT_EQ(battle->ShownHpRate(), 0.5f);
  // A stranger's ship count is masked while the HP rate still shows; the player's own battle below
  // shows the number.
  EXPECT_EQ(battle->ShownShipNumber(), "?????");

  // No frame is stepped between this removal and the next Show, so the release delay cannot run
  // out and the same fleet object is found again.
  ObjectMgr::RemoveFieldObject("b1");
  auto mine = Show(Battle("me"));
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->ShownShipNumber(), "50");
  EXPECT_EQ(mine->GetFleet(), fleet) << "taken over within the release delay";
}

TEST_F(BattleInTest, AFleetAlreadyStandingAboutThereIsLeftWhereItIs) {
  auto record = Battle("other");
  // The ships that flew in stand a little off the place, facing slightly aside.
  auto [existed, fleet] =
      FieldFleetManager::Get("f1", Zov::Scene::Field::Object::Fleet::FleetTypeExtension::FleetTemplateName(*record));
  ASSERT_TRUE(fleet);
  const float distance = 2 * 0.5f * Grid() + 10.0f;
  const Engine::Vector3 center(50 * Grid() + Grid(), 0, 50 * Grid() + Grid());
  // Half a cell too near the target and 0.3 of a cell to the side, about 0.58 of a cell off the
  // exact place.
  const Engine::Vector3 near(center.x - distance + 0.5f * Grid(), 0, center.z + 0.3f * Grid());
  fleet->sceneObject()->SetActive(true);
  fleet->transform()->position(near);
  // About 17 degrees off +x, since atan(0.3 / 1) is 16.7, well within the 60 degrees allowed.
  fleet->SetForward(Engine::Vector3(1.0f, 0.0f, 0.3f));
  const Engine::Quaternion facing = fleet->transform()->rotation();
  auto battle = Show(record);
  ASSERT_TRUE(battle);
  ASSERT_EQ(battle->GetFleet(), fleet);
  EXPECT_NEAR(fleet->transform()->position().x, near.x, 1e-4);
  EXPECT_NEAR(fleet->transform()->position().z, near.z, 1e-4);
  // A dot product of 1 between two unit rotations means that the facing did not change at all.
  EXPECT_NEAR(Engine::Quaternion::Dot(fleet->transform()->rotation(), facing), 1.0f, 1e-5) << "within 60 degrees";
}

TEST_F(BattleInTest, TheFanOutTurnAroundTheTargetEndsOnTheNewDirectionAndASecondTurnStartsWhereTheFirstStopped) {
  auto battle = Show(Battle("other"));
  ASSERT_TRUE(battle && battle->GetFleet());
  auto fleet = battle->GetFleet();
  const Engine::Vector3 center = battle->TargetCenter();
  const float distance = fleet->GetArrivalRemainDistance(P::FleetCarrierEntityCommand::STATION_BATTLE_IN);

  // The fleet starts out facing +x, so this is a quarter turn lasting one second.
  battle->PositioningFleet(Engine::Vector3(0, 0, 1), 1.0f);
  EXPECT_TRUE(battle->IsPositioning());
  RunFor(0.5);
  const Engine::Vector3 halfway = fleet->ForwardToMove();
  // At 45 degrees x and z are both about 0.71; the tolerance leaves room for frame steps.
  EXPECT_NEAR(halfway.x, halfway.z, 0.1f) << "about halfway round";
  EXPECT_NEAR((fleet->transform()->position() - center).magnitude(), distance, 1e-3) << "on its circle";

  // A new turn stops the first where it is.
  battle->PositioningFleet(Engine::Vector3(-1, 0, 0), 1.0f);
  StepFrame();
  // One frame into the second turn z is still near 0.71. Had the turn begun again from the first
  // direction, +x, z would be close to 0.
  EXPECT_GT(fleet->ForwardToMove().z, 0.3f) << "starts from where the first turn stopped";
  // Slightly longer than the one-second turn, so that it has surely finished.
  RunFor(1.1);
  EXPECT_FALSE(battle->IsPositioning());
  EXPECT_NEAR(fleet->ForwardToMove().x, -1.0f, 1e-4);
  // The fleet faces the target from its circle, so facing -x puts it on the higher x side.
  EXPECT_NEAR(fleet->transform()->position().x, center.x + distance, 1e-3);
  EXPECT_NEAR(fleet->transform()->position().z, center.z, 1e-3);
}

TEST_F(BattleInTest, FiringFollowsTheBattleAndTheShipsGoBackAfterTheDelay) {
  // The defender the fleet fires on.
  auto defender = Station("defender", 50, 50);
  records_.push_back(defender);
  // The defender is registered and loaded before the battle is shown, so it is already there when
  // the fleet begins to fire.
  Zov::Scene::Field::CullEntities::Add(defender);
  ObjectMgr::AddFieldObjects({defender}, false);
  auto battle = Show(Battle("other"));
  ASSERT_TRUE(battle && battle->GetFleet());
  auto fleet = battle->GetFleet();
  // A fleet first seen in battle attacks at once, so the fight is ended first; the firing seen
  // below then comes from OnStartBattle.
  battle->OnEndBattle();
  EXPECT_FALSE(fleet->IsFiring());
  battle->OnStartBattle();
  EXPECT_TRUE(fleet->IsFiring());

  ObjectMgr::RemoveFieldObject("b1");
  // The battle lets go of its fleet at once, while the local reference still allows the fleet
  // itself to be checked.
  EXPECT_FALSE(battle->GetFleet());
  EXPECT_FALSE(fleet->IsFiring()) << "a fleet waiting for its next stage holds fire";
  // Runs past the release delay, after which the manager no longer knows "f1" and the ships are
  // back in their pool.
  RunFor(1.1);
  EXPECT_FALSE(FieldFleetManager::Find("f1"));
  EXPECT_EQ(pool_.restored["field_battle_enemy02"], 1) << "a rally's ships";
}

}  // namespace
