// The production calls of the catalogue: name, path, kind and request keys.
#include "net/protocol/catalogue2_support.h"
#include "net/protocol/account/auth_select.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/station/mine_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/protocol/station/support_module_calls.h"

namespace {

using namespace Zov::Net::Web::Protocol;
using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using Zov::Data::ETaskType;
// Its std::string type is what the template deduces; a quoted literal would be passed on as a
// character array or pointer instead, which could select another constructor.
const std::string s;
// Names an empty list for CraftingEquip, because a template cannot deduce a type from a bare {}.
const std::vector<int32_t> noKeys;
const std::map<int32_t, int32_t> noShips;

using ZovTest::Catalogue2Test;

}  // namespace

std::vector<ZovTest::CallRow> ZovTest::ProductionCallRows() {
  // A key belongs in the list even when no argument is given for it, since every declared field of
  // a request goes on the wire. Each of the eight Manufacture rows has one key more than it has
  // arguments: ManufactureChange lists three and passes two, and ManufactureOpenSlot lists
  // module_id and passes nothing. A literal 0 reaches the constructor as an int, no longer as a
  // null pointer constant, so it cannot be taken for a pointer or a text.
  return {
      ZovTest::Call<ManufactureAdd>("ManufactureAdd", "/api/user/station/manufacture/add", "module_id,item_key", s),
      ZovTest::Call<ManufactureChange>("ManufactureChange", "/api/user/station/manufacture/change", "module_id,item_key,slot_num", s, 0),
      ZovTest::Call<ManufactureDelete>("ManufactureDelete", "/api/user/station/manufacture/delete", "module_id,item_key,slot_num", s, 0),
      ZovTest::Call<ManufactureComplete>("ManufactureComplete", "/api/user/station/manufacture/complete", "module_id,task_id,is_use_gold,ad", s, 0, false),
      ZovTest::Call<ManufactureCompose>("ManufactureCompose", "/api/user/station/manufacture/compose", "module_id,item_key,item_count", s, 0),
      ZovTest::Call<ManufactureDissolve>("ManufactureDissolve", "/api/user/station/manufacture/dissolve", "module_id,item_key,item_count", s, 0),
      ZovTest::Call<ManufactureOpenSlot>("ManufactureOpenSlot", "/api/user/station/manufacture/openslot", "module_id"),
      ZovTest::Call<ManufactureReceive>("ManufactureReceive", "/api/user/station/manufacture/receive", "module_id"),
      ZovTest::Call<CraftingEquip>("CraftingEquip", "/api/user/station/crafting/equip", "module_id,craft_item_key,equip_item_key,material_item_keys,is_use_gold", 0, s, noKeys, false),
      ZovTest::Call<CraftingComplete>("CraftingComplete", "/api/user/station/crafting/complete", "task_id,is_use_gold", s, 0),
      ZovTest::Call<CraftingCombine>("CraftingCombine", "/api/user/station/crafting/combine", "equip_id_1,equip_id_2,equip_id_3,equip_id_4", s, s, s, s),
      ZovTest::Call<CraftingDissolve>("CraftingDissolve", "/api/user/station/crafting/dissolve", "module_id,equip_id", s),
  };
}

namespace {

// A new production call needs only a row in the table above; this test takes the whole table and
// names no call itself.
TEST_F(Catalogue2Test, ProductionCallsHaveTheirPathsAndRequestKeys) {
  ZovTest::CheckRows(ZovTest::ProductionCallRows());
}

}  // namespace
