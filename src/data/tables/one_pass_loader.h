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

// The scanner's bare walk of a table text, for the benchmark's floor: every
// member's name and value read as a load reads them, no plan, no row. The
// number of members, or 0 when the scanner would hand the text on. `text`
// must have the reader's padding of readable room after it.
size_t OnePassScanWalk(const char* text, size_t size);

}  // namespace Zov::Table
