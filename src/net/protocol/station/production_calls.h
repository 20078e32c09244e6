#pragma once
// The two production modules that make items: the manufacture module (parts
// queued in slots, completed, composed, dissolved and received) and the
// crafting module (equipment crafted as a timed task, completed, combined and
// dissolved).
#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "net/protocol/handler_support.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- manufacture ----------------------------------------------------------------
// Each sends the id of the station's manufacture module, read on construction.
#define ZOV_MANUFACTURE_TASK_RESPONSE (ResponseBase, (Ptr<ModuleBase>, module), (Ptr<TaskBase>, task))

ZOV_WEB_CALL_OPEN(ManufactureAdd, Normal, "/api/user/station/manufacture/add",
                  (RequestBase, (Str, module_id), (Str, item_key)), ZOV_MANUFACTURE_TASK_RESPONSE, ())
  explicit ManufactureAdd(Str itemKey) {
    Send.module_id = UniqueModuleId(Zov::Data::EModuleType::manufacture);
    Send.item_key = std::move(itemKey);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(ManufactureChange, Normal, "/api/user/station/manufacture/change",
                  (RequestBase, (Str, module_id), (Str, item_key), (int32_t, slot_num)),
                  ZOV_MANUFACTURE_TASK_RESPONSE, ())
  ManufactureChange(Str itemKey, int32_t slotNum) {
    Send.module_id = UniqueModuleId(Zov::Data::EModuleType::manufacture);
    Send.item_key = std::move(itemKey);
    Send.slot_num = slotNum;
  }
  ZOV_CUSTOM
};
#undef ZOV_MANUFACTURE_TASK_RESPONSE

ZOV_WEB_CALL_OPEN(ManufactureDelete, Normal, "/api/user/station/manufacture/delete",
                  (RequestBase, (Str, module_id), (Str, item_key), (int32_t, slot_num)),
                  (ResponseBase, (Ptr<ModuleBase>, module)), ())
  ManufactureDelete(Str itemKey, int32_t slotNum) {
    Send.module_id = UniqueModuleId(Zov::Data::EModuleType::manufacture);
    Send.item_key = std::move(itemKey);
    Send.slot_num = slotNum;
  }
  ZOV_POST(r.module)
};

ZOV_WEB_CALL_OPEN(ManufactureComplete, Normal, "/api/user/station/manufacture/complete",
                  (RequestBase, (Str, module_id), (Str, task_id), (int64_t, is_use_gold), (bool, ad)),
                  (ResponseBase, (Ptr<TaskBase>, complete_task), (Ptr<TaskBase>, new_task), (Ptr<ModuleBase>, module),
                   (int64_t, gold)),
                  ())
  // `use_gold`: the gold paid, 0 when the time is up or an advertisement was watched.
  ManufactureComplete(Str taskId, int64_t use_gold, bool ad) {
    Send.module_id = UniqueModuleId(Zov::Data::EModuleType::manufacture);
    Send.task_id = std::move(taskId);
    Send.is_use_gold = use_gold;
    Send.ad = ad;
  }
  ZOV_CUSTOM
};

#define ZOV_MANUFACTURE_COMPOSE(Name_, Path)                                                       \
  ZOV_WEB_CALL_OPEN(Name_, Normal, Path, (RequestBase, (Str, module_id), (Str, item_key), (int32_t, item_count)), \
                    (ResponseBase, (Ptr<ModuleBase>, module), (Ptr<Inventory>, inventory)), ())         \
    Name_(Str itemKey, int32_t itemCount) {                                                       \
      Send.module_id = UniqueModuleId(Zov::Data::EModuleType::manufacture);                        \
      Send.item_key = std::move(itemKey);                                                          \
      Send.item_count = itemCount;                                                                 \
    }                                                                                              \
    ZOV_POST(r.module, r.inventory)                                                                \
  };
ZOV_MANUFACTURE_COMPOSE(ManufactureCompose, "/api/user/station/manufacture/compose")
ZOV_MANUFACTURE_COMPOSE(ManufactureDissolve, "/api/user/station/manufacture/dissolve")
#undef ZOV_MANUFACTURE_COMPOSE

ZOV_WEB_CALL_OPEN(ManufactureOpenSlot, Normal, "/api/user/station/manufacture/openslot",
                  (RequestBase, (Str, module_id)), (ResponseBase, (Ptr<ModuleBase>, module), (int64_t, gold)), ())
  ManufactureOpenSlot() { Send.module_id = UniqueModuleId(Zov::Data::EModuleType::manufacture); }
  ZOV_POST(r.module, AnsweredGold(r.gold))
};

ZOV_WEB_CALL_OPEN(ManufactureReceive, Normal, "/api/user/station/manufacture/receive",
                  (RequestBase, (Str, module_id)),
                  (ResponseBase, (Ptr<ModuleBase>, module), (Dict<int32_t>, materials, StartsEmpty),
                   (Ptr<Inventory>, inventory)),
                  ())
  ManufactureReceive() { Send.module_id = UniqueModuleId(Zov::Data::EModuleType::manufacture); }
  ZOV_POST(r.module, r.inventory)
};

// ---- crafting -------------------------------------------------------------------
ZOV_WEB_CALL_OPEN(CraftingEquip, Normal, "/api/user/station/crafting/equip",
                  (RequestBase, (Str, module_id), (int32_t, craft_item_key), (Str, equip_item_key),
                   (List<int32_t>, material_item_keys), (bool, is_use_gold)),
                  (ResponseBase, (Ptr<TaskBase>, task), (Ptr<HeroInventory>, hero_inventory), (Ptr<Resource>, resources),
                   (Ptr<Inventory>, inventory)),
                  ())
  CraftingEquip(int32_t itemKey, Str equip, std::vector<int32_t> materials, bool isUseGold) {
    Send.module_id = UniqueModuleId(Zov::Data::EModuleType::crafting);
    Send.craft_item_key = itemKey;
    Send.equip_item_key = std::move(equip);
    Send.material_item_keys = std::move(materials);
    Send.is_use_gold = isUseGold;
  }
  ZOV_CUSTOM
};

// A completion that ends the task opens the result popup of the crafted equipment.
ZOV_WEB_CALL(CraftingComplete, Normal, "/api/user/station/crafting/complete",
             (RequestBase, (Str, task_id), (int32_t, is_use_gold)),
             (ResponseBase, (Ptr<TaskBase>, task), (Ptr<HeroInventory>, hero_inventory),
              (Ptr<TaskBase>, complete_craft_task), (Dict<EquipItem>, hero_equip, StartsEmpty),
              (Ptr<Resource>, resources)),
             (task_id, is_use_gold),
             ZOV_CUSTOM)

ZOV_WEB_CALL(CraftingCombine, Normal, "/api/user/station/crafting/combine",
             (RequestBase, (Str, equip_id_1), (Str, equip_id_2), (Str, equip_id_3), (Str, equip_id_4)),
             (ResponseBase, (Ptr<HeroInventory>, hero_inventory), (Dict<EquipItem>, hero_equip, StartsEmpty)),
             (equip_id_1, equip_id_2, equip_id_3, equip_id_4),
             ZOV_POST(r.hero_inventory))

ZOV_WEB_CALL_OPEN(CraftingDissolve, Normal, "/api/user/station/crafting/dissolve",
                  (RequestBase, (Str, module_id), (Str, equip_id)),
                  (ResponseBase, (Ptr<HeroInventory>, hero_inventory), (Dict<int32_t>, dissolve_list, StartsEmpty),
                   (Ptr<Inventory>, inventory)),
                  ())
  explicit CraftingDissolve(Str equip_id) {
    Send.module_id = UniqueModuleId(Zov::Data::EModuleType::crafting);
    Send.equip_id = std::move(equip_id);
  }
  ZOV_POST(r.hero_inventory, r.inventory)
};

}  // namespace Zov::Net::Web::Protocol
