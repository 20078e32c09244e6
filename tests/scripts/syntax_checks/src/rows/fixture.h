#pragma once
// A table row class and the look-ups the row fixtures use.
#include <functional>
#include <vector>
namespace Zov::Table {
struct PlanetTableItem {
  int id = 0;
};
const PlanetTableItem* FindPlanet(int id);
const std::vector<const PlanetTableItem*>& Planets();
const std::vector<PlanetTableItem>& PlanetRows();
}  // namespace Zov::Table
namespace Fixture {
void Later(std::function<void()> callback);
inline void Use(int) {}
}  // namespace Fixture
