// The reward-table look-ups that answer in inventory items; the tables
// declare them (data/tables/reward_tables.h) but sit below the client state.
#include <vector>

#include "data/state/base/common_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"

namespace Zov::Table {

void item_groupTable::GetRewardItemsByCode(int32_t code, std::vector<Zov::Data::Target::Item>& list) const {
  for (const item_groupTableItem* row : GetRowsByCode(code)) {
    Zov::Data::Target::Item item;
    item.Id = row->ITEM;
    item.Count = row->NUM;
    list.push_back(item);
  }
}

std::vector<Zov::Data::Target::Item> item_group_rewardTable::GetRewardItems(int32_t id) const {
  std::vector<Zov::Data::Target::Item> out;
  const item_group_rewardTableItem* row = GetItem(id);
  if (row == nullptr) return out;
  for (int32_t group : row->Groups()) Manager::item_group.GetRewardItemsByCode(group, out);
  return out;
}

}  // namespace Zov::Table
