#pragma once
// The record registry as a whole, for code that walks every record (the tests
// of what must hold for all of them). Kept out of record.h, which every
// record's header includes, because almost nothing needs it.
#include <vector>

namespace Zov::X {

class RecordInfo;

// Every record registered so far (see FindRecord), ordered by full name. A
// record is registered when its info is first built or by RegisterRecord<T>().
std::vector<const RecordInfo*> RegisteredRecords();

}  // namespace Zov::X
