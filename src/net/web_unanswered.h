#pragma once
// A response creates some of its record fields empty, so that a handler can
// read them without a null check. When the answer does not carry such a field,
// that empty record must not reach the data store: a target would take its
// zeros (no gold, no minerals) for the player's real state. While a call's
// success handler runs, this scope knows those records, and the handlers'
// post to the data store leaves them out. A record the answer did carry, even
// one whose values are all zero, is posted as usual. A handler that builds a
// record from a plain number of the answer asks whether the answer carried it.
#include <string_view>

namespace Zov::X {
struct AbsentRecords;
}

namespace Zov::Net::Web {

class UnansweredRecords {
 public:
  // The record fields of a response that hold a record although the answer
  // had no member of that name, as the reading of the answer marked them
  // (`absent`, kept by the response: the answer is not read again).
  explicit UnansweredRecords(const Zov::X::AbsentRecords& absent);
  ~UnansweredRecords();
  UnansweredRecords(const UnansweredRecords&) = delete;
  UnansweredRecords& operator=(const UnansweredRecords&) = delete;

  // Whether `record` (its most derived object) is one of the records of the
  // open scope; false when no scope is open.
  static bool Holds(const void* record);
  // Whether the answer of the innermost open scope has this top-level key;
  // true when no scope is open or the body could not be read.
  static bool Carries(std::string_view key);

 private:
  const Zov::X::AbsentRecords& _absent;
  UnansweredRecords* _outer = nullptr;
};

}  // namespace Zov::Net::Web
