/*
 * Lists the equipment, fleet preset and VIP calls under RegisterCommanderEquipmentCalls; it holds
 * no handlers, since what a call posts is written beside its declaration in the header.
 */
#include "net/protocol/commander/commander_equipment_calls.h"

#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterCommanderEquipmentCalls,
              CommanderEquip,
              CommanderUnequip,
              CommanderEquipPresetSave,
              CommanderEquipPresetApply,
              CommanderEquipPresetOpenChargedSlot,
              CommanderGetFleetPresets,
              CommanderSetFleetPresets,
              VIPGetPrivilegeInfo,
              VIPGetFreeBox,
              VIPCheckPurchaseSpecialPackage,
              VIPUseItem,
              VIPSetCheckTime)

}  // namespace Zov::Net::Web::Protocol
