/*
 * Corrects a value that is out of range, logs an error and returns, so the caller carries on with
 * the result.
 */
#include "core/util/debug/assert.h"

namespace Zov::Utility::Assert {

int Valid::ZeroOrMore(int value) {
  if (value < 0) {
    Debug::LogError("Value is negative number.");
    return 0;
  }
  return value;
}

float Valid::ZeroOrPositive(float value) {
  if (value < 0) {
    Debug::LogError("Value is negative number.");
    return 0.0f;
  }
  return value;
}

// Both bounds are inclusive: with 0..10, 10 passes silently, while 12 gives 10 and a log line.
int Valid::Clamp(int value, int min, int max) {
  int result = value;
  if (value < min) {
    result = min;
  } else if (value > max) {
    result = max;
  }
  if (result != value) Debug::LogError("Value is out of range.");
  return result;
}

void Ex::NoEntry() { Debug::LogError("Ex.NoEntry()"); }

}  // namespace Zov::Utility::Assert
