/*
 * Turns the grades of the chosen crafting materials into a percentage for each of six grades. The
 * Calc functions find the lowest and highest grade, CalcWeight averages the grades by units and
 * weighs each grade by its closeness to that average, and CraftingCalculationResult scales the
 * weights to percentages. All numbers come from the item, recipe and config tables, which must be
 * loaded first.
 */
#include "screens/commander/crafting/crafting_calculation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Scene::Ui::Content::Module::Crafting {

namespace {

using Calc = CraftingCalculation;
constexpr int32_t kGrades = 6;

// The units and the unit-weighted grades of the chosen materials; `unitsOf`
// gives a material's units by its item_base row.
template <class UnitsOf>
void CountMaterials(const std::vector<int32_t>& keys, UnitsOf unitsOf, float& units, float& gradeUnits) {
  for (int32_t key : keys) {
    // A key without a row adds neither units nor grades, so it can't pull the average towards 0.
    const auto* row = Table::Manager::item_base.GetItem(key);
    if (!row) continue;
    const int32_t n = unitsOf(*row);
    units += static_cast<float>(n);
    // Units and grades are table numbers: their product is taken in 64 bits.
    gradeUnits += static_cast<float>(Number::Multiply(n, row->GRADE));
  }
}

// The weights around the average. A sum without units, or a zero divisor
// (a rate of 0 at a grade equal to the average), would give no number: such
// a calculation weighs every grade 0, which shows as no chance at all.
std::vector<float> Weights(int32_t minGrade, int32_t maxGrade, float units, float gradeUnits) {
  // For example, with both rates at 1, grades 2 to 3, 4 units and 9 grade units, the average is
  // 2.25 and the spread 1.01. Grade 2 gets 10000 / 1.26², about 6299, and grade 3 gets 10000 /
  // 1.76², about 3228, which become about 66.1 and 33.9 percent.
  std::vector<float> weights(kGrades, 0.0f);
  if (units == 0.0f) return weights;
  const int32_t a = Table::Manager::game_config.GetInt("EQUIP_OPTION_RATE_A");
  const int32_t b = Table::Manager::game_config.GetInt("EQUIP_OPTION_RATE_B");
  const float avg = gradeUnits / units;
  // The grades come from the tables (the lowest is the largest 32-bit value
  // when no material has a row): their difference is taken in 64 bits.
  const double spread = (static_cast<double>(int64_t{maxGrade} - minGrade) + 0.01) * a;
  for (int32_t i = 1; i <= kGrades; ++i) {
    if (i < minGrade || i > maxGrade) continue;
    const float d = std::fabs(avg - static_cast<float>(i)) * static_cast<float>(b);
    const float g = static_cast<float>(spread + static_cast<double>(d));
    // Returns a fresh list, which also drops the weights already stored for lower grades.
    if (g == 0.0f) return std::vector<float>(kGrades, 0.0f);
    weights[static_cast<size_t>(i - 1)] = 10000.0f / (g * g);
  }
  return weights;
}

// Matches by CODE, not KEY, so a material counts the same at any grade. The first matching slot
// wins, and a material outside the recipe counts 0 units.
int32_t CommanderUnits(const Table::item_baseTableItem& row, const Table::item_combineTableItem& combine) {
  if (row.CODE == combine.COMBINE1) return combine.NUM1;
  if (row.CODE == combine.COMBINE2) return combine.NUM2;
  if (row.CODE == combine.COMBINE3) return combine.NUM3;
  if (row.CODE == combine.COMBINE4) return combine.NUM4;
  return 0;
}

}  // namespace

Calc::CalcWeight::CalcWeight(int32_t minGrade, int32_t maxGrade, const std::vector<int32_t>& materialKeys,
                             const Table::item_combineTableItem& combine) {
  float units = 0.0f;
  float gradeUnits = 0.0f;
  CountMaterials(materialKeys, [&combine](const Table::item_baseTableItem& row) { return CommanderUnits(row, combine); },
                 units, gradeUnits);
  WeightList = Weights(minGrade, maxGrade, units, gradeUnits);
}

Calc::CalcWeight::CalcWeight(int32_t minGrade, int32_t maxGrade, int32_t equipKey, int32_t equipGrade,
                             const std::vector<int32_t>& materialKeys, const Table::item_combineTableItem& combine) {
  // The consumed equipment's grade joins the range. With no known material the limits arrive as
  // the largest and smallest int, and both become equipGrade.
  minGrade = std::min(minGrade, equipGrade);
  maxGrade = std::max(maxGrade, equipGrade);
  float units = 0.0f;
  float gradeUnits = 0.0f;
  CountMaterials(materialKeys, [&combine](const Table::item_baseTableItem& row) { return CommanderUnits(row, combine); },
                 units, gradeUnits);
  const auto* recipe = Table::Manager::item_combine.GetItemByRESULT(equipKey);
  // The equipment weighs as many units as the STACK of the recipe that makes it. With 3 material
  // units of grade 2 and a STACK of 1 at grade 5, the average is 11 / 4 = 2.75. Without a recipe
  // it widens the range but leaves the average alone.
  const int32_t stack = recipe ? recipe->STACK : 0;
  units += static_cast<float>(stack);
  gradeUnits += static_cast<float>(Number::Multiply(equipGrade, stack));
  WeightList = Weights(minGrade, maxGrade, units, gradeUnits);
}

Calc::CalcWeight::CalcWeight(int32_t minGrade, int32_t maxGrade, const std::vector<int32_t>& materialKeys,
                             const Table::item_captain_equip_infoTableItem& info) {
  float units = 0.0f;
  float gradeUnits = 0.0f;
  CountMaterials(
      materialKeys,
      [&info](const Table::item_baseTableItem& row) {
        if (row.CODE == info.COMBINE_1) return info.COMBINE_1_NUM;
        if (row.CODE == info.COMBINE_2) return info.COMBINE_2_NUM;
        // The two ITEM fields name exact items by KEY and count one unit each, while the COMBINE
        // fields match by CODE.
        if (row.KEY == info.ITEM_1 || row.KEY == info.ITEM_2) return 1;
        return 0;
      },
      units, gradeUnits);
  WeightList = Weights(minGrade, maxGrade, units, gradeUnits);
}

Calc::CraftingCalculationResult::CraftingCalculationResult(const CalcWeight& weight) {
  float total = 0.0f;
  for (float w : weight.WeightList) total += w;
  for (size_t i = 0; i < PercentGrade.size() && i < weight.WeightList.size(); ++i) {
    const float w = weight.WeightList[i];
    // Weights are never negative, so a weight other than 0 means a total above 0, and the test
    // also guards the division.
    PercentGrade[i] = w != 0.0f ? w / total * 100.0f : 0.0f;
  }
}

int32_t Calc::CraftingCalculationResult::GetGreatestGrade() const {
  // Returns an index, one below the grade: chances for grades 2 and 3 give 2. A result of 0 can
  // mean grade 1 or no chance at all.
  for (int32_t i = kGrades - 1; i >= 0; --i) {
    if (PercentGrade[static_cast<size_t>(i)] > 0.0f) return i;
  }
  return 0;
}

const Calc::CraftingCalculationResult& Calc::ZeroPercentResult() {
  static const CraftingCalculationResult zero;
  return zero;
}

int32_t Calc::GetMaterialsMinGrade(const std::vector<int32_t>& materialKeys) {
  // Starting from the largest int lets the first known grade replace it; keys without a row are
  // skipped.
  int32_t lowest = std::numeric_limits<int32_t>::max();
  for (int32_t key : materialKeys) {
    if (const auto* row = Table::Manager::item_base.GetItem(key)) lowest = std::min(lowest, row->GRADE);
  }
  return lowest;
}

int32_t Calc::GetMaterialsMaxGrade(const std::vector<int32_t>& materialKeys) {
  int32_t highest = std::numeric_limits<int32_t>::min();
  for (int32_t key : materialKeys) {
    if (const auto* row = Table::Manager::item_base.GetItem(key)) highest = std::max(highest, row->GRADE);
  }
  return highest;
}

Calc::CraftingCalculationResult Calc::CalcNoneEquipGrade(const std::vector<int32_t>& materialKeys,
                                                         const Table::item_combineTableItem& combine) {
  return CraftingCalculationResult(
      CalcWeight(GetMaterialsMinGrade(materialKeys), GetMaterialsMaxGrade(materialKeys), materialKeys, combine));
}

Calc::CraftingCalculationResult Calc::CalcNoneEquipGrade(const std::vector<int32_t>& materialKeys,
                                                         const Table::item_captain_equip_infoTableItem& info) {
  return CraftingCalculationResult(
      CalcWeight(GetMaterialsMinGrade(materialKeys), GetMaterialsMaxGrade(materialKeys), materialKeys, info));
}

Calc::CraftingCalculationResult Calc::CalcEquipGrade(const std::vector<int32_t>& materialKeys,
                                                     int32_t /*resultEquipKey*/,
                                                     int32_t equipKey, int32_t equipGrade,
                                                     const Table::item_combineTableItem& combine) {
  // Passes the range of the materials alone; the constructor widens it by the equipment's grade.
  return CraftingCalculationResult(CalcWeight(GetMaterialsMinGrade(materialKeys), GetMaterialsMaxGrade(materialKeys),
                                              equipKey, equipGrade, materialKeys, combine));
}

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
