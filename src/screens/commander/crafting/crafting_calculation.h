#pragma once
// The chance of each of the six grades a crafting can give, from the grades
// of the chosen materials (and of an equipment the recipe consumes): a
// weighting around their unit-weighted average grade, over the range of
// grades they span. The server decides the real outcome; the pages show
// these chances.
#include <array>
#include <cstdint>
#include <vector>

namespace Zov::Table {
struct item_combineTableItem;
struct item_captain_equip_infoTableItem;
}  // namespace Zov::Table

namespace Zov::Scene::Ui::Content::Module::Crafting {

class CraftingCalculation {
 public:
  // Entry i - 1 is the weight of grade i.
  class CalcWeight {
   public:
    // A commander recipe.
    CalcWeight(int32_t minGrade, int32_t maxGrade, const std::vector<int32_t>& materialKeys,
               const Table::item_combineTableItem& combine);
    // A commander recipe that consumes the equipment `equipKey` at `equipGrade`.
    CalcWeight(int32_t minGrade, int32_t maxGrade, int32_t equipKey, int32_t equipGrade,
               const std::vector<int32_t>& materialKeys, const Table::item_combineTableItem& combine);
    // A captain recipe.
    CalcWeight(int32_t minGrade, int32_t maxGrade, const std::vector<int32_t>& materialKeys,
               const Table::item_captain_equip_infoTableItem& info);

    std::vector<float> WeightList;
  };

  // Element i - 1 is the chance of grade i in percent.
  class CraftingCalculationResult {
   public:
    CraftingCalculationResult() = default;
    explicit CraftingCalculationResult(const CalcWeight& weight);
    // The index (0 to 5) of the highest grade with a chance above 0; 0 when none has.
    int32_t GetGreatestGrade() const;

    std::array<float, 6> PercentGrade{};
  };

  static const CraftingCalculationResult& ZeroPercentResult();
  static CraftingCalculationResult CalcNoneEquipGrade(const std::vector<int32_t>& materialKeys,
                                                      const Table::item_combineTableItem& combine);
  static CraftingCalculationResult CalcNoneEquipGrade(const std::vector<int32_t>& materialKeys,
                                                      const Table::item_captain_equip_infoTableItem& info);
  static CraftingCalculationResult CalcEquipGrade(const std::vector<int32_t>& materialKeys, int32_t resultEquipKey,
                                                  int32_t equipKey, int32_t equipGrade,
                                                  const Table::item_combineTableItem& combine);
  // The lowest and highest item_base GRADE of the keys (the largest and the
  // smallest int for no keys).
  static int32_t GetMaterialsMinGrade(const std::vector<int32_t>& materialKeys);
  static int32_t GetMaterialsMaxGrade(const std::vector<int32_t>& materialKeys);
};

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
