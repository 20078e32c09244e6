#pragma once
// Whether a read filled its records whole. The mapper ends the fill of a
// record at an error (a conversion out of range, a family record whose type
// key is no text) and goes on with the record that holds it, as the reading
// rules say; what reads an answer counts such stops around its read and
// takes an answer with one as unreadable, so that the starting values of the
// fields never read are not passed off as the server's.
#include <cstdint>

namespace Zov::X::detail {

// How many record fills have stopped at an error on this thread (each logged
// by the mapper's line, which names the record and the field).
uint64_t FillsEnded();

}  // namespace Zov::X::detail
