#include "data/state/commander/nuclear_buff.h"

#include <charconv>
#include <string>

#include "core/util/debug/debug.h"

namespace Zov::Data::Target {

namespace {

int32_t ParseKey(const std::string& text) {
  if (text.empty()) return 0;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    Debug::LogError("Zov.Data.Target.NuclearBuff: a key that is not a number reads as none");
    return 0;
  }
  return value;
}

}  // namespace

bool NuclearBuff::UpdateBy(const std::shared_ptr<Source::NuclearBuff>& source) {
  const int32_t convergence = ParseKey(source->convergence);
  const int32_t battery = ParseKey(source->battery_item_key);
  if (convergence == ConvergenceKey && battery == BatteryItemKey) return false;
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  ConvergenceKey = convergence;
  BatteryItemKey = battery;
  return true;
}

}  // namespace Zov::Data::Target
