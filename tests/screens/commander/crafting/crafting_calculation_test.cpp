// The grade chances of a crafting against the worked examples (to two
// decimals, as the pages show them), the range rules, the consumed
// equipment's widening of the range, the captain recipe's unit counts and
// the inputs that would give no number.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "screens/commander/crafting/crafting_calculation.h"

namespace CraftingCalculationTest {
namespace {

namespace T = Zov::Table;
using Calc = Zov::Scene::Ui::Content::Module::Crafting::CraftingCalculation;
using Percents = std::array<double, 6>;

class CraftingCalculationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Materials of codes 1701 (grade 1), 1702 (grade 2), 1703 (grade 3), 1704
    // (grade 2, matching no recipe column); a captain part item 3901.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":170101,"CODE":1701,"GRADE":1},{"KEY":170202,"CODE":1702,"GRADE":2},{"KEY":170303,"CODE":1703,"GRADE":3},
            {"KEY":170402,"CODE":1704,"GRADE":2},{"KEY":390104,"CODE":3901,"GRADE":4}])",
        false));
    // The consumed equipment 230140 is made by a recipe of STACK 2.
    ASSERT_TRUE(T::Manager::item_combine.LoadTable(R"([{"KEY":50,"RESULT":230140,"STACK":2}])", false));
    Rates(1, 1);
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::item_combine.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
  }
  static void Rates(int a, int b) {
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"EQUIP_OPTION_RATE_A","VALUE":")" + std::to_string(a) +
                                                      R"("},{"KEY":"EQUIP_OPTION_RATE_B","VALUE":")" +
                                                      std::to_string(b) + R"("}])",
                                                  false));
  }
  static T::item_combineTableItem Recipe(int n1, int n2, int n3) {
    T::item_combineTableItem row;
    row.COMBINE1 = 1701;
    row.NUM1 = n1;
    row.COMBINE2 = 1702;
    row.NUM2 = n2;
    row.COMBINE3 = 1703;
    row.NUM3 = n3;
    return row;
  }
  static void ExpectPercents(const Calc::CraftingCalculationResult& result, const Percents& expected) {
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_NEAR(std::round(result.PercentGrade[i] * 100.0) / 100.0, expected[i], 1e-9) << "grade " << i + 1;
    }
  }
};

// Grades and unit counts from the tables far apart or large: the range and the
// unit-weighted grades are taken whole, so the chances stay numbers.
TEST_F(CraftingCalculationTest, LargeTableGradesAndCountsGiveChancesNotOverflow) {
  ASSERT_TRUE(T::Manager::item_base.LoadTable(
      R"([{"KEY":170101,"CODE":1701,"GRADE":1000000000},{"KEY":170202,"CODE":1702,"GRADE":2}])", false));
  const Calc::CalcWeight wide(-2'000'000'000, 2'000'000'000, {170101, 170202}, Recipe(3, 1, 0));
  ASSERT_EQ(wide.WeightList.size(), 6u);
  for (float w : wide.WeightList) {
    EXPECT_TRUE(std::isfinite(w));
    EXPECT_GT(w, 0.0f);
  }
  const Calc::CalcWeight equip(1, 6, 230140, 2'000'000'000, {170202}, Recipe(0, 1, 0));
  for (float w : equip.WeightList) EXPECT_TRUE(std::isfinite(w));
}

TEST_F(CraftingCalculationTest, TheWorkedExamplesGiveTheirChances) {
  // Grades 2 and 3, one unit each: half each, the greatest grade index 2.
  auto even = Calc::CalcNoneEquipGrade({170202, 170303}, Recipe(0, 1, 1));
  ExpectPercents(even, {0, 50, 50, 0, 0, 0});
  EXPECT_EQ(even.GetGreatestGrade(), 2);

  // Grade 1 of 3 units and grade 3 of 1 unit.
  const auto recipe = Recipe(3, 0, 1);
  ExpectPercents(Calc::CalcNoneEquipGrade({170101, 170303}, recipe), {39.82, 39.82, 20.36, 0, 0, 0});
  Rates(2, 3);
  ExpectPercents(Calc::CalcNoneEquipGrade({170101, 170303}, recipe), {41.33, 41.33, 17.35, 0, 0, 0});
  Rates(1, 1);

  // Two grade-2 materials of 2 units and a consumed grade-4 equipment whose recipe stacks 2.
  auto widened = Calc::CalcEquipGrade({170202, 170202}, 0, 230140, 4, Recipe(0, 2, 0));
  ExpectPercents(widened, {0, 33.95, 44.29, 21.76, 0, 0});
  EXPECT_EQ(widened.GetGreatestGrade(), 3) << "the consumed equipment lifts the range to grade 4";
}

TEST_F(CraftingCalculationTest, TheRangeBoundsTheChancesAndOneGradeTakesAll) {
  ExpectPercents(Calc::CalcNoneEquipGrade({170202, 170202}, Recipe(0, 1, 0)), {0, 100, 0, 0, 0, 0});
  // A key of no recipe column counts no units but still spans the range.
  auto spanned = Calc::CalcNoneEquipGrade({170101, 170402}, Recipe(1, 0, 0));
  EXPECT_EQ(Calc::GetMaterialsMaxGrade({170101, 170402}), 2);
  EXPECT_GT(spanned.PercentGrade[1], 0.0f);
  EXPECT_GT(spanned.PercentGrade[0], spanned.PercentGrade[1]) << "the average stays at grade 1";
}

TEST_F(CraftingCalculationTest, ACaptainRecipeCountsItsPartItemAsOneUnit) {
  T::item_captain_equip_infoTableItem info;
  info.COMBINE_1 = 1702;
  info.COMBINE_1_NUM = 1;
  info.ITEM_1 = 390104;
  info.ITEM_1_NUM = 5;
  // Grade 2 of one unit and the grade-4 part of one unit (not five): average 3.
  auto result = Calc::CalcNoneEquipGrade({170202, 390104}, info);
  EXPECT_NEAR(result.PercentGrade[1], result.PercentGrade[3], 1e-4);
  EXPECT_GT(result.PercentGrade[2], result.PercentGrade[1]);
}

TEST_F(CraftingCalculationTest, ACaptainRecipeCountsAKeyListedTwiceTwice) {
  T::item_captain_equip_infoTableItem info;
  info.COMBINE_1 = 1702;
  info.COMBINE_1_NUM = 1;
  info.ITEM_1 = 390104;
  info.ITEM_1_NUM = 1;
  // Grade 2 and the grade-4 part, one unit each: grades 2 to 4, 3 the most, 2 and 4 alike.
  auto once = Calc::CalcNoneEquipGrade({170202, 390104}, info);
  EXPECT_EQ(once.PercentGrade[0], 0.0f);
  EXPECT_EQ(once.PercentGrade[4], 0.0f);
  EXPECT_NEAR(once.PercentGrade[1], once.PercentGrade[3], 1e-4);
  // The grade-2 material listed twice pulls the average towards grade 2.
  auto twice = Calc::CalcNoneEquipGrade({170202, 170202, 390104}, info);
  EXPECT_GT(twice.PercentGrade[1], twice.PercentGrade[3]);
  EXPECT_GT(twice.PercentGrade[1], once.PercentGrade[1]);
  EXPECT_EQ(twice.GetGreatestGrade(), 3) << "grade 4 keeps a chance";
}

TEST_F(CraftingCalculationTest, TheGreatestGradeIsTheHighestWithAChance) {
  struct Case {
    std::array<float, 6> chances;
    int32_t greatest;
  };
  for (const auto& c : std::vector<Case>{{{10, 0, 0, 0, 90, 0}, 4}, {{0, 30, 70, 0, 0, 0}, 2}, {{0, 0, 0, 0, 0, 0}, 0}}) {
    Calc::CraftingCalculationResult result;
    result.PercentGrade = c.chances;
    EXPECT_EQ(result.GetGreatestGrade(), c.greatest);
  }
}

TEST_F(CraftingCalculationTest, InputsWithoutANumberGiveNoChanceInsteadOfGarbage) {
  EXPECT_EQ(Calc::ZeroPercentResult().GetGreatestGrade(), 0);
  // No materials: an empty range.
  EXPECT_EQ(Calc::GetMaterialsMinGrade({}), 2147483647);
  EXPECT_EQ(Calc::GetMaterialsMaxGrade({}), -2147483647 - 1);
  ExpectPercents(Calc::CalcNoneEquipGrade({}, Recipe(1, 1, 1)), {0, 0, 0, 0, 0, 0});
  // No key counts a unit: no average.
  auto noUnits = Calc::CalcNoneEquipGrade({170402}, Recipe(1, 1, 1));
  // A rate of 0 with the average on a grade of the range: a zero divisor.
  Rates(0, 1);
  auto zeroSpread = Calc::CalcNoneEquipGrade({170202, 170202}, Recipe(0, 1, 0));
  for (const auto* result : {&noUnits, &zeroSpread}) {
    for (float chance : result->PercentGrade) {
      EXPECT_TRUE(std::isfinite(chance));
      EXPECT_EQ(chance, 0.0f);
    }
    EXPECT_EQ(result->GetGreatestGrade(), 0);
  }
}

}  // namespace
}  // namespace CraftingCalculationTest
