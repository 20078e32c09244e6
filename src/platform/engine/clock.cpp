/*
 * Reads the standard steady clock as fractional seconds since its unspecified epoch.
 */
#include "platform/engine/clock.h"

#include <chrono>

namespace Engine {

double SteadyClock::Seconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
