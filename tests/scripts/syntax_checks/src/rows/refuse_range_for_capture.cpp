// Callbacks that keep rows of a range-for: a pointer by copy, a reference by a default capture.
#include "rows/fixture.h"
void ShowAll() {
  for (const auto* row : Zov::Table::Planets()) Fixture::Later([row] { Fixture::Use(row->id); });
  for (const auto& row : Zov::Table::PlanetRows()) {
    Fixture::Later([&] { Fixture::Use(row.id); });
  }
}
