/*
 * Turns server records into what the player owns: the item map, the resource amounts and gold, and
 * small notices that hold the last receipt or change. Item ids arrive as text, so each inventory
 * record is parsed and checked before it reaches the map, and the updates that can add or remove
 * items end by recomputing which item codes are owned. A resource record also posts its gold as a
 * cash record, which is how gold reaches its own targets. The gather notices keep the previous
 * amounts themselves and give the difference when the next record comes.
 */
#include "data/state/base/inventory_targets.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "data/state/server_time.h"
#include "data/state/state_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

namespace P = Zov::Data::Source::Packet;
using ItemRow = Zov::Table::item_baseTableItem;

namespace {

// A 32-bit number written in full; nothing for any other text.
std::optional<int32_t> ItemId(std::string_view text) {
  // Parsing stops at the first character that is no digit, so the end pointer is compared with the
  // end of the text: "12a" reads as 12 but is refused. A number beyond 32 bits comes back as an
  // error and is refused too.
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

const ItemRow* RowOf(const Item& item) { return Zov::Table::Manager::item_base.GetItem(item.Id); }

}  // namespace

// ---- Inventory ----

std::shared_ptr<Item> Inventory::ToTargetItem(const P::Item& item, bool isNew) {
  // An id that is no number becomes 0 here; the inventory updates below refuse such records before
  // calling. An expiry of 0 or less becomes the minimum date, which stands for no expiry.
  auto target = std::make_shared<Item>();
  target->Id = ItemId(item.item_id).value_or(0);
  target->Count = item.amount;
  target->IsNew = isNew;
  target->ExpireTime = item.expire_time > 0 ? Vantel::Utility::Timer::ToEpochFromSeconds(item.expire_time)
                                            : Engine::DateTime::MinValue();
  return target;
}

// The new map is built aside and replaces the held one at the end, so items missing from the
// record are gone and a null source leaves an empty inventory. The entries are new objects: a
// pointer taken earlier from GetItem keeps the old values.
bool Inventory::UpdateBy(const std::shared_ptr<P::Inventory>& source) {
  Zov::X::LongDict<std::shared_ptr<Item>> items;
  if (source) {
    for (const auto& entry : source->items) {
      const P::Item& record = entry.second;
      // An id that is no number names no item (a change list skips it too);
      // an item whose expiry is beyond the calendar is left out alone.
      if (!ItemId(record.item_id)) continue;
      if (!AreServerTimes("item " + record.item_id, {{"expire_time", record.expire_time}})) continue;
      // The marks come from the record's own list alone; marks set earlier on the held items are
      // not carried over.
      const bool isNew = std::find(source->is_new_list.begin(), source->is_new_list.end(), record.item_id) !=
                         source->is_new_list.end();
      auto item = ToTargetItem(record, isNew);
      items[item->Id] = item;
    }
  }
  Items = std::move(items);
  // Has to follow the move, because it reads Items to find the codes held.
  RefreshOwnedState();
  return true;
}

// Amounts are new totals, not differences: an item held at 5 with a record of 8 ends at 8. A
// skipped record does not stop those after it, and the answer is true even when all of them were
// skipped.
bool Inventory::UpdateBy(const std::shared_ptr<P::Items>& source) {
  if (!source || source->items.empty()) return false;
  for (const P::Item& record : source->items) {
    const auto id = ItemId(record.item_id);
    if (!id) continue;
    if (!AreServerTimes("item " + record.item_id, {{"expire_time", record.expire_time}})) continue;
    if (record.amount == 0) {
      Items.erase(*id);
      continue;
    }
    auto held = Items.find(*id);
    if (held != Items.end()) {
      // A mark once set survives the change, and a rise sets it: from 5 to 8 the item turns new,
      // from 5 to 3 it keeps the mark it had.
      const bool isNew = (held->second && held->second->IsNew) || (held->second && record.amount > held->second->Count);
      held->second = ToTargetItem(record, isNew);
    } else {
      Items[*id] = ToTargetItem(record, true);
    }
  }
  RefreshOwnedState();
  return true;
}

// Ids that are not held are passed over, so nothing is added. The owned codes cannot change here,
// which is why no refresh follows.
bool Inventory::UpdateBy(const std::shared_ptr<P::InventoryNewItems>& source) {
  if (!source) return true;
  for (int32_t id : source->NewItems) {
    if (auto held = Items.find(id); held != Items.end() && held->second) held->second->IsNew = true;
  }
  return true;
}

std::shared_ptr<Item> Inventory::GetItem(int64_t id) const {
  auto held = Items.find(id);
  return held == Items.end() ? nullptr : held->second;
}

int32_t Inventory::GetItemCount(int64_t id) const {
  auto held = GetItem(id);
  return held ? held->Count : 0;
}

// The result shares the held objects, so clearing IsNew on a returned item clears it in the
// inventory too.
std::vector<std::shared_ptr<Item>> Inventory::GetItems(ItemRow::CodeType code) const {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& entry : Items) {
    if (!entry.second) continue;
    const ItemRow* row = RowOf(*entry.second);
    if (row && row->ItemCodeType() == code) out.push_back(entry.second);
  }
  return out;
}

std::vector<std::shared_ptr<Item>> Inventory::GetMaterialItems() const {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& entry : Items) {
    if (!entry.second) continue;
    const ItemRow* row = RowOf(*entry.second);
    if (row && row->Kind() == ItemRow::KindType::Material) out.push_back(entry.second);
  }
  return out;
}

bool Inventory::HasItemByCode(int32_t code) const {
  return std::any_of(Items.begin(), Items.end(), [code](const auto& entry) {
    if (!entry.second) return false;
    const ItemRow* row = RowOf(*entry.second);
    return (row ? row->CODE : 0) == code;
  });
}

// Collects the codes held, builds the list of watched codes on the first run, then compares the
// two and reports. Several items can share a code, which stays owned until the last of them is
// gone. The list is built only once, so item_base has to be filled before the first refresh.
void Inventory::RefreshOwnedState() {
  std::set<ItemCode> held;
  for (const auto& entry : Items) {
    if (!entry.second) continue;
    const ItemRow* row = RowOf(*entry.second);
    if (row && row->CODE != 0) held.insert(row->CODE);
  }
  const bool reset = !_ownedByItemCode.has_value();
  if (reset) {
    // Equipment kinds are held item by item, not as owned codes.
    std::map<ItemCode, bool> codes;
    for (const auto& entry : Zov::Table::Manager::item_base.dicData) {
      const ItemRow::KindType kind = entry.value->Kind();
      if (kind == ItemRow::KindType::Equipment || kind == ItemRow::KindType::CommanderEquipment ||
          kind == ItemRow::KindType::EtcPart) {
        continue;
      }
      // Rows that share a CODE end up as one entry, since emplace leaves an existing key alone.
      codes.emplace(entry.value->CODE, false);
    }
    _ownedByItemCode = std::move(codes);
  }
  // The loop walks the watched codes, not the held ones, so a held code missing from the list is
  // not reported.
  for (auto& [code, stored] : *_ownedByItemCode) {
    const bool owned = held.count(code) != 0;
    // On the first run every stored value is still false; without the reset check the codes not
    // owned would go unreported.
    if (stored == owned && !reset) continue;
    stored = owned;
    ReportTriggerOwned(std::to_string(code), owned);
  }
}

// ---- Resources ----

bool Resources::UpdateBy(const std::shared_ptr<P::Resource>& source) {
  // A null record keeps the amounts as they are and posts no cash.
  if (!source) return true;
  mineral = source->mineral;
  metal = source->metal;
  gas = source->gas;
  silver = source->silver;
  titanium = source->titanium;
  moon_stone = source->moon_stone;
  victory_token = source->victory_token;
  noble_coin = source->noble_coin;
  contribution_point = source->contribution_point;
  honor_point = source->honor_point;
  // The cash targets follow the gold of every resource record.
  PostToStore({std::make_shared<P::Cash>(source->gold)});
  return true;
}

// Gold is not stored in this class, so it is asked for through a state seam.
int64_t Resources::GetTotal(EResourceType type) const {
  switch (type) {
    case EResourceType::mineral: return mineral.Quantity();
    case EResourceType::metal: return metal.Quantity();
    case EResourceType::gas: return gas.Quantity();
    case EResourceType::silver: return silver.Quantity();
    case EResourceType::titanium: return titanium;
    case EResourceType::moon_stone: return moon_stone;
    case EResourceType::victory_token: return victory_token;
    case EResourceType::noble_coin: return noble_coin;
    case EResourceType::contribution_point: return contribution_point;
    case EResourceType::gold: return ZOV_CALL_SEAM(StateSeamsOf().CashGold);
    default: return 0;
  }
}

// Differs from GetTotal for the four storable resources, where the protected part is left out, and
// for gold, which falls to the default. Types with a single amount give the same value in both.
int64_t Resources::GetNormal(EResourceType type) const {
  switch (type) {
    case EResourceType::mineral: return mineral.normal;
    case EResourceType::metal: return metal.normal;
    case EResourceType::gas: return gas.normal;
    case EResourceType::silver: return silver.normal;
    case EResourceType::titanium: return titanium;
    case EResourceType::moon_stone: return moon_stone;
    case EResourceType::victory_token: return victory_token;
    case EResourceType::noble_coin: return noble_coin;
    case EResourceType::contribution_point: return contribution_point;
    default: return 0;
  }
}

// The negative check comes first because an amount of 0 would otherwise cover a negative need. The
// comparison uses GetTotal, so protected amounts count; a type outside the list fails even for a
// need of 0.
bool Resources::IsEnough(EResourceType type, int64_t need) const {
  if (need < 0) return false;
  switch (type) {
    case EResourceType::mineral:
    case EResourceType::metal:
    case EResourceType::gas:
    case EResourceType::silver:
    case EResourceType::titanium:
    case EResourceType::moon_stone:
    case EResourceType::gold: return GetTotal(type) >= need;
    default: return false;
  }
}

// Matching is by case: "gold" is found, "Gold" is not. The names cover the same seven types as the
// overload above, so a type added to one has to be added to the other.
bool Resources::IsEnough(const std::string& type, int64_t need) const {
  static const std::pair<const char*, EResourceType> kNames[] = {
      {"mineral", EResourceType::mineral}, {"metal", EResourceType::metal},       {"gas", EResourceType::gas},
      {"silver", EResourceType::silver},   {"titanium", EResourceType::titanium}, {"moon_stone", EResourceType::moon_stone},
      {"gold", EResourceType::gold}};
  for (const auto& [name, value] : kNames) {
    if (type == name) return IsEnough(value, need);
  }
  return false;
}

// With a requirement of level 5 the resource is closed at 4 and open at 5. Types without a mine
// table are open from level 0 on and closed for a negative level.
bool Resources::IsOpenResource(EResourceType type, int32_t CommandCenterLevel) {
  const Zov::Table::IModuleCommonTableItem* row = nullptr;
  switch (type) {
    case EResourceType::mineral: row = Zov::Table::Manager::module_mine_1.GetItem("mine_1_00"); break;
    case EResourceType::metal: row = Zov::Table::Manager::module_mine_2.GetItem("mine_2_00"); break;
    case EResourceType::gas: row = Zov::Table::Manager::module_mine_3.GetItem("mine_3_00"); break;
    case EResourceType::silver: row = Zov::Table::Manager::module_mine_4.GetItem("mine_4_00"); break;
    default: return CommandCenterLevel >= 0;
  }
  // A mine table without its level-0 row names no requirement.
  ModuleKeyParts parts;
  if (row) ParseModuleKey(row->NEED_MODULE1_(), parts);
  return CommandCenterLevel >= parts.level;
}

// ---- CashData ----

bool CashData::UpdateBy(const std::shared_ptr<P::Cash>& source) {
  if (source) gold = source->gold;
  return true;
}

bool CashData::UpdateBy(const std::shared_ptr<P::Account>& source) {
  if (source) gold = source->gold;
  return true;
}

// ---- Notices ----

bool OnItemReward::UpdateBy(const std::shared_ptr<Zov::Data::Source::ItemReward>& source) {
  // Cleared before the null check, so a null reward leaves an empty list and not the last one.
  RewardItems.clear();
  if (!source) return true;
  for (const auto& [key, count] : source->RewardItems) {
    Item item;
    item.Id = ItemId(key).value_or(0);
    item.Count = count;
    RewardItems.push_back(item);
  }
  return true;
}

bool OnNotifyReceiveItems::UpdateBy(const std::shared_ptr<P::NotifyReceiveItems>& source) {
  if (!source) return false;
  // A missing list and an empty one both count as no items. One amount other than 0 is enough to
  // take the notice, and then every field is replaced, zeros included; nothing adds up over
  // several notices.
  const bool noItems = !source->ReceiveItems || source->ReceiveItems->empty();
  if (noItems && source->ReceiveMineral == 0 && source->ReceiveMetal == 0 && source->ReceiveGas == 0 &&
      source->ReceiveSilver == 0) {
    return false;
  }
  ReceiveItems = source->ReceiveItems ? *source->ReceiveItems : std::vector<P::Item>{};
  ReceiveMineral = source->ReceiveMineral;
  ReceiveMetal = source->ReceiveMetal;
  ReceiveGas = source->ReceiveGas;
  ReceiveSilver = source->ReceiveSilver;
  return true;
}

namespace {

// now - before of two amounts from the server, held at the ends of the 64-bit
// range instead of wrapping.
int64_t HeldDifference(int64_t now, int64_t before) {
  // A subtraction overflows only when the signs differ, so the sign of before tells which end was
  // passed: 1 minus the 64-bit minimum would go over the top and is held at the maximum.
  int64_t difference = 0;
  if (!__builtin_sub_overflow(now, before, &difference)) return difference;
  return before < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

bool OnResourcesGatherNotify::UpdateBy(const std::shared_ptr<P::Resource>& source) {
  if (!source) return true;
  // The old amounts have to be read before the fields are overwritten. The loop pairs old, now and
  // gather by index, so the three arrays must keep the same order.
  const int64_t old[9] = {_currentMineral.Quantity(), _currentMetal.Quantity(), _currentGas.Quantity(),
                          _currentSilver.Quantity(),  _currentTitanium,         _currentMoonStone,
                          _currentVictoryToken,       _currentNobleCoin,        _currentContributionPoint};
  _currentMineral = source->mineral;
  _currentMetal = source->metal;
  _currentGas = source->gas;
  _currentSilver = source->silver;
  _currentTitanium = source->titanium;
  _currentMoonStone = source->moon_stone;
  _currentVictoryToken = source->victory_token;
  _currentNobleCoin = source->noble_coin;
  _currentContributionPoint = source->contribution_point;
  const int64_t now[9] = {_currentMineral.Quantity(), _currentMetal.Quantity(), _currentGas.Quantity(),
                          _currentSilver.Quantity(),  _currentTitanium,         _currentMoonStone,
                          _currentVictoryToken,       _currentNobleCoin,        _currentContributionPoint};
  int64_t* gather[9] = {&_gatherMineral,  &_gatherMetal,     &_gatherGas,          &_gatherSilver,
                        &_gatherTitanium, &_gatherMoonStone, &_gatherVictoryToken, &_gatherNobleCoin,
                        &_gatherContributionPoint};
  // Mineral at 500 and then 350 gives -150. Without the flag the first record would report the
  // whole stock as gathered.
  for (int i = 0; i < 9; ++i) *gather[i] = _isSetData ? HeldDifference(now[i], old[i]) : 0;
  _isSetData = true;
  return true;
}

int64_t OnResourcesGatherNotify::GetGatherValue(EResourceType type) const {
  switch (type) {
    case EResourceType::mineral: return _gatherMineral;
    case EResourceType::metal: return _gatherMetal;
    case EResourceType::gas: return _gatherGas;
    case EResourceType::silver: return _gatherSilver;
    case EResourceType::titanium: return _gatherTitanium;
    case EResourceType::moon_stone: return _gatherMoonStone;
    case EResourceType::victory_token: return _gatherVictoryToken;
    case EResourceType::noble_coin: return _gatherNobleCoin;
    case EResourceType::contribution_point: return _gatherContributionPoint;
    default:
      Debug::LogError("OnResourcesGatherNotify.GetGatherValue - no change data for resource type " +
                      std::to_string(static_cast<int32_t>(type)));
      return 0;
  }
}

bool OnCreditGatherNotify::UpdateBy(const std::shared_ptr<P::Cash>& source) {
  if (!source) return true;
  // Gold of 100 and then 80 gives -20; a further record at 80 brings the change back to 0.
  const int64_t old = _currentCredit;
  _currentCredit = source->gold;
  GatherCredit = _isSetData ? HeldDifference(_currentCredit, old) : 0;
  _isSetData = true;
  return true;
}

bool OnShipCoastNotify::UpdateBy(const std::shared_ptr<Zov::Net::Web::Extra>& source) {
  if (source) ShipCoast = source->ship_cost;
  return true;
}

}  // namespace Zov::Data::Target
