// The Common category's holdings: resources, inventory, station and its buffs,
// ships, captains, cash and research.
#include "data/store/categories/common.h"

#include "data/state/base/common_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"
#include "data/records/socket/notice_messages.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;
using detail::SetValueOf;
using detail::ValueOf;

// The definitions follow the order in which InitHoldings creates the containers, but it is the
// Create calls that decide the update order, not these lines.
std::shared_ptr<IManagedData<T::Resources>> Manager::Common::_resources;
std::shared_ptr<IManagedData<T::Inventory>> Manager::Common::_inventory;
std::shared_ptr<IManagedData<T::StationData>> Manager::Common::_station;
std::shared_ptr<IManagedData<T::StationBuffData>> Manager::Common::_stationBuff;
std::shared_ptr<IManagedData<T::ShipData>> Manager::Common::_ships;
std::shared_ptr<IManagedData<T::ShelterShipData>> Manager::Common::_shelterShips;
std::shared_ptr<IManagedData<T::DataHero::HeroList>> Manager::Common::_heroList;
std::shared_ptr<IManagedData<T::CashData>> Manager::Common::_cashData;
std::shared_ptr<IManagedData<T::HeroInventory>> Manager::Common::_heroInventory;
std::shared_ptr<IManagedData<T::TechnologyData>> Manager::Common::_technologies;

// The second part of Init. Besides making the containers it registers the buff expiry hook, once,
// and stops the old shelter's timers, each time.
void Manager::Common::InitHoldings() {
  // The static exists for its initializer: the lambda runs the first time through and not on later
  // resets, so the hook is set once. The hook needs no capture, since _stationBuff is a static
  // member.
  static const bool registered = [] {
    // A station buff that runs out announces the change through its property.
    T::StationBuffData::SetOnExpired([](T::StationBuffData& buffs) {
      // Announces only if the buffs that expired are the ones held now. If a reset has replaced
      // target A by B and A then reports an expiry, the addresses differ and nothing happens.
      // Setting the value to itself changes no data but runs the callbacks.
      if (_stationBuff && _stationBuff->Value().get() == &buffs) _stationBuff->SetValue(_stationBuff->Value());
    });
    return true;
  }();
  (void)registered;

  // A reset replaces the shelter: its housing countdown ends with it.
  if (const auto old = _shelterShips ? _shelterShips->Value() : nullptr) old->CancelTimers();
  // From here on the old containers are replaced. The timer cancellation has to stay above,
  // because once _shelterShips is reassigned the old target can't be reached through it.
  _resources = ManagedData<T::Resources, P::Resource>::Create(std::make_shared<T::Resources>());
  _inventory = ManagedData<T::Inventory>::Create(std::make_shared<T::Inventory>());
  // Reads a socket notice as well as the station record, which is why this source file includes
  // the notice messages header.
  _station = ManagedData<T::StationData, P::Station, Net::Socket::Protocol::STATION_LOCATION_UPDATE_NOTIFY>::Create(std::make_shared<T::StationData>());
  // Lists the plural and the singular record, as the ships do below; both lead to the same target
  // and the same listeners.
  _stationBuff = ManagedData<T::StationBuffData, P::StationBuffs, P::StationBuff>::Create(std::make_shared<T::StationBuffData>());
  _ships = ManagedData<T::ShipData, P::Ships, P::Ship>::Create(std::make_shared<T::ShipData>());
  _shelterShips = ManagedData<T::ShelterShipData, P::ShelterShips>::Create(std::make_shared<T::ShelterShipData>());
  _heroList = ManagedData<T::DataHero::HeroList>::Create(std::make_shared<T::DataHero::HeroList>());
  // P::Account is also read by _account, which InitAccount made earlier, so a callback on the cash
  // container finds the account already updated by the same record.
  _cashData = ManagedData<T::CashData, P::Cash, P::Account>::Create(std::make_shared<T::CashData>());
  _heroInventory = ManagedData<T::HeroInventory>::Create(std::make_shared<T::HeroInventory>());
  _technologies = ManagedData<T::TechnologyData>::Create(std::make_shared<T::TechnologyData>());
}

std::shared_ptr<T::Resources> Manager::Common::Resources() { return ValueOf(_resources); }
void Manager::Common::SetResources(const std::shared_ptr<T::Resources>& value) { SetValueOf(_resources, value); }
std::shared_ptr<T::Inventory> Manager::Common::Inventory() { return ValueOf(_inventory); }
void Manager::Common::SetInventory(const std::shared_ptr<T::Inventory>& value) { SetValueOf(_inventory, value); }
std::shared_ptr<T::StationData> Manager::Common::Station() { return ValueOf(_station); }
void Manager::Common::SetStation(const std::shared_ptr<T::StationData>& value) { SetValueOf(_station, value); }
std::shared_ptr<T::StationBuffData> Manager::Common::StationBuff() { return ValueOf(_stationBuff); }
void Manager::Common::SetStationBuff(const std::shared_ptr<T::StationBuffData>& value) { SetValueOf(_stationBuff, value); }
std::shared_ptr<T::ShipData> Manager::Common::Ships() { return ValueOf(_ships); }
void Manager::Common::SetShips(const std::shared_ptr<T::ShipData>& value) { SetValueOf(_ships, value); }
std::shared_ptr<T::ShelterShipData> Manager::Common::ShelterShips() { return ValueOf(_shelterShips); }
void Manager::Common::SetShelterShips(const std::shared_ptr<T::ShelterShipData>& value) { SetValueOf(_shelterShips, value); }
std::shared_ptr<T::DataHero::HeroList> Manager::Common::HeroList() { return ValueOf(_heroList); }
void Manager::Common::SetHeroList(const std::shared_ptr<T::DataHero::HeroList>& value) { SetValueOf(_heroList, value); }
std::shared_ptr<T::CashData> Manager::Common::Cash() { return ValueOf(_cashData); }
void Manager::Common::SetCash(const std::shared_ptr<T::CashData>& value) { SetValueOf(_cashData, value); }
std::shared_ptr<T::HeroInventory> Manager::Common::HeroInventory() { return ValueOf(_heroInventory); }
void Manager::Common::SetHeroInventory(const std::shared_ptr<T::HeroInventory>& value) { SetValueOf(_heroInventory, value); }
std::shared_ptr<T::TechnologyData> Manager::Common::Technology() { return ValueOf(_technologies); }
void Manager::Common::SetTechnology(const std::shared_ptr<T::TechnologyData>& value) { SetValueOf(_technologies, value); }

// Gives the inventory's own entry, not a copy: a change made through the pointer shows in the
// inventory but isn't announced until SetInventory is called.
std::shared_ptr<T::Item> Manager::Common::GetItemFromInventory(int64_t id) {
  // The local pointer keeps the inventory alive during the look-up, even if the container is given
  // another one meanwhile.
  const std::shared_ptr<T::Inventory> inventory = Inventory();
  if (!inventory) return nullptr;
  // A look-up with find leaves Items as it was on a miss, where the index operator of a standard
  // map would add an empty entry.
  auto found = inventory->Items.find(id);
  return found == inventory->Items.end() ? nullptr : found->second;
}

// An entry with a Count of 3 gives 3; an unknown id gives 0. An entry whose Count is 0 gives 0
// too, so a caller that must tell the two apart should use GetItemFromInventory.
int32_t Manager::Common::GetItemCountInInventory(int64_t id) {
  const std::shared_ptr<T::Item> item = GetItemFromInventory(id);
  return item ? item->Count : 0;
}

}  // namespace Zov::Data
