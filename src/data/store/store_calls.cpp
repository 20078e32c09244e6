/*
 * Keeps the one shared set of function slots through which the store makes its outside calls,
 * created on first use, and lists them by name for the start-up check.
 */
#include "data/store/store_calls.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Data {

StoreCalls& Calls() {
  static Engine::ResettableStatic<StoreCalls> calls("Zov.Data.StoreCalls");
  return *calls;
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

// A slot added to StoreCalls needs its own line here to be listed.
void ListStoreCalls(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = Calls();
  ZOV_SEAM_MEMBER(visitor, seams, RefreshGetTime);
  ZOV_SEAM_MEMBER(visitor, seams, GetStationLocation);
  ZOV_SEAM_MEMBER(visitor, seams, CouncilAbilityUse);
  ZOV_SEAM_MEMBER(visitor, seams, SetGameUrl);
}
const Engine::SeamGroup kStoreCallsGroup("Zov::Data::Calls()", &ListStoreCalls, sizeof(StoreCalls), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Data
