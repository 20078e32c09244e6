// A member that keeps a row through a typedef and one through a using alias.
#include "rows/fixture.h"
typedef const Zov::Table::PlanetTableItem* RowPointer;
using Row = Zov::Table::PlanetTableItem;
struct Keeper {
  RowPointer first;
  Row const  &second;
};
