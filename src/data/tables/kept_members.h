#pragma once
// The members a row keeps as text beyond its columns (the language rows keep
// every member, so that a language without a column is found too), packed as
// the loader meets them: for each member its name's length, its name, its
// text's length and its text, the lengths as four bytes. A number's text is
// written straight into the packing, so a row's members cost one copy into
// one reused buffer and one copy of the whole into the table's block; once
// the buffer has grown to the longest row nothing is allocated per row.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/table_convert.h"

namespace Zov::Table {

class KeptMembers {
 public:
  static constexpr size_t kLengthBytes = sizeof(uint32_t);

  // Starts the next row.
  void clear() {
    used_ = 0;
    names_seen_ = 0;
    may_repeat_ = false;
  }

  // A member whose text is `text` (a string's text, a nested value's JSON text).
  void Add(std::string_view name, std::string_view text) {
    char* out = Room(name, 2 * kLengthBytes + name.size() + text.size());
    out = Put(out, name);
    Put(out, text);
  }
  void AddBool(std::string_view name, bool value) { Add(name, value ? std::string_view("True") : std::string_view("False")); }
  void AddNull(std::string_view name) { Add(name, std::string_view()); }
  // An integer member as its invariant text (as std::to_string writes it).
  void AddInteger(std::string_view name, int64_t value) {
    constexpr size_t kMaxDigits = 20;  // with the sign
    char* out = Put(Room(name, 2 * kLengthBytes + name.size() + kMaxDigits), name);
    char* digits = out + kLengthBytes;
    char* end = std::to_chars(digits, digits + kMaxDigits, value).ptr;
    const uint32_t length = static_cast<uint32_t>(end - digits);
    std::memcpy(out, &length, kLengthBytes);
    used_ -= kMaxDigits - length;  // the room not written
  }
  // A number with a fraction as its shortest invariant text.
  void AddDouble(std::string_view name, double value) { Add(name, Convert::DoubleToText(value)); }

  // The row's members packed, a repeated name at its first place with its
  // last text. Valid until the next change.
  std::string_view Packed() {
    if (!may_repeat_) return std::string_view(data_.get(), used_);
    return Unique();
  }

  // Calls visit(name, text) for each member of `packed` until it answers false.
  template <typename Visit>
  static void ForEach(std::string_view packed, Visit&& visit) {
    size_t at = 0;
    auto part = [&] {
      uint32_t length = 0;
      std::memcpy(&length, packed.data() + at, kLengthBytes);
      const std::string_view view(packed.data() + at + kLengthBytes, length);
      at += kLengthBytes + length;
      return view;
    };
    while (at < packed.size()) {
      const std::string_view name = part();
      const std::string_view text = part();
      if (!visit(name, text)) return;
    }
  }

 private:
  static char* Put(char* out, std::string_view part) {
    const uint32_t length = static_cast<uint32_t>(part.size());
    std::memcpy(out, &length, kLengthBytes);
    if (length > 0) std::memcpy(out + kLengthBytes, part.data(), length);
    return out + kLengthBytes + length;
  }

  // Room for `bytes` more at the end of the packing. Notes whether `name`
  // may repeat an earlier one: each name marks one of 64 bits by its size
  // and its outer bytes, so rows with distinct names (nearly all) are packed
  // without any compare, and a marked bit sends the row through Unique.
  char* Room(std::string_view name, size_t bytes) {
    const size_t mix = name.empty() ? 0 : name.size() * 131 + static_cast<unsigned char>(name.front()) * 31 +
                                              static_cast<unsigned char>(name.back());
    const uint64_t bit = uint64_t{1} << (mix & 63);
    may_repeat_ = may_repeat_ || (names_seen_ & bit) != 0;
    names_seen_ |= bit;
    if (used_ + bytes > capacity_) Grow(used_ + bytes);
    char* out = data_.get() + used_;
    used_ += bytes;
    return out;
  }

  void Grow(size_t needed) {
    size_t capacity = capacity_ == 0 ? 256 : capacity_;
    while (capacity < needed) capacity *= 2;
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (used_ > 0) std::memcpy(grown.get(), data_.get(), used_);
    data_ = std::move(grown);
    capacity_ = capacity;
  }

  // The packing again without repeats, in the second buffer.
  std::string_view Unique() {
    entries_.clear();
    size_t bytes = 0;
    ForEach(std::string_view(data_.get(), used_), [&](std::string_view name, std::string_view text) {
      for (auto& entry : entries_) {
        if (entry.first == name) {
          bytes += text.size() - entry.second.size();
          entry.second = text;
          return true;
        }
      }
      entries_.emplace_back(name, text);
      bytes += 2 * kLengthBytes + name.size() + text.size();
      return true;
    });
    if (unique_.size() < bytes) unique_.resize(bytes);
    char* out = unique_.data();
    for (const auto& [name, text] : entries_) out = Put(Put(out, name), text);
    return std::string_view(unique_.data(), bytes);
  }

  std::unique_ptr<char[]> data_;
  size_t capacity_ = 0;
  size_t used_ = 0;
  uint64_t names_seen_ = 0;
  bool may_repeat_ = false;
  std::vector<std::pair<std::string_view, std::string_view>> entries_;  // Unique's members
  std::vector<char> unique_;
};

}  // namespace Zov::Table
