// A map object's stand-in shape tells what it is to the player: the
// player's own objects apart from everyone else's, the guild's in their
// colour, a resource planet by its resource.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/map_entity_records.h"
#include "field/structures/field_stand_in_look.h"
#include "structures_fixture.h"

namespace StructuresTest {
namespace {

using Zov::Scene::Field::Object::FieldStandInLook;

class FieldStandInLookTest : public StructuresFixture {};

TEST_F(FieldStandInLookTest, OwnGuildAndOtherStationsAndPlanetsByResourceLookApart) {
  const Engine::Color kind{0.45f, 0.55f, 0.70f, 1};
  Me("me", 1, 7, 3);
  struct Case {
    const char* name;
    std::string owner;
    int32_t guild;
    std::string label;
    bool keepsKind;
  };
  const std::vector<Case> stations{
      {"own", "me", 7, "ME", false},
      {"guild mate", "mate", 7, "", false},
      {"other", "x", 9, "", true},
      {"other without a guild", "y", 0, "", true},
  };
  std::vector<Engine::Color> colors;
  for (const auto& c : stations) {
    SCOPED_TRACE(c.name);
    auto e = Entity<P::station_MapEntity>("station", c.owner, 1, 120, 340);
    e->owner = Person(c.owner, "Nick", c.guild, "TAG");
    const auto look = FieldStandInLook::LookOf(*e, kind);
    EXPECT_EQ(look.label, c.label);
    EXPECT_EQ(look.color == kind, c.keepsKind);
    colors.push_back(look.color);
  }
  EXPECT_NE(colors[0], colors[1]);  // the player's own apart from the guild's

  std::vector<Engine::Color> planets;
  for (const char* resource : {"metal", "crystal", "gas"}) {
    SCOPED_TRACE(resource);
    auto planet = Entity<P::resource_planet_MapEntity>("resource_planet", std::string("p-") + resource, 1, 10, 20);
    planet->resource_type = resource;
    const auto look = FieldStandInLook::LookOf(*planet, kind);
    EXPECT_EQ(look.label, "");
    for (const auto& other : planets) EXPECT_NE(look.color, other);
    planets.push_back(look.color);
  }
  // A planet the player holds is the player's colour, whatever it yields.
  auto held = Entity<P::resource_planet_MapEntity>("resource_planet", "p-held", 1, 12, 20);
  held->resource_type = "gas";
  held->occupant = Person("me", "Nick", 7, "TAG");
  EXPECT_EQ(FieldStandInLook::LookOf(*held, kind).color, colors[0]);
}

}  // namespace
}  // namespace StructuresTest
