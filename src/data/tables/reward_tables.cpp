/*
 * Turns item group ids into items for rewards, drops, gacha pools and attendance. Membership in a
 * group is read from item_group by a full scan, matching either KEY / 1000 or CODE, and the two
 * need not select the same rows. Reward and drop rows hold just group ids, so their methods go
 * through Manager's item_group table and answer from whatever is loaded at that moment. The only
 * state kept between calls is the group list that a reward row builds on first use.
 */
#include "data/tables/reward_tables.h"
#include "data/tables/manager_decl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/tables/item_tables.h"
#include "data/tables/row_columns.h"

namespace Zov::Table {

namespace {
bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// ---- item_attendance ----

int32_t item_attendanceTableItem::GetItemKey(int32_t day) const {
  // FindInt rather than Int, so a day without a column gives 0 and logs no error line. Day 3 asks
  // for "DAY3".
  const int32_t* value = RowColumns::FindInt(*this, Zov::Text::Format("DAY{0}", day));
  return value != nullptr ? *value : 0;
}

int32_t item_attendanceTableItem::GetItemCount(int32_t day) const {
  const int32_t* value = RowColumns::FindInt(*this, Zov::Text::Format("NUM{0}", day));
  return value != nullptr ? *value : 0;
}

std::vector<int32_t> item_attendanceTable::GetGroupList(int32_t key) const {
  std::vector<int32_t> out;
  const item_attendanceTableItem* row = GetItem(key);
  if (row == nullptr) return out;
  const item_group_rewardTableItem* reward = Manager::item_group_reward.GetItem(row->REWARD_GROUP);
  if (reward == nullptr) return out;
  for (const auto& entry : Manager::item_group.dicData) {
    // Integer division drops the last three digits, so KEY 12003 belongs to group 12. The list
    // receives the row's KEY, not its ITEM.
    if (entry.value->KEY / 1000 == reward->GROUP1) out.push_back(entry.value->KEY);
  }
  return out;
}

// ---- item_group ----

std::vector<int32_t> item_groupTable::GetItemListByGroupKey(int32_t dropKey) const {
  std::vector<int32_t> out;
  for (const auto& entry : dicData) {
    if (entry.value->KEY / 1000 == dropKey) out.push_back(entry.value->ITEM);
  }
  return out;
}

std::map<int32_t, int32_t> item_groupTable::GetItemDictionaryByGroupKey(int32_t dropKey) const {
  std::map<int32_t, int32_t> out;
  for (const auto& entry : dicData) {
    // emplace leaves an existing entry alone: rows with ITEM 5, NUM 2 and then ITEM 5, NUM 7 give
    // 5 to 2, not 7 or 9.
    if (entry.value->KEY / 1000 == dropKey) out.emplace(entry.value->ITEM, entry.value->NUM);
  }
  return out;
}

int32_t item_groupTable::GetFirstItemKeyByCode(int32_t code) const {
  for (const auto& entry : dicData) {
    // First in row order, which need not be the lowest KEY; GetRowsByCode is the look-up that
    // sorts.
    if (entry.value->CODE == code) return entry.value->ITEM;
  }
  return 0;
}

// The pointers are the table's own rows, so they must not be kept past a reload of the table.
std::vector<const item_groupTableItem*> item_groupTable::GetRowsByCode(int32_t code) const {
  std::vector<const item_groupTableItem*> out;
  for (const auto& entry : dicData) {
    if (entry.value->CODE == code) out.push_back(entry.value);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const item_groupTableItem* a, const item_groupTableItem* b) { return a->KEY < b->KEY; });
  return out;
}

void item_groupTable::GetItemsByCode(int32_t code,
                                     const std::function<void(int32_t item, int32_t count, float chance)>& callback) const {
  // Calling an empty std::function throws, so a missing callback ends here, before the scan.
  if (!callback) return;
  for (const auto& entry : dicData) {
    if (entry.value->CODE == code) callback(entry.value->ITEM, entry.value->NUM, entry.value->DICE);
  }
}

// ---- item_group_define ----

int32_t item_group_defineTable::GetGroupDefineKind(int32_t itemKey) const {
  const item_useTableItem* use = Manager::item_use.GetItem(itemKey);
  if (use == nullptr) return -1;
  // The item's VALUE is used as a reward row key, and that row's GROUP1 as the key in this table:
  // item key to item_use, to item_group_reward, to item_group_define.
  const item_group_rewardTableItem* reward = Manager::item_group_reward.GetItem(use->VALUE);
  if (reward == nullptr) return -1;
  const item_group_defineTableItem* define = GetItem(reward->GROUP1);
  return define != nullptr ? define->KIND : -1;
}

// ---- item_group_reward ----

const std::vector<int32_t>& item_group_rewardTableItem::Groups() const {
  // Built once per row: later changes to the GROUP columns would not show. The flag is separate
  // from the list because a row with no group above 0 has an empty list that is nevertheless
  // built.
  if (!groups_built_) {
    for (int32_t group : {GROUP1, GROUP2, GROUP3, GROUP4, GROUP5, GROUP6, GROUP7, GROUP8, GROUP9, GROUP10, GROUP11,
                          GROUP12, GROUP13, GROUP14, GROUP15, GROUP16, GROUP17, GROUP18, GROUP19, GROUP20}) {
      if (group > 0) groups_.push_back(group);
    }
    groups_built_ = true;
  }
  return groups_;
}

std::vector<int32_t> item_group_rewardTableItem::GetRewardItemKeyList() const {
  std::vector<int32_t> out;
  for (int32_t group : Groups()) {
    for (int32_t item : Manager::item_group.GetItemListByGroupKey(group)) {
      // Checked against the items of all earlier groups too, so an item shared by two groups is
      // listed once.
      if (!Contains(out, item)) out.push_back(item);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<int32_t> item_group_rewardTableItem::GetRewardItemKeyListForPreview() const {
  std::vector<int32_t> out;
  const std::vector<int32_t>& groups = Groups();
  // The limit counts groups, not items. Unused columns are already gone from Groups(), so GROUP1 =
  // 0 followed by 7, 8, 9 and 10 previews 7, 8 and 9; a group that yields nothing is not replaced
  // by 10. Groups are matched by CODE here, unlike the KEY / 1000 of the full lists.
  for (size_t i = 0; i < groups.size() && i < 3; ++i) {
    const int32_t item = Manager::item_group.GetFirstItemKeyByCode(groups[i]);
    if (item > 0 && !Contains(out, item)) out.push_back(item);
  }
  return out;
}

std::vector<item_group_rewardTableItem::GroupRewardData> item_group_rewardTableItem::GetRewardItemList() const {
  std::vector<GroupRewardData> out;
  for (int32_t group : Groups()) {
    // The map merges repeats within one group and orders them by item; an item in two groups still
    // gives two entries.
    for (const auto& [item, num] : Manager::item_group.GetItemDictionaryByGroupKey(group)) {
      out.push_back(GroupRewardData{item, num});
    }
  }
  return out;
}

// ---- item_gacha ----

std::vector<item_gachaTableItem*> item_gachaTable::GetItemsByGachaCode(GachaCode code) const {
  std::vector<item_gachaTableItem*> out;
  for (const auto& entry : dicData) {
    if (entry.value->CODE == static_cast<int32_t>(code)) out.push_back(entry.value);
  }
  return out;
}

// ---- item_drop ----

std::vector<int32_t> item_dropTableItem::GetDropItemList() const {
  std::vector<int32_t> out;
  // The three calls share one list, so order matters: with groups {5, 6}, {5, 8} and {5}, the
  // first adds 5, the second skips 5 and adds 8, and the third adds nothing.
  GetDropItemListByGroupKey(out, ITEM_GROUP1);
  GetDropItemListByGroupKey(out, ITEM_GROUP2);
  GetDropItemListByGroupKey(out, ITEM_GROUP3);
  return out;
}

void item_dropTableItem::GetDropItemListByGroupKey(std::vector<int32_t>& list, int32_t groupKey) const {
  if (groupKey <= 0) return;
  for (int32_t item : Manager::item_group.GetItemListByGroupKey(groupKey)) {
    if (!Contains(list, item)) {
      list.push_back(item);
      // Stops after one item; without this return the whole group would be added.
      return;
    }
  }
}

std::optional<std::vector<int32_t>> item_dropTable::GetDropItemList(std::string_view key) const {
  const item_dropTableItem* row = GetItem(key);
  // Null means no such row; a row whose groups yield nothing gives an empty list instead.
  if (row == nullptr) return std::nullopt;
  return row->GetDropItemList();
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(item_attendanceTable, item_attendanceTableItem, item_attendance)
ZOV_TABLE_DEFINE(item_dropTable, item_dropTableItem, item_drop)
ZOV_TABLE_DEFINE(item_gachaTable, item_gachaTableItem, item_gacha)
ZOV_TABLE_DEFINE(item_groupTable, item_groupTableItem, item_group)
ZOV_TABLE_DEFINE(item_group_defineTable, item_group_defineTableItem, item_group_define)
ZOV_TABLE_DEFINE(item_group_rewardTable, item_group_rewardTableItem, item_group_reward)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, item_attendanceTableItem)
ZOV_TABLE_INSTANTIATE(std::string, item_dropTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_gachaTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_groupTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_group_defineTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_group_rewardTableItem)
