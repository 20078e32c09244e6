#pragma once
// The conversion of one JSON value into a number column, shared by the tree
// filler (json_dynamic_parser.cpp) and the one-pass loader, so that both loads
// keep one set of rules and one set of error texts.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/x/record.h"
#include "data/tables/table_convert.h"

namespace Zov::Table::detail {

inline constexpr const char* kColumnCastMessage = "Object cannot be converted to a number.";
// The error line of a value that did not convert for its column ({0} the row
// class, {1} the column, {2} the reason, {3} the value), and how many bytes of
// the value it quotes.
inline constexpr const char* kColumnFailureLine = "jsonDynamicParser() Exception.   {0}.{1}({3})   {2}";
inline constexpr size_t kMaxLoggedColumnValue = 200;

// Whether `column` is a number column FillNumberColumn stores.
constexpr bool IsNumberColumn(X::TypeKind column) {
  return column == X::TypeKind::Int32 || column == X::TypeKind::Float || column == X::TypeKind::Double;
}

// Stores the value into an int32, float or double column by the invariant
// rules: integers and doubles in range, number texts parsed, booleans as 1 or
// 0; false with `message` set when it does not convert (the column keeps its
// value). `Kind` is a value kind with Int64, Double, String and Bool; `V` has
// `integer`, `number` (set for integers too), `text` and `boolean`.
template <typename Kind, typename V>
bool FillNumberColumn(X::TypeKind column, void* slot, Kind kind, const V& v, const char*& message) {
  switch (column) {
    case X::TypeKind::Int32: {
      int32_t& out = *static_cast<int32_t*>(slot);
      switch (kind) {
        case Kind::Int64:
          if (v.integer < std::numeric_limits<int32_t>::min() || v.integer > std::numeric_limits<int32_t>::max()) {
            message = Convert::kInt32OverflowMessage;
            return false;
          }
          out = static_cast<int32_t>(v.integer);
          return true;
        case Kind::Double:
          if (!Convert::DoubleToInt32(v.number, out)) {
            message = Convert::kInt32OverflowMessage;
            return false;
          }
          return true;
        case Kind::String: {
          int32_t n = 0;
          switch (Convert::ParseInt32(v.text, n)) {
            case Convert::ParseResult::Ok: out = n; return true;
            case Convert::ParseResult::Overflow: message = Convert::kInt32OverflowMessage; return false;
            case Convert::ParseResult::Format: break;
          }
          message = Convert::kFormatMessage;
          return false;
        }
        case Kind::Bool: out = v.boolean ? 1 : 0; return true;
        default: message = kColumnCastMessage; return false;
      }
    }
    case X::TypeKind::Float: {
      float& out = *static_cast<float*>(slot);
      switch (kind) {
        // Straight from the integer, so the nearest single is not rounded twice.
        case Kind::Int64: out = static_cast<float>(v.integer); return true;
        case Kind::Double: out = static_cast<float>(v.number); return true;
        case Kind::Bool: out = v.boolean ? 1.0f : 0.0f; return true;
        case Kind::String: {
          float f = 0;
          if (Convert::ParseFloat(v.text, f, true) != Convert::ParseResult::Ok) {
            message = Convert::kFormatMessage;
            return false;
          }
          out = f;
          return true;
        }
        default: message = kColumnCastMessage; return false;
      }
    }
    case X::TypeKind::Double: {
      double& out = *static_cast<double*>(slot);
      switch (kind) {
        case Kind::Int64:
        case Kind::Double: out = v.number; return true;
        case Kind::Bool: out = v.boolean ? 1.0 : 0.0; return true;
        case Kind::String: {
          double d = 0;
          if (Convert::ParseDouble(v.text, d, true) != Convert::ParseResult::Ok) {
            message = Convert::kFormatMessage;
            return false;
          }
          out = d;
          return true;
        }
        default: message = kColumnCastMessage; return false;
      }
    }
    default: return true;
  }
}

}  // namespace Zov::Table::detail
