#include "data/state/base/common_targets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Data::Target {

// Resources.

int64_t Resources::GetTotal(EResourceType type) const {
  const auto& r = last_;
  if (!r) return 0;
  switch (type) {
    case EResourceType::mineral: return r->mineral.normal + r->mineral.protection;
    case EResourceType::metal: return r->metal.normal + r->metal.protection;
    case EResourceType::gas: return r->gas.normal + r->gas.protection;
    case EResourceType::silver: return r->silver.normal + r->silver.protection;
    case EResourceType::titanium: return r->titanium;
    case EResourceType::moon_stone: return r->moon_stone;
    case EResourceType::victory_token: return r->victory_token;
    case EResourceType::noble_coin: return r->noble_coin;
    case EResourceType::contribution_point: return r->contribution_point;
    case EResourceType::gold: return r->gold;
    default: return 0;
  }
}

// Inventory.

namespace {

// The 64-bit id of an item key text; nothing for a text that is no number.
std::optional<int64_t> ItemId(const std::string& text) {
  int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return id;
}

std::shared_ptr<Item> MakeItem(int64_t id, const P::Item& record) {
  auto item = std::make_shared<Item>();
  item->Id = static_cast<int32_t>(id);
  item->Count = record.amount;
  item->ExpireTime = record.expire_time;
  return item;
}

}  // namespace

bool Inventory::UpdateBy(const std::shared_ptr<P::Inventory>& source) {
  Items.clear();
  for (const auto& [key, record] : source->items) {
    if (const auto id = ItemId(key); id && record.amount > 0) Items[*id] = MakeItem(*id, record);
  }
  for (const std::string& key : source->is_new_list) {
    if (const auto id = ItemId(key)) {
      if (auto found = Items.find(*id); found != Items.end()) found->second->IsNew = true;
    }
  }
  return true;
}

bool Inventory::UpdateBy(const std::shared_ptr<P::Items>& source) {
  for (const P::Item& record : source->items) {
    const auto id = ItemId(record.item_id);
    if (!id) continue;
    if (record.amount <= 0) {
      Items.erase(*id);
      continue;
    }
    auto& slot = Items[*id];
    if (!slot) {
      slot = MakeItem(*id, record);
    } else {
      slot->Count = record.amount;
      slot->ExpireTime = record.expire_time;
    }
  }
  return true;
}

bool Inventory::UpdateBy(const std::shared_ptr<P::InventoryNewItems>& source) {
  for (int32_t key : source->NewItems) {
    if (auto found = Items.find(key); found != Items.end()) found->second->IsNew = true;
  }
  return true;
}

// StationData.

bool StationData::UpdateBy(const std::shared_ptr<P::Station>& source) {
  last_ = source;
  if (source->location.size() >= 2) location = {source->location[0], source->location[1]};
  return true;
}

// StationBuffData.

namespace {

std::function<void(StationBuffData&)>& OnExpired() {
  static std::function<void(StationBuffData&)> onExpired;
  return onExpired;
}

double NowSeconds() { return Vantel::Utility::Timer::SynchronizedSecond(); }

}  // namespace

StationBuffData::~StationBuffData() { _expiry.Dispose(); }

void StationBuffData::SetOnExpired(std::function<void(StationBuffData&)> onExpired) { OnExpired() = std::move(onExpired); }

bool StationBuffData::UpdateBy(const std::shared_ptr<P::StationBuffs>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  _buffs = source->Buffs;
  Schedule();
  return true;
}

bool StationBuffData::UpdateBy(const std::shared_ptr<P::StationBuff>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  auto same = std::find_if(_buffs.begin(), _buffs.end(), [&](const P::StationBuff& b) { return b.id == source->id; });
  if (same == _buffs.end()) {
    _buffs.push_back(*source);
  } else {
    *same = *source;
  }
  Schedule();
  return true;
}

bool StationBuffData::RemoveExpired() {
  const double now = NowSeconds();
  const auto before = _buffs.size();
  std::erase_if(_buffs, [now](const P::StationBuff& b) { return b.end_time > 0 && b.end_time <= now; });
  const bool removed = _buffs.size() != before;
  if (removed) IAbilityContainerExtension::ClearCachedAbilityValue(this);
  Schedule();
  return removed;
}

float StationBuffData::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  const double now = NowSeconds();
  float sum = 0.0f;
  for (const P::StationBuff& buff : _buffs) {
    if (buff.end_time > 0 && buff.end_time <= now) continue;
    if (AbilityBaseMatches(buff.ability_key, key, type, target)) sum += buff.ability_value;
  }
  return sum;
}

void StationBuffData::Schedule() {
  _expiry.Dispose();
  _expiry = Rx::Disposable();
  const double now = NowSeconds();
  double next = std::numeric_limits<double>::infinity();
  for (const P::StationBuff& buff : _buffs) {
    if (buff.end_time > now) next = std::min(next, static_cast<double>(buff.end_time));
  }
  if (std::isinf(next)) return;
  // Watches the game clock every frame: a buff ends when the synchronised
  // time passes its end, also after the clock was synchronised again.
  struct Watch {
    StationBuffData* self;
    double end;
  };
  auto watch = std::make_shared<Watch>(Watch{this, next});
  Rx::Disposable subscription = Rx::EveryUpdate().Subscribe([watch](const int64_t&) {
    if (!watch->self || NowSeconds() < watch->end) return;
    StationBuffData* self = std::exchange(watch->self, nullptr);
    if (self->RemoveExpired() && OnExpired()) OnExpired()(*self);
  });
  _expiry = Rx::Disposable::Create([watch, subscription] {
    watch->self = nullptr;
    subscription.Dispose();
  });
}

// ShipData.

bool ShipData::UpdateBy(const std::shared_ptr<P::Ships>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  ship_list = source->ships;
  return true;
}

bool ShipData::UpdateBy(const std::shared_ptr<P::Ship>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  auto same = std::find_if(ship_list.begin(), ship_list.end(), [&](const P::Ship& s) { return s.ship_id == source->ship_id; });
  if (same == ship_list.end()) {
    ship_list.push_back(*source);
  } else {
    *same = *source;
  }
  return true;
}

int32_t ShipData::GetShipPower() const {
  int32_t power = 0;
  for (const P::Ship& ship : ship_list) {
    const Table::unit_shipTableItem* row = Table::Manager::unit_ship.GetItem(ship.ship_id);
    if (!row) continue;
    power += static_cast<int32_t>(row->INF * static_cast<float>(ship.anchor + ship.sailing));
  }
  return power;
}

// CashData.

bool CashData::UpdateBy(const std::shared_ptr<P::Cash>& source) {
  gold = source->gold;
  return true;
}

bool CashData::UpdateBy(const std::shared_ptr<P::Account>& source) {
  gold = source->gold;
  return true;
}

}  // namespace Zov::Data::Target
