// The battle display: battle-in records grouped into battles by defender,
// the damage taken since the last pass shown over the defender and over each
// fleet on the damage interval, the last turns shown when a battle ends, and
// the signals forwarded in the home base.
#include "field/objects/battle_manager.h"

#include <gtest/gtest.h>

#include "data/records/path_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/common_targets.h"
#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "field_fixture.h"

namespace {

using Zov::Scene::Field::Battle::Manager;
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
    Manager::OnEnterGameModeField();
  }
  void TearDown() override {
    Manager::OnLeaveGameModeField();
    Zov::Table::Manager::game_config.dicData.Clear();
    FieldFixture::TearDown();
  }
  Engine::Ref<Object::FieldObject> Loaded(const std::shared_ptr<P::MapEntity>& e) {
    Object::Manager::AddFieldObjects({e}, false);
    return Object::Manager::Find(e->id).As<Object::FieldObject>();
  }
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
  const auto battles = Manager::Battles();
  ASSERT_EQ(battles.size(), 2u);
  EXPECT_EQ(battles[0].first, "planet-1");
  EXPECT_EQ(battles[0].second, (std::vector<std::string>{"bi-a", "bi-b"}));
  EXPECT_TRUE(Manager::IsInBattle("bi-b"));
  EXPECT_TRUE(Manager::IsInBattle("planet-1"));
  EXPECT_TRUE(defender->IsInBattleState());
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
  EXPECT_EQ(Manager::Battles().size(), 2u);
  Notify(false, {BattleIn("bi-b", "planet-1", 0, 0)});
  EXPECT_EQ(defender->ShownTexts().back(), "-4");
  EXPECT_EQ(Manager::Battles().size(), 1u);
  EXPECT_FALSE(Manager::IsInBattle("planet-1"));
  EXPECT_FALSE(defender->IsInBattleState());
  (void)other;
}

TEST_F(BattleManagerTest, TheHomeBaseOnlyForwardsTheBattleInRecords) {
  Manager::OnLeaveGameModeField();
  Manager::OnEnterGameModeLobby();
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
  EXPECT_TRUE(Manager::Battles().empty()) << "no battles are kept in the home base";
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnAddBattleInEntities>(add);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnRemoveBattleInEntities>(remove);
  Manager::OnLeaveGameModeLobby();
}

}  // namespace
