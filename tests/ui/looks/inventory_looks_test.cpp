// The inventory's drawings in the look test: the shell, and the item sub page
// with a filled resource tab, a selected item and the other tabs.
#include "looks.h"

#include <map>
#include <memory>
#include <string>

#include "core/ui/template_file.h"
#include "data/state/base/inventory_targets.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/item_tables.h"
#include "data/tables/store_tables.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/inventory/ui_inventory.h"
#include "ui/widgets/inventory/ui_inventory_scroller.h"
#include "ui/widgets/inventory/ui_inventory_store.h"
#include "ui/widgets/inventory/ui_popup_use_all_safety_resources.h"
#include "ui/widgets/inventory/ui_use_titanium_resource.h"
#include "data/records/commander_records.h"
#include "data/state/state_seams.h"

namespace UiWidgetsTest {
namespace {

namespace Inv = Zov::Scene::Ui::Content::Inventory;

// Seven resources (two rows of four and three) and a speed-up.
std::shared_ptr<Zov::Data::Target::Inventory> SampleInventory() {
  // The ids in the loop below must each have a row here. The seven resources share INVEN_BTN 3,
  // and the speed-up has 1. Codes 1101 and 1102 occur twice, so a resource can have more than one
  // item. Row 1109004 alone has a LEVEL above 0, which the "locked" look relies on.
  Zov::Table::Manager::item_base.LoadTable(R"([
    {"KEY":1109001,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":1,"_THAN":"MORE","LEVEL":0,"_NAME":100905,"_DESC":102812},
    {"KEY":1109002,"KIND":11,"CODE":1102,"INVEN_BTN":3,"SORT":2,"_THAN":"MORE","LEVEL":0,"_NAME":100905},
    {"KEY":1109003,"KIND":11,"CODE":1103,"INVEN_BTN":3,"SORT":3,"_THAN":"MORE","LEVEL":0,"_NAME":100905},
    {"KEY":1109004,"KIND":11,"CODE":1104,"INVEN_BTN":3,"SORT":4,"_THAN":"MORE","LEVEL":9,"_NAME":100905},
    {"KEY":1109005,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":5,"_THAN":"MORE","LEVEL":0,"_NAME":100905},
    {"KEY":1109006,"KIND":11,"CODE":1102,"INVEN_BTN":3,"SORT":6,"_THAN":"MORE","LEVEL":0,"_NAME":100905},
    {"KEY":1109007,"KIND":11,"CODE":1105,"INVEN_BTN":3,"SORT":7,"_THAN":"MORE","LEVEL":0,"_NAME":100905},
    {"KEY":1209001,"KIND":12,"CODE":1201,"INVEN_BTN":1,"SORT":1,"_THAN":"MORE","LEVEL":0,"_NAME":100037}])",
                                            true);
  // Just the first two resources get a value here. A look that needs others loads its own item_use
  // rows after calling this function.
  Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":1109001,"VALUE":100},{"KEY":1109002,"VALUE":100}])", true);
  auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
  int count = 3;
  for (int id : {1109001, 1109002, 1109003, 1109004, 1109005, 1109006, 1109007, 1209001}) {
    auto item = std::make_shared<Zov::Data::Target::Item>();
    item->Id = id;
    // The count is multiplied before it is stored, so the items hold 21, 147, 1029, 7203 and so on
    // up to 17,294,403 for the eighth, which gives labels of many widths. A 32-bit int has room
    // for ten ids; an eleventh would overflow it.
    item->Count = count *= 7;
    // One resource and the speed-up are marked new, so both kinds of item have a marked example.
    item->IsNew = id == 1109002 || id == 1209001;
    inventory->Items[id] = item;
  }
  // The inventory is handed to the caller and not put in the data store. The tables loaded above
  // are shared and stay behind, which is why FilledStore can call this function and drop the
  // result.
  return inventory;
}

// The look test has no server: the page's calls stay unsent. Row icons come
// from the icon pool, which loads the icon templates as start-up wires it.
void Offline() {
  // This switch belongs to the manager class and not to a frame, so it stays off after the look
  // that set it.
  Zov::Net::Web::Manager::IsEnable(false);
  // No trigger hub hears what the sample inventory reports as owned.
  auto& owned = Zov::Data::StateSeamsOf().ReportTriggerOwned;
  if (!owned) owned = [](auto&&...) {};
  IconTemplates();
}

// The sub page shows the tab of toggle `toggle` with the sample inventory.
Ref<Inv::UiInventory> Filled(const Ref<UiFrame>& f, int toggle) {
  // The calls go offline first because handing over the inventory and changing tabs can already
  // set off requests, reports and icon loads.
  Offline();
  auto page = f.As<Inv::UiInventory>();
  // A page without a scroller skips this step. Otherwise the column count is set before the items
  // arrive, so the rows are built for the right width.
  if (auto scroller = page->Scroller()) scroller->UpdateView(page->minInventoryColumnCount);
  page->OnUpdateInventory(SampleInventory());
  // The tab is selected and its change handler then run by an explicit call. Both follow the
  // inventory, so the handler finds the sample items when it fills the tab.
  page->togglegroupTab->Select(toggle, false);
  page->togglegroupTab->ExecuteOnToggleChange(toggle, true);
  return page;
}

// The store's resource tab: four products, one dearer than the player's gold.
void FilledStore(const Ref<UiFrame>&) {
  Offline();
  // Called for its tables alone: the products below refer to items 1109001, 1109002, 1109003 and
  // 1109006, whose rows it loads.
  SampleInventory();
  Zov::Table::Manager::store_common.LoadTable(R"([
    {"KEY":5901,"SHOP":3,"KIND":2,"SORT":1,"ITEM":1109001,"CASH":120},
    {"KEY":5902,"SHOP":3,"KIND":2,"SORT":2,"ITEM":1109002,"CASH":480},
    {"KEY":5903,"SHOP":3,"KIND":2,"SORT":3,"ITEM":1109003,"CASH":2400},
    {"KEY":5904,"SHOP":3,"KIND":2,"SORT":4,"ITEM":1109006,"CASH":125000}])",
                                              true);
  // The product list is keyed by the KEY of the store_common rows written as text, and each ITEM
  // repeats that row's item. A new product needs an entry in both places.
  Zov::X::Dict<Zov::Data::Source::Packet::ProductInfo> products;
  for (const auto& [key, item] : std::vector<std::pair<const char*, int>>{
           {"5901", 1109001}, {"5902", 1109002}, {"5903", 1109003}, {"5904", 1109006}}) {
    Zov::Data::Source::Packet::ProductInfo info;
    info.IS_SELL = 1;
    info.ITEM = item;
    products[key] = info;
  }
  // Gold and products go to the data manager in one update. With 5000 gold the prices 120, 480 and
  // 2400 are within reach and 125000 is not. The frame itself is not touched here, which is why
  // the parameter has no name.
  Zov::Data::Manager::UpdateSourceData(Zov::Data::SourceDatas{
      std::make_shared<Zov::Data::Source::Packet::Cash>(5000),
      std::make_shared<Zov::Data::Source::Packet::StoreInventoryProductList>(products,
                                                                             std::vector<Zov::Data::Source::Packet::DiscountInfo>{})});
}

// The titanium page over an inventory with `count` kinds of titanium item.
void FilledTitanium(const Ref<UiFrame>& f, int count) {
  Offline();
  // There are rows for two titanium items, so `count` may go up to 2. The loop would give a third
  // the id 1106903, which has no row.
  Zov::Table::Manager::item_base.LoadTable(R"([
    {"KEY":1106901,"KIND":11,"CODE":1106,"INVEN_BTN":3,"SORT":1,"_THAN":"MORE","LEVEL":0,"_NAME":100797,"_DESC":102421},
    {"KEY":1106902,"KIND":11,"CODE":1106,"INVEN_BTN":3,"SORT":2,"_THAN":"MORE","LEVEL":0,"_NAME":100797}])",
                                            true);
  Zov::X::Dict<Zov::Data::Source::Packet::Item> items;
  for (int i = 0; i < count; ++i) {
    Zov::Data::Source::Packet::Item item;
    // The server's packet carries ids as text, and the same text is the key in the map. For a
    // count of 2 this gives "1106901" with 3 pieces and "1106902" with 4.
    item.item_id = std::to_string(1106901 + i);
    item.amount = 3 + i;
    items[item.item_id] = item;
  }
  // With a count of 0 the packet is still sent, holding an empty item map, and that is what the
  // "empty" look draws.
  auto packet = std::make_shared<Zov::Data::Source::Packet::Inventory>();
  packet->items = items;
  Zov::Data::Manager::UpdateSourceData(Zov::Data::SourceDatas{packet});
  // SetContent takes no arguments, so the inventory has to be in the data manager before this
  // call.
  f.As<Inv::UiUseTitaniumResource>()->SetContent();
}

void AddInventoryLooks(Looks& looks) {
  looks[typeid(Inv::UiUseTitaniumResource)] = {
      {"", [](const Ref<UiFrame>& f) { FilledTitanium(f, 2); }},
      {"empty", [](const Ref<UiFrame>& f) { FilledTitanium(f, 0); }},
  };
  looks[typeid(Inv::Popup::UiPopupUseTitaniumMove)] = {{"", Nothing}};
  looks[typeid(Inv::Popup::UiPopupUseAllSafetyResources)] = {
      {"", [](const Ref<UiFrame>& f) {
         // This must come before the next load, because it fills item_use with values of its own.
         SampleInventory();
         Zov::Table::Manager::item_use.LoadTable(
             R"([{"KEY":1109001,"VALUE":1000},{"KEY":1109002,"VALUE":50000},{"KEY":1109003,"VALUE":2500000}])", true);
         Inv::Popup::UiPopupUseAllSafetyResources::Items items;
         // Count times value gives 12,000 for the first item, 200,000 for the second and
         // 2,250,000,000 for the third. The last is past the limit of a signed 32-bit int, so this
         // look also covers amounts that need 64 bits.
         items[1109001] = 12;
         items[1109002] = 4;
         items[1109003] = 900;
         f.As<Inv::Popup::UiPopupUseAllSafetyResources>()->Set(items);
       }},
  };
  looks[typeid(Inv::UiInventoryStore)] = {{"", FilledStore}};
  looks[typeid(Inv::UiInventoryMain)] = {{"", [](const Ref<UiFrame>&) { Offline(); }}};
  // Toggle 1 opens the tab with the resources and toggle 4 one for which the sample inventory has
  // nothing.
  looks[typeid(Inv::UiInventory)] = {
      {"", [](const Ref<UiFrame>& f) { Filled(f, 1); }},
      {"selected", [](const Ref<UiFrame>& f) {
         auto page = Filled(f, 1);
         // The click goes straight to the page's handler with the second item of the open tab, so
         // the tab must be filled first and hold at least two items.
         page->OnClickItem(page->ItemsInCategory()[1]);
       }},
      {"locked", [](const Ref<UiFrame>& f) {
         auto page = Filled(f, 1);
         // Index 3 is the fourth item. By KEY as by SORT that is 1109004, the one with LEVEL 9.
         // Rows added ahead of it would move the click to an item that is not locked.
         page->OnClickItem(page->ItemsInCategory()[3]);
       }},
      {"empty", [](const Ref<UiFrame>& f) { Filled(f, 4); }},
  };
}

// The inventory area registers itself here at start-up; the fill functions run later, when the
// look test calls them.
const LookArea kInventory(AddInventoryLooks);

}  // namespace
}  // namespace UiWidgetsTest
