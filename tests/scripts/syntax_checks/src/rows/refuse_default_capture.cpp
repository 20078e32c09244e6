// A callback that keeps a parameter's row through a default capture.
#include "rows/fixture.h"
void Show(const Zov::Table::PlanetTableItem* row) {
  Fixture::Later([=]() { Fixture::Use(row->id); });
}
