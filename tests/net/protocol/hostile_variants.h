#pragma once
// Answers changed one field at a time, for the tests of what a server may
// send: each field of a sample (its nested records' included, nearest the top
// first) sent as null, left out, (a number) at each end of the type of the
// record field it fills, and as a value of each other JSON type. JSON carries
// no NaN or infinity: the largest finite numbers stand for them.
//
// A value of another type carries the field's value where that type can
// (a number as its text, a boolean as 1 or 0 or "True", a list as an object
// of its elements), so that an answer the records take whole reads as the
// sample does (or as the sample with the number a boolean stands for): the
// variant's `same`. Where the type cannot carry it (a text as a number, a
// record as a list), a record that took it would read otherwise.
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

// One changed answer: what was done to which field, and for a value of
// another type the answer it must read as when its records take it whole.
struct Variant {
  std::string what;
  std::string body;
  std::string same;  // empty but for a value of another type
};

// The text a text element or dictionary value takes of any value.
inline std::string TextForm(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  return value.dump();
}

// A JSON value of another type than `value`'s (null aside), each with the
// value the field must then read as: `value` itself where the other type
// carries it, the number a boolean stands for where it stands for a number,
// and for a text the text form of the other value (which a text element
// takes; a text field takes none).
inline std::vector<std::pair<Json, Json>> OtherTypesOf(const Json& value) {
  std::vector<Json> others;
  if (value.is_null()) return {};
  if (!value.is_boolean()) others.push_back(value.is_number() ? value != Json(0) : true);
  if (!value.is_number()) {
    const Json number =
        value.is_string() ? Json::parse(value.get<std::string>(), nullptr, false) : Json(value.is_boolean() && value.get<bool>() ? 1 : 0);
    others.push_back(number.is_number() ? number : Json(1));
  }
  if (!value.is_string()) others.push_back(TextForm(value));
  if (!value.is_array()) others.push_back(Json::array({value}));
  if (!value.is_object()) {
    Json keyed = Json::object();
    if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) keyed[std::to_string(i)] = value[i];
    } else {
      keyed["value"] = value;
    }
    others.push_back(keyed);
  }
  std::vector<std::pair<Json, Json>> read;
  for (const Json& other : others) {
    if (value.is_string()) {
      read.push_back({other, TextForm(other)});
    } else if (value.is_number() && other.is_boolean()) {
      read.push_back({other, other.get<bool>() ? 1 : 0});  // a number other than 0 and 1 reads as 1 from true
    } else {
      read.push_back({other, value});
    }
  }
  return read;
}

inline std::vector<Variant> VariantsOf(const std::string& sample, const Zov::X::RecordInfo& response, size_t cap) {
  const Json answer = Json::parse(sample, nullptr, false);
  std::vector<Variant> variants;
  if (!answer.is_object()) return variants;
  for (const AnswerField& field : FieldsOf(answer, response, cap)) {
    const std::string at = field.at.to_string();
    Json nulled = answer;
    nulled[field.at] = nullptr;
    variants.push_back({at + " null", nulled.dump(), ""});
    Json removed = answer;
    const Json::json_pointer parent = field.at.parent_pointer();
    if (removed[parent].is_object()) {
      removed[parent].erase(field.at.back());
    } else {
      removed[parent].erase(0);
    }
    variants.push_back({at + " left out", removed.dump(), ""});
    if (answer[field.at].is_number()) {
      for (const Json& end : EndsOf(field.type)) {
        Json ended = answer;
        ended[field.at] = end;
        variants.push_back({at + " = " + end.dump(), ended.dump(), ""});
      }
    }
    for (const auto& [other, reads] : OtherTypesOf(answer[field.at])) {
      Json changed = answer;
      changed[field.at] = other;
      Json same = answer;
      same[field.at] = reads;
      variants.push_back({at + " as " + other.dump(), changed.dump(), same.dump()});
    }
  }
  return variants;
}

}  // namespace ZovTest
