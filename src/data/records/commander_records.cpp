/*
 * Fills, converts and registers the commander, item and reward records. A Commander takes its
 * defaults from a source function installed from outside, or from a state passed in directly, and
 * its setters then change single fields. The item lists and the receive notices share two
 * converters that turn dictionaries into vectors of Item. RegisterCommanderRecords and the
 * definitions at the end name the same types in the same order.
 */
#include "data/records/commander_records.h"

#include <algorithm>
#include <utility>

#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data::Source::Packet {

namespace {
// A static inside the function is built on first use, so installing a source does not depend on
// the order in which static objects are initialised. The reference lets InstallTargetDataSource
// swap the stored value in place.
Commander::TargetDataSource& InstalledTargetDataSource() {
  static Engine::ResettableStatic<Commander::TargetDataSource> source(
      "Zov.Data.Source.Packet.Commander.TargetDataSource");
  return *source;
}

// Turns each key into an item_id. Entries with amount 0 are kept, so {"a": 3, "b": 0} gives two
// items; fields not set here keep their defaults.
std::vector<Item> ItemsFromAmounts(const Zov::X::Dict<int32_t>& amounts) {
  std::vector<Item> items;
  items.reserve(amounts.size());
  for (const auto& [key, amount] : amounts) {
    Item item;
    item.item_id = key;
    item.amount = amount;
    item.expire_time = 0;
    items.push_back(std::move(item));
  }
  return items;
}

// Copies the values and drops the keys, so an item is known afterwards only by what it carries
// itself. The order is that of the dictionary.
std::vector<Item> ItemsFromValues(const Zov::X::Dict<Item>& by_key) {
  std::vector<Item> items;
  items.reserve(by_key.size());
  for (const auto& entry : by_key) items.push_back(entry.second);
  return items;
}

// Uses find because the dictionary is const and a missing key has to read as 0.
int32_t AmountOf(const Zov::X::Dict<int32_t>& amounts, const char* key) {
  auto it = amounts.find(key);
  return it == amounts.end() ? 0 : it->second;
}
}  // namespace

// Puts all six part keys in with empty strings, so code that walks or looks up the parts finds
// each of them even when nothing is equipped.
CommanderEquipPreset CommanderEquipPreset::CommanderEquipPresetEmpty() {
  CommanderEquipPreset preset;
  for (const char* part : {"2301", "2302", "2303", "2304", "2305", "2306"}) preset.equip_info[part] = std::string();
  return preset;
}

// One entry with used_sp above 0 is enough: 0, 0, 2 gives true. An empty list gives false.
bool CommanderSkillInfo::IsUsedSkillPoint() const {
  return std::any_of(skill_set_list.begin(), skill_set_list.end(),
                     [](const auto& entry) { return entry.second.used_sp > 0; });
}

// Hands back the source that was installed before, so a caller can replace it for a while and then
// put the old one back.
Commander::TargetDataSource Commander::InstallTargetDataSource(TargetDataSource source) {
  return std::exchange(InstalledTargetDataSource(), std::move(source));
}

// With no source installed the defaults of an empty TargetData are applied, so the record's plain
// fields are overwritten in that case too.
Commander& Commander::SetDefaultByTargetData() {
  const auto& source = InstalledTargetDataSource();
  return SetDefaultByTargetData(source ? source() : TargetData{});
}

// Scalars, skill, block list and owned characters are replaced, but the two equipment dictionaries
// are merged. If the record holds {A: x, B: y} and the state {B: z}, the result is {A: x, B: z}.
// Use a fresh Commander when old parts must not remain.
Commander& Commander::SetDefaultByTargetData(const TargetData& state) {
  level = state.Level;
  nickname = state.Nickname;
  exp = static_cast<int32_t>(state.Experience);  // the state keeps 64 bits; the record carries 32
  character = state.Character;
  nation = state.Nation;
  slogan = state.TextProfile;
  vip_grade = state.VIPGrade;
  vip_exp = state.VIPExperience;
  // A state without an end time is stored as 0, since the record's field is a plain number.
  vip_end_time = state.VipEndTime.value_or(0);
  // A state without this list leaves the record's equipment as it was.
  if (state.EquipmentList) {
    for (const auto& [part, item] : *state.EquipmentList) equipment[part] = item;
  }
  if (state.PresetEquipmentList) {
    for (const auto& [id, preset] : *state.PresetEquipmentList) equip_preset[id] = preset;
  }
  skill = state.SkillSourceData;
  block_user_list = state.BlockListSourceData;
  owned_character = state.PurchasedCharacters;
  return *this;
}

// Returns the same object so that calls can be chained. Like the other plain setters it stores the
// value without a range check.
Commander& Commander::SetLevel(int32_t value) {
  level = value;
  return *this;
}

Commander& Commander::SetNickname(const std::string& value) {
  nickname = value;
  return *this;
}

Commander& Commander::SetExperience(int32_t value) {
  exp = value;
  return *this;
}

Commander& Commander::SetCharacter(const std::string& value) {
  character = value;
  return *this;
}

Commander& Commander::SetNation(const std::string& value) {
  nation = value;
  return *this;
}

Commander& Commander::SetTextProfile(const std::string& value) {
  slogan = value;
  return *this;
}

Commander& Commander::SetVIPGrade(int32_t value) {
  vip_grade = value;
  return *this;
}

Commander& Commander::SetVIPExperience(int32_t value) {
  vip_exp = value;
  return *this;
}

// The argument has 32 bits and the field 64; the cast widens, so no value is lost.
Commander& Commander::SetVIPVIPEndTime(int32_t value) {
  vip_end_time = static_cast<int64_t>(value);
  return *this;
}

// Adds the part or replaces the item it had; other parts stay.
Commander& Commander::SetEquipments(const std::string& part, const std::string& item) {
  equipment[part] = item;
  return *this;
}

// Merges as SetDefaultByTargetData does: parts missing from the argument keep their item, so an
// empty dictionary changes nothing.
Commander& Commander::SetEquipments(const Zov::X::Dict<std::string>& equipments) {
  for (const auto& [part, item] : equipments) equipment[part] = item;
  return *this;
}

// Searches the list first, so adding the same character twice leaves one entry and the order of
// first adding is kept. The search is linear.
Commander& Commander::AddOwnedCharacter(const std::string& value) {
  if (std::find(owned_character.begin(), owned_character.end(), value) == owned_character.end()) {
    owned_character.push_back(value);
  }
  return *this;
}

// A null pointer is allowed and gives an empty list. Otherwise the items are copied, so the record
// does not depend on the caller's vector afterwards.
Items::Items(const std::vector<Item>* list) {
  if (list) items = *list;
}

// Null gives an empty list here too, not a list with one blank item.
Items::Items(const Item* one) {
  if (one) items.push_back(*one);
}

Items::Items(const Zov::X::Dict<Item>& by_key) : items(ItemsFromValues(by_key)) {}

Items::Items(const Zov::X::Dict<int32_t>& amounts) : items(ItemsFromAmounts(amounts)) {}

// ReceiveItems starts with an empty vector because the loop below writes through *ReceiveItems. A
// key of 0 or one without a table row therefore leaves an empty list, and the four amounts are set
// in either case.
NotifyReceiveItems::NotifyReceiveItems(int32_t rewardGroupKey, int32_t mineral, int32_t metal, int32_t gas,
                                       int32_t silver)
    : ReceiveItems(std::vector<Item>()), ReceiveMineral(mineral), ReceiveMetal(metal), ReceiveGas(gas),
      ReceiveSilver(silver) {
  if (rewardGroupKey == 0) return;
  const Zov::Table::item_group_rewardTableItem* row = Zov::Table::Manager::item_group_reward.GetItem(rewardGroupKey);
  if (row == nullptr) return;
  // A row can name several groups, and all of them write into the same list.
  for (int32_t group : row->Groups()) Zov::Table::Manager::item_group.GetRewardItemsByCode(group, *ReceiveItems);
}

NotifyReceiveItems::NotifyReceiveItems(std::vector<Item> items, int32_t mineral, int32_t metal, int32_t gas,
                                       int32_t silver)
    : ReceiveItems(std::move(items)), ReceiveMineral(mineral), ReceiveMetal(metal), ReceiveGas(gas),
      ReceiveSilver(silver) {}

// Null and empty differ: a null dictionary leaves ReceiveItems at its default, an empty one
// assigns an empty list.
NotifyReceiveItems::NotifyReceiveItems(const Zov::X::Dict<Item>* by_key, int32_t mineral, int32_t metal,
                                       int32_t gas, int32_t silver)
    : ReceiveMineral(mineral), ReceiveMetal(metal), ReceiveGas(gas), ReceiveSilver(silver) {
  if (by_key) ReceiveItems = ItemsFromValues(*by_key);
}

// Here the four amounts come from the arguments alone; a "gas" key in the dictionary becomes an
// item but does not touch ReceiveGas.
NotifyReceiveItems::NotifyReceiveItems(const Zov::X::Dict<int32_t>* amounts, int32_t mineral,
                                       int32_t metal, int32_t gas, int32_t silver)
    : ReceiveMineral(mineral), ReceiveMetal(metal), ReceiveGas(gas), ReceiveSilver(silver) {
  if (amounts) ReceiveItems = ItemsFromAmounts(*amounts);
}

// Reads the dictionary twice, once for items and once for the four amounts. {"gas": 5, "x": 2}
// gives two items, gas among them, with ReceiveGas 5 and mineral, metal and silver 0. Code that
// adds up both places would count gas twice.
NotifyReceiveItems::NotifyReceiveItems(const Zov::X::Dict<int32_t>* amounts) {
  // Null leaves every field at its default.
  if (!amounts) return;
  ReceiveItems = ItemsFromAmounts(*amounts);
  ReceiveMineral = AmountOf(*amounts, "mineral");
  ReceiveMetal = AmountOf(*amounts, "metal");
  ReceiveGas = AmountOf(*amounts, "gas");
  ReceiveSilver = AmountOf(*amounts, "silver");
}

// A new record type needs a line here and a matching definition at the end of the file.
void RegisterCommanderRecords() {
  using namespace Zov::X;
  RegisterRecord<CommanderEquipPreset>();
  RegisterRecord<CommanderSkillSet>();
  RegisterRecord<CommanderActiveSkillInformation>();
  RegisterRecord<CommanderSkillInfo>();
  RegisterRecord<Commander>();
  RegisterRecord<ActionPointStaticCps>();
  RegisterRecord<ActionPointDynamicCps>();
  RegisterRecord<ActionPoint>();
  RegisterRecord<hero>();
  RegisterRecord<EquipItem>();
  RegisterRecord<HeroInventory>();
  RegisterRecord<ScoutOtherHero>();
  RegisterRecord<Item>();
  RegisterRecord<CommanderEquipment>();
  RegisterRecord<CommanderEquipmentPreset>();
  RegisterRecord<CommanderActiveSkillInformationList>();
  RegisterRecord<CommanderActiveSkillPreset>();
  RegisterRecord<BattleInformation>();
  RegisterRecord<CommanderOther>();
  // The nested type has a registration of its own next to that of its outer type.
  RegisterRecord<CommanderOther::Information>();
  RegisterRecord<CommanderUpdateBlockList>();
  RegisterRecord<CommanderBlockUserInfo>();
  RegisterRecord<CommanderBlockDetailList>();
  RegisterRecord<CommanderLevelUpCheck>();
  RegisterRecord<CommanderLevelUpUpdate>();
  RegisterRecord<ActionPointCharge>();
  RegisterRecord<Heroes>();
  RegisterRecord<OtherHero>();
  RegisterRecord<EquipItemList>();
  RegisterRecord<ResultItem>();
  RegisterRecord<HeroGachaResult>();
  RegisterRecord<Gacha>();
  RegisterRecord<NotifyHeroAddExp>();
  RegisterRecord<NotifyHeroStarUp>();
  RegisterRecord<NotifyHeroUpgradeSkill>();
  RegisterRecord<ReadHeroNewUpgradableSkill>();
  RegisterRecord<Items>();
  RegisterRecord<Inventory>();
  RegisterRecord<InventoryNewItems>();
  RegisterRecord<NotifyReceiveItems>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of commander_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderEquipPreset)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderSkillSet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderActiveSkillInformation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderSkillInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Commander)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ActionPointStaticCps)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ActionPointDynamicCps)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ActionPoint)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::hero)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EquipItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::HeroInventory)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ScoutOtherHero)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Item)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderEquipment)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderEquipmentPreset)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderActiveSkillInformationList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderActiveSkillPreset)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BattleInformation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderOther)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderOther::Information)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderUpdateBlockList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderBlockUserInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderBlockDetailList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderLevelUpCheck)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommanderLevelUpUpdate)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ActionPointCharge)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Heroes)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OtherHero)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EquipItemList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ResultItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::HeroGachaResult)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Gacha)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::NotifyHeroAddExp)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::NotifyHeroStarUp)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::NotifyHeroUpgradeSkill)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ReadHeroNewUpgradableSkill)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Items)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Inventory)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::InventoryNewItems)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::NotifyReceiveItems)
