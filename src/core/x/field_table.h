#pragma once
// A record class's fields as one dense table, for the loops that visit every
// field of many objects: the mapper reads each field's kind and place here
// instead of following the field's type pointer and calling its access
// function. Kept beside record.h rather than in it (and included by those
// loops' .cpp files only), so the table can change without rebuilding every
// unit that includes record.h.
#include <cstdint>
#include <string_view>

#include "core/x/record.h"

namespace Zov::X {

struct FieldEntry {
  std::string_view name;
  const TypeOps* type = nullptr;
  const FieldInfo* field = nullptr;
  // The field's byte distance from the object's XObject. A member reached
  // through the record's chain of bases sits at a constant distance for the
  // class; the table takes it only where two objects of the class agree on it,
  // and keeps `field`'s access function otherwise.
  int32_t offset = 0;
  bool by_offset = false;
  TypeKind kind = TypeKind::Bool;   // type->kind
  TypeKind inner = TypeKind::Bool;  // type->inner->kind for a list, dictionary, optional or enum; else kind
  uint32_t options = 0;

  void* In(XObject& object) const {
    return by_offset ? reinterpret_cast<char*>(&object) + offset : field->Get(object);
  }
};

// The field table of `info` (one entry per field, in Fields() order), made on
// the first call from `object`, an instance of that class, and kept for the
// program's life as record infos are. Thread-safe.
const FieldEntry* FieldTableOf(const RecordInfo& info, const XObject& object);

}  // namespace Zov::X
