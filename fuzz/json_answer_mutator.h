#pragma once
// The mutations of a server's answer that matter to the client: a field
// sent as null, a field left out, a number at its type's ends, a value of
// another type, an array where a record stood. Byte mutations of a JSON text
// almost never make these (turning a record into `null` means deleting it
// whole and typing four letters in its place), so the targets that feed
// answers into the client's calls and handlers (web answers, response
// records, socket messages) mutate their JSON part as a tree too: half of
// the mutations pick one value of the parsed answer and change it as a
// server could, the other half are libFuzzer's own byte mutations (which
// also reach the reader's handling of broken text).
//
// Each target keeps a binary prefix (a call or message selector) before its
// JSON text and says how long it is; the prefix is left to the byte
// mutations.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace ZovFuzz {

namespace JsonAnswerDetail {

// Every value of the tree with the container that holds it (none for the
// root) and its key or index there, in document order; deep trees are
// walked only to a bounded depth.
struct Place {
  nlohmann::json* value;
  nlohmann::json* holder;
  std::string key;
  size_t index;
};

inline void Collect(nlohmann::json& value, nlohmann::json* holder, const std::string& key, size_t index, int depth,
                    std::vector<Place>& out) {
  out.push_back({&value, holder, key, index});
  if (depth > 24) return;
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) Collect(it.value(), &value, it.key(), 0, depth + 1, out);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) Collect(value[i], &value, std::string(), i, depth + 1, out);
  }
}

// The ends of the number types the records hold, and the values around
// them that a sum or a conversion gets wrong.
inline nlohmann::json EdgeNumber(std::minstd_rand& random) {
  switch (random() % 12) {
    case 0: return std::numeric_limits<int64_t>::min();
    case 1: return std::numeric_limits<int64_t>::max();
    case 2: return std::numeric_limits<int32_t>::min();
    case 3: return std::numeric_limits<int32_t>::max();
    case 4: return int64_t{std::numeric_limits<int32_t>::max()} + 1;
    case 5: return std::numeric_limits<uint32_t>::max();
    case 6: return std::numeric_limits<uint64_t>::max();
    case 7: return 0;
    case 8: return -1;
    case 9: return std::numeric_limits<double>::max();
    case 10: return -std::numeric_limits<double>::max();
    default: return 0.5;
  }
}

// A value of another kind than `value` has.
inline nlohmann::json OtherKind(const nlohmann::json& value, std::minstd_rand& random) {
  switch (random() % 7) {
    case 0: return value.is_string() ? nlohmann::json(12) : nlohmann::json("12");
    case 1: return nlohmann::json::array();
    case 2: return nlohmann::json::object();
    case 3: return value.is_boolean() ? nlohmann::json(1) : nlohmann::json(true);
    case 4: return "";
    case 5: return nlohmann::json::array({value});  // an array where the record stood
    default: return EdgeNumber(random);
  }
}

inline void MutateTree(nlohmann::json& root, std::minstd_rand& random) {
  std::vector<Place> places;
  Collect(root, nullptr, std::string(), 0, 0, places);
  // The root itself is rarely worth changing: the envelope would fail first.
  const Place& at = places.size() > 1 ? places[1 + random() % (places.size() - 1)] : places[0];
  nlohmann::json& value = *at.value;
  switch (random() % 6) {
    case 0:
      value = nullptr;
      break;
    case 1:  // left out
      if (at.holder && at.holder->is_object()) {
        at.holder->erase(at.key);
      } else if (at.holder && at.holder->is_array()) {
        at.holder->erase(at.index);
      } else {
        value = nullptr;
      }
      break;
    case 2:
      value = EdgeNumber(random);
      break;
    case 3:
      value = OtherKind(value, random);
      break;
    case 4:  // one element more, or one of another element's values
      if (value.is_array() && !value.empty()) {
        nlohmann::json element = value[random() % value.size()];  // a copy: the array may move
        value.push_back(std::move(element));
      } else {
        value = *places[random() % places.size()].value;
      }
      break;
    default:  // a number one off its value, a text emptied or doubled
      if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        value = (random() & 1) ? (v == std::numeric_limits<uint64_t>::max() ? v : v + 1) : (v == 0 ? v : v - 1);
      } else if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        value = (random() & 1) ? (v == std::numeric_limits<int64_t>::max() ? v : v + 1)
                               : (v == std::numeric_limits<int64_t>::min() ? v : v - 1);
      } else if (value.is_string()) {
        value = (random() & 1) ? std::string() : value.get<std::string>() + value.get<std::string>();
      } else {
        value = nullptr;
      }
      break;
  }
}

}  // namespace JsonAnswerDetail

// The custom mutation of an input whose first `prefix` bytes are binary and
// whose rest is a JSON answer.
inline size_t MutateJsonAnswer(uint8_t* data, size_t size, size_t maxSize, unsigned int seed, size_t prefix) {
  std::minstd_rand random(seed);
  if (size <= prefix || (random() & 1) == 0) return LLVMFuzzerMutate(data, size, maxSize);
  auto tree = nlohmann::json::parse(data + prefix, data + size, nullptr, false);
  if (tree.is_discarded()) return LLVMFuzzerMutate(data, size, maxSize);
  JsonAnswerDetail::MutateTree(tree, random);
  const std::string text = tree.dump();
  if (prefix + text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data + prefix, text.data(), text.size());
  return prefix + text.size();
}

}  // namespace ZovFuzz
