// What the one-pass table loader tells beyond its rows.
#pragma once

#include <cstddef>

namespace Zov::Table {

// How many texts this thread's loads took by the flat-row scanner and how
// many the scanner handed to the on-demand reader, which took them (texts
// both refused went on to the tree load). Tests read it to see which way a
// text went.
struct OnePassLoadCounts {
  size_t scanned = 0;
  size_t read_on_demand = 0;
};
OnePassLoadCounts& OnePassLoadCountsOfThread();

}  // namespace Zov::Table
