#pragma once
// Captain trigger-skill tables: the trigger skills that fire during a battle
// (keyed by the ABILITY_KEY of their skill_hero row) and the battle-report
// lines of their effects. Columns: see data/tables/table_columns.h.
//
// EFFn_VALUE holds the per-level values "v1|v2|..." ("0" or empty: none).
// EFFn_FX holds "type|user effect|delay|target effect"; "0" as a whole means
// no visual effect, "0" as an effect name means none.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/table_columns.h"
#include "platform/engine/enum_names.h"

namespace Zov::Table {

struct skill_hero_triggerTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(skill_hero_triggerTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, RUN_MAX)
    (int32_t, TURN_MIN)
    (int32_t, TURN_MAX)
    (int32_t, TURN_REPEAT)
    (int32_t, TURN_DURATION)
    (ColumnText, TARGET_TYPE1)
    (int32_t, TARGET_TYPE2)
    (ColumnText, BATTLE_TYPE)
    (int32_t, TEAM_TYPE)
    (int32_t, SHIP_TYPE)
    (int32_t, HP_MIN)
    (int32_t, HP_MAX)
    (int32_t, T_TEAM_TYPE)
    (int32_t, T_SHIP_TYPE)
    (int32_t, T_HP_MIN)
    (int32_t, T_HP_MAX)
    (float, PERCENT)
    (int32_t, DESC_VAR)
    (ColumnText, EFF1_KEY)
    (int32_t, EFF1_TURN)
    (ColumnText, EFF1_VALUE)
    (ColumnText, EFF1_FX)
    (ColumnText, EFF2_KEY)
    (int32_t, EFF2_TURN)
    (ColumnText, EFF2_VALUE)
    (ColumnText, EFF2_FX)
    (ColumnText, EFF3_KEY)
    (int32_t, EFF3_TURN)
    (ColumnText, EFF3_VALUE)
    (ColumnText, EFF3_FX)
    (ColumnText, EFF4_KEY)
    (int32_t, EFF4_TURN)
    (ColumnText, EFF4_VALUE)
    (ColumnText, EFF4_FX))

  // One visual effect, read from an EFFn_FX text. Parsing stops silently at
  // the first field it cannot read, keeping what it read before.
  class Fx {
   public:
    enum class Type : int32_t {
      None = 0, ATTACK = 1, HEAL = 2, BUFF_ATK = 3, BUFF_DEF = 4, DEBUFF_ATK = 5, DEBUFF_DEF = 6, EVADE_SKILL = 7,
      ETC = 8, Count = 9,
    };
    explicit Fx(std::string_view text);
    Type TypeKey = Type::None;
    std::optional<std::string> UserFx;    // none for "0"
    int32_t Delay = 0;
    std::optional<std::string> TargetFx;  // none for "0"
  };

  // The four effects, built on first use: entry n - 1 from EFFn_FX, null when it is exactly "0".
  const std::array<std::shared_ptr<Fx>, 4>& EffFxes() const;
  const std::shared_ptr<Fx>& Eff1Fx() const { return EffFxes()[0]; }
  const std::shared_ptr<Fx>& Eff2Fx() const { return EffFxes()[1]; }
  const std::shared_ptr<Fx>& Eff3Fx() const { return EffFxes()[2]; }
  const std::shared_ptr<Fx>& Eff4Fx() const { return EffFxes()[3]; }

  // The 0-based index of the last of EFF1_KEY to EFF4_KEY equal to the key, or -1.
  int32_t GetEffIndex(std::string_view effKey) const;
  // The column "EFF{index + 1}_TURN" (EFF0_TURN, missing, for an unknown key).
  int32_t GetEffTurnByEffKey(std::string_view effKey) const;
  int32_t GetEffTurn(std::string_view column) const { return GetIntValue(column); }
  // The level's (1-based) integer of the "|" list in that text column; 0 for
  // "0", an empty text, a level outside the list or a field that is no integer.
  int32_t GetEffValue(std::string_view column, int32_t level) const;
  // The column of this name; the empty text (0) with an error line for a name that is no column.
  std::string GetStringValue(std::string_view column) const;
  int32_t GetIntValue(std::string_view column) const;

 private:
  mutable std::array<std::shared_ptr<Fx>, 4> fxes_;
  mutable bool fxes_built_ = false;
};
class skill_hero_triggerTable : public XJsonTable<int32_t, skill_hero_triggerTableItem> {
  ZOV_TABLE_CLASS(skill_hero_triggerTable)
};

// STRING_A, STRING_B1, STRING_B2 and STRING_TURN are text ids.
struct skill_trigger_logTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(skill_trigger_logTableItem, int32_t,
    (int32_t, KEY)(int32_t, SORT)(ColumnText, EFF_KEY)(int32_t, STRING_A)(int32_t, STRING_B1)(int32_t, STRING_B2)
    (int32_t, STRING_TURN))
};
class skill_trigger_logTable : public XJsonTable<int32_t, skill_trigger_logTableItem> {
 public:
  // The first row of this EFF_KEY, or null.
  skill_trigger_logTableItem* GetItemByEffectKey(std::string_view effKey) const;
  ZOV_TABLE_CLASS(skill_trigger_logTable)
};

}  // namespace Zov::Table

template <>
struct Engine::EnumNames<Zov::Table::skill_hero_triggerTableItem::Fx::Type> {
  using T = Zov::Table::skill_hero_triggerTableItem::Fx::Type;
  static constexpr std::pair<T, std::string_view> entries[] = {
      {T::None, "None"},         {T::ATTACK, "ATTACK"},         {T::HEAL, "HEAL"},
      {T::BUFF_ATK, "BUFF_ATK"}, {T::BUFF_DEF, "BUFF_DEF"},     {T::DEBUFF_ATK, "DEBUFF_ATK"},
      {T::DEBUFF_DEF, "DEBUFF_DEF"}, {T::EVADE_SKILL, "EVADE_SKILL"}, {T::ETC, "ETC"},
      {T::Count, "Count"}};
};

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, skill_hero_triggerTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_trigger_logTableItem)
