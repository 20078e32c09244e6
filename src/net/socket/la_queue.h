#pragma once
// The queue between the socket's threads and the main thread: a doubly linked
// list behind its own lock. Every operation holds the lock for its whole run.
#include <cstddef>
#include <list>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Zov::Net::Socket::Utility {

template <typename T>
class LAQueue {
 public:
  size_t Count() const {
    std::lock_guard lock(lock_);
    return list_.size();
  }

  // The first item; std::logic_error (an invalid operation) when empty.
  T Peek() const {
    std::lock_guard lock(lock_);
    if (list_.empty()) throw std::logic_error("Queue empty.");
    return list_.front();
  }

  // Removes and returns the first item; std::logic_error when empty.
  T Dequeue() {
    std::lock_guard lock(lock_);
    if (list_.empty()) throw std::logic_error("Queue empty.");
    T item = std::move(list_.front());
    list_.pop_front();
    return item;
  }

  // Removes the first item into `out`; false when empty.
  bool TryDequeue(T& out) {
    std::lock_guard lock(lock_);
    if (list_.empty()) return false;
    out = std::move(list_.front());
    list_.pop_front();
    return true;
  }

  // Appends; a null item is ignored.
  void Enqueue(T item) {
    if (IsNull(item)) return;
    std::lock_guard lock(lock_);
    list_.push_back(std::move(item));
  }

  // Prepends; a null item is ignored.
  void EnqueueFirst(T item) {
    if (IsNull(item)) return;
    std::lock_guard lock(lock_);
    list_.push_front(std::move(item));
  }

  void Clear() {
    std::lock_guard lock(lock_);
    list_.clear();
  }

 private:
  static bool IsNull(const T& item) {
    if constexpr (std::is_constructible_v<bool, const T&> && requires { item == nullptr; }) {
      return item == nullptr;
    } else {
      return false;
    }
  }

  mutable std::mutex lock_;
  std::list<T> list_;
};

}  // namespace Zov::Net::Socket::Utility
