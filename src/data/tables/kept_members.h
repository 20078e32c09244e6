#pragma once
// The members a row keeps as text beyond its columns (the language rows keep
// every member, so that a language without a column is found too), packed as
// the loader meets them: for each member its name's length, its name, its
// text's length, its text and a NUL, the lengths as four bytes. A number's
// text is written straight into the packing.
//
// During a table load (a LoadArenaScope on the thread) the packing is
// written straight into the arena the row is made in, so a row's members
// cost one copy: the row takes the packing where it is (KeepMembers), and a
// text column loaded from a member right after it was added borrows the
// member's text there instead of a copy of its own (RowArena::NoteCopy).
// Outside a load, one reused buffer holds the packing, which the row copies.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/table_convert.h"
#include "data/tables/x_json_table.h"

namespace Zov::Table {

class KeptMembers {
 public:
  static constexpr size_t kLengthBytes = sizeof(uint32_t);

  // Starts the next row.
  void clear() {
    used_ = 0;
    names_seen_ = 0;
    may_repeat_ = false;
    arena_ = nullptr;
  }

  // A member whose text is `text` (a string's text, a nested value's JSON text).
  void Add(std::string_view name, std::string_view text) {
    char* out = Room(name, 2 * kLengthBytes + name.size() + text.size() + 1);
    out = Put(out, name);
    const uint32_t length = static_cast<uint32_t>(text.size());
    std::memcpy(out, &length, kLengthBytes);
    char* copy = out + kLengthBytes;
    Copy(copy, text.data(), length);
    copy[length] = '\0';
    if (arena_ != nullptr) arena_->NoteCopy(text.data(), text.size(), copy);
  }
  void AddBool(std::string_view name, bool value) { Add(name, value ? std::string_view("True") : std::string_view("False")); }
  void AddNull(std::string_view name) { Add(name, std::string_view()); }
  // An integer member as its invariant text (as std::to_string writes it).
  void AddInteger(std::string_view name, int64_t value) {
    char digits[kMaxDigits];
    Add(name, IntegerText(value, digits));
  }
  // A number with a fraction as its shortest invariant text.
  void AddDouble(std::string_view name, double value) { Add(name, Convert::DoubleToText(value)); }

  // The row's members packed, a repeated name at its first place with its
  // last text; the byte after it is a NUL. Valid until the next change; in
  // the load's arena (PackedIn) as long as that arena's rows. Called once the
  // row's columns are filled.
  std::string_view Packed() {
    // The row's columns are filled: no text loaded after this borrows a member's.
    if (arena_ != nullptr) arena_->NoteCopy(nullptr, 0, nullptr);
    if (may_repeat_) return Unique();
    if (used_ == 0) return std::string_view();
    return std::string_view(base_, used_ - 1);  // the last text's NUL ends it
  }
  // Whether Packed() lies in `arena`, to be borrowed there by a row made in it.
  bool PackedIn(const RowArena* arena) const { return arena_ != nullptr && arena_ == arena && !may_repeat_; }

  // Calls visit(name, text) for each member of `packed` until it answers false.
  template <typename Visit>
  static void ForEach(std::string_view packed, Visit&& visit) {
    size_t at = 0;
    auto part = [&](size_t after) {
      uint32_t length = 0;
      std::memcpy(&length, packed.data() + at, kLengthBytes);
      const std::string_view view(packed.data() + at + kLengthBytes, length);
      at += kLengthBytes + length + after;
      return view;
    };
    while (at < packed.size()) {
      const std::string_view name = part(0);
      const std::string_view text = part(1);
      if (!visit(name, text)) return;
    }
  }

  // The digits of `value` as std::to_string writes them, at the end of `out`.
  static constexpr size_t kMaxDigits = 20;  // with the sign
  static std::string_view IntegerText(int64_t value, char (&out)[kMaxDigits]) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    uint64_t n = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* p = out + kMaxDigits;
    while (n >= 100) {
      const size_t pair = static_cast<size_t>(n % 100) * 2;
      n /= 100;
      p -= 2;
      std::memcpy(p, kPairs + pair, 2);
    }
    if (n >= 10) {
      p -= 2;
      std::memcpy(p, kPairs + n * 2, 2);
    } else {
      *--p = static_cast<char>('0' + n);
    }
    if (value < 0) *--p = '-';
    return std::string_view(p, static_cast<size_t>(out + kMaxDigits - p));
  }

 private:
  static char* Put(char* out, std::string_view part) {
    const uint32_t length = static_cast<uint32_t>(part.size());
    std::memcpy(out, &length, kLengthBytes);
    Copy(out + kLengthBytes, part.data(), length);
    return out + kLengthBytes + length;
  }
  // A copy of `size` bytes; the short ones (member names, most texts) in
  // line, by two overlapping words, reading and writing only those bytes.
  static void Copy(char* out, const char* from, size_t size) {
    if (size > 16) {
      std::memcpy(out, from, size);
    } else if (size >= 8) {
      uint64_t head, tail;
      std::memcpy(&head, from, 8);
      std::memcpy(&tail, from + size - 8, 8);
      std::memcpy(out, &head, 8);
      std::memcpy(out + size - 8, &tail, 8);
    } else if (size >= 4) {
      uint32_t head, tail;
      std::memcpy(&head, from, 4);
      std::memcpy(&tail, from + size - 4, 4);
      std::memcpy(out, &head, 4);
      std::memcpy(out + size - 4, &tail, 4);
    } else if (size > 0) {
      out[0] = from[0];
      out[size / 2] = from[size / 2];
      out[size - 1] = from[size - 1];
    }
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
    if (used_ == 0) {
      arena_ = LoadArenaScope::Current();
      if (arena_ == nullptr) base_ = data_.get();
    }
    if (arena_ != nullptr) {
      if (used_ == 0 || !arena_->Extend(base_ + used_, bytes)) MoveInArena(used_ + bytes);
    } else if (used_ + bytes > capacity_) {
      Grow(used_ + bytes);
    }
    char* out = base_ + used_;
    used_ += bytes;
    return out;
  }

  // The packing so far into fresh room of the arena, with `needed` bytes
  // claimed: where the row begins, or when something else took the room
  // after it or its block is full. What it leaves behind stays unchanged
  // (a column may borrow a text there).
  void MoveInArena(size_t needed) {
    char* moved = static_cast<char*>(arena_->Allocate(needed, 1));
    if (used_ > 0) std::memcpy(moved, base_, used_);
    base_ = moved;
  }

  void Grow(size_t needed) {
    size_t capacity = capacity_ == 0 ? 256 : capacity_;
    while (capacity < needed) capacity *= 2;
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (used_ > 0) std::memcpy(grown.get(), data_.get(), used_);
    data_ = std::move(grown);
    base_ = data_.get();
    capacity_ = capacity;
  }

  // The packing again without repeats, in the second buffer.
  std::string_view Unique() {
    entries_.clear();
    size_t bytes = 0;
    ForEach(std::string_view(base_, used_ - 1), [&](std::string_view name, std::string_view text) {
      for (auto& entry : entries_) {
        if (entry.first == name) {
          bytes += text.size() - entry.second.size();
          entry.second = text;
          return true;
        }
      }
      entries_.emplace_back(name, text);
      bytes += 2 * kLengthBytes + name.size() + text.size() + 1;
      return true;
    });
    if (unique_.size() < bytes) unique_.resize(bytes);
    char* out = unique_.data();
    for (const auto& [name, text] : entries_) {
      out = Put(Put(out, name), text);
      *out++ = '\0';
    }
    return std::string_view(unique_.data(), bytes - 1);
  }

  std::unique_ptr<char[]> data_;  // the packing outside a load
  size_t capacity_ = 0;
  char* base_ = nullptr;          // where the packing is: data_ or the load's arena
  RowArena* arena_ = nullptr;     // the load's arena the packing is in, or null
  size_t used_ = 0;
  uint64_t names_seen_ = 0;
  bool may_repeat_ = false;
  std::vector<std::pair<std::string_view, std::string_view>> entries_;  // Unique's members
  std::vector<char> unique_;
};

}  // namespace Zov::Table
