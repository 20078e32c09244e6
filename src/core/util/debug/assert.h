#pragma once
// Value checks that log what is wrong and carry on with a corrected value.
#include <memory>
#include <type_traits>

#include "core/util/debug/debug.h"

namespace Zov::Utility::Assert {

class Valid {
 public:
  // max(0, value); logs "Value is negative number." when value < 0.
  static int ZeroOrMore(int value);
  static float ZeroOrPositive(float value);
  // value clamped to min..max; logs "Value is out of range." when it had to change.
  static int Clamp(int value, int min, int max);
};

class Ex {
 public:
  // Marks a branch that should never run.
  static void NoEntry();
  // Logs "Target is null." when `target` is null.
  template <typename T>
  static void NotNull(const T& target) {
    if (IsNull(target)) Debug::LogError("Target is null.");
  }

 private:
  template <typename T>
  static bool IsNull(const T& target) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
      return target == nullptr;
    } else if constexpr (requires { target.expired(); }) {
      return target.expired();
    } else if constexpr (requires { target == nullptr; }) {
      return target == nullptr;
    } else if constexpr (requires { target.has_value(); }) {
      return !target.has_value();
    } else {
      return false;  // a value is never null
    }
  }
};

}  // namespace Zov::Utility::Assert
