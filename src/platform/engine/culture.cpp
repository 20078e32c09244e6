/*
 * Keeps one process-wide current culture in a function-local static; the first SetCurrentCulture
 * also registers the reset that puts the invariant culture back, so an unchanged culture needs
 * none.
 */
#include "platform/engine/culture.h"

#include "platform/engine/frame_loop.h"

namespace Engine {

namespace {

CultureInfo& Current() {
  static CultureInfo current;
  return current;
}

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
  static const CultureInfo invariant;
  return invariant;
}

const CultureInfo& CultureInfo::CurrentCulture() { return Current(); }

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
  static const ResetRegistration reset("Engine.CultureInfo", [] { Current() = InvariantCulture(); });
  Current() = culture;
}

}  // namespace Engine
