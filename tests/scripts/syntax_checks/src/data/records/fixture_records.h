#pragma once
// A store record, as the records under src/data/records/ are.
#include <cstdint>
namespace Fixture {
struct FleetRecord {
  int64_t id = 0;
};
}  // namespace Fixture
