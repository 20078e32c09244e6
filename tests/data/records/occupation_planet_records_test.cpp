/*
 * Reads occupied-planet, trade and war records from JSON and builds the detail record from parts
 * made in code. Parts held by pointer stay null when the JSON omits them, while parts held by
 * value exist with zeros, so callers need a null check only for the former. The data keys checked
 * here consist of the class name alone.
 */
#include "data/records/occupation_planet_records.h"

#include <gtest/gtest.h>

#include "record_test_support.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

TEST(OccupationPlanetRecordsJsonTest, PlanetsByGradeWithTheirHolders) {
  auto grade = Read<OccupationPlanetGradeStatus>(R"({"grade": 2, "occupation_planet_count": 3, "occupant_count": 1,
      "occupation_planet_list": [
        {"planet_key": "p1", "flags": 4096, "conquer_term": {"start_time": 100, "end_time": 160},
         "owner": {"account_id": "o", "guild_short_name": "OWN"}, "occupied": true},
        {"planet_key": "p2"}]})");
  ASSERT_EQ(grade->occupation_planet_list.size(), 2u);
  const auto& held = grade->occupation_planet_list[0];
  // The term's two times are kept as given, so the length is their difference: 160 - 100 = 60.
  EXPECT_EQ(held.conquer_term.end_time - held.conquer_term.start_time, 60);
  ASSERT_NE(held.owner, nullptr);
  EXPECT_EQ(held.owner->guild_short_name, "OWN");
  // The planet is occupied and has an owner, yet the occupant is null: the two are separate
  // fields, and neither is filled from the other.
  EXPECT_EQ(held.occupant, nullptr);
  const auto& free = grade->occupation_planet_list[1];
  EXPECT_EQ(free.conquer_term.start_time, 0);  // the term exists though the JSON leaves it out
  EXPECT_EQ(free.owner, nullptr);
}

TEST(OccupationPlanetRecordsJsonTest, TradeAndTheWarStatus) {
  auto mine = Read<MyTradeHistory>(R"({"trade_count": 2, "trade_history": [{"trade_key": "t1", "count": 2}]})");
  ASSERT_EQ(mine->trade_history.size(), 1u);
  EXPECT_EQ(mine->trade_history[0].count, 2);

  auto offer = Read<OccupationPlanetTradeInfo>(R"({"planet_key": "p", "trade_key": "t", "planet_avail_port_count": 3,
      "need_resource_info": {"cost": 50, "type": "gas", "change": 10}})");
  ASSERT_NE(offer->need_resource_info, nullptr);
  EXPECT_EQ(offer->need_resource_info->type, "gas");
  std::vector<OccupationPlanetTradeInfo> offers{*offer};
  OccupationPlanetTradeInfoList list(offers, 77);
  // Clearing the source before looking at the list shows that the list does not refer back to the
  // caller's vector.
  offers.clear();
  ASSERT_EQ(list.trade_list.size(), 1u);  // its own copy
  EXPECT_EQ(list.reset_time, 77);

  auto status = Read<OccupationPlanetWarUpdateStatusInfo>(R"({"occupy_point": 5000000000,
      "occupy_planet_event_pps": 0.25, "occupy_planet_event_pps_start_time": 9})");
  // The value is larger than 4294967295, so a 32-bit field could not hold it.
  EXPECT_EQ(status->occupy_point, 5000000000);
  EXPECT_FLOAT_EQ(status->occupy_planet_event_pps, 0.25f);
}

TEST(OccupationPlanetRecordsTest, PlanetInDetailCarriesItsEntityAndFleet) {
  auto planet = Read<occupation_planet_MapEntity>(R"({"planet_key": "p9", "occupied": true})");
  auto fleet = std::make_shared<FleetInfo>();
  fleet->fleet_id = "npc";
  auto achievement = std::make_shared<OccupationPlanetAchievement>();
  achievement->accomplished = true;
  // The planet and the fleet are passed as shared pointers, and the two numbers are the end time
  // of the state, 500, and a separate 3600.
  OccupationPlanetInfo info(planet, "war", 500, achievement, "occupied", 3600, fleet);
  EXPECT_EQ(info.planet->planet_key, "p9");
  EXPECT_EQ(info.state_end_time, 500);
  EXPECT_TRUE(info.server_achievement->accomplished);
  EXPECT_EQ(info.npc_fleet_info->fleet_id, "npc");
  // The key leaves out the planet's "p9", so details of different planets share one key.
  EXPECT_EQ(info.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.OccupationPlanetInfo"});
  EXPECT_EQ(OccupationPlanetEventInfo().DataKeys(),
            std::vector<std::string>{"Zov.Data.Source.Packet.OccupationPlanetEventInfo"});
  EXPECT_EQ(MyTradeHistory().DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.MyTradeHistory"});
}

}  // namespace
