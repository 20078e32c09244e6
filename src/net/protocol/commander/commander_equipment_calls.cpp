#include "net/protocol/commander/commander_equipment_calls.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(CommanderEquip)
ZOV_WEB_DEFINE(CommanderUnequip)
ZOV_WEB_DEFINE(CommanderEquipPresetSave)
ZOV_WEB_DEFINE(CommanderEquipPresetApply)
ZOV_WEB_DEFINE(CommanderEquipPresetOpenChargedSlot)
ZOV_WEB_DEFINE(CommanderGetFleetPresets)
ZOV_WEB_DEFINE(CommanderSetFleetPresets)
ZOV_WEB_DEFINE(VIPGetPrivilegeInfo)
ZOV_WEB_DEFINE(VIPGetFreeBox)
ZOV_WEB_DEFINE(VIPCheckPurchaseSpecialPackage)
ZOV_WEB_DEFINE(VIPUseItem)
ZOV_WEB_DEFINE(VIPSetCheckTime)

}  // namespace Zov::Net::Web::Protocol
