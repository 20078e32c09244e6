// A callback that keeps a row through a capture by initialiser.
#include "rows/fixture.h"
void Show(int id) {
  auto row = Zov::Table::FindPlanet(id);
  Fixture::Later([r = row] { Fixture::Use(r->id); });
}
