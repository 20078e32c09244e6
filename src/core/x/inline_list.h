#pragma once
// A list of plain values with room for its first N inside itself: a record's
// short list of numbers (a map cell's two coordinates) is filled, copied and
// freed without the allocator, while a longer one still grows on the heap.
// It reads and writes as a std::vector of the same values does (the record
// mapper and writer see it as a list), compares equal to one with the same
// elements, and converts to and from one where a reader wants a vector.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zov::X {

template <typename T, size_t N>
class InlineList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>,
                "InlineList holds plain values only");
  static_assert(N > 0, "InlineList needs room for one value at least");

 public:
  // The record mapper and writer treat the type as a list (core/x/record.h).
  using ZovRecordList = void;
  using value_type = T;
  using size_type = size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;

  InlineList() noexcept = default;
  InlineList(std::initializer_list<T> values) { Assign(values.begin(), values.size()); }
  // Implicit, so that a vector read elsewhere is stored as it stands.
  InlineList(const std::vector<T>& values) { Assign(values.data(), values.size()); }  // NOLINT
  InlineList(const InlineList& other) { Assign(other.data(), other.size()); }
  InlineList(InlineList&& other) noexcept { Take(other); }
  ~InlineList() { Free(); }

  InlineList& operator=(const InlineList& other) {
    if (this != &other) Assign(other.data(), other.size());
    return *this;
  }
  InlineList& operator=(InlineList&& other) noexcept {
    if (this != &other) {
      Free();
      Take(other);
    }
    return *this;
  }
  InlineList& operator=(std::initializer_list<T> values) {
    Assign(values.begin(), values.size());
    return *this;
  }

  // A reader that wants the values as a vector gets a copy of them.
  operator std::vector<T>() const { return std::vector<T>(begin(), end()); }  // NOLINT
  std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

  size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  size_t capacity() const noexcept { return capacity_; }
  T* data() noexcept { return heap_ ? heap_ : inline_; }
  const T* data() const noexcept { return heap_ ? heap_ : inline_; }

  T* begin() noexcept { return data(); }
  T* end() noexcept { return data() + size_; }
  const T* begin() const noexcept { return data(); }
  const T* end() const noexcept { return data() + size_; }
  const T* cbegin() const noexcept { return begin(); }
  const T* cend() const noexcept { return end(); }

  T& operator[](size_t i) noexcept { return data()[i]; }
  const T& operator[](size_t i) const noexcept { return data()[i]; }
  T& at(size_t i) {
    if (i >= size_) throw std::out_of_range("InlineList::at");
    return data()[i];
  }
  const T& at(size_t i) const {
    if (i >= size_) throw std::out_of_range("InlineList::at");
    return data()[i];
  }
  T& front() noexcept { return data()[0]; }
  const T& front() const noexcept { return data()[0]; }
  T& back() noexcept { return data()[size_ - 1]; }
  const T& back() const noexcept { return data()[size_ - 1]; }

  void reserve(size_t count) {
    if (count > capacity_) Grow(count);
  }
  void clear() noexcept { size_ = 0; }
  void push_back(const T& value) {
    const T copy = value;  // `value` may live in the room a growth frees
    if (size_ == capacity_) Grow(NextCapacity(size_ + 1));
    data()[size_++] = copy;
  }
  template <typename... A>
  T& emplace_back(A&&... args) {
    const T made(std::forward<A>(args)...);
    if (size_ == capacity_) Grow(NextCapacity(size_ + 1));
    T& slot = data()[size_++];
    slot = made;
    return slot;
  }
  void pop_back() noexcept { --size_; }
  void resize(size_t count, const T& value = T()) {
    const T copy = value;
    if (count > capacity_) Grow(count);
    for (size_t i = size_; i < count; ++i) data()[i] = copy;
    size_ = static_cast<uint32_t>(count);
  }

  friend bool operator==(const InlineList& a, const InlineList& b) { return Same(a, b.data(), b.size()); }
  friend bool operator==(const InlineList& a, const std::vector<T>& b) { return Same(a, b.data(), b.size()); }

 private:
  static bool Same(const InlineList& a, const T* b, size_t n) { return a.size() == n && std::equal(a.begin(), a.end(), b); }

  size_t NextCapacity(size_t needed) const { return std::max(needed, size_t{capacity_} * 2); }

  void Assign(const T* values, size_t n) {
    if (n > capacity_) {
      // The old room goes only after the copy: `values` may be inside it.
      T* room = std::allocator<T>().allocate(n);
      if (n) std::memcpy(room, values, n * sizeof(T));
      Free();
      heap_ = room;
      capacity_ = static_cast<uint32_t>(n);
    } else if (n) {
      std::memmove(data(), values, n * sizeof(T));
    }
    size_ = static_cast<uint32_t>(n);
  }

  void Grow(size_t count) {
    if (count > UINT32_MAX) throw std::length_error("InlineList: too many values");
    T* room = std::allocator<T>().allocate(count);
    if (size_) std::memcpy(room, data(), size_ * sizeof(T));
    Free();
    heap_ = room;
    capacity_ = static_cast<uint32_t>(count);
  }

  void Free() noexcept {
    if (heap_) std::allocator<T>().deallocate(heap_, capacity_);
    heap_ = nullptr;
    capacity_ = N;
  }

  void Take(InlineList& other) noexcept {
    size_ = other.size_;
    if (other.heap_) {
      heap_ = other.heap_;
      capacity_ = other.capacity_;
      other.heap_ = nullptr;
      other.capacity_ = N;
    } else if (size_) {
      std::memcpy(inline_, other.inline_, size_ * sizeof(T));
    }
    other.size_ = 0;
  }

  T* heap_ = nullptr;  // the values' room when they outgrew inline_
  uint32_t size_ = 0;
  uint32_t capacity_ = N;
  T inline_[N] = {};
};

}  // namespace Zov::X
