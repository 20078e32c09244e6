/*
 * Checks how reward ids are followed through several tables down to item keys. The fixture loads
 * item_group, and each test adds the tables that point into it, such as item_group_reward,
 * item_use or item_drop. The same rows can be reached by group key, which is the row KEY divided
 * by 1000, or by CODE, and the two must not be mixed up. The order and the handling of repeated
 * items differ between the look-ups, so the expected lists are exact.
 */
#include "data/tables/reward_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;
using Data = Zov::Table::item_group_rewardTableItem::GroupRewardData;

class RewardTablesTest : public ZovTest::LoopFixture {
 protected:
  // A failed assertion here stops the test body from running, so the tests can rely on these rows.
  void SetUp() override {
    LoopFixture::SetUp();
    // Group 7 (keys 7000-7999) lists items 101, 102, 101; group 8 lists 102, 103; group 9 lists 104.
    // Codes: 70 for the rows of group 7, 80 for group 8, 90 for group 9.
    ASSERT_TRUE(TableMgr::item_group.LoadTable(R"([
      {"KEY":7002,"CODE":70,"ITEM":102,"NUM":2,"DICE":0.5},{"KEY":7001,"CODE":70,"ITEM":101,"NUM":1,"DICE":0.25},
      {"KEY":7003,"CODE":70,"ITEM":101,"NUM":9},
      {"KEY":8001,"CODE":80,"ITEM":102,"NUM":5},{"KEY":8002,"CODE":80,"ITEM":103,"NUM":6},
      {"KEY":9001,"CODE":90,"ITEM":104,"NUM":7}])", false));
  }
};

TEST_F(RewardTablesTest, GroupLookUpsByKeyAndByCode) {
  // Rows come in load order with repeats kept: 7002, 7001 and 7003 give 102, 101, 101.
  EXPECT_EQ(TableMgr::item_group.GetItemListByGroupKey(7), (std::vector<int32_t>{102, 101, 101}));
  EXPECT_TRUE(TableMgr::item_group.GetItemListByGroupKey(6).empty());
  EXPECT_EQ(TableMgr::item_group.GetItemDictionaryByGroupKey(8), (std::map<int32_t, int32_t>{{102, 5}, {103, 6}}));
  // The first loaded row with the code decides, here 7002, and not the one with the lowest key.
  EXPECT_EQ(TableMgr::item_group.GetFirstItemKeyByCode(70), 102);
  EXPECT_EQ(TableMgr::item_group.GetFirstItemKeyByCode(71), 0);
  std::vector<int32_t> sorted;
  // Unlike the look-ups above, GetRowsByCode sorts by KEY.
  for (const auto* row : TableMgr::item_group.GetRowsByCode(70)) sorted.push_back(row->KEY);
  EXPECT_EQ(sorted, (std::vector<int32_t>{7001, 7002, 7003}));

  std::vector<std::tuple<int32_t, int32_t, float>> calls;
  TableMgr::item_group.GetItemsByCode(70, [&](int32_t item, int32_t count, float chance) {
    calls.emplace_back(item, count, chance);
  });
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0], std::make_tuple(102, 2, 0.5f));  // row order, not key order
  // An empty callback is accepted and must not be invoked.
  TableMgr::item_group.GetItemsByCode(70, nullptr);
}

TEST_F(RewardTablesTest, RewardGroupLists) {
  ASSERT_TRUE(TableMgr::item_group_reward.LoadTable(R"([
    {"KEY":1,"GROUP2":7},
    {"KEY":2,"GROUP1":8,"GROUP2":7,"GROUP3":-1,"GROUP20":9},
    {"KEY":3,"GROUP1":8,"GROUP2":80,"GROUP3":80,"GROUP4":90},
    {"KEY":4,"GROUP1":70,"GROUP2":90,"GROUP3":0,"GROUP4":80}])", false));
  const auto& single = *TableMgr::item_group_reward.GetItem(1);
  EXPECT_EQ(single.Groups(), (std::vector<int32_t>{7}));
  EXPECT_EQ(&single.Groups(), &single.Groups());
  const auto& mixed = *TableMgr::item_group_reward.GetItem(2);
  // Groups() keeps column order and drops ids that are not positive, so the -1 in GROUP3
  // disappears.
  EXPECT_EQ(mixed.Groups(), (std::vector<int32_t>{8, 7, 9}));
  // The key list merges all groups, removes repeats and is in ascending order.
  EXPECT_EQ(mixed.GetRewardItemKeyList(), (std::vector<int32_t>{101, 102, 103, 104}));
  // Here repeats are removed only within a group. Item 102 appears for group 8 and again for group
  // 7, while the second 101 of group 7, with NUM 9, is left out.
  EXPECT_EQ(mixed.GetRewardItemList(),
            (std::vector<Data>{{102, 5}, {103, 6}, {101, 1}, {102, 2}, {104, 7}}));

  // The preview reads group ids as codes, the first three groups only, each item once.
  EXPECT_EQ(TableMgr::item_group_reward.GetItem(3)->GetRewardItemKeyListForPreview(), (std::vector<int32_t>{102}));
  EXPECT_EQ(TableMgr::item_group_reward.GetItem(4)->GetRewardItemKeyListForPreview(),
            (std::vector<int32_t>{102, 104}));
}

TEST_F(RewardTablesTest, AttendanceDefineGachaAndDrop) {
  ASSERT_TRUE(TableMgr::item_group_reward.LoadTable(R"([{"KEY":50,"GROUP1":8,"GROUP2":7},{"KEY":51,"GROUP1":5}])",
                                                   false));
  ASSERT_TRUE(TableMgr::item_attendance.LoadTable(R"([{"KEY":1,"REWARD_GROUP":50},{"KEY":2,"REWARD_GROUP":99}])", false));
  // Attendance row 1 leads to reward row 50, whose GROUP1 is 8, and so to rows 8001 and 8002. A
  // missing reward row or attendance row gives an empty list.
  EXPECT_EQ(TableMgr::item_attendance.GetGroupList(1), (std::vector<int32_t>{8001, 8002})) << "row keys, GROUP1 only";
  EXPECT_TRUE(TableMgr::item_attendance.GetGroupList(2).empty());
  EXPECT_TRUE(TableMgr::item_attendance.GetGroupList(3).empty());
  EXPECT_EQ(TableMgr::item_attendance.GetItem(1)->GetItemKey(1), 0);
  EXPECT_EQ(TableMgr::item_attendance.GetItem(1)->GetItemCount(1), 0);

  ASSERT_TRUE(TableMgr::item_use.LoadTable(R"([{"KEY":300,"VALUE":50},{"KEY":301,"VALUE":51},{"KEY":302,"VALUE":52}])",
                                          false));
  ASSERT_TRUE(TableMgr::item_group_define.LoadTable(R"([{"KEY":8,"KIND":6}])", false));
  struct Case {
    int32_t item;
    int32_t kind;
  };
  // Item 300 goes through VALUE 50 and GROUP1 8 to KIND 6. The other cases each break one link:
  // 301 reaches group 5, which has no definition, 302 points to a missing reward row, and 303 has
  // no item_use row. All of them give -1.
  for (const Case& c : {Case{300, 6}, Case{301, -1}, Case{302, -1}, Case{303, -1}}) {
    EXPECT_EQ(TableMgr::item_group_define.GetGroupDefineKind(c.item), c.kind) << c.item;
  }

  ASSERT_TRUE(TableMgr::item_gacha.LoadTable(R"([{"KEY":1,"CODE":10},{"KEY":2,"CODE":12},{"KEY":3,"CODE":10}])", false));
  using Code = Zov::Table::item_gachaTable::GachaCode;
  EXPECT_EQ(TableMgr::item_gacha.GetItemsByGachaCode(Code::NormalHero).size(), 2u);
  EXPECT_TRUE(TableMgr::item_gacha.GetItemsByGachaCode(Code::AdvanceOther).empty());

  // Group 7 offers 102 first; group 8's 102 is listed, so 103; group 9 gives 104; group 4 is not read.
  ASSERT_TRUE(TableMgr::item_drop.LoadTable(R"([
    {"KEY":"a","ITEM_GROUP1":7,"ITEM_GROUP2":8,"ITEM_GROUP3":9,"ITEM_GROUP4":7},
    {"KEY":"b","ITEM_GROUP1":8,"ITEM_GROUP2":0,"ITEM_GROUP3":8},
    {"KEY":"c","ITEM_GROUP1":9,"ITEM_GROUP2":9}])", false));
  EXPECT_EQ(*TableMgr::item_drop.GetDropItemList("a"), (std::vector<int32_t>{102, 103, 104}));
  // A group id of 0 is skipped. The second visit to group 8 finds 102 already listed and takes
  // 103.
  EXPECT_EQ(*TableMgr::item_drop.GetDropItemList("b"), (std::vector<int32_t>{102, 103}));
  EXPECT_EQ(*TableMgr::item_drop.GetDropItemList("c"), (std::vector<int32_t>{104})) << "a fully listed group adds nothing";
  // An unknown drop key gives no list at all, so callers must test the optional before they
  // dereference it.
  EXPECT_FALSE(TableMgr::item_drop.GetDropItemList("d").has_value());
}

}  // namespace
