/*
 * Keeps one program-wide list of generator types and builds a group's live generators from it. Run
 * reads the list once at its start, so a type registered during a run is made only at the next
 * one.
 */
#include "navigation/trigger/trigger_generater_group.h"

#include <algorithm>

#include "platform/engine/frame_loop.h"

namespace Zov::Trigger {

namespace {
std::vector<TriggerGeneraterType>& RegisteredTypes() {
  static Engine::ResettableStatic<std::vector<TriggerGeneraterType>> types("Zov.Trigger.TriggerGeneraterGroup.types");
  return *types;
}
}  // namespace

void TriggerGeneraterGroup::RegisterGeneraterType(TriggerGeneraterType type) {
  auto& types = RegisteredTypes();
  auto it = std::find_if(types.begin(), types.end(), [&](const auto& t) { return t.className == type.className; });
  // A replaced type keeps its place, so the order of making stays that of the first registrations.
  if (it != types.end()) {
    *it = std::move(type);
  } else {
    types.push_back(std::move(type));
  }
}

void TriggerGeneraterGroup::Run() {
  _generaters.clear();
  // A copy: a generator's constructor may report facts whose actions register.
  const std::vector<TriggerGeneraterType> types = RegisteredTypes();
  for (const auto& type : types) {
    if (!type.make) continue;
    if (auto generater = type.make()) _generaters.push_back(std::move(generater));
  }
}

}  // namespace Zov::Trigger
