// Rows kept in a list member, at namespace scope, in a static member and in a static local.
#include "rows/fixture.h"
namespace Keep {
std::vector<const Zov::Table::PlanetTableItem*> rows;
const Zov::Table::PlanetTableItem* last = nullptr;
struct Holder {
  static const Zov::Table::PlanetTableItem* shared;
};
int Cached() {
  static const auto* cached = Zov::Table::FindPlanet(1);
  return cached->id;
}
}  // namespace Keep
