#pragma once
// The element of a sequence with the smallest key. Elements and keys may be
// nullable (pointers, handles, optionals): a null current minimum or one with
// a null key gives way to the next element, and an element with a null key
// never wins; among equal keys the first one stays.
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace DevKit_::ExtensionLinq {

namespace detail {
template <class T>
bool IsNull(const T& value) {
  if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return value == nullptr;
  } else if constexpr (requires { value.has_value(); }) {
    return !value.has_value();
  } else if constexpr (requires { static_cast<bool>(value); } && !std::is_arithmetic_v<T>) {
    return !static_cast<bool>(value);
  } else {
    return false;
  }
}

template <class T>
decltype(auto) Deref(const T& value) {
  if constexpr (requires { *value; } && !std::is_arithmetic_v<T>) {
    return *value;
  } else {
    return (value);
  }
}
}  // namespace detail

// An empty sequence has no minimum: std::invalid_argument, as for a missing
// source or selector.
template <class Source, class Selector>
auto MinBy(const Source* source, const Selector& selector) {
  if (source == nullptr) throw std::invalid_argument("source");
  if constexpr (requires { static_cast<bool>(selector); }) {
    if (!static_cast<bool>(selector)) throw std::invalid_argument("selector");
  }
  auto it = std::begin(*source);
  const auto end = std::end(*source);
  if (it == end) throw std::invalid_argument("Sequence contains no elements");
  auto minimum = *it;
  for (++it; it != end; ++it) {
    const auto& element = *it;
    if (detail::IsNull(minimum)) {
      minimum = element;
      continue;
    }
    const auto minimumKey = selector(minimum);
    if (detail::IsNull(minimumKey)) {
      minimum = element;
      continue;
    }
    const auto elementKey = selector(element);
    if (detail::IsNull(elementKey)) continue;
    if (detail::Deref(elementKey) < detail::Deref(minimumKey)) minimum = element;
  }
  return minimum;
}

template <class Source, class Selector>
auto MinBy(const Source& source, const Selector& selector) {
  return MinBy(&source, selector);
}

}  // namespace DevKit_::ExtensionLinq
