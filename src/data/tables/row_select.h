#pragma once
// Row selections that the tables' helpers share: the rows that pass a test, in
// table order, optionally sorted stably by one value; the first such row.
// Lists are new on every call and belong to the caller.
#include <algorithm>
#include <vector>

namespace Zov::Table::detail {

template <typename Table, typename Keep>
std::vector<typename Table::ItemType*> SelectRows(const Table& table, Keep keep) {
  std::vector<typename Table::ItemType*> out;
  for (const auto& entry : table.dicData) {
    if (keep(*entry.value)) out.push_back(entry.value);
  }
  return out;
}

// Ascending and stable: rows of equal value keep table order.
template <typename Table, typename Keep, typename By>
std::vector<typename Table::ItemType*> SortedRows(const Table& table, Keep keep, By by) {
  using Row = typename Table::ItemType;
  std::vector<Row*> out = SelectRows(table, keep);
  std::stable_sort(out.begin(), out.end(), [&by](const Row* a, const Row* b) { return by(*a) < by(*b); });
  return out;
}

template <typename Table, typename Keep>
typename Table::ItemType* FirstRow(const Table& table, Keep keep) {
  for (const auto& entry : table.dicData) {
    if (keep(*entry.value)) return entry.value;
  }
  return nullptr;
}

}  // namespace Zov::Table::detail
