#pragma once
// The value of a stream that only tells that something happened.

namespace Rx {

struct Unit {
  friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace Rx
