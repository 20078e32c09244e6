#pragma once
// Item group, reward, drop and gacha tables: the items of every item group,
// the rewards that bundle groups, the kinds of reward groups, the drops, the
// captain recruitment pools and the daily attendance rewards. Columns: see
// data/tables/table_columns.h.
//
// The look-ups that answer in inventory items (Zov::Data::Target::Item) are
// defined by the client state (data/state/base/reward_table_items.cpp), those
// that answer in server item records (Zov::Data::Source::Packet::Item) by the
// records (data/records/reward_table_items.cpp): the tables sit below both.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_columns.h"

namespace Zov::Data::Target {
struct Item;
}  // namespace Zov::Data::Target
namespace Zov::Data::Source::Packet {
struct Item;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Table {

struct item_attendanceTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_attendanceTableItem, int32_t, (int32_t, KEY)(int32_t, REWARD_GROUP))
  // The columns "DAY{day}" and "NUM{day}", which the row does not have: 0.
  int32_t GetItemKey(int32_t day) const;
  int32_t GetItemCount(int32_t day) const;
};
class item_attendanceTable : public XJsonTable<int32_t, item_attendanceTableItem> {
 public:
  // The KEYs of the item_group rows of group GROUP1 of the row's reward group,
  // in row order; empty when the attendance or reward row is missing.
  std::vector<int32_t> GetGroupList(int32_t key) const;
  ZOV_TABLE_CLASS(item_attendanceTable)
};

// One item of one item group: group KEY / 1000 for the key look-ups, group CODE for the code look-ups.
struct item_groupTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_groupTableItem, int32_t,
    (int32_t, KEY)(int32_t, CODE)(int32_t, ITEM)(int32_t, NUM)(float, DICE))
};
class item_groupTable : public XJsonTable<int32_t, item_groupTableItem> {
 public:
  // The ITEMs of the rows whose KEY / 1000 is the drop key, in row order (repeats kept).
  std::vector<int32_t> GetItemListByGroupKey(int32_t dropKey) const;
  // ITEM to NUM over the same rows; an item listed twice keeps its first count.
  std::map<int32_t, int32_t> GetItemDictionaryByGroupKey(int32_t dropKey) const;
  // The ITEM of the first row of this CODE, or 0.
  int32_t GetFirstItemKeyByCode(int32_t code) const;
  // The rows of this CODE sorted by KEY ascending.
  std::vector<const item_groupTableItem*> GetRowsByCode(int32_t code) const;
  // The rows of this CODE, sorted by KEY, appended to the list (Id = ITEM, Count = NUM).
  void GetRewardItemsByCode(int32_t code, std::vector<Zov::Data::Target::Item>& list) const;
  // The same as item records (item_id = ITEM in decimal, amount = NUM).
  void GetRewardItemsByCode(int32_t code, std::vector<Zov::Data::Source::Packet::Item>& list) const;
  // Calls back (when given) with ITEM, NUM and DICE of each row of this CODE, in row order.
  void GetItemsByCode(int32_t code, const std::function<void(int32_t item, int32_t count, float chance)>& callback) const;
  ZOV_TABLE_CLASS(item_groupTable)
};

struct item_group_defineTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_group_defineTableItem, int32_t, (int32_t, KEY)(int32_t, KIND))
};
class item_group_defineTable : public XJsonTable<int32_t, item_group_defineTableItem> {
 public:
  enum class KindType : int32_t { present = 6 };
  // The KIND of the define row of GROUP1 of the reward group named by the
  // item's item_use VALUE; -1 when any of the three rows is missing.
  int32_t GetGroupDefineKind(int32_t itemKey) const;
  ZOV_TABLE_CLASS(item_group_defineTable)
};

// GROUP1 to GROUP20 are item group ids; 0 or less is unused.
struct item_group_rewardTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_group_rewardTableItem, int32_t,
    (int32_t, KEY)(int32_t, GROUP1)(int32_t, GROUP2)(int32_t, GROUP3)(int32_t, GROUP4)(int32_t, GROUP5)
    (int32_t, GROUP6)(int32_t, GROUP7)(int32_t, GROUP8)(int32_t, GROUP9)(int32_t, GROUP10)(int32_t, GROUP11)
    (int32_t, GROUP12)(int32_t, GROUP13)(int32_t, GROUP14)(int32_t, GROUP15)(int32_t, GROUP16)(int32_t, GROUP17)
    (int32_t, GROUP18)(int32_t, GROUP19)(int32_t, GROUP20))

  struct GroupRewardData {
    int32_t key = 0;  // an item key
    int32_t num = 0;  // its count
    bool operator==(const GroupRewardData&) const = default;
  };

  // GROUP1 to GROUP20 above 0, in column order; built on first use.
  const std::vector<int32_t>& Groups() const;
  // The items of every group, each once, sorted ascending.
  std::vector<int32_t> GetRewardItemKeyList() const;
  // The first item (by code) of each of the first three groups, when above 0 and not yet listed.
  std::vector<int32_t> GetRewardItemKeyListForPreview() const;
  // Per group in order, its item-to-count pairs by item key; repeats across groups kept.
  std::vector<GroupRewardData> GetRewardItemList() const;

 private:
  mutable std::vector<int32_t> groups_;
  mutable bool groups_built_ = false;
};
class item_group_rewardTable : public XJsonTable<int32_t, item_group_rewardTableItem> {
 public:
  // Per group of the row, in order, item_group's GetRewardItemsByCode; empty for a missing row.
  std::vector<Zov::Data::Target::Item> GetRewardItems(int32_t id) const;
  ZOV_TABLE_CLASS(item_group_rewardTable)
};

struct item_gachaTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_gachaTableItem, int32_t,
    (int32_t, KEY)(int32_t, CODE)(int32_t, ITEM)(int32_t, NUM)(float, DICE)(float, DICE_STACK)(int32_t, EFX)
    (float, SHOW_DICE)(ColumnText, OPEN_EFX)(int32_t, OPEN_EFX_DEALY))
};
class item_gachaTable : public XJsonTable<int32_t, item_gachaTableItem> {
 public:
  enum class GachaCode : int32_t { NormalHero = 10, NormalOther = 11, AdvanceHero = 12, AdvanceOther = 13 };
  // A new list of the rows of this CODE, in row order.
  std::vector<item_gachaTableItem*> GetItemsByGachaCode(GachaCode code) const;
  ZOV_TABLE_CLASS(item_gachaTable)
};

struct item_dropTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(item_dropTableItem, std::string,
    (ColumnText, KEY)
    (int32_t, ITEM_GROUP1)(int32_t, ITEM_GROUP2)(int32_t, ITEM_GROUP3)(int32_t, ITEM_GROUP4)(int32_t, ITEM_GROUP5)
    (int32_t, ITEM_GROUP6)(int32_t, ITEM_GROUP7)(int32_t, ITEM_GROUP8)(int32_t, ITEM_GROUP9)(int32_t, ITEM_GROUP10)
    (int32_t, ITEM_GROUP11)(int32_t, ITEM_GROUP12)
    (int32_t, DICE1)(int32_t, DICE2)(int32_t, DICE3)(int32_t, DICE4)(int32_t, DICE5)(int32_t, DICE6)(int32_t, DICE7)
    (int32_t, DICE8)(int32_t, DICE9)(int32_t, DICE10)(int32_t, DICE11)(int32_t, DICE12)
    (int32_t, CHECK1)(int32_t, CHECK2)(int32_t, CHECK3)(int32_t, CHECK4)(int32_t, CHECK5)(int32_t, CHECK6)
    (int32_t, CHECK7)(int32_t, CHECK8)(int32_t, CHECK9)(int32_t, CHECK10)(int32_t, CHECK11)(int32_t, CHECK12))
  // One item from each of ITEM_GROUP1 to ITEM_GROUP3, in that order.
  std::vector<int32_t> GetDropItemList() const;
  // Adds the first item of the group that the list lacks; nothing for a key of 0 or less.
  void GetDropItemListByGroupKey(std::vector<int32_t>& list, int32_t groupKey) const;
};
class item_dropTable : public XJsonTable<std::string, item_dropTableItem> {
 public:
  // The row's GetDropItemList, or null for a missing row.
  std::optional<std::vector<int32_t>> GetDropItemList(std::string_view key) const;
  ZOV_TABLE_CLASS(item_dropTable)
};

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, item_attendanceTableItem)
ZOV_TABLE_EXTERN(std::string, item_dropTableItem)
ZOV_TABLE_EXTERN(int32_t, item_gachaTableItem)
ZOV_TABLE_EXTERN(int32_t, item_groupTableItem)
ZOV_TABLE_EXTERN(int32_t, item_group_defineTableItem)
ZOV_TABLE_EXTERN(int32_t, item_group_rewardTableItem)
