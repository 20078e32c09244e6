/*
 * Describes each call in one macro entry: the path, the request fields, the response fields, the
 * request fields a caller fills and, for nearly all of them, the records posted from the answer r.
 * Related calls share a record type, so their answers land in the same place: equipping,
 * unequipping and applying a preset post a CommanderEquipment, saving a preset and opening a slot
 * post a CommanderEquipmentPreset, and reading and setting fleet presets post a FleetPresetList
 * made of the list and its count. VIPUseItem also changes the commander, through CommanderPatch
 * from commander_calls.h. VIPCheckPurchaseSpecialPackage posts nothing and leaves its result to
 * the sender.
 */
#pragma once
// The commander's equipment and equipment presets, fleet presets and VIP
// privileges.
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// Posts the equipment map of the answer, then the item put on, then the item taken off. The last
// goes through IfPresent because equipping into an empty place releases nothing; CommanderUnequip
// posts the same field directly, as releasing an item is its whole purpose. Both calls take the
// map from the answer and don't work out the change from equip_code and equip_id, so a new field
// that affects equipment has to come from the response too. The names in the fourth argument must
// match request fields, here equip_code and then equip_id.
ZOV_WEB_CALL(CommanderEquip, Normal, "/api/commander/equip/equip",
             (RequestBase, (Str, equip_code), (Str, equip_id)),
             (ResponseBase, (Dict<std::string>, commander_equip_info, StartsEmpty), (Ptr<EquipItem>, equip),
              (Ptr<EquipItem>, released_equip_item)),
             (equip_code, equip_id),
             ZOV_POST(New<Packet::CommanderEquipment>(r.commander_equip_info), r.equip,
                      IfPresent(r.released_equip_item)))

ZOV_WEB_CALL(CommanderUnequip, Normal, "/api/commander/equip/un_equip",
             (RequestBase, (Str, equip_code), (Str, equip_id)),
             (ResponseBase, (Dict<std::string>, commander_equip_info, StartsEmpty),
              (Ptr<EquipItem>, released_equip_item)),
             (equip_code, equip_id),
             ZOV_POST(New<Packet::CommanderEquipment>(r.commander_equip_info), r.released_equip_item))

ZOV_WEB_CALL(CommanderEquipPresetSave, Normal, "/api/commander/equip/preset/save",
             (RequestBase, (int32_t, preset_number), (Str, preset_name), (Str, equip_id_2301), (Str, equip_id_2302),
              (Str, equip_id_2303), (Str, equip_id_2304), (Str, equip_id_2305), (Str, equip_id_2306),
              (Str, convergence), (Str, battery)),
             (ResponseBase, (Dict<CommanderEquipPreset>, equip_preset, StartsEmpty)),
             (preset_number, preset_name, equip_id_2301, equip_id_2302, equip_id_2303, equip_id_2304, equip_id_2305,
              equip_id_2306, convergence, battery),
             ZOV_POST(New<Packet::CommanderEquipmentPreset>(r.equip_preset)))

ZOV_WEB_CALL(CommanderEquipPresetApply, Normal, "/api/commander/equip/preset/apply",
             (RequestBase, (int32_t, preset_number)),
             (ResponseBase, (Dict<std::string>, commander_equip_info, StartsEmpty),
              (List<EquipItem>, equip_info_list, StartsEmpty), (Ptr<ModuleBase>, nuclear_module)),
             (preset_number),
             ZOV_POST(New<Packet::CommanderEquipment>(r.commander_equip_info),
                      New<Packet::EquipItemList>(r.equip_info_list), r.nuclear_module))

ZOV_WEB_CALL(CommanderEquipPresetOpenChargedSlot, Normal, "/api/commander/equip/preset/open_charged_slot",
             (RequestBase, (Str, preset_name), (int32_t, price)),
             (ResponseBase, (Dict<CommanderEquipPreset>, equip_preset, StartsEmpty), (Ptr<Resource>, resources)),
             (preset_name, price),
             ZOV_POST(New<Packet::CommanderEquipmentPreset>(r.equip_preset), r.resources))

ZOV_WEB_CALL(CommanderGetFleetPresets, Normal, "/api/commander/get_fleet_presets",
             (RequestBase),
             (ResponseBase, (List<FleetPreset>, presets, StartsEmpty), (int32_t, preset_count)),
             (),
             ZOV_POST(New<Packet::FleetPresetList>(r.presets, r.preset_count)))

// `departureShips` goes out as the caller gives it: ship key to count, the
// keys written as JSON object keys.
ZOV_WEB_CALL(CommanderSetFleetPresets, Normal, "/api/commander/set_fleet_preset",
             (RequestBase, (int32_t, fleet_number), (Str, fleet_name), (List<std::string>, hero_ids),
              (Str, giantWarship), (IntDict<int32_t>, departureShips, StartsEmpty)),
             (ResponseBase, (List<FleetPreset>, presets, StartsEmpty), (int32_t, preset_count)),
             (fleet_number, fleet_name, hero_ids, giantWarship, departureShips),
             ZOV_POST(New<Packet::FleetPresetList>(r.presets, r.preset_count)))

ZOV_WEB_CALL(VIPGetPrivilegeInfo, Normal, "/api/commander/vip_privilege/info",
             (RequestBase),
             (ResponseBase, (Ptr<VIPPrivilegeInfo>, vip_privilege_info)),
             (),
             ZOV_POST(r.vip_privilege_info))

ZOV_WEB_CALL(VIPGetFreeBox, Normal, "/api/commander/vip_privilege/free_box",
             (RequestBase),
             (ResponseBase, (Dict<int32_t>, reward, StartsEmpty), (List<Item>, item_list, StartsEmpty),
              (Ptr<VIPPrivilegeInfo>, vip_privilege_info)),
             (),
             ZOV_POST(r.vip_privilege_info, New<Packet::Items>(r.item_list),
                      New<Packet::NotifyReceiveItems>(&r.reward)))

// The sender starts the store purchase only when `result` is 1.
ZOV_WEB_CALL(VIPCheckPurchaseSpecialPackage, Normal, "/api/commander/vip_privilege/special_package/check",
             (RequestBase, (int32_t, box_key)),
             (ResponseBase, (int32_t, result)),
             (box_key))

ZOV_WEB_CALL(VIPUseItem, Normal, "/api/commander/vip/use_item",
             (RequestBase, (int32_t, item_id), (int32_t, item_count)),
             (ResponseBase, (int32_t, vip_grade), (int32_t, vip_exp), (int32_t, vip_end_time), (Ptr<Item>, item_info),
              (Ptr<VIPPrivilegeInfo>, vip_privilege_info)),
             (item_id, item_count),
             ZOV_POST(CommanderPatch([&](Packet::Commander& c) {
                        // CommanderPatch fills the new record from the current commander state
                        // before it runs this lambda, so only the three VIP values are replaced
                        // and the other fields keep what the client holds. The values are the
                        // answer's totals, not amounts to add: with a current vip_exp of 100 and
                        // an answer of 120, the record holds 120, not 220. The lambda captures r
                        // by reference, which works because CommanderPatch calls it before
                        // returning and doesn't keep it.
                        c.SetVIPGrade(r.vip_grade).SetVIPExperience(r.vip_exp).SetVIPVIPEndTime(r.vip_end_time);
                      }),
                      New<Packet::Items>(r.item_info.get()), r.vip_privilege_info))

ZOV_WEB_CALL(VIPSetCheckTime, Normal, "/api/commander/vip/set_vip_check_time",
             (RequestBase, (int64_t, check_time)),
             (ResponseBase, (int64_t, check_time)),
             (check_time),
             ZOV_POST(New<Packet::VIPExpirationAlarmTime>(r.check_time)))

}  // namespace Zov::Net::Web::Protocol
