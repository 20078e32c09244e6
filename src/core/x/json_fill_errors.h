#pragma once
// Whether a read filled its records whole. The mapper ends the fill of a
// record at an error (a conversion out of range, a family record whose type
// key is no text) and goes on with the record that holds it, as the reading
// rules say; what reads an answer counts such stops around its read and
// takes an answer with one as unreadable, so that the starting values of the
// fields never read are not passed off as the server's.
#include <cstdint>
#include <string_view>

namespace Zov::X::detail {

// How many record fills have stopped at an error on this thread (each logged
// by the mapper's line, which names the record and the field).
uint64_t FillsEnded();

// How many values this thread's fills have left unread because they were not
// of a JSON type their field takes: a text field given a number, boolean,
// list or object, a number field given an object, a record given anything but
// an object, a list given a single value, a record list's element that is no
// object, a text-keyed dictionary given a list with elements or a single
// value. The fill keeps the reading rules (the field keeps what it held); a
// reader of an answer that counts one takes the answer as unreadable, since
// what the field held would be posted as the server's. Fields that read no
// value at all (enumerations, bytes, the other integer widths, dictionaries
// keyed by numbers) count nothing; nor does a null, nor an object for a list
// (its values are the elements), nor an empty list for a dictionary.
uint64_t ValuesNotTaken();
// The wire name of the innermost field of the last value not taken on this
// thread (a list's own name for an element of it).
std::string_view NotTakenField();

}  // namespace Zov::X::detail
