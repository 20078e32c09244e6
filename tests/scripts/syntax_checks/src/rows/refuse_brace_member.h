// A member that keeps a row, initialised by braces.
#include "rows/fixture.h"
class Keeper {
  const Zov::Table::PlanetTableItem* _row{};
};
