// The crafting and reward tables' look-ups that read the inventory or answer in inventory items.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
using Tables = Zov::Table::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;

// The fixture loads the item rows the recipes refer to and builds the three kinds of input the
// checks take: the held inventory, the worn equipment and lists of inventory items.
class CraftingChecksTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
    // Materials of code 1701 in grades 1 to 3 (keys 31-33), of code 1702 (key 41); parts 60 and 61;
    // equipment results of level 1 (500) and level 10 (510); equips of levels 5 (505) and 3 (503).
    ASSERT_TRUE(Tables::item_base.LoadTable(R"([
      {"KEY":31,"KIND":17,"CODE":1701,"GRADE":1},{"KEY":32,"KIND":17,"CODE":1701,"GRADE":2},
      {"KEY":33,"KIND":17,"CODE":1701,"GRADE":3},{"KEY":41,"KIND":17,"CODE":1702,"GRADE":4},
      {"KEY":60,"KIND":28},{"KEY":61,"KIND":28},
      {"KEY":500,"KIND":23,"LEVEL":1},{"KEY":510,"KIND":23,"LEVEL":10},
      {"KEY":505,"KIND":23,"LEVEL":5},{"KEY":503,"KIND":23,"LEVEL":3}])", false));
  }
  // Replaces the whole inventory, so counts from an earlier call do not carry over. Entries are
  // filed under the same id the item itself holds.
  void Hold(std::map<int32_t, int32_t> counts) {
    auto inventory = std::make_shared<T::Inventory>();
    for (const auto& [id, count] : counts) {
      auto item = std::make_shared<T::Item>();
      item->Id = id;
      item->Count = count;
      inventory->Items[id] = item;
    }
    Manager::Common::SetInventory(inventory);
  }
  // The map is keyed by the item key as text, so a key given twice yields one entry.
  static std::map<std::string, P::EquipItem> Equips(std::vector<int32_t> keys) {
    std::map<std::string, P::EquipItem> out;
    for (int32_t key : keys) {
      P::EquipItem equip;
      equip.item_key = key;
      out[std::to_string(key)] = equip;
    }
    return out;
  }
  // Reads the inventory as it is at the time of the call, so Hold has to come first.
  static Zov::Table::InventoryItemList Items(const std::vector<int32_t>& ids) {
    Zov::Table::InventoryItemList out;
    for (int32_t id : ids) out.push_back(Manager::Common::GetItemFromInventory(id));
    return out;
  }
};

TEST_F(CraftingChecksTest, RecipesNeedEveryUsedMaterialInCount) {
  // Recipe 1 fills slots 1 and 3 and leaves 2 out, so an unused slot between used ones must be
  // skipped. Recipe 4's result has no item_base row.
  ASSERT_TRUE(Tables::item_combine.LoadTable(R"([
    {"KEY":1,"RESULT":500,"COMBINE1":1701,"NUM1":3,"COMBINE3":1702,"NUM3":2},
    {"KEY":2,"RESULT":500},
    {"KEY":3,"RESULT":510,"COMBINE1":1701,"NUM1":1},
    {"KEY":4,"RESULT":999}])", false));
  Hold({{32, 3}, {41, 1}, {33, 1}});
  const auto& recipe = *Tables::item_combine.GetItem(1);
  // Key 31 is listed but not held. That does no harm, because the three of key 32 share its code
  // 1701 and cover the need alone.
  const std::vector<int32_t> keys{31, 32, 41};
  EXPECT_FALSE(recipe.ShouldCrafting(&keys)) << "two of 1702 needed, one held";
  Hold({{32, 3}, {41, 2}});
  EXPECT_TRUE(recipe.ShouldCrafting(&keys));
  const std::vector<int32_t> without41{31, 32};
  EXPECT_FALSE(recipe.ShouldCrafting(&without41)) << "the list lacks a material of 1702";
  // The cast picks the overload for key lists; a bare nullptr would fit the item-list overload
  // just as well and not compile.
  EXPECT_FALSE(recipe.ShouldCrafting(static_cast<const std::vector<int32_t>*>(nullptr)));
  const auto items = Items({32, 41});
  EXPECT_TRUE(recipe.ShouldCrafting(&items));

  bool flag = true;
  // Keys 31 and 32 together give 0 + 3 of code 1701, one short of 4. The check only ever lowers
  // the flag, so it has to start as true and can be passed through several checks in a row.
  recipe.CheckCombineKey(keys, 1701, 4, flag);
  EXPECT_FALSE(flag);
  recipe.CheckCombineKey(keys, 1701, 3, flag);
  EXPECT_FALSE(flag) << "never set back to true";

  // The list is empty but not null. With no material to look for, that is enough.
  const std::vector<int32_t> none;
  EXPECT_TRUE(Tables::item_combine.GetItem(2)->ShouldCrafting(&none)) << "a recipe without materials";

  // Level 1 results never consult the equips; others need one of the previous or the same level.
  const auto noEquips = Equips({});
  // The result, item 500, is of level 1, so the empty equipment does not matter.
  EXPECT_TRUE(recipe.ShouldCraftingWithEquip(&items, noEquips));
  // Its one material is covered by items, so only the equipment decides the calls below.
  const auto& equipRecipe = *Tables::item_combine.GetItem(3);
  EXPECT_FALSE(equipRecipe.ShouldCraftingWithEquip(&items, noEquips));
  // For a level 10 result, level 3 is too low, and 999 has no item row and adds nothing. Level 5
  // in the next call counts as the previous level.
  EXPECT_FALSE(equipRecipe.ShouldCraftingWithEquip(&items, Equips({503, 999})));
  EXPECT_TRUE(equipRecipe.ShouldCraftingWithEquip(&items, Equips({503, 505})));
  EXPECT_TRUE(equipRecipe.ShouldCraftingWithEquip(&items, Equips({510})));
  // A missing material list fails the check even though equip 510 would satisfy the other half.
  EXPECT_FALSE(equipRecipe.ShouldCraftingWithEquip(nullptr, Equips({510})));
  ZovTest::LogCapture log;
  // Without a row for the result its level is unknown, so the answer is no and an error line names
  // both the recipe and the missing item.
  EXPECT_FALSE(Tables::item_combine.GetItem(4)->ShouldCraftingWithEquip(&items, noEquips));
  EXPECT_TRUE(log.Has("item_combine 4: no item_base row for the result 999"));
}

TEST_F(CraftingChecksTest, CaptainRecipesNeedPartsAndMaterialsOfTheLowestGrade) {
  ASSERT_TRUE(Tables::item_captain_equip_info.LoadTable(R"([
    {"KEY":1,"COMBINE_1":1701,"COMBINE_1_MIN_GRADE":3,"COMBINE_1_NUM":2,"ITEM_1":60,"ITEM_1_NUM":2},
    {"KEY":2}])", false));
  const auto& recipe = *Tables::item_captain_equip_info.GetItem(1);
  struct Case {
    std::map<int32_t, int32_t> held;
    bool craftable;
  };
  // Each case holds parts of key 60 and materials of code 1701. Five of key 32 count for nothing,
  // since grade 2 is below the required 3, but they do not spoil the last case, where two of key
  // 33 meet the need.
  for (const Case& c : {Case{{{60, 2}, {33, 2}}, true}, Case{{{60, 1}, {33, 2}}, false},
                        Case{{{60, 2}, {32, 5}}, false}, Case{{{60, 2}, {33, 1}}, false},
                        Case{{{60, 2}, {32, 5}, {33, 2}}, true}}) {
    Hold(c.held);
    EXPECT_EQ(recipe.ShouldCrafting(), c.craftable) << c.held.size();
  }
  Hold({});
  EXPECT_TRUE(Tables::item_captain_equip_info.GetItem(2)->ShouldCrafting()) << "nothing needed";
  // The inventory is empty, so it is recipe 2, which needs nothing, that makes the answer yes.
  EXPECT_TRUE(Tables::item_captain_equip_info.ExistShouldCraft());
  // The reload leaves one recipe, whose part 60 is not held.
  ASSERT_TRUE(Tables::item_captain_equip_info.LoadTable(R"([{"KEY":1,"ITEM_1":60,"ITEM_1_NUM":1}])", false));
  EXPECT_FALSE(Tables::item_captain_equip_info.ExistShouldCraft());
}

TEST_F(CraftingChecksTest, RewardItemsAsInventoryItemsAndItemRecords) {
  // The rows of code 70 are given in reverse key order, so the sort by key becomes visible.
  ASSERT_TRUE(Tables::item_group.LoadTable(R"([
    {"KEY":7002,"CODE":70,"ITEM":102,"NUM":2},{"KEY":7001,"CODE":70,"ITEM":101,"NUM":1},
    {"KEY":8001,"CODE":80,"ITEM":103,"NUM":5}])", false));
  ASSERT_TRUE(Tables::item_group_reward.LoadTable(R"([{"KEY":1,"GROUP1":80,"GROUP3":70}])", false));
  // Groups follow the slots of the reward row and the unused GROUP2 is skipped: code 80 gives 103
  // first, then code 70 gives 101 and 102.
  const std::vector<T::Item> items = Tables::item_group_reward.GetRewardItems(1);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Id, 103);
  EXPECT_EQ(items[1].Id, 101);  // sorted by row key within a group
  EXPECT_EQ(items[2].Count, 2);
  // A reward key without a row gives an empty list.
  EXPECT_TRUE(Tables::item_group_reward.GetRewardItems(2).empty());

  // Starts with one blank record, which must survive: the rewards land at index 1 and 2.
  std::vector<P::Item> records(1);
  Tables::item_group.GetRewardItemsByCode(70, records);
  ASSERT_EQ(records.size(), 3u) << "appended to the caller's list";
  // In these records the item id is text, while the inventory items above carry it as a number.
  EXPECT_EQ(records[1].item_id, "101");
  EXPECT_EQ(records[2].amount, 2);
}

}  // namespace
