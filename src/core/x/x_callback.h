#pragma once
// The X framework's callback types: multicast callables. Several functions can
// be combined into one callback; invoking it calls them in the order they were
// added. Copies share their functions, so a callback can be removed again with
// a copy of what was added:
//
//   XCallback<> done = [] { ... };
//   onFinish += done;  ...  onFinish -= done;
//
// `XCallback` without arguments is spelled `XCallback<>` in C++, because the
// one-argument-free type and the generic ones share a name.
//
// An empty callback is the "none" of the callers: invoking it does nothing.
// Invoking runs over the functions as they were when the call began, so a
// function may add or remove callbacks (itself too) while it runs. A function
// that throws stops the ones after it, and the exception reaches the caller.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <typename... Args>
class XCallback {
 public:
  using Function = std::function<void(Args...)>;

  XCallback() = default;
  XCallback(std::nullptr_t) {}  // NOLINT: reads as the callers' "none"
  template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, XCallback> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_v<F&, Args...>)
  XCallback(F&& f) {  // NOLINT: a function converts to a callback, as callers pass lambdas
    list_.push_back(std::make_shared<const Function>(std::forward<F>(f)));
  }

  // Appends every function of `other`.
  XCallback& operator+=(const XCallback& other) {
    list_.insert(list_.end(), other.list_.begin(), other.list_.end());
    return *this;
  }
  // Removes the last run of functions equal to all of `other`'s, in order;
  // nothing when there is no such run.
  XCallback& operator-=(const XCallback& other) {
    const size_t n = other.list_.size();
    if (n == 0 || n > list_.size()) return *this;
    for (size_t start = list_.size() - n + 1; start-- > 0;) {
      bool match = true;
      for (size_t i = 0; i < n && match; ++i) match = list_[start + i] == other.list_[i];
      if (match) {
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(start),
                    list_.begin() + static_cast<std::ptrdiff_t>(start + n));
        break;
      }
    }
    return *this;
  }
  friend XCallback operator+(XCallback a, const XCallback& b) { return a += b; }
  friend XCallback operator-(XCallback a, const XCallback& b) { return a -= b; }

  explicit operator bool() const { return !list_.empty(); }
  // Two callbacks are equal when they hold the same functions in the same order.
  friend bool operator==(const XCallback& a, const XCallback& b) { return a.list_ == b.list_; }

  size_t Count() const { return list_.size(); }

  void Invoke(Args... args) const {
    if (list_.empty()) return;
    const auto snapshot = list_;
    for (const auto& f : snapshot) (*f)(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  std::vector<std::shared_ptr<const Function>> list_;
};

using XCallback_Bool = XCallback<bool>;
using XCallback_Int = XCallback<int32_t>;
