// The battle display: battle-in records grouped into battles by defender,
// the damage taken since the last pass shown over the defender and over each
// fleet on the damage interval, the last turns shown when a battle ends, and
// the signals forwarded in the home base.
#include "field/objects/battle_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/pool/object_pool.h"
#include "data/records/path_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/common_targets.h"
#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "field/objects/battle_in.h"
#include "field/objects/field_fleet.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "field_fixture.h"
#include "pooled_effects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace {

using BattleMgr = Zov::Scene::Field::Battle::Manager;
namespace Object = Zov::Scene::Field::Object;
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;

std::shared_ptr<P::battle_in_MapEntity> BattleIn(const std::string& id, const std::string& defender, int32_t attackerDamage,
                                                 int32_t defenderDamage) {
  auto b = std::make_shared<P::battle_in_MapEntity>();
  b->id = id;
  b->type = "battle_in";
  b->server_id = 1;
  b->location = {50, 50};
  b->defender_object_id = defender;
  b->extra_data.attacker.damage = attackerDamage;
  b->extra_data.defender.damage = defenderDamage;
  b->defender_fleet_summaries.resize(1);
  return b;
}

void Notify(bool add, std::vector<std::shared_ptr<P::MapEntity>> entities) {
  if (add) {
    auto n = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
    n->entities = std::move(entities);
    Zov::Data::Manager::UpdateSourceData({n});
  } else {
    auto n = std::make_shared<S::MAP_ENTITIES_REMOVE_NOTIFY>();
    n->entities = std::move(entities);
    Zov::Data::Manager::UpdateSourceData({n});
  }
}

class BattleManagerTest : public ZovTest::FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    pool_.known.push_back("battle_in");
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"BATTLE_DAMAGE_INTERVAL","VALUE":"2"}])", false));
    BattleMgr::OnEnterGameModeField();
  }
  void TearDown() override {
    BattleMgr::OnLeaveGameModeField();
    Zov::Table::Manager::game_config.dicData.Clear();
    handed_.clear();
    effectPools_.clear();
    FieldFixture::TearDown();
  }
  Engine::Ref<Object::FieldObject> Loaded(const std::shared_ptr<P::MapEntity>& e) {
    Object::Manager::AddFieldObjects({e}, false);
    return Object::Manager::Find(e->id).As<Object::FieldObject>();
  }
  // The effects played by name, with the handles they were handed out as.
  std::vector<std::string> played_;
  ZovTest::PooledEffectPools effectPools_;
  std::vector<std::pair<std::string, std::shared_ptr<Zov::Scene::Display::PooledEffect>>> handed_;
};

TEST_F(BattleManagerTest, RecordsOfOneDefenderFormOneBattleAndItsDamageShowsOncePerInterval) {
  auto planet = Station("planet-1", 50, 50);
  auto other = Station("station-9", 80, 80);
  auto defender = Loaded(planet);
  auto a = Loaded(BattleIn("bi-a", "planet-1", 0, 0));
  auto b = Loaded(BattleIn("bi-b", "planet-1", 0, 0));
  ASSERT_TRUE(defender && a && b);

  Notify(true, {BattleIn("bi-a", "planet-1", 5, 10), BattleIn("bi-b", "planet-1", 0, 20),
                BattleIn("bi-c", "station-9", 1, 1)});
  const auto battles = BattleMgr::Battles();
  ASSERT_EQ(battles.size(), 2u);
  EXPECT_EQ(battles[0].first, "planet-1");
  EXPECT_EQ(battles[0].second, (std::vector<std::string>{"bi-a", "bi-b"}));
  EXPECT_TRUE(BattleMgr::IsInBattle("bi-b"));
  EXPECT_TRUE(BattleMgr::IsInBattle("planet-1"));
  EXPECT_TRUE(a->IsInBattleState()) << "a battle-in object hears that its fight began";
  EXPECT_FALSE(defender->IsInBattleState()) << "a station plays no part of its own in a fight";
  EXPECT_TRUE(battles[1].second.empty()) << "a defender not on screen keeps its battle waiting, with nothing kept";

  Notify(true, {BattleIn("bi-a", "planet-1", 7, 30)});  // a known id again: its turn is buffered
  RunFor(1.9);
  EXPECT_TRUE(defender->ShownTexts().empty()) << "the interval of 2 s has not passed";
  RunFor(0.2);
  EXPECT_EQ(defender->ShownTexts(), std::vector<std::string>{"-60"}) << "the defender's three turns, summed";
  EXPECT_EQ(a->ShownTexts(), std::vector<std::string>{"-12"});
  EXPECT_TRUE(b->ShownTexts().empty()) << "a fleet that took nothing shows no number";
  RunFor(2.0);
  EXPECT_EQ(defender->ShownTexts().size(), 1u) << "no turns since the last pass, no number";

  // The last attacker leaves: its buffered turn shows at once and the battle ends.
  Notify(true, {BattleIn("bi-b", "planet-1", 3, 4)});
  Notify(false, {BattleIn("bi-a", "planet-1", 0, 0)});
  EXPECT_EQ(BattleMgr::Battles().size(), 2u);
  Notify(false, {BattleIn("bi-b", "planet-1", 0, 0)});
  EXPECT_EQ(defender->ShownTexts().back(), "-4");
  EXPECT_EQ(BattleMgr::Battles().size(), 1u);
  EXPECT_FALSE(BattleMgr::IsInBattle("planet-1"));
  EXPECT_FALSE(defender->IsInBattleState());
  (void)other;
}

// The battle's events go only to the kinds they are for: an object of
// another kind loaded under a battle-in record's id is not told the fight
// began or ended and shows no damage of the fleet's.
TEST_F(BattleManagerTest, AnObjectOfAnotherKindUnderABattleInIdTakesNoPartInTheFight) {
  auto defender = Loaded(Station("planet-1", 50, 50));
  auto stranger = Loaded(Station("bi-a", 60, 60));
  ASSERT_TRUE(defender && stranger);
  Notify(true, {BattleIn("bi-a", "planet-1", 5, 10)});
  EXPECT_FALSE(stranger->IsInBattleState());
  RunFor(2.1);
  EXPECT_EQ(defender->ShownTexts(), std::vector<std::string>{"-10"});
  EXPECT_TRUE(stranger->ShownTexts().empty()) << "the fleet's damage shows over no station";
  Notify(false, {BattleIn("bi-a", "planet-1", 0, 0)});
  EXPECT_FALSE(stranger->IsInBattleState());
  EXPECT_TRUE(BattleMgr::Battles().empty());
}

// A remove notice for a battle-in id no battle holds (its battle was never
// seen, or ended already) still ends the fight over the defender it names,
// and leaves the battles under way alone.
TEST_F(BattleManagerTest, ARemovalNoBattleHoldsEndsTheFightOfTheDefenderItNames) {
  auto planet = Loaded(Station("planet-1", 50, 50));
  auto a = Loaded(BattleIn("bi-a", "planet-1", 0, 0));
  auto fighting = Loaded(BattleIn("bi-d", "elsewhere", 0, 0)).As<Object::BattleIn>();
  ASSERT_TRUE(planet && a && fighting);
  Notify(true, {BattleIn("bi-a", "planet-1", 1, 1)});
  fighting->OnStartBattle();
  ASSERT_TRUE(fighting->IsInBattleState());

  Notify(false, {BattleIn("bi-unseen", "bi-d", 0, 0)});
  EXPECT_FALSE(fighting->IsInBattleState()) << "the named defender's fight ends";
  ASSERT_EQ(BattleMgr::Battles().size(), 1u);
  EXPECT_EQ(BattleMgr::Battles()[0].second, std::vector<std::string>{"bi-a"}) << "the other battle goes on";
  EXPECT_TRUE(a->IsInBattleState());
}

TEST_F(BattleManagerTest, TheHomeBaseOnlyForwardsTheBattleInRecords) {
  BattleMgr::OnLeaveGameModeField();
  BattleMgr::OnEnterGameModeLobby();
  std::vector<std::string> signals;
  auto add = Zov::Data::MakeCallback<Zov::Data::Target::OnAddBattleInEntities>(
      [&](const std::shared_ptr<Zov::Data::Target::OnAddBattleInEntities>&) { signals.push_back("add"); });
  auto remove = Zov::Data::MakeCallback<Zov::Data::Target::OnRemoveBattleInEntities>(
      [&](const std::shared_ptr<Zov::Data::Target::OnRemoveBattleInEntities>&) { signals.push_back("remove"); });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnAddBattleInEntities>(add);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnRemoveBattleInEntities>(remove);
  Notify(true, {Station("st", 5, 5)});  // nothing of a battle: no signal
  Notify(true, {BattleIn("bi-a", "planet-1", 1, 1), Station("st", 5, 5)});
  Notify(false, {BattleIn("bi-a", "planet-1", 1, 1)});
  EXPECT_EQ(signals, (std::vector<std::string>{"add", "remove"}));
  EXPECT_TRUE(BattleMgr::Battles().empty()) << "no battles are kept in the home base";
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnAddBattleInEntities>(add);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnRemoveBattleInEntities>(remove);
  BattleMgr::OnLeaveGameModeLobby();
}

// ---- fleet spreading ----

// The angle in degrees between two fleets seen from the defender.
float Apart(const Engine::Ref<Object::BattleIn>& a, const Engine::Ref<Object::BattleIn>& b) {
  return Engine::Vector3::Angle(a->GetFleet()->ForwardToMove(), b->GetFleet()->ForwardToMove());
}

// Attacking fleets of the defender "planet-1", each from its cell, loaded in
// order: the last is the newest.
std::vector<Engine::Ref<Object::BattleIn>> AttackersFrom(const std::vector<std::vector<float>>& cells) {
  std::vector<std::shared_ptr<P::battle_in_MapEntity>> records;
  std::vector<std::shared_ptr<P::MapEntity>> entities;
  for (size_t i = 0; i < cells.size(); ++i) {
    auto record = BattleIn("bi-" + std::to_string(i), "planet-1", 0, 0);
    record->entity_size = 2;
    record->attacker_location = cells[i];
    record->event_command = static_cast<int32_t>(P::FleetCarrierEntityCommand::STATION_BATTLE_IN);
    P::FleetSummary summary;
    summary.fleet_id = "f-" + std::to_string(i);
    summary.departure_command = static_cast<int32_t>(P::FleetCarrierEntityCommand::STATION_BATTLE_DEPART);
    record->fleet_summaries = {summary};
    records.push_back(record);
    entities.push_back(record);
  }
  Notify(true, entities);
  std::vector<Engine::Ref<Object::BattleIn>> fleets;
  for (const auto& record : records) {
    Object::Manager::AddFieldObjects({record}, false);
    fleets.push_back(Object::Manager::Find(record->id).As<Object::BattleIn>());
    if (!fleets.back() || !fleets.back()->GetFleet()) ADD_FAILURE() << record->id << " is no loaded fleet";
  }
  return fleets;
}

TEST_F(BattleManagerTest, FleetsAttackingFromOneSideAreFannedApartAroundTheDefender) {
  ASSERT_TRUE(Loaded(Station("planet-1", 50, 50)));
  // Three fleets from the left, two of them from exactly the same cell.
  const auto fleets = AttackersFrom({{30, 51}, {30, 51}, {30, 55}});
  ASSERT_EQ(fleets.size(), 3u);
  EXPECT_LT(Apart(fleets[0], fleets[1]), 1.0f) << "on top of one another before the spread";
  const Engine::Vector3 newestBefore = fleets[2]->GetFleet()->ForwardToMove();

  FixedSteps(1);
  RunFor(2.1);
  // Three fleets: at least 45 degrees between any two, the newest unmoved.
  EXPECT_GE(Apart(fleets[0], fleets[1]), 44.0f);
  EXPECT_GE(Apart(fleets[1], fleets[2]), 44.0f);
  EXPECT_GE(Apart(fleets[0], fleets[2]), 44.0f);
  EXPECT_LT(Engine::Vector3::Angle(fleets[2]->GetFleet()->ForwardToMove(), newestBefore), 0.01f);
  for (const auto& fleet : fleets) EXPECT_FALSE(fleet->IsPositioning());
}

// The direction from the defender to a fleet, in degrees around the vertical axis.
float Around(const Engine::Ref<Object::BattleIn>& fleet) {
  const Engine::Vector3 back = -fleet->GetFleet()->ForwardToMove();
  return std::atan2(back.z, back.x) * 57.29578f;
}

// The turn in degrees from one direction around the defender to another, in -180 .. 180.
float Turn(float from, float to) { return std::remainder(to - from, 360.0f); }

// With ten fleets the least angle is 360 / 10 = 36 rather than 45: the
// fleet next to the newest moves out to 36 degrees from it.
TEST_F(BattleManagerTest, WithTenFleetsTheLeastAngleIsThirtySix) {
  ASSERT_TRUE(Loaded(Station("planet-1", 50, 50)));
  std::vector<std::vector<float>> cells;
  for (int i = 0; i < 10; ++i) cells.push_back({30, 45.5f + static_cast<float>(i)});  // no two alike
  const auto fleets = AttackersFrom(cells);
  ASSERT_EQ(fleets.size(), 10u);
  const float reference = Around(fleets[9]);
  ASSERT_LT(std::fabs(Turn(reference, Around(fleets[8]))), 5.0f);
  FixedSteps(1);
  RunFor(2.1);
  EXPECT_NEAR(std::fabs(Turn(reference, Around(fleets[8]))), 36.0f, 1.0f);
  EXPECT_NEAR(Around(fleets[9]), reference, 0.01f) << "the newest is the reference";
}

// A fleet that already stands farther than the least angle from the fleet
// before it, on its own side, stays where it is; the close one moves out.
TEST_F(BattleManagerTest, AFleetAlreadyFarEnoughFromItsNeighbourIsNotMoved) {
  ASSERT_TRUE(Loaded(Station("planet-1", 50, 50)));
  const auto at = [](float degrees) {
    const float r = degrees / 57.29578f;
    return std::vector<float>{50 + 20 * std::cos(r), 50 + 20 * std::sin(r)};
  };
  // The newest (last) from 180 degrees, one 10 degrees off it, one 95 degrees off.
  const auto fleets = AttackersFrom({at(170), at(85), at(180)});
  ASSERT_EQ(fleets.size(), 3u);
  const float farBefore = Around(fleets[1]);
  const float reference = Around(fleets[2]);
  FixedSteps(1);
  EXPECT_TRUE(fleets[0]->IsPositioning());
  EXPECT_FALSE(fleets[1]->IsPositioning()) << "not even swung onto its own place";
  RunFor(2.1);
  EXPECT_NEAR(Around(fleets[1]), farBefore, 0.01f) << "far enough already: not moved";
  EXPECT_NEAR(std::fabs(Turn(reference, Around(fleets[0]))), 45.0f, 1.0f) << "the close one moves out to 45 degrees";
  EXPECT_NEAR(Around(fleets[2]), reference, 0.01f);
}

// Skill effects played under a fleet or the defender are set free where
// they stand when that side's fight ends, rather than riding along with an
// object that goes back to its pool; one already given back is left alone.
TEST_F(BattleManagerTest, AnEndedFightSetsItsSkillEffectsFreeWhereTheyStand) {
  auto defender = Loaded(Station("planet-1", 50, 50));
  auto fleet = Loaded(BattleIn("bi-a", "planet-1", 0, 0));
  ASSERT_TRUE(defender && fleet);
  Notify(true, {BattleIn("bi-a", "planet-1", 1, 1)});
  const auto effectUnder = [](const Engine::Ref<Object::FieldObject>& owner) {
    auto effect = Engine::SceneObject::Create("fx");
    effect->transform()->SetParent(owner->transform(), false);
    effect->transform()->localPosition({1, 2, 3});
    return std::make_shared<BattleMgr::BattleEffect>(nullptr, effect);
  };
  auto onFleet = effectUnder(fleet), onDefender = effectUnder(defender), given = effectUnder(defender);
  const Engine::Vector3 fleetFx = onFleet->Target()->transform()->position();
  BattleMgr::AddBattleEffects("bi-a", {onFleet});
  BattleMgr::AddBattleEffects("planet-1", {onDefender, given});
  given->RestoreToPool();

  Notify(false, {BattleIn("bi-a", "planet-1", 0, 0)});
  EXPECT_FALSE(onFleet->Target()->transform()->parent()) << "the fleet's effect plays out on its own";
  EXPECT_EQ(onFleet->Target()->transform()->position(), fleetFx) << "where it stood";
  EXPECT_FALSE(onDefender->Target()->transform()->parent()) << "the battle's end frees the defender's too";
  EXPECT_EQ(BattleMgr::BattleEffectCount("bi-a"), 0u);
  EXPECT_EQ(BattleMgr::BattleEffectCount("planet-1"), 0u);
}

// ---- captain skills ----

// The record of "bi-a" attacking "planet-1" whose captain fired the skills
// of these keys, each showing `value`.
std::shared_ptr<P::battle_in_MapEntity> AttackerWithSkills(std::initializer_list<const char*> keys, float value) {
  auto record = BattleIn("bi-a", "planet-1", 0, 0);
  for (const char* key : keys) {
    P::battle_in_MapEntity::ExtraData::Fighter::TriggerSkill skill;
    skill.trigger_key = key;
    skill.value = value;
    record->extra_data.attacker.trigger_list.push_back(skill);
  }
  return record;
}

TEST_F(BattleManagerTest, ASkillShowsItsHealAtOnceAndItsAttackAfterTheEffectsDelay) {
  // Entry 1 heals (no delay), entry 2 attacks half a second later; an
  // unknown key shows nothing.
  ASSERT_TRUE(Zov::Table::Manager::skill_hero_trigger.LoadTable(
      R"([{"KEY":7,"EFF1_FX":"HEAL|fx_heal|0|0","EFF2_FX":"ATTACK|fx_shot|500|fx_hit","EFF3_FX":"0","EFF4_FX":"0"}])", false));
  auto defender = Loaded(Station("planet-1", 50, 50));
  auto record = AttackerWithSkills({"7", "99"}, 12.5f);
  auto fleet = Loaded(record);
  ASSERT_TRUE(defender && fleet);
  Notify(true, {record});
  EXPECT_EQ(fleet->ShownTexts(), std::vector<std::string>{"+12.5"}) << "the heal over the user at once";
  EXPECT_TRUE(defender->ShownTexts().empty());
  RunFor(0.4);
  EXPECT_TRUE(defender->ShownTexts().empty());
  RunFor(0.2);
  EXPECT_EQ(defender->ShownTexts(), std::vector<std::string>{"-12.5"}) << "the attack over the target";

  // A fleet that leaves the battle takes its pending skill effects with it.
  Notify(true, {record});
  Notify(false, {record});
  RunFor(1.0);
  EXPECT_EQ(defender->ShownTexts().size(), 1u);
  Zov::Table::Manager::skill_hero_trigger.dicData.Clear();
}

// Each effect of a skill plays where its kind says: the user's effects on
// the user, an attack's target effect on the target after its delay, and a
// buff's target effect on the user even though the skill names a target.
TEST_F(BattleManagerTest, ASkillPlaysEachEffectOnTheSideItsKindActsOn) {
  auto& played = played_;
  auto& handed = handed_;
  ZovTest::InstallPooledEffects(played, effectPools_, 4);
  auto& seams = Zov::Scene::Display::DisplaySeamsOf();
  seams.GetPooledEffect = [&handed, inner = seams.GetPooledEffect](const std::string& name) {
    auto handle = inner(name);
    handed.emplace_back(name, handle);
    return handle;
  };
  ASSERT_TRUE(Zov::Table::Manager::skill_hero_trigger.LoadTable(
      R"([{"KEY":7,"EFF1_FX":"HEAL|fx_heal|0|0","EFF2_FX":"ATTACK|fx_shot|500|fx_hit","EFF3_FX":"0","EFF4_FX":"0"},
          {"KEY":8,"EFF1_FX":"BUFF_ATK|fx_buff_cast|0|fx_buff","EFF2_FX":"0","EFF3_FX":"0","EFF4_FX":"0"}])",
      false));
  auto defender = Loaded(Station("planet-1", 80, 80));
  auto record = AttackerWithSkills({"7", "8"}, 3);
  auto fleet = Loaded(record);
  ASSERT_TRUE(defender && fleet);
  const Engine::Vector3 onFleet = fleet->transform()->position(), onDefender = defender->transform()->position();
  ASSERT_GT(Engine::Vector3::Distance(onFleet, onDefender), 1.0f);
  const auto where = [&](const std::string& name) -> std::optional<Engine::Vector3> {
    for (const auto& [given, handle] : handed) {
      if (given == name && handle && handle->Target()) return handle->Target()->transform()->position();
    }
    return std::nullopt;
  };

  Notify(true, {record});
  EXPECT_EQ(played, (std::vector<std::string>{"fx_heal", "fx_shot", "fx_buff_cast", "fx_buff"}));
  for (const char* name : {"fx_heal", "fx_shot", "fx_buff_cast", "fx_buff"}) {
    ASSERT_TRUE(where(name)) << name;
    EXPECT_LT(Engine::Vector3::Distance(*where(name), onFleet), 0.01f) << name << " on the user";
  }
  RunFor(0.6);
  ASSERT_EQ(played.size(), 5u);
  EXPECT_EQ(played.back(), "fx_hit");
  ASSERT_TRUE(where("fx_hit"));
  EXPECT_LT(Engine::Vector3::Distance(*where("fx_hit"), onDefender), 0.01f) << "the attack's hit on the target";
  EXPECT_EQ(BattleMgr::BattleEffectCount("bi-a"), 5u) << "all kept under the user";

  Zov::Table::Manager::skill_hero_trigger.dicData.Clear();
}

}  // namespace
