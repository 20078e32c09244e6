// The Common category's fleets and items: item rewards and exchanges, fleet
// presets, the fleets out on the field, field structures and the gacha.
#include "data/store/categories/common.h"

#include "data/state/base/common_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;
using detail::SetValueOf;
using detail::ValueOf;

// These six pointers are null until InitFleetsAndItems runs; the accessors below count on it
// having run.
std::shared_ptr<IManagedData<T::OnItemReward>> Manager::Common::_onItemReward;
std::shared_ptr<IManagedData<T::OnItemExchangeInfo>> Manager::Common::_onItemExchangeInfo;
std::shared_ptr<IManagedData<T::FleetPresetList>> Manager::Common::_fleetPresets;
std::shared_ptr<IManagedData<T::FieldOperationSlot>> Manager::Common::_fleetInfoList;
std::shared_ptr<IManagedData<T::FieldStruct>> Manager::Common::_fieldStructInfo;
std::shared_ptr<IManagedData<T::Gacha>> Manager::Common::_gacha;

// The fifth part of Init, after the chat. It keeps nothing from the old containers: a reward,
// preset or fleet list held before a reset is gone from the getters afterwards.
void Manager::Common::InitFleetsAndItems() {
  // A reset replaces the fleet list; the fleets' countdowns stay in their
  // registry (the next login's records set them again).
  _onItemReward = ManagedData<T::OnItemReward, Source::ItemReward>::Create(std::make_shared<T::OnItemReward>());
  // No record type is listed for the exchange info, whereas the item reward above reads
  // Source::ItemReward. SetItemExchangeInfo is the way to put in a new one.
  _onItemExchangeInfo = ManagedData<T::OnItemExchangeInfo>::Create(std::make_shared<T::OnItemExchangeInfo>());
  _fleetPresets = ManagedData<T::FleetPresetList, P::FleetPresetList>::Create(std::make_shared<T::FleetPresetList>());
  // One container reads two record types, P::FleetInfo and P::FieldOperationSlotInfo, so a
  // listener on it hears of either and can't assume which one caused the change.
  _fleetInfoList = ManagedData<T::FieldOperationSlot, P::FleetInfo, P::FieldOperationSlotInfo>::Create(std::make_shared<T::FieldOperationSlot>());
  _fieldStructInfo = ManagedData<T::FieldStruct, P::FieldStructureInfo>::Create(std::make_shared<T::FieldStruct>());
  // Like the exchange info, it lists no record type and starts blank after each reset until
  // SetGacha is called or the held target is edited.
  _gacha = ManagedData<T::Gacha>::Create(std::make_shared<T::Gacha>());
}

std::shared_ptr<T::OnItemReward> Manager::Common::ItemReward() { return ValueOf(_onItemReward); }
void Manager::Common::SetItemReward(const std::shared_ptr<T::OnItemReward>& value) { SetValueOf(_onItemReward, value); }
std::shared_ptr<T::OnItemExchangeInfo> Manager::Common::ItemExchangeInfo() { return ValueOf(_onItemExchangeInfo); }
void Manager::Common::SetItemExchangeInfo(const std::shared_ptr<T::OnItemExchangeInfo>& value) { SetValueOf(_onItemExchangeInfo, value); }
std::shared_ptr<T::FleetPresetList> Manager::Common::FleetPresets() { return ValueOf(_fleetPresets); }
void Manager::Common::SetFleetPresets(const std::shared_ptr<T::FleetPresetList>& value) { SetValueOf(_fleetPresets, value); }
std::shared_ptr<T::FieldOperationSlot> Manager::Common::FleetInfoList() { return ValueOf(_fleetInfoList); }
// Replaces the whole target, not a single fleet. To announce a change to one fleet, edit the
// target that FleetInfoList gives and pass the same pointer back.
void Manager::Common::SetFleetInfoList(const std::shared_ptr<T::FieldOperationSlot>& value) { SetValueOf(_fleetInfoList, value); }
std::shared_ptr<T::FieldStruct> Manager::Common::FieldStructInfo() { return ValueOf(_fieldStructInfo); }
void Manager::Common::SetFieldStructInfo(const std::shared_ptr<T::FieldStruct>& value) { SetValueOf(_fieldStructInfo, value); }
std::shared_ptr<T::Gacha> Manager::Common::Gacha() { return ValueOf(_gacha); }
void Manager::Common::SetGacha(const std::shared_ptr<T::Gacha>& value) { SetValueOf(_gacha, value); }

}  // namespace Zov::Data
