// The crafting-table checks against the player's inventory. The crafting
// tables declare them (data/tables/crafting_tables.h); they live here, with
// the inventory, because the tables sit below the data store.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/debug/debug.h"
#include "data/records/commander_records.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

namespace {

using Common = Zov::Data::Manager::Common;

// Tests for an entry in Items, whatever its count; the callers compare the amount in a separate
// step. Without an inventory nothing counts as held.
bool HasItem(int64_t id) {
  const auto inventory = Common::Inventory();
  return inventory != nullptr && inventory->Items.count(id) != 0;
}

// The held items whose item_base row is a material (KIND 17), in the inventory's order.
InventoryItemList MaterialItems() {
  const auto inventory = Common::Inventory();
  return inventory ? inventory->GetMaterialItems() : InventoryItemList{};
}

}  // namespace

// One key must cover the whole need: with 10 needed, 6 of one matching key and 4 of another do not
// pass. A match returns with `satisfied` as it was, and a miss lowers it to false, so one flag can
// run through several ingredients without a later success hiding an earlier miss.
void item_combineTableItem::CheckCombineKey(const std::vector<int32_t>& materialKeys, int32_t combineCode,
                                            int32_t needCount, bool& satisfied) const {
  for (int32_t key : materialKeys) {
    if (item_baseTableItem::IsEqualMaterial(combineCode, key) && HasItem(key) &&
        Common::GetItemCountInInventory(int64_t{key}) >= needCount) {
      return;
    }
  }
  satisfied = false;
}

// Works like the overload on keys, but passes over null entries and needs no HasItem test, as its
// list comes from held records.
void item_combineTableItem::CheckCombineKey(const InventoryItemList& materials, int32_t combineCode,
                                            int32_t needCount, bool& satisfied) const {
  for (const auto& item : materials) {
    if (item != nullptr && item_baseTableItem::IsEqualMaterial(combineCode, item->Id) &&
        Common::GetItemCountInInventory(int64_t{item->Id}) >= needCount) {
      return;
    }
  }
  satisfied = false;
}

namespace {
template <typename List>
bool AllMaterialsHeld(const item_combineTableItem& row, const List& materials) {
  bool satisfied = true;
  const int32_t codes[] = {row.COMBINE1, row.COMBINE2, row.COMBINE3, row.COMBINE4};
  const int32_t counts[] = {row.NUM1, row.NUM2, row.NUM3, row.NUM4};
  for (int i = 0; i < 4; ++i) {
    // A code of 0 marks an unused slot. A recipe with four such slots passes, because the flag
    // starts true and a checked slot can just lower it.
    if (codes[i] != 0) row.CheckCombineKey(materials, codes[i], counts[i], satisfied);
  }
  return satisfied;
}
}  // namespace

bool item_combineTableItem::ShouldCrafting(const std::vector<int32_t>* materialKeys) const {
  return materialKeys != nullptr && AllMaterialsHeld(*this, *materialKeys);
}

bool item_combineTableItem::ShouldCrafting(const InventoryItemList* materials) const {
  return materials != nullptr && AllMaterialsHeld(*this, *materials);
}

bool item_combineTableItem::ShouldCraftingWithEquip(
    const InventoryItemList* materials, const Zov::X::OrderedMap<std::string, Zov::Data::Source::Packet::EquipItem>& equips) const {
  if (materials == nullptr) return false;
  const item_baseTableItem* result = Manager::item_base.GetItem(RESULT);
  if (result == nullptr) {
    // The level test needs the result's row; without it the recipe cannot be judged.
    Debug::LogErrorFormat("item_combine {0}: no item_base row for the result {1}", KEY, RESULT);
    return false;
  }
  // A result of LEVEL 1 needs no earlier equipment. Above that, one entry of `equips` must have
  // the result's own level or its previous one. Levels alone are compared, so the caller's choice
  // of entries decides which equipment counts; entries without an item_base row are ignored.
  if (result->LEVEL != 1) {
    bool matched = false;
    for (const auto& [id, equip] : equips) {
      const item_baseTableItem* row = Manager::item_base.GetItem(equip.item_key);
      if (row != nullptr && (row->LEVEL == result->GetEquipPrevLevel() || row->LEVEL == result->LEVEL)) matched = true;
    }
    if (!matched) return false;
  }
  return ShouldCrafting(materials);
}

bool item_captain_equip_infoTableItem::ShouldCrafting() const {
  for (int32_t i = 0; i < GetPartItemCount(); ++i) {
    if (Common::GetItemCountInInventory(int64_t{GetPartItemKey(i)}) < GetPartItemNeedCount(i)) return false;
  }
  const InventoryItemList materials = MaterialItems();
  // Code, amount and grade must all be met by one held entry; entries are not added together. With
  // 10 needed at grade 3, 10 of grade 2 are passed over and a later entry with 10 of grade 3 is
  // accepted.
  for (int32_t i = 0; i < GetMaterialCount(); ++i) {
    const int32_t code = GetMaterialItemCode(i);
    const int32_t need = GetMaterialNeedCount(i);
    const int32_t minGrade = GetMaterialMinGrade(i);
    bool found = false;
    for (const auto& item : materials) {
      if (!item_baseTableItem::IsEqualMaterial(code, item->Id) || item->Count < need) continue;
      const item_baseTableItem* row = Manager::item_base.GetItem(item->Id);
      // An item without a row counts as grade 0, which is enough just for a minimum of 0 or less.
      if ((row != nullptr ? row->GRADE : 0) >= minGrade) {
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

bool item_captain_equip_infoTable::ExistShouldCraft() const {
  for (const auto& entry : dicData) {
    if (entry.value->ShouldCrafting()) return true;
  }
  return false;
}

}  // namespace Zov::Table
