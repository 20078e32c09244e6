#include "data/state/commander/nuclear_buff.h"

#include <charconv>
#include <string>

#include "core/util/debug/debug.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"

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

namespace {

template <class TRow>
float SumAbilities(const TRow* row, Ability::Key key, Ability::Type type, Ability::Target target) {
  if (!row) return 0.0f;
  float sum = 0.0f;
  for (int32_t i = 0; i < 6; ++i) {
    const auto* ability = row->GetAbility(static_cast<typename TRow::eABILITY>(i));
    if (!ability) continue;
    const auto* base = Table::Manager::ability_base.GetItem(ability->ABILITY_KEY);
    if (base && base->AbilityKey() == key && base->AbilityType() == type && base->AbilityTarget() == target) {
      sum += ability->VALUE;
    }
  }
  return sum;
}

}  // namespace

float NuclearBuff::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  float sum = 0.0f;
  if (ConvergenceKey >= 1) sum += SumAbilities(Table::Manager::skill_buffsp_list.GetItem(ConvergenceKey), key, type, target);
  if (BatteryItemKey > 0) sum += SumAbilities(Table::Manager::skill_buffsp2_list.GetItem(BatteryItemKey), key, type, target);
  return sum;
}

}  // namespace Zov::Data::Target
