// What the row check lets by: rows in locals and parameters, a row copied into
// a callback, its key captured, a lambda a standard algorithm runs at once, a
// class local to a function, and a member that takes a row only as a parameter.
#include <algorithm>
#include "rows/fixture.h"
struct Listener {
  std::function<void(const Zov::Table::PlanetTableItem&)> onRow;
  Zov::Table::PlanetTableItem copy;
};
int Count(int wanted) {
  const auto* row = Zov::Table::FindPlanet(wanted);
  const auto& rows = Zov::Table::Planets();
  struct Local {
    const Zov::Table::PlanetTableItem* row;
  } local{row};
  const int id = row ? row->id : 0;
  Fixture::Later([id] { Fixture::Use(id); });
  for (const auto& each : Zov::Table::PlanetRows()) Fixture::Later([each] { Fixture::Use(each.id); });
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [row](const auto* r) { return r == row; })) +
         local.row->id;
}
