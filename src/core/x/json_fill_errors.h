#pragma once
// Whether a read filled its records whole. The mapper ends the fill of a
// record at an error (a conversion out of range, a family record whose type
// key is no text) and goes on with the record that holds it, as the reading
// rules say; what reads an answer counts such stops around its read and
// takes an answer with one as unreadable, so that the starting values of the
// fields never read are not passed off as the server's.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Zov::X::detail {

// The most elements one read (an answer, a message, a stored record) fills
// into the lists of its records, all lists together: a read that would go
// past it stops the fill of the record whose list does (the mapper's error
// line), so that an answer is a failed parse. An element costs up to some
// 560 bytes of records, so the bound keeps a read's records under about
// 56 MB, less than the 64 MiB body the transport accepts, where a million
// empty objects in a 3 MB answer would take 560 MB; the longest lists the
// server sends (a page of a ranking or of mails, a guild's members, the
// player's items, ships and tasks, the entities of a field area) hold
// hundreds to a few thousand elements.
inline constexpr size_t kMaxListElements = 100'000;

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
