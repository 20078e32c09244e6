// Names, texts and timer keys of the module, resource, task and turret kinds:
// texts come from the string table (never the id), asset names from the type
// names, and resource kinds work as hash keys.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "core/time/task_timer.h"
#include "core/util/game/game_enums.h"
#include "data/records/in_app_purchase_payload.h"
#include "data/records/resource_type.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/string_tables.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::EModuleType;
using Zov::Data::EnumExtension;
using Zov::Data::EResourceType;
using Zov::Data::ETaskType;
using Zov::Data::eTurret_Type;
using Zov::TaskTimerKey;

// Each test starts with the same small string and module tables on top of LoopFixture. The tables
// are static members of Manager and so shared by the whole process, which is why TearDown empties
// both again.
class EnumExtensionTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The keys are the ones ToText looks up, so a changed number here makes the matching text come
    // out wrong. Row 104645 is a pattern whose {0} takes a resource's text, and row 7 is reached
    // only through the module table below.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":100194,"ENG":"Mineral"},{"KEY":100198,"ENG":"Credit"},{"KEY":101744,"ENG":"Contribution"},
            {"KEY":104645,"ENG":"{0} mine"},{"KEY":100100,"ENG":"Upgrade"},{"KEY":100818,"ENG":"Research"},
            {"KEY":104647,"ENG":"Dismantle"},{"KEY":101823,"ENG":"Barrage"},{"KEY":7,"ENG":"Radar station"}])",
        false));
    // The module text takes two steps: the row "radar" gives _NAME 7, and string row 7 gives
    // "Radar station".
    ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"radar","_NAME":7}])", false));
  }
  void TearDown() override {
    // The tables are emptied before the base fixture is torn down, the reverse of the order in
    // SetUp.
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Table::Manager::module_base.dicData.Clear();
    LoopFixture::TearDown();
  }
};

// The match is exact: "Gold" with a capital and "gas " with a trailing space both give none, as do
// unknown and empty texts. "credit" and "gold" are two spellings of one kind.
TEST_F(EnumExtensionTest, ResourceTextsReadExactlyAndCreditIsGold) {
  const struct {
    const char* text;
    EResourceType type;
  } cases[] = {{"mineral", EResourceType::mineral}, {"metal", EResourceType::metal},   {"gas", EResourceType::gas},
               {"silver", EResourceType::silver},   {"credit", EResourceType::gold},   {"gold", EResourceType::gold},
               {"wrecked_ship", EResourceType::wrecked_ship}, {"Gold", EResourceType::none},
               {"titanium", EResourceType::none},   {"", EResourceType::none},         {"gas ", EResourceType::none}};
  for (const auto& c : cases) EXPECT_EQ(EnumExtension::ToResourceType(c.text), c.type) << '"' << c.text << '"';
}

TEST_F(EnumExtensionTest, TextsComeFromTheStringTable) {
  EXPECT_EQ(EnumExtension::ToText(EResourceType::mineral), "Mineral");
  EXPECT_EQ(EnumExtension::ToText(EResourceType::gold), "Credit");
  EXPECT_EQ(EnumExtension::ToText(EResourceType::contribution_point), "Contribution");
  // A resource kind without a text gives an empty string, not "none" as the task and turret kinds
  // do below. wrecked_ship can be parsed from text and still has no display text.
  EXPECT_EQ(EnumExtension::ToText(EResourceType::none), "");
  EXPECT_EQ(EnumExtension::ToText(EResourceType::wrecked_ship), "");

  EXPECT_EQ(EnumExtension::ToText(EModuleType::radar), "Radar station");
  EXPECT_EQ(EnumExtension::ToText(EModuleType::embassy), "") << "no module_base row";
  // The resource's own text fills the pattern: "{0} mine" with "Mineral" gives "Mineral mine".
  EXPECT_EQ(EnumExtension::ToText(EModuleType::mine, EResourceType::mineral), "Mineral mine");

  EXPECT_EQ(EnumExtension::ToText(ETaskType::upgrade), "Upgrade");
  EXPECT_EQ(EnumExtension::ToText(ETaskType::destroy), "Dismantle");
  EXPECT_EQ(EnumExtension::ToText(ETaskType::tech_research), "Research");
  // "Ship upgrade" is in none of the rows loaded by SetUp, so this answer does not depend on them.
  EXPECT_EQ(EnumExtension::ToText(ETaskType::upgrade_ship), "Ship upgrade");
  EXPECT_EQ(EnumExtension::ToText(ETaskType::study), "none");
  EXPECT_EQ(EnumExtension::ToText(ETaskType::none), "none");

  EXPECT_EQ(EnumExtension::ToText(eTurret_Type::TURRET_ABILITY_3), "Barrage");
  EXPECT_EQ(EnumExtension::ToText(eTurret_Type::MAX), "none");
}

// The parts that go into an asset name depend on the module kind: a mine adds its resource, a
// mineplatform adds its number, and a radar adds nothing.
TEST_F(EnumExtensionTest, AssetNamesAndTurretTimerKeys) {
  EXPECT_EQ(EnumExtension::ModuleAssetName(EModuleType::mine, EResourceType::metal), "mine_metal");
  EXPECT_EQ(EnumExtension::ModuleAssetName(EModuleType::mineplatform, 2), "mineplatform_2");
  // When no number is passed, the default of -1 shows up in the name.
  EXPECT_EQ(EnumExtension::ModuleAssetName(EModuleType::mineplatform), "mineplatform_-1");
  // The "_2" belongs to the kind's own name. The number 3 and the gas argument leave no trace in
  // the result.
  EXPECT_EQ(EnumExtension::ModuleAssetName(EModuleType::shipfactory_2, 3, EResourceType::gas), "shipfactory_2");
  EXPECT_EQ(EnumExtension::ModuleAssetName(EModuleType::radar), "radar");

  // Turret values 0 to 2 map to the three timer keys in order. The values on either side, 3 and
  // -1, must give None rather than a neighbouring key.
  const struct {
    int32_t turret;
    TaskTimerKey key;
  } cases[] = {{0, TaskTimerKey::Turret_1}, {1, TaskTimerKey::Turret_2}, {2, TaskTimerKey::Turret_3},
               {3, TaskTimerKey::None},     {-1, TaskTimerKey::None}};
  for (const auto& c : cases) {
    EXPECT_EQ(EnumExtension::TimerKey(static_cast<eTurret_Type>(c.turret)), c.key) << c.turret;
  }
}

// One class serves as both the hasher and the equality test of the map, so the two must agree:
// equal kinds need equal hashes.
TEST(EResourceTypeComparerTest, KeysAMapByValue) {
  std::unordered_map<EResourceType, int, Zov::Data::EResourceTypeComparer, Zov::Data::EResourceTypeComparer> products;
  products[EResourceType::gas] = 3;
  // The value 3 is gas, so this adds to the entry made above: 3 + 1 = 4, and the map ends with two
  // entries instead of three.
  products[static_cast<EResourceType>(3)] += 1;
  products[EResourceType::metal] = 2;
  EXPECT_EQ(products.size(), 2u);
  EXPECT_EQ(products[EResourceType::gas], 4);
  const Zov::Data::EResourceTypeComparer comparer;
  EXPECT_TRUE(comparer.Equals(EResourceType::gold, static_cast<EResourceType>(10)));
  EXPECT_FALSE(comparer.Equals(EResourceType::gold, EResourceType::silver));
  EXPECT_EQ(comparer.GetHashCode(EResourceType::gold), std::hash<int32_t>()(10));
}

// Fields that still hold their default 0 are written too. The text is compared character by
// character, so the key order and the lack of spaces are part of what is checked.
TEST(InAppPurchasePayloadTest, WritesOneKeyPerFieldInOrder) {
  Zov::Data::InAppPurchase::InAppPurchasePayload payload;
  EXPECT_EQ(Zov::Data::InAppPurchase::ToPayloadString(payload), R"({"store_type":0,"item_key":0})");
  payload.store_type = 3;
  payload.item_key = -120045;
  EXPECT_EQ(Zov::Data::InAppPurchase::ToPayloadString(payload), R"({"store_type":3,"item_key":-120045})");
}

}  // namespace
