// The reward-table look-ups that answer in server item records; the tables
// declare them (data/tables/reward_tables.h) but sit below the records.
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/tables/reward_tables.h"

namespace Zov::Table {

void item_groupTable::GetRewardItemsByCode(int32_t code, std::vector<Zov::Data::Source::Packet::Item>& list) const {
  for (const item_groupTableItem* row : GetRowsByCode(code)) {
    Zov::Data::Source::Packet::Item item;
    item.item_id = std::to_string(row->ITEM);
    item.amount = row->NUM;
    list.push_back(std::move(item));
  }
}

}  // namespace Zov::Table
