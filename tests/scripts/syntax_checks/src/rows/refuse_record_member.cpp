// A member that keeps a store record by a raw pointer.
#include "data/records/fixture_records.h"
class Shown {
  const Fixture::FleetRecord* _fleet = nullptr;
};
