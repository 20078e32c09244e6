/*
 * Exercises the guild war records: status counts, buildings with their fleets, maintenance,
 * storage, mining, occupied planets and the war board. Totals are checked against sums worked out
 * from the input, including values that would overflow 32 bits. The rest checks nested blocks read
 * from JSON, list ownership and data keys. The war board is filled through a constructor with many
 * positional lists, and its lists are not taken from JSON.
 */
#include "data/records/guild_war_records.h"

#include <gtest/gtest.h>

#include "record_test_support.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

TEST(GuildWarRecordsTest, TotalCountLeavesTheRebelCountsOut) {
  // With nothing but rebel counts set, a total of 0 proves that neither of them is added in.
  GuildWarStatusDetailCount rebels_only;
  rebels_only.rebels_defence_count = 4;
  rebels_only.rebels_special_defence_count = 2;
  EXPECT_EQ(rebels_only.TotalCount(), 0);

  // The counted fields hold the distinct values 1 to 14, whose sum is 105. Leaving out or doubling
  // one of them would change the result, and adding either rebel count would push it to 205 or
  // more.
  auto counts = Read<GuildWarStatusDetailCount>(R"({"attack_count": 1, "assemble_wait_count": 2,
      "assemble_move_count": 3, "attack_other_guild_building_count": 4, "occupy_other_guild_building_count": 5,
      "attack_other_occupation_planet_count": 6, "occupy_other_occupation_planet_count": 7, "defence_count": 8,
      "enemy_assemble_wait_count": 9, "enemy_assemble_moving_count": 10, "attack_my_guild_building_count": 11,
      "occupy_my_guild_building_count": 12, "attack_occupation_planet_count": 13,
      "occupy_occupation_planet_count": 14, "rebels_defence_count": 100, "rebels_special_defence_count": 200})");
  EXPECT_EQ(counts->TotalCount(), 105);  // 1 + 2 + ... + 14

  // Two counts at the int32_t maximum add up to 4294967294, so the sum must be widened to 64 bits
  // before adding, not just when it is returned.
  GuildWarStatusDetailCount huge;
  huge.attack_count = 2147483647;
  huge.defence_count = 2147483647;
  EXPECT_EQ(huge.TotalCount(), int64_t{4294967294});  // no overflow
}

TEST(GuildWarRecordsJsonTest, BuildingShipsSumOverItsFleets) {
  auto building = Read<GuildBuildingEntityInfo>(R"({"kind": 2, "guild_building_key": "gb_1", "current_hp": 50,
      "fleets": [{"fleet_id": "f1", "departure_ships": {"1": 10, "2": 5}}, {"fleet_id": "f2", "departure_ships": {"3": 1}}],
      "bare_info": false, "amount": 900, "dps": 1.5})");
  ASSERT_EQ(building->fleets.size(), 2u);
  // Adds the ship amounts over both fleets: 10 + 5 from f1 and 1 from f2 make 16. The map keys are
  // ship ids and play no part in the sum.
  EXPECT_EQ(building->TotalShipCount(), 16);
  EXPECT_FLOAT_EQ(building->dps, 1.5f);
  // A building without fleets totals 0.
  EXPECT_EQ(GuildBuildingEntityInfo().TotalShipCount(), 0);
}

TEST(GuildWarRecordsJsonTest, MaintenanceStorageAndMining) {
  auto personal = Read<GuildMaintenancePersonalStatus>(R"({"start_time": 1, "end_time": 9,
      "repair_ships": {"101": 3}, "accepted_ships": {"102": 4}, "max_accepted_ships_count": 20,
      "resources": {"gold": 70, "mineral": {"normal": 5}}})");
  EXPECT_EQ(personal->repair_ships.at("101"), 3);
  // The resource block is held by pointer, so it is checked before it is dereferenced. Inside it,
  // mineral is a plain member and needs no check of its own.
  ASSERT_NE(personal->resources, nullptr);
  EXPECT_EQ(personal->resources->gold, 70);
  EXPECT_EQ(personal->resources->mineral.normal, 5);

  auto member = Read<GuildMaintenanceInfo>(R"({"account_id": "a", "ships_data": {"repair_ships": {"1": 2}}})");
  ASSERT_NE(member->ships_data, nullptr);
  EXPECT_EQ(member->ships_data->repair_ships.at("1"), 2);

  auto storage = Read<GuildStorageMyStockInfo>(R"({"stock_data": {"metal": 12.5}, "day_max_stock": 100})");
  // Stock amounts can be fractional, so the map holds floating-point values; an integer field
  // would lose the .5.
  EXPECT_DOUBLE_EQ(storage->stock_data.at("metal"), 12.5);
  auto mining = Read<GuildResourceMiningInfo>(R"({"resource_pool": 5000, "fleet_list": [{"fleet_id": "x"}]})");
  ASSERT_EQ(mining->fleet_list.size(), 1u);
  EXPECT_EQ(mining->fleet_list[0].fleet_id, "x");
}

TEST(GuildWarRecordsTest, PlanetListKeepsItsOwnCopy) {
  std::vector<std::string> keys{"p1", "p2"};
  GuildOccupationPlanetList list(keys);
  // Clearing the source after construction shows that the record does not refer to the caller's
  // vector.
  keys.clear();
  EXPECT_EQ(list.planet_list, (std::vector<std::string>{"p1", "p2"}));
  // Given just a count, the refresh record leaves its planet list empty, so planet_count and the
  // size of the list need not agree.
  EXPECT_TRUE(GuildOccupiedPlanetInfoRefresh(3).occupy_planet_list.empty());
  EXPECT_EQ(GuildOccupiedPlanetInfoRefresh(3).planet_count, 3);
}

TEST(GuildWarRecordsTest, WarBoardAndItsKeys) {
  AssembleInfo rally;
  AssembleFleetInfo gathering;
  // The lists are matched by position alone: the first is attack, the second assemble wait, the
  // ninth defence and the last the rebels' special defence. Moving an argument could still
  // compile, because several of them share a type. The ninth has two entries so that a mix-up with
  // its neighbours shows.
  GuildBattleInfo board({rally}, {gathering}, {}, {}, {}, {}, {}, {}, {rally, rally}, {}, {}, {}, {}, {}, {}, {}, {},
                        {rally});
  EXPECT_EQ(board.attack_list.size(), 1u);
  EXPECT_EQ(board.assemble_wait_list.size(), 1u);
  EXPECT_EQ(board.defence_list.size(), 2u);
  EXPECT_EQ(board.rebels_special_defence_list.size(), 1u);
  EXPECT_TRUE(Read<GuildBattleInfo>(R"({"attack_list": [{}]})")->attack_list.empty());  // built by the client

  // The board built above is reused here; the other records are temporaries whose keys are copied
  // into the table.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {board.DataKeys(), "Zov.Data.Source.Packet.GuildBattleInfo"},
      {GuildBattleInfoRefresh().DataKeys(), "Zov.Data.Source.Packet.GuildBattleInfoRefresh"},
      {GuildBattleUpdate().DataKeys(), "Zov.Data.Source.Packet.GuildBattleUpdate"},
      {GuildBuildingList().DataKeys(), "Zov.Data.Source.Packet.GuildBuildingList"},
      {GuildMaintenanceButtonInfo("o", true).DataKeys(), "Zov.Data.Source.Packet.GuildMaintenanceButtonInfo"},
      {GuildOccupationPlanetResource().DataKeys(), "Zov.Data.Source.Packet.GuildOccupationPlanetResource"},
      {SourceGuildPirateResourceBaseCount(2).DataKeys(), "Zov.Data.Source.Packet.SourceGuildPirateResourceBaseCount"},
  };
  for (const auto& [keys, expected] : cases) EXPECT_EQ(keys, std::vector<std::string>{expected});
}

}  // namespace
