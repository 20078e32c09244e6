// The development server's galaxy: the same map from the same seed, map
// requests answered zone by zone with one sequence id per zone, bad requests
// answered with nothing, and fleets that arrive replaced through notices.
#include "devserver/galaxy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using Zov::DevServer::Galaxy;
using Json = Galaxy::Json;

// Counts are kept low so a test can walk the whole map and compare it entity by entity. The five
// fleets are what the FleetCount checks build on, and "acc-1" becomes the id of the player's
// station entity. Fields not set here keep the defaults of Settings, the station's cell among
// them.
Galaxy::Settings Small() {
  Galaxy::Settings s;
  s.stationsPerSector = 30;
  s.planetsPerSector = 30;
  s.monstersPerSector = 30;
  s.campsPerSector = 10;
  s.fleetsPerSector = 5;
  s.accountId = "acc-1";
  return s;
}

TEST(DevServerGalaxyTest, AMapRequestIsAnsweredZoneByZoneWithTheEntitiesOfEachZone) {
  Galaxy galaxy(Small(), 1000);
  // Built from equal settings and an equal start time, so any randomness not drawn from the seed
  // would make the two maps differ.
  Galaxy same(Small(), 1000);
  EXPECT_EQ(galaxy.Entities(), same.Entities()) << "one seed, one map";
  EXPECT_EQ(galaxy.FleetCount(), 6u) << "five fleets and the player's own";

  // The corners lie inside zones, not on their borders. With zones of 40 cells, 81 / 40 = 2 and
  // 159 / 40 = 3 across, 321 / 40 = 8 and 359 / 40 = 8 down, so the answer covers two whole zones,
  // x 80 to 159 and y 320 to 359.
  const Json request = Json::parse(R"({"type":1060,"server_id":1,"location":[[81,321],[159,359]]})");
  // The 4 caps how many entities one 2007 message may carry; a fuller zone needs several messages,
  // which share one sequence id.
  const auto answer = galaxy.AnswerMapRequest(request, 4);
  ASSERT_FALSE(answer.empty());
  std::set<std::string> answered;
  int64_t seq = -1;
  Json area;
  for (const auto& [id, message] : answer) {
    // A 1061 opens a zone. Its sequence id and area are held for the messages that follow, so the
    // order within the answer matters: 1061 first, then the zone's 2007 messages, then 1062.
    if (id == 1061) {
      seq = message["seq_id"].get<int64_t>();
      area = message["location"];
    } else if (id == 2007) {
      EXPECT_EQ(message["seq_id"].get<int64_t>(), seq);
      EXPECT_LE(message["entities"].size(), 4u);
      for (const auto& e : message["entities"]) {
        const int x = e["location"][0], y = e["location"][1];
        // The area is half open: the low corner belongs to the zone, the high corner to the next
        // one. The station at x = 120 therefore falls in the zone from 120 to 160 and not in the
        // one from 80 to 120.
        EXPECT_GE(x, area[0][0].get<int>());
        EXPECT_LT(x, area[1][0].get<int>());
        EXPECT_GE(y, area[0][1].get<int>());
        EXPECT_LT(y, area[1][1].get<int>());
        answered.insert(e["id"].get<std::string>());
      }
    } else {
      // Any id other than the three known ones ends the test here.
      ASSERT_EQ(id, 1062);
      EXPECT_EQ(message["seq_id"].get<int64_t>(), seq);
    }
  }
  EXPECT_EQ(answer.back().first, 1062);
  // Zones 2 to 3 across and 8 down: exactly the entities of sector 1 there.
  std::set<std::string> expected;
  // The expected ids come straight from the entity map, without the zone logic under test. Every
  // entity's location is read, fleets included, so each must carry one.
  for (const auto& [id, e] : galaxy.Entities()) {
    const int x = e["location"][0], y = e["location"][1];
    if (e["server_id"] == 1 && x >= 80 && x < 160 && y >= 320 && y < 360) expected.insert(id);
  }
  EXPECT_EQ(answered, expected);
  EXPECT_TRUE(answered.count("acc-1")) << "the player's station at (120, 340)";

  // Each text is valid JSON, so it is the galaxy's own shape checks that must turn it down: an
  // unknown sector, no location, a single corner, a text as sector id, a text as coordinate, and
  // an array in place of the object.
  for (const char* bad : {R"({"server_id":99,"location":[[0,0],[10,10]]})", R"({"server_id":1})",
                          R"({"server_id":1,"location":[[0,0]]})", R"({"server_id":"1","location":[[0,0],[1,1]]})",
                          R"({"server_id":1,"location":[["a",0],[1,1]]})", R"([1,2])"}) {
    EXPECT_TRUE(galaxy.AnswerMapRequest(Json::parse(bad)).empty()) << bad;
  }
}

TEST(DevServerGalaxyTest, FleetsThatArriveAreRemovedAndReplacedThroughNotices) {
  Galaxy galaxy(Small(), 1000);
  // At the start time itself no trip has ended, so there is nothing to announce.
  EXPECT_TRUE(galaxy.Advance(1000).empty());
  const auto later = galaxy.Advance(1000 + 240);
  ASSERT_EQ(later.size(), 2u) << "every fleet has arrived after the longest trip";
  // The removal (2008) goes out before the new entities (2007). Both lists have the same length
  // because each fleet gone gets one successor, which is also why FleetCount stays at 6.
  EXPECT_EQ(later[0].first, 2008);
  EXPECT_EQ(later[1].first, 2007);
  EXPECT_EQ(later[1].second["seq_id"].get<int64_t>(), 0) << "a live notice";
  EXPECT_EQ(later[0].second["entities"].size(), later[1].second["entities"].size());
  EXPECT_EQ(galaxy.FleetCount(), 6u);
  for (const auto& e : later[1].second["entities"]) {
    const auto& points = e["way_points"];
    // Starts at 1 because each point is compared with the one before it. Equal times are allowed,
    // a step back is not.
    for (size_t i = 1; i < points.size(); ++i) {
      EXPECT_GE(points[i]["pass_time"].get<int64_t>(), points[i - 1]["pass_time"].get<int64_t>());
    }
  }
}

// A depart request's trip from the sample tables: the ships' average speed,
// the target type's battle limit, the minimum for a fleet of no known ship;
// a request of the wrong shapes takes the minimum and sets nothing awry.
TEST(DevServerGalaxyTest, ADispatchTravelsForTheTripItsShipsAndTargetGive) {
  // Null when the variable is unset; the check against the sample tables is then skipped and the
  // rest still runs.
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Galaxy::Settings settings = Small();
  settings.accountX = 10;
  settings.accountY = 10;
  // 1 / ((100 + 1 x v) x 0.01) seconds per cell: half a second at speed 100.
  settings.travel.movement = {1.0f, 100.0f, 1.0f};
  // Added to every trip, not used as a lower bound: a flight of 49 seconds gives 54.
  settings.travel.minimumSeconds = 5;
  settings.travel.shipSpeeds = {{1101, 100.0f}, {1102, 300.0f}};
  settings.travel.speedAdjust = {{"SLOW", 200.0f}};
  Galaxy galaxy(settings, 1000);
  struct Case {
    const char* what;
    const char* request;
    int x, y;
    int64_t seconds;
  };
  // From the station cell + 1 (11, 11) to the target's middle (110.5, 10.5):
  // 99.5 cells, cut to whole seconds, plus the minimum of 5.
  for (const Case& c : {
           // The distance is about 99.5 cells. Speed 100 gives 2 cells a second, 49.75 cut to 49;
           // speed 200 gives 3, 33.2 cut to 33; the unknown ship halves the average to 50, which
           // gives 1.5 and 66.3 cut to 66. For "slow" the expected 99 is twice the uncut 49.75;
           // doubling after the cut would give 98. The request's "slow" also has to find the row
           // "SLOW", so case must not matter.
           Case{"speed 100: half a second per cell", R"({"departureShips":{"1101":4}})", 110, 10, 5 + 49},
           Case{"an average of 200 (100 and 300): a third", R"({"departureShips":{"1101":1,"1102":1}})", 110, 10, 5 + 33},
           Case{"a ship of no row counts in the number but adds no speed",
                R"({"departureShips":{"1101":1,"9999":1}})", 110, 10, 5 + 66},
           Case{"the battle limit's speed adjustment by target type", R"({"departureShips":{"1101":4},"target_type":"slow"})",
                110, 10, 5 + 99},
           Case{"no ships", R"({"departureShips":{}})", 110, 10, 5},
           Case{"ships of the wrong shape", R"({"departureShips":[1101],"target_type":null,"target_entity_id":7})", 110, 10,
                5},
       }) {
    EXPECT_EQ(galaxy.TripSeconds(Json::parse(c.request), c.x, c.y), c.seconds) << c.what;
  }
  if (source) {
    const auto sample = Galaxy::ReadTravel(std::string(source) + "/assets/tables");
    EXPECT_GT(sample.movement.BASE_MOVEMENT_SPEED, 0.0f) << "the sample game settings are read";
    EXPECT_EQ(sample.minimumSeconds, 5);
    EXPECT_EQ(sample.shipSpeeds.count(1101), 1u);
  }
  // A missing folder yields empty tables and a minimum of 0 instead of an exception.
  const auto none = Galaxy::ReadTravel("/no/such/folder");
  EXPECT_TRUE(none.shipSpeeds.empty());
  EXPECT_EQ(none.minimumSeconds, 0);
}

TEST(DevServerGalaxyTest, TheCrowdAroundThePlayersStationStaysWithinItsRadiusAndItsFleetsSetOffNow) {
  Galaxy::Settings s = Small();
  s.nearEntities = 200;
  s.nearRadius = 10;
  s.nearFleets = 7;
  s.fleetMinSeconds = 600;
  s.fleetMaxSeconds = 1200;
  Galaxy galaxy(s, 1000);
  EXPECT_EQ(galaxy.FleetCount(), 13u) << "five, seven near and the player's own";
  // Tests a square, each axis on its own, and not a circle: an offset of (10, 10) is inside
  // although it is some 14 cells away.
  const auto near = [&s](double x, double y) {
    return std::abs(x - s.accountX) <= s.nearRadius && std::abs(y - s.accountY) <= s.nearRadius;
  };
  int crowd = 0;
  int nearFleets = 0;
  for (const auto& [id, e] : galaxy.Entities()) {
    // The crowd is recognised by this part of its ids, so a change to how they are built must be
    // followed here.
    if (id.find("-near-") != std::string::npos) {
      ++crowd;
      EXPECT_TRUE(near(e["location"][0].get<double>(), e["location"][1].get<double>())) << id;
    }
    // Keeps fleets only, and leaves out the player's own so that it cannot make up the number.
    if (e["type"] != "path" || e["owner"]["account_id"] == "acc-1") continue;
    const auto& points = e["way_points"];
    if (!near(points[0]["location"][0].get<double>(), points[0]["location"][1].get<double>())) continue;
    ++nearFleets;
    EXPECT_EQ(points[0]["pass_time"].get<int64_t>(), 1000) << id << " sets off now";
    // The third way point is the arrival: start 1000 plus the shortest trip of 600 gives 1600.
    EXPECT_GE(points[2]["pass_time"].get<int64_t>(), 1600) << id;
    EXPECT_TRUE(near(points[2]["location"][0].get<double>(), points[2]["location"][1].get<double>())) << id;
  }
  EXPECT_EQ(crowd, 200);
  EXPECT_GE(nearFleets, 7) << "the sector's own fleets may start there too";
}

}  // namespace

namespace {

TEST(DevServerGalaxyTest, ASearchAnswersTheNearestEntityOfTheKindAndLevelOrNone) {
  Galaxy galaxy(Small(), 1000);
  // The nearest level-2 monster of the sector (its group "enemy01_2"), worked
  // out from the map itself.
  const int x = 600, y = 600;
  // Points into the galaxy's own entities, so the galaxy must outlive it and keep that entity in
  // place until the comparisons below.
  const Json* nearest = nullptr;
  long long best = 0;
  for (const auto& [id, e] : galaxy.Entities()) {
    if (e["type"] != "monster" || e.value("enemy_group", std::string()) != "enemy01_2") continue;
    const long long dx = e["location"][0].get<int>() - x, dy = e["location"][1].get<int>() - y;
    // Squared distances suffice for finding the nearest. The strict comparison keeps the first of
    // two equally near monsters in map order, so the search has to settle a tie the same way for
    // the ids to agree.
    if (!nearest || dx * dx + dy * dy < best) {
      nearest = &e;
      best = dx * dx + dy * dy;
    }
  }
  ASSERT_TRUE(nearest) << "the sample map holds a level-2 monster";
  // No resource type is sent as an empty text or as null alike.
  for (const char* resource : {R"("")", "null"}) {
    SCOPED_TRACE(resource);
    const auto answer = galaxy.AnswerSearch(Json::parse(
        std::string(R"({"type":1080,"location":[600,600],"entity_level":2,"entity_type":"monster","resource_type":)") +
        resource + "}"));
    EXPECT_EQ(answer["type"], 1081);
    EXPECT_EQ(answer["entity"]["id"], (*nearest)["id"]);
    EXPECT_EQ(answer["location"], (*nearest)["location"]);
  }
  // A planet search names its resource; a level no entity has finds nothing.
  const auto planet = galaxy.AnswerSearch(Json::parse(
      R"({"location":[600,600],"entity_level":1,"entity_type":"resource_planet","resource_type":"metal"})"));
  // The map need not hold such a planet, so the resource is checked only when one is found.
  if (!planet["entity"].is_null()) {
    EXPECT_EQ(planet["entity"]["resource_type"], "metal");
  }
  const auto none =
      galaxy.AnswerSearch(Json::parse(R"({"location":[600,600],"entity_level":99,"entity_type":"monster"})"));
  // A search without a hit still sends both members, a null entity and an empty location.
  EXPECT_TRUE(none["entity"].is_null());
  EXPECT_TRUE(none["location"].empty());
  EXPECT_TRUE(galaxy.AnswerSearch(Json::parse(R"({"entity_type":"monster"})"))["entity"].is_null())
      << "a search without its cell finds nothing";
}

// A shortcut to a map position names an entity (its cell is the entity's)
// or a cell (the entity standing there, if any, comes with it).
TEST(DevServerGalaxyTest, AShortcutAnswersTheNamedEntityOrTheCellAskedFor) {
  Galaxy galaxy(Small(), 1000);
  const Json& station = galaxy.Entities().at("acc-1");
  const Json named = galaxy.AnswerShortcut(Json::parse(R"({"type":1090,"location":null,"entity_id":"acc-1"})"));
  EXPECT_EQ(named["type"], 1091);
  EXPECT_EQ(named["entity"]["id"], "acc-1");
  EXPECT_EQ(named["location"], station["location"]);

  // An empty id counts as no id, so the cell decides.
  const Json cell = galaxy.AnswerShortcut(Json::parse(R"({"location":[120,340],"entity_id":""})"));
  EXPECT_EQ(cell["location"], Json::parse("[120,340]"));
  ASSERT_FALSE(cell["entity"].is_null()) << "the station stands on that cell";
  // Compares the cell and not the id, since another entity could share it.
  EXPECT_EQ(cell["entity"]["location"], Json::parse("[120,340]"));

  const Json unknown = galaxy.AnswerShortcut(Json::parse(R"({"location":[-5,7],"entity_id":"ghost"})"));
  // The cell is echoed as asked, even with a negative coordinate where nothing can be found.
  EXPECT_EQ(unknown["location"], Json::parse("[-5,7]")) << "an unknown entity falls back to the cell";
  EXPECT_TRUE(unknown["entity"].is_null());

  // No usable id and no complete cell: a null location, a request that is not an object, and a
  // location with one coordinate.
  for (const char* request : {R"({"location":null,"entity_id":"ghost"})", "[1,2]", R"({"location":[1]})"}) {
    const Json none = galaxy.AnswerShortcut(Json::parse(request));
    EXPECT_TRUE(none["entity"].is_null()) << request;
    EXPECT_TRUE(none["location"].empty()) << request;
  }
}

}  // namespace

namespace {

// The sample's guild building records place a building on the map when they
// name an entity, a state other than 0 and a cell of the sector: it stands
// there as the guild's entity, with the record's kind, key and state.
TEST(DevServerGalaxyTest, TheGuildsPlacedBuildingsStandOnTheMapAsTheGuilds) {
  const std::string dir = ::testing::TempDir() + "/galaxy_guild_buildings";
  // Existing folders are accepted, so what an interrupted run left behind does no harm. They must
  // exist before the streams below can create their files.
  std::filesystem::create_directories(dir + "/web/api/guild/building");
  // The unnamed stream closes at the end of the statement, so the text is on disk before
  // ReadSettings opens the file.
  std::ofstream(dir + "/web/api/guild/info.json") << R"({"guild":{"guild_id":7,"name":"G","short_name":"GG"}})";
  std::ofstream(dir + "/web/api/guild/building/get_all.json") << R"({"guild_building_info":[
    {"building_key":"2","kind":2,"hp":500,"pos_x":124,"pos_y":340,"state":16,"entity_id":"gb-bank","bare_info":false},
    {"building_key":"3","kind":3,"pos_x":130,"pos_y":340,"state":1,"entity_id":"gb-dock"},
    {"building_key":"1","kind":1,"pos_x":0,"pos_y":0,"state":0,"entity_id":""},
    {"building_key":"4","kind":4,"pos_x":10,"pos_y":10,"state":0,"entity_id":"gb-unplaced"},
    {"building_key":"5","kind":4,"pos_x":5000,"pos_y":10,"state":16,"entity_id":"gb-outside"},
    {"building_key":"6","kind":4,"pos_x":"x","pos_y":10,"state":16,"entity_id":"gb-bad-cell"},
    {"building_key":"7","kind":2,"pos_x":1,"pos_y":1,"state":16,"entity_id":"gb-odd","bare_info":"yes"}]})";
  Galaxy::Settings s = Galaxy::ReadSettings(dir);
  // Of seven records four drop out: two with state 0, one at x = 5000 outside the sector, and one
  // whose x is a text.
  ASSERT_EQ(s.guildBuildings.size(), 3u) << "the bank, the dock under construction and the odd record";
  // Set after ReadSettings, which supplies the whole Settings object, and before the galaxy is
  // built from it.
  s.accountId = "acc-1";
  Galaxy galaxy(s, 1000);
  const auto& all = galaxy.Entities();
  for (const char* absent : {"gb-unplaced", "gb-outside", "gb-bad-cell"}) EXPECT_FALSE(all.count(absent)) << absent;
  ASSERT_TRUE(all.count("gb-bank"));
  const Json& bank = all.at("gb-bank");
  EXPECT_EQ(bank["type"], "guild_building");
  EXPECT_EQ(bank["location"], Json::parse("[124,340]"));
  EXPECT_EQ(bank["flags"], 16);
  EXPECT_EQ(bank["complete_construct"], true);
  EXPECT_EQ(bank["owner"]["guild_id"], 7);
  EXPECT_EQ(bank["owner"]["guild_short_name"], "GG");
  EXPECT_EQ(bank["guild_building_info"]["kind"], 2);
  EXPECT_EQ(bank["guild_building_info"]["guild_building_key"], "2");
  EXPECT_EQ(bank["guild_building_info"]["current_hp"], 500);
  EXPECT_EQ(all.at("gb-dock")["complete_construct"], false) << "state 1 is under construction";
  // An unreadable flag costs only the flag; the building itself stays on the map.
  EXPECT_EQ(all.at("gb-odd")["guild_building_info"]["bare_info"], false) << "a flag that is not one reads as false";

  // The bank beside the player's station is answered with the zone it lies in.
  const auto answer = galaxy.AnswerMapRequest(Json::parse(R"({"server_id":1,"location":[[120,330],[130,350]]})"));
  // Gathered over all messages, because the bank at (124, 340) may come in any 2007 message of its
  // zone, x 120 to 159 and y 320 to 359.
  bool answered = false;
  for (const auto& [id, message] : answer) {
    if (id != 2007) continue;
    for (const auto& e : message["entities"]) answered = answered || e["id"] == "gb-bank";
  }
  EXPECT_TRUE(answered);
  std::filesystem::remove_all(dir);
}

}  // namespace
