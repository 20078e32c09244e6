#pragma once
// Answers changed one field at a time, for the tests of what a server may
// send: each field of a sample (its nested records' included, nearest the top
// first) sent as null, left out, and (a number) at each end of the type of the
// record field it fills. JSON carries no NaN or infinity: the largest finite
// numbers stand for them.
#include <cstdint>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/x/record.h"

namespace ZovTest {

using Json = nlohmann::ordered_json;
using Zov::X::TypeKind;
using Zov::X::TypeOps;

// One field of an answer: where it is and the type of the record field it fills
// (null where the declared records do not tell, as in a family's own fields).
struct AnswerField {
  Json::json_pointer at;
  const TypeOps* type = nullptr;
};

// The type a JSON value under `type` is read into: a record's class for an
// object, the element or value type for a list's elements and a dictionary's values.
inline const Zov::X::RecordInfo* RecordOf(const TypeOps* type) {
  if (!type) return nullptr;
  if (type->kind == TypeKind::Record || type->kind == TypeKind::RecordPtr) return &type->record();
  return nullptr;
}

// The answer's fields, breadth first, at most `cap`: each member of an object
// (a record's field or a dictionary's entry) and the first element of each list.
inline std::vector<AnswerField> FieldsOf(const Json& answer, const Zov::X::RecordInfo& response, size_t cap) {
  struct Open {
    Json::json_pointer at;
    const Json* value;
    const Zov::X::RecordInfo* record;  // the object's class, when it is a record
    const TypeOps* entries;            // the values' type, when it is a dictionary or a list
  };
  std::vector<AnswerField> fields;
  std::deque<Open> open{{Json::json_pointer(), &answer, &response, nullptr}};
  while (!open.empty() && fields.size() < cap) {
    Open node = open.front();
    open.pop_front();
    auto visit = [&](const Json::json_pointer& at, const Json& value, const TypeOps* type) {
      if (fields.size() >= cap) return;
      fields.push_back({at, type});
      if (value.is_object()) {
        const TypeOps* entries = type && type->kind == TypeKind::Map ? type->inner : nullptr;
        open.push_back({at, &value, RecordOf(type), entries});
      } else if (value.is_array() && !value.empty()) {
        open.push_back({at, &value, nullptr, type && type->kind == TypeKind::List ? type->inner : nullptr});
      }
    };
    if (node.value->is_array()) {
      visit(node.at / 0, node.value->front(), node.entries);
      continue;
    }
    for (auto member = node.value->begin(); member != node.value->end(); ++member) {
      const TypeOps* type = node.entries;
      if (node.record) {
        const Zov::X::FieldInfo* field = node.record->FindField(member.key());
        type = field ? &field->Type() : nullptr;
      }
      visit(node.at / member.key(), member.value(), type);
    }
  }
  return fields;
}

// The two ends of the numbers a field of `type` holds (64-bit integers where
// the type is not known).
inline std::vector<Json> EndsOf(const TypeOps* type) {
  TypeKind kind = type ? type->kind : TypeKind::Int64;
  if ((kind == TypeKind::Enum || kind == TypeKind::Optional) && type->inner) kind = type->inner->kind;
  switch (kind) {
    case TypeKind::Bool: return {};
    case TypeKind::Int8: return {std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max()};
    case TypeKind::UInt8: return {0, std::numeric_limits<uint8_t>::max()};
    case TypeKind::Int16: return {std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()};
    case TypeKind::UInt16: return {0, std::numeric_limits<uint16_t>::max()};
    case TypeKind::Int32: return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    case TypeKind::UInt32: return {0, std::numeric_limits<uint32_t>::max()};
    case TypeKind::UInt64: return {0, std::numeric_limits<uint64_t>::max()};
    case TypeKind::Float: return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    case TypeKind::Double: return {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};
    default: return {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
  }
}

// One changed answer: what was done to which field.
struct Variant {
  std::string what;
  std::string body;
};

inline std::vector<Variant> VariantsOf(const std::string& sample, const Zov::X::RecordInfo& response, size_t cap) {
  const Json answer = Json::parse(sample, nullptr, false);
  std::vector<Variant> variants;
  if (!answer.is_object()) return variants;
  for (const AnswerField& field : FieldsOf(answer, response, cap)) {
    const std::string at = field.at.to_string();
    Json nulled = answer;
    nulled[field.at] = nullptr;
    variants.push_back({at + " null", nulled.dump()});
    Json removed = answer;
    const Json::json_pointer parent = field.at.parent_pointer();
    if (removed[parent].is_object()) {
      removed[parent].erase(field.at.back());
    } else {
      removed[parent].erase(0);
    }
    variants.push_back({at + " left out", removed.dump()});
    if (answer[field.at].is_number()) {
      for (const Json& end : EndsOf(field.type)) {
        Json ended = answer;
        ended[field.at] = end;
        variants.push_back({at + " = " + end.dump(), ended.dump()});
      }
    }
  }
  return variants;
}

}  // namespace ZovTest
